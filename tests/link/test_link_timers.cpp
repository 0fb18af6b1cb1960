// The keep-alive, the operation watchdog and the access check, stepped by
// hand, over the real port against the simulated box.
#include <gtest/gtest.h>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "link/remote_frame.h"
#include "test_remote_fixture.h"

namespace {

const QString Fail_Text = QStringLiteral(
    "                            !!! Remote Connection Fail. !!!\r\n"
    "Cable Disconnected Or Communication Setting Wrong ,Try Again");
const QString Fail_Title = QStringLiteral("- Connection Fail -");

void Expect_Not_Connected(Remote_Fixture& f) {
  EXPECT_FALSE(f.link->Port().Is_Open());
  EXPECT_EQ(Text(f.frame().cmdConnect->text()), "Set Comport");
  EXPECT_TRUE(Shown(f.frame().cmdConnect));
  EXPECT_FALSE(Shown(f.frame().cmdDisConnect));
  EXPECT_EQ(Text(f.frame().lbConnectting->text()), "Not Connected");
  EXPECT_EQ(Text(f.frame().lbRemoteAccess->text()), "No Access");
  EXPECT_TRUE(f.frame().CmdUpDow[4]->isEnabled());
  EXPECT_FALSE(f.frame().CmdUpDow[0]->isEnabled());
  EXPECT_FALSE(f.vars.Remote_Access);
}

}  // namespace

TEST(LinkTimersWindow, KeepAliveAsksAt5TakesTheFFAt6AndTimesOutOnceAt30) {
  Remote_Fixture f;
  ASSERT_TRUE(f.started);
  ASSERT_TRUE(f.Open_Port());
  ASSERT_TRUE(f.Grant_Access());
  EXPECT_EQ(Text(f.frame().lbRemoteAccess->text()), "ACCESS");

  f.clock->Advance(4000);
  f.Settle();
  EXPECT_EQ(f.box.Enq_Count(), 0);
  f.clock->Advance(1000);
  ASSERT_TRUE(f.Wait_For([&] { return f.vars.Rx_Buffer == std::string(1, FF); }));
  EXPECT_EQ(f.box.Enq_Count(), 1);
  EXPECT_EQ(f.vars.Handcheck_Count, 5);
  f.clock->Advance(1000);
  EXPECT_EQ(f.vars.Handcheck_Count, 0);
  EXPECT_TRUE(f.vars.Rx_Buffer.empty());

  // The box falls silent: one more ENQ, then the time-out 25 s later.
  f.box.Faults().silence = true;
  const int cans = f.box.Can_Count();
  f.clock->Advance(5000);
  f.Settle();
  EXPECT_EQ(f.box.Enq_Count(), 2);
  f.clock->Advance(24000);
  EXPECT_TRUE(f.vars.Remote_Access);
  // Ticks that fall due while the message is open must not repeat it.
  f.ui.On_Message([&](const Shown_Message&) { f.clock->Advance(5000); });
  f.ui.Expect_Message(QStringLiteral("!!! Remote Connection Time out. !!!"), QStringLiteral("- Connection Time Out -"));
  f.clock->Advance(1000);
  Expect_Not_Connected(f);
  EXPECT_FALSE(f.engine().Time_handcheck().Is_Active());
  f.Settle();
  EXPECT_EQ(f.box.Can_Count(), cans);  // no CAN on a time-out
}

TEST(LinkTimersWindow, TheWatchdogEndsUploadDownloadAndSetTimeAfterSixSilentTicksOnly) {
  struct Row {
    int index;
    bool watched;
  };
  for (const Row& row : std::vector<Row>{{0, true}, {1, true}, {2, true}, {3, false}, {5, false}}) {
    SCOPED_TRACE("CmdUpDow(" + std::to_string(row.index) + ")");
    Remote_Fixture f;
    ASSERT_TRUE(f.started);
    f.box.Faults().silence = true;
    ASSERT_TRUE(f.Open_Port());
    f.link->CmdUpDow_Click(4);
    f.engine().Port_Receive_Event(ACK);
    f.clock->Advance(General_Timer_Interval);
    f.link->CmdUpDow_Click(row.index);
    ASSERT_TRUE(f.Wait_For([&] { return f.vars.Tx_Buffer.empty(); }));  // the command has gone
    f.Settle();

    f.clock->Advance(4000);
    // Any serial event, also one with nothing to send, restarts the count.
    f.engine().Port_Send_Event();
    f.clock->Advance(5000);
    EXPECT_TRUE(f.link->Port().Is_Open());
    if (row.watched) f.ui.Expect_Message(Fail_Text, Fail_Title);
    f.clock->Advance(row.watched ? 1000 : 60000);
    if (!row.watched) {
      EXPECT_TRUE(f.link->Port().Is_Open());
      continue;
    }
    Expect_Not_Connected(f);
    EXPECT_EQ(f.vars.Operation_Code, 255);
    EXPECT_FALSE(f.vars.SetTime_Request);
    EXPECT_FALSE(f.engine().Timer_Operating().Is_Active());
    // Nothing of the transfer stays on screen.
    EXPECT_FALSE(Shown(f.frame().Label64[1]));
    EXPECT_FALSE(Shown(f.frame().Label64[0]));
    EXPECT_FALSE(Shown(f.frame().vbalProgressBar1));

    // After the reset a new connection is granted as usual.
    f.box.Faults().silence = false;
    ASSERT_TRUE(f.Open_Port());
    EXPECT_TRUE(f.Grant_Access());
  }
}

TEST(LinkTimersWindow, ARequestWithoutACKEndsTheLinkAtThe300MsCheckWithCAN) {
  Remote_Fixture f;
  ASSERT_TRUE(f.started);
  f.box.Faults().silence = true;
  ASSERT_TRUE(f.Open_Port());
  f.link->CmdUpDow_Click(4);
  f.Settle();
  f.clock->Advance(General_Timer_Interval - 1);
  EXPECT_TRUE(f.link->Port().Is_Open());
  const int cans = f.box.Can_Count();
  f.ui.Expect_Message(Fail_Text, Fail_Title);
  f.clock->Advance(1);
  Expect_Not_Connected(f);
  EXPECT_EQ(f.vars.Operation_Code, 255);
  EXPECT_FALSE(f.engine().General_timer().Is_Active());
  EXPECT_TRUE(f.Wait_For([&] { return f.box.Can_Count() == cans + 1; }));
}
