#pragma once
// The device link: send pump, receive state machine, upload and download,
// the link timers and the resets they share.
//
// Every port event and timer tick goes through one queue and is handled to
// its end before the next one starts, also when a handler shows a message
// box or a file dialog that runs a nested event loop: what arrives meanwhile
// waits its turn. Handlers change the link variables first and show last.

#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "link/link_clock.h"
#include "link/link_host.h"
#include "link/link_port.h"
#include "link/link_protocol.h"
#include "link/link_variables.h"
#include "settings/firmware_profile.h"
#include "settings/settings_model.h"

// Where the link writes its files: the upload capture goes to
// Data_Folder/<family>/upload.bin, the history file offered by default
// (and used on Cancel) lies in History_Folder.
struct Link_Files {
  std::string Data_Folder;
  std::string History_Folder;
};
// Folders the user can write: the application's data folder and the
// documents folder.
Link_Files Default_Link_Files();

// What the link works on.
struct Link_Context {
  Link_Variables& link;
  Settings_Model& model;
  const Firmware_Profile& profile;
  Load_Flags& flags;
  Image_Flags& image_flags;
};

// The six two-digit fields of SET TIME, as the date entry keeps them.
struct Set_Time_Fields {
  std::string TD_Month, TD_Day, TD_Year, TD_Hour, TD_Minute, TD_Second;
};

class Link_Engine {
 public:
  Link_Engine(Link_Context ctx, Link_Port& port, Link_Clock& clock, Link_Host& host, Link_Files files);
  ~Link_Engine();
  Link_Engine(const Link_Engine&) = delete;
  Link_Engine& operator=(const Link_Engine&) = delete;

  // The port's two events; one call per received character, in order.
  void Port_Send_Event();
  void Port_Receive_Event(char c);
  // The device went away while open: in every state the link is reset
  // and the unplug message shown once.
  void Port_Lost(std::string reason);

  // Start-up: the access request (a setting) and the command texts; all
  // request flags cleared and Operation_Code 255.
  void Init_Link(std::string access_request);

  // What the Remote Function buttons start. Each also clears
  // Download_Done, as every click of those buttons does.
  void Remote_Click();  // request or release, or "Please Select Comport."
  void Request_Access();
  void Release_Access();
  void Upload_Settings();
  void Download_Settings();
  void Set_Box_Time(const Set_Time_Fields& td);
  void Load_History();
  void Master_Reset();
  // The result dialog's OK, and its closing by any way.
  void Transfer_Result_OK();
  void Transfer_Result_Closed();

  // The resets: the user's disconnect (writes CAN) and the forced one
  // after a failure (writes nothing).
  void Disconnect_Comport();
  void Link_Lost();
  // What every reset that closes or drops the line, and the release of
  // access, does to the operation: back to none (Operation_Code 255),
  // requests, capture, watchdog and the transfer display cleared.
  void End_Operation();
  // An upload, a download, SET TIME, LOAD HISTORY or MASTER RESET is
  // under way: the settings must not change under it.
  bool Operation_Running() const;

  // The routines of the pump, the receiver and the transfers. Normally
  // reached through the port events above.
  void Comm_Send_Event();
  void Send_Next_Char();
  void Download_Finished();
  void Comm_Receive_Event(char c);
  void Upload_Receive();
  void Upload_Finished(const std::string& capture, const std::string& capture_error);
  void Download_Preparation();
  void Download_Start();
  void Make_Download_Records_V14();
  void Make_Download_Records_V13();

  // Timer ticks (also reached through the queue when the clock fires).
  void General_timer_Timer();
  void Time_handcheck_Timer();
  void Timer_Operating_Timer();

  // The send gate: true when a send event may send the next character.
  bool Send_Gate() const;
  // The state the link variables and the port make up.
  Link_State State() const;

  Link_Display& Display() { return display_; }
  const Link_Display& Display() const { return display_; }
  // Tells the host the display changed.
  void Refresh_Display();

  Link_Timer& General_timer() { return *general_timer_; }
  Link_Timer& Time_handcheck() { return *time_handcheck_; }
  Link_Timer& Timer_Operating() { return *timer_operating_; }
  Link_Timer& BaudRateScan() { return *baud_rate_scan_; }

  // The capture file of the current family; empty for an unknown one.
  std::string Upload_Capture_File() const;
  // Where the history goes when the dialog is cancelled.
  std::string History_Default_File() const;

  // Writes text whole to the port, leaving it in Tx_Buffer.
  Port_Write_Result Write_Whole(std::string_view text);

 private:
  void Begin_Transfer(int operation, const std::string& command, int label);
  void Clear_Requests();
  enum class Event_Kind { Send, Receive, Lost, General_Tick, Handcheck_Tick, Operating_Tick, Scan_Tick };
  struct Event {
    Event_Kind kind;
    char c = 0;
  };
  void Post(Event e);
  void Handle(const Event& e);

  void Send_First_Char();
  void Count_Progress();
  void Show(std::string_view text, std::string_view title = {});
  void Show_Access_Drop();
  void Show_Access_Grant();
  void Disable_Operation_Buttons();
  void Show_Not_Connected();
  void Restart_Capture();
  void Stop_Watchdog();
  void Parity_Abort();
  void Refuse_Access();
  void Give_Up_Operation();
  void History_Received(char c);
  void Save_History(const std::string& history);
  void Copy_Dvr_Selection();
  void Device_Lost();
  void Keep_Alive_Reset();
  void Report_Running();

  Link_Variables& v_;
  Settings_Model& model_;
  const Firmware_Profile& profile_;
  Load_Flags& flags_;
  Image_Flags& image_flags_;
  Link_Port& port_;
  Link_Host& host_;
  Link_Files files_;
  Link_Display display_;

  std::unique_ptr<Link_Timer> general_timer_;
  std::unique_ptr<Link_Timer> time_handcheck_;
  std::unique_ptr<Link_Timer> timer_operating_;
  std::unique_ptr<Link_Timer> baud_rate_scan_;

  std::deque<Event> queue_;
  bool busy_ = false;
  bool running_reported_ = false;
};
