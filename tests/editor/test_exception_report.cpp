// Exception report switches, scroll matching, DVR selection and their loaders.
#include <gtest/gtest.h>

#include <QLabel>
#include <QRadioButton>
#include <vector>

#include "editor/alarm_page.h"
#include "editor/exception_page.h"
#include "platform/pick_list.h"
#include "test_exception_fixture.h"

namespace {

// Three stored bytes and the item each box must show. One timeout byte feeds two boxes:
// scroll_shown is its on or off state and timeout_shown its place in the list.
struct Report_Load_Case {
  const char* timestamp;
  const char* duplicate;
  const char* timeout;
  int stamp_shown;
  int duplicate_shown;
  int scroll_shown;
  int timeout_shown;
};

TEST(ExceptionReport, LoaderShowsStoredValuesAndStoresNothing) {
  // -1: the box keeps what it showed before (here: nothing).
  const std::vector<Report_Load_Case> cases = {
      {"00", "00", "00", 0, 0, 0, 0},
      {"01", "01", "03", 1, 1, 1, 3},
      {"FF", "05", "06", 1, -1, 1, -1},
      {"", "01", "05", 1, 1, 1, 5},
  };
  for (const Report_Load_Case& c : cases) {
    SCOPED_TRACE(std::string(c.timestamp) + "/" + c.duplicate + "/" + c.timeout);
    Page_Env env("V1400", "R12");
    env.model.TIMESTAMP_ENA = c.timestamp;
    env.model.Duplicate_Line = c.duplicate;
    env.model.Scroll_Timeout = c.timeout;
    env.flags.Image_Loaded = false;
    Exception_Page page(env.ctx);
    const Settings_Model before = env.model;
    page.Load_Exception_Setting();
    EXPECT_EQ(page.ComboExcepRe[1]->List_Index(), c.stamp_shown);
    EXPECT_EQ(page.ComboExcepRe[2]->List_Index(), c.duplicate_shown);
    EXPECT_EQ(page.ComboScroll[0]->List_Index(), c.scroll_shown);
    EXPECT_EQ(page.ComboScroll[1]->List_Index(), c.timeout_shown);
    // The loader also selects the first exception entry, and that may store into EXCPSTRS. The
    // comparison below therefore takes that one field from the model as it now is and everything
    // else from the earlier copy.
    EXPECT_EQ(page.ComboExcp[0]->List_Index(), 0);
    // Only the shown entry may be written back; the report fields stay as read.
    Settings_Model expected = before;
    expected.EXCPSTRS = env.model.EXCPSTRS;
    EXPECT_EQ(env.model, expected);
  }
}

TEST(ExceptionReport, PicksStoreOutputAndTimeStampDuplicateOnlyFromItsBox) {
  Page_Env env("V1400", "R7");
  env.model.COMMCFG_BAK = "2F";
  env.model.Duplicate_Line = "00";
  Exception_Page page(env.ctx);
  // Gives both boxes a selection beforehand. Without one, the time stamp box would be switched on
  // by the first pick in OUTPUT, as the next test shows, and TIMESTAMP_ENA would not stay 00.
  page.ComboExcepRe[2]->Set_List_Index(0);
  page.ComboExcepRe[1]->Set_List_Index(0);

  page.ComboExcepRe[0]->Set_List_Index(1);
  // OUTPUT is bit 10 of this byte: 2F becomes 3F and returns to 2F, with the other bits untouched.
  EXPECT_EQ(env.model.COMMCFG_BAK, "3F");
  EXPECT_EQ(env.model.TIMESTAMP_ENA, "00");
  // The box stands at item 0 and stores 00 or 01, so a 07 that survives proves the pick in OUTPUT
  // did not write this field.
  env.model.Duplicate_Line = "07";  // a pick in OUTPUT leaves it
  page.ComboExcepRe[0]->Set_List_Index(0);
  EXPECT_EQ(env.model.COMMCFG_BAK, "2F");
  EXPECT_EQ(env.model.Duplicate_Line, "07");
  page.ComboExcepRe[2]->Set_List_Index(1);
  EXPECT_EQ(env.model.Duplicate_Line, "01");
}

// A time stamp box with no selection does not stay empty: a pick in OUTPUT, even of item 0, moves
// it to ON and stores 01.
TEST(ExceptionReport, TimeStampWithoutSelectionIsSwitchedOnByTheNextPick) {
  Page_Env env("V1400", "R7");
  Exception_Page page(env.ctx);
  ASSERT_EQ(page.ComboExcepRe[1]->List_Index(), -1);
  page.ComboExcepRe[0]->Set_List_Index(0);
  EXPECT_EQ(page.ComboExcepRe[1]->List_Index(), 1);
  EXPECT_EQ(env.model.TIMESTAMP_ENA, "01");
}

// With Image_Loaded off, the boxes may move freely but none of the four picks reaches the model.
TEST(ExceptionReport, NothingIsStoredWhileAnImageIsShown) {
  Page_Env env("V1400", "R7");
  env.flags.Image_Loaded = false;
  Exception_Page page(env.ctx);
  const Settings_Model before = env.model;
  page.ComboExcepRe[0]->Set_List_Index(1);
  page.ComboExcepRe[2]->Set_List_Index(1);
  page.ComboScroll[0]->Set_List_Index(1);
  page.ComboScroll[1]->Set_List_Index(4);
  EXPECT_EQ(env.model, before);
}

struct Scroll_Case {
  int scroll_before;
  int timeout_before;
  int box;   // picked box
  int item;  // picked item
  int scroll_after;
  int timeout_after;
  const char* stored;
};

// Scroll matching is on exactly when the timeout is not item 0, and the stored byte is the
// timeout's item number. Whichever box is picked, the other follows: ON with no timeout chooses
// item 1, a timeout of 5s turns matching ON, and OFF in either box turns off both.
TEST(ScrollMatching, TheTwoBoxesStayConsistent) {
  const std::vector<Scroll_Case> cases = {
      {0, 0, 0, 1, 1, 1, "01"},  // ON while TIMEOUT is OFF: 1s
      {1, 4, 0, 0, 0, 0, "00"},  // OFF while 10s
      {0, 0, 1, 3, 1, 3, "03"},  // 5s while OFF
      {1, 3, 1, 0, 0, 0, "00"},  // TIMEOUT OFF
      {1, 2, 1, 5, 1, 5, "05"},
  };
  for (const Scroll_Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "box " << c.box << " item " << c.item);
    Page_Env env("V1400", "R7");
    env.model.Scroll_Timeout = "7E";  // proves each case stores
    // The starting picks are made with storing off, so they leave 7E in place. Only the pick under
    // test, after the flag is set again, can replace it.
    env.flags.Image_Loaded = false;
    Exception_Page page(env.ctx);
    page.ComboScroll[0]->Set_List_Index(c.scroll_before);
    page.ComboScroll[1]->Set_List_Index(c.timeout_before);
    env.flags.Image_Loaded = true;
    page.ComboScroll[c.box]->Set_List_Index(c.item);
    EXPECT_EQ(page.ComboScroll[0]->List_Index(), c.scroll_after);
    EXPECT_EQ(page.ComboScroll[1]->List_Index(), c.timeout_after);
    EXPECT_EQ(env.model.Scroll_Timeout, c.stored);
  }
}

bool Pair_Enabled(Exception_Page& page, int pair) {
  if (pair == 1) {
    return page.Label1_12->isEnabled() && page.Label1_13->isEnabled() && page.ComboTVQ3011[0]->isEnabled() &&
           page.ComboTVQ3011[1]->isEnabled();
  }
  return page.Label1_15->isEnabled() && page.Label1_14->isEnabled() && page.ComboTVQ3011[2]->isEnabled() &&
         page.ComboTVQ3011[3]->isEnabled();
}
// Not the opposite of Pair_Enabled: a pair with one box enabled and one disabled fails both
// checks. The labels are not looked at here.
bool Pair_Disabled(Exception_Page& page, int pair) {
  if (pair == 1) return !page.ComboTVQ3011[0]->isEnabled() && !page.ComboTVQ3011[1]->isEnabled();
  return !page.ComboTVQ3011[2]->isEnabled() && !page.ComboTVQ3011[3]->isEnabled();
}

// Each DVR type stores its own number in HIST_REG and enables its own pair of boxes; type 0
// enables neither. Both pairs write the same two ID fields, and an ID is the item number plus one:
// item 4 stores 05, and item 31 stores 20, hex for 32.
TEST(DVRSelection, TypeEnablesItsOwnPairAndBothPairsShareTheIds) {
  Page_Env env("V1400", "R7");
  Exception_Page page(env.ctx);
  EXPECT_TRUE(Pair_Disabled(page, 1) && Pair_Disabled(page, 2));

  page.OpDVR[1]->setChecked(true);
  EXPECT_EQ(env.model.HIST_REG, "01");
  EXPECT_TRUE(Pair_Enabled(page, 1));
  EXPECT_TRUE(Pair_Disabled(page, 2));
  page.ComboTVQ3011[0]->Set_List_Index(4);
  EXPECT_EQ(env.model.HIST_DEST_ID, "05");

  page.OpDVR[2]->setChecked(true);
  EXPECT_EQ(env.model.HIST_REG, "02");
  EXPECT_TRUE(Pair_Disabled(page, 1));
  EXPECT_TRUE(Pair_Enabled(page, 2));
  EXPECT_EQ(env.model.HIST_DEST_ID, "05");  // the type does not store the IDs
  page.ComboTVQ3011[3]->Set_List_Index(31);
  EXPECT_EQ(env.model.HIST_SRC_ID, "20");

  page.OpDVR[0]->setChecked(true);
  EXPECT_EQ(env.model.HIST_REG, "00");
  EXPECT_TRUE(Pair_Disabled(page, 1) && Pair_Disabled(page, 2));
}

// The stored type and IDs for one firmware, and what the page must show. Only boxes 0 to 2 are
// checked for their item, and -1 means nothing is selected.
struct DVR_Load_Case {
  const char* version;
  const char* release;
  const char* hist_reg;
  const char* dest;
  const char* src;
  int option;  // checked option, -1 none
  bool pair1_enabled;
  bool pair2_enabled;
  int shown_dest;   // ComboTVQ3011(0)
  int shown_src;    // ComboTVQ3011(1)
  int shown_dest2;  // ComboTVQ3011(2)
};

// An ID shows as the item one below it, so 05 gives item 4 and 20 gives item 31; 00 and 21 lie
// outside the 32 items and select nothing. Type 03 checks no option and enables no pair. On R26
// and R25 the second pair's destination box stays empty even when the type enables it, while R7
// and R27 fill it too.
TEST(DVRSelection, LoaderShowsTypeAndIdsByFirmwareGroup) {
  const std::vector<DVR_Load_Case> cases = {
      {"V1400", "R7", "01", "05", "20", 1, true, false, 4, 31, 4},
      {"V1300", "R27", "02", "03", "04", 2, false, true, 2, 3, 2},
      {"V1400", "R12", "00", "00", "02", 0, false, false, -1, 1, -1},
      {"V1300", "R26", "01", "07", "08", 1, true, false, 6, 7, -1},
      {"V1324", "R25", "02", "07", "08", 2, false, true, 6, 7, -1},
      {"V1310", "R1", "03", "21", "01", -1, false, false, -1, 0, -1},
  };
  for (const DVR_Load_Case& c : cases) {
    SCOPED_TRACE(std::string(c.version) + c.release + " HIST_REG " + c.hist_reg);
    Page_Env env(c.version, c.release);
    env.model.HIST_REG = c.hist_reg;
    env.model.HIST_DEST_ID = c.dest;
    env.model.HIST_SRC_ID = c.src;
    env.flags.Image_Loaded = false;
    Exception_Page page(env.ctx);
    page.Load_DVR_Setting();
    // Goes through all three options, so with an expected -1 none of them may be checked.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(page.OpDVR[i]->isChecked(), i == c.option) << i;
    EXPECT_EQ(page.ComboTVQ3011[0]->isEnabled(), c.pair1_enabled);
    EXPECT_EQ(page.ComboTVQ3011[2]->isEnabled(), c.pair2_enabled);
    EXPECT_EQ(page.ComboTVQ3011[0]->List_Index(), c.shown_dest);
    EXPECT_EQ(page.ComboTVQ3011[1]->List_Index(), c.shown_src);
    EXPECT_EQ(page.ComboTVQ3011[2]->List_Index(), c.shown_dest2);
    // Loading writes back what it shows; values with no item stay as read.
    EXPECT_EQ(env.model.HIST_REG, c.hist_reg);
    EXPECT_EQ(env.model.HIST_DEST_ID, c.dest);
    EXPECT_EQ(env.model.HIST_SRC_ID, c.src);
  }
}

TEST(DVRSelection, AlarmLoaderShowsTheDvrPageToo) {
  Page_Env env("V1400", "R7");
  env.model.HIST_REG = "02";
  env.model.HIST_DEST_ID = "09";
  env.flags.Image_Loaded = false;
  Exception_Page exceptions(env.ctx);
  Alarm_Page alarms(env.ctx);
  // Tells the alarm page which page holds the DVR boxes. Its loader then fills them as well as its
  // own: ID 09 appears as item 8, and the first alarm is selected.
  alarms.Set_DVR_Page(&exceptions);
  alarms.Load_Alarm_DVR_Setting();
  EXPECT_TRUE(exceptions.OpDVR[2]->isChecked());
  EXPECT_EQ(exceptions.ComboTVQ3011[2]->List_Index(), 8);
  EXPECT_EQ(alarms.ComboALM[0]->List_Index(), 0);
}

}  // namespace
