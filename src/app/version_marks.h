#pragma once
// The firmware choice: the profile kept in the registry and the marker flags
// that tie it to the Version menu.
#include <array>
#include <string>
#include <string_view>

#include "settings/firmware_profile.h"

class Registry;

// One flag per known pair and one for the hidden pair V1410 R1. At most one
// is set: the pair read at start-up.
struct Version_Marks {
  bool V1400R1_Flag = false, V1400R2_Flag = false, V1400R4_Flag = false, V1400R6_Flag = false;
  bool V1400R7_Flag = false, V1400R11_Flag = false, V1400R12_Flag = false;
  bool V1300R14_Flag = false, V1300R15_Flag = false, V1300R16_Flag = false, V1300R17_Flag = false;
  bool V1300R18_Flag = false, V1300R19_Flag = false, V1300R20_Flag = false, V1300R21_Flag = false;
  bool V1300R23_Flag = false, V1300R26_Flag = false, V1300R27_Flag = false;
  bool V1324R17_Flag = false, V1324R18_Flag = false, V1324R19_Flag = false, V1324R20_Flag = false;
  bool V1324R21_Flag = false, V1324R23_Flag = false, V1324R24_Flag = false, V1324R25_Flag = false;
  bool V1324R26_Flag = false;
  bool V1310R1_Flag = false;
  bool V1334R1_Flag = false;
  bool V1410R1_Flag = false;

  bool operator==(const Version_Marks&) const = default;
};

// The flag of family & release ("V1400" "R7"), or nullptr for a pair that has none.
bool* Marker_Flag(Version_Marks& marks, std::string_view family, std::string_view release);
// Every flag false.
void Clear_Version_Marks(Version_Marks& marks);

// The registry value names of the firmware choice.
inline constexpr const char* Version_Value = "Version";
inline constexpr const char* Release_Value = "Release";

// Fills the profile from the registry: true when both values are there and
// not empty ("Release" is read only when "Version" is there). Neither value
// is trimmed or checked against the known pairs.
bool Read_Version_Registry(const Registry& registry, Firmware_Profile& profile);
// Writes the profile to the registry. False when a value did not reach the
// disk; the values stored before are then put back where possible.
bool Save_Version_Registry(Registry& registry, const Firmware_Profile& profile);

// The hidden family V1410 runs as V1400; its release R1 as R7. True when the
// profile was V1410 (the window then needs the V1410 changes).
bool Map_V1410_Profile(Firmware_Profile& profile);
