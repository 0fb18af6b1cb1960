// orx-link-bench: a whole Upload and a whole Download through the real
// serial port against the simulated box, with both sides paced at the baud
// rate, on a quiet machine and with half its cores kept busy (the benchmark
// starts one spinning process per busy core itself). Prints total time over
// the wire time of every character that went (10 bits each) and the share
// of one core the tool's thread used; the box runs on a thread of its own.
// Run by hand from an optimised build's bin folder:
//   ./orx-link-bench
// It fails when a figure is missed.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>

#include "bench_support.h"
#include "box/box_sim.h"
#include "link/comm_port_link.h"
#include "link/link_engine.h"
#include "link/qt_link_clock.h"
#include "platform/comm_port.h"
#include "platform/registry.h"
#include "settings/image_layout.h"
#include "settings/image_text.h"

namespace {

class Bench_Host : public Link_Host {
 public:
  void Display_Changed(const Link_Display&) override {}
  void Show_Message(std::string_view text, std::string_view) override {
    messages.emplace_back(text);
    Done();
  }
  void Show_Transfer_Result(std::string_view text) override {
    result = std::string(text);
    Done();
  }
  void Show_Loaded_Image() override {}
  void Select_Register_Entry(int) override {}
  std::optional<std::string> Ask_History_File(const std::string&) override { return std::nullopt; }
  Dvr_Selection Read_Dvr_Selection() override { return {}; }
  std::string result;
  std::vector<std::string> messages;
  std::function<void()> on_done;

 private:
  void Done() {
    if (on_done) on_done();
  }
};

bool Run_Until(const std::function<bool()>& done, int ms) {
  QEventLoop loop;
  QTimer poll;
  poll.setInterval(1);
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (done()) loop.quit();
  });
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  poll.start();
  if (!done()) loop.exec();
  return done();
}

// The simulated box, made, used and destroyed on a thread of its own.
class Box_Thread {
 public:
  Box_Thread() {
    thread_.start();
    context_.moveToThread(&thread_);
    On_Box([this] { box_ = new Box_Sim; });
  }
  ~Box_Thread() {
    On_Box([this] { delete box_; });
    thread_.quit();
    thread_.wait();
  }
  // Runs `f` with the box, on the box's thread, and waits for it.
  void On_Box(const std::function<void()>& f) { QMetaObject::invokeMethod(&context_, f, Qt::BlockingQueuedConnection); }
  Box_Sim& Box() { return *box_; }

 private:
  QThread thread_;
  QObject context_;
  Box_Sim* box_ = nullptr;
};

struct Figure {
  bool ok = false;
  double seconds = 0;
  double wire_seconds = 0;
  double core_percent = 0;
};

Figure Transfer(int baud, bool download, const QString& folder) {
  Figure fig;
  const Firmware_Profile profile{"V1400", "R12"};
  Settings_Model model;
  Image_Flags image_flags;
  Set_Version_Flags(image_flags, profile);
  std::string image;
  for (int i = 0; i < Image_Digits(profile, image_flags) / 2; ++i) {
    char pair[3];
    std::snprintf(pair, sizeof pair, "%02X", (i * 13) & 0xFF);
    image += pair;
  }
  Decode_Image(model, profile, image_flags, false, image);

  Box_Thread box_thread;
  Box_Sim& box = box_thread.Box();
  bool started = false;
  QString device;
  box_thread.On_Box([&] {
    box.Set_Profile(profile);
    started = box.Start();
    box.Faults().slow_line = true;
    box.Set_Image(Build_Image(model, profile, image_flags));
    device = box.Device_Path();
  });
  if (!started) return fig;

  Comm_Port port(Registry::In_Folder(folder + "/registry"));
  if (!port.Set_Settings(QStringLiteral("%1,N,8,1").arg(baud)) || !port.Open_Device(device)) return fig;
  const double char_us = port.Line().Char_Time_Us();
  port.Set_Queue_Probe(std::make_unique<bench::Paced_Wire>(char_us));

  Comm_Port_Link line(port);
  Qt_Link_Clock clock;
  Bench_Host host;
  Link_Variables vars;
  Load_Flags flags;
  flags.Image_Loaded = true;
  Link_Engine engine(Link_Context{vars, model, profile, flags, image_flags}, line, clock, host,
                     Link_Files{(folder + "/data").toStdString(), (folder + "/docs").toStdString()});
  Connect_Link_Events(port, engine);
  engine.Init_Link(Default_Access_Request().toStdString());

  engine.Remote_Click();
  if (!Run_Until([&] { return engine.State() == Link_State::Access_Granted && !engine.General_timer().Is_Active(); },
                 5000))
    return fig;

  qsizetype received_before = 0;
  box_thread.On_Box([&] { received_before = box.Received().size(); });
  QEventLoop loop;
  host.on_done = [&] { loop.quit(); };
  QTimer::singleShot(120000, &loop, &QEventLoop::quit);
  QElapsedTimer timer;
  timer.start();
  const bench::Core_Share share;
  if (download)
    engine.Download_Settings();
  else
    engine.Upload_Settings();
  if (host.result.empty() && host.messages.empty()) loop.exec();
  fig.core_percent = share.Percent();
  fig.seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
  host.on_done = nullptr;
  fig.ok = !host.result.empty() && host.messages.empty();

  // Every character on the wire, both ways: the command, and the image
  // (upload), or the box's ACK and the image (download).
  qsizetype to_box = 0, upload_size = 0;
  bool accepted = false;
  if (download)  // the last characters reach the box a moment after they left
    Run_Until(
        [&] {
          box_thread.On_Box([&] { accepted = box.Download_Accepted(); });
          return accepted;
        },
        2000);
  box_thread.On_Box([&] {
    to_box = box.Received().size() - received_before;
    upload_size = box.Upload_Text().size();
  });
  const double from_box = download ? 1.0 : static_cast<double>(upload_size);
  fig.wire_seconds = (static_cast<double>(to_box) + from_box) * 10.0 / baud;
  if (download) fig.ok = fig.ok && accepted;
  port.Close();
  return fig;
}

bool Transfer_Figures(const QString& folder, const char* machine) {
  bool all_met = true;
  for (const int baud : {9600, 115200}) {
    for (const bool download : {false, true}) {
      const Figure f = Transfer(baud, download, folder);
      const bench::Target target = bench::Target_For(baud);
      const double ratio = f.wire_seconds > 0 ? f.seconds / f.wire_seconds : 0;
      const bool met = f.ok && ratio <= target.max_ratio && f.core_percent <= target.max_core_percent;
      all_met = all_met && met;
      std::printf(
          "%s: %-8s at %6d baud: %.3f s, wire time %.3f s, ratio %.3f (need <= %.1f), "
          "%.1f %% of one core (need <= %.0f %%) %s\n",
          machine, download ? "Download" : "Upload", baud, f.seconds, f.wire_seconds, ratio, target.max_ratio,
          f.core_percent, target.max_core_percent, !f.ok ? "FAILED" : (met ? "ok" : "MISSED"));
      std::fflush(stdout);
    }
  }
  return all_met;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTemporaryDir folder;
  bool all_met = Transfer_Figures(folder.path(), "quiet");
  {
    const bench::Busy_Cores busy(bench::Busy_Cores::Half_The_Machine());
    std::printf("(%d of %ld cores now kept busy by spinning processes)\n", busy.Count(), sysconf(_SC_NPROCESSORS_ONLN));
    all_met = Transfer_Figures(folder.path(), "loaded") && all_met;
  }
  return all_met ? 0 : 1;
}
