// File > Open in the running main window: the opened register type is shown
// without its default file being read, and the register list works as
// before afterwards.
#include <gtest/gtest.h>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>

#include "app/settings_file.h"
#include "app_fixture.h"
#include "editor/exception_page.h"
#include "platform/pick_list.h"
#include "registers/register_page.h"
#include "settings/hex_codecs.h"

namespace {

// A program folder holding the release's default files, some taken away.
struct Program_Copy {
  // A folder of its own, from which a test can delete default files without touching the ones it
  // copied. It is removed with this object.
  QTemporaryDir dir;
  Program_Copy(const QString& family, const QString& release) {
    const QString from = App_Run::Program_Dir() + "/" + family + "/" + release;
    const QString to = dir.path() + "/" + family + "/" + release;
    QDir().mkpath(to);
    for (const QString& name : QDir(from).entryList({"*.bin"}, QDir::Files)) {
      if (name != "upload.bin") QFile::copy(from + "/" + name, to + "/" + name);
    }
  }
  // Slashes and commas in a type become spaces in its file name, so a type A/B,C is looked for as
  // A B C.bin.
  QString Default_File(const Firmware_Profile& p, const std::string& type) const {
    std::string name = type;
    for (char& c : name) {
      if (c == '/' || c == ',') c = ' ';
    }
    return dir.path() + "/" + QString::fromStdString(p.Firmware_Version + "/" + p.Firmware_Release + "/" + name) +
           ".bin";
  }
};

struct OpenInWindow : ::testing::Test {
  void SetUp() override { ASSERT_TRUE(run.Start("V1400", "R12", program.dir.path())); }
  Settings_File_Context Context() {
    return {run.state.model, run.state.profile, run.state.image_flags, run.state.flags, program.dir.path()};
  }
  Pick_List* ComboReg() { return run.window->Register_Select_Page()->ComboReg; }
  // The index serves the tests both as the row in ComboReg and as the number that REGTYPE holds in
  // hex. A type that is not in the list gives -1.
  int Position(const std::string& type) const {
    const Register_List& list = run.state.register_list;
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (list[i] == type) return static_cast<int>(i);
    }
    return -1;
  }
  // A settings file of the type's default settings with a title of its own.
  QString Settings_File_Of(const std::string& type, const std::string& title_hex) {
    // Reads the default file, so a test that removes that file must do so after this call. The
    // changed title tells the opened settings apart from the defaults.
    Settings_Model m = Decode_File(program.Default_File(run.state.profile, type), run.state.profile);
    m.ONSCRNTITL = title_hex;
    Image_Flags f;
    Set_Version_Flags(f, run.state.profile);
    const std::string text = Make_Settings_File_Text(m, run.state.profile, f);
    const QString path = program.dir.path() + "/" + QString::fromStdString(type) + ".settings";
    QFile file(path);
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
    return path;
  }

  // The order of these three members matters. They are destroyed in reverse, so the window in run
  // goes first, while its program folder and the recorder still exist.
  Ui_Recorder ui;
  Program_Copy program{"V1400", "R12"};
  App_Run run;
};

// Pads the hex text with zeros to 80 digits and adds 00, which makes 82. At two digits a
// character, a title of 12 characters gives 24 digits, 56 zeros and the final 00; one of more than
// 40 characters is cut.
std::string Title(const std::string& text) {
  std::string hex = text;
  Text_To_Hex(hex);
  hex.resize(80, '0');
  return hex + "00";
}

TEST_F(OpenInWindow, AnotherRegisterTypeMovesTheListWithoutItsDefaultFile) {
  const std::string type = "CASIO";
  const int k = Position(type);
  // Rules out -1, for a type that is not in the list, and the first row as well.
  ASSERT_GT(k, 0);
  const QString path = Settings_File_Of(type, Title("OPENED TITLE"));
  const Settings_Model opened = Decode_File(path, run.state.profile);
  // Reading the type's default file now would be a fault the test would see.
  ASSERT_TRUE(QFile::remove(program.Default_File(run.state.profile, type)));

  ui.Answer_Dialog(path);
  Open_Setting_File(Context(), *run.window);

  EXPECT_EQ(ComboReg()->List_Index(), k);
  EXPECT_EQ(run.state.model.REGTYPE, Byte_To_Hex(k));
  EXPECT_EQ(run.state.model.ONSCRNTITL, opened.ONSCRNTITL);
  // Equality with the whole decoded file shows that moving the list did not bring any default
  // values back in.
  EXPECT_EQ(run.state.model, opened);
  EXPECT_EQ(run.window->Exception_Report_Page()->ComboExcp[0]->List_Index(), 0);
  EXPECT_TRUE(run.state.flags.Image_Loaded);
  EXPECT_FALSE(run.state.flags.Skip_Reg_Reload);
}

TEST_F(OpenInWindow, TheSameRegisterTypeLeavesTheReloadFlagClear) {
  const int shown = ComboReg()->List_Index();
  ASSERT_GE(shown, 0);
  const std::string type = run.state.register_list.at(static_cast<std::size_t>(shown));
  const QString path = Settings_File_Of(type, Title("SAME TYPE"));
  ui.Answer_Dialog(path);
  // Through the window's own File > Open.
  QAction* open = run.window->findChild<QAction*>(QStringLiteral("OpenMenu"));
  ASSERT_NE(open, nullptr);
  open->trigger();
  EXPECT_EQ(ComboReg()->List_Index(), shown);
  EXPECT_EQ(run.state.model, Decode_File(path, run.state.profile));
  // The list does not move when its own type is opened, so the flag has to be clear without help
  // from a change of selection.
  EXPECT_FALSE(run.state.flags.Skip_Reg_Reload);
  EXPECT_TRUE(run.state.flags.Image_Loaded);

  // The next pick reads its default file as usual.
  const int next = Position("CASIO");
  ComboReg()->Set_List_Index(next);
  EXPECT_EQ(run.state.model.REGTYPE, Byte_To_Hex(next));
}

TEST_F(OpenInWindow, ACancelledOpenChangesNothingAndTheListWorksAfterIt) {
  const Settings_Model before = run.state.model;
  const int shown = ComboReg()->List_Index();
  ui.Answer_Dialog(QString());
  Open_Setting_File(Context(), *run.window);
  EXPECT_EQ(run.state.model, before);
  EXPECT_EQ(ComboReg()->List_Index(), shown);
  EXPECT_TRUE(run.state.flags.Image_Loaded);
  EXPECT_FALSE(run.state.flags.Skip_Reg_Reload);

  const int next = Position("CASIO");
  // Picking the entry already shown would change nothing, and the check of REGTYPE below would
  // prove nothing.
  ASSERT_NE(next, shown);
  ComboReg()->Set_List_Index(next);
  EXPECT_EQ(run.state.model.REGTYPE, Byte_To_Hex(next));
  EXPECT_NE(run.state.model.REGTYPE, before.REGTYPE);
}

}  // namespace
