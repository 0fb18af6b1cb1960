// The orx-box-sim program as a user runs it, with its settings file in a
// temporary home so the real one is never touched.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <map>
#include <optional>
#include <string>

#include "../common/file_modes.h"
#include "box/pty_pair.h"
#include "platform/registry.h"
#include "settings/firmware_profile.h"

namespace {

using Values = std::map<std::string, std::string>;

// Every value of a settings file, read through a copy under a new name:
// QSettings takes a file it has read before as unchanged while its size and
// time stamp (to the millisecond) are, and a value put back may keep both.
Values Read_Values(const QString& file) {
  const QTemporaryDir copy_folder;
  const QString copy = copy_folder.filePath("copy.conf");
  QFile::copy(file, copy);
  const QSettings s(copy, QSettings::IniFormat);
  Values values;
  for (const QString& key : s.allKeys()) values[key.toStdString()] = s.value(key).toString().toStdString();
  return values;
}

// One run of the simulator in a home of its own.
struct Sim_Run {
  QString Settings_File() const { return home.path() + "/.config/MUR/ORX Software.conf"; }

  // The settings file as it is on disk.
  std::string Bytes() const {
    QFile file(Settings_File());
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
  }

  void Write(const Values& values) {
    QSettings s(Settings_File(), QSettings::IniFormat);
    for (const auto& [key, value] : values) s.setValue(QString::fromStdString(key), QString::fromStdString(value));
    s.sync();
    ASSERT_EQ(s.status(), QSettings::NoError);
  }

  // Starts a simulator in this home.
  void Launch(QProcess& process, const QStringList& arguments) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.path() + "/.config");
    process.setProcessEnvironment(env);
    process.start(ORX_BOX_SIM_PROGRAM, arguments);
  }

  // Starts the simulator mapping COM 1 and waits until it says so; the
  // device path it gives.
  QString Start(const QStringList& more = {}) {
    Launch(sim, QStringList{"--map-com", "1"} + more);
    const QStringList lines = Read_Lines(2);
    EXPECT_EQ(lines.size(), 2) << sim.readAllStandardError().toStdString();
    if (lines.size() != 2) return QString();
    EXPECT_TRUE(lines[0].startsWith("/dev/pts/")) << lines[0].toStdString();
    EXPECT_EQ(lines[1], "mapped as COM 1 in " + Settings_File());
    return lines[0];
  }

  QStringList Read_Lines(int count) {
    QStringList lines;
    const QDeadlineTimer deadline(3000);
    while (lines.size() < count && !deadline.hasExpired()) {
      if (sim.canReadLine()) {
        lines << QString::fromLocal8Bit(sim.readLine()).trimmed();
      } else if (!sim.waitForReadyRead(static_cast<int>(deadline.remainingTime())) && !sim.canReadLine()) {
        break;
      }
    }
    return lines;
  }

  // Plays the tool: takes access and starts an upload, reading what comes
  // until the simulator drops the line and ends.
  void Talk_Until_The_Line_Drops(const QString& device) {
    const int fd = ::open(device.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(fd, 0) << device.toStdString();
    const QByteArray talk = Default_Access_Request() + "/LU\r";
    EXPECT_EQ(::write(fd, talk.constData(), static_cast<size_t>(talk.size())), talk.size());
    char buffer[4096];
    const QDeadlineTimer deadline(3000);
    while (!sim.waitForFinished(5) && !deadline.hasExpired()) {
      while (::read(fd, buffer, sizeof buffer) > 0) {}
    }
    ::close(fd);
  }

  QTemporaryDir home;
  QProcess sim;
};

TEST(BoxSimProgram, PutsTheUsersSettingsBackHoweverItEnds) {
  const Values unrelated = {{"Version", "V1400"}, {"Release", "R12"}, {"Comm_Ports/COM3", "/dev/ttyACM0"}};
  const struct {
    const char* what;
    int signal;  // 0: the simulator ends by itself (its line drops)
  } endings[] = {
      {"SIGINT", SIGINT}, {"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}, {"SIGPIPE", SIGPIPE}, {"line dropped", 0},
  };
  // A pseudo-terminal that another program holds, as a user may map one.
  Pty_Pair other_program;
  ASSERT_TRUE(other_program.Open()) << other_program.Error().toStdString();
  const struct {
    const char* what;
    std::optional<std::string> value;  // none: no entry
  } earlier[] = {
      {"COM 1 not mapped", std::nullopt},
      {"COM 1 mapped before", "/dev/ttyUSB0"},
      {"COM 1 empty before", ""},
      {"COM 1 mapped to another program's pseudo-terminal", other_program.Slave_Path().toStdString()},
  };
  for (const auto& ending : endings) {
    for (const auto& com1 : earlier) {
      SCOPED_TRACE(std::string(ending.what) + ", " + com1.what);
      Sim_Run run;
      Values before = unrelated;
      if (com1.value) before["Comm_Ports/COM1"] = *com1.value;
      run.Write(before);
      const std::string bytes = run.Bytes();

      const QString device = run.Start(ending.signal ? QStringList{} : QStringList{"--drop-line"});
      ASSERT_FALSE(device.isEmpty());
      EXPECT_EQ(Read_Values(run.Settings_File()).at("Comm_Ports/COM1"), device.toStdString());

      if (ending.signal) {
        ASSERT_EQ(::kill(static_cast<pid_t>(run.sim.processId()), ending.signal), 0);
        ASSERT_TRUE(run.sim.waitForFinished(3000));
        // Ends as the signal ends a program, once the settings are back.
        EXPECT_EQ(run.sim.exitStatus(), QProcess::CrashExit);
        EXPECT_EQ(run.sim.exitCode(), ending.signal);
      } else {
        run.Talk_Until_The_Line_Drops(device);
        ASSERT_EQ(run.sim.state(), QProcess::NotRunning);
        EXPECT_EQ(run.sim.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(run.sim.exitCode(), 1);
      }
      EXPECT_EQ(Read_Values(run.Settings_File()), before);
      EXPECT_EQ(run.Bytes(), bytes);
      EXPECT_EQ(run.sim.readAllStandardError(), QByteArray());
    }
  }
}

TEST(BoxSimProgram, LeavesAMappingTheUserChangedMeanwhile) {
  Sim_Run run;
  run.Write({{"Version", "V1400"}});
  ASSERT_FALSE(run.Start().isEmpty());
  run.Write({{"Comm_Ports/COM1", "/dev/ttyUSB1"}});
  ASSERT_EQ(::kill(static_cast<pid_t>(run.sim.processId()), SIGTERM), 0);
  ASSERT_TRUE(run.sim.waitForFinished(3000));
  EXPECT_EQ(Read_Values(run.Settings_File()), (Values{{"Version", "V1400"}, {"Comm_Ports/COM1", "/dev/ttyUSB1"}}));
}

// The second would put the first's device back when it ends, so the
// user's value would be lost if the first ended before it.
TEST(BoxSimProgram, ASecondSimulatorOnTheSameNumberRefusesToMap) {
  for (const bool mapped_before : {false, true}) {
    SCOPED_TRACE(mapped_before ? "COM 1 mapped before" : "COM 1 not mapped");
    Sim_Run run;
    Values before = {{"Version", "V1400"}};
    if (mapped_before) before["Comm_Ports/COM1"] = "/dev/ttyUSB0";
    run.Write(before);
    const QString device = run.Start();
    ASSERT_FALSE(device.isEmpty());
    const std::string mapped = run.Bytes();

    QProcess second;
    run.Launch(second, {"--map-com", "1"});
    ASSERT_TRUE(second.waitForFinished(3000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(second.exitCode(), 0);
    EXPECT_EQ(second.readAllStandardOutput().toStdString(), "");
    const QString error = QString::fromLocal8Bit(second.readAllStandardError());
    EXPECT_TRUE(error.startsWith("orx-box-sim: cannot map COM 1: ") && error.contains(device)) << error.toStdString();
    EXPECT_EQ(run.Bytes(), mapped);

    ASSERT_EQ(::kill(static_cast<pid_t>(run.sim.processId()), SIGTERM), 0);
    ASSERT_TRUE(run.sim.waitForFinished(3000));
    EXPECT_EQ(Read_Values(run.Settings_File()), before);
  }
}

// A number, or a firmware, it cannot use starts nothing: no device, no
// change to the settings, only the reason.
TEST(BoxSimProgram, RefusesABadOptionBeforeTheBoxStarts) {
  const struct {
    QStringList arguments;
    const char* says = "";  // besides the value refused
  } bad[] = {
      {{"--map-com", "0"}},
      {{"--map-com", "17"}},
      {{"--map-com", "abc"}},
      {{"--map-com", "1", "--baud", "abc"}},
      {{"--map-com", "1", "--baud", "0"}},
      {{"--map-com", "1", "-f", "V1300", "-r", "14"}, "R14, R15, R16, R17, R18, R19, R20, R21, R23, R26, R27"},
      {{"--map-com", "1", "-f", "V1400", "-r", "R99"}, "R1, R2, R4, R6, R7, R11, R12"},
      {{"--map-com", "1", "-f", "V1300", "-r", "R12"}, "R14, R15"},
      {{"--map-com", "1", "-f", "V9999"}, "V1400, V1300, V1324, V1310, V1334"},
      {{"--map-com", "1", "-f", "v1400"}, "V1400, V1300"},
      {{"--map-com", "1", "V1300"}, "--help"},
  };
  for (const auto& [arguments, says] : bad) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    Sim_Run run;
    run.Write({{"Version", "V1400"}, {"Comm_Ports/COM1", "/dev/ttyUSB0"}});
    const std::string bytes = run.Bytes();
    run.Launch(run.sim, arguments);
    if (!run.sim.waitForFinished(3000)) {
      ADD_FAILURE() << "the simulator runs";
      run.sim.kill();
      run.sim.waitForFinished();
      continue;
    }
    EXPECT_EQ(run.sim.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.sim.exitCode(), 1);
    EXPECT_EQ(run.sim.readAllStandardOutput().toStdString(), "");
    const QString error = QString::fromLocal8Bit(run.sim.readAllStandardError());
    EXPECT_TRUE(error.startsWith("orx-box-sim: ") && error.contains(arguments.last()) &&
                error.contains(QLatin1String(says)) && error.count('\n') == 1)
        << error.toStdString();
    EXPECT_EQ(run.Bytes(), bytes);
  }
}

TEST(BoxSimProgram, StartsAsEveryFirmwareTheToolKnows) {
  for (const Firmware_Family& family : Known_Firmware()) {
    for (const char* release : family.releases) {
      SCOPED_TRACE(std::string(family.family) + " " + release);
      Sim_Run run;
      run.Launch(run.sim, {"-f", family.family, "-r", release});
      const QStringList lines = run.Read_Lines(1);
      ASSERT_EQ(lines.size(), 1) << run.sim.readAllStandardError().toStdString();
      EXPECT_TRUE(lines[0].startsWith("/dev/pts/")) << lines[0].toStdString();
      run.sim.terminate();
      EXPECT_TRUE(run.sim.waitForFinished(3000));
    }
  }
}

TEST(BoxSimProgram, HelpGivesTheRangeOfPortNumbers) {
  QProcess sim;
  sim.start(ORX_BOX_SIM_PROGRAM, {"--help"});
  ASSERT_TRUE(sim.waitForFinished(3000));
  const QString help = QString::fromLocal8Bit(sim.readAllStandardOutput());
  const qsizetype at = help.indexOf("--map-com");
  ASSERT_GE(at, 0) << help.toStdString();
  const QString option = help.mid(at, help.indexOf("\n  -", at) - at).simplified();
  EXPECT_TRUE(option.contains("1 to 16")) << option.toStdString();
}

// The simulator runs bound by file modes (root passes over them), so the
// mode of the settings file, or of its folder, keeps it from writing.
TEST(BoxSimProgram, ASettingsFileTheUserMayNotWriteGetsTheRefusalAlone) {
  const struct {
    const char* what;
    mode_t file_mode, folder_mode;
  } cases[] = {
      {"file read-only", 0444, 0755},
      {"folder read-only", 0644, 0555},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Sim_Run run;
    run.Write({{"Version", "V1400"}, {"Comm_Ports/COM1", "/dev/ttyUSB0"}});
    const std::string bytes = run.Bytes();
    const QString file = run.Settings_File();
    const QString folder = QFileInfo(file).path();
    run.sim.setChildProcessModifier([] {
      if (!Bind_To_File_Modes()) ::_exit(Cannot_Bind_Status);
    });
    ASSERT_EQ(::chmod(file.toLocal8Bit().constData(), c.file_mode), 0);
    ASSERT_EQ(::chmod(folder.toLocal8Bit().constData(), c.folder_mode), 0);
    const auto writable_again = qScopeGuard([&] { ::chmod(folder.toLocal8Bit().constData(), 0755); });

    run.Launch(run.sim, {"--map-com", "1"});
    ASSERT_TRUE(run.sim.waitForFinished(3000));
    if (run.sim.exitCode() == Cannot_Bind_Status) GTEST_SKIP() << Cannot_Bind;
    EXPECT_EQ(run.sim.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(run.sim.exitCode(), 0);
    EXPECT_EQ(run.sim.readAllStandardOutput().toStdString(), "");
    const QString error = QString::fromLocal8Bit(run.sim.readAllStandardError());
    EXPECT_TRUE(error.startsWith("orx-box-sim: cannot map COM 1: ") && error.contains(file) && error.count('\n') == 1)
        << error.toStdString();
    EXPECT_EQ(run.Bytes(), bytes);
  }
}

}  // namespace
