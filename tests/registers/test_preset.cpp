// Register options that preset the register port on the communication page.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "registers/preset_rows.h"
#include "settings/hex_codecs.h"
#include "test_preset_window.h"

namespace {

// One window per release, reused by the cases of a test.
struct Windows {
  // Keyed by family and release run together, such as "V1400R4". A window keeps its page and model
  // from one case to the next, so each case has to set a starting state first.
  std::map<std::string, std::unique_ptr<Register_Window>> by_release;
  Register_Window& For(const std::string& family, const std::string& release) {
    auto& w = by_release[family + release];
    if (!w) w = std::make_unique<Register_Window>(family, release);
    return *w;
  }
};

// The port before a pick: RS-485, 1200/1200, ODD, 7 bits, OUTPUT and
// TITLER off, shown and stored alike.
void Known_Port(Register_Window& w) {
  // The flag is off while the boxes are set, so that this does not count as a user's pick, and
  // goes back on last. In between the model is written directly, in step with the boxes: TX item 0
  // goes with "00", and ODD with 7 bits goes with "02".
  w.flags.Image_Loaded = false;
  for (auto [box, item] : {std::pair{"ComboCOMM(0)", 2},
                           {"ComboCOMM(1)", 0},
                           {"ComboCOMM(2)", 0},
                           {"ComboCOMM(3)", 2},
                           {"ComboCOMM(4)", 0},
                           {"ComboExcepRe(0)", 0},
                           {"ComboTD(5)", 0},
                           {"ComboTD(0)", 0}})
    w.Quietly(box, item);
  Settings_Model& m = w.model;
  m.IOCFG_BAK = w.profile.Is_V13() ? "26" : "36";
  m.RX_BAUDRATE = "00";
  m.TX_BAUDRATE = "00";
  m.COMMCFG_BAK = "02";
  m.DSPCFG_BAK = "00";
  // "FF" in this and the next five settings marks them as untouched; a case that expects "FF" says
  // that its pick must leave the setting alone.
  m.REGTYPE_MINOR = "FF";
  m.Register_Sub_Option = "FF";
  m.Register_Model_Byte_2 = "FF";
  m.UNITADDR = "FF";
  m.GTITLE_NF_BAK = "FF";
  m.TCIADDBAK_2 = "FF";
  w.flags.Image_Loaded = true;
}

// A pick and the model bytes expected after it. rx and tx hold the list position in hex, so "0A"
// is item 10. The optional more looks at settings that have no column of their own.
struct Preset_Case {
  const char* family;
  const char* release;
  const char* what;
  std::function<void(Register_Window&)> pick;
  const char* minor;
  const char* rx;
  const char* tx;
  const char* iocfg;    // nullptr: unchanged
  const char* commcfg;  // the whole byte
  std::function<void(const Settings_Model&)> more = {};
};

// Each case starts from Known_Port, because the windows are shared and an earlier pick would
// otherwise leave its port behind. After the pick the stored bytes are compared, and the two baud
// boxes must show the same items.
TEST(PortPresets, UserPickStoresTheModelCodeAndThePresetPort) {
  // COMMCFG_BAK starts at "02" and a preset changes only its own bits: PANASONIC TAP sets 0x10 and
  // gives "12", MICRELEC COMBINED replaces the low three bits by 3 and gives "03", TCI replaces
  // them by 4 and gives "04". AUTO is item 10 on V1400 and 8 on V13, hence "0A" and "08" for the
  // same TE-2200 pick.
  const Preset_Case cases[] = {
      {"V1400", "R4", "PANASONIC TAP", [](Register_Window& w) { w.Pick("ComboPana(1)", 0); }, "00", "03", "03", nullptr,
       "12"},
      {"V1400", "R4", "PANASONIC ACK", [](Register_Window& w) { w.Pick("ComboPana(1)", 1); }, "01", "03", "03", nullptr,
       "02"},
      {"V1400", "R4", "PANASONIC model", [](Register_Window& w) { w.Pick("ComboPana(0)", 2); }, "FF", "00", "00",
       nullptr, "02", [](const Settings_Model& m) { EXPECT_EQ(m.GTITLE_NF_BAK, "02"); }},
      {"V1400", "R4", "TE-2200 TAPPING", [](Register_Window& w) { w.Pick("ComboTE2200(1)", 0); }, "00", "0A", "03",
       nullptr, "02"},
      {"V1324", "R21", "TE-2200 TAPPING", [](Register_Window& w) { w.Pick("ComboTE2200(1)", 0); }, "00", "08", "03",
       nullptr, "02"},
      {"V1334", "R1", "TK-T500 EMULATING", [](Register_Window& w) { w.Pick("ComboTk500(1)", 1); }, "01", "05", "05",
       nullptr, "02"},
      // TEC TAPPING selects item 8 everywhere: 57600 on V1400, AUTO on V13.
      {"V1400", "R4", "TEC TAPPING", [](Register_Window& w) { w.Pick("ComboTEC(1)", 0); }, "00", "08", "03", nullptr,
       "02"},
      {"V1334", "R1", "TEC TAPPING", [](Register_Window& w) { w.Pick("ComboTEC(1)", 0); }, "00", "08", "03", nullptr,
       "02"},
      {"V1324", "R21", "TEC EMULATING", [](Register_Window& w) { w.Pick("ComboTEC(1)", 1); }, "01", "02", "02", nullptr,
       "02"},
      {"V1324", "R21", "UP600 TAP", [](Register_Window& w) { w.Click("OpSHARPUP600(0)"); }, "00", "08", "03", nullptr,
       "02"},
      {"V1400", "R4", "UP600 EMULATE", [](Register_Window& w) { w.Click("OpSHARPUP600(1)"); }, "01", "03", "03",
       nullptr, "02"},
      {"V1400", "R7", "NUCLEUS RECEIPT PRINTER", [](Register_Window& w) { w.Click("POSOP(1)"); }, "00", "0A", "03",
       "1D", "02",
       [](const Settings_Model& m) {
         EXPECT_EQ(m.Register_Sub_Option, "01");
         EXPECT_EQ(m.Register_Model_Byte_2, "FF");
       }},
      {"V1400", "R7", "NUCLEUS POLE VIA PRINTER", [](Register_Window& w) { w.Click("PRNOP(2)"); }, "01", "0A", "03",
       "0E", "02",
       [](const Settings_Model& m) {
         EXPECT_EQ(m.Register_Model_Byte_2, "01");
         EXPECT_EQ(m.Register_Sub_Option, "02");
       }},
      {"V1400", "R11", "NUCLEUS SECURITY PORT", [](Register_Window& w) { w.Click("SECUOP"); }, "01", "0A", "03", "0E",
       "02",
       [](const Settings_Model& m) {
         EXPECT_EQ(m.Register_Model_Byte_2, "02");
         EXPECT_EQ(m.Register_Sub_Option, "FF");
       }},
      {"V1400", "R12", "NUCLEUS TERMINAL 4", [](Register_Window& w) { w.Click("TEROP(3)"); }, "01", "03", "03", "0E",
       "02",
       [](const Settings_Model& m) {
         // The NUCLEUS cases differ in Register_Model_Byte_2: the terminal stores "00", the
         // printer "01", the security port "02", and POSOP leaves that byte alone. Except for the
         // security port, the option's own number goes to Register_Sub_Option, here 3.
         EXPECT_EQ(m.Register_Model_Byte_2, "00");
         EXPECT_EQ(m.Register_Sub_Option, "03");
       }},
      {"V1324", "R21", "DRESSER WAYNE TERMINAL 3", [](Register_Window& w) { w.Click("OpDYWAYE(4)"); }, "04", "03", "03",
       nullptr, "02"},
      {"V1300", "R26", "DRESSER WAYNE RECEIPT", [](Register_Window& w) { w.Click("OpDYWAYE(1)"); }, "01", "08", "03",
       nullptr, "02"},
      {"V1400", "R4", "MICRELEC COMBINED", [](Register_Window& w) { w.Click("OpMicrelec(2)"); }, "00", "05", "01",
       nullptr, "03", [](const Settings_Model& m) { EXPECT_EQ(m.UNITADDR, "02"); }},
      {"V1300", "R21", "MICRELEC 9500 RECEIPT", [](Register_Window& w) { w.Click("OpMicrelec9500(1)"); }, "01", "03",
       "01", nullptr, "00", [](const Settings_Model& m) { EXPECT_EQ(m.UNITADDR, "01"); }},
      {"V1400", "R4", "NORAND TAP", [](Register_Window& w) { w.Pick("ComboWoring", 0); }, "00", "02", "01", nullptr,
       "12"},
      {"V1300", "R21", "NORAND ACK", [](Register_Window& w) { w.Pick("ComboWoring", 1); }, "01", "02", "02", nullptr,
       "02"},
      {"V1400", "R12", "SICOM 100", [](Register_Window& w) { w.Pick("ComboSICOM", 100); }, "64", "0A", "03", nullptr,
       "02"},
      {"V1400", "R4", "TCI middle digit 7", [](Register_Window& w) { w.Pick("ComboTCI_ID(1)", 7); }, "FF", "00", "01",
       "0A", "04", [](const Settings_Model& m) { EXPECT_EQ(m.TCIADDBAK_2, "07"); }},
      {"V1400", "R4", "TITLE DISPLAY ON", [](Register_Window& w) { w.Pick("ComboTITLEDIP", 1); }, "FF", "00", "00",
       nullptr, "02",
       [](const Settings_Model& m) {
         EXPECT_EQ(m.GTITLE_NF_BAK, "01");
         EXPECT_EQ(Hex_To_Int(m.DSPCFG_BAK) & 0x10, 0x10);
       }},
  };
  Windows windows;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.family) + " " + c.release + " " + c.what);
    Register_Window& w = windows.For(c.family, c.release);
    Known_Port(w);
    // Read before the pick, as the expected value of a case whose iocfg is null. Known_Port writes
    // a different byte on V13, so it cannot be one constant.
    const std::string iocfg_before = w.model.IOCFG_BAK;
    c.pick(w);
    const Settings_Model& m = w.model;
    EXPECT_EQ(m.REGTYPE_MINOR, c.minor);
    EXPECT_EQ(m.RX_BAUDRATE, c.rx);
    EXPECT_EQ(m.TX_BAUDRATE, c.tx);
    EXPECT_EQ(m.IOCFG_BAK, c.iocfg ? std::string(c.iocfg) : iocfg_before);
    EXPECT_EQ(m.COMMCFG_BAK, c.commcfg);
    // What is stored is what the page shows.
    EXPECT_EQ(w.Box("ComboCOMM(1)")->List_Index(), Hex_To_Int(m.RX_BAUDRATE));
    EXPECT_EQ(w.Box("ComboCOMM(2)")->List_Index(), Hex_To_Int(m.TX_BAUDRATE));
    if (c.more) c.more(m);
  }
}

// A box that already shows the preset item does not change when the preset selects it, so storing
// on change alone would leave the model with its old value. The first part covers TX and OUTPUT,
// the second TITLER.
TEST(PortPresets, PresetOfAnItemAlreadyShownStillStoresIt) {
  Register_Window w("V1400", "R4");
  Known_Port(w);
  // The page shows TX 9600 and OUTPUT ON while the model holds other values.
  w.flags.Image_Loaded = false;
  w.Quietly("ComboCOMM(2)", 3);
  w.Quietly("ComboExcepRe(0)", 1);
  w.flags.Image_Loaded = true;
  w.Pick("ComboPana(1)", 0);  // TAP writes TX "01" itself, then presets 9600
  EXPECT_EQ(w.model.TX_BAUDRATE, "03");
  EXPECT_EQ(w.model.COMMCFG_BAK, "12");

  // TITLER already ON on the page: the title choice still stores its bit.
  Known_Port(w);
  w.flags.Image_Loaded = false;
  w.Quietly("ComboTD(5)", 1);
  w.flags.Image_Loaded = true;
  w.Pick("ComboTITLEDIP", 1);
  // Known_Port left the byte at "00", so the bit can come only from the pick.
  EXPECT_EQ(Hex_To_Int(w.model.DSPCFG_BAK) & 0x10, 0x10);
}

// With Image_Loaded off, showing a type's panel must not preset the port. The image's rates, items
// 7 and 6, differ from the preset ones, 5 and 1 for MICRELEC model 0, so a preset that ran would
// show up in the comparison.
TEST(PortPresets, WholeImageLoadKeepsTheImagesPort) {
  struct Case {
    const char* family;
    const char* release;
    const char* type;
    const char* minor;
  } cases[] = {{"V1400", "R4", "MICRELEC", "00"},
               {"V1300", "R26", "MICRELEC", "01"},
               {"V1400", "R4", "PANASONIC", "00"},
               {"V1300", "R21", "NORAND 1200", "01"},
               {"V1400", "R7", "DRESSER WAYNE", "00"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.family) + " " + c.release + " " + c.type);
    Register_Window w(c.family, c.release);
    Settings_Model& m = w.model;
    m.REGTYPE_MINOR = c.minor;
    m.UNITADDR = "01";
    m.GTITLE_NF_BAK = "00";
    m.Register_Sub_Option = "00";
    m.RX_BAUDRATE = "07";
    m.TX_BAUDRATE = "06";
    m.COMMCFG_BAK = "01";
    m.IOCFG_BAK = "26";
    // A copy, not a reference: m is the live model that a preset would write to.
    const Settings_Model loaded = m;
    w.flags.Image_Loaded = false;
    w.Show(c.type);
    w.comm->Load_COMM_Setting();
    EXPECT_EQ(m.RX_BAUDRATE, loaded.RX_BAUDRATE);
    EXPECT_EQ(m.TX_BAUDRATE, loaded.TX_BAUDRATE);
    EXPECT_EQ(m.COMMCFG_BAK, loaded.COMMCFG_BAK);
    EXPECT_EQ(m.IOCFG_BAK, loaded.IOCFG_BAK);
    EXPECT_EQ(m.REGTYPE_MINOR, loaded.REGTYPE_MINOR);
    EXPECT_EQ(w.Box("ComboCOMM(1)")->currentText(), "38400");
    EXPECT_EQ(w.Box("ComboCOMM(2)")->currentText(), "28800");
  }
}

// The counterpart of the image load: Image_Loaded is not turned off here, so showing MICRELEC with
// a stored "00" applies the preset of model 0. RX goes from 7 to 5, TX from 7 to 1, and
// COMMCFG_BAK from "04" to "03".
TEST(PortPresets, RegisterPickAfterStartUpPresetsThePortFromTheTypesPanel) {
  Register_Window w("V1400", "R4");
  w.model.REGTYPE_MINOR = "00";
  w.model.UNITADDR = "00";
  w.model.RX_BAUDRATE = "07";
  w.model.TX_BAUDRATE = "07";
  w.model.COMMCFG_BAK = "04";
  w.Show("MICRELEC");
  w.comm->Load_COMM_Setting();
  EXPECT_EQ(w.model.RX_BAUDRATE, "05");
  EXPECT_EQ(w.model.TX_BAUDRATE, "01");
  EXPECT_EQ(w.model.COMMCFG_BAK, "03");
  EXPECT_EQ(w.Box("ComboCOMM(1)")->currentText(), "19200");
  EXPECT_EQ(w.Box("ComboCOMM(3)")->currentText(), "EVEN");
}

// Auto_Rule stands in place of a fixed item and is settled by the firmware family: the same select
// gives 10 on V1400 and 8 on V1310. V1500 gets -1, which is no item.
TEST(PortPresets, AutoRuleSelectsByFamily) {
  const Preset_Select auto_rx{Preset_Box::COMM_1, Auto_Rule};
  EXPECT_EQ(Preset_Item(auto_rx, Firmware_Profile{"V1400", "R4"}), 10);
  EXPECT_EQ(Preset_Item(auto_rx, Firmware_Profile{"V1310", "R1"}), 8);
  EXPECT_EQ(Preset_Item(auto_rx, Firmware_Profile{"V1500", "R1"}), -1);
}

// When has_preset is false the remaining fields are not read. An empty iocfg means the preset has
// no value for that byte. mask tells which bits of COMMCFG_BAK the preset owns and bits their
// values, so a mask of 0 claims none.
struct Port_Case {
  const char* family;
  const char* release;
  const char* type;
  bool has_preset;
  const char* rx = "";
  const char* tx = "";
  const char* iocfg = "";
  int mask = 0;
  int bits = 0;
};

TEST(PresetPortFor, GivesThePortTheTypesModel0PresetSets) {
  const Port_Case cases[] = {
      {"V1400", "R4", "PANASONIC", true, "03", "03", "", 0x10, 0x10},
      {"V1400", "R7", "DRESSER WAYNE", true, "0A", "03", "1D", 0, 0},
      {"V1300", "R26", "DRESSER WAYNE", true, "08", "03", "", 0, 0},
      {"V1400", "R4", "TEC SLIP PRINTER EMULATE", true, "08", "03", "", 0, 0},
      {"V1324", "R21", "SHARP UP600 700", true, "08", "03", "", 0, 0},
      {"V1300", "R21", "TCI", true, "00", "01", "0A", 0x07, 0x04},
      {"V1300", "R26", "MICRELEC", true, "05", "01", "", 0x07, 0x03},
      {"V1400", "R12", "NORAND 1200", true, "02", "01", "", 0x10, 0x10},
      {"V1400", "R12", "GENERIC", false},
      {"V1400", "R12", "TEC", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.family) + " " + c.release + " " + c.type);
    const auto port = Preset_Port_For(c.family, c.release, c.type);
    ASSERT_EQ(port.has_value(), c.has_preset);
    if (!port) continue;
    EXPECT_EQ(port->RX_BAUDRATE, c.rx);
    EXPECT_EQ(port->TX_BAUDRATE, c.tx);
    EXPECT_EQ(port->IOCFG_BAK, c.iocfg);
    EXPECT_EQ(port->COMMCFG_Mask, c.mask);
    EXPECT_EQ(port->COMMCFG_Bits, c.bits);
  }
}

// The default-file generator relies on this: a default file carrying the
// preset port shows the same port whether it is loaded whole or picked.
TEST(PresetPortFor, AgreesWithWhatAPickOfTheTypeStoresOnEveryRegisterList) {
  // For each type with a preset, the port from Preset_Port_For is applied to a copy of the model
  // while the window shows the type and stores its own; the four port bytes must then match.
  std::set<std::string> seen;
  for (const Catalogue_Release& r : Catalogue_Releases()) {
    const Firmware_Profile profile{r.Family, r.Release};
    // Releases that share a list, a layout and the release-7 panels preset alike.
    const std::string group = std::string(r.Family) + std::to_string(reinterpret_cast<std::uintptr_t>(r.Load_RegList)) +
                              std::to_string(static_cast<int>(profile.Layout())) +
                              (profile.Release_Number() >= 7 ? "+" : "-");
    // insert().second is false for a group already seen, and the release is skipped before a
    // window is built for it.
    if (!seen.insert(group).second) continue;
    Register_Window window(r.Family, r.Release);
    Register_Window* w = &window;
    for (const std::string& type : window.list) {
      const auto port = Preset_Port_For(r.Family, r.Release, type);
      if (!port) continue;
      SCOPED_TRACE(std::string(r.Family) + " " + r.Release + " " + type);
      // Every preset box comes from no selection, so each preset stores.
      for (const char* box :
           {"ComboCOMM(0)", "ComboCOMM(1)", "ComboCOMM(2)", "ComboCOMM(3)", "ComboCOMM(4)", "ComboExcepRe(0)"})
        w->Quietly(box, -1);
      Settings_Model& m = w->model;
      // Zeros make the panel select model 0, which is the model Preset_Port_For describes.
      m.REGTYPE_MINOR = "00";
      m.Register_Sub_Option = "00";
      m.UNITADDR = "00";
      m.GTITLE_NF_BAK = "00";
      m.TCIADDBAK_1 = m.TCIADDBAK_2 = m.TCIADDBAK_3 = "00";
      // The start rates, item 7, are unlike the preset rates in the cases above, so a preset that
      // fails to run is noticed. In "EB" bit 0x10 is clear and the low three bits are 3: a mask of
      // 0x07 with bits 0x04 makes it "EC", and 0x10 for both makes it "FB".
      m.RX_BAUDRATE = m.TX_BAUDRATE = "07";
      m.IOCFG_BAK = "FF";
      m.COMMCFG_BAK = "EB";
      // Copied after the start values are set, so that whatever the preset leaves out is expected
      // to stay as it was: with an empty IOCFG_BAK the byte should still be "FF".
      Settings_Model expected = m;
      port->Apply(expected);
      w->Show(type);
      EXPECT_EQ(m.RX_BAUDRATE, expected.RX_BAUDRATE);
      EXPECT_EQ(m.TX_BAUDRATE, expected.TX_BAUDRATE);
      EXPECT_EQ(m.IOCFG_BAK, expected.IOCFG_BAK);
      EXPECT_EQ(m.COMMCFG_BAK, expected.COMMCFG_BAK);
    }
  }
}

}  // namespace
