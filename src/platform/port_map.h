#pragma once
// Which device stands behind port number n (1 to 16).
//
// The registry value "Comm_Ports/COM<n>" names a device path (for example
// /dev/serial/by-id/...). Without one, COM n is the n-th serial port of the
// machine in a stable order, USB and ACM adapters first, so a user with one
// adapter finds it as port 1.
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/registry.h"

constexpr int First_Port_Number = 1;
constexpr int Last_Port_Number = 16;

struct Port_Slot {
  int number = 0;
  QString device;              // empty when nothing stands behind the number
  bool from_registry = false;  // named by "Comm_Ports/COM<n>"
};

// The serial ports of the machine as device paths, in the order above.
QStringList Machine_Serial_Ports();
// That order applied to a list of device paths.
QStringList Order_Serial_Ports(QStringList devices);

// The device of port `number` (empty when none or out of 1..16).
QString Comm_Port_Device(const Registry& registry, int number, const QStringList& machine_ports);
QString Comm_Port_Device(const Registry& registry, int number);

// Every number 1..16 with what it maps to, for showing beside the port list.
std::vector<Port_Slot> Comm_Port_Map(const Registry& registry, const QStringList& machine_ports);
std::vector<Port_Slot> Comm_Port_Map(const Registry& registry);
