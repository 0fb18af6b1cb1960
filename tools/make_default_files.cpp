// Writes the default settings file of every register type of every firmware
// release below the folder given as the one argument:
//   <folder>/<family>/<release>/<name>.bin
// A file whose content is already right is left alone.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>

#include "factory_defaults.h"
#include "registers/register_catalogue.h"

namespace fs = std::filesystem;

namespace {

// A file that can't be opened, such as one not made yet, counts as different and so gets written.
// Binary mode keeps the comparison byte for byte.
bool Same_Content(const fs::path& file, const std::string& text) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  const std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return old == text;
}

bool Write_File(const fs::path& file, const std::string& text) {
  if (Same_Content(file, text)) return true;
  // The text goes to a neighbouring file first and is then renamed over the target, so a write
  // that fails halfway leaves the old settings file whole.
  const fs::path part = file.string() + ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing here brings out errors such as a full disk before the rename. The inner block then
    // closes the stream, since Windows may refuse to rename an open file.
    if (!out.flush()) return false;
  }
  std::error_code ec;
  fs::rename(part, file, ec);
  return !ec;
}

}  // namespace

// Returns 2 for a wrong argument count and 1 at the first failure, leaving the files made before
// it in place.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " <program folder>\n";
    return 2;
  }
  const fs::path root = argv[1];
  int written = 0;
  for (const auto& release : Catalogue_Releases()) {
    Firmware_Profile profile{release.Family, release.Release};
    Register_List list;
    Register_Type_Index index;
    release.Load_RegList(list, index);
    const fs::path folder = root / release.Family / release.Release;
    std::error_code ec;
    // A folder that already exists is no error, so the tool can be run again over its own output.
    fs::create_directories(folder, ec);
    if (ec) {
      std::cerr << "cannot create " << folder << ": " << ec.message() << "\n";
      return 1;
    }
    // Starts empty for each release, because names need to be unique only within one folder. A
    // repeated name would overwrite the earlier entry's file, and a slash would point into a
    // subfolder.
    std::set<std::string> names;
    for (std::size_t pos = 0; pos < list.size(); ++pos) {
      const std::string base = Register_File_Base(release.Family, list[pos]);
      if (base.find('/') != std::string::npos || !names.insert(base).second) {
        std::cerr << "register name unusable as a file name: " << list[pos] << "\n";
        return 1;
      }
      const fs::path file = folder / (base + ".bin");
      // The list position ends up in the file as REGTYPE, so reordering a register list changes
      // the contents.
      if (!Write_File(file, Default_File_Text(profile, static_cast<int>(pos), list[pos]))) {
        std::cerr << "cannot write " << file << "\n";
        return 1;
      }
      // Files that were already right count too, as Write_File returns true for them.
      ++written;
    }
  }
  std::cout << "default settings files: " << written << " in " << root << "\n";
  return 0;
}
