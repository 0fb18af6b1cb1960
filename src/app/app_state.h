#pragma once
// Everything the program keeps for a run, in one place: main creates it and
// hands it to the main window by reference, so each test builds its own.
#include "app/version_marks.h"
#include "editor/editor_context.h"
#include "link/link_variables.h"
#include "registers/register_catalogue.h"
#include "settings/firmware_profile.h"
#include "settings/settings_model.h"

struct App_State {
  Settings_Model model;
  Firmware_Profile profile;
  Load_Flags flags;
  Image_Flags image_flags;
  Editor_State editor;
  Register_List register_list;
  Register_Type_Index register_index;
  Version_Marks marks;
  Link_Variables link;
};
