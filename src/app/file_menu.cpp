/*
 * Puts the File menu's actions in place and passes each click to a command supplied by the caller.
 * Fill_File_Menu is the way in: the File_Menu it makes is a child of the QMenu, so Qt deletes both
 * together. The commands are kept by value and run at click time, so whatever they capture must
 * stay valid as long as the menu can be clicked.
 */
#include "app/file_menu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include "platform/msg_box.h"

namespace {

// The default `shortcut` is an empty sequence, which leaves the action without a key, as for "Open
// History".
QAction* Item(QMenu* menu, const char* name, const char* caption, QKeySequence shortcut = {}) {
  QAction* action = menu->addAction(QString::fromLatin1(caption));
  action->setObjectName(QString::fromLatin1(name));
  if (!shortcut.isEmpty()) action->setShortcut(shortcut);
  return action;
}

QAction* Separator(QMenu* menu, const char* name) {
  QAction* action = menu->addSeparator();
  action->setObjectName(QString::fromLatin1(name));
  return action;
}

// Calling an empty std::function throws std::bad_function_call; the test makes a click without a
// command do nothing instead.
void Run(const std::function<void()>& command) {
  if (command) command();
}

}  // namespace

File_Menu::File_Menu(QMenu* FileMenu, File_Menu_Commands commands) : QObject(FileMenu), commands_(std::move(commands)) {
  setObjectName(QStringLiteral("File_Menu"));
  OpenMenu = Item(FileMenu, "OpenMenu", "Open", QKeySequence(Qt::CTRL | Qt::Key_O));
  OpenHistory_menu = Item(FileMenu, "OpenHistory_menu", "Open History");
  menuBar1 = Separator(FileMenu, "menuBar1");
  menuSave = Item(FileMenu, "menuSave", "Save", QKeySequence(Qt::CTRL | Qt::Key_S));
  menuBar2 = Separator(FileMenu, "menuBar2");
  menuExit = Item(FileMenu, "menuExit", "Exit", QKeySequence(Qt::CTRL | Qt::Key_X));

  connect(OpenMenu, &QAction::triggered, this, &File_Menu::OpenMenu_Click);
  connect(OpenHistory_menu, &QAction::triggered, this, &File_Menu::OpenHistory_menu_Click);
  connect(menuSave, &QAction::triggered, this, &File_Menu::menuSave_Click);
  connect(menuExit, &QAction::triggered, this, &File_Menu::menuExit_Click);
}

void File_Menu::OpenMenu_Click() { Run(commands_.Open_Setting_File); }
void File_Menu::OpenHistory_menu_Click() { Run(commands_.Open_History); }
void File_Menu::menuSave_Click() { Run(commands_.Save_File); }
void File_Menu::menuExit_Click() {
  // Not sent through Run, which would turn an empty Exit into a dead menu item.
  if (commands_.Exit) {
    commands_.Exit();
  } else {
    End_Program(0);
  }
}

File_Menu* Fill_File_Menu(QMenu* FileMenu, File_Menu_Commands commands) {
  if (FileMenu == nullptr) return nullptr;
  return new File_Menu(FileMenu, std::move(commands));
}
