#include "factory_defaults.h"

#include "registers/panel_writes.h"
#include "registers/preset_rows.h"
#include "settings/hex_codecs.h"
#include "settings/image_layout.h"
#include "settings/image_text.h"

namespace {

std::string Repeat(std::string_view pair, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += pair;
  return s;
}

// The older demo byte keeps the character count as a number below bit 6.
bool Older_Demo_Byte(const Firmware_Profile& p) {
  const int n = p.Release_Number();
  return (p.Firmware_Version == "V1400" && n == 1) || (p.Firmware_Version == "V1300" && n < 27) ||
         (p.Firmware_Version == "V1324" && n < 26);
}

}  // namespace

Settings_Model Factory_Defaults(const Firmware_Profile& p) {
  const Image_Layout layout = p.Layout();
  const bool v14 = layout == Image_Layout::V14_Short || layout == Image_Layout::V14_Full;
  const bool new_codes = layout == Image_Layout::V14_Full || layout == Image_Layout::V13_Extended;
  Settings_Model m;

  // Register port: RS-232 at 9600 baud, no parity, 8 data bits, no
  // handshaking, exception report output off.
  m.SysCfg_Byte_0 = "00";
  m.COMMCFG_BAK = "04";
  m.IOCFG_BAK = new_codes ? "0E" : "0A";
  m.RX_BAUDRATE = "03";
  m.TX_BAUDRATE = "03";
  m.MPDCFG_BAK = "00";
  m.MPDCOMMCFG_BAK = "00";
  m.MPDRXBAUDRATE = "00";
  m.MPDTXBAUDRATE = "00";
  m.XATMNOTX = "00";
  m.XATMNORX = "00";
  m.UNITADDR = "00";
  m.SysCfg_Byte_12 = "00";
  m.DV_ADDRIND_BAK = "00";
  m.TCIADDBAK_1 = "00";
  m.TCIADDBAK_2 = "00";
  m.TCIADDBAK_3 = "00";
  m.GTITLE_NF_BAK = "00";
  m.GPS_CONFIG_BAK = "00";
  m.DEVICE_INDEX_BAK = "00";
  m.IGSCFG_BAK = "00";
  m.REGDV_TYPE_BAK = "00";
  m.REG_GNA_BAK = "00";
  m.REG_LNA_BAK = "00";
  m.REG_IDNA_BAK = "00";
  m.PCDV_TYPE_BAK = "00";
  m.PC_GNA_BAK = "00";
  m.PC_LNA_BAK = "00";
  m.PC_IDNA_BAK = "00";
  m.MICROS_STATUS = "00";
  // DVR: TVQ-3001, IDs 1 and 1.
  m.HIST_REG = "00";
  m.HIST_DEST_ID = "01";
  m.HIST_SRC_ID = "01";

  m.REGTYPE = "00";
  m.REGTYPE_MINOR = "00";
  m.Register_Model_Byte_2 = "00";
  m.Register_Sub_Option = "00";
  m.Disp_Pos_1 = "00";
  m.Disp_Pos_2 = "00";
  m.Disp_Pos_3 = "00";
  m.Disp_Pos_4 = "00";
  m.Disp_Pos_5 = "00";
  // Text on display line 1 at the top, display on, everything else off.
  m.DSPLINES_BAK = "01";
  m.DSPCFG_BAK = "20";
  m.HARDWARE_CFG_BAK = "00";
  m.ALMCFG_BAK = "00";
  m.ALMNORMAL_BAK[1] = "00";
  m.ALMNORMAL_BAK[2] = "00";
  // Screen blank "NONE".
  m.BLNKVAL = "00";
  m.BLNKIND = "0B";
  m.Blank_RTS = "00";
  m.FLAGDWLVAL = "00";
  m.FLAGDWLIND = "00";
  // Every alarm: no trigger, 1 second, video loss off.
  for (int a = 1; a <= 16; ++a) {
    m.ALMSTRUCT_BAK[a] = v14 ? "00FF0000" : "00FF00";
    m.RTS_Trigger_Delay[a] = "00";
    m.Alarm_Type[a] = "00";
  }
  m.IPADDRESS[1] = "C0";  // 192.168.1.20
  m.IPADDRESS[2] = "A8";
  m.IPADDRESS[3] = "01";
  m.IPADDRESS[4] = "14";
  m.DECIMAL_POINT_BAK = "00";
  // 24 hour, DD/MM/YY, no daylight saving, no locking, no time stamp.
  m.TIME_FORMAT_BAK = "01";
  m.DATE_FORMAT_BAK = "01";
  m.TD_LOCKING_BAK = "00";
  m.TIMESTAMP_ENA = "00";
  m.DAYLIGHT_BAK = "01";
  m.ANSI_Term_1 = "00";
  m.ANSI_Term_2 = "00";
  // Demo off, 19 characters, the first type and speed.
  m.DEMO_ENABLE = Older_Demo_Byte(p) ? "01" : "00";
  m.SPCOMPRES_BAK = "00";
  m.DSPCOL = "28";  // 40 characters per line
  m.Net_Address = "00";
  m.Net_Type = "00";
  m.Net_Protocol = "00";
  m.Tx_Protocol = "00";
  m.Duplicate_Line = "00";
  m.Scroll_Timeout = "00";
  m.Language = "00";
  m.Net_Baudrate = "03";
  m.SW_Handshake = "00";
  m.ECR_Digit_1 = "00";
  m.ECR_Digit_2 = "00";
  m.ECR_Digit_3 = "00";
  m.ECR_Digit_4 = "00";
  m.ECR_Digit_5 = "00";
  m.ECR_Digit_6 = "00";
  m.ECR_Digit_7 = "00";

  // A blank title; exception entries blank (with the blank-text bit), no
  // flags, bounds 0; triggered texts blank and off.
  m.ONSCRNTITL = Repeat("20", 40) + "00";
  const std::string bound = v14 ? Repeat("00", 5) : Repeat("00", 3);
  for (int e = 1; e <= 24; ++e) m.EXCPSTRS[e] = "10" + bound + bound + "00" + Repeat("20", 40) + "00";
  for (int t = 1; t <= 16; ++t) m.TRIGGER_TEXT[t] = "00" + Repeat("20", 40) + "00";
  return m;
}

std::string Default_File_Text(const Firmware_Profile& p, int position, std::string_view type_name) {
  Settings_Model m = Factory_Defaults(p);
  m.REGTYPE = Byte_To_Hex(position);
  m.REGTYPE_MINOR = "00";
  if (const auto port = Preset_Port_For(p.Firmware_Version, p.Firmware_Release, type_name)) port->Apply(m);
  for (const Panel_Write* w : Panel_Writes_Of(p.Firmware_Version, type_name)) m.*(w->field) = w->text;
  Image_Flags flags;
  Set_Version_Flags(flags, p);
  return Make_Settings_File_Text(m, p, flags);
}
