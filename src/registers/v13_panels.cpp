/*
 * Builds the display tables of four firmware families. A table is a list of rows, and a row ties a
 * register type name and its index field to the steps that fill and show its panel. Nothing
 * touches the page while the tables are built: the steps run later against a Panel_Run, which
 * supplies the loaded values, the profile and the page. Small builders cover the common shapes,
 * shared rows are written once, and differences between firmware releases are passed in as
 * conditions. V13_Panel_Blocks collects the tables for the installer.
 */
#include "registers/v13_panels.h"

#include <QRadioButton>
#include <cctype>
#include <string>
#include <utility>

#include "registers/dependent_controls.h"
#include "registers/register_page.h"

using RTI = Register_Type_Index;

namespace {

// `entry` is a pointer to member: it names one field of Register_Type_Index without reading it, so
// the table can be built before the index values are known.
Panel_Case Case(std::string type, int RTI::*entry, std::vector<Step> steps) {
  return Panel_Case{std::move(type), entry, std::move(steps)};
}

Alternative When(Condition c, std::vector<Step> steps) { return Alternative{std::move(c), std::move(steps)}; }
// An empty condition marks the fallback. It is placed last in its list, after the alternatives
// that have a test.
Alternative Otherwise(std::vector<Step> steps) { return Alternative{Condition{}, std::move(steps)}; }

// A panel titled by the case, one control set from a loaded value, shown.
Panel_Case Titled_Option(std::string type, int RTI::*entry, int panel, std::string caption, std::string options) {
  // The caption is set on each run because several types share a panel, so the title left by the
  // last type could be wrong for this one.
  return Case(
      std::move(type), entry,
      {Panel_Caption(panel, std::move(caption)), Select_Option(std::move(options), Loaded::m), Show_Panel(panel)});
}
Panel_Case Titled_List(std::string type, int RTI::*entry, int panel, std::string caption, std::string list) {
  return Case(std::move(type), entry,
              {Panel_Caption(panel, std::move(caption)), Select_Item(std::move(list), Loaded::m), Show_Panel(panel)});
}
// For panels that no other row here uses: there is no caption step, so the panel keeps the title
// it has.
Panel_Case Design_Option(std::string type, int RTI::*entry, int panel, std::string options) {
  return Case(std::move(type), entry, {Select_Option(std::move(options), Loaded::m), Show_Panel(panel)});
}

// The IP address and information flags (panel 30), or the address alone
// (panel 21, early V1300 releases).
std::vector<Step> Tcpip_Info_Steps() {
  // Octets 1 to 4 go to members 4 to 7 of ComboTCPIP, because members 0 to 3 belong to the smaller
  // panel 21. Swapping the two ranges would fill the panel that is not shown.
  return {Show_Panel(30), Select_Item("ComboTCPIP(4)", Ip_Octet(1)), Select_Item("ComboTCPIP(5)", Ip_Octet(2)),
          Select_Item("ComboTCPIP(6)", Ip_Octet(3)), Select_Item("ComboTCPIP(7)", Ip_Octet(4)),
          // Each flag's handler writes back its own bit only, so the bits
          // read at the start are those a fresh read would give.
          Select_Item("ComboTCPINFO(0)", Bit_Of_M(0)), Select_Item("ComboTCPINFO(1)", Bit_Of_M(1)),
          Select_Item("ComboTCPINFO(2)", Bit_Of_M(2)), Select_Item("ComboTCPINFO(3)", Bit_Of_M(3))};
}
std::vector<Step> Tcpip_Address_Steps() {
  return {Show_Panel(21), Select_Item("ComboTCPIP(0)", Ip_Octet(1)), Select_Item("ComboTCPIP(1)", Ip_Octet(2)),
          Select_Item("ComboTCPIP(2)", Ip_Octet(3)), Select_Item("ComboTCPIP(3)", Ip_Octet(4))};
}

// For the families where the type has a single panel whatever the release.
Panel_Case Tcpip() { return Case("TCPIP", &RTI::RegIdx_TCPIP, Tcpip_Info_Steps()); }

// V1300: the panel by the release its last two characters give.
Panel_Case Tcpip_V1300() {
  // The release is read from the profile when the step runs, so the choice of panel cannot be made
  // while the table is built.
  return Case("TCPIP", &RTI::RegIdx_TCPIP, {Special([](Panel_Run& run) {
                int n = 0;
                // A release that does not end in two digits shows neither panel, and the step
                // reports false.
                if (!V1300_Release_Digits(run.profile.Firmware_Release, n)) return false;
                // A release ending in 15 gets the address alone on panel 21; one ending in 16 gets
                // panel 30 with the flags as well.
                return Run_Steps(n >= 16 ? Tcpip_Info_Steps() : Tcpip_Address_Steps(), run);
              })});
}

// The order is reversed: t1 goes to member 2, t2 to member 1 and t3 to member 0. Called with
// "ComboTCI_ID", the first step picks in "ComboTCI_ID(2)".
std::vector<Step> Address_Digits(const std::string& list) {
  return {Select_Item(list + "(2)", Loaded::t1), Select_Item(list + "(1)", Loaded::t2),
          Select_Item(list + "(0)", Loaded::t3)};
}

// Joins two step lists and keeps their order. The first is taken by value and extended, the second
// is copied, so calls can be nested.
std::vector<Step> Then(std::vector<Step> a, const std::vector<Step>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The list is refilled on each run because two types share it with different entries. Filling has
// to come before the pick, which refers to the new entries.
Panel_Case Dip_Mixed(std::string type, int RTI::*entry, std::vector<std::string> items) {
  return Case(std::move(type), entry,
              {Fill_List("ComboDIPMIXED", std::move(items)), Select_Item("ComboDIPMIXED", Loaded::m), Show_Panel(7)});
}

// Panel 26 serves two types; each sets the three option captions it needs.
Panel_Case Option_Captions_26(std::string type, int RTI::*entry, std::string caption,
                              std::vector<std::string> captions) {
  std::vector<Step> steps{Panel_Caption(26, std::move(caption))};
  // Caption i goes to member i of OpNUCP. Three captions make a row of six steps: the panel title,
  // members 0 to 2, the pick and the showing of the panel.
  for (std::size_t i = 0; i < captions.size(); ++i)
    steps.push_back(Set_Caption("OpNUCP(" + std::to_string(i) + ")", captions[i]));
  steps.push_back(Select_Option("OpNUCP", Loaded::m));
  steps.push_back(Show_Panel(26));
  return Case(std::move(type), entry, std::move(steps));
}

// The SHARP options where the firmware renumbers the models: the option
// whose code is the stored one.
Step Sharp_Renumbered() {
  // Here the loaded value is a code and not an option number, so Sharp_V13_Option translates it
  // first. A negative result, or a number without a control on the page, checks nothing and
  // reports false.
  return Special([](Panel_Run& run) {
    const int k = Dependent_Controls::Sharp_V13_Option(run.values.m);
    QRadioButton* option = k >= 0 ? run.page.Option("OpSharp", k) : nullptr;
    if (option == nullptr) return false;
    option->setChecked(true);
    return true;
  });
}

// Both branches set the same option group and differ only in how they read the loaded value. The
// caller's condition decides: V1300 renumbers from release 26, while V1310 passes Always and never
// reaches the fallback.
Panel_Case Sharp(Condition renumbered) {
  return Case(
      "SHARP", &RTI::RegIdx_SHARP,
      {Panel_Caption(14, "SHARP MODEL"),
       Choose({When(std::move(renumbered), {Sharp_Renumbered()}), Otherwise({Select_Option("OpSharp", Loaded::m)})}),
       Show_Panel(14)});
}

// EPSON GENERIC shows the code its handler stores on these families, the
// model code; the releases that know "GRAPHIC FILTER" show that option.
Panel_Case Epson_Generic(Condition graphic_filter) {
  // The option is picked before member 9 is made visible. There is no fallback, so on a release
  // that fails the condition this row leaves that member's visibility alone.
  return Case("EPSON GENERIC", &RTI::RegIdx_EPSON_GENERIC,
              {Select_Option("OpRI_QT2", Loaded::m),
               Choose({When(std::move(graphic_filter), {Show_Control("OpRI_QT2(9)")})}), Show_Panel(24)});
}

// V1300 passes a condition for release 23 and later, V1310 passes Always. A release that fails it
// still gets the panel, without the step that shows member 5.
Panel_Case Gilbarco(Condition passport_xml) {
  return Case("GILBARCO", &RTI::RegIdx_GILBARCO,
              {Panel_Caption(6, "GILBRACO"), Select_Option("OpGilbraco", Loaded::m),
               // The panel starts from its design, XML controls hidden: they
               // follow the model even when it was already checked.
               Call_Routine("Gilbraco_XML_Controls", Loaded::m),
               Choose({When(std::move(passport_xml), {Show_Control("OpGilbraco(5)")})}), Show_Panel(6)});
}

// The rows the families share.
Panel_Case Addressable_Orx() {
  return Titled_List("ADDRESSABLE ORX", &RTI::RegIdx_ADDRESSABLE_ORX, 0, "SET ADDRESS", "ComboAddress");
}
Panel_Case Dresser_Wayne() {
  return Titled_Option("DRESSER WAYNE", &RTI::RegIdx_DRESSER_WAYNE, 3, "DRESSER WAYNE SETTING", "OpDYWAYE");
}
Panel_Case Ibm3151() {
  return Dip_Mixed("IBM3151 TERMINAL", &RTI::RegIdx_IBM3151_TERMINAL, {"RECEIPT", "JOURNAL", "MIXED"});
}
// Panel 1 and ComboDisplay are shared by several types, two of them in the V1300 table beside this
// one. The caption is what tells them apart.
Panel_Case Ibm_Rds() { return Titled_List("IBM RDS", &RTI::RegIdx_IBM_RDS, 1, "IBM RDS SET DISPLAY", "ComboDisplay"); }
// The routine is called last, after the option is set and the panel is up. Its number is a filler,
// since the installed routine ignores it.
Panel_Case Micros() {
  return Case("MICROS", &RTI::RegIdx_MICROS,
              {Panel_Caption(9, "MICROS"), Select_Option("OpMicros", Loaded::m), Show_Panel(9),
               Call_Routine("Show_Micros_Menu", Fixed(0))});
}
Panel_Case Ncr() { return Titled_Option("NCR", &RTI::RegIdx_NCR, 10, "NCR MODEL", "OpNCR"); }
// The V1300 and V1310 lists record their "NIXDORF BEETLE" as the BEETLE 50 type.
Panel_Case Nixdorf_Beetle_11() {
  return Titled_Option("NIXDORF BEETLE", &RTI::RegIdx_BEETLE_50_PRINTERS, 11, "NIXDORF BEETLE", "OpBEETLE");
}
// Two loaded values feed the two lists: g the first and m the second.
Panel_Case Panasonic() {
  return Case("PANASONIC", &RTI::RegIdx_PANASONIC,
              {Panel_Caption(13, "PANASONIC"), Select_Item("ComboPana(0)", Loaded::g),
               Select_Item("ComboPana(1)", Loaded::m), Show_Panel(13)});
}
Panel_Case Suntronic() { return Titled_Option("SUNTRONIC", &RTI::RegIdx_SUNTRONIC, 16, "SUNTRONIC", "OpSun"); }
Panel_Case Verifone() { return Titled_Option("VERIFONE", &RTI::RegIdx_VERIFONE, 19, "VERIFONE", "OpVerifone"); }
Panel_Case Up3000() {
  return Case("UP3000 3300", &RTI::RegIdx_UP3000_3300,
              {Panel_Caption(20, "UP3000/UP3300"), Show_Panel(20), Select_Item("ComboAddr", Loaded::m)});
}
// Uses panel 26 and the OpNUCP options, as the printer row of V1324 does. Both can be in one
// family because each sets all three captions again.
Panel_Case Weigh_Scale() {
  return Option_Captions_26("WEIGH SCALE", &RTI::RegIdx_WEIGH_SCALE, "WEIGH SCALE SETTING",
                            {"AVERY", "MOLENS", "LEON LD5204"});
}
// The first list has a fixed pick at entry 0, and the loaded value goes to the second. The two
// rows after this one follow the same pattern on their own panels.
Panel_Case Tec_Slip() {
  return Case("TEC SLIP PRINTER EMULATE", &RTI::RegIdx_TEC_SLIP_PRINTER_EMULATE,
              {Select_Item("ComboTEC(0)", Fixed(0)), Select_Item("ComboTEC(1)", Loaded::m), Show_Panel(31)});
}
Panel_Case Casio_Tk500() {
  return Case("CASIO TK-T500", &RTI::RegIdx_CASIO_TK_T500,
              {Select_Item("ComboTk500(0)", Fixed(0)), Select_Item("ComboTk500(1)", Loaded::m), Show_Panel(22)});
}
Panel_Case Casio_Te2200() {
  return Case("CASIO TE-2200", &RTI::RegIdx_CASIO_TE_2200,
              {Select_Item("ComboTE2200(0)", Fixed(0)), Select_Item("ComboTE2200(1)", Loaded::m), Show_Panel(29)});
}
Panel_Case Beetle_50() {
  return Titled_Option("BEETLE 50 PRINTERS", &RTI::RegIdx_BEETLE_50_PRINTERS, 11, "Beetle/50 Printers SETTING",
                       "OpBEETLE");
}
Panel_Case Clarity_Epos() {
  // The terminal is read before the list moves to "ALL", so the stored
  // number is what the second pick writes back.
  return Case("CLARITY EPOS", &RTI::RegIdx_CLARITY_EPOS,
              {Select_Item("ComboCLARITYEPOS", Fixed(0)), Select_Item("ComboCLARITYEPOS", Loaded::u), Show_Panel(23)});
}
// The caption is a parameter because V1300 titles the panel differently from V1324 and V1334; the
// rest of the row is the same.
Panel_Case Edacom(std::string caption) {
  return Titled_Option("EDACOM", &RTI::RegIdx_EDACOM, 4, std::move(caption), "OpEDA");
}
// A different row from Nixdorf_Beetle_11 under the same type name: it has its own index field,
// panel 25 and the OpNIXDORF options. V1324 and V1334 use this one.
Panel_Case Nixdorf_Beetle_25() {
  return Titled_Option("NIXDORF BEETLE", &RTI::RegIdx_NIXDORF_BEETLE, 25, "NIXDORF BEETLE SETTING", "OpNIXDORF");
}
Panel_Case Sharp_750() {
  return Titled_List("SHARP 750 ER-01PU", &RTI::RegIdx_SHARP_750_ER_01PU, 1, " SHARP 750 ER-01PU SET DISPLAY",
                     "ComboDisplay");
}
Panel_Case Sharp_A410() { return Design_Option("SHARP ER-A410 420", &RTI::RegIdx_SHARP_ER_A410_420, 27, "OpA410"); }
Panel_Case Sharp_Up600() { return Design_Option("SHARP UP600 700", &RTI::RegIdx_SHARP_UP600_700, 28, "OpSHARPUP600"); }
// Shares panel 0 and ComboAddress with Addressable_Orx, and V1334 lists both, so each must set its
// own title.
Panel_Case Spedi() {
  return Titled_List("SPEDI CCTV", &RTI::RegIdx_SPEDI_CCTV, 0, "SPEDI CCTV SET ADDRESS", "ComboAddress");
}
// Panel 25 and its options again serve another type, so the title has to be set here too.
Panel_Case Tkmaxx() { return Titled_Option("TKMAXX", &RTI::RegIdx_TKMAXX, 25, "TKMAXX SETTING", "OpNIXDORF"); }

// Fills a condition parameter for families where the feature does not depend on the release. It
// ignores the run it is given.
Condition Always() {
  return [](const Panel_Run&) { return true; };
}

}  // namespace

// Reads the last two characters as a number: an ending of "07" gives 0 * 10 + 7 = 7, and "26"
// gives 26. A text shorter than two characters or with another character in either place returns
// false and leaves n unchanged.
bool V1300_Release_Digits(const std::string& release, int& n) {
  if (release.size() < 2) return false;
  // isdigit is undefined for negative values other than EOF, and a plain char can be negative,
  // hence the unsigned type.
  const unsigned char a = static_cast<unsigned char>(release[release.size() - 2]);
  const unsigned char b = static_cast<unsigned char>(release[release.size() - 1]);
  if (!std::isdigit(a) || !std::isdigit(b)) return false;
  n = (a - '0') * 10 + (b - '0');
  return true;
}

// The family with the most release-dependent rows: the address panel changes at 16, an extra
// option appears from 23 and the model numbers change from 26. Each test is made when the row
// runs, so one table serves all its releases.
Family_Block V1300_Panel_Block() {
  std::vector<Panel_Case> c;
  c.push_back(Tcpip_V1300());
  c.push_back(Addressable_Orx());
  c.push_back(Titled_List("ADS", &RTI::RegIdx_ADS, 1, "ADS SET DISPLAY", "ComboDisplay"));
  c.push_back(Titled_Option("DELTA SONO 3.1", &RTI::RegIdx_DELTA_SONO_3_1, 2, "DELTA SETTING", "OpDelta"));
  c.push_back(Dresser_Wayne());
  c.push_back(Edacom("SET MODEL"));
  c.push_back(Titled_List("FUJITSU 9920", &RTI::RegIdx_FUJITSU_9920, 1, "FUJITSU 9920 SET DISPLAY", "ComboDisplay"));
  // The two lists take different loaded values, m for ComboDeviceADD and g for ComboDeviceGas.
  c.push_back(Case("GASBOY", &RTI::RegIdx_GASBOY,
                   {Panel_Caption(5, "GASBOY SETTING"), Select_Item("ComboDeviceADD", Loaded::m),
                    Select_Item("ComboDeviceGas", Loaded::g), Show_Panel(5)}));
  c.push_back(Gilbarco(Release_At_Least(23)));
  c.push_back(Ibm3151());
  c.push_back(Ibm_Rds());
  // The value m selects the option group and u the option in it. With m = 0 and u = 2 the pick
  // goes to OpMicrelec; with m = 1 and u = 2 it goes to OpMicrelec9500.
  c.push_back(Case("MICRELEC", &RTI::RegIdx_MICRELEC,
                   {Panel_Caption(8, "MICRELEC MODE"),
                    Choose({When(Value_Is(Loaded::m, 0), {Select_Option("OpMicrelec", Loaded::u)}),
                            Otherwise({Select_Option("OpMicrelec9500", Loaded::u)})}),
                    Show_Panel(8)}));
  c.push_back(Micros());
  c.push_back(Ncr());
  c.push_back(Nixdorf_Beetle_11());
  // Three lists on one panel, fed by three separate loaded values: m, g and d.
  c.push_back(
      Case("NORAND 1200", &RTI::RegIdx_NORAND_1200,
           {Panel_Caption(12, "NORAND"), Select_Item("ComboWoring", Loaded::m), Select_Item("ComboTITLEDIP", Loaded::g),
            Select_Item("ComboCONSOLEID", Loaded::d), Show_Panel(12)}));
  c.push_back(Panasonic());
  c.push_back(Sharp(Release_At_Least(26)));
  c.push_back(Titled_List("SICOM", &RTI::RegIdx_SICOM, 15, "SICOM", "ComboSICOM"));
  c.push_back(Suntronic());
  // The nested Then calls give five steps in order: the title, the three address lists and the
  // showing of the panel.
  c.push_back(Case("TCI", &RTI::RegIdx_TCI,
                   Then({Panel_Caption(17, "TCI ADDRESS")}, Then(Address_Digits("ComboTCI_ID"), {Show_Panel(17)}))));
  // Six steps here: the model pick from m comes between the title and the three address lists.
  c.push_back(Case("UNIWELL UN4025", &RTI::RegIdx_UNIWELL_UN4025,
                   Then({Panel_Caption(18, "UNIWELL"), Select_Item("ComboUni", Loaded::m)},
                        Then(Address_Digits("ComboUNI_ID"), {Show_Panel(18)}))));
  c.push_back(Verifone());
  c.push_back(Up3000());
  c.push_back(Case("SENSORS", &RTI::RegIdx_SENSORS,
                   {Show_Panel(50), Select_Single("SenOP"), Select_Item("ST6105C", Loaded::s)}));
  return Family_Block{"V1300", std::move(c)};
}

// Two rows that V1300 ties to a release are unconditional here and pass Always; only the row built
// by Epson_Generic still has a release test.
Family_Block V1310_Panel_Block() {
  std::vector<Panel_Case> c;
  c.push_back(Tcpip());
  c.push_back(Addressable_Orx());
  c.push_back(Dresser_Wayne());
  c.push_back(Ibm3151());
  c.push_back(Ibm_Rds());
  c.push_back(Micros());
  c.push_back(Ncr());
  c.push_back(Nixdorf_Beetle_11());
  c.push_back(Panasonic());
  c.push_back(Suntronic());
  c.push_back(Verifone());
  c.push_back(Up3000());
  c.push_back(Sharp(Always()));
  c.push_back(Weigh_Scale());
  c.push_back(Tec_Slip());
  c.push_back(Casio_Tk500());
  c.push_back(Casio_Te2200());
  c.push_back(Epson_Generic(Release_At_Least(24)));
  c.push_back(Design_Option("POLE DISPLAY", &RTI::RegIdx_POLE_DISPLAY, 53, "OpPoleDisplay"));
  c.push_back(Titled_List("NE134 COUNTER", &RTI::RegIdx_NE134_COUNTER, 51, "SET ADDRESS", "ComboNE134"));
  c.push_back(Design_Option("VISHAY WEIGHBRIDGE", &RTI::RegIdx_VISHAY_WEIGHBRIDGE, 52, "OpVWEIGHBRIDGE"));
  c.push_back(Gilbarco(Always()));
  return Family_Block{"V1310", std::move(c)};
}

// Takes the release-tested form of Epson_Generic, as V1310 does, but the panel 25 row for the type
// that V1310 shows on panel 11.
Family_Block V1324_Panel_Block() {
  std::vector<Panel_Case> c;
  c.push_back(Tcpip());
  c.push_back(Beetle_50());
  c.push_back(Casio_Tk500());
  c.push_back(Casio_Te2200());
  c.push_back(Clarity_Epos());
  c.push_back(Dresser_Wayne());
  c.push_back(Edacom("EDACOM MODEL SETTING "));
  c.push_back(Epson_Generic(Release_At_Least(24)));
  c.push_back(Nixdorf_Beetle_25());
  c.push_back(Option_Captions_26("NUCLEUS PRINTER", &RTI::RegIdx_NUCLEUS_PRINTER, "NUCLEUS PRINTER SETTING",
                                 {"STANDARD (Both)", "PRINTER WITH POLE", "POLE VIA PRINTER"}));
  // This row has no Show_Panel step: it only sets ComboDIP(1) to 0.
  c.push_back(Case("ODOMETER", &RTI::RegIdx_ODOMETER, {Select_Outside("ComboDIP(1)", Fixed(0))}));
  // The third type in this table on panel 25 with the OpNIXDORF options; the titles keep them
  // apart.
  c.push_back(Titled_Option("OMEGA 2000", &RTI::RegIdx_OMEGA_2000, 25, "OMEGA 2000 SETTING", "OpNIXDORF"));
  // Refills the list that Ibm3151 uses in other families, with its own three entries in the order
  // the loaded value counts them.
  c.push_back(Dip_Mixed("SCHLUMBERGER", &RTI::RegIdx_SCHLUMBERGER, {"RECEIPT", "C .D. U", "CDU(2L)"}));
  c.push_back(Sharp_750());
  c.push_back(Sharp_A410());
  c.push_back(Sharp_Up600());
  c.push_back(Spedi());
  c.push_back(Tkmaxx());
  c.push_back(Weigh_Scale());
  c.push_back(Tec_Slip());
  return Family_Block{"V1324", std::move(c)};
}

// Close to V1324, with five of its rows left out and Addressable_Orx added. Epson_Generic is
// unconditional here, so its extra option shows on every release.
Family_Block V1334_Panel_Block() {
  std::vector<Panel_Case> c;
  c.push_back(Tcpip());
  c.push_back(Beetle_50());
  c.push_back(Casio_Tk500());
  c.push_back(Casio_Te2200());
  c.push_back(Clarity_Epos());
  c.push_back(Edacom("EDACOM MODEL SETTING "));
  c.push_back(Nixdorf_Beetle_25());
  c.push_back(Sharp_750());
  c.push_back(Sharp_A410());
  c.push_back(Sharp_Up600());
  c.push_back(Spedi());
  c.push_back(Tkmaxx());
  c.push_back(Weigh_Scale());
  c.push_back(Tec_Slip());
  c.push_back(Addressable_Orx());
  c.push_back(Epson_Generic(Always()));
  return Family_Block{"V1334", std::move(c)};
}

// Builds fresh tables on each call and returns them by value, so the installer can move the blocks
// out. A new family reaches the page only if its block is listed here.
std::vector<Family_Block> V13_Panel_Blocks() {
  return {V1300_Panel_Block(), V1310_Panel_Block(), V1324_Panel_Block(), V1334_Panel_Block()};
}
