/*
 * Keeps the settings that a panel stores on each showing in a function-local static table, so the
 * row pointers handed out by the lookup stay valid.
 */
#include "registers/panel_writes.h"

const std::vector<Panel_Write>& Panel_Writes() {
  static const std::vector<Panel_Write> writes = {
      // TS600/TS700, its one model, stores sub-option 01.
      {"V1400", "EASY2TOUCH", &Settings_Model::Register_Sub_Option, "01"},
  };
  return writes;
}

std::vector<const Panel_Write*> Panel_Writes_Of(std::string_view family, std::string_view type_name) {
  std::vector<const Panel_Write*> found;
  for (const Panel_Write& w : Panel_Writes()) {
    if (family == w.family && type_name == w.type_name) found.push_back(&w);
  }
  return found;
}
