#include "app/settings_file.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <exception>

#include "platform/file_read.h"
#include "platform/file_write.h"
#include "platform/msg_box.h"
#include "platform/pick_list.h"
#include "settings/image_layout.h"
#include "settings/image_text.h"

namespace {

QString Latin1(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

// Step 8 of an open, on every path out of it.
struct Open_End {
  Load_Flags& flags;
  ~Open_End() {
    flags.Skip_Reg_Reload = false;
    flags.Image_Loaded = true;
  }
};

// Reads the whole file; false with the reason when it cannot.
bool Read_Whole_File(const QString& path, std::string& bytes, QString& reason) {
  QByteArray data;
  switch (Read_Regular_File(path, Settings_File_Limit, data, &reason)) {
    case File_Read_Error::None: break;
    case File_Read_Error::Too_Large: reason = QStringLiteral("it is far larger than a settings file"); return false;
    case File_Read_Error::Not_Regular:
    case File_Read_Error::Failed: return false;
  }
  bytes.assign(data.constData(), static_cast<std::size_t>(data.size()));
  return true;
}

bool Running(const Settings_File_Context& ctx) { return ctx.Operation_Running && ctx.Operation_Running(); }

// The file picked while a transfer runs is left alone, and the user told.
void Refuse_During_Transfer(const QString& file, const char* what) {
  Msg_Box(QStringLiteral("An operation with the box is under way: the file ") + QDir::toNativeSeparators(file) +
              QLatin1String(what) + QStringLiteral("\r\nTry again when it has ended."),
          QString(), Msg_Icon::Exclamation);
}

}  // namespace

void Run_Loaders(Settings_File_Host& host) {
  host.Load_RegType_Setting();
  host.Load_COMM_Setting();
  host.Load_Demo_Setting();
  host.Load_DIP_Setting();
  host.Load_Time_Title_Setting();
  host.Load_Exception_Setting();
  host.Load_Alarm_DVR_Setting();
}

QString Dialog_Start_Folder(const QString& program_folder) {
  const QFileInfo folder(program_folder);
  if (!program_folder.isEmpty() && folder.isDir() && folder.isWritable()) return program_folder;
  QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (documents.isEmpty() || !QFileInfo(documents).isDir()) documents = QDir::homePath();
  return documents;
}

std::string Join_File_Lines(const std::string& bytes) {
  std::string joined;
  joined.reserve(bytes.size());
  for (char c : bytes) {
    if (c != '\r' && c != '\n') joined += c;
  }
  return joined;
}

void Save_File(Settings_File_Context ctx) {
  try {
    Set_Version_Flags(ctx.image_flags, ctx.profile);
    Save_Setting_File(ctx);
  } catch (const std::exception&) {
    // Nothing that goes wrong here may take the window down.
  }
}

void Save_Setting_File(Settings_File_Context ctx) {
  if (ctx.profile.Layout() == Image_Layout::None) {
    Msg_Box(Save_Failed_Message, QString(), Msg_Icon::Information);
    return;
  }
  const QString start = Dialog_Start_Folder(ctx.program_folder) + QLatin1Char('/') + Save_Dialog_Pattern;
  const QString File_Name = Save_File_Dialog(start, Save_Dialog_Filters, Settings_Dialog_Filter_Index);
  if (!File_Name.isEmpty() && Running(ctx)) {
    Refuse_During_Transfer(File_Name, " is not saved.");
    return;
  }
  // Built once the dialog has closed: the file holds the settings shown now.
  std::string text;
  try {
    text = Make_Settings_File_Text(ctx.model, ctx.profile, ctx.image_flags);
  } catch (const std::exception&) {
    text.clear();
  }
  if (File_Name.isEmpty() || text.empty()) {
    Msg_Box(Save_Failed_Message, QString(), Msg_Icon::Information);
    return;
  }
  QString why;
  if (!Write_File_Atomically(File_Name, QByteArray::fromStdString(text), &why)) {
    // The writer's reason tells what to do about it: the file is a pipe, or
    // where its old content is kept.
    Msg_Box(Save_Failed_Message + QStringLiteral("\r\nThe file ") + QDir::toNativeSeparators(File_Name) +
                QStringLiteral(" is not saved: ") + why,
            QString(), Msg_Icon::Information);
    return;
  }
  Msg_Box(Save_Completed_Message, QString(), Msg_Icon::Information);
}

void Open_Setting_File(Settings_File_Context ctx, Settings_File_Host& host) {
  const QString start = Dialog_Start_Folder(ctx.program_folder) + QLatin1Char('/') + Open_Dialog_Pattern;
  const QString File_Name = Open_File_Dialog(start, Open_Dialog_Filters, Settings_Dialog_Filter_Index);
  if (!File_Name.isEmpty() && Running(ctx)) {
    Refuse_During_Transfer(File_Name, " is not opened.");
    return;
  }
  Load_Flags& flags = ctx.flags;
  flags.Settings_Loaded = true;
  flags.Image_Loaded = false;
  flags.Skip_Reg_Reload = true;
  const Open_End end{flags};
  try {
    if (File_Name.isEmpty()) return;

    std::string bytes;
    QString reason;
    if (!Read_Whole_File(File_Name, bytes, reason)) {
      Msg_Box(QStringLiteral("The file ") + QDir::toNativeSeparators(File_Name) +
                  QStringLiteral(" cannot be read:\r\n") + reason,
              QString(), Msg_Icon::Exclamation);
      return;
    }
    std::string Image_Text = Join_File_Lines(bytes);

    Set_Version_Flags(ctx.image_flags, ctx.profile);
    // A refused or cut-off image changes no setting; the pages are then shown
    // again with the settings as they were.
    const Read_Result result =
        ctx.profile.Layout() == Image_Layout::V14_Full
            ? Split_Image_Text_V14Full(Image_Text, ctx.model, ctx.profile, ctx.image_flags, flags.Image_Loaded)
            : Split_Image_Text(Image_Text, ctx.model, ctx.profile, ctx.image_flags, flags.Image_Loaded);
    if (result == Read_Result::Not_Compatible) Msg_Box(Latin1(Not_Compatible_Message));
    if (result == Read_Result::System_File_Error) Msg_Box(Latin1(System_File_Error_Message));

    Run_Loaders(host);

    // Entry 2 then entry 1, so entry 1 is shown from the new settings.
    Pick_List* entries = host.Exception_Entry_List();
    if (entries != nullptr && entries->List_Index() == 0) {
      entries->Set_List_Index(1);
      entries->Set_List_Index(0);
    }
  } catch (const std::exception&) {
    // The flags are put right by `end`; the settings keep what was read.
  }
}
