/*
 * Supplies the preset rows as data, with the rules that turn a row into concrete values, all
 * without widgets. Two paths use them: the click handlers carry a row out on live boxes, while
 * Preset_Port_For computes the port settings that follow from the same selections for model code
 * 0. Both resolve Auto_Rule through Preset_Item, so they agree on the item. The second path has no
 * box to ask for its length or stored code, so Item_Count and the code tables here must be kept in
 * step with the boxes.
 */
#include "registers/preset_rows.h"

#include "settings/hex_codecs.h"

namespace {

using M = Settings_Model;
using B = Preset_Box;

Preset_Write Text(std::string M::*field, const char* text) { return {field, Write_From::Text, text}; }
// The empty text is a filler: Write_Text ignores it for index sources and formats the number it is
// given at click time.
Preset_Write From_Index(std::string M::*field) { return {field, Write_From::Index, ""}; }
Preset_Write From_List(std::string M::*field) { return {field, Write_From::List_Index, ""}; }

// A row reads: handler, choice, label, writes before, selections, writes after. Handler and choice
// together are the key, so a repeated pair would leave the later row unreachable.
std::vector<Preset_Row> Build_Rows() {
  std::vector<Preset_Row> rows = {
      {"ComboPana_Click",
       0,
       "WORKING MODE TAP",
       {Text(&M::REGTYPE_MINOR, "00"), Text(&M::RX_BAUDRATE, "03"), Text(&M::TX_BAUDRATE, "01")},
       {{B::COMM_1, 3}, {B::COMM_2, 3}, {B::ExcepRe_0, 1}},
       {}},
      {"ComboPana_Click",
       1,
       "WORKING MODE ACK",
       {Text(&M::REGTYPE_MINOR, "01"), Text(&M::RX_BAUDRATE, "03"), Text(&M::TX_BAUDRATE, "03")},
       {{B::COMM_1, 3}, {B::COMM_2, 3}, {B::ExcepRe_0, 0}},
       {}},
      {"ComboTEC_Click", 0, "TAPPING", {Text(&M::REGTYPE_MINOR, "00")}, {{B::COMM_1, 8}, {B::COMM_2, 3}}, {}},
      {"ComboTEC_Click", 1, "EMULATING", {Text(&M::REGTYPE_MINOR, "01")}, {{B::COMM_1, 2}, {B::COMM_2, 2}}, {}},
      {"OpSHARPUP600_Click", 0, "TAP", {}, {{B::COMM_1, Auto_Rule}, {B::COMM_2, 3}}, {From_Index(&M::REGTYPE_MINOR)}},
      {"OpSHARPUP600_Click", 1, "EMULATE", {}, {{B::COMM_1, 3}, {B::COMM_2, 3}}, {From_Index(&M::REGTYPE_MINOR)}},
      {"POSOP_Click",
       0,
       "POS / CDU",
       {Text(&M::REGTYPE_MINOR, "00"), From_Index(&M::Register_Sub_Option)},
       {{B::COMM_0, 1}, {B::COMM_1, 10}, {B::COMM_2, 3}},
       {}},
      {"PRNOP_Click",
       0,
       "Printer",
       {Text(&M::REGTYPE_MINOR, "01"), Text(&M::Register_Model_Byte_2, "01"), From_Index(&M::Register_Sub_Option)},
       {{B::COMM_0, 0}, {B::COMM_1, 10}, {B::COMM_2, 3}},
       {}},
      {"SECUOP_Click",
       0,
       "Security Port",
       {Text(&M::REGTYPE_MINOR, "01"), Text(&M::Register_Model_Byte_2, "02")},
       {{B::COMM_0, 0}, {B::COMM_1, 10}, {B::COMM_2, 3}},
       {}},
      {"TEROP_Click",
       0,
       "Terminal",
       {Text(&M::REGTYPE_MINOR, "01"), Text(&M::Register_Model_Byte_2, "00"), From_Index(&M::Register_Sub_Option)},
       {{B::COMM_0, 0}, {B::COMM_1, 3}, {B::COMM_2, 3}},
       {}},
      {"OpDYWAYE_Click", 0, "printers", {}, {{B::COMM_1, Auto_Rule}, {B::COMM_2, 3}}, {From_Index(&M::REGTYPE_MINOR)}},
      {"OpDYWAYE_Click", 1, "terminals", {}, {{B::COMM_1, 3}, {B::COMM_2, 3}}, {From_Index(&M::REGTYPE_MINOR)}},
      {"OpMicrelec_Click",
       0,
       "MICRELEC MS SERIES",
       {Text(&M::REGTYPE_MINOR, "00"), From_Index(&M::UNITADDR), Text(&M::RX_BAUDRATE, "04"),
        Text(&M::TX_BAUDRATE, "01")},
       {{B::COMM_1, 5}, {B::COMM_2, 1}, {B::COMM_3, 1}, {B::COMM_4, 0}},
       {}},
      {"OpMicrelec9500_Click",
       0,
       "MICRELEC 9500",
       {Text(&M::REGTYPE_MINOR, "01"), From_Index(&M::UNITADDR), Text(&M::RX_BAUDRATE, "03"),
        Text(&M::TX_BAUDRATE, "01")},
       {{B::COMM_1, 3}, {B::COMM_2, 1}, {B::COMM_3, 0}, {B::COMM_4, 0}},
       {}},
      {"ComboWoring_Click",
       0,
       "TAP",
       {From_List(&M::REGTYPE_MINOR), Text(&M::RX_BAUDRATE, "02"), Text(&M::TX_BAUDRATE, "01")},
       {{B::COMM_1, 2}, {B::COMM_2, 1}, {B::ExcepRe_0, 1}},
       {}},
      {"ComboWoring_Click",
       1,
       "ACK",
       {From_List(&M::REGTYPE_MINOR), Text(&M::RX_BAUDRATE, "02"), Text(&M::TX_BAUDRATE, "02")},
       {{B::COMM_1, 2}, {B::COMM_2, 2}, {B::ExcepRe_0, 0}},
       {}},
      {"ComboSICOM_Click",
       0,
       "SECNET ADDRESS",
       {From_List(&M::REGTYPE_MINOR)},
       {{B::COMM_1, Auto_Rule}, {B::COMM_2, 3}},
       {}},
      // The member's ID digit is stored by the handler before these.
      {"ComboTCI_ID_Click",
       0,
       "DEVICE ADDRESS",
       {},
       {{B::COMM_0, 0}, {B::COMM_1, 0}, {B::COMM_2, 1}, {B::COMM_3, 0}, {B::COMM_4, 1}},
       {}},
      {"ComboTITLEDIP_Click", 0, "OFF", {}, {{B::TD_5, 0}}, {From_List(&M::GTITLE_NF_BAK)}},
      {"ComboTITLEDIP_Click", 1, "ON", {}, {{B::TD_5, 1}}, {From_List(&M::GTITLE_NF_BAK)}},
  };
  // CASIO TE-2200 and TK-T500 share their cases.
  for (const char* handler : {"ComboTE2200_Click", "ComboTk500_Click"}) {
    // Appending at the end is harmless because rows are found by key, not by position.
    rows.push_back(
        {handler, 0, "TAPPING", {Text(&M::REGTYPE_MINOR, "00")}, {{B::COMM_1, Auto_Rule}, {B::COMM_2, 3}}, {}});
    rows.push_back({handler, 1, "EMULATING", {Text(&M::REGTYPE_MINOR, "01")}, {{B::COMM_1, 5}, {B::COMM_2, 5}}, {}});
  }
  return rows;
}

bool Is_V1400(const Firmware_Profile& p) { return p.Firmware_Version == "V1400"; }

// IOCFG_BAK of "RS-232", "PASSIVE TAP", "RS-485" by image layout, as the
// communication page stores them (kept here so this file needs no Qt).
bool Interface_Code(const Firmware_Profile& p, int item, int& code) {
  // The row is the image layout and the column the list item: item 1 on V14_Full gives 0x1D.
  static constexpr int codes[4][3] = {{0x0A, 0x19, 0x36}, {0x0E, 0x1D, 0x36}, {0x0A, 0x19, 0x26}, {0x0E, 0x1D, 0x26}};
  int row = -1;
  switch (p.Layout()) {
    case Image_Layout::V14_Short: row = 0; break;
    case Image_Layout::V14_Full: row = 1; break;
    case Image_Layout::V13_Base: row = 2; break;
    case Image_Layout::V13_Extended: row = 3; break;
    case Image_Layout::None: break;
  }
  // A layout of None or an item outside 0 to 2 fails and leaves code untouched, so the caller must
  // test the result.
  if (row < 0 || item < 0 || item > 2) return false;
  code = codes[row][item];
  return true;
}

// Items of the preset boxes, as the start-up set-up leaves them.
int Item_Count(Preset_Box box, const Firmware_Profile& p) {
  // Takes the place of the count() test made on a live box. Item 10 of the POS / CDU row fits the
  // 11 baud rates of V1400, but with 9 (positions 0 to 8) it is skipped.
  switch (box) {
    case B::COMM_0: return 3;
    case B::COMM_1:
    case B::COMM_2: return Is_V1400(p) ? 11 : 9;
    case B::COMM_3: return 3;
    case B::COMM_4:
    case B::ExcepRe_0:
    case B::TD_5: return 2;
  }
  return 0;
}

// Ties a type name to the handler whose choice 0 row describes it. Names are compared exactly,
// which is why both spellings of SHARP UP600 are listed.
struct Type_Preset {
  const char* type_name;
  const char* handler;
};

// The handler a type's panel raises for model code 0.
constexpr Type_Preset Model_0_Presets[] = {
    {"PANASONIC", "ComboPana_Click"},
    {"CASIO TE-2200", "ComboTE2200_Click"},
    {"CASIO TK-T500", "ComboTk500_Click"},
    {"TEC SLIP PRINTER EMULATE", "ComboTEC_Click"},
    {"SHARP UP600/700", "OpSHARPUP600_Click"},
    {"SHARP UP600 700", "OpSHARPUP600_Click"},
    {"DRESSER WAYNE", "OpDYWAYE_Click"},
    {"MICRELEC", "OpMicrelec_Click"},
    {"NORAND 1200", "ComboWoring_Click"},
    {"SICOM", "ComboSICOM_Click"},
    {"TCI", "ComboTCI_ID_Click"},
};

}  // namespace

// These must equal the boxes' object names, member index included, since Port_Presets::Select
// finds a box by this text and skips one it cannot find.
const char* Preset_Box_Name(Preset_Box box) {
  switch (box) {
    case B::COMM_0: return "ComboCOMM(0)";
    case B::COMM_1: return "ComboCOMM(1)";
    case B::COMM_2: return "ComboCOMM(2)";
    case B::COMM_3: return "ComboCOMM(3)";
    case B::COMM_4: return "ComboCOMM(4)";
    case B::ExcepRe_0: return "ComboExcepRe(0)";
    case B::TD_5: return "ComboTD(5)";
  }
  return "";
}

// Built on first use and constant afterwards, so pointers from Find_Preset_Row can be kept.
const std::vector<Preset_Row>& Preset_Rows() {
  static const std::vector<Preset_Row> rows = Build_Rows();
  return rows;
}

// Compares the handler's text, not its address, and gives null for an unknown pair; callers must
// test for that.
const Preset_Row* Find_Preset_Row(std::string_view handler, int choice) {
  for (const Preset_Row& row : Preset_Rows())
    if (row.handler == handler && row.choice == choice) return &row;
  return nullptr;
}

// A plain item passes through unchanged. Auto_Rule becomes the last position of the COMM_1 list:
// 10 of 11 items on V1400, 8 of 9 on V13. Other families get -1, which both callers treat as
// nothing to select.
int Preset_Item(const Preset_Select& select, const Firmware_Profile& profile) {
  if (select.item != Auto_Rule) return select.item;
  if (Is_V1400(profile)) return 10;
  if (profile.Is_V13()) return 8;
  return -1;
}

// Tells by field, not by value, which writes Port_Presets::Write holds back while an image loads.
bool Is_Direct_Baud_Write(const Preset_Write& write) {
  return write.field == &M::RX_BAUDRATE || write.field == &M::TX_BAUDRATE;
}

// An index outside 0 to 255 yields an empty string, which the caller takes as no write. That keeps
// the -1 passed by option handlers from ever being stored as a list position.
std::string Write_Text(const Preset_Write& write, int Index, int list_index) {
  switch (write.from) {
    case Write_From::Text: return write.text;
    case Write_From::Index: return Index >= 0 && Index <= 255 ? Byte_To_Hex(Index) : std::string();
    case Write_From::List_Index: return list_index >= 0 && list_index <= 255 ? Byte_To_Hex(list_index) : std::string();
  }
  return {};
}

bool Store_ID_Digit(Settings_Model& model, int member, std::string_view digit) {
  // Members run from the left digit to the right one, opposite to the setting numbers: member 0
  // with digit 7 stores 07 in TCIADDBAK_3.
  std::string M::*targets[3] = {&M::TCIADDBAK_3, &M::TCIADDBAK_2, &M::TCIADDBAK_1};
  if (member < 0 || member > 2 || digit.empty()) return false;
  model.*targets[member] = "0" + std::string(digit);
  return true;
}

// Changes only what the preset decided: an empty string or a zero mask keeps the model's value.
// With mask 0x07 and bits 0x04, a COMMCFG_BAK of 1B becomes 18 after clearing and 1C after
// setting.
void Preset_Port::Apply(Settings_Model& model) const {
  if (!RX_BAUDRATE.empty()) model.RX_BAUDRATE = RX_BAUDRATE;
  if (!TX_BAUDRATE.empty()) model.TX_BAUDRATE = TX_BAUDRATE;
  if (!IOCFG_BAK.empty()) model.IOCFG_BAK = IOCFG_BAK;
  if (COMMCFG_Mask != 0)
    model.COMMCFG_BAK = Byte_To_Hex((Hex_To_Int(model.COMMCFG_BAK) & ~COMMCFG_Mask) | COMMCFG_Bits);
}

// Follows the selections of a click without any box. No value means the type has no preset; a
// returned port may still have empty fields where a selection did not apply. For PANASONIC on
// V1400 the result is rate code 3 both ways, with mask and bits 0x10.
std::optional<Preset_Port> Preset_Port_For(std::string_view family, std::string_view release,
                                           std::string_view type_name) {
  const Firmware_Profile profile{std::string(family), std::string(release)};
  const char* handler = nullptr;
  for (const Type_Preset& t : Model_0_Presets)
    if (t.type_name == type_name) handler = t.handler;
  if (!handler) return std::nullopt;
  // From release 7 DRESSER WAYNE has the NUCLEUS panel; model 0 is POS / CDU.
  if (type_name == "DRESSER WAYNE" && Is_V1400(profile) && profile.Release_Number() >= 7) handler = "POSOP_Click";
  const Preset_Row* row = Find_Preset_Row(handler, 0);
  if (!row) return std::nullopt;

  Preset_Port port;
  // Only the selections are read; the row's own writes, including its direct baud rates, play no
  // part here.
  for (const Preset_Select& select : row->selects) {
    const int item = Preset_Item(select, profile);
    // Skipping leaves the matching field empty or its mask bits clear, so Apply keeps what the
    // model had.
    if (item < 0 || item >= Item_Count(select.box, profile)) continue;
    switch (select.box) {
      case B::COMM_0: {
        int code = 0;
        if (Interface_Code(profile, item, code)) port.IOCFG_BAK = Byte_To_Hex(code);
        break;
      }
      case B::COMM_1: port.RX_BAUDRATE = Byte_To_Hex(item); break;
      case B::COMM_2: port.TX_BAUDRATE = Byte_To_Hex(item); break;
      case B::COMM_3:
        // The mask is set even for item 0, whose bits are zero, because that item must clear both
        // bits rather than keep them. Item 1 sets both, item 2 only the upper one.
        port.COMMCFG_Mask |= 0x03;
        port.COMMCFG_Bits |= item == 1 ? 0x03 : item == 2 ? 0x02 : 0x00;
        break;
      case B::COMM_4:
        // Each box owns separate mask bits, so the results add up in any order: MICRELEC, with
        // COMM_3 at 1 and COMM_4 at 0, ends with mask 0x07 and bits 0x03.
        port.COMMCFG_Mask |= 0x04;
        if (item == 1) port.COMMCFG_Bits |= 0x04;
        break;
      case B::ExcepRe_0:
        port.COMMCFG_Mask |= 0x10;
        if (item == 1) port.COMMCFG_Bits |= 0x10;
        break;
      case B::TD_5: break;  // the title, not the port
    }
  }
  return port;
}
