/*
 * Holds the register catalogue to its expected contents. For each firmware release a routine fills
 * a list of type names together with an index, whose int members each give the position of one
 * type in that list, or -1 if it is not recorded. The position is also the register type number in
 * the default settings files, so one entry out of place shifts the meaning of those after it. The
 * tests load through Load() and reach index members by name or through the table of member
 * pointers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "registers/register_catalogue.h"

namespace {

// The index holds positions in this very list, so the two are only meaningful as a pair from one
// routine.
struct Loaded {
  Register_List list;
  Register_Type_Index index;
};

Loaded Load(RegList_Routine routine) {
  Loaded l;
  // Done before the routine runs, so that a member it does not set reads -1.
  Init_RegType_Index(l.index);
  routine(l.list, l.index);
  return l;
}

// What one routine must produce: the length, the last name, and names at a few positions counted
// from 0. V1400 R11 has 111 entries, for example, so its last name, WEIGH SCALE, stands at 110.
struct Group_Case {
  RegList_Routine routine;
  const char* group;
  std::size_t size;
  const char* last;
  std::map<int, std::string> at;  // spot positions
};

TEST(RegisterCatalogue, EachGroupHasItsSizeOrderAndSpotEntries) {
  // The spot positions tell apart lists that size and last name cannot: V1300 R27 and R26 both
  // have 46 entries ending in ORX-LUM, but MICROMAX and MICROPOS swap places at 20 and 21.
  const Group_Case cases[] = {
      {Load_RegList_V1400R11,
       "V1400 R11",
       111,
       "WEIGH SCALE",
       {{73, "RADIENT"}, {104, "TOWA PROSPER ET-7826"}, {105, "UNIPAR"}}},
      {Load_RegList_V1400R7,
       "V1400 R7",
       110,
       "WEIGH SCALE",
       {{72, "QUEST VMD40X"}, {73, "REMANCO 260R139507"}, {52, "NCR"}}},
      {Load_RegList_V1400R1,
       "V1400 R1",
       78,
       "WEIGH SCALE",
       {{53, "SHARP UP600/700"}, {74, "UP3000/3300"}, {43, "PC COM 1,2,3,4"}}},
      {Load_RegList_V1300R27, "V1300 R27", 46, "ORX-LUM", {{20, "MICROMAX"}, {21, "MICROPOS"}, {30, "RADIENT"}}},
      {Load_RegList_V1300R26, "V1300 R26", 46, "ORX-LUM", {{20, "MICROPOS"}, {21, "MICROMAX"}, {32, "SENSORS"}}},
      {Load_RegList_V1300R21, "V1300 R21", 44, "ORX-LUM", {{20, "MICROPOS"}, {30, "RUBY SAPPHIRE"}}},
      {Load_RegList_V1300R20, "V1300 R20", 43, "ORX-LUM", {{12, "GLORY GFR-220"}, {30, "SHARP"}}},
      {Load_RegList_V1300R15, "V1300 R15", 42, "ORX-LUM", {{12, "GILBARCO"}, {24, "NCR7456"}}},
      {Load_RegList_V1300R14, "V1300 R14", 41, "ORX-LUM", {{23, "NCR7454WS 7197"}, {24, "NIXDORF BEETLE"}}},
      {Load_RegList_V1310R1, "V1310 R1", 33, "WEIGH SCALE", {{18, "NE134 COUNTER"}, {31, "VISHAY WEIGHBRIDGE"}}},
      {Load_RegList_V1324R25,
       "V1324 R25",
       44,
       "WEIGH SCALE",
       {{38, "TEC SLIP PRINTER EMULATE"}, {39, "TKMAXX"}, {41, "UP3000"}}},
      {Load_RegList_V1324R21,
       "V1324 R21",
       42,
       "TEC SLIP PRINTER EMULATE",
       {{2, "BEETLE 50 PRINTERS"}, {40, "WEIGH SCALE"}, {15, "NCR RCPT PRINTER"}}},
      {Load_RegList_V1324R19, "V1324 R19", 41, "WEIGH SCALE", {{1, "TCPIP"}}},
      {Load_RegList_V1324R18, "V1324 R18", 40, "WEIGH SCALE", {{1, "BEETLE 50 PRINTERS"}, {14, "NCR RCPT PRINTER"}}},
      {Load_RegList_V1324R17,
       "V1324 R17",
       38,
       "WEIGH SCALE",
       {{4, "CASIO TK-T500"}, {5, "CASIO VIDEO SYSTEM"}, {13, "NIXDORF BEETLE"}}},
      {Load_RegList_V1334R1, "V1334 R1", 27, "WEIGH SCALE", {{24, "UP3000"}, {20, "SHARP UP600 700"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.group);
    const Loaded l = Load(c.routine);
    // Fatal on a mismatch, because front() and back() below need a list that is not empty.
    ASSERT_EQ(l.list.size(), c.size);
    EXPECT_EQ(l.list.front(), "GENERIC");
    EXPECT_EQ(l.list.back(), c.last);
    for (const auto& [pos, name] : c.at) EXPECT_EQ(l.list.at(pos), name) << "position " << pos;
    // A set drops repeats, so it is smaller than the list if a name occurs twice.
    EXPECT_EQ(std::set<std::string>(l.list.begin(), l.list.end()).size(), l.list.size()) << "a name twice";
  }
}

// Every entry sets one member (but "UP3000" of V1324 and V1334, recorded
// nowhere), no two entries of a list set the same one, and every member the
// list does not set stays -1.
TEST(RegisterCatalogue, IndexMatchesTheListExactly) {
  // Goes over the release pairs, not the routines, so a routine shared by several pairs is checked
  // for each of them.
  for (const auto& release : Catalogue_Releases()) {
    SCOPED_TRACE(std::string(release.Family) + release.Release);
    const Loaded l = Load(release.Load_RegList);
    // A multiset keeps repeats: two members set to the same position count as 2 and fail, where a
    // plain set would hide the clash.
    std::multiset<int> recorded;
    for (const auto& t : Register_Types()) {
      const int v = l.index.*t.Member;
      if (v == -1) continue;
      // Anything other than -1 must be a real position in this list.
      ASSERT_GE(v, 0);
      ASSERT_LT(v, static_cast<int>(l.list.size())) << t.Index_Name;
      recorded.insert(v);
    }
    const bool v13_2x = std::string(release.Family) == "V1324" || std::string(release.Family) == "V1334";
    // The opposite direction, from entries back to members: an entry that no member records shows
    // up as a count of 0.
    for (int pos = 0; pos < static_cast<int>(l.list.size()); ++pos) {
      // On V1324 R25, UP3000 stands at 41 and no member may hold 41.
      const bool unrecorded = v13_2x && l.list[pos] == "UP3000";
      EXPECT_EQ(recorded.count(pos), unrecorded ? 0u : 1u) << l.list[pos];
    }
  }
}

TEST(RegisterCatalogue, IndexMembersOfDifferentlyNamedTypes) {
  struct Case {
    RegList_Routine routine;
    const char* group;
    // The names are looked up at run time, so a misspelt one fails the test, not the build.
    std::map<std::string, int> expect;  // member name -> value
  };
  // These settle which of several similar members an entry sets, which the list alone cannot show.
  // "NCR" at 52 on V1400 R7 goes to RegIdx_NCR_R7 and leaves RegIdx_NCR at -1. "NCR RCPT PRINTER"
  // at 14 on V1324 R18 goes to RegIdx_NCR, while RegIdx_NCR_RCPT_PRINTER stays -1.
  const Case cases[] = {
      {Load_RegList_V1400R7,
       "V1400 R7",
       {{"RegIdx_NCR_R7", 52},
        {"RegIdx_NCR", -1},
        {"RegIdx_FUJITSU_9920", 28},
        {"RegIdx_WEIGH_SCALE", 109},
        {"RegIdx_TEC_SLIP_PRINTER_EMULATE", 97},
        {"RegIdx_UNIWELL_UN4025", 106},
        {"RegIdx_UNIWELL", -1},
        {"RegIdx_RADIENT", -1},
        {"RegIdx_PC_COM_1_2_3_4", 62},
        {"RegIdx_HUTH_T400_T500", 37}}},
      {Load_RegList_V1400R11,
       "V1400 R11",
       {{"RegIdx_TOWA_PROSPER_ET_7826", 104},
        {"RegIdx_UNIPAR", 105},
        {"RegIdx_RADIENT", 73},
        {"RegIdx_WEIGH_SCALE", 110},
        {"RegIdx_SCHEIDT_U_BACH_DISPLAY", 81},
        {"RegIdx_SIEMENS_BEETLE_i815ES", 86}}},
      {Load_RegList_V1400R1,
       "V1400 R1",
       {{"RegIdx_NCR", 33},
        {"RegIdx_NCR_R7", -1},
        {"RegIdx_NCR_RCPT_PRINTER", 36},
        {"RegIdx_NIXDORF_BEETLE", 37},
        {"RegIdx_UNIWELL", 72},
        {"RegIdx_UNIWELL_UN4025", 73},
        {"RegIdx_UP3000_3300", 74},
        {"RegIdx_NCR7454WS_7197", 34},
        {"RegIdx_SHARP_UP600_700", 53}}},
      {Load_RegList_V1300R27,
       "V1300 R27",
       {{"RegIdx_PC_COM_1_2_3_4", 3},
        {"RegIdx_BEETLE_50_PRINTERS", 26},
        {"RegIdx_NIXDORF_BEETLE", -1},
        {"RegIdx_NCR", 23},
        {"RegIdx_UP3000_3300", 43},
        {"RegIdx_MICROMAX", 20},
        {"RegIdx_MICROPOS", 21}}},
      {Load_RegList_V1310R1,
       "V1310 R1",
       {{"RegIdx_NE134_COUNTER", 18}, {"RegIdx_VISHAY_WEIGHBRIDGE", 31}, {"RegIdx_PC_COM_1_2_3_4", 4}}},
      {Load_RegList_V1324R18,
       "V1324 R18",
       {{"RegIdx_NCR", 14},
        {"RegIdx_NCR_RCPT_PRINTER", -1},
        {"RegIdx_UP3000_3300", -1},
        {"RegIdx_UNIWELL", 38},
        {"RegIdx_HUTH_T400_T500", 12},
        {"RegIdx_TCPIP", -1},
        {"RegIdx_NIXDORF_BEETLE", 15}}},
      {Load_RegList_V1334R1,
       "V1334 R1",
       {{"RegIdx_UP3000_3300", -1},
        {"RegIdx_NCR", 14},
        {"RegIdx_SHARP_UP600_700", 20},
        {"RegIdx_NE134_COUNTER", -1},
        {"RegIdx_VISHAY_WEIGHBRIDGE", -1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.group);
    const Loaded l = Load(c.routine);
    for (const auto& [member_name, value] : c.expect) {
      auto member = Find_Index_Member(member_name);
      // Fatal, since a null member pointer must not be applied to the index in the next line.
      ASSERT_NE(member, nullptr) << member_name;
      EXPECT_EQ(l.index.*member, value) << member_name;
    }
  }
}

TEST(RegisterCatalogue, IndexStartsAtMinusOneAndInitResetsEveryMember) {
  // This one shows the values a new index starts with; the other is filled by a routine first, to
  // show that the reset clears what was set.
  Register_Type_Index fresh;
  Register_Type_Index loaded;
  Register_List list;
  Load_RegList_V1310R1(list, loaded);
  Init_RegType_Index(loaded);
  for (const auto& t : Register_Types()) {
    EXPECT_EQ(fresh.*t.Member, -1) << t.Index_Name;
    EXPECT_EQ(loaded.*t.Member, -1) << t.Index_Name;
  }
  // Read without the table, so these two hold even if Register_Types() should lose their rows.
  EXPECT_EQ(fresh.RegIdx_VISHAY_WEIGHBRIDGE, -1);
  EXPECT_EQ(fresh.RegIdx_NE134_COUNTER, -1);
  EXPECT_EQ(Find_Index_Member("RegIdx_NOT_A_TYPE"), nullptr);
}

TEST(RegisterCatalogue, RoutinesPerPairAndUnknownPairs) {
  EXPECT_EQ(Catalogue_Releases().size(), 29u);
  // A pair may borrow the routine of another release: R12 uses that of R11, V1300 R19 that of R15,
  // and V1324 R24 that of R21.
  EXPECT_EQ(RegList_Routine_For("V1400", "R12"), &Load_RegList_V1400R11);
  EXPECT_EQ(RegList_Routine_For("V1300", "R19"), &Load_RegList_V1300R15);
  EXPECT_EQ(RegList_Routine_For("V1324", "R24"), &Load_RegList_V1324R21);
  // The match is exact, with no fallback to a near release: V1300 R22 gives null although R21 has
  // a list, and a lower-case family is unknown.
  for (auto [family, release] :
       {std::pair{"V1400", "R3"}, {"v1400", "R7"}, {"V1410", "R1"}, {"V1300", "R22"}, {"", ""}}) {
    EXPECT_EQ(RegList_Routine_For(family, release), nullptr) << family << release;
  }
}

TEST(RegisterCatalogue, FileBaseNamesBlankSlashesAndCommasOnV1400Only) {
  // Each slash or comma becomes one blank, so the length of the name stays the same.
  EXPECT_EQ(Check_Slash_Comma("HUTH T400/T500"), "HUTH T400 T500");
  EXPECT_EQ(Check_Slash_Comma("PC COM 1,2,3,4"), "PC COM 1 2 3 4");
  EXPECT_EQ(Check_Slash_Comma("GENERIC"), "GENERIC");
  EXPECT_EQ(Check_Slash_Comma(""), "");
  // The result names a .bin file in the release's folder, where a slash would be taken for a
  // folder separator.
  EXPECT_EQ(Register_File_Base("V1400", "UP3000/3300"), "UP3000 3300");
  // Dots are left alone, even on V1400.
  EXPECT_EQ(Register_File_Base("V1400", "SCHEIDT U. BACH. DISPLAY"), "SCHEIDT U. BACH. DISPLAY");
  EXPECT_EQ(Register_File_Base("V1300", "PC COM 1234"), "PC COM 1234");
  // The same characters that V1400 blanks out pass through unchanged for another family.
  EXPECT_EQ(Register_File_Base("V1300", "A/B,C"), "A/B,C");
}

}  // namespace
