// Feeds arbitrary bytes to the record reader under every layout.
//
// The first input byte picks a mode and a firmware pair:
//   bits 0-4  the pair whose settings file is patched (patch mode)
//   bit 5     Image_Loaded (partial decode when set)
//   bit 6     patch mode: the rest of the input edits a valid settings file
//             in 3-byte steps (position high, position low, action);
//             otherwise the rest of the input is the text itself.
// Checked: no crash or undefined behaviour; a refused text leaves the model
// exactly as it was; an accepted text decodes to a model that builds and
// reads back to itself.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "settings/hex_codecs.h"
#include "settings/image_layout.h"
#include "settings/image_text.h"

namespace {

struct Pair {
  const char* version;
  const char* release;
};

// One pair per distinct set of marks, sizes and fields, and one unknown family.
constexpr Pair Reader_Pairs[] = {
    {"V1400", "R2"},  {"V1400", "R6"},  {"V1400", "R7"},  {"V1400", "R11"},
    {"V1300", "R23"}, {"V1324", "R18"}, {"V1300", "R26"}, {"V1410", "R1"},
};

constexpr Pair Writer_Pairs[] = {
    {"V1400", "R1"},  {"V1400", "R2"},  {"V1400", "R4"},  {"V1400", "R6"},  {"V1400", "R7"},  {"V1400", "R11"},
    {"V1400", "R12"}, {"V1300", "R14"}, {"V1300", "R17"}, {"V1300", "R21"}, {"V1300", "R23"}, {"V1300", "R26"},
    {"V1300", "R27"}, {"V1310", "R1"},  {"V1324", "R17"}, {"V1324", "R18"}, {"V1324", "R19"}, {"V1324", "R24"},
    {"V1324", "R25"}, {"V1324", "R26"}, {"V1334", "R1"},
};

struct Setup {
  Firmware_Profile profile;
  Image_Flags flags;
};

Setup Setup_For(const Pair& pair) {
  Setup s{{pair.version, pair.release}, {}};
  Set_Version_Flags(s.flags, s.profile);
  return s;
}

void Fill(Settings_Model& m, const Setup& s, int seed) {
  int next = seed;
  For_Each_Image_Field(m, s.profile, s.flags, [&](const char*, int, int digits, std::string& value) {
    value.clear();
    for (int i = 0; i < digits / 2; ++i) value += Byte_To_Hex(next + i);
    ++next;
  });
}

void Check(bool ok) {
  if (!ok) std::abort();
}

// A reader's profile with the model it starts from (filled once; the fill is
// the costly part of a run).
struct Reader {
  Setup setup;
  Settings_Model before;
};

Reader Make_Reader(const Pair& pair) {
  Reader r{Setup_For(pair), {}};
  Fill(r.before, r.setup, 3);
  Build_Image(r.before, r.setup.profile, r.setup.flags);  // the gated markers, as after any build
  return r;
}

void Read_Under(const std::string& text, const Reader& reader, bool image_loaded) {
  const Setup& s = reader.setup;
  Settings_Model m = reader.before;
  const Read_Result result = Read_Image_Text(text, m, s.profile, s.flags, image_loaded);
  if (result != Read_Result::Accepted) {
    Check(m == reader.before);
    return;
  }
  // What was accepted builds and reads back to the same model.
  Settings_Model again = m;
  const std::string rebuilt = Make_Settings_File_Text(again, s.profile, s.flags);
  Check(again == m);
  Settings_Model reread;
  Check(Read_Image_Text(rebuilt, reread, s.profile, s.flags, false) == Read_Result::Accepted);
  Check(reread == m);
}

std::string Settings_File_Of(const Pair& pair) {
  const Setup s = Setup_For(pair);
  Settings_Model m;
  Fill(m, s, 1);
  return Make_Settings_File_Text(m, s.profile, s.flags);
}

std::string Patched_File(const uint8_t* data, std::size_t size, std::string text) {
  for (std::size_t i = 0; i + 3 <= size && !text.empty(); i += 3) {
    const std::size_t pos = ((std::size_t{data[i]} << 8) | data[i + 1]) % text.size();
    const uint8_t action = data[i + 2];
    if (action < 0x10)
      text.erase(pos, 1);
    else if (action < 0x18)
      text.insert(pos, "\r\n");
    else if (action < 0x20)
      text.resize(pos);
    else
      text[pos] = static_cast<char>(action);
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const uint8_t mode = data[0];
  const bool image_loaded = (mode & 0x20) != 0;
  static const std::vector<std::string> files = [] {
    std::vector<std::string> v;
    for (const Pair& pair : Writer_Pairs) v.push_back(Settings_File_Of(pair));
    return v;
  }();
  static const std::vector<Reader> readers = [] {
    std::vector<Reader> v;
    for (const Pair& pair : Reader_Pairs) v.push_back(Make_Reader(pair));
    return v;
  }();
  const std::string text = (mode & 0x40) != 0 ? Patched_File(data + 1, size - 1, files[(mode & 0x1F) % files.size()])
                                              : std::string(reinterpret_cast<const char*>(data + 1), size - 1);
  for (const Reader& reader : readers) Read_Under(text, reader, image_loaded);
  return 0;
}
