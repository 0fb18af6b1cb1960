// Alarm outputs and triggered texts: exact model bytes after picks and shows.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "editor/alarm_page.h"
#include "editor/text_dialog.h"
#include "platform/caption_label.h"
#include "platform/pick_list.h"
#include "test_exception_fixture.h"

namespace {

// TearDown runs after the test body's locals are gone, so the page and its environment no longer
// exist when the deletes are flushed.
struct AlarmPageTest : ::testing::Test {
  void TearDown() override { Flush_Deletes(); }
};

struct Record_Case {
  const char* version;
  const char* release;
  int alarm;
  // Hex digits, two per byte: trigger row, countdown, duration row and, in the four-byte layout,
  // video loss row.
  const char* start;
  int box;  // ComboALM member
  int item;
  const char* expected;
};

// The countdown is stored as 256 minus the seconds: 60 s gives 196 (C4) and 240 s gives 16 (10).
// PLUSE stores 00 there. The byte after it holds the picked row, so a duration pick has to change
// two bytes together, while a trigger pick changes one.
TEST_F(AlarmPageTest, PicksRewriteOnlyTheirRecordBytes) {
  const std::vector<Record_Case> cases = {
      {"V1400", "R7", 4, "05FF0003", 3, 11, "0500 0B03"},  // PLUSE keeps trigger and video loss
      {"V1400", "R7", 4, "05FF0003", 3, 7, "05C4 0703"},   // 60 s
      {"V1400", "R7", 1, "05FF0003", 1, 28, "1CFF 0003"},  // RTS
      {"V1400", "R7", 1, "05FF0003", 1, 27, "1BFF 0003"},  // 1-24
      {"V1400", "R7", 16, "05FF0003", 6, 9, "05FF 0009"},  // 1M
      {"V1300", "R27", 2, "05FB02", 3, 10, "0510 0A"},     // 240 s, stays 3 bytes
      {"V1324", "R25", 2, "05FB02", 1, 0, "00FB 02"},
      {"V1334", "R1", 2, "05FB02", 6, 3, "05FB 02"},  // no video loss byte
  };
  for (const Record_Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.version << " alarm " << c.alarm << " box " << c.box << " item " << c.item);
    Page_Env env(c.version, c.release);
    env.model.ALMSTRUCT_BAK[c.alarm] = c.start;
    Alarm_Page page(env.ctx);
    // The alarm is selected first because the other boxes write to the selected alarm. The start
    // records already agree in countdown and row (FF is 1 s in row 0), so showing them changes
    // nothing and any difference comes from the pick.
    page.ComboALM[0]->Set_List_Index(c.alarm - 1);
    page.ComboALM[c.box]->Set_List_Index(c.item);
    // The spaces in the table only set bytes apart for the reader; the model's text has none.
    std::string expected = c.expected;
    expected.erase(std::remove(expected.begin(), expected.end(), ' '), expected.end());
    EXPECT_EQ(env.model.ALMSTRUCT_BAK[c.alarm], expected);
  }
}

TEST_F(AlarmPageTest, TriggerLabelHiddenForNoneAndRts) {
  Page_Env env("V1400", "R7");
  Alarm_Page page(env.ctx);
  page.ComboALM[0]->Set_List_Index(0);
  // Hidden and shown alternate, so from the second pick on the label has to flip each time and
  // cannot pass by staying as it was.
  for (const auto& [item, shown] : std::vector<std::pair<int, bool>>{{28, false}, {27, true}, {0, false}, {5, true}}) {
    page.ComboALM[1]->Set_List_Index(item);
    // The page itself is never shown, so isVisible would be false either way; isHidden tells
    // whether the label was hidden on its own.
    EXPECT_EQ(!page.lbAlmTrig->isHidden(), shown) << item;
  }
}

// Entry 1 holds alarms 1 to 8 and entry 2 alarms 9 to 16, lowest bit first. Alarm 8 is therefore
// 80 in the first byte and alarm 9 is 01 in the second; the cases sit on both sides of that
// border.
TEST_F(AlarmPageTest, NormalStateIsOneBitOfItsAlarm) {
  struct Case {
    int alarm;
    int item;
    const char* first;
    const char* second;
  };
  const std::vector<Case> cases = {{9, 1, "00", "01"}, {8, 1, "80", "00"}, {16, 1, "00", "80"}, {1, 1, "01", "00"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alarm);
    Page_Env env("V1400", "R7");
    Alarm_Page page(env.ctx);
    page.ComboALM[0]->Set_List_Index(c.alarm - 1);
    page.ComboALM[2]->Set_List_Index(c.item);
    EXPECT_EQ(env.model.ALMNORMAL_BAK[1], c.first);
    EXPECT_EQ(env.model.ALMNORMAL_BAK[2], c.second);
  }
  // "NO" clears only its own bit.
  Page_Env env("V1300", "R27");
  // Alarm 11 is the third bit of the second byte, so taking its 04 out of FF leaves FB. Starting
  // with all bits set makes a wrongly cleared neighbour visible.
  env.model.ALMNORMAL_BAK[2] = "FF";
  Alarm_Page page(env.ctx);
  page.ComboALM[0]->Set_List_Index(10);  // alarm 11 shows "NC"
  page.ComboALM[2]->Set_List_Index(0);
  EXPECT_EQ(env.model.ALMNORMAL_BAK[2], "FB");
}

TEST_F(AlarmPageTest, FlagTypeAndDurationAreSharedByAllAlarms) {
  Page_Env env("V1400", "R7");
  // The flag type takes the low three bits: F9 is 1111 1001, and row 4 turns it into 1111 1100,
  // FC, with the upper five bits kept.
  env.model.ALMCFG_BAK = "F9";
  Alarm_Page page(env.ctx);
  page.ComboALM[0]->Set_List_Index(5);
  page.ComboALM[4]->Set_List_Index(4);  // FLASH
  EXPECT_EQ(env.model.ALMCFG_BAK, "FC");
  EXPECT_TRUE(env.flags.Settings_Loaded);
  // The stored duration is twice the row: row 60 gives 120, which is 78 in hex.
  page.ComboALM[5]->Set_List_Index(60);  // "120"
  EXPECT_EQ(env.model.FLAGDWLIND, "78");
  // Unlike flag type and duration, this box is stored per alarm; the sixth alarm is selected, so
  // entry 6 changes.
  page.ComboALM[7]->Set_List_Index(1);
  EXPECT_EQ(env.model.Alarm_Type[6], "01");
}

struct Trigger_Text_Case {
  const char* start_flag;
  const char* caption;
  std::string expected;
};

// A record is 42 bytes: the flag, 40 characters of text and a closing 00. Shorter captions are
// filled with 00, spaces are kept, and the 43-character caption loses its XYZ.
TEST_F(AlarmPageTest, TriggeredTextKeepsFlagAndFillsWithZeros) {
  const std::vector<Trigger_Text_Case> cases = {
      {"03", "AB",
       "03"
       "4142" +
           Repeat("00", 39)},
      {"FC", "", "FC" + Repeat("00", 41)},
      {"01", " ? ",
       "01"
       "203F20" +
           Repeat("00", 38)},
      {"00", "0123456789012345678901234567890123456789XYZ", "00" + Repeat("30313233343536373839", 4) + "00"},
  };
  for (const Trigger_Text_Case& c : cases) {
    SCOPED_TRACE(c.caption);
    Page_Env env("V1400", "R7");
    // The old text fills all 40 places with 5A, so any character the new caption failed to
    // overwrite would show up.
    env.model.TRIGGER_TEXT[2] = c.start_flag + Repeat("5A", 40) + "00";
    Alarm_Page page(env.ctx);
    page.ComboALM[0]->Set_List_Index(1);
    page.TextTrigger->Set_Caption(QString::fromLatin1(c.caption));
    EXPECT_EQ(env.model.TRIGGER_TEXT[2], c.expected);
  }
}

// The first two boxes are bits 0 and 1 of the flag byte: F0 becomes F1, then F3, and switching the
// first off again leaves F2. The upper bits and the text stay.
TEST_F(AlarmPageTest, TriggerFlagPicksKeepTheText) {
  Page_Env env("V1400", "R7");
  const std::string text = "4142" + Repeat("00", 39);
  env.model.TRIGGER_TEXT[3] = "F0" + text;
  Alarm_Page page(env.ctx);
  page.ComboALM[0]->Set_List_Index(2);
  page.ComboTrigger[0]->Set_List_Index(1);
  EXPECT_EQ(env.model.TRIGGER_TEXT[3], "F1" + text);
  page.ComboTrigger[1]->Set_List_Index(1);
  EXPECT_EQ(env.model.TRIGGER_TEXT[3], "F3" + text);
  page.ComboTrigger[0]->Set_List_Index(0);
  EXPECT_EQ(env.model.TRIGGER_TEXT[3], "F2" + text);
  // The delay is stored outside the text record, as the picked row.
  page.ComboTrigger[2]->Set_List_Index(8);
  EXPECT_EQ(env.model.RTS_Trigger_Delay[3], "08");
}

// Merely selecting an alarm can rewrite its record. Where countdown and row byte disagree, the
// countdown wins: C4 is 196, and 256 minus 196 is 60 s, which is row 7, so the stored 02 becomes
// 07.
TEST_F(AlarmPageTest, ShowingAnAlarmNormalisesWhatItShows) {
  struct Case {
    const char* record;
    int duration_shown;
    const char* stored;
  };
  // Alarm 1 shows "1" (FF) first; alarm 2 then shows its own record.
  const std::vector<Case> cases = {
      {"03050000", 5, "03EC0500"},   // countdown 5 is row 5: stored back as 20 s
      {"03C40200", 7, "03C40700"},   // an index that disagrees with the countdown
      {"03000B01", 11, "03000B01"},  // PLUSE
      {"03300002", 0, "03300002"},   // no row: box unchanged, bytes as read
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    Page_Env env("V1400", "R7");
    env.model.ALMSTRUCT_BAK[2] = c.record;
    Alarm_Page page(env.ctx);
    page.ComboALM[0]->Set_List_Index(0);
    page.ComboALM[0]->Set_List_Index(1);
    EXPECT_EQ(page.ComboALM[3]->List_Index(), c.duration_shown);
    EXPECT_EQ(env.model.ALMSTRUCT_BAK[2], c.stored);
  }
}

TEST_F(AlarmPageTest, ShowingAnAlarmFillsEveryBox) {
  Page_Env env("V1400", "R12");
  // Countdown F6 (10 s) and row 03 agree, so showing this record must leave it byte for byte as it
  // was, which the last check confirms.
  env.model.ALMSTRUCT_BAK[5] = "19F60309";
  // Bit 4 of the first byte belongs to alarm 5.
  env.model.ALMNORMAL_BAK[1] = "10";
  env.model.TRIGGER_TEXT[5] =
      "07"
      "4849" +
      Repeat("00", 39);
  env.model.RTS_Trigger_Delay[5] = "06";
  env.model.Alarm_Type[5] = "01";
  Alarm_Page page(env.ctx);
  page.ComboALM[0]->Set_List_Index(4);
  EXPECT_EQ(page.ComboALM[1]->currentText(), QStringLiteral("1-12"));
  EXPECT_EQ(page.ComboALM[2]->currentText(), QStringLiteral("NC"));
  EXPECT_EQ(page.ComboALM[3]->currentText(), QStringLiteral("10"));
  EXPECT_EQ(page.ComboALM[6]->currentText(), QStringLiteral("1M"));
  EXPECT_EQ(page.ComboALM[7]->currentText(), QStringLiteral("TIMED"));
  EXPECT_EQ(page.ComboTrigger[0]->currentText(), QStringLiteral("ON"));
  EXPECT_EQ(page.ComboTrigger[1]->currentText(), QStringLiteral("ON"));
  // The same caption stands at different rows in different lists: here 1M is row 6, while in the
  // video loss box it is row 9.
  EXPECT_EQ(page.ComboTrigger[2]->currentText(), QStringLiteral("1M"));
  // Code 0 padding is kept in the caption, and the record's last byte comes back as 00.
  EXPECT_EQ(page.TextTrigger->Caption(), QStringLiteral("HI") + QString(38, QChar(0)));
  EXPECT_EQ(env.model.TRIGGER_TEXT[5],
            "07"
            "4849" +
                Repeat("00", 39));
  EXPECT_EQ(env.model.ALMSTRUCT_BAK[5], "19F60309");
}

struct Alarm_Type_Case {
  const char* version;
  const char* release;
  bool shown;
};

// The model holds 01 in every case, so only the version and release decide. Within V1400, V1300
// and V1324 the releases lie on both sides of the change. A layout without the value leaves the
// box at -1, with no row selected, rather than at row 0.
TEST_F(AlarmPageTest, AlarmTypeIsShownWhereTheImageHasIt) {
  const std::vector<Alarm_Type_Case> cases = {
      {"V1400", "R4", false},  {"V1400", "R6", true},  {"V1300", "R23", false}, {"V1300", "R26", true},
      {"V1324", "R24", false}, {"V1324", "R25", true}, {"V1310", "R1", true},   {"V1334", "R1", true},
  };
  for (const Alarm_Type_Case& c : cases) {
    SCOPED_TRACE(std::string(c.version) + c.release);
    Page_Env env(c.version, c.release);
    env.model.Alarm_Type[1] = "01";
    Alarm_Page page(env.ctx);
    page.ComboALM[0]->Set_List_Index(0);
    EXPECT_EQ(page.ComboALM[7]->List_Index(), c.shown ? 1 : -1);
  }
}

struct Flag_Load_Case {
  const char* almcfg;
  const char* flagdwlind;
  int type_shown;
  int duration_shown;
  const char* duration_stored;
};

TEST_F(AlarmPageTest, LoaderShowsFlagSettingsAndAlarmOne) {
  const std::vector<Flag_Load_Case> cases = {
      {"FC", "01", 4, 0, "00"}, {"03", "03", 3, 2, "04"},   {"00", "05", 0, 2, "04"},
      {"00", "07", 0, 4, "08"}, {"00", "F1", 0, 120, "F0"}, {"07", "F2", -1, -1, "F2"},
  };
  for (const Flag_Load_Case& c : cases) {
    SCOPED_TRACE(std::string(c.almcfg) + " " + c.flagdwlind);
    Page_Env env("V1400", "R7");
    env.model.ALMCFG_BAK = c.almcfg;
    env.model.FLAGDWLIND = c.flagdwlind;
    env.flags.Image_Loaded = false;
    Alarm_Page page(env.ctx);
    page.Load_Alarm_DVR_Setting();
    EXPECT_EQ(page.ComboALM[4]->List_Index(), c.type_shown);
    EXPECT_EQ(page.ComboALM[5]->List_Index(), c.duration_shown);
    EXPECT_EQ(env.model.ALMCFG_BAK, c.almcfg);
    EXPECT_EQ(env.model.FLAGDWLIND, c.duration_stored);
    EXPECT_EQ(page.ComboALM[0]->List_Index(), 0);
  }
}

// Row 0 is already selected when the loader runs, so it cannot count on a change of selection to
// refresh the other boxes.
TEST_F(AlarmPageTest, LoaderShowsAlarmOneEvenWhenAlreadySelected) {
  Page_Env env("V1400", "R7");
  Alarm_Page page(env.ctx);
  page.ComboALM[0]->Set_List_Index(0);
  env.model.ALMSTRUCT_BAK[1] = "1CFF0000";
  // Alarm 2 gets another trigger, so reading the wrong record would show row 2 instead of 28 (1C).
  env.model.ALMSTRUCT_BAK[2] = "02FF0000";
  page.Load_Alarm_DVR_Setting();
  EXPECT_EQ(page.ComboALM[1]->List_Index(), 28);
}

TEST_F(AlarmPageTest, WithNoAlarmSelectedNothingIsStoredOrOpened) {
  Page_Env env("V1400", "R7");
  Alarm_Page page(env.ctx);
  // Selecting an alarm and then none makes the -1 a real change, after the boxes have been filled
  // once.
  page.ComboALM[0]->Set_List_Index(0);
  page.ComboALM[0]->Set_List_Index(-1);
  // Copied only after the selection, since showing an alarm may itself store bytes. Boxes 4 and 5
  // are not picked below because their values belong to no single alarm.
  const Settings_Model before = env.model;
  page.ComboALM[1]->Set_List_Index(3);
  page.ComboALM[2]->Set_List_Index(1);
  page.ComboALM[3]->Set_List_Index(4);
  page.ComboALM[6]->Set_List_Index(2);
  page.ComboALM[7]->Set_List_Index(1);
  page.ComboTrigger[0]->Set_List_Index(1);
  page.ComboTrigger[2]->Set_List_Index(3);
  page.TextTrigger->Set_Caption(QStringLiteral("LOST"));
  page.cmdSetTrigger->click();
  EXPECT_EQ(env.model, before);
  EXPECT_EQ(frmSetEXCPSTR::Find(&page), nullptr);
}

}  // namespace
