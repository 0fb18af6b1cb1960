#include "platform/file_write.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>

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

// The longest name the folder takes, in bytes.
qsizetype Name_Limit(const QString& folder) {
  const long limit = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
  return limit > 0 ? limit : NAME_MAX;
}

// QSaveFile names its temporary file after the file, with ".XXXXXX" added.
constexpr qsizetype Temporary_Suffix_Size = 7;

// The name leaves no room for that suffix: the temporary file cannot be
// made, whatever the folder allows.
bool Temporary_Name_Too_Long(const QString& path) {
  const QFileInfo info(path);
  return QFile::encodeName(info.fileName()).size() + Temporary_Suffix_Size > Name_Limit(info.absolutePath());
}

// The first `size` bytes of a UTF-8 text, or fewer, so no character is cut.
QByteArray Cut_Utf8(QByteArray text, qsizetype size) {
  if (text.size() <= size) return text;
  text.truncate(std::max<qsizetype>(size, 0));
  qsizetype start = text.size();
  while (start > 0 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80) --start;
  if (start == 0) return text;
  const unsigned char lead = static_cast<unsigned char>(text[start - 1]);
  const qsizetype length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (start - 1 + length > text.size()) text.truncate(start - 1);
  return text;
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
  // The copy keeps the name's extension, so it opens like the original, and
  // as much of the rest as the folder's limit leaves room for.
  const QFileInfo info(path);
  const QByteArray unique = "-XXXXXX";
  const qsizetype limit = Name_Limit(folder);
  QByteArray suffix = info.suffix().isEmpty() ? QByteArray() : "." + QFile::encodeName(info.suffix());
  QByteArray base = QFile::encodeName(info.completeBaseName());
  if (suffix.size() + unique.size() >= limit) {
    base = QFile::encodeName(info.fileName());
    suffix.clear();
  }
  QByteArray name =
      QFile::encodeName(folder) + '/' + Cut_Utf8(base, limit - unique.size() - suffix.size()) + unique + suffix;
  const Fd copy{::mkstemps(name.data(), static_cast<int>(suffix.size()))};
  if (copy.fd < 0) return refuse(errno);
  if (!Write_All_At_Start(copy.fd, old) || !Sync_Folder(folder)) {
    const int e = errno;
    ::unlink(name.constData());
    return refuse(e);
  }
  return QFile::decodeName(name);
}

// Another save of the same file in place (a second window of the tool)
// holds it for a moment: wait for it, a few seconds at most, so the two
// follow each other and neither puts back content the other replaced.
bool Lock_For_Writing(int fd) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK && errno != EINTR) return false;
    if (std::chrono::steady_clock::now() >= give_up) {
      errno = EWOULDBLOCK;
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// The old file may be written where no new file can be made beside it:
// the new content goes into it in place once its old content is kept
// aside, and on any failure the old content goes back. The lock is held
// from the read of the old content until the file is checked or put back.
bool Write_In_Place(const QString& path, const QByteArray& data, QString* why) {
  const Fd file{::open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  if (file.fd < 0) return Fail(why, Errno_Text(errno));
  struct stat st {};
  if (::fstat(file.fd, &st) != 0) return Fail(why, Errno_Text(errno));
  if (!S_ISREG(st.st_mode)) return Fail(why, Not_A_File_Reason(st.st_mode));
  if (!Lock_For_Writing(file.fd)) {
    return Fail(why, errno == EWOULDBLOCK
                         ? QStringLiteral("another program keeps it locked; the file was left as it was")
                         : Errno_Text(errno));
  }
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

void Catch_File_Size_Signal() {
  struct sigaction action {};
  action.sa_handler = [](int) {};
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGXFSZ, &action, nullptr);
}

bool Write_File_Atomically(const QString& path, const QByteArray& data, QString* why) {
  if (path.isEmpty()) return Fail(why, QStringLiteral("no file name"));
  if (const QString shown = Name_Not_As_Shown_Reason(path); !shown.isEmpty()) return Fail(why, shown);
  // Through a symbolic link, the file it points at is what is checked and
  // written: its folder is the one that must take the new file.
  const QString canonical = QFileInfo(path).canonicalFilePath();
  const QString real = canonical.isEmpty() ? path : canonical;
  if (!Name_Not_As_Shown_Reason(real).isEmpty()) {
    return Fail(why, QStringLiteral("it links to a file whose name, or that of a folder on its path, holds bytes "
                                    "that are not UTF-8 (shown as \uFFFD) and cannot be written as shown; rename "
                                    "that file"));
  }
  // Looked at, not opened: opening a pipe or a device may wait or act on it,
  // and a new file renamed over it would take its place. What cannot be
  // looked at for another reason than its absence (a loop of links) is
  // left as it is.
  struct stat st {};
  const bool exists = ::stat(QFile::encodeName(real).constData(), &st) == 0;
  if (!exists && errno != ENOENT) return Fail(why, Errno_Text(errno));
  if (exists && !S_ISREG(st.st_mode)) return Fail(why, Not_A_File_Reason(st.st_mode));
  if (Temporary_Name_Too_Long(real)) {
    if (exists) return Write_In_Place(real, data, why);
    return Fail(why, QStringLiteral("its name is too long for a new file in that folder (%1 bytes at most)")
                         .arg(Name_Limit(QFileInfo(real).absolutePath()) - Temporary_Suffix_Size));
  }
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
