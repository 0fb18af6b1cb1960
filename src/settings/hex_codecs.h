#pragma once
// Codecs between bytes and the upper-case hex pairs of the settings model.
// Text is bytes (Latin-1): one char is one byte code 0..255.
// None of them fails: a missing or foreign character counts 0, and a take
// from a short source takes what is there and leaves the source empty.
// A source marked "consumed" is shortened in place.

#include <string>
#include <string_view>

// out = the two upper-case hex digits of b (low 8 bits), high digit first.
void Byte_To_Hex(std::string& out, int b);
std::string Byte_To_Hex(int b);

// out = 16 * value(s[0]) + value(s[1]); only "0"-"9" and upper-case "A"-"F"
// are digits, anything else or a missing character counts 0. Always 0..255.
void Hex_To_Int(int& out, std::string_view s);
int Hex_To_Int(std::string_view s);

// dest = first two characters of src (fewer when shorter); src consumed.
void Take_Hex_Byte(std::string& dest, std::string& src);
// src loses its first two characters (fewer when shorter).
void Skip_Hex_Byte(std::string& src);
// dest = first n characters of src (all when shorter); src consumed.
void Take_Hex_Chars(std::string& dest, std::string& src, int n);
// Appends to dest one character per digit pair of src; src consumed.
// An odd last digit gives the character of code digit * 16.
void Hex_To_Text(std::string& dest, std::string& src);
// s becomes the hex digits of its characters, two per character.
void Text_To_Hex(std::string& s);
// s becomes: length pair (position of the last non-blank, 0 if none), the
// hex digits of every character (trailing blanks included), then "00".
void Text_To_Hex_Record(std::string& s);
// Appends the hex digits of the first character of ch; empty ch: nothing.
void Append_Char_Hex(std::string& acc, std::string_view ch);
// dst = dst + src (the source comes first).
void Append_Str(std::string_view src, std::string& dst);
