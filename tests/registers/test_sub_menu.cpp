// The CASIO, SHARP, TEC and UNIWELL model options and their sub-menus.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <functional>
#include <set>
#include <string>

#include "platform/pick_list.h"
#include "registers/micros_menu.h"
#include "registers/sub_menu_builders.h"
#include "registers/sub_menu_dialog.h"
#include "settings/hex_codecs.h"
#include "test_sub_menu_page.h"

namespace {

// Drives the model options of four register makes on a small test page and checks the sub-menu
// dialog behind them. Picking an option stores its index as a hex byte in REGTYPE_MINOR and, for
// some models, opens a dialog preset from Register_Model_Byte_2 and Register_Sub_Option. Choices
// in the dialog go straight back into those two bytes, and the main window stays disabled while it
// is open. Tests therefore call Store before Pick, because the bytes are read when the dialog is
// laid out.
class SubMenuTest : public ::testing::Test {
 protected:
  // The handlers reach menus through this. That works because the constructor body runs after all
  // members are built, and no option is clicked before then.
  SubMenuTest() {
    auto* casio = p.Add_Panel("frmAddress(34)");
    // The counts give the index range: 35 options are numbered 0 to 34, so 34 is the last CASIO
    // model.
    p.Add_Options(casio, "CASIOOP", 35, [this](int i) { menus.CASIOOP_Click(i); });
    p.Add_Button(casio, "Command1", [this] { menus.Command1_Click(); });
    auto* sharp = p.Add_Panel("frmAddress(46)");
    p.Add_Options(sharp, "SharpOP", 27, [this](int i) { menus.SharpOP_Click(i); });
    p.Add_Button(sharp, "SharpCom", [this] { menus.SharpCom_Click(); });
    auto* tec = p.Add_Panel("frmAddress(48)");
    p.Add_Options(tec, "TECOP", 11, [this](int i) { menus.TECOP_Click(i); });
    p.Add_Button(tec, "Command2", [this] { menus.Command2_Click(); });
    auto* uniwell = p.Add_Panel("frmAddress(49)");
    p.Add_Options(uniwell, "UNIWOP", 13, [this](int i) { menus.UNIWOP_Click(i); });
    // Holds no options; the UNIWELL handler shows or hides it for models that need an address.
    p.Add_Panel("frmAddress(18)");
    p.main_window.show();
  }
  // A closed dialog is deleted later through the event loop. Flushing here removes it while the
  // page and main window still exist.
  ~SubMenuTest() override { Flush_Deletes(); }

  void Store(const char* b2, const char* sub) {
    s.model.Register_Model_Byte_2 = b2;
    s.model.Register_Sub_Option = sub;
  }
  QPushButton* Button(const char* name) { return Find_Control<QPushButton>(p.page, name); }

  static std::set<std::string> Visible_Frames(FrmSubMenu* d) {
    std::set<std::string> shown;
    for (QGroupBox* f : {d->Frame1, d->Frame2, d->SharpSubMenuFrame, d->UP3000Frm})
      if (f->isVisibleTo(d)) shown.insert(f->objectName().toStdString());
    return shown;
  }
  static std::string Text(QRadioButton* r) { return r->text().toStdString(); }
  // The text a shown list box shows fits in its field.
  static void Expect_Text_Fits(Pick_List* combo) {
    // A hidden box may not have been laid out, so its width says nothing.
    if (!combo->isVisible()) return;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    // Asks the style for the text area alone, without the frame and the drop-down arrow, since the
    // whole box is wider than the room for text.
    const QRect field =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    const QString text = FrmSubMenu::Combo_Text(combo);
    EXPECT_GE(field.width(), combo->fontMetrics().horizontalAdvance(text))
        << combo->objectName().toStdString() << " cuts off " << text.toStdString();
  }

  Test_Settings s;
  Test_Register_Page p;
  // Built from s and p, so it is declared after them and destroyed before them.
  Register_Sub_Menus menus{s.ctx, p.page, &p.main_window};
};

// One pick with the bytes stored before it. The frames set must match exactly, so a frame left
// showing fails as much as a missing one.
struct Layout_Case {
  const char* base;
  int index;
  const char* b2;
  const char* sub;
  const char* title;
  std::set<std::string> frames;
  std::function<void(FrmSubMenu*)> check;
};

TEST_F(SubMenuTest, EachModelWithSubMenuOpensItsLayoutPresetFromTheStoredBytes) {
  // The first two cases show how the bytes act for CASIOOP 18: "00" checks F1OP[0] and shows
  // Frame2, where sub-option "01" selects entry 1 of the mode box, while "01" checks F1OP[1] and
  // leaves Frame2 hidden.
  const Layout_Case cases[] = {
      {"CASIOOP",
       18,
       "00",
       "01",
       "CASIO SUBMENU",
       {"Frame1", "Frame2"},
       [](FrmSubMenu* d) {
         EXPECT_EQ(d->Frame1->title(), "TE2200");
         EXPECT_EQ(Text(d->F1OP[0]), "RS-232 PORT");
         EXPECT_EQ(Text(d->F1OP[1]), "TPIF PRINTER ADAPTER");
         EXPECT_TRUE(d->F1OP[0]->isChecked());
         EXPECT_EQ(d->Frame2->title(), "");
         EXPECT_EQ(FrmSubMenu::Combo_Text(d->Combo1[0]), "TE-2200");
         EXPECT_EQ(d->Combo1[1]->List_Index(), 1);
         EXPECT_EQ(d->Label1[0]->text(), "Model :");
         EXPECT_EQ(d->Label1[1]->text(), "Mode :");
       }},
      {"CASIOOP",
       18,
       "01",
       "00",
       "CASIO SUBMENU",
       {"Frame1"},
       [](FrmSubMenu* d) { EXPECT_TRUE(d->F1OP[1]->isChecked()); }},
      {"CASIOOP",
       20,
       "00",
       "00",
       "CASIO SUBMENU",
       {"Frame2"},
       [](FrmSubMenu* d) {
         EXPECT_EQ(d->Frame2->title(), "TE4000");
         EXPECT_EQ(FrmSubMenu::Combo_Text(d->Combo1[0]), "TE4000");
         EXPECT_EQ(d->Combo1[1]->currentText(), "TAPPING");
       }},
      {"CASIOOP",
       33,
       "01",
       "01",
       "CASIO SUBMENU",
       {"Frame2"},
       [](FrmSubMenu* d) {
         EXPECT_EQ(d->Frame2->title(), "TK-T500");
         EXPECT_EQ(d->Combo1[1]->currentText(), "EMULATING");
       }},
      {"SharpOP",
       12,
       "00",
       "03",
       "SHARP SUBMENU",
       {"SharpSubMenuFrame"},
       [](FrmSubMenu* d) {
         EXPECT_EQ(d->SharpSubMenuFrame->title(), "A410,420");
         EXPECT_EQ(Text(d->Option1[2]), "TAP US");
         EXPECT_EQ(Text(d->Option1[3]), "EMULATE US");
         EXPECT_TRUE(d->Option1[3]->isVisibleTo(d));
         EXPECT_TRUE(d->Option1[3]->isChecked());
       }},
      {"SharpOP",
       19,
       "00",
       "01",
       "SHARP SUBMENU",
       {"SharpSubMenuFrame"},
       [](FrmSubMenu* d) {
         EXPECT_EQ(d->SharpSubMenuFrame->title(), "A-750/A-770 ER-01PU");
         EXPECT_EQ(Text(d->Option1[0]), "RECEIPT");
         EXPECT_EQ(Text(d->Option1[1]), "JOURNAL");
         EXPECT_TRUE(d->Option1[1]->isChecked());
         EXPECT_FALSE(d->Option1[2]->isVisibleTo(d));
       }},
      {"SharpOP",
       21,
       "00",
       "00",
       "SHARP SUBMENU",
       {"SharpSubMenuFrame"},
       [](FrmSubMenu* d) {
         EXPECT_EQ(d->SharpSubMenuFrame->title(), "UP600/700");
         EXPECT_EQ(Text(d->Option1[1]), "EMULATE");
         EXPECT_TRUE(d->Option1[0]->isChecked());
       }},
      {"SharpOP",
       22,
       "00",
       "00",
       "SHARP SUBMENU",
       {"UP3000Frm"},
       [](FrmSubMenu* d) {
         EXPECT_EQ(d->UP3000Frm->title(), "UP300/3300");
         EXPECT_EQ(d->Label2->text(), "TERMINAL");
         EXPECT_EQ(d->Combo2->currentText(), "ANY");
       }},
      {"TECOP",
       9,
       "00",
       "01",
       "TEC SUBMENU",
       {"Frame2"},
       [](FrmSubMenu* d) {
         EXPECT_EQ(d->Frame2->title(), "TEC SLIP PRINTER");
         EXPECT_EQ(FrmSubMenu::Combo_Text(d->Combo1[0]), "TEC SLIP PRINTER");
         EXPECT_EQ(d->Combo1[1]->currentText(), "EMULATING");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.base) + " " + std::to_string(c.index) + " b2 " + c.b2);
    // Closing and flushing makes each case open a new dialog; otherwise the open one would be laid
    // out again, which EachLayoutStartsFromTheDesignStateOfTheDialog covers.
    menus.Close_Dialog();
    Flush_Deletes();
    Store(c.b2, c.sub);
    p.Pick(c.base, c.index);

    // The index is stored in hex, so option 18 becomes "12".
    EXPECT_EQ(s.model.REGTYPE_MINOR, Byte_To_Hex(c.index));
    FrmSubMenu* d = menus.Dialog();
    // Must stop the test here, because the checks below use the pointer.
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->windowTitle().toStdString(), c.title);
    EXPECT_EQ(Visible_Frames(d), c.frames);
    EXPECT_FALSE(p.main_window.isEnabled());
    c.check(d);
    for (Pick_List* combo : {d->Combo1[0], d->Combo1[1], d->Combo2}) Expect_Text_Fits(combo);
    // Presetting the dialog stores the bytes just read, nothing else.
    EXPECT_EQ(s.model.Register_Model_Byte_2, c.b2);
    EXPECT_EQ(s.model.Register_Sub_Option, c.sub);
  }
}

TEST_F(SubMenuTest, ModelWithoutSubMenuStoresItsCodeDisablesShowDetailAndOpensNothing) {
  struct Case {
    const char* base;
    int index;
    const char* button;
    // The codes are the indexes in hex: 34 is "22", 26 is "1A" and 10 is "0A".
    const char* code;
  } cases[] = {{"CASIOOP", 0, "Command1", "00"},
               {"CASIOOP", 34, "Command1", "22"},
               {"SharpOP", 26, "SharpCom", "1A"},
               {"TECOP", 10, "Command2", "0A"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.base + std::to_string(c.index));
    // Both bytes start at "01" so that a pick resetting them to "00" would show.
    Store("01", "01");
    // Enabled first, so the check proves that the pick itself disables the button.
    Button(c.button)->setEnabled(true);
    p.Pick(c.base, c.index);
    EXPECT_EQ(s.model.REGTYPE_MINOR, c.code);
    EXPECT_FALSE(Button(c.button)->isEnabledTo(p.page));
    EXPECT_TRUE(menus.Dialog() == nullptr || !menus.Dialog()->isVisible());
    EXPECT_TRUE(p.main_window.isEnabled());
    EXPECT_EQ(s.model.Register_Model_Byte_2, "01");
    EXPECT_EQ(s.model.Register_Sub_Option, "01");
  }
}

TEST_F(SubMenuTest, ShowDetailReopensTheCheckedModelAndIsEnabledOnlyForSubMenus) {
  Store("00", "00");
  p.Pick("SharpOP", 26);  // no sub-menu
  // A marker value: it stays only if no handler runs, because a run would store the option's code.
  s.model.REGTYPE_MINOR = "FF";
  Button("SharpCom")->click();  // disabled: nothing happens
  EXPECT_EQ(s.model.REGTYPE_MINOR, "FF");
  Button("SharpCom")->setEnabled(true);
  // The handler repeats the checked option, 26, which stores "1A" and disables the button again.
  Button("SharpCom")->click();  // the hidden last member counts as checked
  EXPECT_EQ(s.model.REGTYPE_MINOR, "1A");
  EXPECT_FALSE(Button("SharpCom")->isEnabled());

  p.Pick("TECOP", 9);
  // The open dialog has disabled the main window, and isEnabled would be false for that reason
  // alone. isEnabledTo looks no higher than the page.
  EXPECT_TRUE(Button("Command2")->isEnabledTo(p.page));
  menus.Dialog()->close();
  // Dialog() is null only once the deferred deletion has run, so the next click has to build a new
  // dialog.
  Flush_Deletes();
  EXPECT_EQ(menus.Dialog(), nullptr);
  Button("Command2")->click();
  ASSERT_NE(menus.Dialog(), nullptr);
  EXPECT_TRUE(menus.Dialog()->isVisible());
  EXPECT_EQ(menus.Dialog()->windowTitle(), "TEC SUBMENU");
}

TEST_F(SubMenuTest, ChoicesInTheDialogAreStoredAtOnce) {
  Store("00", "00");
  p.Pick("CASIOOP", 18);
  FrmSubMenu* d = menus.Dialog();
  ASSERT_NE(d, nullptr);

  d->F1OP[1]->click();  // TPIF printer adapter: no model and mode
  EXPECT_EQ(s.model.Register_Model_Byte_2, "01");
  EXPECT_FALSE(d->Frame2->isVisibleTo(d));
  d->F1OP[0]->click();
  EXPECT_EQ(s.model.Register_Model_Byte_2, "00");
  EXPECT_TRUE(d->Frame2->isVisibleTo(d));
  // Switching the port option back and forth must leave the sub-option as it was.
  EXPECT_EQ(s.model.Register_Sub_Option, "00");
  d->Combo1[1]->Set_List_Index(1);
  EXPECT_EQ(s.model.Register_Sub_Option, "01");

  p.Pick("SharpOP", 22);
  d = menus.Dialog();
  // The entry index is stored in hex, so 16 becomes "10".
  d->Combo2->Set_List_Index(16);
  EXPECT_EQ(s.model.Register_Sub_Option, "10");

  p.Pick("SharpOP", 12);
  d = menus.Dialog();
  d->Option1[2]->click();
  EXPECT_EQ(s.model.Register_Sub_Option, "02");
}

TEST_F(SubMenuTest, EachLayoutStartsFromTheDesignStateOfTheDialog) {
  Store("00", "00");
  p.Pick("SharpOP", 12);  // shows the two US options
  FrmSubMenu* d = menus.Dialog();
  p.Pick("SharpOP", 19);
  // Both picks share one dialog, so anything the first layout showed has to be hidden again by the
  // second.
  ASSERT_EQ(menus.Dialog(), d);  // the open dialog is laid out again
  EXPECT_FALSE(d->Option1[2]->isVisibleTo(d));
  EXPECT_FALSE(d->Option1[3]->isVisibleTo(d));
  EXPECT_TRUE(d->Option1[0]->isChecked());

  // Model 18 shows Frame1 and Frame2 but 19 only Frame2, so picking them in this order proves that
  // Frame1 is hidden again.
  p.Pick("CASIOOP", 18);
  p.Pick("CASIOOP", 19);
  EXPECT_EQ(Visible_Frames(d), (std::set<std::string>{"Frame2"}));
  EXPECT_EQ(d->Frame2->title(), "TE3000");

  // The longer model name of a later layout still fits its box.
  p.Pick("TECOP", 9);
  ASSERT_EQ(menus.Dialog(), d);
  // The box was sized for a CASIO name before, so its width has to follow the new text.
  Expect_Text_Fits(d->Combo1[0]);
}

TEST_F(SubMenuTest, StoredValuesOutsideTheChoicesSelectNothingAndStay) {
  // F1OP has entries 0 and 1 here, so a stored 2 matches neither of them.
  Store("02", "02");
  p.Pick("CASIOOP", 18);
  FrmSubMenu* d = menus.Dialog();
  EXPECT_FALSE(d->F1OP[0]->isChecked());
  EXPECT_FALSE(d->F1OP[1]->isChecked());
  EXPECT_EQ(d->Combo1[1]->List_Index(), -1);

  // "11" is 17, one past the entry 16 that ChoicesInTheDialogAreStoredAtOnce picks.
  Store("00", "11");
  p.Pick("SharpOP", 22);
  EXPECT_EQ(d->Combo2->List_Index(), -1);
  // Selecting nothing must not write back, or opening the dialog would lose a value it cannot
  // show.
  EXPECT_EQ(s.model.Register_Sub_Option, "11");

  // a stored 2 checks a hidden member; neither visible one shows it.
  Store("00", "02");
  p.Pick("SharpOP", 19);
  EXPECT_FALSE(d->Option1[0]->isChecked());
  EXPECT_FALSE(d->Option1[1]->isChecked());
  EXPECT_EQ(s.model.Register_Sub_Option, "02");
}

TEST_F(SubMenuTest, ClosingEnablesTheMainWindowAndKeepsTheSettings) {
  Store("00", "01");
  p.Pick("TECOP", 9);
  EXPECT_FALSE(p.main_window.isEnabled());
  menus.Dialog()->close();
  Flush_Deletes();
  EXPECT_TRUE(p.main_window.isEnabled());
  EXPECT_EQ(menus.Dialog(), nullptr);
  EXPECT_EQ(s.model.Register_Sub_Option, "01");
  // The code of option 9 was stored by the pick and does not depend on how the dialog is left.
  EXPECT_EQ(s.model.REGTYPE_MINOR, "09");
}

TEST_F(SubMenuTest, TwoDialogsOpenAtOnceKeepTheMainWindowDisabledUntilBothClose) {
  auto* micros_panel = p.Add_Panel("frmAddress(9)");
  // Shares the main window with menus but keeps a dialog of its own. The option handler holds a
  // reference to this local, so the option may be clicked only within this test.
  Micros_Menu micros{s.ctx, p.page, &p.main_window};
  p.Add_Options(micros_panel, "OpMicros", 4, [&micros](int i) { micros.OpMicros_Click(i); });

  Store("00", "00");
  p.Pick("TECOP", 9);
  p.Pick("OpMicros", 1);
  ASSERT_NE(micros.Dialog(), nullptr);
  ASSERT_TRUE(micros.Dialog()->isVisible());

  menus.Dialog()->close();
  // The micros dialog is still open, so the first close must not enable the window.
  EXPECT_FALSE(p.main_window.isEnabled());
  micros.Dialog()->close();
  // Checked without Flush_Deletes: the close itself enables the window, not the later deletion.
  EXPECT_TRUE(p.main_window.isEnabled());
}

TEST_F(SubMenuTest, UniwellModelsWithAnAddressShowTheAddressPanel) {
  auto* address = Find_Control<QWidget>(p.page, "frmAddress(18)");
  // Going upwards also tests hiding: the panel shows at 2 and must be gone at 3, and again from 7
  // to 8.
  for (int i = 0; i <= 12; ++i) {
    SCOPED_TRACE(i);
    p.Pick("UNIWOP", i);
    const bool has_address = i == 1 || i == 2 || i == 6 || i == 7 || i == 10;
    EXPECT_EQ(address->isVisibleTo(p.page), has_address);
    EXPECT_EQ(s.model.REGTYPE_MINOR, Byte_To_Hex(i));
  }
  // None of the thirteen picks may have opened a sub-menu.
  EXPECT_EQ(menus.Dialog(), nullptr);
}

}  // namespace
