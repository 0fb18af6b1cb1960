#pragma once
// The register option handlers that only store the picked code, as data:
// a pick stores Byte_To_Hex of its code (an option's member index, a list
// item's position) into one setting. None of them is gated: a selection
// made by the display stores too (the value it just read).
#include <string>
#include <vector>

#include "settings/settings_model.h"

class Register_Page;

struct Model_Binding {
  const char* handler;  // its name, "OpDelta_Click"
  const char* control;  // option array or list, "OpDelta"
  std::string Settings_Model::*setting;
};

const std::vector<Model_Binding>& Model_Bindings();

// The panel lists guarded against typed text. Every panel list is a
// Pick_List, which swallows typing, so a guard needs no code of its own;
// the table says which boxes the guards cover.
struct List_Guard {
  const char* guard;  // "ComboAddress_Change"
  const char* box;    // "ComboAddress" or an array base, "ComboTCPIP"
  int members;        // 0 for a single box, else the array's member count
};

const std::vector<List_Guard>& List_Guards();

// "Show Detail" buttons: each runs its option array's handler again for the
// checked member, and does nothing when no member is checked.
struct Show_Detail_Binding {
  const char* button;   // "Command1"
  const char* options;  // "CASIOOP"
};

const std::vector<Show_Detail_Binding>& Show_Detail_Bindings();

void Install_Model_Handlers(Register_Page& page);
void Install_Show_Detail(Register_Page& page);
