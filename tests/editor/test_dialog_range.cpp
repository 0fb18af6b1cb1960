// The range dialog: opening from the entry, typing rules, widths and SET.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "editor/exception_page.h"
#include "editor/range_dialog.h"
#include "platform/caption_label.h"
#include "platform/pick_list.h"
#include "test_exception_fixture.h"

namespace {

// Comes to 84 hex characters: 8, then 74 of blanks, then 2. It follows the bounds in the entry, so
// comparing the whole entry also shows that SET left this tail alone.
const std::string Text_Record = "03414243" + Repeat("20", 37) + "00";

// Shows one entry on an exception page so that a test can open the range dialog on it. The entry
// is "25", then the bounds, then Text_Record. The bounds take 12 characters on the V13 families
// (4+2 digits, twice) and 20 on V1400 (8+2, twice), so a test must pass the length that suits its
// version. The page comes after env because it is built on env's context.
struct Range_Env {
  Page_Env env;
  Exception_Page page{env.ctx};

  Range_Env(const char* version, const char* release, const std::string& bounds, const char* decimal_point = "00")
      : env(version, release) {
    env.model.DECIMAL_POINT_BAK = decimal_point;
    env.model.EXCPSTRS[2] = "25" + bounds + Text_Record;
    page.show();
    // Item 1 shows EXCPSTRS[2], so the model has to be filled before this pick.
    page.ComboExcp[0]->Set_List_Index(1);
  }
  ~Range_Env() {
    // Closes a dialog the test left open while the page it belongs to still exists; members are
    // destroyed after this body.
    if (frmSetRange* open = frmSetRange::Find(&page)) open->close();
    Flush_Deletes();
  }
  // The click returns with the dialog still open, so the test can go on to drive it. Find gives
  // nullptr once it is closed.
  frmSetRange* Open() {
    page.cmdSetRange->click();
    return frmSetRange::Find(&page);
  }
};

// Sends the event straight to the field, so padding can be tested without the window holding real
// keyboard focus.
void Leave(QLineEdit* field) {
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(field, &out);
}

// Types key by key so that the field's input rules apply to each character.
void Type(QLineEdit* field, const QString& text) {
  field->clear();
  QTest::keyClicks(field, text);
}

struct Open_Case {
  const char* version;
  std::string bounds;
  const char* decimal_point;
  const char* hi;
  const char* sub_hi;
  const char* low;
  const char* sub_low;
  int integer_limit;
  int separator;
  const char* stored_point;
};

TEST(RangeDialog, OpensWithTheEntrysDigitsAndTheSharedSeparator) {
  // "001234056789" splits into 0012, 34, 0567 and 89. Opening also tidies the separator byte: FF
  // counts as the comma and is stored as "01", while 0G counts as the point and is stored as "00".
  const std::vector<Open_Case> cases = {
      {"V1300", "001234056789", "00", "0012", "34", "0567", "89", 4, 0, "00"},
      {"V1310", "001234056789", "01", "0012", "34", "0567", "89", 4, 1, "01"},
      {"V1400", "12345678901234567890", "FF", "12345678", "90", "12345678", "90", 8, 1, "01"},
      {"V1400", "12345678901234567890", "0G", "12345678", "90", "12345678", "90", 8, 0, "00"},
  };
  for (const Open_Case& c : cases) {
    SCOPED_TRACE(std::string(c.version) + " " + c.decimal_point);
    Range_Env r(c.version, "R1", c.bounds, c.decimal_point);
    frmSetRange* dialog = r.Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Set Range"));
    EXPECT_EQ(dialog->Range_Hi->text(), QString::fromLatin1(c.hi));
    EXPECT_EQ(dialog->SubRange_Hi->text(), QString::fromLatin1(c.sub_hi));
    EXPECT_EQ(dialog->Range_Low->text(), QString::fromLatin1(c.low));
    EXPECT_EQ(dialog->SubRange_Low->text(), QString::fromLatin1(c.sub_low));
    EXPECT_EQ(dialog->Range_Hi->maxLength(), c.integer_limit);
    EXPECT_EQ(dialog->Range_Low->maxLength(), c.integer_limit);
    EXPECT_EQ(dialog->SubRange_Hi->maxLength(), 2);
    EXPECT_EQ(dialog->ComboDec->List_Index(), c.separator);
    EXPECT_EQ(dialog->lbDec->text(), c.separator == 1 ? QStringLiteral(",") : QStringLiteral("."));
    EXPECT_EQ(r.env.model.DECIMAL_POINT_BAK, c.stored_point);
    // The page stays disabled while the dialog is open, so the entry cannot be switched underneath
    // it.
    EXPECT_FALSE(r.page.isEnabled());
  }
}

TEST(RangeDialog, FieldsTakeOnlyDigitsAndBlanksUpToTheirWidth) {
  Range_Env r("V1324", "R26", "001234056789");
  frmSetRange* dialog = r.Open();
  // Dropping the letter, the dash and the point leaves 12345, and the width of four cuts the 5. In
  // the next field the blank uses up the second place, so the 9 is refused.
  Type(dialog->Range_Hi, QStringLiteral("1a2-3.45"));
  EXPECT_EQ(dialog->Range_Hi->text(), QStringLiteral("1234"));
  Type(dialog->SubRange_Low, QStringLiteral("x7 9"));
  EXPECT_EQ(dialog->SubRange_Low->text(), QStringLiteral("7 "));
}

struct Pad_Case {
  const char* version;
  const char* typed;
  bool fraction;  // typed into SubRange_Hi rather than Range_Hi
  const char* shown;
};

TEST(RangeDialog, LeavingAFieldPadsItToItsWidth) {
  // Zeros go in on the left up to the field's width, and blanks are dropped first: "1 2" becomes
  // 12 and then 0012. An empty or blank field becomes all zeros.
  const std::vector<Pad_Case> cases = {
      {"V1300", "12", false, "0012"},           {"V1400", "12", false, "00000012"},
      {"V1400", "", false, "00000000"},         {"V1400", "5", true, "05"},
      {"V1300", "1 2", false, "0012"},          {"V1300", " ", true, "00"},
      {"V1400", "12345678", false, "12345678"},
  };
  for (const Pad_Case& c : cases) {
    SCOPED_TRACE(std::string(c.version) + " \"" + c.typed + "\"");
    // The version becomes a std::string because comparing two char pointers would compare
    // addresses. The bounds get the 20 or 12 digits that version expects.
    Range_Env r(c.version, "R27", c.version == std::string("V1400") ? Repeat("9", 20) : Repeat("9", 12));
    frmSetRange* dialog = r.Open();
    QLineEdit* field = c.fraction ? dialog->SubRange_Hi : dialog->Range_Hi;
    Type(field, QString::fromLatin1(c.typed));
    Leave(field);
    EXPECT_EQ(field->text(), QString::fromLatin1(c.shown));
  }
}

TEST(RangeDialog, EnterStoresPaddedBoundsEvenBeforeTheFieldLostFocus) {
  Range_Env r("V1300", "R26", "999999999999", "00");
  frmSetRange* dialog = r.Open();
  Type(dialog->Range_Hi, QStringLiteral("1234"));
  Type(dialog->SubRange_Hi, QStringLiteral("5"));
  Type(dialog->Range_Low, QStringLiteral("12"));
  dialog->ComboDec->Set_List_Index(1);
  Type(dialog->SubRange_Low, QString());
  // Return acts as SET while this field is empty and still being edited. No field was left through
  // Leave, so SET must pad by itself: 1234, 5, 12 and nothing become 1234 05 0012 00.
  QTest::keyClick(dialog->SubRange_Low, Qt::Key_Return);
  EXPECT_EQ(frmSetRange::Find(&r.page), nullptr);
  EXPECT_EQ(r.env.model.EXCPSTRS[2],
            "25"
            "123405001200" +
                Text_Record);
  EXPECT_EQ(r.env.model.DECIMAL_POINT_BAK, "01");
  EXPECT_EQ(r.page.TextRANGE[0]->text(), QStringLiteral("1234,05"));
  EXPECT_EQ(r.page.TextRANGE[1]->text(), QStringLiteral("0012,00"));
  EXPECT_EQ(r.page.TextRANGE[1]->Caption(), QStringLiteral("0012,00"));
  EXPECT_TRUE(r.page.isEnabled());
}

TEST(RangeDialog, SetAtOnceStoresTheLoadedBoundsUnchanged) {
  // Digits the entry holds, however odd, stand as they are.
  const std::string bounds = "0000A0000100009999000B";
  // substr(2) leaves 20 characters, 00A0000100 and 009999000B. The letters could not be typed, but
  // they must pass through a SET that edits nothing.
  Range_Env r("V1400", "R12", bounds.substr(2));
  frmSetRange* dialog = r.Open();
  dialog->cmdSetRange->click();
  EXPECT_EQ(r.env.model.EXCPSTRS[2], "25" + bounds.substr(2) + Text_Record);
  EXPECT_EQ(r.page.TextRANGE[0]->text(), QStringLiteral("00A00001.00"));
}

// The bounds are neither swapped nor refused when the first is larger: 9000.00 stays ahead of
// 0001.00 in the entry.
TEST(RangeDialog, FirstBoundAboveTheSecondIsStoredAsTyped) {
  Range_Env r("V1334", "R1", "000000000000");
  frmSetRange* dialog = r.Open();
  Type(dialog->Range_Hi, QStringLiteral("9000"));
  Type(dialog->Range_Low, QStringLiteral("0001"));
  dialog->cmdSetRange->click();
  EXPECT_EQ(r.env.model.EXCPSTRS[2],
            "25"
            "900000000100" +
                Text_Record);
}

TEST(RangeDialog, ClearZeroesTheFieldsAndTheSeparatorOnly) {
  Range_Env r("V1400", "R7", "12345678901234567890", "01");
  frmSetRange* dialog = r.Open();
  dialog->cmdClr->click();
  EXPECT_EQ(dialog->Range_Hi->text(), QStringLiteral("00000000"));
  EXPECT_EQ(dialog->SubRange_Hi->text(), QStringLiteral("00"));
  EXPECT_EQ(dialog->Range_Low->text(), QStringLiteral("00000000"));
  EXPECT_EQ(dialog->SubRange_Low->text(), QStringLiteral("00"));
  EXPECT_EQ(dialog->lbDec->text(), QStringLiteral("."));
  // The separator reaches the model as soon as it changes, while the bounds wait for SET, which is
  // why the entry below still holds its old digits.
  EXPECT_EQ(r.env.model.DECIMAL_POINT_BAK, "00");
  EXPECT_EQ(r.env.model.EXCPSTRS[2],
            "25"
            "12345678901234567890" +
                Text_Record);
  EXPECT_NE(frmSetRange::Find(&r.page), nullptr);
}

TEST(RangeDialog, ClosingKeepsTheBoundsButNotAPickedSeparator) {
  Range_Env r("V1400", "R7", "12345678901234567890", "00");
  frmSetRange* dialog = r.Open();
  Type(dialog->Range_Hi, QStringLiteral("1"));
  // Stored at once, so closing without SET does not take it back, although the typed bound is
  // lost.
  dialog->ComboDec->Set_List_Index(1);
  // Esc is no way out: only SET and the close box end the dialog.
  QTest::keyClick(dialog->Range_Hi, Qt::Key_Escape);
  EXPECT_EQ(frmSetRange::Find(&r.page), dialog);
  dialog->close();
  EXPECT_EQ(frmSetRange::Find(&r.page), nullptr);
  EXPECT_TRUE(r.page.isEnabled());
  EXPECT_EQ(r.env.model.EXCPSTRS[2],
            "25"
            "12345678901234567890" +
                Text_Record);
  EXPECT_EQ(r.page.TextRANGE[0]->text(), QStringLiteral("12345678.90"));
  EXPECT_EQ(r.env.model.DECIMAL_POINT_BAK, "01");
  // Every entry shown from now on uses the new separator.
  r.page.ComboExcp[0]->Set_List_Index(0);
  r.page.ComboExcp[0]->Set_List_Index(1);
  EXPECT_EQ(r.page.TextRANGE[0]->text(), QStringLiteral("12345678,90"));
}

}  // namespace
