// Faults of the box and of the user, in every operation, over the real port
// against the simulated box: each ends in its one message and, where it
// ends the link, leaves nothing running, nothing of a transfer on screen,
// and a link that nothing the box sends can start again without a click.
#include <gtest/gtest.h>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "link/remote_frame.h"
#include "settings/image_text.h"
#include "test_remote_fixture.h"

namespace {

enum class Op { Upload, Download, Set_Time, Load_History, Master_Reset, Access_Held };
enum class Fault { Silent, Device_Gone, Parity, Nak, Disconnect, Release };

const char* Op_Name(Op op) {
  switch (op) {
    case Op::Upload: return "upload";
    case Op::Download: return "download";
    case Op::Set_Time: return "SET TIME";
    case Op::Load_History: return "LOAD HISTORY";
    case Op::Master_Reset: return "MASTER RESET";
    case Op::Access_Held: return "access held";
  }
  return "";
}

const char* Fault_Name(Fault fault) {
  switch (fault) {
    case Fault::Silent: return "box silent";
    case Fault::Device_Gone: return "device gone";
    case Fault::Parity: return "?";
    case Fault::Nak: return "NAK";
    case Fault::Disconnect: return "Disconnect, then ACK and a record text";
    case Fault::Release: return "Remote, then ACK, a record text and ACK";
  }
  return "";
}

int Button_Of(Op op) {
  switch (op) {
    case Op::Upload: return 0;
    case Op::Download: return 1;
    case Op::Set_Time: return 2;
    case Op::Load_History: return 3;
    case Op::Master_Reset: return 5;
    case Op::Access_Held: return -1;
  }
  return -1;
}

const QString Fail = QString::fromLatin1(Connection_Fail_Message.data(), Connection_Fail_Message.size());
const QString Unplug = QString::fromLatin1(Unplug_Message.data(), Unplug_Message.size());
const QString Parity = QString::fromLatin1(Parity_Message.data(), Parity_Message.size());
const QString Time_Out = QString::fromLatin1(Time_Out_Message.data(), Time_Out_Message.size());
const QString Refused = QString::fromLatin1(Set_Time_Refused_Message.data(), Set_Time_Refused_Message.size());

// What the Parts call for: the message (empty: none) and whether the line
// is closed afterwards.
struct Outcome {
  QString message;
  bool closed = true;
};

Outcome Expected(Op op, Fault fault) {
  switch (fault) {
    case Fault::Silent:
      // LOAD HISTORY and MASTER RESET wait without a time limit.
      if (op == Op::Load_History || op == Op::Master_Reset) return {QString(), false};
      return {op == Op::Access_Held ? Time_Out : Fail, true};
    case Fault::Device_Gone: return {Unplug, true};
    case Fault::Parity: return {Parity, true};
    case Fault::Nak:
      // A transfer takes a NAK as any other character; the watchdog ends it.
      if (op == Op::Set_Time) return {Refused, false};
      return {Fail, true};
    case Fault::Disconnect: return {QString(), true};
    case Fault::Release:
      // Remote is disabled while a transfer runs: the watchdog ends it.
      if (op == Op::Upload || op == Op::Download) return {Fail, true};
      return {QString(), false};
  }
  return {};
}

// The time the link is given after the fault: the watchdog's six ticks,
// or the keep-alive's thirty.
long Wait_After(Op op, Fault fault) {
  if (fault == Fault::Silent && op == Op::Access_Held) return 30000;
  return 6000;
}

}  // namespace

TEST(LinkFaults, EachFaultInEachOperationEndsInItsMessageAndStartsNothingUnasked) {
  const Firmware_Profile r12{"V1400", "R12"};
  for (Op op : {Op::Upload, Op::Download, Op::Set_Time, Op::Load_History, Op::Master_Reset, Op::Access_Held}) {
    for (Fault fault :
         {Fault::Silent, Fault::Device_Gone, Fault::Parity, Fault::Nak, Fault::Disconnect, Fault::Release}) {
      SCOPED_TRACE(std::string(Op_Name(op)) + ", " + Fault_Name(fault));
      Remote_Fixture f(r12);
      ASSERT_TRUE(f.started) << Text(f.box.Error());
      // What an upload would bring, and what the box could be sent.
      Settings_Model boxed = Model_For(r12, 5);
      f.box.Set_Image(Build_Image(boxed, r12, f.image_flags));
      const Settings_Model before = f.model;
      ASSERT_TRUE(f.Open_Port());
      ASSERT_TRUE(f.Grant_Access());
      // From here on the box answers only what the fault sends.
      f.box.Faults().silence = true;
      if (Button_Of(op) >= 0) {
        f.link->CmdUpDow_Click(Button_Of(op));
        ASSERT_TRUE(f.Wait_For([&] { return f.vars.Tx_Buffer.empty(); }));
      }
      f.Settle();
      f.Take_Received();

      // What a box could still send: an ACK, a record text and an ACK.
      auto Answer_Unasked = [&] {
        const std::string text = Record_Text_Of(Model_For(r12, 7), r12);
        f.box.Send_Unasked(QByteArray(1, ACK) + QByteArray(text.data(), static_cast<qsizetype>(text.size())) +
                           QByteArray(1, ACK));
        f.Settle(100);
        f.clock->Advance(6000);
        f.Settle();
      };
      const Outcome expected = Expected(op, fault);
      if (!expected.message.isEmpty()) f.ui.Expect_Message(expected.message);
      switch (fault) {
        case Fault::Silent: break;
        case Fault::Device_Gone: f.box.Drop_Line(); break;
        case Fault::Parity: f.box.Send_Unasked(QByteArray(1, Parity_Error_Char)); break;
        case Fault::Nak: f.box.Send_Unasked(QByteArray(1, NAK)); break;
        case Fault::Disconnect: f.frame().cmdDisConnect->click(); break;
        case Fault::Release: f.frame().CmdUpDow[4]->click(); break;
      }
      // A vanished device is noticed well within a second.
      if (fault == Fault::Device_Gone) {
        EXPECT_TRUE(f.Wait_For([&] { return !f.link->Port().Is_Open(); }, 1000));
      }
      f.Settle();
      f.clock->Advance(Wait_After(op, fault));
      f.Settle();

      EXPECT_EQ(f.ui.messages().size(), expected.message.isEmpty() ? 0u : 1u);
      EXPECT_EQ(!f.link->Port().Is_Open(), expected.closed);
      EXPECT_EQ(f.window.register_picks, fault == Fault::Parity ? std::vector<int>{0} : std::vector<int>{});
      if (expected.closed) {
        EXPECT_EQ(f.vars.Operation_Code, 255);
        EXPECT_EQ(Text(f.frame().lbConnectting->text()), "Not Connected");
        EXPECT_FALSE(f.engine().Operation_Running());
        EXPECT_FALSE(f.engine().Timer_Operating().Is_Active());
        EXPECT_FALSE(f.engine().Time_handcheck().Is_Active());
        EXPECT_FALSE(f.engine().General_timer().Is_Active());
        EXPECT_TRUE(f.frame().CmdUpDow[4]->isEnabled());
        EXPECT_TRUE(f.frame().cmdConnect->isEnabled());
      }
      // Released: the line stays open, and no operation is left waiting.
      if (fault == Fault::Release && !expected.closed) {
        EXPECT_EQ(f.vars.Operation_Code, 255);
        EXPECT_EQ(Text(f.frame().lbRemoteAccess->text()), "No Access");
        EXPECT_FALSE(f.engine().Operation_Running());
        EXPECT_FALSE(f.engine().Timer_Operating().Is_Active());
        EXPECT_FALSE(f.engine().Time_handcheck().Is_Active());
        EXPECT_TRUE(f.frame().CmdUpDow[4]->isEnabled());
        // The late answer of the released operation finishes nothing.
        Answer_Unasked();
        EXPECT_FALSE(f.vars.Remote_Access);
        EXPECT_FALSE(f.engine().Operation_Running());
        EXPECT_TRUE(f.ui.messages().empty());
      }
      EXPECT_FALSE(Shown(f.frame().Label64[0]));
      EXPECT_FALSE(Shown(f.frame().Label64[1]));
      EXPECT_FALSE(Shown(f.frame().vbalProgressBar1));

      // After a new connect the box's ACK and record text, unasked,
      // start nothing.
      if (expected.closed && fault != Fault::Device_Gone) {
        ASSERT_TRUE(f.Open_Port());
        f.Settle();
        Answer_Unasked();
        EXPECT_FALSE(f.vars.Remote_Access);
        EXPECT_FALSE(f.engine().Operation_Running());
        EXPECT_EQ(f.ui.messages().size(), expected.message.isEmpty() ? 0u : 1u);
      }
      // No byte of the image went, no setting changed, no file was
      // written.
      EXPECT_EQ(f.Take_Received().find('$'), std::string::npos);
      EXPECT_EQ(f.box.Download_Count(), 0);
      EXPECT_EQ(f.model, before);
      EXPECT_EQ(f.window.loads, 0);
      EXPECT_TRUE(f.ui.dialogs().empty());
      EXPECT_FALSE(QFile::exists(QString::fromStdString(f.engine().Upload_Capture_File())));
    }
  }
}
