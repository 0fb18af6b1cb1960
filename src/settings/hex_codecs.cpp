/*
 * Converts bytes and text to uppercase hex digits and back. The Take and Skip functions erase what
 * they read from the front of the source, so a record must be read in field order; short input
 * gives a shorter result, not an error.
 */
#include "settings/hex_codecs.h"

#include <algorithm>

namespace {

constexpr char Hex_Digits[] = "0123456789ABCDEF";

int Digit_Value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // Other characters count as 0, lowercase letters included.
  return 0;
}

std::size_t Take_Count(const std::string& src, int n) {
  if (n <= 0) return 0;
  return std::min(src.size(), static_cast<std::size_t>(n));
}

}  // namespace

void Byte_To_Hex(std::string& out, int b) {
  // Only the low eight bits are kept: 300 becomes "2C".
  const unsigned v = static_cast<unsigned>(b) & 0xFFu;
  out.assign({Hex_Digits[v >> 4], Hex_Digits[v & 0x0Fu]});
}

std::string Byte_To_Hex(int b) {
  std::string out;
  Byte_To_Hex(out, b);
  return out;
}

void Hex_To_Int(int& out, std::string_view s) {
  // A lone digit is the high one, so "A" gives 160.
  const int high = s.size() > 0 ? Digit_Value(s[0]) : 0;
  const int low = s.size() > 1 ? Digit_Value(s[1]) : 0;
  out = high * 16 + low;
}

int Hex_To_Int(std::string_view s) {
  int out = 0;
  Hex_To_Int(out, s);
  return out;
}

void Take_Hex_Byte(std::string& dest, std::string& src) { Take_Hex_Chars(dest, src, 2); }

void Skip_Hex_Byte(std::string& src) { src.erase(0, Take_Count(src, 2)); }

void Take_Hex_Chars(std::string& dest, std::string& src, int n) {
  const std::size_t count = Take_Count(src, n);
  dest.assign(src, 0, count);
  src.erase(0, count);
}

void Hex_To_Text(std::string& dest, std::string& src) {
  // Appends to dest, while the source ends up empty.
  for (std::size_t i = 0; i < src.size(); i += 2)
    dest.push_back(static_cast<char>(Hex_To_Int(std::string_view(src).substr(i, 2))));
  src.clear();
}

void Text_To_Hex(std::string& s) {
  std::string out;
  out.reserve(s.size() * 2);
  for (char c : s) Append_Char_Hex(out, std::string_view(&c, 1));
  s = std::move(out);
}

void Text_To_Hex_Record(std::string& s) {
  // The length leaves out trailing spaces, but the digits still include them: "AB " becomes "02",
  // "414220", "00".
  const std::size_t last = s.find_last_not_of(' ');
  const int length = last == std::string::npos ? 0 : static_cast<int>(last + 1);
  std::string out = Byte_To_Hex(length);
  std::string digits = s;
  Text_To_Hex(digits);
  out += digits;
  out += "00";
  s = std::move(out);
}

void Append_Char_Hex(std::string& acc, std::string_view ch) {
  if (ch.empty()) return;
  acc += Byte_To_Hex(static_cast<unsigned char>(ch[0]));
}

void Append_Str(std::string_view src, std::string& dst) { dst.append(src); }
