// The link engine through the real serial port against the simulated box
// on a pseudo-terminal.
#include <gtest/gtest.h>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include "box/box_sim.h"
#include "link/comm_port_link.h"
#include "link/qt_link_clock.h"
#include "link_doubles.h"
#include "platform/comm_port.h"
#include "platform/registry.h"
#include "settings/image_layout.h"
#include "settings/image_text.h"

namespace {

// The 300 ms access check at its real length (the box answers within it);
// the one-second timers ten times faster, so the 6 s watchdog takes 0.6 s
// and the first keep-alive still comes after the access check.
class Fast_Clock : public Link_Clock {
 public:
  // Only the interval tells the access check from the other timers, so any timer made with
  // General_Timer_Interval runs at full length. The rest are divided by ten: 1000 ms becomes 100
  // ms.
  std::unique_ptr<Link_Timer> Make_Timer(int interval_ms, std::function<void()> on_tick) override {
    return qt_.Make_Timer(interval_ms == General_Timer_Interval ? interval_ms : interval_ms / 10, std::move(on_tick));
  }

 private:
  Qt_Link_Clock qt_;
};

// Keeps the size of every write, to see the pump's one character per event.
class Counting_Port : public Link_Port {
 public:
  // Keeps a reference, so the inner port must outlive this one.
  explicit Counting_Port(Link_Port& inner) : inner_(inner) {}
  bool Is_Open() const override { return inner_.Is_Open(); }
  Port_Write_Result Write(std::string_view bytes) override {
    // The size is noted before the write is passed on, so a write that fails is counted too.
    sizes.push_back(bytes.size());
    return inner_.Write(bytes);
  }
  void Close() override { inner_.Close(); }
  void Clear_Buffers() override { inner_.Clear_Buffers(); }
  std::vector<std::size_t> sizes;

 private:
  Link_Port& inner_;
};

// Build_Image works on a copy, so the caller's model stays as it was whatever the building does to
// it.
std::string Image_Of(const Settings_Model& m, const Firmware_Profile& p) {
  Image_Flags f;
  Set_Version_Flags(f, p);
  Settings_Model copy = m;
  return Build_Image(copy, p, f);
}

// The size is passed along, so zero bytes inside the data do not cut the text short.
std::string Bytes(const QByteArray& b) { return std::string(b.constData(), static_cast<std::size_t>(b.size())); }

std::string Read_File(const std::string& path) {
  QFile f(QString::fromStdString(path));
  // A marker text keeps a file that cannot be opened apart from an empty one.
  if (!f.open(QIODevice::ReadOnly)) return "<missing>";
  return Bytes(f.readAll());
}

// One complete link: the engine writes through counted and line to the real port, whose other end
// is the simulated box, and port events come back through Connect_Link_Events. A test checks
// started and opened, calls Grant, starts an operation and then waits for its end with Settle or
// Wait_For.
struct Box_Link {
  explicit Box_Link(Firmware_Profile p = {"V1400", "R12"})
      : profile(std::move(p)), port(Registry::In_Folder(dir.filePath("registry"))), line(port), counted(line) {
    box.Set_Profile(profile);
    // The outcome is kept for the test to check, since the ASSERT macros of GoogleTest cannot be
    // used in a constructor.
    started = box.Start();
    Set_Version_Flags(image_flags, profile);
    model = Model_For(profile);
    flags.Image_Loaded = true;
    // The device is opened only if the settings were accepted.
    opened = port.Set_Settings("9600,N,8,1") && port.Open_Device(box.Device_Path());
    Link_Files files{dir.filePath("data").toStdString(), dir.filePath("docs").toStdString()};
    engine = std::make_unique<Link_Engine>(Link_Context{vars, model, profile, flags, image_flags}, counted, clock, host,
                                           files);
    // Events can be connected only once the engine exists, and Init_Link comes after that.
    Connect_Link_Events(port, *engine);
    engine->Init_Link(Default_Access_Request().toStdString());
  }
  // Closes the port while the members still exist. The engine is declared last and so is destroyed
  // first, and an event raised by closing must not come after that.
  ~Box_Link() {
    if (port.Is_Open()) port.Close();
  }

  // Runs the event loop until done (checked every millisecond) or ms pass.
  static bool Wait_For(const std::function<bool()>& done, int ms = 10000) {
    // Returns at once, without running the event loop, if the condition already holds.
    if (done()) return true;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
      if (done()) loop.quit();
    });
    // The loop is the context object, so a deadline still pending when the wait ends early is
    // dropped with the loop and cannot fire into a dead object.
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    poll.start();
    loop.exec();
    // Asked once more, so a condition that came true just at the deadline still counts as met.
    return done();
  }
  // Waits for the access check's timer to stop as well as for the state, so the next operation
  // does not start while that check is still running.
  bool Grant() {
    engine->Remote_Click();
    return Wait_For(
        [&] { return engine->State() == Link_State::Access_Granted && !engine->General_timer().Is_Active(); });
  }
  // Waits until the link has settled after an operation: a result, a
  // message, or the port closed.
  bool Settle() {
    // Once something has happened, the second wait runs the loop for a further 50 ms to let late
    // events in; its condition is never true, and the comma makes its outcome count as success.
    // Old messages or results end the first wait at once, so clear them before the next operation
    // on the same link.
    return Wait_For([&] { return !host.results.empty() || !host.messages.empty() || !port.Is_Open(); }) &&
           (Wait_For([] { return false; }, 50), true);
  }

  // Declared first and so removed last, because the registry, data and docs paths lie inside it.
  QTemporaryDir dir;
  Firmware_Profile profile;
  Box_Sim box;
  bool started = false;
  bool opened = false;
  // The order of port, line and counted matters: each is built on the one before it.
  Comm_Port port;
  Comm_Port_Link line;
  Counting_Port counted;
  Fast_Clock clock;
  Test_Host host;
  Settings_Model model;
  Load_Flags flags;
  Image_Flags image_flags;
  Link_Variables vars;
  std::unique_ptr<Link_Engine> engine;
};

// The upload and download tests both run once for each of these, so a profile added here gets both
// transfers.
const std::vector<Firmware_Profile> Every_Layout = {
    {"V1400", "R2"}, {"V1400", "R6"}, {"V1400", "R7"}, {"V1400", "R12"}, {"V1300", "R14"}, {"V1334", "R1"},
};

// Drops the titles, so that tests compare message texts alone.
std::vector<std::string> Texts(const std::vector<Message>& messages) {
  std::vector<std::string> out;
  for (const auto& m : messages) out.push_back(m.text);
  return out;
}

}  // namespace

TEST(LinkBox, UploadGivesTheBoxImageAndTheCaptureFileForEveryLayout) {
  for (const auto& p : Every_Layout) {
    SCOPED_TRACE(p.Pair());
    Box_Link t(p);
    ASSERT_TRUE(t.started && t.opened) << t.box.Error().toStdString() << t.port.Last_Error_Text().toStdString();
    // The box gets its own image, made with seed 11, and the model must equal it afterwards.
    const Settings_Model boxed = Model_For(p, 11);
    t.box.Set_Image(Image_Of(boxed, p));
    ASSERT_TRUE(t.Grant());
    t.engine->Upload_Settings();
    ASSERT_TRUE(t.Settle());
    EXPECT_EQ(t.host.results, std::vector<std::string>{"Upload Completed."});
    EXPECT_TRUE(t.host.messages.empty());
    EXPECT_EQ(t.model, boxed);
    // The capture file holds the text the box sent with one CR LF added.
    EXPECT_EQ(Read_File(t.engine->Upload_Capture_File()), Bytes(t.box.Upload_Text()) + "\r\n");
    // A finished operation falls back from Access_Granted to Port_Open, so another one needs a new
    // Grant.
    EXPECT_EQ(t.engine->State(), Link_State::Port_Open);
  }
}

TEST(LinkBox, DownloadLeavesTheRecordTextOfTheModelOneCharacterPerSendEvent) {
  for (const auto& p : Every_Layout) {
    SCOPED_TRACE(p.Pair());
    Box_Link t(p);
    ASSERT_TRUE(t.started && t.opened);
    ASSERT_TRUE(t.Grant());
    // The access check has already written to the port; remembering the count leaves those writes
    // out of the comparison.
    const std::size_t before = t.counted.sizes.size();
    t.engine->Download_Settings();
    // Both ends are awaited, as the engine may report completion before the box has taken in the
    // last bytes.
    ASSERT_TRUE(t.Wait_For([&] { return !t.host.results.empty() && t.box.Download_Count() == 1; }));
    const std::string expected = Record_Text_Of(t.model, p);
    EXPECT_EQ(Bytes(t.box.Downloaded_Text()), expected);
    EXPECT_TRUE(t.box.Download_Accepted());
    EXPECT_EQ(t.box.Image(), Image_Of(t.model, p));
    EXPECT_EQ(t.host.results, std::vector<std::string>{"Download Completed."});
    // "/LD" CR and the image, every write a single character.
    const std::vector<std::size_t> writes(t.counted.sizes.begin() + static_cast<long>(before), t.counted.sizes.end());
    // Round brackets make a vector of that many ones, so this checks the total number of
    // characters and the size of each write together. Braces would make a list of two numbers.
    EXPECT_EQ(writes, std::vector<std::size_t>(Download_Command_Text.size() + expected.size(), 1));
    EXPECT_EQ(t.engine->State(), Link_State::Port_Open);
  }
}

// Runs its operations over one link, with a new Grant before each because every one ends in
// Port_Open.
TEST(LinkBox, SetTimeHistoryAndMasterResetEndOnTheBoxReply) {
  Box_Link t;
  ASSERT_TRUE(t.started && t.opened);

  ASSERT_TRUE(t.Grant());
  // The fields go in as month, day, year, hour, minute, second.
  t.engine->Set_Box_Time({"03", "05", "11", "14", "07", "09"});
  ASSERT_TRUE(t.Settle());
  // Received also holds the earlier traffic, so only its end is compared.
  EXPECT_TRUE(Bytes(t.box.Received()).ends_with("/TD03-05-11 14:07:09\r\n\r"));
  EXPECT_EQ(Texts(t.host.messages), std::vector<std::string>{"SET TIME DATE FINISHED."});
  t.host.messages.clear();

  const std::string chosen = t.dir.filePath("history.txt").toStdString();
  // Queues the file name that the host gives when the engine asks where to save the history.
  t.host.history_answers.push_back(chosen);
  ASSERT_TRUE(t.Grant());
  t.engine->Load_History();
  // The end of this operation is seen by the chosen file appearing, not by a message.
  ASSERT_TRUE(t.Wait_For([&] { return QFile::exists(QString::fromStdString(chosen)); }));
  EXPECT_EQ(Read_File(chosen), "ORXH\r\n" +
                                   Bytes(QByteArrayLiteral("ORX HISTORY\r\n01-02-24 10:20 SALE 12.50\r\n"
                                                           "01-02-24 10:21 VOID 3.00\r\n")) +
                                   "\r\n");
  EXPECT_EQ(t.engine->State(), Link_State::Port_Open);

  struct Reply {
    char c;
    const char* message;
  };
  for (const Reply r : {Reply{ACK, "       Master Reset Done."}, Reply{'X', "Cannot Master Reset to Device."}}) {
    // Without this the message of the operation before would end Settle at once.
    t.host.messages.clear();
    t.box.Set_Master_Reset_Reply(r.c);
    ASSERT_TRUE(t.Grant());
    t.engine->Master_Reset();
    ASSERT_TRUE(t.Settle());
    EXPECT_EQ(Texts(t.host.messages), std::vector<std::string>{r.message});
    EXPECT_EQ(t.engine->State(), Link_State::Port_Open);
  }
}

TEST(LinkBox, FaultsOfTheBoxEndInTheMessageAndStateTheyCallFor) {
  const std::string Fail(Connection_Fail_Message);
  const std::string Parity(Parity_Message);
  const std::string Unplug(Unplug_Message);
  const Firmware_Profile r12{"V1400", "R12"};
  // One fault and what it must leave behind. download chooses the operation, and state is where
  // the link must come to rest.
  struct Row {
    const char* what;
    bool download;
    std::function<void(Box_Link&)> fault;
    std::vector<std::string> messages;
    std::vector<std::string> results;
    Link_State state;
  };
  const std::vector<Row> rows = {
      {"silence in upload",
       false,
       [](Box_Link& t) { t.box.Faults().silence = true; },
       {Fail},
       {},
       Link_State::Port_Closed},
      {"silence in download",
       true,
       [](Box_Link& t) { t.box.Faults().silence = true; },
       {Fail},
       {},
       Link_State::Port_Closed},
      {"NAK to upload", false, [](Box_Link& t) { t.box.Faults().nak = true; }, {Fail}, {}, Link_State::Port_Closed},
      {"NAK to download", true, [](Box_Link& t) { t.box.Faults().nak = true; }, {Fail}, {}, Link_State::Port_Closed},
      {"garbage to upload",
       false,
       [](Box_Link& t) { t.box.Faults().garbage = true; },
       {Fail},
       {},
       Link_State::Port_Closed},
      {"garbage to download",
       true,
       [](Box_Link& t) { t.box.Faults().garbage = true; },
       {Fail},
       {},
       Link_State::Port_Closed},
      {"? mid-upload",
       false,
       [](Box_Link& t) { t.box.Faults().parity_mid = true; },
       {Parity},
       {},
       Link_State::Port_Closed},
      {"? mid-download",
       true,
       [](Box_Link& t) {
         // A byte marked with a parity error arrives while the image goes.
         QObject::connect(&t.port, &Comm_Port::Send_Done, &t.port, [&t] {
           // Waits until the box has over 1000 bytes, so the mark lands in the middle of the
           // image. It depends on Download_Sending, so nothing more is injected once the engine
           // has given up the download.
           if (t.vars.Download_Sending && t.box.Received().size() > 1000) emit t.port.Char_Received('?');
         });
       },
       {Parity},
       {},
       Link_State::Port_Closed},
      {"line dropped in upload",
       false,
       [](Box_Link& t) { t.box.Faults().drop_line = true; },
       {Unplug},
       {},
       Link_State::Port_Closed},
      {"line dropped in download",
       true,
       [](Box_Link& t) { t.box.Faults().drop_line = true; },
       {Unplug},
       {},
       Link_State::Port_Closed},
      {"upload cut off",
       false,
       [](Box_Link& t) { t.box.Faults().cut_upload = true; },
       {Fail},
       {},
       Link_State::Port_Closed},
      {"foreign image",
       false,
       [](Box_Link& t) {
         // A well-formed record, but for another profile than the link's V1400 R12. This is the
         // one row that ends with the port open and with a result next to its message.
         const Firmware_Profile v13{"V1300", "R14"};
         const std::string text = Record_Text_Of(Model_For(v13, 2), v13);
         t.box.Set_Upload_Text(QByteArray(text.data(), static_cast<qsizetype>(text.size())));
       },
       {std::string(Not_Compatible_Message)},
       {"Upload Incompleted."},
       Link_State::Port_Open},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    Box_Link t(r12);
    ASSERT_TRUE(t.started && t.opened);
    t.box.Set_Image(Image_Of(Model_For(r12, 5), r12));
    const Settings_Model before = t.model;
    ASSERT_TRUE(t.Grant());
    // The fault is set only after access is granted, since a silent or refusing box would already
    // fail the access check.
    row.fault(t);
    if (row.download)
      t.engine->Download_Settings();
    else
      t.engine->Upload_Settings();
    ASSERT_TRUE(t.Settle());
    // The message can come before the state has changed, so the state gets its own wait.
    ASSERT_TRUE(t.Wait_For([&] { return t.engine->State() == row.state; }, 3000));
    EXPECT_EQ(Texts(t.host.messages), row.messages);
    EXPECT_EQ(t.host.results, row.results);
    // A failed transfer must leave no trace: the model is unchanged, nothing was loaded and the
    // flags stand as before.
    EXPECT_EQ(t.model, before);
    EXPECT_EQ(t.host.loads, 0);
    EXPECT_TRUE(t.flags.Image_Loaded);
    EXPECT_FALSE(t.flags.Skip_Reg_Reload);
    // Only a parity fault leads to a register pick, a single one with the value 0; the other rows
    // expect an empty list.
    EXPECT_EQ(t.host.register_picks,
              row.messages == std::vector<std::string>{Parity} ? std::vector<int>{0} : std::vector<int>{});
    if (row.download) {
      EXPECT_EQ(t.box.Download_Count(), 0);  // the rest of the image never went
    }
    // Nothing is left running that could fire later.
    EXPECT_FALSE(t.engine->Timer_Operating().Is_Active());
    EXPECT_FALSE(t.engine->Time_handcheck().Is_Active());
    EXPECT_FALSE(t.vars.Download_Sending);
    EXPECT_EQ(t.vars.Upload_State, 0);
  }
}
