/*
 * Shows and edits the register demo settings, which share the single byte DEMO_ENABLE.
 * Demo_Layout_Of picks how the firmware divides that byte, and both the loader and the click
 * handlers follow it. Each handler reads the byte afresh, replaces its own bits and stores it, so
 * the handlers can run one after another during loading without losing each other's changes. The
 * check box also decides whether the remaining controls are visible.
 */
#include "editor/demo_frame.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

#include "platform/controls.h"
#include "platform/pick_list.h"
#include "settings/hex_codecs.h"

// Bit 7 is demo on in each layout with controls. Full and Speed use bit 6 for 37 characters and
// bits 4 and 5 for the speed; Full adds the type in the low four bits. D2 in Full reads as on, 37
// Character, "1 Sec." and GROCERY. Old6 and Old7 keep the character choice as a number in the low
// bits. V1400 changes layout after release 1, V1300 at 27 and V1324 at 26.
Demo_Layout Demo_Layout_Of(const Firmware_Profile& profile) {
  const std::string& v = profile.Firmware_Version;
  const int n = profile.Release_Number();
  if (v == "V1400") {
    if (n > 1) return Demo_Layout::Full;
    if (n == 1) return Demo_Layout::Old6;
    return Demo_Layout::None;
  }
  if (v == "V1300") return n >= 27 ? Demo_Layout::Speed : Demo_Layout::Old7;
  if (v == "V1324") return n >= 26 ? Demo_Layout::Speed : Demo_Layout::Old7;
  if (v == "V1310" || v == "V1334") return Demo_Layout::Speed;
  return Demo_Layout::None;
}

Demo_Frame::Demo_Frame(Editor_Context& ctx, QWidget* parent) : QGroupBox("Register Demo", parent), ctx_(ctx) {
  setObjectName("FrameDemo");
  DemoMode = new QCheckBox(" Demo On Power Up ");
  DemoMode->setObjectName("DemoMode");
  CharacterList = new Pick_List;
  CharacterList->setObjectName("CharacterList");
  CharacterList->Fill({"19 Character", "37 Character"});
  DemoType = new Pick_List;
  DemoType->setObjectName("DemoType");
  DemoType->Fill({"FAST FOOD", "CONVENIENCE STORE", "GROCERY", "PIZZA SHOP", "COFFEE SHOP", "RETAIL STORE"});
  DemoSpeed = new Pick_List;
  DemoSpeed->setObjectName("DemoSpeed");
  DemoSpeed->Fill({"0.5 Sec.", "1 Sec.", "2 Sec.", "3 Sec"});
  type_label_ = new QLabel("Type");
  type_label_->setObjectName(Control_Name("Label1", 10));
  speed_label_ = new QLabel("Speed Per Line");
  speed_label_->setObjectName(Control_Name("Label1", 11));

  auto* grid = new QGridLayout(this);
  grid->addWidget(DemoMode, 0, 0);
  grid->addWidget(CharacterList, 0, 1);
  grid->addWidget(type_label_, 1, 0);
  grid->addWidget(DemoType, 1, 1);
  grid->addWidget(speed_label_, 2, 0);
  grid->addWidget(DemoSpeed, 2, 1);

  // Hidden until DemoMode is checked. Controls the firmware does not offer stay hidden, since
  // Show_Demo_Controls does not touch them.
  for (QWidget* w :
       {static_cast<QWidget*>(CharacterList), static_cast<QWidget*>(DemoType), static_cast<QWidget*>(DemoSpeed),
        static_cast<QWidget*>(type_label_), static_cast<QWidget*>(speed_label_)}) {
    w->setVisible(false);
  }

  // Connected after the lists are filled, so that filling them does not write the demo byte.
  connect(DemoMode, &QCheckBox::toggled, this, [this](bool) { DemoMode_Click(); });
  connect(CharacterList, &QComboBox::currentIndexChanged, this, [this](int) { CharacterList_Click(); });
  connect(DemoType, &QComboBox::currentIndexChanged, this, [this](int) { DemoType_Click(); });
  connect(DemoSpeed, &QComboBox::currentIndexChanged, this, [this](int) { DemoSpeed_Click(); });
}

int Demo_Frame::Demo_Byte() const { return Hex_To_Int(ctx_.model.DEMO_ENABLE); }

void Demo_Frame::Store_Demo_Byte(int x) { ctx_.model.DEMO_ENABLE = Byte_To_Hex(x & 0xFF); }

// The controls besides CharacterList that a firmware offers in demo mode.
void Demo_Frame::Show_Demo_Controls(bool shown) {
  const std::string& v = ctx_.profile.Firmware_Version;
  const int n = ctx_.profile.Release_Number();
  bool type = false;
  bool speed = false;
  if (v == "V1400") {
    // This is narrower than the layout: V1400 releases 3, 5 and 8 to 10 use Full but get no type
    // box, and the speed box appears from release 13.
    type = n == 2 || n == 4 || n == 6 || n == 7 || n == 11 || n == 12 || n >= 13;
    speed = n >= 13;
  } else if ((v == "V1300" && n >= 27) || v == "V1310" || (v == "V1324" && n >= 26) || v == "V1334") {
    speed = true;
  }
  if (type) {
    DemoType->setVisible(shown);
    type_label_->setVisible(shown);
  }
  if (speed) {
    DemoSpeed->setVisible(shown);
    speed_label_->setVisible(shown);
  }
}

void Demo_Frame::DemoMode_Click() {
  if (DemoMode->isChecked()) {
    // Only bit 7 changes in either direction, so the other choices survive switching off: D2
    // becomes 52 and returns to D2.
    Store_Demo_Byte(Demo_Byte() | 0x80);
    CharacterList->setVisible(true);
    Show_Demo_Controls(true);
  } else {
    Show_Demo_Controls(false);
    CharacterList->setVisible(false);
    Store_Demo_Byte(Demo_Byte() & 0x7F);
  }
}

// A box with no selection stores nothing.
void Demo_Frame::CharacterList_Click() {
  const int li = CharacterList->List_Index();
  if (li < 0) return;
  // The old layouts store the row plus one, 1 for 19 and 2 for 37 characters. Old6 keeps bits 6
  // and 7, Old7 bit 7 alone: picking 19 Character turns C2 into C1 in Old6 and into 81 in Old7.
  const int x = Demo_Byte();
  switch (Demo_Layout_Of(ctx_.profile)) {
    case Demo_Layout::Full:
    case Demo_Layout::Speed: Store_Demo_Byte(li == 0 ? (x & ~0x40) : (x | 0x40)); break;
    case Demo_Layout::Old6: Store_Demo_Byte((x & 0xC0) + li + 1); break;
    case Demo_Layout::Old7: Store_Demo_Byte((x & 0x80) + li + 1); break;
    case Demo_Layout::None: break;
  }
}

void Demo_Frame::DemoType_Click() {
  const int li = DemoType->List_Index();
  if (li < 0 || Demo_Layout_Of(ctx_.profile) != Demo_Layout::Full) return;
  // Replaces the low four bits; a row past the six types is stored as 0.
  Store_Demo_Byte((Demo_Byte() & 0xF0) | (li <= 5 ? li : 0));
}

void Demo_Frame::DemoSpeed_Click() {
  const int li = DemoSpeed->List_Index();
  const Demo_Layout layout = Demo_Layout_Of(ctx_.profile);
  if (li < 0 || (layout != Demo_Layout::Full && layout != Demo_Layout::Speed)) return;
  // The row moves up into bits 4 and 5: "2 Sec." is row 2, so 80 becomes A0.
  Store_Demo_Byte((Demo_Byte() & ~0x30) | ((li <= 3 ? li : 0) << 4));
}

void Demo_Frame::Load_Demo_Setting() {
  // Read once: the handlers raised below rewrite the byte meanwhile.
  const int x = Demo_Byte();
  // Qt raises toggled only when the state really changes, so an unchanged state leaves the
  // visibility of the other controls as it was.
  DemoMode->setChecked((x & 0x80) != 0);
  switch (Demo_Layout_Of(ctx_.profile)) {
    case Demo_Layout::Full:
      CharacterList->Set_List_Index((x & 0x40) ? 1 : 0);
      DemoType->Set_List_Index(x & 0x0F);
      DemoSpeed->Set_List_Index((x & 0x30) >> 4);
      break;
    case Demo_Layout::Speed:
      CharacterList->Set_List_Index((x & 0x40) ? 1 : 0);
      DemoSpeed->Set_List_Index((x & 0x30) >> 4);
      break;
    case Demo_Layout::Old6:
    // A value of 1 in the low six bits shows 19 Character, and anything else, 0 included, shows 37
    // Character.
    case Demo_Layout::Old7: CharacterList->Set_List_Index((x & 0x3F) == 1 ? 0 : 1); break;
    case Demo_Layout::None: break;
  }
}
