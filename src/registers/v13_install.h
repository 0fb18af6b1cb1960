#pragma once
// Plugs into the register page what the panels need beyond their model
// codes: the V13 families' display blocks, the port presets, the dependent
// controls, the sub-menus and the Micros dialog. The page calls
// Install_Register_Extensions at the end of its construction.
#include <functional>

class Register_Page;
class Register_Sub_Menus;
class Micros_Menu;
class Port_Presets;
class Dependent_Controls;

void Install_Register_Extensions(Register_Page& page);

// The handlers installed on a page, nullptr before the installation.
struct Register_Extensions_View {
  Port_Presets* presets = nullptr;
  Dependent_Controls* dependent = nullptr;
  Register_Sub_Menus* sub_menus = nullptr;
  Micros_Menu* micros = nullptr;
};
Register_Extensions_View Register_Extensions_Of(Register_Page& page);

// Where the Micros dialog reads the link's Operation_Code (1 while an
// upload is taken in: the dialog then stays hidden).
void Set_Operation_Code_Source(Register_Page& page, std::function<int()> operation_code);

// Closes the Micros and sub-menu dialogs (the main window is closing).
void Close_Register_Dialogs(Register_Page& page);
