/*
 * Describes, as data, what the V1400 settings window does for each register type. Each case ties a
 * type's text and its index member to an ordered list of steps, and small helpers build the lists
 * that several types share. Panels and controls are reused between types, so a case sets the
 * caption, entries or visibility that another type may have left different. Tests on the release
 * or on loaded values are stored inside Choose steps instead of being decided while the list is
 * built.
 */
#include "registers/v1400_panels.h"

#include "registers/panel_writes.h"

#include <string>
#include <utility>
#include <vector>

using RTI = Register_Type_Index;

// The entry is a pointer to an int member of Register_Type_Index, so a case says which index it
// belongs to without holding its number.
static Panel_Case Case(std::string type, int RTI::*entry, std::vector<Step> steps) {
  return Panel_Case{std::move(type), entry, std::move(steps)};
}

static Alternative When(Condition c, std::vector<Step> steps) { return Alternative{std::move(c), std::move(steps)}; }
// An empty Condition carries no test, so this alternative comes last in each Choose that has one;
// the When entries before it must be tried first.
static Alternative Otherwise(std::vector<Step> steps) { return Alternative{Condition{}, std::move(steps)}; }

// The address panel of the UNIWELL family of types, filled from the stored ID digits.
static std::vector<Step> Address_Digits(const std::string& list) {
  // The control numbers run against the loaded values: for "ComboTCI_ID", t1 goes to
  // ComboTCI_ID(2), t2 to (1) and t3 to (0).
  return {Select_Item(list + "(2)", Loaded::t1), Select_Item(list + "(1)", Loaded::t2),
          Select_Item(list + "(0)", Loaded::t3)};
}

// The first list is taken by value so it can be extended and returned; the second is copied behind
// it. Step order is kept, so nested calls read in the order the steps are listed.
static std::vector<Step> Then(std::vector<Step> a, const std::vector<Step>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Types on the shared address panel 18 (V1400 from release 7).
static std::vector<Step> Address_Panel_Type(const std::string& caption) {
  // Panel 18 also serves UNIWELL, which places it at 5700 instead of 2400 and clears its caption,
  // so position and caption are both set here for each type.
  return Then({Place_Panel(18, Twips_Rect{4800, 2400, -1, -1}), Panel_Caption(18, caption),
               Select_Item("ComboUniFor14R7up", Loaded::s), Show_Control("ComboUniFor14R7up")},
              Then(Address_Digits("ComboUNI_ID"), {Show_Panel(18)}));
}

// One of the types sharing panel 42: its title and height, its option captions.
static std::vector<Step> Shared_Model_Panel(const std::string& caption, int height,
                                            const std::vector<std::string>& captions) {
  // The caption list drives the rest: entry i belongs to control JCMOp(i), so the order of the
  // captions must agree with the numbers stored in m. Panel 42 needs its title and height set each
  // time because five types share it.
  std::vector<Step> steps = {Panel_Caption(42, caption), Place_Panel(42, Twips_Rect{-1, -1, 2655, height}),
                             Select_Option("JCMOp", Loaded::m)};
  for (std::size_t i = 0; i < captions.size(); ++i) {
    steps.push_back(Set_Caption("JCMOp(" + std::to_string(i) + ")", captions[i]));
  }
  // Showing the offered options is needed because a two-option type hides JCMOp(2) and JCMOp(3).
  // Without it, JCM chosen after OMRON would lack its last two options.
  for (std::size_t i = 0; i < captions.size(); ++i) steps.push_back(Show_Control("JCMOp(" + std::to_string(i) + ")"));
  // Four options: hide what this type does not offer (the three-option
  // type leaves its fourth as the design has it).
  if (captions.size() == 2) {
    // OMRON, PAR and PROSPER pass two captions and get these steps; JCM with four and VECTRON with
    // three do not.
    steps.push_back(Hide_Control("JCMOp(2)"));
    steps.push_back(Hide_Control("JCMOp(3)"));
  }
  steps.push_back(Show_Panel(42));
  return steps;
}

// What the type's panel writes whenever it is shown (also in its default file).
static std::vector<Step> Panel_Writes_Steps(const std::string& type) {
  // Turns each table entry for this V1400 type into one write step, in the order the table returns
  // them. A type with no entries gives an empty list, which Then can append without effect.
  std::vector<Step> steps;
  for (const Panel_Write* w : Panel_Writes_Of("V1400", type)) steps.push_back(Write_Setting(w->field, w->text));
  return steps;
}

// The single-option panel 37.
static std::vector<Step> Single_Model_Panel(const std::string& caption, const std::string& option_caption) {
  // EASY2TOUCH, EUROPAD and POSIFLEX share this panel and its one option, so both captions are
  // replaced on each use. There is no model to choose, hence no loaded value is passed.
  return {Select_Single("EASYOP"), Show_Panel(37), Panel_Caption(37, caption), Set_Caption("EASYOP", option_caption)};
}

static std::vector<Step> Weigh_Scale_Options(const std::vector<std::string>& captions) {
  std::vector<Step> steps;
  // The position in the list becomes the control number, so inserting a caption in the middle
  // shifts the meaning of the values after it. Nothing is hidden here: the release is constant for
  // a run, so one list applies throughout.
  for (std::size_t i = 0; i < captions.size(); ++i) {
    steps.push_back(Show_Control("OpWEIGHS(" + std::to_string(i) + ")"));
    steps.push_back(Set_Caption("OpWEIGHS(" + std::to_string(i) + ")", captions[i]));
  }
  return steps;
}

// Builds a fresh block on each call. New cases must be put in with care for their place, since the
// order of the pushes is the order of comparison.
Family_Block V1400_Panel_Block() {
  // These two hold a test, not its answer, and are copied into the cases below, so the same block
  // describes early and late releases alike.
  const Condition from_r7 = Release_At_Least(7);
  const Condition from_r6 = Release_At_Least(6);
  std::vector<Panel_Case> c;

  // The address lists are numbered 4 to 7 but take octets 1 to 4. The four info lists each take
  // one bit of m: with m = 5, binary 0101, lists 0 and 2 get 1 and lists 1 and 3 get 0.
  c.push_back(
      Case("TCPIP", &RTI::RegIdx_TCPIP,
           {Show_Panel(30), Select_Item("ComboTCPIP(4)", Ip_Octet(1)), Select_Item("ComboTCPIP(5)", Ip_Octet(2)),
            Select_Item("ComboTCPIP(6)", Ip_Octet(3)), Select_Item("ComboTCPIP(7)", Ip_Octet(4)),
            Select_Item("ComboTCPINFO(0)", Bit_Of_M(0)), Select_Item("ComboTCPINFO(1)", Bit_Of_M(1)),
            Select_Item("ComboTCPINFO(2)", Bit_Of_M(2)), Select_Item("ComboTCPINFO(3)", Bit_Of_M(3))}));
  // Panel 0 and ComboAddress are shared with SPEDI CCTV, so the caption is what tells the two
  // types apart.
  c.push_back(Case("ADDRESSABLE ORX", &RTI::RegIdx_ADDRESSABLE_ORX,
                   {Panel_Caption(0, "SET ADDRESS"), Select_Item("ComboAddress", Loaded::m), Show_Panel(0)}));
  // Panel 1 also serves IBM RDS, SHARP 750 ER-01PU and, before release 7, FUJITSU; each of them
  // sets its own caption and puts m in the same list.
  c.push_back(Case("ADS", &RTI::RegIdx_ADS,
                   {Panel_Caption(1, "ADS SET DISPLAY"), Select_Item("ComboDisplay", Loaded::m), Show_Panel(1)}));
  c.push_back(Case("DELTA SONO 3.1", &RTI::RegIdx_DELTA_SONO_3_1,
                   {Panel_Caption(2, "DELTA SETTING"), Select_Option("OpDelta", Loaded::m), Show_Panel(2)}));
  // From release 7 the option group depends on m and, when m is 1, on b2, while s picks the option
  // in the group. With m = 1, b2 = 1 and s = 2, option 2 of PRNOP is selected. SECUOP is a single
  // option and ignores s. Other combinations select nothing, yet panel 36 is still shown. Earlier
  // releases use m alone on panel 3.
  c.push_back(Case("DRESSER WAYNE", &RTI::RegIdx_DRESSER_WAYNE,
                   {Choose({When(from_r7, {Panel_Caption(36, "DRESSER WAYNE SETTING"),
                                           Choose({When(Value_Is(Loaded::m, 0), {Select_Option("POSOP", Loaded::s)}),
                                                   When(All_Of({Value_Is(Loaded::m, 1), Value_Is(Loaded::b2, 0)}),
                                                        {Select_Option("TEROP", Loaded::s)}),
                                                   When(All_Of({Value_Is(Loaded::m, 1), Value_Is(Loaded::b2, 1)}),
                                                        {Select_Option("PRNOP", Loaded::s)}),
                                                   When(All_Of({Value_Is(Loaded::m, 1), Value_Is(Loaded::b2, 2)}),
                                                        {Select_Single("SECUOP")})}),
                                           Show_Panel(36)}),
                            Otherwise({Panel_Caption(3, "DRESSER WAYNE SETTING"), Select_Option("OpDYWAYE", Loaded::m),
                                       Show_Panel(3)})})}));
  c.push_back(Case("EDACOM", &RTI::RegIdx_EDACOM,
                   {Panel_Caption(4, "SET MODEL"), Select_Option("OpEDA", Loaded::m), Show_Panel(4)}));
  // From release 7 two values are loaded, m for the option and s for the list; before that m alone
  // goes to the display list of panel 1.
  c.push_back(Case("FUJITSU 9920 / FUJITSU", &RTI::RegIdx_FUJITSU_9920,
                   {Choose({When(from_r7, {Panel_Caption(38, "FUJITSU SETTINGS"), Select_Option("FUJIOP", Loaded::m),
                                           Select_Item("Combo1", Loaded::s), Show_Panel(38)}),
                            Otherwise({Panel_Caption(1, "FUJITSU 9920 SET DISPLAY"),
                                       Select_Item("ComboDisplay", Loaded::m), Show_Panel(1)})})}));
  c.push_back(Case("GASBOY", &RTI::RegIdx_GASBOY,
                   {Panel_Caption(5, "GASBOY SETTING"), Select_Item("ComboDeviceADD", Loaded::m),
                    Select_Item("ComboDeviceGas", Loaded::g), Show_Panel(5)}));
  // The sixth option, number 5, is revealed only from release 6.
  c.push_back(Case("GILBARCO", &RTI::RegIdx_GILBARCO,
                   {Panel_Caption(6, "GILBRACO"), Select_Option("OpGilbraco", Loaded::m),
                    Choose({When(from_r6, {Show_Control("OpGilbraco(5)")})}), Show_Panel(6)}));
  // SCHLUMBERGER puts other entries in this same list, so it must be filled before m is selected
  // in it.
  c.push_back(Case("IBM3151 TERMINAL", &RTI::RegIdx_IBM3151_TERMINAL,
                   {Fill_List("ComboDIPMIXED", {"RECEIPT", "JOURNAL", "MIXED"}),
                    Select_Item("ComboDIPMIXED", Loaded::m), Show_Panel(7)}));
  c.push_back(Case("IBM RDS", &RTI::RegIdx_IBM_RDS,
                   {Panel_Caption(1, "IBM RDS SET DISPLAY"), Select_Item("ComboDisplay", Loaded::m), Show_Panel(1)}));
  // Here m only picks the option group and u picks the option: m = 0 with u = 2 selects option 2
  // of OpMicrelec, while m = 1 with u = 2 selects option 2 of OpMicrelec9500.
  c.push_back(Case("MICRELEC", &RTI::RegIdx_MICRELEC,
                   {Panel_Caption(8, "MICRELEC MODE"),
                    Choose({When(Value_Is(Loaded::m, 0), {Select_Option("OpMicrelec", Loaded::u)}),
                            Otherwise({Select_Option("OpMicrelec9500", Loaded::u)})}),
                    Show_Panel(8)}));
  // The routine comes after the panel is shown and gets a fixed 0, not the loaded model.
  c.push_back(Case("MICROS", &RTI::RegIdx_MICROS,
                   {Choose({When(from_r7, {Show_Control("OpMicros(3)")})}), Panel_Caption(9, "MICROS"),
                    Select_Option("OpMicros", Loaded::m), Show_Panel(9), Call_Routine("Show_Micros_Menu", Fixed(0))}));
  // The text "NCR" occurs in two cases, told apart by their index members, RegIdx_NCR here and
  // RegIdx_NCR_R7 further down. Code that looks up a case by text alone cannot separate them.
  c.push_back(Case(
      "NCR", &RTI::RegIdx_NCR,
      {Panel_Caption(10, "NCR MODEL"), Choose({When(from_r6, {Show_Control("OpNCR(5)"), Show_Control("OpNCR(6)")})}),
       Select_Option("OpNCR", Loaded::m), Show_Panel(10)}));
  c.push_back(Case("BEETLE 50 PRINTERS", &RTI::RegIdx_BEETLE_50_PRINTERS,
                   {Panel_Caption(11, "NIXDORF BEETLE"), Select_Option("OpBEETLE", Loaded::m), Show_Panel(11)}));
  c.push_back(
      Case("NORAND 1200", &RTI::RegIdx_NORAND_1200,
           {Panel_Caption(12, "NORAND"), Select_Item("ComboWoring", Loaded::m), Select_Item("ComboTITLEDIP", Loaded::g),
            Select_Item("ComboCONSOLEID", Loaded::d), Show_Panel(12)}));
  // The two values cross over: the first list takes g and the second takes m.
  c.push_back(Case("PANASONIC", &RTI::RegIdx_PANASONIC,
                   {Panel_Caption(13, "PANASONIC"), Select_Item("ComboPana(0)", Loaded::g),
                    Select_Item("ComboPana(1)", Loaded::m), Show_Panel(13)}));
  // Both branches select by m, but in different controls on different panels, so a release uses
  // either panel 46 or panel 14.
  c.push_back(Case(
      "SHARP", &RTI::RegIdx_SHARP,
      {Choose({When(from_r7, {Select_Option("SharpOP", Loaded::m), Show_Panel(46)}),
               Otherwise({Panel_Caption(14, "SHARP MODEL"), Select_Option("OpSharp", Loaded::m), Show_Panel(14)})})}));
  c.push_back(Case("SICOM", &RTI::RegIdx_SICOM,
                   {Panel_Caption(15, "SICOM"), Select_Item("ComboSICOM", Loaded::m), Show_Panel(15)}));
  c.push_back(Case("SUNTRONIC", &RTI::RegIdx_SUNTRONIC,
                   {Panel_Caption(16, "SUNTRONIC"), Select_Option("OpSun", Loaded::m), Show_Panel(16)}));
  // This type has no model choice; the three address digits are all that is loaded before panel 17
  // is shown.
  c.push_back(Case("TCI", &RTI::RegIdx_TCI,
                   Then({Panel_Caption(17, "TCI ADDRESS")}, Then(Address_Digits("ComboTCI_ID"), {Show_Panel(17)}))));
  // From release 7 the model sits on panel 49 and panel 18 holds only the address. No step here
  // shows panel 18 in that branch; the address frame routine is called with m instead. The caption
  // is cleared because I-CNTRL and MERIT write theirs on the same panel. Earlier releases keep
  // model and address together on panel 18.
  c.push_back(
      Case("UNIWELL UN4025 / UNIWELL", &RTI::RegIdx_UNIWELL_UN4025,
           {Choose({When(from_r7, Then({Place_Panel(18, Twips_Rect{4800, 5700, -1, -1}), Panel_Caption(18, ""),
                                        Show_Panel(49), Select_Option("UNIWOP", Loaded::m),
                                        // The address panel follows the model even when the model was already checked.
                                        Call_Routine("Uniw_Address_Frame", Loaded::m),
                                        Select_Item("ComboUniFor14R7up", Loaded::s), Show_Control("ComboUniFor14R7up")},
                                       Address_Digits("ComboUNI_ID"))),
                    Otherwise(Then({Panel_Caption(18, "UNIWELL"), Select_Item("ComboUni", Loaded::m)},
                                   Then(Address_Digits("ComboUNI_ID"), {Show_Panel(18)})))})}));
  c.push_back(Case("VERIFONE", &RTI::RegIdx_VERIFONE,
                   {Panel_Caption(19, "VERIFONE"), Select_Option("OpVerifone", Loaded::m), Show_Panel(19)}));
  c.push_back(Case("UP3000/3300", &RTI::RegIdx_UP3000_3300,
                   {Panel_Caption(20, "UP3000/UP3300"), Show_Panel(20), Select_Item("ComboAddr", Loaded::m)}));
  // The first list always gets entry 0 and the stored value goes to the second; CASIO TE-2200 and
  // the older TEC panel follow the same pattern.
  c.push_back(Case("CASIO TK-T500", &RTI::RegIdx_CASIO_TK_T500,
                   {Select_Item("ComboTk500(0)", Fixed(0)), Select_Item("ComboTk500(1)", Loaded::m), Show_Panel(22)}));
  c.push_back(
      Case("CASIO TE-2200", &RTI::RegIdx_CASIO_TE_2200,
           {Select_Item("ComboTE2200(0)", Fixed(0)), Select_Item("ComboTE2200(1)", Loaded::m), Show_Panel(29)}));
  // The order of the two selections matters: swapped, the list would end on entry 0 whatever u
  // holds.
  c.push_back(Case("CLARITY EPOS", &RTI::RegIdx_CLARITY_EPOS,
                   {Panel_Caption(23, "CLARITY EPOS SETTING"), Select_Item("ComboCLARITYEPOS", Fixed(0)),
                    Select_Item("ComboCLARITYEPOS", Loaded::u), Show_Panel(23)}));
  // The two choices change at different releases. Release 4 selects by m without revealing option
  // 9, release 6 selects by m and reveals it, and release 7 selects by s and reveals it.
  c.push_back(Case("EPSON GENERIC", &RTI::RegIdx_EPSON_GENERIC,
                   {Choose({When(from_r7, {Select_Option("OpRI_QT2", Loaded::s)}),
                            Otherwise({Select_Option("OpRI_QT2", Loaded::m)})}),
                    Choose({When(from_r6, {Show_Control("OpRI_QT2(9)")})}), Show_Panel(24)}));
  // Panel 25 is shared with OMEGA 2000 and TKMAXX, but this type selects by m in all releases,
  // while those two switch to s from release 7.
  c.push_back(
      Case("NIXDORF BEETLE", &RTI::RegIdx_NIXDORF_BEETLE,
           {Panel_Caption(25, "NIXDORF BEETLE SETTING"), Select_Option("OpNIXDORF", Loaded::m), Show_Panel(25)}));
  c.push_back(Case("NUCLEUS PRINTER", &RTI::RegIdx_NUCLEUS_PRINTER,
                   {Panel_Caption(26, "NUCLEUS PRINTER SETTING"), Set_Caption("OpNUCP(0)", "STANDARD (Both)"),
                    Set_Caption("OpNUCP(1)", "PRINTER WITH POLE"), Set_Caption("OpNUCP(2)", "POLE VIA PRINTER"),
                    Select_Option("OpNUCP", Loaded::m), Show_Panel(26)}));
  // No panel is shown for this type; its one step puts a control to 0.
  c.push_back(Case("ODOMETER", &RTI::RegIdx_ODOMETER, {Select_Outside("ComboDIP(1)", Fixed(0))}));
  c.push_back(Case("OMEGA 2000", &RTI::RegIdx_OMEGA_2000,
                   {Panel_Caption(25, "OMEGA 2000 SETTING"),
                    Choose({When(from_r7, {Select_Option("OpNIXDORF", Loaded::s)}),
                            Otherwise({Select_Option("OpNIXDORF", Loaded::m)})}),
                    Show_Panel(25)}));
  c.push_back(Case("SCHLUMBERGER", &RTI::RegIdx_SCHLUMBERGER,
                   {Fill_List("ComboDIPMIXED", {"RECEIPT", "C .D. U", "CDU(2L)"}),
                    Select_Item("ComboDIPMIXED", Loaded::m), Show_Panel(7)}));
  c.push_back(Case(
      "SHARP 750 ER-01PU", &RTI::RegIdx_SHARP_750_ER_01PU,
      {Panel_Caption(1, " SHARP 750 ER-01PU SET DISPLAY"), Select_Item("ComboDisplay", Loaded::m), Show_Panel(1)}));
  c.push_back(
      Case("SHARP ER-A410 420", &RTI::RegIdx_SHARP_ER_A410_420, {Select_Option("OpA410", Loaded::m), Show_Panel(27)}));
  c.push_back(Case("SHARP UP600/700", &RTI::RegIdx_SHARP_UP600_700,
                   {Select_Option("OpSHARPUP600", Loaded::m), Show_Panel(28)}));
  c.push_back(
      Case("SPEDI CCTV", &RTI::RegIdx_SPEDI_CCTV,
           {Panel_Caption(0, "SPEDI CCTV SET ADDRESS"), Select_Item("ComboAddress", Loaded::m), Show_Panel(0)}));
  // From release 7 the printer choice of this panel is stored as the
  // sub-option, so it is shown from there.
  c.push_back(Case("TKMAXX", &RTI::RegIdx_TKMAXX,
                   {Panel_Caption(25, "TKMAXX SETTING"),
                    Choose({When(from_r7, {Select_Option("OpNIXDORF", Loaded::s)}),
                            Otherwise({Select_Option("OpNIXDORF", Loaded::m)})}),
                    Show_Panel(25)}));
  // The same stored number means a different scale in different releases: m = 2 is LEON LD5204 at
  // release 3, MOLENS at release 4 and DE LA RUE 2800 at release 7. The options are shown and
  // named before m is selected among them.
  c.push_back(Case("WEIGH SCALE", &RTI::RegIdx_WEIGH_SCALE,
                   {Choose({When(Release_At_Most(3), Weigh_Scale_Options({"AVERY", "MOLENS", "LEON LD5204"})),
                            When(Release_Is(4),
                                 Weigh_Scale_Options({"AVERY 2ND HEADER", "AVERY PC OUTPUT", "MOLENS", "LEON LD5204"})),
                            When(Release_Is(6), Weigh_Scale_Options({"AVERY 2ND HEADER", "AVERY PC OUTPUT", "MOLENS",
                                                                     "LEON LD5204", "PINAL"})),
                            When(from_r7, Weigh_Scale_Options({"AVERY 2ND HEADER", "AVERY PC OUTPUT", "DE LA RUE 2800",
                                                               "LEON LD5204", "LEON ENG. LD52XX", "MOLENS", "PINAL",
                                                               "RITEWEIGH", "TOLEDO 8142 DIRECT OUTPUT"}))}),
                    Select_Option("OpWEIGHS", Loaded::m), Show_Panel(32)}));
  c.push_back(Case("TEC SLIP PRINTER EMULATE / TEC", &RTI::RegIdx_TEC_SLIP_PRINTER_EMULATE,
                   {Choose({When(from_r7, {Select_Option("TECOP", Loaded::m), Show_Panel(48)}),
                            Otherwise({Select_Item("ComboTEC(0)", Fixed(0)), Select_Item("ComboTEC(1)", Loaded::m),
                                       Show_Panel(31)})})}));
  c.push_back(Case("BLEEP", &RTI::RegIdx_BLEEP, {Select_Option("BleepOP", Loaded::m), Show_Panel(33)}));
  c.push_back(Case("CASIO", &RTI::RegIdx_CASIO, {Select_Option("CASIOOP", Loaded::m), Show_Panel(34)}));
  c.push_back(Case("DIGIPOS", &RTI::RegIdx_DIGIPOS, {Select_Option("DIGIOP", Loaded::m), Show_Panel(35)}));
  // This is the one case that adds the table's setting writes, placed after the panel steps.
  c.push_back(Case("EASY2TOUCH", &RTI::RegIdx_EASY2TOUCH,
                   Then(Single_Model_Panel("EASY2TOUCH", "TS600/TS700"), Panel_Writes_Steps("EASY2TOUCH"))));
  c.push_back(Case("EUROPAD", &RTI::RegIdx_EUROPAD, Single_Model_Panel("EUROPAD", "EP300/EP3000")));
  c.push_back(Case("GELLER", &RTI::RegIdx_GELLER, {Show_Panel(39), Select_Option("GELLEROP", Loaded::m)}));
  // All three lists are hidden first so that only the one belonging to m comes back. With m = 4,
  // RDSCombo takes s and appears in the frame; a model other than 0, 4 or 8 has no sub-choice, so
  // the frame is hidden too.
  c.push_back(
      Case("IBM", &RTI::RegIdx_IBM,
           {Show_Panel(40), Select_Option("IBMOP", Loaded::m), Hide_Control("RDSCombo"), Hide_Control("IBMCombo"),
            Hide_Control("Combo4610TF6"),
            Choose({When(Value_Is(Loaded::m, 0),
                         {Select_Item("IBMCombo", Loaded::s), Show_Control("IBMFrame"), Show_Control("IBMCombo")}),
                    When(Value_Is(Loaded::m, 4),
                         {Select_Item("RDSCombo", Loaded::s), Show_Control("IBMFrame"), Show_Control("RDSCombo")}),
                    When(Value_Is(Loaded::m, 8), {Hide_Control("Label82(0)"), Select_Item("Combo4610TF6", Loaded::s),
                                                  Show_Control("IBMFrame"), Show_Control("Combo4610TF6")}),
                    Otherwise({Hide_Control("IBMFrame")})})}));
  // The value s is read in the group that m names, and showing one frame goes with hiding the
  // other. With an m other than 0 or 1 neither frame is touched.
  c.push_back(Case("ICL", &RTI::RegIdx_ICL,
                   {Show_Panel(41), Select_Option("ICLOP", Loaded::m),
                    Choose({When(Value_Is(Loaded::m, 0), {Select_Option("TEAMOP", Loaded::s), Show_Control("POS2000"),
                                                          Hide_Control("POS5000")}),
                            When(Value_Is(Loaded::m, 1), {Select_Option("POS50OP", Loaded::s), Hide_Control("POS2000"),
                                                          Show_Control("POS5000")})})}));
  c.push_back(Case("I-CNTRL INT JAVELIN VIPER", &RTI::RegIdx_I_CNTRL_INT_JAVELIN_VIPER,
                   Address_Panel_Type("I-CNTRL INT JAVELIN VIPER")));
  c.push_back(Case("JCM", &RTI::RegIdx_JCM,
                   Shared_Model_Panel("JMC", 2295, {"Gold 4800/4850", "Gold G-225", "Gold G-381", "Gold G-556"})));
  c.push_back(Case("MERIT", &RTI::RegIdx_MERIT, Address_Panel_Type("MERIT")));
  // The frame is hidden before the test, otherwise it would stay visible from an earlier m = 1.
  // Only that model has a sub-choice, taken from s.
  c.push_back(Case("NCR", &RTI::RegIdx_NCR_R7,
                   {Show_Panel(43), Select_Option("NCROP", Loaded::m), Hide_Control("NCRFrame"),
                    Choose({When(Value_Is(Loaded::m, 1),
                                 {Select_Option("JRNLRCPT_SLP_OP", Loaded::s), Show_Control("NCRFrame")})})}));
  // The same s serves two groups: m = 0 with s = 1 selects option 1 of BEETLEOp, m = 1 with s = 1
  // selects option 1 of NIXDORF14OPSelect.
  c.push_back(Case("NIXDORF", &RTI::RegIdx_NIXDORF,
                   {Show_Panel(44), Select_Option("NIXDORF14OP", Loaded::m),
                    Choose({When(Value_Is(Loaded::m, 0), {Select_Option("BEETLEOp", Loaded::s),
                                                          Show_Control("BEETLEFrm"), Hide_Control("NIXDORFrm")}),
                            When(Value_Is(Loaded::m, 1), {Select_Option("NIXDORF14OPSelect", Loaded::s),
                                                          Hide_Control("BEETLEFrm"), Show_Control("NIXDORFrm")})})}));
  c.push_back(Case("OMRON", &RTI::RegIdx_OMRON, Shared_Model_Panel("OMRON", 1300, {"PROLOGIC", "RS5550/5555"})));
  c.push_back(Case("PAR", &RTI::RegIdx_PAR, Shared_Model_Panel("PAR", 1300, {"POS 400", "VIAGRO"})));
  // Shares panel 23 and its list with CLARITY EPOS, so steps changed in one case usually need
  // checking in the other.
  c.push_back(Case("PARAGON CLARITY SMARTPAD", &RTI::RegIdx_PARAGON_CLARITY_SMARTPAD,
                   {Panel_Caption(23, "PARAGON CLARITY SMARTPAD"), Select_Item("ComboCLARITYEPOS", Fixed(0)),
                    Select_Item("ComboCLARITYEPOS", Loaded::u), Show_Panel(23)}));
  c.push_back(Case("POSIFLEX", &RTI::RegIdx_POSIFLEX, Single_Model_Panel("POSIFLEX", "EPOS/PST6000")));
  c.push_back(Case("PROSPER", &RTI::RegIdx_PROSPER, Shared_Model_Panel("PROSPER", 1300, {"ET7626", "ET7826"})));
  c.push_back(Case("RIVA", &RTI::RegIdx_RIVA,
                   {Panel_Caption(19, "RIVA"), Select_Option("OpVerifone", Loaded::m), Show_Panel(19)}));
  c.push_back(Case("SAMSUNG", &RTI::RegIdx_SAMSUNG,
                   {Panel_Caption(45, "SAMSUNG"), Select_Option("SamOP", Loaded::m), Show_Panel(45)}));
  // The option comes from s, not m, unlike SAMSUNG above.
  c.push_back(Case("TEAM POS 2000", &RTI::RegIdx_TEAM_POS_2000,
                   {Panel_Caption(47, "TEAM POS 2000"), Select_Option("TEAMPOSOP", Loaded::s), Show_Panel(47)}));
  c.push_back(Case("VECTRON", &RTI::RegIdx_VECTRON,
                   Shared_Model_Panel("VECTRON", 1800, {"COLOUR TOUCH", "POS MINI/32", "VARIO"})));
  // The single option needs no value; s goes to the list beside it.
  c.push_back(Case("SENSORS", &RTI::RegIdx_SENSORS,
                   {Show_Panel(50), Select_Single("SenOP"), Select_Item("ST6105C", Loaded::s)}));
  // The cases are moved out, so c must not be read after this.
  return Family_Block{"V1400", std::move(c)};
}
