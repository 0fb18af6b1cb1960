#pragma once
// What every settings page works on: the device settings, the firmware they
// belong to, the load flags, and the editor's own small working state.
#include <string>

#include "settings/firmware_profile.h"
#include "settings/settings_model.h"

struct Editor_State {
  int String_Dialog_Mode = 0;  // 0 triggered text, 1 exception text, 2 title
  bool Combo_Typed = false;
  // Date and time for SET TIME: two decimal digits each, empty until set.
  std::string TD_Hour, TD_Minute, TD_Second, TD_Day, TD_Month, TD_Year;
  int Clock_Tick_Count = 0;
};

struct Editor_Context {
  Settings_Model& model;
  const Firmware_Profile& profile;
  Load_Flags& flags;
  Editor_State& state;
};
