#pragma once
// The main window cut down and rearranged for the firmware, once, at
// start-up: rows a firmware lacks are hidden (the rows below close up in
// their layouts), a few list items are added or removed, and a few controls
// only newer releases have are shown. It also loads the release's register
// list into ComboReg.
//
// Every change is made on a control found below the window by its name. A
// control that is not there is skipped and noted in Missing_Controls().
#include <QString>
#include <QStringList>

#include "registers/register_catalogue.h"
#include "settings/firmware_profile.h"

class QTabWidget;
class QWidget;

class Window_Setup {
 public:
  Window_Setup(QWidget* window, QTabWidget* SSTab1);

  // The window part of the hidden family V1410 (the profile is already mapped).
  void Setup_V1410();
  // Register list and window changes of the profile's family and release.
  // False when the pair has no register list (ComboReg then stays empty);
  // the family's changes are made all the same.
  bool Setup_Version_UI(const Firmware_Profile& profile, Register_List& list, Register_Type_Index& index);

  void Add_Spanish_Vista();
  void Show_ALM7();
  void Add_RTS_SharpOP();
  void Setup_V1400R12();
  void Add_RTS_OpRIQT2();
  void Add_RTS_OpSharp();
  void Hide_DIP8();
  void Hide_ALM6();
  void Hide_Trigger2();
  void Setup_COMM_V13();
  void Hide_ExcepRe2();
  void Setup_Exception_V13();
  void Setup_Time_Tab();
  void Set_COMM_Auto();
  void Hide_DVR_Extra();
  void Hide_DIP7();
  // The release's own change made by the V1300 R14 list: no "U.K." daylight saving.
  void Remove_UK_Daylight();

  const QStringList& Missing_Controls() const { return missing_; }

 private:
  template <class W>
  W* Get(const QString& name);
  void Show(const QString& name, bool shown);
  void Set_Caption(const QString& name, const QString& caption);
  void Insert_Item(const QString& list, int position, const QString& item);
  void Remove_Item(const QString& list, int position);
  void Add_RTS(const QString& option);

  QWidget* window_;
  QTabWidget* SSTab1_;
  QStringList missing_;
};
