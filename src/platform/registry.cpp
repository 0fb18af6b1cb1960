#include "platform/registry.h"

#include <QSettings>
#include <QStringList>
#include <QVariant>

namespace {

constexpr int Longest_Value = 254;
constexpr int Access_Request_Length = 22;

QString File_Of(QSettings::Scope scope) {
  // This QSettings serves only to learn where Qt places the file; values are read later by that
  // path.
  return QSettings(QSettings::NativeFormat, scope, QStringLiteral("MUR"), QStringLiteral("ORX Software")).fileName();
}

// A value may have been written by hand: a bare "a,b" reads back as a list.
QString As_Text(const QVariant& v) {
  if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(QLatin1Char(','));
  return v.toString();
}

}  // namespace

Registry::Registry() : Registry(File_Of(QSettings::UserScope), File_Of(QSettings::SystemScope)) {}

Registry::Registry(QString user_file, QString system_file)
    : user_file_(std::move(user_file)), system_file_(std::move(system_file)) {}

Registry Registry::In_Folder(const QString& folder) {
  return Registry(folder + QStringLiteral("/user/MUR/ORX Software.conf"),
                  folder + QStringLiteral("/system/MUR/ORX Software.conf"));
}

QString Registry::Get_Reg_Value(const QString& name) const {
  if (name.isEmpty()) return QString();
  QString value;
  for (const QString* file : {&user_file_, &system_file_}) {
    // An empty path stands for no file: it is skipped here, and writing to it fails.
    if (file->isEmpty()) continue;
    const QSettings s(*file, QSettings::IniFormat);
    if (s.contains(name)) {
      value = As_Text(s.value(name));
      break;
    }
  }
  // Checked after the loop, so an overlong value in the user's file gives an empty text and does
  // not fall through to the system's.
  if (value.size() > Longest_Value) return QString();
  return value;
}

bool Registry::Save_Reg_String(const QString& name, const QString& value) {
  return Put_User_Value(name, value.isEmpty() ? QStringLiteral(" ") : value);
}

std::optional<QString> Registry::User_Value(const QString& name) const {
  if (name.isEmpty() || user_file_.isEmpty()) return std::nullopt;
  const QSettings s(user_file_, QSettings::IniFormat);
  if (!s.contains(name)) return std::nullopt;
  return As_Text(s.value(name));
}

bool Registry::Put_User_Value(const QString& name, const QString& value) {
  if (name.isEmpty() || user_file_.isEmpty()) return false;
  QSettings s(user_file_, QSettings::IniFormat);
  s.setValue(name, value);
  s.sync();
  return s.status() == QSettings::NoError;
}

bool Registry::Remove_Reg_Value(const QString& name) {
  if (name.isEmpty() || user_file_.isEmpty()) return false;
  QSettings s(user_file_, QSettings::IniFormat);
  // QSettings also removes everything below the name: passing a group such as "Comm_Ports" clears
  // all its entries.
  s.remove(name);
  s.sync();
  return s.status() == QSettings::NoError;
}

QByteArray Registry::Access_Request() const {
  const QByteArray stored = Get_Reg_Value(QStringLiteral("Access_Request")).toLatin1();
  return Is_Valid_Access_Request(stored) ? stored : Default_Access_Request();
}

QByteArray Default_Access_Request() { return QByteArrayLiteral("ORX-PRO:REMOTE.ACCESS1"); }

bool Is_Valid_Access_Request(const QByteArray& text) {
  if (text.size() != Access_Request_Length) return false;
  for (const char c : text) {
    // Bytes from 0x80 up fail either way: they are negative where char is signed and above 0x7E
    // where it is not.
    if (c < 0x20 || c > 0x7E) return false;
  }
  return true;
}
