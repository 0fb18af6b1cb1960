/*
 * Maps port numbers to device paths. A path named in the registry wins; otherwise the number
 * counts into the sorted list of the machine's ports. The overloads without a list query the
 * system on each call, while the others take the caller's list as it is, so it must already be in
 * order.
 */
#include "platform/port_map.h"

#include <QSerialPortInfo>
#include <algorithm>
#include <tuple>

namespace {

struct Sort_Key {
  int group;       // 0 USB and ACM adapters, 1 the rest
  QString prefix;  // name without its trailing number
  qlonglong number;
  QString path;
  bool operator<(const Sort_Key& o) const {
    // The path comes last to give equal names in different folders a fixed order.
    return std::tie(group, prefix, number, path) < std::tie(o.group, o.prefix, o.number, o.path);
  }
};

Sort_Key Key_Of(const QString& path) {
  const QString name = path.section(QLatin1Char('/'), -1);
  const bool adapter = name.startsWith(QLatin1String("ttyUSB")) || name.startsWith(QLatin1String("ttyACM")) ||
                       path.contains(QLatin1String("/serial/by-id/"));
  qsizetype digits = name.size();
  while (digits > 0 && name.at(digits - 1).isDigit()) --digits;
  const QString tail = name.mid(digits);
  // Comparing numbers and not text puts ttyUSB2 before ttyUSB10. A name without trailing digits
  // gets -1 and so sorts ahead of number 0. The cut to 18 digits keeps the value within 64 bits.
  return Sort_Key{adapter ? 0 : 1, name.left(digits), tail.isEmpty() ? -1 : tail.left(18).toLongLong(), path};
}

}  // namespace

QStringList Order_Serial_Ports(QStringList devices) {
  std::sort(devices.begin(), devices.end(), [](const QString& a, const QString& b) { return Key_Of(a) < Key_Of(b); });
  // A device listed twice would otherwise take two port numbers.
  devices.removeDuplicates();
  return devices;
}

QStringList Machine_Serial_Ports() {
  QStringList devices;
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) devices << info.systemLocation();
  return Order_Serial_Ports(devices);
}

QString Comm_Port_Device(const Registry& registry, int number, const QStringList& machine_ports) {
  if (number < First_Port_Number || number > Last_Port_Number) return QString();
  // Trimming makes a blank value count as no name, which matters because Save_Reg_String stores an
  // empty text as one blank.
  const QString named = registry.Get_Reg_Value(QStringLiteral("Comm_Ports/COM%1").arg(number)).trimmed();
  if (!named.isEmpty()) return named;
  if (number <= machine_ports.size()) return machine_ports.at(number - 1);
  return QString();
}

QString Comm_Port_Device(const Registry& registry, int number) {
  return Comm_Port_Device(registry, number, Machine_Serial_Ports());
}

std::vector<Port_Slot> Comm_Port_Map(const Registry& registry, const QStringList& machine_ports) {
  std::vector<Port_Slot> map;
  for (int n = First_Port_Number; n <= Last_Port_Number; ++n) {
    const bool named = !registry.Get_Reg_Value(QStringLiteral("Comm_Ports/COM%1").arg(n)).trimmed().isEmpty();
    map.push_back(Port_Slot{n, Comm_Port_Device(registry, n, machine_ports), named});
  }
  return map;
}

std::vector<Port_Slot> Comm_Port_Map(const Registry& registry) {
  return Comm_Port_Map(registry, Machine_Serial_Ports());
}
