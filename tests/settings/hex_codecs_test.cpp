/*
 * Checks the conversions between bytes, text and upper-case hex digits, then how a version and
 * release pair yields a release number, an image layout and a set of flags. All tests but the
 * append one walk a table of inputs and expected results. Outputs often start with leftover
 * content, so a routine that should replace it cannot pass by appending. The take and skip helpers
 * are checked on both ends of the transfer: what was removed and what stays in the source.
 */
#include <gtest/gtest.h>

#include "settings/firmware_profile.h"
#include "settings/hex_codecs.h"
#include "settings/image_layout.h"

namespace {

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// A missing or invalid digit counts as zero in its own place, so "5" is 5 * 16 = 80 and "1G" is 1
// * 16 + 0 = 16. Lower-case letters are invalid, hence "a1" gives 1, and digits after the second
// are not read.
TEST(HexCodecs, HexToIntReadsTwoUpperCaseDigitsAndCountsAnythingElseZero) {
  const struct {
    std::string text;
    int value;
  } cases[] = {
      {"7F", 127}, {"FF", 255},   {"0A", 10}, {"5", 80},       {"", 0},   {"a1", 1},
      {"1G", 16},  {"7F99", 127}, {"ff", 0},  {"\xFF\x80", 0}, {" 1", 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Hex_To_Int(c.text), c.value) << '"' << c.text << '"';
    // No case expects -1, so a result of 0 proves that the overload wrote its output.
    int out = -1;
    Hex_To_Int(out, c.text);
    EXPECT_EQ(out, c.value) << '"' << c.text << '"';
  }
}

// Just the low eight bits count: 256 wraps to 00 and -1 becomes FF.
TEST(HexCodecs, ByteToHexGivesExactlyTwoUpperCaseDigits) {
  const struct {
    int b;
    const char* hex;
  } cases[] = {{0, "00"}, {10, "0A"}, {127, "7F"}, {255, "FF"}, {256, "00"}, {-1, "FF"}};
  for (const auto& c : cases) {
    std::string out = "old text";
    Byte_To_Hex(out, c.b);
    EXPECT_EQ(out, c.hex) << c.b;
    EXPECT_EQ(Byte_To_Hex(c.b), c.hex) << c.b;
  }
}

// The explicit length of 3 keeps the leading zero byte, at which a plain C string would end.
TEST(HexCodecs, TextToHexEncodesEveryCharacterIncludingBlanksAndHighCodes) {
  const struct {
    std::string text;
    std::string hex;
  } cases[] = {{"AB", "4142"}, {" A ", "204120"}, {"", ""}, {std::string("\x00\x7F\xE9", 3), "007FE9"}};
  for (const auto& c : cases) {
    std::string s = c.text;
    Text_To_Hex(s);
    EXPECT_EQ(s, c.hex);
  }
}

// A record is two length digits, the whole text in hex, then 00. Trailing blanks are encoded but
// not counted, while leading ones are counted: " A " has length 02 although three characters
// follow. Forty X give 28, which is 40 in hex.
TEST(HexCodecs, TextToHexRecordPrefixesTheLengthUpToTheLastNonBlank) {
  const struct {
    std::string text;
    std::string record;
  } cases[] = {
      {"HI" + std::string(38, ' '),
       "02"
       "4849" +
           Repeat("20", 38) + "00"},
      {std::string(40, ' '), "00" + Repeat("20", 40) + "00"},
      {std::string(40, 'X'), "28" + Repeat("58", 40) + "00"},
      {" A ",
       "02"
       "204120"
       "00"},
      {"", "0000"},
  };
  for (const auto& c : cases) {
    std::string s = c.text;
    Text_To_Hex_Record(s);
    EXPECT_EQ(s, c.record) << '"' << c.text << '"';
  }
}

// A lone last digit is taken as the high half of a byte, so "414" yields 41 and then 40.
TEST(HexCodecs, HexToTextAppendsOneCharacterPerPairAndEndsOnAnOddDigit) {
  const struct {
    std::string hex;
    std::string text;
  } cases[] = {
      {"41420000", std::string("AB\0\0", 4)},
      {"414", std::string("A\x40", 2)},
      {"", ""},
      {"4G", std::string("\x40", 1)},
  };
  for (const auto& c : cases) {
    // The marker must survive, since decoded characters are added behind it; the source is used
    // up.
    std::string dest = ">";
    std::string src = c.hex;
    Hex_To_Text(dest, src);
    EXPECT_EQ(dest, ">" + c.text) << c.hex;
    EXPECT_TRUE(src.empty());
  }
}

TEST(HexCodecs, TakesFromAShortSourceTakeWhatIsThere) {
  const struct {
    std::string src;
    int n;  // 2 is Take_Hex_Byte
    std::string taken;
    std::string left;
  } cases[] = {
      {"12AB", 2, "12", "AB"}, {"5", 2, "5", ""},       {"", 2, "", ""},          {"12AB", 6, "12AB", ""},
      {"12AB", 3, "12A", "B"}, {"12AB", 0, "", "12AB"}, {"12AB", -4, "", "12AB"},
  };
  for (const auto& c : cases) {
    std::string src = c.src;
    std::string dest = "old";
    // A count of 2 runs the byte helper, whose results must follow the same rule: a short source
    // gives what it has. Zero and negative counts take nothing but still clear the old target.
    if (c.n == 2)
      Take_Hex_Byte(dest, src);
    else
      Take_Hex_Chars(dest, src, c.n);
    EXPECT_EQ(dest, c.taken) << c.src << " n=" << c.n;
    EXPECT_EQ(src, c.left) << c.src << " n=" << c.n;
  }
  const struct {
    std::string src;
    std::string left;
  } skips[] = {{"12AB", "AB"}, {"1", ""}, {"", ""}};
  for (const auto& c : skips) {
    std::string src = c.src;
    Skip_Hex_Byte(src);
    EXPECT_EQ(src, c.left) << c.src;
  }
}

TEST(HexCodecs, AppendHelpersTakeTheSourceFirst) {
  std::string dst = "FF";
  Append_Str("01", dst);
  EXPECT_EQ(dst, "FF01");

  std::string acc = "00";
  // Just the first character is encoded, so "AB" adds 41, and an empty string adds nothing.
  Append_Char_Hex(acc, "AB");
  Append_Char_Hex(acc, "");
  Append_Char_Hex(acc, "\xFF");
  EXPECT_EQ(acc, "0041FF");
}

// Family names must match exactly, including case. A release without a number counts as 0, which
// for V1400 selects the full layout.
TEST(FirmwareProfile, ReleaseNumberAndUnknownFamilies) {
  const struct {
    const char* version;
    const char* release;
    int number;
    Image_Layout layout;
    bool v13;
  } cases[] = {
      {"V1400", "R11", 11, Image_Layout::V14_Full, false},
      {"V1400", "R", 0, Image_Layout::V14_Full, false},
      {"V1400", "", 0, Image_Layout::V14_Full, false},
      {"V1400", "r6", 0, Image_Layout::V14_Full, false},
      {"V1300", "R9", 9, Image_Layout::V13_Base, true},
      {"V1324", "R25", 25, Image_Layout::V13_Extended, true},
      {"V1410", "R1", 1, Image_Layout::None, false},
      {"v1400", "R1", 1, Image_Layout::None, false},
      {"", "", 0, Image_Layout::None, false},
  };
  for (const auto& c : cases) {
    const Firmware_Profile p{c.version, c.release};
    EXPECT_EQ(p.Release_Number(), c.number) << p.Pair();
    EXPECT_EQ(p.Layout(), c.layout) << p.Pair();
    EXPECT_EQ(p.Is_V13(), c.v13) << p.Pair();
  }
  EXPECT_EQ((Firmware_Profile{"V1400", "R7"}.Pair()), "V1400R7");
}

TEST(ImageFlags, SetVersionFlagsByFamilyAndV1324Release) {
  const Image_Flags standard{false, false, true, true, false};
  const Image_Flags no_tcpip{false, false, false, true, false};
  // The reverse of the standard flags in each position, so a flag that is not written shows up.
  // Unknown families must leave it as it is.
  const Image_Flags untouched{true, true, false, false, true};
  // V1324 changes its third flag between R18 and R19. R9 shows that releases compare as numbers,
  // because as text "R9" would sort after "R18".
  const struct {
    const char* version;
    const char* release;
    Image_Flags flags;
  } cases[] = {
      {"V1400", "R1", standard},  {"V1300", "R14", standard}, {"V1310", "R1", standard},  {"V1334", "R1", standard},
      {"V1324", "R17", no_tcpip}, {"V1324", "R18", no_tcpip}, {"V1324", "R19", standard}, {"V1324", "R26", standard},
      {"V1324", "R9", no_tcpip},  {"V1410", "R1", untouched}, {"", "", untouched},
  };
  for (const auto& c : cases) {
    Image_Flags flags = untouched;
    Set_Version_Flags(flags, Firmware_Profile{c.version, c.release});
    EXPECT_EQ(flags, c.flags) << c.version << c.release;
  }
}

}  // namespace
