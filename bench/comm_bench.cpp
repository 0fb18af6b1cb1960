// orx-comm-bench: how fast the serial port's one-character-per-send-event
// path runs, how close to the wire time it paces an image and what share of
// a core that costs, on a quiet machine and with half its cores kept busy
// (the benchmark starts one spinning process per busy core itself), and
// what an idle open port costs. Run by hand from an optimised build's bin
// folder:
//   ./orx-comm-bench
// It fails when a figure is missed.
#include <poll.h>
#include <sys/timerfd.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <thread>

#include "bench_support.h"
#include "box/pty_pair.h"
#include "platform/comm_port.h"

namespace {

// The far end of the line on a thread of its own: reads and counts.
class Far_End {
 public:
  explicit Far_End(int fd) : fd_(fd), thread_([this] { Run(); }) {}
  ~Far_End() {
    stop_ = true;
    thread_.join();
  }
  long Arrived() const { return arrived_; }
  void Reset() { arrived_ = 0; }

 private:
  void Run() {
    while (!stop_) {
      struct pollfd p {
        fd_, POLLIN, 0
      };
      if (::poll(&p, 1, 50) <= 0) continue;
      char buffer[4096];
      const ssize_t n = ::read(fd_, buffer, sizeof buffer);
      if (n > 0) arrived_ += n;
    }
  }
  int fd_;
  std::atomic<bool> stop_{false};
  std::atomic<long> arrived_{0};
  std::thread thread_;
};

struct Result {
  double seconds = 0;  // first write to the send event after the last character
  double core_percent = 0;
  long chars = 0;
  bool arrived = false;
};

// Sends `count` characters, each written by the handler of the previous
// one's send event.
Result Pump(Comm_Port& port, Far_End& far_end, long count) {
  far_end.Reset();
  Result r;
  QEventLoop loop;
  const auto conn = QObject::connect(&port, &Comm_Port::Send_Done, [&] {
    if (r.chars < count) {
      port.Write(QByteArray(1, static_cast<char>('0' + r.chars % 64)));
      ++r.chars;
    } else {
      loop.quit();
    }
  });
  QTimer::singleShot(120000, &loop, &QEventLoop::quit);
  QElapsedTimer clock;
  clock.start();
  const bench::Core_Share share;
  port.Write("S");
  ++r.chars;
  loop.exec();
  r.core_percent = share.Percent();
  r.seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
  QObject::disconnect(conn);
  QElapsedTimer wait;
  wait.start();
  while (far_end.Arrived() < count && wait.elapsed() < 2000) ::usleep(1000);
  r.arrived = far_end.Arrived() == count;
  return r;
}

// What the machine itself charges for sleeping one character time on a
// timerfd and waking (no serial port, no event loop): the floor under any
// wait that wakes once per character. Shown beside the figures, not judged.
void Wake_Floor(const char* machine) {
  for (const int baud : {9600, 115200}) {
    const long char_ns = std::lround(10 * 1e9 / baud);
    const int fd = timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC);
    if (fd < 0) return;
    const int wakes = baud == 9600 ? 500 : 4800;
    const double cpu0 = bench::Thread_Cpu_Seconds();
    for (int i = 0; i < wakes; ++i) {
      itimerspec spec{};
      spec.it_value.tv_nsec = char_ns;
      timerfd_settime(fd, 0, &spec, nullptr);
      std::uint64_t expiries = 0;
      [[maybe_unused]] const ssize_t n = ::read(fd, &expiries, sizeof expiries);
    }
    const double per_wake_us = (bench::Thread_Cpu_Seconds() - cpu0) / wakes * 1e6;
    ::close(fd);
    std::printf(
        "%s: a bare sleep and wake per character at %6d baud costs %.1f us, %.1f %% of one core at the "
        "wire rate (the floor, not judged)\n",
        machine, baud, per_wake_us, 100.0 * per_wake_us * 1000.0 / static_cast<double>(char_ns));
  }
}

bool Image_Figures(Comm_Port& port, Far_End& far_end, const char* machine) {
  Wake_Floor(machine);
  bool all_met = true;
  for (const int baud : {9600, 115200}) {
    port.Set_Settings(QStringLiteral("%1,N,8,1").arg(baud));
    const double char_us = port.Line().Char_Time_Us();
    port.Set_Queue_Probe(std::make_unique<bench::Paced_Wire>(char_us));
    const Result r = Pump(port, far_end, 4800);
    port.Set_Queue_Probe(nullptr);
    const bench::Target target = bench::Target_For(baud);
    const double wire = 4800 * char_us / 1e6;
    const double ratio = r.seconds / wire;
    const bool met = r.arrived && ratio <= target.max_ratio && r.core_percent <= target.max_core_percent;
    all_met = all_met && met;
    std::printf(
        "%s: 4800-char image at %6d baud: %.3f s, wire time %.3f s, ratio %.3f (need <= %.1f), "
        "%.1f %% of one core (need <= %.0f %%) %s\n",
        machine, baud, r.seconds, wire, ratio, target.max_ratio, r.core_percent, target.max_core_percent,
        !r.arrived ? "CHARACTERS LOST"
        : met      ? "ok"
                   : "MISSED");
    std::fflush(stdout);
  }
  return all_met;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTemporaryDir folder;
  Pty_Pair pty;
  if (!pty.Open()) {
    std::fprintf(stderr, "orx-comm-bench: %s\n", qPrintable(pty.Error()));
    return 1;
  }
  Comm_Port port{Registry::In_Folder(folder.path())};
  if (!port.Set_Settings("115200,N,8,1") || !port.Open_Device(pty.Slave_Path())) {
    std::fprintf(stderr, "orx-comm-bench: %s\n", qPrintable(port.Last_Error_Text()));
    return 1;
  }
  bool all_met = true;
  {
    Far_End far_end(pty.Master());

    // 1. The raw path over a pseudo-terminal (its queue is always empty).
    {
      const Result r = Pump(port, far_end, 300000);
      const double rate = static_cast<double>(r.chars) / r.seconds;
      const bool met = r.arrived && rate >= 100000;
      all_met = all_met && met;
      std::printf("one char per send event over a pty: %.0f chars/s (need >= 100000) %s\n", rate,
                  !r.arrived ? "CHARACTERS LOST"
                  : met      ? "ok"
                             : "TOO SLOW");
    }

    // 2. A 4,800-character image against a wire that drains at the baud rate.
    all_met = Image_Figures(port, far_end, "quiet") && all_met;
    {
      const bench::Busy_Cores busy(bench::Busy_Cores::Half_The_Machine());
      std::printf("(%d of %ld cores now kept busy by spinning processes)\n", busy.Count(),
                  sysconf(_SC_NPROCESSORS_ONLN));
      all_met = Image_Figures(port, far_end, "loaded") && all_met;
    }
  }

  // 3. An open port with nothing to do.
  {
    QEventLoop loop;
    QTimer::singleShot(3000, &loop, &QEventLoop::quit);
    const bench::Core_Share share;
    loop.exec();
    const double percent = share.Percent();
    const bool met = percent < 1.0;
    all_met = all_met && met;
    std::printf("idle open port: %.2f %% of one core over 3 s (need < 1 %%) %s\n", percent, met ? "ok" : "TOO MUCH");
  }
  port.Close();
  return all_met ? 0 : 1;
}
