#pragma once
// The Remote Function frame and its dialogs over the real serial port,
// against the simulated box on a pseudo-terminal, with the link's timers
// stepped by hand.

#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "box/box_sim.h"
#include "link/remote_link.h"
#include "link_doubles.h"
#include "platform/registry.h"
#include "platform/ui_recorder.h"

// What the main window does for the link, recorded.
class Test_Window : public Link_Window {
 public:
  void Show_Loaded_Image() override { ++loads; }
  void Select_Register_Entry(int index) override { register_picks.push_back(index); }
  Dvr_Selection Read_Dvr_Selection() override { return {}; }
  int loads = 0;
  std::vector<int> register_picks;
};

struct Remote_Fixture {
  explicit Remote_Fixture(Firmware_Profile p = {"V1400", "R12"});
  ~Remote_Fixture();

  Remote_Frame& frame() { return link->Frame(); }
  Link_Engine& engine() { return link->Engine(); }
  // COM 1 at 9600,N,8,1 (COM 1 and COM 16 lead to the box).
  bool Open_Port(int number = 1);
  // Remote, the box's ACK, the 300 ms check.
  bool Grant_Access();
  // Lets the port and the box exchange what is pending.
  void Settle(int ms = 40);
  bool Wait_For(const std::function<bool()>& done, int ms = 3000);
  // The box's bytes since the last call.
  std::string Take_Received();

  Ui_Recorder ui;
  QTemporaryDir dir;
  Firmware_Profile profile;
  Box_Sim box;
  bool started = false;
  Registry registry;
  Settings_Model model;
  Load_Flags flags;
  Image_Flags image_flags;
  Link_Variables vars;
  bool combo_typed = false;
  Set_Time_Fields td{"01", "02", "24", "10", "20", "30"};
  Test_Window window;
  QWidget main;  // stands in for the main window
  Manual_Clock* clock = nullptr;
  std::unique_ptr<Remote_Link> link;

 private:
  std::size_t taken_ = 0;
};

std::string Bytes(const QByteArray& b);
std::string Text(const QString& s);
// Visible as far as its own window goes (the window itself is never shown).
bool Shown(const QWidget* w);
