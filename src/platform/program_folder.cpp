/*
 * Finds the executable's folder, through /proc/self/exe while no application object exists yet,
 * and the user's data folder, which is created on request when missing.
 */
#include "platform/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString Program_Folder() {
  if (QCoreApplication::instance() != nullptr) return QCoreApplication::applicationDirPath();
  return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

QString Writable_Data_Folder() {
  const QString folder =
      QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/MUR/ORX Software");
  QDir().mkpath(folder);
  return folder;
}
