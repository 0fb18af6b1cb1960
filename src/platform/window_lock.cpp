#include "platform/window_lock.h"

#include <QVariant>

namespace {
constexpr const char* Hold_Property = "orx_main_window_holds";
}

int Main_Window_Lock::Holds_On(const QWidget* window) {
  return window ? window->property(Hold_Property).toInt() : 0;
}

void Main_Window_Lock::Hold(QWidget* window) {
  if (!window || held_) return;
  window_ = window;
  held_ = true;
  window->setProperty(Hold_Property, Holds_On(window) + 1);
  window->setEnabled(false);
}

void Main_Window_Lock::Release() {
  if (!held_) return;
  held_ = false;
  if (QWidget* window = window_.data()) {
    const int left = Holds_On(window) - 1;
    window->setProperty(Hold_Property, left > 0 ? left : 0);
    if (left <= 0) window->setEnabled(true);
  }
  window_.clear();
}
