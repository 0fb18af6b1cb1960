#include "platform/registry.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "platform/launcher.h"
#include "platform/program_folder.h"

namespace {

class RegistryTest : public ::testing::Test {
 protected:
  void Write_System(const QString& name, const QString& value) {
    QDir().mkpath(folder.path() + "/system/MUR");
    // The value reaches the file when this object is destroyed at the end of the method, so a read
    // after the call can find it.
    QSettings s(registry.System_File(), QSettings::IniFormat);
    s.setValue(name, value);
  }
  // Must stay declared before the registry, whose initialiser uses the path of this folder.
  QTemporaryDir folder;
  Registry registry = Registry::In_Folder(folder.path());
};

TEST_F(RegistryTest, ReadsTheUsersValueElseTheSystemsAndWritesTheUsers) {
  EXPECT_EQ(registry.Get_Reg_Value("Version"), QString());
  Write_System("Version", "V1300");
  Write_System("Release", "R26");
  EXPECT_EQ(registry.Get_Reg_Value("Version"), "V1300");

  ASSERT_TRUE(registry.Save_Reg_String("Version", "V1400"));
  EXPECT_EQ(registry.Get_Reg_Value("Version"), "V1400");
  EXPECT_EQ(registry.Get_Reg_Value("Release"), "R26");  // still the system's
  // Read past the registry, to show that the save left the system's file alone.
  EXPECT_EQ(QSettings(registry.System_File(), QSettings::IniFormat).value("Version").toString(), "V1300");

  // A fresh object over the same files sees the same.
  EXPECT_EQ(Registry::In_Folder(folder.path()).Get_Reg_Value("Version"), "V1400");
}

TEST_F(RegistryTest, ValuesReadBackAsWritten) {
  // The longest value here that reads back is 254 characters; one of 255 is saved without an error
  // but reads as empty. An empty string comes back as one blank.
  const struct {
    QString written, read;
  } cases[] = {
      {"", " "},  // never an empty value
      {"a,b, c", "a,b, c"},
      {"/dev/serial/by-id/usb-FTDI_FT232R-if00-port0", "/dev/serial/by-id/usb-FTDI_FT232R-if00-port0"},
      {QString(254, 'x'), QString(254, 'x')},
      {QString(255, 'x'), ""},  // longer than any value of the tool
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(registry.Save_Reg_String("Comm_Ports/COM2", c.written));
    EXPECT_EQ(registry.Get_Reg_Value("Comm_Ports/COM2"), c.read) << c.written.toStdString();
  }
}

TEST_F(RegistryTest, TheUsersOwnValueCanBeReadAndTakenOut) {
  Write_System("Comm_Ports/COM1", "/dev/ttyS0");
  EXPECT_EQ(registry.User_Value("Comm_Ports/COM1"), std::nullopt);  // the system's is not the user's

  // Too long for Get_Reg_Value, which would give an empty string, so User_Value must not share
  // that limit.
  const QString long_value(300, 'x');
  ASSERT_TRUE(registry.Save_Reg_String("Comm_Ports/COM1", long_value));
  ASSERT_TRUE(registry.Save_Reg_String("Comm_Ports/COM2", "/dev/ttyUSB0"));
  EXPECT_EQ(registry.User_Value("Comm_Ports/COM1"), long_value);  // whole, to be put back as it was

  ASSERT_TRUE(registry.Remove_Reg_Value("Comm_Ports/COM1"));
  EXPECT_EQ(registry.User_Value("Comm_Ports/COM1"), std::nullopt);
  EXPECT_EQ(registry.Get_Reg_Value("Comm_Ports/COM1"), "/dev/ttyS0");  // the system's shows again
  EXPECT_EQ(registry.Get_Reg_Value("Comm_Ports/COM2"), "/dev/ttyUSB0");
}

TEST_F(RegistryTest, AValuePutBackKeepsItsText) {
  for (const QString& value : {QString(""), QString(" "), QString("/dev/ttyUSB0")}) {
    ASSERT_TRUE(registry.Put_User_Value("Comm_Ports/COM1", value));
    EXPECT_EQ(registry.User_Value("Comm_Ports/COM1"), value) << '"' << value.toStdString() << '"';
  }
}

TEST_F(RegistryTest, AFailedWriteIsReported) {
  // The user's folder cannot be made: a plain file stands where it should be.
  QFile blocker(folder.path() + "/user");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  EXPECT_FALSE(registry.Save_Reg_String("Version", "V1400"));
  // A value that could not be saved must not show up in a later read.
  EXPECT_EQ(registry.Get_Reg_Value("Version"), QString());
}

TEST_F(RegistryTest, AccessRequestIsASettingWithABuiltInDefault) {
  // Compared, never printed.
  EXPECT_TRUE(Is_Valid_Access_Request(Default_Access_Request()));
  // On failure EXPECT_TRUE shows the expression only, where EXPECT_EQ would put both values in the
  // log.
  EXPECT_TRUE(registry.Access_Request() == Default_Access_Request());

  const QByteArray own = "0123456789abcdefghij+-";
  ASSERT_TRUE(registry.Save_Reg_String("Access_Request", QString::fromLatin1(own)));
  EXPECT_TRUE(registry.Access_Request() == own);

  // The accepted request above has 22 characters. These have 9, 23, and 22 with a tab at the end;
  // each is saved, but the default is what reads back.
  for (const QByteArray& bad :
       {QByteArray("too short"), QByteArray("0123456789abcdefghij+-X"), QByteArray("0123456789abcdefghij+\t")}) {
    ASSERT_TRUE(registry.Save_Reg_String("Access_Request", QString::fromLatin1(bad)));
    EXPECT_TRUE(registry.Access_Request() == Default_Access_Request());
  }
}

// The test program itself is the file looked for, so its name in the build has to match.
TEST(ProgramFolder, IsTheExecutablesFolder) { EXPECT_TRUE(QFile::exists(Program_Folder() + "/platform_tests")); }

TEST(Launcher, StartsWithAnArgumentListThroughTheSeam) {
  Launch_Recorder launches;
  EXPECT_TRUE(Start_Program("/usr/bin/evince", {"/opt/orx/Manual/ORX-PRO V13 April 2009.pdf"}));
  EXPECT_TRUE(Open_With_Desktop("/opt/orx/Manual"));
  // An empty program name is refused and not recorded, so three calls leave two entries.
  EXPECT_FALSE(Start_Program(""));
  ASSERT_EQ(launches.started().size(), 2u);
  // The path has blanks in it and must still arrive as one argument.
  EXPECT_EQ(launches.started()[0].arguments, QStringList{"/opt/orx/Manual/ORX-PRO V13 April 2009.pdf"});
  EXPECT_EQ(launches.started()[1].program, "xdg-open");
}

}  // namespace
