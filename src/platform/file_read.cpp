#include "platform/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

File_Read_Error Fail(QString* why, File_Read_Error kind, const QString& reason) {
  if (why) *why = reason;
  return kind;
}

QString Errno_Text(int e) { return QString::fromLocal8Bit(std::strerror(e)); }

// Closes the descriptor on every return path. The destructor runs after the return value is built,
// so close cannot change the errno that the reason text is made from.
struct Fd {
  int fd;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

QString Not_A_File_Reason(mode_t mode) {
  if (S_ISDIR(mode)) return QStringLiteral("it is a folder, not a file");
  if (S_ISFIFO(mode)) return QStringLiteral("it is a named pipe, not a file");
  if (S_ISCHR(mode) || S_ISBLK(mode)) return QStringLiteral("it is a device, not a file");
  if (S_ISSOCK(mode)) return QStringLiteral("it is a socket, not a file");
  return QStringLiteral("it is not a regular file");
}

QString Name_Not_As_Shown_Reason(const QString& path) {
  if (!path.contains(QChar(QChar::ReplacementCharacter))) return QString();
  struct stat st {};
  if (::lstat(path.toLocal8Bit().constData(), &st) == 0) return QString();  // the name is truly so
  return QStringLiteral(
      "its name, or that of a folder on its path, holds bytes that are not UTF-8 (shown as \uFFFD) and cannot "
      "be written as shown; rename it");
}

File_Read_Error Read_Regular_File(const QString& path, qint64 limit, QByteArray& data, QString* why) {
  data.clear();
  if (path.isEmpty()) return Fail(why, File_Read_Error::Failed, QStringLiteral("no file name"));
  const QByteArray name = path.toLocal8Bit();
  // Looked at before it is opened: opening a pipe or a device may wait or
  // act on the device.
  struct stat st {};
  if (::stat(name.constData(), &st) != 0) {
    const int e = errno;
    const QString shown = e == ENOENT ? Name_Not_As_Shown_Reason(path) : QString();
    return Fail(why, File_Read_Error::Failed, shown.isEmpty() ? Errno_Text(e) : shown);
  }
  if (!S_ISREG(st.st_mode)) return Fail(why, File_Read_Error::Not_Regular, Not_A_File_Reason(st.st_mode));
  // Without waiting, and checked again on what was opened, in case the name
  // changed hands meanwhile.
  const Fd file{::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  if (file.fd < 0) return Fail(why, File_Read_Error::Failed, Errno_Text(errno));
  if (::fstat(file.fd, &st) != 0) return Fail(why, File_Read_Error::Failed, Errno_Text(errno));
  if (!S_ISREG(st.st_mode)) return Fail(why, File_Read_Error::Not_Regular, Not_A_File_Reason(st.st_mode));
  if (st.st_size > limit) return Fail(why, File_Read_Error::Too_Large, QString());
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      data.clear();
      return Fail(why, File_Read_Error::Failed, Errno_Text(errno));
    }
    if (n == 0) break;
    data.append(buffer, n);
    if (data.size() > limit) {
      data.clear();
      return Fail(why, File_Read_Error::Too_Large, QString());
    }
  }
  return File_Read_Error::None;
}
