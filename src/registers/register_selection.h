#pragma once
// Choosing a register type in ComboReg: the type's default settings file is
// read into the settings model and shown. On the first load after start-up
// the whole file is decoded and every page is loaded; on a later pick only
// the register's own fields are replaced, and only the register type, the
// communication and the demo settings are shown again.
//
// Default files live in the program folder: <family>/<release>/<name>.bin,
// name being the list entry (on V1400 with "/" and "," blanked).
#include <QObject>
#include <QString>
#include <string>
#include <vector>

#include "registers/register_catalogue.h"
#include "settings/firmware_profile.h"
#include "settings/settings_model.h"

class Register_Page;

// The page loaders a register load runs after the register type's own.
class Register_Load_Host {
 public:
  virtual ~Register_Load_Host() = default;
  virtual void Load_COMM_Setting() = 0;
  virtual void Load_Demo_Setting() = 0;
  virtual void Load_DIP_Setting() = 0;
  virtual void Load_Time_Title_Setting() = 0;
  virtual void Load_Exception_Setting() = 0;
  virtual void Load_Alarm_DVR_Setting() = 0;
};

struct Register_Selection_Context {
  Settings_Model& model;
  const Firmware_Profile& profile;
  Load_Flags& flags;
  Image_Flags& image_flags;
  const Register_Type_Index& index;
};

// The message a default file that cannot be read ends with.
QString Default_File_Failure_Message(const QString& description);

class Register_Selection : public QObject {
  Q_OBJECT

 public:
  // Wires itself to the page's ComboReg.
  Register_Selection(Register_Page& page, Register_Selection_Context ctx, Register_Load_Host& host,
                     QString program_folder, QObject* parent = nullptr);

  // The Click of ComboReg: raised by every change of its selection.
  void ComboReg_Click();
  // The selected entry with every "/" and "," blanked.
  QString Check_Slash_Comma() const;
  // Selects the entry REGTYPE names (raising ComboReg_Click when the
  // selection changes), then shows that type's panel.
  void Load_RegType_Setting();
  // Typed characters are discarded.
  void ComboReg_KeyPress(int& KeyAscii);

  // The default file of the selected entry; empty when there is none.
  QString Register_Default_File() const;
  // A load at start-up failed and the program is ending.
  bool Program_Ended() const { return ended_; }

 private:
  // Reads the selected entry's default file and shows it.
  void Load_Selected(int position, bool revisit);
  bool Read_Default_File(const QString& path, std::string& Image_Text, QString& failure) const;
  // A default file that cannot be used: at start-up the program ends; later
  // the pick is undone and the settings stay as they were before it.
  void Default_File_Failed(const QString& message);

  Register_Page& page_;
  Register_Selection_Context ctx_;
  Register_Load_Host& host_;
  QString program_folder_;

  // Positions whose loads are under way, outermost first: a load that
  // comes back to one of them stops the chain there.
  std::vector<int> chain_;
  // The entry and the settings before the outermost load of the chain began.
  int settled_ = -1;
  Settings_Model before_pick_;
  bool first_load_ = false;
  bool aborted_ = false;
  bool ended_ = false;
};
