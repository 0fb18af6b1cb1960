#include "platform/file_write.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <ftw.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

#include "../common/file_modes.h"
#include "../common/file_size_limit.h"
#include "platform/file_read.h"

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

// By the bytes of its name, which need not be UTF-8.
void Put_Raw(const QByteArray& name, const QByteArray& data) {
  const int fd = open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0) << std::strerror(errno);
  EXPECT_EQ(write(fd, data.constData(), static_cast<size_t>(data.size())), data.size());
  close(fd);
}

// Qt cannot remove what it cannot name.
void Remove_Raw(const QByteArray& folder) {
  nftw(
      folder.constData(), [](const char* path, const struct stat*, int, FTW*) { return remove(path); }, 16,
      FTW_DEPTH | FTW_PHYS);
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
    // What the system said, not a short write's "Unknown error".
    if (c.disk_full) {
      EXPECT_EQ(why, QString::fromLocal8Bit(std::strerror(EFBIG)));
    }
    EXPECT_EQ(Read(dir.filePath("old.bin")), "old content\r\n");
    EXPECT_EQ(Entries(dir), QStringList{"old.bin"});
  }
}

// What is not a regular file is refused as it is: never opened for writing
// (a pipe would wait for a reader, a device would take the bytes) and never
// replaced by a new file.
TEST(WriteFileAtomically, RefusesWhatIsNotAFileAndLeavesItAsItWas) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  int socket_fd = -1;
  struct Case {
    const char* what;
    const char* says;
    std::function<bool(const QByteArray&)> make;
  };
  const Case cases[] = {
      {"a named pipe", "named pipe", [](const QByteArray& p) { return mkfifo(p.constData(), 0600) == 0; }},
      {"a folder", "folder", [](const QByteArray& p) { return mkdir(p.constData(), 0700) == 0; }},
      // A twin of /dev/null here, so a writer that replaced it would not
      // replace the machine's.
      {"a device", "device",
       [](const QByteArray& p) { return mknod(p.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0; }},
      {"a socket", "socket",
       [&](const QByteArray& p) {
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         if (p.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return false;
         std::memcpy(address.sun_path, p.constData(), static_cast<size_t>(p.size()));
         socket_fd = socket(AF_UNIX, SOCK_STREAM, 0);
         return socket_fd >= 0 && bind(socket_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
       }},
  };
  const auto all = [&] {
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString path = dir.filePath(QString::fromLatin1(c.says).replace(' ', '-') + ".bin");
    const QByteArray name = QFile::encodeName(path);
    if (!c.make(name)) {
      std::printf("  (%s left out: it cannot be made here: %s)\n", c.what, std::strerror(errno));
      continue;
    }
    struct stat before {};
    ASSERT_EQ(lstat(name.constData(), &before), 0);
    // A reader on the pipe, so a writer that opened it would not wait but
    // leave its bytes there.
    const int reader = S_ISFIFO(before.st_mode) ? open(name.constData(), O_RDONLY | O_NONBLOCK) : -1;
    const QStringList entries = all();

    QString why;
    EXPECT_FALSE(Write_File_Atomically(path, "new content\r\n", &why));
    EXPECT_TRUE(why.contains(QLatin1String(c.says))) << why.toStdString();

    struct stat after {};
    ASSERT_EQ(lstat(name.constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(all(), entries);
    if (reader >= 0) {
      char byte;
      EXPECT_LE(read(reader, &byte, 1), 0) << "the pipe was written to";
      close(reader);
    }
  }
  if (socket_fd >= 0) close(socket_fd);
}

// A name that reaches another file than the one shown, or none, is
// refused: a save through it would report success for a file the user did
// not pick, or replace a link with a file.
TEST(WriteFileAtomically, RefusesANameThatCannotReachTheFileShown) {
  struct Case {
    const char* what;
    const char* says;
    std::function<QString(const QDir&)> make;  // gives the name as the tool shows it
    bool reads = false;                        // Open reaches the file all the same
  };
  const Case cases[] = {
      {"a loop of links", "symbolic links",
       [](const QDir& d) {
         symlink("b", QFile::encodeName(d.filePath("a")).constData());
         symlink("a", QFile::encodeName(d.filePath("b")).constData());
         return d.filePath("a");
       }},
      {"a Latin-1 file name", "UTF-8",
       [](const QDir& d) {
         const QByteArray name = QFile::encodeName(d.path()) + "/caf\xe9.bin";
         Put_Raw(name, "old content\r\n");
         return QFile::decodeName(name);
       }},
      {"a link to a Latin-1 file name", "UTF-8",
       [](const QDir& d) {
         Put_Raw(QFile::encodeName(d.path()) + "/caf\xe9.bin", "old content\r\n");
         symlink("caf\xe9.bin", QFile::encodeName(d.filePath("link.bin")).constData());
         return d.filePath("link.bin");
       },
       true},
      {"a Latin-1 folder name", "UTF-8",
       [](const QDir& d) {
         const QByteArray folder = QFile::encodeName(d.path()) + "/m\xfcnchen";
         mkdir(folder.constData(), 0700);
         Put_Raw(folder + "/settings.bin", "old content\r\n");
         return QFile::decodeName(folder + "/settings.bin");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    const QString shown = c.make(QDir(dir.path()));
    const auto snapshot = [&] {
      QStringList all;
      for (QDirIterator it(dir.path(), QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                           QDirIterator::Subdirectories);
           it.hasNext();) {
        const QString entry = it.next();
        struct stat st {};
        lstat(QFile::encodeName(entry).constData(), &st);
        all << entry + " " + QString::number(st.st_mode, 8) + " " + QString::number(st.st_size);
      }
      all.sort();
      return all;
    };
    const QStringList before = snapshot();

    QString why;
    EXPECT_FALSE(Write_File_Atomically(shown, "new content\r\n", &why));
    EXPECT_TRUE(why.contains(QLatin1String(c.says))) << why.toStdString();
    EXPECT_EQ(snapshot(), before);

    // Open tells the same, not a missing file; the kernel follows a link by
    // its bytes.
    QByteArray read;
    if (c.reads) {
      EXPECT_EQ(Read_Regular_File(shown, 1024, read, &why), File_Read_Error::None) << why.toStdString();
      EXPECT_EQ(read, "old content\r\n");
    } else {
      EXPECT_NE(Read_Regular_File(shown, 1024, read, &why), File_Read_Error::None);
      EXPECT_TRUE(why.contains(QLatin1String(c.says))) << why.toStdString();
    }
    Remove_Raw(QFile::encodeName(dir.path()));
  }
}

// The data folder for the kept copies, for the length of a test.
struct Data_Folder {
  explicit Data_Folder(const QString& path)
      : before(qgetenv("XDG_DATA_HOME")), had(qEnvironmentVariableIsSet("XDG_DATA_HOME")) {
    qputenv("XDG_DATA_HOME", QFile::encodeName(path));
  }
  ~Data_Folder() {
    if (had) {
      qputenv("XDG_DATA_HOME", before);
    } else {
      qunsetenv("XDG_DATA_HOME");
    }
  }
  QByteArray before;
  bool had;
};

// A name of up to the system's limit, too long for a temporary file beside
// it: the file the folder holds is written in place, with its kept copy
// named within the limit too.
TEST(WriteFileAtomically, ALongNameTheFolderHoldsIsSaved) {
  QTemporaryDir dir, data;
  const Data_Folder kept_in(data.path());
  const auto name = [&](int bytes) { return dir.filePath(QString(bytes - 4, QLatin1Char('a')) + ".bin"); };
  const auto kept = [&] {
    QStringList files;
    for (QDirIterator it(data.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
      files << it.next();
    return files;
  };
  const QByteArray old = "old content\r\n";
  const QByteArray fresh(10000, 'n');
  for (const int bytes : {248, 250, 255}) {
    SCOPED_TRACE(bytes);
    const QString path = name(bytes);
    Put(path, old);
    QString why;
    EXPECT_TRUE(Write_File_Atomically(path, fresh, &why)) << why.toStdString();
    EXPECT_EQ(Read(path), fresh);
    EXPECT_EQ(Entries(dir), QStringList{QFileInfo(path).fileName()});
    EXPECT_EQ(kept(), QStringList{});
    QFile::remove(path);
  }

  // A failed write keeps the old content under a name the folder takes.
  const QString path = name(255);
  Put(path, old);
  QString why;
  {
    File_Size_Limit limit(4096);
    EXPECT_FALSE(Write_File_Atomically(path, fresh, &why));
  }
  EXPECT_EQ(Read(path), old);
  ASSERT_EQ(kept().size(), 1) << why.toStdString();
  EXPECT_EQ(Read(kept().value(0)), old);
  EXPECT_TRUE(kept().value(0).endsWith(".bin"));
  EXPECT_TRUE(why.contains(QDir::toNativeSeparators(kept().value(0)))) << why.toStdString();

  // A new file of such a name cannot be made that way: said so.
  const QString fresh_name = dir.filePath(QString(246, QLatin1Char('b')) + ".bin");
  EXPECT_FALSE(Write_File_Atomically(fresh_name, fresh, &why));
  EXPECT_TRUE(why.contains("name is too long")) << why.toStdString();
  EXPECT_FALSE(QFileInfo::exists(fresh_name));
}

}  // namespace

namespace {

// A settings file the user may write in a folder ("read-only") that refuses
// the user new files, and a data folder of the user's for the kept copies
// (the child points XDG_DATA_HOME at it).
class WriteFileInPlace : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    folder = dir.path() + "/read-only";
    path = folder + "/settings.bin";
    data = dir.path() + "/data";
    ASSERT_TRUE(QDir().mkpath(folder));
    Put(path, old);
    ASSERT_TRUE(QDir().mkpath(data));
    ASSERT_EQ(chmod(Name(path), 0644), 0);
    ASSERT_EQ(chmod(Name(folder), 0555), 0);
  }
  void TearDown() override { chmod(Name(folder), 0755); }

  static const char* Name(const QString& path) {
    static QByteArray name;
    name = QFile::encodeName(path);
    return name.constData();
  }
  QString Folder(const QString& name) {
    const QString made = dir.path() + "/" + name;
    QDir().mkpath(made);
    return made;
  }
  // Every copy kept in the data folder.
  QStringList Kept() const {
    QStringList files;
    for (QDirIterator it(data, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
      files << it.next();
    return files;
  }
  void Use_Data_Folder(const QString& folder) const { setenv("XDG_DATA_HOME", Name(folder), 1); }

  QTemporaryDir dir;
  QString folder, path, data;
  const QByteArray old = "old content\r\n";
  const QByteArray fresh = QByteArray(10000, 'n');
};

TEST_F(WriteFileInPlace, KeepsACopyOfTheOldContentUntilTheNewIsOnDisk) {
  // Exit status: 0 right, 1..6 which check failed.
  const Child_End end = Run_Bound_By_File_Modes([&] {
    QString why;
    // No copy can be kept: the file is not touched.
    Use_Data_Folder(folder);
    if (Write_File_Atomically(path, fresh, &why)) return 1;
    if (Read(path) != old || !why.contains(QDir::toNativeSeparators(folder))) return 2;
    Use_Data_Folder(data);
    // A write that fails half-way (the file may not grow past 4 KiB).
    {
      File_Size_Limit limit(4096);
      if (Write_File_Atomically(path, fresh, &why)) return 3;
    }
    const QStringList kept = Kept();
    if (Read(path) != old || kept.size() != 1 || Read(kept.value(0)) != old ||
        !why.contains(QDir::toNativeSeparators(kept.value(0))))
      return 4;
    if (!Write_File_Atomically(path, fresh, &why) || Read(path) != fresh) return 5;
    if (Kept() != kept) return 6;
    return 0;
  });
  if (!end.bound) GTEST_SKIP() << Cannot_Bind;
  EXPECT_EQ(Exit_Code(end), 0)
      << "1: saved with no copy kept, 2: the file changed (or the reason names no data folder), 3: the failed write "
         "reported success, 4: the old content is not back, not in one kept copy or not named in the reason, "
         "5: the in-place write failed, 6: a successful write left a copy";
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"settings.bin"});
}

// The kernel ends the process in the middle of the write, as a crash or a
// power cut would: the old content is still on disk.
TEST_F(WriteFileInPlace, AWriteCutOffHalfWayLeavesTheOldContentOnDisk) {
  const Child_End end = Run_Bound_By_File_Modes([&] {
    Use_Data_Folder(data);
    const rlimit no_core{0, 0};
    setrlimit(RLIMIT_CORE, &no_core);
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit small{};
    getrlimit(RLIMIT_FSIZE, &small);
    small.rlim_cur = 4096;  // more than the old content, less than the new
    setrlimit(RLIMIT_FSIZE, &small);
    Write_File_Atomically(path, fresh);
    return 1;
  });
  if (!end.bound) GTEST_SKIP() << Cannot_Bind;
  ASSERT_TRUE(WIFSIGNALED(end.status) && WTERMSIG(end.status) == SIGXFSZ)
      << "the write was not stopped half-way; status " << end.status;
  QByteArrayList on_disk{Read(path)};
  for (const QString& kept : Kept()) on_disk << Read(kept);
  EXPECT_TRUE(on_disk.contains(old)) << "neither the file nor a kept copy holds the old content";
}

// Under a file-size limit, a write past it fails and is reported like any
// other: the tool's process goes on, and the old content is whole or back.
TEST_F(WriteFileInPlace, AFileSizeLimitIsAReasonNotAnEnd) {
  const QString writable = Folder("writable");
  const QString atomic = writable + "/settings.bin";
  Put(atomic, old);
  // Exit status: 0 right, 1..4 which check failed.
  const Child_End end = Run_Bound_By_File_Modes([&] {
    Use_Data_Folder(data);
    std::signal(SIGXFSZ, SIG_DFL);
    Catch_File_Size_Signal();
    rlimit small{};
    getrlimit(RLIMIT_FSIZE, &small);
    small.rlim_cur = 4096;  // more than the old content, less than the new
    setrlimit(RLIMIT_FSIZE, &small);
    const QString too_large = QString::fromLocal8Bit(std::strerror(EFBIG));
    QString why;
    if (Write_File_Atomically(atomic, fresh, &why) || why != too_large) return 1;
    if (Read(atomic) != old) return 2;
    if (Write_File_Atomically(path, fresh, &why) || !why.startsWith(too_large) || !why.contains("back in the file"))
      return 3;
    if (Read(path) != old) return 4;
    return 0;
  });
  if (!end.bound) GTEST_SKIP() << Cannot_Bind;
  ASSERT_TRUE(WIFEXITED(end.status)) << "the limit ended the process; status " << end.status;
  EXPECT_EQ(Exit_Code(end), 0) << "1: the atomic write did not fail with the system's reason, 2: the old file "
                                  "changed, 3: the write in place did not, 4: its old content is not back";
  EXPECT_EQ(QDir(writable).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"settings.bin"});
}

// Two windows saving the one file in place at the same moment: the file
// ends with the content of a save that reported success, never with old
// content one of them put back over the other's.
TEST_F(WriteFileInPlace, TwoSavesAtOnceFollowEachOther) {
  // Large enough that the two writes and their read-backs overlap.
  const QByteArray first(1 << 21, 'A'), second(1 << 21, 'B');
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE(round);
    Put(path, old);
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    const auto save = [&](const QByteArray& content) {
      return Start_Bound_By_File_Modes([&, content] {
        Use_Data_Folder(data);
        close(go[1]);
        char byte;
        if (read(go[0], &byte, 1) < 0) return 2;
        return Write_File_Atomically(path, content) ? 0 : 1;
      });
    };
    const pid_t a = save(first);
    const pid_t b = save(second);
    close(go[0]);
    close(go[1]);  // both start now
    const Child_End end_a = Wait_For(a);
    const Child_End end_b = Wait_For(b);
    if (!end_a.bound || !end_b.bound) GTEST_SKIP() << Cannot_Bind;
    QByteArrayList reported;
    if (Exit_Code(end_a) == 0) reported << first;
    if (Exit_Code(end_b) == 0) reported << second;
    ASSERT_FALSE(reported.isEmpty()) << "neither save succeeded";
    EXPECT_TRUE(reported.contains(Read(path))) << "the file holds content no successful save wrote";
  }
  EXPECT_EQ(Kept(), QStringList{});
}

// The link's folder takes new files; what counts is the folder of the file
// it points at.
TEST_F(WriteFileInPlace, ThroughASymbolicLinkWritesTheFileItPointsAtAndTheLinkStays) {
  const QString links = Folder("links");
  const QString writable = Folder("writable");
  Put(writable + "/settings.bin", old);
  struct Case {
    const char* what;
    const char* target;  // relative to the link's folder
  };
  const Case cases[] = {
      {"into a folder that refuses new files", "../read-only/settings.bin"},
      {"into a folder that takes them", "../writable/settings.bin"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString link = links + "/settings.bin";
    const QString target = QDir::cleanPath(links + "/" + c.target);
    QFile::remove(link);
    ASSERT_EQ(symlink(c.target, Name(link)), 0);
    Put(target, old);
    const Child_End end = Run_Bound_By_File_Modes([&] {
      Use_Data_Folder(data);
      return Write_File_Atomically(link, fresh) ? 0 : 1;
    });
    if (!end.bound) GTEST_SKIP() << Cannot_Bind;
    EXPECT_EQ(Exit_Code(end), 0) << "the save through the link failed";
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
    EXPECT_EQ(Read(target), fresh);
    EXPECT_EQ(QDir(links).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"settings.bin"});
    EXPECT_EQ(QDir(QFileInfo(target).path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"settings.bin"});
  }
  EXPECT_EQ(Kept(), QStringList{});
}

}  // namespace
