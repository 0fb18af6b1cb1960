// The V1400 register panel display: which panel a stored register type
// shows, with which title and choice, and where a stored value with no
// control ends the display.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/pick_list.h"
#include "test_panel_page.h"

// One row drives a whole pass through Check_Row: release, type, m, s, b2 and more say what is
// stored before the display, and the other fields say what must be seen or stored afterwards. The
// defaults describe a type with zero codes that shows no panel, so a row names just what differs.
// The table gives the fields by name, and C++ requires such names to follow the order of
// declaration, so moving a field here can stop the rows from compiling.
struct Display_Row {
  // Decides which types the list offers and which panel a type uses: SHARP is on panel 14 at R1
  // and on panel 46 at R7.
  const char* release;
  // The text of the type in the register list. Check_Row fails the row when the release does not
  // list it.
  const char* type;
  // Goes to REGTYPE_MINOR as two hex digits. Option and item numbers are decimal, so "1A" belongs
  // to SharpOP(26) and "64" to item 100.
  const char* m = "00";
  // Goes to Register_Sub_Option, in hex as well. For types with nested choices it picks the inner
  // one: ICL with m "01" and s "00" checks POS50OP(0).
  const char* s = "00";
  // Goes to Register_Model_Byte_2. The DRESSER WAYNE rows with m "01" use it to choose the group:
  // "00" leads to TEROP, "01" to PRNOP and "02" to SECUOP.
  const char* b2 = "00";
  // Sets the settings that have no field here. It runs after m, s and b2 are stored and before the
  // copy used for comparison is taken, so its values count as stored ones.
  std::function<void(Settings_Model&)> more = {};
  // With -1 the row demands that no panel is visible. Such a row must leave caption null, because
  // the title is read from the panel with this number.
  int panel = -1;  // the one panel shown, -1 for none
  // Null skips the check, while "" is a real expectation: the UNIWELL row on panel 49 wants an
  // empty title.
  const char* caption = nullptr;
  // Null is also a check when a panel is given: then no option on that panel may be on.
  const char* checked = nullptr;  // the option expected on
  std::vector<std::string> shown = {};
  // An option may be hidden and checked at once, as OpGilbraco(5) is at R4, so a name can stand
  // both here and in checked.
  std::vector<std::string> hidden = {};
  // List name and expected item number. An item of -1 means that the stored code has no entry in
  // the list and nothing is selected.
  std::vector<std::pair<std::string, int>> items = {};
  // Button name and expected text, for panels whose options are relabelled by type or release.
  // JCMOp(1) reads "Gold G-225" for JCM and "RS5550/5555" for OMRON.
  std::vector<std::pair<std::string, std::string>> captions = {};
  const char* s_after = nullptr;  // Register_Sub_Option after the display (nullptr: unchanged)
};

// Stores the row's values, shows the type and compares the panel, the controls and the settings.
// The last part matters as much as the first: selecting an option or item can raise the handler
// that stores it, so a wrong selection would also change the settings.
static void Check_Row(const Display_Row& row) {
  SCOPED_TRACE(std::string(row.release) + " " + row.type + " m=" + row.m + " s=" + row.s);
  // A new page for each row keeps the choices and visibility left by one row from helping or
  // spoiling the next.
  Panel_Page p("V1400", row.release);
  // A fatal check leaves this function and not the calling test, so the rows after a misspelt type
  // still run.
  ASSERT_GE(p.Position(row.type), 0) << "not in the list";
  p.model.REGTYPE_MINOR = row.m;
  p.model.Register_Sub_Option = row.s;
  p.model.Register_Model_Byte_2 = row.b2;
  if (row.more) row.more(p.model);
  // The copy is taken after more has run and before the display. Taken any later it would already
  // contain what the handlers wrote, and the comparisons at the end would prove nothing.
  const Settings_Model before = p.model;
  p.Show(row.type);

  if (row.panel < 0) {
    EXPECT_TRUE(p.Visible_Panels().empty());
  } else {
    // The whole list of visible panels is compared, so a second panel left up fails the row just
    // as a missing one does.
    EXPECT_EQ(p.Visible_Panels(), std::vector<int>{row.panel});
  }
  if (row.caption != nullptr) {
    EXPECT_EQ(p.Panel(row.panel)->title().toStdString(), row.caption);
  }
  if (row.checked != nullptr) {
    EXPECT_TRUE(p.Checked(row.checked)) << row.checked;
  } else if (row.panel >= 0) {
    // The search goes down through nested frames, so an option checked inside a sub-panel is found
    // too. This guards rows such as ADDRESSABLE ORX, whose choice is a list and not an option.
    for (QRadioButton* option : p.Panel(row.panel)->findChildren<QRadioButton*>()) {
      EXPECT_FALSE(option->isChecked()) << option->objectName().toStdString();
    }
  }
  for (const auto& name : row.shown) EXPECT_TRUE(p.Shown(name)) << name << " should be shown";
  for (const auto& name : row.hidden) EXPECT_FALSE(p.Shown(name)) << name << " should be hidden";
  for (const auto& [list, item] : row.items) EXPECT_EQ(p.Item(list), item) << list;
  for (const auto& [name, text] : row.captions) {
    // The cast gives null when the name is unknown or the control is not a button. The fatal check
    // below then stops the row before the pointer is used.
    auto* option = qobject_cast<QAbstractButton*>(p.page->Control(name));
    ASSERT_NE(option, nullptr) << name;
    EXPECT_EQ(option->text().toStdString(), text);
  }
  // Every handler the display raises stores back the value it was shown.
  EXPECT_EQ(p.model.REGTYPE_MINOR, before.REGTYPE_MINOR);
  // Without s_after the sub-option must come back as it was stored. EASY2TOUCH is the exception in
  // the table: it starts with "05" and must end with "01".
  EXPECT_EQ(p.model.Register_Sub_Option,
            row.s_after != nullptr ? std::string(row.s_after) : before.Register_Sub_Option);
  // These settings hold choices for some types. MICRELEC, for example, takes its option number
  // from UNITADDR, so they must survive the display as well.
  EXPECT_EQ(p.model.UNITADDR, before.UNITADDR);
  EXPECT_EQ(p.model.GTITLE_NF_BAK, before.GTITLE_NF_BAK);
  EXPECT_EQ(p.model.DV_ADDRIND_BAK, before.DV_ADDRIND_BAK);
}

// Stores the address 1, 2, 3 as read from the left. The settings count from the right, so the
// leading 1 is in TCIADDBAK_3, and the rows expect item 1 in the list with index 0 and item 3 in
// the one with index 2.
static void Digits(Settings_Model& m) {
  m.TCIADDBAK_1 = "03";
  m.TCIADDBAK_2 = "02";
  m.TCIADDBAK_3 = "01";
}

// The rows are grouped by type, with several releases where the display differs between them.
// EPSON GENERIC shows the pattern: at R6 m "03" and s "09" check OpRI_QT2(3), so the model code
// counts, while at R7 m "00" and s "09" check OpRI_QT2(9), so the sub-option counts. Giving the
// two bytes different values is what makes such a row tell which one was read.
TEST(V1400PanelDisplay, StoredTypeShowsItsPanelTitleAndChoice) {
  const std::vector<Display_Row> rows = {
      // No case: nothing shown.
      {.release = "R12", .type = "GENERIC"},
      {.release = "R1", .type = "POLE DISPLAY"},
      {.release = "R7",
       .type = "DELTA SONO 3.1",
       .m = "02",
       .panel = 2,
       .caption = "DELTA SETTING",
       .checked = "OpDelta(2)"},
      // A code with no option ends the display before the panel is shown.
      {.release = "R7", .type = "DELTA SONO 3.1", .m = "07"},
      {.release = "R12",
       .type = "ADDRESSABLE ORX",
       .m = "FF",
       .panel = 0,
       .caption = "SET ADDRESS",
       .items = {{"ComboAddress", 255}}},
      {.release = "R7",
       .type = "SPEDI CCTV",
       .m = "05",
       .panel = 0,
       .caption = "SPEDI CCTV SET ADDRESS",
       .items = {{"ComboAddress", 5}}},
      {.release = "R1",
       .type = "SHARP 750 ER-01PU",
       .m = "01",
       .panel = 1,
       .caption = " SHARP 750 ER-01PU SET DISPLAY",
       .items = {{"ComboDisplay", 1}}},
      // Shown first: a code past the list leaves the list unset but the panel up.
      {.release = "R1",
       .type = "UP3000/3300",
       .m = "28",
       .panel = 20,
       .caption = "UP3000/UP3300",
       .items = {{"ComboAddr", -1}}},
      {.release = "R1", .type = "UP3000/3300", .m = "10", .panel = 20, .items = {{"ComboAddr", 16}}},
      {.release = "R12", .type = "GELLER", .m = "1E", .panel = 39, .caption = "Geller"},
      {.release = "R6",
       .type = "DRESSER WAYNE",
       .m = "09",
       .panel = 3,
       .caption = "DRESSER WAYNE SETTING",
       .checked = "OpDYWAYE(9)"},
      {.release = "R7",
       .type = "DRESSER WAYNE",
       .m = "01",
       .s = "05",
       .b2 = "02",
       .panel = 36,
       .caption = "DRESSER WAYNE SETTING",
       .checked = "SECUOP"},
      {.release = "R11", .type = "DRESSER WAYNE", .m = "01", .s = "07", .b2 = "00", .panel = 36, .checked = "TEROP(7)"},
      {.release = "R12", .type = "DRESSER WAYNE", .m = "01", .s = "02", .b2 = "01", .panel = 36, .checked = "PRNOP(2)"},
      {.release = "R12", .type = "DRESSER WAYNE", .m = "00", .s = "01", .panel = 36, .checked = "POSOP(1)"},
      {.release = "R2",
       .type = "FUJITSU 9920",
       .m = "01",
       .panel = 1,
       .caption = "FUJITSU 9920 SET DISPLAY",
       .items = {{"ComboDisplay", 1}}},
      {.release = "R11",
       .type = "FUJITSU",
       .m = "01",
       .s = "01",
       .panel = 38,
       .caption = "FUJITSU SETTINGS",
       .checked = "FUJIOP(1)",
       .items = {{"Combo1", 1}}},
      {.release = "R7",
       .type = "GASBOY",
       .m = "11",
       .more = [](Settings_Model& m) { m.GTITLE_NF_BAK = "02"; },
       .panel = 5,
       .caption = "GASBOY SETTING",
       .items = {{"ComboDeviceADD", 17}, {"ComboDeviceGas", 2}}},
      // A hidden option can be checked.
      {.release = "R4",
       .type = "GILBARCO",
       .m = "05",
       .panel = 6,
       .caption = "GILBRACO",
       .checked = "OpGilbraco(5)",
       .hidden = {"OpGilbraco(5)"}},
      {.release = "R6",
       .type = "GILBARCO",
       .m = "05",
       .panel = 6,
       .checked = "OpGilbraco(5)",
       .shown = {"OpGilbraco(5)"},
       .hidden = {"ComboXML"}},
      {.release = "R2",
       .type = "IBM3151 TERMINAL",
       .m = "02",
       .panel = 7,
       .caption = "SET DISPLAY",
       .items = {{"ComboDIPMIXED", 2}}},
      {.release = "R1",
       .type = "IBM RDS",
       .m = "00",
       .panel = 1,
       .caption = "IBM RDS SET DISPLAY",
       .items = {{"ComboDisplay", 0}}},
      {.release = "R7",
       .type = "MICRELEC",
       .m = "00",
       .more = [](Settings_Model& m) { m.UNITADDR = "02"; },
       .panel = 8,
       .caption = "MICRELEC MODE",
       .checked = "OpMicrelec(2)"},
      {.release = "R7",
       .type = "MICRELEC",
       .m = "01",
       .more = [](Settings_Model& m) { m.UNITADDR = "03"; },
       .panel = 8,
       .checked = "OpMicrelec9500(3)"},
      {.release = "R6",
       .type = "MICROS",
       .m = "03",
       .panel = 9,
       .caption = "MICROS",
       .checked = "OpMicros(3)",
       .hidden = {"OpMicros(3)"}},
      {.release = "R7", .type = "MICROS", .m = "03", .panel = 9, .checked = "OpMicros(3)", .shown = {"OpMicros(3)"}},
      {.release = "R4",
       .type = "NCR",
       .m = "06",
       .panel = 10,
       .caption = "NCR MODEL",
       .checked = "OpNCR(6)",
       .hidden = {"OpNCR(5)", "OpNCR(6)"}},
      {.release = "R6",
       .type = "NCR",
       .m = "06",
       .panel = 10,
       .checked = "OpNCR(6)",
       .shown = {"OpNCR(5)", "OpNCR(6)"}},
      {.release = "R2",
       .type = "BEETLE 50 PRINTERS",
       .m = "01",
       .panel = 11,
       .caption = "NIXDORF BEETLE",
       .checked = "OpBEETLE(1)"},
      {.release = "R7",
       .type = "NORAND 1200",
       .m = "01",
       .more =
           [](Settings_Model& m) {
             // NORAND spreads its choice over three settings: m picks ComboWoring, this one
             // ComboTITLEDIP and the next ComboCONSOLEID. The 8 differs from the two ones, so a
             // console number read from another setting fails.
             m.GTITLE_NF_BAK = "01";
             m.DV_ADDRIND_BAK = "08";
           },
       .panel = 12,
       .caption = "NORAND",
       .items = {{"ComboWoring", 1}, {"ComboTITLEDIP", 1}, {"ComboCONSOLEID", 8}}},
      {.release = "R7",
       .type = "PANASONIC",
       .m = "01",
       .more = [](Settings_Model& m) { m.GTITLE_NF_BAK = "02"; },
       .panel = 13,
       .caption = "PANASONIC",
       .items = {{"ComboPana(0)", 2}, {"ComboPana(1)", 1}}},
      {.release = "R1",
       .type = "SHARP",
       .m = "09",
       .panel = 14,
       .caption = "SHARP MODEL",
       .checked = "OpSharp(9)",
       .hidden = {"OpSharp(9)"}},
      {.release = "R7",
       .type = "SHARP",
       .m = "1A",
       .panel = 46,
       .caption = "Sharp",
       .checked = "SharpOP(26)",
       .hidden = {"SharpOP(26)"}},
      {.release = "R12", .type = "SHARP", .m = "1A", .panel = 46, .checked = "SharpOP(26)", .shown = {"SharpOP(26)"}},
      {.release = "R7", .type = "SICOM", .m = "64", .panel = 15, .caption = "SICOM", .items = {{"ComboSICOM", 100}}},
      {.release = "R7", .type = "SUNTRONIC", .m = "01", .panel = 16, .caption = "SUNTRONIC", .checked = "OpSun(1)"},
      {.release = "R7",
       .type = "TCI",
       .more = Digits,
       .panel = 17,
       .caption = "TCI ADDRESS",
       .items = {{"ComboTCI_ID(0)", 1}, {"ComboTCI_ID(1)", 2}, {"ComboTCI_ID(2)", 3}}},
      {.release = "R1",
       .type = "UNIWELL UN4025",
       .m = "01",
       .more = Digits,
       .panel = 18,
       .caption = "UNIWELL",
       .hidden = {"ComboUniFor14R7up"},
       .items = {{"ComboUni", 1}, {"ComboUNI_ID(0)", 1}, {"ComboUNI_ID(2)", 3}}},
      {.release = "R7",
       .type = "UNIWELL",
       .m = "03",
       .s = "01",
       .more = Digits,
       .panel = 49,
       .caption = "",
       .checked = "UNIWOP(3)",
       .shown = {"ComboUniFor14R7up"},
       .items = {{"ComboUniFor14R7up", 1}, {"ComboUNI_ID(0)", 1}, {"ComboUNI_ID(2)", 3}}},
      {.release = "R7",
       .type = "I-CNTRL INT JAVELIN VIPER",
       .s = "01",
       .more = Digits,
       .panel = 18,
       .caption = "I-CNTRL INT JAVELIN VIPER",
       .shown = {"ComboUniFor14R7up"},
       .items = {{"ComboUniFor14R7up", 1}, {"ComboUNI_ID(1)", 2}}},
      {.release = "R11",
       .type = "MERIT",
       .s = "00",
       .panel = 18,
       .caption = "MERIT",
       .items = {{"ComboUniFor14R7up", 0}}},
      {.release = "R7", .type = "VERIFONE", .m = "02", .panel = 19, .caption = "VERIFONE", .checked = "OpVerifone(2)"},
      {.release = "R11", .type = "RIVA", .m = "03", .panel = 19, .caption = "RIVA", .checked = "OpVerifone(3)"},
      {.release = "R4",
       .type = "CASIO TK-T500",
       .m = "01",
       .panel = 22,
       .caption = "CASIO TK-T500 SETTINGS",
       .items = {{"ComboTk500(0)", 0}, {"ComboTk500(1)", 1}}},
      {.release = "R4",
       .type = "CASIO TE-2200",
       .m = "01",
       .panel = 29,
       .caption = "CASIO TE-2200 SETTING",
       .items = {{"ComboTE2200(0)", 0}, {"ComboTE2200(1)", 1}}},
      {.release = "R7",
       .type = "CLARITY EPOS",
       .more = [](Settings_Model& m) { m.UNITADDR = "0C"; },
       .panel = 23,
       .caption = "CLARITY EPOS SETTING",
       .items = {{"ComboCLARITYEPOS", 12}}},
      {.release = "R12",
       .type = "PARAGON CLARITY SMARTPAD",
       .more = [](Settings_Model& m) { m.UNITADDR = "FF"; },
       .panel = 23,
       .caption = "PARAGON CLARITY SMARTPAD",
       .items = {{"ComboCLARITYEPOS", 255}}},
      {.release = "R4",
       .type = "EPSON GENERIC",
       .m = "09",
       .panel = 24,
       .caption = "EPSON GENERIC SETTING",
       .checked = "OpRI_QT2(9)",
       .hidden = {"OpRI_QT2(9)"}},
      {.release = "R6",
       .type = "EPSON GENERIC",
       .m = "03",
       .s = "09",
       .panel = 24,
       .checked = "OpRI_QT2(3)",
       .shown = {"OpRI_QT2(9)"}},
      {.release = "R7",
       .type = "EPSON GENERIC",
       .m = "00",
       .s = "09",
       .panel = 24,
       .checked = "OpRI_QT2(9)",
       .shown = {"OpRI_QT2(9)"}},
      {.release = "R2",
       .type = "NIXDORF BEETLE",
       .m = "01",
       .panel = 25,
       .caption = "NIXDORF BEETLE SETTING",
       .checked = "OpNIXDORF(1)"},
      {.release = "R6",
       .type = "OMEGA 2000",
       .m = "01",
       .s = "00",
       .panel = 25,
       .caption = "OMEGA 2000 SETTING",
       .checked = "OpNIXDORF(1)"},
      {.release = "R7", .type = "OMEGA 2000", .m = "00", .s = "01", .panel = 25, .checked = "OpNIXDORF(1)"},
      // TKMAXX shows the byte its option stores: the model code up to R6, the sub-option from R7.
      {.release = "R6",
       .type = "TKMAXX",
       .m = "01",
       .s = "00",
       .panel = 25,
       .caption = "TKMAXX SETTING",
       .checked = "OpNIXDORF(1)"},
      {.release = "R7", .type = "TKMAXX", .m = "00", .s = "01", .panel = 25, .checked = "OpNIXDORF(1)"},
      {.release = "R2",
       .type = "NUCLEUS PRINTER",
       .m = "02",
       .panel = 26,
       .caption = "NUCLEUS PRINTER SETTING",
       .checked = "OpNUCP(2)",
       .captions = {{"OpNUCP(0)", "STANDARD (Both)"}, {"OpNUCP(2)", "POLE VIA PRINTER"}}},
      {.release = "R2", .type = "SCHLUMBERGER", .m = "01", .panel = 7, .items = {{"ComboDIPMIXED", 1}}},
      {.release = "R4",
       .type = "SHARP ER-A410 420",
       .m = "03",
       .panel = 27,
       .caption = "SHARP ER-A410/420 SETTING",
       .checked = "OpA410(3)"},
      {.release = "R6",
       .type = "SHARP UP600/700",
       .m = "01",
       .panel = 28,
       .caption = "SHARP UP600/700 Setting",
       .checked = "OpSHARPUP600(1)"},
      {.release = "R1",
       .type = "WEIGH SCALE",
       .m = "02",
       .panel = 32,
       .caption = "WEIGH SCALE SETTING",
       .checked = "OpWEIGHS(2)",
       .shown = {"OpWEIGHS(2)"},
       .hidden = {"OpWEIGHS(3)"},
       .captions = {{"OpWEIGHS(0)", "AVERY"}, {"OpWEIGHS(2)", "LEON LD5204"}}},
      // A stored code whose option this release hides is still checked.
      {.release = "R4",
       .type = "WEIGH SCALE",
       .m = "06",
       .panel = 32,
       .checked = "OpWEIGHS(6)",
       .shown = {"OpWEIGHS(3)"},
       .hidden = {"OpWEIGHS(4)", "OpWEIGHS(6)"},
       .captions = {{"OpWEIGHS(0)", "AVERY 2ND HEADER"}, {"OpWEIGHS(3)", "LEON LD5204"}}},
      {.release = "R4", .type = "WEIGH SCALE", .m = "09"},
      {.release = "R6",
       .type = "WEIGH SCALE",
       .m = "04",
       .panel = 32,
       .checked = "OpWEIGHS(4)",
       .shown = {"OpWEIGHS(4)"},
       .hidden = {"OpWEIGHS(5)"},
       .captions = {{"OpWEIGHS(4)", "PINAL"}}},
      {.release = "R12",
       .type = "WEIGH SCALE",
       .m = "08",
       .panel = 32,
       .checked = "OpWEIGHS(8)",
       .shown = {"OpWEIGHS(8)"},
       .captions = {{"OpWEIGHS(2)", "DE LA RUE 2800"}, {"OpWEIGHS(8)", "TOLEDO 8142 DIRECT OUTPUT"}}},
      {.release = "R4",
       .type = "TEC SLIP PRINTER EMULATE",
       .m = "01",
       .panel = 31,
       .caption = "TEC SLIP PRINTER EMULATE SETTINGS",
       .items = {{"ComboTEC(0)", 0}, {"ComboTEC(1)", 1}}},
      {.release = "R12", .type = "TEC", .m = "03", .panel = 48, .caption = "TEC", .checked = "TECOP(3)"},
      {.release = "R7", .type = "BLEEP", .m = "01", .panel = 33, .caption = "BLEEP", .checked = "BleepOP(1)"},
      {.release = "R12", .type = "CASIO", .m = "05", .panel = 34, .caption = "CASIO", .checked = "CASIOOP(5)"},
      {.release = "R7", .type = "DIGIPOS", .m = "03", .panel = 35, .caption = "DIGIPOS", .checked = "DIGIOP(3)"},
      // EASY2TOUCH stores its sub-option each time; its panel-mates store nothing.
      {.release = "R7",
       .type = "EASY2TOUCH",
       .s = "05",
       .panel = 37,
       .caption = "EASY2TOUCH",
       .checked = "EASYOP",
       .captions = {{"EASYOP", "TS600/TS700"}},
       .s_after = "01"},
      {.release = "R11",
       .type = "EUROPAD",
       .s = "05",
       .panel = 37,
       .caption = "EUROPAD",
       .checked = "EASYOP",
       .captions = {{"EASYOP", "EP300/EP3000"}}},
      {.release = "R12",
       .type = "POSIFLEX",
       .s = "05",
       .panel = 37,
       .caption = "POSIFLEX",
       .checked = "EASYOP",
       .captions = {{"EASYOP", "EPOS/PST6000"}}},
      {.release = "R12",
       .type = "IBM",
       .m = "00",
       .s = "02",
       .panel = 40,
       .caption = "IBM",
       .checked = "IBMOP(0)",
       .shown = {"IBMFrame", "IBMCombo", "Label82(0)"},
       .hidden = {"RDSCombo", "Combo4610TF6"},
       .items = {{"IBMCombo", 2}}},
      {.release = "R12",
       .type = "IBM",
       .m = "04",
       .s = "01",
       .panel = 40,
       .checked = "IBMOP(4)",
       .shown = {"IBMFrame", "RDSCombo"},
       .hidden = {"IBMCombo", "Combo4610TF6"},
       .items = {{"RDSCombo", 1}}},
      {.release = "R12",
       .type = "IBM",
       .m = "08",
       .s = "01",
       .panel = 40,
       .checked = "IBMOP(8)",
       .shown = {"IBMFrame", "Combo4610TF6"},
       .hidden = {"Label82(0)", "IBMCombo", "RDSCombo"},
       .items = {{"Combo4610TF6", 1}}},
      {.release = "R12", .type = "IBM", .m = "02", .panel = 40, .checked = "IBMOP(2)", .hidden = {"IBMFrame"}},
      // A sub-option the list lacks leaves the list unpicked and the value stored.
      {.release = "R12",
       .type = "IBM",
       .m = "04",
       .s = "03",
       .panel = 40,
       .checked = "IBMOP(4)",
       .items = {{"RDSCombo", -1}}},
      {.release = "R7",
       .type = "ICL",
       .m = "01",
       .s = "00",
       .panel = 41,
       .caption = "ICL",
       .checked = "POS50OP(0)",
       .shown = {"POS5000"},
       .hidden = {"POS2000"}},
      {.release = "R7",
       .type = "ICL",
       .m = "00",
       .s = "01",
       .panel = 41,
       .checked = "TEAMOP(1)",
       .shown = {"POS2000"},
       .hidden = {"POS5000"}},
      {.release = "R7",
       .type = "NCR",
       .m = "01",
       .s = "02",
       .panel = 43,
       .caption = "NCR",
       .checked = "JRNLRCPT_SLP_OP(2)",
       .shown = {"NCRFrame"}},
      {.release = "R7",
       .type = "NCR",
       .m = "03",
       .s = "02",
       .panel = 43,
       .checked = "NCROP(3)",
       .hidden = {"NCRFrame"}},
      {.release = "R7",
       .type = "NIXDORF",
       .m = "01",
       .s = "01",
       .panel = 44,
       .caption = "NIXDORF",
       .checked = "NIXDORF14OPSelect(1)",
       .shown = {"NIXDORFrm"},
       .hidden = {"BEETLEFrm"}},
      {.release = "R7",
       .type = "NIXDORF",
       .m = "00",
       .s = "01",
       .panel = 44,
       .checked = "BEETLEOp(1)",
       .shown = {"BEETLEFrm"},
       .hidden = {"NIXDORFrm"}},
      {.release = "R7",
       .type = "JCM",
       .m = "03",
       .panel = 42,
       .caption = "JMC",
       .checked = "JCMOp(3)",
       .shown = {"JCMOp(0)", "JCMOp(3)"},
       .captions = {{"JCMOp(1)", "Gold G-225"}}},
      {.release = "R7",
       .type = "OMRON",
       .m = "01",
       .panel = 42,
       .caption = "OMRON",
       .checked = "JCMOp(1)",
       .shown = {"JCMOp(1)"},
       .hidden = {"JCMOp(2)", "JCMOp(3)"},
       .captions = {{"JCMOp(0)", "PROLOGIC"}, {"JCMOp(1)", "RS5550/5555"}}},
      {.release = "R11",
       .type = "PAR",
       .m = "00",
       .panel = 42,
       .caption = "PAR",
       .checked = "JCMOp(0)",
       .captions = {{"JCMOp(1)", "VIAGRO"}}},
      {.release = "R12",
       .type = "PROSPER",
       .m = "01",
       .panel = 42,
       .caption = "PROSPER",
       .checked = "JCMOp(1)",
       .captions = {{"JCMOp(0)", "ET7626"}}},
      {.release = "R12",
       .type = "VECTRON",
       .m = "02",
       .panel = 42,
       .caption = "VECTRON",
       .checked = "JCMOp(2)",
       .shown = {"JCMOp(2)"},
       .hidden = {"JCMOp(3)"},
       .captions = {{"JCMOp(2)", "VARIO"}}},
      {.release = "R12", .type = "SAMSUNG", .m = "0D", .panel = 45, .caption = "SAMSUNG", .checked = "SamOP(13)"},
      {.release = "R7",
       .type = "TEAM POS 2000",
       .m = "00",
       .s = "01",
       .panel = 47,
       .caption = "TEAM POS 2000",
       .checked = "TEAMPOSOP(1)"},
      {.release = "R12",
       .type = "SENSORS",
       .s = "01",
       .panel = 50,
       .caption = "SENSORS",
       .checked = "SenOP",
       .items = {{"ST6105C", 1}}},
      {.release = "R12", .type = "SENSORS", .s = "02", .panel = 50, .checked = "SenOP", .items = {{"ST6105C", -1}}},
  };
  // Check_Row puts release, type, m and s in the failure trace, so a failing row can be found
  // without its position in the table.
  for (const Display_Row& row : rows) Check_Row(row);
}

// The reverse of storing: one model code is split into four lists, and four hex entries become
// four decimal items.
TEST(V1400PanelDisplay, TcpipShowsTheAddressAndTheFourInformationBits) {
  Panel_Page p("V1400", "R7");
  // "05" is binary 0101, so bits 0 and 2 are on and the information lists 0 to 3 show 1, 0, 1 and
  // 0.
  p.model.REGTYPE_MINOR = "05";
  // The octets are in entries 1 to 4, and entry 0 stays empty to keep that numbering. C0, A8, 01
  // and 14 are 192, 168, 1 and 20.
  p.model.IPADDRESS = {"", "C0", "A8", "01", "14"};
  p.Show("TCPIP");
  EXPECT_EQ(p.Visible_Panels(), std::vector<int>{30});
  // This panel's lists start at index 4, so list 4 shows entry 1 and list 7 shows entry 4.
  EXPECT_EQ(p.Item("ComboTCPIP(4)"), 192);
  EXPECT_EQ(p.Item("ComboTCPIP(5)"), 168);
  EXPECT_EQ(p.Item("ComboTCPIP(6)"), 1);
  EXPECT_EQ(p.Item("ComboTCPIP(7)"), 20);
  EXPECT_EQ(p.Item("ComboTCPINFO(0)"), 1);
  EXPECT_EQ(p.Item("ComboTCPINFO(1)"), 0);
  EXPECT_EQ(p.Item("ComboTCPINFO(2)"), 1);
  EXPECT_EQ(p.Item("ComboTCPINFO(3)"), 0);
  EXPECT_EQ(p.Item("ComboTCPIP(0)"), -1);  // the other address panel is not touched
}

TEST(V1400PanelDisplay, OdometerSetsTheDisplayLineAndShowsNoPanel) {
  Panel_Page p("V1400", "R12");
  // The window becomes the Qt parent and so owns the list; the test must not delete it.
  auto* display_line = new Pick_List(p.window.get());
  display_line->setObjectName("ComboDIP(1)");
  display_line->Fill({"1", "2", "3"});
  // Item 2 is picked first so that the 0 expected at the end is a change and not the state the
  // list began in.
  display_line->Set_List_Index(2);
  // A type that has a panel of its own goes first, so the check for no visible panel also covers
  // the move away from such a type.
  p.Show("DELTA SONO 3.1");
  p.Show("ODOMETER");
  EXPECT_TRUE(p.Visible_Panels().empty());
  EXPECT_EQ(display_line->List_Index(), 0);
}

// Several types share a panel and change its options, texts and visibility. Each part shows two
// types or models in turn on one page, because a leftover can be seen only when the page is kept.
TEST(V1400PanelDisplay, SharedPanelStartsFromItsDesignEachTime) {
  Panel_Page p("V1400", "R12");
  // JCM shows four options; VECTRON, shown next on the same panel, three.
  p.model.REGTYPE_MINOR = "03";
  p.Show("JCM");
  // Fatal, because the later check that the option is hidden has a meaning only if JCM had shown
  // it.
  ASSERT_TRUE(p.Shown("JCMOp(3)"));
  p.model.REGTYPE_MINOR = "00";
  p.Show("VECTRON");
  EXPECT_FALSE(p.Shown("JCMOp(3)"));
  // The option is hidden for VECTRON, but its text is checked all the same: a text left by another
  // type would come into view again when the option is next shown.
  EXPECT_EQ(qobject_cast<QRadioButton*>(p.page->Control("JCMOp(3)"))->text(), "Gold G-556");
  EXPECT_EQ(p.page->Panel_Twips(42).height, 1800);
  // IBM model 8 hides the DISPLAY label; model 0 shown later has it again.
  p.model.REGTYPE_MINOR = "08";
  // Model 8 puts Combo4610TF6 where the label was. Going back to model 0 has to undo both halves,
  // showing the label and hiding the list.
  p.Show("IBM");
  ASSERT_FALSE(p.Shown("Label82(0)"));
  p.model.REGTYPE_MINOR = "00";
  p.Show("IBM");
  EXPECT_TRUE(p.Shown("Label82(0)"));
  EXPECT_FALSE(p.Shown("Combo4610TF6"));
  // Two shows of the mixed-display types leave exactly their three items.
  p.Show("SCHLUMBERGER");
  // GENERIC has no panel. Showing it in between makes the second SCHLUMBERGER a change of type, so
  // the list is prepared again.
  p.Show("GENERIC");
  p.Show("SCHLUMBERGER");
  Pick_List* mixed = p.page->List("ComboDIPMIXED");
  // Items added a second time without clearing the list would give six. The check is fatal because
  // the texts of items 1 and 2 are read next.
  ASSERT_EQ(mixed->count(), 3);
  EXPECT_EQ(mixed->itemText(1), "C .D. U");
  EXPECT_EQ(mixed->itemText(2), "CDU(2L)");
}

// UNIWELL uses two panels, 49 for the model and 18 for the address, and panel 18 is shared with
// types such as MERIT that show it alone. Its position therefore has to be set on each change
// between them, and both directions are checked here.
TEST(V1400PanelDisplay, UniwellPlacesTheAddressPanelAndReappliesItForTheModel) {
  Panel_Page p("V1400", "R7");
  std::vector<int> address_frame_calls;
  // The recorder takes the routine's place and keeps the index of each call, so the test sees how
  // often the address panel is set and for which model.
  p.page->Set_Routine("Uniw_Address_Frame",
                      [&address_frame_calls](int Index) { address_frame_calls.push_back(Index); });
  p.model.REGTYPE_MINOR = "01";
  p.Show("UNIWELL");
  p.Show("UNIWELL");  // the model is already checked: no Click, the address panel is still set
  // Two calls with model 1, one per show. If the routine depended on the option's click, the
  // second show would add none and the list would hold a single 1.
  EXPECT_EQ(address_frame_calls, (std::vector<int>{1, 1}));
  EXPECT_EQ(p.page->Panel_Twips(18).top, 5700);
  EXPECT_EQ(p.page->Panel_Twips(18).left, 4800);
  // The top edge of panel 18 must be at or below the bottom edge of panel 49, top plus height, or
  // the two would overlap. This holds the rule itself, beside the exact position checked above.
  EXPECT_GE(p.page->Panel_Twips(18).top, p.page->Panel_Twips(49).top + p.page->Panel_Twips(49).height);
  // The address-only types put it back at the top.
  p.Show("MERIT");
  // MERIT shows panel 18 without panel 49. If the position set for UNIWELL stayed, the panel would
  // remain at 5700 with nothing above it.
  EXPECT_EQ(p.page->Panel_Twips(18).top, 2400);
  EXPECT_EQ(p.Panel(18)->title(), "MERIT");
}

TEST(V1400PanelDisplay, MicrosRunsItsMenuAfterThePanelIsShown) {
  Panel_Page p("V1400", "R12");
  bool panel_was_shown = false;
  // The lambda notes the state of panel 9 at the moment the routine runs, since afterwards the
  // order could no longer be seen. The flag starts false, so a routine that is not called fails
  // too. isHidden looks at the panel's own state and does not need its window on the screen.
  p.page->Set_Routine("Show_Micros_Menu", [&](int) { panel_was_shown = !p.Panel(9)->isHidden(); });
  p.model.REGTYPE_MINOR = "01";
  p.Show("MICROS");
  EXPECT_TRUE(panel_was_shown);
}

TEST(V1400PanelDisplay, FamilyWithoutBlockOrListWithoutSelectionShowsNothing) {
  Panel_Page p("V1400", "R12");
  p.model.REGTYPE_MINOR = "01";
  p.Show("DELTA SONO 3.1");
  // Fatal, because the empty lists of panels expected below prove something only if a panel was up
  // before.
  ASSERT_EQ(p.Visible_Panels(), std::vector<int>{2});
  p.profile.Firmware_Version = "V2000";
  // The display is called directly, with the list's selection unchanged, so the firmware family is
  // the one thing that differs from the show before. Panel 2 has to go as well as no new one
  // appear.
  p.page->Show_Register_Setting(p.index);
  EXPECT_TRUE(p.Visible_Panels().empty());

  p.profile.Firmware_Version = "V1400";
  // Without a selection the list index is -1, and the entry for DELTA SONO 3.1 is set to the same
  // -1 below. A plain comparison of the two would match and show panel 2.
  p.page->ComboReg->Set_List_Index(-1);
  p.index.RegIdx_DELTA_SONO_3_1 = -1;  // an entry of -1 never matches, not even no selection
  p.page->Show_Register_Setting(p.index);
  EXPECT_TRUE(p.Visible_Panels().empty());
}

// Models 1 and 10 need the address panel, models 3 and 12 do not. The second show is the harder
// case: the option is already checked and changes nothing, so the display itself has to bring
// panel 18 up or keep it down.
TEST(V1400PanelDisplay, UniwellAddressPanelFollowsTheStoredModelOnEveryShow) {
  struct Row {
    const char* m;
    // The exact list of visible panels in ascending order, so an address panel shown for a model
    // without one fails the row.
    std::vector<int> panels;
  };
  const std::vector<Row> rows = {{"01", {18, 49}}, {"03", {49}}, {"0A", {18, 49}}, {"0C", {49}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.m);
    Panel_Page p("V1400", "R11");
    p.model.REGTYPE_MINOR = row.m;
    p.Show("UNIWELL");
    EXPECT_EQ(p.Visible_Panels(), row.panels);
    p.Show("UNIWELL");
    EXPECT_EQ(p.Visible_Panels(), row.panels) << "shown again with the model already checked";
  }
}

// Over every type of a short and a full list: whatever the display selects
// raises a handler that writes back the very byte the display read, so
// showing a stored image never changes its register settings.
TEST(V1400PanelDisplay, EveryTypeStoresBackWhatItShows) {
  // The stored bytes of one pass: m is the model code, s the sub-option and b2 the second model
  // byte.
  struct Bytes {
    const char* m;
    const char* s;
    const char* b2;
  };
  // In the first and third sets m and s differ or agree in turn, and in the second s is zero while
  // m is not. A display that wrote one byte into the other's setting would go unseen with "01" in
  // both, but not with "02" and "00".
  const std::vector<Bytes> variants = {{"01", "01", "01"}, {"02", "00", "00"}, {"00", "02", "02"}};
  for (const char* release : {"R6", "R12"}) {
    // One page serves the whole list of a release, so the types follow each other on the same
    // controls, and a choice left by one type that is stored under the next would be caught.
    Panel_Page p("V1400", release);
    for (const std::string& type : p.list) {
      for (const Bytes& v : variants) {
        SCOPED_TRACE(std::string(release) + " " + type + " m=" + v.m + " s=" + v.s + " b2=" + v.b2);
        // The settings are written again on each pass, so a value changed by one type cannot reach
        // the next comparison as if it had been stored.
        p.model.REGTYPE_MINOR = v.m;
        p.model.Register_Sub_Option = v.s;
        p.model.Register_Model_Byte_2 = v.b2;
        // These values are small, so they can stand for an option or a list item in types that
        // read them. UNITADDR "02", for example, is an option of MICRELEC.
        p.model.UNITADDR = "02";
        p.model.GTITLE_NF_BAK = "01";
        p.model.DV_ADDRIND_BAK = "03";
        p.model.TCIADDBAK_1 = "01";
        p.model.TCIADDBAK_2 = "02";
        p.model.TCIADDBAK_3 = "03";
        p.model.IPADDRESS = {"", "0A", "00", "01", "FE"};
        // The copy holds the values just written. The comparisons below are made setting by
        // setting, so a failure names the one that changed.
        const Settings_Model before = p.model;
        // The three variants of a type follow each other, so without this the second and third
        // would pick an item that is already selected.
        p.page->ComboReg->Set_List_Index(-1);  // a pick from no selection, as on a load
        p.Show(type);
        EXPECT_EQ(p.model.REGTYPE_MINOR, before.REGTYPE_MINOR);
        // EASY2TOUCH alone fixes its sub-option.
        EXPECT_EQ(p.model.Register_Sub_Option, type == "EASY2TOUCH" ? std::string("01") : before.Register_Sub_Option);
        EXPECT_EQ(p.model.Register_Model_Byte_2, before.Register_Model_Byte_2);
        EXPECT_EQ(p.model.UNITADDR, before.UNITADDR);
        EXPECT_EQ(p.model.GTITLE_NF_BAK, before.GTITLE_NF_BAK);
        EXPECT_EQ(p.model.DV_ADDRIND_BAK, before.DV_ADDRIND_BAK);
        EXPECT_EQ(p.model.TCIADDBAK_1, before.TCIADDBAK_1);
        EXPECT_EQ(p.model.TCIADDBAK_2, before.TCIADDBAK_2);
        EXPECT_EQ(p.model.TCIADDBAK_3, before.TCIADDBAK_3);
        // The comparison covers the whole array, including the empty entry 0, which must not be
        // filled by the display.
        EXPECT_EQ(p.model.IPADDRESS, before.IPADDRESS);
      }
    }
  }
}
