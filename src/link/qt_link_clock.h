#pragma once
// The clock of the running program: QTimers on the user-interface thread.
// Scale stretches or shrinks every interval (tests run the link fast).

#include "link/link_clock.h"

class Qt_Link_Clock : public Link_Clock {
 public:
  explicit Qt_Link_Clock(double scale = 1.0) : scale_(scale) {}
  std::unique_ptr<Link_Timer> Make_Timer(int interval_ms, std::function<void()> on_tick) override;

 private:
  double scale_;
};
