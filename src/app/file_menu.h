#pragma once
// The File menu: Open, Open History, Save and Exit. Each item's Click only
// calls its command.
#include <QObject>
#include <functional>

class QAction;
class QMenu;

struct File_Menu_Commands {
  std::function<void()> Open_Setting_File;
  std::function<void()> Open_History;
  std::function<void()> Save_File;
  // Ends the program at once, asking and saving nothing; End_Program(0) when empty.
  std::function<void()> Exit;
};

class File_Menu : public QObject {
  Q_OBJECT

 public:
  // Adds the items to FileMenu; the object lives as long as the menu.
  File_Menu(QMenu* FileMenu, File_Menu_Commands commands);

  void OpenMenu_Click();
  void OpenHistory_menu_Click();
  void menuSave_Click();
  void menuExit_Click();

  QAction* OpenMenu = nullptr;          // "Open"          Ctrl+O
  QAction* OpenHistory_menu = nullptr;  // "Open History"
  QAction* menuBar1 = nullptr;          // separator
  QAction* menuSave = nullptr;          // "Save"          Ctrl+S
  QAction* menuBar2 = nullptr;          // separator
  QAction* menuExit = nullptr;          // "Exit"          Ctrl+X

 private:
  File_Menu_Commands commands_;
};

// Fills FileMenu with its items; the returned object is owned by the menu.
File_Menu* Fill_File_Menu(QMenu* FileMenu, File_Menu_Commands commands);
