/*
 * Turns UTF-8 paths into Qt names, then either replaces a file's whole content, reporting failure
 * as text, or probes the disk for an unused name.
 */
#include "link/link_files.h"

#include <QDir>
#include <QFileInfo>

#include "platform/file_read.h"
#include "platform/file_write.h"

std::string Write_Whole_File(const std::string& path, std::string_view bytes) {
  const QString name = QString::fromStdString(path);
  // A folder of a name shown other than it is would be made anew.
  if (const QString shown = Name_Not_As_Shown_Reason(name); !shown.isEmpty()) return shown.toStdString();
  const QFileInfo info(name);
  // mkpath also succeeds when the folder already exists, so only a real failure returns here.
  if (!QDir().mkpath(info.absolutePath())) return "Cannot create the folder " + info.absolutePath().toStdString();
  QString why;
  if (!Write_File_Atomically(name, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), &why))
    return why.toStdString();
  return {};
}

std::string Free_File_Name(const std::string& path) {
  const QString name = QString::fromStdString(path);
  if (!QFileInfo::exists(name)) return path;
  const QFileInfo info(name);
  const QString folder = info.absolutePath();
  const QString base = info.completeBaseName();
  // Only the last extension counts: "a.tar.gz" gives "a.tar (2).gz", and a name without one gets
  // no trailing dot.
  const QString suffix = info.suffix().isEmpty() ? QString() : "." + info.suffix();
  for (int n = 2;; ++n) {
    const QString candidate = folder + "/" + base + " (" + QString::number(n) + ")" + suffix;
    if (!QFileInfo::exists(candidate)) return candidate.toStdString();
  }
}
