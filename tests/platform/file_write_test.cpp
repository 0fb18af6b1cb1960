#include "platform/file_write.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <memory>
#include <sys/resource.h>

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

TEST(Write_File_Atomically, Leaves_Exactly_The_New_Content) {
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

TEST(Write_File_Atomically, A_Failed_Write_Gives_A_Reason_And_Keeps_The_Old_File) {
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
