#pragma once
// The Help menu: the tool's help document, the two PDF manuals and the
// About box. Documents open in the desktop's viewer; a manual that cannot
// be shown opens its folder in the file manager instead.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QWidget;

// In the program folder: the help document, and the folder of the manuals.
inline const QString Help_File_Name = QStringLiteral("ORXhelp.html");
inline const QString Manual_Folder_Name = QStringLiteral("Manual");
inline const QString Kez_Manual_Name = QStringLiteral("ORX-PRO Kez Manual Jan 2009.pdf");
inline const QString V13_Manual_Name = QStringLiteral("ORX-PRO V13 April 2009.pdf");
// Put before the reason when the help cannot be shown.
inline const QString Help_Failure_Prefix = QStringLiteral("           ");

QString Help_File(const QString& program_folder);
QString Manual_Folder(const QString& program_folder);

// The "Help" command: the help document in the desktop's viewer, or a
// message saying why it cannot be shown (also when the viewer's opener
// ends with an error, which is known only once it has ended).
void Show_Help(const QString& program_folder);

// How an attempt to show a manual went.
enum class Reader_Result {
  Started,  // the desktop's viewer has it
  Absent,   // the manual is not in the Manual folder
  Failed,   // no viewer could show it (missing, or it ended with an error)
};
// Tries the desktop's PDF viewer on one manual of the Manual folder; `done`
// hears how it went once the viewer's opener has ended.
void Open_Manual_With_Reader(const QString& program_folder, const QString& file_name,
                             std::function<void(Reader_Result result, const QString& reason)> done);
// Shows one manual; when that does not work, the Manual folder in the file
// manager; when that does not work either, a message naming the manual.
void Open_Manual(const QString& program_folder, const QString& file_name);

class Help_Menu : public QObject {
  Q_OBJECT

 public:
  // Adds the items to HelpMenu; the object lives as long as the menu. The
  // About box opens over `main_window`.
  Help_Menu(QMenu* HelpMenu, QWidget* main_window, QString program_folder);

  void menuHelp_Click();
  void menuORXManual_kez_Click();
  void menuORXManual_v13_Click();
  void menuAbout_Click();

  QAction* menuHelp = nullptr;           // "Help"
  QMenu* menuORXManual = nullptr;        // "ORX-Pro Manual"
  QAction* menuORXManual_kez = nullptr;  // "ORX-Pro Kez"
  QAction* menuORXManual_v13 = nullptr;  // "ORX-Pro v13"
  QAction* menuBar3 = nullptr;           // separator
  QAction* menuAbout = nullptr;          // "About"

 private:
  QPointer<QWidget> main_window_;
  QString program_folder_;
};

// Fills HelpMenu with its items; the returned object is owned by the menu.
Help_Menu* Fill_Help_Menu(QMenu* HelpMenu, QWidget* main_window, const QString& program_folder);
