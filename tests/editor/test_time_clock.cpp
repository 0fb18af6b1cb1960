// The SET TIME date and time entry and the PC clock it can follow.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QTimer>
#include <string>
#include <vector>

#include "editor/time_page.h"
#include "platform/pick_list.h"

// Members are built in the order they are declared: ctx is made from model, profile, flags and
// state, and clock from ctx, so they must stay in this order.
struct Clock_World {
  Settings_Model model;
  Firmware_Profile profile{"V1400", "R7"};
  Load_Flags flags{true, false, false};
  Editor_State state;
  Editor_Context ctx{model, profile, flags, state};
  // The numbers run hour, minute, second, month, day, year, so this reading comes out as 03-05-11
  // 14:07:09.
  PC_Clock_Reading now{14, 7, 9, 3, 5, 2011};
  Clock_Entry clock{ctx};

  Clock_World() {
    // The reader looks at now when it is called, so a test moves the clock by changing w.now. It
    // captures this, so a copied fixture would go on reading the first one.
    clock.Set_Clock([this] { return now; });
  }
  // Manual entry: untick "Use Current Time Date" first.
  void Manual() { clock.CheckTD->setChecked(false); }
  // Takes a day counted from 1 and picks row day - 1 in the list on show. It asks isHidden because
  // isVisible is false for a widget whose window was never shown.
  void Pick_Day(int day) {
    for (int i = 0; i < 4; ++i) {
      if (!clock.ComboDay[i]->isHidden()) clock.ComboDay[i]->Set_List_Index(day - 1);
    }
  }
  // Gives the index of the one list not hidden: 0 to 3 stand for 28, 29, 30 and 31 days. With none
  // on show it gives -1.
  int Shown_List() const {
    int shown = -1;
    for (int i = 0; i < 4; ++i) {
      if (!clock.ComboDay[i]->isHidden()) {
        if (shown != -1) return -2;  // more than one
        shown = i;
      }
    }
    return shown;
  }
  std::string Shown_Day() const {
    const int list = Shown_List();
    return list >= 0 ? clock.ComboDay[list]->currentText().toStdString() : std::string();
  }
  std::string Set_Time_Fields() const {
    return state.TD_Month + "-" + state.TD_Day + "-" + state.TD_Year + " " + state.TD_Hour + ":" + state.TD_Minute +
           ":" + state.TD_Second;
  }
};

TEST(ClockEntry, StartsOnThe28DayListFollowingTheClock) {
  Clock_World w;
  EXPECT_TRUE(w.clock.CheckTD->isChecked());
  EXPECT_EQ(w.clock.CheckTD->text(), "Use Current Time Date");
  EXPECT_EQ(w.Shown_List(), 0);
  EXPECT_EQ(w.clock.Frame1->title(), "Date DD/MM/YY");
  EXPECT_EQ(w.clock.Frame9->title(), "Time HH:MM:SS");
  // A ticked box alone copies nothing at construction; the fields stay empty.
  EXPECT_TRUE(w.state.TD_Day.empty());
}

// After a month or year pick the day shown and TD_Day agree, also when the
// new list already stood at the clamped day.
TEST(ClockEntry, DayIsClampedToTheMonth) {
  struct Step {
    char what;  // 'd' day, 'm' month, 'y' year
    int value;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    int list;
    const char* day;
  };
  // In the last row 29 Feb 12 leaves list 1 on its row for 29. The steps go on through 28 Feb 13
  // and 31 Jan to Feb 16, where list 1 comes back already on 29, so TD_Day must follow without the
  // row changing.
  const Case cases[] = {
      {"31 Jan then Feb 11", {{'y', 11}, {'m', 1}, {'d', 31}, {'m', 2}}, 0, "28"},
      {"29 Feb 12 then 13", {{'y', 12}, {'m', 2}, {'d', 29}, {'y', 13}}, 0, "28"},
      {"Feb 00 is leap", {{'y', 0}, {'m', 2}}, 1, ""},
      {"31 Apr", {{'y', 11}, {'m', 3}, {'d', 31}, {'m', 4}}, 2, "30"},
      {"30 then May keeps 30", {{'y', 11}, {'m', 3}, {'d', 31}, {'m', 4}, {'m', 5}}, 3, "30"},
      {"list already at 28", {{'y', 11}, {'m', 2}, {'d', 28}, {'m', 1}, {'d', 31}, {'m', 2}}, 0, "28"},
      {"list already at 30", {{'y', 11}, {'m', 4}, {'d', 30}, {'m', 5}, {'d', 31}, {'m', 6}}, 2, "30"},
      {"leap list already at 29",
       {{'y', 12}, {'m', 2}, {'d', 29}, {'y', 13}, {'m', 1}, {'d', 31}, {'y', 16}, {'m', 2}},
       1,
       "29"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clock_World w;
    w.Manual();
    // Drops whatever unticking wrote, so TD_Day holds just what the steps cause. The "Feb 00" row
    // picks no day and expects it to stay empty.
    w.state = Editor_State{};
    for (const Step& s : c.steps) {
      if (s.what == 'd') w.Pick_Day(s.value);
      if (s.what == 'm') w.clock.ComboMonth->Set_List_Index(s.value - 1);
      // The year list starts at 00, so the two-digit year is its own row; months and days count
      // from 1 and need the - 1.
      if (s.what == 'y') w.clock.ComboYear->Set_List_Index(s.value);
    }
    EXPECT_EQ(w.Shown_List(), c.list);
    EXPECT_EQ(w.state.TD_Day, c.day);
    EXPECT_EQ(w.Shown_Day(), c.day);
  }
}

// Year 0 counts as a leap year like 4 and 96, and a month outside 1 to 12 gives 0 days.
TEST(ClockEntry, DaysInMonthUsesTheTwoDigitYear) {
  struct Case {
    int month, year, days;
  };
  const Case cases[] = {{2, 0, 29},  {2, 4, 29},  {2, 96, 29},  {2, 1, 28}, {2, 99, 28},
                        {1, 11, 31}, {4, 11, 30}, {12, 11, 31}, {0, 11, 0}, {13, 11, 0}};
  for (const Case& c : cases) EXPECT_EQ(Days_In_Month(c.month, c.year), c.days) << c.month << "/" << c.year;
}

TEST(ClockEntry, ClockCopyFillsTheSetTimeFieldsAndBoxes) {
  struct Case {
    PC_Clock_Reading now;
    const char* fields;
    int list;
  };
  const Case cases[] = {
      {{14, 7, 9, 3, 5, 2011}, "03-05-11 14:07:09", 3},    {{7, 5, 9, 2, 29, 2024}, "02-29-24 07:05:09", 1},
      {{23, 59, 59, 2, 28, 2025}, "02-28-25 23:59:59", 0}, {{0, 0, 0, 2, 28, 2000}, "02-28-00 00:00:00", 1},
      {{12, 0, 0, 4, 30, 2010}, "04-30-10 12:00:00", 2},   {{12, 0, 0, 12, 31, 2010}, "12-31-10 12:00:00", 3},
  };
  for (const Case& c : cases) {
    Clock_World w;
    w.now = c.now;
    // The box starts ticked, and setting a check box to the state it has signals no change, so it
    // must be unticked before ticking can start a copy.
    w.clock.CheckTD->setChecked(false);
    w.clock.CheckTD->setChecked(true);  // copies at once
    EXPECT_EQ(w.Set_Time_Fields(), c.fields);
    EXPECT_EQ(w.Shown_List(), c.list);
    EXPECT_EQ(w.Shown_Day(), w.state.TD_Day);
    EXPECT_EQ(w.clock.ComboHR->currentText().toStdString(), w.state.TD_Hour);
    EXPECT_EQ(w.clock.ComboMin->currentText().toStdString(), w.state.TD_Minute);
    EXPECT_EQ(w.clock.ComboSec->currentText().toStdString(), w.state.TD_Second);
    EXPECT_EQ(w.clock.ComboMonth->currentText().toStdString(), w.state.TD_Month);
    EXPECT_EQ(w.clock.ComboYear->currentText().toStdString(), w.state.TD_Year);
    EXPECT_TRUE(w.clock.Timer->isActive());
    w.clock.Timer->stop();
  }
}

// With the box ticked, ten ticks leave the picked minute 30 alone and the eleventh puts the
// clock's 08 in its place and sets the count back to 0.
TEST(ClockEntry, TickedBoxCopiesTheClockEveryEleventhTick) {
  Clock_World w;
  w.clock.CheckTD->setChecked(false);
  w.clock.CheckTD->setChecked(true);
  // Stopped so that ticks come from the direct calls below; the handler is expected to have it
  // running again at the end.
  w.clock.Timer->stop();
  w.clock.ComboMin->Set_List_Index(30);
  EXPECT_EQ(w.state.TD_Minute, "30");
  // The first copy stored 07, so 08 can only come from a new reading.
  w.now.Minute = 8;
  for (int tick = 1; tick <= 10; ++tick) w.clock.Timer_Timer();
  EXPECT_EQ(w.state.TD_Minute, "30");  // a pick stands until the copy
  w.clock.Timer_Timer();
  EXPECT_EQ(w.state.TD_Minute, "08");
  EXPECT_EQ(w.clock.ComboMin->currentText(), "08");
  EXPECT_EQ(w.state.Clock_Tick_Count, 0);
  EXPECT_TRUE(w.clock.Timer->isActive());
  EXPECT_EQ(w.clock.Timer->interval(), 100);
  w.clock.Timer->stop();
}

TEST(ClockEntry, UntickingStopsTheClockAndZeroesTheSecond) {
  Clock_World w;
  w.clock.CheckTD->setChecked(false);
  w.clock.CheckTD->setChecked(true);
  // A count part way through shows that unticking sets it back to 0.
  w.state.Clock_Tick_Count = 4;
  w.clock.CheckTD->setChecked(false);
  EXPECT_EQ(w.Set_Time_Fields(), "03-05-11 14:07:00");
  EXPECT_FALSE(w.clock.Timer->isActive());
  EXPECT_EQ(w.state.Clock_Tick_Count, 0);
  // No copy while unticked, and picks are kept.
  w.now.Hour = 1;
  // Twelve ticks are one more than a ticked box needs for a copy, which would have turned the hour
  // into 01.
  for (int tick = 0; tick < 12; ++tick) w.clock.Timer_Timer();
  EXPECT_EQ(w.state.TD_Hour, "14");
  w.clock.ComboHR->Set_List_Index(3);
  EXPECT_EQ(w.state.TD_Hour, "03");
  w.clock.Timer->stop();
}

// The real clock is read here, so only ranges can be checked. The year comes with its century,
// unlike the two digits kept in TD_Year.
TEST(ClockEntry, SystemClockGivesPlainNumbers) {
  const PC_Clock_Reading r = Read_System_Clock();
  EXPECT_GE(r.Month, 1);
  EXPECT_LE(r.Month, 12);
  EXPECT_GE(r.Day, 1);
  EXPECT_LE(r.Day, 31);
  EXPECT_GE(r.Year, 2000);
  const struct {
    int n;
    const char* text;
  } digits[] = {{0, "00"}, {7, "07"}, {10, "10"}, {59, "59"}};
  for (const auto& d : digits) EXPECT_EQ(Two_Digits(d.n), d.text);
}

TEST(ClockEntry, TimePageHoldsTheClock) {
  Settings_Model model;
  Firmware_Profile profile{"V1400", "R7"};
  Load_Flags flags;
  Editor_State state;
  Editor_Context ctx{model, profile, flags, state};
  Time_Page page(ctx);
  ASSERT_NE(page.Clock(), nullptr);
  // The timer must be found by its object name below the page and be the very one the clock holds,
  // and building the page must not start it.
  EXPECT_EQ(page.findChild<QTimer*>("Timer"), page.Clock()->Timer);
  EXPECT_FALSE(page.Clock()->Timer->isActive());
}
