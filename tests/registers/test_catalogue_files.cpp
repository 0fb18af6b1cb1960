// The default settings files the build writes into the program folder.
#include <gtest/gtest.h>
#include <QCoreApplication>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "registers/preset_rows.h"
#include "registers/register_catalogue.h"
#include "settings/hex_codecs.h"
#include "settings/image_layout.h"
#include "settings/image_text.h"

namespace {

namespace fs = std::filesystem;

fs::path Program_Dir() { return fs::path(QCoreApplication::applicationDirPath().toStdString()); }

bool Read_Whole(const fs::path& file, std::string& text) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// Each file opens under its own release in full, holds its own position as
// the register type with model code 00, writes back byte for byte, and
// already holds the register port its type's model-0 preset sets, so a pick
// of the type leaves the port the file loaded.
TEST(RegisterDefaultFiles, EveryEntryOfEveryReleaseHasItsOwnValidFile) {
  for (const auto& release : Catalogue_Releases()) {
    const Firmware_Profile profile{release.Family, release.Release};
    SCOPED_TRACE(profile.Pair());
    Register_List list;
    Register_Type_Index index;
    release.Load_RegList(list, index);
    Image_Flags flags;
    Set_Version_Flags(flags, profile);
    for (std::size_t pos = 0; pos < list.size(); ++pos) {
      const fs::path file =
          Program_Dir() / release.Family / release.Release / (Register_File_Base(release.Family, list[pos]) + ".bin");
      std::string text;
      ASSERT_TRUE(Read_Whole(file, text)) << file;
      Settings_Model m;
      ASSERT_EQ(Read_Image_Text(text, m, profile, flags, false), Read_Result::Accepted) << file;
      EXPECT_EQ(Hex_To_Int(m.REGTYPE), static_cast<int>(pos)) << file;
      EXPECT_EQ(m.REGTYPE_MINOR, "00") << file;
      EXPECT_EQ(Make_Settings_File_Text(m, profile, flags), text) << file;
      if (const auto port = Preset_Port_For(release.Family, release.Release, list[pos])) {
        Settings_Model preset = m;
        port->Apply(preset);
        EXPECT_EQ(Make_Settings_File_Text(preset, profile, flags), text) << "register port of " << file;
      }
    }
  }
}

// GENERIC's values are ones the pages have items for on that firmware.
TEST(RegisterDefaultFiles, GenericHoldsValuesThePagesCanShow) {
  for (const auto& release : Catalogue_Releases()) {
    const Firmware_Profile profile{release.Family, release.Release};
    SCOPED_TRACE(profile.Pair());
    std::string text;
    ASSERT_TRUE(Read_Whole(Program_Dir() / release.Family / release.Release / "GENERIC.bin", text));
    Image_Flags flags;
    Set_Version_Flags(flags, profile);
    Settings_Model m;
    ASSERT_EQ(Read_Image_Text(text, m, profile, flags, false), Read_Result::Accepted);

    const int last_baud = profile.Is_V13() ? 8 : 10;
    EXPECT_LE(Hex_To_Int(m.RX_BAUDRATE), last_baud);
    EXPECT_LE(Hex_To_Int(m.TX_BAUDRATE), last_baud);
    const bool new_codes = profile.Layout() == Image_Layout::V14_Full || profile.Layout() == Image_Layout::V13_Extended;
    EXPECT_EQ(m.IOCFG_BAK, new_codes ? "0E" : "0A");
    const std::string blank_codes[] = {"FF", "FD", "FB", "F6", "F1", "EC", "E2", "C4", "88", "4C", "10", "00"};
    EXPECT_NE(std::find(std::begin(blank_codes), std::end(blank_codes), m.BLNKVAL), std::end(blank_codes));
    const int line = Hex_To_Int(m.DSPLINES_BAK);
    EXPECT_TRUE(line >= 1 && line <= 11);
    for (const std::string* id : {&m.HIST_DEST_ID, &m.HIST_SRC_ID}) {
      EXPECT_TRUE(Hex_To_Int(*id) >= 1 && Hex_To_Int(*id) <= 32) << *id;
    }
    EXPECT_EQ(Hex_To_Int(m.DAYLIGHT_BAK) / 2, 0);
    const std::size_t length_at = profile.Is_V13() ? 14 : 22;  // after the flag byte and the bounds
    for (int e = 1; e <= 24; ++e) {
      EXPECT_EQ(Hex_To_Int(m.EXCPSTRS[e]) & 0x10, 0x10) << "blank-text bit, entry " << e;
      EXPECT_EQ(m.EXCPSTRS[e].substr(length_at, 2), "00") << "entry " << e;
      std::string blanks;
      for (int i = 0; i < 40; ++i) blanks += "20";
      EXPECT_EQ(m.EXCPSTRS[e].substr(length_at + 2, 80), blanks) << "entry " << e;
    }
    if (!profile.Is_V13()) {
      const int col = Hex_To_Int(m.DSPCOL);
      EXPECT_TRUE(col >= 10 && col <= 40);
    }
  }
}

}  // namespace
