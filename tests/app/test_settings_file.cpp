// File > Save and File > Open against the settings model, with the dialogs
// answered by the test and the pages stood in for by a recording host.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <csignal>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../common/file_modes.h"
#include "../common/file_size_limit.h"
#include "app/settings_file.h"
#include "platform/msg_box.h"
#include "platform/pick_list.h"
#include "platform/ui_recorder.h"
#include "settings/hex_codecs.h"
#include "settings/image_layout.h"
#include "settings/image_text.h"

namespace {

// The message constants are passed with their explicit length, so the conversion does not rely on
// a terminating zero.
const QString Not_Compatible = QString::fromLatin1(Not_Compatible_Message.data(), Not_Compatible_Message.size());
const QString System_File_Error =
    QString::fromLatin1(System_File_Error_Message.data(), System_File_Error_Message.size());

// Every field the image carries gets its own byte, counting up from seed.
void Fill_Distinct(Settings_Model& m, const Firmware_Profile& p, int seed) {
  // The flags are derived from the same profile that drives the walk. Carried and File_Text do the
  // same, so all three helpers visit one field layout for a given profile.
  Image_Flags f;
  Set_Version_Flags(f, p);
  int next = seed;
  For_Each_Image_Field(m, p, f, [&](const char*, int, int digits, std::string& value) {
    value.clear();
    // Two hex digits make a byte, so a field of 4 digits gets its byte twice: seed 101 is hex 65,
    // and such a first field becomes "6565". The counter wraps after 255, so values would repeat
    // in a layout of more than 256 fields.
    const std::string byte = Byte_To_Hex(next++ % 256);
    for (int i = 0; i < digits / 2; ++i) value += byte;
  });
}

// Flattens the model into a map keyed by name and index, so a failed comparison prints which field
// differs. Fields the profile's layout does not carry are left out, which is why a round trip is
// compared through this map and not with the model's own operator. The model is taken by value
// because the walk hands out writable references.
std::map<std::string, std::string> Carried(Settings_Model m, const Firmware_Profile& p) {
  Image_Flags f;
  Set_Version_Flags(f, p);
  std::map<std::string, std::string> values;
  For_Each_Image_Field(m, p, f, [&](const char* name, int index, int, std::string& value) {
    values[std::string(name) + "(" + std::to_string(index) + ")"] = value;
  });
  return values;
}

// The expected file content comes from the program's own text writer, so tests using it check the
// saving and opening around that writer, not the text format by itself.
std::string File_Text(Settings_Model m, const Firmware_Profile& p) {
  Image_Flags f;
  Set_Version_Flags(f, p);
  return Make_Settings_File_Text(m, p, f);
}

QByteArray Read(const QString& path) {
  QFile f(path);
  // The marker keeps a file that cannot be opened apart from one that is merely empty, and it
  // appears in the failure output.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// A failed ASSERT here leaves this helper and not the calling test, which goes on and fails at its
// later checks. The file is closed by the destructor, so the bytes are in place when the helper
// returns.
void Write(const QString& path, const std::string& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// The pages: each loader notes itself with the flags it saw; the exception
// entry list notes every Click.
struct Recording_Pages : Settings_File_Host {
  // The flags are held by reference so that each loader sees their value at the moment it runs;
  // the Session must therefore outlive the pages. The list is filled and moved to index 3 before
  // the signal is connected, which keeps this set-up out of the recorded calls.
  explicit Recording_Pages(const Load_Flags& flags, bool load_resets_entry = true)
      : flags_(flags), reset_(load_resets_entry) {
    QStringList items;
    for (int i = 1; i <= 24; ++i) items << QString::number(i);
    ComboExcp0.Fill(items);
    ComboExcp0.Set_List_Index(3);
    QObject::connect(&ComboExcp0, &QComboBox::currentIndexChanged,
                     [this](int i) { calls.push_back("ComboExcp_Click " + std::to_string(i)); });
  }
  void Load_RegType_Setting() override { Note("Load_RegType_Setting"); }
  void Load_COMM_Setting() override { Note("Load_COMM_Setting"); }
  void Load_Demo_Setting() override { Note("Load_Demo_Setting"); }
  void Load_DIP_Setting() override { Note("Load_DIP_Setting"); }
  void Load_Time_Title_Setting() override { Note("Load_Time_Title_Setting"); }
  // With reset_ set, the load moves the list to the first entry silently, so later clicks in the
  // record come from Open_Setting_File alone. Without it the list stays at index 3, which lets a
  // test see what happens when the first entry is not selected.
  void Load_Exception_Setting() override {
    Note("Load_Exception_Setting");
    if (reset_) {
      const QSignalBlocker quiet(&ComboExcp0);
      ComboExcp0.Set_List_Index(0);
    }
  }
  void Load_Alarm_DVR_Setting() override { Note("Load_Alarm_DVR_Setting"); }
  Pick_List* Exception_Entry_List() override { return &ComboExcp0; }

  // While the loaders run, Image_Loaded must be off and both Skip_Reg_Reload and Settings_Loaded
  // on. A wrong state is reported without stopping, so the call order is still recorded in full.
  void Note(const char* loader) {
    calls.push_back(loader);
    if (flags_.Image_Loaded || !flags_.Skip_Reg_Reload || !flags_.Settings_Loaded) {
      ADD_FAILURE() << loader << " ran with the wrong load flags";
    }
  }

  Pick_List ComboExcp0;
  std::vector<std::string> calls;

 private:
  const Load_Flags& flags_;
  bool reset_;
};

// The order is part of the expectation. The two clicks at the end follow from a combo box that
// signals only a changed index: with entry 0 already selected, choosing 1 and then 0 is what makes
// entry 0 report itself again.
const std::vector<std::string> Loaders_Then_Entries = {
    "Load_RegType_Setting",   "Load_COMM_Setting",       "Load_Demo_Setting",
    "Load_DIP_Setting",       "Load_Time_Title_Setting", "Load_Exception_Setting",
    "Load_Alarm_DVR_Setting", "ComboExcp_Click 1",       "ComboExcp_Click 0"};
// Drops the two trailing clicks. It must stay below Loaders_Then_Entries, since the two are
// initialised in the order they are written.
const std::vector<std::string> Loaders_Only(Loaders_Then_Entries.begin(), Loaders_Then_Entries.end() - 2);

// One test's private world: a temporary folder with a program folder inside it, a model and the
// flags. The folder is removed with the Session, so cases cannot see each other's files.
struct Session {
  explicit Session(Firmware_Profile p) : profile(std::move(p)) {
    flags = Load_Flags{true, false, true};
    program = dir.path() + "/program";
    QDir().mkpath(program);
  }
  // The context gives the code under test access to this Session's own model and flags; the tests
  // read the outcome back from those members after the call.
  Settings_File_Context Context() { return {model, profile, image_flags, flags, program}; }
  QString Path(const QString& name) const { return dir.path() + "/" + name; }

  QTemporaryDir dir;
  QString program;
  Settings_Model model;
  Firmware_Profile profile;
  Image_Flags image_flags;
  Load_Flags flags;
};

// The state expected again after every open, failed ones included; it differs from what Note
// demands while the loaders run.
bool Flags_At_Rest(const Load_Flags& f) { return f.Image_Loaded && !f.Skip_Reg_Reload && f.Settings_Loaded; }

class SaveThenOpen : public ::testing::TestWithParam<Firmware_Profile> {};

TEST_P(SaveThenOpen, GivesBackEverySettingFromTheWritersText) {
  Session s(GetParam());
  Fill_Distinct(s.model, s.profile, 1);
  const Settings_Model saved = s.model;
  const QString path = s.Path("saved.bin");

  {
    Ui_Recorder ui;
    // The answer and the expected message are set up before the call, because Save_File asks and
    // reports before it returns.
    ui.Answer_Dialog(path);
    ui.Expect_Message(Save_Completed_Message, Program_Title, Msg_Icon::Information);
    Save_File(s.Context());
    ASSERT_EQ(ui.dialogs().size(), 1u);
    EXPECT_EQ(ui.dialogs()[0].kind, File_Dialog_Request::Kind::Save);
    EXPECT_EQ(ui.dialogs()[0].file_name, s.program + "/*.Bin");
    EXPECT_EQ(ui.dialogs()[0].filters, "Text Files(*.txt)|*.txt|All Files(*.*)|*.*");
  }
  const QByteArray written = Read(path);
  // Compares raw bytes, so a change to line ends on the way to disk would fail here.
  EXPECT_EQ(written.toStdString(), File_Text(saved, s.profile));
  EXPECT_TRUE(written.endsWith("#\r\n"));
  EXPECT_FALSE(written.endsWith("\r\n\r\n"));

  // Every field is overwritten before the open: the first carried field goes from 1 to 101, the
  // second from 2 to 102. A field the open forgets to restore therefore keeps a visibly wrong
  // value.
  Fill_Distinct(s.model, s.profile, 101);
  Recording_Pages pages(s.flags);
  {
    Ui_Recorder ui;
    ui.Answer_Dialog(path);
    Open_Setting_File(s.Context(), pages);
    ASSERT_EQ(ui.dialogs().size(), 1u);
    EXPECT_EQ(ui.dialogs()[0].kind, File_Dialog_Request::Kind::Open);
    EXPECT_EQ(ui.dialogs()[0].file_name, s.program + "/*.bin");
    EXPECT_EQ(ui.dialogs()[0].filters, "Text Files(*.txt)|*.txt|Bin Files(*bin)|*.bin|All Files(*.*)|*.*");
    EXPECT_EQ(ui.dialogs()[0].filter_index, 2);
  }
  EXPECT_EQ(Carried(s.model, s.profile), Carried(saved, s.profile));
  EXPECT_EQ(pages.calls, Loaders_Then_Entries);
  EXPECT_TRUE(Flags_At_Rest(s.flags));
}

// Pair() joins version and release, as in V1400R12, which gives each instance a name made of
// letters and digits, as gtest requires.
INSTANTIATE_TEST_SUITE_P(EveryLayout, SaveThenOpen,
                         ::testing::Values(Firmware_Profile{"V1400", "R2"}, Firmware_Profile{"V1400", "R6"},
                                           Firmware_Profile{"V1400", "R7"}, Firmware_Profile{"V1400", "R12"},
                                           Firmware_Profile{"V1300", "R20"}, Firmware_Profile{"V1324", "R18"},
                                           Firmware_Profile{"V1334", "R1"}),
                         [](const auto& info) { return info.param.Pair(); });

TEST(SettingsFileOpen, ReadsFilesWhateverTheirLineEnds) {
  const Firmware_Profile p{"V1324", "R26"};
  Settings_Model source;
  Fill_Distinct(source, p, 7);
  const std::string crlf = File_Text(source, p);
  std::string cr = crlf, lf = crlf;
  // Each pass shortens one pair by a character until none is left. Erasing at + 1 drops the line
  // feed, so "A\r\nB" becomes "A\rB"; the next loop erases at itself and leaves "A\nB".
  for (std::size_t at; (at = cr.find("\r\n")) != std::string::npos;) cr.erase(at + 1, 1);
  for (std::size_t at; (at = lf.find("\r\n")) != std::string::npos;) lf.erase(at, 1);

  for (const std::string& text : {cr, lf}) {
    // A new Session starts with an unfilled model, so equality with the source can come only from
    // the file just read.
    Session s(p);
    Write(s.Path("lines.bin"), text);
    Recording_Pages pages(s.flags);
    Ui_Recorder ui;
    ui.Answer_Dialog(s.Path("lines.bin"));
    Open_Setting_File(s.Context(), pages);
    EXPECT_EQ(Carried(s.model, p), Carried(source, p));
  }
}

TEST(SettingsFileOpen, ReselectsTheExceptionEntriesOnlyFromTheFirstOne) {
  Session s({"V1400", "R12"});
  Fill_Distinct(s.model, s.profile, 3);
  Write(s.Path("a.bin"), File_Text(s.model, s.profile));
  Recording_Pages pages(s.flags, /*load_resets_entry=*/false);
  Ui_Recorder ui;
  ui.Answer_Dialog(s.Path("a.bin"));
  Open_Setting_File(s.Context(), pages);
  EXPECT_EQ(pages.calls, Loaders_Only);
  // The entry the user had selected stays selected, since no reselection took place.
  EXPECT_EQ(pages.ComboExcp0.List_Index(), 3);
}

// A file that cannot be used keeps the settings and the program; the pages
// are shown again only when the file was read.
TEST(SettingsFileOpen, FailuresKeepTheSettingsAndTheProgram) {
  const Firmware_Profile p{"V1400", "R12"};
  Settings_Model v14;
  Fill_Distinct(v14, p, 9);
  const std::string full = File_Text(v14, p);
  // The same kind of content in the V1300 layout, for the case where a complete file belongs to
  // other firmware.
  Settings_Model v13;
  Fill_Distinct(v13, {"V1300", "R20"}, 9);

  struct Case {
    const char* what;
    std::string content;  // written to the answered file unless `answer` says otherwise
    const char* answer;   // "": cancel; "file"; "missing"; "folder"; "pipe"; "device"
    QString message;      // empty: none; "<reason>": a message naming the file
    bool loaders_run;
    const char* says = "";  // what a "<reason>" message also tells
  };
  // The two truncated cases start from a good R12 text. Taking off the last 3 characters removes
  // exactly "#\r\n", the ending the round trip test requires, while the half cut loses whole
  // records. Both count as a damaged file, whereas a foreign layout or plain text counts as not
  // compatible.
  const Case cases[] = {
      {"cancelled", {}, "", {}, false},
      {"missing file", {}, "missing", "<reason>", false},
      {"a folder", {}, "folder", "<reason>", false, "folder"},
      // Refused at once: nothing may wait for a writer or act on a device.
      {"a named pipe", {}, "pipe", "<reason>", false, "named pipe"},
      {"a device", {}, "device", "<reason>", false, "device"},
      {"another layout", File_Text(v13, {"V1300", "R20"}), "file", Not_Compatible, true},
      {"no records", "hello\r\n", "file", Not_Compatible, true},
      {"empty", "", "file", Not_Compatible, true},
      {"cut before the end", full.substr(0, full.size() / 2), "file", System_File_Error, true},
      {"end record without #", full.substr(0, full.size() - 3), "file", System_File_Error, true},
      {"R2 file under R12", File_Text(v14, {"V1400", "R2"}), "file", Not_Compatible, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session s(p);
    // Seed 50 differs from the 9 used for the files, so even one record applied before the failure
    // would show up against the copy taken next.
    Fill_Distinct(s.model, p, 50);
    const Settings_Model before = s.model;
    QString answer;
    if (std::string(c.answer) == "file") {
      answer = s.Path("open.bin");
      Write(answer, c.content);
    } else if (std::string(c.answer) == "missing") {
      answer = s.Path("gone.bin");
    } else if (std::string(c.answer) == "folder") {
      answer = s.Path("folder.bin");
      QDir().mkpath(answer);
    } else if (std::string(c.answer) == "pipe") {
      answer = s.Path("pipe.bin");
      // No process opens the other end, so a plain blocking open for reading would hang the test
      // here instead of failing it.
      ASSERT_EQ(mkfifo(answer.toLocal8Bit().constData(), 0600), 0);
    } else if (std::string(c.answer) == "device") {
      answer = QStringLiteral("/dev/null");
    }

    Recording_Pages pages(s.flags);
    Ui_Recorder ui;
    // Messages are accepted as they come and checked afterwards, because the reason texts are
    // matched by parts and not word for word.
    ui.Allow_Any_Messages();
    ui.Answer_Dialog(answer);
    Open_Setting_File(s.Context(), pages);

    // The whole model is compared here, including fields outside the file layout, as a failed open
    // may change nothing.
    EXPECT_EQ(s.model, before);
    EXPECT_FALSE(ui.program_ended());
    EXPECT_TRUE(Flags_At_Rest(s.flags));
    EXPECT_EQ(pages.calls, c.loaders_run ? Loaders_Then_Entries : std::vector<std::string>{});
    if (c.message.isEmpty()) {
      EXPECT_TRUE(ui.messages().empty());
    } else {
      ASSERT_EQ(ui.messages().size(), 1u);
      if (c.message == "<reason>") {
        EXPECT_TRUE(ui.messages()[0].text.contains(answer)) << ui.messages()[0].text.toStdString();
        // The path alone is not enough: with a path of 30 characters the message needs more than
        // 50, which leaves room for an actual reason.
        EXPECT_GT(ui.messages()[0].text.size(), answer.size() + 20);
        EXPECT_TRUE(ui.messages()[0].text.contains(QLatin1String(c.says))) << ui.messages()[0].text.toStdString();
      } else {
        EXPECT_EQ(ui.messages()[0].text, c.message);
        EXPECT_EQ(ui.messages()[0].title, Program_Title);
      }
    }
  }
}

// The failure text comes first; below it the file and the writer's reason,
// unless the user cancelled.
TEST(SettingsFileSave, AFailedSaveSaysSoAndLeavesTheOldFile) {
  struct Case {
    const char* what;
    const char* answer;  // relative to the test folder; "" cancels
    bool disk_full;
    const char* says = "";  // what the reason also tells
  };
  // "old.bin/" names the existing file as if it were a folder. In the disk full case the target is
  // old.bin itself, so that case shows whether a write that breaks off damages the earlier
  // content.
  const Case cases[] = {
      {"cancelled", "", false},
      {"folder missing", "no/such/folder/x.bin", false},
      {"a folder", "old.bin/", false},
      {"disk full", "old.bin", true},
      // Left a pipe, and never opened: that could wait for a reader.
      {"a named pipe", "pipe.bin", false, "named pipe"},
      // Left a link: a file put in its place would be reported as saved.
      {"a loop of links", "loop.bin", false, "symbolic links"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session s({"V1400", "R7"});
    Fill_Distinct(s.model, s.profile, 1);
    const QString old_file = s.Path("old.bin");
    Write(old_file, "old content\r\n");
    const QString answer = *c.answer ? s.Path(c.answer) : QString();
    const bool onto_pipe = answer.endsWith("pipe.bin");
    // Kept in a variable because the system calls below take a pointer into it, before the save
    // and again after it.
    const QByteArray answer_name = QFile::encodeName(answer);
    if (onto_pipe) {
      ASSERT_EQ(mkfifo(answer_name.constData(), 0600), 0);
    }
    const bool onto_loop = answer.endsWith("loop.bin");
    if (onto_loop) {
      // loop.bin points to loop-2.bin and that one back to loop.bin. The targets are relative, so
      // they resolve inside the test folder and following them never reaches a file.
      ASSERT_EQ(symlink("loop-2.bin", answer_name.constData()), 0);
      ASSERT_EQ(symlink("loop.bin", QFile::encodeName(s.Path("loop-2.bin")).constData()), 0);
    }
    Ui_Recorder ui;
    ui.Allow_Any_Messages();
    ui.Answer_Dialog(answer);
    {
      std::unique_ptr<File_Size_Limit> limit;
      // A limit on file size stands in for a full disk. The limit object goes away with the inner
      // block, before the results are checked.
      if (c.disk_full) limit = std::make_unique<File_Size_Limit>(1024);
      Save_File(s.Context());
    }
    ASSERT_EQ(ui.messages().size(), 1u);
    const Shown_Message& shown = ui.messages()[0];
    EXPECT_EQ(shown.title, Program_Title);
    EXPECT_EQ(shown.icon, Msg_Icon::Information);
    if (answer.isEmpty()) {
      EXPECT_EQ(shown.text, Save_Failed_Message);
    } else {
      // The detail starts on a second line, so the part after this prefix can be searched for the
      // file name and the reason on its own.
      const QString first = Save_Failed_Message + QStringLiteral("\r\n");
      EXPECT_TRUE(shown.text.startsWith(first)) << shown.text.toStdString();
      const QString second = shown.text.mid(first.size());
      EXPECT_TRUE(second.contains(QDir::toNativeSeparators(answer))) << shown.text.toStdString();
      EXPECT_GT(second.size(), answer.size() + 10) << "no reason given";
      EXPECT_TRUE(second.contains(QLatin1String(c.says))) << shown.text.toStdString();
    }
    EXPECT_EQ(Read(old_file), "old content\r\n");
    // This filter leaves out pipes and links that lead nowhere. The list therefore holds old.bin
    // alone in every case, and a partly written file left behind, or a regular file put in place
    // of the pipe or link, would appear as an extra name.
    EXPECT_EQ(QDir(s.dir.path()).entryList(QDir::Files), QStringList{"old.bin"});
    // lstat looks at the entry itself; stat would follow the looping link and fail.
    struct stat still {};
    if (onto_pipe) {
      EXPECT_TRUE(lstat(answer_name.constData(), &still) == 0 && S_ISFIFO(still.st_mode)) << "the pipe is gone";
    }
    if (onto_loop) {
      EXPECT_TRUE(lstat(answer_name.constData(), &still) == 0 && S_ISLNK(still.st_mode)) << "the link is gone";
    }
  }
}

TEST(SettingsFileSave, ReplacesAnExistingFileWhole) {
  Session s({"V1310", "R1"});
  Fill_Distinct(s.model, s.profile, 2);
  const QString path = s.Path("old.bin");
  // The long old content makes leftovers visible: if shorter new text were written over it without
  // cutting the file, a tail of x would remain.
  Write(path, std::string(20000, 'x'));
  Ui_Recorder ui;
  ui.Expect_Message(Save_Completed_Message);
  ui.Answer_Dialog(path);
  Save_File(s.Context());
  EXPECT_EQ(Read(path).toStdString(), File_Text(s.model, s.profile));
}

TEST(SettingsFileDialogs, StartElsewhereWhenTheProgramFolderCannotBeWritten) {
  QTemporaryDir dir;
  EXPECT_EQ(Dialog_Start_Folder(dir.path()), dir.path());
  const QString read_only = dir.path() + "/read-only";
  QDir().mkpath(read_only);
  // The owner may list and enter the folder but not create files in it, which is the condition a
  // program folder can be in for an ordinary user.
  QFile::setPermissions(read_only, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  // The open dialog shows ".bin" files whatever the letter case of their names.
  EXPECT_TRUE(Dialog_Name_Filters(Open_Dialog_Filters).join(";").contains("*.[bB][iI][nN]"));
  for (const QString& folder : {dir.path() + "/not-there", read_only}) {
    SCOPED_TRACE(folder.toStdString());
    // Root passes over the folder's mode.
    const Child_End end = Run_Bound_By_File_Modes([&] {
      const QString fallback = Dialog_Start_Folder(folder);
      // The verdict leaves as a number, 0 for a different folder that exists and 1 otherwise, and
      // is judged outside through Exit_Code.
      return fallback != folder && QFileInfo(fallback).isDir() ? 0 : 1;
    });
    // Where the folder mode could not be made to count, the result proves nothing, so the test is
    // skipped rather than passed.
    if (!end.bound) GTEST_SKIP() << Cannot_Bind;
    EXPECT_EQ(Exit_Code(end), 0) << "the dialog starts in the folder, or in none";
  }
}

}  // namespace
