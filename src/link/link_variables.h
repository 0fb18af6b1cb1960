#pragma once
// The link's working variables. One instance lives for the whole run; the
// engine and the window's link controls share it.

#include <string>

struct Link_Variables {
  // 255 none; 0 access requested or held (also SET TIME, LOAD HISTORY,
  // MASTER RESET and the baud scan); 1 upload; 2 download.
  int Operation_Code = 255;
  bool Remote_Access = false;
  bool SetTime_Request = false;
  bool History_Request = false;
  bool MasterReset_Request = false;
  bool Download_Request = false;
  bool Download_Sending = false;
  bool Download_Done = false;
  bool Scan_Mode = false;
  int Scan_Index = 0;
  // 0 waiting for "$", 1 collecting up to "#".
  int Upload_State = 0;

  std::string Tx_Buffer;  // still to send; a whole write stays here too
  std::string Tx_Char;    // the character the pump writes
  std::string Rx_Buffer;  // the last character received
  std::string History_Text;
  std::string Xfer_Buffer;  // upload capture, or the image being cut into records

  int Handcheck_Count = 0;
  int Operating_Count = 0;
  int Progress_Count = 0;
  int Progress_Step = 0;

  // The remote-access request (a setting: written only to the port, never
  // shown or logged) and the two transfer commands.
  std::string Access_Request;
  std::string Upload_Command;
  std::string Download_Command;
};
