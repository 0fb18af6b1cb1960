// The text entry dialog: its three targets, typing limits, and every way to close it.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <vector>

#include "editor/alarm_page.h"
#include "editor/exception_page.h"
#include "editor/range_dialog.h"
#include "editor/text_dialog.h"
#include "platform/caption_label.h"
#include "platform/pick_list.h"
#include "test_exception_fixture.h"

namespace {

// The pages are plain members while the title is owned by the window. Members are destroyed in
// reverse order, so the window goes before the pages and would delete them as its children if
// TearDown did not detach them first.
struct TextDialogTest : ::testing::Test {
  Page_Env env{"V1400", "R7"};
  Alarm_Page alarms{env.ctx};
  Exception_Page exceptions{env.ctx};
  QWidget main;
  Caption_Label* title = new Caption_Label(&main);

  void SetUp() override {
    // Both pages and the title live in one main window, as in the program.
    alarms.setParent(&main);
    exceptions.setParent(&main);
    main.show();
    // Item 1 selects alarm 2 and item 0 below selects exception entry 1, because list items count
    // from 0 and the model's records from 1. The tests look in TRIGGER_TEXT[2] and EXCPSTRS[1] for
    // that reason.
    alarms.ComboALM[0]->Set_List_Index(1);
    exceptions.ComboExcp[0]->Set_List_Index(0);
  }
  void TearDown() override {
    // A failed ASSERT leaves a test early with its dialog still open. Closing it and flushing the
    // deferred delete here destroys it while the window and pages still exist.
    if (frmSetEXCPSTR* open = frmSetEXCPSTR::Find(&main)) open->close();
    Flush_Deletes();
    // The pages belong to the fixture, not to the window.
    alarms.setParent(nullptr);
    exceptions.setParent(nullptr);
  }
};

TEST_F(TextDialogTest, EachOpenerGetsItsCaptionAndTheLabelsText) {
  struct Case {
    std::function<void()> open;
    Caption_Label* label;
    int mode;
    const char* caption;
  };
  alarms.TextTrigger->Set_Caption(QStringLiteral("TRIGGER"));
  title->Set_Caption(QStringLiteral("TITLE"));
  exceptions.TextException->Set_Caption(QStringLiteral("EXCEPTION"));
  // The exception opener comes up twice, with the title opener in between. Both use mode 1, so the
  // last case shows that caption and text are taken afresh on each opening and not kept from the
  // previous target.
  const std::vector<Case> cases = {
      {[&] { alarms.cmdSetTrigger->click(); }, alarms.TextTrigger, 0, "ALARM TRIGGER SETUP"},
      {[&] { exceptions.cmdSetExcpstr->click(); }, exceptions.TextException, 1, "EXCEPTION STRING SETUP"},
      {[&] { frmSetEXCPSTR::Open(&main, title, QStringLiteral("TITLE SETUP")); }, title, 1, "TITLE SETUP"},
      {[&] { exceptions.cmdSetExcpstr->click(); }, exceptions.TextException, 1, "EXCEPTION STRING SETUP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    c.open();
    frmSetEXCPSTR* dialog = frmSetEXCPSTR::Find(&main);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QString::fromLatin1(c.caption));
    EXPECT_EQ(dialog->Text1->text(), c.label->Caption());
    EXPECT_EQ(env.state.String_Dialog_Mode, c.mode);
    EXPECT_FALSE(main.isEnabled());
    EXPECT_TRUE(dialog->isEnabled());
    QTest::keyClick(dialog->Text1, Qt::Key_Escape);
    EXPECT_TRUE(main.isEnabled());
    // Find must return null straight after the close, before Flush_Deletes has run, so a closed
    // dialog that still awaits deletion does not count as open.
    EXPECT_EQ(frmSetEXCPSTR::Find(&main), nullptr);
    Flush_Deletes();
  }
}

TEST_F(TextDialogTest, TypingStopsAtFortyCharactersAndSingleBytes) {
  frmSetEXCPSTR* dialog = frmSetEXCPSTR::Open(&main, title);
  dialog->cmdClr->click();
  // Types 41 characters, one over the limit; the last is dropped and the first 40 stay.
  QTest::keyClicks(dialog->Text1, QString(41, QLatin1Char('X')));
  EXPECT_EQ(dialog->Text1->text(), QString(40, QLatin1Char('X')));

  dialog->cmdClr->click();
  for (const QString& typed :
       {QStringLiteral("A"), QStringLiteral("\u00E9"), QStringLiteral("\u20AC"), QStringLiteral("B")}) {
    // The character travels as the text of the key event, since the accented letter and the euro
    // sign have no plain key to press. The refused euro sign must not block the "B" typed after
    // it.
    QTest::sendKeyEvent(QTest::Click, dialog->Text1, Qt::Key_unknown, typed, Qt::NoModifier);
  }
  EXPECT_EQ(dialog->Text1->text(), QStringLiteral("A\u00E9B"));  // the euro sign is no single byte
}

TEST_F(TextDialogTest, RecordPaddingDoesNotEatTheLimit) {
  // Two letters and 38 zero characters make a full 40. If the padding reached the edit box, the
  // "!" typed below would be refused as character 41.
  alarms.TextTrigger->Set_Caption(QStringLiteral("HI") + QString(38, QChar(0)));
  alarms.cmdSetTrigger->click();
  frmSetEXCPSTR* dialog = frmSetEXCPSTR::Find(&main);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->Text1->text(), QStringLiteral("HI"));
  // Puts the cursor behind "HI" without selecting it, so the next key appends and does not replace
  // the text.
  dialog->Text1->end(false);
  QTest::keyClicks(dialog->Text1, QStringLiteral("!"));
  QTest::keyClick(dialog->Text1, Qt::Key_Return);
  // 48 49 21 is "HI!", followed by zero padding: 1 + 3 + 38 = 42 bytes, the length the record had
  // before. Unlike an exception record, the first byte stays 00 and holds no character count.
  EXPECT_EQ(env.model.TRIGGER_TEXT[2],
            "00"
            "484921" +
                Repeat("00", 38));
}

TEST_F(TextDialogTest, OnlySetOrEnterChangesTheLabel) {
  struct Case {
    const char* name;
    std::function<void(frmSetEXCPSTR*)> finish;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"Esc", [](frmSetEXCPSTR* d) { QTest::keyClick(d->Text1, Qt::Key_Escape); }, "OLD"},
      {"close box", [](frmSetEXCPSTR* d) { d->close(); }, "OLD"},
      {"SET", [](frmSetEXCPSTR* d) { d->cmdSET->click(); }, "NEW"},
      {"Enter", [](frmSetEXCPSTR* d) { QTest::keyClick(d->Text1, Qt::Key_Return); }, "NEW"},
      {"Clear then SET",
       [](frmSetEXCPSTR* d) {
         d->cmdClr->click();
         d->cmdSET->click();
       },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    title->Set_Caption(QStringLiteral("OLD"));
    // Counts the label's change signals. A cancelled dialog must give none, and an accepted one
    // exactly one, also when the accepted text is empty.
    int changes = 0;
    const auto watch = QObject::connect(title, &Caption_Label::Change, [&] { ++changes; });
    frmSetEXCPSTR* dialog = frmSetEXCPSTR::Open(&main, title, QStringLiteral("TITLE SETUP"));
    dialog->Text1->setText(QStringLiteral("NEW"));
    c.finish(dialog);
    // The connection refers to this round's counter, so it has to end before the counter goes out
    // of scope and the next round sets the caption again.
    QObject::disconnect(watch);
    EXPECT_EQ(title->Caption(), QString::fromLatin1(c.expected));
    EXPECT_EQ(changes, title->Caption() == QStringLiteral("OLD") ? 0 : 1);
    EXPECT_TRUE(main.isEnabled());
    EXPECT_EQ(frmSetEXCPSTR::Find(&main), nullptr);
    Flush_Deletes();
  }
}

TEST_F(TextDialogTest, ExceptionTextTypedInTheDialogIsStored) {
  env.model.EXCPSTRS[1] =
      "21"
      "12345678901234567890" +
      Page_Env::Blank_Record();
  // Entry 1 is already selected by SetUp, with the old record. Moving to entry 2 and back makes
  // the page read the string just put in the model.
  exceptions.ComboExcp[0]->Set_List_Index(1);
  exceptions.ComboExcp[0]->Set_List_Index(0);
  exceptions.cmdSetExcpstr->click();
  frmSetEXCPSTR* dialog = frmSetEXCPSTR::Find(&main);
  ASSERT_NE(dialog, nullptr);
  dialog->cmdClr->click();
  QTest::keyClicks(dialog->Text1, QStringLiteral("A?C  "));
  QTest::keyClick(dialog->Text1, Qt::Key_Enter);
  // Five characters were typed but the count byte is 03, because trailing blanks are not counted.
  // The "?" is stored as 7F, and 3 + 37 bytes fill the 40 places before the closing 00. The
  // caption checked below still keeps the typed blanks.
  EXPECT_EQ(env.model.EXCPSTRS[1],
            "21"
            "12345678901234567890"
            "03417F43" +
                Repeat("20", 37) + "00");
  EXPECT_EQ(exceptions.TextException->Caption(), QStringLiteral("A?C  "));
}

// The text and range dialogs hold the main window together: whichever closes
// first leaves it disabled under the other.
TEST_F(TextDialogTest, MainWindowStaysDisabledUntilTheLastDialogCloses) {
  env.model.EXCPSTRS[1] =
      "21"
      "12345678901234567890" +
      Page_Env::Blank_Record();
  for (const bool text_first : {true, false}) {
    SCOPED_TRACE(text_first ? "text dialog closes first" : "range dialog closes first");
    exceptions.cmdSetRange_Click();
    frmSetRange* range = frmSetRange::Find(&main);
    ASSERT_NE(range, nullptr);
    // Opened by a direct call, since the range dialog has already disabled the main window and a
    // click on a button inside it would do nothing.
    frmSetEXCPSTR* text = frmSetEXCPSTR::Open(&main, title);
    ASSERT_TRUE(range->isVisible());
    EXPECT_FALSE(main.isEnabled());

    // The conditional operator needs one common pointer type, so one side is cast to the base
    // class and the other converts to it.
    QDialog* first = text_first ? static_cast<QDialog*>(text) : range;
    QDialog* last = text_first ? static_cast<QDialog*>(range) : text;
    first->close();
    // Destroys the closed dialog before the check, so the window must stay disabled through both
    // the close and the destructor.
    Flush_Deletes();
    EXPECT_FALSE(main.isEnabled());
    last->close();
    Flush_Deletes();
    EXPECT_TRUE(main.isEnabled());
  }
}

}  // namespace
