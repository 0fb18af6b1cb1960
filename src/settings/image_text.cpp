/*
 * Wraps the image digits in addressed text records and takes such text apart again. Writing goes
 * from Build_Image through Make_Record_Text; reading goes through Join_Image_Records, which checks
 * the whole text, and only then to Decode_Image. Both directions take the address range from the
 * profile, so a text is accepted only under a layout whose addresses and digit count fit it.
 */
#include "settings/image_text.h"

#include "settings/hex_codecs.h"

namespace {

// A record covers 0x20 bytes, two digits each, so this and Record_Digits must change together.
constexpr int Record_Step = 0x20;
constexpr std::size_t Record_Digits = 64;

// Gives four digits, high byte first: 0x77F0 becomes "77F0". The reader relies on that fixed
// width.
std::string Address_Text(int address) { return Byte_To_Hex((address >> 8) & 0xFF) + Byte_To_Hex(address & 0xFF); }

// Lower case is refused because Hex_To_Int would count such a digit as 0.
bool Is_Upper_Hex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

bool All_Upper_Hex(std::string_view s) {
  for (char c : s)
    if (!Is_Upper_Hex(c)) return false;
  return true;
}

// The text with every CR and LF removed: line ends of any kind, or none.
std::string Without_Line_Breaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != '\r' && c != '\n') out.push_back(c);
  return out;
}

}  // namespace

int Start_Address(const Firmware_Profile& p) {
  switch (p.Layout()) {
    case Image_Layout::V14_Short:
    case Image_Layout::V14_Full: return 0x2000;
    case Image_Layout::V13_Base: return 0x7800;
    case Image_Layout::V13_Extended: return 0x77F0;
    case Image_Layout::None: break;
  }
  return 0;
}

// This is the address of the last record, not the end of the data. On V14_Short, 4272 digits fill
// 66 records and leave 48; from release 6 on, 4304 digits fill 67 and leave 16.
int End_Address(const Firmware_Profile& p) {
  switch (p.Layout()) {
    case Image_Layout::V14_Short:
    case Image_Layout::V14_Full: return p.Release_Number() >= 6 ? 0x2860 : 0x2840;
    case Image_Layout::V13_Base: return 0x7FE0;
    case Image_Layout::V13_Extended: return 0x7FF0;
    case Image_Layout::None: break;
  }
  return 0;
}

std::string Start_Mark(const Firmware_Profile& p) {
  return p.Layout() == Image_Layout::None ? std::string() : "$" + Address_Text(Start_Address(p));
}

std::string End_Mark(const Firmware_Profile& p) {
  return p.Layout() == Image_Layout::None ? std::string() : "$" + Address_Text(End_Address(p));
}

std::string Make_Record_Text(std::string_view image, const Firmware_Profile& p) {
  if (p.Layout() == Image_Layout::None) return {};
  const int end = End_Address(p);
  std::string records;
  std::size_t pos = 0;
  for (int address = Start_Address(p);; address += Record_Step) {
    records += '$';
    records += Address_Text(address);
    if (address >= end) {
      // The last record takes all remaining digits, however many there are.
      if (pos < image.size()) records.append(image.substr(pos));
      records += '#';
      break;
    }
    if (pos < image.size()) records.append(image.substr(pos, Record_Digits));
    // Moves on even past the end of a short image, whose later records then hold an address and no
    // digits.
    pos += Record_Digits;
    records += "\r\n";
  }
  return records;
}

void Make_File_Records_V14(std::string& Save_Image, const Firmware_Profile& p) {
  // The new text is complete before the assignment, so the view of Save_Image holds while it is
  // read.
  Save_Image = Make_Record_Text(Save_Image, p);
}

void Make_File_Records_V13(std::string& Save_Image, const Firmware_Profile& p) {
  Save_Image = Make_Record_Text(Save_Image, p);
}

std::string Make_Download_Text(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f) {
  return Make_Record_Text(Build_Image(m, p, f), p);
}

std::string Make_Settings_File_Text(Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f) {
  return Make_Download_Text(m, p, f) + "\r\n";
}

// The output image is set only on acceptance. Text before the start mark and after the '#' is
// ignored.
Read_Result Join_Image_Records(std::string_view text, const Firmware_Profile& p, const Image_Flags& f,
                               std::string& image) {
  if (p.Layout() == Image_Layout::None) return Read_Result::Not_Compatible;
  const std::string start_mark = Start_Mark(p);
  const std::size_t start = text.find(start_mark);
  if (start == std::string_view::npos) return Read_Result::Not_Compatible;
  const std::size_t hash = text.find('#', start);
  if (hash == std::string_view::npos) return Read_Result::System_File_Error;
  const std::string body = Without_Line_Breaks(text.substr(start, hash - start));

  const int end_address = End_Address(p);
  const std::size_t full_records = static_cast<std::size_t>((end_address - Start_Address(p)) / Record_Step);
  const std::size_t digits = static_cast<std::size_t>(Image_Digits(p, f));
  // Keeps the unsigned subtraction below from wrapping.
  if (digits < full_records * Record_Digits) return Read_Result::Not_Compatible;
  const std::size_t last_digits = digits - full_records * Record_Digits;

  std::string joined;
  joined.reserve(digits);
  std::size_t pos = 0;
  int address = Start_Address(p);
  // Every record: "$", its address, then its digits; the last one has the
  // rest of the image and nothing after it.
  for (std::size_t r = 0; r <= full_records; ++r, address += Record_Step) {
    const std::size_t n = r < full_records ? Record_Digits : last_digits;
    const std::string_view record = std::string_view(body).substr(pos);
    // The size test must come first, as it covers the reads behind it. Comparing with the expected
    // address catches missing or reordered records.
    if (record.size() < 5 + n || record[0] != '$' || record.substr(1, 4) != Address_Text(address))
      return Read_Result::Not_Compatible;
    const std::string_view data = record.substr(5, n);
    if (!All_Upper_Hex(data)) return Read_Result::Not_Compatible;
    joined.append(data);
    pos += 5 + n;
  }
  // Surplus digits before the '#' also refuse the text.
  if (pos != body.size()) return Read_Result::Not_Compatible;
  image = std::move(joined);
  return Read_Result::Accepted;
}

Read_Result Read_Image_Text(std::string_view text, Settings_Model& m, const Firmware_Profile& p, const Image_Flags& f,
                            bool Image_Loaded) {
  std::string image;
  const Read_Result result = Join_Image_Records(text, p, f, image);
  if (result == Read_Result::Accepted) Decode_Image(m, p, f, Image_Loaded, image);
  return result;
}

Read_Result Split_Image_Text(std::string& Image_Text, Settings_Model& m, const Firmware_Profile& p,
                             const Image_Flags& f, bool Image_Loaded) {
  std::string image;
  const Read_Result result = Join_Image_Records(Image_Text, p, f, image);
  if (result == Read_Result::Accepted) {
    // Must run before the move below, which gives the digits away.
    Decode_Image(m, p, f, Image_Loaded, image);
    Image_Text = std::move(image);
  }
  return result;
}

Read_Result Split_Image_Text_V14Full(std::string& Image_Text, Settings_Model& m, const Firmware_Profile& p,
                                     const Image_Flags& f, bool Image_Loaded) {
  return Split_Image_Text(Image_Text, m, p, f, Image_Loaded);
}
