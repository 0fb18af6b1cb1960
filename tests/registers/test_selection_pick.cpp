// Register type selection on a register page of its own, with a program
// folder of default files made for each test.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/pick_list.h"
#include "platform/ui_recorder.h"
#include "registers/register_page.h"
#include "registers/register_selection.h"
#include "settings/hex_codecs.h"
#include "settings/image_layout.h"
#include "settings/image_text.h"

namespace {

// Runs register type picks against real default files in a temporary folder and checks what they
// leave behind. A test calls Start first, which builds the page, its list and the selection for
// one firmware pair and copies that pair's files. Moving the list then makes the selection read a
// file into the shared model and call the host, which only notes the order of the calls. Tests of
// later picks also call Load_First, because the Image_Loaded flag decides between a full load and
// a register-only one. Failure tests announce the expected message before the pick and compare the
// model with a copy taken earlier.
class Recording_Host : public Register_Load_Host {
 public:
  std::vector<std::string> calls;
  bool fail_comm = false;  // a loader that breaks
  void Load_COMM_Setting() override {
    calls.push_back("COMM");
    // The call is noted before the throw, so a failing load still leaves COMM in the record.
    if (fail_comm) throw std::runtime_error("Out of memory");
  }
  void Load_Demo_Setting() override { calls.push_back("Demo"); }
  void Load_DIP_Setting() override { calls.push_back("DIP"); }
  void Load_Time_Title_Setting() override { calls.push_back("Time_Title"); }
  void Load_Exception_Setting() override { calls.push_back("Exception"); }
  void Load_Alarm_DVR_Setting() override { calls.push_back("Alarm_DVR"); }
};

// Tests compare whole vectors, so the order of the loaders counts as well as their presence.
const std::vector<std::string> Full_Load = {"COMM", "Demo", "DIP", "Time_Title", "Exception", "Alarm_DVR"};
const std::vector<std::string> Pick_Load = {"COMM", "Demo"};

// Start can run several times in one test. It rebuilds the page, list and selection but leaves
// flags, host.calls and model as they were, so a test that loops over cases resets what it needs
// itself.
class SelectionTest : public ::testing::Test {
 public:
  // A register page for the pair with its list loaded; default files are
  // copied from the build's program folder.
  void Start(const std::string& family, const std::string& release) {
    // The selection was built on *page, so it has to go before the page does.
    selection.reset();
    page.reset();
    list.clear();
    // Assigned in place because ctx was built once from this member and serves every page that
    // Start makes.
    profile = Firmware_Profile{family, release};
    // file_flags serve the tests' own decoding and encoding. The selection gets image_flags
    // instead, so a test can see what a load set there.
    Set_Version_Flags(file_flags, profile);
    page = std::make_unique<Register_Page>(ctx);
    Init_RegType_Index(index);
    RegList_Routine_For(family, release)(list, index);
    QStringList items;
    for (const auto& name : list) items << QString::fromStdString(name);
    // No selection exists at this point, so filling the list cannot start a load through it.
    page->ComboReg->Fill(items);
    page->Use_Register_Type_Index(index);
    selection = std::make_unique<Register_Selection>(
        *page, Register_Selection_Context{model, profile, flags, image_flags, index}, host, dir.path());
    const QString from = QCoreApplication::applicationDirPath() + "/" + Folder();
    // A failed ASSERT returns from Start only; the calling test carries on.
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/" + Folder()));
    for (const QString& f : QDir(from).entryList({"*.bin"}, QDir::Files)) {
      const QString to = dir.path() + "/" + Folder() + "/" + f;
      // QFile::copy refuses to overwrite, so an earlier copy is removed first. This also restores
      // a file that a previous case spoiled under the same release.
      QFile::remove(to);
      ASSERT_TRUE(QFile::copy(from + "/" + f, to)) << f.toStdString();
    }
  }
  QString Folder() const { return QString::fromStdString(profile.Firmware_Version + "/" + profile.Firmware_Release); }
  // The entry goes through Register_File_Base because a list name may hold characters that its
  // file name does not.
  QString File_Of(const std::string& entry) const {
    return dir.path() + "/" + Folder() + "/" +
           QString::fromStdString(Register_File_Base(profile.Firmware_Version, entry)) + ".bin";
  }
  std::string Read(const std::string& entry) const {
    // Opened without the Text flag, so the line ends arrive unchanged and a later Write can put
    // back the same bytes.
    QFile f(File_Of(entry));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << entry;
    return f.readAll().toStdString();
  }
  // Decodes into a model of its own, which gives tests an expected value without touching the
  // settings under test.
  Settings_Model Decode(const std::string& entry) const {
    Settings_Model m;
    EXPECT_EQ(Read_Image_Text(Read(entry), m, profile, file_flags, false), Read_Result::Accepted) << entry;
    return m;
  }
  void Write(const std::string& entry, const std::string& text) {
    QFile f(File_Of(entry));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.data(), static_cast<qint64>(text.size()));
  }
  // The entry's file with some fields changed.
  void Rewrite(const std::string& entry, const std::function<void(Settings_Model&)>& change) {
    // Decoding, changing and encoding again keeps the rest of the file valid, so a test controls
    // just the fields it names.
    Settings_Model m = Decode(entry);
    change(m);
    Write(entry, Make_Settings_File_Text(m, profile, file_flags));
  }
  int Position(const std::string& entry) const {
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (list[i] == entry) return static_cast<int>(i);
    }
    // An entry missing from the list gives -1, which a combo box takes as no selection.
    return -1;
  }
  // As start-up does: the first type in full, then picks see Image_Loaded.
  void Load_First() {
    // Needs fresh flags: with Image_Loaded still false this pick decodes the whole file. The flag
    // is set afterwards, and the calls are cleared so that later checks count from the next pick.
    page->ComboReg->Set_List_Index(0);
    flags.Image_Loaded = true;
    host.calls.clear();
  }
  void Pick(const std::string& entry) { page->ComboReg->Set_List_Index(Position(entry)); }

  QTemporaryDir dir;
  Ui_Recorder ui;
  Settings_Model model;
  Firmware_Profile profile;
  Load_Flags flags;
  Image_Flags image_flags;
  Image_Flags file_flags;
  Editor_State editor;
  // Built from the four members above it, so it must stay declared after them.
  Editor_Context ctx{model, profile, flags, editor};
  Register_List list;
  Register_Type_Index index;
  Recording_Host host;
  // Page and selection come last so that they are destroyed first, the selection before the page
  // it works on.
  std::unique_ptr<Register_Page> page;
  std::unique_ptr<Register_Selection> selection;
};

TEST_F(SelectionTest, FirstLoadDecodesTheWholeFileAndRunsEveryLoader) {
  Start("V1300", "R27");
  // Records on one line read as records on lines of their own.
  std::string one_line = Read("GENERIC");
  std::erase(one_line, '\r');
  std::erase(one_line, '\n');
  // Written back before the pick, so the selection and the Decode used for comparison both read
  // the single-line form.
  Write("GENERIC", one_line);

  page->ComboReg->Set_List_Index(0);

  // Compares every field the model's equality covers, since a first load takes the whole file and
  // not only the register part.
  EXPECT_EQ(model, Decode("GENERIC"));
  EXPECT_TRUE(flags.Settings_Loaded);
  EXPECT_TRUE(image_flags.TimeDate_Ena);
  EXPECT_EQ(host.calls, Full_Load);
  EXPECT_FALSE(selection->Program_Ended());
}

TEST_F(SelectionTest, LaterPickReplacesOnlyTheRegisterFields) {
  Start("V1400", "R12");
  Load_First();
  // The file changes after GENERIC is loaded, so a difference in the model can come only from the
  // pick.
  Rewrite("TCPIP", [](Settings_Model& m) {
    // Register fields.
    m.SysCfg_Byte_0 = "5A";
    m.COMMCFG_BAK = "37";
    m.IOCFG_BAK = "1D";
    m.RX_BAUDRATE = "05";
    m.UNITADDR = "07";
    m.GPS_CONFIG_BAK = "03";
    m.MICROS_STATUS = "02";
    m.REGTYPE_MINOR = "0F";
    m.Register_Sub_Option = "01";
    m.IPADDRESS[4] = "FE";
    // Fields a pick keeps.
    m.MPDCFG_BAK = "11";
    m.HIST_REG = "02";
    m.DSPCFG_BAK = "D6";
    m.Net_Type = "01";
    m.ECR_Digit_1 = "09";
    // Two characters are one byte in hex, so the text keeps its length.
    m.ONSCRNTITL.replace(0, 2, "41");
    m.EXCPSTRS[3].replace(0, 2, "01");
    m.Alarm_Type[5] = "01";
  });
  // Starts from the loaded settings and takes over only the register fields. If the pick copied
  // one of the kept fields too, such as HIST_REG, the comparison would fail.
  Settings_Model expected = model;
  const Settings_Model file = Decode("TCPIP");
  for (auto field : {&Settings_Model::SysCfg_Byte_0, &Settings_Model::COMMCFG_BAK, &Settings_Model::IOCFG_BAK,
                     &Settings_Model::RX_BAUDRATE, &Settings_Model::UNITADDR, &Settings_Model::GPS_CONFIG_BAK,
                     &Settings_Model::MICROS_STATUS, &Settings_Model::REGTYPE, &Settings_Model::REGTYPE_MINOR,
                     &Settings_Model::Register_Sub_Option}) {
    expected.*field = file.*field;
  }
  // Copied apart from the loop because it is not a plain string member like the fields listed
  // there.
  expected.IPADDRESS = file.IPADDRESS;

  Pick("TCPIP");

  EXPECT_EQ(model, expected);
  EXPECT_EQ(host.calls, Pick_Load);
  EXPECT_EQ(page->ComboReg->List_Index(), 1);
  EXPECT_FALSE(page->frmAddress[30]->isHidden()) << "TCPIP panel";
}

TEST_F(SelectionTest, DefaultFileNamesFollowTheFamily) {
  struct Case {
    const char* family;
    const char* release;
    const char* entry;
    const char* file;
  };
  // Slashes and commas turn into spaces while full stops stay: "PC COM 1,2,3,4" gives "PC COM 1 2
  // 3 4.bin". The V1300 and V1324 entries already match their file names.
  const Case cases[] = {
      {"V1400", "R7", "PC COM 1,2,3,4", "/V1400/R7/PC COM 1 2 3 4.bin"},
      {"V1400", "R1", "UP3000/3300", "/V1400/R1/UP3000 3300.bin"},
      {"V1400", "R11", "SCHEIDT U. BACH. DISPLAY", "/V1400/R11/SCHEIDT U. BACH. DISPLAY.bin"},
      {"V1300", "R26", "PC COM 1234", "/V1300/R26/PC COM 1234.bin"},
      {"V1324", "R25", "HUTH T400 T500", "/V1324/R25/HUTH T400 T500.bin"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    Start(c.family, c.release);
    {
      // Signals are blocked so that moving the list loads nothing; only the name worked out from
      // the current entry is tested.
      const QSignalBlocker quiet(page->ComboReg);
      page->ComboReg->setCurrentIndex(Position(c.entry));
    }
    EXPECT_EQ(selection->Register_Default_File().toStdString(), dir.path().toStdString() + c.file);
    EXPECT_TRUE(QFile::exists(selection->Register_Default_File()));
  }
  Start("V1400", "R12");
  {
    const QSignalBlocker quiet(page->ComboReg);
    page->ComboReg->setCurrentIndex(Position("HUTH T400/T500"));
  }
  EXPECT_EQ(selection->Check_Slash_Comma().toStdString(), "HUTH T400 T500");
}

TEST_F(SelectionTest, AnImageLoadMovesTheListWithoutReadingADefaultFile) {
  Start("V1400", "R12");
  Load_First();
  QFile::remove(File_Of("TCPIP"));  // reading it would show a message

  // REGTYPE "01" moves the list from 0 to 1, which raises one pick. That pick uses up the flag
  // instead of reading the file, so no loader runs, yet the panel still changes.
  flags.Skip_Reg_Reload = true;
  model.REGTYPE = "01";
  selection->Load_RegType_Setting();
  EXPECT_EQ(page->ComboReg->List_Index(), 1);
  EXPECT_FALSE(flags.Skip_Reg_Reload) << "the one raised pick is skipped";
  EXPECT_TRUE(host.calls.empty());
  EXPECT_FALSE(page->frmAddress[30]->isHidden());

  // An image of the type already selected raises nothing: the flag stays for its caller to clear.
  flags.Skip_Reg_Reload = true;
  selection->Load_RegType_Setting();
  EXPECT_TRUE(flags.Skip_Reg_Reload);
  // A type past the end of the list leaves the selection.
  model.REGTYPE = "FF";
  flags.Skip_Reg_Reload = false;
  selection->Load_RegType_Setting();
  EXPECT_EQ(page->ComboReg->List_Index(), 1);
}

TEST_F(SelectionTest, ARefusedFileGoesBackToTheTypeSelectedBefore) {
  Start("V1400", "R12");
  Load_First();
  const Settings_Model before = model;
  Write("TCPIP", "$0000NOT AN IMAGE#\r\n");
  // The message is announced before the pick because the selection shows it while the list is
  // still moving.
  ui.Expect_Message(QString::fromLatin1(Not_Compatible_Message.data(), Not_Compatible_Message.size()));

  Pick("TCPIP");

  EXPECT_EQ(page->ComboReg->List_Index(), 0);
  // Going back reads GENERIC's register fields again, and they equal the ones already held, so the
  // model comes out unchanged.
  EXPECT_EQ(model, before);
  // GENERIC's register part is read again inside the refused pick.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"COMM", "Demo", "COMM", "Demo"}));
}

TEST_F(SelectionTest, TwoFilesNamingEachOtherStopAfterOneRevisit) {
  Start("V1400", "R12");
  Load_First();
  // TCPIP is entry 1 and its file names type 2; ALOHA is entry 2 and its file names type 1. The
  // pick therefore runs TCPIP, ALOHA, TCPIP and then stops.
  Rewrite("TCPIP", [](Settings_Model& m) {
    m.REGTYPE = "02";
    m.UNITADDR = "11";
  });
  Rewrite("ALOHA", [](Settings_Model& m) {
    m.REGTYPE = "01";
    m.UNITADDR = "22";
  });

  Pick("TCPIP");

  EXPECT_EQ(page->ComboReg->List_Index(), 1);
  // The file itself says "02", but after the stop the type follows the entry that stays selected.
  EXPECT_EQ(model.REGTYPE, "01");
  EXPECT_EQ(model.UNITADDR, "11") << "the revisited file's settings";
  EXPECT_FALSE(page->frmAddress[30]->isHidden()) << "TCPIP panel";
  // Two loaders for each of the three loads make six calls.
  EXPECT_EQ(host.calls.size(), 6u) << "three loads, each finishing with COMM and Demo";
}

TEST_F(SelectionTest, AMissingFileOnALaterPickKeepsTheSettingsAndTheType) {
  Start("V1400", "R12");
  Load_First();
  const Settings_Model before = model;
  QFile::remove(File_Of("ALOHA"));
  // Title and icon are checked here as well as the text.
  ui.Expect_Message(Default_File_Failure_Message("File not found: " + File_Of("ALOHA")), Program_Title, Msg_Icon::None);

  Pick("ALOHA");

  EXPECT_FALSE(ui.program_ended());
  EXPECT_EQ(page->ComboReg->List_Index(), 0);
  EXPECT_EQ(model, before);
  EXPECT_TRUE(host.calls.empty());

  // Also when the missing file is reached through another type's file,
  // and the next pick works again.
  Rewrite("TCPIP", [](Settings_Model& m) {
    m.REGTYPE = "02";
    m.UNITADDR = "33";
  });
  ui.Expect_Message(Default_File_Failure_Message("File not found: " + File_Of("ALOHA")));
  Pick("TCPIP");
  EXPECT_EQ(page->ComboReg->List_Index(), 0);
  EXPECT_EQ(model, before);

  // With the file naming its own type again the same pick succeeds, which shows that the undo left
  // nothing behind to block it.
  Rewrite("TCPIP", [](Settings_Model& m) { m.REGTYPE = "01"; });
  Pick("TCPIP");
  EXPECT_EQ(page->ComboReg->List_Index(), 1);
  EXPECT_EQ(model.REGTYPE, "01");
}

// Files that break only after the reader has started on them: the pick is
// undone as for a missing file and the program goes on.
TEST_F(SelectionTest, ABrokenFileOnALaterPickKeepsTheSettingsAndTheType) {
  struct Case {
    const char* what;
    std::function<void(SelectionTest&)> spoil;
    QString message;
  };
  // Keep the folder case last. Start clears an old copy with QFile::remove, which does not delete
  // a folder, so the copy in a following case would fail.
  const Case cases[] = {
      {"cut off", [](SelectionTest& t) { t.Write("ALOHA", t.Read("ALOHA").substr(0, 500)); },
       QString::fromLatin1(System_File_Error_Message.data(), System_File_Error_Message.size())},
      {"a folder in its place",
       [](SelectionTest& t) {
         QFile::remove(t.File_Of("ALOHA"));
         QDir().mkpath(t.File_Of("ALOHA"));
       },
       QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case has its own recorder, so an expected message or an ended program does not carry
    // over.
    Ui_Recorder recorder;
    Start("V1400", "R12");
    // Start leaves the flags alone. With Image_Loaded still true from the previous case,
    // Load_First would make a register-only pick instead of a full load.
    flags = Load_Flags{};
    Load_First();
    const Settings_Model before = model;
    c.spoil(*this);
    // An empty message stands for "File not found". Its text holds the file's path, which depends
    // on the profile and so is built after Start.
    recorder.Expect_Message(c.message.isEmpty() ? Default_File_Failure_Message("File not found: " + File_Of("ALOHA"))
                                                : c.message);
    Pick("ALOHA");
    EXPECT_FALSE(recorder.program_ended());
    EXPECT_EQ(page->ComboReg->List_Index(), 0);
    EXPECT_EQ(model, before);
    EXPECT_TRUE(host.calls.empty());
    // The next pick loads again.
    Pick("TCPIP");
    EXPECT_EQ(page->ComboReg->List_Index(), 1);
    EXPECT_EQ(model.REGTYPE, "01");
  }
}

// A failure inside the load is reported like a bad default file and never
// leaves the handler.
TEST_F(SelectionTest, AFailingLoadIsReportedAndUndone) {
  Start("V1400", "R12");
  Load_First();
  const Settings_Model before = model;
  // Switched on after Load_First, so the first load succeeds and only the pick fails.
  host.fail_comm = true;
  // The text of the exception becomes the reason given in the message.
  ui.Expect_Message(Default_File_Failure_Message("Out of memory"));
  Pick("TCPIP");
  EXPECT_FALSE(ui.program_ended());
  EXPECT_EQ(page->ComboReg->List_Index(), 0);
  EXPECT_EQ(model, before);

  host.fail_comm = false;
  // The undo put the list back on entry 0, so the same pick is a change again and raises the
  // handler.
  Pick("TCPIP");
  EXPECT_EQ(page->ComboReg->List_Index(), 1);
  EXPECT_EQ(model.REGTYPE, "01");
}

TEST_F(SelectionTest, AnUnusableFirstFileEndsTheProgram) {
  struct Case {
    const char* what;
    std::function<void(SelectionTest&)> spoil;
    QString message;
  };
  const Case cases[] = {
      {"missing", [](SelectionTest& t) { QFile::remove(t.File_Of("GENERIC")); }, QString()},
      {"cut off", [](SelectionTest& t) { t.Write("GENERIC", t.Read("GENERIC").substr(0, 500)); },
       QString::fromLatin1(System_File_Error_Message.data(), System_File_Error_Message.size())},
      {"refused", [](SelectionTest& t) { t.Write("GENERIC", "nothing here\r\n"); },
       QString::fromLatin1(Not_Compatible_Message.data(), Not_Compatible_Message.size())},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ui_Recorder recorder;
    // Load_First is left out on purpose: with Image_Loaded false, a bad file leaves no earlier
    // settings to return to.
    Start("V1324", "R17");
    c.spoil(*this);
    recorder.Expect_Message(c.message.isEmpty() ? Default_File_Failure_Message("File not found: " + File_Of("GENERIC"))
                                                : c.message);
    page->ComboReg->Set_List_Index(0);
    EXPECT_TRUE(recorder.program_ended());
    // Start made a new selection, so this state belongs to the current case alone.
    EXPECT_TRUE(selection->Program_Ended());
    EXPECT_TRUE(host.calls.empty());
    host.calls.clear();
    // Fresh flags make the next case a first load again.
    flags = Load_Flags{};
  }
}

TEST_F(SelectionTest, TypingIntoTheListChangesNothing) {
  Start("V1400", "R12");
  Load_First();
  const Settings_Model before = model;
  // Sends real key events to the box; a list that searched by typed letters would jump to TCPIP.
  QTest::keyClicks(page->ComboReg, "TCPIP");
  EXPECT_EQ(page->ComboReg->List_Index(), 0);
  EXPECT_EQ(model, before);
  EXPECT_TRUE(host.calls.empty());
  // The handler takes the key by reference and sets it to 0, which swallows the keystroke.
  int key = 'T';
  selection->ComboReg_KeyPress(key);
  EXPECT_EQ(key, 0);
}

}  // namespace
