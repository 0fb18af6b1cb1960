#pragma once
// COMMUNICATION page: how the box talks to the register on its serial port
// ("Register Settings") and, on V1400, how it joins a network of boxes
// ("Network Settings"). Every pick is stored into the settings model at once.
#include <QWidget>
#include <array>

#include "editor/editor_context.h"

class QGroupBox;
class QLabel;
class Pick_List;

// The IOCFG_BAK codes of "RS-232", "PASSIVE TAP" and "RS-485" for a firmware,
// or false when the family has no interface codes.
bool Interface_Codes(const Firmware_Profile& profile, std::array<int, 3>& codes);

class Comm_Page : public QWidget {
  Q_OBJECT

 public:
  explicit Comm_Page(Editor_Context& ctx, QWidget* parent = nullptr);

  // Members 0..8 sit in Frame4 ("Register Settings"), 9..12 in Frame13.
  std::array<Pick_List*, 13> ComboCOMM{};
  // Caption-only boxes that cover members 7, 10 and 11 while shown.
  std::array<Pick_List*, 3> ComboNone{};
  QGroupBox* Frame4 = nullptr;
  QGroupBox* Frame13 = nullptr;

  void ComboCOMM_Click(int Index);

  // Shows the port and network fields of the model (and the exception
  // report's OUTPUT switch, which lives on the EXCEPTION REPORT page).
  void Load_COMM_Setting();
  // Adapts the network rows to the network TYPE.
  void Update_COMM_Mode();
  // Presets the network BAUD RATE from the PROTOCOL; false when PROTOCOL has
  // no selection (the caller then stops).
  bool Update_COMM_Default();

 private:
  void Set_Interface_Type();
  void Set_Cover(int none_index, bool shown);

  Editor_Context ctx_;
};
