/*
 * Lays out nine lists and keeps them in step with the hex fields of the settings model. A pick
 * runs ComboDIP_Click, which stores it; Load_DIP_Setting goes the other way, and the lists it
 * moves run the same handler again. Five rows share the byte DSPCFG_BAK with two switches on
 * another page, so each store must keep the other bits. Those switches are looked up by name
 * through the common window, and nothing is stored until Image_Loaded is set.
 */
#include "editor/text_page.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/controls.h"
#include "platform/pick_list.h"
#include "settings/hex_codecs.h"

// BLNKVAL per SCREEN BLANK item: 256 minus the seconds shown, 00 for "NONE"
// and "RTS".
static constexpr int Blank_Codes[13] = {0xFF, 0xFD, 0xFB, 0xF6, 0xF1, 0xEC, 0xE2, 0xC4, 0x88, 0x4C, 0x10, 0x00, 0x00};
// One past the twelve items the constructor fills in. Items 11 and 12 share the code 00, so
// Blank_RTS has to tell them apart.
static constexpr int Blank_RTS_Item = 12;

// DSPCFG_BAK bit of the flag rows, by member (0 for the rows without one).
static constexpr int Display_Bits[9] = {0, 0, 0x02, 0x04, 0x40, 0x08, 0x20, 0, 0};

static QStringList Number_Items(int first, int last) {
  QStringList items;
  for (int i = first; i <= last; ++i) items << QString::number(i);
  return items;
}

int Display_Line_Target(int td, int ti, int dl) {
  const int needed = (td == 1 ? 1 : 0) + (ti == 1 ? 1 : 0);
  // With both switches on, needed is 2: dl 0 or 1 moves to index 2, which is three lines, and dl 2
  // or more stays. A switch with no selection (-1) counts as off.
  if (needed == 0 || dl < 0 || dl >= needed) return -1;
  return needed;
}

Text_Page::Text_Page(Editor_Context& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
  static const char* const captions[9] = {"SCREEN BLANK",  "DISPLAY LINE",   "DISPLAY FORMAT",
                                          "LINE COMPRESS", "LINE JUSTIFIED", "SCROLL DELAY",
                                          "DISPLAY",       "SPACE COMPRESS", "DISPLAY CHARACTER / LINE"};
  Frame3 = new QGroupBox("Text Display Settings");
  Frame3->setObjectName("Frame3");
  auto* grid = new QGridLayout(Frame3);
  for (int i = 0; i < 9; ++i) {
    ComboDIP[i] = new Pick_List;
    ComboDIP[i]->setObjectName(Control_Name("ComboDIP", i));
    auto* label = new QLabel(captions[i]);
    label->setObjectName(Control_Name("Label1", 54 + i));
    grid->addWidget(label, i, 0);
    grid->addWidget(ComboDIP[i], i, 1);
  }
  grid->setRowStretch(9, 1);

  ComboDIP[0]->Fill({"1", "3", "5", "10", "15", "20", "30", "60", "120", "180", "240", "NONE"});
  ComboDIP[1]->Fill(Number_Items(1, 11));
  ComboDIP[2]->Fill({"TOP", "BOTTOM"});
  for (int i = 3; i <= 6; ++i) ComboDIP[i]->Fill({"OFF", "ON"});
  ComboDIP[7]->Fill(QStringList{"OFF"} + Number_Items(1, 5));
  ComboDIP[8]->Fill(Number_Items(10, 40));

  auto* page = new QVBoxLayout(this);
  page->addWidget(Frame3);
  page->addStretch(1);

  // Connected after the lists are filled, so building the page does not run the handler.
  for (int i = 0; i < 9; ++i) {
    connect(ComboDIP[i], &QComboBox::currentIndexChanged, this, [this, i](int) { ComboDIP_Click(i); });
  }
}

// T/D DISPLAY (0) and TITLER (5) live on the TIME / LANGUAGE page.
Pick_List* Text_Page::Time_Date_Box(int index) const {
  // Looked up on each call, because the other page may not be in the window yet when this one is
  // built. Callers must handle nullptr.
  return Find_Control<Pick_List>(window(), Control_Name("ComboTD", index));
}

void Text_Page::ComboDIP_Click(int Index) {
  if (!ctx_.flags.Image_Loaded) return;
  if (Index < 0 || Index > 8) return;
  Settings_Model& m = ctx_.model;
  int flags = Hex_To_Int(m.DSPCFG_BAK);

  // A box with no selection stores nothing.
  switch (Index) {
    case 0: {
      // DSPCFG_BAK is written back as read: the flag rows keep their bits.
      const int li = ComboDIP[0]->List_Index();
      if (li < 0 || li > Blank_RTS_Item) break;
      // Item 3 shows "10" and stores F6, since 256 - 10 = 246.
      m.BLNKVAL = Byte_To_Hex(Blank_Codes[li]);
      m.Blank_RTS = li == Blank_RTS_Item ? "01" : "00";
      m.BLNKIND = Byte_To_Hex(li);
      break;
    }
    case 1: {
      Pick_List* td = Time_Date_Box(0);
      Pick_List* ti = Time_Date_Box(5);
      const int target =
          Display_Line_Target(td ? td->List_Index() : -1, ti ? ti->List_Index() : -1, ComboDIP[1]->List_Index());
      // Moving the list can run this handler again from inside. The inner call finds the index
      // equal to the lines needed, gets -1 and goes no further.
      if (target >= 0) ComboDIP[1]->Set_List_Index(target);
      const int li = ComboDIP[1]->List_Index();
      if (li >= 0) m.DSPLINES_BAK = Byte_To_Hex(li + 1);
      break;
    }
    case 2:
    case 3:
    case 4:
    case 5:
    case 6: {
      const int li = ComboDIP[Index]->List_Index();
      if (li < 0) break;
      // Only this row's bit changes: with 0x86 stored, LINE JUSTIFIED (0x40) gives 0xC6 for ON and
      // 0x86 for OFF.
      flags = li != 0 ? (flags | Display_Bits[Index]) : (flags & ~Display_Bits[Index]);
      break;
    }
    case 7: {
      const int li = ComboDIP[7]->List_Index();
      if (li >= 0) m.SPCOMPRES_BAK = Byte_To_Hex(li);
      break;
    }
    case 8: {
      const int li = ComboDIP[8]->List_Index();
      // The list starts at 10, so item 0 stores 0A and the last item, "40", stores 28.
      if (li >= 0) m.DSPCOL = Byte_To_Hex(li + 10);
      break;
    }
  }
  m.DSPCFG_BAK = Byte_To_Hex(flags);
}

void Text_Page::Load_DIP_Setting() {
  const Settings_Model& m = ctx_.model;
  // Read once: the handlers raised below may rewrite the byte meanwhile.
  const int d = Hex_To_Int(m.DSPCFG_BAK);
  ComboDIP[2]->Set_List_Index((d & 0x02) ? 1 : 0);
  ComboDIP[3]->Set_List_Index((d & 0x04) ? 1 : 0);
  ComboDIP[5]->Set_List_Index((d & 0x08) ? 1 : 0);
  ComboDIP[4]->Set_List_Index((d & 0x40) ? 1 : 0);
  ComboDIP[6]->Set_List_Index((d & 0x20) ? 1 : 0);
  // The byte holds the line count and the list counts from 0: "01" selects item 0, and "00" gives
  // -1.
  ComboDIP[1]->Set_List_Index(Hex_To_Int(m.DSPLINES_BAK) - 1);

  const int blank = Hex_To_Int(m.BLNKVAL);
  int blank_item = blank;  // a code outside the table is taken as the position itself
  // The search stops before item 12, so code 00 lands on item 11, "NONE"; Blank_RTS then decides
  // below whether to move on to item 12. Code E2 gives item 6, "30".
  for (int i = 0; i < Blank_RTS_Item; ++i) {
    if (Blank_Codes[i] == blank) {
      blank_item = i;
      break;
    }
  }
  ComboDIP[0]->Set_List_Index(blank_item);
  if (m.Blank_RTS == "01") ComboDIP[0]->Set_List_Index(Blank_RTS_Item);

  // Moving either switch runs its handler on the other page, which can raise DISPLAY LINE. The
  // line count is therefore loaded before them.
  if (Pick_List* ti = Time_Date_Box(5)) ti->Set_List_Index((d & 0x10) ? 1 : 0);
  if (Pick_List* td = Time_Date_Box(0)) td->Set_List_Index((d & 0x80) ? 1 : 0);
  ComboDIP[7]->Set_List_Index(Hex_To_Int(m.SPCOMPRES_BAK));
  ComboDIP[8]->Set_List_Index(Hex_To_Int(m.DSPCOL) - 10);
}
