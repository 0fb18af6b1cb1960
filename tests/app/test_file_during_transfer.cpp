// File > Open, File > Save and the Version menu while an operation with
// the box runs, and a file picked in a dialog that a transfer outlasted or
// overtook.
#include <QAction>
#include <QMenu>

#include "test_window_e2e_fixture.h"

namespace {

QAction* Item(frmMain& w, const char* name) { return w.FileMenu->findChild<QAction*>(QLatin1String(name)); }

QByteArray Read_All(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

const QString Default_File(const char* name) {
  return QCoreApplication::applicationDirPath() + "/V1400/R12/" + QLatin1String(name) + ".bin";
}

}  // namespace

TEST(FileDuringTransfer, OpenSaveAndVersionWaitForEveryOperation) {
  // Each operation ended by Disconnect, and those that leave Remote enabled
  // also by the release of access.
  for (int button : {0, 1, 2, 3, 5}) {
    for (bool release : {false, true}) {
      if (release && (button == 0 || button == 1)) continue;
      SCOPED_TRACE("CmdUpDow(" + std::to_string(button) + ") ended by " + (release ? "Remote" : "Disconnect"));
      Window_Run run;
      ASSERT_TRUE(run.Start()) << Text(run.box.Error());
      frmMain& w = *run.window;
      ASSERT_TRUE(run.Connect());
      ASSERT_TRUE(run.Remote());
      run.box.Faults().silence = true;
      run.frame().CmdUpDow[static_cast<std::size_t>(button)]->click();
      EXPECT_FALSE(Item(w, "OpenMenu")->isEnabled());
      EXPECT_FALSE(Item(w, "menuSave")->isEnabled());
      EXPECT_FALSE(w.VersionMenu->menuAction()->isEnabled());
      EXPECT_TRUE(Item(w, "OpenHistory_menu")->isEnabled());
      (release ? run.frame().CmdUpDow[4] : run.frame().cmdDisConnect)->click();
      EXPECT_EQ(Text(run.frame().lbRemoteAccess->text()), "No Access");
      EXPECT_FALSE(run.link->Engine().Operation_Running());
      EXPECT_TRUE(Item(w, "OpenMenu")->isEnabled());
      EXPECT_TRUE(Item(w, "menuSave")->isEnabled());
      EXPECT_TRUE(w.VersionMenu->menuAction()->isEnabled());
    }
  }
}

TEST(FileDuringTransfer, AFilePickedWhileAnUploadRunsIsRefused) {
  Window_Run run;
  ASSERT_TRUE(run.Start());
  ASSERT_TRUE(run.Connect());
  ASSERT_TRUE(run.Remote());
  run.box.Faults().silence = true;
  const Settings_Model before = run.state.model;
  const QString file = Default_File("CASIO");
  // The upload starts while the Open dialog is up.
  run.ui.On_Dialog([&](const File_Dialog_Request&) { run.frame().CmdUpDow[0]->click(); });
  run.ui.Answer_Dialog(file);
  run.ui.Expect_Message("An operation with the box is under way: the file " + file +
                        " is not opened.\r\nTry again when it has ended.");
  Open_Setting_File(Settings_File_Context{run.state.model, run.state.profile, run.state.image_flags, run.state.flags,
                                          QString(), [&] { return run.link->Engine().Operation_Running(); }},
                    *run.window);
  EXPECT_EQ(run.state.model, before);
  EXPECT_TRUE(run.state.flags.Image_Loaded);
  EXPECT_FALSE(run.state.flags.Skip_Reg_Reload);
  EXPECT_FALSE(run.frame().CmdUpDow[0]->isEnabled());  // the upload goes on
}

TEST(FileDuringTransfer, AFilePickedAfterAnUploadEndedIsAppliedWhole) {
  Window_Run run;
  ASSERT_TRUE(run.Start());
  ASSERT_TRUE(run.Connect());
  ASSERT_TRUE(run.Remote());
  // A box whose texts and settings differ from every default file.
  Settings_Model boxed = run.state.model;
  for (int e = 1; e <= 24; ++e) boxed.EXCPSTRS[e].replace(boxed.EXCPSTRS[e].size() - 82, 80, std::string(80, '4'));
  boxed.ONSCRNTITL = std::string(80, '5') + "00";
  run.box.Set_Image(Image_Of(boxed, run.state.profile));
  const QString file = Default_File("DIGIPOS");
  // The whole upload runs and ends while the Open dialog is up.
  bool uploaded = false;
  run.ui.On_Dialog([&](const File_Dialog_Request& request) {
    if (request.kind != File_Dialog_Request::Kind::Open) return;
    run.frame().CmdUpDow[0]->click();
    uploaded = run.Result() != nullptr;
  });
  run.ui.Answer_Dialog(file);
  Item(*run.window, "OpenMenu")->trigger();
  ASSERT_TRUE(uploaded);
  EXPECT_EQ(Text(run.window->Register_Select_Page()->ComboReg->currentText()), "DIGIPOS");

  // The settings are the file's, every one of them.
  const QString saved = run.dir.filePath("saved.bin");
  run.ui.Answer_Dialog(saved);
  run.ui.Expect_Message(QStringLiteral("Save Completed.        "));
  Item(*run.window, "menuSave")->trigger();
  EXPECT_EQ(Read_All(saved), Read_All(file));
}
