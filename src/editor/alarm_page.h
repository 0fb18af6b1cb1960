#pragma once
// The "  ALARM OUTPUTS  " page: the 16 alarm outputs (trigger, normal state,
// duration, video loss, alarm type of the alarm picked in ComboALM(0)), the
// two page-wide flag settings, and each alarm's triggered text. Every pick
// is stored at once.
#include <QPointer>
#include <QWidget>
#include <array>
#include <string>

#include "editor/editor_context.h"

class QGroupBox;
class QLabel;
class QPushButton;
class Caption_Label;
class Exception_Page;
class Pick_List;

class Alarm_Page : public QWidget {
  Q_OBJECT

 public:
  explicit Alarm_Page(Editor_Context& ctx, QWidget* parent = nullptr);

  // The DVR selection sits on the exception page; the alarm and DVR loader
  // shows it there. Without it the loader shows the alarm settings only.
  void Set_DVR_Page(Exception_Page* page);
  // Flag type and duration, the DVR selection, then alarm 1.
  void Load_Alarm_DVR_Setting();

  void ComboALM_Click(int Index);
  void ComboTrigger_Click(int Index);
  void Select_Alarm_No();
  void Show_Alarm_Setting(int m);
  void Show_Alarm_Duration(int m);
  void save_Alarm_Trigger();
  void save_Alarm_Normal_State();
  void save_Alarm_Duration();
  void save_Alarm_VideoLoss();
  void save_Alarm_Type();
  void save_Flag_Type();
  void save_Flag_Duration();
  void save_Trigger_Display();
  void save_Trigger_Output();
  void save_RTS_TRGGERED();
  void TextTrigger_Change();
  void cmdSetTrigger_Click();

  // The alarm picked in ComboALM(0), 1 to 16; 0 when none is.
  int Current_Alarm() const;

  std::array<Pick_List*, 8> ComboALM{};
  std::array<Pick_List*, 3> ComboTrigger{};
  QLabel* lbAlmTrig = nullptr;
  Caption_Label* TextTrigger = nullptr;
  QPushButton* cmdSetTrigger = nullptr;
  QGroupBox* Frame8 = nullptr;
  QGroupBox* Frame15 = nullptr;

 private:
  void Build();
  // Integer record width in hex digits: 8 on V1400, 6 on the V13 families,
  // 0 on any other family.
  int Record_Digits() const;
  void Show_Trigger_Label(int trigger);
  void Save_Trigger_Bit(int combo, int mask);

  Editor_Context ctx_;
  QPointer<Exception_Page> dvr_page_;
};
