#include "platform/fine_timer.h"

#include <sys/timerfd.h>
#include <unistd.h>
#include <QPointer>
#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

Fine_Timer::Fine_Timer(QObject* parent) : QObject(parent) {
  fd_ = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
  if (fd_ < 0) {
    error_ = QStringLiteral("no fine timer: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    return;
  }
  notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &Fine_Timer::On_Expired);
}

Fine_Timer::~Fine_Timer() {
  delete notifier_;  // before its descriptor goes
  if (fd_ >= 0) ::close(fd_);
}

void Fine_Timer::Start(std::chrono::nanoseconds delay) {
  Arm(std::chrono::steady_clock::now() + std::max(delay, std::chrono::nanoseconds(0)));
}

void Fine_Timer::Start_At(std::chrono::steady_clock::time_point when) { Arm(when); }

// An absolute time on CLOCK_MONOTONIC (the steady clock): a wait that
// follows the wire does not drift by the time spent getting here.
void Fine_Timer::Arm(std::chrono::steady_clock::time_point when) {
  if (fd_ < 0) return;
  // An all-zero value would disarm the timer: the earliest moment is 1 ns.
  const long long ns =
      std::max<long long>(1, std::chrono::duration_cast<std::chrono::nanoseconds>(when.time_since_epoch()).count());
  struct itimerspec spec {};
  spec.it_value.tv_sec = static_cast<time_t>(ns / 1000000000);
  spec.it_value.tv_nsec = static_cast<long>(ns % 1000000000);
  // Setting the timer also forgets an expiry not yet read.
  active_ = ::timerfd_settime(fd_, TFD_TIMER_ABSTIME, &spec, nullptr) == 0;
  deadline_ = when;
}

void Fine_Timer::Stop() {
  if (fd_ < 0 || !active_) return;
  active_ = false;
  const struct itimerspec off {};
  ::timerfd_settime(fd_, 0, &off, nullptr);
}

void Fine_Timer::Forget_Expiry() {
  std::uint64_t expiries = 0;
  [[maybe_unused]] const ssize_t n = ::read(fd_, &expiries, sizeof expiries);
}

void Fine_Timer::On_Expired() {
  // Stopped, or re-armed after the loop saw the old expiry: not due yet.
  if (!active_ || std::chrono::steady_clock::now() < deadline_) {
    Forget_Expiry();
    return;
  }
  active_ = false;
  const QPointer<Fine_Timer> alive(this);  // a handler may delete the timer's owner
  emit Timeout();
  // A handler that starts the timer again has cleared the expiry with it;
  // otherwise read it, or the notifier would keep firing.
  if (!alive.isNull() && !active_) Forget_Expiry();
}
