/*
 * Checks the six SET TIME fields and names the first bad one, or returns an empty text when all
 * pass.
 */
#include "link/set_time_check.h"

#include "settings/box_calendar.h"

namespace {

// Two decimal digits within first..last; -1 otherwise.
int Two_Digit_Value(const std::string& s, int first, int last) {
  // Exactly two digits are needed: "07" gives 7, while "7", " 7" and an empty field give -1.
  if (s.size() != 2 || s[0] < '0' || s[0] > '9' || s[1] < '0' || s[1] > '9') return -1;
  const int n = (s[0] - '0') * 10 + (s[1] - '0');
  return n >= first && n <= last ? n : -1;
}

std::string Fault(const char* field) {
  return std::string("SET TIME DATE NOT SENT: ") + field + " IS BLANK OR NOT VALID.";
}

}  // namespace

std::string Set_Time_Fault(const Set_Time_Fields& td) {
  const int day = Two_Digit_Value(td.TD_Day, 1, 31);
  const int month = Two_Digit_Value(td.TD_Month, 1, 12);
  const int year = Two_Digit_Value(td.TD_Year, 0, 99);
  if (day < 0) return Fault("DAY");
  if (month < 0) return Fault("MONTH");
  if (year < 0) return Fault("YEAR");
  // Needs a valid month and year, so it follows their checks: day 31 in month 04 is reported as
  // DAY.
  if (day > Days_In_Month(month, year)) return Fault("DAY");
  if (Two_Digit_Value(td.TD_Hour, 0, 23) < 0) return Fault("HOUR");
  if (Two_Digit_Value(td.TD_Minute, 0, 59) < 0) return Fault("MINUTE");
  if (Two_Digit_Value(td.TD_Second, 0, 59) < 0) return Fault("SECOND");
  return {};
}
