#pragma once
// Disables the main window while one of the dialogs over it is open. The
// holds are counted on the window itself, so a dialog that closes first does
// not enable the window under another one still open.
#include <QPointer>
#include <QWidget>

class Main_Window_Lock {
 public:
  Main_Window_Lock() = default;
  Main_Window_Lock(const Main_Window_Lock&) = delete;
  Main_Window_Lock& operator=(const Main_Window_Lock&) = delete;
  ~Main_Window_Lock() { Release(); }

  // Takes this lock's one hold on `window` and disables it.
  void Hold(QWidget* window);
  // Gives the hold back; the window is enabled when no hold is left.
  void Release();
  // Forgets the hold without touching the window (which is going away).
  void Abandon() {
    held_ = false;
    window_.clear();
  }
  bool Holding() const { return held_; }

  // How many holds `window` carries now.
  static int Holds_On(const QWidget* window);

 private:
  QPointer<QWidget> window_;
  bool held_ = false;
};

// Keeps a top-level dialog above the main window without making it the
// window's child (a child would be disabled with it), and deletes it when
// the main window goes.
void Keep_Above_Main_Window(QWidget* dialog, QWidget* main_window);
