#pragma once
// The engine on the real serial port: writes go to the Comm_Port, and its
// two events (and a lost device) reach the engine.

#include "link/link_engine.h"
#include "link/link_port.h"
#include "platform/comm_port.h"

class Comm_Port_Link : public Link_Port {
 public:
  explicit Comm_Port_Link(Comm_Port& port) : port_(port) {}
  bool Is_Open() const override { return port_.Is_Open(); }
  Port_Write_Result Write(std::string_view bytes) override;
  void Close() override { port_.Close(); }
  void Clear_Buffers() override { port_.Clear_Buffers(); }

 private:
  Comm_Port& port_;
};

// Routes the port's events to the engine for as long as both live.
void Connect_Link_Events(Comm_Port& port, Link_Engine& engine);
