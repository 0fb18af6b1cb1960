#pragma once
// The program's working copy of the box's settings memory.
//
// Every member holds upper-case hex digit pairs, one pair per device byte,
// exactly as the bytes travel in the settings image (first byte first).
// Arrays are used from index 1; index 0 is never read or written by the
// image code. Every member starts empty; the first image read fills them.
// Gated members hold a marker text instead of digits while their image flag
// is false (see the *_Marker constants below).

#include <array>
#include <string>
#include <string_view>

// Marker texts held by gated fields whose image flag is false.
inline constexpr std::string_view IGSCFG_Marker = " ........ATM INTERFACE";
inline constexpr std::string_view IPADDRESS_Marker = " ........ATCPIP MODE";
inline constexpr std::string_view ANSI_Term_1_Marker = " ........ANSI TERM";
inline constexpr std::string_view ANSI_Term_2_Marker = " ........AANSI TERM";

struct Settings_Model {
  // SYSCFG
  std::string SysCfg_Byte_0;
  std::string COMMCFG_BAK;
  std::string IOCFG_BAK;
  std::string RX_BAUDRATE;
  std::string TX_BAUDRATE;
  std::string MPDCFG_BAK;
  std::string MPDCOMMCFG_BAK;
  std::string MPDRXBAUDRATE;
  std::string MPDTXBAUDRATE;
  std::string XATMNOTX;
  std::string XATMNORX;
  std::string UNITADDR;
  std::string SysCfg_Byte_12;
  std::string DV_ADDRIND_BAK;
  std::string TCIADDBAK_1;
  std::string TCIADDBAK_2;
  std::string TCIADDBAK_3;
  std::string GTITLE_NF_BAK;
  std::string GPS_CONFIG_BAK;
  std::string DEVICE_INDEX_BAK;
  std::string IGSCFG_BAK;  // gated by ATM_Interface_Ena
  std::string REGDV_TYPE_BAK;
  std::string REG_GNA_BAK;
  std::string REG_LNA_BAK;
  std::string REG_IDNA_BAK;
  std::string PCDV_TYPE_BAK;
  std::string PC_GNA_BAK;
  std::string PC_LNA_BAK;
  std::string PC_IDNA_BAK;
  std::string MICROS_STATUS;
  std::string HIST_REG;
  std::string HIST_DEST_ID;
  std::string HIST_SRC_ID;

  // SYSFIXED
  std::string REGTYPE;
  std::string REGTYPE_MINOR;
  std::string Register_Model_Byte_2;
  std::string Register_Sub_Option;
  std::string Disp_Pos_1;
  std::string Disp_Pos_2;
  std::string Disp_Pos_3;
  std::string Disp_Pos_4;
  std::string Disp_Pos_5;
  std::string DSPLINES_BAK;
  std::string DSPCFG_BAK;
  std::string HARDWARE_CFG_BAK;
  std::string ALMCFG_BAK;
  std::array<std::string, 3> ALMNORMAL_BAK;  // [1..2]
  std::string BLNKVAL;
  std::string BLNKIND;
  std::string FLAGDWLVAL;
  std::string FLAGDWLIND;
  std::array<std::string, 17> ALMSTRUCT_BAK;  // [1..16], 8 digits (V14) or 6 (V13)
  std::array<std::string, 5> IPADDRESS;       // [1..4], gated by the TCP/IP flags
  std::string DECIMAL_POINT_BAK;
  std::string TIME_FORMAT_BAK;
  std::string DATE_FORMAT_BAK;
  std::string TD_LOCKING_BAK;
  std::string TIMESTAMP_ENA;
  std::string DAYLIGHT_BAK;
  std::string ANSI_Term_1;  // gated by ANSI_Term_Ena
  std::string ANSI_Term_2;  // gated by ANSI_Term_Ena
  std::string DEMO_ENABLE;
  std::string SPCOMPRES_BAK;
  std::string DSPCOL;
  std::string Net_Address;
  std::string Net_Type;
  std::string Net_Protocol;
  std::string Tx_Protocol;
  std::string Duplicate_Line;
  std::string Scroll_Timeout;
  std::string Language;
  std::string Net_Baudrate;
  std::string SW_Handshake;
  std::string ECR_Digit_1;
  std::string ECR_Digit_2;
  std::string ECR_Digit_3;
  std::string ECR_Digit_4;
  std::string ECR_Digit_5;
  std::string ECR_Digit_6;
  std::string ECR_Digit_7;
  std::string Blank_RTS;

  // SYSSTR
  std::string ONSCRNTITL;                         // 82 digits
  std::array<std::string, 25> EXCPSTRS;           // [1..24], 106 digits (V14) or 98 (V13)
  std::array<std::string, 17> TRIGGER_TEXT;       // [1..16], 84 digits
  std::array<std::string, 17> RTS_Trigger_Delay;  // [1..16]
  std::array<std::string, 17> Alarm_Type;         // [1..16]

  bool operator==(const Settings_Model&) const = default;
};

// Whether a gated field is carried in the image (set by Set_Version_Flags).
struct Image_Flags {
  bool ATM_Interface_Ena = false;
  bool TCPIP_Mode_Ena1 = false;
  bool TCPIP_Mode_Ena2 = false;
  bool TimeDate_Ena = false;
  bool ANSI_Term_Ena = false;

  bool operator==(const Image_Flags&) const = default;
};

// Program flags around loading an image into the pages.
//  Image_Loaded    false while a whole image is being decoded and shown
//                  (full decode); true otherwise (partial decode).
//  Skip_Reg_Reload true while the loaders run, so the register pick they
//                  raise does not reload a default file.
//  Settings_Loaded set once the settings of a register type have been read.
struct Load_Flags {
  bool Image_Loaded = false;
  bool Skip_Reg_Reload = false;
  bool Settings_Loaded = false;
};
