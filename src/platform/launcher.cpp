#include "platform/launcher.h"

#include <QProcess>

namespace {
Launch_Seam* installed = nullptr;
}

Launch_Seam* Install_Launch_Seam(Launch_Seam* seam) {
  Launch_Seam* before = installed;
  installed = seam;
  return before;
}

bool Start_Program(const QString& program, const QStringList& arguments) {
  if (program.isEmpty()) return false;
  const Launch_Request request{program, arguments};
  if (installed != nullptr) return installed->Start(request);
  return QProcess::startDetached(request.program, request.arguments);
}

bool Open_With_Desktop(const QString& path) {
  if (path.isEmpty()) return false;
  return Start_Program(QStringLiteral("xdg-open"), {path});
}
