// The register panels of the V1300, V1310, V1324 and V1334 families: which
// panel a stored register type shows, with which title and choice.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "registers/micros_menu.h"
#include "registers/v13_install.h"
#include "registers/v13_panels.h"
#include "test_preset_window.h"

namespace {

// One stored setting and the display it must give, run by V13Panels::Check. The fields m and s are
// the hex texts put into REGTYPE_MINOR and Register_Sub_Option; more runs after Check has reset
// the other settings, so it can fill in what a type needs beyond those two. A null caption or
// checked and an empty list mean that nothing is compared there, so a short row proves less than a
// full one. The rows use designated initializers, which C++ accepts only in declaration order, so
// moving a field here breaks the tables.
struct V13_Row {
  const char* family;
  const char* release;
  const char* type;
  const char* m = "00";
  const char* s = "00";
  std::function<void(Settings_Model&)> more = {};
  // Serves both as the expected entry of Visible_Panels and as the index into frmAddress for the
  // title. A row that gives a caption must therefore give a panel too, since -1 cast to
  // std::size_t would index far out of range.
  int panel = -1;  // the one panel shown, -1 for none
  const char* caption = nullptr;
  const char* checked = nullptr;
  // Pairs of a list's name and the List_Index it must end with, in decimal, while the stored texts
  // are hex: "64" in m is item 100 of ComboSICOM, and "11" is item 17 of ComboDeviceADD.
  std::vector<std::pair<std::string, int>> items = {};
  std::vector<std::string> shown = {};
  std::vector<std::string> hidden = {};
  std::vector<std::pair<std::string, std::string>> captions = {};
};

// Three different values, so that lists filled in the wrong order show up. The rows expect them
// reversed: ComboTCI_ID(0) takes item 1 from TCIADDBAK_3 and ComboTCI_ID(2) takes item 3 from
// TCIADDBAK_1.
void Digits(Settings_Model& m) {
  m.TCIADDBAK_1 = "03";
  m.TCIADDBAK_2 = "02";
  m.TCIADDBAK_3 = "01";
}
// Elements 1 to 4 hold the parts, not 0 to 3, while the lists count from 0: element 1, hex C0, is
// item 192 of ComboTCPIP(0) or ComboTCPIP(4), and element 4, hex 14, is item 20 of the fourth
// list.
void Address(Settings_Model& m) {
  m.IPADDRESS[1] = "C0";
  m.IPADDRESS[2] = "A8";
  m.IPADDRESS[3] = "01";
  m.IPADDRESS[4] = "14";
}

// Shows stored register types in real Register_Window objects and compares the visible panel, its
// controls and the model afterwards. Rows of one test that name the same family and release share
// a window, so they also run over whatever the rows before them left in its controls.
class V13Panels : public ::testing::Test {
 protected:
  // Builds the window on the first request and hands back the same one later. The lookup inserts
  // an empty pointer for a new key, which is what the test on the next line relies on.
  Register_Window& Window(const std::string& family, const std::string& release) {
    auto& w = windows_[family + release];
    if (!w) w = std::make_unique<Register_Window>(family, release);
    return *w;
  }

  // Puts the row into the model, shows the type, then compares the display and the model. The
  // ASSERT lines leave this function alone, so a failing row loses its remaining checks but the
  // caller's loop goes on to the next row.
  void Check(const V13_Row& row) {
    // Added to each failure message below, because rows run in a loop and the line number alone
    // would not tell which one failed.
    SCOPED_TRACE(std::string(row.family) + " " + row.release + " " + row.type + " m=" + row.m + " s=" + row.s);
    Register_Window& w = Window(row.family, row.release);
    // Comes before the show, so that a misspelt type or one absent from this release fails here
    // and is not mistaken for a type that shows no panel.
    ASSERT_GE(w.Position(row.type), 0) << "not in the list";
    Settings_Model& m = w.model;
    m.REGTYPE_MINOR = row.m;
    m.Register_Sub_Option = row.s;
    // The window may have served an earlier row, whose extra settings would otherwise still be in
    // the model. These resets must stay ahead of the call to more, or they would wipe what the row
    // sets.
    m.UNITADDR = m.GTITLE_NF_BAK = m.DV_ADDRIND_BAK = "00";
    m.TCIADDBAK_1 = m.TCIADDBAK_2 = m.TCIADDBAK_3 = "00";
    for (int i = 1; i <= 4; ++i) m.IPADDRESS[static_cast<std::size_t>(i)] = "00";
    if (row.more) row.more(m);
    // A copy, whereas m is a reference to the window's own model. It has to be taken after the
    // row's settings and before Show, because the handlers raised by the show write into m.
    const Settings_Model before = m;
    w.Show(row.type);

    if (row.panel < 0) {
      EXPECT_TRUE(w.Visible_Panels().empty());
    } else {
      // Compares the whole list, so a panel left visible by an earlier row fails the check just as
      // a wrong panel does.
      EXPECT_EQ(w.Visible_Panels(), std::vector<int>{row.panel});
    }
    if (row.caption != nullptr) {
      EXPECT_EQ(w.page->frmAddress[static_cast<std::size_t>(row.panel)]->title().toStdString(), row.caption);
    }
    if (row.checked != nullptr) {
      // Asks for the checked state apart from visibility: the V1300 R21 GILBARCO row stores 05 and
      // expects OpGilbraco(5) to be checked while it is hidden.
      EXPECT_TRUE(w.Option(row.checked)->isChecked()) << row.checked;
    }
    for (const auto& [list, item] : row.items) EXPECT_EQ(w.Box(list)->List_Index(), item) << list;
    for (const auto& name : row.shown) EXPECT_TRUE(w.Shown(name)) << name << " should be shown";
    for (const auto& name : row.hidden) EXPECT_FALSE(w.Shown(name)) << name << " should be hidden";
    for (const auto& [name, text] : row.captions) {
      // The cast gives null when the control is not a button, and the ASSERT below then stops
      // before the pointer is used.
      auto* button = qobject_cast<QAbstractButton*>(w.page->Control(name));
      ASSERT_NE(button, nullptr) << name;
      EXPECT_EQ(button->text().toStdString(), text);
    }
    // The raised handlers store back what was shown.
    EXPECT_EQ(m.REGTYPE_MINOR, before.REGTYPE_MINOR);
    // Must survive even where the panel does not display it: the V1310 EPSON GENERIC row stores 07
    // here while its checked option follows m alone.
    EXPECT_EQ(m.Register_Sub_Option, before.Register_Sub_Option);
    EXPECT_EQ(m.UNITADDR, before.UNITADDR);
    EXPECT_EQ(m.GTITLE_NF_BAK, before.GTITLE_NF_BAK);
    EXPECT_EQ(m.DV_ADDRIND_BAK, before.DV_ADDRIND_BAK);
    EXPECT_EQ(m.TCIADDBAK_1, before.TCIADDBAK_1);
    EXPECT_EQ(m.TCIADDBAK_3, before.TCIADDBAK_3);
    // Compares the whole address at once, including for types that have no address list, where the
    // zeros set above must remain.
    EXPECT_EQ(m.IPADDRESS, before.IPADDRESS);
  }

  // Keyed by the two texts joined, such as V1300R21. googletest makes a new fixture object for
  // each TEST_F, so the windows last for one test, and flags or list positions changed in one test
  // do not reach the next.
  std::map<std::string, std::unique_ptr<Register_Window>> windows_;
};

TEST_F(V13Panels, V1300StoredTypeShowsItsPanel) {
  // Several types change with the release. TCPIP uses panel 21 with lists 0 to 3 on R15, but panel
  // 30 with lists 4 to 7 on R16, where m also fills the ComboTCPINFO lists bit by bit from the
  // lowest: 05 is binary 0101, giving 1, 0, 1, 0. MICRELEC takes its option group from m and the
  // option within it from UNITADDR. The two UP3000 3300 rows share a window, so the list already
  // stands at 16 when the code 20, decimal 32, is shown; keep them in this order.
  const V13_Row rows[] = {
      {.family = "V1300",
       .release = "R15",
       .type = "TCPIP",
       .m = "05",
       .more = Address,
       .panel = 21,
       .caption = "SET IP ADDRESS",
       .items = {{"ComboTCPIP(0)", 192},
                 {"ComboTCPIP(1)", 168},
                 {"ComboTCPIP(2)", 1},
                 {"ComboTCPIP(3)", 20},
                 {"ComboTCPINFO(0)", -1}}},
      {.family = "V1300",
       .release = "R16",
       .type = "TCPIP",
       .m = "05",
       .more = Address,
       .panel = 30,
       .caption = "IP AND INFORMATION CONFIG",
       .items = {{"ComboTCPIP(4)", 192},
                 {"ComboTCPIP(7)", 20},
                 {"ComboTCPINFO(0)", 1},
                 {"ComboTCPINFO(1)", 0},
                 {"ComboTCPINFO(2)", 1},
                 {"ComboTCPINFO(3)", 0}}},
      {.family = "V1300",
       .release = "R21",
       .type = "ADDRESSABLE ORX",
       .m = "FF",
       .panel = 0,
       .caption = "SET ADDRESS",
       .items = {{"ComboAddress", 255}}},
      {.family = "V1300",
       .release = "R21",
       .type = "ADS",
       .m = "01",
       .panel = 1,
       .caption = "ADS SET DISPLAY",
       .items = {{"ComboDisplay", 1}}},
      {.family = "V1300",
       .release = "R21",
       .type = "DELTA SONO 3.1",
       .m = "02",
       .panel = 2,
       .caption = "DELTA SETTING",
       .checked = "OpDelta(2)"},
      // A code with no option ends the display before the panel is shown.
      {.family = "V1300", .release = "R21", .type = "DELTA SONO 3.1", .m = "07"},
      {.family = "V1300",
       .release = "R21",
       .type = "DRESSER WAYNE",
       .m = "03",
       .panel = 3,
       .caption = "DRESSER WAYNE SETTING",
       .checked = "OpDYWAYE(3)"},
      {.family = "V1300",
       .release = "R21",
       .type = "EDACOM",
       .m = "01",
       .panel = 4,
       .caption = "SET MODEL",
       .checked = "OpEDA(1)"},
      {.family = "V1300",
       .release = "R21",
       .type = "FUJITSU 9920",
       .panel = 1,
       .caption = "FUJITSU 9920 SET DISPLAY",
       .items = {{"ComboDisplay", 0}}},
      {.family = "V1300",
       .release = "R21",
       .type = "GASBOY",
       .m = "11",
       .more = [](Settings_Model& m) { m.GTITLE_NF_BAK = "02"; },
       .panel = 5,
       .caption = "GASBOY SETTING",
       .items = {{"ComboDeviceADD", 17}, {"ComboDeviceGas", 2}}},
      {.family = "V1300",
       .release = "R21",
       .type = "GILBARCO",
       .m = "05",
       .panel = 6,
       .caption = "GILBRACO",
       .checked = "OpGilbraco(5)",
       .hidden = {"OpGilbraco(5)"}},
      {.family = "V1300",
       .release = "R23",
       .type = "GILBARCO",
       .m = "04",
       .panel = 6,
       .checked = "OpGilbraco(4)",
       .shown = {"OpGilbraco(5)"}},
      {.family = "V1300",
       .release = "R21",
       .type = "IBM3151 TERMINAL",
       .m = "02",
       .panel = 7,
       .caption = "SET DISPLAY",
       .items = {{"ComboDIPMIXED", 2}}},
      {.family = "V1300", .release = "R21", .type = "IBM RDS", .m = "01", .panel = 1, .caption = "IBM RDS SET DISPLAY"},
      {.family = "V1300",
       .release = "R21",
       .type = "MICRELEC",
       .m = "00",
       .more = [](Settings_Model& m) { m.UNITADDR = "02"; },
       .panel = 8,
       .caption = "MICRELEC MODE",
       .checked = "OpMicrelec(2)"},
      {.family = "V1300",
       .release = "R21",
       .type = "MICRELEC",
       .m = "01",
       .more = [](Settings_Model& m) { m.UNITADDR = "03"; },
       .panel = 8,
       .checked = "OpMicrelec9500(3)"},
      {.family = "V1300",
       .release = "R21",
       .type = "MICROS",
       .m = "00",
       .panel = 9,
       .caption = "MICROS",
       .checked = "OpMicros(0)"},
      {.family = "V1300",
       .release = "R21",
       .type = "NCR",
       .m = "04",
       .panel = 10,
       .caption = "NCR MODEL",
       .checked = "OpNCR(4)"},
      {.family = "V1300",
       .release = "R21",
       .type = "NIXDORF BEETLE",
       .m = "01",
       .panel = 11,
       .caption = "NIXDORF BEETLE",
       .checked = "OpBEETLE(1)"},
      {.family = "V1300",
       .release = "R21",
       .type = "NORAND 1200",
       .m = "01",
       .more = [](Settings_Model& m) { m.GTITLE_NF_BAK = "01", m.DV_ADDRIND_BAK = "08"; },
       .panel = 12,
       .caption = "NORAND",
       .items = {{"ComboWoring", 1}, {"ComboTITLEDIP", 1}, {"ComboCONSOLEID", 8}}},
      {.family = "V1300",
       .release = "R21",
       .type = "PANASONIC",
       .m = "01",
       .more = [](Settings_Model& m) { m.GTITLE_NF_BAK = "02"; },
       .panel = 13,
       .caption = "PANASONIC",
       .items = {{"ComboPana(0)", 2}, {"ComboPana(1)", 1}}},
      // From R26 the SHARP codes are renumbered: the option whose code is stored.
      {.family = "V1300",
       .release = "R26",
       .type = "SHARP",
       .m = "05",
       .panel = 14,
       .caption = "SHARP MODEL",
       .checked = "OpSharp(9)"},
      {.family = "V1300", .release = "R26", .type = "SHARP", .m = "06", .panel = 14, .checked = "OpSharp(5)"},
      {.family = "V1300", .release = "R26", .type = "SHARP", .m = "0A"},
      {.family = "V1300", .release = "R21", .type = "SHARP", .m = "05", .panel = 14, .checked = "OpSharp(5)"},
      {.family = "V1300",
       .release = "R21",
       .type = "SICOM",
       .m = "64",
       .panel = 15,
       .caption = "SICOM",
       .items = {{"ComboSICOM", 100}}},
      {.family = "V1300",
       .release = "R21",
       .type = "SUNTRONIC",
       .m = "01",
       .panel = 16,
       .caption = "SUNTRONIC",
       .checked = "OpSun(1)"},
      {.family = "V1300",
       .release = "R21",
       .type = "TCI",
       .more = Digits,
       .panel = 17,
       .caption = "TCI ADDRESS",
       .items = {{"ComboTCI_ID(0)", 1}, {"ComboTCI_ID(1)", 2}, {"ComboTCI_ID(2)", 3}}},
      {.family = "V1300",
       .release = "R21",
       .type = "UNIWELL UN4025",
       .m = "01",
       .more = Digits,
       .panel = 18,
       .caption = "UNIWELL",
       .items = {{"ComboUni", 1}, {"ComboUNI_ID(0)", 1}, {"ComboUNI_ID(1)", 2}, {"ComboUNI_ID(2)", 3}}},
      {.family = "V1300",
       .release = "R21",
       .type = "VERIFONE",
       .m = "03",
       .panel = 19,
       .caption = "VERIFONE",
       .checked = "OpVerifone(3)"},
      {.family = "V1300",
       .release = "R21",
       .type = "UP3000 3300",
       .m = "10",
       .panel = 20,
       .caption = "UP3000/UP3300",
       .items = {{"ComboAddr", 16}}},
      // Shown before its list is set: a code past the list still shows it.
      {.family = "V1300",
       .release = "R21",
       .type = "UP3000 3300",
       .m = "20",
       .panel = 20,
       .items = {{"ComboAddr", 16}}},
      {.family = "V1300",
       .release = "R26",
       .type = "SENSORS",
       .s = "01",
       .panel = 50,
       .checked = "SenOP",
       .items = {{"ST6105C", 1}}},
  };
  for (const auto& row : rows) Check(row);
}

TEST_F(V13Panels, V1310StoredTypeShowsItsPanel) {
  // R1 of this family already behaves like the later V1300 releases in places: SHARP code 05
  // checks OpSharp(9), and OpGilbraco(5) is visible. The TCPIP row stores 0A, binary 1010, so
  // ComboTCPINFO(1) is 1 and ComboTCPINFO(2) is 0, the opposite pattern to the 05 used for V1300.
  // For TEC SLIP PRINTER EMULATE and CASIO TK-T500 the code 01 lands in the second list while the
  // first stays at 0.
  const V13_Row rows[] = {
      {.family = "V1310",
       .release = "R1",
       .type = "TCPIP",
       .m = "0A",
       .more = Address,
       .panel = 30,
       .items = {{"ComboTCPIP(5)", 168}, {"ComboTCPINFO(1)", 1}, {"ComboTCPINFO(2)", 0}}},
      {.family = "V1310",
       .release = "R1",
       .type = "POLE DISPLAY",
       .m = "01",
       .panel = 53,
       .caption = "POLE DISPLAY",
       .checked = "OpPoleDisplay(1)"},
      {.family = "V1310",
       .release = "R1",
       .type = "NE134 COUNTER",
       .m = "63",
       .panel = 51,
       .caption = "SET ADDRESS",
       .items = {{"ComboNE134", 99}}},
      {.family = "V1310",
       .release = "R1",
       .type = "VISHAY WEIGHBRIDGE",
       .m = "01",
       .panel = 52,
       .caption = "VISHAY WEIGHBRIDGE",
       .checked = "OpVWEIGHBRIDGE(1)"},
      {.family = "V1310",
       .release = "R1",
       .type = "GILBARCO",
       .m = "02",
       .panel = 6,
       .checked = "OpGilbraco(2)",
       .shown = {"OpGilbraco(5)"}},
      {.family = "V1310", .release = "R1", .type = "SHARP", .m = "05", .panel = 14, .checked = "OpSharp(9)"},
      // EPSON GENERIC shows the model code its handler stores; R1 has no GRAPHIC FILTER.
      {.family = "V1310",
       .release = "R1",
       .type = "EPSON GENERIC",
       .m = "02",
       .s = "07",
       .panel = 24,
       .caption = "EPSON GENERIC SETTING",
       .checked = "OpRI_QT2(2)",
       .hidden = {"OpRI_QT2(9)"}},
      {.family = "V1310",
       .release = "R1",
       .type = "WEIGH SCALE",
       .m = "02",
       .panel = 26,
       .caption = "WEIGH SCALE SETTING",
       .checked = "OpNUCP(2)",
       .captions = {{"OpNUCP(0)", "AVERY"}, {"OpNUCP(1)", "MOLENS"}, {"OpNUCP(2)", "LEON LD5204"}}},
      {.family = "V1310",
       .release = "R1",
       .type = "TEC SLIP PRINTER EMULATE",
       .m = "01",
       .panel = 31,
       .items = {{"ComboTEC(0)", 0}, {"ComboTEC(1)", 1}}},
      {.family = "V1310",
       .release = "R1",
       .type = "CASIO TK-T500",
       .m = "01",
       .panel = 22,
       .items = {{"ComboTk500(0)", 0}, {"ComboTk500(1)", 1}}},
      {.family = "V1310", .release = "R1", .type = "CASIO TE-2200", .panel = 29, .items = {{"ComboTE2200(1)", 0}}},
      {.family = "V1310", .release = "R1", .type = "NIXDORF BEETLE", .m = "01", .panel = 11, .checked = "OpBEETLE(1)"},
      {.family = "V1310", .release = "R1", .type = "UP3000 3300", .m = "02", .panel = 20, .items = {{"ComboAddr", 2}}},
  };
  for (const auto& row : rows) Check(row);
}

TEST_F(V13Panels, V1324AndV1334StoredTypeShowsItsPanel) {
  // Types share panels here: NIXDORF BEETLE, OMEGA 2000 and TKMAXX all use 25, and NUCLEUS PRINTER
  // and WEIGH SCALE use 26, so the caption is what tells them apart. Captions are compared
  // exactly, including the space at the end of the EDACOM title and the one that starts the SHARP
  // 750 title. The EPSON GENERIC pair marks the release where OpRI_QT2(9) appears: hidden on R23,
  // shown on R24. CLARITY EPOS reads UNITADDR, not m.
  const V13_Row rows[] = {
      {.family = "V1324", .release = "R19", .type = "TCPIP", .m = "01", .panel = 30, .items = {{"ComboTCPINFO(0)", 1}}},
      {.family = "V1324",
       .release = "R17",
       .type = "BEETLE 50 PRINTERS",
       .m = "01",
       .panel = 11,
       .caption = "Beetle/50 Printers SETTING",
       .checked = "OpBEETLE(1)"},
      {.family = "V1324",
       .release = "R21",
       .type = "EDACOM",
       .panel = 4,
       .caption = "EDACOM MODEL SETTING ",
       .checked = "OpEDA(0)"},
      {.family = "V1324",
       .release = "R23",
       .type = "EPSON GENERIC",
       .m = "02",
       .s = "05",
       .panel = 24,
       .checked = "OpRI_QT2(2)",
       .hidden = {"OpRI_QT2(9)"}},
      {.family = "V1324",
       .release = "R24",
       .type = "EPSON GENERIC",
       .m = "02",
       .s = "05",
       .panel = 24,
       .checked = "OpRI_QT2(2)",
       .shown = {"OpRI_QT2(9)"}},
      {.family = "V1324",
       .release = "R21",
       .type = "NIXDORF BEETLE",
       .m = "01",
       .panel = 25,
       .caption = "NIXDORF BEETLE SETTING",
       .checked = "OpNIXDORF(1)"},
      {.family = "V1324",
       .release = "R21",
       .type = "NUCLEUS PRINTER",
       .m = "01",
       .panel = 26,
       .caption = "NUCLEUS PRINTER SETTING",
       .checked = "OpNUCP(1)",
       .captions = {{"OpNUCP(0)", "STANDARD (Both)"}, {"OpNUCP(2)", "POLE VIA PRINTER"}}},
      {.family = "V1324",
       .release = "R21",
       .type = "OMEGA 2000",
       .m = "01",
       .panel = 25,
       .caption = "OMEGA 2000 SETTING"},
      {.family = "V1324",
       .release = "R21",
       .type = "SCHLUMBERGER",
       .m = "01",
       .panel = 7,
       .items = {{"ComboDIPMIXED", 1}}},
      {.family = "V1324",
       .release = "R21",
       .type = "SHARP 750 ER-01PU",
       .m = "01",
       .panel = 1,
       .caption = " SHARP 750 ER-01PU SET DISPLAY"},
      {.family = "V1324",
       .release = "R21",
       .type = "SHARP ER-A410 420",
       .m = "03",
       .panel = 27,
       .caption = "SHARP ER-A410/420 SETTING",
       .checked = "OpA410(3)"},
      {.family = "V1324",
       .release = "R21",
       .type = "SHARP UP600 700",
       .m = "01",
       .panel = 28,
       .caption = "SHARP UP600/700 Setting",
       .checked = "OpSHARPUP600(1)"},
      {.family = "V1324",
       .release = "R21",
       .type = "SPEDI CCTV",
       .m = "05",
       .panel = 0,
       .caption = "SPEDI CCTV SET ADDRESS",
       .items = {{"ComboAddress", 5}}},
      {.family = "V1324",
       .release = "R21",
       .type = "TKMAXX",
       .m = "01",
       .panel = 25,
       .caption = "TKMAXX SETTING",
       .checked = "OpNIXDORF(1)"},
      {.family = "V1324",
       .release = "R21",
       .type = "WEIGH SCALE",
       .m = "00",
       .panel = 26,
       .caption = "WEIGH SCALE SETTING",
       .captions = {{"OpNUCP(0)", "AVERY"}}},
      {.family = "V1324",
       .release = "R21",
       .type = "TEC SLIP PRINTER EMULATE",
       .panel = 31,
       .items = {{"ComboTEC(1)", 0}}},
      {.family = "V1324",
       .release = "R18",
       .type = "CASIO TE-2200",
       .m = "01",
       .panel = 29,
       .items = {{"ComboTE2200(1)", 1}}},
      {.family = "V1324", .release = "R21", .type = "DRESSER WAYNE", .m = "09", .panel = 3, .checked = "OpDYWAYE(9)"},
      {.family = "V1334", .release = "R1", .type = "ADDRESSABLE ORX", .m = "03", .panel = 0, .caption = "SET ADDRESS"},
      {.family = "V1334",
       .release = "R1",
       .type = "EPSON GENERIC",
       .m = "0A",
       .s = "01",
       .panel = 24,
       .checked = "OpRI_QT2(10)",
       .shown = {"OpRI_QT2(9)", "OpRI_QT2(10)"}},
      {.family = "V1334",
       .release = "R1",
       .type = "CLARITY EPOS",
       .more = [](Settings_Model& m) { m.UNITADDR = "07"; },
       .panel = 23,
       .caption = "CLARITY EPOS SETTING",
       .items = {{"ComboCLARITYEPOS", 7}}},
  };
  for (const auto& row : rows) Check(row);
}

TEST_F(V13Panels, TypesWithoutACaseShowNoPanelAndChangeNoSetting) {
  // These types must be present in the register list yet lead to no panel. The same name can
  // differ by family: POLE DISPLAY belongs here for V1300, V1324 and V1334, but has panel 53 on
  // V1310.
  const std::pair<const char*, std::vector<const char*>> families[] = {
      {"V1300", {"GENERIC",      "PC COM 1234",     "AD4323",        "ELCA",       "GLORY GFR-220",  "HERTZ",
                 "JETSORT",      "MEMS-5",          "MICROPOS",      "MICROMAX",   "NCR7454WS 7197", "NCR7456",
                 "POLE DISPLAY", "RADIENT",         "RUBY SAPPHIRE", "SWEDA 54XX", "SWINTEC 2250",   "TEXAS DIGITAL",
                 "TOLEDO",       "UNITOUCH DSP800", "ORX-LUM"}},
      {"V1310",
       {"GENERIC", "ANSI", "PC COM 1234", "GLORY GFR-220", "HERTZ", "NCR7454WS 7197", "NCR7456", "RADIENT",
        "RUBY SAPPHIRE", "TOLEDO", "UNITOUCH DSP800"}},
      {"V1324",
       {"GENERIC",
        "ANSI",
        "CASIO QT2100 REM DISPLAY",
        "CASIO QT6000",
        "CASIO VIDEO SYSTEM",
        "GLORY GFR-220",
        "HTEC",
        "HUTH T400 T500",
        "KOPPENS GASPUMP",
        "NCR RCPT PRINTER",
        "POINT4 DV10",
        "POLE DISPLAY",
        "Q-MATIC",
        "SAMSUNG SRP350",
        "SCHEIDT U. BACH. DISPLAY",
        "SHOPMATE",
        "SIEMENS BEETLE i815ES",
        "SQUIRREL",
        "STAR EPOS",
        "TEAM POS 2000 - CBE",
        "TEAM POS 2000 - ISTORE",
        "UNIPAR",
        "UP3000",
        "UNIWELL"}},
      {"V1334",
       {"GENERIC", "ANSI", "CASIO QT2100 REM DISPLAY", "CASIO QT6000", "CASIO VIDEO SYSTEM", "GLORY GFR-220",
        "NCR RCPT PRINTER", "POLE DISPLAY", "SAMSUNG SRP350", "UP3000", "UNIWELL"}},
  };
  // Matched to the families above by position: V1300 runs on R27, V1310 on R1, V1324 on R26 and
  // V1334 on R1. A family added to one array needs an entry at the same place in the other, or f
  // runs past the end.
  const char* releases[] = {"R27", "R1", "R26", "R1"};
  int f = 0;
  for (const auto& [family, types] : families) {
    Register_Window& w = Window(family, releases[f++]);
    for (const char* type : types) {
      // EXPECT and not ASSERT, so that one absent name does not keep the rest of the list from
      // being tried.
      EXPECT_GE(w.Position(type), 0) << type;
      SCOPED_TRACE(std::string(family) + " " + type);
      // Set again for each type and not zero, so that a show which resets the code to 00 is
      // noticed.
      w.model.REGTYPE_MINOR = "01";
      const Settings_Model before = w.model;
      w.Show(type);
      EXPECT_TRUE(w.Visible_Panels().empty());
      // Compares the complete model, which is stricter than the chosen fields in Check: with no
      // panel there is no handler that should store anything.
      EXPECT_EQ(w.model, before);
    }
  }
}

// Runs several types through one window on purpose, because the faults looked for here come from
// controls that two types share and that keep what the previous type put into them.
TEST_F(V13Panels, SharedControlsEndEachDisplayAsTheirTypeNeedsThem) {
  Register_Window& w = Window("V1324", "R21");
  // Two shows of a mixed-display type leave exactly its three items.
  w.model.REGTYPE_MINOR = "00";
  w.Show("SCHLUMBERGER");
  w.Show("NUCLEUS PRINTER");
  w.Show("SCHLUMBERGER");
  // A show that added its items without clearing the list would leave six after the second
  // SCHLUMBERGER. The ASSERT also guards the itemText call that follows.
  ASSERT_EQ(w.Box("ComboDIPMIXED")->count(), 3);
  EXPECT_EQ(w.Box("ComboDIPMIXED")->itemText(1), "C .D. U");

  // The weigh scale's captions do not stay on the nucleus printer.
  w.Show("WEIGH SCALE");
  // Both types use panel 26 and its OpNUCP options. The weigh scale renames them, so the printer
  // has to write its own texts on every show and cannot count on those the window started with.
  w.Show("NUCLEUS PRINTER");
  EXPECT_EQ(w.page->frmAddress[26]->title(), "NUCLEUS PRINTER SETTING");
  EXPECT_EQ(w.Option("OpNUCP(1)")->text(), "PRINTER WITH POLE");

  // CLARITY EPOS shows the stored terminal even when the list showed another.
  w.Quietly("ComboCLARITYEPOS", 5);
  // Hex 0C is decimal 12, the text expected below. The list was moved to 5 first, so a display
  // that leaves the list alone gives the wrong text, and one that stores the list before reading
  // the model loses 0C.
  w.model.UNITADDR = "0C";
  w.Show("CLARITY EPOS");
  EXPECT_EQ(w.Box("ComboCLARITYEPOS")->currentText(), "12");
  EXPECT_EQ(w.model.UNITADDR, "0C");
}

// Here the show works on a list outside the register panels, ComboDIP(1), and the Image_Loaded
// flag decides whether the model follows it. Both passes start with the list at 2, so that the
// move to item 0 is a real change.
TEST_F(V13Panels, OdometerSetsTheDisplayLineAndShowsNoPanel) {
  Register_Window& w = Window("V1324", "R21");
  w.Quietly("ComboDIP(1)", 2);
  w.model.DSPLINES_BAK = "03";
  w.flags.Image_Loaded = false;  // a whole image: the display line is not stored
  w.Show("ODOMETER");
  EXPECT_TRUE(w.Visible_Panels().empty());
  EXPECT_EQ(w.Box("ComboDIP(1)")->List_Index(), 0);
  // The list has moved to item 0 but the stored line keeps its 03, so with the flag off the two
  // may differ after a show.
  EXPECT_EQ(w.model.DSPLINES_BAK, "03");
  w.flags.Image_Loaded = true;  // a pick: it is
  // The first pass left the list at 0. Without moving it away again, the second show might have no
  // change to react to and the stored value would prove little.
  w.Quietly("ComboDIP(1)", 2);
  w.Show("ODOMETER");
  // Item 0 is stored as 01, so the text is one higher than the list index.
  EXPECT_EQ(w.model.DSPLINES_BAK, "01");
}

// The XML controls depend on three things: a release that has them, model code 05, and the sub
// option, which picks the ComboXML item. Unlike the fixture tests, each row gets a window of its
// own, so the first show really is the first and visibility cannot carry over from another row.
TEST(V13Gilbarco, XmlControlsFollowTheStoredModelOnEveryShow) {
  struct Row {
    const char* family;
    const char* release;
    const char* m;
    const char* s;
    bool xml_shown;
    // The -1 in the hidden rows is never compared, since the list index is read only when
    // xml_shown is true.
    int xml_item;  // of ComboXML when shown
  };
  const Row rows[] = {
      {"V1310", "R1", "05", "01", true, 1},
      {"V1300", "R27", "05", "00", true, 0},
      {"V1300", "R26", "05", "01", false, -1},  // the release has no XML controls
      {"V1310", "R1", "04", "01", false, -1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.family) + " " + row.release + " m=" + row.m);
    Register_Window w(row.family, row.release);
    w.model.REGTYPE_MINOR = row.m;
    w.model.Register_Sub_Option = row.s;
    // The second pass matters because a QRadioButton that is already checked emits no toggled
    // signal when it is checked again. Controls updated from that signal alone would be right on
    // the first show and could be wrong on the next.
    for (const char* pass : {"first show", "shown again with the model already checked"}) {
      SCOPED_TRACE(pass);
      w.Show("GILBARCO");
      EXPECT_EQ(w.Visible_Panels(), std::vector<int>{6});
      EXPECT_TRUE(w.Shown("OpGilbraco(5)"));
      // The label pair and the list must appear and disappear together, so all three are held to
      // the same flag.
      for (const char* name : {"Label84", "Label85", "ComboXML"}) EXPECT_EQ(w.Shown(name), row.xml_shown) << name;
      if (row.xml_shown) {
        EXPECT_EQ(w.Box("ComboXML")->List_Index(), row.xml_item);
      }
      // Checked inside the loop, so the second pass is known to start from the same stored values
      // as the first.
      EXPECT_EQ(w.model.REGTYPE_MINOR, row.m);
      EXPECT_EQ(w.model.Register_Sub_Option, row.s);
    }
  }
}

// Drives one window through two shows that differ in the operation code: with 1 the panel appears
// and the dialog exists but stays hidden, with 255 the dialog is visible as well.
TEST_F(V13Panels, MicrosShowsItsPanelThenTheDialogUnlessAnUploadIsLoading) {
  Register_Window& w = Window("V1300", "R21");
  int operation_code = 1;
  // The lambda captures the local by reference, so the assignment further down changes what the
  // page reads without setting the source again. The variable has to stay alive for as long as the
  // source may be called.
  Set_Operation_Code_Source(*w.page, [&operation_code] { return operation_code; });
  Micros_Menu* micros = Register_Extensions_Of(*w.page).micros;
  w.model.REGTYPE_MINOR = "01";
  w.Show("MICROS");
  EXPECT_EQ(w.Visible_Panels(), std::vector<int>{9});
  // Stops the test before the pointer is used. Being created and being visible are separate facts
  // here: the dialog must exist even though it is not shown.
  ASSERT_NE(micros->Dialog(), nullptr);
  EXPECT_FALSE(micros->Dialog()->isVisible());

  operation_code = 255;
  // A different code from the first show, so the option changes as well as the operation code.
  w.model.REGTYPE_MINOR = "02";
  w.Show("MICROS");
  EXPECT_TRUE(micros->Dialog()->isVisible());
  // isVisibleTo asks whether the frame would be visible inside the dialog, so it tests the frame's
  // own hidden state and not whether the window system has shown the dialog.
  EXPECT_TRUE(micros->Dialog()->frmISN->isVisibleTo(micros->Dialog()));
  Close_Register_Dialogs(*w.page);
  // Dialog() is asked again after the close and must give null, so callers should fetch the dialog
  // each time and not keep the pointer across a close.
  EXPECT_EQ(micros->Dialog(), nullptr);
}

// A plain function test that needs no window. R15 gives 15 from its last two characters; R9 is
// refused because those two characters are a letter and a digit, and an empty text because it has
// too few. The number is checked only after a success, so callers should look at the result before
// using n.
TEST(V1300Release, LastTwoCharactersGiveTheNumber) {
  int n = 0;
  EXPECT_TRUE(V1300_Release_Digits("R15", n));
  EXPECT_EQ(n, 15);
  EXPECT_FALSE(V1300_Release_Digits("R9", n));
  EXPECT_FALSE(V1300_Release_Digits("", n));
}

}  // namespace
