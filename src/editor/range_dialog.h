#pragma once
// The range dialog: the two decimal bounds of one exception entry and the
// separator that all entries share. SET writes the bound digits into the
// entry and the new range into the page's two range labels; the separator
// is stored as soon as it is picked. While it is open the main window is
// disabled; every close destroys it.
#include <QDialog>
#include <QPointer>
#include <QString>
#include <array>

#include "editor/editor_context.h"
#include "platform/window_lock.h"

class QLabel;
class QLineEdit;
class QPushButton;
class Pick_List;

class frmSetRange : public QDialog {
  Q_OBJECT

 public:
  // Creates and loads the dialog for the entry picked in `entry_selector`
  // (item k is entry k + 1), or returns the one already open over
  // `main_window`. It is not shown yet: Show_Dialog does that.
  static frmSetRange* Load(QWidget* main_window, Editor_Context& ctx, Pick_List* entry_selector, QLabel* range_first,
                           QLabel* range_second);
  // The dialog open over `main_window`, or nullptr.
  static frmSetRange* Find(QWidget* main_window);

  ~frmSetRange() override;

  // Shows the dialog without waiting and disables the main window.
  void Show_Dialog();

  QLineEdit* Range_Hi = nullptr;
  Pick_List* ComboDec = nullptr;
  QLineEdit* SubRange_Hi = nullptr;
  QLabel* Label1 = nullptr;
  QLineEdit* Range_Low = nullptr;
  QLabel* lbDec = nullptr;
  QLineEdit* SubRange_Low = nullptr;
  QPushButton* cmdSetRange = nullptr;
  QPushButton* cmdClr = nullptr;

  void ComboDec_Click();
  void Range_Hi_LostFocus();
  void Range_Low_LostFocus();
  void SubRange_Hi_LostFocus();
  void SubRange_Low_LostFocus();
  void cmdClr_Click();
  void cmdSetRange_Click();
  void done(int r) override;

  // Integer digits of a bound: 8 on V1400, 4 on the V13 families, 0 otherwise.
  int Bound_Digits() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The dialog closes by SET or its close box only: Esc does nothing.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  frmSetRange(QWidget* main_window, Editor_Context& ctx, Pick_List* entry_selector, QLabel* range_first,
              QLabel* range_second);
  void Form_Load();
  void Set_Range_MaxLen();
  void Pad_Field(QLineEdit* field, int digits);
  Editor_Context ctx_;
  QPointer<QWidget> main_window_;
  Main_Window_Lock lock_;
  QPointer<Pick_List> entry_selector_;
  std::array<QPointer<QLabel>, 2> text_range_;
  int result_ = -1;  // -1 while open
};
