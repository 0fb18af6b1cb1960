// Every register default file, opened in the window and saved again, gives
// back the same file: each holds exactly what its type's pages and panel
// store.
#include <QAction>
#include <QMenu>

#include "app_fixture.h"
#include "registers/register_catalogue.h"

namespace {

// Opens default files through the window's own Open menu action, saves them through its Save
// action to a temporary file, and compares the bytes. Each catalogue release gets a fresh window
// and message recorder, and its register list names the files to visit. A file that can't be
// opened reads as a fixed text, so a save that wrote nothing differs from a real default file.
QByteArray Read_All(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

}  // namespace

TEST(DefaultFiles, EveryOneOpensAndSavesToTheSameFile) {
  QTemporaryDir out;
  const QString saved = out.filePath("saved.bin");
  int files = 0;
  // Differences are collected, not asserted on the spot, so one run names all the files that
  // differ.
  QStringList unequal;
  for (const Catalogue_Release& r : Catalogue_Releases()) {
    const std::string family = r.Family, release = r.Release;
    SCOPED_TRACE(family + release);
    Ui_Recorder ui;
    ui.Allow_Any_Messages();
    App_Run run;
    ASSERT_TRUE(run.Start(QString::fromStdString(family), QString::fromStdString(release)));
    QAction* open = run.window->FileMenu->findChild<QAction*>(QStringLiteral("OpenMenu"));
    QAction* save = run.window->FileMenu->findChild<QAction*>(QStringLiteral("menuSave"));
    ASSERT_TRUE(open && save);
    Register_List list;
    Register_Type_Index index;
    r.Load_RegList(list, index);
    for (const std::string& type : list) {
      const QString file = App_Run::Program_Dir() + "/" +
                           QString::fromStdString(family + "/" + release + "/" + Register_File_Base(family, type)) +
                           ".bin";
      // The answer is queued before the action is triggered, because the file dialog asks for it
      // while trigger is still running.
      ui.Answer_Dialog(file);
      open->trigger();
      // Without this, a save that failed would leave the previous type's file to be compared.
      QFile::remove(saved);
      ui.Answer_Dialog(saved);
      save->trigger();
      ++files;
      if (Read_All(saved) != Read_All(file)) unequal << file;
    }
    // Only the saves spoke.
    for (const Shown_Message& m : ui.messages()) EXPECT_EQ(m.text.toStdString(), "Save Completed.        ");
    EXPECT_EQ(ui.messages().size(), list.size());
  }
  // Pins the number of files visited, so a catalogue or register list that came back short can't
  // pass by having less to compare.
  EXPECT_EQ(files, 1552);
  EXPECT_TRUE(unequal.isEmpty()) << unequal.join(QLatin1Char('\n')).toStdString();
}
