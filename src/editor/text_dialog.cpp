/*
 * Edits the caption of one label in a window that stays open without blocking the caller. Open
 * finds or builds the dialog, fills Text1 from the target and takes the lock on the main window;
 * cmdSET_Click copies the text back and ends in done. Closing in any other way also reaches done,
 * through QDialog's reject, but leaves the label alone. result_ moves from -1 to the result code
 * once, and from then on the dialog counts as closed even if it has not been deleted yet.
 */
#include "editor/text_dialog.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>
#include <QWindow>

#include "platform/caption_label.h"

namespace {

const char* const Own_Caption = "EXCEPTION STRING SETUP";

// The box shows single-byte text only: refuse anything a byte cannot hold.
class Byte_Text_Validator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& /*pos*/) const override {
    // Latin-1 maps U+0000 to U+00FF to one byte each. Invalid makes QLineEdit refuse the whole
    // keystroke or paste, not just the offending character.
    for (const QChar c : input) {
      if (c.unicode() > 0xFF) return Invalid;
    }
    // An empty box is acceptable too. QLineEdit emits returnPressed only for acceptable input, so
    // Enter can store an empty text.
    return Acceptable;
  }
};

// Labels loaded from an image hold their record's 00 padding; the text box
// gets the text without it, so the padding does not eat the length limit.
QString Without_Padding(QString text) {
  while (!text.isEmpty() && text.back() == QChar(0)) text.chop(1);
  return text;
}

}  // namespace

// The QDialog gets no parent, so the main window does not delete it as a child. main_window_ is a
// QPointer and turns null if that window goes first.
frmSetEXCPSTR::frmSetEXCPSTR(QWidget* main_window) : QDialog(nullptr), main_window_(main_window) {
  setObjectName(QStringLiteral("frmSetEXCPSTR"));
  // Closing deletes the object, so a pointer from Open or Find must not be used after the dialog
  // has closed.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QLatin1String(Own_Caption));

  Text1 = new QLineEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setMaxLength(Max_Text_Length);
  Text1->setValidator(new Byte_Text_Validator(Text1));
  Text1->setMinimumWidth(Text1->fontMetrics().horizontalAdvance(QString(Max_Text_Length + 2, QLatin1Char('W'))));
  Text1->installEventFilter(this);

  cmdSET = new QPushButton(QStringLiteral("SET"), this);
  cmdSET->setObjectName(QStringLiteral("cmdSET"));
  cmdClr = new QPushButton(QStringLiteral("Clear"), this);
  cmdClr->setObjectName(QStringLiteral("cmdClr"));
  // Enter in Text1 is handled once, by returnPressed; no default button.
  cmdSET->setAutoDefault(false);
  cmdClr->setAutoDefault(false);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdSET);
  buttons->addWidget(cmdClr);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Text1);
  layout->addLayout(buttons);
  setTabOrder(Text1, cmdSET);
  setTabOrder(cmdSET, cmdClr);

  connect(cmdSET, &QPushButton::clicked, this, [this] { cmdSET_Click(); });
  connect(cmdClr, &QPushButton::clicked, this, [this] { cmdClr_Click(); });
  connect(Text1, &QLineEdit::returnPressed, this, [this] { cmdSET_Click(); });
  Keep_Above_Main_Window(this, main_window_);
}

// Covers a dialog destroyed without passing through done, which would otherwise leave the main
// window disabled.
frmSetEXCPSTR::~frmSetEXCPSTR() { lock_.Release(); }

frmSetEXCPSTR* frmSetEXCPSTR::Find(QWidget* main_window) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* dialog = qobject_cast<frmSetEXCPSTR*>(w);
    // Deletion after a close is deferred, so a closed dialog can still be in the top-level list;
    // the result_ test skips it and lets Open build a new one.
    if (dialog != nullptr && dialog->main_window_ == main_window && dialog->result_ == -1) return dialog;
  }
  return nullptr;
}

frmSetEXCPSTR* frmSetEXCPSTR::Open(QWidget* main_window, Caption_Label* target, const QString& caption) {
  // Dialogs are matched by top-level window, so a caller may pass any widget inside it.
  if (main_window != nullptr) main_window = main_window->window();
  frmSetEXCPSTR* dialog = Find(main_window);
  if (dialog == nullptr) {
    dialog = new frmSetEXCPSTR(main_window);
    dialog->Form_Load(target);
  }
  // A dialog that was already open changes target here, and text typed for the former label is
  // dropped unsaved.
  dialog->target_ = target;
  dialog->Text1->setText(target != nullptr ? Without_Padding(target->Caption()) : QString());
  dialog->setWindowTitle(caption.isEmpty() ? QLatin1String(Own_Caption) : caption);

  dialog->show();
  dialog->raise();
  dialog->activateWindow();
  dialog->lock_.Hold(dialog->main_window_.data());
  dialog->Text1->setFocus(Qt::OtherFocusReason);
  // If Text1 already has the focus, setFocus sends no FocusIn and eventFilter selects nothing, so
  // the text is selected here as well.
  dialog->Text1->selectAll();
  return dialog;
}

void frmSetEXCPSTR::Form_Load(Caption_Label* target) {
  Text1->setText(target != nullptr ? Without_Padding(target->Caption()) : QString());
  Text1->setCursorPosition(Text1->text().size());
}

bool frmSetEXCPSTR::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Text1 && event->type() == QEvent::FocusIn) Text1->selectAll();
  return QDialog::eventFilter(watched, event);
}

void frmSetEXCPSTR::cmdSET_Click() {
  // Once done has run, a late click or Enter must not write to the label again.
  if (result_ != -1) return;
  // The label's Change handler stores the text before the dialog goes.
  if (target_) target_->Set_Caption(Text1->text().left(Max_Text_Length));
  done(QDialog::Accepted);
}

void frmSetEXCPSTR::cmdClr_Click() { Text1->clear(); }

void frmSetEXCPSTR::done(int r) {
  if (result_ != -1) return;
  result_ = r;
  // The main window is enabled before this dialog hides. A disabled window cannot take the
  // activation, so the window system might hand it to another program.
  lock_.Release();
  QDialog::done(r);
}
