// Which SET TIME fields make no date or time.
#include <gtest/gtest.h>

#include "link/set_time_check.h"

// Runs a table of six texts through Set_Time_Fault and expects an empty string for a real date and
// time, or else the full message naming one field.
TEST(SetTimeCheck, NamesTheFirstFieldThatIsBlankOrNoDateOrTime) {
  struct Row {
    Set_Time_Fields td;  // month, day, year, hour, minute, second
    const char* field;   // nullptr: a whole date and time
  };
  // With all six fields blank the answer is DAY, though month stands first in the row. 02-29
  // passes for years 24 and 00 but fails for 25, again as DAY. The last rows have the wrong shape
  // rather than the wrong value: one digit, a letter, four digits, a blank.
  const Row rows[] = {
      {{"03", "05", "11", "14", "07", "09"}, nullptr},
      {{"02", "29", "24", "00", "00", "00"}, nullptr},
      {{"02", "29", "00", "23", "59", "59"}, nullptr},
      {{"12", "31", "99", "12", "30", "00"}, nullptr},
      {{"", "", "", "", "", ""}, "DAY"},
      {{"03", "", "11", "14", "07", "09"}, "DAY"},
      {{"", "05", "11", "14", "07", "09"}, "MONTH"},
      {{"03", "05", "", "14", "07", "09"}, "YEAR"},
      {{"03", "05", "11", "", "07", "09"}, "HOUR"},
      {{"03", "05", "11", "14", "", "09"}, "MINUTE"},
      {{"03", "05", "11", "14", "07", ""}, "SECOND"},
      {{"13", "05", "11", "14", "07", "09"}, "MONTH"},
      {{"00", "05", "11", "14", "07", "09"}, "MONTH"},
      {{"03", "00", "11", "14", "07", "09"}, "DAY"},
      {{"04", "31", "11", "14", "07", "09"}, "DAY"},
      {{"02", "29", "25", "14", "07", "09"}, "DAY"},
      {{"03", "05", "11", "24", "07", "09"}, "HOUR"},
      {{"03", "05", "11", "14", "60", "09"}, "MINUTE"},
      {{"03", "05", "11", "14", "07", "60"}, "SECOND"},
      {{"3", "05", "11", "14", "07", "09"}, "MONTH"},
      {{"03", "5a", "11", "14", "07", "09"}, "DAY"},
      {{"03", "05", "2011", "14", "07", "09"}, "YEAR"},
      {{"03", "05", "11", "14", " 7", "09"}, "MINUTE"},
  };
  for (const Row& row : rows) {
    const Set_Time_Fields& t = row.td;
    const std::string fault = Set_Time_Fault(t);
    // Identifies the row when a check fails; the first one reads "03-05-11 14:07:09".
    const std::string where =
        t.TD_Month + "-" + t.TD_Day + "-" + t.TD_Year + " " + t.TD_Hour + ":" + t.TD_Minute + ":" + t.TD_Second;
    if (row.field == nullptr)
      EXPECT_EQ(fault, "") << where;
    else
      EXPECT_EQ(fault, std::string("SET TIME DATE NOT SENT: ") + row.field + " IS BLANK OR NOT VALID.") << where;
  }
}
