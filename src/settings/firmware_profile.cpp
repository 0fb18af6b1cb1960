/*
 * Keeps the fixed table of firmware families with their releases and derives facts from a
 * profile's two strings. The lookups scan the table by exact text, while Layout and Is_V13 test
 * the strings themselves and never consult it. A pair that Is_Known_Firmware rejects can therefore
 * still get a layout.
 */
#include "settings/firmware_profile.h"

#include <algorithm>
#include <string_view>

namespace {

// The release lists live as long as this static table, so spans and pointers handed out stay valid
// for the whole run.
const Firmware_Family Known_Families[] = {
    {"V1400", {"R1", "R2", "R4", "R6", "R7", "R11", "R12"}},
    {"V1300", {"R14", "R15", "R16", "R17", "R18", "R19", "R20", "R21", "R23", "R26", "R27"}},
    {"V1324", {"R17", "R18", "R19", "R20", "R21", "R23", "R24", "R25", "R26"}},
    {"V1310", {"R1"}},
    {"V1334", {"R1"}},
};

}  // namespace

std::span<const Firmware_Family> Known_Firmware() { return Known_Families; }

const Firmware_Family* Find_Firmware_Family(const std::string& family) {
  for (const Firmware_Family& f : Known_Families) {
    if (family == f.family) return &f;
  }
  return nullptr;
}

bool Is_Known_Firmware(const Firmware_Profile& profile) {
  const Firmware_Family* f = Find_Firmware_Family(profile.Firmware_Version);
  // The null test must come first, as an unknown family has no releases to search.
  return f != nullptr && std::any_of(f->releases.begin(), f->releases.end(),
                                     [&](const char* r) { return profile.Firmware_Release == std::string_view(r); });
}

int Firmware_Profile::Release_Number() const {
  const std::string& r = Firmware_Release;
  if (r.empty() || r[0] != 'R') return 0;
  int n = 0;
  // Stops at the first non-digit, so "R11" gives 11 and "R7x" gives 7.
  for (std::size_t i = 1; i < r.size() && r[i] >= '0' && r[i] <= '9'; ++i) {
    n = n * 10 + (r[i] - '0');
    if (n > 100000) break;  // no real release gets near; keeps the value from overflowing
  }
  return n;
}

bool Firmware_Profile::Is_V13() const {
  return Firmware_Version == "V1300" || Firmware_Version == "V1310" || Firmware_Version == "V1324" ||
         Firmware_Version == "V1334";
}

std::string Firmware_Profile::Pair() const { return Firmware_Version + Firmware_Release; }

Image_Layout Firmware_Profile::Layout() const {
  const std::string& v = Firmware_Version;
  if (v == "V1400") {
    const std::string& r = Firmware_Release;
    if (r == "R1" || r == "R2" || r == "R4" || r == "R6") return Image_Layout::V14_Short;
    return Image_Layout::V14_Full;
  }
  // A release without a number counts as 0 and so lands in V13_Base for V1300 and V1324.
  const int n = Release_Number();
  if (v == "V1300") return n < 26 ? Image_Layout::V13_Base : Image_Layout::V13_Extended;
  if (v == "V1324") return n < 25 ? Image_Layout::V13_Base : Image_Layout::V13_Extended;
  if (v == "V1310" || v == "V1334") return Image_Layout::V13_Extended;
  return Image_Layout::None;
}
