#pragma once
// Whole-file writes for the link's files. Paths are UTF-8 text.

#include <string>
#include <string_view>

// Writes bytes as the whole new content of path, atomically: the old file
// stays untouched unless the new one is complete. Creates missing folders,
// unless the path holds a name that cannot be written as shown.
// Returns an empty text on success, otherwise the reason.
std::string Write_Whole_File(const std::string& path, std::string_view bytes);

// path itself when no file of that name exists, else the first free
// "name (2).ext", "name (3).ext", ... beside it.
std::string Free_File_Name(const std::string& path);
