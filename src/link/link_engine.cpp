/*
 * Runs the serial conversation with the box: access and keep-alive, upload and download of the
 * settings, time, history and master reset. Port signals and timer ticks go through one queue and
 * are handled one after the other. An operation sets its code or request flag and writes the first
 * character; each send event writes the next, and what comes in is judged by the code and flags in
 * force. That state lives in the shared Link_Variables, while display_ gathers the screen changes
 * until Refresh_Display hands them to the host.
 */
#include "link/link_engine.h"

#include <QDir>
#include <QStandardPaths>
#include <algorithm>
#include <exception>

#include "link/link_files.h"
#include "settings/hex_codecs.h"
#include "settings/image_layout.h"
#include "settings/image_text.h"

Link_Files Default_Link_Files() {
  Link_Files files;
  // Qt builds this path from the application's names, so these must be set before the call.
  files.Data_Folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation).toStdString();
  QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (docs.isEmpty()) docs = QDir::homePath();
  files.History_Folder = docs.toStdString();
  return files;
}

Link_Engine::Link_Engine(Link_Context ctx, Link_Port& port, Link_Clock& clock, Link_Host& host, Link_Files files)
    : v_(ctx.link),
      model_(ctx.model),
      profile_(ctx.profile),
      flags_(ctx.flags),
      image_flags_(ctx.image_flags),
      port_(port),
      host_(host),
      files_(std::move(files)) {
  // Timers only post an event, so a tick that falls into a running handler or an open message
  // waits its turn. The handlers capture this, so the engine must stay at one address.
  general_timer_ = clock.Make_Timer(General_Timer_Interval, [this] { Post({Event_Kind::General_Tick}); });
  time_handcheck_ = clock.Make_Timer(Time_Handcheck_Interval, [this] { Post({Event_Kind::Handcheck_Tick}); });
  timer_operating_ = clock.Make_Timer(Timer_Operating_Interval, [this] { Post({Event_Kind::Operating_Tick}); });
  baud_rate_scan_ = clock.Make_Timer(Baud_Rate_Scan_Interval, [this] { Post({Event_Kind::Scan_Tick}); });
}

Link_Engine::~Link_Engine() = default;

// ---------------------------------------------------------------- events

void Link_Engine::Port_Send_Event() { Post({Event_Kind::Send}); }

void Link_Engine::Port_Receive_Event(char c) { Post({Event_Kind::Receive, c}); }

void Link_Engine::Port_Lost(std::string reason) {
  // The unplug message says it for every cause.
  (void)reason;
  Post({Event_Kind::Lost});
}

// The outermost call empties the queue; a nested one, such as from a signal raised while a message
// is open, only appends and returns. Two handlers therefore never interleave. Nothing locks the
// queue, so events must be posted from one thread.
void Link_Engine::Post(Event e) {
  queue_.push_back(e);
  if (busy_) return;  // a handler is running (perhaps inside a dialog): wait for it
  busy_ = true;
  while (!queue_.empty()) {
    const Event next = queue_.front();
    // Taken off before it is handled, so an event whose handler throws does not run again.
    queue_.pop_front();
    try {
      Handle(next);
    } catch (const std::exception& e) {
      // A failure inside a handler ends that event only; the link
      // goes on with the next one.
      if (next.kind == Event_Kind::Send) {
        // Showing the message may throw as well. An exception that left the loop would keep busy_
        // set, and later events would pile up without being handled.
        try {
          Show(std::string(Send_Error_Prefix) + e.what());
        } catch (...) {}
      }
    } catch (...) {}
  }
  busy_ = false;
  Report_Running();
}

void Link_Engine::Handle(const Event& e) {
  switch (e.kind) {
    case Event_Kind::Send:
      // Traffic in either direction sets the watchdog count back, so the watchdog measures silence
      // and not the length of a transfer.
      v_.Operating_Count = 0;
      Comm_Send_Event();
      break;
    case Event_Kind::Receive:
      v_.Operating_Count = 0;
      Comm_Receive_Event(e.c);
      break;
    case Event_Kind::Lost: Device_Lost(); break;
    // A tick that waited while its timer was stopped is dropped.
    case Event_Kind::General_Tick:
      if (general_timer_->Is_Active()) General_timer_Timer();
      break;
    case Event_Kind::Handcheck_Tick:
      if (time_handcheck_->Is_Active()) Time_handcheck_Timer();
      break;
    case Event_Kind::Operating_Tick:
      if (timer_operating_->Is_Active()) Timer_Operating_Timer();
      break;
    case Event_Kind::Scan_Tick:
      if (baud_rate_scan_->Is_Active()) host_.Baud_Scan_Tick();
      break;
  }
}

// ---------------------------------------------------------------- helpers

Port_Write_Result Link_Engine::Write_Whole(std::string_view text) {
  v_.Tx_Buffer = std::string(text);
  if (!port_.Is_Open()) return {false, false, "The port is not open."};
  return port_.Write(text);
}

void Link_Engine::Refresh_Display() {
  host_.Display_Changed(display_);
  Report_Running();
}

bool Link_Engine::Operation_Running() const {
  switch (State()) {
    case Link_State::Uploading:
    case Link_State::Download_Pending:
    case Link_State::Downloading:
    case Link_State::Setting_Time:
    case Link_State::Loading_History:
    case Link_State::Master_Resetting: return true;
    default: return false;
  }
}

// The host hears only of changes, so this can be called after any step without repeating itself.
void Link_Engine::Report_Running() {
  const bool running = Operation_Running();
  if (running == running_reported_) return;
  running_reported_ = running;
  host_.Operation_Running_Changed(running);
}

void Link_Engine::Show(std::string_view text, std::string_view title) {
  // The display goes out first, because the message may stay open for long and the old state would
  // be seen behind it.
  Refresh_Display();
  host_.Show_Message(text, title);
}

void Link_Engine::Disable_Operation_Buttons() {
  // Button 4 is left out: it stays usable without access, and only Begin_Transfer turns it off.
  for (int i : {0, 1, 2, 3, 5}) display_.CmdUpDow_Enabled[i] = false;
}

void Link_Engine::Show_Access_Drop() {
  Disable_Operation_Buttons();
  display_.CmdUpDow_Enabled[4] = true;
  display_.lbRemoteAccess = No_Access_Caption;
  display_.Picture1_Visible[3] = false;
  display_.Picture1_Visible[0] = true;
}

void Link_Engine::Show_Access_Grant() {
  for (int i : {0, 1, 2, 3, 5}) display_.CmdUpDow_Enabled[i] = true;
  display_.lbRemoteAccess = Access_Caption;
  display_.Picture1_Visible[0] = false;
  display_.Picture1_Visible[3] = true;
}

void Link_Engine::Show_Not_Connected() {
  display_.cmdConnect_Caption = Set_Comport_Caption;
  display_.lbConnectting = Not_Connected_Caption;
  display_.cmdDisConnect_Visible = false;
  display_.cmdConnect_Visible = true;
}

void Link_Engine::Restart_Capture() {
  // State 0 waits for the next '$'; a capture received halfway is dropped.
  v_.Upload_State = 0;
  v_.Xfer_Buffer.clear();
}

void Link_Engine::Stop_Watchdog() {
  timer_operating_->Stop();
  v_.Operating_Count = 0;
}

// Writes the first character of a queued message; the pump sends the rest.
void Link_Engine::Send_First_Char() {
  if (v_.Tx_Buffer.empty()) return;
  v_.Tx_Char = v_.Tx_Buffer.substr(0, 1);
  v_.Tx_Buffer.erase(0, 1);
  if (port_.Is_Open()) port_.Write(v_.Tx_Char);  // a failure here is skipped, as a click's step
  // Every operation starts here, also from a click outside the event queue.
  Report_Running();
}

// One step of the progress bar per 51 characters.
void Link_Engine::Count_Progress() {
  // With a limit of 50, calls 1 to 50 raise the count, and call 51 moves the bar and sets the
  // count to 0. The callers read that 0 as the sign to refresh the display.
  if (v_.Progress_Count != Progress_Chars_Per_Step) {
    ++v_.Progress_Count;
    return;
  }
  ++v_.Progress_Step;
  // The step count may run past 100 on a long transfer; only the shown value is held at 100.
  display_.Progress_Value = std::clamp(v_.Progress_Step, 0, 100);
  v_.Progress_Count = 0;
  display_.Progress_Text = std::to_string(display_.Progress_Value) + "%";
}

// Closed while the code is 0 and no request is pending, that is, while access is asked for or
// idle. Write_Whole leaves its text in Tx_Buffer, and an open gate would let the pump send the
// access request or the keep-alive's ENQ a second time.
bool Link_Engine::Send_Gate() const {
  return !(v_.Operation_Code == 0 && !v_.SetTime_Request && !v_.History_Request && !v_.MasterReset_Request);
}

// The order decides where several conditions hold: a download has code 2 as well, so
// Download_Sending is tested before it. Codes 1 and 2 count only with the watchdog running,
// because the code remains after the transfer until the result is confirmed.
Link_State Link_Engine::State() const {
  if (v_.Scan_Mode) return Link_State::Baud_Scanning;
  if (!port_.Is_Open()) return Link_State::Port_Closed;
  if (v_.Download_Sending) return Link_State::Downloading;
  if (v_.Operation_Code == 1 && timer_operating_->Is_Active()) return Link_State::Uploading;
  if (v_.Operation_Code == 2 && timer_operating_->Is_Active()) return Link_State::Download_Pending;
  if (v_.History_Request) return Link_State::Loading_History;
  if (v_.MasterReset_Request) return Link_State::Master_Resetting;
  if (v_.SetTime_Request) return Link_State::Setting_Time;
  if (v_.Operation_Code == 0 && v_.Remote_Access) return Link_State::Access_Granted;
  if (v_.Operation_Code == 0 && general_timer_->Is_Active()) return Link_State::Access_Pending;
  return Link_State::Port_Open;
}

std::string Link_Engine::Upload_Capture_File() const {
  const std::string& family = profile_.Firmware_Version;
  // Other families get an empty path, which makes Upload_Receive skip the capture file.
  if (family != "V1400" && !profile_.Is_V13()) return {};
  return files_.Data_Folder + "/" + family + "/" + std::string(Upload_Capture_Name);
}

std::string Link_Engine::History_Default_File() const {
  return files_.History_Folder + "/" + std::string(History_Default_Name);
}

// ---------------------------------------------------------------- start-up

void Link_Engine::Init_Link(std::string access_request) {
  v_.Access_Request = std::move(access_request);
  v_.Upload_Command = Upload_Command_Text;
  v_.Download_Command = Download_Command_Text;
  v_.Remote_Access = false;
  Clear_Requests();
  v_.Scan_Mode = false;
  // 255 matches no case of the receiver, so a stray ACK grants nothing before access has been
  // asked for.
  v_.Operation_Code = 255;
  Disable_Operation_Buttons();
  display_.CmdUpDow_Enabled[4] = true;
  Refresh_Display();
}

// ---------------------------------------------------------------- operations

void Link_Engine::Remote_Click() {
  v_.Download_Done = false;
  if (!port_.Is_Open()) {
    Show(Select_Comport_Message);
    return;
  }
  if (!v_.Remote_Access)
    Request_Access();
  else
    Release_Access();
}

void Link_Engine::Request_Access() {
  v_.Download_Done = false;
  // Starts the check of the answer: General_timer_Timer looks once at what has arrived by then and
  // stops the timer.
  general_timer_->Start();
  // Set before the request is written, so that the ACK finds the code that turns it into a grant.
  v_.Operation_Code = 0;
  Write_Whole(v_.Access_Request);
  Refresh_Display();
}

void Link_Engine::Release_Access() {
  v_.Download_Done = false;
  v_.Remote_Access = false;
  v_.Operation_Code = 255;
  // Left in Tx_Buffer: the send event that follows sends it once more.
  Write_Whole(std::string(1, CAN));
  time_handcheck_->Stop();
  v_.Handcheck_Count = 0;
  // The release ends the wait of SET TIME, LOAD HISTORY and MASTER RESET:
  // a late answer finds nothing to finish.
  End_Operation();
  Disable_Operation_Buttons();
  display_.lbRemoteAccess = No_Access_Caption;
  display_.Picture1_Visible[3] = false;
  display_.Picture1_Visible[0] = true;
  Refresh_Display();
}

void Link_Engine::Upload_Settings() {
  // Drops the rest of an earlier capture, so the '$' of the new answer is taken as a beginning.
  Restart_Capture();
  Begin_Transfer(1, v_.Upload_Command, 1);
}

void Link_Engine::Download_Settings() {
  v_.Download_Request = true;
  Begin_Transfer(2, v_.Download_Command, 0);
}

// Upload and Download: the keep-alive stops, the watchdog runs, the
// operation buttons wait, and the transfer display comes up.
void Link_Engine::Begin_Transfer(int operation, const std::string& command, int label) {
  v_.Download_Done = false;
  time_handcheck_->Stop();
  v_.Handcheck_Count = 0;
  timer_operating_->Start();
  v_.Operating_Count = 0;
  v_.Operation_Code = operation;
  v_.Tx_Buffer = command;
  for (auto& enabled : display_.CmdUpDow_Enabled) enabled = false;
  display_.cmdConnect_Enabled = false;
  display_.Label64_Visible[label] = true;
  display_.Progress_Visible = true;
  Refresh_Display();
  // Comes last: the send event it causes must find the operation code and the rest of the command
  // in place.
  Send_First_Char();
}

void Link_Engine::Set_Box_Time(const Set_Time_Fields& td) {
  v_.Download_Done = false;
  time_handcheck_->Stop();
  v_.Handcheck_Count = 0;
  timer_operating_->Start();
  v_.Operating_Count = 0;
  // A flag and not an operation code marks this request; it opens the send gate and makes the
  // receiver wait for ACK or NAK.
  v_.SetTime_Request = true;
  // The fields are joined as they stand, so the caller must have filled them. Month "07", day
  // "04", year "24" and time "15", "30", "00" give "07-04-24 15:30:00" between the prefix and the
  // end mark.
  v_.Tx_Buffer = std::string(Set_Time_Prefix) + td.TD_Month + "-" + td.TD_Day + "-" + td.TD_Year + " " + td.TD_Hour +
                 ":" + td.TD_Minute + ":" + td.TD_Second + std::string(Set_Time_End);
  Send_First_Char();
}

void Link_Engine::Load_History() {
  v_.Download_Done = false;
  time_handcheck_->Stop();
  v_.Operating_Count = 0;
  v_.History_Request = true;
  // History_Received only appends, so the text of an earlier load has to go here.
  v_.History_Text.clear();
  v_.Tx_Buffer = History_Command;
  Send_First_Char();
}

void Link_Engine::Master_Reset() {
  v_.Download_Done = false;
  time_handcheck_->Stop();
  v_.Operating_Count = 0;
  v_.MasterReset_Request = true;
  v_.Tx_Buffer = Master_Reset_Command;
  Send_First_Char();
}

// OK also sets the operation code back to 255; Transfer_Result_Closed by itself gives the buttons
// back and leaves the code alone.
void Link_Engine::Transfer_Result_OK() {
  v_.Operation_Code = 255;
  Transfer_Result_Closed();
}

void Link_Engine::Transfer_Result_Closed() {
  display_.cmdConnect_Enabled = true;
  display_.CmdUpDow_Enabled[4] = true;
  Refresh_Display();
}

// ---------------------------------------------------------------- resets

void Link_Engine::Disconnect_Comport() {
  if (port_.Is_Open()) {
    display_.cmdDisConnect_Visible = false;
    display_.cmdConnect_Visible = true;
    display_.cmdConnect_Enabled = true;
    // The box is told while the port is still open; after Close nothing more could reach it.
    Write_Whole(std::string(1, CAN));
    time_handcheck_->Stop();
    v_.Handcheck_Count = 0;
    port_.Close();
    display_.cmdConnect_Caption = Set_Comport_Caption;
    display_.lbConnectting = Not_Connected_Caption;
    Show_Access_Drop();
    v_.Remote_Access = false;
  }
  // Runs for a closed port too, so that no request or timer outlives the line.
  End_Operation();
  v_.Tx_Buffer.clear();
  v_.Rx_Buffer.clear();
  Refresh_Display();
}

// Every reset that closes or drops the line, and the release of access,
// ends the operation with it, so nothing the box sends afterwards starts a
// transfer, loads settings or writes a file until the user asks again;
// nothing of a transfer stays on screen, and no timer is left to report on
// a link that is gone.
void Link_Engine::End_Operation() {
  v_.Operation_Code = 255;
  Clear_Requests();
  Restart_Capture();
  // A closed line has no access left to check; an open one keeps the check
  // of its last grant.
  if (!port_.Is_Open()) general_timer_->Stop();
  Stop_Watchdog();
  v_.Progress_Count = 0;
  v_.Progress_Step = 0;
  display_.Label64_Visible = {false, false};
  display_.Progress_Visible = false;
  display_.Progress_Value = 0;
  display_.Progress_Text.clear();
  // The buttons an upload or a download took away.
  display_.cmdConnect_Enabled = true;
  display_.CmdUpDow_Enabled[4] = true;
}

// No operation is asked for or under way any more.
void Link_Engine::Clear_Requests() {
  v_.SetTime_Request = false;
  v_.History_Request = false;
  v_.MasterReset_Request = false;
  v_.Download_Request = false;
  v_.Download_Sending = false;
  v_.Download_Done = false;
}

void Link_Engine::Link_Lost() {
  if (port_.Is_Open()) port_.Close();
  Show_Access_Drop();
  Show_Not_Connected();
  v_.Remote_Access = false;
  time_handcheck_->Stop();
  v_.Tx_Buffer.clear();
  v_.Handcheck_Count = 0;
  v_.Rx_Buffer.clear();
  // Must follow the closing of the port, since End_Operation stops the access check only when the
  // port is closed.
  End_Operation();
  Refresh_Display();
}

// The device went away (adapter unplugged, line hung up): whatever runs
// ends here, with one message. Later reports of the same loss find the
// port closed.
void Link_Engine::Device_Lost() {
  if (!port_.Is_Open()) return;
  const bool scanning = v_.Scan_Mode;
  Link_Lost();
  // Link_Lost leaves the scan state alone. The host ends the scan before the message comes up.
  if (scanning) host_.End_Scan();
  Show(Unplug_Message);
}

// ---------------------------------------------------------------- send pump

void Link_Engine::Comm_Send_Event() {
  if (!Send_Gate()) return;
  // One character goes out per send event, and the event that finds the buffer empty marks the end
  // of the message. For "AB", Send_First_Char writes "A", the first event writes "B", and the
  // second gets past this block.
  if (!v_.Tx_Buffer.empty()) {
    Send_Next_Char();
    return;
  }
  if (v_.Download_Request) {
    v_.Operation_Code = 2;
    v_.Download_Request = false;
  }
  // Set only once the records are on their way, so an empty buffer here means that their last
  // character has been written.
  if (v_.Download_Sending) Download_Finished();
}

void Link_Engine::Send_Next_Char() {
  if (v_.Tx_Buffer.empty()) return;
  v_.Tx_Char = v_.Tx_Buffer.substr(0, 1);
  v_.Tx_Buffer.erase(0, 1);
  const Port_Write_Result r =
      port_.Is_Open() ? port_.Write(v_.Tx_Char) : Port_Write_Result{false, false, "The port is not open."};
  if (!r.Ok) {
    // This runs inside a handler already, so the loss is dealt with at once instead of being
    // posted behind other events.
    if (r.Unplugged)
      Device_Lost();
    else
      Show(std::string(Send_Error_Prefix) + r.Reason);
    return;
  }
  if (v_.Download_Sending) {
    Count_Progress();
    // The count is 0 only right after a step, which limits the refreshes to one per step instead
    // of one per character.
    if (v_.Progress_Count == 0) Refresh_Display();
  }
}

// The download ends when the last character has been handed to the port; no answer is awaited.
// Access is dropped with it, so the user has to ask for it again before the next operation.
void Link_Engine::Download_Finished() {
  display_.Progress_Value = 100;
  display_.Progress_Text = "100%";
  display_.Progress_Visible = false;
  display_.Label64_Visible[0] = false;
  // The operation code is still 2, so a late ACK would start the download again; this flag lets
  // Download_Preparation swallow it.
  v_.Download_Done = true;
  display_.Progress_Value = 0;
  display_.Progress_Text.clear();
  v_.Progress_Count = 0;
  v_.Progress_Step = 0;
  v_.Download_Sending = false;
  Disable_Operation_Buttons();
  display_.lbRemoteAccess = No_Access_Caption;
  display_.Picture1_Visible[3] = false;
  display_.Picture1_Visible[0] = true;
  v_.Remote_Access = false;
  v_.Tx_Buffer.clear();
  Refresh_Display();
  // Comes last, so the transfer state is settled while the result is on the screen.
  host_.Show_Transfer_Result(Download_Completed_Text);
}

// ---------------------------------------------------------------- receiver

void Link_Engine::Comm_Receive_Event(char c) {
  // Holds just the latest character. The access check and the keep-alive later read it as the
  // box's last answer.
  v_.Rx_Buffer = std::string(1, c);
  // At a wrong rate a scan may receive any character, so errors, refusals and requests are passed
  // over while it runs, and only an ACK counts.
  if (!v_.Scan_Mode) {
    // Tested ahead of the history branch, so the parity mark ends the link and does not land in
    // the history text.
    if (c == Parity_Error_Char) {
      Parity_Abort();
      return;
    }
    // SET TIME can run with code 0 as well and has its own answer to a NAK, so it is excluded
    // here.
    if (c == NAK && v_.Operation_Code == 0 && !v_.SetTime_Request) {
      Refuse_Access();
      return;
    }
    if (v_.History_Request) {
      History_Received(c);
      return;
    }
    // The first character to arrive decides: an ACK means done, and anything else means failed.
    if (v_.MasterReset_Request) {
      v_.MasterReset_Request = false;
      Show_Access_Drop();
      Stop_Watchdog();
      v_.Remote_Access = false;
      Show(c == ACK ? Master_Reset_Done_Message : Master_Reset_Fail_Message);
      return;
    }
    if (v_.SetTime_Request) {
      // Other characters are ignored, and the wait for an answer goes on.
      if (c == ACK || c == NAK) {
        v_.SetTime_Request = false;
        Show_Access_Drop();
        Stop_Watchdog();
        v_.Remote_Access = false;
        Show(c == ACK ? Set_Time_Done_Message : Set_Time_Refused_Message);
      }
      return;
    }
  }
  switch (v_.Operation_Code) {
    case 0:
      if (c != ACK) return;
      Show_Access_Grant();
      time_handcheck_->Start();
      v_.Handcheck_Count = 0;
      v_.Remote_Access = true;
      if (v_.Scan_Mode) {
        v_.Scan_Mode = false;
        // Stopped before the host ends the scan, so a scan tick still in the queue is dropped by
        // Handle and does not end it a second time.
        baud_rate_scan_->Stop();
        v_.Scan_Index = 0;
        Refresh_Display();
        host_.End_Scan();
      }
      Refresh_Display();
      return;
    case 1: Upload_Receive(); return;
    case 2:
      if (c == ACK) Download_Preparation();
      return;
    default: return;
  }
}

void Link_Engine::Parity_Abort() {
  v_.Rx_Buffer.clear();
  general_timer_->Stop();
  Write_Whole(std::string(1, CAN));
  Link_Lost();
  Stop_Watchdog();
  host_.Select_Register_Entry(0);
  Show(Parity_Message);
}

void Link_Engine::Refuse_Access() {
  // CAN must go out before Link_Lost, which closes the port.
  Write_Whole(std::string(1, CAN));
  Link_Lost();
  Stop_Watchdog();
  Show(Connection_Fail_Message, Connection_Fail_Title);
}

// A transfer that overran its bound: the box is told to stop and the link
// ends as after a refusal.
void Link_Engine::Give_Up_Operation() { Refuse_Access(); }

void Link_Engine::History_Received(char c) {
  Stop_Watchdog();
  v_.Remote_Access = false;
  if (c != ACK) {
    // Bounds the text in case the closing ACK never comes. At the limit the text is dropped, the
    // box gets a CAN and the link is closed.
    if (v_.History_Text.size() >= History_Text_Limit) {
      v_.History_Text.clear();
      Give_Up_Operation();
      return;
    }
    v_.History_Text += c;
    return;
  }
  // The link is settled before the dialog opens: what arrives while it is
  // open is no longer history.
  v_.History_Request = false;
  Show_Access_Drop();
  Refresh_Display();
  Save_History(v_.History_Text);
}

void Link_Engine::Save_History(const std::string& history) {
  std::string content;
  content.reserve(history.size() + 8);
  content += History_File_Mark;
  content += "\r\n";
  content += history;
  content += "\r\n";
  // A failed write asks for a file again. Cancelling or giving an empty name does not discard the
  // history: it is saved once under the name that Free_File_Name makes from the default, and the
  // loop ends even if that write fails.
  for (;;) {
    const std::optional<std::string> chosen = host_.Ask_History_File(History_Default_File());
    const bool cancelled = !chosen || chosen->empty();
    const std::string path = cancelled ? Free_File_Name(History_Default_File()) : *chosen;
    const std::string error = Write_Whole_File(path, content);
    if (error.empty()) return;
    host_.Show_Message("Cannot save the history file " + path + "\r\n" + error, {});
    if (cancelled) return;  // the user has given up
  }
}

// ---------------------------------------------------------------- upload

void Link_Engine::Upload_Receive() {
  const char c = v_.Rx_Buffer.empty() ? '\0' : v_.Rx_Buffer[0];
  // State 0 skips everything up to '$', and state 1 gathers up to '#'. Receiving "xx$12#" yields
  // the capture "$12#", with both marks kept.
  if (v_.Upload_State == 0) {
    if (c == '$') {
      v_.Xfer_Buffer = "$";
      v_.Upload_State = 1;
      v_.Progress_Count = 0;
      v_.Progress_Step = 0;
    }
    return;
  }
  if (c != '#') {
    // Without a '#' the capture would grow as long as the box sends, so at the limit the link is
    // given up.
    if (v_.Xfer_Buffer.size() >= Upload_Capture_Limit) {
      Restart_Capture();
      Give_Up_Operation();
      return;
    }
    v_.Xfer_Buffer += c;
    Count_Progress();
    if (v_.Progress_Count == 0) Refresh_Display();
    return;
  }
  v_.Xfer_Buffer += '#';
  v_.Upload_State = 0;
  std::string capture;
  // Moves the text out and leaves Xfer_Buffer empty, so the receiver is ready again before any
  // message opens.
  capture.swap(v_.Xfer_Buffer);
  std::string capture_error;
  const std::string path = Upload_Capture_File();
  if (!path.empty()) {
    // Written before the text is read, so the capture is on disk even when the image is refused. A
    // failed write does not stop the upload; its message is kept until the reading is over.
    const std::string reason = Write_Whole_File(path, capture + "\r\n");
    if (!reason.empty()) capture_error = "Cannot write the upload file " + path + "\r\n" + reason;
  }
  display_.Progress_Value = 100;
  display_.Progress_Text = "100%";
  Upload_Finished(capture, capture_error);
}

void Link_Engine::Upload_Finished(const std::string& capture, const std::string& capture_error) {
  flags_.Settings_Loaded = true;
  flags_.Image_Loaded = false;
  // On only while the image is read and shown. It is turned off below also after a standard
  // exception, which the catch block holds back.
  flags_.Skip_Reg_Reload = true;

  // The capture joined as a file's lines are joined.
  std::string Image_Text;
  Image_Text.reserve(capture.size());
  for (char ch : capture)
    if (ch != '\r' && ch != '\n') Image_Text += ch;

  // Starts as a refusal, so an exception thrown before a reader returns counts as not compatible.
  Read_Result result = Read_Result::Not_Compatible;
  bool accepted = false;
  try {
    // Brings the version flags in line with the profile before a reader uses them.
    Set_Version_Flags(image_flags_, profile_);
    switch (profile_.Layout()) {
      case Image_Layout::V14_Full:
        result = Split_Image_Text_V14Full(Image_Text, model_, profile_, image_flags_, flags_.Image_Loaded);
        break;
      case Image_Layout::V14_Short:
      case Image_Layout::V13_Base:
      case Image_Layout::V13_Extended:
        result = Split_Image_Text(Image_Text, model_, profile_, image_flags_, flags_.Image_Loaded);
        break;
      case Image_Layout::None: break;  // no layout to read it with: refused
    }
    if (result == Read_Result::Accepted) {
      host_.Show_Loaded_Image();
      // Set only after the host has shown the image; if showing it throws, the upload counts as
      // incomplete.
      accepted = true;
    }
  } catch (const std::exception&) {
    accepted = false;
  }

  flags_.Image_Loaded = true;
  display_.Progress_Value = 100;
  display_.Progress_Text = "100%";
  display_.Progress_Visible = false;
  display_.Label64_Visible[1] = false;
  display_.Progress_Value = 0;
  display_.Progress_Text.clear();
  v_.Progress_Count = 0;
  v_.Progress_Step = 0;
  Disable_Operation_Buttons();
  display_.lbRemoteAccess = No_Access_Caption;
  display_.Picture1_Visible[3] = false;
  display_.Picture1_Visible[0] = true;
  v_.Remote_Access = false;
  Stop_Watchdog();
  flags_.Skip_Reg_Reload = false;
  // The controls are back at rest before the messages below, which may stay open for some time.
  Refresh_Display();

  // Without a layout no reader has run, so there is no reading error to tell, and only the
  // incomplete result is shown.
  if (!accepted && profile_.Layout() != Image_Layout::None) {
    if (result == Read_Result::System_File_Error)
      host_.Show_Message(System_File_Error_Message, {});
    else if (result == Read_Result::Not_Compatible)
      host_.Show_Message(Not_Compatible_Message, {});
  }
  if (!capture_error.empty()) host_.Show_Message(capture_error, {});
  host_.Show_Transfer_Result(accepted ? Upload_Completed_Text : Upload_Incompleted_Text);
}

// ---------------------------------------------------------------- download

void Link_Engine::Copy_Dvr_Selection() {
  const Dvr_Selection dvr = host_.Read_Dvr_Selection();
  auto id = [&](int combo, std::string& field) {
    const int index = dvr.Id_Index[static_cast<std::size_t>(combo)];
    // A negative index keeps the ID that the model has. The stored numbers start at 1: row 9 is
    // written as the hex text of 10.
    if (index >= 0) field = Byte_To_Hex(index + 1);
  };
  switch (dvr.Option) {
    case 0: model_.HIST_REG = "00"; break;
    case 1:
      // Option 1 reads lists 0 and 1, option 2 reads lists 2 and 3, in each case the destination
      // before the source.
      model_.HIST_REG = "01";
      id(0, model_.HIST_DEST_ID);
      id(1, model_.HIST_SRC_ID);
      break;
    case 2:
      model_.HIST_REG = "02";
      id(2, model_.HIST_DEST_ID);
      id(3, model_.HIST_SRC_ID);
      break;
    default: break;
  }
}

void Link_Engine::Download_Preparation() {
  if (profile_.Is_V13()) Copy_Dvr_Selection();
  // Uses up one ACK that arrives after a finished download. Begin_Transfer clears the flag, so the
  // first ACK of a new download gets through.
  if (v_.Download_Done) {
    v_.Download_Done = false;
    return;
  }
  Download_Start();
}

// Builds the three parts of the image with the functions of the profile's layout, joins them as
// SysCfg, SysFixed and SysStr, turns the whole into records and starts the pump.
void Link_Engine::Download_Start() {
  std::string SysCfg_Out, SysFixed_Out, SysStr_Out;
  switch (profile_.Layout()) {
    case Image_Layout::V14_Short:
      Make_SysCfg_V14(model_, profile_, image_flags_, SysCfg_Out);
      Make_SysFixed_V14(model_, profile_, image_flags_, SysFixed_Out);
      Make_SysStr_V14(model_, profile_, image_flags_, SysStr_Out);
      break;
    case Image_Layout::V14_Full:
      Make_SysCfg_V14Full(model_, profile_, image_flags_, SysCfg_Out);
      Make_SysFixed_V14Full(model_, profile_, image_flags_, SysFixed_Out);
      Make_SysStr_V14Full(model_, profile_, image_flags_, SysStr_Out);
      break;
    case Image_Layout::V13_Base:
    case Image_Layout::V13_Extended:
      Make_SysCfg_V13(model_, profile_, image_flags_, SysCfg_Out);
      Make_SysFixed_V13(model_, profile_, image_flags_, SysFixed_Out);
      Make_SysStr_V13(model_, profile_, image_flags_, SysStr_Out);
      break;
    case Image_Layout::None:
      // Nothing can be built: the watchdog keeps running and ends the
      // link, rather than leaving it sending forever.
      return;
  }
  // Xfer_Buffer is both the input and the output of the record step, so it is filled before that
  // step and copied to Tx_Buffer only after it.
  v_.Xfer_Buffer = SysCfg_Out + SysFixed_Out + SysStr_Out;
  if (profile_.Firmware_Version == "V1400")
    Make_Download_Records_V14();
  else
    Make_Download_Records_V13();
  v_.Tx_Buffer = v_.Xfer_Buffer;
  // This runs inside an event handler, so the send event it causes waits in the queue until
  // Download_Sending is set below. The first character is therefore not counted in the progress.
  Send_First_Char();
  v_.Progress_Count = 0;
  v_.Progress_Step = 0;
  v_.Download_Sending = true;
  // The watchdog covered the wait for the box's ACK, which is over now.
  Stop_Watchdog();
  v_.Xfer_Buffer.clear();
}

void Link_Engine::Make_Download_Records_V14() { v_.Xfer_Buffer = Make_Record_Text(v_.Xfer_Buffer, profile_); }

void Link_Engine::Make_Download_Records_V13() { v_.Xfer_Buffer = Make_Record_Text(v_.Xfer_Buffer, profile_); }

// ---------------------------------------------------------------- timers

void Link_Engine::General_timer_Timer() {
  // Access counts as granted only if the latest character is an ACK when the check falls due.
  // Silence or any other character closes the link.
  const bool granted = v_.Rx_Buffer.size() == 1 && v_.Rx_Buffer[0] == ACK;
  if (!granted) {
    Write_Whole(std::string(1, CAN));
    Link_Lost();
  }
  v_.Rx_Buffer.clear();
  // Stopped in both cases: one request gets one check.
  general_timer_->Stop();
  if (!granted) Show(Connection_Fail_Message, Connection_Fail_Title);
}

void Link_Engine::Time_handcheck_Timer() {
  // One round of the keep-alive: the count rises to Keep_Alive_Tick, where ENQ is sent. The ticks
  // after it look for an FF, which starts the round again at 0. If none has come by
  // Keep_Alive_Timeout_Tick, the link is reset.
  ++v_.Handcheck_Count;
  if (v_.Handcheck_Count == Keep_Alive_Tick) {
    const Port_Write_Result r = Write_Whole(std::string(1, ENQ));
    if (!r.Ok && r.Unplugged) {
      Device_Lost();
      return;
    }
    if (!r.Ok) {
      // The line failed: reset in place and say so.
      Keep_Alive_Reset();
      Show(r.Reason);
    }
    return;
  }
  if (v_.Handcheck_Count > Keep_Alive_Tick && v_.Handcheck_Count < Keep_Alive_Timeout_Tick) {
    if (v_.Rx_Buffer.size() == 1 && v_.Rx_Buffer[0] == FF) {
      // Cleared so that the same FF cannot pass for the answer to the next ENQ.
      v_.Rx_Buffer.clear();
      v_.Handcheck_Count = 0;
    }
    return;
  }
  if (v_.Handcheck_Count >= Keep_Alive_Timeout_Tick) {
    Keep_Alive_Reset();
    Show(Time_Out_Message, Time_Out_Title);
  }
}

// The keep-alive's own reset, for its time-out and a failed ENQ: the line
// closed and the controls back to "not connected", nothing written.
void Link_Engine::Keep_Alive_Reset() {
  if (port_.Is_Open()) port_.Close();
  Show_Access_Drop();
  Show_Not_Connected();
  time_handcheck_->Stop();
  v_.Handcheck_Count = 0;
  v_.Remote_Access = false;
  End_Operation();
}

void Link_Engine::Timer_Operating_Timer() {
  ++v_.Operating_Count;
  // Handle sets the count to 0 on each send or receive event, so it gets this far only after that
  // many ticks in a row without traffic.
  if (v_.Operating_Count == Operating_Timeout_Tick) {
    Link_Lost();
    Stop_Watchdog();
    Show(Connection_Fail_Message, Connection_Fail_Title);
  }
}
