#pragma once
// The About box: the program's name, version and date, and a button that
// starts the desktop's system information program. While it is open the
// main window takes no input; OK, a click on an empty part of the box or
// its close button closes it, and the next "About" makes it afresh.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

#include "platform/window_lock.h"

class QFrame;
class QLabel;
class QPushButton;

inline const QString System_Info_Unavailable_Message = QStringLiteral("System Information Is Unavailable At This Time");

// One place a system information program may be: a folder and a program name.
struct System_Info_Place {
  QString folder;
  QString program;
};
// The fixed places looked at, in order. Nothing read from configuration or
// the environment ever adds a path.
std::vector<System_Info_Place> System_Info_Places();

class frmAbout : public QWidget {
  Q_OBJECT

 public:
  // Shows the box for `main_window`, or brings up the one already open.
  // `places` are the system information places to look at.
  static frmAbout* Open(QWidget* main_window, std::vector<System_Info_Place> places = System_Info_Places());
  // The box open for `main_window`, or nullptr.
  static frmAbout* Find(QWidget* main_window);
  ~frmAbout() override;

  // Starts the first system information program found, or says that there
  // is none (also when it does not start). The box stays open.
  void StartSysInfo();
  // The full path of `program` in `folder` into value when it is there and
  // can be run: true. Otherwise value becomes "" and the result is false.
  static bool GetKeyValue(const QString& folder, const QString& program, QString& value);

  void Form_Activate();
  void Form_Unload();
  void Form_Click();
  void OkayAbout_Click();
  void SysteminfoAbout_Click();

  QLabel* Label3 = nullptr;
  QLabel* Label2_0 = nullptr;  // Label2(0), the date
  QLabel* Label2_1 = nullptr;  // Label2(1), the version
  QPushButton* OkayAbout = nullptr;
  QPushButton* SysteminfoAbout = nullptr;
  QLabel* Image2 = nullptr;
  QLabel* Image3 = nullptr;
  QLabel* Image4 = nullptr;
  QFrame* Line1 = nullptr;

 protected:
  bool event(QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  frmAbout(QWidget* main_window, std::vector<System_Info_Place> places);

  QPointer<QWidget> main_window_;
  std::vector<System_Info_Place> places_;
  bool unloaded_ = false;
  Main_Window_Lock lock_;
};
