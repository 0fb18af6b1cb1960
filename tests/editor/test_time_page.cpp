// TIME / LANGUAGE page: time and date display, language and the title.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <string>

#include "editor/text_dialog.h"
#include "editor/time_page.h"
#include "platform/caption_label.h"
#include "platform/pick_list.h"

// The page is a child of window, which deletes it. As window is declared after the model, flags,
// state and ctx, the page goes while they still exist.
struct Time_World {
  Settings_Model model;
  Firmware_Profile profile;
  Load_Flags flags;
  Editor_State state;
  Editor_Context ctx{model, profile, flags, state};
  QWidget window;
  Time_Page* page = nullptr;

  // The profile is filled in before the page is built from it; Image_Loaded is set afterwards, so
  // the page is built with the default flags.
  Time_World(const std::string& version, const std::string& release, bool image_loaded = true) {
    profile.Firmware_Version = version;
    profile.Firmware_Release = release;
    page = new Time_Page(ctx, &window);
    flags.Image_Loaded = image_loaded;
  }
  // Rows count from 1: time format, date format, daylight, locking.
  Pick_List* TD(int i) const { return page->ComboTD[i]; }
};

// Pads with zero bytes to 82 hex digits, which is 41 bytes: 40 characters and a closing zero.
// "414243" gets 76 zeros after it.
static std::string Title_Hex(const std::string& text_hex) {
  std::string h = text_hex;
  while (h.size() < 82) h += "00";
  return h;
}

TEST(TimePage, FormatRowsStoreTheirCodes) {
  struct Case {
    int member, item;
    std::string Settings_Model::*field;
    const char* stored;
  };
  // In these rows a daylight item other than the first stores twice its index in hex, so item 5
  // gives 0A, while item 0 gives 01 and not 00.
  const Case cases[] = {
      {1, 1, &Settings_Model::TIME_FORMAT_BAK, "01"}, {2, 2, &Settings_Model::DATE_FORMAT_BAK, "02"},
      {3, 0, &Settings_Model::DAYLIGHT_BAK, "01"},    {3, 1, &Settings_Model::DAYLIGHT_BAK, "02"},
      {3, 4, &Settings_Model::DAYLIGHT_BAK, "08"},    {3, 5, &Settings_Model::DAYLIGHT_BAK, "0A"},
      {4, 1, &Settings_Model::TD_LOCKING_BAK, "01"},
  };
  for (const Case& c : cases) {
    Time_World w("V1400", "R7");
    // Moves to another row first, so that the pick being tested is a real change even for the row
    // the list started on.
    w.TD(c.member)->Set_List_Index(c.item == 0 ? 1 : 0);
    // A marker value: a format pick must leave this field alone.
    w.model.DSPCFG_BAK = "5A";
    w.TD(c.member)->Set_List_Index(c.item);
    EXPECT_EQ(w.model.*c.field, c.stored) << c.member << " " << c.item;
    EXPECT_EQ(w.model.DSPCFG_BAK, "5A");
  }
}

TEST(TimePage, LoaderShowsFormatsAndDaylightRoundedToEven) {
  struct Case {
    const char* daylight;
    int shown;  // -2: unchanged
  };
  // The row is half the code, with halves going to the even number: 03 is 1.5 and gives 2, 05 is
  // 2.5 and gives 2 too, 07 is 3.5 and gives 4. 0B would give 6, past the last row, so the list
  // stays put.
  const Case cases[] = {{"01", 0}, {"00", 0}, {"02", 1},  {"03", 2}, {"05", 2},
                        {"07", 4}, {"0A", 5}, {"0B", -2}, {"FF", -2}};
  for (const Case& c : cases) {
    Time_World w("V1400", "R7", false);
    // No row of the table expects 3, so finding 3 afterwards means the loader left the list alone.
    w.TD(3)->Set_List_Index(3);
    w.model.DAYLIGHT_BAK = c.daylight;
    w.model.TIME_FORMAT_BAK = "01";
    w.model.DATE_FORMAT_BAK = "02";
    w.model.TD_LOCKING_BAK = "01";
    const Settings_Model before = w.model;
    w.page->Load_Time_Title_Setting();
    EXPECT_EQ(w.TD(3)->List_Index(), c.shown == -2 ? 3 : c.shown) << c.daylight;
    EXPECT_EQ(w.TD(1)->currentText(), "24 HOUR");
    EXPECT_EQ(w.TD(2)->currentText(), "YY/MM/DD");
    EXPECT_EQ(w.TD(4)->currentText(), "ON");
    // Loading must not write the rounded row back: 07 shows item 4, whose own code is 08, yet the
    // model keeps 07.
    EXPECT_EQ(w.model.DAYLIGHT_BAK, before.DAYLIGHT_BAK);
  }
  // Where the shell took "U.K." out of the list, its code shows nothing.
  Time_World r14("V1300", "R14", false);
  r14.TD(3)->removeItem(5);
  r14.TD(3)->Set_List_Index(1);
  r14.model.DAYLIGHT_BAK = "0A";
  r14.page->Load_Time_Title_Setting();
  EXPECT_EQ(r14.TD(3)->List_Index(), 1);
}

TEST(TimePage, LanguageCodesFollowTheReleaseList) {
  struct Case {
    const char* release;
    QStringList items;
    const char* stored_code;
    int shown;  // -2: unchanged
    int picked;
    const char* picked_code;
  };
  // The code is the position in the list that the release offers, so 01 is German for R1 but
  // Spanish for R12. Code 02 needs a third item; without one the list stays where it was.
  const Case cases[] = {
      {"R1", {"English", "German"}, "02", -2, 1, "01"},
      {"R4", {"English", "German", "Spanish"}, "02", 2, 2, "02"},
      {"R12", {"English", "Spanish"}, "02", -2, 1, "01"},
  };
  for (const Case& c : cases) {
    Time_World w("V1400", c.release, false);
    w.page->ComboLang->Fill(c.items);
    w.page->ComboLang->Set_List_Index(0);
    w.model.Language = c.stored_code;
    w.page->Load_Time_Title_Setting();
    EXPECT_EQ(w.page->ComboLang->List_Index(), c.shown == -2 ? 0 : c.shown) << c.release;
    EXPECT_EQ(w.model.Language, c.stored_code);
    w.flags.Image_Loaded = true;
    // Clears the choice first, because R4 already shows the row that is picked next.
    w.page->ComboLang->Set_List_Index(-1);
    w.page->ComboLang->Set_List_Index(c.picked);
    EXPECT_EQ(w.model.Language, c.picked_code) << c.release;
  }
}

TEST(TimePage, TitleCaptionIsStoredAsItsRecord) {
  struct Case {
    QString caption;
    std::string hex;
  };
  const Case cases[] = {
      {"ABC", Title_Hex("414243")},
      {"", Title_Hex("")},
      {" A ", Title_Hex("204120")},
      {"a?<b>", Title_Hex("613F3C623E")},
      {QString(45, QChar('1')),
       [] {
         // 45 characters are cut to 40, giving 80 digits, and the closing zero byte brings the
         // record to 82.
         std::string h;
         for (int i = 0; i < 40; ++i) h += "31";
         return h + "00";
       }()},
      {QString::fromLatin1("\xE9\x7F"), Title_Hex("E97F")},
  };
  for (const Case& c : cases) {
    // The title is stored whatever Image_Loaded says.
    Time_World w("V1400", "R7", false);
    // A different caption first makes the row with the empty text a change as well.
    w.page->Title_Text->Set_Caption("x");
    w.page->Title_Text->Set_Caption(c.caption);
    EXPECT_EQ(w.model.ONSCRNTITL.size(), 82u);
    EXPECT_EQ(w.model.ONSCRNTITL, c.hex) << c.caption.toStdString();
  }
  Time_World w("V1400", "R7");
  // Exactly 40 characters is the longest title that is kept whole.
  w.page->Title_Text->Set_Caption(QString(40, QChar('Z')));
  std::string forty;
  for (int i = 0; i < 40; ++i) forty += "5A";
  EXPECT_EQ(w.model.ONSCRNTITL, forty + "00");
}

TEST(TimePage, LoadedTitleComesBackUnchanged) {
  struct Case {
    std::string stored;
    QString shown;
    std::string after;
  };
  const std::string tv = Title_Hex("5456");
  // The last stored byte is taken as the closing zero and not shown: a full record gives 40
  // characters, with its zero padding as null characters, while "414243" gives just "AB" and is
  // rebuilt as 4142 plus padding.
  const Case cases[] = {
      {tv, QString::fromLatin1("TV") + QString(38, QChar(0)), tv},
      {Title_Hex("3C623E"), QString::fromLatin1("<b>") + QString(37, QChar(0)), Title_Hex("3C623E")},
      // Short or broken fields never throw; the record is rebuilt to its width.
      {"", QString(), Title_Hex("")},
      {"5", QString(), Title_Hex("")},
      {"414243", QString::fromLatin1("AB"), Title_Hex("4142")},
  };
  for (const Case& c : cases) {
    Time_World w("V1400", "R7", false);
    w.page->Title_Text->Set_Caption("x");
    w.model.ONSCRNTITL = c.stored;
    w.page->Load_Time_Title_Setting();
    EXPECT_EQ(w.page->Title_Text->Caption(), c.shown) << c.stored;
    // Plain text keeps a title such as <b> from being taken as markup.
    EXPECT_EQ(w.page->Title_Text->textFormat(), Qt::PlainText);
    EXPECT_EQ(w.model.ONSCRNTITL, c.after) << c.stored;
  }
}

TEST(TimePage, SetTitleOpensTheTextDialogOnTheTitle) {
  Time_World w("V1400", "R7");
  w.model.ONSCRNTITL = Title_Hex("5456");
  w.page->Load_Time_Title_Setting();
  w.state.String_Dialog_Mode = 0;
  w.page->cmdTitle->click();
  EXPECT_EQ(w.state.String_Dialog_Mode, 2);
  // The click returns with the dialog still open, so the test can find it through the window and
  // drive it.
  frmSetEXCPSTR* dialog = frmSetEXCPSTR::Find(&w.window);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->windowTitle(), "TITLE SETUP");
  // The null padding of the loaded title must not reach the edit box.
  EXPECT_EQ(dialog->Text1->text(), "TV");
  dialog->Text1->setText("SHOP 1");
  dialog->cmdSET_Click();
  EXPECT_EQ(w.page->Title_Text->Caption(), "SHOP 1");
  EXPECT_EQ(w.model.ONSCRNTITL, Title_Hex("53484F502031"));
  // Lets events still waiting run while the window exists.
  QApplication::processEvents();
}
