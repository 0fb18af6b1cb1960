/*
 * Ties the serial port, the link engine, the frame and the dialogs together. Clicks come in here
 * and go on to the engine, which answers through the host methods; these pass its display state to
 * the frame and its messages and results to dialogs. Code here that changes the display edits the
 * engine's Link_Display in place and then calls Refresh_Display. The frame and the dialogs are
 * held by QPointer, which turns null when Qt destroys the widget first.
 */
#include "link/remote_link.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>
#include <QWindow>

#include "link/baud_scan_dialog.h"
#include "link/comm_setting_dialog.h"
#include "link/qt_link_clock.h"
#include "link/remote_frame.h"
#include "link/result_dialog.h"
#include "link/set_time_check.h"
#include "platform/msg_box.h"
#include "platform/window_lock.h"

namespace {

QString Latin1(std::string_view s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

// Connect_Comport's message: eleven blanks, then what went wrong.
constexpr int Connect_Error_Indent = 11;

}  // namespace

// The fourth field is fixed at 1; the other three come from the struct.
std::string Port_Settings::Settings_Text() const { return Baud_Rate + "," + Parity_Char + "," + Data_Bits + ",1"; }

// Members are built in the order the header declares them, so port_ is ready when line_ takes it.
// A null clock is replaced by a Qt_Link_Clock.
Remote_Link::Remote_Link(Remote_Link_Context ctx, Link_Window& window, Registry registry, QWidget* main_window,
                         std::unique_ptr<Link_Clock> clock, Link_Files files)
    : vars_(ctx.link.link),
      combo_typed_(ctx.Combo_Typed),
      set_time_(std::move(ctx.Set_Time)),
      window_(window),
      registry_(registry),
      main_window_(main_window),
      port_(registry_),
      line_(port_),
      clock_(clock ? std::move(clock) : std::make_unique<Qt_Link_Clock>()) {
  engine_ = std::make_unique<Link_Engine>(ctx.link, line_, *clock_, *this, std::move(files));
  // The port's send and receive events go to the engine, which counts
  // each as a sign of life for the watchdog, and so does a vanished
  // device, which resets the link in every state.
  Connect_Link_Events(port_, *engine_);
  frame_ = new Remote_Frame(*this);
  // The frame has to exist by now, or this first display state would have nowhere to go.
  engine_->Refresh_Display();
}

Remote_Link::~Remote_Link() {
  // Nothing may reach the engine or the frame while they go.
  QObject::disconnect(&port_, nullptr, nullptr, nullptr);
  // The dialogs refer back to this link, so they go while the engine still stands. Deleting one
  // sends no close event, so the result dialog's Form_Unload does not run here.
  delete result_dialog_.data();
  delete scan_dialog_.data();
  delete settings_dialog_.data();
  if (frame_ && frame_->parent() != nullptr && frame_->parent() != this) frame_->parent()->removeEventFilter(this);
  // Already null when Frame11 was destroyed first and took the frame, its child, along.
  delete frame_.data();
  engine_.reset();
  // Closed last, once the engine that writes through the port is gone.
  if (port_.Is_Open()) {
    port_.Clear_Buffers();
    port_.Close();
  }
}

void Remote_Link::Install(QGroupBox* frame11) {
  if (frame11 == nullptr || !frame_) return;
  frame_->setParent(frame11);
  if (auto* row = qobject_cast<QBoxLayout*>(frame11->layout()))
    row->insertWidget(0, frame_);
  else
    (new QHBoxLayout(frame11))->addWidget(frame_);
  // setParent hides a widget, so it has to be shown again.
  frame_->show();
  // Without tracking, Qt reports moves only while a mouse button is held, and the hover pictures
  // would stay on.
  frame11->setMouseTracking(true);
  frame11->installEventFilter(this);
}

// This only watches: the base class returns false, so the move still reaches Frame11.
bool Remote_Link::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove && frame_ && watched == frame_->parent()) Frame11_MouseMove();
  return QObject::eventFilter(watched, event);
}

void Remote_Link::Init_Link(std::string access_request) { engine_->Init_Link(std::move(access_request)); }

// ---------------------------------------------------------------- port

void Remote_Link::Connect_Comport() {
  const std::string text = settings_.Settings_Text();
  port_.Set_Port_Number(settings_.Comm_Port);
  // A failing step ends the routine with the port's own account of it.
  const bool ok = port_.Set_Settings(QString::fromStdString(text)) && (port_.Is_Open() || port_.Open());
  // The && chain stops at the first failing step, and a port already open is not opened again. On
  // failure the display state stays as it was.
  if (!ok) {
    Msg_Box(QString(Connect_Error_Indent, QLatin1Char(' ')) + port_.Last_Error_Text());
    return;
  }
  Link_Display& d = engine_->Display();
  d.CmdUpDow_Enabled[4] = true;
  // With COM 3 and the default settings this reads "Connected at COM 3: 9600,N,8,1".
  d.lbConnectting = "Connected at COM " + std::to_string(settings_.Comm_Port) + ": " + text;
  d.cmdConnect_Caption = Disconnect_Caption;
  d.cmdConnect_Visible = false;
  d.cmdDisConnect_Visible = true;
  engine_->Refresh_Display();
}

void Remote_Link::Disconnect_Comport() {
  engine_->Disconnect_Comport();
  combo_typed_ = false;
}

void Remote_Link::Link_Lost() { engine_->Link_Lost(); }

// ---------------------------------------------------------------- clicks

void Remote_Link::cmdConnect_Click() {
  // With the port closed, a click only brings up the Communication Setting dialog; no port is
  // opened here.
  if (!port_.Is_Open()) {
    if (!settings_dialog_) {
      settings_dialog_ = new frmSettSR(*this);
      Keep_Above_Main_Window(settings_dialog_, main_window_);
    }
    settings_dialog_->show();
    settings_dialog_->raise();
    settings_dialog_->activateWindow();
    settings_dialog_->cmdSET->setFocus();
    return;
  }
  // Reached only when the port stayed open after a failed connect.
  engine_->Write_Whole(std::string(1, CAN));
  engine_->Time_handcheck().Stop();
  vars_.Handcheck_Count = 0;
  // CAN is written and the handcheck timer stopped before this, while the port is still open.
  port_.Close();
  Link_Display& d = engine_->Display();
  d.cmdConnect_Caption = Set_Comport_Caption;
  d.lbConnectting = Not_Connected_Caption;
  // Index 4, Remote, is not touched by this loop.
  for (int i : {0, 1, 2, 3, 5}) d.CmdUpDow_Enabled[static_cast<std::size_t>(i)] = false;
  d.lbRemoteAccess = No_Access_Caption;
  d.Picture1_Visible[3] = false;
  d.Picture1_Visible[0] = true;
  engine_->End_Operation();
  engine_->Refresh_Display();
}

void Remote_Link::cmdDisConnect_Click() { Disconnect_Comport(); }

void Remote_Link::CmdUpDow_Click(int Index) {
  switch (Index) {
    case 0: engine_->Upload_Settings(); break;
    case 1: engine_->Download_Settings(); break;
    case 2: {
      // An incomplete date never goes out: nothing is sent and the user is told which field.
      const Set_Time_Fields td = set_time_ ? set_time_() : Set_Time_Fields{};
      // An empty text means that all six fields passed; otherwise the break leaves before
      // Set_Box_Time.
      const std::string fault = Set_Time_Fault(td);
      if (!fault.empty()) {
        Msg_Box(Latin1(fault));
        break;
      }
      engine_->Set_Box_Time(td);
      break;
    }
    case 3: engine_->Load_History(); break;
    case 4: engine_->Remote_Click(); break;
    case 5: engine_->Master_Reset(); break;
    default: break;
  }
}

// Index 0 shows picture 1, index 1 shows picture 2, and any other value hides both. Mouse moves
// come in streams, so the early return skips the refresh when neither flag would change.
void Remote_Link::CmdUpDow_MouseMove(int Index) {
  Link_Display& d = engine_->Display();
  const bool upload = Index == 0;
  const bool download = Index == 1;
  if (d.Picture1_Visible[1] == upload && d.Picture1_Visible[2] == download) return;
  d.Picture1_Visible[1] = upload;
  d.Picture1_Visible[2] = download;
  engine_->Refresh_Display();
}

void Remote_Link::Frame11_MouseMove() { CmdUpDow_MouseMove(-1); }

// ---------------------------------------------------------------- dialogs

frmSettSR* Remote_Link::Settings_Dialog() const { return settings_dialog_.data(); }
frmScanBProgress* Remote_Link::Scan_Dialog() const { return scan_dialog_.data(); }
frmOK_buttom* Remote_Link::Result_Dialog() const { return result_dialog_.data(); }
Remote_Frame& Remote_Link::Frame() { return *frame_; }

void Remote_Link::Show_Scan_Progress() {
  if (!scan_dialog_) {
    scan_dialog_ = new frmScanBProgress(*this);
    Keep_Above_Main_Window(scan_dialog_, main_window_);
  }
  scan_dialog_->show();
  scan_dialog_->raise();
}

void Remote_Link::Show_Scan_Progress_Value(int value) {
  if (scan_dialog_) scan_dialog_->ScanProgressBar1->setValue(value);
}

// Leaves the scan dialog alone, so that dialog's own unload can call this without closing it a
// second time.
void Remote_Link::Finish_Scan() {
  vars_.Scan_Mode = false;
  engine_->BaudRateScan().Stop();
  vars_.Scan_Index = 0;
  if (settings_dialog_) settings_dialog_->close();
}

void Remote_Link::End_Scan() {
  if (scan_dialog_)
    scan_dialog_->close();  // its unload ends the scan
  else
    Finish_Scan();
}

// The scan step itself is in the settings dialog. Without that dialog the timer would tick for
// nothing, so it is stopped.
void Remote_Link::Baud_Scan_Tick() {
  if (settings_dialog_)
    settings_dialog_->BaudRateScan_Timer();
  else
    engine_->BaudRateScan().Stop();
}

// ---------------------------------------------------------------- host

void Remote_Link::Display_Changed(const Link_Display& display) {
  if (frame_) frame_->Display_Changed(display);
}

void Remote_Link::Show_Message(std::string_view text, std::string_view title) { Msg_Box(Latin1(text), Latin1(title)); }

// A dialog still open is reused and only its text replaced; once it has been closed and deleted,
// the pointer is null and a new one is built.
void Remote_Link::Show_Transfer_Result(std::string_view text) {
  if (!result_dialog_) {
    result_dialog_ = new frmOK_buttom(*this);
    Keep_Above_Main_Window(result_dialog_, main_window_);
  }
  result_dialog_->Label1->setText(Latin1(text));
  result_dialog_->show();
  result_dialog_->raise();
}

// Paths are converted as UTF-8 both ways, unlike the Latin-1 captions. An empty choice becomes
// nullopt, so the caller never receives an empty path.
std::optional<std::string> Remote_Link::Ask_History_File(const std::string& suggested_path) {
  const QString chosen =
      Save_File_Dialog(QString::fromStdString(suggested_path), Latin1(History_File_Filter), 1, main_window_.data());
  if (chosen.isEmpty()) return std::nullopt;
  return chosen.toStdString();
}
