#pragma once
// The Micros dialog: the network settings of the MICROS IDN and ISN
// interfaces and the 3700 ECR number. Picking an item stores nothing; each
// frame's SET button stores its frame and closes the dialog. While it is
// shown the main window is disabled; closing it destroys it.
#include <QString>
#include <QWidget>
#include <array>

#include "editor/editor_context.h"
#include "platform/window_lock.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class Pick_List;

class frmMicros : public QWidget {
  Q_OBJECT

 public:
  frmMicros(Editor_Context ctx, QWidget* main_window);
  ~frmMicros() override;

  QGroupBox* frm3700 = nullptr;
  QLineEdit* ECRNumber = nullptr;
  Pick_List* HandSHKCombo = nullptr;
  QPushButton* CMD3700Set = nullptr;

  QGroupBox* frmIDN = nullptr;
  Pick_List* ComboMICROS = nullptr;
  Pick_List* ComboMODE = nullptr;
  Pick_List* ComboMICROSADD = nullptr;
  QPushButton* cmdSetMicros = nullptr;

  QGroupBox* frmISN = nullptr;
  std::array<Pick_List*, 8> ComboISN{};
  QPushButton* cmdISNset = nullptr;

  void cmdSetMicros_Click();
  void cmdISNset_Click();
  void CMD3700Set_Click();
  void ECRNumber_LostFocus();

  // The number its leading digits form (blanks between them ignored, 0 when
  // there is none), as seven digits with leading zeros.
  static QString Normalised_ECR_Number(const QString& text);

  bool Closed() const { return closed_; }
  // The owner is being destroyed with the window: leave the window alone.
  void Abandon_Main_Window() { lock_.Abandon(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  Editor_Context ctx_;
  QPointer<QWidget> main_window_;
  Main_Window_Lock lock_;
  bool closed_ = false;
};
