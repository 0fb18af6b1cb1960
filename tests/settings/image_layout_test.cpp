/*
 * Checks the settings image, a string of two hex digits per byte made of a SYSCFG, a SYSFIXED and
 * a SYSSTR section in that order. A test fills a model with distinct bytes, builds the image from
 * it and decodes that into a second model, directly or by way of the record text. Comparing the
 * models shows lost or swapped fields, but a mistake shared by builder and decoder would cancel
 * out, so a table of byte offsets pins positions independently. Building also writes marker values
 * into the model it is given, so a model is compared after its build, not before.
 */
#include <gtest/gtest.h>

#include <set>

#include "image_test_support.h"

namespace {

// The sizes from the table are checked before decoding, so a changed field width is reported as a
// length and not just as an unequal model.
TEST(ImageRoundTrip, EveryKnownPairBuildsWritesReadsAndDecodesToTheSameModel) {
  for (const Known_Pair& pair : Known_Pairs) {
    SCOPED_TRACE(std::string(pair.version) + pair.release);
    const Image_Setup s = Setup_For(pair.version, pair.release);
    ASSERT_EQ(s.profile.Layout(), pair.layout);

    Settings_Model original;
    Fill_Distinct(original, s);
    // The build stores the markers of gated fields in original itself. The decoder sets the same
    // markers, which is why the comparison further down can ask for full equality.
    const std::string image = Build_Image(original, s.profile, s.flags);
    EXPECT_EQ(image.size(), static_cast<std::size_t>(pair.image_digits));
    EXPECT_EQ(Image_Digits(s.profile, s.flags), pair.image_digits);

    const std::string text = Make_Download_Text(original, s.profile, s.flags);
    EXPECT_EQ(text.size(), static_cast<std::size_t>(pair.text_length));
    EXPECT_EQ(text.back(), '#');
    const std::string file = Make_Settings_File_Text(original, s.profile, s.flags);
    EXPECT_EQ(file, text + "\r\n");

    Settings_Model decoded;
    // The final false asks for a full decode; true would replace the register fields alone.
    ASSERT_EQ(Read_Image_Text(file, decoded, s.profile, s.flags, false), Read_Result::Accepted);
    EXPECT_TRUE(decoded == original);
    // A rebuild from the decoded model must give the same digits, so a value that was read but
    // altered on the way cannot hide.
    EXPECT_EQ(Build_Image(decoded, s.profile, s.flags), image);
  }
}

// The per-family section routines must agree with the general build and decode. V1400 needs two
// sets because R6 uses the short layout and R11 the full one, while both V13 layouts share a
// single set.
TEST(ImageRoundTrip, NamedSectionRoutinesGiveTheSameImage) {
  const struct {
    const char* version;
    const char* release;
    void (*cfg)(Settings_Model&, const Firmware_Profile&, const Image_Flags&, std::string&);
    void (*fixed)(Settings_Model&, const Firmware_Profile&, const Image_Flags&, std::string&);
    void (*str)(Settings_Model&, const Firmware_Profile&, const Image_Flags&, std::string&);
    void (*decode_cfg)(Settings_Model&, const Firmware_Profile&, const Image_Flags&, std::string&);
    void (*decode_fixed)(Settings_Model&, const Firmware_Profile&, const Image_Flags&, std::string&);
    void (*decode_str)(Settings_Model&, const Firmware_Profile&, const Image_Flags&, std::string&);
  } cases[] = {
      {"V1400", "R6", Make_SysCfg_V14, Make_SysFixed_V14, Make_SysStr_V14, Decode_SysCfg_V14, Decode_SysFixed_V14,
       Decode_SysStr_V14},
      {"V1400", "R11", Make_SysCfg_V14Full, Make_SysFixed_V14Full, Make_SysStr_V14Full, Decode_SysCfg_V14Full,
       Decode_SysFixed_V14Full, Decode_SysStr_V14Full},
      {"V1324", "R17", Make_SysCfg_V13, Make_SysFixed_V13, Make_SysStr_V13, Decode_SysCfg_V13, Decode_SysFixed_V13,
       Decode_SysStr_V13},
      {"V1334", "R1", Make_SysCfg_V13, Make_SysFixed_V13, Make_SysStr_V13, Decode_SysCfg_V13, Decode_SysFixed_V13,
       Decode_SysStr_V13},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.version) + c.release);
    const Image_Setup s = Setup_For(c.version, c.release);
    Settings_Model m;
    Fill_Distinct(m, s);
    // The strings start empty and are joined in image order: cfg, fixed, str. Another order would
    // shift the later sections.
    std::string cfg, fixed, str;
    c.cfg(m, s.profile, s.flags, cfg);
    c.fixed(m, s.profile, s.flags, fixed);
    c.str(m, s.profile, s.flags, str);
    EXPECT_EQ(cfg + fixed + str, Build_Image(m, s.profile, s.flags));

    Settings_Model decoded;
    // Decoding takes its digits out of the string it is given, so each section has its own. The
    // last one must end up empty, which shows that the string section has no unread tail.
    c.decode_cfg(decoded, s.profile, s.flags, cfg);
    c.decode_fixed(decoded, s.profile, s.flags, fixed);
    c.decode_str(decoded, s.profile, s.flags, str);
    EXPECT_TRUE(decoded == m);
    EXPECT_TRUE(str.empty());
  }
}

using Field_Ref = std::string& (*)(Settings_Model&);

// Byte position of a field in the whole image, or -1 where the image does
// not carry it.
struct Offset_Case {
  // Version and release select the layout and the flags, and both decide where a field stands.
  // V1324 R18 and R19 share a layout, yet DECIMAL_POINT_BAK moves from 48 + 65 to 48 + 69 once the
  // four IPADDRESS bytes are present.
  const char* version;
  const char* release;
  const char* field;
  // A plain function pointer, so the accessor cannot capture anything and gets its model as an
  // argument.
  Field_Ref at;
  int offset;
};

// Expands to two initializers, the field's name as text and a lambda returning a reference to it,
// which fill field and at together. The name in a failure message therefore cannot differ from the
// member that was tested.
#define FIELD(expr) #expr, [](Settings_Model & m) -> std::string& { return m.expr; }

// Section starts: SYSFIXED at 32 (V14) or 48 (V13); SYSSTR at 135 (V1400 R1-R6),
// 144 (R7), 145 (R11, R12) and 144 (V13).
const Offset_Case Offset_Cases[] = {
    {"V1400", "R2", FIELD(REGTYPE), 32},
    {"V1400", "R12", FIELD(REGTYPE), 32},
    {"V1300", "R23", FIELD(REGTYPE), 48},
    {"V1324", "R26", FIELD(REGTYPE), 48},
    {"V1400", "R2", FIELD(HIST_SRC_ID), 31},
    {"V1310", "R1", FIELD(HIST_SRC_ID), 31},
    {"V1400", "R4", FIELD(Register_Model_Byte_2), -1},
    {"V1400", "R7", FIELD(Register_Sub_Option), 32 + 3},
    {"V1300", "R21", FIELD(Register_Sub_Option), -1},
    {"V1300", "R26", FIELD(Register_Sub_Option), 48 + 3},
    {"V1400", "R1", FIELD(ALMSTRUCT_BAK[1]), 32 + 17},
    {"V1400", "R7", FIELD(ALMSTRUCT_BAK[1]), 32 + 19},
    {"V1300", "R14", FIELD(ALMSTRUCT_BAK[1]), 48 + 17},
    {"V1334", "R1", FIELD(ALMSTRUCT_BAK[1]), 48 + 19},
    {"V1400", "R6", FIELD(ALMSTRUCT_BAK[16]), 32 + 77},
    {"V1324", "R24", FIELD(ALMSTRUCT_BAK[16]), 48 + 62},
    {"V1400", "R6", FIELD(IPADDRESS[1]), 32 + 81},
    {"V1400", "R11", FIELD(IPADDRESS[1]), 32 + 83},
    {"V1324", "R19", FIELD(IPADDRESS[1]), 48 + 65},
    {"V1324", "R18", FIELD(IPADDRESS[1]), -1},
    {"V1324", "R25", FIELD(IPADDRESS[4]), 48 + 70},
    {"V1400", "R4", FIELD(DECIMAL_POINT_BAK), 32 + 85},
    {"V1400", "R12", FIELD(DECIMAL_POINT_BAK), 32 + 87},
    {"V1300", "R20", FIELD(DECIMAL_POINT_BAK), 48 + 69},
    {"V1324", "R17", FIELD(DECIMAL_POINT_BAK), 48 + 65},
    {"V1300", "R27", FIELD(DECIMAL_POINT_BAK), 48 + 71},
    {"V1400", "R1", FIELD(DEMO_ENABLE), 32 + 91},
    {"V1400", "R7", FIELD(DEMO_ENABLE), 32 + 93},
    {"V1300", "R19", FIELD(DEMO_ENABLE), 48 + 75},
    {"V1324", "R18", FIELD(DEMO_ENABLE), 48 + 71},
    {"V1324", "R25", FIELD(DEMO_ENABLE), 48 + 77},
    {"V1400", "R2", FIELD(Net_Baudrate), 32 + 101},
    {"V1400", "R11", FIELD(Net_Baudrate), 32 + 103},
    {"V1300", "R26", FIELD(Net_Baudrate), -1},
    {"V1400", "R6", FIELD(ECR_Digit_7), -1},
    {"V1400", "R7", FIELD(ECR_Digit_7), 32 + 105},
    {"V1400", "R7", FIELD(ECR_Digit_1), 32 + 111},
    {"V1400", "R7", FIELD(Blank_RTS), -1},
    {"V1400", "R11", FIELD(Blank_RTS), 32 + 112},
    {"V1300", "R23", FIELD(Blank_RTS), -1},
    {"V1300", "R26", FIELD(Blank_RTS), 48 + 79},
    {"V1400", "R4", FIELD(ONSCRNTITL), 135},
    {"V1400", "R4", FIELD(EXCPSTRS[2]), 135 + 41 + 53},
    {"V1300", "R15", FIELD(EXCPSTRS[2]), 144 + 41 + 49},
    {"V1400", "R12", FIELD(TRIGGER_TEXT[1]), 145 + 1313},
    {"V1324", "R20", FIELD(TRIGGER_TEXT[16]), 144 + 1217 + 15 * 42},
    {"V1400", "R2", FIELD(RTS_Trigger_Delay[1]), 135 + 1985},
    {"V1300", "R26", FIELD(RTS_Trigger_Delay[1]), -1},
    {"V1400", "R4", FIELD(Alarm_Type[1]), -1},
    {"V1400", "R6", FIELD(Alarm_Type[1]), 135 + 2001},
    {"V1400", "R7", FIELD(Alarm_Type[1]), 144 + 2001},
    {"V1400", "R11", FIELD(Alarm_Type[16]), 145 + 2016},
    {"V1300", "R23", FIELD(Alarm_Type[1]), -1},
    {"V1310", "R1", FIELD(Alarm_Type[1]), 144 + 1889},
};

#undef FIELD

TEST(ImageLayout, TellingFieldsStandAtTheirBytePositions) {
  for (const Offset_Case& c : Offset_Cases) {
    SCOPED_TRACE(std::string(c.version) + c.release + " " + c.field);
    const Image_Setup s = Setup_For(c.version, c.release);
    Settings_Model m;
    Fill_Distinct(m, s);
    // A field counts as absent when changing it does not alter the image. Checking for an empty
    // value would not do, since a build may put a marker in it.
    if (c.offset < 0) {
      // A field the layout does not carry leaves the image as it is.
      const std::string before = Build_Image(m, s.profile, s.flags);
      c.at(m) = "5A";
      EXPECT_EQ(Build_Image(m, s.profile, s.flags), before);
      continue;
    }
    const std::string value = c.at(m);
    // An empty value would equal an empty substring at any position, and the check below would
    // pass without testing anything.
    ASSERT_FALSE(value.empty());
    const std::string image = Build_Image(m, s.profile, s.flags);
    // Offsets count bytes and the image holds two digits for each, hence the doubling:
    // Register_Sub_Option of V1400 R7 stands at byte 32 + 3 = 35, which is digit 70.
    EXPECT_EQ(image.substr(static_cast<std::size_t>(c.offset) * 2, value.size()), value);
  }
}

TEST(ImageLayout, GatedFieldsHoldTheirMarkersAfterAnyBuildAndDecode) {
  for (const char* pair : {"V1400R1", "V1400R12", "V1300R14", "V1324R18", "V1324R26"}) {
    SCOPED_TRACE(pair);
    // The version is always five characters long, so "V1400R12" splits into "V1400" and "R12"
    // whatever the length of the release.
    const std::string p = pair;
    const Image_Setup s = Setup_For(p.substr(0, 5), p.substr(5));
    Settings_Model m;
    Fill_Distinct(m, s);
    // Values that differ from the markers, so the checks after the build pass only if it overwrote
    // them.
    m.IGSCFG_BAK = m.ANSI_Term_1 = m.ANSI_Term_2 = "12";
    // Where the fill left the address empty, it gets a value that the build has to replace by the
    // marker.
    m.IPADDRESS[1] = m.IPADDRESS[1].empty() ? "34" : m.IPADDRESS[1];
    // Of the five pairs, V1324R18 alone has no address bytes in its image.
    const bool tcpip = p == "V1400R1" || p == "V1400R12" || p == "V1300R14" || p == "V1324R26";
    const std::string ip_before = m.IPADDRESS[1];

    const std::string image = Build_Image(m, s.profile, s.flags);
    EXPECT_EQ(m.IGSCFG_BAK, IGSCFG_Marker);
    EXPECT_EQ(m.ANSI_Term_1, ANSI_Term_1_Marker);
    EXPECT_EQ(m.ANSI_Term_2, ANSI_Term_2_Marker);
    EXPECT_EQ(m.IPADDRESS[1], tcpip ? ip_before : std::string(IPADDRESS_Marker));
    // A blank would mean that some field was padded as text and not with hex digits.
    EXPECT_EQ(image.find(' '), std::string::npos);

    Settings_Model decoded;
    // Wrong values again, this time to be corrected by the decoder, since these fields must not
    // depend on what the target held before.
    decoded.IGSCFG_BAK = decoded.ANSI_Term_2 = "00";
    Decode_Image(decoded, s.profile, s.flags, false, image);
    EXPECT_EQ(decoded.IGSCFG_BAK, IGSCFG_Marker);
    EXPECT_EQ(decoded.ANSI_Term_2, ANSI_Term_2_Marker);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(decoded.IPADDRESS[i] == IPADDRESS_Marker, !tcpip) << i;
  }
}

TEST(ImageLayout, V13HeldBytesAreIgnoredOnDecodeAndBuiltAs00) {
  for (const char* release : {"R23", "R26"}) {
    SCOPED_TRACE(release);
    const Image_Setup s = Setup_For("V1300", release);
    Settings_Model m;
    Fill_Distinct(m, s);
    const std::string image = Build_Image(m, s.profile, s.flags);
    // SYSFIXED takes 96 bytes in V13, of which the base layout uses 77 and the extended one 80.
    // The remaining 19 or 16 bytes are held.
    const std::size_t fixed_used = s.profile.Layout() == Image_Layout::V13_Extended ? 80 : 77;
    // Digits 64 to 95 are bytes 32 to 47, the gap between SYSCFG and SYSFIXED. The next check
    // covers the tail of SYSFIXED, which for the base layout starts at digit 96 + 154 = 250 and
    // runs for 38 digits.
    ASSERT_EQ(image.substr(64, 32), std::string(32, '0'));
    ASSERT_EQ(image.substr(96 + fixed_used * 2, 192 - fixed_used * 2), std::string(192 - fixed_used * 2, '0'));

    std::string dirty = image;
    // Both fillers are valid hex digits, so the record reader accepts the text and the decoder has
    // to skip these bytes by position. The length stays the same, which keeps all later fields in
    // place.
    dirty.replace(64, 32, std::string(32, 'F'));
    dirty.replace(96 + fixed_used * 2, 192 - fixed_used * 2, std::string(192 - fixed_used * 2, 'E'));
    Settings_Model decoded;
    ASSERT_EQ(Read_Image_Text(Make_Record_Text(dirty, s.profile), decoded, s.profile, s.flags, false),
              Read_Result::Accepted);
    EXPECT_TRUE(decoded == m);
    EXPECT_EQ(Build_Image(decoded, s.profile, s.flags), image);
  }
}

// Alarm_Type is carried from R6 on, the ECR digits from R7 and Blank_RTS from R11. Reading a file
// of an earlier release must not clear what the model already holds in those fields.
TEST(ImageDecode, ReleaseDependentFieldsAreLeftAloneWhereTheImageLacksThem) {
  const struct {
    const char* release;
    Field_Ref at;
    bool set;
  } cases[] = {
      {"R2", [](Settings_Model& m) -> std::string& { return m.Alarm_Type[1]; }, false},
      {"R2", [](Settings_Model& m) -> std::string& { return m.Alarm_Type[16]; }, false},
      {"R6", [](Settings_Model& m) -> std::string& { return m.Alarm_Type[16]; }, true},
      {"R7", [](Settings_Model& m) -> std::string& { return m.Blank_RTS; }, false},
      {"R11", [](Settings_Model& m) -> std::string& { return m.Blank_RTS; }, true},
      {"R6", [](Settings_Model& m) -> std::string& { return m.ECR_Digit_1; }, false},
      {"R12", [](Settings_Model& m) -> std::string& { return m.ECR_Digit_1; }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.release);
    const Image_Setup s = Setup_For("V1400", c.release);
    Settings_Model source;
    Fill_Distinct(source, s, 7);
    const std::string text = Make_Download_Text(source, s.profile, s.flags);

    Settings_Model target;
    // Not hex digits, so no decoded value can equal it and a changed field is recognised with
    // certainty.
    c.at(target) = "kept";
    ASSERT_EQ(Read_Image_Text(text, target, s.profile, s.flags, false), Read_Result::Accepted);
    EXPECT_EQ(c.at(target) != "kept", c.set);
  }
}

// The fields a register type's default file replaces, by name.
const std::set<std::string> Register_Fields = {
    "SysCfg_Byte_0",
    "COMMCFG_BAK",
    "IOCFG_BAK",
    "RX_BAUDRATE",
    "TX_BAUDRATE",
    "UNITADDR",
    "DV_ADDRIND_BAK",
    "TCIADDBAK_1",
    "TCIADDBAK_2",
    "TCIADDBAK_3",
    "GTITLE_NF_BAK",
    "GPS_CONFIG_BAK",
    "DEVICE_INDEX_BAK",
    "REGDV_TYPE_BAK",
    "REG_GNA_BAK",
    "REG_LNA_BAK",
    "REG_IDNA_BAK",
    "PCDV_TYPE_BAK",
    "PC_GNA_BAK",
    "PC_LNA_BAK",
    "PC_IDNA_BAK",
    "MICROS_STATUS",
    "REGTYPE",
    "REGTYPE_MINOR",
    "Register_Model_Byte_2",
    "Register_Sub_Option",
    "IPADDRESS",
};

TEST(ImageDecode, PartialDecodeReplacesExactlyTheRegisterFields) {
  for (const char* pair : {"V1400R4", "V1400R6", "V1400R11", "V1300R23", "V1324R18", "V1324R19", "V1300R27"}) {
    SCOPED_TRACE(pair);
    const std::string p = pair;
    const Image_Setup s = Setup_For(p.substr(0, 5), p.substr(5));
    Settings_Model current;
    // Seeds 1 and 101 keep the two models 100 apart in each carried field. Values wrap at 256, so
    // a field never has the same byte in both, and a field taken from the wrong side is noticed.
    Fill_Distinct(current, s, 1);
    if (current.Register_Model_Byte_2.empty())
      current.Register_Model_Byte_2 = "77";  // held though this layout does not carry it
    Settings_Model defaults;
    Fill_Distinct(defaults, s, 101);
    const auto from_file = Field_Values(defaults, s);
    const std::string text = Make_Download_Text(defaults, s.profile, s.flags);
    Build_Image(current, s.profile, s.flags);  // the markers, as any earlier build leaves them

    // Expected: the register fields from the file, every other field as it was.
    Settings_Model expected = current;
    // The visitor passes a reference, so assigning to value changes expected. Looking names up
    // with at is sound because both walks use the same setup and so meet the same fields.
    For_Each_Image_Field(expected, s.profile, s.flags, [&](const char* name, int index, int, std::string& value) {
      if (Register_Fields.count(name) > 0) value = from_file.at(std::string(name) + "(" + std::to_string(index) + ")");
    });
    ASSERT_EQ(Read_Image_Text(text, current, s.profile, s.flags, true), Read_Result::Accepted);
    // Compares whole models first, which includes fields that the layout does not carry, such as
    // the 77 set above. The loop below covers carried fields only, but names the one that differs.
    EXPECT_TRUE(current == expected);
    const auto wanted = Field_Values(expected, s);
    for (const auto& [key, value] : Field_Values(current, s)) EXPECT_EQ(value, wanted.at(key)) << key;
  }
}

TEST(ImageDecode, ShortAndLongImagesDecodeWithoutFault) {
  const Image_Setup s = Setup_For("V1400", "R12");
  Settings_Model source;
  Fill_Distinct(source, s);
  const std::string image = Build_Image(source, s.profile, s.flags);

  Settings_Model short_one;
  // SYSSTR starts at byte 145 in this release, which is digit 290. Cutting at 300 leaves ten
  // digits for ONSCRNTITL and none for the strings after it, while REGTYPE at byte 32 is complete.
  Decode_Image(short_one, s.profile, s.flags, false, image.substr(0, 300));
  EXPECT_EQ(short_one.REGTYPE, source.REGTYPE);
  EXPECT_EQ(short_one.ONSCRNTITL, source.ONSCRNTITL.substr(0, 10));
  EXPECT_TRUE(short_one.EXCPSTRS[1].empty());

  Settings_Model long_one;
  // Digits after the last field are ignored.
  Decode_Image(long_one, s.profile, s.flags, false, image + "ABCDEF");
  EXPECT_TRUE(long_one == source);

  Settings_Model empty_one;
  // With no digits at all, the partial decode too must simply leave the model empty.
  Decode_Image(empty_one, s.profile, s.flags, true, "");
  EXPECT_TRUE(empty_one.REGTYPE.empty());
}

}  // namespace
