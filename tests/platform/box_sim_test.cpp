// The simulated box, driven the way the tool drives a real one.
#include "box/box_sim.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include "platform/comm_port.h"
#include "platform/registry.h"

namespace {

// Drives Box_Sim through a Comm_Port opened on the box's device path, so requests and answers
// cross a serial line as they do for the tool. Answers arrive one character at a time through
// Char_Received and collect in `heard`, which Send empties before each request. A test therefore
// sends first, then waits for a closing byte or for a quiet spell. Tests that need an answer to a
// command call Get_Access first, because the box stays silent without it. Faults, fixed baud rate
// and chosen replies are set on the box itself.
constexpr char ACK = Box_Sim::ACK, NAK = Box_Sim::NAK, CAN = Box_Sim::CAN, ENQ = Box_Sim::ENQ, FF = Box_Sim::FF;

class BoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(box.Start()) << box.Error().toStdString();
    QObject::connect(&port, &Comm_Port::Char_Received, [this](char c) { heard += c; });
    // Tells whether the latest error was a lost device; a later error of another kind would clear
    // it.
    QObject::connect(&port, &Comm_Port::Port_Error,
                     [this](Comm_Error kind, const QString&) { lost = kind == Comm_Error::Device_Lost; });
    Open("9600,N,8,1");
  }
  void Open(const char* settings) {
    // Closing first lets a test change speed midway, as from 9600 to 19200.
    port.Close();
    ASSERT_TRUE(port.Set_Settings(settings));
    ASSERT_TRUE(port.Open_Device(box.Device_Path())) << port.Last_Error_Text().toStdString();
  }
  // Writes and waits until the box has taken every byte.
  void Send(const QByteArray& bytes) {
    // Ignored bytes count as well, so a request sent at a baud rate the box does not listen to
    // still ends the wait.
    const qsizetype before = box.Received().size() + box.Ignored_Count();
    heard.clear();
    ASSERT_TRUE(port.Write(bytes));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return box.Received().size() + box.Ignored_Count() >= before + bytes.size(); }, 2000));
  }
  // Waits for the box's answer to end with `last` (or the time to pass).
  bool Heard_Ending(char last, int timeout_ms = 2000) {
    // Looks only at the newest byte, so `last` should be one that does not occur earlier in the
    // answer.
    return QTest::qWaitFor([&] { return !heard.isEmpty() && heard.endsWith(last); }, timeout_ms);
  }
  void Get_Access() {
    Send(Registry::In_Folder(folder.path()).Access_Request());
    ASSERT_TRUE(Heard_Ending(ACK));
    ASSERT_TRUE(box.Access_Granted());
  }
  // Waits the whole time whatever arrives, which is what proves silence or the absence of extra
  // bytes.
  QByteArray Hear_Quietly(int ms = 150) {
    QTest::qWait(ms);
    return heard;
  }

  // Declared before the port, whose initializer needs the folder's path.
  QTemporaryDir folder;
  Box_Sim box;
  Comm_Port port{Registry::In_Folder(folder.path())};
  QByteArray heard;
  bool lost = false;
};

TEST_F(BoxTest, AccessKeepAliveAndRelease) {
  Send(QByteArray(1, ENQ));
  EXPECT_EQ(Hear_Quietly(), QByteArray());  // no access yet: no answer
  Send("/LU\r");
  EXPECT_EQ(Hear_Quietly(), QByteArray());  // nor to a command
  Get_Access();
  EXPECT_EQ(heard, QByteArray(1, ACK));
  Send(QByteArray(1, ENQ));
  ASSERT_TRUE(Heard_Ending(FF));
  Send(QByteArray(1, CAN));
  // Needs no further wait: Send returned only after the box had taken the CAN.
  EXPECT_FALSE(box.Access_Granted());

  box.Set_Refuse_Access(true);
  Send(Registry::In_Folder(folder.path()).Access_Request());
  ASSERT_TRUE(Heard_Ending(NAK));
  EXPECT_FALSE(box.Access_Granted());
}

TEST_F(BoxTest, EachCommandGetsItsAnswer) {
  box.Set_History_Text("LINE 1\r\nLINE 2\r\n");
  box.Set_Master_Reset_Reply('X');
  Get_Access();
  struct Case {
    QByteArray command;
    QByteArray answer;
  };
  const Case cases[] = {
      {"/LU\r", box.Upload_Text()},
      {"/TD01-02-24 10:20:30\r\n\r", QByteArray(1, ACK)},
      {"/LH\r\n\r", QByteArray("LINE 1\r\nLINE 2\r\n") + ACK},
      {"/MR\r\n\r", "X"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command.toStdString());
    Send(c.command);
    ASSERT_TRUE(Heard_Ending(c.answer.back()));
    // The wait above stops at the closing byte; these 50 ms show that nothing follows it.
    EXPECT_TRUE(Hear_Quietly(50) == c.answer);
  }
  EXPECT_TRUE(box.Upload_Text().startsWith("$2000"));
  EXPECT_TRUE(box.Upload_Text().endsWith("#"));
  // Commands are kept without their line ends, and the access request is not among them.
  EXPECT_EQ(box.Commands(), QStringList({"/LU", "/TD01-02-24 10:20:30", "/LH", "/MR"}));
}

TEST_F(BoxTest, ADownloadedImageIsCheckedAndKept) {
  Get_Access();
  std::string image = box.Image();
  // Eight characters replace eight, so the image keeps the length the box requires.
  image.replace(0, 8, "12AB34CD");
  const std::string text = Make_Record_Text(image, box.Profile());
  Send("/LD\r");
  ASSERT_TRUE(Heard_Ending(ACK));
  Send(QByteArray::fromStdString(text));
  ASSERT_EQ(box.Download_Count(), 1);
  EXPECT_TRUE(box.Download_Accepted());
  EXPECT_EQ(box.Image(), image);
  // Upload gives back what was downloaded.
  Send("/LU\r");
  ASSERT_TRUE(Heard_Ending('#'));
  EXPECT_EQ(heard.toStdString(), text);

  // A short image is refused and changes nothing.
  Send("/LD\r");
  ASSERT_TRUE(Heard_Ending(ACK));
  Send("$200000112233#");
  // A refused image counts as a download too; only Download_Accepted tells the two apart.
  EXPECT_EQ(box.Download_Count(), 2);
  EXPECT_FALSE(box.Download_Accepted());
  EXPECT_EQ(box.Image(), image);
}

TEST_F(BoxTest, RepliesComeOnlyAfterTheCommandsLastByte) {
  box.Set_Time_Reply(NAK);
  Get_Access();
  const struct {
    QByteArray head, tail;
    char answer_ends;
  } cases[] = {
      {"/TD01-02-24 10:20:30\r\n", "\r", NAK},
      {"/LH\r", "\n\r", ACK},
      {"/MR\r\n", "\r", ACK},
      {"/LD", "\r", ACK},
  };
  // Each command is split just before its end. "/TD" with its CR LF, for example, must stay
  // unanswered until the final CR.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.head.toStdString());
    Send(c.head);
    EXPECT_EQ(Hear_Quietly(), QByteArray());
    Send(c.tail);
    EXPECT_TRUE(Heard_Ending(c.answer_ends));
  }
}

TEST_F(BoxTest, FaultsShow) {
  const QByteArray full = box.Upload_Text();
  Get_Access();

  // Resetting all faults before setting one keeps each step to a single fault.
  box.Faults() = Box_Faults{};
  box.Faults().nak = true;
  Send("/LU\r");
  EXPECT_TRUE(Heard_Ending(NAK));

  box.Faults() = Box_Faults{};
  box.Faults().garbage = true;
  Send("/TD01-02-24 10:20:30\r\n\r");
  const QByteArray noise = Hear_Quietly();
  EXPECT_FALSE(noise.isEmpty());
  // Noise must hold no byte that could pass for a reply or for the start or end of a record.
  for (const char c : {ACK, NAK, '?', '$', '#'}) EXPECT_FALSE(noise.contains(c));

  box.Faults() = Box_Faults{};
  box.Faults().parity_mid = true;
  Send("/LU\r");
  ASSERT_TRUE(Heard_Ending('#'));
  // The damaged upload gains one '?' at its middle: 1000 bytes would become 1001, with the '?' at
  // index 500.
  EXPECT_EQ(heard.size(), full.size() + 1);
  EXPECT_EQ(heard.indexOf('?'), full.size() / 2);

  box.Faults() = Box_Faults{};
  box.Faults().cut_upload = true;
  Send("/LU\r");
  EXPECT_TRUE(full.startsWith(Hear_Quietly()));
  EXPECT_EQ(heard.size(), full.size() / 2);

  box.Faults() = Box_Faults{};
  box.Faults().silence = true;
  Send("/MR\r\n\r");
  EXPECT_EQ(Hear_Quietly(), QByteArray());
}

TEST_F(BoxTest, TheLineDropsHalfWayThroughAnUpload) {
  Get_Access();
  box.Faults().drop_line = true;
  Send("/LU\r");
  ASSERT_TRUE(QTest::qWaitFor([&] { return lost; }, 2000));
  EXPECT_FALSE(box.Line_Up());
  EXPECT_GT(heard.size(), 0);
  EXPECT_FALSE(heard.contains('#'));
}

TEST_F(BoxTest, TheLineDropsDuringADownload) {
  Get_Access();
  box.Faults().drop_line = true;
  box.Faults().drop_after = 100;
  Send("/LD\r");
  ASSERT_TRUE(Heard_Ending(ACK));
  // Written directly because Send waits for the box to take every byte, and here the line drops
  // before that.
  ASSERT_TRUE(port.Write(QByteArray::fromStdString(Make_Record_Text(box.Image(), box.Profile()))));
  ASSERT_TRUE(QTest::qWaitFor([&] { return lost; }, 2000));
  EXPECT_EQ(box.Download_Count(), 0);
}

TEST_F(BoxTest, ASlowLineSendsAtTheRealBaudRate) {
  Open("115200,N,8,1");
  Get_Access();
  box.Faults().slow_line = true;
  const qsizetype size = box.Upload_Text().size();
  QElapsedTimer clock;
  clock.start();
  Send("/LU\r");
  ASSERT_TRUE(Heard_Ending('#', 5000));
  // A character takes ten bits on the wire: start, eight data, stop. An upload of 1152 bytes would
  // need 100 ms, so the limits below would be 95 and 800 ms.
  const double wire_ms = size * 10.0 / 115200 * 1000;
  EXPECT_GE(clock.elapsed(), wire_ms * 0.95);
  EXPECT_LT(clock.elapsed(), wire_ms * 3 + 500);  // paced, not stalled
}

TEST_F(BoxTest, ABoxAtOneBaudRateIgnoresTheOthers) {
  box.Set_Fixed_Baud(19200);
  Send(Registry::In_Folder(folder.path()).Access_Request());
  EXPECT_EQ(Hear_Quietly(), QByteArray());
  EXPECT_GT(box.Ignored_Count(), 0);
  EXPECT_EQ(box.Line_Baud(), 9600);
  Open("19200,N,8,1");
  Get_Access();
}

}  // namespace
