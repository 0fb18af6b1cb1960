#pragma once
// The CASIO, SHARP, TEC and UNIWELL model options of the register page and
// the second level of options some of their models have: the sub-menu
// dialog for CASIO, SHARP and TEC, the address panel for UNIWELL.
#include <QPointer>
#include <QWidget>

#include "editor/editor_context.h"
#include "registers/sub_menu_dialog.h"

class Register_Sub_Menus {
 public:
  // `page` holds the panels (their controls are found by name there);
  // `main_window` is disabled while the dialog is shown (none: the
  // window the page lies in).
  Register_Sub_Menus(Editor_Context ctx, QWidget* page, QWidget* main_window = nullptr);
  ~Register_Sub_Menus();
  Register_Sub_Menus(const Register_Sub_Menus&) = delete;
  Register_Sub_Menus& operator=(const Register_Sub_Menus&) = delete;

  void CASIOOP_Click(int Index);
  void SharpOP_Click(int Index);
  void TECOP_Click(int Index);
  void UNIWOP_Click(int Index);

  // "Show Detail": the option handler again for the checked model.
  void Command1_Click();
  void SharpCom_Click();
  void Command2_Click();

  void Casio_SubMenu(int Index);
  void Sharp_SubMenu(int Index);
  void Tec_SubMenu(int Index);
  void Uniw_Address_Frame(int Index);

  // Whether a model index of the panel has a dialog layout.
  static bool Casio_Has_SubMenu(int Index);
  static bool Sharp_Has_SubMenu(int Index);
  static bool Tec_Has_SubMenu(int Index);

  // The dialog while it exists and is not closing, else nullptr.
  FrmSubMenu* Dialog() const;
  // Closes the dialog (main window shut-down).
  void Close_Dialog();

 private:
  QWidget* Main_Window() const;
  // Sets the title, creating the dialog hidden when it does not exist; a
  // dialog about to get a layout starts from its design state.
  FrmSubMenu* Prepare(const QString& title, bool with_layout);
  void Enable_Button(const char* name, bool enabled);
  void Show_Dialog(FrmSubMenu* dialog);
  int First_Checked(const QString& base, int count) const;

  Editor_Context ctx_;
  QPointer<QWidget> page_;
  QPointer<QWidget> main_window_;
  QPointer<FrmSubMenu> dialog_;
};
