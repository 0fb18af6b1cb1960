#include "platform/file_write.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <memory>

#include "../common/file_size_limit.h"

namespace {

QByteArray Read(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void Put(const QString& path, const QByteArray& data) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(f.write(data), data.size());
}

QStringList Entries(const QTemporaryDir& dir) {
  return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(WriteFileAtomically, LeavesExactlyTheNewContent) {
  struct Case {
    const char* what;
    QByteArray old;  // empty: no file before
    QByteArray data;
  };
  const Case cases[] = {
      {"new file", {}, QByteArray("line 1\r\nline 2\r\n")},
      {"longer file replaced", QByteArray(20000, 'x'), QByteArray("short\r\n")},
      {"binary bytes", {}, QByteArray("\x00\xff\r\n\x1a", 5)},
      {"emptied", QByteArray("old"), QByteArray()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    const QString path = dir.filePath("out.bin");
    if (!c.old.isEmpty()) Put(path, c.old);
    QString why = "untouched";
    ASSERT_TRUE(Write_File_Atomically(path, c.data, &why));
    EXPECT_EQ(why, "untouched");
    EXPECT_EQ(Read(path), c.data);
    EXPECT_EQ(Entries(dir), QStringList{"out.bin"});
  }
}

TEST(WriteFileAtomically, AFailedWriteGivesAReasonAndKeepsTheOldFile) {
  struct Case {
    const char* what;
    const char* name;
    bool disk_full;
  };
  const Case cases[] = {
      {"folder missing", "no/such/old.bin", false},
      {"a folder", "sub", false},
      {"no name", "", false},
      {"disk full", "old.bin", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    Put(dir.filePath("old.bin"), "old content\r\n");
    const QString path = *c.name ? dir.filePath(c.name) : QString();
    // Under Qt's write buffer, so a buffered writer would meet the full disk
    // only in its final flush.
    const QByteArray data(4000, 'n');
    QString why;
    {
      std::unique_ptr<File_Size_Limit> limit;
      if (c.disk_full) limit = std::make_unique<File_Size_Limit>(1024);
      EXPECT_FALSE(Write_File_Atomically(path, data, &why));
    }
    EXPECT_FALSE(why.isEmpty());
    EXPECT_EQ(Read(dir.filePath("old.bin")), "old content\r\n");
    EXPECT_EQ(Entries(dir), QStringList{"old.bin"});
  }
}

}  // namespace

namespace {

// Runs `check` as an unprivileged user where the test runs as root (root
// writes into any folder); its result is the child's exit status. False
// in `dropped` when the privileges cannot be dropped.
int As_Unprivileged(const std::function<int()>& check, bool& dropped) {
  dropped = true;
  if (geteuid() != 0) return check();
  const pid_t child = fork();
  if (child < 0) {
    dropped = false;
    return -1;
  }
  if (child == 0) {
    const gid_t nogroup = 65534;
    const uid_t nobody = 65534;
    if (setgroups(0, nullptr) != 0 || setgid(nogroup) != 0 || setuid(nobody) != 0) _exit(100);
    _exit(check());
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) == 100) {
    dropped = false;
    return -1;
  }
  return WEXITSTATUS(status);
}

}  // namespace

TEST(WriteFileAtomically, WritesInPlaceWhereOnlyTheFileMayBeWrittenAndPutsTheOldContentBackOnFailure) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString folder = dir.path() + "/read-only";
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString path = folder + "/settings.bin";
  const QByteArray old = "old content\r\n";
  Put(path, old);
  const QByteArray fresh(10000, 'n');
  // The file is the user's and writable; its folder is not.
  const uid_t user = geteuid() == 0 ? 65534 : geteuid();
  ASSERT_EQ(chown(path.toLocal8Bit().constData(), user, static_cast<gid_t>(-1)), 0);
  ASSERT_EQ(chmod(path.toLocal8Bit().constData(), 0644), 0);
  ASSERT_EQ(chmod(folder.toLocal8Bit().constData(), 0555), 0);
  ASSERT_EQ(chmod(dir.path().toLocal8Bit().constData(), 0755), 0);

  // Exit status: 0 right, 1..4 which check failed.
  bool dropped = false;
  const int status = As_Unprivileged(
      [&] {
        QString why;
        // A write that fails half-way (the file may not grow past 4 KiB).
        {
          File_Size_Limit limit(4096);
          if (Write_File_Atomically(path, fresh, &why)) return 1;
        }
        if (Read(path) != old || why.isEmpty()) return 2;
        if (!Write_File_Atomically(path, fresh, &why)) return 3;
        if (Read(path) != fresh) return 4;
        return 0;
      },
      dropped);
  chmod(folder.toLocal8Bit().constData(), 0755);
  if (!dropped)
    GTEST_SKIP() << "runs as root and cannot become an unprivileged user; root may write into any folder, "
                    "so the read-only folder cannot be shown";
  EXPECT_EQ(status, 0) << "1: the failed write reported success, 2: the old content is not back (or no reason), "
                          "3: the in-place write failed, 4: the new content is not on disk";
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"settings.bin"});
}
