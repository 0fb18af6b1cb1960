#pragma once
// What the link asks of the main window. The link never includes a page:
// it changes the link controls' state in Link_Display and calls the host
// for everything else.

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The state of the link controls on the REMOTE page. The window mirrors it
// into its widgets whenever the host is told it changed.
struct Link_Display {
  // Upload, Download, SET TIME, LOAD HISTORY, Remote, MASTER RESET.
  std::array<bool, 6> CmdUpDow_Enabled{false, false, false, false, true, false};
  bool cmdConnect_Enabled = true;
  bool cmdConnect_Visible = true;
  bool cmdDisConnect_Visible = false;
  std::string cmdConnect_Caption = "Set Comport";
  std::string lbConnectting = "Not Connected";
  std::string lbRemoteAccess = "No Access";
  // (0) no access, (1) upload hover, (2) download hover, (3) access held.
  std::array<bool, 4> Picture1_Visible{true, false, false, false};
  // (0) "Downloading . . .", (1) "Uploading . . .".
  std::array<bool, 2> Label64_Visible{false, false};
  bool Progress_Visible = false;
  int Progress_Value = 0;  // 0..100
  std::string Progress_Text;

  bool operator==(const Link_Display&) const = default;
};

// The DVR type option picked on the exception page and its two ID pairs,
// as list indexes (-1: nothing selected).
struct Dvr_Selection {
  int Option = -1;                              // OpDVR(0..2)
  std::array<int, 4> Id_Index{-1, -1, -1, -1};  // ComboTVQ3011(0..3)
};

class Link_Host {
 public:
  virtual ~Link_Host() = default;
  // The link controls changed; mirror them.
  virtual void Display_Changed(const Link_Display& display) = 0;
  // A message box with an OK button; an empty title shows the program's.
  // Text is bytes (Latin-1) with CR LF line breaks.
  virtual void Show_Message(std::string_view text, std::string_view title) = 0;
  // The transfer result dialog, shown without waiting.
  virtual void Show_Transfer_Result(std::string_view text) = 0;
  // A whole image was read into the model: run the page loaders (register
  // type, communication, demo, display, time and title, exceptions,
  // alarms and DVR, then select the exception and alarm entries).
  virtual void Show_Loaded_Image() = 0;
  // Sets the register list to an entry, raising its click as a pick does.
  virtual void Select_Register_Entry(int index) = 0;
  // The Save As dialog for a history file, starting at suggested_path.
  // Nothing when the user cancels.
  virtual std::optional<std::string> Ask_History_File(const std::string& suggested_path) = 0;
  // The DVR selection of the exception page.
  virtual Dvr_Selection Read_Dvr_Selection() = 0;
  // A baud scan found the box: close the scan and settings dialogs.
  virtual void End_Scan() {}
  // One tick of the baud-scan timer.
  virtual void Baud_Scan_Tick() {}
  // An operation started or ended (Link_Engine::Operation_Running).
  virtual void Operation_Running_Changed(bool running) { (void)running; }
};
