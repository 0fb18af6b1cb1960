#pragma once
// The firmware family and release chosen at start-up, constant for a run.
// All comparisons are exact and case-sensitive.

#include <initializer_list>
#include <span>
#include <string>

// Which image layout a family and release use.
//  V14_Short     V1400 R1, R2, R4, R6
//  V14_Full      V1400, any other release
//  V13_Base      V1300 below R26, V1324 below R25
//  V13_Extended  V1300 from R26, V1324 from R25, V1310, V1334
//  None          any other family
enum class Image_Layout { V14_Short, V14_Full, V13_Base, V13_Extended, None };

struct Firmware_Profile {
  std::string Firmware_Version;  // family, e.g. "V1400"
  std::string Firmware_Release;  // release, e.g. "R7"

  // The number after "R" ("R11" -> 11); 0 when there is none.
  int Release_Number() const;
  // True for the families V1300, V1310, V1324 and V1334.
  bool Is_V13() const;
  // Family and release joined, e.g. "V1400R7".
  std::string Pair() const;
  Image_Layout Layout() const;
};

// A family and its releases, as the tool knows them.
struct Firmware_Family {
  const char* family;
  std::initializer_list<const char*> releases;
};
// Every firmware release the tool knows, in the order of its Version menu.
std::span<const Firmware_Family> Known_Firmware();
// The family as Known_Firmware lists it; nullptr for one the tool does not know.
const Firmware_Family* Find_Firmware_Family(const std::string& family);
// True for a family and release the tool knows.
bool Is_Known_Firmware(const Firmware_Profile& profile);
