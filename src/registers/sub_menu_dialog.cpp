/*
 * Builds the controls of all the sub-menu layouts once and lets the caller reveal the ones a model
 * needs. Form_Load puts them back to a hidden, unchosen state, at construction and before each
 * reuse. A change in a control raises a handler that writes the choice straight into the model, so
 * there is nothing to confirm. Mode list, option group and terminal list share one byte,
 * Register_Sub_Option, whose meaning depends on the model; the F1OP pair has its own. The hold on
 * the main window starts when the dialog is shown and ends when it closes.
 */
#include "registers/sub_menu_dialog.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>
#include <QWindow>

#include "platform/controls.h"
#include "platform/pick_list.h"
#include "settings/hex_codecs.h"

namespace {

QGroupBox* Make_Frame(QWidget* parent, const QString& name) {
  auto* frame = new QGroupBox(parent);
  frame->setObjectName(name);
  return frame;
}

// Qt ignores setChecked(false) on the checked button of an auto-exclusive group, so a plain call
// could not clear the last choice. The blocker keeps the toggled signal from going out during the
// reset.
void Clear_Option(QRadioButton* option) {
  const QSignalBlocker block(option);
  Set_Option_Value(option, false);
}

}  // namespace

FrmSubMenu::FrmSubMenu(Editor_Context ctx, QWidget* main_window)
    : QWidget(nullptr, Qt::Dialog), ctx_(ctx), main_window_(main_window) {
  setObjectName(QStringLiteral("FrmSubMenu"));
  // Closing destroys the dialog, so an owner must hold it through a QPointer and not a plain
  // pointer.
  setAttribute(Qt::WA_DeleteOnClose);

  auto* grid = new QGridLayout(this);
  // The window follows the layout's size hint and cannot be resized by hand, so it shrinks or
  // grows as F1OP_Click hides or shows Frame2.
  grid->setSizeConstraint(QLayout::SetFixedSize);

  Frame1 = Make_Frame(this, QStringLiteral("Frame1"));
  auto* frame1_rows = new QVBoxLayout(Frame1);
  for (int i = 0; i < 2; ++i) {
    F1OP[i] = new QRadioButton(Frame1);
    F1OP[i]->setObjectName(Control_Name(QStringLiteral("F1OP"), i));
    frame1_rows->addWidget(F1OP[i]);
    // A change of choice toggles two buttons, the old one off and the new one on. Reacting only to
    // the one turned on gives a single write per change.
    connect(F1OP[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) F1OP_Click(i);
    });
  }

  Frame2 = Make_Frame(this, QStringLiteral("Frame2"));
  auto* frame2_rows = new QGridLayout(Frame2);
  for (int i = 0; i < 2; ++i) {
    Label1[i] = new QLabel(Frame2);
    Label1[i]->setObjectName(Control_Name(QStringLiteral("Label1"), i));
    Label1[i]->setTextFormat(Qt::PlainText);
    Combo1[i] = new Pick_List(Frame2);
    Combo1[i]->setObjectName(Control_Name(QStringLiteral("Combo1"), i));
    frame2_rows->addWidget(Label1[i], i, 0);
    frame2_rows->addWidget(Combo1[i], i, 1);
    connect(Combo1[i], &QComboBox::currentIndexChanged, this, [this, i](int) { Combo1_Click(i); });
  }
  Combo1[1]->Fill({QStringLiteral("TAPPING"), QStringLiteral("EMULATING")});
  {
    // Combo1(0) shows the model name as its text, not as a greyed hint.
    QPalette palette = Combo1[0]->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive})
      palette.setColor(group, QPalette::PlaceholderText, palette.color(group, QPalette::ButtonText));
    Combo1[0]->setPalette(palette);
  }

  SharpSubMenuFrame = Make_Frame(this, QStringLiteral("SharpSubMenuFrame"));
  auto* sharp_rows = new QVBoxLayout(SharpSubMenuFrame);
  for (int i = 0; i < 4; ++i) {
    Option1[i] = new QRadioButton(SharpSubMenuFrame);
    Option1[i]->setObjectName(Control_Name(QStringLiteral("Option1"), i));
    sharp_rows->addWidget(Option1[i]);
    connect(Option1[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) Option1_Click(i);
    });
  }

  UP3000Frm = Make_Frame(this, QStringLiteral("UP3000Frm"));
  auto* up3000_rows = new QHBoxLayout(UP3000Frm);
  Label2 = new QLabel(UP3000Frm);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setTextFormat(Qt::PlainText);
  Combo2 = new Pick_List(UP3000Frm);
  Combo2->setObjectName(QStringLiteral("Combo2"));
  QStringList terminals{QStringLiteral("ANY")};
  // "ANY" takes position 0, so each number sits at its own position: picking "16" gives list index
  // 16, which Combo2_Click stores unchanged. Another entry in front would shift the stored values.
  for (int k = 1; k <= 16; ++k) terminals << QString::number(k);
  Combo2->Fill(terminals);
  up3000_rows->addWidget(Label2);
  up3000_rows->addWidget(Combo2);
  connect(Combo2, &QComboBox::currentIndexChanged, this, [this](int) { Combo2_Click(); });

  // Frame1 and Frame2 side by side, the two sharp frames below them; a
  // hidden frame takes no room.
  grid->addWidget(Frame1, 0, 0, Qt::AlignTop);
  grid->addWidget(Frame2, 0, 1, Qt::AlignTop);
  grid->addWidget(SharpSubMenuFrame, 1, 0, Qt::AlignTop);
  grid->addWidget(UP3000Frm, 1, 1, Qt::AlignTop);

  // Has to follow the creation of every control, since it dereferences them all without a check.
  Form_Load();
  Keep_Above_Main_Window(this, main_window);
}

// Covers a dialog deleted without having been closed; after a normal close this is a second
// release.
FrmSubMenu::~FrmSubMenu() { lock_.Release(); }

void FrmSubMenu::Form_Load() {
  Frame1->setTitle(QStringLiteral("Frame1"));
  Frame2->setTitle(QString());
  SharpSubMenuFrame->setTitle(QString());
  UP3000Frm->setTitle(QString());
  for (int i = 0; i < 2; ++i) {
    F1OP[i]->setText(QStringLiteral("OP%1").arg(i + 1));
    Clear_Option(F1OP[i]);
    F1OP[i]->setVisible(false);
  }
  for (auto* label : Label1) {
    label->setText(QStringLiteral("Label1"));
    label->setVisible(false);
  }
  for (auto* combo : Combo1) {
    // Index -1 means no choice. The blocker keeps this change from reaching Combo1_Click.
    const QSignalBlocker block(combo);
    combo->setCurrentIndex(-1);
    combo->setVisible(false);
  }
  Set_Combo_Text(Combo1[0], QString());
  for (int i = 0; i < 4; ++i) {
    Option1[i]->setText(QStringLiteral("Option1"));
    Clear_Option(Option1[i]);
    // Two options are the common case; the caller shows the last two for a model with four.
    Option1[i]->setVisible(i < 2);
  }
  Label2->setText(QStringLiteral("TERMINAL"));
  {
    const QSignalBlocker block(Combo2);
    Combo2->setCurrentIndex(-1);
  }
  Frame1->setVisible(false);
  Frame2->setVisible(false);
  SharpSubMenuFrame->setVisible(false);
  UP3000Frm->setVisible(false);
}

// The text is set as the placeholder, which Qt paints while the current index is -1. It therefore
// shows only on a list with nothing picked.
void FrmSubMenu::Set_Combo_Text(Pick_List* combo, const QString& text) {
  if (!combo) return;
  combo->setPlaceholderText(text);
  // The box sizes itself by its items, and this one has none: make room for
  // the model name so a long one ("TEC SLIP PRINTER") is not cut off.
  if (text.isEmpty()) {
    // Drops the width kept for an earlier model name, so a reused dialog can become narrow again.
    combo->setMinimumWidth(0);
    return;
  }
  QStyleOptionComboBox option;
  option.initFrom(combo);
  option.currentText = text;
  const QFontMetrics metrics = combo->fontMetrics();
  // One average character is added as slack; the style then adds its frame and arrow. A text 120
  // pixels wide with an average character of 7 asks for 127 before those extras.
  const QSize content(metrics.horizontalAdvance(text) + metrics.averageCharWidth(), metrics.height());
  combo->setMinimumWidth(combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, content, combo).width());
}

// Counterpart of Set_Combo_Text: a picked item wins, otherwise the placeholder is returned, which
// for Combo1[0] is the model name.
QString FrmSubMenu::Combo_Text(const Pick_List* combo) {
  if (!combo) return QString();
  return combo->currentIndex() >= 0 ? combo->currentText() : combo->placeholderText();
}

void FrmSubMenu::Combo1_Click(int /*Index*/) {
  // Member 0 has no items; whichever member raised it, member 1 holds the mode.
  const int picked = Combo1[1]->List_Index();
  // With nothing picked the stored byte stays as it was, so clearing the list does not wipe the
  // mode.
  if (picked < 0) return;
  Byte_To_Hex(ctx_.model.Register_Sub_Option, picked);
}

void FrmSubMenu::Combo2_Click() {
  const int picked = Combo2->List_Index();
  if (picked < 0) return;
  Byte_To_Hex(ctx_.model.Register_Sub_Option, picked);
}

void FrmSubMenu::Option1_Click(int Index) {
  if (Index < 0 || Index > 3) return;
  Byte_To_Hex(ctx_.model.Register_Sub_Option, Index);
}

// Runs for the user's click and also when Casio_SubMenu presets the option. Connection 0 has mode
// rows and shows Frame2; connection 1 has none and hides it.
void FrmSubMenu::F1OP_Click(int Index) {
  if (Index < 0 || Index > 1) return;
  Byte_To_Hex(ctx_.model.Register_Model_Byte_2, Index);
  Frame2->setVisible(Index == 0);
}

void FrmSubMenu::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Taken here and not in the constructor because Prepare can create a dialog that is never shown,
  // and that one must not disable the main window.
  lock_.Hold(main_window_.data());
}

void FrmSubMenu::closeEvent(QCloseEvent* event) {
  // Set before anything else so that Register_Sub_Menus::Dialog stops handing out this object
  // while it waits to be deleted.
  closed_ = true;
  lock_.Release();
  event->accept();
}
