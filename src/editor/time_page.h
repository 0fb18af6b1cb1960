#pragma once
// TIME / LANGUAGE page: how the box shows time, date and the on-screen title
// ("Time / Date Settings"), its language ("Language Settings"), and the date
// and time that SET TIME sends, picked by hand or following the PC clock.
#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "editor/editor_context.h"
#include "settings/box_calendar.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QTimer;
class Caption_Label;
class Pick_List;

// The PC's local time and date as numbers; Year has four digits.
struct PC_Clock_Reading {
  int Hour = 0, Minute = 0, Second = 0;
  int Month = 1, Day = 1, Year = 2000;
};
using PC_Clock = std::function<PC_Clock_Reading()>;
PC_Clock_Reading Read_System_Clock();

// Two decimal digits of n ("7" -> "07"); numbers above 99 keep their digits.
std::string Two_Digits(int n);

// The date and time entry of SET TIME: the frames "Date DD/MM/YY" and
// "Time HH:MM:SS", "Use Current Time Date" and the 100 ms clock timer. It
// keeps the TD_ strings of the editor state; nothing else reads its boxes.
class Clock_Entry : public QWidget {
  Q_OBJECT

 public:
  explicit Clock_Entry(Editor_Context& ctx, QWidget* parent = nullptr);

  // Replaces the PC clock (tests give a fixed one).
  void Set_Clock(PC_Clock clock);

  Pick_List* ComboHR = nullptr;
  Pick_List* ComboMin = nullptr;
  Pick_List* ComboSec = nullptr;
  Pick_List* ComboMonth = nullptr;
  Pick_List* ComboYear = nullptr;
  // 28, 29, 30 and 31 days; one lies visible at a time, over the others.
  std::array<Pick_List*, 4> ComboDay{};
  QCheckBox* CheckTD = nullptr;
  // Not running until start-up starts it.
  QTimer* Timer = nullptr;
  QGroupBox* Frame1 = nullptr;
  QGroupBox* Frame9 = nullptr;

  void ComboHR_Click();
  void ComboMin_Click();
  void ComboSec_Click();
  void ComboDay_Click(int Index);
  void ComboMonth_Click();
  void ComboYear_Click();
  void CheckTD_Click();
  void Timer_Timer();

  void Split_PC_Time();
  void Show_PC_Time();
  // While "Use Current Time Date" is ticked, the PC clock into the fields at
  // once: start-up calls it as the window is shown, so SET TIME never finds
  // them empty.
  void Copy_PC_Clock_Now();

 private:
  void Choose_Day_List();
  void Show_Only_Day_List(int index);
  int Day_List_For(int month) const;

  Editor_Context ctx_;
  PC_Clock clock_;
};

class Time_Page : public QWidget {
  Q_OBJECT

 public:
  explicit Time_Page(Editor_Context& ctx, QWidget* parent = nullptr);

  // Frame2 "Time / Date Settings"
  std::array<Pick_List*, 6> ComboTD{};
  QPushButton* cmdTitle = nullptr;
  Caption_Label* Title_Text = nullptr;
  QGroupBox* Frame2 = nullptr;
  // Frame12 "Language Settings"
  Pick_List* ComboLang = nullptr;
  QGroupBox* Frame12 = nullptr;

  // The SET TIME date and time entry; a widget of its own so that the window
  // can place it where it wants.
  Clock_Entry* Clock() const { return clock_entry_; }

  void ComboTD_Click(int Index);
  void ComboLang_Click();
  void cmdTitle_Click();
  void Title_Text_Change();

  // Shows the time and date formats, the title and the language of the model.
  void Load_Time_Title_Setting();

 private:
  Pick_List* Display_Line_Box() const;

  Editor_Context ctx_;
  Clock_Entry* clock_entry_ = nullptr;
};
