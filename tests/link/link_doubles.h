#pragma once
// Stand-ins for the port, the clock and the main window, and a fixture that
// puts an engine between them.

#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "link/link_engine.h"
#include "settings/firmware_profile.h"
#include "settings/settings_model.h"

// Records what the engine writes; a write can be made to fail.
class Recording_Port : public Link_Port {
 public:
  bool Is_Open() const override { return open; }
  Port_Write_Result Write(std::string_view bytes) override;
  void Close() override { open = false; }
  void Clear_Buffers() override {}

  bool open = true;
  std::string written;
  std::optional<Port_Write_Result> fail_with;
};

// Timers stepped by hand: Advance runs every tick that falls due, in order.
class Manual_Clock : public Link_Clock {
 public:
  std::unique_ptr<Link_Timer> Make_Timer(int interval_ms, std::function<void()> on_tick) override;
  void Advance(long ms);

  struct Slot {
    int interval = 0;
    bool active = false;
    long due = 0;
    std::function<void()> tick;
  };
  long now = 0;
  std::vector<std::shared_ptr<Slot>> timer_slots;
};

struct Message {
  std::string text;
  std::string title;
  bool operator==(const Message&) const = default;
};

class Test_Host : public Link_Host {
 public:
  void Display_Changed(const Link_Display& d) override { display = d; }
  void Show_Message(std::string_view text, std::string_view title) override;
  void Show_Transfer_Result(std::string_view text) override { results.emplace_back(text); }
  void Show_Loaded_Image() override { ++loads; }
  void Select_Register_Entry(int index) override { register_picks.push_back(index); }
  std::optional<std::string> Ask_History_File(const std::string& suggested) override;
  Dvr_Selection Read_Dvr_Selection() override { return dvr; }
  void End_Scan() override { ++scans_ended; }

  Link_Display display;
  std::vector<Message> messages;
  std::vector<std::string> results;
  int loads = 0;
  std::vector<int> register_picks;
  std::deque<std::optional<std::string>> history_answers;  // none left: Cancel
  std::vector<std::string> history_suggestions;
  Dvr_Selection dvr;
  int scans_ended = 0;
  // Runs while a message box or the history dialog is "open".
  std::function<void()> while_modal;
};

// A model holding a whole image of the profile's layout, decoded from
// digits that differ from byte to byte (seed shifts them).
Settings_Model Model_For(const Firmware_Profile& p, int seed = 0);
// The record text the box would send for that model.
std::string Record_Text_Of(const Settings_Model& m, const Firmware_Profile& p);

struct Link_Fixture {
  explicit Link_Fixture(Firmware_Profile p = {"V1400", "R12"});

  // Puts the link into a state the way the window would.
  void Grant_Access();  // Remote, the box's ACK, the 300 ms check
  void Feed(std::string_view bytes);
  // Send events until the engine writes nothing more (at most limit).
  void Pump(int limit = 100000);
  std::string Take_Written();

  QTemporaryDir dir;
  Firmware_Profile profile;
  Settings_Model model;
  Load_Flags flags;
  Image_Flags image_flags;
  Link_Variables vars;
  Recording_Port port;
  Manual_Clock clock;
  Test_Host host;
  std::unique_ptr<Link_Engine> engine;
};

inline constexpr std::string_view Test_Access_Request = "TEST-ACCESS-REQUEST-22";
