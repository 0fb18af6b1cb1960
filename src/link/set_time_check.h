#pragma once
// SET TIME sends a date and time only when all six fields make one.
#include <string>

#include "link/link_engine.h"

// The message that names the first field, in the order the REMOTE page
// shows them (day, month, year, hour, minute, second), that is blank or not
// a valid date or time; empty when the six fields are a whole date and time.
std::string Set_Time_Fault(const Set_Time_Fields& td);
