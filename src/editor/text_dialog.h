#pragma once
// The one-line text dialog that edits the triggered text, the exception text
// and the title. It copies its target label's caption into Text1 and, on SET
// or Enter, writes the text back into that label, whose Change handler stores
// it. Esc and the close box change nothing. While it is open the main window
// is disabled; every close destroys it.
#include <QDialog>
#include <QPointer>
#include <QString>

#include "platform/caption_label.h"
#include "platform/window_lock.h"

class QLineEdit;
class QPushButton;

class frmSetEXCPSTR : public QDialog {
  Q_OBJECT

 public:
  // The longest text any of the three records holds.
  static constexpr int Max_Text_Length = 40;

  // Opens the dialog for `target` over `main_window` without waiting, or
  // re-targets the one already open there. An empty `caption` keeps the
  // dialog's own caption, "EXCEPTION STRING SETUP".
  static frmSetEXCPSTR* Open(QWidget* main_window, Caption_Label* target, const QString& caption = QString());
  // The dialog open over `main_window`, or nullptr.
  static frmSetEXCPSTR* Find(QWidget* main_window);

  ~frmSetEXCPSTR() override;

  QLineEdit* Text1 = nullptr;
  QPushButton* cmdSET = nullptr;
  QPushButton* cmdClr = nullptr;

  void cmdSET_Click();
  void cmdClr_Click();
  void done(int r) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  frmSetEXCPSTR(QWidget* main_window);
  void Form_Load(Caption_Label* target);
  QPointer<QWidget> main_window_;
  Main_Window_Lock lock_;
  QPointer<Caption_Label> target_;
  int result_ = -1;  // -1 while open
};
