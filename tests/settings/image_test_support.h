/*
 * Supplies the image tests with a table of expected sizes per firmware pair and with helpers that
 * prepare and inspect models. A test gets its setup from Setup_For and passes it to the fill and
 * listing helpers, which walk the fields the image carries for that setup. The same setup must be
 * used throughout a test, because version and flags decide which fields are visited.
 */
#pragma once
// Shared fixtures of the image tests: the known firmware pairs and a model
// filled with distinct values.

#include <map>
#include <string>

#include "settings/firmware_profile.h"
#include "settings/hex_codecs.h"
#include "settings/image_layout.h"
#include "settings/image_text.h"
#include "settings/settings_model.h"

struct Known_Pair {
  const char* version;
  const char* release;
  Image_Layout layout;
  // Two digits per byte, so 4272 stands for 2136 bytes.
  int image_digits;
  // A full record is '$', four address digits, 64 data digits and CR LF, 71 characters in all.
  // V1400 R1 has 66 of them, and its end record holds the other 48 digits plus '$', address and
  // '#': 66 * 71 + 54 = 4740.
  int text_length;  // record text, without the file's final CR LF
};

// Every family and release the Version menu offers.
inline constexpr Known_Pair Known_Pairs[] = {
    {"V1400", "R1", Image_Layout::V14_Short, 4272, 4740},     {"V1400", "R2", Image_Layout::V14_Short, 4272, 4740},
    {"V1400", "R4", Image_Layout::V14_Short, 4272, 4740},     {"V1400", "R6", Image_Layout::V14_Short, 4304, 4779},
    {"V1400", "R7", Image_Layout::V14_Full, 4322, 4797},      {"V1400", "R11", Image_Layout::V14_Full, 4324, 4799},
    {"V1400", "R12", Image_Layout::V14_Full, 4324, 4799},     {"V1300", "R14", Image_Layout::V13_Base, 4066, 4513},
    {"V1300", "R15", Image_Layout::V13_Base, 4066, 4513},     {"V1300", "R16", Image_Layout::V13_Base, 4066, 4513},
    {"V1300", "R17", Image_Layout::V13_Base, 4066, 4513},     {"V1300", "R18", Image_Layout::V13_Base, 4066, 4513},
    {"V1300", "R19", Image_Layout::V13_Base, 4066, 4513},     {"V1300", "R20", Image_Layout::V13_Base, 4066, 4513},
    {"V1300", "R21", Image_Layout::V13_Base, 4066, 4513},     {"V1300", "R23", Image_Layout::V13_Base, 4066, 4513},
    {"V1300", "R26", Image_Layout::V13_Extended, 4098, 4552}, {"V1300", "R27", Image_Layout::V13_Extended, 4098, 4552},
    {"V1310", "R1", Image_Layout::V13_Extended, 4098, 4552},  {"V1324", "R17", Image_Layout::V13_Base, 4066, 4513},
    {"V1324", "R18", Image_Layout::V13_Base, 4066, 4513},     {"V1324", "R19", Image_Layout::V13_Base, 4066, 4513},
    {"V1324", "R20", Image_Layout::V13_Base, 4066, 4513},     {"V1324", "R21", Image_Layout::V13_Base, 4066, 4513},
    {"V1324", "R23", Image_Layout::V13_Base, 4066, 4513},     {"V1324", "R24", Image_Layout::V13_Base, 4066, 4513},
    {"V1324", "R25", Image_Layout::V13_Extended, 4098, 4552}, {"V1324", "R26", Image_Layout::V13_Extended, 4098, 4552},
    {"V1334", "R1", Image_Layout::V13_Extended, 4098, 4552},
};

struct Image_Setup {
  Firmware_Profile profile;
  Image_Flags flags;
};

// An unknown family keeps the flags at their initial values, since Set_Version_Flags does not
// touch them.
inline Image_Setup Setup_For(const std::string& version, const std::string& release) {
  Image_Setup s{{version, release}, {}};
  Set_Version_Flags(s.flags, s.profile);
  return s;
}

// Gives every field the image carries its own byte value (repeated over the
// field's width), counting up from seed.
inline void Fill_Distinct(Settings_Model& m, const Image_Setup& s, int seed = 1) {
  int next = seed;
  For_Each_Image_Field(m, s.profile, s.flags, [&](const char*, int, int digits, std::string& value) {
    value.clear();
    // The counter wraps after FF to 00, so values repeat once 256 fields have been passed.
    const std::string byte = Byte_To_Hex(next++);
    // Two digits are added per step: with seed 1, a first field of four digits becomes 0101.
    for (int i = 0; i < digits / 2; ++i) value += byte;
  });
}

// Every carried field by "NAME(index)".
inline std::map<std::string, std::string> Field_Values(Settings_Model m, const Image_Setup& s) {
  std::map<std::string, std::string> values;
  For_Each_Image_Field(m, s.profile, s.flags, [&](const char* name, int index, int, std::string& value) {
    // The index in the key keeps the elements of an array apart, which share one name.
    values[std::string(name) + "(" + std::to_string(index) + ")"] = value;
  });
  return values;
}
