/*
 * Turns a pick in one of the model option groups into a stored minor type and, for some models, a
 * second-level dialog. A click handler stores the index, then the matching sub-menu function gets
 * the dialog from Prepare, presets it from the stored bytes, sets captions and frames and shows
 * it. The presets go through the dialog's own controls, whose signals can write the bytes back and
 * hide a frame, so frames are made visible after them. A model without a layout leaves its detail
 * button disabled. The fourth group has no dialog and toggles a panel on the page instead.
 */
#include "registers/sub_menu_builders.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "platform/controls.h"
#include "platform/pick_list.h"
#include "settings/hex_codecs.h"

namespace {

void Check(QRadioButton* option) {
  if (option) option->setChecked(true);
}

// Gives nullptr for a stored number outside 0 to 3, which Check then ignores, so an odd stored
// byte leaves no option checked.
QRadioButton* Member(const std::array<QRadioButton*, 4>& options, int i) {
  return i >= 0 && i < 4 ? options[i] : nullptr;
}

// Doubles as the list of models that share the plain two-row layout: an empty result means no such
// layout, and Casio_Has_SubMenu relies on that. Adding a case here is enough to give a model its
// dialog.
QString Casio_Model_Text(int Index) {
  switch (Index) {
    case 19: return QStringLiteral("TE3000");
    case 20: return QStringLiteral("TE4000");
    case 21: return QStringLiteral("TE4500");
    case 33: return QStringLiteral("TK-T500");
    default: return QString();
  }
}

void Show_Mode_Rows(FrmSubMenu* d) {
  d->Label1[0]->setText(QStringLiteral("Model :"));
  d->Label1[1]->setText(QStringLiteral("Mode :"));
}

}  // namespace

Register_Sub_Menus::Register_Sub_Menus(Editor_Context ctx, QWidget* page, QWidget* main_window)
    : ctx_(ctx), page_(page), main_window_(main_window) {}

// Abandon_Main_Window must come before the delete, because the dialog's destructor releases its
// hold on the main window, which may be going away as well. The QPointer is null if the dialog has
// already destroyed itself.
Register_Sub_Menus::~Register_Sub_Menus() {
  if (dialog_) {
    dialog_->Abandon_Main_Window();
    delete dialog_.data();
  }
}

// Index 18 is tested on its own because it has a separate layout with both frames and no entry in
// Casio_Model_Text.
bool Register_Sub_Menus::Casio_Has_SubMenu(int Index) { return Index == 18 || !Casio_Model_Text(Index).isEmpty(); }
bool Register_Sub_Menus::Sharp_Has_SubMenu(int Index) {
  return Index == 12 || Index == 19 || Index == 21 || Index == 22;
}
bool Register_Sub_Menus::Tec_Has_SubMenu(int Index) { return Index == 9; }

// A closed dialog can linger until its deferred deletion; it counts as gone here, so the next
// Prepare builds a fresh one.
FrmSubMenu* Register_Sub_Menus::Dialog() const { return dialog_ && !dialog_->Closed() ? dialog_.data() : nullptr; }

void Register_Sub_Menus::Close_Dialog() {
  if (FrmSubMenu* d = Dialog()) d->close();
}

// A new dialog has just run Form_Load in its constructor, so the reset is needed only for one that
// is reused. Without a layout a reused dialog gets the new title and keeps its frames as they are.
FrmSubMenu* Register_Sub_Menus::Prepare(const QString& title, bool with_layout) {
  FrmSubMenu* d = Dialog();
  if (!d) {
    dialog_ = new FrmSubMenu(ctx_, Main_Window());
    d = dialog_.data();
  } else if (with_layout) {
    d->Form_Load();
  }
  d->setWindowTitle(title);
  return d;
}

void Register_Sub_Menus::Enable_Button(const char* name, bool enabled) {
  if (auto* button = Find_Control<QPushButton>(page_.data(), QString::fromLatin1(name))) button->setEnabled(enabled);
}

// The size is fitted first because the visible frames differ from model to model. Showing the
// dialog is also what makes it take its hold on the main window.
void Register_Sub_Menus::Show_Dialog(FrmSubMenu* d) {
  d->adjustSize();
  d->show();
}

// Scans members 0 to count - 1 and skips numbers that have no control, so gaps in the option array
// are harmless. Returns -1 when nothing is checked.
int Register_Sub_Menus::First_Checked(const QString& base, int count) const {
  for (int k = 0; k < count; ++k) {
    auto* option = Find_Control<QRadioButton>(page_.data(), Control_Name(base, k));
    if (option && option->isChecked()) return k;
  }
  return -1;
}

// The index is stored before the sub-menu opens, so the minor type is kept even for a model
// without a dialog. A negative index stores nothing.
void Register_Sub_Menus::CASIOOP_Click(int Index) {
  if (Index < 0) return;
  Byte_To_Hex(ctx_.model.REGTYPE_MINOR, Index);
  Casio_SubMenu(Index);
}

void Register_Sub_Menus::SharpOP_Click(int Index) {
  if (Index < 0) return;
  Byte_To_Hex(ctx_.model.REGTYPE_MINOR, Index);
  Sharp_SubMenu(Index);
}

void Register_Sub_Menus::TECOP_Click(int Index) {
  if (Index < 0) return;
  Byte_To_Hex(ctx_.model.REGTYPE_MINOR, Index);
  Tec_SubMenu(Index);
}

void Register_Sub_Menus::UNIWOP_Click(int Index) {
  if (Index < 0) return;
  Byte_To_Hex(ctx_.model.REGTYPE_MINOR, Index);
  Uniw_Address_Frame(Index);
}

// With nothing checked there is no model to open: nothing happens.
void Register_Sub_Menus::Command1_Click() {
  if (const int k = First_Checked(QStringLiteral("CASIOOP"), 35); k >= 0) CASIOOP_Click(k);
}
void Register_Sub_Menus::SharpCom_Click() {
  if (const int k = First_Checked(QStringLiteral("SharpOP"), 27); k >= 0) SharpOP_Click(k);
}
void Register_Sub_Menus::Command2_Click() {
  if (const int k = First_Checked(QStringLiteral("TECOP"), 11); k >= 0) TECOP_Click(k);
}

void Register_Sub_Menus::Casio_SubMenu(int Index) {
  Enable_Button("Command1", true);
  const bool layout = Casio_Has_SubMenu(Index);
  FrmSubMenu* d = Prepare(QStringLiteral("CASIO SUBMENU"), layout);

  // Every model presets the connection and mode from the stored bytes.
  const int b2 = Hex_To_Int(ctx_.model.Register_Model_Byte_2);
  // After a reset, checking the option raises F1OP_Click, which writes the byte back and shows or
  // hides Frame2. Any stored value other than 0 or 1 leaves both options clear.
  if (b2 == 0 || b2 == 1) Check(d->F1OP[b2]);
  d->Combo1[1]->Set_List_Index(Hex_To_Int(ctx_.model.Register_Sub_Option));

  if (Index == 18) {
    d->Frame1->setTitle(QStringLiteral("TE2200"));
    d->F1OP[0]->setText(QStringLiteral("RS-232 PORT"));
    d->F1OP[1]->setText(QStringLiteral("TPIF PRINTER ADAPTER"));
    Show_Mode_Rows(d);
    FrmSubMenu::Set_Combo_Text(d->Combo1[0], QStringLiteral("TE-2200"));
    d->Frame1->setVisible(true);
    d->Frame2->setVisible(true);
    for (auto* w : d->F1OP) w->setVisible(true);
    for (auto* w : d->Label1) w->setVisible(true);
    for (auto* w : d->Combo1) w->setVisible(true);
    // The presets may have hidden Frame2 already, but the calls above showed it again. With stored
    // byte 1 the second option is checked, so the mode rows have to be hidden once more here.
    if (d->F1OP[1]->isChecked()) d->Frame2->setVisible(false);
  } else if (layout) {
    const QString model = Casio_Model_Text(Index);
    d->Frame2->setTitle(model);
    Show_Mode_Rows(d);
    FrmSubMenu::Set_Combo_Text(d->Combo1[0], model);
    // Needed even though Form_Load is not the last to touch the frame: a stored byte of 1 has
    // hidden it through F1OP_Click, and this layout has no Frame1 from which the user could bring
    // it back.
    d->Frame2->setVisible(true);
    for (auto* w : d->Label1) w->setVisible(true);
    for (auto* w : d->Combo1) w->setVisible(true);
  } else {
    Enable_Button("Command1", false);
    return;
  }
  Show_Dialog(d);
}

void Register_Sub_Menus::Sharp_SubMenu(int Index) {
  Enable_Button("SharpCom", true);
  const bool layout = Sharp_Has_SubMenu(Index);
  FrmSubMenu* d = Prepare(QStringLiteral("SHARP SUBMENU"), layout);
  if (!layout) {
    Enable_Button("SharpCom", false);
    return;
  }
  const int n = Hex_To_Int(ctx_.model.Register_Sub_Option);
  // This model picks a terminal from a list, so the stored number is a list position: 0 is "ANY"
  // and 5 is terminal 5. The other models use it as an option number.
  if (Index == 22) {
    d->Combo2->Set_List_Index(n);
    d->UP3000Frm->setTitle(QStringLiteral("UP300/3300"));
    d->UP3000Frm->setVisible(true);
  } else {
    Check(Member(d->Option1, n));
    QStringList captions;
    QString title;
    if (Index == 12) {
      title = QStringLiteral("A410,420");
      captions = {QStringLiteral("TAP"), QStringLiteral("EMULATE"), QStringLiteral("TAP US"),
                  QStringLiteral("EMULATE US")};
    } else if (Index == 19) {
      title = QStringLiteral("A-750/A-770 ER-01PU");
      captions = {QStringLiteral("RECEIPT"), QStringLiteral("JOURNAL")};
    } else {
      title = QStringLiteral("UP600/700");
      captions = {QStringLiteral("TAP"), QStringLiteral("EMULATE")};
    }
    d->SharpSubMenuFrame->setTitle(title);
    d->SharpSubMenuFrame->setVisible(true);
    // Form_Load leaves the first two options visible and the last two hidden. Two captions
    // therefore need no more work, while the four of index 12 need options 2 and 3 shown below.
    for (int i = 0; i < captions.size(); ++i) d->Option1[i]->setText(captions[i]);
    if (Index == 12) {
      d->Option1[2]->setVisible(true);
      d->Option1[3]->setVisible(true);
    }
  }
  Show_Dialog(d);
}

void Register_Sub_Menus::Tec_SubMenu(int Index) {
  Enable_Button("Command2", true);
  const bool layout = Tec_Has_SubMenu(Index);
  FrmSubMenu* d = Prepare(QStringLiteral("TEC SUBMENU"), layout);
  if (!layout) {
    Enable_Button("Command2", false);
    return;
  }
  d->Combo1[1]->Set_List_Index(Hex_To_Int(ctx_.model.Register_Sub_Option));
  d->Frame2->setTitle(QStringLiteral("TEC SLIP PRINTER"));
  Show_Mode_Rows(d);
  FrmSubMenu::Set_Combo_Text(d->Combo1[0], QStringLiteral("TEC SLIP PRINTER"));
  d->Frame2->setVisible(true);
  for (auto* w : d->Label1) w->setVisible(true);
  for (auto* w : d->Combo1) w->setVisible(true);
  Show_Dialog(d);
}

// Also installed as a page routine, so it can run without a click; it changes only the panel's
// visibility and stores nothing.
void Register_Sub_Menus::Uniw_Address_Frame(int Index) {
  auto* frame = Find_Control<QWidget>(page_.data(), QStringLiteral("frmAddress(18)"));
  if (!frame) return;
  const bool has_address = Index == 1 || Index == 2 || Index == 6 || Index == 7 || Index == 10;
  frame->setVisible(has_address);
}

// Falls back to the page's window when no main window was given or the given one has been
// destroyed; nullptr once the page is gone too.
QWidget* Register_Sub_Menus::Main_Window() const {
  if (main_window_) return main_window_.data();
  return page_ ? page_->window() : nullptr;
}
