#pragma once
// The box's character protocol: control characters, command texts and the
// fixed texts the link shows.

#include <cstddef>
#include <string_view>

inline constexpr char ACK = '\x06';
inline constexpr char NAK = '\x15';
inline constexpr char CAN = '\x18';
inline constexpr char ENQ = '\x05';
inline constexpr char FF = '\x0C';
inline constexpr char CR = '\r';
inline constexpr char LF = '\n';
// A byte received with a parity error arrives as this character.
inline constexpr char Parity_Error_Char = '?';

inline constexpr std::string_view Upload_Command_Text = "/LU\r";
inline constexpr std::string_view Download_Command_Text = "/LD\r";
inline constexpr std::string_view History_Command = "/LH\r\n\r";
inline constexpr std::string_view Master_Reset_Command = "/MR\r\n\r";
inline constexpr std::string_view Set_Time_Prefix = "/TD";
inline constexpr std::string_view Set_Time_End = "\r\n\r";

// Timer intervals in milliseconds.
inline constexpr int General_Timer_Interval = 300;
inline constexpr int Time_Handcheck_Interval = 1000;
inline constexpr int Timer_Operating_Interval = 1000;
inline constexpr int Baud_Rate_Scan_Interval = 1000;

// Keep-alive cycle and watchdog, in ticks of one second.
inline constexpr int Keep_Alive_Tick = 5;
inline constexpr int Keep_Alive_Timeout_Tick = 30;
inline constexpr int Operating_Timeout_Tick = 6;

// The progress bar advances once per this many characters plus one.
inline constexpr int Progress_Chars_Per_Step = 50;

// What the capture and the history may hold before the operation is given
// up: a box that never sends the end mark must not fill the memory.
inline constexpr std::size_t Upload_Capture_Limit = 64 * 1024;
inline constexpr std::size_t History_Text_Limit = 16 * 1024 * 1024;

inline constexpr std::string_view Connection_Fail_Message =
    "                            !!! Remote Connection Fail. !!!\r\n"
    "Cable Disconnected Or Communication Setting Wrong ,Try Again";
inline constexpr std::string_view Connection_Fail_Title = "- Connection Fail -";
inline constexpr std::string_view Parity_Message = "Check Parity and Data Bit Setting that Same ORX ,Try again !!!";
inline constexpr std::string_view Time_Out_Message = "!!! Remote Connection Time out. !!!";
inline constexpr std::string_view Time_Out_Title = "- Connection Time Out -";
inline constexpr std::string_view Select_Comport_Message = "        Please Select Comport.";
inline constexpr std::string_view Unplug_Message = "         Unplugging RS-232 !!\r\n               Please Check.";
inline constexpr std::string_view Master_Reset_Done_Message = "       Master Reset Done.";
inline constexpr std::string_view Master_Reset_Fail_Message = "Cannot Master Reset to Device.";
inline constexpr std::string_view Set_Time_Done_Message = "SET TIME DATE FINISHED.";
inline constexpr std::string_view Set_Time_Refused_Message = "Please Send Time Date agian.";
// Shown before the description of an error raised while sending.
inline constexpr std::string_view Send_Error_Prefix = "                       ";

inline constexpr std::string_view Upload_Completed_Text = "Upload Completed.";
inline constexpr std::string_view Upload_Incompleted_Text = "Upload Incompleted.";
inline constexpr std::string_view Download_Completed_Text = "Download Completed.";

inline constexpr std::string_view History_File_Mark = "ORXH";
inline constexpr std::string_view History_Default_Name = "History.txt";
inline constexpr std::string_view History_File_Filter = "Text Files(*.txt)|*.txt|All Files(*.*)|*.*";
inline constexpr std::string_view Upload_Capture_Name = "upload.bin";

// Captions the link puts on the window.
inline constexpr std::string_view No_Access_Caption = "No Access";
inline constexpr std::string_view Access_Caption = "ACCESS";
inline constexpr std::string_view Set_Comport_Caption = "Set Comport";
inline constexpr std::string_view Disconnect_Caption = "Disconnect";
inline constexpr std::string_view Not_Connected_Caption = "Not Connected";

// The states the link variables make up (no variable holds one).
enum class Link_State {
  Port_Closed,
  Baud_Scanning,
  Port_Open,
  Access_Pending,
  Access_Granted,
  Uploading,
  Download_Pending,
  Downloading,
  Setting_Time,
  Loading_History,
  Master_Resetting,
};
