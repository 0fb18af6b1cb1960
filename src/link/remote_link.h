#pragma once
// The link as the user meets it on the REMOTE page: the serial port, the
// engine, the Remote Function frame, the Communication Setting and scan
// dialogs and the transfer result dialog. It is also the host the engine
// reports to; what only the main window can do (show a loaded image, move
// the register list, read the DVR selection) it asks of a Link_Window.

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>

#include "link/comm_port_link.h"
#include "link/link_engine.h"
#include "platform/comm_port.h"
#include "platform/registry.h"

class QGroupBox;
class QWidget;
class Remote_Frame;
class frmSettSR;
class frmScanBProgress;
class frmOK_buttom;

// The line settings picked in the Communication Setting dialog; kept for
// the run, never saved.
struct Port_Settings {
  int Comm_Port = 0;  // 1..16; 0 until the dialog first opens
  std::string Baud_Rate = "9600";
  std::string Parity_Char = "N";
  std::string Data_Bits = "8";
  // "9600,N,8,1"
  std::string Settings_Text() const;
};

// What the link needs of the main window.
class Link_Window {
 public:
  virtual ~Link_Window() = default;
  // Runs the page loaders over the model a whole upload has just filled.
  virtual void Show_Loaded_Image() = 0;
  // Sets the register list to an entry, raising its click as a pick does.
  virtual void Select_Register_Entry(int index) = 0;
  // The DVR option and ID lists of the exception page.
  virtual Dvr_Selection Read_Dvr_Selection() = 0;
  // An operation with the box started or ended: what would change the
  // settings under it (or end the program) waits for its end.
  virtual void Operation_Running_Changed(bool running) { (void)running; }
};

struct Remote_Link_Context {
  Link_Context link;
  // The editor's typed-text flag, which the user's disconnect clears.
  bool& Combo_Typed;
  // The six date and time strings as they stand when SET TIME is clicked.
  std::function<Set_Time_Fields()> Set_Time;
};

class Remote_Link : public QObject, public Link_Host {
  Q_OBJECT
 public:
  // main_window is disabled while the dialogs are open. Without a clock
  // the link runs on QTimers.
  Remote_Link(Remote_Link_Context ctx, Link_Window& window, Registry registry, QWidget* main_window,
              std::unique_ptr<Link_Clock> clock = nullptr, Link_Files files = Default_Link_Files());
  ~Remote_Link() override;
  Remote_Link(const Remote_Link&) = delete;
  Remote_Link& operator=(const Remote_Link&) = delete;

  // Puts the frame's controls first into Frame11 and lets the frame's
  // mouse moves clear the hover pictures.
  void Install(QGroupBox* frame11);
  // Start-up: the access request and the command texts, request flags
  // cleared, Operation_Code 255, the operation buttons but Remote disabled.
  void Init_Link(std::string access_request);

  // Opens the port with the chosen settings and shows the connected state.
  void Connect_Comport();
  // The user's disconnect: CAN, port closed, transfer display and request
  // flags reset.
  void Disconnect_Comport();
  // The forced reset after a failure; writes nothing.
  void Link_Lost();

  // The frame's handlers.
  void cmdConnect_Click();
  void cmdDisConnect_Click();
  void CmdUpDow_Click(int Index);
  void CmdUpDow_MouseMove(int Index);
  void Frame11_MouseMove();

  // The dialogs while they are open (nullptr otherwise).
  frmSettSR* Settings_Dialog() const;
  frmScanBProgress* Scan_Dialog() const;
  frmOK_buttom* Result_Dialog() const;
  // The scan progress dialog: shown at the start of a scan, its bar set
  // at each tick.
  void Show_Scan_Progress();
  void Show_Scan_Progress_Value(int value);
  // The end of every scan: Scan_Mode cleared, the scan timer stopped,
  // Scan_Index 0, the Communication Setting dialog closed.
  void Finish_Scan();
  // The window the dialogs disable while they are open.
  QWidget* Main_Window() const { return main_window_.data(); }
  // The dialogs are windows of their own, so that disabling the main
  // window leaves them usable; this keeps one above the main window all
  // the same.

  Comm_Port& Port() { return port_; }
  Link_Engine& Engine() { return *engine_; }
  Link_Variables& Vars() { return vars_; }
  Port_Settings& Settings() { return settings_; }
  const Registry& Port_Registry() const { return registry_; }
  Remote_Frame& Frame();

  // Link_Host.
  void Display_Changed(const Link_Display& display) override;
  void Show_Message(std::string_view text, std::string_view title) override;
  void Show_Transfer_Result(std::string_view text) override;
  void Show_Loaded_Image() override { window_.Show_Loaded_Image(); }
  void Select_Register_Entry(int index) override { window_.Select_Register_Entry(index); }
  std::optional<std::string> Ask_History_File(const std::string& suggested_path) override;
  Dvr_Selection Read_Dvr_Selection() override { return window_.Read_Dvr_Selection(); }
  void End_Scan() override;
  void Baud_Scan_Tick() override;
  void Operation_Running_Changed(bool running) override { window_.Operation_Running_Changed(running); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Link_Variables& vars_;
  bool& combo_typed_;
  std::function<Set_Time_Fields()> set_time_;
  Link_Window& window_;
  Registry registry_;
  QPointer<QWidget> main_window_;
  Port_Settings settings_;

  Comm_Port port_;
  Comm_Port_Link line_;
  std::unique_ptr<Link_Clock> clock_;
  std::unique_ptr<Link_Engine> engine_;

  QPointer<Remote_Frame> frame_;
  QPointer<frmSettSR> settings_dialog_;
  QPointer<frmScanBProgress> scan_dialog_;
  QPointer<frmOK_buttom> result_dialog_;
};
