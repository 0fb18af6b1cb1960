/*
 * Builds the Micros settings window in code, one frame per interface, and copies the chosen values
 * back into the shared settings model. The constructor only creates and fills the controls; the
 * code that opens the window sets their current values and decides which frame is visible. A
 * button click runs the store method of its own frame, which writes list positions or digits to
 * the model and then closes the window. The lock on the main window is taken on show and released
 * on close or destruction, so a window that is built but not shown blocks nothing.
 */
#include "registers/micros_dialog.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <QWindow>

#include "platform/controls.h"
#include "platform/pick_list.h"
#include "settings/hex_codecs.h"

namespace {

// "ANY", then "00" up to `last` in two digits.
QStringList Any_And_Numbers(int last) {
  // "ANY" takes position 0, so each number sits one position above its own value. With `last` 15
  // the list has 17 items, and "05" is at position 6, which is the value that gets stored.
  QStringList items{QStringLiteral("ANY")};
  for (int k = 0; k <= last; ++k) items << QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
  return items;
}

Pick_List* Add_Row(QFormLayout* rows, QWidget* frame, const QString& caption, const QString& name,
                   const QStringList& items) {
  auto* combo = new Pick_List(frame);
  combo->setObjectName(name);
  combo->Fill(items);
  rows->addRow(caption, combo);
  return combo;
}

QPushButton* Add_Button(QVBoxLayout* column, QWidget* frame, const QString& caption, const QString& name) {
  auto* button = new QPushButton(caption, frame);
  button->setObjectName(name);
  button->setAutoDefault(false);
  column->addWidget(button, 0, Qt::AlignRight);
  return button;
}

// A list with no item chosen stores nothing.
void Store_Pick(std::string& setting, const Pick_List* combo) {
  if (combo && combo->List_Index() >= 0) Byte_To_Hex(setting, combo->List_Index());
}

}  // namespace

// The window has no parent, so the main window does not own it. It deletes itself on close through
// WA_DeleteOnClose; if it is never closed, its creator has to delete it.
frmMicros::frmMicros(Editor_Context ctx, QWidget* main_window)
    : QWidget(nullptr, Qt::Dialog), ctx_(ctx), main_window_(main_window) {
  setObjectName(QStringLiteral("frmMicros"));
  setWindowTitle(QStringLiteral("Micros "));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* frames = new QVBoxLayout(this);
  // Ties the window size to the layout, so hiding two of the three frames shrinks the window to
  // the one that is left.
  frames->setSizeConstraint(QLayout::SetFixedSize);

  // MICROS 3700: the ECR number and the handshaking.
  frm3700 = new QGroupBox(QStringLiteral("MICROSS 3700 V4.X"), this);
  frm3700->setObjectName(QStringLiteral("frm3700"));
  {
    auto* column = new QVBoxLayout(frm3700);
    auto* rows = new QFormLayout;
    column->addLayout(rows);
    auto* number_row = new QHBoxLayout;
    auto* hint = new QLabel(QStringLiteral("( 0-9999999 )"), frm3700);
    hint->setTextFormat(Qt::PlainText);
    ECRNumber = new QLineEdit(frm3700);
    ECRNumber->setObjectName(QStringLiteral("ECRNumber"));
    ECRNumber->setMaxLength(7);
    // Blanks are accepted while typing; Normalised_ECR_Number removes them once the box loses the
    // focus.
    ECRNumber->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ]{0,7}")), ECRNumber));
    // Routes the box's focus loss to ECRNumber_LostFocus through eventFilter, without a line edit
    // subclass.
    ECRNumber->installEventFilter(this);
    number_row->addWidget(hint);
    number_row->addWidget(ECRNumber);
    rows->addRow(QStringLiteral("ECR NUMBER"), number_row);
    HandSHKCombo = Add_Row(rows, frm3700, QStringLiteral("HANDSHAKING"), QStringLiteral("HandSHKCombo"),
                           {QStringLiteral("OFF"), QStringLiteral("ON")});
    CMD3700Set = Add_Button(column, frm3700, QStringLiteral("Set"), QStringLiteral("CMD3700Set"));
  }

  // MICROS IDN network.
  frmIDN = new QGroupBox(QStringLiteral("MICROS IDN NETWORK"), this);
  frmIDN->setObjectName(QStringLiteral("frmIDN"));
  {
    auto* column = new QVBoxLayout(frmIDN);
    auto* rows = new QFormLayout;
    column->addLayout(rows);
    ComboMICROS = Add_Row(rows, frmIDN, QStringLiteral("DEVICE:"), QStringLiteral("ComboMICROS"),
                          {QStringLiteral("PRINTER"), QStringLiteral("VIDEO")});
    ComboMODE = Add_Row(rows, frmIDN, QStringLiteral("MODE:"), QStringLiteral("ComboMODE"),
                        {QStringLiteral("TAP"), QStringLiteral("EMULATE")});
    ComboMICROSADD =
        Add_Row(rows, frmIDN, QStringLiteral("DEVICE ADDRESS:"), QStringLiteral("ComboMICROSADD"), Any_And_Numbers(15));
    cmdSetMicros = Add_Button(column, frmIDN, QStringLiteral("SET"), QStringLiteral("cmdSetMicros"));
  }

  // MICROS ISN network: source and destination addresses.
  frmISN = new QGroupBox(QStringLiteral("MICROS ISN NETWORK"), this);
  frmISN->setObjectName(QStringLiteral("frmISN"));
  {
    auto* column = new QVBoxLayout(frmISN);
    auto* rows = new QFormLayout;
    column->addLayout(rows);
    // Row k here, ComboISN[k], targets[k] in cmdISNset_Click and sources[k] in
    // Micros_Menu::Prepare_Frame must describe the same setting. Row 5, for example, is "DST ISN
    // GNA:" with 34 items and belongs to PC_GNA_BAK. Reordering one table alone would swap
    // addresses silently.
    const struct {
      const char* caption;
      int last;
    } isn_rows[8] = {{"SOURCE TYPE:", 9}, {"SRC ISN GNA:", 32}, {"SRC ISN LNA:", 32}, {"SRC IDN ID:", 15},
                     {"DESTIN TYPE:", 9}, {"DST ISN GNA:", 32}, {"DST ISN LNA:", 32}, {"DST IDN ID:", 15}};
    for (int k = 0; k < 8; ++k)
      ComboISN[k] = Add_Row(rows, frmISN, QString::fromLatin1(isn_rows[k].caption),
                            Control_Name(QStringLiteral("ComboISN"), k), Any_And_Numbers(isn_rows[k].last));
    cmdISNset = Add_Button(column, frmISN, QStringLiteral("SET"), QStringLiteral("cmdISNset"));
  }

  frames->addWidget(frm3700);
  frames->addWidget(frmIDN);
  frames->addWidget(frmISN);

  connect(cmdSetMicros, &QPushButton::clicked, this, [this] { cmdSetMicros_Click(); });
  connect(cmdISNset, &QPushButton::clicked, this, [this] { cmdISNset_Click(); });
  connect(CMD3700Set, &QPushButton::clicked, this, [this] { CMD3700Set_Click(); });

  Keep_Above_Main_Window(this, main_window);
}

// Covers a window deleted without a closeEvent, which would otherwise leave the main window
// locked.
frmMicros::~frmMicros() { lock_.Release(); }

// Scans from the left: " 0012 34" loses its blanks and leading zeros, gives "1234" and is padded
// to "0001234". Another character ends the scan, so "12a5" becomes "0000012", and empty text
// becomes "0000000".
QString frmMicros::Normalised_ECR_Number(const QString& text) {
  QString digits;
  for (const QChar c : text) {
    if (c == QLatin1Char(' ')) continue;
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) break;
    if (digits.isEmpty() && c == QLatin1Char('0')) continue;  // leading zeros
    // Leading zeros were skipped before this count, so only significant digits use up the seven
    // places. The result therefore has exactly seven characters, which CMD3700Set_Click relies on
    // when it indexes them.
    if (digits.size() == 7) break;
    digits += c;
  }
  return digits.rightJustified(7, QLatin1Char('0'));
}

void frmMicros::ECRNumber_LostFocus() { ECRNumber->setText(Normalised_ECR_Number(ECRNumber->text())); }

// Stores positions, not the texts shown: "VIDEO" is stored as 1, and address position 0 means
// "ANY". The deletion that close() sets off is deferred, so returning from this member is still
// valid.
void frmMicros::cmdSetMicros_Click() {
  Store_Pick(ctx_.model.DEVICE_INDEX_BAK, ComboMICROS);
  Store_Pick(ctx_.model.DV_ADDRIND_BAK, ComboMICROSADD);
  Store_Pick(ctx_.model.MICROS_STATUS, ComboMODE);
  close();
}

void frmMicros::cmdISNset_Click() {
  Settings_Model& m = ctx_.model;
  // The first four belong to the source rows and the last four to the destination rows.
  std::string* targets[8] = {&m.REGDV_TYPE_BAK, &m.REG_GNA_BAK, &m.REG_LNA_BAK, &m.REG_IDNA_BAK,
                             &m.PCDV_TYPE_BAK,  &m.PC_GNA_BAK,  &m.PC_LNA_BAK,  &m.PC_IDNA_BAK};
  for (int k = 0; k < 8; ++k) Store_Pick(*targets[k], ComboISN[k]);
  close();
}

void frmMicros::CMD3700Set_Click() {
  Settings_Model& m = ctx_.model;
  Store_Pick(m.Register_Sub_Option, HandSHKCombo);
  // The number is stored as the box shows it after losing the focus, so
  // every digit setting gets "0" and one decimal digit.
  ECRNumber_LostFocus();
  const QString number = ECRNumber->text();
  std::string* digits[7] = {&m.ECR_Digit_1, &m.ECR_Digit_2, &m.ECR_Digit_3, &m.ECR_Digit_4,
                            &m.ECR_Digit_5, &m.ECR_Digit_6, &m.ECR_Digit_7};
  // The leftmost digit goes to ECR_Digit_1. "0001234" stores "00" in the first three settings,
  // then "01", "02", "03" and "04".
  for (int k = 7; k >= 1; --k) *digits[k - 1] = std::string("0") + number.at(k - 1).toLatin1();
  close();
}

// Passes the event on in every case, so the line edit still handles its own focus change.
bool frmMicros::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ECRNumber && event->type() == QEvent::FocusOut) ECRNumber_LostFocus();
  return QWidget::eventFilter(watched, event);
}

// Locks here and not in the constructor because Micros_Menu may prepare a window that it leaves
// hidden.
void frmMicros::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  lock_.Hold(main_window_.data());
}

void frmMicros::closeEvent(QCloseEvent* event) {
  // The object outlives this event until the deferred deletion runs. The flag lets
  // Micros_Menu::Dialog ignore it in the meantime and build a new one.
  closed_ = true;
  lock_.Release();
  event->accept();
}
