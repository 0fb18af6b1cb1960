#pragma once
// "Communication Setting": the PC's serial port and line settings. SET
// opens the port with them; "Baudrate Scan" instead finds the box's baud
// rate, one probe per second, keeping the chosen port, parity and data bits.

#include <QWidget>
#include <array>
#include <string_view>

#include "platform/window_lock.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class Pick_List;
class Remote_Link;

// The rate probed at a scan tick, by the number of probes made before it.
inline constexpr std::array<std::string_view, 10> Baud_Scan_Table{"9600",  "1200",  "2400",  "4800",  "14400",
                                                                  "19200", "28800", "38400", "57600", "115200"};
inline constexpr std::string_view No_Response_Message = "No Response From The Device";

class frmSettSR : public QWidget {
  Q_OBJECT
 public:
  // Runs Form_Load: the last port chosen, 9600 baud, no parity, 8 bits.
  explicit frmSettSR(Remote_Link& link);

  void Form_Load();
  void Form_Activate();
  void Form_Unload();
  void Comport_Select_Click();
  void OpBaud_Click(int Index);
  void OpParity_Click(int Index);
  void OpDataBits_Click(int Index);
  // Connect_Port: opens the port and closes the dialog, also after a failure.
  void cmdSET_Click();
  // Baud_Scan: the start of the scan.
  void BaudrateCMD_Click();
  // One probe of the scan.
  void BaudRateScan_Timer();

  QGroupBox* Frame1 = nullptr;  // "Comport"
  QGroupBox* Frame2 = nullptr;  // "Baudrate"
  QGroupBox* Frame3 = nullptr;  // "Data Bits"
  QGroupBox* Frame4 = nullptr;  // "Parity"
  Pick_List* Comport_Select = nullptr;
  std::array<QRadioButton*, 10> OpBaud{};
  std::array<QRadioButton*, 3> OpParity{};
  std::array<QRadioButton*, 2> OpDataBits{};
  QPushButton* cmdSET = nullptr;
  QPushButton* BaudrateCMD = nullptr;
  QLabel* Label1 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Focus_SET();
  void Fill_Ports();

  Remote_Link& link_;
  Main_Window_Lock lock_;
  bool loading_ = false;
};
