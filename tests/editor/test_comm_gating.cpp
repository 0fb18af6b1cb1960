// What every settings page of this group shares: while an image is being
// shown the gated boxes store nothing, and typing never changes a setting.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "editor/comm_page.h"
#include "editor/demo_frame.h"
#include "editor/text_page.h"
#include "editor/time_page.h"
#include "platform/pick_list.h"

// Puts the communication, text, time and demo widgets on a single Settings_Model, so that a stray
// write from one of them shows up in a comparison of the whole model. A test sets bytes, copies
// the model, drives the boxes and compares. The context hands the pages the same flags the test
// changes later, which lets a test open the gate after construction. Member order matters: the
// model, flags and state come before the window, so they outlive the pages the window owns.
struct All_Pages {
  Settings_Model model;
  Firmware_Profile profile{"V1400", "R12"};
  Load_Flags flags;
  Editor_State state;
  Editor_Context ctx{model, profile, flags, state};
  QWidget window;
  Comm_Page* comm = new Comm_Page(ctx, &window);
  Text_Page* text = new Text_Page(ctx, &window);
  Time_Page* time = new Time_Page(ctx, &window);
  Demo_Frame* demo = new Demo_Frame(ctx, &window);

  // Every box whose Click is gated by Image_Loaded.
  std::vector<Pick_List*> Gated() const {
    // The demo frame's boxes stay out because their handlers write whatever Image_Loaded says; the
    // first test would fail on them.
    std::vector<Pick_List*> boxes(comm->ComboCOMM.begin(), comm->ComboCOMM.end());
    boxes.insert(boxes.end(), text->ComboDIP.begin(), text->ComboDIP.end());
    boxes.insert(boxes.end(), time->ComboTD.begin(), time->ComboTD.end());
    boxes.push_back(time->ComboLang);
    return boxes;
  }
};

TEST(SettingsPages, GatedBoxesStoreNothingWhileAnImageIsShown) {
  All_Pages p;
  // Parity items leave 00, 11 or 10 in the low two bits, so 01 cannot survive a parity write that
  // slips past the gate.
  p.model.COMMCFG_BAK = "01";  // parity bits no item shows
  p.model.DSPCFG_BAK = "01";
  p.model.IOCFG_BAK = "77";
  p.model.Net_Baudrate = "02";
  const Settings_Model before = p.model;
  for (Pick_List* box : p.Gated()) {
    for (int item = 0; item < box->count(); ++item) box->Set_List_Index(item);
    // Going to no selection and then back to item 0 makes both calls real changes, even for a box
    // with one item.
    box->Set_List_Index(-1);
    box->Set_List_Index(0);
  }
  EXPECT_EQ(p.model, before);
  // The loaders show without writing, too.
  p.comm->Load_COMM_Setting();
  p.text->Load_DIP_Setting();
  p.time->Load_Time_Title_Setting();
  EXPECT_EQ(p.model.COMMCFG_BAK, "01");
  EXPECT_EQ(p.model.DSPCFG_BAK, "01");
  EXPECT_EQ(p.model.Net_Baudrate, "02");
}

TEST(SettingsPages, NoSelectionStoresNothing) {
  All_Pages p;
  p.flags.Image_Loaded = true;
  // Each box needs a selection first, or the later -1 would be no change. The bytes are set after
  // these picks, which do store.
  for (Pick_List* box : p.Gated()) box->Set_List_Index(0);
  p.demo->CharacterList->Set_List_Index(0);
  p.demo->DemoType->Set_List_Index(0);
  p.demo->DemoSpeed->Set_List_Index(0);
  p.model.COMMCFG_BAK = "5A";
  p.model.DSPCFG_BAK = "A5";
  p.model.DEMO_ENABLE = "7F";
  p.model.BLNKVAL = "C4";
  const Settings_Model before = p.model;
  for (Pick_List* box : p.Gated()) box->Set_List_Index(-1);
  for (Pick_List* box : {p.demo->CharacterList, p.demo->DemoType, p.demo->DemoSpeed}) box->Set_List_Index(-1);
  EXPECT_EQ(p.model, before);
}

TEST(SettingsPages, TypingIntoABoxChangesNothing) {
  All_Pages p;
  p.flags.Image_Loaded = true;
  std::vector<Pick_List*> boxes = p.Gated();
  for (Pick_List* box : {p.demo->CharacterList, p.demo->DemoType, p.demo->DemoSpeed, p.comm->ComboNone[0],
                         p.time->Clock()->ComboHR, p.time->Clock()->ComboDay[0]}) {
    boxes.push_back(box);
  }
  // Takes item 1 if there is one, item 0 of a single-item list, and -1 for an empty list.
  for (Pick_List* box : boxes) box->Set_List_Index(box->count() > 1 ? 1 : box->count() - 1);
  const Settings_Model model_before = p.model;
  const Editor_State state_before = p.state;
  for (Pick_List* box : boxes) {
    const int index = box->List_Index();
    // An ordinary combo box jumps to the item that begins with a typed character, which would
    // count as a pick.
    QTest::keyClicks(box, "1AOx 9");
    EXPECT_EQ(box->List_Index(), index) << box->objectName().toStdString();
  }
  EXPECT_EQ(p.model, model_before);
  EXPECT_EQ(p.state.TD_Hour, state_before.TD_Hour);
  EXPECT_EQ(p.state.TD_Day, state_before.TD_Day);
}

TEST(SettingsPages, QuotedTextsKeepTheirBlanks) {
  All_Pages p;
  EXPECT_EQ(p.comm->ComboCOMM[11]->itemText(0), "REGCOM   9.6K");
  EXPECT_EQ(p.comm->ComboCOMM[11]->itemText(1), "REGCOM 57.6K");
  EXPECT_EQ(p.comm->Frame4->title(), "Register Settings");
  EXPECT_EQ(p.comm->Frame13->title(), "Network Settings");
  EXPECT_EQ(p.text->Frame3->title(), "Text Display Settings");
  const struct {
    const char* name;
    const char* caption;
  } labels[] = {{"Label1(32)", "TX PROTOCOL"},   {"Label1(35)", "HW HANDSHAKING"},
                {"Label1(37)", "AUTO LINEFEED"}, {"Label1(62)", "DISPLAY CHARACTER / LINE"},
                {"Label1(0)", "T/D DISPLAY"},    {"Label1(8)", "TITLER"}};
  for (const auto& l : labels) {
    // The search starts at the window because the labels belong to different pages.
    auto* label = p.window.findChild<QLabel*>(l.name);
    ASSERT_NE(label, nullptr) << l.name;
    EXPECT_EQ(label->text(), l.caption);
  }
}
