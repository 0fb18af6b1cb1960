#include "platform/file_write.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>

#include "platform/file_read.h"

namespace {

bool Fail(QString* why, const QString& reason) {
  if (why) *why = reason.isEmpty() ? QStringLiteral("the file could not be written in full") : reason;
  return false;
}

QString Errno_Text(int e) { return QString::fromLocal8Bit(std::strerror(e)); }

// The reason of the step that just failed; a read-back that differs sets no
// errno.
QString Failure_Text() {
  return errno != 0 ? Errno_Text(errno) : QStringLiteral("the file could not be written in full");
}

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

// The folder will not take the new file that an atomic write puts beside
// the old one.
bool Folder_Refuses(const QString& path) {
  const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
  return ::faccessat(AT_FDCWD, folder.constData(), W_OK, AT_EACCESS) != 0;
}

bool Write_All_At_Start(int fd, const QByteArray& data) {
  qsizetype done = 0;
  while (done < data.size()) {
    const ssize_t n = ::pwrite(fd, data.constData() + done, static_cast<size_t>(data.size() - done), done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    done += n;
  }
  return ::ftruncate(fd, data.size()) == 0 && ::fsync(fd) == 0;
}

bool Read_All(int fd, QByteArray& data) {
  data.clear();
  char buffer[65536];
  for (off_t at = 0;;) {
    const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    data.append(buffer, n);
    at += n;
  }
}

// On disk and read back the same.
bool Write_And_Check(int fd, const QByteArray& data) {
  errno = 0;
  QByteArray check;
  if (!Write_All_At_Start(fd, data) || !Read_All(fd, check)) return false;
  if (check != data) {
    errno = 0;
    return false;
  }
  return true;
}

struct Fd {
  int fd;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

bool Sync_Folder(const QString& folder) {
  const Fd dir{::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  return dir.fd >= 0 && ::fsync(dir.fd) == 0;
}

// Creates the folder and whichever of its parents are missing, each new one
// recorded on disk in its parent.
bool Make_Folder(const QString& folder) {
  if (QFileInfo(folder).isDir()) return true;
  const QString parent = QFileInfo(folder).absolutePath();
  if (parent == folder || !Make_Folder(parent)) return false;
  if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST) return false;
  return Sync_Folder(parent);
}

// Keeps the old content in a file of its own in the user's data folder, on
// disk before the old file is overwritten in place: whatever ends that write
// half-way (a crash, a kill, a power cut), the old content survives. Gives
// the copy's path, or an empty one with `why` set.
QString Keep_Old_Content(const QString& path, const QByteArray& old, QString& why) {
  const QString data_folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
  if (data_folder.isEmpty()) {
    why = QStringLiteral("there is no data folder to keep its old content in first, so the file was left as it was");
    return {};
  }
  const QString folder = data_folder + QStringLiteral("/Kept");
  const auto refuse = [&](int e) {
    why = QStringLiteral("its old content could not be kept first in ") + Native(folder) + QStringLiteral(" (") +
          Errno_Text(e) + QStringLiteral("), so the file was left as it was");
    return QString();
  };
  if (!Make_Folder(folder)) return refuse(errno);
  // The copy keeps the name's extension, so it opens like the original.
  const QFileInfo info(path);
  const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
  QByteArray name =
      QFile::encodeName(folder + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("-XXXXXX") + suffix);
  const Fd copy{::mkstemps(name.data(), static_cast<int>(QFile::encodeName(suffix).size()))};
  if (copy.fd < 0) return refuse(errno);
  if (!Write_All_At_Start(copy.fd, old) || !Sync_Folder(folder)) {
    const int e = errno;
    ::unlink(name.constData());
    return refuse(e);
  }
  return QFile::decodeName(name);
}

// The old file may be written where its folder may not: the new content
// goes into it in place once its old content is kept aside, and on any
// failure the old content goes back.
bool Write_In_Place(const QString& path, const QByteArray& data, QString* why) {
  const Fd file{::open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  if (file.fd < 0) return Fail(why, Errno_Text(errno));
  struct stat st {};
  if (::fstat(file.fd, &st) != 0) return Fail(why, Errno_Text(errno));
  if (!S_ISREG(st.st_mode)) return Fail(why, Not_A_File_Reason(st.st_mode));
  QByteArray old;
  if (!Read_All(file.fd, old)) return Fail(why, Errno_Text(errno));
  QString reason;
  const QString kept = Keep_Old_Content(path, old, reason);
  if (kept.isEmpty()) return Fail(why, reason);

  if (Write_And_Check(file.fd, data)) {
    ::unlink(QFile::encodeName(kept).constData());
    return true;
  }
  reason = Failure_Text();
  if (Write_And_Check(file.fd, old)) {
    return Fail(why, reason + QStringLiteral("; its old content is back in the file and also kept in ") + Native(kept));
  }
  return Fail(why, reason + QStringLiteral("; its old content could not be put back into the file (") + Failure_Text() +
                       QStringLiteral(") and is kept in ") + Native(kept));
}

}  // namespace

bool Write_File_Atomically(const QString& path, const QByteArray& data, QString* why) {
  if (path.isEmpty()) return Fail(why, QStringLiteral("no file name"));
  // Through a symbolic link, the file it points at is what is checked and
  // written: its folder is the one that must take the new file.
  const QString canonical = QFileInfo(path).canonicalFilePath();
  const QString real = canonical.isEmpty() ? path : canonical;
  // Looked at, not opened: opening a pipe or a device may wait or act on it,
  // and a new file renamed over it would take its place.
  struct stat st {};
  const bool exists = ::stat(QFile::encodeName(real).constData(), &st) == 0;
  if (exists && !S_ISREG(st.st_mode)) return Fail(why, Not_A_File_Reason(st.st_mode));
  QSaveFile file(real);
  // Unbuffered, so a short write (a full disk) shows here: Qt 6.4's commit
  // does not notice one in its own final flush and would keep a cut-off file.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    if (exists && Folder_Refuses(real)) return Write_In_Place(real, data, why);
    return Fail(why, file.errorString());
  }
  // A short write sets no error; writing on from there gives the reason
  // (the file too large, the disk full).
  qint64 done = 0;
  for (qint64 n = 0; done < data.size(); done += n) {
    n = file.write(data.constData() + done, data.size() - done);
    if (n <= 0) break;
  }
  if (done != data.size() || !file.flush()) {
    const QString reason = file.error() != QFileDevice::NoError ? file.errorString() : QString();
    file.cancelWriting();
    return Fail(why, reason);
  }
  if (!file.commit()) return Fail(why, file.errorString());
  return true;
}
