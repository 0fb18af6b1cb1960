#pragma once
// The register types each firmware release offers. An entry's position in
// the loaded list is the REGTYPE code the box keeps; its name (on V1400 with
// "/" and "," blanked) is the base name of its default settings file.
// Plain data: no Qt.
#include <span>
#include <string>
#include <string_view>
#include <vector>

using Register_List = std::vector<std::string>;

// Each known register type's position in the loaded list, -1 when the list
// does not offer it. One member can stand for differently named types in
// different families (a list routine decides which entry sets which member).
struct Register_Type_Index {
  int RegIdx_GENERIC = -1;
  int RegIdx_TCPIP = -1;
  int RegIdx_ADDRESSABLE_ORX = -1;
  int RegIdx_AD4323 = -1;
  int RegIdx_ADS = -1;
  int RegIdx_ANSI = -1;
  int RegIdx_BEETLE_50_PRINTERS = -1;
  int RegIdx_CASIO_QT2100_REM_DISPLAY = -1;
  int RegIdx_CASIO_QT6000 = -1;
  int RegIdx_CASIO_TK_T500 = -1;
  int RegIdx_CASIO_TE_2200 = -1;
  int RegIdx_CASIO_VIDEO_SYSTEM = -1;
  int RegIdx_CLARITY_EPOS = -1;
  int RegIdx_DELTA_SONO_3_1 = -1;
  int RegIdx_DRESSER_WAYNE = -1;
  int RegIdx_EDACOM = -1;
  int RegIdx_ELCA = -1;
  int RegIdx_EPSON_GENERIC = -1;
  int RegIdx_FUJITSU_9920 = -1;
  int RegIdx_GASBOY = -1;
  int RegIdx_GLORY_GFR_220 = -1;
  int RegIdx_GILBARCO = -1;
  int RegIdx_HTEC = -1;
  int RegIdx_HUTH_T400_T500 = -1;
  int RegIdx_HERTZ = -1;
  int RegIdx_IBM3151_TERMINAL = -1;
  int RegIdx_IBM_RDS = -1;
  int RegIdx_JETSORT = -1;
  int RegIdx_KOPPENS_GASPUMP = -1;
  int RegIdx_MEMS_5 = -1;
  int RegIdx_MICRELEC = -1;
  int RegIdx_MICROMAX = -1;
  int RegIdx_MICROPOS = -1;
  int RegIdx_MICROS = -1;
  int RegIdx_NCR = -1;
  int RegIdx_NCR7454WS_7197 = -1;
  int RegIdx_NCR7456 = -1;
  int RegIdx_NCR_RCPT_PRINTER = -1;
  int RegIdx_NIXDORF_BEETLE = -1;
  int RegIdx_NORAND_1200 = -1;
  int RegIdx_NUCLEUS_PRINTER = -1;
  int RegIdx_ODOMETER = -1;
  int RegIdx_OMEGA_2000 = -1;
  int RegIdx_PANASONIC = -1;
  int RegIdx_PC_COM_1_2_3_4 = -1;
  int RegIdx_POLE_DISPLAY = -1;
  int RegIdx_POINT4_DV10 = -1;
  int RegIdx_Q_MATIC = -1;
  int RegIdx_SAMSUNG_SRP350 = -1;
  int RegIdx_SCHEIDT_U_BACH_DISPLAY = -1;
  int RegIdx_SCHLUMBERGER = -1;
  int RegIdx_RUBY_SAPPHIRE = -1;
  int RegIdx_SHARP = -1;
  int RegIdx_SHARP_750_ER_01PU = -1;
  int RegIdx_SHARP_ER_A410_420 = -1;
  int RegIdx_SHARP_UP600_700 = -1;
  int RegIdx_SHOPMATE = -1;
  int RegIdx_SICOM = -1;
  int RegIdx_SIEMENS_BEETLE_i815ES = -1;
  int RegIdx_SQUIRREL = -1;
  int RegIdx_SPEDI_CCTV = -1;
  int RegIdx_STAR_EPOS = -1;
  int RegIdx_SUNTRONIC = -1;
  int RegIdx_SWEDA_54XX = -1;
  int RegIdx_SWINTEC_2250 = -1;
  int RegIdx_TCI = -1;
  int RegIdx_TEAM_POS_2000_CBE = -1;
  int RegIdx_TEAM_POS_2000_ISTORE = -1;
  int RegIdx_TEC_SLIP_PRINTER_EMULATE = -1;
  int RegIdx_TEXAS_DIGITAL = -1;
  int RegIdx_TKMAXX = -1;
  int RegIdx_TOLEDO = -1;
  int RegIdx_UNIPAR = -1;
  int RegIdx_UNITOUCH_DSP800 = -1;
  int RegIdx_UNIWELL = -1;
  int RegIdx_UNIWELL_UN4025 = -1;
  int RegIdx_UP3000_3300 = -1;
  int RegIdx_VERIFONE = -1;
  int RegIdx_ORX_LUM = -1;
  int RegIdx_WEIGH_SCALE = -1;
  int RegIdx_VISHAY_WEIGHBRIDGE = -1;
  int RegIdx_NE134_COUNTER = -1;
  int RegIdx_ALOHA = -1;
  int RegIdx_ALPHANUMERIC_PENNINE_V8_13 = -1;
  int RegIdx_ARCIRIS_IRIDIUM = -1;
  int RegIdx_BLEEP = -1;
  int RegIdx_CAP_SOFTWARE = -1;
  int RegIdx_CAPTIVA = -1;
  int RegIdx_CASIO = -1;
  int RegIdx_COMPAQ_NISASCAN = -1;
  int RegIdx_DATASYM_6000 = -1;
  int RegIdx_DECATOR_2000 = -1;
  int RegIdx_DIGINET_MINI_POS = -1;
  int RegIdx_DIGIPOS = -1;
  int RegIdx_E_NOVATIONS_EMPERIUM = -1;
  int RegIdx_EASY2TOUCH = -1;
  int RegIdx_EUROPAD = -1;
  int RegIdx_EZTOUCH = -1;
  int RegIdx_GELLER = -1;
  int RegIdx_GLADIUS_TOUCH_SCREEN = -1;
  int RegIdx_HERO_9400 = -1;
  int RegIdx_IBM = -1;
  int RegIdx_ICL = -1;
  int RegIdx_I_CNTRL_INT_JAVELIN_VIPER = -1;
  int RegIdx_ICR = -1;
  int RegIdx_J2_TOUCH_SCREEN = -1;
  int RegIdx_JCM = -1;
  int RegIdx_MERIT = -1;
  int RegIdx_NCR_R7 = -1;
  int RegIdx_NIXDORF = -1;
  int RegIdx_OLYMPIA_CM2220 = -1;
  int RegIdx_OMRON = -1;
  int RegIdx_PAR = -1;
  int RegIdx_PARAGON_CLARITY_SMARTPAD = -1;
  int RegIdx_PEC = -1;
  int RegIdx_PIXEL_POINT = -1;
  int RegIdx_POS_LIGNE = -1;
  int RegIdx_POSIFLEX = -1;
  int RegIdx_PROSPER = -1;
  int RegIdx_QSYSTEMS_QBASE = -1;
  int RegIdx_QUEST_VMD40X = -1;
  int RegIdx_REMANCO_260R139507 = -1;
  int RegIdx_RETAIL_DATA_PORT_SHOPMATE = -1;
  int RegIdx_RIVA = -1;
  int RegIdx_RST_EPOS_ITOUCH = -1;
  int RegIdx_SAM_EPOS = -1;
  int RegIdx_SAMSUNG = -1;
  int RegIdx_STAR_PRINTER = -1;
  int RegIdx_STATION_MASTER_SMART_POS = -1;
  int RegIdx_TEAM_POS_2000 = -1;
  int RegIdx_TOKHEIM_FUEL_POS = -1;
  int RegIdx_TOWA_PROSPER_ET_7626 = -1;
  int RegIdx_TOWA_PROSPER_ET_7826 = -1;
  int RegIdx_VECTRON = -1;
  int RegIdx_SENSORS = -1;
  int RegIdx_RADIENT = -1;
};

// One known register type: its name as declared, its member's name, and the member.
struct Register_Type_Entry {
  const char* Type_Name;
  const char* Index_Name;
  int Register_Type_Index::*Member;
};

// The 136 known types in declaration order.
std::span<const Register_Type_Entry> Register_Types();

// The member called index_name ("RegIdx_TCPIP"), or nullptr.
int Register_Type_Index::*Find_Index_Member(std::string_view index_name);

// Every member to -1.
void Init_RegType_Index(Register_Type_Index& index);

// The list routines, one per release group. Each replaces list with the
// group's names in order and stores each offered type's position in index;
// members of types the list does not hold are left as they are.
// Load_RegList_V1300R14's release also drops "U.K." from the daylight-saving
// list; that is a window change and is left to the caller.
void Load_RegList_V1400R1(Register_List& list, Register_Type_Index& index);   // V1400 R1, R2, R4, R6
void Load_RegList_V1400R7(Register_List& list, Register_Type_Index& index);   // V1400 R7
void Load_RegList_V1400R11(Register_List& list, Register_Type_Index& index);  // V1400 R11, R12
void Load_RegList_V1300R14(Register_List& list, Register_Type_Index& index);  // V1300 R14
void Load_RegList_V1300R15(Register_List& list, Register_Type_Index& index);  // V1300 R15 to R19
void Load_RegList_V1300R20(Register_List& list, Register_Type_Index& index);  // V1300 R20
void Load_RegList_V1300R21(Register_List& list, Register_Type_Index& index);  // V1300 R21, R23
void Load_RegList_V1300R26(Register_List& list, Register_Type_Index& index);  // V1300 R26
void Load_RegList_V1300R27(Register_List& list, Register_Type_Index& index);  // V1300 R27
void Load_RegList_V1310R1(Register_List& list, Register_Type_Index& index);   // V1310 R1
void Load_RegList_V1324R17(Register_List& list, Register_Type_Index& index);  // V1324 R17
void Load_RegList_V1324R18(Register_List& list, Register_Type_Index& index);  // V1324 R18
void Load_RegList_V1324R19(Register_List& list, Register_Type_Index& index);  // V1324 R19, R20
void Load_RegList_V1324R21(Register_List& list, Register_Type_Index& index);  // V1324 R21, R23, R24
void Load_RegList_V1324R25(Register_List& list, Register_Type_Index& index);  // V1324 R25, R26
void Load_RegList_V1334R1(Register_List& list, Register_Type_Index& index);   // V1334 R1

using RegList_Routine = void (*)(Register_List&, Register_Type_Index&);

// A firmware pair the Version menu offers, in menu order, with its list routine.
struct Catalogue_Release {
  const char* Family;   // "V1400"
  const char* Release;  // "R7"
  RegList_Routine Load_RegList;
};

// The 29 known pairs in Version menu order.
std::span<const Catalogue_Release> Catalogue_Releases();

// The list routine of the pair family & release ("V1400" "R7"), or nullptr
// for a pair that has no register list.
RegList_Routine RegList_Routine_For(std::string_view family, std::string_view release);

// name with every "/" and then every "," replaced by one blank.
std::string Check_Slash_Comma(std::string_view name);

// The default file's base name of a list entry: on V1400 through
// Check_Slash_Comma, on the other families the entry itself.
std::string Register_File_Base(std::string_view family, std::string_view entry);
