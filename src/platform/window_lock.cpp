/*
 * Keeps a window disabled while any lock holds it, and ties dialogs to the main window. The count
 * is a property of the window, shared by all locks: with two holds, one release leaves 1 and the
 * window stays disabled.
 */
#include "platform/window_lock.h"

#include <QVariant>
#include <QWindow>

namespace {
constexpr const char* Hold_Property = "orx_main_window_holds";
}

int Main_Window_Lock::Holds_On(const QWidget* window) { return window ? window->property(Hold_Property).toInt() : 0; }

void Main_Window_Lock::Hold(QWidget* window) {
  if (!window || held_) return;
  window_ = window;
  held_ = true;
  window->setProperty(Hold_Property, Holds_On(window) + 1);
  window->setEnabled(false);
}

void Keep_Above_Main_Window(QWidget* dialog, QWidget* main_window) {
  if (!dialog || !main_window) return;
  QWidget* top = main_window->window();
  QObject::connect(top, &QObject::destroyed, dialog, &QObject::deleteLater, Qt::UniqueConnection);
  // winId() forces the native window into being; before that windowHandle() may be null.
  dialog->winId();
  top->winId();
  if (QWindow* own = dialog->windowHandle()) own->setTransientParent(top->windowHandle());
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
