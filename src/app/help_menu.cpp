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
  QString reason;
  if (!QFileInfo(file).isFile()) {
    reason = QStringLiteral("The help file ") + QDir::toNativeSeparators(file) + QStringLiteral(" was not found.");
  } else if (!Open_With_Desktop(file)) {
    reason = QStringLiteral("No viewer could be started for the help file ") + QDir::toNativeSeparators(file) +
             QStringLiteral(".");
  }
  if (!reason.isEmpty()) Msg_Box(Help_Failure_Prefix + reason);
}

Reader_Result Open_Manual_With_Reader(const QString& program_folder, const QString& file_name) {
  if (file_name.isEmpty() || file_name.contains(QLatin1Char('/'))) return Reader_Result::Absent;
  const QString manual = QDir(Manual_Folder(program_folder)).filePath(file_name);
  if (!QFileInfo(manual).isFile()) return Reader_Result::Absent;
  return Open_With_Desktop(manual) ? Reader_Result::Started : Reader_Result::Failed;
}

void Open_Manual(const QString& program_folder, const QString& file_name) {
  if (Open_Manual_With_Reader(program_folder, file_name) == Reader_Result::Started) return;
  // The user sees the folder with the manuals instead.
  Open_With_Desktop(Manual_Folder(program_folder));
}

Help_Menu::Help_Menu(QMenu* HelpMenu, QWidget* main_window, QString program_folder)
    : QObject(HelpMenu), main_window_(main_window), program_folder_(std::move(program_folder)) {
  setObjectName(QStringLiteral("Help_Menu"));
  menuHelp = HelpMenu->addAction(QStringLiteral("Help"));
  menuHelp->setObjectName(QStringLiteral("menuHelp"));
  menuORXManual = HelpMenu->addMenu(QStringLiteral("ORX-Pro Manual"));
  menuORXManual->setObjectName(QStringLiteral("menuORXManual"));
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
