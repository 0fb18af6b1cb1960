#include "platform/comm_port.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <random>

#include "box/pty_pair.h"
#include "platform/fine_timer.h"

namespace {

// Reads from the master side until `count` bytes came or the time is up,
// letting the tool's event loop run meanwhile.
QByteArray Read_Master(Pty_Pair& pty, int count, int timeout_ms = 3000) {
  QByteArray got;
  QElapsedTimer clock;
  clock.start();
  while (got.size() < count && clock.elapsed() < timeout_ms) {
    char buffer[4096];
    const ssize_t n = ::read(pty.Master(), buffer, sizeof buffer);
    if (n > 0) {
      got.append(buffer, n);
    } else {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
  }
  return got;
}

void Write_Master(Pty_Pair& pty, const QByteArray& bytes) {
  qsizetype done = 0;
  QElapsedTimer clock;
  clock.start();
  while (done < bytes.size() && clock.elapsed() < 5000) {
    const ssize_t n = ::write(pty.Master(), bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
    if (n > 0) {
      done += n;
    } else {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);  // the tool must read to make room
    }
  }
}

class CommPortTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(pty.Open()) << pty.Error().toStdString();
    ASSERT_TRUE(port.Open_Device(pty.Slave_Path())) << port.Last_Error_Text().toStdString();
    QObject::connect(&port, &Comm_Port::Char_Received, [this](char c) { received += c; });
    QObject::connect(&port, &Comm_Port::Send_Done, [this] { ++send_events; });
    QObject::connect(&port, &Comm_Port::Port_Error,
                     [this](Comm_Error kind, const QString&) { errors.push_back(kind); });
  }

  QTemporaryDir folder;
  Pty_Pair pty;
  Comm_Port port{Registry::In_Folder(folder.path())};
  QByteArray received;
  int send_events = 0;
  std::vector<Comm_Error> errors;
};

QByteArray Random_Bytes(int count, unsigned seed) {
  std::mt19937 gen(seed);
  std::uniform_int_distribution<int> byte(0, 255);
  QByteArray bytes;
  for (int i = 0; i < count; ++i) bytes += static_cast<char>(byte(gen));
  return bytes;
}

TEST_F(CommPortTest, EveryReceivedByteArrivesOnceAndInOrder) {
  // With parity on, the kernel doubles every FF (marking); it still arrives once.
  for (const char* settings : {"115200,N,8,1", "9600,E,8,1"}) {
    SCOPED_TRACE(settings);
    ASSERT_TRUE(port.Set_Settings(settings));
    received.clear();
    const QByteArray sent = Random_Bytes(10000, 7);
    Write_Master(pty, sent);
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.size() >= sent.size(); }, 5000));
    QTest::qWait(20);
    EXPECT_EQ(received.size(), sent.size());
    EXPECT_TRUE(received == sent);
  }
}

TEST_F(CommPortTest, ASendEventFollowsEveryWriteAndAWholeWriteArrivesWhole) {
  for (int i = 0; i < 20; ++i) {
    ASSERT_TRUE(port.Write(QByteArray(1, static_cast<char>('A' + i))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return send_events == i + 1; }, 2000)) << "write " << i;
  }
  EXPECT_EQ(Read_Master(pty, 20), QByteArray("ABCDEFGHIJKLMNOPQRST"));

  // More than the terminal takes at once: the rest follows, one event at the end.
  send_events = 0;
  const QByteArray image = Random_Bytes(20000, 3);
  ASSERT_TRUE(port.Write(image));
  const QByteArray got = Read_Master(pty, image.size());
  EXPECT_TRUE(got == image);
  ASSERT_TRUE(QTest::qWaitFor([&] { return send_events > 0; }, 2000));
  QTest::qWait(30);
  EXPECT_EQ(send_events, 1);
}

// A probe that keeps every write "on the wire" for a fixed time.
class Held_Queue : public Output_Queue_Probe {
 public:
  explicit Held_Queue(int hold_ms) : hold_ms_(hold_ms) {}
  void Written(int count) override {
    pending_ += count;
    clock_.start();
  }
  int Pending(int) override {
    if (pending_ > 0 && clock_.elapsed() >= hold_ms_) pending_ = 0;
    return pending_;
  }

 private:
  int hold_ms_;
  int pending_ = 0;
  QElapsedTimer clock_;
};

TEST_F(CommPortTest, TheSendEventWaitsUntilTheQueueHasDrained) {
  port.Set_Queue_Probe(std::make_unique<Held_Queue>(40));
  QElapsedTimer clock;
  clock.start();
  ASSERT_TRUE(port.Write("/LU\r"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return send_events == 1; }, 2000));
  EXPECT_GE(clock.elapsed(), 40);
  EXPECT_LT(clock.elapsed(), 1000);
}

// A drained-queue source that lets one character leave per character time,
// as a real line does, and counts how often the port asks it.
class Paced_Queue : public Output_Queue_Probe {
 public:
  struct Counts {
    int asked = 0;
  };
  Paced_Queue(double char_time_us, Counts& counts) : char_us_(char_time_us), counts_(counts) { clock_.start(); }
  void Written(int count) override { free_at_ = std::max(free_at_, Now()) + count * char_us_; }
  int Pending(int) override {
    ++counts_.asked;
    const double left = free_at_ - Now();
    return left > 0 ? static_cast<int>(std::ceil(left / char_us_)) : 0;
  }

 private:
  double Now() const { return static_cast<double>(clock_.nsecsElapsed()) / 1000.0; }
  double char_us_;
  double free_at_ = 0;
  Counts& counts_;
  QElapsedTimer clock_;
};

// The line stops: what was written never leaves.
class Stopped_Queue : public Output_Queue_Probe {
 public:
  explicit Stopped_Queue(int& asked) : asked_(asked) {}
  int Pending(int) override {
    ++asked_;
    return 1;
  }

 private:
  int& asked_;
};

class CommPortPacing : public CommPortTest {
 protected:
  // Writes `count` characters, each from the handler of the previous one's
  // send event, as the send pump does; true once the event after the last
  // one has come.
  bool Pump(int count, int timeout_ms) {
    // (An event loop of its own: QTest::qWaitFor sleeps 10 ms between turns.)
    const int events_before = send_events;
    int written = 0;
    QEventLoop loop;
    const auto conn = QObject::connect(&port, &Comm_Port::Send_Done, [&] {
      if (written < count) {
        port.Write(QByteArray(1, static_cast<char>('a' + written % 26)));
        ++written;
      } else {
        loop.quit();
      }
    });
    QTimer::singleShot(timeout_ms, &loop, &QEventLoop::quit);
    port.Write(QByteArray(1, 'a'));
    written = 1;
    loop.exec();
    QObject::disconnect(conn);
    return send_events - events_before == count && written == count;
  }
  static QByteArray Expected(int count) {
    QByteArray bytes;
    for (int i = 0; i < count; ++i) bytes += static_cast<char>('a' + i % 26);
    return bytes;
  }
};

TEST_F(CommPortPacing, OneSendEventPerDrainedCharacterAtEverySpeed) {
  for (const int baud : Baud_Rates) {
    SCOPED_TRACE(baud);
    ASSERT_TRUE(port.Set_Settings(QString("%1,N,8,1").arg(baud)));
    const int count = std::max(6, baud / 200);  // about 50 ms of line at each speed

    // The pseudo-terminal's queue is always empty: the events come at once.
    send_events = 0;
    ASSERT_TRUE(Pump(count, 5000));
    EXPECT_EQ(Read_Master(pty, count), Expected(count));
    QTest::qWait(5);
    EXPECT_EQ(send_events, count);

    // A line that drains at the baud rate: each event waits for its
    // character, and the port sleeps meanwhile instead of asking the
    // driver again and again.
    Paced_Queue::Counts counts;
    port.Set_Queue_Probe(std::make_unique<Paced_Queue>(port.Line().Char_Time_Us(), counts));
    send_events = 0;
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(Pump(count, 10000));
    const double elapsed_us = static_cast<double>(clock.nsecsElapsed()) / 1000.0;
    EXPECT_GE(elapsed_us, count * port.Line().Char_Time_Us());
    EXPECT_LE(counts.asked, 3 * count + 2);
    EXPECT_EQ(Read_Master(pty, count), Expected(count));
    QTest::qWait(5);
    EXPECT_EQ(send_events, count);
    port.Set_Queue_Probe(nullptr);
  }
}

TEST_F(CommPortPacing, AWriteWhileThePreviousDrainsQueuesBehindIt) {
  ASSERT_TRUE(port.Set_Settings("1200,N,8,1"));  // 8.3 ms a character
  Paced_Queue::Counts counts;
  port.Set_Queue_Probe(std::make_unique<Paced_Queue>(port.Line().Char_Time_Us(), counts));
  QElapsedTimer clock;
  clock.start();
  ASSERT_TRUE(port.Write("A"));
  ASSERT_TRUE(port.Write("BC"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return send_events > 0; }, 2000));
  EXPECT_GE(static_cast<double>(clock.nsecsElapsed()) / 1000.0, 3 * port.Line().Char_Time_Us());
  QTest::qWait(30);
  EXPECT_EQ(send_events, 1);  // once, when all three have left
  EXPECT_EQ(Read_Master(pty, 3), QByteArray("ABC"));
}

TEST_F(CommPortPacing, ClosingWhileWaitingEndsTheWait) {
  port.Set_Queue_Probe(std::make_unique<Held_Queue>(60));
  ASSERT_TRUE(port.Write("/LD\r"));
  port.Close();
  QTest::qWait(150);
  EXPECT_EQ(send_events, 0);

  // Opened again, the port waits afresh and nothing of the old wait is left.
  ASSERT_TRUE(port.Open_Device(pty.Slave_Path())) << port.Last_Error_Text().toStdString();
  port.Set_Queue_Probe(std::make_unique<Held_Queue>(60));
  QElapsedTimer clock;
  clock.start();
  ASSERT_TRUE(port.Write("x"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return send_events > 0; }, 2000));
  EXPECT_GE(clock.elapsed(), 60);
  QTest::qWait(30);
  EXPECT_EQ(send_events, 1);
}

TEST_F(CommPortPacing, ClearingWhileWaitingEndsTheWait) {
  ASSERT_TRUE(port.Set_Settings("1200,N,8,1"));  // 8.3 ms a character
  const double char_us = port.Line().Char_Time_Us();
  Paced_Queue::Counts counts;
  port.Set_Queue_Probe(std::make_unique<Paced_Queue>(char_us, counts));
  // The next write at once, or once the cleared write's wait would have ended.
  for (const int pause_ms : {0, 100}) {
    SCOPED_TRACE(pause_ms);
    send_events = 0;
    ASSERT_TRUE(port.Write("/LD\r"));
    port.Clear_Buffers();
    QTest::qWait(pause_ms);
    EXPECT_EQ(send_events, 0);  // the cleared write has none
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(port.Write("x"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return send_events > 0; }, 2000));
    EXPECT_GE(static_cast<double>(clock.nsecsElapsed()) / 1000.0, char_us);
    QTest::qWait(100);
    EXPECT_EQ(send_events, 1);
  }
}

TEST_F(CommPortPacing, AStoppedLineCostsNothingWhileItWaits) {
  int asked = 0;
  port.Set_Queue_Probe(std::make_unique<Stopped_Queue>(asked));
  ASSERT_TRUE(port.Set_Settings("115200,N,8,1"));
  ASSERT_TRUE(port.Write("x"));
  QTest::qWait(400);
  EXPECT_EQ(send_events, 0);
  EXPECT_LE(asked, 30);  // the waits grow while nothing moves
  // It still follows the line once it moves again.
  port.Set_Queue_Probe(nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return send_events == 1; }, 1000));
}

TEST(FineTimer, FiresOnceAfterItsDelayAndNeverAfterStop) {
  Fine_Timer timer;
  ASSERT_TRUE(timer.Is_Valid()) << timer.Error().toStdString();
  int fired = 0;
  QObject::connect(&timer, &Fine_Timer::Timeout, [&] { ++fired; });
  QElapsedTimer clock;
  clock.start();
  timer.Start(std::chrono::microseconds(300));
  EXPECT_TRUE(timer.Is_Active());
  ASSERT_TRUE(QTest::qWaitFor([&] { return fired > 0; }, 1000));
  EXPECT_GE(clock.nsecsElapsed(), 300000);
  EXPECT_FALSE(timer.Is_Active());

  // Restarting replaces the wait; a stopped timer stays quiet, also when
  // its time had already come before the stop.
  timer.Start(std::chrono::milliseconds(1));
  timer.Start(std::chrono::milliseconds(40));
  QTest::qWait(15);
  EXPECT_EQ(fired, 1);
  timer.Start(std::chrono::microseconds(1));
  ::usleep(2000);
  timer.Stop();
  QTest::qWait(20);
  EXPECT_EQ(fired, 1);

  // A moment on the steady clock: not before it, and at once for one gone by.
  const auto at = std::chrono::steady_clock::now() + std::chrono::milliseconds(5);
  timer.Start_At(at);
  ASSERT_TRUE(QTest::qWaitFor([&] { return fired == 2; }, 1000));
  EXPECT_GE(std::chrono::steady_clock::now(), at);
  timer.Start_At(at);
  ASSERT_TRUE(QTest::qWaitFor([&] { return fired == 3; }, 1000));
  QTest::qWait(20);
  EXPECT_EQ(fired, 3);
}

TEST(CommPortSettings, TextIsParsedStrictly) {
  const struct {
    const char* text;
    bool good;
  } cases[] = {
      {"9600,N,8,1", true},     {"1200,O,7,1", true},   {"14400,E,8,1", true}, {"28800,N,7,1", true},
      {"115200,N,8,1", true},   {"9600,n,8,1", false},  {"9600,N,8,2", false}, {"9600,N,6,1", false},
      {"9601,N,8,1", false},    {"9600,M,8,1", false},  {"9600,N,8", false},   {"9600,N,8,1,", false},
      {" 9600,N,8,1", false},   {"9600 ,N,8,1", false}, {"", false},           {"+9600,N,8,1", false},
      {"0009600,N,8,1", false}, {"9600,NO,8,1", false}, {"300,N,8,1", false},
  };
  for (const auto& c : cases) {
    QString why;
    const auto parsed = Parse_Line_Settings(c.text, &why);
    EXPECT_EQ(parsed.has_value(), c.good) << c.text;
    if (parsed) {
      EXPECT_EQ(parsed->Text().toStdString(), c.text);
    } else {
      EXPECT_TRUE(why.contains(QString("\"%1\"").arg(c.text))) << why.toStdString();
    }
  }
  // A bad text changes nothing.
  Comm_Port port{Registry::In_Folder(QTemporaryDir().path())};
  ASSERT_TRUE(port.Set_Settings("4800,E,7,1"));
  EXPECT_FALSE(port.Set_Settings("4800,E,7"));
  EXPECT_EQ(port.Last_Error(), Comm_Error::Bad_Settings);
  EXPECT_EQ(port.Settings(), "4800,E,7,1");
}

TEST_F(CommPortTest, EveryBaudRateReachesTheLine) {
  for (const int baud : Baud_Rates) {
    ASSERT_TRUE(port.Set_Settings(QString("%1,N,8,1").arg(baud))) << port.Last_Error_Text().toStdString();
    EXPECT_EQ(pty.Baud(), baud);
  }
  // Also when opened at one of the two rates termios has no name for.
  port.Close();
  // (A pseudo-terminal forces 8 data bits and no parity, so only the speed shows.)
  for (const char* settings : {"14400,E,7,1", "28800,N,8,1"}) {
    ASSERT_TRUE(port.Set_Settings(settings));
    ASSERT_TRUE(port.Open_Device(pty.Slave_Path())) << port.Last_Error_Text().toStdString();
    EXPECT_EQ(pty.Baud(), port.Line().baud_rate);
    port.Close();
  }
}

TEST_F(CommPortTest, APortInUseIsRefused) {
  Comm_Port other{Registry::In_Folder(folder.path())};
  EXPECT_FALSE(other.Open_Device(pty.Slave_Path()));
  EXPECT_EQ(other.Last_Error(), Comm_Error::Busy);
  EXPECT_TRUE(other.Last_Error_Text().contains(pty.Slave_Path()));
  EXPECT_FALSE(port.Open_Device(pty.Slave_Path()));
  EXPECT_EQ(port.Last_Error(), Comm_Error::Already_Open);
  // Free again once closed.
  port.Close();
  EXPECT_TRUE(other.Open_Device(pty.Slave_Path())) << other.Last_Error_Text().toStdString();
}

TEST_F(CommPortTest, AVanishedDeviceIsATypedErrorNotABusyLoop) {
  Write_Master(pty, "AB");
  ASSERT_TRUE(QTest::qWaitFor([&] { return received.size() == 2; }, 2000));
  pty.Close();  // the other end goes away
  ASSERT_TRUE(QTest::qWaitFor([&] { return !errors.empty(); }, 2000));
  const std::clock_t cpu_before = std::clock();
  QTest::qWait(300);
  const double cpu_ms = 1000.0 * static_cast<double>(std::clock() - cpu_before) / CLOCKS_PER_SEC;
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], Comm_Error::Device_Lost);
  EXPECT_LT(cpu_ms, 100.0);
  EXPECT_FALSE(port.Write("x"));
  EXPECT_EQ(port.Last_Error(), Comm_Error::Device_Lost);
  EXPECT_TRUE(port.Is_Open());  // until the link closes it
  port.Close();
  EXPECT_FALSE(port.Is_Open());
}

TEST_F(CommPortTest, HandlersAreNeverReentered) {
  int depth = 0, deepest = 0;
  QByteArray order;
  QObject::connect(&port, &Comm_Port::Char_Received, [&](char c) {
    ++depth;
    deepest = std::max(deepest, depth);
    order += c;
    if (c == 'A') {
      // A handler that shows a modal box runs a nested event loop.
      QEventLoop nested;
      QTimer::singleShot(80, &nested, &QEventLoop::quit);
      Write_Master(pty, "BC");
      port.Write("x");
      nested.exec();
    }
    --depth;
  });
  Write_Master(pty, "A");
  ASSERT_TRUE(QTest::qWaitFor([&] { return order.size() == 3; }, 3000));
  EXPECT_EQ(order, "ABC");
  EXPECT_EQ(deepest, 1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return send_events == 1; }, 1000));
}

TEST_F(CommPortTest, ClosingFromAHandlerDropsTheRest) {
  QObject::connect(&port, &Comm_Port::Char_Received, [&](char c) {
    if (c == '?') port.Close();
  });
  Write_Master(pty, "ab?cdef");
  QTest::qWait(100);
  EXPECT_EQ(received, "ab?");
  EXPECT_FALSE(port.Is_Open());
}

TEST_F(CommPortTest, ACanWrittenJustBeforeCloseStillLeaves) {
  ASSERT_TRUE(port.Write(QByteArray(1, 0x18)));
  port.Close();
  EXPECT_EQ(Read_Master(pty, 1, 500), QByteArray(1, 0x18));
  EXPECT_EQ(send_events, 0);  // the port is closed: no event after it
}

TEST_F(CommPortTest, ClearingDropsWhatWaitsInBothDirections) {
  Write_Master(pty, "stale");
  ::usleep(20000);  // in the terminal, not yet read by the port
  port.Clear_Buffers();
  QTest::qWait(50);
  EXPECT_EQ(received, QByteArray());
  Write_Master(pty, "new");
  ASSERT_TRUE(QTest::qWaitFor([&] { return received == "new"; }, 2000));
}

TEST(CommPortOpen, FailuresNameTheDeviceAndTheReason) {
  QTemporaryDir folder;
  Comm_Port port{Registry::In_Folder(folder.path())};
  EXPECT_FALSE(port.Open_Device(folder.path() + "/ttyUSB9"));
  EXPECT_EQ(port.Last_Error(), Comm_Error::Not_Found);
  EXPECT_TRUE(port.Last_Error_Text().contains(folder.path() + "/ttyUSB9"));
  EXPECT_TRUE(port.Last_Error_Text().contains("No such file")) << port.Last_Error_Text().toStdString();

  QFile plain(folder.path() + "/plain");
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  EXPECT_FALSE(port.Open_Device(plain.fileName()));
  EXPECT_EQ(port.Last_Error(), Comm_Error::Open_Failed);
  EXPECT_TRUE(port.Last_Error_Text().contains("not a serial device"));
}

// The advice for a port the user may not open names a group to join only
// where joining it gives access: the group may read and write, and it is
// not root. Run as "nobody" on a pseudo-terminal given each owner and mode;
// that user reaches nothing under the temporary folder or the checkout.
TEST(CommPortOpen, APermissionFailureAdvisesOnlyWhatCanWork) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a device another group and mode needs root";
  struct Case {
    const char* what;
    const char* group;
    mode_t mode;
    const char* mode_text;
    const char* says;  // nullptr: the advice to join the group
  };
  const Case cases[] = {
      {"a login console on it", "tty", 0620, "crw--w----", "no read and write access"},
      {"its owner's alone", "root", 0600, "crw-------", "no read and write access"},
      {"the group root", "root", 0660, "crw-rw----", "joining root"},
      {"a serial group", "dialout", 0660, "crw-rw----", nullptr},
  };
  // Never read: a port opened by its device's path asks the settings nothing.
  const QTemporaryDir settings;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const struct group* g = ::getgrnam(c.group);
    if (g == nullptr) {
      std::printf("  (%s left out: this machine has no group %s)\n", c.what, c.group);
      continue;
    }
    Pty_Pair pty;
    ASSERT_TRUE(pty.Open()) << pty.Error().toStdString();
    const QByteArray device = pty.Slave_Path().toLocal8Bit();
    ASSERT_EQ(::chown(device.constData(), 0, g->gr_gid), 0);
    ASSERT_EQ(::chmod(device.constData(), c.mode), 0);

    int pipe_fds[2];
    ASSERT_EQ(::pipe(pipe_fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipe_fds[0]);
      if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
      Comm_Port port{Registry::In_Folder(settings.path())};
      port.Open_Device(pty.Slave_Path());
      const QByteArray out =
          QByteArray::number(static_cast<int>(port.Last_Error())) + '\n' + port.Last_Error_Text().toUtf8();
      if (::write(pipe_fds[1], out.constData(), static_cast<size_t>(out.size())) < 0) ::_exit(3);
      ::_exit(0);
    }
    ::close(pipe_fds[1]);
    QByteArray out;
    char buffer[1024];
    for (ssize_t n; (n = ::read(pipe_fds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, n);
    ::close(pipe_fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    const auto kind = static_cast<Comm_Error>(out.left(out.indexOf('\n')).toInt());
    const QString text = QString::fromUtf8(out.mid(out.indexOf('\n') + 1));

    EXPECT_EQ(kind, Comm_Error::Permission);
    EXPECT_TRUE(text.contains(pty.Slave_Path())) << text.toStdString();
    EXPECT_TRUE(text.contains(QString("group \"%1\"").arg(c.group))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString("mode %1").arg(c.mode_text))) << text.toStdString();
    if (c.says == nullptr) {
      EXPECT_TRUE(text.contains(QString("usermod -aG %1").arg(c.group))) << text.toStdString();
    } else {
      EXPECT_FALSE(text.contains("usermod")) << text.toStdString();
      EXPECT_TRUE(text.contains(QLatin1String(c.says))) << text.toStdString();
      EXPECT_TRUE(text.contains("user \"root\"")) << text.toStdString();
      EXPECT_TRUE(text.contains("login console")) << text.toStdString();
    }
  }
}

TEST(CommPortMap, NumbersMapThroughTheRegistryElseTheMachinesPorts) {
  EXPECT_EQ(Order_Serial_Ports({"/dev/ttyS10", "/dev/ttyS2", "/dev/ttyUSB1", "/dev/ttyS0", "/dev/ttyACM0",
                                "/dev/ttyUSB0", "/dev/ttyUSB10"}),
            QStringList({"/dev/ttyACM0", "/dev/ttyUSB0", "/dev/ttyUSB1", "/dev/ttyUSB10", "/dev/ttyS0", "/dev/ttyS2",
                         "/dev/ttyS10"}));

  QTemporaryDir folder;
  Registry registry = Registry::In_Folder(folder.path());
  ASSERT_TRUE(registry.Save_Reg_String("Comm_Ports/COM2", "/dev/serial/by-id/usb-FTDI-port0"));
  const QStringList machine{"/dev/ttyUSB0", "/dev/ttyS0"};
  const struct {
    int number;
    const char* device;
  } cases[] = {{1, "/dev/ttyUSB0"}, {2, "/dev/serial/by-id/usb-FTDI-port0"}, {3, ""}, {0, ""}, {17, ""}};
  for (const auto& c : cases) EXPECT_EQ(Comm_Port_Device(registry, c.number, machine), QString(c.device)) << c.number;
  const std::vector<Port_Slot> map = Comm_Port_Map(registry, machine);
  ASSERT_EQ(map.size(), 16u);
  EXPECT_TRUE(map[1].from_registry);
  EXPECT_FALSE(map[0].from_registry);
  EXPECT_EQ(map[15].number, 16);
}

TEST(CommPortMap, APortNumberOpensItsDevice) {
  QTemporaryDir folder;
  Pty_Pair pty;
  ASSERT_TRUE(pty.Open());
  Registry registry = Registry::In_Folder(folder.path());
  ASSERT_TRUE(registry.Save_Reg_String("Comm_Ports/COM16", pty.Slave_Path()));
  Comm_Port port{registry};
  port.Set_Port_Number(16);
  ASSERT_TRUE(port.Open()) << port.Last_Error_Text().toStdString();
  EXPECT_EQ(port.Device(), pty.Slave_Path());
  port.Close();

  port.Set_Port_Number(17);
  EXPECT_FALSE(port.Open());
  EXPECT_EQ(port.Last_Error(), Comm_Error::No_Such_Port);
}

}  // namespace
