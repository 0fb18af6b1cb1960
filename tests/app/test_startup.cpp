// Start-up and shut-down of the main window, and the Version menu.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <functional>

#include "app_fixture.h"
#include "editor/demo_frame.h"
#include "editor/time_page.h"
#include "platform/pick_list.h"
#include "registers/micros_dialog.h"
#include "registers/register_page.h"
#include "registers/sub_menu_dialog.h"

namespace {

// A widget that does not exist yields a readable mismatch instead of a null pointer access, so one
// wrong name in a table does not stop the remaining checks.
QString Shown(const App_Run& run, const QString& name) {
  auto* box = run.Find<QComboBox>(name);
  return box ? box->currentText() : QStringLiteral("<missing>");
}

TEST(Startup, GenericIsLoadedOnEveryPageAndTheLinkIsIdle) {
  Ui_Recorder ui;
  App_Run run;
  ASSERT_TRUE(run.Start("V1400", "R12"));
  frmMain& w = *run.window;

  EXPECT_EQ(w.windowTitle(), "ORX-Pro PC Software");
  // The padding blanks belong to the captions and are compared exactly.
  const QStringList captions = {" REGISTER SELECT ", "   COMMUNICATION ", "  ALARM OUTPUTS  ", "    TEXT SETUP   ",
                                " EXCEPTION REPORT", " TIME / LANGUAGE ", "      REMOTE     "};
  // Stops the test on a wrong count, since the loop below indexes tabs, captions and version
  // labels up to 6.
  ASSERT_EQ(w.SSTab1->count(), 7);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(w.SSTab1->tabText(i), captions[i]);
    EXPECT_TRUE(w.SSTab1->widget(i)->isAncestorOf(w.lbVersionID[i])) << "version label on page " << i;
  }
  EXPECT_TRUE(w.SSTab1->widget(0)->isAncestorOf(w.Register_Select_Page()));
  EXPECT_TRUE(w.SSTab1->widget(6)->isAncestorOf(w.Frame11));
  EXPECT_TRUE(w.Frame11->isAncestorOf(w.FrameDemo()));
  QStringList menus;
  for (QAction* a : w.menuBar()->actions()) menus << a->text();
  EXPECT_EQ(menus, (QStringList{"File", "Version", "Help"}));

  // The whole GENERIC file, as the pages show it.
  EXPECT_EQ(run.state.model, Decode_File(Generic_File(run.state.profile), run.state.profile));
  // Each pair is a control name and the text it must show. Some lists show words and others bare
  // numbers, so this checks the step from stored value to list entry, which the model comparison
  // above cannot see.
  const std::pair<const char*, const char*> shown[] = {
      {"ComboReg", "GENERIC"},    {"ComboCOMM(0)", "RS-232"},
      {"ComboCOMM(1)", "9600"},   {"ComboCOMM(3)", "NONE"},
      {"ComboCOMM(4)", "8"},      {"ComboCOMM(5)", "OFF"},
      {"ComboCOMM(9)", "OFF"},    {"ComboCOMM(12)", "9600"},
      {"ComboExcepRe(0)", "OFF"}, {"ComboDIP(0)", "NONE"},
      {"ComboDIP(1)", "1"},       {"ComboDIP(6)", "ON"},
      {"ComboDIP(8)", "40"},      {"ComboTD(0)", "OFF"},
      {"ComboTD(1)", "24 HOUR"},  {"ComboTD(2)", "DD/MM/YY"},
      {"ComboTD(3)", "DISABLED"}, {"ComboLang", "English"},
      {"ComboExcp(0)", "1"},      {"ComboExcp(1)", "OFF"},
      {"ComboExcepRe(1)", "OFF"}, {"ComboScroll(0)", "OFF"},
      {"ComboALM(0)", "1"},       {"ComboALM(4)", "NONE"},
      {"ComboALM(5)", "000"},     {"ComboALM(3)", "1"},
      {"ComboTVQ3011(0)", "1"},   {"CharacterList", "19 Character"},
  };
  for (const auto& [name, text] : shown) EXPECT_EQ(Shown(run, name), text) << name;
  EXPECT_TRUE(run.Find<QRadioButton>("OpDVR(0)")->isChecked());
  EXPECT_FALSE(run.Find<QCheckBox>("DemoMode")->isChecked());

  EXPECT_TRUE(run.state.flags.Image_Loaded);
  EXPECT_TRUE(run.state.flags.Settings_Loaded);
  EXPECT_FALSE(run.state.flags.Skip_Reg_Reload);
  // With the link idle, just the button with index 4 may be pressed; the other five must be
  // disabled.
  for (int i = 0; i < 6; ++i) {
    const QString name = QStringLiteral("CmdUpDow(%1)").arg(i);
    EXPECT_EQ(run.Find<QPushButton>(name)->isEnabled(), i == 4) << name.toStdString();
  }
  EXPECT_EQ(run.state.link.Operation_Code, 255);
  EXPECT_EQ(run.state.link.Upload_Command, "/LU\r");
  EXPECT_EQ(run.state.link.Download_Command, "/LD\r");
  EXPECT_EQ(run.state.link.Access_Request.size(), 22u);
  EXPECT_FALSE(run.state.link.Remote_Access);
  Clock_Entry* clock = w.Time_Language_Page()->Clock();
  EXPECT_TRUE(clock->Timer->isActive());
  // The PC clock is in the date and time fields from the start: the day list
  // shown is the month's.
  const Editor_State& ed = run.state.editor;
  for (const std::string* field : {&ed.TD_Day, &ed.TD_Month, &ed.TD_Year, &ed.TD_Hour, &ed.TD_Minute, &ed.TD_Second})
    EXPECT_EQ(field->size(), 2u);
  // Four day lists cover months of 28 to 31 days, so the length minus 28 is the list's index: a
  // month of 30 days gives 2, and ComboDay[2] is the one not hidden.
  const int list = Days_In_Month(std::stoi(ed.TD_Month), std::stoi(ed.TD_Year)) - 28;
  // isHidden reports the widget's own state. isVisible would be false for all four lists while
  // another tab is in front.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(clock->ComboDay[i]->isHidden(), i != list);
  EXPECT_EQ(w.SSTab1->currentIndex(), 0);
}

TEST(Startup, RegistryValuesMissingOrUnknownEndTheProgram) {
  struct Case {
    const char* what;
    QString version, release;
    QString message, title;
    Msg_Icon icon;
  };
  const QString registry_error = "Please ReInstall ORX-Pro PC Software";
  // Two kinds of failure are told apart. A version or release that is absent gives the registry
  // message with its own title, while a pair that is present but unknown gives the start-up
  // failure without an icon. The lower-case family shows that the match respects letter case.
  const Case cases[] = {
      {"no values", QString(), QString(), registry_error, "Registry Error.", Msg_Icon::Information},
      {"Version missing", QString(), "R12", registry_error, "Registry Error.", Msg_Icon::Information},
      {"Version empty", "", "R12", registry_error, "Registry Error.", Msg_Icon::Information},
      {"Release empty", "V1400", "", registry_error, "Registry Error.", Msg_Icon::Information},
      {"Release missing", "V1400", QString(), registry_error, "Registry Error.", Msg_Icon::Information},
      {"unknown release", "V1400", "R3", Startup_Failure_Message, Program_Title, Msg_Icon::None},
      {"lower-case family", "v1400", "R7", Startup_Failure_Message, Program_Title, Msg_Icon::None},
      {"V13 family, unknown release", "V1300", "R22", Startup_Failure_Message, Program_Title, Msg_Icon::None},
      {"a number", "1400", "R7", Startup_Failure_Message, Program_Title, Msg_Icon::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ui_Recorder ui;
    App_Run run;
    // Set before Start, because the message appears while Start is still running.
    ui.Expect_Message(c.message, c.title, c.icon);
    EXPECT_FALSE(run.Start(c.version, c.release));
    EXPECT_TRUE(ui.program_ended());
    EXPECT_FALSE(run.window->isVisible());
  }
}

TEST(Startup, AMissingGenericFileEndsTheProgram) {
  Ui_Recorder ui;
  App_Run run;
  // A real folder without any firmware files, so the registry values are good and the start fails
  // at the GENERIC file alone.
  QTemporaryDir empty_program_folder;
  ui.Expect_Message(
      Default_File_Failure_Message("File not found: " + empty_program_folder.path() + "/V1400/R12/GENERIC.bin"));
  // The old window goes first; assigning the new one directly would build it while the old one
  // still used the same state and registry.
  run.window.reset();
  run.Store("V1400", "R12");
  run.window = std::make_unique<frmMain>(run.state, run.registry, empty_program_folder.path());
  // Start is called on the window itself, since this window was built with the empty folder as its
  // program folder.
  run.window->Start();
  EXPECT_TRUE(ui.program_ended());
  EXPECT_FALSE(run.window->isVisible());
  EXPECT_FALSE(run.state.flags.Image_Loaded);
}

TEST(Startup, TheHiddenV1410RunsAsV1400R7) {
  Ui_Recorder ui;
  App_Run run;
  ASSERT_TRUE(run.Start("V1410", "R1"));
  // The profile is mapped to V1400R7, while the marker flag and the label on the pages keep the
  // V1410R1 identity.
  EXPECT_EQ(run.state.profile.Pair(), "V1400R7");
  EXPECT_TRUE(run.state.marks.V1410R1_Flag);
  EXPECT_EQ(run.window->lbVersionID[3]->text(), "V1410R1");

  // Another release keeps its number, and no marker flag is set.
  Ui_Recorder ui2;
  // A second run with its own state, so nothing set by the first one can explain the result.
  App_Run other;
  ASSERT_TRUE(other.Start("V1410", "R2"));
  EXPECT_EQ(other.state.profile.Pair(), "V1400R2");
  EXPECT_EQ(other.state.marks, Version_Marks{});
  EXPECT_TRUE(other.Find("ComboDIP(0)")->isHidden()) << "the V1410 window";
}

// Adds a short way to reach a menu item by family and release, for the tests that trigger items
// and read their check marks.
struct Menu_Run : App_Run {
  QAction* Item(const char* family, const char* release) { return window->Version_Item(family, release); }
};

TEST(VersionMenu, ANewChoiceIsStoredAndEndsTheProgram) {
  Ui_Recorder ui;
  Menu_Run run;
  ASSERT_TRUE(run.Start("V1400", "R12"));
  // Collects the items of all family submenus, so the count covers the whole Version menu.
  QList<QAction*> items;
  for (QMenu* sub : run.window->VersionMenu->findChildren<QMenu*>()) items += sub->actions();
  ASSERT_EQ(items.size(), 29);
  EXPECT_TRUE(run.Item("V1400", "R12")->isChecked());

  // The current pair: nothing at all.
  QFile::remove(run.registry.User_File());
  // The user file was removed just before, so a write of any kind would show as the file being
  // there again.
  run.Item("V1400", "R12")->trigger();
  EXPECT_FALSE(ui.program_ended());
  EXPECT_FALSE(QFile::exists(run.registry.User_File())) << "nothing written";
  // Triggering a checkable item can flip its mark, so the current pair must still be checked
  // afterwards.
  EXPECT_TRUE(run.Item("V1400", "R12")->isChecked());

  bool stored_when_shown = false;
  // The callback reads the registry at the moment the message is shown. This proves the order:
  // both values are stored first, then the user is told, and the program ends after that.
  ui.On_Message([&](const Shown_Message&) {
    stored_when_shown =
        run.registry.Get_Reg_Value("Version") == "V1300" && run.registry.Get_Reg_Value("Release") == "R14";
  });
  ui.Expect_Message("V1300R14 WILL TAKE EFFECT WHEN THE APPLICATION NEXT START", Program_Title, Msg_Icon::Information);
  run.Item("V1300", "R14")->trigger();
  EXPECT_TRUE(stored_when_shown);
  EXPECT_TRUE(ui.program_ended());
  EXPECT_EQ(run.registry.Get_Reg_Value("Version"), "V1300");
  EXPECT_EQ(run.registry.Get_Reg_Value("Release"), "R14");
  // The marker flags move to the new choice at once, although the profile of the running window
  // does not.
  EXPECT_TRUE(run.state.marks.V1300R14_Flag);
  EXPECT_FALSE(run.state.marks.V1400R12_Flag);
  EXPECT_EQ(run.state.profile.Pair(), "V1400R12") << "the running window keeps its firmware";
}

TEST(VersionMenu, FromTheHiddenPairEveryItemStoresItsPair) {
  Ui_Recorder ui;
  Menu_Run run;
  ASSERT_TRUE(run.Start("V1410", "R1"));
  // The hidden pair has no item of its own, and the item for V1400R7, which it runs as, must not
  // be checked in its place.
  for (QMenu* sub : run.window->VersionMenu->findChildren<QMenu*>()) {
    for (QAction* a : sub->actions()) EXPECT_FALSE(a->isChecked()) << a->objectName().toStdString();
  }
  ui.Expect_Message("V1400R7 WILL TAKE EFFECT WHEN THE APPLICATION NEXT START");
  // The profile in use is already V1400R7, yet the choice counts as new because the stored pair is
  // V1410R1. Comparing with the running profile would make this item do nothing.
  run.Item("V1400", "R7")->trigger();
  EXPECT_TRUE(ui.program_ended());
  EXPECT_EQ(run.registry.Get_Reg_Value("Version"), "V1400");
  EXPECT_EQ(run.registry.Get_Reg_Value("Release"), "R7");
}

TEST(VersionMenu, AFailedWriteIsReportedAndTheProgramGoesOn) {
  Ui_Recorder ui;
  Menu_Run run;
  // An installer's values in the system file; the user's file cannot be written.
  const QString system = run.registry.System_File();
  // The folder above the system file may not exist yet, and opening a file for writing does not
  // create it.
  QDir().mkpath(QFileInfo(system).path());
  QFile f(system);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("[General]\nVersion=V1324\nRelease=R25\n");
  // Closed before the window is built so that the values are on disk when the registry is read.
  f.close();
  ASSERT_TRUE(QDir().mkpath(run.registry.User_File()));  // a folder where the file should be
  // Built anew after both paths are prepared, so that loading meets the system values and the
  // blocked user file.
  run.window = std::make_unique<frmMain>(run.state, run.registry, App_Run::Program_Dir());
  ASSERT_TRUE(run.window->Form_Load());

  // Starts as true, so the check below also fails if the message never appears and the callback
  // does not run.
  bool stored_when_shown = true;
  ui.On_Message([&](const Shown_Message&) { stored_when_shown = run.registry.Get_Reg_Value("Version") == "V1400"; });
  ui.Expect_Message("The firmware choice could not be stored in " + run.registry.User_File() +
                        ".\r\nThe program goes on with its current firmware.",
                    Program_Title, Msg_Icon::Exclamation);
  run.Item("V1400", "R1")->trigger();
  EXPECT_FALSE(ui.program_ended());
  EXPECT_FALSE(stored_when_shown);
  // With nothing stored for the user, the installer's value still shows through.
  EXPECT_EQ(run.registry.Get_Reg_Value("Version"), "V1324");
  // The check mark and the marker flags must return to the running pair; otherwise the menu would
  // show a choice that was not stored.
  EXPECT_TRUE(run.Item("V1324", "R25")->isChecked());
  EXPECT_FALSE(run.Item("V1400", "R1")->isChecked());
  EXPECT_TRUE(run.state.marks.V1324R25_Flag);
  EXPECT_FALSE(run.state.marks.V1400R1_Flag);
}

TEST(Shutdown, ClosingTheWindowClosesTheRegisterDialogsFirst) {
  Ui_Recorder ui;
  App_Run run;
  ASSERT_TRUE(run.Start("V1400", "R12"));
  run.window->show();
  Editor_Context ctx{run.state.model, run.state.profile, run.state.flags, run.state.editor};
  // Both dialogs get the main window as parent, which owns them, so the test does not delete them.
  auto* micros = new frmMicros(ctx, run.window.get());
  auto* sub = new FrmSubMenu(ctx, run.window.get());
  micros->show();
  sub->show();
  bool dialogs_closed_before_end = false;
  // Sits in front of the recorder and passes every call on, adding one hook that runs just before
  // the end of the program is recorded. The state of the dialogs at that instant is what the test
  // needs; after close returns, the order can no longer be seen.
  struct End_Watch : Ui_Seam {
    Ui_Seam* inner;
    std::function<void()> on_end;
    void Show_Message(const Shown_Message& m) override { inner->Show_Message(m); }
    QString Answer_File_Dialog(const File_Dialog_Request& r) override { return inner->Answer_File_Dialog(r); }
    void End_Program(int code) override {
      on_end();
      inner->End_Program(code);
    }
  } watch;
  watch.inner = &ui;
  // These pointers turn null when a dialog is destroyed, so the hook can handle a dialog that was
  // closed and one that was already deleted.
  QPointer<frmMicros> micros_alive(micros);
  QPointer<FrmSubMenu> sub_alive(sub);
  watch.on_end = [&] {
    // The null test comes first in each pair, so Closed is not called on a deleted dialog. Either
    // outcome counts as closed.
    dialogs_closed_before_end = (!micros_alive || micros->Closed()) && (!sub_alive || sub->Closed());
  };
  Ui_Seam* before = Install_Ui_Seam(&watch);
  run.window->close();
  // The former seam is put back before watch goes out of scope, so the tear-down of the run cannot
  // call into a destroyed object.
  Install_Ui_Seam(before);
  EXPECT_TRUE(ui.program_ended());
  EXPECT_TRUE(dialogs_closed_before_end);
  EXPECT_TRUE(run.window->isEnabled());
}

TEST(Shutdown, NoWidgetOutlivesTheWindowWhereverStartUpEnds) {
  struct Case {
    const char* what;
    QString version, release;
    bool starts;
  };
  const Case cases[] = {
      {"started", "V1400", "R12", true},
      {"no registry values, before the pages are built", QString(), QString(), false},
      {"unknown release, after the pages are built", "V1400", "R3", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Widgets left from elsewhere in the process are noted first, so the check afterwards blames
    // this case for new ones only.
    const QWidgetList before = QApplication::allWidgets();
    {
      Ui_Recorder ui;
      ui.Allow_Any_Messages();
      // Declared after the recorder and thus destroyed before it, so messages during tear-down
      // still have a receiver.
      App_Run run;
      EXPECT_EQ(run.Start(c.version, c.release), c.starts);
    }
    // Objects given to deleteLater wait for an event loop, which does not run here. Delivering
    // those events by hand keeps widgets already due for deletion from counting as survivors.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* w : QApplication::allWidgets()) {
      // Compares addresses only and names the class and object of each survivor, which tells where
      // the missing parent or delete is.
      EXPECT_TRUE(before.contains(w)) << w->metaObject()->className() << " " << w->objectName().toStdString();
    }
  }
}

}  // namespace
