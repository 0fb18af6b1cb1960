#pragma once
// The settings a register panel writes each time it is shown, whatever was
// loaded. Plain data (no Qt), also read by the default-file generator, so
// that a type's default file holds what its panel stores.
#include <string>
#include <string_view>
#include <vector>

#include "settings/settings_model.h"

struct Panel_Write {
  const char* family;     // Firmware_Version, compared exactly
  const char* type_name;  // as the family's register list names it
  std::string Settings_Model::*field;
  const char* text;
};

const std::vector<Panel_Write>& Panel_Writes();

// The writes of the panel of `type_name` on `family`, in table order.
std::vector<const Panel_Write*> Panel_Writes_Of(std::string_view family, std::string_view type_name);
