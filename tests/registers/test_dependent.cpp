// Register options whose choice shows dependent controls, depends on the
// firmware, or shares one setting with other controls.
#include <gtest/gtest.h>

#include <string>

#include "registers/dependent_controls.h"
#include "settings/hex_codecs.h"
#include "test_preset_window.h"

namespace {

// A fresh window clicks one Sharp option and the code left in REGTYPE_MINOR is compared. On V1300
// R27 option 9 stores "05" and option 5 stores "06": the last option takes code 5 and the ones
// from 5 to 8 move up by one. V1300 R23 stores the plain number, 8 as "08" and 9 as "09", while
// R26 stores option 8 as "09".
TEST(DependentControls, SharpOptionCodesByFamilyAndRelease) {
  struct Case {
    const char* family;
    const char* release;
    int option;
    const char* code;
  } cases[] = {
      {"V1300", "R27", 9, "05"}, {"V1300", "R27", 5, "06"}, {"V1300", "R26", 8, "09"}, {"V1300", "R23", 8, "08"},
      {"V1300", "R23", 9, "09"}, {"V1310", "R1", 4, "04"},  {"V1310", "R1", 9, "05"},  {"V1400", "R4", 8, "08"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.family) + " " + c.release + " option " + std::to_string(c.option));
    Register_Window w(c.family, c.release);
    // "FF" is none of the expected codes, so a click that stores nothing fails the row.
    w.model.REGTYPE_MINOR = "FF";
    w.Click("OpSharp(" + std::to_string(c.option) + ")");
    EXPECT_EQ(w.model.REGTYPE_MINOR, c.code);
  }
  // The renumbering is the same rule both ways and stores nothing past it.
  for (int k = 0; k < 10; ++k)
    EXPECT_EQ(Dependent_Controls::Sharp_V13_Option(Dependent_Controls::Sharp_V13_Code(k)), k);
  // Codes and options run from 0 to 9. Ten is the first value past them, and both directions
  // answer it with -1.
  EXPECT_EQ(Dependent_Controls::Sharp_V13_Code(10), -1);
  EXPECT_EQ(Dependent_Controls::Sharp_V13_Option(10), -1);
}

// Option 9 tells the two numberings apart: renumbered it stores "05", plain it stores "09". V1324
// changes between R24 and R25, and V1334 is renumbered at R1.
TEST(DependentControls, SharpRenumberingOnV1324And1334FromTheExtendedLayout) {
  struct Case {
    const char* family;
    const char* release;
    const char* code;
  } cases[] = {{"V1324", "R25", "05"}, {"V1324", "R24", "09"}, {"V1334", "R1", "05"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.family) + " " + c.release);
    Register_Window w(c.family, c.release);
    // The handler is called directly with index 9, so the row checks the stored code without going
    // through an option button.
    Register_Extensions_Of(*w.page).dependent->OpSharp_Click(9);
    EXPECT_EQ(w.model.REGTYPE_MINOR, c.code);
  }
}

// The list number is the bit number and the picked item is the bit's new value. "05" is binary
// 0101: item 1 in list 1 sets bit 1 and gives 0111, "07"; item 0 in list 0 then clears bit 0 and
// gives 0110, "06". The other bits must survive each pick.
TEST(DependentControls, TcpipFlagsAreBitsOfTheModelCodeAndOctetsGoToTheAddress) {
  Register_Window w("V1400", "R7");
  w.model.REGTYPE_MINOR = "05";
  w.Pick("ComboTCPINFO(1)", 1);
  EXPECT_EQ(w.model.REGTYPE_MINOR, "07");
  w.Pick("ComboTCPINFO(0)", 0);
  EXPECT_EQ(w.model.REGTYPE_MINOR, "06");
  w.Pick("ComboTCPINFO(0)", -1);  // no selection stores nothing
  EXPECT_EQ(w.model.REGTYPE_MINOR, "06");

  const int octets[4] = {192, 168, 1, 20};
  for (int first : {0, 4}) {  // either panel's members
    SCOPED_TRACE(first);
    // The second round expects the same four values as the first, so they are overwritten here.
    // Otherwise the values left by controls 0 to 3 would let controls 4 to 7 pass without storing
    // anything.
    for (int i = 1; i <= 4; ++i) w.model.IPADDRESS[static_cast<std::size_t>(i)] = "FF";
    for (int i = 0; i < 4; ++i) w.Pick("ComboTCPIP(" + std::to_string(first + i) + ")", octets[i]);
    EXPECT_EQ(w.model.IPADDRESS[1], "C0");
    EXPECT_EQ(w.model.IPADDRESS[2], "A8");
    EXPECT_EQ(w.model.IPADDRESS[3], "01");
    EXPECT_EQ(w.model.IPADDRESS[4], "14");
  }
}

// The controls count from the left but the settings count from the right: control 0, the leftmost
// digit, goes to TCIADDBAK_3 and control 2 to TCIADDBAK_1.
TEST(DependentControls, DeviceIdDigitsFromLeftToRight) {
  Register_Window w("V1300", "R21");
  w.Pick("ComboUNI_ID(0)", 1);
  w.Pick("ComboUNI_ID(1)", 2);
  w.Pick("ComboUNI_ID(2)", 3);
  EXPECT_EQ(w.model.TCIADDBAK_3, "01");
  EXPECT_EQ(w.model.TCIADDBAK_2, "02");
  EXPECT_EQ(w.model.TCIADDBAK_1, "03");
}

TEST(DependentControls, SubPanelsFollowTheModelAndShowTheStoredSubOption) {
  Register_Window w("V1400", "R12");
  Settings_Model& m = w.model;

  // The sub-option is set before the click because the click picks the matching item from it. "01"
  // is JOURNAL in both RDSCombo and IBMCombo, and it must still be stored after the pick.
  m.Register_Sub_Option = "01";
  w.Click("IBMOP(4)");  // RDS
  EXPECT_EQ(m.REGTYPE_MINOR, "04");
  EXPECT_TRUE(w.Shown("IBMFrame"));
  EXPECT_TRUE(w.Shown("RDSCombo"));
  EXPECT_FALSE(w.Shown("IBMCombo"));
  EXPECT_EQ(w.Box("RDSCombo")->currentText(), "JOURNAL");
  EXPECT_EQ(m.Register_Sub_Option, "01");
  w.Click("IBMOP(8)");  // 4610TF6 takes the label's place
  EXPECT_FALSE(w.Shown("Label82(0)"));
  EXPECT_TRUE(w.Shown("Combo4610TF6"));
  EXPECT_FALSE(w.Shown("RDSCombo"));
  w.Click("IBMOP(0)");
  EXPECT_TRUE(w.Shown("Label82(0)"));
  EXPECT_EQ(w.Box("IBMCombo")->currentText(), "JOURNAL");
  w.Click("IBMOP(2)");  // 46XX
  EXPECT_FALSE(w.Shown("IBMFrame"));

  // A sub-option the list lacks selects nothing; the frame still follows.
  m.Register_Sub_Option = "03";
  // The list still holds JOURNAL from the first click. Starting it at -1 makes the later check
  // prove that code 3 selects nothing.
  w.Quietly("RDSCombo", -1);
  w.Click("IBMOP(4)");
  EXPECT_TRUE(w.Shown("IBMFrame"));
  EXPECT_EQ(w.Box("RDSCombo")->List_Index(), -1);
  EXPECT_EQ(m.Register_Sub_Option, "03");

  // One byte serves both nested groups: "01" checks POS50OP(1) under model 1 and TEAMOP(1) under
  // model 0.
  m.Register_Sub_Option = "01";
  w.Click("ICLOP(1)");
  EXPECT_EQ(m.REGTYPE_MINOR, "01");
  EXPECT_TRUE(w.Option("POS50OP(1)")->isChecked());
  EXPECT_TRUE(w.Shown("POS5000"));
  EXPECT_FALSE(w.Shown("POS2000"));
  w.Click("ICLOP(0)");
  EXPECT_TRUE(w.Option("TEAMOP(1)")->isChecked());
  EXPECT_TRUE(w.Option("ICLOP(0)")->isChecked());  // nested groups keep their own choice
  EXPECT_TRUE(w.Shown("POS2000"));
  EXPECT_FALSE(w.Shown("POS5000"));

  // Model 1 checks the nested option numbered by the byte, here 2. Model 3 hides the frame but
  // must leave "02" stored.
  m.Register_Sub_Option = "02";
  w.Click("NCROP(1)");
  EXPECT_TRUE(w.Shown("NCRFrame"));
  EXPECT_TRUE(w.Option("JRNLRCPT_SLP_OP(2)")->isChecked());
  w.Click("NCROP(3)");
  EXPECT_FALSE(w.Shown("NCRFrame"));
  EXPECT_EQ(m.REGTYPE_MINOR, "03");
  EXPECT_EQ(m.Register_Sub_Option, "02");

  m.Register_Sub_Option = "01";
  w.Click("NIXDORF14OP(1)");
  EXPECT_TRUE(w.Shown("NIXDORFrm"));
  EXPECT_FALSE(w.Shown("BEETLEFrm"));
  EXPECT_TRUE(w.Option("NIXDORF14OPSelect(1)")->isChecked());
  w.Click("NIXDORF14OP(0)");
  EXPECT_TRUE(w.Shown("BEETLEFrm"));
  EXPECT_FALSE(w.Shown("NIXDORFrm"));
  EXPECT_TRUE(w.Option("BEETLEOp(1)")->isChecked());
}

TEST(DependentControls, GilbarcoXmlControlsOnTheReleasesThatHaveThem) {
  struct Case {
    const char* family;
    const char* release;
    bool xml;
  } cases[] = {{"V1310", "R1", true}, {"V1300", "R27", true}, {"V1300", "R26", false}, {"V1400", "R7", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.family) + " " + c.release);
    Register_Window w(c.family, c.release);
    // "01" is the ON item of ComboXML. It has to be stored before the click that shows the list.
    w.model.Register_Sub_Option = "01";
    w.Click("OpGilbraco(5)");
    EXPECT_EQ(w.model.REGTYPE_MINOR, "05");
    for (const char* name : {"Label84", "Label85", "ComboXML"}) EXPECT_EQ(w.Shown(name), c.xml) << name;
    if (c.xml) {
      EXPECT_EQ(w.Box("ComboXML")->currentText(), "ON");
    }
    // The list belongs to option 5, so moving to option 4 must hide it again on the releases that
    // have it.
    w.Click("OpGilbraco(4)");
    EXPECT_EQ(w.model.REGTYPE_MINOR, "04");
    EXPECT_FALSE(w.Shown("ComboXML"));
  }
}

// On V1400 the choice goes to REGTYPE_MINOR at R6 and to Register_Sub_Option at R7 and R11. The
// V1324 and V1334 rows use REGTYPE_MINOR.
TEST(DependentControls, PrinterAndEpsonChoicesGoToTheSettingOfTheFirmware) {
  struct Case {
    const char* family;
    const char* release;
    const char* option;
    const char* minor;
    const char* sub;
  } cases[] = {
      {"V1400", "R7", "OpNIXDORF(1)", "FF", "01"},  {"V1400", "R6", "OpNIXDORF(1)", "01", "FF"},
      {"V1324", "R26", "OpNIXDORF(1)", "01", "FF"}, {"V1400", "R11", "OpRI_QT2(3)", "FF", "03"},
      {"V1400", "R6", "OpRI_QT2(3)", "03", "FF"},   {"V1334", "R1", "OpRI_QT2(3)", "03", "FF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.family) + " " + c.release + " " + c.option);
    Register_Window w(c.family, c.release);
    // Both settings start at "FF", so the one that should not be written can be seen to be
    // untouched.
    w.model.REGTYPE_MINOR = "FF";
    w.model.Register_Sub_Option = "FF";
    w.Click(c.option);
    EXPECT_EQ(w.model.REGTYPE_MINOR, c.minor);
    EXPECT_EQ(w.model.Register_Sub_Option, c.sub);
  }
}

}  // namespace
