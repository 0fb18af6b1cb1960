#pragma once
// Timers behind a small interface, so tests can step them by hand or run
// them fast. A timer is created stopped; each tick calls its handler.

#include <functional>
#include <memory>

class Link_Timer {
 public:
  virtual ~Link_Timer() = default;
  // Starts a stopped timer; a running one keeps its phase.
  virtual void Start() = 0;
  virtual void Stop() = 0;
  virtual bool Is_Active() const = 0;
};

class Link_Clock {
 public:
  virtual ~Link_Clock() = default;
  virtual std::unique_ptr<Link_Timer> Make_Timer(int interval_ms, std::function<void()> on_tick) = 0;
};
