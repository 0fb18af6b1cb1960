/*
 * Turns Help menu clicks into documents handed to the desktop's opener, with a fallback or a
 * message when that fails. Paths are built from the program folder and tested before the opener
 * runs. Its result arrives in a callback, so the callbacks hold copies of their strings instead of
 * references to locals that are gone by then. The Help_Menu object is a child of its QMenu and
 * holds the main window through a QPointer, which turns null if the window is destroyed first.
 */
#include "app/help_menu.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include "app/about_box.h"
#include "platform/launcher.h"
#include "platform/msg_box.h"

QString Help_File(const QString& program_folder) { return QDir(program_folder).filePath(Help_File_Name); }

QString Manual_Folder(const QString& program_folder) { return QDir(program_folder).filePath(Manual_Folder_Name); }

void Show_Help(const QString& program_folder) {
  const QString file = Help_File(program_folder);
  // For messages only; the file test and the opener get the path with Qt's forward slashes.
  const QString shown = QDir::toNativeSeparators(file);
  // isFile is false for a missing path and for a folder alike, so neither reaches the opener.
  if (!QFileInfo(file).isFile()) {
    Msg_Box(Help_Failure_Prefix + QStringLiteral("The help file ") + shown + QStringLiteral(" was not found."));
    return;
  }
  // The viewer's verdict comes later; the window goes on meanwhile.
  Run_Desktop_Opener(file, [shown](bool ok, const QString& reason) {
    if (ok) return;
    Msg_Box(Help_Failure_Prefix + QStringLiteral("No viewer could show the help file ") + shown + QStringLiteral(": ") +
            reason + QStringLiteral("."));
  });
}

void Open_Manual_With_Reader(const QString& program_folder, const QString& file_name,
                             std::function<void(Reader_Result result, const QString& reason)> done) {
  // A manual is given by its bare name: with a slash the joined path could lead out of the Manual
  // folder, and an empty name would stand for the folder itself. In this case and the next, `done`
  // runs before the function returns, so callers must not count on it coming later.
  if (file_name.isEmpty() || file_name.contains(QLatin1Char('/'))) {
    done(Reader_Result::Absent, QStringLiteral("there is no such manual"));
    return;
  }
  const QString manual = QDir(Manual_Folder(program_folder)).filePath(file_name);
  if (!QFileInfo(manual).isFile()) {
    done(Reader_Result::Absent, QStringLiteral("it is not in the Manual folder"));
    return;
  }
  // `done` is captured by copy because the parameter no longer exists once this function has
  // returned.
  Run_Desktop_Opener(manual, [done](bool ok, const QString& reason) {
    done(ok ? Reader_Result::Started : Reader_Result::Failed, reason);
  });
}

void Open_Manual(const QString& program_folder, const QString& file_name) {
  Open_Manual_With_Reader(program_folder, file_name, [program_folder, file_name](Reader_Result result, const QString&) {
    // Absent and Failed are handled alike, and the reason for the first failure is dropped; a
    // message, if it comes to one, gives the reason the folder could not be shown.
    if (result == Reader_Result::Started) return;
    // The user sees the folder with the manuals instead.
    const QString folder = Manual_Folder(program_folder);
    Run_Desktop_Opener(folder, [folder, file_name](bool ok, const QString& reason) {
      if (ok) return;
      Msg_Box(Help_Failure_Prefix + QStringLiteral("Neither the manual ") + file_name +
              QStringLiteral(" nor its folder ") + QDir::toNativeSeparators(folder) +
              QStringLiteral(" could be shown: ") + reason + QStringLiteral("."));
    });
  });
}

Help_Menu::Help_Menu(QMenu* HelpMenu, QWidget* main_window, QString program_folder)
    : QObject(HelpMenu), main_window_(main_window), program_folder_(std::move(program_folder)) {
  setObjectName(QStringLiteral("Help_Menu"));
  menuHelp = HelpMenu->addAction(QStringLiteral("Help"));
  menuHelp->setObjectName(QStringLiteral("menuHelp"));
  menuORXManual = HelpMenu->addMenu(QStringLiteral("ORX-Pro Manual"));
  menuORXManual->setObjectName(QStringLiteral("menuORXManual"));
  // The submenu and the action that stands for it share one object name, so a search by name must
  // also ask for the type, QMenu or QAction.
  menuORXManual->menuAction()->setObjectName(QStringLiteral("menuORXManual"));
  menuORXManual_kez = menuORXManual->addAction(QStringLiteral("ORX-Pro Kez"));
  menuORXManual_kez->setObjectName(QStringLiteral("menuORXManual_kez"));
  menuORXManual_v13 = menuORXManual->addAction(QStringLiteral("ORX-Pro v13"));
  menuORXManual_v13->setObjectName(QStringLiteral("menuORXManual_v13"));
  menuBar3 = HelpMenu->addSeparator();
  menuBar3->setObjectName(QStringLiteral("menuBar3"));
  menuAbout = HelpMenu->addAction(QStringLiteral("About"));
  menuAbout->setObjectName(QStringLiteral("menuAbout"));

  connect(menuHelp, &QAction::triggered, this, &Help_Menu::menuHelp_Click);
  connect(menuORXManual_kez, &QAction::triggered, this, &Help_Menu::menuORXManual_kez_Click);
  connect(menuORXManual_v13, &QAction::triggered, this, &Help_Menu::menuORXManual_v13_Click);
  connect(menuAbout, &QAction::triggered, this, &Help_Menu::menuAbout_Click);
}

void Help_Menu::menuHelp_Click() { Show_Help(program_folder_); }
void Help_Menu::menuORXManual_kez_Click() { Open_Manual(program_folder_, Kez_Manual_Name); }
void Help_Menu::menuORXManual_v13_Click() { Open_Manual(program_folder_, V13_Manual_Name); }
void Help_Menu::menuAbout_Click() { frmAbout::Open(main_window_); }

Help_Menu* Fill_Help_Menu(QMenu* HelpMenu, QWidget* main_window, const QString& program_folder) {
  if (HelpMenu == nullptr) return nullptr;
  return new Help_Menu(HelpMenu, main_window, program_folder);
}
