/*
 * Ties a firmware choice, a family plus a release, to the registry and to one marker flag per
 * listed pair. Finding a flag and clearing the flags both go through one table of joined names.
 * Reading fills the profile from two stored values, saving tries to put the stored ones back when
 * a write fails, and mapping V1410 to V1400 changes which flag the profile leads to.
 */
#include "app/version_marks.h"

#include <QString>

#include "platform/registry.h"

namespace {

struct Mark_Entry {
  const char* pair;
  bool Version_Marks::*flag;
};

// The key is family and release with nothing between them: "V1300" and "R14" match "V1300R14". A
// flag added to Version_Marks needs a row here, or it is neither found nor cleared.
constexpr Mark_Entry Mark_Table[] = {
    {"V1400R1", &Version_Marks::V1400R1_Flag},   {"V1400R2", &Version_Marks::V1400R2_Flag},
    {"V1400R4", &Version_Marks::V1400R4_Flag},   {"V1400R6", &Version_Marks::V1400R6_Flag},
    {"V1400R7", &Version_Marks::V1400R7_Flag},   {"V1400R11", &Version_Marks::V1400R11_Flag},
    {"V1400R12", &Version_Marks::V1400R12_Flag}, {"V1300R14", &Version_Marks::V1300R14_Flag},
    {"V1300R15", &Version_Marks::V1300R15_Flag}, {"V1300R16", &Version_Marks::V1300R16_Flag},
    {"V1300R17", &Version_Marks::V1300R17_Flag}, {"V1300R18", &Version_Marks::V1300R18_Flag},
    {"V1300R19", &Version_Marks::V1300R19_Flag}, {"V1300R20", &Version_Marks::V1300R20_Flag},
    {"V1300R21", &Version_Marks::V1300R21_Flag}, {"V1300R23", &Version_Marks::V1300R23_Flag},
    {"V1300R26", &Version_Marks::V1300R26_Flag}, {"V1300R27", &Version_Marks::V1300R27_Flag},
    {"V1324R17", &Version_Marks::V1324R17_Flag}, {"V1324R18", &Version_Marks::V1324R18_Flag},
    {"V1324R19", &Version_Marks::V1324R19_Flag}, {"V1324R20", &Version_Marks::V1324R20_Flag},
    {"V1324R21", &Version_Marks::V1324R21_Flag}, {"V1324R23", &Version_Marks::V1324R23_Flag},
    {"V1324R24", &Version_Marks::V1324R24_Flag}, {"V1324R25", &Version_Marks::V1324R25_Flag},
    {"V1324R26", &Version_Marks::V1324R26_Flag}, {"V1310R1", &Version_Marks::V1310R1_Flag},
    {"V1334R1", &Version_Marks::V1334R1_Flag},   {"V1410R1", &Version_Marks::V1410R1_Flag},
};

}  // namespace

bool* Marker_Flag(Version_Marks& marks, std::string_view family, std::string_view release) {
  const std::string pair = std::string(family) + std::string(release);
  for (const auto& e : Mark_Table) {
    // Points into the caller's marks, so it must not outlive them.
    if (pair == e.pair) return &(marks.*e.flag);
  }
  return nullptr;
}

void Clear_Version_Marks(Version_Marks& marks) {
  for (const auto& e : Mark_Table) marks.*e.flag = false;
}

bool Read_Version_Registry(const Registry& registry, Firmware_Profile& profile) {
  profile.Firmware_Version = registry.Get_Reg_Value(QString::fromLatin1(Version_Value)).toStdString();
  // The profile's version is already overwritten when this returns false; its release is
  // untouched.
  if (profile.Firmware_Version.empty()) return false;
  profile.Firmware_Release = registry.Get_Reg_Value(QString::fromLatin1(Release_Value)).toStdString();
  return !profile.Firmware_Release.empty();
}

bool Save_Version_Registry(Registry& registry, const Firmware_Profile& profile) {
  const QString version = QString::fromLatin1(Version_Value);
  const QString release = QString::fromLatin1(Release_Value);
  const QString old_version = registry.Get_Reg_Value(version);
  const QString old_release = registry.Get_Reg_Value(release);
  // The old values must be read before this first write. When the version fails, && skips the
  // release.
  const bool saved = registry.Save_Reg_String(version, QString::fromStdString(profile.Firmware_Version)) &&
                     registry.Save_Reg_String(release, QString::fromStdString(profile.Firmware_Release));
  if (!saved) {
    // Never leave a family of one choice with the release of another.
    if (!old_version.isEmpty()) registry.Save_Reg_String(version, old_version);
    if (!old_release.isEmpty()) registry.Save_Reg_String(release, old_release);
  }
  return saved;
}

// A second call returns false, as the family is V1400 by then, so the first result must be kept.
// V1410 R1 leads to V1410R1_Flag before the call and to V1400R7_Flag after it.
bool Map_V1410_Profile(Firmware_Profile& profile) {
  if (profile.Firmware_Version != "V1410") return false;
  profile.Firmware_Version = "V1400";
  if (profile.Firmware_Release == "R1") profile.Firmware_Release = "R7";
  return true;
}
