#pragma once
// What both benchmarks need: a wire that drains at the baud rate, the CPU
// time of the tool's own thread, and a machine with half its cores busy.
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <ctime>
#include <vector>

#include "platform/comm_port.h"

namespace bench {

// The tool's side of the line: one character leaves per character time.
// Its count is a UART driver's: the characters not yet handed to the
// transmitter, so the one being shifted out is no longer counted (as
// TIOCOUTQ does on a real port).
class Paced_Wire : public Output_Queue_Probe {
 public:
  explicit Paced_Wire(double char_time_us) : char_us_(char_time_us) { clock_.start(); }
  void Written(int count) override { free_at_ = std::max(free_at_, Now()) + count * char_us_; }
  int Pending(int) override {
    const double left = free_at_ - Now();
    return left > char_us_ ? static_cast<int>(std::ceil(left / char_us_)) - 1 : 0;
  }

 private:
  double Now() const { return static_cast<double>(clock_.nsecsElapsed()) / 1000.0; }
  double char_us_;
  double free_at_ = 0;
  QElapsedTimer clock_;
};

// CPU time of the calling thread: the tool's event loop. The far end of
// the line runs on a thread of its own, so it is not counted.
inline double Thread_Cpu_Seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Measures the share of one core the calling thread uses between
// construction and Percent().
class Core_Share {
 public:
  Core_Share() : cpu0_(Thread_Cpu_Seconds()) { clock_.start(); }
  double Percent() const {
    const double wall = static_cast<double>(clock_.nsecsElapsed()) / 1e9;
    return wall > 0 ? 100.0 * (Thread_Cpu_Seconds() - cpu0_) / wall : 0.0;
  }

 private:
  double cpu0_;
  QElapsedTimer clock_;
};

// Half the machine's cores kept busy by child processes that spin until
// this object goes (or the benchmark dies).
class Busy_Cores {
 public:
  static int Half_The_Machine() { return std::max(1, static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)) / 2); }
  explicit Busy_Cores(int count) {
    for (int i = 0; i < count; ++i) {
      const pid_t child = fork();
      if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        volatile unsigned long spin = 0;
        for (;;) spin = spin + 1;
      }
      if (child > 0) children_.push_back(child);
    }
  }
  ~Busy_Cores() {
    for (const pid_t child : children_) kill(child, SIGKILL);
    for (const pid_t child : children_) waitpid(child, nullptr, 0);
  }
  Busy_Cores(const Busy_Cores&) = delete;
  Busy_Cores& operator=(const Busy_Cores&) = delete;
  int Count() const { return static_cast<int>(children_.size()); }

 private:
  std::vector<pid_t> children_;
};

// The figures a timed transfer must meet at its baud rate.
struct Target {
  double max_ratio;         // time over wire time
  double max_core_percent;  // share of one core
};
inline Target Target_For(int baud) { return baud <= 9600 ? Target{1.1, 10.0} : Target{1.5, 25.0}; }

}  // namespace bench
