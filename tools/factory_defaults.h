#pragma once
// The settings a box leaves the factory with, per firmware, and the default
// settings files made from them.
#include <string>
#include <string_view>

#include "settings/firmware_profile.h"
#include "settings/settings_model.h"

// Every field of every layout set to a value the pages can show. REGTYPE is
// "00" (GENERIC, position 0 of every register list).
Settings_Model Factory_Defaults(const Firmware_Profile& profile);

// The default settings file of the register list entry `type_name` at
// `position`: the factory defaults with REGTYPE the position, model code 00
// and the register port that type's model-0 preset sets and what its panel
// writes when shown (so loading the file and picking the type leave the same
// settings), as the whole text of a settings file of the profile's layout.
std::string Default_File_Text(const Firmware_Profile& profile, int position, std::string_view type_name);
