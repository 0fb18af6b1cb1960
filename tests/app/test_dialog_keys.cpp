// Enter and Space on a focused button run that button, in every dialog of
// the tool; Enter in an entry field runs the dialog's default button.
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "app/about_box.h"
#include "editor/exception_page.h"
#include "link/baud_scan_dialog.h"
#include "link/comm_setting_dialog.h"
#include "link/remote_frame.h"
#include "link/remote_link.h"
#include "link/result_dialog.h"
#include "platform/caption_label.h"
#include "shown_window_fixture.h"

namespace {

// Presses keys on focused controls in dialogs opened from a shown main window, and judges by the
// effect whether the right routine ran. A table drives the single test: a row says how to open its
// dialog, which control takes the focus, what to fill in first and how to recognise the result.
// For each row and key the test opens the dialog, prepares it, presses the key, checks, and closes
// what is left. One window and one message recorder serve the whole run, so settings and messages
// carry over between rows, and rows that look at messages compare with the count taken before the
// key.
struct Dialog_Key_Run : Shown_Window {
  // Hidden windows are passed over because a closed dialog may stay in Qt's list of top-level
  // widgets. Returns null when no visible window has the name.
  QWidget* Top(const char* name) const {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (top->objectName() == QLatin1String(name) && top->isVisible()) return top;
    }
    return nullptr;
  }
  Exception_Page* Exceptions() const { return w->Exception_Report_Page(); }
  std::size_t Messages() const { return ui.messages().size(); }
};

// One row of the table. The before step may be null when nothing needs filling in, and ran must
// cope with a null dialog, since the key may have destroyed it.
struct Dialog_Control {
  const char* what;
  const char* dialog;  // its objectName
  std::function<void(Dialog_Key_Run&)> open;
  const char* control;  // the focused button or entry field
  std::function<void(QWidget* dialog)> before;
  // The control's own routine ran (and no other).
  std::function<bool(Dialog_Key_Run&, QWidget* dialog, std::size_t messages_before)> ran;
};

template <class W>
W* In(QWidget* dialog, const char* name) {
  return Find_Control<W>(dialog, QString::fromLatin1(name));
}

// Covers both ways a dialog can end: destroyed, which leaves the caller's pointer null, or just
// hidden.
bool Gone(QWidget* dialog) { return dialog == nullptr || !dialog->isVisible(); }

void Open_Text(Dialog_Key_Run& r) { r.Exceptions()->cmdSetExcpstr->click(); }
void Open_Range(Dialog_Key_Run& r) { r.Exceptions()->cmdSetRange->click(); }
void Open_Comm(Dialog_Key_Run& r) { r.w->Remote()->cmdConnect_Click(); }
// Runs once for each key of a row, so the wanted option may still be picked from the key before;
// that is why both ways of opening the dialog are needed.
void Open_Micros(Dialog_Key_Run& r, int option) {
  r.Pick_Register("MICROS");
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (auto* micros = qobject_cast<frmMicros*>(top); micros != nullptr && micros->isVisible()) micros->close();
  }
  r.Settle();
  // The interface's pick opens the dialog; once picked, SHOW does.
  auto* op = qobject_cast<QRadioButton*>(r.Control("OpMicros(" + std::to_string(option) + ")"));
  if (op != nullptr && !op->isChecked()) {
    op->click();
  } else if (auto* show = qobject_cast<QPushButton*>(r.Control("cmdMicros"))) {
    show->click();
  }
}

// Sets the text directly, so the key under test is the only key press the dialog sees.
void Type_Text(QWidget* d) { In<QLineEdit>(d, "Text1")->setText("ABC"); }
// Two digits are enough: the SET rows expect the bound padded to eight, so "12" must come back as
// "00000012", while Clear must leave "00000000".
void Type_Bound(QWidget* d) { In<QLineEdit>(d, "Range_Hi")->setText("12"); }

const std::vector<Dialog_Control>& Dialog_Controls() {
  static const std::vector<Dialog_Control> rows = {
      {"text SET", "frmSetEXCPSTR", Open_Text, "cmdSET", Type_Text,
       [](Dialog_Key_Run& r, QWidget* d, std::size_t) {
         return Gone(d) && r.Exceptions()->TextException->Caption() == "ABC";
       }},
      {"text Clear", "frmSetEXCPSTR", Open_Text, "cmdClr", Type_Text,
       [](Dialog_Key_Run&, QWidget* d, std::size_t) {
         // Looking at the open dialog as well as the emptied entry tells Clear from SET, which
         // would have closed it.
         return !Gone(d) && In<QLineEdit>(d, "Text1")->text().isEmpty();
       }},
      {"text entry", "frmSetEXCPSTR", Open_Text, "Text1", Type_Text,
       [](Dialog_Key_Run& r, QWidget* d, std::size_t) {
         return Gone(d) && r.Exceptions()->TextException->Caption() == "ABC";
       }},
      {"range SET", "frmSetRange", Open_Range, "cmdSetRange", Type_Bound,
       [](Dialog_Key_Run& r, QWidget* d, std::size_t) {
         return Gone(d) && r.Exceptions()->TextRANGE[0]->text().startsWith("00000012");
       }},
      {"range Clear", "frmSetRange", Open_Range, "cmdClr", Type_Bound,
       [](Dialog_Key_Run&, QWidget* d, std::size_t) {
         return !Gone(d) && In<QLineEdit>(d, "Range_Hi")->text() == "00000000";
       }},
      {"range entry", "frmSetRange", Open_Range, "Range_Hi", Type_Bound,
       [](Dialog_Key_Run& r, QWidget* d, std::size_t) {
         return Gone(d) && r.Exceptions()->TextRANGE[0]->text().startsWith("00000012");
       }},
      // The port behind COM 1 does not exist: connecting says so.
      {"Communication Setting SET", "frmSettSR", Open_Comm, "cmdSET", nullptr,
       [](Dialog_Key_Run& r, QWidget* d, std::size_t before) { return Gone(d) && r.Messages() == before + 1; }},
      {"Communication Setting Baudrate Scan", "frmSettSR", Open_Comm, "BaudrateCMD", nullptr,
       [](Dialog_Key_Run& r, QWidget* d, std::size_t before) { return !Gone(d) && r.Messages() == before + 1; }},
      {"scan Cancel", "frmScanBProgress", [](Dialog_Key_Run& r) { r.w->Remote()->Show_Scan_Progress(); }, "Command1",
       nullptr, [](Dialog_Key_Run&, QWidget* d, std::size_t) { return Gone(d); }},
      {"result OK", "frmOK_buttom",
       [](Dialog_Key_Run& r) {
         // Set to a value other than 255, so finding 255 afterwards shows that the OK routine ran
         // and the dialog didn't merely close.
         r.run.state.link.Operation_Code = 1;
         r.w->Remote()->Show_Transfer_Result("Upload Completed.");
       },
       "Command1", nullptr,
       [](Dialog_Key_Run& r, QWidget* d, std::size_t) { return Gone(d) && r.run.state.link.Operation_Code == 255; }},
      {"Micros IDN SET", "frmMicros", [](Dialog_Key_Run& r) { Open_Micros(r, 1); }, "cmdSetMicros", nullptr,
       [](Dialog_Key_Run&, QWidget* d, std::size_t) { return Gone(d); }},
      {"Micros ISN SET", "frmMicros", [](Dialog_Key_Run& r) { Open_Micros(r, 2); }, "cmdISNset", nullptr,
       [](Dialog_Key_Run&, QWidget* d, std::size_t) { return Gone(d); }},
      {"Micros 3700 Set", "frmMicros", [](Dialog_Key_Run& r) { Open_Micros(r, 3); }, "CMD3700Set", nullptr,
       [](Dialog_Key_Run&, QWidget* d, std::size_t) { return Gone(d); }},
      {"About OK", "frmAbout", [](Dialog_Key_Run& r) { frmAbout::Open(r.w, {}); }, "OkayAbout", nullptr,
       [](Dialog_Key_Run&, QWidget* d, std::size_t) { return Gone(d); }},
      {"About System Info", "frmAbout", [](Dialog_Key_Run& r) { frmAbout::Open(r.w, {}); }, "SysteminfoAbout", nullptr,
       [](Dialog_Key_Run& r, QWidget* d, std::size_t before) { return !Gone(d) && r.Messages() == before + 1; }},
  };
  return rows;
}

}  // namespace

TEST(DialogKeys, EnterAndSpaceRunTheFocusedButtonEnterInAFieldRunsTheDefault) {
  Dialog_Key_Run r;
  ASSERT_TRUE(r.Start("V1400", "R12"));
  // Points COM1 at a path inside the temporary registry folder where nothing is created, so the
  // Communication Setting rows get a failed connection and its message whatever ports the machine
  // has.
  r.run.registry.Save_Reg_String("Comm_Ports/COM1", r.run.registry_dir.filePath("no-such-port"));
  for (const Dialog_Control& row : Dialog_Controls()) {
    // Key_Return is the main keyboard's key and Key_Enter the keypad's; Qt reports them as
    // different keys, so both are tried.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
      // Entry fields are recognised by the word "entry" in the row's label. A new row for a field
      // needs that word, or Space will be tried on it too.
      const bool field = std::string(row.what).find("entry") != std::string::npos;
      if (field && key == Qt::Key_Space) continue;  // that types a blank
      SCOPED_TRACE(std::string(row.what) + (key == Qt::Key_Space   ? " Space"
                                            : key == Qt::Key_Enter ? " Enter"
                                                                   : " Return"));
      // The text and range dialogs are opened from tab 4, the others with tab 6 showing. Wrapping
      // one side in std::string makes this compare the characters, not the pointers.
      r.Page(row.dialog == std::string("frmSetEXCPSTR") || row.dialog == std::string("frmSetRange") ? 4 : 6);
      row.open(r);
      r.Settle();
      // A QPointer because the key may destroy the dialog; ran and the clean-up below then see
      // null instead of a dangling pointer.
      QPointer<QWidget> dialog = r.Top(row.dialog);
      ASSERT_NE(dialog, nullptr);
      dialog->activateWindow();
      // The focus set below takes effect only in an active window, so the key waits for
      // activation.
      ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
      if (row.before) row.before(dialog);
      QWidget* control = In<QWidget>(dialog, row.control);
      ASSERT_NE(control, nullptr);
      control->setFocus(Qt::TabFocusReason);
      // Taken last before the key, so messages from opening or preparing the dialog don't count.
      // With 3 messages so far, a row expecting before + 1 needs exactly 4.
      const std::size_t before = r.Messages();
      QTest::keyClick(control, key);
      r.Settle();
      EXPECT_TRUE(row.ran(r, dialog, before));
      // Clear, Baudrate Scan and System Info leave their dialog open. It is closed here so that
      // the next round's Top finds a newly opened one.
      if (dialog && dialog->isVisible()) dialog->close();
      r.Settle();
      r.w->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(r.w));
    }
  }
}
