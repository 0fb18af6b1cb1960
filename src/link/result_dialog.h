#pragma once
// "Program Download": the end of an upload or a download. It stays above
// every window and keeps the main window disabled while open. However it is
// closed, it ends the operation as its OK does, so Operation_Code always
// goes back to 255 and "Set Comport" and Remote come back.

#include <QWidget>

#include "platform/window_lock.h"

class QLabel;
class QPushButton;
class Remote_Link;

inline constexpr const char* Result_Dialog_Caption = "Program Download";

class frmOK_buttom : public QWidget {
  Q_OBJECT
 public:
  explicit frmOK_buttom(Remote_Link& link);

  void Form_Load();
  void Form_Activate();
  void Form_Unload();
  // OK: Operation_Code 255, "Set Comport" and Remote enabled, dialog closed.
  void Command1_Click();

  QLabel* Label1 = nullptr;
  QPushButton* Command1 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  Remote_Link& link_;
  Main_Window_Lock lock_;
  bool ended_ = false;
};
