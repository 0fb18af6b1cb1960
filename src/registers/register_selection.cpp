/*
 * Turns a change of the ComboReg entry into a load: the click handler finds the default file,
 * reads it as one string, has it split into the shared settings model and then refreshes the
 * pages. The loaded REGTYPE may name another entry; selecting that one raises the click again
 * inside the running load, so loads can nest. chain_ tracks the nesting, and the outermost click
 * keeps the entry and settings to return to on failure. aborted_ and ended_ stop the enclosing
 * loads as the nested calls return.
 */
#include "registers/register_selection.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalBlocker>
#include <algorithm>
#include <exception>

#include "platform/msg_box.h"
#include "platform/pick_list.h"
#include "registers/register_page.h"
#include "settings/hex_codecs.h"
#include "settings/image_layout.h"
#include "settings/image_text.h"

namespace {

// The folder of each family's default files.
QString Family_Folder(const std::string& family) {
  // The match is exact; any other family gives an empty string, which Read_Default_File later
  // reports as "Path not found".
  for (const char* known : {"V1400", "V1300", "V1324", "V1310", "V1334"}) {
    if (family == known) return QString::fromLatin1(known);
  }
  return QString();
}

QString Latin1(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

QString Default_File_Failure_Message(const QString& description) {
  return QString(19, QLatin1Char(' ')) + description + QStringLiteral("\r\nPlease ReInstall ORX-Pro PC Software !!");
}

// The page, the host and the objects referenced in ctx are held by reference, so they must outlive
// this object.
Register_Selection::Register_Selection(Register_Page& page, Register_Selection_Context ctx, Register_Load_Host& host,
                                       QString program_folder, QObject* parent)
    : QObject(parent), page_(page), ctx_(ctx), host_(host), program_folder_(std::move(program_folder)) {
  connect(page_.ComboReg, &QComboBox::currentIndexChanged, this, [this](int) { ComboReg_Click(); });
}

QString Register_Selection::Check_Slash_Comma() const {
  return QString::fromStdString(::Check_Slash_Comma(page_.ComboReg->currentText().toStdString()));
}

QString Register_Selection::Register_Default_File() const {
  const QString family = Family_Folder(ctx_.profile.Firmware_Version);
  if (family.isEmpty() || page_.ComboReg->List_Index() < 0) return QString();
  const QString name = family == QLatin1String("V1400") ? Check_Slash_Comma() : page_.ComboReg->currentText();
  return program_folder_ + QLatin1Char('/') + family + QLatin1Char('/') +
         QString::fromStdString(ctx_.profile.Firmware_Release) + QLatin1Char('/') + name + QStringLiteral(".bin");
}

// failure is set only when false is returned, and Image_Text is left alone in that case. An empty
// file counts as read and gives empty text.
bool Register_Selection::Read_Default_File(const QString& path, std::string& Image_Text, QString& failure) const {
  if (path.isEmpty()) {
    failure = QStringLiteral("Path not found");
    return false;
  }
  QFile file(path);
  if (!QFileInfo(path).isFile()) {
    failure = QStringLiteral("File not found: ") + path;
    return false;
  }
  if (!file.open(QIODevice::ReadOnly)) {
    failure = QStringLiteral("Path/File access error: ") + path;
    return false;
  }
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    failure = QStringLiteral("Input past end of file: ") + path;
    return false;
  }
  // The lines joined without their line breaks.
  Image_Text.clear();
  Image_Text.reserve(static_cast<std::size_t>(bytes.size()));
  for (char c : bytes) {
    if (c != '\r' && c != '\n') Image_Text += c;
  }
  return true;
}

void Register_Selection::Default_File_Failed(const QString& message) {
  if (first_load_) {
    // Set before the message, so a click raised while it is showing returns at once.
    ended_ = true;
    Msg_Box(message);
    End_Program(0);
    return;
  }
  // Undo the pick before telling: back to the entry and the settings from
  // before it, without loading anything again.
  ctx_.model = before_pick_;
  {
    // Without the blocker, moving the list back would raise ComboReg_Click and start loading the
    // restored entry.
    const QSignalBlocker block(page_.ComboReg);
    page_.ComboReg->setCurrentIndex(settled_);
  }
  aborted_ = true;
  Msg_Box(message);
}

void Register_Selection::ComboReg_Click() {
  if (ended_) return;
  const bool outermost = chain_.empty();
  // The flag is good for one click. The entry reached this way still becomes the one a later
  // failed pick returns to.
  if (ctx_.flags.Skip_Reg_Reload) {
    ctx_.flags.Skip_Reg_Reload = false;
    if (outermost) settled_ = page_.ComboReg->List_Index();
    return;
  }
  const int position = page_.ComboReg->List_Index();
  if (position < 0 || aborted_) return;

  // Nested clicks must not overwrite this state. If entry 1 is settled and the user picks 4, whose
  // file names 7, a failure in 7 returns to 1, not 4.
  if (outermost) {
    before_pick_ = ctx_.model;
    first_load_ = !ctx_.flags.Settings_Loaded;
    aborted_ = false;
  }
  // Searched before the push, or each position would find itself. If 2 names 5 and 5 names 2, the
  // chain is 2, 5 when 2 comes round again, and that load is the revisit.
  const bool revisit = std::find(chain_.begin(), chain_.end(), position) != chain_.end();
  chain_.push_back(position);
  // Declared ahead of the try block so that it runs after the handlers, which still need the old
  // settled_. It also unwinds chain_ on each way out.
  struct Chain_Exit {
    Register_Selection& s;
    bool outermost;
    ~Chain_Exit() {
      s.chain_.pop_back();
      if (outermost) {
        s.aborted_ = false;
        s.settled_ = s.page_.ComboReg->List_Index();
      }
    }
  } chain_exit{*this, outermost};

  // A failure anywhere in the load is a failure of the default file.
  try {
    Load_Selected(position, revisit);
  } catch (const std::exception& e) {
    if (!ended_ && !aborted_) Default_File_Failed(Default_File_Failure_Message(QString::fromLocal8Bit(e.what())));
  } catch (...) {
    if (!ended_ && !aborted_) Default_File_Failed(Default_File_Failure_Message(QStringLiteral("Unexpected error")));
  }
}

void Register_Selection::Load_Selected(int position, bool revisit) {
  std::string Image_Text;
  QString failure;
  if (!Read_Default_File(Register_Default_File(), Image_Text, failure)) {
    Default_File_Failed(Default_File_Failure_Message(failure));
    return;
  }

  // Remembered locally because the flag is raised at once: loads nested in this one see it set and
  // skip the full page load, which this one does after they return.
  const bool full_load = !ctx_.flags.Settings_Loaded;
  if (full_load) {
    ctx_.flags.Settings_Loaded = true;
    Set_Version_Flags(ctx_.image_flags, ctx_.profile);
  }
  // With no layout nothing is decoded and no message appears; this starting value also keeps the
  // revisit step below from changing REGTYPE.
  Read_Result result = Read_Result::Not_Compatible;
  bool read = true;
  switch (ctx_.profile.Layout()) {
    case Image_Layout::V14_Full:
      result =
          Split_Image_Text_V14Full(Image_Text, ctx_.model, ctx_.profile, ctx_.image_flags, ctx_.flags.Image_Loaded);
      break;
    case Image_Layout::V14_Short:
    case Image_Layout::V13_Base:
    case Image_Layout::V13_Extended:
      result = Split_Image_Text(Image_Text, ctx_.model, ctx_.profile, ctx_.image_flags, ctx_.flags.Image_Loaded);
      break;
    case Image_Layout::None: read = false; break;
  }
  if (read && result == Read_Result::System_File_Error) {
    Default_File_Failed(Latin1(System_File_Error_Message));
    return;
  }
  if (read && result == Read_Result::Not_Compatible) {
    Msg_Box(Latin1(Not_Compatible_Message));
    // Without the first type's settings there is nothing sound to show or save.
    if (first_load_) {
      ended_ = true;
      End_Program(0);
      return;
    }
    // Otherwise the settings are unchanged and REGTYPE still names the type
    // selected before, which the loaders below return to.
  }
  // Two files naming each other's positions would send the list back and
  // forth for ever: the second visit keeps the entry it is on.
  if (revisit && result == Read_Result::Accepted) ctx_.model.REGTYPE = Byte_To_Hex(position);

  // May run a complete nested load before returning, hence the check that follows it.
  Load_RegType_Setting();
  if (ended_ || aborted_) return;
  host_.Load_COMM_Setting();
  host_.Load_Demo_Setting();
  if (full_load) {
    host_.Load_DIP_Setting();
    host_.Load_Time_Title_Setting();
    host_.Load_Exception_Setting();
    host_.Load_Alarm_DVR_Setting();
  }
}

void Register_Selection::Load_RegType_Setting() {
  page_.ComboReg->Set_List_Index(Hex_To_Int(ctx_.model.REGTYPE));
  // The selection above may have failed in a nested load, and then no panel is drawn.
  if (ended_ || aborted_) return;
  page_.Show_Register_Setting(ctx_.index);
}

void Register_Selection::ComboReg_KeyPress(int& KeyAscii) { KeyAscii = 0; }
