#pragma once
// The seam between the program and what only a person can answer: message
// boxes, file dialogs and the end of the program. Normally the real dialogs
// run; a test installs its own seam (see ui_recorder.h) for its lifetime.
#include <QString>

#include "platform/msg_box.h"

struct Shown_Message {
  QString text;
  QString title;  // as shown: Program_Title when none was given
  Msg_Icon icon = Msg_Icon::None;
};

struct File_Dialog_Request {
  enum class Kind { Open, Save };
  Kind kind = Kind::Open;
  QString file_name;
  QString filters;
  int filter_index = 1;
};

class Ui_Seam {
 public:
  virtual ~Ui_Seam() = default;
  virtual void Show_Message(const Shown_Message& message) = 0;
  // The chosen path, or an empty text for Cancel.
  virtual QString Answer_File_Dialog(const File_Dialog_Request& request) = 0;
  virtual void End_Program(int code) = 0;
};

// Installs `seam` (nullptr: the real dialogs) and returns the one it replaces.
// The one process-wide hook of the program; only tests change it.
Ui_Seam* Install_Ui_Seam(Ui_Seam* seam);
Ui_Seam* Current_Ui_Seam();
