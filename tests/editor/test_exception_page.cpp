// Exception entries: flag bits per pick, the text record, the shown entry.
#include <gtest/gtest.h>

#include <QLayout>
#include <QPushButton>
#include <utility>
#include <vector>

#include "editor/alarm_page.h"
#include "editor/exception_page.h"
#include "editor/range_dialog.h"
#include "editor/text_dialog.h"
#include "platform/caption_label.h"
#include "platform/pick_list.h"
#include "settings/hex_codecs.h"
#include "test_exception_fixture.h"

namespace {

// Brings the text to exactly 40 characters, padding with blanks or cutting, before the conversion
// rewrites the string in place. The parameter is a copy, so the caller's text is untouched.
std::string Record_Of(std::string text) {
  text.resize(40, ' ');
  Text_To_Hex_Record(text);
  return text;
}

// Twenty digits fill both bounds of a V1400 entry, ten each; the V13 families take the first
// twelve, six each. The digits vary, so a shifted or overwritten bound shows up in a comparison.
const std::string Some_Bounds = "12345678901234567890";

struct ExceptionPageTest : ::testing::Test {
  void TearDown() override { Flush_Deletes(); }
};

// One starting flag byte, the picks made on it in order, and the byte that must result. Member 0
// of ComboExcp chooses the entry, so the picks use members 1 to 5; switches_enabled speaks of
// members 1 to 3.
struct Flag_Case {
  const char* version;
  const char* release;
  const char* start_flag;
  std::vector<std::pair<int, int>> picks;  // (ComboExcp member, item)
  const char* expected_flag;
  bool switches_enabled;
};

// Boxes 1, 2, 3 and 4 own bits 01, 02, 20 and 40, and box 5 owns the two bits 0C, with item 1 as
// 04 and item 2 as 08. Switching box 1 off turns 83 into 82. On the V13 families box 4 also clears
// the bits of boxes 1 to 3: 23 loses 20, 02 and 01, gains 40 and ends as 40, while 08 becomes 48.
TEST_F(ExceptionPageTest, EachPickRewritesOnlyItsFlagBits) {
  const std::vector<Flag_Case> cases = {
      {"V1400", "R7", "00", {{1, 1}}, "01", true},
      {"V1400", "R7", "00", {{2, 1}}, "02", true},
      {"V1400", "R7", "00", {{3, 1}}, "20", true},
      {"V1400", "R7", "83", {{1, 0}}, "82", true},
      {"V1400", "R7", "00", {{5, 1}}, "04", true},
      {"V1400", "R7", "00", {{5, 2}}, "08", true},
      {"V1400", "R7", "08", {{5, 1}, {5, 0}}, "00", true},
      {"V1300", "R27", "23", {{4, 1}}, "40", false},
      {"V1300", "R27", "08", {{4, 1}}, "48", false},
      {"V1324", "R26", "08", {{4, 1}, {4, 0}}, "08", true},
      {"V1310", "R1", "80", {{4, 1}, {4, 0}, {2, 1}}, "82", true},
  };
  for (const Flag_Case& c : cases) {
    SCOPED_TRACE(std::string(c.version) + " start " + c.start_flag + " expect " + c.expected_flag);
    Page_Env env(c.version, c.release);
    // Everything behind the flag byte: 2 * (8 + 2) = 20 bound digits on V1400 or 2 * (4 + 2) = 12
    // on the others, then the text. It is compared whole, so a pick that disturbs bounds or text
    // fails as well.
    const std::string rest =
        Some_Bounds.substr(0, static_cast<std::size_t>(2 * (env.Bound_Digits() + 2))) + Record_Of("HELLO");
    env.model.EXCPSTRS[1] = c.start_flag + rest;
    Exception_Page page(env.ctx);
    page.ComboExcp[0]->Set_List_Index(0);
    for (const auto& [member, item] : c.picks) page.ComboExcp[member]->Set_List_Index(item);
    EXPECT_EQ(env.model.EXCPSTRS[1], c.expected_flag + rest);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(page.ComboExcp[i]->isEnabled(), c.switches_enabled) << i;
  }
}

TEST_F(ExceptionPageTest, ScrollMatchingSwitchesTheOtherOutputsOff) {
  Page_Env env("V1334", "R1");
  // 2B is 20 + 08 + 02 + 01. Turning scroll matching on clears 20, 02 and 01, leaves the operator
  // bit 08 and adds 40, which gives the 48 expected at the end.
  env.model.EXCPSTRS[1] = "2B" + Some_Bounds.substr(0, 12) + Record_Of("X");  // DISPLAY, OUTPUT, OUT, HISTORY
  Exception_Page page(env.ctx);
  page.ComboExcp[0]->Set_List_Index(0);
  page.ComboExcp[4]->Set_List_Index(1);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(page.ComboExcp[i]->List_Index(), 0) << i;
  EXPECT_EQ(page.ComboExcp[5]->List_Index(), 2);
  EXPECT_EQ(env.model.EXCPSTRS[1].substr(0, 2), "48");
}

struct Text_Case {
  const char* version;
  const char* caption;
  const char* start_flag;
  const char* expected_flag;
  std::string expected_record;
};

// Bit 10 of the flag marks a blank text: storing "ABC" turns 13 into 03, and storing nothing or
// only blanks turns A3 into B3. The count byte includes leading blanks but not trailing ones, so "
// X " counts 2. Text beyond 40 characters is cut, and the full count is then 28, hex for 40.
TEST_F(ExceptionPageTest, AcceptedTextBecomesAFortyCharacterRecord) {
  const std::vector<Text_Case> cases = {
      {"V1400", "ABC", "13", "03", "03414243" + Repeat("20", 37) + "00"},
      {"V1300", "ABC", "13", "03", "03414243" + Repeat("20", 37) + "00"},
      {"V1400", "", "03", "13", "00" + Repeat("20", 40) + "00"},
      {"V1400", "   ", "A3", "B3", "00" + Repeat("20", 40) + "00"},
      {"V1400", "A?C  ", "10", "00", "03417F43" + Repeat("20", 37) + "00"},
      {"V1324", " X ", "10", "00", "022058" + Repeat("20", 38) + "00"},
      {"V1400", "?", "10", "00", "017F" + Repeat("20", 39) + "00"},
      {"V1400", "0123456789012345678901234567890123456789TOO LONG", "10", "00",
       "28" + Repeat("30313233343536373839", 4) + "00"},
  };
  for (const Text_Case& c : cases) {
    SCOPED_TRACE(std::string(c.version) + " \"" + c.caption + "\"");
    Page_Env env(c.version, c.version == std::string("V1400") ? "R7" : "R25");
    const std::string bounds = Some_Bounds.substr(0, static_cast<std::size_t>(2 * (env.Bound_Digits() + 2)));
    env.model.EXCPSTRS[3] = c.start_flag + bounds + Record_Of("OLD TEXT");
    Exception_Page page(env.ctx);
    page.ComboExcp[0]->Set_List_Index(2);
    // Setting the caption is enough to store the text; no dialog is involved.
    page.TextException->Set_Caption(QString::fromLatin1(c.caption));
    EXPECT_EQ(env.model.EXCPSTRS[3], c.expected_flag + bounds + c.expected_record);
    // 2 flag digits, 20 or 12 bound digits and 84 record digits (count, 40 characters, closing 00)
    // make 106 or 98.
    EXPECT_EQ(env.model.EXCPSTRS[3].size(), env.Bound_Digits() == 8 ? 106u : 98u);
  }
}

TEST_F(ExceptionPageTest, QuestionMarkShowsAndRoundTrips) {
  Page_Env env("V1400", "R12");
  // A stored 3F and a stored 7F both show as "?".
  env.model.EXCPSTRS[2] = "00" + Some_Bounds + "02" + std::string("3F7F") + Repeat("20", 38) + "00";
  Exception_Page page(env.ctx);
  page.ComboExcp[0]->Set_List_Index(1);
  EXPECT_EQ(page.TextException->Caption(), QStringLiteral("??") + QString(38, QLatin1Char(' ')));
  // Showing it over a different caption stores the "?" as 7F.
  EXPECT_EQ(env.model.EXCPSTRS[2], "00" + Some_Bounds + "027F7F" + Repeat("20", 38) + "00");

  page.TextException->Set_Caption(QStringLiteral("A?C"));
  // Leaving the entry and coming back replaces the typed caption with one read from the record,
  // hence the 37 blanks of padding behind the three characters.
  page.ComboExcp[0]->Set_List_Index(0);
  page.ComboExcp[0]->Set_List_Index(1);
  EXPECT_EQ(page.TextException->Caption(), QStringLiteral("A?C") + QString(37, QLatin1Char(' ')));
}

// Showing an entry can itself change the model here. The flag 47 has scroll matching (40) on
// together with 02 and 01, so display switches those two off and stores 44; the operator bit 04
// survives.
TEST_F(ExceptionPageTest, ShowingAnEntryOnV13AppliesTheScrollRule) {
  Page_Env env("V1300", "R26");
  env.model.EXCPSTRS[2] = "47" + Some_Bounds.substr(0, 12) + Record_Of("PLU");
  Exception_Page page(env.ctx);
  page.ComboExcp[0]->Set_List_Index(0);  // entry 1: SCROLL MATCHING "OFF"
  page.ComboExcp[0]->Set_List_Index(1);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(page.ComboExcp[i]->List_Index(), 0) << i;
    EXPECT_FALSE(page.ComboExcp[i]->isEnabled()) << i;
  }
  EXPECT_EQ(page.ComboExcp[4]->List_Index(), 1);
  EXPECT_EQ(page.ComboExcp[5]->List_Index(), 1);
  EXPECT_EQ(env.model.EXCPSTRS[2].substr(0, 2), "44");
  EXPECT_EQ(page.TextException->Caption(), QStringLiteral("PLU") + QString(37, QLatin1Char(' ')));
  // The first six of the twelve digits, 123456, are the first bound, with the last two as
  // decimals.
  EXPECT_EQ(page.TextRANGE[0]->text(), QStringLiteral("1234.56"));
}

// The same flag 47 as on V1300, but this family does not apply the scroll rule: box 4 is left
// without a selection, the switches show their bits and stay enabled, and the byte is not
// rewritten.
TEST_F(ExceptionPageTest, ShowingAnEntryOnV1400LeavesScrollBitAndSwitches) {
  Page_Env env("V1400", "R7");
  env.model.EXCPSTRS[2] = "47" + Some_Bounds + Record_Of("PLU");
  Exception_Page page(env.ctx);
  page.ComboExcp[0]->Set_List_Index(1);
  EXPECT_EQ(page.ComboExcp[4]->List_Index(), -1);
  EXPECT_EQ(page.ComboExcp[1]->List_Index(), 1);
  EXPECT_TRUE(page.ComboExcp[1]->isEnabled());
  EXPECT_EQ(env.model.EXCPSTRS[2].substr(0, 2), "47");
}

// The operator bits 0C are both set, a pair that has no item in box 5. The box keeps item 2 from
// entry 1, and that leftover choice must not be stored over the 0C.
TEST_F(ExceptionPageTest, OperatorElevenKeepsThePreviousChoice) {
  Page_Env env("V1400", "R7");
  env.model.EXCPSTRS[1] = "08" + Some_Bounds + Record_Of("A");
  env.model.EXCPSTRS[2] = "0C" + Some_Bounds + Record_Of("B");
  Exception_Page page(env.ctx);
  page.ComboExcp[0]->Set_List_Index(0);
  page.ComboExcp[0]->Set_List_Index(1);
  EXPECT_EQ(page.ComboExcp[5]->List_Index(), 2);
  EXPECT_EQ(env.model.EXCPSTRS[2].substr(0, 2), "0C");
}

struct Range_Caption_Case {
  const char* version;
  const char* decimal_point;
  std::string bounds;
  const char* first;
  const char* second;
};

// Each bound is half of the digits, split before its last two: 001234 gives 0012.34 on the V13
// families, and ten digits give eight before the separator on V1400. Byte 00 gives a point; both
// 01 and FF give a comma.
TEST_F(ExceptionPageTest, BoundsShowWithTheSharedSeparator) {
  const std::vector<Range_Caption_Case> cases = {
      {"V1300", "00", "001234056789", "0012.34", "0567.89"},
      {"V1334", "01", "001234056789", "0012,34", "0567,89"},
      {"V1400", "00", "00001234560000000789", "00001234.56", "00000007.89"},
      {"V1400", "FF", "00001234560000000789", "00001234,56", "00000007,89"},
  };
  for (const Range_Caption_Case& c : cases) {
    SCOPED_TRACE(std::string(c.version) + " " + c.decimal_point);
    Page_Env env(c.version, "R1");
    env.model.DECIMAL_POINT_BAK = c.decimal_point;
    env.model.EXCPSTRS[1] = "10" + c.bounds + Page_Env::Blank_Record();
    Exception_Page page(env.ctx);
    page.ComboExcp[0]->Set_List_Index(0);
    EXPECT_EQ(page.TextRANGE[0]->text(), QString::fromLatin1(c.first));
    EXPECT_EQ(page.TextRANGE[1]->text(), QString::fromLatin1(c.second));
    // The caption kept is the one drawn, so the range dialog reads what is shown.
    EXPECT_EQ(page.TextRANGE[0]->Caption(), QString::fromLatin1(c.first));
  }
}

TEST_F(ExceptionPageTest, WithNoEntrySelectedNothingIsStoredOrOpened) {
  Page_Env env("V1400", "R7");
  Exception_Page page(env.ctx);
  page.ComboExcp[0]->Set_List_Index(0);
  // Selects an entry and then drops it, so the page has boxes and a caption already filled when
  // the picks below arrive without an entry.
  page.ComboExcp[0]->Set_List_Index(-1);
  // Taken after the selection, because showing an entry may rewrite it. The whole model is
  // compared later, so a store into any other field fails too.
  const Settings_Model before = env.model;
  page.ComboExcp[1]->Set_List_Index(1);
  page.ComboExcp[5]->Set_List_Index(2);
  page.TextException->Set_Caption(QStringLiteral("LOST"));
  page.cmdSetExcpstr->click();
  page.cmdSetRange->click();
  EXPECT_EQ(env.model, before);
  EXPECT_EQ(frmSetEXCPSTR::Find(&page), nullptr);
  EXPECT_EQ(frmSetRange::Find(&page), nullptr);
  EXPECT_TRUE(page.isEnabled());
}

// With a version outside the V13 and V1400 families, neither showing the entry nor changing the
// caption may touch the record.
TEST_F(ExceptionPageTest, OtherFamiliesStoreNothing) {
  Page_Env env("V1500", "R1");
  env.model.EXCPSTRS[1] = "10" + Some_Bounds + Page_Env::Blank_Record();
  Exception_Page page(env.ctx);
  page.ComboExcp[0]->Set_List_Index(0);
  page.TextException->Set_Caption(QStringLiteral("X"));
  EXPECT_EQ(env.model.EXCPSTRS[1], "10" + Some_Bounds + Page_Env::Blank_Record());
}

}  // namespace

namespace {

// Returns the innermost layout that holds the widget directly, or null. An item that is a plain
// widget has no layout, which the first line turns into a dead end. The search does not enter the
// layouts of child widgets, so the caller starts from the parent's own layout.
QLayout* Holding_Layout(QLayout* layout, QWidget* w) {
  if (layout == nullptr) return nullptr;
  if (layout->indexOf(w) >= 0) return layout;
  for (int i = 0; i < layout->count(); ++i) {
    if (QLayout* found = Holding_Layout(layout->itemAt(i)->layout(), w)) return found;
  }
  return nullptr;
}

// The window set-up hides rows by name; a hidden row must leave no gap.
TEST(PageRows, RowsHiddenByNameLeaveNoGap) {
  Page_Env env("V1400", "R7");
  Exception_Page exceptions(env.ctx);
  Alarm_Page alarms(env.ctx);
  const std::vector<std::pair<QWidget*, QStringList>> rows = {
      {&alarms, {"Label1(48)", "ComboALM(6)"}},
      {&alarms, {"Label1(52)", "ComboTrigger(2)"}},
      {&alarms, {"Label1(46)", "ComboALM(4)", "Label1(47)", "ComboALM(5)", "Label1(50)", "ComboTrigger(0)"}},
      {&exceptions, {"Label1(26)", "ComboExcepRe(2)"}},
      {&exceptions, {"Label1(20)", "ComboExcp(1)"}},
      {&exceptions, {"Frame14"}},
      {&exceptions, {"OpDVR(2)", "Label1(15)", "Label1(14)", "ComboTVQ3011(2)", "ComboTVQ3011(3)"}},
  };
  for (const auto& [page, names] : rows) {
    SCOPED_TRACE(names.join(' ').toStdString());
    std::vector<QWidget*> widgets;
    for (const QString& name : names) {
      QWidget* w = page->findChild<QWidget*>(name);
      // Stops on a wrong name before the null pointer is used; the object names are what the
      // window set-up relies on.
      ASSERT_NE(w, nullptr) << name.toStdString();
      widgets.push_back(w);
    }
    QLayout* column = Holding_Layout(widgets.front()->parentWidget()->layout(), widgets.front());
    ASSERT_NE(column, nullptr);
    const int before = column->sizeHint().height();
    for (QWidget* w : widgets) w->setVisible(false);
    // Drops the cached size so that the next sizeHint is worked out without the hidden widgets.
    // The page itself need not be on screen, as a layout goes by each widget's own hidden state.
    column->invalidate();
    EXPECT_LT(column->sizeHint().height(), before);
    // Later rows reuse the same two pages, so each row is shown again before the next one is
    // measured.
    for (QWidget* w : widgets) w->setVisible(true);
  }
}

}  // namespace
