#pragma once
// TEXT SETUP page: the frame "Text Display Settings", how the box lays the
// register's text over the video picture. Every pick is stored at once.
#include <QWidget>
#include <array>

#include "editor/editor_context.h"

class QGroupBox;
class Pick_List;

// The display-line rule shared by DISPLAY LINE and the T/D DISPLAY and
// TITLER switches: each switch that is "ON" (list index 1) takes one line,
// so DISPLAY LINE (list index dl, 0 = one line) is raised to leave room.
// Returns the index DISPLAY LINE must move to, or -1 when it stays.
int Display_Line_Target(int td, int ti, int dl);

class Text_Page : public QWidget {
  Q_OBJECT

 public:
  explicit Text_Page(Editor_Context& ctx, QWidget* parent = nullptr);

  std::array<Pick_List*, 9> ComboDIP{};
  QGroupBox* Frame3 = nullptr;

  void ComboDIP_Click(int Index);
  // Shows the display fields of the model, with the T/D DISPLAY and TITLER
  // switches of the TIME / LANGUAGE page.
  void Load_DIP_Setting();

 private:
  Pick_List* Time_Date_Box(int index) const;

  Editor_Context ctx_;
};
