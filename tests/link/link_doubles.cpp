/*
 * Stands in for the port, clock and host of the link engine, so that tests can run it step by step
 * without a device, real time or dialogs. Link_Fixture joins them to an engine: Feed hands it
 * received characters, Pump gives it send events, and Advance moves the time and fires timers.
 * What the engine writes gathers in the port until a test takes it.
 */
#include "link_doubles.h"

#include "settings/hex_codecs.h"
#include "settings/image_layout.h"
#include "settings/image_text.h"

Port_Write_Result Recording_Port::Write(std::string_view bytes) {
  // A write set to fail records nothing.
  if (fail_with) return *fail_with;
  written += bytes;
  return {};
}

class Manual_Timer : public Link_Timer {
 public:
  Manual_Timer(std::shared_ptr<Manual_Clock::Slot> slot, const long& now) : slot_(std::move(slot)), now_(now) {}
  void Start() override {
    // Starting a running timer keeps its due time; a new full interval needs Stop first.
    if (slot_->active) return;
    slot_->active = true;
    slot_->due = now_ + slot_->interval;
  }
  void Stop() override { slot_->active = false; }
  bool Is_Active() const override { return slot_->active; }

 private:
  std::shared_ptr<Manual_Clock::Slot> slot_;
  const long& now_;
};

std::unique_ptr<Link_Timer> Manual_Clock::Make_Timer(int interval_ms, std::function<void()> on_tick) {
  auto slot = std::make_shared<Slot>();
  slot->interval = interval_ms;
  slot->tick = std::move(on_tick);
  timer_slots.push_back(slot);
  return std::make_unique<Manual_Timer>(slot, now);
}

// Fires due ticks in time order: a 300 ms timer started at 0 ticks at 300 and 600 during
// Advance(700), and now ends at 700. The search starts afresh after each tick, since a tick may
// start, stop or add timers.
void Manual_Clock::Advance(long ms) {
  const long end = now + ms;
  for (;;) {
    std::shared_ptr<Slot> next;
    for (const auto& s : timer_slots)
      if (s->active && s->due <= end && (!next || s->due < next->due)) next = s;
    if (!next) break;
    now = next->due;
    // Moved on before the tick, so a Stop and Start inside it has the last word.
    next->due += next->interval;
    next->tick();
  }
  now = end;
}

void Test_Host::Show_Message(std::string_view text, std::string_view title) {
  messages.push_back({std::string(text), std::string(title)});
  // Runs after the message is recorded, so the hook can act as events arriving while the box is
  // open.
  if (while_modal) while_modal();
}

std::optional<std::string> Test_Host::Ask_History_File(const std::string& suggested) {
  history_suggestions.push_back(suggested);
  if (while_modal) while_modal();
  // An empty queue acts as a cancelled dialog.
  if (history_answers.empty()) return std::nullopt;
  auto answer = history_answers.front();
  history_answers.pop_front();
  return answer;
}

Settings_Model Model_For(const Firmware_Profile& p, int seed) {
  Image_Flags f;
  Set_Version_Flags(f, p);
  const int digits = Image_Digits(p, f);
  std::string image;
  // Seed 11 gives bytes 11, 18, 25, written 0B, 12, 19; other seeds shift the pattern.
  for (int i = 0; i < digits / 2; ++i) image += Byte_To_Hex((i * 7 + seed) & 0xFF);
  Settings_Model m;
  Decode_Image(m, p, f, false, image);
  return m;
}

std::string Record_Text_Of(const Settings_Model& m, const Firmware_Profile& p) {
  Image_Flags f;
  Set_Version_Flags(f, p);
  Settings_Model copy = m;
  return Make_Download_Text(copy, p, f);
}

Link_Fixture::Link_Fixture(Firmware_Profile p) : profile(std::move(p)) {
  Set_Version_Flags(image_flags, profile);
  model = Model_For(profile);
  flags.Image_Loaded = true;
  Link_Files files{dir.filePath("data").toStdString(), dir.filePath("docs").toStdString()};
  engine =
      std::make_unique<Link_Engine>(Link_Context{vars, model, profile, flags, image_flags}, port, clock, host, files);
  engine->Init_Link(std::string(Test_Access_Request));
}

void Link_Fixture::Grant_Access() {
  engine->Remote_Click();
  Feed(std::string(1, ACK));
  clock.Advance(General_Timer_Interval);
  // Forgets the access request, so tests see only later writes.
  port.written.clear();
}

void Link_Fixture::Feed(std::string_view bytes) {
  for (char c : bytes) engine->Port_Receive_Event(c);
}

void Link_Fixture::Pump(int limit) {
  for (int i = 0; i < limit; ++i) {
    const std::size_t before = port.written.size();
    const bool sending = vars.Download_Sending;
    engine->Port_Send_Event();
    // Stops at an event that neither writes nor ends the download; limit bounds a sender that
    // never stops.
    if (port.written.size() == before && !(sending && !vars.Download_Sending)) return;
  }
}

std::string Link_Fixture::Take_Written() {
  std::string out;
  out.swap(port.written);
  return out;
}
