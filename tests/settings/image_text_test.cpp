/*
 * Checks the record text that wraps an image for saving and the reader that unwraps it. The writer
 * cuts the image into lines of '$', a four-digit address and 64 hex digits, and closes with a
 * shorter record ending in '#'. The reader tolerates foreign text around the records and any line
 * breaks between them, but demands the addresses and lengths of the chosen release. When it
 * accepts, it fills the model and replaces the text by the bare image; when it refuses, both must
 * stay as they were.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "image_test_support.h"

namespace {

// Text after the last CR LF is always added as a line of its own, even if empty. A file that ends
// in CR LF therefore gives an empty last line, and empty text gives one empty line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
    lines.push_back(text.substr(from, at - from));
  lines.push_back(text.substr(from));
  return lines;
}

TEST(RecordText, RecordsCarry64DigitsAtAddresses20HexApartThenTheEndRecord) {
  const struct {
    const char* version;
    const char* release;
    // Addresses rise by 20 hex, or 32 bytes, which is 64 digits. V1400 R2 starts at 2000 and has
    // 66 full records, so its end record stands at 2000 + 66 * 20 hex = 2840.
    std::vector<std::string> addresses;  // some addresses in the order they must appear
    std::string last_address;
    std::size_t full_records;
    std::size_t last_digits;
  } cases[] = {
      {"V1400", "R2", {"2000", "2020", "20E0", "2100", "2820"}, "2840", 66, 48},
      {"V1400", "R6", {"2000", "2840"}, "2860", 67, 16},
      {"V1400", "R7", {"2000", "2840"}, "2860", 67, 34},
      {"V1400", "R12", {"2000", "2840"}, "2860", 67, 36},
      {"V1300", "R14", {"7800", "78E0", "7900", "7FC0"}, "7FE0", 63, 34},
      {"V1324", "R26", {"77F0", "7810", "78F0", "7910", "7FD0"}, "7FF0", 64, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.version) + c.release);
    const Image_Setup s = Setup_For(c.version, c.release);
    Settings_Model m;
    Fill_Distinct(m, s);
    std::string save_image = Build_Image(m, s.profile, s.flags);
    // The record routine turns its argument into record text, so the bare image has to be kept for
    // comparison.
    const std::string image = save_image;
    if (s.profile.Is_V13())
      Make_File_Records_V13(save_image, s.profile);
    else
      Make_File_Records_V14(save_image, s.profile);
    EXPECT_EQ(save_image, Make_Record_Text(image, s.profile));

    const std::vector<std::string> lines = Lines(save_image);
    ASSERT_EQ(lines.size(), c.full_records + 1);
    std::string joined;
    std::size_t next = 0;
    for (std::size_t i = 0; i < c.full_records; ++i) {
      // One '$', four address digits and 64 data digits.
      ASSERT_EQ(lines[i].size(), 69u) << i;
      EXPECT_EQ(lines[i][0], '$');
      // The expected addresses need not be neighbours. The index moves on only at a match, so it
      // reaches the end of the list only if all of them occur in the given order.
      if (next < c.addresses.size() && lines[i].substr(1, 4) == c.addresses[next]) ++next;
      joined += lines[i].substr(5);
    }
    EXPECT_EQ(next, c.addresses.size()) << "addresses out of order or missing";
    EXPECT_EQ(lines.back(), "$" + c.last_address + image.substr(c.full_records * 64) + "#");
    // The six extra characters are '$', the four address digits and '#'.
    EXPECT_EQ(lines.back().size(), c.last_digits + 6);
    EXPECT_EQ(joined + image.substr(c.full_records * 64), image);
  }
}

// An empty image still yields 64 records without data and an end record, 65 lines in all. Surplus
// digits go into the end record, here 100 of them, and a family without a layout gives empty text.
TEST(RecordText, TheLoopEndsOnTheAddressWhateverTheImageLength) {
  const Firmware_Profile v13{"V1334", "R1"};
  const std::string empty = Make_Record_Text("", v13);
  EXPECT_EQ(empty.substr(0, 7), "$77F0\r\n");
  EXPECT_EQ(empty.substr(empty.size() - 6), "$7FF0#");
  EXPECT_EQ(Lines(empty).size(), 65u);

  const Firmware_Profile v14{"V1400", "R1"};
  const std::string long_one = Make_Record_Text(std::string(66 * 64 + 100, 'A'), v14);
  EXPECT_EQ(Lines(long_one).back(), "$2840" + std::string(100, 'A') + "#");

  EXPECT_EQ(Make_Record_Text("00", Firmware_Profile{"V1410", "R1"}), "");
}

struct Text_Fixture {
  Image_Setup setup;
  Settings_Model model;
  std::string text;
};

// The model is filled and changed before the text is made, so the two agree. Making the text also
// leaves the build's markers in the model, which lets it be compared with a decoded one.
Text_Fixture Saved(const char* version, const char* release, int seed = 1) {
  Text_Fixture f{Setup_For(version, release), {}, {}};
  Fill_Distinct(f.model, f.setup, seed);
  f.model.SysCfg_Byte_0 = "AB";  // a letter digit in the first record
  f.text = Make_Settings_File_Text(f.model, f.setup.profile, f.setup.flags);
  return f;
}

std::string Replace_All(std::string s, const std::string& from, const std::string& to) {
  // The search goes on behind the inserted text. Without that, replacing CR LF by a text that
  // itself contains CR LF would never end. The searched text must not be empty, since an empty one
  // is found at every position.
  for (std::size_t at = 0; (at = s.find(from, at)) != std::string::npos; at += to.size())
    s.replace(at, from.size(), to);
  return s;
}

TEST(RecordReader, AcceptsAnyLineEndsAndIgnoresTextAroundTheRecords) {
  const Text_Fixture saved = Saved("V1400", "R11");
  const std::string& t = saved.text;
  // The text put in front contains '$' with addresses other than the expected 2000, and the text
  // behind repeats a valid start and a '#'. The reader must begin at the real first record and
  // stop at its end record.
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"CR LF", t},
      {"lone LF", Replace_All(t, "\r\n", "\n")},
      {"lone CR", Replace_All(t, "\r\n", "\r")},
      {"no line breaks", Replace_All(t, "\r\n", "")},
      {"mixed, doubled", Replace_All(t, "\r\n", "\n\r\n")},
      {"text before", "ORX garbage $2100 $1FFF\r\n" + t},
      {"text after", t + "$2000 trailing junk # again\r\n"},
      {"no final CR LF", t.substr(0, t.size() - 2)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Settings_Model m;
    // A fresh copy for each case, because accepting the text overwrites it with the image.
    std::string image_text = c.text;
    ASSERT_EQ(Split_Image_Text_V14Full(image_text, m, saved.setup.profile, saved.setup.flags, false),
              Read_Result::Accepted);
    EXPECT_TRUE(m == saved.model);
    EXPECT_EQ(image_text, Build_Image(m, saved.setup.profile, saved.setup.flags));
  }
}

// Applies one change to a single line, counted from zero, and joins the lines with CR LF again.
// The empty last line of a saved file restores its final line break. The index is not checked, so
// it must exist in the text.
std::string Record_Changed(std::string text, int record, const std::function<void(std::string&)>& change) {
  std::vector<std::string> lines = Lines(text);
  change(lines[static_cast<std::size_t>(record)]);
  std::string out;
  // The separator goes before each line except the first, so none is added at the end.
  for (std::size_t i = 0; i < lines.size(); ++i) out += (i ? "\r\n" : "") + lines[i];
  return out;
}

TEST(RecordReader, RefusesAnythingButTheLayoutsOwnRecordsAndChangesNothing) {
  const Text_Fixture r11 = Saved("V1400", "R11");
  const std::string& t = r11.text;
  // R7 and R11 files differ only in the length of their end record, 34 against 36 digits, so the
  // reader must compare it exactly. An R6 file fails under R2 because its record at 2840 is full,
  // where R2 ends after 48 digits. Record 5 has address 20A0, the first one with a letter in that
  // place, which the lower-case case needs.
  const struct {
    const char* what;
    std::string text;
    Image_Setup reader;
    // A text that has lost its '#' gives System_File_Error. Empty text lacks it too, but counts as
    // Not_Compatible.
    Read_Result result;
  } cases[] = {
      {"V13 base file under an extended release", Saved("V1300", "R23").text, Setup_For("V1300", "R26"),
       Read_Result::Not_Compatible},
      {"V13 extended file under a base release", Saved("V1324", "R25").text, Setup_For("V1324", "R24"),
       Read_Result::Not_Compatible},
      {"R2 file under R6", Saved("V1400", "R2").text, Setup_For("V1400", "R6"), Read_Result::Not_Compatible},
      {"R6 file under R2", Saved("V1400", "R6").text, Setup_For("V1400", "R2"), Read_Result::Not_Compatible},
      {"R6 file under R7", Saved("V1400", "R6").text, Setup_For("V1400", "R7"), Read_Result::Not_Compatible},
      {"R7 file under R11", Saved("V1400", "R7").text, Setup_For("V1400", "R11"), Read_Result::Not_Compatible},
      {"R11 file under R7", t, Setup_For("V1400", "R7"), Read_Result::Not_Compatible},
      {"V1400 file under V1300", t, Setup_For("V1300", "R14"), Read_Result::Not_Compatible},
      {"unknown family", t, Setup_For("V1410", "R1"), Read_Result::Not_Compatible},
      {"empty text", "", r11.setup, Read_Result::Not_Compatible},
      {"record one digit short", Record_Changed(t, 3, [](std::string& l) { l.pop_back(); }), r11.setup,
       Read_Result::Not_Compatible},
      {"record one digit long", Record_Changed(t, 3, [](std::string& l) { l += "0"; }), r11.setup,
       Read_Result::Not_Compatible},
      {"lower-case digits", Record_Changed(t, 0, [](std::string& l) { l.replace(5, 2, "ab"); }), r11.setup,
       Read_Result::Not_Compatible},
      {"lower-case address", Record_Changed(t, 5, [](std::string& l) { l[3] = 'a'; }), r11.setup,
       Read_Result::Not_Compatible},
      {"foreign character", Record_Changed(t, 9, [](std::string& l) { l[40] = 'G'; }), r11.setup,
       Read_Result::Not_Compatible},
      {"blank inside a record", Record_Changed(t, 9, [](std::string& l) { l.insert(30, " "); }), r11.setup,
       Read_Result::Not_Compatible},
      {"wrong next address", Record_Changed(t, 2, [](std::string& l) { l.replace(1, 4, "2060"); }), r11.setup,
       Read_Result::Not_Compatible},
      {"record missing", Record_Changed(t, 2, [](std::string& l) { l.clear(); }), r11.setup,
       Read_Result::Not_Compatible},
      {"end record digit short", Record_Changed(t, 67, [](std::string& l) { l.erase(l.find('#') - 1, 1); }), r11.setup,
       Read_Result::Not_Compatible},
      {"end record without its mark", Record_Changed(t, 67, [](std::string& l) { l.erase(0, 5); }), r11.setup,
       Read_Result::Not_Compatible},
      {"truncated file", t.substr(0, t.size() / 2), r11.setup, Read_Result::System_File_Error},
      {"no #", Record_Changed(t, 67, [](std::string& l) { l.pop_back(); }), r11.setup, Read_Result::System_File_Error},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Settings_Model m;
    // Seed 50 gives the target values of its own, so a refusal that comes after some fields were
    // already stored would be noticed.
    Fill_Distinct(m, c.reader, 50);
    const Settings_Model before = m;
    // Both modes must refuse alike, whether the file would replace the whole model or just its
    // register fields.
    for (bool image_loaded : {false, true}) {
      std::string image_text = c.text;
      EXPECT_EQ(Split_Image_Text(image_text, m, c.reader.profile, c.reader.flags, image_loaded), c.result);
      EXPECT_TRUE(m == before);
      // The text too must be left whole, so a caller can still use it after a refusal.
      EXPECT_EQ(image_text, c.text);
    }
  }
}

// The comparison is exact, so the leading blanks and the CR LF inside the messages are part of
// what must not change.
TEST(RecordReader, MessagesKeepTheirExactTexts) {
  EXPECT_EQ(Not_Compatible_Message,
            "The ORX-Pro Version is not compatible !!!\r\n       Try with the same version again.");
  EXPECT_EQ(System_File_Error_Message,
            "                System File Error. \r\nPlease ReInstall ORX-Pro PC Software !!");
}

}  // namespace
