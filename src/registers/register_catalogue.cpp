/*
 * Holds the register type lists for each firmware family and release, and records where each type
 * sits in the list that was loaded. RegList_Routine_For looks up a family and release and hands
 * back a Load_RegList routine, which the caller then runs. That routine takes a list that is built
 * once, either from a literal array or by editing a neighbouring release's list, and Fill copies
 * it out and stores positions in Register_Type_Index. Member_For links the two by turning an
 * entry's text into the name of an index member. Loading writes only the members its list
 * mentions, so Init_RegType_Index has to run first if absent types are to read -1.
 */
#include "registers/register_catalogue.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace {

// Rows are found by the second column, not the first: "NCR" appears twice as a type name, once for
// RegIdx_NCR and once for RegIdx_NCR_R7. The second column must equal what the naming rule in
// Member_For builds from a list entry, or what one of its exceptions names. A member without a row
// here can be neither reset nor filled.
const Register_Type_Entry Type_Table[] = {
    {"GENERIC", "RegIdx_GENERIC", &Register_Type_Index::RegIdx_GENERIC},
    {"TCPIP", "RegIdx_TCPIP", &Register_Type_Index::RegIdx_TCPIP},
    {"ADDRESSABLE ORX", "RegIdx_ADDRESSABLE_ORX", &Register_Type_Index::RegIdx_ADDRESSABLE_ORX},
    {"AD4323", "RegIdx_AD4323", &Register_Type_Index::RegIdx_AD4323},
    {"ADS", "RegIdx_ADS", &Register_Type_Index::RegIdx_ADS},
    {"ANSI", "RegIdx_ANSI", &Register_Type_Index::RegIdx_ANSI},
    {"BEETLE 50 PRINTERS", "RegIdx_BEETLE_50_PRINTERS", &Register_Type_Index::RegIdx_BEETLE_50_PRINTERS},
    {"CASIO QT2100 REM DISPLAY", "RegIdx_CASIO_QT2100_REM_DISPLAY",
     &Register_Type_Index::RegIdx_CASIO_QT2100_REM_DISPLAY},
    {"CASIO QT6000", "RegIdx_CASIO_QT6000", &Register_Type_Index::RegIdx_CASIO_QT6000},
    {"CASIO TK-T500", "RegIdx_CASIO_TK_T500", &Register_Type_Index::RegIdx_CASIO_TK_T500},
    {"CASIO TE-2200", "RegIdx_CASIO_TE_2200", &Register_Type_Index::RegIdx_CASIO_TE_2200},
    {"CASIO VIDEO SYSTEM", "RegIdx_CASIO_VIDEO_SYSTEM", &Register_Type_Index::RegIdx_CASIO_VIDEO_SYSTEM},
    {"CLARITY EPOS", "RegIdx_CLARITY_EPOS", &Register_Type_Index::RegIdx_CLARITY_EPOS},
    {"DELTA SONO 3.1", "RegIdx_DELTA_SONO_3_1", &Register_Type_Index::RegIdx_DELTA_SONO_3_1},
    {"DRESSER WAYNE", "RegIdx_DRESSER_WAYNE", &Register_Type_Index::RegIdx_DRESSER_WAYNE},
    {"EDACOM", "RegIdx_EDACOM", &Register_Type_Index::RegIdx_EDACOM},
    {"ELCA", "RegIdx_ELCA", &Register_Type_Index::RegIdx_ELCA},
    {"EPSON GENERIC", "RegIdx_EPSON_GENERIC", &Register_Type_Index::RegIdx_EPSON_GENERIC},
    {"FUJITSU 9920", "RegIdx_FUJITSU_9920", &Register_Type_Index::RegIdx_FUJITSU_9920},
    {"GASBOY", "RegIdx_GASBOY", &Register_Type_Index::RegIdx_GASBOY},
    {"GLORY GFR-220", "RegIdx_GLORY_GFR_220", &Register_Type_Index::RegIdx_GLORY_GFR_220},
    {"GILBARCO", "RegIdx_GILBARCO", &Register_Type_Index::RegIdx_GILBARCO},
    {"HTEC", "RegIdx_HTEC", &Register_Type_Index::RegIdx_HTEC},
    {"HUTH T400/T500", "RegIdx_HUTH_T400_T500", &Register_Type_Index::RegIdx_HUTH_T400_T500},
    {"HERTZ", "RegIdx_HERTZ", &Register_Type_Index::RegIdx_HERTZ},
    {"IBM3151 TERMINAL", "RegIdx_IBM3151_TERMINAL", &Register_Type_Index::RegIdx_IBM3151_TERMINAL},
    {"IBM RDS", "RegIdx_IBM_RDS", &Register_Type_Index::RegIdx_IBM_RDS},
    {"JETSORT", "RegIdx_JETSORT", &Register_Type_Index::RegIdx_JETSORT},
    {"KOPPENS GASPUMP", "RegIdx_KOPPENS_GASPUMP", &Register_Type_Index::RegIdx_KOPPENS_GASPUMP},
    {"MEMS-5", "RegIdx_MEMS_5", &Register_Type_Index::RegIdx_MEMS_5},
    {"MICRELEC", "RegIdx_MICRELEC", &Register_Type_Index::RegIdx_MICRELEC},
    {"MICROMAX", "RegIdx_MICROMAX", &Register_Type_Index::RegIdx_MICROMAX},
    {"MICROPOS", "RegIdx_MICROPOS", &Register_Type_Index::RegIdx_MICROPOS},
    {"MICROS", "RegIdx_MICROS", &Register_Type_Index::RegIdx_MICROS},
    {"NCR", "RegIdx_NCR", &Register_Type_Index::RegIdx_NCR},
    {"NCR7454WS/7197", "RegIdx_NCR7454WS_7197", &Register_Type_Index::RegIdx_NCR7454WS_7197},
    {"NCR7456", "RegIdx_NCR7456", &Register_Type_Index::RegIdx_NCR7456},
    {"NCR RCPT PRINTER", "RegIdx_NCR_RCPT_PRINTER", &Register_Type_Index::RegIdx_NCR_RCPT_PRINTER},
    {"NIXDORF BEETLE", "RegIdx_NIXDORF_BEETLE", &Register_Type_Index::RegIdx_NIXDORF_BEETLE},
    {"NORAND 1200", "RegIdx_NORAND_1200", &Register_Type_Index::RegIdx_NORAND_1200},
    {"NUCLEUS PRINTER", "RegIdx_NUCLEUS_PRINTER", &Register_Type_Index::RegIdx_NUCLEUS_PRINTER},
    {"ODOMETER", "RegIdx_ODOMETER", &Register_Type_Index::RegIdx_ODOMETER},
    {"OMEGA 2000", "RegIdx_OMEGA_2000", &Register_Type_Index::RegIdx_OMEGA_2000},
    {"PANASONIC", "RegIdx_PANASONIC", &Register_Type_Index::RegIdx_PANASONIC},
    {"PC COM 1,2,3,4", "RegIdx_PC_COM_1_2_3_4", &Register_Type_Index::RegIdx_PC_COM_1_2_3_4},
    {"POLE DISPLAY", "RegIdx_POLE_DISPLAY", &Register_Type_Index::RegIdx_POLE_DISPLAY},
    {"POINT4 DV10", "RegIdx_POINT4_DV10", &Register_Type_Index::RegIdx_POINT4_DV10},
    {"Q-MATIC", "RegIdx_Q_MATIC", &Register_Type_Index::RegIdx_Q_MATIC},
    {"SAMSUNG SRP350", "RegIdx_SAMSUNG_SRP350", &Register_Type_Index::RegIdx_SAMSUNG_SRP350},
    {"SCHEIDT U. BACH. DISPLAY", "RegIdx_SCHEIDT_U_BACH_DISPLAY", &Register_Type_Index::RegIdx_SCHEIDT_U_BACH_DISPLAY},
    {"SCHLUMBERGER", "RegIdx_SCHLUMBERGER", &Register_Type_Index::RegIdx_SCHLUMBERGER},
    {"RUBY SAPPHIRE", "RegIdx_RUBY_SAPPHIRE", &Register_Type_Index::RegIdx_RUBY_SAPPHIRE},
    {"SHARP", "RegIdx_SHARP", &Register_Type_Index::RegIdx_SHARP},
    {"SHARP 750 ER-01PU", "RegIdx_SHARP_750_ER_01PU", &Register_Type_Index::RegIdx_SHARP_750_ER_01PU},
    {"SHARP ER-A410 420", "RegIdx_SHARP_ER_A410_420", &Register_Type_Index::RegIdx_SHARP_ER_A410_420},
    {"SHARP UP600/700", "RegIdx_SHARP_UP600_700", &Register_Type_Index::RegIdx_SHARP_UP600_700},
    {"SHOPMATE", "RegIdx_SHOPMATE", &Register_Type_Index::RegIdx_SHOPMATE},
    {"SICOM", "RegIdx_SICOM", &Register_Type_Index::RegIdx_SICOM},
    {"SIEMENS BEETLE i815ES", "RegIdx_SIEMENS_BEETLE_i815ES", &Register_Type_Index::RegIdx_SIEMENS_BEETLE_i815ES},
    {"SQUIRREL", "RegIdx_SQUIRREL", &Register_Type_Index::RegIdx_SQUIRREL},
    {"SPEDI CCTV", "RegIdx_SPEDI_CCTV", &Register_Type_Index::RegIdx_SPEDI_CCTV},
    {"STAR EPOS", "RegIdx_STAR_EPOS", &Register_Type_Index::RegIdx_STAR_EPOS},
    {"SUNTRONIC", "RegIdx_SUNTRONIC", &Register_Type_Index::RegIdx_SUNTRONIC},
    {"SWEDA 54XX", "RegIdx_SWEDA_54XX", &Register_Type_Index::RegIdx_SWEDA_54XX},
    {"SWINTEC 2250", "RegIdx_SWINTEC_2250", &Register_Type_Index::RegIdx_SWINTEC_2250},
    {"TCI", "RegIdx_TCI", &Register_Type_Index::RegIdx_TCI},
    {"TEAM POS 2000 - CBE", "RegIdx_TEAM_POS_2000_CBE", &Register_Type_Index::RegIdx_TEAM_POS_2000_CBE},
    {"TEAM POS 2000 - ISTORE", "RegIdx_TEAM_POS_2000_ISTORE", &Register_Type_Index::RegIdx_TEAM_POS_2000_ISTORE},
    {"TEC SLIP PRINTER EMULATE", "RegIdx_TEC_SLIP_PRINTER_EMULATE",
     &Register_Type_Index::RegIdx_TEC_SLIP_PRINTER_EMULATE},
    {"TEXAS DIGITAL", "RegIdx_TEXAS_DIGITAL", &Register_Type_Index::RegIdx_TEXAS_DIGITAL},
    {"TKMAXX", "RegIdx_TKMAXX", &Register_Type_Index::RegIdx_TKMAXX},
    {"TOLEDO", "RegIdx_TOLEDO", &Register_Type_Index::RegIdx_TOLEDO},
    {"UNIPAR", "RegIdx_UNIPAR", &Register_Type_Index::RegIdx_UNIPAR},
    {"UNITOUCH DSP800", "RegIdx_UNITOUCH_DSP800", &Register_Type_Index::RegIdx_UNITOUCH_DSP800},
    {"UNIWELL", "RegIdx_UNIWELL", &Register_Type_Index::RegIdx_UNIWELL},
    {"UNIWELL UN4025", "RegIdx_UNIWELL_UN4025", &Register_Type_Index::RegIdx_UNIWELL_UN4025},
    {"UP3000/3300", "RegIdx_UP3000_3300", &Register_Type_Index::RegIdx_UP3000_3300},
    {"VERIFONE", "RegIdx_VERIFONE", &Register_Type_Index::RegIdx_VERIFONE},
    {"ORX-LUM", "RegIdx_ORX_LUM", &Register_Type_Index::RegIdx_ORX_LUM},
    {"WEIGH SCALE", "RegIdx_WEIGH_SCALE", &Register_Type_Index::RegIdx_WEIGH_SCALE},
    {"VISHAY WEIGHBRIDGE", "RegIdx_VISHAY_WEIGHBRIDGE", &Register_Type_Index::RegIdx_VISHAY_WEIGHBRIDGE},
    {"NE134 COUNTER", "RegIdx_NE134_COUNTER", &Register_Type_Index::RegIdx_NE134_COUNTER},
    {"ALOHA", "RegIdx_ALOHA", &Register_Type_Index::RegIdx_ALOHA},
    {"ALPHANUMERIC PENNINE V8.13", "RegIdx_ALPHANUMERIC_PENNINE_V8_13",
     &Register_Type_Index::RegIdx_ALPHANUMERIC_PENNINE_V8_13},
    {"ARCIRIS IRIDIUM", "RegIdx_ARCIRIS_IRIDIUM", &Register_Type_Index::RegIdx_ARCIRIS_IRIDIUM},
    {"BLEEP", "RegIdx_BLEEP", &Register_Type_Index::RegIdx_BLEEP},
    {"CAP SOFTWARE", "RegIdx_CAP_SOFTWARE", &Register_Type_Index::RegIdx_CAP_SOFTWARE},
    {"CAPTIVA", "RegIdx_CAPTIVA", &Register_Type_Index::RegIdx_CAPTIVA},
    {"CASIO", "RegIdx_CASIO", &Register_Type_Index::RegIdx_CASIO},
    {"COMPAQ NISASCAN", "RegIdx_COMPAQ_NISASCAN", &Register_Type_Index::RegIdx_COMPAQ_NISASCAN},
    {"DATASYM 6000", "RegIdx_DATASYM_6000", &Register_Type_Index::RegIdx_DATASYM_6000},
    {"DECATOR 2000", "RegIdx_DECATOR_2000", &Register_Type_Index::RegIdx_DECATOR_2000},
    {"DIGINET MINI POS", "RegIdx_DIGINET_MINI_POS", &Register_Type_Index::RegIdx_DIGINET_MINI_POS},
    {"DIGIPOS", "RegIdx_DIGIPOS", &Register_Type_Index::RegIdx_DIGIPOS},
    {"E-NOVATIONS EMPERIUM", "RegIdx_E_NOVATIONS_EMPERIUM", &Register_Type_Index::RegIdx_E_NOVATIONS_EMPERIUM},
    {"EASY2TOUCH", "RegIdx_EASY2TOUCH", &Register_Type_Index::RegIdx_EASY2TOUCH},
    {"EUROPAD", "RegIdx_EUROPAD", &Register_Type_Index::RegIdx_EUROPAD},
    {"EZTOUCH", "RegIdx_EZTOUCH", &Register_Type_Index::RegIdx_EZTOUCH},
    {"GELLER", "RegIdx_GELLER", &Register_Type_Index::RegIdx_GELLER},
    {"GLADIUS TOUCH SCREEN", "RegIdx_GLADIUS_TOUCH_SCREEN", &Register_Type_Index::RegIdx_GLADIUS_TOUCH_SCREEN},
    {"HERO 9400", "RegIdx_HERO_9400", &Register_Type_Index::RegIdx_HERO_9400},
    {"IBM", "RegIdx_IBM", &Register_Type_Index::RegIdx_IBM},
    {"ICL", "RegIdx_ICL", &Register_Type_Index::RegIdx_ICL},
    {"I-CNTRL INT JAVELIN VIPER", "RegIdx_I_CNTRL_INT_JAVELIN_VIPER",
     &Register_Type_Index::RegIdx_I_CNTRL_INT_JAVELIN_VIPER},
    {"ICR", "RegIdx_ICR", &Register_Type_Index::RegIdx_ICR},
    {"J2 TOUCH SCREEN", "RegIdx_J2_TOUCH_SCREEN", &Register_Type_Index::RegIdx_J2_TOUCH_SCREEN},
    {"JCM", "RegIdx_JCM", &Register_Type_Index::RegIdx_JCM},
    {"MERIT", "RegIdx_MERIT", &Register_Type_Index::RegIdx_MERIT},
    {"NCR", "RegIdx_NCR_R7", &Register_Type_Index::RegIdx_NCR_R7},
    {"NIXDORF", "RegIdx_NIXDORF", &Register_Type_Index::RegIdx_NIXDORF},
    {"OLYMPIA CM2220", "RegIdx_OLYMPIA_CM2220", &Register_Type_Index::RegIdx_OLYMPIA_CM2220},
    {"OMRON", "RegIdx_OMRON", &Register_Type_Index::RegIdx_OMRON},
    {"PAR", "RegIdx_PAR", &Register_Type_Index::RegIdx_PAR},
    {"PARAGON CLARITY SMARTPAD", "RegIdx_PARAGON_CLARITY_SMARTPAD",
     &Register_Type_Index::RegIdx_PARAGON_CLARITY_SMARTPAD},
    {"PEC", "RegIdx_PEC", &Register_Type_Index::RegIdx_PEC},
    {"PIXEL POINT", "RegIdx_PIXEL_POINT", &Register_Type_Index::RegIdx_PIXEL_POINT},
    {"POS LIGNE", "RegIdx_POS_LIGNE", &Register_Type_Index::RegIdx_POS_LIGNE},
    {"POSIFLEX", "RegIdx_POSIFLEX", &Register_Type_Index::RegIdx_POSIFLEX},
    {"PROSPER", "RegIdx_PROSPER", &Register_Type_Index::RegIdx_PROSPER},
    {"QSYSTEMS QBASE", "RegIdx_QSYSTEMS_QBASE", &Register_Type_Index::RegIdx_QSYSTEMS_QBASE},
    {"QUEST VMD40X", "RegIdx_QUEST_VMD40X", &Register_Type_Index::RegIdx_QUEST_VMD40X},
    {"REMANCO 260R139507", "RegIdx_REMANCO_260R139507", &Register_Type_Index::RegIdx_REMANCO_260R139507},
    {"RETAIL DATA PORT SHOPMATE", "RegIdx_RETAIL_DATA_PORT_SHOPMATE",
     &Register_Type_Index::RegIdx_RETAIL_DATA_PORT_SHOPMATE},
    {"RIVA", "RegIdx_RIVA", &Register_Type_Index::RegIdx_RIVA},
    {"RST EPOS ITOUCH", "RegIdx_RST_EPOS_ITOUCH", &Register_Type_Index::RegIdx_RST_EPOS_ITOUCH},
    {"SAM EPOS", "RegIdx_SAM_EPOS", &Register_Type_Index::RegIdx_SAM_EPOS},
    {"SAMSUNG", "RegIdx_SAMSUNG", &Register_Type_Index::RegIdx_SAMSUNG},
    {"STAR PRINTER", "RegIdx_STAR_PRINTER", &Register_Type_Index::RegIdx_STAR_PRINTER},
    {"STATION MASTER SMART POS", "RegIdx_STATION_MASTER_SMART_POS",
     &Register_Type_Index::RegIdx_STATION_MASTER_SMART_POS},
    {"TEAM POS 2000", "RegIdx_TEAM_POS_2000", &Register_Type_Index::RegIdx_TEAM_POS_2000},
    {"TOKHEIM FUEL POS", "RegIdx_TOKHEIM_FUEL_POS", &Register_Type_Index::RegIdx_TOKHEIM_FUEL_POS},
    {"TOWA PROSPER ET-7626", "RegIdx_TOWA_PROSPER_ET_7626", &Register_Type_Index::RegIdx_TOWA_PROSPER_ET_7626},
    {"TOWA PROSPER ET-7826", "RegIdx_TOWA_PROSPER_ET_7826", &Register_Type_Index::RegIdx_TOWA_PROSPER_ET_7826},
    {"VECTRON", "RegIdx_VECTRON", &Register_Type_Index::RegIdx_VECTRON},
    {"SENSORS", "RegIdx_SENSORS", &Register_Type_Index::RegIdx_SENSORS},
    {"RADIENT", "RegIdx_RADIENT", &Register_Type_Index::RegIdx_RADIENT},
};

// The lists given in full; the other groups are derived from these.
const char* const List_V1400R11[] = {
    /*   0 */ "GENERIC",
    "TCPIP",
    "ALOHA",
    "ALPHANUMERIC PENNINE V8.13",
    "ARCIRIS IRIDIUM",
    "ADDRESSABLE ORX",
    "AD4323",
    "ADS",
    "ANSI",
    "BLEEP",
    /*  10 */ "CAP SOFTWARE",
    "CAPTIVA",
    "CASIO",
    "CLARITY EPOS",
    "COMPAQ NISASCAN",
    "DATASYM 6000",
    "DECATOR 2000",
    "DELTA SONO 3.1",
    "DIGINET MINI POS",
    "DIGIPOS",
    /*  20 */ "DRESSER WAYNE",
    "EDACOM",
    "ELCA",
    "E-NOVATIONS EMPERIUM",
    "EPSON GENERIC",
    "EASY2TOUCH",
    "EUROPAD",
    "EZTOUCH",
    "FUJITSU",
    "GASBOY",
    /*  30 */ "GELLER",
    "GLADIUS TOUCH SCREEN",
    "GILBARCO",
    "GLORY GFR-220",
    "HERO 9400",
    "HERTZ",
    "HTEC",
    "HUTH T400/T500",
    "IBM",
    "ICL",
    /*  40 */ "I-CNTRL INT JAVELIN VIPER",
    "ICR",
    "J2 TOUCH SCREEN",
    "JCM",
    "JETSORT",
    "KOPPENS GASPUMP",
    "MEMS-5",
    "MERIT",
    "MICRELEC",
    "MICROMAX",
    /*  50 */ "MICROPOS",
    "MICROS",
    "NCR",
    "NIXDORF",
    "NORAND 1200",
    "ODOMETER",
    "OLYMPIA CM2220",
    "OMEGA 2000",
    "OMRON",
    "PANASONIC",
    /*  60 */ "PAR",
    "PARAGON CLARITY SMARTPAD",
    "PC COM 1,2,3,4",
    "PEC",
    "PIXEL POINT",
    "POLE DISPLAY",
    "POINT4 DV10",
    "POS LIGNE",
    "POSIFLEX",
    "PROSPER",
    /*  70 */ "Q-MATIC",
    "QSYSTEMS QBASE",
    "QUEST VMD40X",
    "RADIENT",
    "REMANCO 260R139507",
    "RETAIL DATA PORT SHOPMATE",
    "RIVA",
    "RST EPOS ITOUCH",
    "RUBY SAPPHIRE",
    "SAM EPOS",
    /*  80 */ "SAMSUNG",
    "SCHEIDT U. BACH. DISPLAY",
    "SCHLUMBERGER",
    "SENSORS",
    "SHARP",
    "SHOPMATE",
    "SIEMENS BEETLE i815ES",
    "SICOM",
    "SQUIRREL",
    "SPEDI CCTV",
    /*  90 */ "STAR PRINTER",
    "STAR EPOS",
    "STATION MASTER SMART POS",
    "SUNTRONIC",
    "SWEDA 54XX",
    "SWINTEC 2250",
    "TCI",
    "TEAM POS 2000",
    "TEC",
    "TEXAS DIGITAL",
    /* 100 */ "TKMAXX",
    "TOKHEIM FUEL POS",
    "TOLEDO",
    "TOWA PROSPER ET-7626",
    "TOWA PROSPER ET-7826",
    "UNIPAR",
    "UNITOUCH DSP800",
    "UNIWELL",
    "VECTRON",
    "VERIFONE",
    /* 110 */ "WEIGH SCALE",
};
// The order is data: an entry's place becomes the stored index, so an insertion shifts the index
// of everything below it. The numbers in the comments mark every tenth position. This list has
// both UNIWELL (72) and UNIWELL UN4025 (73), which the later V1400 lists fold into one entry.
const char* const List_V1400R1[] = {
    /*   0 */ "GENERIC",
    "TCPIP",
    "ADDRESSABLE ORX",
    "AD4323",
    "ADS",
    "ANSI",
    "BEETLE 50 PRINTERS",
    "CASIO QT2100 REM DISPLAY",
    "CASIO QT6000",
    "CASIO TK-T500",
    /*  10 */ "CASIO TE-2200",
    "CASIO VIDEO SYSTEM",
    "CLARITY EPOS",
    "DELTA SONO 3.1",
    "DRESSER WAYNE",
    "EDACOM",
    "ELCA",
    "EPSON GENERIC",
    "FUJITSU 9920",
    "GASBOY",
    /*  20 */ "GILBARCO",
    "HTEC",
    "HUTH T400/T500",
    "HERTZ",
    "IBM3151 TERMINAL",
    "IBM RDS",
    "JETSORT",
    "KOPPENS GASPUMP",
    "MEMS-5",
    "MICRELEC",
    /*  30 */ "MICROMAX",
    "MICROPOS",
    "MICROS",
    "NCR",
    "NCR7454WS/7197",
    "NCR7456",
    "NCR RCPT PRINTER",
    "NIXDORF BEETLE",
    "NORAND 1200",
    "NUCLEUS PRINTER",
    /*  40 */ "ODOMETER",
    "OMEGA 2000",
    "PANASONIC",
    "PC COM 1,2,3,4",
    "POLE DISPLAY",
    "POINT4 DV10",
    "Q-MATIC",
    "SAMSUNG SRP350",
    "SCHEIDT U. BACH. DISPLAY",
    "SCHLUMBERGER",
    /*  50 */ "SHARP",
    "SHARP 750 ER-01PU",
    "SHARP ER-A410 420",
    "SHARP UP600/700",
    "SHOPMATE",
    "SICOM",
    "SIEMENS BEETLE i815ES",
    "SQUIRREL",
    "SPEDI CCTV",
    "STAR EPOS",
    /*  60 */ "SUNTRONIC",
    "SWEDA 54XX",
    "SWINTEC 2250",
    "TCI",
    "TEAM POS 2000 - CBE",
    "TEAM POS 2000 - ISTORE",
    "TEC SLIP PRINTER EMULATE",
    "TEXAS DIGITAL",
    "TKMAXX",
    "TOLEDO",
    /*  70 */ "UNIPAR",
    "UNITOUCH DSP800",
    "UNIWELL",
    "UNIWELL UN4025",
    "UP3000/3300",
    "VERIFONE",
    "ORX-LUM",
    "WEIGH SCALE",
};
// Entries here have no '/' or ','. "UP3000 3300" still reaches the same member as "UP3000/3300",
// because a space and a slash both become one underscore. "PC COM 1234" has lost its separators
// altogether and therefore needs an exception in Member_For. The earlier V1300 lists are edits of
// this one, so a change here carries through to them.
const char* const List_V1300R27[] = {
    /*   0 */ "GENERIC",
    "TCPIP",
    "ADDRESSABLE ORX",
    "PC COM 1234",
    "AD4323",
    "ADS",
    "DELTA SONO 3.1",
    "DRESSER WAYNE",
    "EDACOM",
    "ELCA",
    /*  10 */ "FUJITSU 9920",
    "GASBOY",
    "GLORY GFR-220",
    "GILBARCO",
    "HERTZ",
    "IBM3151 TERMINAL",
    "IBM RDS",
    "JETSORT",
    "MEMS-5",
    "MICRELEC",
    /*  20 */ "MICROMAX",
    "MICROPOS",
    "MICROS",
    "NCR",
    "NCR7454WS 7197",
    "NCR7456",
    "NIXDORF BEETLE",
    "NORAND 1200",
    "PANASONIC",
    "POLE DISPLAY",
    /*  30 */ "RADIENT",
    "RUBY SAPPHIRE",
    "SENSORS",
    "SHARP",
    "SICOM",
    "SUNTRONIC",
    "SWEDA 54XX",
    "SWINTEC 2250",
    "TEXAS DIGITAL",
    "TCI",
    /*  40 */ "TOLEDO",
    "UNITOUCH DSP800",
    "UNIWELL UN4025",
    "UP3000 3300",
    "VERIFONE",
    "ORX-LUM",
};
// No other list is derived from this one. It shares the V1300 spelling rules, so "NIXDORF BEETLE"
// at position 19 is stored in RegIdx_BEETLE_50_PRINTERS and "PC COM 1234" at position 4 in
// RegIdx_PC_COM_1_2_3_4.
const char* const List_V1310R1[] = {
    /*   0 */ "GENERIC",
    "TCPIP",
    "ADDRESSABLE ORX",
    "ANSI",
    "PC COM 1234",
    "CASIO TK-T500",
    "CASIO TE-2200",
    "DRESSER WAYNE",
    "EPSON GENERIC",
    "GLORY GFR-220",
    /*  10 */ "GILBARCO",
    "HERTZ",
    "IBM3151 TERMINAL",
    "IBM RDS",
    "MICROS",
    "NCR",
    "NCR7454WS 7197",
    "NCR7456",
    "NE134 COUNTER",
    "NIXDORF BEETLE",
    /*  20 */ "PANASONIC",
    "POLE DISPLAY",
    "RADIENT",
    "RUBY SAPPHIRE",
    "SHARP",
    "SUNTRONIC",
    "TEC SLIP PRINTER EMULATE",
    "TOLEDO",
    "UNITOUCH DSP800",
    "UP3000 3300",
    /*  30 */ "VERIFONE",
    "VISHAY WEIGHBRIDGE",
    "WEIGH SCALE",
};
// Source of the older V1324 lists, which are made by removing and moving entries by exact text.
// Respelling an entry here also means respelling it in those edits, otherwise the removal silently
// does nothing.
const char* const List_V1324R25[] = {
    /*   0 */ "GENERIC",
    "TCPIP",
    "ANSI",
    "BEETLE 50 PRINTERS",
    "CASIO QT2100 REM DISPLAY",
    "CASIO QT6000",
    "CASIO TK-T500",
    "CASIO TE-2200",
    "CASIO VIDEO SYSTEM",
    "CLARITY EPOS",
    /*  10 */ "DRESSER WAYNE",
    "EDACOM",
    "EPSON GENERIC",
    "GLORY GFR-220",
    "HTEC",
    "HUTH T400 T500",
    "KOPPENS GASPUMP",
    "NCR RCPT PRINTER",
    "NIXDORF BEETLE",
    "NUCLEUS PRINTER",
    /*  20 */ "ODOMETER",
    "OMEGA 2000",
    "POINT4 DV10",
    "POLE DISPLAY",
    "Q-MATIC",
    "SAMSUNG SRP350",
    "SCHEIDT U. BACH. DISPLAY",
    "SCHLUMBERGER",
    "SHARP 750 ER-01PU",
    "SHARP ER-A410 420",
    /*  30 */ "SHARP UP600 700",
    "SHOPMATE",
    "SIEMENS BEETLE i815ES",
    "SQUIRREL",
    "SPEDI CCTV",
    "STAR EPOS",
    "TEAM POS 2000 - CBE",
    "TEAM POS 2000 - ISTORE",
    "TEC SLIP PRINTER EMULATE",
    "TKMAXX",
    /*  40 */ "UNIPAR",
    "UP3000",
    "UNIWELL",
    "WEIGH SCALE",
};
// Follows the V1324 spelling rules: "NCR RCPT PRINTER" at position 14 is stored in RegIdx_NCR, and
// "UP3000" at position 24 is listed but its position is not stored.
const char* const List_V1334R1[] = {
    /*   0 */ "GENERIC",
    "TCPIP",
    "ADDRESSABLE ORX",
    "ANSI",
    "BEETLE 50 PRINTERS",
    "CASIO QT2100 REM DISPLAY",
    "CASIO QT6000",
    "CASIO TK-T500",
    "CASIO TE-2200",
    "CASIO VIDEO SYSTEM",
    /*  10 */ "CLARITY EPOS",
    "EDACOM",
    "EPSON GENERIC",
    "GLORY GFR-220",
    "NCR RCPT PRINTER",
    "NIXDORF BEETLE",
    "POLE DISPLAY",
    "SAMSUNG SRP350",
    "SHARP 750 ER-01PU",
    "SHARP ER-A410 420",
    /*  20 */ "SHARP UP600 700",
    "SPEDI CCTV",
    "TEC SLIP PRINTER EMULATE",
    "TKMAXX",
    "UP3000",
    "UNIWELL",
    "WEIGH SCALE",
};

// Copies the literals into owned strings, so the derived lists can be edited without touching the
// arrays. An array converts to the span with its length, so no count has to be kept in step with
// the entries.
Register_List To_List(std::span<const char* const> names) { return Register_List(names.begin(), names.end()); }

// Takes the list by value: a caller that passes a shared static list gets an edited copy, and the
// original stays as it was. The remaining entries keep their order and close up, so positions
// after a removed name drop.
Register_List Without(Register_List list, std::initializer_list<std::string_view> names) {
  // The comparison is exact, including case and spacing. A name that is not in the list is ignored
  // without notice, and a name listed twice would lose both entries.
  std::erase_if(list,
                [&](const std::string& entry) { return std::find(names.begin(), names.end(), entry) != names.end(); });
  return list;
}

// Drops whatever stands last, so the result depends on the order the source list was given
// beforehand.
Register_List Without_Last(Register_List list) {
  // pop_back on an empty vector is undefined behaviour, so an empty list is returned unchanged.
  if (!list.empty()) list.pop_back();
  return list;
}

// name taken out and put back at position pos.
Register_List Put_At(Register_List list, std::string_view name, std::size_t pos) {
  // The removal comes first, so pos counts positions in the list without the name, which is also
  // the final position of the name. A name that was absent is simply added. It must not view one
  // of the list's own strings, since those may be destroyed here before the insert reads it.
  list = Without(std::move(list), {name});
  // Clamping to the size keeps the iterator within range; a pos past the end appends. With 5
  // entries left and pos 9, the name is inserted at 5, the new last place.
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(pos, list.size())), std::string(name));
  return list;
}

// Passes the largest possible position and relies on the clamp in Put_At to turn it into the end
// of the list.
Register_List Move_To_End(Register_List list, std::string_view name) {
  return Put_At(std::move(list), name, std::numeric_limits<std::size_t>::max());
}

// Which families' spelling rules a list follows when it sets the index.
enum class Index_Rules { V1300_V1310, V1324_V1334, V1400_R1, V1400_R7 };

// The member an entry sets: the entry's own name under the naming rule, but
// for the few entries that stand for a type named otherwise elsewhere.
// Returns nullptr for an entry whose position is recorded nowhere.
int Register_Type_Index::*Member_For(std::string_view entry, Index_Rules rules) {
  // The key is the pair of rule set and entry text, because the same text can mean different
  // members: "NCR" is RegIdx_NCR under V1400_R1 but RegIdx_NCR_R7 under V1400_R7.
  struct Exception {
    Index_Rules rules;
    std::string_view entry;
    const char* member;  // nullptr: no member
  };
  // V1400_R1 has no row, so its entries go by the naming rule alone. When adding a row, check that
  // no other entry of the same list leads to the same member, because Fill would then keep only
  // the later position. For instance, NCR RCPT PRINTER can use RegIdx_NCR since the V1324 and
  // V1334 lists have no plain NCR.
  static constexpr Exception exceptions[] = {
      {Index_Rules::V1300_V1310, "PC COM 1234", "RegIdx_PC_COM_1_2_3_4"},
      {Index_Rules::V1300_V1310, "NIXDORF BEETLE", "RegIdx_BEETLE_50_PRINTERS"},
      {Index_Rules::V1324_V1334, "NCR RCPT PRINTER", "RegIdx_NCR"},
      {Index_Rules::V1324_V1334, "UP3000", nullptr},
      {Index_Rules::V1400_R7, "NCR", "RegIdx_NCR_R7"},
      {Index_Rules::V1400_R7, "FUJITSU", "RegIdx_FUJITSU_9920"},
      {Index_Rules::V1400_R7, "TEC", "RegIdx_TEC_SLIP_PRINTER_EMULATE"},
      {Index_Rules::V1400_R7, "UNIWELL", "RegIdx_UNIWELL_UN4025"},
  };
  // Exceptions are tried before the naming rule because some of these entries would also match a
  // member by name. Under V1400_R7, "UNIWELL" would otherwise find RegIdx_UNIWELL instead of
  // RegIdx_UNIWELL_UN4025.
  for (const auto& e : exceptions) {
    // A match ends the search even when its member is nullptr, so such an entry never reaches the
    // naming rule. A member name that is misspelled in the table also gives nullptr and looks the
    // same as a deliberate one.
    if (e.rules == rules && e.entry == entry) return e.member ? Find_Index_Member(e.member) : nullptr;
  }
  // Naming rule: every run of characters other than letters and digits
  // becomes one underscore.
  std::string name = "RegIdx_";
  // Remembers that the current run already has its underscore. In "SCHEIDT U. BACH. DISPLAY" the
  // dot and the space after U form one run, which gives RegIdx_SCHEIDT_U_BACH_DISPLAY and not a
  // double underscore.
  bool in_run = false;
  for (char c : entry) {
    // Plain ASCII ranges keep the result independent of the locale and of whether char is signed.
    // Letter case is kept, so "SIEMENS BEETLE i815ES" gives RegIdx_SIEMENS_BEETLE_i815ES with its
    // small i.
    const bool alnum = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (alnum) {
      name += c;
      // A letter or digit ends the run, so the next separator gets an underscore of its own, as in
      // "Q-MATIC" to RegIdx_Q_MATIC.
      in_run = false;
    } else if (!in_run) {
      name += '_';
      in_run = true;
    }
  }
  // An entry whose built name has no row in Type_Table yields nullptr. It still shows up in the
  // list, but its position is not recorded and nothing reports it.
  return Find_Index_Member(name);
}

// Shared body of the Load_RegList routines. The list is replaced as a whole, while the index is
// only updated: members of types missing from names keep their earlier values, which after loading
// another release would be stale positions.
void Fill(const Register_List& names, Index_Rules rules, Register_List& list, Register_Type_Index& index) {
  list = names;
  for (std::size_t pos = 0; pos < names.size(); ++pos) {
    // The test is on the member pointer, not on the position, so position 0 (GENERIC) is stored
    // like the others. With the V1300 R27 list, "HERTZ" stores 14 in RegIdx_HERTZ.
    if (auto member = Member_For(names[pos], rules)) index.*member = static_cast<int>(pos);
  }
}

// Each derived list is built once from the one it is described by.
const Register_List& V1400R11() {
  // A function-local static is built on the first call, and C++ runs that initialisation once even
  // if several threads arrive together. Since derived lists call their source's function, the
  // source is complete before it is copied, whichever list is asked for first.
  static const Register_List list = To_List(List_V1400R11);
  return list;
}
const Register_List& V1400R7() {
  // RADIENT stands at 73 in the R11 list, so entries after it move up one place here: REMANCO
  // 260R139507 goes from 74 to 73 and WEIGH SCALE from 110 to 109.
  static const Register_List list = Without(V1400R11(), {"RADIENT"});
  return list;
}
const Register_List& V1400R1() {
  static const Register_List list = To_List(List_V1400R1);
  return list;
}
const Register_List& V1300R27() {
  static const Register_List list = To_List(List_V1300R27);
  return list;
}
const Register_List& V1300R26() {
  // Swaps two neighbours of the R27 list, where MICROMAX is at 20 and MICROPOS at 21. Taking
  // MICROPOS out and putting it back at 20 pushes MICROMAX to 21, and the outer call puts MICROMAX
  // at that same place. The length stays 46 and other positions do not change.
  static const Register_List list = Put_At(Put_At(V1300R27(), "MICROPOS", 20), "MICROMAX", 21);
  return list;
}
const Register_List& V1300R21() {
  // Starts from R26, so it inherits the swapped MICROPOS and MICROMAX. RADIENT (30) and SENSORS
  // (32) go, which moves RUBY SAPPHIRE from 31 to 30 and SHARP from 33 to 31.
  static const Register_List list = Without(V1300R26(), {"RADIENT", "SENSORS"});
  return list;
}
const Register_List& V1300R20() {
  // With RUBY SAPPHIRE gone from position 30, SHARP takes that place and 43 entries remain.
  static const Register_List list = Without(V1300R21(), {"RUBY SAPPHIRE"});
  return list;
}
const Register_List& V1300R15() {
  // GLORY GFR-220 sits at 12, near the front, so this removal shifts most of the list: GILBARCO
  // moves from 13 to 12, and so on down.
  static const Register_List list = Without(V1300R20(), {"GLORY GFR-220"});
  return list;
}
const Register_List& V1300R14() {
  // The end of the V1300 chain, 41 entries long. NCR7456 is at 24 in the R15 list, and NIXDORF
  // BEETLE takes over that position.
  static const Register_List list = Without(V1300R15(), {"NCR7456"});
  return list;
}
const Register_List& V1310R1() {
  static const Register_List list = To_List(List_V1310R1);
  return list;
}
const Register_List& V1324R25() {
  static const Register_List list = To_List(List_V1324R25);
  return list;
}
const Register_List& V1324R21() {
  // The move to the end matters to V1324R19, which drops the last entry without naming it. From
  // the 44 entries of R25 two are removed, leaving 42 with TEC SLIP PRINTER EMULATE at 41.
  static const Register_List list =
      Move_To_End(Without(V1324R25(), {"ANSI", "GLORY GFR-220"}), "TEC SLIP PRINTER EMULATE");
  return list;
}
const Register_List& V1324R19() {
  // The entry dropped is TEC SLIP PRINTER EMULATE, because V1324R21 put it last. Appending
  // anything to that list would make this line drop the wrong type. What remains is 41 entries
  // ending in WEIGH SCALE.
  static const Register_List list = Without_Last(V1324R21());
  return list;
}
const Register_List& V1324R18() {
  // TCPIP is at position 1 in the other lists that have it. Without it, BEETLE 50 PRINTERS moves
  // up to 1, and RegIdx_TCPIP is not written when this list is loaded.
  static const Register_List list = Without(V1324R19(), {"TCPIP"});
  return list;
}
const Register_List& V1324R17() {
  // Leaves 38 entries. With NCR RCPT PRINTER gone, the exception that stores its position in
  // RegIdx_NCR has nothing to match, so loading this list does not set that member.
  static const Register_List list = Without(V1324R18(), {"CASIO TE-2200", "NCR RCPT PRINTER"});
  return list;
}
const Register_List& V1334R1() {
  static const Register_List list = To_List(List_V1334R1);
  return list;
}

// Maps a release to the routine for its list; releases with the same list share one, as V1300 R15
// to R19 do. A new release with an unchanged list needs only a row here, while a changed one also
// needs a list function and a loader that picks the right Index_Rules.
const Catalogue_Release Release_Table[] = {
    {"V1400", "R1", Load_RegList_V1400R1},   {"V1400", "R2", Load_RegList_V1400R1},
    {"V1400", "R4", Load_RegList_V1400R1},   {"V1400", "R6", Load_RegList_V1400R1},
    {"V1400", "R7", Load_RegList_V1400R7},   {"V1400", "R11", Load_RegList_V1400R11},
    {"V1400", "R12", Load_RegList_V1400R11}, {"V1300", "R14", Load_RegList_V1300R14},
    {"V1300", "R15", Load_RegList_V1300R15}, {"V1300", "R16", Load_RegList_V1300R15},
    {"V1300", "R17", Load_RegList_V1300R15}, {"V1300", "R18", Load_RegList_V1300R15},
    {"V1300", "R19", Load_RegList_V1300R15}, {"V1300", "R20", Load_RegList_V1300R20},
    {"V1300", "R21", Load_RegList_V1300R21}, {"V1300", "R23", Load_RegList_V1300R21},
    {"V1300", "R26", Load_RegList_V1300R26}, {"V1300", "R27", Load_RegList_V1300R27},
    {"V1324", "R17", Load_RegList_V1324R17}, {"V1324", "R18", Load_RegList_V1324R18},
    {"V1324", "R19", Load_RegList_V1324R19}, {"V1324", "R20", Load_RegList_V1324R19},
    {"V1324", "R21", Load_RegList_V1324R21}, {"V1324", "R23", Load_RegList_V1324R21},
    {"V1324", "R24", Load_RegList_V1324R21}, {"V1324", "R25", Load_RegList_V1324R25},
    {"V1324", "R26", Load_RegList_V1324R25}, {"V1310", "R1", Load_RegList_V1310R1},
    {"V1334", "R1", Load_RegList_V1334R1},
};

}  // namespace

// The span views a table with static storage, so it stays valid for the whole run and copies
// nothing.
std::span<const Register_Type_Entry> Register_Types() { return Type_Table; }

// Linear search by exact, case-sensitive text. The result is a pointer to member, which a caller
// applies to its own Register_Type_Index; it must be checked for nullptr before use.
int Register_Type_Index::*Find_Index_Member(std::string_view index_name) {
  for (const auto& t : Type_Table) {
    if (index_name == t.Index_Name) return t.Member;
  }
  return nullptr;
}

// Uses -1 for "not in the list" because 0 is a real position, that of GENERIC. Call it before a
// loader, not after, or it wipes the positions just stored.
void Init_RegType_Index(Register_Type_Index& index) {
  // The dot binds tighter than the pointer-to-member operator, so this reads as index.*(t.Member)
  // and needs no parentheses.
  for (const auto& t : Type_Table) index.*t.Member = -1;
}

// Uses the rule set without exceptions, so "NCR" at position 33 goes into RegIdx_NCR and "FUJITSU
// 9920" at 18 finds its member by name.
void Load_RegList_V1400R1(Register_List& list, Register_Type_Index& index) {
  Fill(V1400R1(), Index_Rules::V1400_R1, list, index);
}
// Under these rules the short entries are stored in members with longer names: "FUJITSU" at 28
// sets RegIdx_FUJITSU_9920, and "TEC", at 97 in this list, sets RegIdx_TEC_SLIP_PRINTER_EMULATE.
void Load_RegList_V1400R7(Register_List& list, Register_Type_Index& index) {
  Fill(V1400R7(), Index_Rules::V1400_R7, list, index);
}
// Shares the R7 spelling rules, since the two lists differ only by RADIENT. "TEC" is at 98 here,
// one further down than in R7.
void Load_RegList_V1400R11(Register_List& list, Register_Type_Index& index) {
  Fill(V1400R11(), Index_Rules::V1400_R7, list, index);
}
// The V1300 loaders differ only in the list they pass; the rules are the same ones V1310 uses.
void Load_RegList_V1300R14(Register_List& list, Register_Type_Index& index) {
  Fill(V1300R14(), Index_Rules::V1300_V1310, list, index);
}
void Load_RegList_V1300R15(Register_List& list, Register_Type_Index& index) {
  Fill(V1300R15(), Index_Rules::V1300_V1310, list, index);
}
void Load_RegList_V1300R20(Register_List& list, Register_Type_Index& index) {
  Fill(V1300R20(), Index_Rules::V1300_V1310, list, index);
}
void Load_RegList_V1300R21(Register_List& list, Register_Type_Index& index) {
  Fill(V1300R21(), Index_Rules::V1300_V1310, list, index);
}
void Load_RegList_V1300R26(Register_List& list, Register_Type_Index& index) {
  Fill(V1300R26(), Index_Rules::V1300_V1310, list, index);
}
void Load_RegList_V1300R27(Register_List& list, Register_Type_Index& index) {
  Fill(V1300R27(), Index_Rules::V1300_V1310, list, index);
}
// Passes the V1300 rules because this list also writes "PC COM 1234", which the naming rule would
// turn into RegIdx_PC_COM_1234, a name Type_Table does not have.
void Load_RegList_V1310R1(Register_List& list, Register_Type_Index& index) {
  Fill(V1310R1(), Index_Rules::V1300_V1310, list, index);
}
// Under the V1324 rules "NIXDORF BEETLE" has no exception and sets RegIdx_NIXDORF_BEETLE, unlike
// in the V1300 and V1310 lists.
void Load_RegList_V1324R17(Register_List& list, Register_Type_Index& index) {
  Fill(V1324R17(), Index_Rules::V1324_V1334, list, index);
}
void Load_RegList_V1324R18(Register_List& list, Register_Type_Index& index) {
  Fill(V1324R18(), Index_Rules::V1324_V1334, list, index);
}
void Load_RegList_V1324R19(Register_List& list, Register_Type_Index& index) {
  Fill(V1324R19(), Index_Rules::V1324_V1334, list, index);
}
void Load_RegList_V1324R21(Register_List& list, Register_Type_Index& index) {
  Fill(V1324R21(), Index_Rules::V1324_V1334, list, index);
}
void Load_RegList_V1324R25(Register_List& list, Register_Type_Index& index) {
  Fill(V1324R25(), Index_Rules::V1324_V1334, list, index);
}
// "UNIWELL" at 25 goes to RegIdx_UNIWELL by the naming rule here; only the V1400_R7 rules send it
// to RegIdx_UNIWELL_UN4025.
void Load_RegList_V1334R1(Register_List& list, Register_Type_Index& index) {
  Fill(V1334R1(), Index_Rules::V1324_V1334, list, index);
}

// Gives the releases in table order, grouped by family, as a view of static data that needs no
// freeing.
std::span<const Catalogue_Release> Catalogue_Releases() { return Release_Table; }

// Returns the routine without running it, so the lookup changes no list or index. Both strings
// must match exactly, and there is no fallback to a nearby release: V1300 R22 has no row and gives
// nullptr, which the caller must test before calling.
RegList_Routine RegList_Routine_For(std::string_view family, std::string_view release) {
  for (const auto& r : Release_Table) {
    if (family == r.Family && release == r.Release) return r.Load_RegList;
  }
  return nullptr;
}

// Replaces each character one for one, so the length stays the same and spaces are not merged.
// "HUTH T400/T500" becomes "HUTH T400 T500", while "PC COM 1,2,3,4" becomes "PC COM 1 2 3 4", not
// the "PC COM 1234" used in the V1300 lists.
std::string Check_Slash_Comma(std::string_view name) {
  std::string text(name);
  std::replace(text.begin(), text.end(), '/', ' ');
  std::replace(text.begin(), text.end(), ',', ' ');
  return text;
}

// Only the V1400 lists contain '/' or ','; a slash left in a file name would act as a directory
// separator. For another family, including an unknown one, the entry is returned as it is.
std::string Register_File_Base(std::string_view family, std::string_view entry) {
  return family == "V1400" ? Check_Slash_Comma(entry) : std::string(entry);
}
