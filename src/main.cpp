// The ORX-Pro PC Software: the application and its main window.
#include <QApplication>

#include "app/app_state.h"
#include "app/main_window.h"
#include "platform/file_write.h"
#include "platform/program_folder.h"
#include "platform/registry.h"

int main(int argc, char** argv) {
  Catch_File_Size_Signal();
  QApplication app(argc, argv);
  // The names behind the tool's stored values and its data folder.
  QApplication::setOrganizationName(QStringLiteral("MUR"));
  QApplication::setApplicationName(QStringLiteral("ORX Software"));
  App_State state;
  Registry registry;
  frmMain window(state, registry, Program_Folder());
  window.Start();
  return app.exec();
}
