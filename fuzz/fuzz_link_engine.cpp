// Feeds the link engine arbitrary traffic from the box, clicks and time, in
// every operation, with a fake clock and a port that only records.
//
// The first input byte picks the firmware pair; each following byte is one
// step, by its top three bits:
//   0-3  the next input byte arrives from the box
//   4    the port reports its output emptied
//   5    the clock moves on by (low five bits + 1) x 50 ms
//   6    a click, by the low four bits: Upload, Download, SET TIME, LOAD
//        HISTORY, Remote, MASTER RESET, Disconnect, the result dialog's OK,
//        the port opened again (a new connect), the device gone
//   7    the box sends the record text of a valid image: whole, cut after
//        the next byte x 20 characters, or with one character changed
// Clicks are made only where the window lets the user make them.
// Checked: no crash, no undefined behaviour, no step that does not end;
// the settings change only when a whole valid record text has been read;
// and a link that is closed has no operation and no transfer on screen.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "link/link_engine.h"
#include "link_doubles.h"
#include "settings/image_layout.h"
#include "settings/image_text.h"

namespace {

struct Pair {
  const char* version;
  const char* release;
};

constexpr Pair Pairs[] = {
    {"V1400", "R2"}, {"V1400", "R6"}, {"V1400", "R12"}, {"V1300", "R14"}, {"V1300", "R27"}, {"V1334", "R1"},
};

void Check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const Pair& pair = Pairs[data[0] % (sizeof Pairs / sizeof Pairs[0])];
  const Firmware_Profile profile{pair.version, pair.release};
  Load_Flags flags;
  flags.Image_Loaded = true;
  flags.Settings_Loaded = true;
  Image_Flags image_flags;
  Set_Version_Flags(image_flags, profile);

  // A valid image the box may send, and its record text; the tool starts
  // with a whole image of its own (other values), as after start-up. Made
  // once per pair.
  struct Start {
    std::string record_text;
    Settings_Model model;
  };
  static std::vector<std::unique_ptr<Start>> starts(sizeof Pairs / sizeof Pairs[0]);
  std::unique_ptr<Start>& start = starts[data[0] % starts.size()];
  if (!start) {
    start = std::make_unique<Start>();
    start->record_text = Record_Text_Of(Model_For(profile, 0x21), profile);
    start->model = Model_For(profile, 0x42);
    // Building puts the marker texts into the gated fields the layout leaves out.
    Build_Image(start->model, profile, image_flags);
  }
  const std::string& record_text = start->record_text;
  Settings_Model model = start->model;
  Link_Variables vars;
  Recording_Port port;
  Manual_Clock clock;
  Test_Host host;
  std::size_t results_seen = 0;  // result dialogs the user has closed
  // Folders nothing can be written into: no step leaves a file behind.
  const Link_Files files{"/proc/orx-fuzz/data", "/proc/orx-fuzz/docs"};
  Link_Engine engine(Link_Context{vars, model, profile, flags, image_flags}, port, clock, host, files);
  engine.Init_Link("FUZZ-ACCESS-REQUEST-22");

  Settings_Model before = model;
  int loads_before = host.loads;
  for (size_t i = 1; i < size; ++i) {
    const uint8_t step = data[i];
    const int kind = step >> 5;
    const int low = step & 31;
    if (kind <= 3) {
      if (++i < size) engine.Port_Receive_Event(static_cast<char>(data[i]));
    } else if (kind == 4) {
      engine.Port_Send_Event();
    } else if (kind == 5) {
      clock.Advance((low + 1) * 50L);
    } else if (kind == 6) {
      // Only what the window lets the user click.
      const auto& enabled = host.display.CmdUpDow_Enabled;
      switch (low & 15) {
        case 0:
          if (enabled[0]) engine.Upload_Settings();
          break;
        case 1:
          if (enabled[1]) engine.Download_Settings();
          break;
        case 2:
          if (enabled[2]) engine.Set_Box_Time({"01", "02", "24", "10", "20", "30"});
          break;
        case 3:
          if (enabled[3]) engine.Load_History();
          break;
        case 4:
          if (enabled[4]) {
            const bool releasing = port.open && vars.Remote_Access;
            engine.Remote_Click();
            if (releasing) Check(!engine.Operation_Running(), "an operation outlived the release of access");
          }
          break;
        case 5:
          if (enabled[5]) engine.Master_Reset();
          break;
        case 6: engine.Disconnect_Comport(); break;
        case 7:
          if (host.results.size() > results_seen) {
            results_seen = host.results.size();
            engine.Transfer_Result_OK();
          }
          break;
        case 8:
          if (!port.open) {
            port.open = true;
            port.fail_with.reset();
          }
          break;
        case 9:
          if (port.open) {
            port.fail_with = Port_Write_Result{false, true, "gone"};
            engine.Port_Lost("gone");
          }
          break;
        default: break;
      }
    } else {
      std::string text = record_text;
      if (low & 1) {
        const std::size_t cut = i + 1 < size ? static_cast<std::size_t>(data[++i]) * 20 : 0;
        text.resize(std::min(text.size(), cut));
      } else if (low & 2) {
        if (i + 2 < size) {
          const std::size_t at = (static_cast<std::size_t>(data[i + 1]) * 256 + data[i + 2]) % text.size();
          text[at] = static_cast<char>(data[i + 2] ^ 0x5A);
          i += 2;
        }
      }
      for (char c : text) engine.Port_Receive_Event(c);
    }

    // Settings change only through a whole valid record text.
    if (!(model == before)) {
      if (std::getenv("ORX_FUZZ_TRACE")) std::fprintf(stderr, "step %zu (0x%02x) changed the settings\n", i, step);
      Check(host.loads > loads_before, "a setting changed without a valid record text");
      before = model;
    }
    loads_before = host.loads;
    // A closed link runs nothing and shows no transfer.
    if (!port.open && !vars.Scan_Mode) {
      Check(vars.Operation_Code == 255, "an operation outlived the link");
      Check(!engine.Operation_Running(), "an operation runs on a closed link");
      Check(!host.display.Progress_Visible, "the progress bar outlived the link");
      Check(!host.display.Label64_Visible[0] && !host.display.Label64_Visible[1], "a transfer label outlived the link");
      Check(!engine.Timer_Operating().Is_Active(), "the watchdog outlived the link");
    }
  }
  if (std::getenv("ORX_FUZZ_TRACE"))
    std::fprintf(stderr, "images read: %d, bytes written: %zu\n", host.loads, port.written.size());
  return 0;
}
