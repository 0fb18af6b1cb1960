#pragma once
// The register options that preset the register port: for each handler
// and case, the settings it writes itself, the items it selects on the
// communication, exception report and time pages, and what it writes after.
// Plain data (no Qt), also read by the default-file generator.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/firmware_profile.h"
#include "settings/settings_model.h"

// The boxes a preset selects in.
enum class Preset_Box { COMM_0, COMM_1, COMM_2, COMM_3, COMM_4, ExcepRe_0, TD_5 };

// The box's objectName: "ComboCOMM(1)", "ComboExcepRe(0)", "ComboTD(5)".
const char* Preset_Box_Name(Preset_Box box);

// Item of the auto rule: "AUTO" by family (10 on V1400, 8 on the V13 families).
inline constexpr int Auto_Rule = -1;

struct Preset_Select {
  Preset_Box box;
  int item;  // list index, or Auto_Rule
};

enum class Write_From {
  Text,        // the row's text
  Index,       // the handler's Index (the clicked member)
  List_Index,  // the list index of the handler's own box
};

struct Preset_Write {
  std::string Settings_Model::*field;
  Write_From from;
  const char* text = "";
};

struct Preset_Row {
  const char* handler;  // "ComboPana_Click"
  int choice;           // the handler's case: 0 the first one listed, 1 the next
  const char* reads;    // what the case stands for, for reading the table
  std::vector<Preset_Write> before;
  std::vector<Preset_Select> selects;
  std::vector<Preset_Write> after;
};

const std::vector<Preset_Row>& Preset_Rows();
// The row of `handler` for case `choice`, nullptr for none.
const Preset_Row* Find_Preset_Row(std::string_view handler, int choice);

// The list index a select picks on `profile`; -1 when the auto rule has no
// item for the family.
int Preset_Item(const Preset_Select& select, const Firmware_Profile& profile);

// A write of RX_BAUDRATE or TX_BAUDRATE made before the presets.
bool Is_Direct_Baud_Write(const Preset_Write& write);

// The stored text of a write; "" when it has nothing to store (a list with
// no selection).
std::string Write_Text(const Preset_Write& write, int Index, int list_index);

// The ID-digit rule: member 0 (left) into TCIADDBAK_3, 1 into TCIADDBAK_2,
// 2 (right) into TCIADDBAK_1, each "0" followed by the digit shown. False
// (nothing stored) for another member or an empty digit.
bool Store_ID_Digit(Settings_Model& model, int member, std::string_view digit);

// The register port a type's model-0 preset leaves on a pick: what the
// selected communication items store. Fields left empty are not preset.
struct Preset_Port {
  std::string RX_BAUDRATE;
  std::string TX_BAUDRATE;
  std::string IOCFG_BAK;
  int COMMCFG_Mask = 0;  // bits of COMMCFG_BAK the preset decides
  int COMMCFG_Bits = 0;  // their values
  // Writes the preset port into `model`, keeping every other COMMCFG_BAK bit.
  void Apply(Settings_Model& model) const;
};

// The port preset of register type `type_name` (as the release's list names
// it) on family/release, for its model code 0; nullopt for a type without one.
std::optional<Preset_Port> Preset_Port_For(std::string_view family, std::string_view release,
                                           std::string_view type_name);
