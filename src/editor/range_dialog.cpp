/*
 * A window for editing the two bounds of an exception entry, with at most one open for each main
 * window. Load finds or creates it and fills it from the range labels, and Show_Dialog puts it on
 * screen without waiting for an answer. Leaving a field pads it to its full width; SET pads all
 * four, updates the labels and writes the digits into the entry picked at that moment. The decimal
 * separator goes its own way and reaches the model as soon as it is picked. Every close runs
 * through done, which acts once and releases the lock that Show_Dialog took.
 */
#include "editor/range_dialog.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <QWindow>

#include "platform/caption_label.h"
#include "platform/pick_list.h"
#include "settings/hex_codecs.h"

namespace {

// A range label keeps its caption as set when it is a Caption_Label.
void Set_Range_Caption(QLabel* label, const QString& caption) {
  if (label == nullptr) return;
  if (auto* caption_label = qobject_cast<Caption_Label*>(label)) {
    caption_label->Set_Caption(caption);
  } else {
    label->setText(caption);
  }
}

QString Range_Caption(const QLabel* label) {
  if (label == nullptr) return QString();
  if (const auto* caption_label = qobject_cast<const Caption_Label*>(label)) return caption_label->Caption();
  return label->text();
}

// The validator checks typing but not text put in with setText, so Pad_Field has its own test for
// characters that are not digits. Parented to the field, the validator is deleted with it.
QLineEdit* Make_Field(QWidget* parent, const char* name, int max_length) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(QLatin1String(name));
  field->setMaxLength(max_length);
  // Bounds are decimal digits; blanks are allowed and dropped when padded.
  field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ]*")), field));
  field->setAlignment(Qt::AlignRight);
  return field;
}

void Fit_Width(QLineEdit* field, int digits) {
  // Room for two digits more than the field takes, plus 12 pixels, keeps the full number visible.
  const int text = field->fontMetrics().horizontalAdvance(QString(digits + 2, QLatin1Char('0')));
  field->setMinimumWidth(text + 12);
}

}  // namespace

frmSetRange::frmSetRange(QWidget* main_window, Editor_Context& ctx, Pick_List* entry_selector, QLabel* range_first,
                         QLabel* range_second)
    : QDialog(nullptr),
      ctx_(ctx),
      main_window_(main_window),
      entry_selector_(entry_selector),
      text_range_{range_first, range_second} {
  setObjectName(QStringLiteral("frmSetRange"));
  // The dialog has no parent to delete it, so closing it has to. A pointer returned by Load must
  // not be kept beyond that.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Set Range"));

  Range_Hi = Make_Field(this, "Range_Hi", 8);
  ComboDec = new Pick_List(this);
  ComboDec->setObjectName(QStringLiteral("ComboDec"));
  ComboDec->Fill({QStringLiteral("."), QStringLiteral(",")});
  SubRange_Hi = Make_Field(this, "SubRange_Hi", 2);
  Label1 = new QLabel(QStringLiteral(" -"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Range_Low = Make_Field(this, "Range_Low", 8);
  lbDec = new QLabel(this);
  lbDec->setObjectName(QStringLiteral("lbDec"));
  lbDec->setTextFormat(Qt::PlainText);
  SubRange_Low = Make_Field(this, "SubRange_Low", 2);
  cmdSetRange = new QPushButton(QStringLiteral("SET"), this);
  cmdSetRange->setObjectName(QStringLiteral("cmdSetRange"));
  cmdClr = new QPushButton(QStringLiteral("Clear"), this);
  cmdClr->setObjectName(QStringLiteral("cmdClr"));
  // Enter in a field is SET; a button with the focus takes Enter itself.
  cmdSetRange->setDefault(true);
  cmdClr->setAutoDefault(false);
  Fit_Width(Range_Hi, 8);
  Fit_Width(Range_Low, 8);
  Fit_Width(SubRange_Hi, 2);
  Fit_Width(SubRange_Low, 2);

  auto* row = new QHBoxLayout;
  row->addWidget(Range_Hi);
  row->addWidget(ComboDec);
  row->addWidget(SubRange_Hi);
  row->addWidget(Label1);
  row->addWidget(Range_Low);
  row->addWidget(lbDec);
  row->addWidget(SubRange_Low);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdSetRange);
  buttons->addWidget(cmdClr);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addLayout(buttons);

  // The tab order starts at SET, which Show_Dialog gives the focus, and passes through the fields
  // from left to right before the separator list.
  setTabOrder(cmdSetRange, cmdClr);
  setTabOrder(cmdClr, Range_Hi);
  setTabOrder(Range_Hi, SubRange_Hi);
  setTabOrder(SubRange_Hi, Range_Low);
  setTabOrder(Range_Low, SubRange_Low);
  setTabOrder(SubRange_Low, ComboDec);

  // QLineEdit has no signal that matches a plain loss of focus, so the dialog watches its four
  // fields and does the padding in eventFilter.
  for (QLineEdit* field : {Range_Hi, SubRange_Hi, Range_Low, SubRange_Low}) field->installEventFilter(this);
  connect(ComboDec, &Pick_List::currentIndexChanged, this, [this](int) { ComboDec_Click(); });
  connect(cmdSetRange, &QPushButton::clicked, this, [this] { cmdSetRange_Click(); });
  connect(cmdClr, &QPushButton::clicked, this, [this] { cmdClr_Click(); });
  Keep_Above_Main_Window(this, main_window_);
}

frmSetRange::~frmSetRange() {
  // The fields are child widgets and are destroyed only after this body, so the filter is taken
  // off first and late focus changes no longer arrive here. Release follows a possible earlier one
  // in done and has to bear the second call.
  for (QLineEdit* field : {Range_Hi, SubRange_Hi, Range_Low, SubRange_Low}) field->removeEventFilter(this);
  lock_.Release();
}

frmSetRange* frmSetRange::Find(QWidget* main_window) {
  // Without a parent the dialog is not among the main window's children, so the search goes
  // through all top-level windows. One that has finished but is not yet deleted has a result_
  // other than -1 and is passed over.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* dialog = qobject_cast<frmSetRange*>(w);
    if (dialog != nullptr && dialog->main_window_ == main_window && dialog->result_ == -1) return dialog;
  }
  return nullptr;
}

frmSetRange* frmSetRange::Load(QWidget* main_window, Editor_Context& ctx, Pick_List* entry_selector,
                               QLabel* range_first, QLabel* range_second) {
  // Reduced to the top-level window, so that calls from different widgets of one window find the
  // same dialog.
  if (main_window != nullptr) main_window = main_window->window();
  // An open dialog comes back as it is: the selector and labels passed now are ignored and
  // Form_Load does not run again.
  if (frmSetRange* open = Find(main_window)) return open;
  auto* dialog = new frmSetRange(main_window, ctx, entry_selector, range_first, range_second);
  dialog->Form_Load();
  return dialog;
}

// Must give the same width as the function of this name in Exception_Page, since both cut the same
// entry at places worked out from it.
int frmSetRange::Bound_Digits() const {
  if (ctx_.profile.Firmware_Version == "V1400") return 8;
  if (ctx_.profile.Is_V13()) return 4;
  return 0;
}

void frmSetRange::Set_Range_MaxLen() {
  // Make_Field allows 8 digits, so only the 4-digit families need a smaller limit.
  if (ctx_.profile.Is_V13()) {
    Range_Hi->setMaxLength(4);
    Range_Low->setMaxLength(4);
  }
}

void frmSetRange::Form_Load() {
  Set_Range_MaxLen();
  // The range labels show integer digits, the separator, two fraction digits.
  const int w = Bound_Digits();
  if (w > 0) {
    std::array<QLineEdit*, 2> integer{Range_Hi, Range_Low};
    std::array<QLineEdit*, 2> fraction{SubRange_Hi, SubRange_Low};
    for (int i = 0; i < 2; ++i) {
      const QString caption = Range_Caption(text_range_[i]);
      // With w = 4 and a caption of 0012.50, left gives 0012; mid starts at 5, past the separator,
      // and gives 50.
      integer[i]->setText(caption.left(w));
      fraction[i]->setText(caption.mid(w + 1, 2));
    }
  }
  const bool comma = Hex_To_Int(ctx_.model.DECIMAL_POINT_BAK) != 0;
  ComboDec->Set_List_Index(comma ? 1 : 0);
  lbDec->setText(comma ? QStringLiteral(",") : QStringLiteral("."));
}

void frmSetRange::Show_Dialog() {
  show();
  raise();
  activateWindow();
  // Taken only once the dialog is shown; done and the destructor both release it.
  lock_.Hold(main_window_.data());
  cmdSetRange->setFocus(Qt::OtherFocusReason);
}

void frmSetRange::keyPressEvent(QKeyEvent* event) {
  // QDialog would close on Escape. The key is taken here and does nothing; other keys, Enter among
  // them, keep their usual effect.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool frmSetRange::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    if (watched == Range_Hi)
      Range_Hi_LostFocus();
    else if (watched == Range_Low)
      Range_Low_LostFocus();
    else if (watched == SubRange_Hi)
      SubRange_Hi_LostFocus();
    else if (watched == SubRange_Low)
      SubRange_Low_LostFocus();
  }
  // The event is passed on, not consumed, so the field still does its own work on losing the
  // focus.
  return QDialog::eventFilter(watched, event);
}

void frmSetRange::ComboDec_Click() {
  const int index = ComboDec->List_Index();
  if (index < 0) return;
  // Stored at once, without waiting for SET, so closing the dialog another way does not take it
  // back. One separator serves both bounds, and lbDec repeats the choice for the second.
  ctx_.model.DECIMAL_POINT_BAK = index == 0 ? "00" : "01";
  lbDec->setText(index == 0 ? QStringLiteral(".") : QStringLiteral(","));
}

// A field that already holds its width of digits stands as it is; any other
// is read as a number (blanks ignored) and written back with leading zeros.
void frmSetRange::Pad_Field(QLineEdit* field, int digits) {
  if (digits <= 0) return;
  // For 4 digits, 12 becomes 0012, 1 blank 2 also becomes 0012, and an empty field becomes 0000.
  // Reading ends at the first character that is neither a digit nor a blank.
  const QString text = field->text();
  if (text.size() == digits && !text.contains(QLatin1Char(' '))) return;
  QString number;
  for (const QChar c : text) {
    if (c == QLatin1Char(' ')) continue;
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) break;
    number.append(c);
  }
  while (number.size() > 1 && number.front() == QLatin1Char('0')) number.remove(0, 1);
  if (number.size() > digits) number = number.right(digits);
  field->setText(number.rightJustified(digits, QLatin1Char('0')));
}

void frmSetRange::Range_Hi_LostFocus() { Pad_Field(Range_Hi, Bound_Digits()); }
void frmSetRange::Range_Low_LostFocus() { Pad_Field(Range_Low, Bound_Digits()); }
void frmSetRange::SubRange_Hi_LostFocus() { Pad_Field(SubRange_Hi, 2); }
void frmSetRange::SubRange_Low_LostFocus() { Pad_Field(SubRange_Low, 2); }

// Zeroes the fields only: the entry and the range labels keep their bounds until SET. The
// separator goes back to a point through ComboDec_Click, which writes the model directly.
void frmSetRange::cmdClr_Click() {
  const int w = Bound_Digits();
  if (w > 0) {
    Range_Hi->setText(QString(w, QLatin1Char('0')));
    Range_Low->setText(QString(w, QLatin1Char('0')));
  }
  SubRange_Hi->setText(QStringLiteral("00"));
  SubRange_Low->setText(QStringLiteral("00"));
  ComboDec->Set_List_Index(0);
  lbDec->setText(QStringLiteral("."));
}

void frmSetRange::cmdSetRange_Click() {
  // A dialog that has already finished can exist a little longer, and a second SET must not write
  // the entry again.
  if (result_ != -1) return;
  const int w = Bound_Digits();
  if (w > 0) {
    // Enter or the default button can come before a field lost the focus.
    Range_Hi_LostFocus();
    SubRange_Hi_LostFocus();
    Range_Low_LostFocus();
    SubRange_Low_LostFocus();
    // The separator appears in the labels only. The digits stored below are joined without it.
    const QString sep = lbDec->text();
    Set_Range_Caption(text_range_[0], Range_Hi->text() + sep + SubRange_Hi->text());
    Set_Range_Caption(text_range_[1], Range_Low->text() + sep + SubRange_Low->text());

    const std::string digits =
        (Range_Hi->text() + SubRange_Hi->text() + Range_Low->text() + SubRange_Low->text()).toStdString();
    // The entry number is read now, not when the dialog was opened, so the bounds go to whatever
    // entry is picked at this moment. No pick gives 0, which the range test refuses.
    const int n = entry_selector_ ? entry_selector_->List_Index() + 1 : 0;
    const std::size_t bounds_end = 2 + digits.size();
    // With 4-digit bounds, 0012, 50, 0099 and 00 join to 12 characters, which is 2 * (4 + 2).
    // Requiring the exact length keeps the text behind the bounds in place.
    if (n >= 1 && n <= 24 && digits.size() == static_cast<std::size_t>(2 * (w + 2))) {
      std::string& entry = ctx_.model.EXCPSTRS[n];
      // Characters 2 up to bounds_end are exchanged, while the flags before them and the text
      // after them stay. An entry too short to hold both bounds is not changed.
      if (entry.size() >= bounds_end) entry = entry.substr(0, 2) + digits + entry.substr(bounds_end);
    }
  }
  done(QDialog::Accepted);
}

void frmSetRange::done(int r) {
  if (result_ != -1) return;
  // Set before the base call, which hides the dialog and, with WA_DeleteOnClose, leads to its
  // deletion. From here on Find no longer returns it, and a second call ends at the test above.
  result_ = r;
  lock_.Release();
  QDialog::done(r);
}
