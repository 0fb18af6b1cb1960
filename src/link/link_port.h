#pragma once
// What the link needs of the serial line. The window hands the engine the
// real port through an adapter; tests hand it a recorder.

#include <string>
#include <string_view>

struct Port_Write_Result {
  bool Ok = true;
  // The device has gone (adapter unplugged, line hung up).
  bool Unplugged = false;
  std::string Reason;
};

class Link_Port {
 public:
  virtual ~Link_Port() = default;
  virtual bool Is_Open() const = 0;
  // Hands the whole text to the line in one write.
  virtual Port_Write_Result Write(std::string_view bytes) = 0;
  virtual void Close() = 0;
  // Drops whatever the input and output buffers still hold.
  virtual void Clear_Buffers() = 0;
};
