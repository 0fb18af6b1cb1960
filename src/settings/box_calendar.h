#pragma once
// The box's calendar, as its clock counts it.

// Days of a month by the box's rule: February has 29 days when the two-digit
// year divides by 4 ("00" included); 0 for a month outside 1..12.
int Days_In_Month(int month, int two_digit_year);
