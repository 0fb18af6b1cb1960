#include "platform/file_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

namespace {

bool Fail(QString* why, const QString& reason) {
  if (why) *why = reason.isEmpty() ? QStringLiteral("the file could not be written in full") : reason;
  return false;
}

QString Errno_Text(int e) { return QString::fromLocal8Bit(std::strerror(e)); }

// The folder will not take the new file that an atomic write puts beside
// the old one.
bool Folder_Refuses(const QString& path) {
  const QByteArray folder = QFileInfo(path).absolutePath().toLocal8Bit();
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

struct Fd {
  int fd;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

// The old file may be written where its folder may not: the new content
// goes into it in place, and on any failure the old content goes back.
bool Write_In_Place(const QString& path, const QByteArray& data, QString* why) {
  const QByteArray name = path.toLocal8Bit();
  const Fd file{::open(name.constData(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  if (file.fd < 0) return Fail(why, Errno_Text(errno));
  struct stat st {};
  if (::fstat(file.fd, &st) != 0) return Fail(why, Errno_Text(errno));
  if (!S_ISREG(st.st_mode)) return Fail(why, QStringLiteral("it is not a regular file"));
  QByteArray old;
  if (!Read_All(file.fd, old)) return Fail(why, Errno_Text(errno));

  QByteArray check;
  errno = 0;
  bool written = Write_All_At_Start(file.fd, data) && Read_All(file.fd, check);
  if (written && check != data) {
    written = false;
    errno = 0;
  }
  if (written) return true;
  const QString reason = errno != 0 ? Errno_Text(errno) : QStringLiteral("the file could not be written in full");
  if (!Write_All_At_Start(file.fd, old)) {
    return Fail(why, reason + QStringLiteral("; its old content could not be put back either (") + Errno_Text(errno) +
                         QStringLiteral(")"));
  }
  return Fail(why, reason + QStringLiteral("; the old content is kept"));
}

}  // namespace

bool Write_File_Atomically(const QString& path, const QByteArray& data, QString* why) {
  if (path.isEmpty()) return Fail(why, QStringLiteral("no file name"));
  QSaveFile file(path);
  // Unbuffered, so a short write (a full disk) shows here: Qt 6.4's commit
  // does not notice one in its own final flush and would keep a cut-off file.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    if (QFileInfo(path).isFile() && Folder_Refuses(path)) return Write_In_Place(path, data, why);
    return Fail(why, file.errorString());
  }
  if (file.write(data) != data.size() || !file.flush()) {
    const QString reason = file.errorString();
    file.cancelWriting();
    return Fail(why, reason);
  }
  if (!file.commit()) return Fail(why, file.errorString());
  return true;
}
