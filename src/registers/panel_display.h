#pragma once
// Showing the panel of the selected register type: one table of cases per
// firmware family, run by one interpreter.
//
// A case is chosen by the first Register_Type_Index entry equal to the
// register list's selected position. Its steps run in order; the first step
// that fails (an option index the array lacks, a list position past the end)
// ends the whole display there, leaving what the earlier steps did. Before
// its steps run, every panel the case names is put back to its design state
// (captions, visible members, geometry), so what a case shows never depends
// on the type shown before it.
//
// Other families and special steps plug in through Family_Block and
// Step::Special; routines that live elsewhere (Show_Micros_Menu,
// Uniw_Address_Frame) are called by name through Register_Page::Call_Routine.
#include <functional>
#include <string>
#include <vector>

#include "registers/panel_tables.h"
#include "registers/register_catalogue.h"
#include "settings/firmware_profile.h"
#include "settings/settings_model.h"

class Register_Page;

// Where a step takes its number from. The register settings are read once,
// with Hex_To_Int, when the case starts (so a handler raised by one step
// cannot change what a later step shows).
enum class Value_Source {
  Fixed,  // the step's own number
  M,      // REGTYPE_MINOR, the model code
  S,      // Register_Sub_Option
  B2,     // Register_Model_Byte_2
  U,      // UNITADDR
  G,      // GTITLE_NF_BAK
  D,      // DV_ADDRIND_BAK
  T1,
  T2,
  T3,     // TCIADDBAK_1 (right digit) .. TCIADDBAK_3 (left digit)
  IP,     // IPADDRESS(number), number 1..4
  M_Bit,  // bit `number` of m: 1 when set, 0 when clear
};

struct Value {
  Value_Source source = Value_Source::Fixed;
  int number = 0;
};

// The values a case reads, taken when it starts.
struct Loaded_Values {
  int m = 0, s = 0, b2 = 0, u = 0, g = 0, d = 0, t1 = 0, t2 = 0, t3 = 0;
  int ip[5] = {0, 0, 0, 0, 0};  // [1..4]
  int Get(const Value& v) const;
};

Loaded_Values Read_Loaded_Values(const Settings_Model& model);

// What conditions and special steps see.
struct Panel_Run {
  Register_Page& page;
  Settings_Model& model;
  const Firmware_Profile& profile;
  Loaded_Values values;
  int Release() const { return profile.Release_Number(); }
};

using Condition = std::function<bool(const Panel_Run&)>;

enum class Step_Kind {
  Show_Panel,      // panel
  Panel_Caption,   // panel, text
  Place_Panel,     // panel, rect (twips; -1 fields kept)
  Select_Option,   // control = array base, value = member index
  Select_Single,   // control = a single option button
  Select_Item,     // control = list name, value = position
  Set_Caption,     // control = option, label or frame name, text
  Show_Control,    // control
  Hide_Control,    // control
  Fill_List,       // control = list name, items (replaced without raising anything)
  Write_Setting,   // field, text
  Call_Routine,    // control = routine name, value = its argument
  Select_Outside,  // control = a list outside the register page (found in the window), value
  Choose,          // the first alternative whose condition holds runs; none: nothing
  Special,         // special(run) -> false fails the step
};

struct Step;

struct Alternative {
  Condition when;  // empty: always
  std::vector<Step> steps;
};

struct Step {
  Step_Kind kind = Step_Kind::Show_Panel;
  int panel = -1;
  std::string control;
  Value value;
  std::string text;
  std::vector<std::string> items;
  Twips_Rect rect;
  std::string Settings_Model::*field = nullptr;
  std::vector<Alternative> alternatives;
  std::function<bool(Panel_Run&)> special;
};

struct Panel_Case {
  std::string type_name;  // as the family's register list shows it (for reading the table)
  int Register_Type_Index::*entry = nullptr;
  std::vector<Step> steps;
};

struct Family_Block {
  std::string family;  // Firmware_Version it serves, compared exactly
  std::vector<Panel_Case> cases;
};

// Step builders, so tables read like the rows they come from.
Value Fixed(int k);
Value Ip_Octet(int element);
Value Bit_Of_M(int bit);
// The loaded register settings by their short names: Loaded::m and so on.
struct Loaded {
  static constexpr Value m{Value_Source::M, 0};
  static constexpr Value s{Value_Source::S, 0};
  static constexpr Value b2{Value_Source::B2, 0};
  static constexpr Value u{Value_Source::U, 0};
  static constexpr Value g{Value_Source::G, 0};
  static constexpr Value d{Value_Source::D, 0};
  static constexpr Value t1{Value_Source::T1, 0};
  static constexpr Value t2{Value_Source::T2, 0};
  static constexpr Value t3{Value_Source::T3, 0};
};

Step Show_Panel(int panel);
Step Panel_Caption(int panel, std::string text);
Step Place_Panel(int panel, Twips_Rect rect);
Step Select_Option(std::string base, Value v);
Step Select_Single(std::string name);
Step Select_Item(std::string list, Value v);
Step Set_Caption(std::string control, std::string text);
Step Show_Control(std::string control);
Step Hide_Control(std::string control);
Step Fill_List(std::string list, std::vector<std::string> items);
Step Write_Setting(std::string Settings_Model::*field, std::string text);
Step Call_Routine(std::string routine, Value v);
Step Select_Outside(std::string list, Value v);
Step Choose(std::vector<Alternative> alternatives);
Step Special(std::function<bool(Panel_Run&)> fn);

// Release conditions on Release_Number, and value conditions on the loaded values.
Condition Release_At_Least(int n);
Condition Release_Below(int n);
Condition Release_Is(int n);
Condition Release_At_Most(int n);
Condition Value_Is(Value v, int k);
Condition All_Of(std::vector<Condition> conditions);

// Runs steps in order; false at the first failing step (the rest do not run).
bool Run_Steps(const std::vector<Step>& steps, Panel_Run& run);

// The panels a case can name (shown, titled or placed), over all alternatives.
std::vector<int> Panels_Named(const std::vector<Step>& steps);

// Every step of a case, nested alternatives included, in table order.
void For_Each_Step(const std::vector<Step>& steps, const std::function<void(const Step&)>& fn);
