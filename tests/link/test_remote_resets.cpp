// The six ways the link controls go back to "not connected" or "no access",
// each with the port open and with it closed.
#include <gtest/gtest.h>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <sstream>

#include "link/comm_setting_dialog.h"
#include "link/remote_frame.h"
#include "link/remote_picture.h"
#include "test_remote_fixture.h"

namespace {

// What the six resets touch, read from the controls and the link.
struct Snapshot {
  bool port_open = false;
  std::string connect_caption;
  bool connect_shown = false, connect_enabled = false, disconnect_shown = false;
  std::string lb_connect;
  std::array<bool, 6> buttons{};
  std::string lb_access;
  // Picture1(0) goes with "No Access" and Picture1(3) with "ACCESS", so a correct state shows one
  // of them and not the other.
  bool pic0 = false, pic3 = false;
  bool remote_access = false;
  bool general = false, handcheck = false, operating = false;
  int handcheck_count = 0, operating_count = 0;
  int op_code = 0;
  // Stands for the upload label and the progress bar together, as Make_Busy puts up an upload.
  bool transfer_shown = false;
  bool flags_set = false;
  bool combo_typed = false;
  std::string tx, rx;
};

// The whole state is compared as text, so a failed comparison prints both sides in full and the
// differing line can be read off.
std::string Describe(const Snapshot& s) {
  std::ostringstream o;
  o << "port " << (s.port_open ? "open" : "closed") << "\ncmdConnect \"" << s.connect_caption << "\" shown "
    << s.connect_shown << " enabled " << s.connect_enabled << ", cmdDisConnect shown " << s.disconnect_shown
    << "\nlbConnectting \"" << s.lb_connect << "\"\nCmdUpDow enabled";
  for (bool b : s.buttons) o << ' ' << b;
  o << "\nlbRemoteAccess \"" << s.lb_access << "\" Picture1(0) " << s.pic0 << " Picture1(3) " << s.pic3
    << "\nRemote_Access " << s.remote_access << "\nGeneral_timer " << s.general << ", Time_handcheck " << s.handcheck
    << " count " << s.handcheck_count << ", Timer_Operating " << s.operating << " count " << s.operating_count
    << "\nOperation_Code " << s.op_code << "\ntransfer shown " << s.transfer_shown << "\nrequest flags set "
    << s.flags_set << "\nCombo_Typed " << s.combo_typed << "\nTx_Buffer";
  // Buffers are printed as numbers because they may hold control characters such as CAN or ENQ;
  // "abc" comes out as 97 98 99. The unsigned type keeps bytes above 127 from printing as
  // negative.
  for (unsigned char c : s.tx) o << ' ' << int(c);
  o << "\nRx_Buffer";
  for (unsigned char c : s.rx) o << ' ' << int(c);
  return o.str();
}

// Copies plain values, so a snapshot stays as it was while the link changes. It is taken once
// after Make_Busy as the basis of the expected state and once after the reset.
Snapshot Take(Remote_Fixture& f) {
  Remote_Frame& fr = f.frame();
  Link_Variables& v = f.vars;
  Snapshot s;
  s.port_open = f.link->Port().Is_Open();
  s.connect_caption = Text(fr.cmdConnect->text());
  s.connect_shown = Shown(fr.cmdConnect);
  s.connect_enabled = fr.cmdConnect->isEnabled();
  s.disconnect_shown = Shown(fr.cmdDisConnect);
  s.lb_connect = Text(fr.lbConnectting->text());
  for (int i = 0; i < 6; ++i)
    s.buttons[static_cast<std::size_t>(i)] = fr.CmdUpDow[static_cast<std::size_t>(i)]->isEnabled();
  s.lb_access = Text(fr.lbRemoteAccess->text());
  s.pic0 = Shown(fr.Picture1[0]);
  s.pic3 = Shown(fr.Picture1[3]);
  s.remote_access = v.Remote_Access;
  s.general = f.engine().General_timer().Is_Active();
  s.handcheck = f.engine().Time_handcheck().Is_Active();
  s.operating = f.engine().Timer_Operating().Is_Active();
  s.handcheck_count = v.Handcheck_Count;
  s.operating_count = v.Operating_Count;
  s.op_code = v.Operation_Code;
  s.transfer_shown = Shown(fr.Label64[1]) && Shown(fr.vbalProgressBar1);
  // These are the five flags Make_Busy sets, so the state before a reset reads as set.
  s.flags_set =
      v.SetTime_Request && v.History_Request && v.MasterReset_Request && v.Download_Request && v.Download_Done;
  // Clear demands more than the opposite of set: Download_Sending must be off too. If a reset left
  // just Download_Done on, neither condition would hold, and the line below reports the flags as
  // set, which fails the comparison.
  const bool flags_clear = !v.SetTime_Request && !v.History_Request && !v.MasterReset_Request && !v.Download_Request &&
                           !v.Download_Done && !v.Download_Sending;
  if (!s.flags_set && !flags_clear) s.flags_set = true;  // some set, some not: never what a reset leaves
  s.combo_typed = f.combo_typed;
  s.tx = v.Tx_Buffer;
  s.rx = v.Rx_Buffer;
  return s;
}

// Everything a reset could undo, set at once: access held during an upload,
// every request flag and timer on, typed text in a combo.
void Make_Busy(Remote_Fixture& f, int handcheck_count) {
  Link_Display& d = f.engine().Display();
  // Remote off and the other five on is the reverse of a link without access, so both Ops_Off and
  // Remote_On have something to change.
  d.CmdUpDow_Enabled = {true, true, true, true, false, true};
  d.cmdConnect_Enabled = false;
  d.cmdConnect_Visible = false;
  d.cmdDisConnect_Visible = true;
  d.cmdConnect_Caption = "Disconnect";
  d.lbConnectting = "Connected at COM 1: 9600,N,8,1";
  d.lbRemoteAccess = "ACCESS";
  d.Picture1_Visible = {false, false, false, true};
  d.Label64_Visible = {false, true};
  d.Progress_Visible = true;
  d.Progress_Value = 40;
  d.Progress_Text = "40%";
  // Take reads the widgets, not these display fields, so without the refresh the snapshot would
  // miss everything set above.
  f.engine().Refresh_Display();
  Link_Variables& v = f.vars;
  v.Remote_Access = true;
  v.Operation_Code = 1;
  v.SetTime_Request = v.History_Request = v.MasterReset_Request = v.Download_Request = v.Download_Done = true;
  v.Tx_Buffer = "abc";
  v.Rx_Buffer = "x";
  // The timers are only switched on: they run on the manual clock, and no tick falls due until a
  // test advances it.
  f.engine().General_timer().Start();
  f.engine().Time_handcheck().Start();
  f.engine().Timer_Operating().Start();
  v.Handcheck_Count = handcheck_count;
  v.Operating_Count = 3;
  f.combo_typed = true;
}

// The effects, one per line of the comparison.
void Port_Closed(Snapshot& s) { s.port_open = false; }
// The effects edit the expected snapshot and never the link. A field that no effect touches must
// still hold what Make_Busy gave it, so a reset that does too much fails just like one that does
// too little.
void Caption(Snapshot& s) { s.connect_caption = "Set Comport"; }
void Not_Connected(Snapshot& s) { s.lb_connect = "Not Connected"; }
void Show_Connect(Snapshot& s) { s.connect_shown = true, s.disconnect_shown = false; }
void Enable_Connect(Snapshot& s) { s.connect_enabled = true; }
void Ops_Off(Snapshot& s) {
  // Button 4 is skipped because Remote has an effect of its own: losing access disables the
  // operations but leaves the way to ask again.
  for (int i : {0, 1, 2, 3, 5}) s.buttons[static_cast<std::size_t>(i)] = false;
}
void Remote_On(Snapshot& s) { s.buttons[4] = true; }
void No_Access(Snapshot& s) { s.lb_access = "No Access", s.pic0 = true, s.pic3 = false; }
void Access_False(Snapshot& s) { s.remote_access = false; }
void General_Off(Snapshot& s) { s.general = false; }
void Handcheck_Off(Snapshot& s) { s.handcheck = false, s.handcheck_count = 0; }
void Operating_Off(Snapshot& s) { s.operating = false, s.operating_count = 0; }
void Transfer_Reset(Snapshot& s) { s.transfer_shown = false; }
void Flags_Cleared(Snapshot& s) { s.flags_set = false; }
void Combo_Cleared(Snapshot& s) { s.combo_typed = false; }
void Buffers_Emptied(Snapshot& s) { s.tx.clear(), s.rx.clear(); }
// Every reset that closes or drops the line, and the release, ends the
// operation with it.
void Operation_Ended(Snapshot& s) {
  // Port_Closed has to be applied before this helper, because port_open decides below whether
  // General_timer is expected to stop. After a release the port is still open, so that timer is
  // expected to keep running.
  for (auto* e : {Operating_Off, Transfer_Reset, Flags_Cleared, Enable_Connect, Remote_On}) e(s);
  s.op_code = 255;
  // The access check ends with the line only.
  if (!s.port_open) General_Off(s);
}

// The whole reset of a connected link, as the port-open branch of the
// disconnect and Link_Lost do it.
void Connection_Reset(Snapshot& s) {
  // Each effect sets its own fields and reads none, so the order within this list does not matter.
  // Request flags, buffers and the operation code are not covered; rows that need them add
  // Operation_Ended and Buffers_Emptied.
  for (auto* e : {Port_Closed, Caption, Not_Connected, Show_Connect, Enable_Connect, Ops_Off, Remote_On, No_Access,
                  Access_False, Handcheck_Off})
    e(s);
}

const std::string Can(1, CAN);
const std::string Enq(1, ENQ);
const std::string Time_Out = "!!! Remote Connection Time out. !!!";
const std::string Unplug = "         Unplugging RS-232 !!\r\n               Please Check.";

struct Row {
  std::string reset;
  bool open;
  std::function<void(Remote_Fixture&)> run;
  // Turns the snapshot of the busy link into the one expected after the reset.
  std::function<void(Snapshot&)> effects;
  int cans;  // CAN bytes the box receives
  // Empty when the reset is expected to stay silent.
  std::string message;
  bool settings_dialog = false;
};

// Calls the tick handler directly instead of advancing the clock, so the other timers that
// Make_Busy started do not fire along with it.
void Handcheck_Tick(Remote_Fixture& f) { f.engine().Time_handcheck_Timer(); }

}  // namespace

// Each row starts from the same busy state, applies its effects to a snapshot of it, runs the real
// reset and compares the two. Running every reset with the port open and closed shows which of
// them depend on the port and which do the same work either way.
TEST(RemoteResets, EachResetWithThePortOpenAndClosedHasTheEffectsOfTheComparison) {
  auto disconnect = [](Remote_Fixture& f) { f.link->cmdDisConnect_Click(); };
  auto lost = [](Remote_Fixture& f) { f.link->Link_Lost(); };
  auto connect = [](Remote_Fixture& f) { f.link->cmdConnect_Click(); };
  auto release = [](Remote_Fixture& f) { f.link->CmdUpDow_Click(4); };
  // Neither buffer is in this list, so after a time-out Tx_Buffer still holds "abc" and Rx_Buffer
  // "x". The rows that use it set Handcheck_Count to 29, which makes the next tick the thirtieth.
  auto timeout = [](Snapshot& s) {
    for (auto* e : {Port_Closed, Caption, Show_Connect, Not_Connected, Ops_Off, Remote_On, No_Access, Access_False,
                    Handcheck_Off, Operation_Ended})
      e(s);
  };
  // Make_Busy paints a connected link even when the port is closed. That is why Disconnect_Comport
  // with a closed port is expected to leave the caption and the "Connected at" text alone: that
  // branch ends the operation but does not reset the connection display.
  const std::vector<Row> rows = {
      {"Disconnect_Comport", true, disconnect,
       [](Snapshot& s) {
         Connection_Reset(s);
         Operation_Ended(s), Combo_Cleared(s), Buffers_Emptied(s);
       },
       1, ""},
      {"Disconnect_Comport", false, disconnect,
       [](Snapshot& s) { Operation_Ended(s), Combo_Cleared(s), Buffers_Emptied(s); }, 0, ""},
      {"Link_Lost", true, lost,
       [](Snapshot& s) {
         // Unlike Disconnect_Comport, a lost link keeps Combo_Typed and sends no CAN.
         Connection_Reset(s);
         Operation_Ended(s), Buffers_Emptied(s);
       },
       0, ""},
      {"Link_Lost", false, lost,
       [](Snapshot& s) {
         // The same effects as with the port open, since Link_Lost resets the display whether or
         // not there was a port to close.
         Connection_Reset(s);
         Operation_Ended(s), Buffers_Emptied(s);
       },
       0, ""},
      {"cmdConnect", true, connect,
       [](Snapshot& s) {
         // Show_Connect and Access_False are absent, so this row expects the visibility of the two
         // connect buttons and Remote_Access to stay as Make_Busy set them.
         for (auto* e : {Port_Closed, Caption, Not_Connected, Ops_Off, No_Access, Handcheck_Off, Operation_Ended}) e(s);
         s.tx = Can;
       },
       1, ""},
      // With the port closed the button opens the Communication Setting dialog.
      {"cmdConnect", false, connect, [](Snapshot&) {}, 0, "", true},
      {"keep-alive time-out", true, [](Remote_Fixture& f) { f.vars.Handcheck_Count = 29, Handcheck_Tick(f); }, timeout,
       0, Time_Out},
      {"keep-alive time-out", false, [](Remote_Fixture& f) { f.vars.Handcheck_Count = 29, Handcheck_Tick(f); }, timeout,
       0, Time_Out},
      {"keep-alive error", true,
       [](Remote_Fixture& f) {
         f.box.Drop_Line();
         // The tick raises the count from 4 to 5, the point at which the keep-alive sends its ENQ,
         // so the write meets the dropped line.
         f.vars.Handcheck_Count = 4;
         Handcheck_Tick(f);
       },
       // The vanished device: the reset of a lost link.
       [](Snapshot& s) { Connection_Reset(s), Operation_Ended(s), Buffers_Emptied(s); }, 0, Unplug},
      {"keep-alive error", false, [](Remote_Fixture& f) { f.vars.Handcheck_Count = 4, Handcheck_Tick(f); },
       [&](Snapshot& s) { timeout(s), s.tx = Enq; }, 0, "The port is not open."},
      {"release of access", true, release,
       [](Snapshot& s) {
         // The line stays open, so caption, "Connected at" text and button visibility are not
         // touched. The box gets two CANs: one written whole, the other sent by the pump from the
         // Tx_Buffer expected below.
         Ops_Off(s), No_Access(s), Access_False(s), Handcheck_Off(s), Operation_Ended(s);
         s.tx = Can;
       },
       2, ""},
      // With the port closed Remote only asks for a port.
      {"release of access", false, release, [](Snapshot&) {}, 0, "        Please Select Comport."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.reset + (row.open ? " with the port open" : " with the port closed"));
    Remote_Fixture f;
    ASSERT_TRUE(f.started) << Text(f.box.Error());
    if (row.open) {
      ASSERT_TRUE(f.Open_Port());
    }
    f.Settle();
    // Read after the Settle, so that a CAN from opening the port would not be counted against the
    // reset.
    const int cans_before = f.box.Can_Count();
    // Has to follow Open_Port, because connecting sets the same buttons and labels and would
    // overwrite the busy state.
    Make_Busy(f, 3);
    Snapshot expected = Take(f);
    row.effects(expected);
    // Announced before the reset runs, since the message appears during it.
    if (!row.message.empty()) f.ui.Expect_Message(QString::fromStdString(row.message));

    row.run(f);

    // Compared before the event loop is run again, so that port events cannot change Tx_Buffer
    // between the reset and the check.
    EXPECT_EQ(Describe(Take(f)), Describe(expected));
    EXPECT_EQ(f.link->Settings_Dialog() != nullptr, row.settings_dialog);
    // Waits for at least the expected number; after the Settle below, the exact count also catches
    // a CAN too many.
    if (row.cans > 0) {
      EXPECT_TRUE(f.Wait_For([&] { return f.box.Can_Count() - cans_before >= row.cans; }));
    }
    f.Settle();
    EXPECT_EQ(f.box.Can_Count() - cans_before, row.cans);
  }
}

// Here the device vanishes under a link that really has access, not one painted busy. Whichever
// way the reset starts, the user is told that the cable is unplugged, and the link must end closed
// and ready for a new connect.
TEST(RemoteResets, AResetThatMeetsAVanishedDeviceFinishesAndTheLinkCanStartAgain) {
  struct Row {
    std::string name;
    std::function<void(Remote_Fixture&)> run;
    std::string message;
  };
  const std::vector<Row> rows = {
      {"the watchdog during an upload",
       [](Remote_Fixture& f) {
         // The upload starts the watchdog, whose six ticks of one second fall due with the 6000 ms
         // below. The expected text is the one for an unplugged line, not the watchdog's
         // connection failure.
         f.link->CmdUpDow_Click(0);
         f.box.Drop_Line();
         f.Settle();
         f.clock->Advance(6000);
       },
       Unplug},
      {"Disconnect", [](Remote_Fixture& f) { f.box.Drop_Line(), f.Settle(), f.link->cmdDisConnect_Click(); }, Unplug},
      {"Link_Lost", [](Remote_Fixture& f) { f.box.Drop_Line(), f.Settle(), f.link->Link_Lost(); }, Unplug},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Remote_Fixture f;
    ASSERT_TRUE(f.started);
    ASSERT_TRUE(f.Open_Port());
    ASSERT_TRUE(f.Grant_Access());
    if (!row.message.empty()) f.ui.Expect_Message(QString::fromStdString(row.message));
    row.run(f);
    EXPECT_FALSE(f.link->Port().Is_Open());
    EXPECT_EQ(Text(f.frame().lbConnectting->text()), "Not Connected");
    EXPECT_TRUE(Shown(f.frame().cmdConnect));
    // An upload disables this button, so in the watchdog row it has to be enabled again by the
    // reset.
    EXPECT_TRUE(f.frame().cmdConnect->isEnabled());
    EXPECT_FALSE(f.vars.Remote_Access);
    // Set Comport works again.
    f.link->cmdConnect_Click();
    // With an open port the same click would disconnect instead of opening the dialog, so a dialog
    // here also shows that the link regards the port as closed.
    EXPECT_NE(f.link->Settings_Dialog(), nullptr);
  }
}
