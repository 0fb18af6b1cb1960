// The baud scan against a box that runs at one rate, a silent box, Cancel,
// and a port that will not open.
#include <gtest/gtest.h>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "link/baud_scan_dialog.h"
#include "link/comm_setting_dialog.h"
#include "link/remote_frame.h"
#include "platform/pick_list.h"
#include "test_remote_fixture.h"

namespace {

// The click and the first tick both use 9600, so it stands twice; the tenth tick after the click
// reaches 115200.
const std::vector<int> Full_Order{9600, 9600, 1200, 2400, 4800, 14400, 19200, 28800, 38400, 57600, 115200};

// Opens the dialog and presses "Baudrate Scan"; the rates the box saw
// follow, the click's first.
std::vector<int> Start_Scan(Remote_Fixture& f) {
  // An empty result means that the settings dialog did not open, so no scan was started.
  f.link->cmdConnect_Click();
  frmSettSR* d = f.link->Settings_Dialog();
  if (d == nullptr) return {};
  d->BaudrateCMD->click();
  f.Settle();
  return {f.box.Line_Baud()};
}

// One tick after the other until the scan has ended or `ticks` have passed.
void Run_Ticks(Remote_Fixture& f, std::vector<int>& rates, int ticks) {
  // Call it once per scan: tick starts at 1 each time, and the bar is expected to read tick - 1. A
  // rate is recorded only while the port is open, so the tick that gives up and closes it adds
  // none.
  for (int tick = 1; tick <= ticks && f.vars.Scan_Mode; ++tick) {
    f.clock->Advance(Baud_Rate_Scan_Interval);
    if (f.link->Port().Is_Open()) rates.push_back(f.box.Line_Baud());
    if (frmScanBProgress* s = f.link->Scan_Dialog()) {
      EXPECT_EQ(s->ScanProgressBar1->value(), tick - 1);
    }
    f.Settle();
  }
  f.Settle();
}

// A box found, silence and Cancel must all leave this same state. The main window is part of it,
// because it stays disabled while the dialogs are up.
void Expect_Dialogs_Gone(Remote_Fixture& f) {
  EXPECT_EQ(f.link->Settings_Dialog(), nullptr);
  EXPECT_EQ(f.link->Scan_Dialog(), nullptr);
  EXPECT_TRUE(f.main.isEnabled());
  EXPECT_FALSE(f.vars.Scan_Mode);
  EXPECT_EQ(f.vars.Scan_Index, 0);
  EXPECT_FALSE(f.engine().BaudRateScan().Is_Active());
}

}  // namespace

TEST(BaudScan, FindsABoxAtItsRateAndLeavesAccessGrantedThere) {
  struct Row {
    int box_baud;
    std::string caption;
  };
  for (const Row& row :
       std::vector<Row>{{19200, "Connected at COM 1: 19200,N,8,1"}, {115200, "Connected at COM 1: 115200,N,8,1"}}) {
    SCOPED_TRACE(row.box_baud);
    Remote_Fixture f;
    ASSERT_TRUE(f.started);
    // The box runs at this rate alone, so the scan has to step through the earlier ones before it
    // gets an answer.
    f.box.Set_Fixed_Baud(row.box_baud);
    std::vector<int> rates = Start_Scan(f);
    // Run_Ticks does nothing without Scan_Mode, so a scan that never began is stopped here, close
    // to its cause.
    ASSERT_TRUE(f.vars.Scan_Mode);
    // The settings dialog waits hidden; the progress stays on top.
    ASSERT_NE(f.link->Settings_Dialog(), nullptr);
    EXPECT_TRUE(f.link->Settings_Dialog()->isHidden());
    ASSERT_NE(f.link->Scan_Dialog(), nullptr);
    EXPECT_TRUE(f.link->Scan_Dialog()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(Text(f.link->Scan_Dialog()->windowTitle()), "Scan Baudrate");
    EXPECT_FALSE(f.main.isEnabled());

    Run_Ticks(f, rates, 12);

    // One past the match, so that the box's own rate is included: 19200 stands at index 6 and
    // gives the first seven entries, 115200 gives all eleven.
    const auto last = std::find(Full_Order.begin(), Full_Order.end(), row.box_baud) + 1;
    EXPECT_EQ(rates, std::vector<int>(Full_Order.begin(), last));
    Expect_Dialogs_Gone(f);
    EXPECT_TRUE(f.vars.Remote_Access);
    EXPECT_TRUE(f.box.Access_Granted());
    EXPECT_TRUE(f.link->Port().Is_Open());
    EXPECT_EQ(f.box.Line_Baud(), row.box_baud);
    Remote_Frame& fr = f.frame();
    EXPECT_EQ(Text(fr.lbConnectting->text()), row.caption);
    EXPECT_EQ(Text(fr.lbRemoteAccess->text()), "ACCESS");
    for (auto* b : fr.CmdUpDow) EXPECT_TRUE(b->isEnabled());
    EXPECT_TRUE(f.engine().Time_handcheck().Is_Active());  // the keep-alive runs
  }
}

TEST(BaudScan, ASilentBoxEndsWithNoResponseAfterEveryRate) {
  Remote_Fixture f;
  ASSERT_TRUE(f.started);
  f.box.Faults().silence = true;
  std::vector<int> rates = Start_Scan(f);
  // Counted after the click, so the single further CAN expected below stands for the whole scan
  // and not for each rate tried.
  const int cans = f.box.Can_Count();
  f.ui.On_Message([&](const Shown_Message&) {
    // Both dialogs are gone and the port is closed before the message.
    EXPECT_FALSE(f.link->Port().Is_Open());
    EXPECT_FALSE(f.link->Scan_Dialog() && f.link->Scan_Dialog()->isVisible());
    EXPECT_FALSE(f.link->Settings_Dialog() && f.link->Settings_Dialog()->isVisible());
  });
  f.ui.Expect_Message(QStringLiteral("No Response From The Device"));
  // Ten ticks use up the order; twelve leave room for the one that finds no rate left and ends the
  // scan.
  Run_Ticks(f, rates, 12);
  EXPECT_EQ(rates, Full_Order);
  Expect_Dialogs_Gone(f);
  EXPECT_FALSE(f.link->Port().Is_Open());
  EXPECT_EQ(Text(f.frame().lbConnectting->text()), "Not Connected");
  EXPECT_EQ(f.box.Can_Count(), cans + 1);
}

TEST(BaudScan, CancelWritesCANAtTheCurrentRateAndClosesEverything) {
  Remote_Fixture f;
  ASSERT_TRUE(f.started);
  f.box.Faults().silence = true;
  std::vector<int> rates = Start_Scan(f);
  Run_Ticks(f, rates, 3);
  EXPECT_EQ(f.box.Line_Baud(), 2400);  // 9600, 9600, 1200, 2400
  // Taken right before the press, so that the one further CAN can only come from Cancel.
  const int cans = f.box.Can_Count();
  ASSERT_NE(f.link->Scan_Dialog(), nullptr);
  f.link->Scan_Dialog()->Command1->click();
  f.Settle();
  EXPECT_EQ(f.box.Can_Count(), cans + 1);
  EXPECT_FALSE(f.link->Port().Is_Open());
  Expect_Dialogs_Gone(f);
  EXPECT_EQ(Text(f.frame().cmdConnect->text()), "Set Comport");
  EXPECT_TRUE(Shown(f.frame().cmdConnect));
}

TEST(BaudScan, APortThatWillNotOpenStartsNoScanAndKeepsTheDialog) {
  Remote_Fixture f;
  ASSERT_TRUE(f.started);
  f.link->cmdConnect_Click();
  frmSettSR* d = f.link->Settings_Dialog();
  ASSERT_NE(d, nullptr);
  d->Comport_Select->Set_List_Index(1);  // COM 2 leads to no device
  // The error text comes from the port, so messages are let through here and compared afterwards
  // with what the port reports.
  f.ui.Allow_Any_Messages();
  d->BaudrateCMD->click();
  f.Settle();
  ASSERT_EQ(f.ui.messages().size(), 1u);
  // The eleven leading spaces are part of the message and are compared with it.
  EXPECT_EQ(Text(f.ui.messages()[0].text), std::string(11, ' ') + Text(f.link->Port().Last_Error_Text()));
  EXPECT_FALSE(f.link->Port().Is_Open());
  EXPECT_FALSE(f.vars.Scan_Mode);
  EXPECT_FALSE(f.engine().BaudRateScan().Is_Active());
  EXPECT_EQ(f.link->Scan_Dialog(), nullptr);
  // The dialog stays open and keeps the main window disabled.
  ASSERT_EQ(f.link->Settings_Dialog(), d);
  EXPECT_TRUE(d->isVisible());
  EXPECT_FALSE(f.main.isEnabled());
  EXPECT_EQ(Text(f.frame().lbConnectting->text()), "Not Connected");
  // Time enough for three ticks, had the scan timer been started in spite of the error.
  f.clock->Advance(3 * Baud_Rate_Scan_Interval);
  f.Settle();
  EXPECT_EQ(f.ui.messages().size(), 1u);  // no probe follows
}
