// The link engine against a recording port, a hand-stepped clock and a
// stand-in window.
#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include "link/link_files.h"
#include "link_doubles.h"
#include "settings/image_text.h"

namespace {

// The reply constants are built as one-character strings with the count constructor, so they can
// be joined to text and compared whole with what the port recorded.
const std::string Ack(1, ACK);
const std::string Nak(1, NAK);
const std::string Can(1, CAN);

// Drops the titles, so a test that compares these texts checks the number, order and wording of
// the messages but not their captions.
std::vector<std::string> Texts(const std::vector<Message>& messages) {
  std::vector<std::string> out;
  for (const auto& m : messages) out.push_back(m.text);
  return out;
}

// A file that cannot be opened gives a marker text instead of an empty string, so a file that was
// never written cannot pass for an empty one.
std::string Read_File(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return "<missing>";
  return f.readAll().toStdString();
}

// Brings a fresh fixture into a state the way the window and the box would.
void Enter(Link_Fixture& f, Link_State s) {
  // Each case that starts an operation first needs granted access, then the click's own call, then
  // Pump, so that the command has left Tx_Buffer before the reply under test arrives.
  switch (s) {
    case Link_State::Access_Pending: f.engine->Remote_Click(); break;
    case Link_State::Access_Granted: f.Grant_Access(); break;
    case Link_State::Uploading:
      f.Grant_Access();
      f.engine->Upload_Settings();
      f.Pump();
      break;
    case Link_State::Download_Pending:
      f.Grant_Access();
      f.engine->Download_Settings();
      f.Pump();
      break;
    case Link_State::Setting_Time:
      f.Grant_Access();
      f.engine->Set_Box_Time({"03", "05", "11", "14", "07", "09"});
      f.Pump();
      break;
    case Link_State::Loading_History:
      f.Grant_Access();
      f.engine->Load_History();
      f.Pump();
      break;
    case Link_State::Master_Resetting:
      f.Grant_Access();
      f.engine->Master_Reset();
      f.Pump();
      break;
    case Link_State::Baud_Scanning:
      // The scan is set up by hand because no single engine call here starts it: the variables are
      // put as during a scan, the access request is written whole, and only then is the scan
      // started.
      f.vars.Remote_Access = false;
      f.vars.Operation_Code = 0;
      f.vars.Scan_Mode = true;
      f.engine->Write_Whole(f.vars.Access_Request);
      f.engine->BaudRateScan().Start();
      break;
    default:  // Port_Open: the port open, nothing requested
      break;
  }
  // Forgets what the setup itself sent, such as the access request or a command, so that the
  // caller sees only the reaction to the next byte.
  f.port.written.clear();
}

// One reply in one state: the state before, the byte received, and the state, port output and
// message that must follow. An empty message means that no message box may appear.
struct Receive_Row {
  Link_State from;
  char byte;
  Link_State to;
  std::string written;
  std::string message;
};

const std::string Fail(Connection_Fail_Message);
const std::string Parity(Parity_Message);

}  // namespace

// Walks the whole table of states and replies. A parity mark closes the port with a CAN in each
// state but the baud scan. A NAK does so while access is pending or held, in a history load and in
// a master reset; SET TIME reports it as a refusal and keeps the port open, and the other states
// ignore it.
TEST(LinkReceive, EachStateTakesEachReplyByThePrecedence) {
  using S = Link_State;
  // For each state the replies come in the same order: ACK, NAK, '?', FF and a plain letter. FF
  // and 'A' matter only to a master reset, where they count as its failure; a new state needs all
  // five rows.
  const std::vector<Receive_Row> rows = {
      {S::Access_Pending, ACK, S::Access_Granted, "", ""},
      {S::Access_Pending, NAK, S::Port_Closed, Can, Fail},
      {S::Access_Pending, '?', S::Port_Closed, Can, Parity},
      {S::Access_Pending, FF, S::Access_Pending, "", ""},
      {S::Access_Pending, 'A', S::Access_Pending, "", ""},
      {S::Access_Granted, ACK, S::Access_Granted, "", ""},
      {S::Access_Granted, NAK, S::Port_Closed, Can, Fail},
      {S::Access_Granted, '?', S::Port_Closed, Can, Parity},
      {S::Access_Granted, FF, S::Access_Granted, "", ""},
      {S::Access_Granted, 'A', S::Access_Granted, "", ""},
      {S::Uploading, ACK, S::Uploading, "", ""},
      {S::Uploading, NAK, S::Uploading, "", ""},
      {S::Uploading, '?', S::Port_Closed, Can, Parity},
      {S::Uploading, FF, S::Uploading, "", ""},
      {S::Uploading, 'A', S::Uploading, "", ""},
      {S::Download_Pending, ACK, S::Downloading, "$", ""},
      {S::Download_Pending, NAK, S::Download_Pending, "", ""},
      {S::Download_Pending, '?', S::Port_Closed, Can, Parity},
      {S::Download_Pending, FF, S::Download_Pending, "", ""},
      {S::Download_Pending, 'A', S::Download_Pending, "", ""},
      {S::Setting_Time, ACK, S::Port_Open, "", std::string(Set_Time_Done_Message)},
      {S::Setting_Time, NAK, S::Port_Open, "", std::string(Set_Time_Refused_Message)},
      {S::Setting_Time, '?', S::Port_Closed, Can, Parity},
      {S::Setting_Time, FF, S::Setting_Time, "", ""},
      {S::Setting_Time, 'A', S::Setting_Time, "", ""},
      {S::Loading_History, ACK, S::Port_Open, "", ""},
      {S::Loading_History, NAK, S::Port_Closed, Can, Fail},
      {S::Loading_History, '?', S::Port_Closed, Can, Parity},
      {S::Loading_History, FF, S::Loading_History, "", ""},
      {S::Loading_History, 'A', S::Loading_History, "", ""},
      {S::Master_Resetting, ACK, S::Port_Open, "", std::string(Master_Reset_Done_Message)},
      {S::Master_Resetting, NAK, S::Port_Closed, Can, Fail},
      {S::Master_Resetting, '?', S::Port_Closed, Can, Parity},
      {S::Master_Resetting, FF, S::Port_Open, "", std::string(Master_Reset_Fail_Message)},
      {S::Master_Resetting, 'A', S::Port_Open, "", std::string(Master_Reset_Fail_Message)},
      {S::Baud_Scanning, ACK, S::Access_Granted, "", ""},
      {S::Baud_Scanning, NAK, S::Baud_Scanning, "", ""},
      {S::Baud_Scanning, '?', S::Baud_Scanning, "", ""},
      {S::Baud_Scanning, FF, S::Baud_Scanning, "", ""},
      {S::Baud_Scanning, 'A', S::Baud_Scanning, "", ""},
      {S::Port_Open, ACK, S::Port_Open, "", ""},
      {S::Port_Open, NAK, S::Port_Open, "", ""},
      {S::Port_Open, '?', S::Port_Closed, Can, Parity},
      {S::Port_Open, FF, S::Port_Open, "", ""},
      {S::Port_Open, 'A', S::Port_Open, "", ""},
  };
  for (const auto& row : rows) {
    // A new fixture for each row, because a reply changes the variables, the timers and the port,
    // and any of these would colour the next row.
    Link_Fixture f;
    Enter(f, row.from);
    SCOPED_TRACE(testing::Message() << "from state " << static_cast<int>(row.from) << ", byte "
                                    << static_cast<int>(row.byte));
    // Checks that Enter really reached the starting state; without it, a row that expects no
    // change could pass from the wrong state.
    ASSERT_EQ(f.engine->State(), row.from);
    f.Feed(std::string(1, row.byte));
    EXPECT_EQ(f.engine->State(), row.to);
    EXPECT_EQ(f.port.written, row.written);
    EXPECT_EQ(Texts(f.host.messages),
              row.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{row.message});
    // Only the parity error moves the register list, to its first entry.
    EXPECT_EQ(f.host.register_picks, row.message == Parity ? std::vector<int>{0} : std::vector<int>{});
    // The ACK is what ends a scan: the timer stops and the host is told once, so that the window
    // can leave its scan display.
    if (row.from == S::Baud_Scanning && row.byte == ACK) {
      EXPECT_EQ(f.host.scans_ended, 1);
      EXPECT_FALSE(f.engine->BaudRateScan().Is_Active());
    }
  }
}

// Operation_Code 0 holds Tx_Buffer back unless one of the three request flags is set, while 255, 1
// and 2 let it go. Each flag is tried alone, so that none can hide behind another.
TEST(LinkSend, TheGateOpensForEveryOperationButPlainAccess) {
  struct Row {
    int op;
    bool set_time, history, master_reset;
    bool sends;
  };
  const std::vector<Row> rows = {
      {255, false, false, false, true}, {0, false, false, false, false}, {0, true, false, false, true},
      {0, false, true, false, true},    {0, false, false, true, true},   {1, false, false, false, true},
      {2, false, false, false, true},
  };
  for (const auto& row : rows) {
    Link_Fixture f;
    SCOPED_TRACE(testing::Message() << "Operation_Code " << row.op << " flags " << row.set_time << row.history
                                    << row.master_reset);
    f.vars.Operation_Code = row.op;
    f.vars.SetTime_Request = row.set_time;
    f.vars.History_Request = row.history;
    f.vars.MasterReset_Request = row.master_reset;
    f.vars.Tx_Buffer = "XY";
    f.engine->Port_Send_Event();
    EXPECT_EQ(f.engine->Send_Gate(), row.sends);
    // One send event moves exactly one character from the front of Tx_Buffer to the port: "XY"
    // leaves "Y" behind. A closed gate must leave the buffer as it was, not drop its text.
    EXPECT_EQ(f.port.written, row.sends ? "X" : "");
    EXPECT_EQ(f.vars.Tx_Buffer, row.sends ? "Y" : "XY");
  }
}

// A whole write goes to the port at once but also leaves its text in Tx_Buffer. At access the gate
// is closed, so that copy stays there. The release sets Operation_Code to 255, which opens the
// gate, and the CAN left in the buffer goes out a second time.
TEST(LinkSend, WholeWritesAtAccessStayUnsentAndTheReleaseSendsCANTwice) {
  Link_Fixture f;
  f.engine->Remote_Click();
  EXPECT_EQ(f.Take_Written(), Test_Access_Request);
  f.engine->Port_Send_Event();
  EXPECT_EQ(f.Take_Written(), "");  // the request stays in Tx_Buffer, unsent
  f.Feed(Ack);
  // The ACK alone does not settle the access; the check that runs one General_Timer_Interval after
  // the click must also pass before the release is tried.
  f.clock.Advance(General_Timer_Interval);
  ASSERT_EQ(f.engine->State(), Link_State::Access_Granted);

  f.engine->Remote_Click();  // release
  EXPECT_EQ(f.Take_Written(), Can);
  f.engine->Port_Send_Event();
  EXPECT_EQ(f.Take_Written(), Can);
  // The third event finds the buffer empty, which shows that the CAN goes out twice and no more.
  f.engine->Port_Send_Event();
  EXPECT_EQ(f.Take_Written(), "");
  EXPECT_EQ(f.engine->State(), Link_State::Port_Open);
  EXPECT_EQ(f.vars.Operation_Code, 255);
  EXPECT_EQ(f.host.display.lbRemoteAccess, "No Access");
  // A keep-alive still running after the release would go on asking the box and later report a
  // time-out on a link that nobody holds.
  EXPECT_FALSE(f.engine->Time_handcheck().Is_Active());
}

// A firmware pair and the length of the record text its layout must give.
struct Layout_Case {
  Firmware_Profile profile;
  std::size_t record_text_length;
};

// The lengths are written out, not computed, so that a change to a layout shows up here even when
// building and decoding change together and still agree with each other.
const std::vector<Layout_Case> Layout_Cases = {
    {{"V1400", "R1"}, 4740},  {{"V1400", "R6"}, 4779},  {{"V1400", "R7"}, 4797},
    {{"V1400", "R12"}, 4799}, {{"V1300", "R14"}, 4513}, {{"V1310", "R26"}, 4552},
};

// Follows a download from the command through the ACK to the last character. The ACK itself sends
// the leading "$", and each later send event brings at most one more character, so the test can
// watch the bar between characters.
TEST(LinkDownload, SendsTheRecordTextOfTheModelAndStepsTheBarPer51Characters) {
  for (const auto& c : Layout_Cases) {
    SCOPED_TRACE(c.profile.Pair());
    Link_Fixture f(c.profile);
    const std::string expected = Record_Text_Of(f.model, c.profile);
    ASSERT_EQ(expected.size(), c.record_text_length);

    f.Grant_Access();
    f.engine->Download_Settings();
    EXPECT_TRUE(f.host.display.Label64_Visible[0]);
    f.Pump();
    EXPECT_EQ(f.Take_Written(), Download_Command_Text);
    EXPECT_EQ(f.vars.Operation_Code, 2);
    EXPECT_FALSE(f.vars.Download_Request);
    EXPECT_TRUE(f.engine->Timer_Operating().Is_Active());

    f.Feed(Ack);
    EXPECT_EQ(f.port.written, "$");
    EXPECT_FALSE(f.engine->Timer_Operating().Is_Active());  // the image goes without a watchdog
    std::vector<int> steps;
    // The events are sent one by one, not through Pump, because Pump would run to the end and the
    // bar's values in between would be lost.
    while (f.vars.Download_Sending) {
      const std::size_t before = f.port.written.size();
      f.engine->Port_Send_Event();
      ASSERT_LE(f.port.written.size(), before + 1);  // one character per send event
      const int value = f.host.display.Progress_Value;
      // Notes a value only when it changes, and not the 0 the bar starts from. After the event
      // that ends the transfer the bar is already back at 0, so that reading is left out.
      if (f.vars.Download_Sending && (steps.empty() ? value != 0 : value != steps.back())) {
        steps.push_back(value);
        EXPECT_EQ(f.host.display.Progress_Text, std::to_string(value) + "%");
      }
    }
    EXPECT_EQ(f.port.written, expected);
    std::vector<int> every_step;
    // A text of 4740 characters gives 4739 / 51 = 92 steps and one of 4799 gives 4798 / 51 = 94.
    // The list must match in full, so a skipped or repeated percentage fails.
    for (int i = 1; i <= static_cast<int>((expected.size() - 1) / 51); ++i) every_step.push_back(i);
    EXPECT_EQ(steps, every_step);
    EXPECT_EQ(f.host.results, std::vector<std::string>{"Download Completed."});
    EXPECT_FALSE(f.host.display.Progress_Visible);
    EXPECT_EQ(f.host.display.Progress_Value, 0);
    EXPECT_FALSE(f.host.display.Label64_Visible[0]);
    EXPECT_EQ(f.engine->State(), Link_State::Port_Open);
    EXPECT_TRUE(f.vars.Download_Done);
    EXPECT_EQ(f.vars.Operation_Code, 2);
    // The send event can still come after the end of the image; it must not show the result a
    // second time.
    f.engine->Port_Send_Event();
    EXPECT_EQ(f.host.results.size(), 1u);  // finished once
  }
}

TEST(LinkDownload, FirstACKAfterTheImageIsSwallowedAndASecondSendsItAgain) {
  Link_Fixture f({"V1324", "R20"});
  // The first number is the DVR type, the others are list positions counted from 0, with -1 for no
  // selection. For type 2 the destination is the third of them, so 4 becomes 5, kept as the hex
  // text "05".
  f.host.dvr = {2, {-1, -1, 4, -1}};
  f.model.HIST_SRC_ID = "07";
  f.Grant_Access();
  f.engine->Download_Settings();
  f.Pump();
  f.Feed(Ack);
  f.Pump();
  ASSERT_EQ(f.host.results.size(), 1u);
  // The DVR pick of the page went into the image: type 2, destination 5,
  // the source kept (its box has no selection).
  EXPECT_EQ(f.model.HIST_REG, "02");
  EXPECT_EQ(f.model.HIST_DEST_ID, "05");
  EXPECT_EQ(f.model.HIST_SRC_ID, "07");
  const std::string first = f.Take_Written();
  EXPECT_EQ(first.substr(first.size() - 1), "#");

  // For type 1 the destination is the first position: 9 becomes 10, which is "0A" in hex.
  f.host.dvr = {1, {9, 10, -1, -1}};
  f.Feed(Ack);
  EXPECT_EQ(f.Take_Written(), "");
  // The swallowed ACK only clears Download_Done, and with it the reason to swallow the next one;
  // that is why the second ACK starts the image again.
  EXPECT_FALSE(f.vars.Download_Done);
  EXPECT_EQ(f.model.HIST_REG, "01");  // copied also on the swallowed ACK
  EXPECT_EQ(f.model.HIST_DEST_ID, "0A");

  f.Feed(Ack);
  f.Pump();
  // The expected text is built after the pick was copied into the model, so the repeated image
  // must carry the new DVR values and not those of the first run.
  EXPECT_EQ(f.Take_Written(), Record_Text_Of(f.model, f.profile));
  EXPECT_EQ(f.host.results.size(), 2u);
}

// Feeds the image of another model through the port and expects the fixture's model to become
// equal to it, with the raw capture kept on disk.
TEST(LinkUpload, DecodesTheCaptureWritesTheCaptureFileAndCountsCapturedCharacters) {
  for (const auto& c : Layout_Cases) {
    SCOPED_TRACE(c.profile.Pair());
    Link_Fixture f(c.profile);
    const Settings_Model boxed = Model_For(c.profile, 3);
    // If both models were equal from the start, the comparison after the upload would prove
    // nothing.
    ASSERT_NE(boxed, f.model);
    const std::string text = Record_Text_Of(boxed, c.profile);

    f.Grant_Access();
    f.engine->Upload_Settings();
    f.Pump();
    EXPECT_EQ(f.Take_Written(), Upload_Command_Text);
    f.Feed("/LU\r\n");  // an echo before the first "$" is dropped
    std::vector<int> steps;
    for (char ch : text) {
      f.Feed(std::string(1, ch));
      const int value = f.host.display.Progress_Value;
      // Readings stop once a result is shown, since the bar is reset by then and its 0 would not
      // be a step.
      if (f.host.results.empty() && value != 0 && (steps.empty() || value != steps.back())) steps.push_back(value);
    }
    std::vector<int> every_step;
    // The count runs two short of the text here: 4740 characters give 4738 / 51 = 92 steps.
    for (int i = 1; i <= static_cast<int>((text.size() - 2) / 51); ++i) every_step.push_back(i);
    EXPECT_EQ(steps, every_step);

    EXPECT_EQ(f.model, boxed);
    EXPECT_EQ(f.host.loads, 1);
    EXPECT_EQ(f.host.results, std::vector<std::string>{"Upload Completed."});
    EXPECT_TRUE(f.host.messages.empty());
    EXPECT_TRUE(f.flags.Image_Loaded);
    EXPECT_FALSE(f.flags.Skip_Reg_Reload);
    EXPECT_TRUE(f.flags.Settings_Loaded);
    EXPECT_FALSE(f.engine->Timer_Operating().Is_Active());
    EXPECT_EQ(f.engine->State(), Link_State::Port_Open);
    EXPECT_EQ(f.vars.Operation_Code, 1);
    EXPECT_FALSE(f.host.display.Progress_Visible);
    EXPECT_FALSE(f.host.display.Label64_Visible[1]);
    // The file holds the captured text and one line end. The echo fed before the "$" must not be
    // in it.
    EXPECT_EQ(Read_File(QString::fromStdString(f.engine->Upload_Capture_File())), text + "\r\n");
    EXPECT_NE(f.engine->Upload_Capture_File().find("/" + c.profile.Firmware_Version + "/upload.bin"),
              std::string::npos);
  }
}

// Each row reaches the "#" that ends a capture, so the refusal comes from the reader and not from
// the watchdog. The user gets the reader's message and the "Upload Incompleted." result, the
// window is not reloaded, and the link stays open.
TEST(LinkUpload, RefusedImagesLeaveTheModelAndRestoreTheFlags) {
  const Firmware_Profile r12{"V1400", "R12"};
  const std::string good = Record_Text_Of(Model_For(r12, 3), r12);
  struct Row {
    const char* what;
    std::string text;
    std::string reader_message;
  };
  const std::vector<Row> rows = {
      {"foreign layout", Record_Text_Of(Model_For({"V1300", "R14"}, 3), {"V1300", "R14"}),
       std::string(Not_Compatible_Message)},
      // The capture always ends at a "#", so a short image is a wrong one.
      {"cut off before its end record", good.substr(0, 2000) + "#", std::string(Not_Compatible_Message)},
      {"a record too short", good.substr(0, 100) + good.substr(101), std::string(Not_Compatible_Message)},
      {"no records", "$#", std::string(Not_Compatible_Message)},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    Link_Fixture f(r12);
    const Settings_Model before = f.model;
    f.Grant_Access();
    f.engine->Upload_Settings();
    f.Pump();
    // The third row drops the single character at position 100, so the text is one short from that
    // record on although its beginning and end are intact.
    f.Feed(row.text);
    EXPECT_EQ(f.model, before);
    EXPECT_EQ(f.host.loads, 0);
    EXPECT_EQ(Texts(f.host.messages), std::vector<std::string>{row.reader_message});
    EXPECT_EQ(f.host.results, std::vector<std::string>{"Upload Incompleted."});
    EXPECT_TRUE(f.flags.Image_Loaded);
    EXPECT_FALSE(f.flags.Skip_Reg_Reload);
    EXPECT_FALSE(f.engine->Timer_Operating().Is_Active());
    EXPECT_EQ(f.engine->State(), Link_State::Port_Open);
  }
}

// The image is decoded from the characters in memory and not read back from the file, so a disk
// error costs only the capture file and is reported with its path.
TEST(LinkUpload, AFailedCaptureWriteIsReportedAndTheCaptureStillDecoded) {
  Link_Fixture f;
  // A file where the family's folder should be: the capture cannot be written.
  QFile blocker(f.dir.filePath("data"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const Settings_Model boxed = Model_For(f.profile, 9);
  f.Grant_Access();
  f.engine->Upload_Settings();
  f.Pump();
  f.Feed(Record_Text_Of(boxed, f.profile));
  EXPECT_EQ(f.model, boxed);
  ASSERT_EQ(f.host.messages.size(), 1u);
  EXPECT_NE(f.host.messages[0].text.find(f.engine->Upload_Capture_File()), std::string::npos);
  EXPECT_EQ(f.host.results, std::vector<std::string>{"Upload Completed."});
}

TEST(LinkUpload, ACutOffCaptureNeverContinuesIntoTheNextUpload) {
  Link_Fixture f;
  const std::string text = Record_Text_Of(Model_For(f.profile, 4), f.profile);
  f.Grant_Access();
  f.engine->Upload_Settings();
  f.Pump();
  f.port.written.clear();
  f.Feed(text.substr(0, 700));
  // The watchdog gives up at its sixth tick without a character.
  f.clock.Advance(6 * Timer_Operating_Interval);  // the box fell silent
  EXPECT_EQ(Texts(f.host.messages), std::vector<std::string>{Fail});
  EXPECT_EQ(f.engine->State(), Link_State::Port_Closed);
  EXPECT_EQ(f.port.written, "");  // no CAN on a time-out

  f.host.messages.clear();
  // The time-out closed the port, and the recording port stays closed until it is opened by hand,
  // as a new connect would do.
  f.port.open = true;
  f.Grant_Access();
  f.engine->Upload_Settings();
  f.Pump();
  // Were the 700 characters of the first try still in the buffer, this text would follow them and
  // the image would be refused.
  f.Feed(text);
  EXPECT_EQ(f.host.results, std::vector<std::string>{"Upload Completed."});
  EXPECT_EQ(f.model, Model_For(f.profile, 4));
}

// A box that never sends the end mark must not fill the memory: past its limit the capture or the
// history ends like a failed connection, with a CAN, a closed port and the model untouched.
TEST(LinkLimits, AnEndlessCaptureOrHistoryEndsTheOperation) {
  for (const bool history : {false, true}) {
    SCOPED_TRACE(history ? "history" : "upload");
    Link_Fixture f;
    const Settings_Model before = f.model;
    f.Grant_Access();
    if (history)
      f.engine->Load_History();
    else
      f.engine->Upload_Settings();
    f.Pump();
    f.port.written.clear();
    f.Feed("$");
    // Most of the bound as if received; the last characters go through the port.
    std::string& buffer = history ? f.vars.History_Text : f.vars.Xfer_Buffer;
    buffer.resize((history ? History_Text_Limit : Upload_Capture_Limit) - 10, '0');
    // These ten bring the buffer exactly to its limit, which is still allowed; the two characters
    // fed afterwards go past it and end the operation.
    f.Feed(std::string(10, '0'));
    EXPECT_EQ(f.engine->State(), history ? Link_State::Loading_History : Link_State::Uploading);
    EXPECT_TRUE(f.host.messages.empty());
    f.Feed("00");
    EXPECT_EQ(f.engine->State(), Link_State::Port_Closed);
    EXPECT_EQ(f.port.written, Can);
    EXPECT_EQ(Texts(f.host.messages), std::vector<std::string>{Fail});
    EXPECT_TRUE(f.host.results.empty());
    EXPECT_EQ(f.model, before);
    EXPECT_TRUE(f.vars.Xfer_Buffer.empty());
  }
}

TEST(LinkHistory, IsSavedWithItsMarkAndLineEndsWhereTheUserSays) {
  Link_Fixture f;
  const QString chosen = f.dir.filePath("mine.txt");
  f.host.history_answers.push_back(chosen.toStdString());
  f.Grant_Access();
  f.engine->Load_History();
  f.Pump();
  EXPECT_EQ(f.Take_Written(), History_Command);
  // The literal is split after \x7f because a hex escape takes in all hex digits that follow:
  // "\x7f02" would be read as one escape, not as the character 7F and the text "02".
  f.Feed(
      "01/02 SALE 1.00\r\n\x7f"
      "02/02 VOID\r\n");
  EXPECT_FALSE(f.vars.Remote_Access);  // each history character drops it
  EXPECT_EQ(f.host.display.lbRemoteAccess, "ACCESS");
  f.Feed(Ack);
  // The file is the mark "ORXH" with a line end, the history unchanged, and one more line end; as
  // the history already ends in one, two stand at the end.
  EXPECT_EQ(Read_File(chosen),
            "ORXH\r\n01/02 SALE 1.00\r\n\x7f"
            "02/02 VOID\r\n\r\n");
  EXPECT_EQ(f.host.history_suggestions, std::vector<std::string>{f.engine->History_Default_File()});
  EXPECT_EQ(f.engine->State(), Link_State::Port_Open);
  EXPECT_EQ(f.host.display.lbRemoteAccess, "No Access");
  EXPECT_TRUE(f.host.messages.empty());
}

// A folder whose name is not UTF-8 is shown with U+FFFD; a history file
// picked in it is refused, not written into a new folder of the name shown.
TEST(LinkHistory, AFolderNameThatIsNotUtf8IsNotMadeAnew) {
  QTemporaryDir dir;
  // A lone byte FC is not valid UTF-8, so the name decoded from this path no longer encodes to the
  // same bytes and points to a folder that does not exist. The folder is therefore made with mkdir
  // from the raw bytes.
  const QByteArray folder = QFile::encodeName(dir.path()) + "/m\xfcnchen";
  ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
  const QString shown = QFile::decodeName(folder);
  // The returned text is the reason for a failure; an empty one means the file was written.
  const std::string reason = Write_Whole_File((shown + "/History.txt").toStdString(), "ORXH\r\n");
  EXPECT_NE(reason.find("UTF-8"), std::string::npos) << reason;
  EXPECT_FALSE(QFileInfo::exists(shown));
  ::rmdir(folder.constData());
}

TEST(LinkHistory, AFailedWriteIsReportedAndOfferedAgainAndCancelNeverReplacesAFile) {
  Link_Fixture f;
  const std::string blocked = f.dir.filePath("blocked").toStdString();
  {
    QFile b(QString::fromStdString(blocked));
    ASSERT_TRUE(b.open(QIODevice::WriteOnly));
  }
  // No folder can exist below a plain file, so writing to this path fails for any user, even one
  // whom file permissions do not stop.
  const std::string under_a_file = blocked + "/history.txt";
  const std::string default_file = f.engine->History_Default_File();
  ASSERT_EQ(Write_Whole_File(default_file, "older"), "");

  // The first answer leads to the failed write, the second is Cancel. The history is still kept
  // after Cancel, but since the default file already exists it goes beside it under a numbered
  // name.
  f.host.history_answers = {under_a_file, std::nullopt};
  f.Grant_Access();
  f.engine->Load_History();
  f.Pump();
  f.Feed("TEXT");
  f.Feed(Ack);
  ASSERT_EQ(f.host.messages.size(), 1u);
  EXPECT_NE(f.host.messages[0].text.find(under_a_file), std::string::npos);
  EXPECT_EQ(f.host.history_suggestions.size(), 2u);  // offered again after the failure
  EXPECT_EQ(Read_File(QString::fromStdString(default_file)), "older");
  const QString beside = f.dir.filePath("docs/History (2).txt");
  EXPECT_EQ(Read_File(beside), "ORXH\r\nTEXT\r\n");
}

// With no answer queued the dialog counts as cancelled, and as no default file exists yet the text
// goes there under its plain name.
TEST(LinkHistory, AnEmptyHistoryGivesTheMarkAndTwoLineEnds) {
  Link_Fixture f;
  f.Grant_Access();
  f.engine->Load_History();
  f.Pump();
  f.Feed(Ack);
  EXPECT_EQ(Read_File(QString::fromStdString(f.engine->History_Default_File())), "ORXH\r\n\r\n");
}

TEST(LinkOrder, CharactersArrivingWhileABoxIsOpenWaitAndFollowInOrder) {
  Link_Fixture f;
  f.Grant_Access();
  f.engine->Load_History();
  f.Pump();
  f.Feed("AB");
  // While the save dialog is open the box sends more: they are not history
  // and arrive after the handler, in order.
  bool fed = false;
  // Runs inside the save dialog, while the handler of the first ACK has not yet returned. The flag
  // keeps it to one run, so a further box would not feed the same characters again.
  f.host.while_modal = [&] {
    if (fed) return;
    fed = true;
    f.Feed("Z");
    f.Feed(Ack);  // with Operation_Code 0 and no request: a grant
    // Both checks run with the dialog still open: the "Z" has not joined the history and the
    // second ACK has not yet granted access.
    EXPECT_EQ(f.vars.History_Text, "AB");
    EXPECT_FALSE(f.vars.Remote_Access);
  };
  f.Feed(Ack);
  EXPECT_EQ(Read_File(QString::fromStdString(f.engine->History_Default_File())), "ORXH\r\nAB\r\n");
  EXPECT_EQ(f.engine->State(), Link_State::Access_Granted);
  EXPECT_EQ(f.vars.Rx_Buffer, Ack);
}

// The first three fields are joined by dashes and the last three by colons, in the order given, so
// the caller decides which field means what.
TEST(LinkSetTime, SendsTheFieldsInOrderAndEndsOnTheReply) {
  Link_Fixture f;
  f.Grant_Access();
  f.engine->Set_Box_Time({"03", "05", "11", "14", "07", "09"});
  EXPECT_TRUE(f.engine->Timer_Operating().Is_Active());
  f.Pump();
  EXPECT_EQ(f.Take_Written(), "/TD03-05-11 14:07:09\r\n\r");
  f.Feed("x");
  // Five ticks are one short of the watchdog's limit, so the operation must still be waiting; the
  // stray "x" before them has not ended it either.
  f.clock.Advance(5 * Timer_Operating_Interval);
  EXPECT_TRUE(f.host.messages.empty());
  f.Feed(Ack);
  EXPECT_EQ(Texts(f.host.messages), std::vector<std::string>{"SET TIME DATE FINISHED."});
  EXPECT_EQ(f.engine->State(), Link_State::Port_Open);
  EXPECT_FALSE(f.engine->Timer_Operating().Is_Active());
  // Operation_Code stays 0: a later ACK without a request grants access.
  f.Feed(Ack);
  EXPECT_EQ(f.engine->State(), Link_State::Access_Granted);
}

// An ACK grants access at once, but the check one interval later looks at the last character
// again. So an ACK followed by "A" loses the access, while "A" followed by an ACK keeps it.
TEST(LinkTimers, TheAccessCheckReadsOnlyTheLastCharacter) {
  struct Row {
    std::string reply;
    bool granted;
  };
  for (const Row& row : std::vector<Row>{{Ack, true}, {"", false}, {Ack + "A", false}, {"A" + Ack, true}}) {
    Link_Fixture f;
    f.engine->Remote_Click();
    f.port.written.clear();
    f.Feed(row.reply);
    f.clock.Advance(General_Timer_Interval);
    EXPECT_EQ(f.engine->State(), row.granted ? Link_State::Access_Granted : Link_State::Port_Closed);
    EXPECT_EQ(f.port.written, row.granted ? "" : Can);
    EXPECT_EQ(Texts(f.host.messages), row.granted ? std::vector<std::string>{} : std::vector<std::string>{Fail});
    // The check runs once for each request; left active, it would judge later characters as if
    // they answered the access request.
    EXPECT_FALSE(f.engine->General_timer().Is_Active());
  }
}

// The keep-alive ticks once a second. It sends an ENQ at count 5, and from 6 on an answer sets the
// count back to 0; without one the link is closed at 30.
TEST(LinkTimers, TheKeepAliveAsksAt5TakesTheAnswerFrom6AndGivesUpAt30) {
  Link_Fixture f;
  f.Grant_Access();
  f.clock.Advance(3000);
  f.Feed(std::string(1, FF));  // early answer: taken at the 6th tick
  f.clock.Advance(2000);
  EXPECT_EQ(f.Take_Written(), std::string(1, ENQ));
  f.clock.Advance(1000);
  EXPECT_EQ(f.vars.Handcheck_Count, 0);
  // Five seconds after the reset the second ENQ is due. It gets no answer, so 24 more seconds
  // bring the count to 29, where access still holds, and one more brings it to 30.
  f.clock.Advance(5000);
  EXPECT_EQ(f.Take_Written(), std::string(1, ENQ));
  f.clock.Advance(24000);
  EXPECT_EQ(f.engine->State(), Link_State::Access_Granted);
  f.clock.Advance(1000);
  EXPECT_EQ(f.engine->State(), Link_State::Port_Closed);
  // Nothing was sent after the second ENQ: it is not repeated while the count runs on, and the
  // time-out closes the port without a CAN.
  EXPECT_EQ(f.Take_Written(), "");
  EXPECT_EQ(f.host.messages,
            (std::vector<Message>{{"!!! Remote Connection Time out. !!!", "- Connection Time Out -"}}));
  EXPECT_FALSE(f.engine->Time_handcheck().Is_Active());
}
