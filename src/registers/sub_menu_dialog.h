#pragma once
// The register sub-menu dialog: the second level of options of some CASIO,
// SHARP and TEC models. It has no OK or Cancel: every choice is stored at
// once and the user closes it from its window frame. While it is shown the
// main window is disabled; closing it destroys it.
#include <QWidget>
#include <array>

#include "editor/editor_context.h"
#include "platform/window_lock.h"

class QGroupBox;
class QLabel;
class QRadioButton;
class Pick_List;

class FrmSubMenu : public QWidget {
  Q_OBJECT

 public:
  // `main_window` is the window disabled while this dialog is shown; the
  // dialog is its own top-level window so that stays usable.
  FrmSubMenu(Editor_Context ctx, QWidget* main_window);
  ~FrmSubMenu() override;

  QGroupBox* Frame1 = nullptr;
  std::array<QRadioButton*, 2> F1OP{};
  QGroupBox* Frame2 = nullptr;
  std::array<QLabel*, 2> Label1{};
  std::array<Pick_List*, 2> Combo1{};
  QGroupBox* SharpSubMenuFrame = nullptr;
  std::array<QRadioButton*, 4> Option1{};
  QGroupBox* UP3000Frm = nullptr;
  QLabel* Label2 = nullptr;
  Pick_List* Combo2 = nullptr;

  void Combo1_Click(int Index);
  void Combo2_Click();
  void Option1_Click(int Index);
  void F1OP_Click(int Index);

  // Back to the state the dialog is created in: every frame hidden, design
  // captions, no choice made. Raises no handler.
  void Form_Load();

  // The text shown by a list without items (Combo1(0) shows a model name).
  static void Set_Combo_Text(Pick_List* combo, const QString& text);
  static QString Combo_Text(const Pick_List* combo);

  // True once the dialog has been closed (it is then being destroyed).
  bool Closed() const { return closed_; }
  // The owner is being destroyed with the window: leave the window alone.
  void Abandon_Main_Window() { lock_.Abandon(); }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  Editor_Context ctx_;
  QPointer<QWidget> main_window_;
  Main_Window_Lock lock_;
  bool closed_ = false;
};
