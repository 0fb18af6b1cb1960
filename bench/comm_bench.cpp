// orx-comm-bench: how fast the serial port's one-character-per-send-event
// path runs, how close to the wire time it paces an image, and what an idle
// open port costs. Run by hand from the build's bin folder:
//   ./orx-comm-bench
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

#include "box/pty_pair.h"
#include "platform/comm_port.h"

namespace {

double Cpu_Seconds() {
  struct rusage u {};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// A wire that takes one character per character time.
class Wire : public Output_Queue_Probe {
 public:
  explicit Wire(double char_time_us) : char_us_(char_time_us) { clock_.start(); }
  void Written(int count) override {
    const double now = Now();
    free_at_ = std::max(free_at_, now) + count * char_us_;
  }
  int Pending(int) override {
    const double left = free_at_ - Now();
    return left > 0 ? static_cast<int>(std::ceil(left / char_us_)) : 0;
  }

 private:
  double Now() const { return static_cast<double>(clock_.nsecsElapsed()) / 1000.0; }
  double char_us_;
  double free_at_ = 0;
  QElapsedTimer clock_;
};

struct Result {
  double seconds = 0;
  long chars = 0;
};

// Sends `count` characters, each written by the handler of the previous
// one's send event, and drains the far end as it goes.
Result Pump(Comm_Port& port, Pty_Pair& pty, long count) {
  long written = 0, arrived = 0;
  QEventLoop loop;
  QSocketNotifier far_end(pty.Master(), QSocketNotifier::Read);
  QObject::connect(&far_end, &QSocketNotifier::activated, [&] {
    char buffer[4096];
    const ssize_t n = ::read(pty.Master(), buffer, sizeof buffer);
    if (n > 0) arrived += n;
    if (arrived >= count) loop.quit();
  });
  const auto conn = QObject::connect(&port, &Comm_Port::Send_Done, [&] {
    if (written < count) {
      port.Write(QByteArray(1, static_cast<char>('0' + written % 64)));
      ++written;
    } else if (arrived >= count) {
      loop.quit();
    }
  });
  QElapsedTimer clock;
  clock.start();
  port.Write("S");
  ++written;
  QTimer::singleShot(120000, &loop, &QEventLoop::quit);
  loop.exec();
  QObject::disconnect(conn);
  return Result{static_cast<double>(clock.nsecsElapsed()) / 1e9, written};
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

  // 1. The raw path over a pseudo-terminal (its queue is always empty).
  {
    const Result r = Pump(port, pty, 300000);
    const double rate = static_cast<double>(r.chars) / r.seconds;
    const bool met = rate >= 100000;
    all_met = all_met && met;
    std::printf("one char per send event over a pty: %.0f chars/s (need >= 100000) %s\n", rate,
                met ? "ok" : "TOO SLOW");
  }

  // 2. A 4,800-character image against a wire that drains at the baud rate.
  for (const auto& [baud, bound] : {std::pair{9600, 1.1}, std::pair{115200, 1.5}}) {
    port.Set_Settings(QStringLiteral("%1,N,8,1").arg(baud));
    const double char_us = port.Line().Char_Time_Us();
    port.Set_Queue_Probe(std::make_unique<Wire>(char_us));
    const double cpu0 = Cpu_Seconds();
    const Result r = Pump(port, pty, 4800);
    const double cpu = Cpu_Seconds() - cpu0;
    const double wire = 4800 * char_us / 1e6;
    const double ratio = r.seconds / wire;
    const bool met = ratio <= bound;
    all_met = all_met && met;
    std::printf("4800-char image at %6d baud: %.3f s, wire time %.3f s, ratio %.3f (need <= %.1f) %s; cpu %.0f %%\n",
                baud, r.seconds, wire, ratio, bound, met ? "ok" : "TOO SLOW", 100.0 * cpu / r.seconds);
    port.Set_Queue_Probe(nullptr);
  }

  // 3. An open port with nothing to do.
  {
    QEventLoop loop;
    QTimer::singleShot(3000, &loop, &QEventLoop::quit);
    const double cpu0 = Cpu_Seconds();
    QElapsedTimer clock;
    clock.start();
    loop.exec();
    const double share = 100.0 * (Cpu_Seconds() - cpu0) / (static_cast<double>(clock.elapsed()) / 1000.0);
    const bool met = share < 1.0;
    all_met = all_met && met;
    std::printf("idle open port: %.2f %% of one core over 3 s (need < 1 %%) %s\n", share, met ? "ok" : "TOO MUCH");
  }
  port.Close();
  return all_met ? 0 : 1;
}
