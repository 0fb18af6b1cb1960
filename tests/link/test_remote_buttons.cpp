// The Remote Function buttons, one row per button, and the hover pictures.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>

#include "link/remote_frame.h"
#include "link/remote_picture.h"
#include "test_remote_fixture.h"

namespace {

std::array<bool, 6> Enabled(Remote_Frame& fr) {
  std::array<bool, 6> out{};
  for (std::size_t i = 0; i < 6; ++i) out[i] = fr.CmdUpDow[i]->isEnabled();
  return out;
}

constexpr std::array<bool, 6> All_On{true, true, true, true, true, true};
constexpr std::array<bool, 6> All_Off{false, false, false, false, false, false};
// Position 4 is the Remote button, the one left usable when there is no access.
constexpr std::array<bool, 6> Remote_Only{false, false, false, false, true, false};

}  // namespace

// Access is held before each click, and the counters and Download_Done are set beforehand to
// values the click must change or keep. The state is compared right after the click, before the
// event loop runs; the bytes at the box are compared once they have arrived.
TEST(RemoteButtons, EachButtonSetsItsOperationTimersAndButtonsAndSendsItsCommand) {
  struct Row {
    int index;
    int op_code;  // right after the click
    bool download_request, set_time, history, master_reset;
    bool watchdog;        // Timer_Operating running
    int handcheck_count;  // 3 before the click
    // The click moves the first character into Tx_Char and leaves the rest in Tx_Buffer: for
    // "/LU\r" that is "/" and then "LU\r".
    std::string first;    // written by the click itself
    std::string wire;     // what reaches the box in all
    std::array<bool, 6> buttons;
    bool connect_enabled;
    int transfer_label;  // Label64 shown with the bar, -1 none
  };
  // Set time, history and master reset share code 0 and are told apart by their request flags. The
  // date and time in the "/TD" row come from the fixture's td fields. History and master reset run
  // without the watchdog and leave Handcheck_Count at 3; the other rows bring it back to 0.
  const std::vector<Row> rows = {
      {0, 1, false, false, false, false, true, 0, "/", "/LU\r", All_Off, false, 1},
      {1, 2, true, false, false, false, true, 0, "/", "/LD\r", All_Off, false, 0},
      {2, 0, false, true, false, false, true, 0, "/", "/TD01-02-24 10:20:30\r\n\r", All_On, true, -1},
      {3, 0, false, false, true, false, false, 3, "/", "/LH\r\n\r", All_On, true, -1},
      {5, 0, false, false, false, true, false, 3, "/", "/MR\r\n\r", All_On, true, -1},
      // Remote while access is held: the release, CAN whole and once more by the pump.
      {4, 255, false, false, false, false, false, 0, std::string(1, CAN), std::string(2, CAN), Remote_Only, true, -1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("CmdUpDow(" + std::to_string(row.index) + ")");
    Remote_Fixture f;
    ASSERT_TRUE(f.started);
    f.box.Faults().silence = true;  // no answers: only the click's own effects
    ASSERT_TRUE(f.Open_Port());
    // The silent box cannot answer, so the ACK is handed straight to the engine; advancing by the
    // check interval then lets the access check pass.
    f.link->CmdUpDow_Click(4);
    f.engine().Port_Receive_Event(ACK);
    f.clock->Advance(General_Timer_Interval);
    ASSERT_TRUE(f.vars.Remote_Access);
    ASSERT_TRUE(f.Wait_For([&] { return f.box.Received().size() >= 22; }));  // the request
    f.Settle();
    // Discards the access request, so that the last comparison of the loop sees the bytes of this
    // click alone.
    f.Take_Received();
    // Values other than zero make a reset visible: a count that was already 0 could not show
    // whether the click cleared it.
    f.vars.Handcheck_Count = 3;
    f.vars.Operating_Count = 4;
    f.vars.Download_Done = true;

    f.link->CmdUpDow_Click(row.index);

    Link_Variables& v = f.vars;
    EXPECT_EQ(v.Operation_Code, row.op_code);
    EXPECT_FALSE(v.Download_Done);
    EXPECT_EQ(v.Download_Request, row.download_request);
    EXPECT_EQ(v.SetTime_Request, row.set_time);
    EXPECT_EQ(v.History_Request, row.history);
    EXPECT_EQ(v.MasterReset_Request, row.master_reset);
    EXPECT_FALSE(f.engine().Time_handcheck().Is_Active());
    EXPECT_EQ(v.Handcheck_Count, row.handcheck_count);
    EXPECT_EQ(f.engine().Timer_Operating().Is_Active(), row.watchdog);
    EXPECT_EQ(v.Operating_Count, 0);
    // The release is left out because its CAN is written whole and then sent again by the pump,
    // not split into a first character and a rest.
    if (row.index != 4) {
      EXPECT_EQ(v.Tx_Char, row.first);
      EXPECT_EQ(v.Tx_Char + v.Tx_Buffer, row.wire);
    }
    EXPECT_EQ(Enabled(f.frame()), row.buttons);
    EXPECT_EQ(f.frame().cmdConnect->isEnabled(), row.connect_enabled);
    EXPECT_TRUE(Shown(f.frame().cmdDisConnect));  // a transfer can always be ended
    EXPECT_EQ(Shown(f.frame().vbalProgressBar1), row.transfer_label >= 0);
    EXPECT_EQ(Shown(f.frame().Label64[0]), row.transfer_label == 0);
    EXPECT_EQ(Shown(f.frame().Label64[1]), row.transfer_label == 1);

    // Waits until the command has arrived; the Settle after it gives surplus bytes time to come
    // in, and the exact comparison then catches them.
    EXPECT_TRUE(f.Wait_For([&] { return Bytes(f.box.Received()).ends_with(row.wire); }));
    f.Settle();
    EXPECT_EQ(f.Take_Received(), row.wire);
  }
}

// The closed port comes first, because a request there must leave the operation code at 255 and
// the check timer off. With the port open, a second click before any answer sends the whole
// request again.
TEST(RemoteButtons, RemoteAsksForAccessAgainWhileWaitingAndAsksForAPortWhenClosed) {
  Remote_Fixture f;
  ASSERT_TRUE(f.started);
  f.box.Faults().silence = true;
  // The same text the fixture passes to Init_Link, so it is what the link sends as its request.
  const std::string request = Default_Access_Request().toStdString();

  f.ui.Expect_Message(QStringLiteral("        Please Select Comport."));
  f.link->CmdUpDow_Click(4);
  EXPECT_EQ(f.vars.Operation_Code, 255);
  EXPECT_FALSE(f.engine().General_timer().Is_Active());

  ASSERT_TRUE(f.Open_Port());
  f.link->CmdUpDow_Click(4);
  f.link->CmdUpDow_Click(4);  // before any answer
  EXPECT_EQ(f.vars.Operation_Code, 0);
  EXPECT_TRUE(f.engine().General_timer().Is_Active());
  EXPECT_TRUE(f.vars.Tx_Buffer == request);  // whole, and kept from the pump
  EXPECT_TRUE(f.Wait_For([&] { return Bytes(f.box.Received()).size() >= 2 * request.size(); }));
  f.Settle();
  EXPECT_TRUE(f.Take_Received() == request + request);
}

// All steps share one frame, so each row also tests the move away from the row before it: button 2
// has to hide the Download picture that button 1 brought up, and button 4 the Upload picture.
TEST(RemoteButtons, HoveringUploadOrDownloadShowsItsPictureUntilTheMouseReachesTheFrame) {
  Remote_Fixture f;
  Remote_Frame& fr = f.frame();
  fr.resize(400, 300);
  struct Step {
    int over;  // button index, -1 the frame
    bool up, down;
  };
  for (const Step& s : std::vector<Step>{{0, true, false},
                                         {1, false, true},
                                         {2, false, false},
                                         {1, false, true},
                                         {-1, false, false},
                                         {0, true, false},
                                         {4, false, false}}) {
    SCOPED_TRACE(s.over);
    // The real move events, as the window delivers them (enabled buttons).
    for (auto* b : fr.CmdUpDow) b->setEnabled(true);
    // The cast gives both branches of the conditional the same pointer type.
    QWidget* target = s.over < 0 ? static_cast<QWidget*>(&fr) : fr.CmdUpDow[static_cast<std::size_t>(s.over)];
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), target->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // sendEvent delivers the event before it returns, so the pictures can be checked without
    // waiting.
    QApplication::sendEvent(target, &move);
    EXPECT_EQ(Shown(fr.Picture1[1]), s.up);
    EXPECT_EQ(Shown(fr.Picture1[2]), s.down);
    // The status pictures are never touched.
    EXPECT_TRUE(Shown(fr.Picture1[0]));
    EXPECT_FALSE(Shown(fr.Picture1[3]));
  }
}
