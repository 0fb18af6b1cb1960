/*
 * Lets the user pick the port and line settings, which go into the link's settings as soon as an
 * option changes, and then opens the port or starts a baud scan. The constructor builds and
 * connects the controls before it runs Form_Load. A scan hides this window but needs it alive,
 * since BaudRateScan_Timer makes the probes and shares their state with the engine through
 * Link_Variables. The main window is held from the show of this dialog until its close.
 */
#include "link/comm_setting_dialog.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "link/remote_link.h"
#include "platform/controls.h"
#include "platform/msg_box.h"
#include "platform/pick_list.h"
#include "platform/port_map.h"

namespace {

// The caption is also the stored value: OpBaud_Click copies the button's text into Baud_Rate, so a
// caption must stay a plain number.
const char* const Baud_Captions[10] = {"1200",  "2400",  "4800",  "9600",  "14400",
                                       "19200", "28800", "38400", "57600", "115200"};
const char* const Parity_Captions[3] = {"NONE", "ODD", "EVEN"};
// Same order as Parity_Captions: option 1, "ODD", stores "O".
const char* const Parity_Chars[3] = {"N", "O", "E"};

QString Device_Tip(const Port_Slot& slot) {
  if (slot.device.isEmpty()) return QStringLiteral("COM %1: no serial device").arg(slot.number);
  return QStringLiteral("COM %1: %2").arg(slot.number).arg(slot.device);
}

}  // namespace

frmSettSR::frmSettSR(Remote_Link& link) : QWidget(nullptr, Qt::Dialog), link_(link) {
  setObjectName(QStringLiteral("frmSettSR"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Communication Setting"));

  Frame1 = new QGroupBox(QStringLiteral("Comport"));
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Comport_Select = new Pick_List;
  Comport_Select->setObjectName(QStringLiteral("Comport_Select"));
  (new QVBoxLayout(Frame1))->addWidget(Comport_Select);

  Frame2 = new QGroupBox(QStringLiteral("Baudrate"));
  Frame2->setObjectName(QStringLiteral("Frame2"));
  auto* rates = new QGridLayout(Frame2);
  for (int i = 0; i < 10; ++i) {
    OpBaud[i] = new QRadioButton(QString::fromLatin1(Baud_Captions[i]));
    OpBaud[i]->setObjectName(Control_Name(QStringLiteral("OpBaud"), i));
    // Five rows by two columns, filled downwards: i = 7 (38400) lands in row 2, column 1. The scan
    // button takes row 5 below them, across both columns.
    rates->addWidget(OpBaud[i], i % 5, i / 5);
  }
  BaudrateCMD = new QPushButton(QStringLiteral("Baudrate Scan"));
  BaudrateCMD->setObjectName(QStringLiteral("BaudrateCMD"));
  rates->addWidget(BaudrateCMD, 5, 0, 1, 2);

  Frame4 = new QGroupBox(QStringLiteral("Parity"));
  Frame4->setObjectName(QStringLiteral("Frame4"));
  auto* parity = new QVBoxLayout(Frame4);
  for (int i = 0; i < 3; ++i) {
    OpParity[i] = new QRadioButton(QString::fromLatin1(Parity_Captions[i]));
    OpParity[i]->setObjectName(Control_Name(QStringLiteral("OpParity"), i));
    parity->addWidget(OpParity[i]);
  }

  Frame3 = new QGroupBox(QStringLiteral("Data Bits"));
  Frame3->setObjectName(QStringLiteral("Frame3"));
  auto* bits = new QVBoxLayout(Frame3);
  for (int i = 0; i < 2; ++i) {
    OpDataBits[i] = new QRadioButton(i == 0 ? QStringLiteral("7 Bits") : QStringLiteral("8 Bits"));
    OpDataBits[i]->setObjectName(Control_Name(QStringLiteral("OpDataBits"), i));
    bits->addWidget(OpDataBits[i]);
  }
  Make_Option_Groups(this);

  cmdSET = new QPushButton(QStringLiteral("SET"));
  cmdSET->setObjectName(QStringLiteral("cmdSET"));
  Label1 = new QLabel(QStringLiteral("Make sure you are select correct the comport."));
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setTextFormat(Qt::PlainText);
  Label1->setWordWrap(true);

  auto* side = new QVBoxLayout;
  side->addWidget(Frame4);
  side->addWidget(Frame3);
  side->addStretch(1);
  auto* middle = new QHBoxLayout;
  middle->addWidget(Frame2);
  middle->addLayout(side);
  auto* column = new QVBoxLayout(this);
  column->addWidget(Frame1);
  column->addLayout(middle);
  column->addWidget(Label1);
  column->addWidget(cmdSET, 0, Qt::AlignHCenter);

  connect(Comport_Select, &QComboBox::currentIndexChanged, this, [this] { Comport_Select_Click(); });
  for (int i = 0; i < 10; ++i)
    connect(OpBaud[i], &QRadioButton::toggled, this, [this, i](bool on) {
      // One choice toggles two buttons, the old one off and the new one on; only the second is
      // handled.
      if (on) OpBaud_Click(i);
    });
  for (int i = 0; i < 3; ++i)
    connect(OpParity[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) OpParity_Click(i);
    });
  for (int i = 0; i < 2; ++i)
    connect(OpDataBits[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) OpDataBits_Click(i);
    });
  connect(cmdSET, &QPushButton::clicked, this, [this] { cmdSET_Click(); });
  connect(BaudrateCMD, &QPushButton::clicked, this, [this] { BaudrateCMD_Click(); });

  // Comes after the connections, so a selection that changes during loading can reach the settings
  // through the click handlers.
  Form_Load();
}

void frmSettSR::Fill_Ports() {
  QStringList items;
  for (int n = First_Port_Number; n <= Last_Port_Number; ++n) items << QStringLiteral("Comport %1").arg(n);
  Comport_Select->Fill(items);
  // Each number with the device it stands for.
  for (const Port_Slot& slot : Comm_Port_Map(link_.Port_Registry())) {
    // Row 0 stands for First_Port_Number. A slot outside the listed numbers has no row and gets no
    // tip.
    const int at = slot.number - First_Port_Number;
    if (at >= 0 && at < Comport_Select->count()) Comport_Select->setItemData(at, Device_Tip(slot), Qt::ToolTipRole);
  }
}

void frmSettSR::Form_Load() {
  // Keeps handlers that run during loading from moving the focus to SET.
  loading_ = true;
  Fill_Ports();
  const int port = link_.Settings().Comm_Port;
  // Row = port - 1 here and port = row + 1 in Comport_Select_Click must stay the inverse of each
  // other: port 3 is row 2. A stored number outside the range falls back to the first row.
  Comport_Select->Set_List_Index(port >= First_Port_Number && port <= Last_Port_Number ? port - 1 : 0);
  Set_Option_Value(OpBaud[3], true);
  Set_Option_Value(OpDataBits[1], true);
  Set_Option_Value(OpParity[0], true);
  loading_ = false;
}

// Undone by Form_Unload, which runs from closeEvent. hide() does not get there, so a hidden dialog
// keeps its hold on the main window.
void frmSettSR::Form_Activate() { lock_.Hold(link_.Main_Window()); }

void frmSettSR::Form_Unload() { lock_.Release(); }

void frmSettSR::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Form_Activate();
}

void frmSettSR::closeEvent(QCloseEvent* event) {
  Form_Unload();
  event->accept();
}

void frmSettSR::Focus_SET() {
  if (!loading_) cmdSET->setFocus();
}

void frmSettSR::Comport_Select_Click() {
  const int index = Comport_Select->List_Index();
  // A negative index leaves the stored port and the tip as they were.
  if (index >= 0) {
    link_.Settings().Comm_Port = index + 1;
    Comport_Select->setToolTip(Comport_Select->itemData(index, Qt::ToolTipRole).toString());
  }
  Focus_SET();
}

void frmSettSR::OpBaud_Click(int Index) {
  if (Index >= 0 && Index < static_cast<int>(OpBaud.size()))
    link_.Settings().Baud_Rate = OpBaud[static_cast<std::size_t>(Index)]->text().toStdString();
  Focus_SET();
}

void frmSettSR::OpParity_Click(int Index) {
  if (Index >= 0 && Index < 3) link_.Settings().Parity_Char = Parity_Chars[Index];
  Focus_SET();
}

void frmSettSR::OpDataBits_Click(int) {
  // Whichever option raised it, the "7 Bits" option decides.
  link_.Settings().Data_Bits = OpDataBits[0]->isChecked() ? "7" : "8";
  Focus_SET();
}

void frmSettSR::cmdSET_Click() {
  link_.Connect_Comport();
  // Closing leads to the deletion of this window, so it stays the last step.
  close();
}

// Makes the first probe itself, then leaves the others to the scan timer. The scan state is set
// only once the port is open, so a failed open starts no scan.
void frmSettSR::BaudrateCMD_Click() {
  Comm_Port& port = link_.Port();
  Link_Variables& v = link_.Vars();
  if (port.Is_Open()) port.Close();
  link_.Settings().Baud_Rate = std::string(Baud_Scan_Table[0]);
  link_.Connect_Comport();
  if (!port.Is_Open()) return;  // the message has been shown; the dialog stays
  v.Remote_Access = false;
  // Code 0 makes the receiver take an ACK as the grant of access; with Scan_Mode set, the same ACK
  // also stops the scan.
  v.Operation_Code = 0;
  v.Scan_Mode = true;
  link_.Engine().Write_Whole(v.Access_Request);
  // The probe just made is not counted: the first tick probes entry 0 (9600) again, and the second
  // goes on to 1200.
  v.Scan_Index = 0;
  link_.Engine().BaudRateScan().Start();
  // Hidden, not closed: the main window stays disabled until the scan ends.
  hide();
  link_.Show_Scan_Progress();
}

// Reopens the port at the next rate and asks for access again. Ten ticks probe while Scan_Index
// goes from 0 to 10; the eleventh finds 10 and gives up, so the last rate also gets a whole
// interval to answer.
void frmSettSR::BaudRateScan_Timer() {
  Link_Variables& v = link_.Vars();
  Comm_Port& port = link_.Port();
  link_.Show_Scan_Progress_Value(v.Scan_Index);
  if (v.Scan_Index >= static_cast<int>(Baud_Scan_Table.size())) {
    link_.Disconnect_Comport();
    link_.End_Scan();  // both dialogs close before the message
    Msg_Box(QString::fromLatin1(No_Response_Message.data(), static_cast<qsizetype>(No_Response_Message.size())));
    return;
  }
  if (!v.Remote_Access) {
    // What was received or queued at the former rate is dropped, so it does not mix with the next
    // probe.
    port.Clear_Buffers();
    port.Close();
    v.Tx_Buffer.clear();
    v.Rx_Buffer.clear();
    // The check above keeps the index below the table's size, and max() keeps it from going below
    // 0.
    link_.Settings().Baud_Rate = std::string(Baud_Scan_Table[static_cast<std::size_t>(std::max(0, v.Scan_Index))]);
    link_.Connect_Comport();
    ++v.Scan_Index;
    link_.Engine().Write_Whole(v.Access_Request);
    return;
  }
  // Access is already granted at this tick, so there is nothing left to probe and the port stays
  // as it is.
  link_.End_Scan();
}
