#include "platform/fine_timer.h"

#include <sys/timerfd.h>
#include <unistd.h>
#include <QSocketNotifier>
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
  if (fd_ < 0) return;
  // An all-zero value would disarm the timer: the shortest wait is 1 ns.
  const long long ns = delay.count() > 0 ? delay.count() : 1;
  struct itimerspec spec {};
  spec.it_value.tv_sec = static_cast<time_t>(ns / 1000000000);
  spec.it_value.tv_nsec = static_cast<long>(ns % 1000000000);
  // Setting the timer also forgets an expiry not yet read.
  active_ = ::timerfd_settime(fd_, 0, &spec, nullptr) == 0;
}

void Fine_Timer::Stop() {
  if (fd_ < 0 || !active_) return;
  active_ = false;
  const struct itimerspec off {};
  ::timerfd_settime(fd_, 0, &off, nullptr);
}

void Fine_Timer::On_Expired() {
  std::uint64_t expiries = 0;
  if (::read(fd_, &expiries, sizeof expiries) != static_cast<ssize_t>(sizeof expiries)) return;  // stopped or re-armed
  if (!active_) return;
  active_ = false;
  emit Timeout();
}
