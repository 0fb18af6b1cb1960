#pragma once
// "Scan Baudrate": the progress of a baud scan and its Cancel. Closing it,
// by any way, ends the scan and closes the Communication Setting dialog.

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class Remote_Link;

class frmScanBProgress : public QWidget {
  Q_OBJECT
 public:
  explicit frmScanBProgress(Remote_Link& link);

  void Form_Load();
  void Form_Unload();
  // Cancel: the user's disconnect, then the dialog closes.
  void Command1_Click();

  QLabel* Label1 = nullptr;
  QProgressBar* ScanProgressBar1 = nullptr;  // 0 to 10
  QPushButton* Command1 = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  Remote_Link& link_;
};
