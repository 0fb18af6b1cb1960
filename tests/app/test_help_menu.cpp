// The File and Help menus, the help document and the manuals, with a test
// launcher standing in for the desktop.
#include <gtest/gtest.h>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <string>
#include <vector>

#include "app/about_box.h"
#include "app/file_menu.h"
#include "app/help_menu.h"
#include "platform/launcher.h"
#include "platform/ui_recorder.h"

namespace {

// Fills real menus with the File and Help entries, triggers their actions and checks what comes
// out. Ui_Recorder collects the messages, dialogs and program end, and Launch_Recorder collects
// the commands that would go to the desktop. Where a test uses a recorder, it is set up before the
// action it has to observe. Missing or failing openers are also tried without Launch_Recorder,
// through a script named xdg-open on PATH, so that a real process starts and its result arrives
// through the event loop. Files live in temporary folders made anew for each test or case.
struct Menu_Row {
  QString name, caption, shortcut;
};

// A separator becomes "-" so that its place in the menu is compared too, and the portable form of
// a shortcut, such as "Ctrl+O", does not depend on the platform or language. An action without a
// shortcut gives an empty string.
std::vector<Menu_Row> Rows(const QMenu& menu) {
  std::vector<Menu_Row> rows;
  for (QAction* a : menu.actions()) {
    rows.push_back({a->objectName(), a->isSeparator() ? QStringLiteral("-") : a->text(),
                    a->shortcut().toString(QKeySequence::PortableText)});
  }
  return rows;
}

void Expect_Rows(const QMenu& menu, const std::vector<Menu_Row>& expected) {
  const std::vector<Menu_Row> rows = Rows(menu);
  // The sizes must agree before expected[i] is read. A failure here leaves only this helper; the
  // calling test goes on.
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].name, expected[i].name) << "row " << i;
    EXPECT_EQ(rows[i].caption, expected[i].caption) << "row " << i;
    EXPECT_EQ(rows[i].shortcut, expected[i].shortcut) << "row " << i;
  }
}

TEST(FileMenu, HasItsItemsAndEachCallsItsCommand) {
  QMenu menu;
  std::vector<std::string> called;
  File_Menu* items =
      Fill_File_Menu(&menu, {[&] { called.push_back("Open_Setting_File"); }, [&] { called.push_back("Open_History"); },
                             [&] { called.push_back("Save_File"); }, [&] { called.push_back("Exit"); }});
  ASSERT_NE(items, nullptr);
  Expect_Rows(menu, {{"OpenMenu", "Open", "Ctrl+O"},
                     {"OpenHistory_menu", "Open History", ""},
                     {"menuBar1", "-", ""},
                     {"menuSave", "Save", "Ctrl+S"},
                     {"menuBar2", "-", ""},
                     {"menuExit", "Exit", "Ctrl+X"}});
  items->OpenMenu->trigger();
  items->OpenHistory_menu->trigger();
  items->menuSave->trigger();
  items->menuExit->trigger();
  // One comparison covers the wiring, the order and the number of calls: a swapped command, a
  // missing one or one called twice changes the list.
  EXPECT_EQ(called, (std::vector<std::string>{"Open_Setting_File", "Open_History", "Save_File", "Exit"}));
}

TEST(FileMenu, ExitEndsTheProgramAtOnceWithoutAsking) {
  QMenu menu;
  // No commands are passed in, so the Exit entry has to end the program by itself.
  File_Menu* items = Fill_File_Menu(&menu, {});
  Ui_Recorder ui;
  items->menuExit->trigger();
  EXPECT_TRUE(ui.program_ended());
  EXPECT_EQ(ui.end_code(), 0);
  EXPECT_TRUE(ui.dialogs().empty());
}

TEST(HelpMenu, HasItsItemsAndTheManualSubmenu) {
  QMenu menu;
  QWidget window;
  Help_Menu* items = Fill_Help_Menu(&menu, &window, QStringLiteral("/nowhere"));
  ASSERT_NE(items, nullptr);
  Expect_Rows(menu, {{"menuHelp", "Help", ""},
                     {"menuORXManual", "ORX-Pro Manual", ""},
                     {"menuBar3", "-", ""},
                     {"menuAbout", "About", ""}});
  // The second row must open the same submenu object that Help_Menu hands out, or the rows checked
  // next would not be the ones the user sees.
  EXPECT_EQ(menu.actions()[1]->menu(), items->menuORXManual);
  Expect_Rows(*items->menuORXManual,
              {{"menuORXManual_kez", "ORX-Pro Kez", ""}, {"menuORXManual_v13", "ORX-Pro v13", ""}});
}

// A program folder with what a test puts in it.
struct Program_Folder_Copy {
  // The folder and all that Put adds are deleted with this member.
  QTemporaryDir dir;
  QString path() const { return dir.path(); }
  void Put(const QString& name) {
    const QString file = dir.path() + "/" + name;
    // QFile creates no folders, so a name such as "Manual/x" needs its parent made first.
    QDir().mkpath(QFileInfo(file).path());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
  }
};

QStringList Started(const Launch_Recorder& launcher) {
  QStringList started;
  // The " | " between arguments keeps two arguments from looking like one path with a blank in it.
  for (const Launch_Request& r : launcher.started()) started << r.program + " " + r.arguments.join(" | ");
  return started;
}

TEST(HelpMenu, HelpOpensTheHelpDocumentOrSaysWhyNot) {
  Program_Folder_Copy folder;
  const QString help = folder.path() + "/ORXhelp.html";
  {
    SCOPED_TRACE("missing");
    Launch_Recorder launcher;
    Ui_Recorder ui;
    ui.Allow_Any_Messages();
    Show_Help(folder.path());
    EXPECT_TRUE(launcher.started().empty());
    ASSERT_EQ(ui.messages().size(), 1u);
    // Exactly eleven blanks lead the text: the first eleven characters are blanks and the one at
    // index 11 is not.
    EXPECT_TRUE(ui.messages()[0].text.startsWith("           ") && ui.messages()[0].text[11] != ' ');
    EXPECT_TRUE(ui.messages()[0].text.contains(help));
  }
  folder.Put("ORXhelp.html");
  {
    SCOPED_TRACE("shown");
    Launch_Recorder launcher;
    Ui_Recorder ui;
    Show_Help(folder.path());
    EXPECT_EQ(Started(launcher), QStringList{"xdg-open " + help});
  }
  {
    SCOPED_TRACE("no viewer");
    // The document exists by now, so the message can come only from the launch that fails.
    Launch_Recorder launcher(false);
    Ui_Recorder ui;
    ui.Allow_Any_Messages();
    Show_Help(folder.path());
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_TRUE(ui.messages()[0].text.startsWith("           ") && ui.messages()[0].text[11] != ' ');
    EXPECT_TRUE(ui.messages()[0].text.contains(help));
  }
}

TEST(HelpMenu, AManualOpensInTheViewerElseItsFolderOpens) {
  struct Case {
    const char* what;
    bool manual_there;
    bool launch_works;
    QStringList started;  // "<manual>" and "<folder>" stand for the paths
  };
  const Case cases[] = {
      {"viewer shows it", true, true, {"<manual>"}},
      {"viewer fails", true, false, {"<manual>", "<folder>"}},
      {"manual missing", false, true, {"<folder>"}},
  };
  for (const Case& c : cases) {
    for (const QString& name : {Kez_Manual_Name, V13_Manual_Name}) {
      SCOPED_TRACE(std::string(c.what) + " " + name.toStdString());
      // A new folder for each name and case, so that a manual put there earlier cannot hide the
      // "manual missing" path.
      Program_Folder_Copy folder;
      if (c.manual_there) folder.Put("Manual/" + name);
      QStringList expected;
      for (const QString& s : c.started) {
        expected << "xdg-open " + (s == "<manual>" ? folder.path() + "/Manual/" + name : folder.path() + "/Manual");
      }
      // The flag holds for each launch of the case. In "viewer fails" the folder's launch
      // therefore fails as well, which is why two launches and one message are expected.
      Launch_Recorder launcher(c.launch_works);
      Ui_Recorder ui;
      // When even the folder cannot be shown, a message names the manual.
      if (!c.launch_works) ui.Allow_Any_Messages();
      QMenu menu;
      QWidget window;
      Help_Menu* items = Fill_Help_Menu(&menu, &window, folder.path());
      (name == Kez_Manual_Name ? items->menuORXManual_kez : items->menuORXManual_v13)->trigger();
      EXPECT_EQ(Started(launcher), expected);
      if (!c.launch_works) {
        ASSERT_EQ(ui.messages().size(), 1u);
        EXPECT_TRUE(ui.messages()[0].text.contains(name));
      }
    }
  }
}

// The desktop's opener as a script on PATH: missing, or one that logs what
// it is asked to open and ends with a status.
struct Fake_Opener {
  QTemporaryDir bin;
  // Saved while the members are initialised, before the constructor's body replaces PATH. The
  // log's path is built from bin, so bin has to stay declared ahead of it.
  QByteArray path_before = qgetenv("PATH");
  QString log = bin.path() + "/opened.log";
  explicit Fake_Opener(int status) {
    // A negative status writes no script, which leaves PATH pointing at an empty folder where no
    // opener is found.
    if (status >= 0) {
      const QString script = bin.path() + "/xdg-open";
      QFile f(script);
      EXPECT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("#!/bin/sh\necho \"$1\" >> '" + log.toLocal8Bit() + "'\nexit " + QByteArray::number(status) + "\n");
      // The script must be complete on disk and no longer open for writing, since Linux refuses to
      // run a file that is being written.
      f.close();
      f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // PATH is replaced, not extended, so the desktop's real opener cannot be found. The script
    // still runs because it names /bin/sh in full and uses only commands built into the shell.
    qputenv("PATH", bin.path().toLocal8Bit());
  }
  ~Fake_Opener() { qputenv("PATH", path_before); }
  QStringList Opened() const {
    QFile f(log);
    // Without a log nothing was opened, which counts as an empty list and not as an error.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromLocal8Bit(f.readAll()).split('\n', Qt::SkipEmptyParts);
  }
};

TEST(HelpMenu, AnOpenerThatIsMissingOrFailsIsToldAndTheNextAttemptTaken) {
  struct Case {
    const char* what;
    int status;  // the opener's exit status; -1: no opener installed
    bool failed;
  };
  const Case cases[] = {{"no opener", -1, true}, {"opener fails", 3, true}, {"opener works", 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Program_Folder_Copy folder;
    folder.Put("ORXhelp.html");
    folder.Put("Manual/" + Kez_Manual_Name);
    const QString help = folder.path() + "/ORXhelp.html";
    const QString manual = folder.path() + "/Manual/" + Kez_Manual_Name;
    // Has to be in place before an entry is triggered, because the opener is looked up on PATH.
    Fake_Opener opener(c.status);
    Ui_Recorder ui;
    ui.Allow_Any_Messages();
    QMenu menu;
    QWidget window;
    Help_Menu* items = Fill_Help_Menu(&menu, &window, folder.path());

    // Help: the window goes on while the opener runs; then its verdict.
    items->menuHelp->trigger();
    EXPECT_TRUE(ui.messages().empty());
    if (c.failed) {
      // Waiting runs the event loop, which the opener's result needs in order to arrive; after
      // five seconds the test gives up.
      ASSERT_TRUE(QTest::qWaitFor([&] { return !ui.messages().empty(); }, 5000));
      EXPECT_TRUE(ui.messages()[0].text.startsWith("           "));
      EXPECT_TRUE(ui.messages()[0].text.contains(help)) << ui.messages()[0].text.toStdString();
    } else {
      ASSERT_TRUE(QTest::qWaitFor([&] { return opener.Opened().size() == 1; }, 5000));
      // The log is written before the script exits, so a wrong message could still follow; the
      // pause gives it time to show.
      QTest::qWait(100);
      EXPECT_TRUE(ui.messages().empty());
    }

    // The manual: the viewer, then the Manual folder, then a message.
    const std::size_t before = ui.messages().size();
    items->menuORXManual_kez->trigger();
    if (c.failed) {
      ASSERT_TRUE(QTest::qWaitFor([&] { return ui.messages().size() > before; }, 5000));
      EXPECT_TRUE(ui.messages().back().text.contains(Kez_Manual_Name)) << ui.messages().back().text.toStdString();
    } else {
      QTest::qWait(300);
      EXPECT_EQ(ui.messages().size(), before);
    }
    // With status 3 the log holds the help document, the manual and then the Manual folder, and
    // two messages appear. With status 0 it holds the first two and no message appears. Without an
    // opener nothing is logged, yet both attempts are told.
    QStringList expected{help, manual};
    if (c.status > 0) expected << folder.path() + "/Manual";
    if (c.status < 0) expected.clear();
    EXPECT_EQ(opener.Opened(), expected);
    EXPECT_EQ(ui.messages().size(), c.failed ? 2u : 0u);
  }
}

TEST(HelpMenu, AboutOpensOneBoxOverTheWindow) {
  QMenu menu;
  QWidget window;
  window.show();
  Help_Menu* items = Fill_Help_Menu(&menu, &window, QString());
  items->menuAbout->trigger();
  frmAbout* box = frmAbout::Find(&window);
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  // The window is disabled while the box is up and must be usable again once the box closes.
  EXPECT_FALSE(window.isEnabled());
  // A second trigger must find the open box again instead of making another.
  items->menuAbout->trigger();
  EXPECT_EQ(frmAbout::Find(&window), box);
  box->close();
  EXPECT_TRUE(window.isEnabled());
}

}  // namespace
