/*
 * Turns a stream with doubled FF bytes and FF 00 x marks back into plain data, byte by byte. Feed
 * appends to out without clearing it, and state_ survives between calls so the next buffer can
 * complete a split mark.
 */
#include "platform/parity_marks.h"

void Parity_Mark_Decoder::Feed(const char* data, std::size_t size, std::string& out) {
  constexpr char FF = static_cast<char>(0xFF);
  for (std::size_t i = 0; i < size; ++i) {
    const char c = data[i];
    switch (state_) {
      case State::Plain:
        if (c == FF) {
          state_ = State::After_FF;
        } else {
          out += c;
        }
        break;
      case State::After_FF:
        if (c == FF) {
          out += FF;
          state_ = State::Plain;
        } else if (c == '\0') {
          state_ = State::After_FF_00;
        } else {
          // Not a mark the kernel makes: keep both bytes as they came.
          out += FF;
          out += c;
          state_ = State::Plain;
        }
        break;
      case State::After_FF_00:
        // The marked byte itself is dropped: FF 00 41 gives a single "?".
        out += Error_Char;
        state_ = State::Plain;
        break;
    }
  }
}
