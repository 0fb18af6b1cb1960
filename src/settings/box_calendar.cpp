/*
 * Gives a month's length by a plain switch; the year is looked at only for February.
 */
#include "settings/box_calendar.h"

int Days_In_Month(int month, int two_digit_year) {
  switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12: return 31;
    case 4:
    case 6:
    case 9:
    case 11: return 30;
    case 2: return two_digit_year % 4 == 0 ? 29 : 28;
    default: return 0;
  }
}
