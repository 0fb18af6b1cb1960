/*
 * Builds the serial and network boxes of the communication page and converts between their rows
 * and the hex bytes of the settings model. A pick runs ComboCOMM_Click, which stores the row
 * number, a code or some bits of the shared byte COMMCFG_BAK, and for network TYPE and PROTOCOL
 * goes on to adjust dependent boxes. Those adjustments change further boxes and so come back
 * through the same handler. Load_COMM_Setting does the reverse and ends by applying the network
 * mode. Until Image_Loaded is set the handler ignores changes, so boxes can be filled without
 * touching the model.
 */
#include "editor/comm_page.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

#include "platform/controls.h"
#include "platform/pick_list.h"
#include "settings/hex_codecs.h"

// The row number is the stored baud code, so the order must not change. "AUTO" comes last, as row
// 10, and leaves the other codes the same with or without it.
static QStringList Baud_Items(bool with_auto) {
  QStringList items{"1200", "2400", "4800", "9600", "14400", "19200", "28800", "38400", "57600", "115200"};
  if (with_auto) items << "AUTO";
  return items;
}

static QStringList Number_Items(int first, int last) {
  QStringList items;
  for (int i = first; i <= last; ++i) items << QString::number(i);
  return items;
}

// One row of a frame: the caption label in the first column, the box in the
// second. Rows whose widgets are all hidden take no space.
static QLabel* Add_Row(QGridLayout* grid, int row, int label_index, const QString& caption, QWidget* box) {
  auto* label = new QLabel(caption);
  label->setObjectName(Control_Name("Label1", label_index));
  grid->addWidget(label, row, 0);
  grid->addWidget(box, row, 1);
  return label;
}

// The codes are in the row order of ComboCOMM(0). The first two depend on the size of the layout
// (0A and 19, or 0E and 1D), the third on the family (36 for V14, 26 for V13). On failure codes is
// left unchanged.
bool Interface_Codes(const Firmware_Profile& profile, std::array<int, 3>& codes) {
  switch (profile.Layout()) {
    case Image_Layout::V14_Short: codes = {0x0A, 0x19, 0x36}; return true;
    case Image_Layout::V14_Full: codes = {0x0E, 0x1D, 0x36}; return true;
    case Image_Layout::V13_Base: codes = {0x0A, 0x19, 0x26}; return true;
    case Image_Layout::V13_Extended: codes = {0x0E, 0x1D, 0x26}; return true;
    case Image_Layout::None: break;
  }
  return false;
}

// The boxes are created without a parent and get one, and with it an owner, when the layouts of
// the frames and of the page take them in.
Comm_Page::Comm_Page(Editor_Context& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
  for (int i = 0; i < 13; ++i) {
    ComboCOMM[i] = new Pick_List;
    ComboCOMM[i]->setObjectName(Control_Name("ComboCOMM", i));
  }
  ComboCOMM[0]->Fill({"RS-232", "PASSIVE TAP", "RS-485"});
  ComboCOMM[1]->Fill(Baud_Items(true));
  ComboCOMM[2]->Fill(Baud_Items(true));
  ComboCOMM[3]->Fill({"NONE", "EVEN", "ODD"});
  ComboCOMM[4]->Fill({"7", "8"});
  ComboCOMM[5]->Fill({"ON", "OFF"});
  ComboCOMM[6]->Fill({"ON", "OFF"});
  ComboCOMM[7]->Fill({"ORX-ADD", "KOBA", "KRAL", "DALLMEIER"});
  ComboCOMM[8]->Fill({"NONE", "ACK/NAK", "XON/XOFF"});
  ComboCOMM[9]->Fill({"OFF", "MASTER", "SLAVE", "GENERIC"});
  // "N/A" fills row 0, so that the row number equals the address from 1 to 16.
  ComboCOMM[10]->Fill(QStringList{"N/A"} + Number_Items(1, 16));
  ComboCOMM[11]->Fill({"REGCOM   9.6K", "REGCOM 57.6K", "KOBA"});
  ComboCOMM[12]->Fill(Baud_Items(false));

  const QString none_caption[3] = {"ASCII", "N/A", "N/A"};
  for (int k = 0; k < 3; ++k) {
    ComboNone[k] = new Pick_List;
    ComboNone[k]->setObjectName(Control_Name("ComboNone", k));
    // These lists are given no items. With nothing to select, the box keeps showing its
    // placeholder text as a fixed caption.
    ComboNone[k]->setPlaceholderText(none_caption[k]);
  }

  Frame4 = new QGroupBox("Register Settings");
  Frame4->setObjectName("Frame4");
  auto* reg = new QGridLayout(Frame4);
  Add_Row(reg, 0, 29, "INTERFACE TYPE", ComboCOMM[0]);
  Add_Row(reg, 1, 30, "RX BAUDRATE", ComboCOMM[1]);
  Add_Row(reg, 2, 31, "TX BAUDRATE", ComboCOMM[2]);
  Add_Row(reg, 3, 32, "TX PROTOCOL", ComboCOMM[7]);
  // Placed in the same cell as TX PROTOCOL so that it can cover it; ComboNone(1) and ComboNone(2)
  // share the cells of ADDRESS and PROTOCOL in the same way.
  reg->addWidget(ComboNone[0], 3, 1);
  Add_Row(reg, 4, 33, "PARITY", ComboCOMM[3]);
  Add_Row(reg, 5, 34, "DATA BITS", ComboCOMM[4]);
  Add_Row(reg, 6, 35, "HW HANDSHAKING", ComboCOMM[5]);
  Add_Row(reg, 7, 36, "SW HANDSHAKING", ComboCOMM[8]);
  Add_Row(reg, 8, 37, "AUTO LINEFEED", ComboCOMM[6]);
  reg->setRowStretch(9, 1);

  Frame13 = new QGroupBox("Network Settings");
  Frame13->setObjectName("Frame13");
  auto* net = new QGridLayout(Frame13);
  Add_Row(net, 0, 38, "TYPE", ComboCOMM[9]);
  Add_Row(net, 1, 39, "ADDRESS", ComboCOMM[10]);
  net->addWidget(ComboNone[1], 1, 1);
  Add_Row(net, 2, 40, "PROTOCOL", ComboCOMM[11]);
  net->addWidget(ComboNone[2], 2, 1);
  Add_Row(net, 3, 41, "BAUD RATE", ComboCOMM[12]);
  net->setRowStretch(4, 1);

  auto* page = new QHBoxLayout(this);
  page->addWidget(Frame4, 1);
  page->addWidget(Frame13, 1, Qt::AlignTop);

  for (int k = 0; k < 3; ++k) Set_Cover(k, false);

  for (int i = 0; i < 13; ++i) {
    connect(ComboCOMM[i], &QComboBox::currentIndexChanged, this, [this, i](int) { ComboCOMM_Click(i); });
  }
}

// A shown placeholder lies over its member: the row shows the fixed caption,
// and the input rules keep the member underneath out of reach.
void Comm_Page::Set_Cover(int none_index, bool shown) {
  ComboNone[none_index]->setVisible(shown);
  if (shown) ComboNone[none_index]->raise();
}

void Comm_Page::ComboCOMM_Click(int Index) {
  if (!ctx_.flags.Image_Loaded) return;
  if (Index < 0 || Index > 12) return;
  Settings_Model& m = ctx_.model;
  const int li = ComboCOMM[Index]->List_Index();
  // The byte is read here and written back at the end for each index, though only cases 3 to 6
  // change it. Cases 9 and 11 can re-enter this method for boxes 10 and 12, which store other
  // fields and leave these bits alone, so the copy is still current when it is written.
  int flags = Hex_To_Int(m.COMMCFG_BAK);

  // A box with no selection stores nothing.
  switch (Index) {
    case 0: Set_Interface_Type(); break;
    case 1:
      if (li >= 0) m.RX_BAUDRATE = Byte_To_Hex(li);
      break;
    case 2:
      if (li >= 0) m.TX_BAUDRATE = Byte_To_Hex(li);
      break;
    case 3:
      if (li >= 0) {
        // Parity takes bits 0 and 1: NONE is 00, EVEN 11 and ODD 10. Clearing both first makes
        // NONE the default result.
        flags &= 0xFC;
        if (li == 1)
          flags |= 0x03;
        else if (li == 2)
          flags |= 0x02;
      }
      break;
    case 4:
      // Bit 2 set means 8 data bits.
      if (li >= 0) flags = li != 0 ? (flags | 0x04) : (flags & 0xFB);
      break;
    case 5:
      // Bit 5 set means "ON", which is row 0 of this list, so the test is for row 0.
      if (li >= 0) flags = li == 0 ? (flags | 0x20) : (flags & 0xDF);
      break;
    case 6:
      // Bit 3 set means "ON", the sense the loader shows.
      if (li >= 0) flags = li == 0 ? (flags | 0x08) : (flags & 0xF7);
      break;
    case 7:
      if (li >= 0) m.Tx_Protocol = Byte_To_Hex(li);
      break;
    case 8:
      if (li >= 0) m.SW_Handshake = Byte_To_Hex(li);
      break;
    case 9:
      if (li >= 0) m.Net_Type = Byte_To_Hex(li);
      Update_COMM_Mode();
      break;
    case 10:
      if (li >= 0) m.Net_Address = Byte_To_Hex(li);
      break;
    case 11:
      if (li >= 0) m.Net_Protocol = Byte_To_Hex(li);
      Update_COMM_Default();
      break;
    case 12:
      if (li >= 0) m.Net_Baudrate = Byte_To_Hex(li);
      break;
  }
  m.COMMCFG_BAK = Byte_To_Hex(flags);
}

// Stores the firmware's code, not the row: "RS-485" is row 2 and gives 36 on V14_Short but 26 on
// V13_Base. A family without codes stores nothing.
void Comm_Page::Set_Interface_Type() {
  std::array<int, 3> codes{};
  if (!Interface_Codes(ctx_.profile, codes)) return;
  const int li = ComboCOMM[0]->List_Index();
  if (li < 0 || li > 2) return;
  ctx_.model.IOCFG_BAK = Byte_To_Hex(codes[li]);
}

// OFF and GENERIC cover all three boxes, reset the address to N/A and free the baud rate. MASTER
// opens TX PROTOCOL and PROTOCOL, covers ADDRESS on V1400R1 and V1400R2 only, and resets the
// address. SLAVE covers TX PROTOCOL and keeps the address. For MASTER and SLAVE the baud rate
// follows PROTOCOL and its box is locked.
void Comm_Page::Update_COMM_Mode() {
  const bool net_r1_r2 = ctx_.profile.Pair() == "V1400R1" || ctx_.profile.Pair() == "V1400R2";
  switch (ComboCOMM[9]->List_Index()) {
    case 0:
    case 3:
      Set_Cover(0, true);
      Set_Cover(1, true);
      Set_Cover(2, true);
      ComboCOMM[10]->Set_List_Index(0);
      ComboCOMM[12]->setEnabled(true);
      break;
    case 1:
      Set_Cover(0, false);
      Set_Cover(1, net_r1_r2);
      Set_Cover(2, false);
      ComboCOMM[10]->Set_List_Index(0);
      // Without a protocol there is no baud rate to preset, so the box keeps the enabled state it
      // had.
      if (!Update_COMM_Default()) return;
      ComboCOMM[12]->setEnabled(false);
      break;
    case 2:
      Set_Cover(0, true);
      Set_Cover(1, false);
      Set_Cover(2, false);
      if (!Update_COMM_Default()) return;
      ComboCOMM[12]->setEnabled(false);
      break;
    default: break;
  }
}

// The numbers are rows of Baud_Items: 3 is 9600, 8 is 57600 and 5 is 19200. The handler of
// ComboCOMM(12) then stores the preset like a pick.
bool Comm_Page::Update_COMM_Default() {
  switch (ComboCOMM[11]->List_Index()) {
    case 0: ComboCOMM[12]->Set_List_Index(3); return true;
    case 1: ComboCOMM[12]->Set_List_Index(8); return true;
    case 2: ComboCOMM[12]->Set_List_Index(5); return true;
    default: return false;
  }
}

void Comm_Page::Load_COMM_Setting() {
  const Settings_Model& m = ctx_.model;
  // Read once: the handlers raised below may rewrite the byte meanwhile.
  const int x = Hex_To_Int(m.COMMCFG_BAK);
  // Reverses the coding in ComboCOMM_Click: 2 is ODD in row 2 and 3 is EVEN in row 1. The value 1,
  // which the handler does not write, shows as NONE.
  static constexpr int parity_item[4] = {0, 0, 2, 1};
  ComboCOMM[3]->Set_List_Index(parity_item[x & 0x03]);
  ComboCOMM[4]->Set_List_Index((x & 0x04) ? 1 : 0);
  ComboCOMM[6]->Set_List_Index((x & 0x08) ? 0 : 1);
  ComboCOMM[5]->Set_List_Index((x & 0x20) ? 0 : 1);
  // Bit 4 of this byte belongs to a box on another page, found by name from the window and skipped
  // if absent. Here a set bit is row 1, the opposite of the two handshake and linefeed switches
  // above.
  if (auto* output = Find_Control<Pick_List>(window(), "ComboExcepRe(0)")) {
    output->Set_List_Index((x & 0x10) ? 1 : 0);
  }

  std::array<int, 3> codes{};
  if (Interface_Codes(ctx_.profile, codes)) {
    // A code that matches none of the three leaves the box at its previous selection.
    const int y = Hex_To_Int(m.IOCFG_BAK);
    for (int i = 0; i < 3; ++i) {
      if (codes[i] == y) {
        ComboCOMM[0]->Set_List_Index(i);
        break;
      }
    }
  }
  ComboCOMM[1]->Set_List_Index(Hex_To_Int(m.RX_BAUDRATE));
  ComboCOMM[2]->Set_List_Index(Hex_To_Int(m.TX_BAUDRATE));

  if (ctx_.profile.Firmware_Version != "V1400") return;
  ComboCOMM[10]->Set_List_Index(Hex_To_Int(m.Net_Address));
  ComboCOMM[9]->Set_List_Index(Hex_To_Int(m.Net_Type));
  ComboCOMM[11]->Set_List_Index(Hex_To_Int(m.Net_Protocol));
  ComboCOMM[7]->Set_List_Index(Hex_To_Int(m.Tx_Protocol));
  ComboCOMM[8]->Set_List_Index(Hex_To_Int(m.SW_Handshake));
  ComboCOMM[12]->Set_List_Index(Hex_To_Int(m.Net_Baudrate));
  // Called directly because the TYPE handler does nothing before Image_Loaded is set and is not
  // raised when the row stays the same; the covers would then not fit the loaded type.
  Update_COMM_Mode();
}
