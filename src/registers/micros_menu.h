#pragma once
// The MICROS panel's interface options and "SHOW" button, and the routine
// that prepares the Micros dialog for the checked interface.
#include <QPointer>
#include <QWidget>
#include <functional>

#include "editor/editor_context.h"
#include "registers/micros_dialog.h"

class Micros_Menu {
 public:
  // `page` holds the MICROS panel (OpMicros(0..3) are found there by name);
  // `operation_code` tells the link's Operation_Code (1 while an upload is
  // being taken in; the dialog then stays hidden).
  Micros_Menu(Editor_Context ctx, QWidget* page, QWidget* main_window = nullptr,
              std::function<int()> operation_code = {});
  ~Micros_Menu();
  Micros_Menu(const Micros_Menu&) = delete;
  Micros_Menu& operator=(const Micros_Menu&) = delete;

  // Where Operation_Code is read from (the link is wired in later).
  void Set_Operation_Code(std::function<int()> operation_code) { operation_code_ = std::move(operation_code); }

  void OpMicros_Click(int Index);
  void cmdMicros_Click();
  void Show_Micros_Menu();

  // The dialog while it exists and is not closing, else nullptr.
  frmMicros* Dialog() const;
  void Close_Dialog();

 private:
  QWidget* Main_Window() const;
  frmMicros* Dialog_Or_New();
  // The checked interface 0 to 3, or -1.
  int Checked_Interface() const;
  // Shows the frame of `interface` (1 to 3), hides the other two and sets
  // its controls from the settings.
  void Prepare_Frame(frmMicros* dialog, int interface);
  void Hide_Frames(frmMicros* dialog);

  Editor_Context ctx_;
  QPointer<QWidget> page_;
  QPointer<QWidget> main_window_;
  std::function<int()> operation_code_;
  QPointer<frmMicros> dialog_;
};
