/*
 * Sets up a whole run of the main window against a simulated box joined to it by a
 * pseudo-terminal, and gives tests short steps to drive it. Start readies the box, stores its
 * device path as COM1 in a registry inside a temporary folder, then builds and loads the window.
 * After that a test connects, asks for remote access and clicks the buttons of the page, in that
 * order. Box and window share one thread, so each wait has to keep the event loop running.
 */
#pragma once
// The main window with the link wired into its REMOTE page, over the real
// serial port, against the simulated box.

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <string>

#include "app/app_state.h"
#include "app/main_window.h"
#include "box/box_sim.h"
#include "editor/alarm_page.h"
#include "editor/comm_page.h"
#include "editor/exception_page.h"
#include "link/comm_setting_dialog.h"
#include "link/qt_link_clock.h"
#include "link/remote_frame.h"
#include "link/remote_link.h"
#include "link/remote_picture.h"
#include "link/result_dialog.h"
#include "platform/pick_list.h"
#include "platform/registry.h"
#include "platform/ui_recorder.h"
#include "registers/register_page.h"
#include "settings/image_layout.h"
#include "settings/image_text.h"

// The 300 ms access check at its real length; the one-second timers ten
// times faster, so the first ENQ still follows the check, as it does at
// full length, and a silent box is found out in a fraction of a second.
class Fast_Clock : public Link_Clock {
 public:
  std::unique_ptr<Link_Timer> Make_Timer(int interval_ms, std::function<void()> on_tick) override {
    // The timer is told apart by its interval alone, so any timer made with General_Timer_Interval
    // keeps its real length. A 1000 ms timer ticks every 100 ms.
    return qt_.Make_Timer(interval_ms == General_Timer_Interval ? interval_ms : interval_ms / 10, std::move(on_tick));
  }

 private:
  Qt_Link_Clock qt_;
};

inline std::string Text(const QString& s) { return s.toStdString(); }

inline std::string Image_Of(const Settings_Model& m, const Firmware_Profile& p) {
  Image_Flags f;
  Set_Version_Flags(f, p);
  // Build_Image is handed a copy, so the caller's model stays as it was whatever the build does to
  // its argument.
  Settings_Model copy = m;
  return Build_Image(copy, p, f);
}

inline const QString Fail_Text = QStringLiteral(
    "                            !!! Remote Connection Fail. !!!\r\n"
    "Cable Disconnected Or Communication Setting Wrong ,Try Again");

struct Window_Run {
  Ui_Recorder ui;
  QTemporaryDir dir;
  // Built from dir, so dir must stay declared above it. State, registry and box likewise stand
  // above the window that uses them.
  Registry registry = Registry::In_Folder(dir.filePath("registry"));
  App_State state;
  Box_Sim box;
  std::unique_ptr<frmMain> window;
  // Belongs to the window; it is not valid before Start has built the window or after the window
  // is gone.
  Remote_Link* link = nullptr;
  int shown = 0;

  bool Start(std::unique_ptr<Link_Clock> clock = std::make_unique<Fast_Clock>()) {
    ui.On_Message([this](const Shown_Message&) { ++shown; });
    box.Set_Profile({"V1400", "R12"});
    if (!box.Start()) return false;
    registry.Save_Reg_String("Version", "V1400");
    registry.Save_Reg_String("Release", "R12");
    registry.Save_Reg_String("Comm_Ports/COM1", box.Device_Path());
    // The box must be started by now, since its device path exists only once the pseudo-terminal
    // is open, and the registry must already name the pair and the port that the window is to
    // load.
    window =
        std::make_unique<frmMain>(state, registry, QCoreApplication::applicationDirPath(), nullptr, std::move(clock),
                                  Link_Files{dir.filePath("data").toStdString(), dir.filePath("docs").toStdString()});
    link = window->Remote();
    if (!window->Form_Load()) return false;
    window->show();
    window->SSTab1->setCurrentIndex(6);  // the REMOTE page
    return true;
  }
  ~Window_Run() {
    // The window goes first, while box, registry and state still live; events left over are then
    // run without it.
    window.reset();
    QCoreApplication::processEvents();
  }

  Remote_Frame& frame() { return link->Frame(); }
  bool Wait_For(const std::function<bool()>& done, int ms = 8000) { return QTest::qWaitFor(done, ms); }
  bool Connect() {
    frame().cmdConnect->click();
    if (link->Settings_Dialog() == nullptr) return false;
    link->Settings_Dialog()->cmdSET->click();
    return link->Port().Is_Open();
  }
  bool Remote() {
    frame().CmdUpDow[4]->click();

    // The text alone is not enough: the next click must also wait until the access check's timer
    // has stopped.
    return Wait_For([&] {
      return Text(frame().lbRemoteAccess->text()) == "ACCESS" && !link->Engine().General_timer().Is_Active();
    });
  }
  // Waits for the next message box.
  bool Message_Shown(int before) {
    // The caller reads the counter before the click, so a message that comes up during the click
    // itself still counts.
    return Wait_For([&] { return shown > before; });
  }
  frmOK_buttom* Result() {
    return Wait_For([&] { return link->Result_Dialog() != nullptr; }) ? link->Result_Dialog() : nullptr;
  }
  void Expect_Port_Closed_Controls() {
    Remote_Frame& fr = frame();
    EXPECT_FALSE(link->Port().Is_Open());
    EXPECT_EQ(Text(fr.cmdConnect->text()), "Set Comport");
    EXPECT_TRUE(fr.cmdConnect->isVisible());
    EXPECT_TRUE(fr.cmdConnect->isEnabled());
    EXPECT_FALSE(fr.cmdDisConnect->isVisible());
    EXPECT_EQ(Text(fr.lbConnectting->text()), "Not Connected");
    EXPECT_EQ(Text(fr.lbRemoteAccess->text()), "No Access");
    EXPECT_TRUE(fr.Picture1[0]->isVisible());
    EXPECT_FALSE(fr.Picture1[3]->isVisible());
    EXPECT_TRUE(fr.CmdUpDow[4]->isEnabled());
    // These buttons need access. Button 4 asks for it and so stays enabled.
    for (int i : {0, 1, 2, 3, 5}) EXPECT_FALSE(fr.CmdUpDow[static_cast<std::size_t>(i)]->isEnabled());
  }
};

// The image of a register's default file, as a box of that type would hold it.
inline std::string Default_Image(const std::string& name, const Firmware_Profile& p) {
  // The folder is fixed, so p has to be the V1400 R12 profile. A file that is missing or not
  // accepted gives an empty string.
  QFile file(QCoreApplication::applicationDirPath() + "/V1400/R12/" + QString::fromStdString(name) + ".bin");
  if (!file.open(QIODevice::ReadOnly)) return {};
  Image_Flags f;
  Set_Version_Flags(f, p);
  Settings_Model m;
  if (Read_Image_Text(file.readAll().toStdString(), m, p, f, false) != Read_Result::Accepted) return {};
  return Image_Of(m, p);
}
