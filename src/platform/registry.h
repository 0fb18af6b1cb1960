#pragma once
// The tool's few stored values, over QSettings (organisation "MUR",
// application "ORX Software"). A value is read from the user's file and,
// when it is not there, from the system's file (which an installer may
// write); writes go to the user's file only.
//
// Names may hold groups: "Comm_Ports/COM1".
#include <QByteArray>
#include <QString>
#include <optional>

class Registry {
 public:
  // The user's and the system's file of the machine.
  Registry();
  // Explicit files (tests, or a portable set-up).
  Registry(QString user_file, QString system_file);
  // "<folder>/user/MUR/ORX Software.conf" and "<folder>/system/MUR/ORX Software.conf".
  static Registry In_Folder(const QString& folder);

  // The value as text, or an empty text when neither file has it (or it is
  // longer than 254 characters, which no value of the tool is).
  QString Get_Reg_Value(const QString& name) const;
  // Writes one value to the user's file, creating it when missing. An empty
  // value is written as a single blank. False when the write did not reach
  // the disk.
  bool Save_Reg_String(const QString& name, const QString& value);
  // The value in the user's file alone, whatever its length; none when that
  // file has no entry (the system's may still have one).
  std::optional<QString> User_Value(const QString& name) const;
  // Writes one value to the user's file as it is, an empty one too, so what
  // User_Value gave can be put back. False when the write did not reach the
  // disk.
  bool Put_User_Value(const QString& name, const QString& value);
  // Takes one value out of the user's file, so the system's shows again.
  // False when the change did not reach the disk.
  bool Remove_Reg_Value(const QString& name);

  // The remote-access request written to the box: the "Access_Request"
  // value when it is 22 printable ASCII characters, else the built-in one.
  // Never show, log or print it.
  QByteArray Access_Request() const;

  const QString& User_File() const { return user_file_; }
  const QString& System_File() const { return system_file_; }

 private:
  QString user_file_;
  QString system_file_;
};

// The built-in remote-access request (22 printable characters).
QByteArray Default_Access_Request();
// True for a text the box can take as the access request.
bool Is_Valid_Access_Request(const QByteArray& text);
