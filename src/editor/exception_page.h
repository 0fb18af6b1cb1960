#pragma once
// The " EXCEPTION REPORT" page: the 24 exception entries (flags, text and
// range of the entry picked in ComboExcp(0)), the exception report switches,
// scroll matching and the DVR selection. Every pick is stored at once.
#include <QWidget>
#include <array>
#include <string>

#include "editor/editor_context.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class Caption_Label;
class Pick_List;

class Exception_Page : public QWidget {
  Q_OBJECT

 public:
  explicit Exception_Page(Editor_Context& ctx, QWidget* parent = nullptr);

  // Loaders (run while an image is shown).
  void Load_Exception_Setting();
  // The DVR part of the alarm and DVR loader.
  void Load_DVR_Setting();

  // Exception entries.
  void ComboExcp_Click(int Index);
  void Select_Exception_No();
  void Show_Exception_Setting(int n);
  void save_Excp_Display();
  void save_Excp_Output();
  void save_Excp_History();
  void save_Excp_Scroll();
  void save_Excp_Operator();
  void TextException_Change();
  void cmdSetExcpstr_Click();
  void cmdSetRange_Click();

  // Exception report, scroll matching, DVR.
  void ComboExcepRe_Click(int Index);
  void ComboScroll_Click(int Index);
  void OpDVR_Click(int Index);
  void ComboTVQ3011_Click(int Index);

  // The entry picked in ComboExcp(0), 1 to 24; 0 when none is.
  int Current_Entry() const;

  std::array<Pick_List*, 6> ComboExcp{};
  std::array<Pick_List*, 3> ComboExcepRe{};
  std::array<Pick_List*, 2> ComboScroll{};
  std::array<Pick_List*, 4> ComboTVQ3011{};
  std::array<QRadioButton*, 3> OpDVR{};
  Caption_Label* TextException = nullptr;
  std::array<Caption_Label*, 2> TextRANGE{};
  QPushButton* cmdSetExcpstr = nullptr;
  QPushButton* cmdSetRange = nullptr;
  QGroupBox* Frame6 = nullptr;
  QGroupBox* Frame10 = nullptr;
  QGroupBox* Frame7 = nullptr;
  QGroupBox* Frame14 = nullptr;
  QGroupBox* Frame5 = nullptr;
  // The DVR ID labels: DEST ID and SRC ID of the first pair, then of the second.
  QLabel* Label1_12 = nullptr;
  QLabel* Label1_13 = nullptr;
  QLabel* Label1_15 = nullptr;
  QLabel* Label1_14 = nullptr;

 private:
  void Build();
  void Save_Excp_Bits(int combo, int mask, int bits);
  void Set_Pair_Enabled(int pair, bool enabled);
  // Integer digits of a bound: 8 on V1400, 4 on the V13 families, 0 otherwise.
  int Bound_Digits() const;
  std::string* Entry(int n);

  Editor_Context ctx_;
};
