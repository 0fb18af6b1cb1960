/*
 * Carries the link engine's writes to the real serial port and the port's signals back to the
 * engine.
 */
#include "link/comm_port_link.h"

Port_Write_Result Comm_Port_Link::Write(std::string_view bytes) {
  const QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
  if (port_.Write(data)) return {};
  Port_Write_Result r;
  r.Ok = false;
  // Only a lost device counts as unplugged; the engine then ends the link instead of just showing
  // the reason.
  r.Unplugged = port_.Last_Error() == Comm_Error::Device_Lost;
  r.Reason = port_.Last_Error_Text().toStdString();
  return r;
}

void Connect_Link_Events(Comm_Port& port, Link_Engine& engine) {
  // The port is the context object, so the connections end with it; the engine is captured by
  // reference and must still exist when a signal arrives.
  QObject::connect(&port, &Comm_Port::Char_Received, &port, [&engine](char c) { engine.Port_Receive_Event(c); });
  QObject::connect(&port, &Comm_Port::Send_Done, &port, [&engine] { engine.Port_Send_Event(); });
  QObject::connect(&port, &Comm_Port::Port_Error, &port, [&engine](Comm_Error kind, const QString& text) {
    if (kind == Comm_Error::Device_Lost) engine.Port_Lost(text.toStdString());
  });
}
