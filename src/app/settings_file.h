#pragma once
// File > Save and File > Open: the settings model written to a settings file
// (the image's record text and one CR LF) and read back onto every page.
//
// Save writes atomically: an existing file is replaced only by a complete new
// one, and success is reported only after that; a failed write names the
// file and the writer's reason under the failure text. Open never ends the
// program: a file that cannot be read is named with the reason, a refused or
// cut-off image shows the reader's message, and in every such case the
// settings stay as they were.
#include <QString>
#include <functional>
#include <string>

#include "registers/register_selection.h"
#include "settings/firmware_profile.h"
#include "settings/settings_model.h"

class Pick_List;

inline const QString Save_Completed_Message = QStringLiteral("Save Completed.        ");
inline const QString Save_Failed_Message = QStringLiteral("NoFile Save. !!!        ");

// The dialogs' starting names and filter lists ("description|pattern" pairs).
inline const QString Save_Dialog_Pattern = QStringLiteral("*.Bin");
inline const QString Save_Dialog_Filters = QStringLiteral("Text Files(*.txt)|*.txt|All Files(*.*)|*.*");
inline const QString Open_Dialog_Pattern = QStringLiteral("*.bin");
inline const QString Open_Dialog_Filters =
    QStringLiteral("Text Files(*.txt)|*.txt|Bin Files(*bin)|*.bin|All Files(*.*)|*.*");
// Both dialogs preselect their second filter.
inline constexpr int Settings_Dialog_Filter_Index = 2;

// A settings file is a few kilobytes; anything far larger is not one.
inline constexpr qint64 Settings_File_Limit = 4 * 1024 * 1024;

// What Save and Open work on.
struct Settings_File_Context {
  Settings_Model& model;
  const Firmware_Profile& profile;
  Image_Flags& image_flags;
  Load_Flags& flags;
  QString program_folder;
  // True while an operation with the box runs: no file is read into the
  // settings or written from them then (empty: never).
  std::function<bool()> Operation_Running = {};
};

// What Open needs of the window to show an opened image: the register
// type's loader before the page loaders, and the exception entry list.
class Settings_File_Host : public Register_Load_Host {
 public:
  virtual void Load_RegType_Setting() = 0;
  // ComboExcp(0), the exception entry list; nullptr when there is none.
  virtual Pick_List* Exception_Entry_List() = 0;
};

// The folder the file dialogs start in: the program folder when the user may
// write there, else the user's documents folder (the home folder when the
// desktop names none).
QString Dialog_Start_Folder(const QString& program_folder);

// The File > Save command: sets the image flags, then saves.
void Save_File(Settings_File_Context ctx);
// Builds the image text, asks for the file, writes it and reports.
void Save_Setting_File(Settings_File_Context ctx);
// The File > Open command: asks for a file, reads and decodes it, and shows
// the settings on every page. Nothing changes before the dialog has
// closed, so a transfer that ends meanwhile is never mixed with the file;
// one that runs then refuses the file.
void Open_Setting_File(Settings_File_Context ctx, Settings_File_Host& host);
// The loaders of a whole new image, register type first, in their order.
void Run_Loaders(Settings_File_Host& host);

// The file's lines joined without their line ends (CR LF, lone CR or lone LF).
std::string Join_File_Lines(const std::string& bytes);
