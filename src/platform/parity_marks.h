#pragma once
// Undoes the kernel's marking of bad received bytes (termios INPCK|PARMRK):
// a byte with a parity or framing error, or a break, arrives as FF 00 x and
// is handed on as "?"; a real FF arrives doubled (FF FF) and is handed on
// once. A mark may be split over several reads.
#include <cstddef>
#include <string>

class Parity_Mark_Decoder {
 public:
  static constexpr char Error_Char = '?';

  void Feed(const char* data, std::size_t size, std::string& out);
  void Reset() { state_ = State::Plain; }

 private:
  enum class State { Plain, After_FF, After_FF_00 };
  State state_ = State::Plain;
};
