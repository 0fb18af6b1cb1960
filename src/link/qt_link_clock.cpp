/*
 * Runs each link timer on a QTimer that calls the given function at every timeout until stopped.
 */
#include "link/qt_link_clock.h"

#include <QTimer>
#include <algorithm>
#include <cmath>

// One QTimer per link timer.
class Qt_Link_Timer : public Link_Timer {
 public:
  Qt_Link_Timer(int interval_ms, std::function<void()> on_tick) {
    timer_.setInterval(interval_ms);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [tick = std::move(on_tick)] {
      if (tick) tick();
    });
  }
  void Start() override {
    // Starting a running QTimer would begin its interval again, so a repeated Start must leave it
    // alone.
    if (!timer_.isActive()) timer_.start();
  }
  void Stop() override { timer_.stop(); }
  bool Is_Active() const override { return timer_.isActive(); }

 private:
  QTimer timer_;
};

std::unique_ptr<Link_Timer> Qt_Link_Clock::Make_Timer(int interval_ms, std::function<void()> on_tick) {
  // At least 1 ms: 300 scaled by 0.001 rounds to 0, which would fire continuously.
  const int scaled = std::max(1, static_cast<int>(std::lround(interval_ms * scale_)));
  return std::make_unique<Qt_Link_Timer>(scaled, std::move(on_tick));
}
