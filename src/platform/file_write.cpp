#include "platform/file_write.h"

#include <QSaveFile>

namespace {

bool Fail(QString* why, const QString& reason) {
  if (why) *why = reason.isEmpty() ? QStringLiteral("the file could not be written in full") : reason;
  return false;
}

}  // namespace

bool Write_File_Atomically(const QString& path, const QByteArray& data, QString* why) {
  if (path.isEmpty()) return Fail(why, QStringLiteral("no file name"));
  QSaveFile file(path);
  // Unbuffered, so a short write (a full disk) shows here: Qt 6.4's commit
  // does not notice one in its own final flush and would keep a cut-off file.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return Fail(why, file.errorString());
  if (file.write(data) != data.size() || !file.flush()) {
    const QString reason = file.errorString();
    file.cancelWriting();
    return Fail(why, reason);
  }
  if (!file.commit()) return Fail(why, file.errorString());
  return true;
}
