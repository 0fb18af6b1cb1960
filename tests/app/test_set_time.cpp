// SET TIME at once after start-up, against the simulated box: a whole date
// and time, or nothing and a message that names the field.
#include <QCheckBox>
#include <QRegularExpression>
#include <QTimer>

#include "editor/time_page.h"
#include "test_window_e2e_fixture.h"

// Presses the SET TIME button once per row, each time in a fresh window connected to a simulated
// box. A row sets the tick box, may blank one date or time field and names the message that must
// follow. Without a blanked field exactly one more command must reach the box, and its numbers are
// range-checked; with one, the box's command list must stay as it was.
TEST(SetTime, AtOnceAfterStartTheBoxGetsAWholeDateOrNothing) {
  struct Row {
    const char* what;
    bool ticked;
    std::function<void(Editor_State&)> spoil;  // nullptr: the fields as start-up left them
    QString message;
  };
  const Row rows[] = {
      {"ticked", true, nullptr, QStringLiteral("SET TIME DATE FINISHED.")},
      {"unticked", false, nullptr, QStringLiteral("SET TIME DATE FINISHED.")},
      {"blank day", false, [](Editor_State& ed) { ed.TD_Day.clear(); },
       QStringLiteral("SET TIME DATE NOT SENT: DAY IS BLANK OR NOT VALID.")},
      {"blank second", true, [](Editor_State& ed) { ed.TD_Second.clear(); },
       QStringLiteral("SET TIME DATE NOT SENT: SECOND IS BLANK OR NOT VALID.")},
  };
  const QRegularExpression whole(QStringLiteral("^/TD(\\d\\d)-(\\d\\d)-(\\d\\d) (\\d\\d):(\\d\\d):(\\d\\d)$"));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Window_Run run;
    ASSERT_TRUE(run.Start());
    // No clock copy after start-up: the fields hold what the window was shown with.
    Clock_Entry* clock = run.window->Time_Language_Page()->Clock();
    clock->Timer->stop();
    clock->CheckTD->setChecked(row.ticked);
    Editor_State& ed = run.state.editor;
    if (row.spoil) row.spoil(ed);
    ASSERT_TRUE(run.Connect());
    ASSERT_TRUE(run.Remote());
    const QStringList before = run.box.Commands();
    run.ui.Expect_Message(row.message);
    // Taken before the click, so that a message raised by the click itself counts as new.
    const int shown = run.shown;
    run.frame().CmdUpDow[2]->click();
    ASSERT_TRUE(run.Message_Shown(shown));
    if (row.spoil) {
      // A command that must not come cannot be waited for, so a stray one gets 200 ms to reach the
      // box.
      QTest::qWait(200);
      EXPECT_EQ(run.box.Commands(), before);
      EXPECT_FALSE(run.state.link.SetTime_Request);
      continue;
    }
    ASSERT_EQ(run.box.Commands().size(), before.size() + 1);
    const auto m = whole.match(run.box.Commands().back());
    ASSERT_TRUE(m.hasMatch()) << run.box.Commands().back().toStdString();
    const int month = m.captured(1).toInt(), day = m.captured(2).toInt(), year = m.captured(3).toInt();
    // The pattern takes any two digits, so 02-30-24 would match it; only this check rejects the
    // day.
    EXPECT_TRUE(month >= 1 && month <= 12 && day >= 1 && day <= Days_In_Month(month, year));
    EXPECT_LE(m.captured(4).toInt(), 23);
    EXPECT_LE(m.captured(5).toInt(), 59);
    EXPECT_LE(m.captured(6).toInt(), 59);
    if (!row.ticked) {
      EXPECT_EQ(m.captured(6), "00");
    }
    EXPECT_TRUE(run.box.Received().endsWith("\r\n\r"));
  }
}
