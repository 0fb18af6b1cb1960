/*
 * Builds the alarm page's two group boxes and keeps them in step with the settings model, whose
 * fields are text in hex digits. Loading fills the page-wide flag boxes, then picks alarm 1 in
 * ComboALM(0); that pick runs Select_Alarm_No and Show_Alarm_Setting, which spread the alarm's
 * fields over the other boxes. A change in a box goes the other way, through ComboALM_Click or
 * ComboTrigger_Click to a save method that rewrites its own bytes of the model. Boxes filled by
 * the loader raise the same handlers as a user's pick, so showing an alarm can also write it back.
 * The per-alarm save methods take their target from Current_Alarm(), so ComboALM(0) must be set
 * before the rest.
 */
#include "editor/alarm_page.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/exception_page.h"
#include "editor/text_dialog.h"
#include "platform/caption_label.h"
#include "platform/controls.h"
#include "platform/pick_list.h"
#include "settings/hex_codecs.h"

namespace {

constexpr int Alarm_Count = 16;
constexpr int Text_Length = 40;
// Two digits of flags, 80 for the 40 characters and two for a closing 00 byte make 84.
constexpr std::size_t Trigger_Text_Digits = 84;
constexpr int Trigger_None = 0;
// Trigger values are row numbers of Trigger_Items: 0 is NONE, 1 to 24 the single numbers, 25 to 27
// the three ranges and 28 RTS. Inserting a row before RTS would shift this value and the meaning
// of stored records.
constexpr int Trigger_RTS = 28;

// ALARM DURATION rows: countdown byte (256 minus the seconds, 00 for "PLUSE");
// the duration index byte is the row number.
constexpr std::array<int, 12> Countdown{0xFF, 0xFD, 0xFB, 0xF6, 0xF1, 0xEC, 0xE2, 0xC4, 0x88, 0x4C, 0x10, 0x00};

// Both ends are included. A width of 0 leaves the numbers unpadded.
QStringList Numbers(int first, int last, int width = 0) {
  QStringList items;
  for (int i = first; i <= last; ++i) items << QString::number(i).rightJustified(width, QLatin1Char('0'));
  return items;
}

QStringList Trigger_Items() {
  QStringList items{QStringLiteral("NONE")};
  items << Numbers(1, 24);
  items << QStringLiteral("1-12") << QStringLiteral("13-24") << QStringLiteral("1-24") << QStringLiteral("RTS");
  return items;
}

// Gives 121 rows, "000" to "240" in steps of two, so a row number is half the duration it shows:
// row 5 reads "010". Load_Alarm_DVR_Setting and save_Flag_Duration depend on this ratio.
QStringList Flag_Duration_Items() {
  QStringList items;
  for (int i = 0; i <= 240; i += 2) items << QString::number(i).rightJustified(3, QLatin1Char('0'));
  return items;
}

const QStringList Off_On{QStringLiteral("OFF"), QStringLiteral("ON")};

// The object name is what the window set-up and findChild use to reach the label, so the index
// must stay unique among the labels.
QLabel* Make_Label(QWidget* parent, int index, const QString& caption) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(Control_Name(QStringLiteral("Label1"), index));
  label->setTextFormat(Qt::PlainText);
  return label;
}

// Appends a caption and its box below the rows already in the grid. An empty QGridLayout still
// reports one row, hence the test on count(): without it the first row would land in row 1 and
// lbAlmTrig, placed at a fixed row, would sit beside the wrong box.
Pick_List* Add_Row(QGridLayout* grid, QWidget* frame, int label_index, const QString& caption, const QString& base,
                   int index, const QStringList& items) {
  const int row = grid->count() == 0 ? 0 : grid->rowCount();
  grid->addWidget(Make_Label(frame, label_index, caption), row, 0);
  auto* combo = new Pick_List(frame);
  combo->setObjectName(Control_Name(base, index));
  combo->Fill(items);
  combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  grid->addWidget(combo, row, 1);
  return combo;
}

// substr throws when the start lies past the end, so a short record yields an empty string here
// instead. A count that runs over the end is simply cut.
std::string Mid(const std::string& s, std::size_t from, std::size_t count) {
  if (from >= s.size()) return std::string();
  return s.substr(from, count);
}

}  // namespace

Alarm_Page::Alarm_Page(Editor_Context& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) { Build(); }

void Alarm_Page::Build() {
  setObjectName(QStringLiteral("Alarm_Page"));

  Frame8 = new QGroupBox(QStringLiteral("Alarm Outputs"), this);
  Frame8->setObjectName(QStringLiteral("Frame8"));
  auto* grid8 = new QGridLayout(Frame8);
  const QString alm = QStringLiteral("ComboALM");
  ComboALM[0] = Add_Row(grid8, Frame8, 42, QStringLiteral("ALARM NO."), alm, 0, Numbers(1, Alarm_Count));
  ComboALM[1] = Add_Row(grid8, Frame8, 43, QStringLiteral("ALARM TRIGGER"), alm, 1, Trigger_Items());
  lbAlmTrig = new QLabel(QStringLiteral("EX."), Frame8);
  lbAlmTrig->setObjectName(QStringLiteral("lbAlmTrig"));
  // Row 1 is the ALARM TRIGGER row, the second one added to this grid.
  grid8->addWidget(lbAlmTrig, 1, 2);
  ComboALM[2] =
      Add_Row(grid8, Frame8, 44, QStringLiteral("NORMAL STATE"), alm, 2, {QStringLiteral("NO"), QStringLiteral("NC")});
  ComboALM[3] = Add_Row(grid8, Frame8, 45, QStringLiteral("ALARM DURATION"), alm, 3,
                        {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("10"),
                         QStringLiteral("15"), QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("60"),
                         QStringLiteral("120"), QStringLiteral("180"), QStringLiteral("240"), QStringLiteral("PLUSE")});
  ComboALM[4] = Add_Row(grid8, Frame8, 46, QStringLiteral("FLAG TYPE"), alm, 4,
                        {QStringLiteral("NONE"), QStringLiteral("*"), QStringLiteral("FLASH *"),
                         QStringLiteral("REVERSE"), QStringLiteral("FLASH")});
  ComboALM[5] = Add_Row(grid8, Frame8, 47, QStringLiteral("FLAG DURATION"), alm, 5, Flag_Duration_Items());
  ComboALM[6] = Add_Row(grid8, Frame8, 48, QStringLiteral("VIDEO LOSS"), alm, 6,
                        {QStringLiteral("OFF"), QStringLiteral("MANUAL"), QStringLiteral("1S"), QStringLiteral("2S"),
                         QStringLiteral("3S"), QStringLiteral("5S"), QStringLiteral("10S"), QStringLiteral("20S"),
                         QStringLiteral("30S"), QStringLiteral("1M")});
  ComboALM[7] = Add_Row(grid8, Frame8, 49, QStringLiteral("ALARM TYPE"), alm, 7,
                        {QStringLiteral("DWELL"), QStringLiteral("TIMED")});
  // Shown by the window set-up where the image carries alarm types.
  Frame8->findChild<QLabel*>(QStringLiteral("Label1(49)"))->setVisible(false);
  ComboALM[7]->setVisible(false);
  grid8->setColumnStretch(3, 1);

  Frame15 = new QGroupBox(QStringLiteral("TRIGGERED TEXT"), this);
  Frame15->setObjectName(QStringLiteral("Frame15"));
  auto* grid15 = new QGridLayout(Frame15);
  const QString trig = QStringLiteral("ComboTrigger");
  ComboTrigger[0] = Add_Row(grid15, Frame15, 50, QStringLiteral("DISPLAY TEXT"), trig, 0, Off_On);
  ComboTrigger[1] = Add_Row(grid15, Frame15, 51, QStringLiteral("OUTPUT TEXT"), trig, 1, Off_On);
  ComboTrigger[2] = Add_Row(
      grid15, Frame15, 52, QStringLiteral("RTS TRIGGERED TEXT DELAY"), trig, 2,
      {QStringLiteral("OFF"), QStringLiteral("1S"), QStringLiteral("5S"), QStringLiteral("10S"), QStringLiteral("20S"),
       QStringLiteral("30S"), QStringLiteral("1M"), QStringLiteral("5M"), QStringLiteral("10M")});
  const int text_row = grid15->rowCount();  // after the three rows above
  grid15->addWidget(Make_Label(Frame15, 53, QStringLiteral("TRIGGER TEXT")), text_row, 0);
  TextTrigger = new Caption_Label(Frame15);
  TextTrigger->setObjectName(QStringLiteral("TextTrigger"));
  TextTrigger->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  TextTrigger->Fit_Characters(Text_Length);
  grid15->addWidget(TextTrigger, text_row, 1, 1, 2);
  cmdSetTrigger = new QPushButton(QStringLiteral("Set Trigger Text"), Frame15);
  cmdSetTrigger->setObjectName(QStringLiteral("cmdSetTrigger"));
  grid15->addWidget(cmdSetTrigger, text_row + 1, 1, Qt::AlignLeft);
  grid15->setColumnStretch(2, 1);

  auto* page = new QVBoxLayout(this);
  page->addWidget(Frame8);
  page->addWidget(Frame15);
  page->addStretch();

  // The handlers are connected after all lists are filled, so the selections made while filling do
  // not reach the save methods and write to the model.
  for (int i = 0; i < 8; ++i) {
    connect(ComboALM[i], &Pick_List::currentIndexChanged, this, [this, i](int) { ComboALM_Click(i); });
  }
  for (int i = 0; i < 3; ++i) {
    connect(ComboTrigger[i], &Pick_List::currentIndexChanged, this, [this, i](int) { ComboTrigger_Click(i); });
  }
  connect(TextTrigger, &Caption_Label::Change, this, [this] { TextTrigger_Change(); });
  connect(cmdSetTrigger, &QPushButton::clicked, this, [this] { cmdSetTrigger_Click(); });
}

// The page is held in a QPointer, which turns null when the page is destroyed; the loader's test
// therefore covers a deleted page as well as one that was not set.
void Alarm_Page::Set_DVR_Page(Exception_Page* page) { dvr_page_ = page; }

// An alarm record is a row of bytes, two digits each: trigger at 0, countdown at 2, duration row
// at 4 and, on V1400, video loss at 6. The save methods that rebuild a record treat a width of 0
// as a reason to store nothing.
int Alarm_Page::Record_Digits() const {
  if (ctx_.profile.Firmware_Version == "V1400") return 8;
  if (ctx_.profile.Is_V13()) return 6;
  return 0;
}

// The model's per-alarm arrays are indexed from 1, so row 0 gives alarm 1. Callers must test for 0
// before they index with the result.
int Alarm_Page::Current_Alarm() const {
  const int index = ComboALM[0]->List_Index();
  return index >= 0 && index < Alarm_Count ? index + 1 : 0;
}

void Alarm_Page::Show_Trigger_Label(int trigger) {
  lbAlmTrig->setVisible(trigger != Trigger_None && trigger != Trigger_RTS);
}

// ---- Loader ------------------------------------------------------------------

void Alarm_Page::Load_Alarm_DVR_Setting() {
  Settings_Model& m = ctx_.model;
  // The flag type takes the low three bits; save_Flag_Type keeps the other five.
  ComboALM[4]->Set_List_Index(Hex_To_Int(m.ALMCFG_BAK) & 7);
  // Half the stored duration, a half going to the even neighbour.
  const int stored = Hex_To_Int(m.FLAGDWLIND);
  // Row numbers are half the duration. A stored 7 is 3.5 and goes to row 4, while a stored 5 is
  // 2.5 and stays at row 2.
  int half = stored / 2;
  if ((stored & 1) != 0 && (half & 1) != 0) ++half;
  ComboALM[5]->Set_List_Index(half);
  if (dvr_page_) dvr_page_->Load_DVR_Setting();
  // Select another alarm first, so that alarm 1 is shown in any case.
  ComboALM[0]->Set_List_Index(1);
  ComboALM[0]->Set_List_Index(0);
}

// ---- Handlers ------------------------------------------------------------------

void Alarm_Page::ComboALM_Click(int Index) {
  switch (Index) {
    case 0: Select_Alarm_No(); break;
    case 1: save_Alarm_Trigger(); break;
    case 2: save_Alarm_Normal_State(); break;
    case 3: save_Alarm_Duration(); break;
    case 4:
      // save_Flag_Type returns at once while this flag is set and sets it again itself, so it has
      // to be cleared here for a pick to be stored.
      ctx_.flags.Settings_Loaded = false;
      save_Flag_Type();
      break;
    case 5: save_Flag_Duration(); break;
    case 6: save_Alarm_VideoLoss(); break;
    case 7: save_Alarm_Type(); break;
    default: break;
  }
}

void Alarm_Page::ComboTrigger_Click(int Index) {
  switch (Index) {
    case 0: save_Trigger_Display(); break;
    case 1: save_Trigger_Output(); break;
    case 2: save_RTS_TRGGERED(); break;
    default: break;
  }
}

void Alarm_Page::Select_Alarm_No() {
  const int m = Current_Alarm();
  if (m != 0) Show_Alarm_Setting(m);
}

// The alarm shown should be the one picked in ComboALM(0). The handlers raised by filling the
// boxes save to Current_Alarm(), so with another m they would write the values of m into the
// picked alarm.
void Alarm_Page::Show_Alarm_Setting(int m) {
  if (m < 1 || m > Alarm_Count) return;
  const Settings_Model& model = ctx_.model;
  // The raised handlers rewrite the record; show it as it was read.
  const std::string record = model.ALMSTRUCT_BAK[m];
  const int trigger = Hex_To_Int(record);
  Show_Trigger_Label(trigger);
  ComboALM[1]->Set_List_Index(trigger);

  // Alarms 1 to 8 are bits 0 to 7 of element 1, alarms 9 to 16 the same bits of element 2. Alarm
  // 11 is bit 2 of element 2; a set bit shows NC.
  const int element = m <= 8 ? 1 : 2;
  const int bit = (m - 1) % 8;
  ComboALM[2]->Set_List_Index((Hex_To_Int(model.ALMNORMAL_BAK[element]) >> bit) & 1);

  // This reads the record from the model again, possibly after save_Alarm_Trigger has rewritten
  // it. That works because the trigger save carries over the digits from position 2 on.
  Show_Alarm_Duration(m);

  // A copy, because the two switches and the caption set below can each rewrite the entry. Bit 0
  // is DISPLAY TEXT and bit 1 OUTPUT TEXT, so flags of 2 show OFF and ON.
  const std::string entry = model.TRIGGER_TEXT[m];
  const int flags = Hex_To_Int(entry) & 3;
  ComboTrigger[0]->Set_List_Index(flags & 1);
  ComboTrigger[1]->Set_List_Index((flags >> 1) & 1);
  // The bytes after the flag byte, without the record's last byte.
  std::string digits = entry.size() > 4 ? entry.substr(2, entry.size() - 4) : std::string();
  std::string text;
  // A full entry of 84 digits leaves 80 here, which are 40 characters. An entry of four digits or
  // fewer gives an empty text.
  Hex_To_Text(text, digits);
  TextTrigger->Set_Caption(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));

  const std::string& family = ctx_.profile.Firmware_Version;
  const int release = ctx_.profile.Release_Number();
  // Video loss and the RTS delay are shown on V1400 alone. The alarm type needs V1400 release 6,
  // V1300 release 26 or V1324 release 25 at least, while V1310 and V1334 have it in every release.
  // Elsewhere these boxes keep their previous selection.
  if (family == "V1400") {
    if (record.size() >= 8) ComboALM[6]->Set_List_Index(Hex_To_Int(Mid(record, 6, 2)));
    ComboTrigger[2]->Set_List_Index(Hex_To_Int(model.RTS_Trigger_Delay[m]));
    if (release >= 6) ComboALM[7]->Set_List_Index(Hex_To_Int(model.Alarm_Type[m]));
  } else if ((family == "V1300" && release >= 26) || (family == "V1324" && release >= 25) || family == "V1310" ||
             family == "V1334") {
    ComboALM[7]->Set_List_Index(Hex_To_Int(model.Alarm_Type[m]));
  }
}

// Finds the row by the countdown byte and does not look at the duration row stored next to it. F6
// is entry 3 of Countdown and shows "10"; 00 is entry 11 and shows "PLUSE". A byte that is not in
// the table is itself used as the row number, so 05 selects row 5.
void Alarm_Page::Show_Alarm_Duration(int m) {
  if (m < 1 || m > Alarm_Count) return;
  const int countdown = Hex_To_Int(Mid(ctx_.model.ALMSTRUCT_BAK[m], 2, 2));
  int row = countdown;
  for (std::size_t i = 0; i < Countdown.size(); ++i) {
    if (Countdown[i] == countdown) row = static_cast<int>(i);
  }
  ComboALM[3]->Set_List_Index(row);
}

void Alarm_Page::save_Alarm_Trigger() {
  const int m = Current_Alarm();
  const int trigger = ComboALM[1]->List_Index();
  if (m == 0 || trigger < 0) return;
  // The label follows the pick on every family, so it is updated before the width test can end the
  // method.
  Show_Trigger_Label(trigger);
  const int digits = Record_Digits();
  if (digits == 0) return;
  std::string& record = ctx_.model.ALMSTRUCT_BAK[m];
  // Replaces the first byte and keeps the rest up to the family's width. On V1400 "05F60300" with
  // RTS picked becomes "1CF60300". A record that is too short is not padded.
  record = Byte_To_Hex(trigger) + Mid(record, 2, static_cast<std::size_t>(digits) - 2);
}

// Changes one bit and leaves the other seven alarms of the element alone. NC for alarm 11 sets the
// bit of value 4 in element 2, so 00 becomes 04.
void Alarm_Page::save_Alarm_Normal_State() {
  const int m = Current_Alarm();
  const int state = ComboALM[2]->List_Index();
  if (m == 0 || state < 0) return;
  std::string& element = ctx_.model.ALMNORMAL_BAK[m <= 8 ? 1 : 2];
  const int bit = 1 << ((m - 1) % 8);
  int value = Hex_To_Int(element) & ~bit;
  if (state != 0) value |= bit;
  element = Byte_To_Hex(value);
}

void Alarm_Page::save_Alarm_Duration() {
  const int m = Current_Alarm();
  const int row = ComboALM[3]->List_Index();
  const int digits = Record_Digits();
  // The row is checked against the table because it indexes Countdown below.
  if (m == 0 || row < 0 || row >= static_cast<int>(Countdown.size()) || digits == 0) return;
  std::string& record = ctx_.model.ALMSTRUCT_BAK[m];
  if (record.size() < static_cast<std::size_t>(digits)) return;
  // Countdown and row number are written together so that the two bytes agree: picking "10" stores
  // F6 and 03. The trigger byte before them is kept, and on V1400 the video loss byte after them.
  std::string rebuilt = record.substr(0, 2) + Byte_To_Hex(Countdown[static_cast<std::size_t>(row)]) + Byte_To_Hex(row);
  if (digits == 8) rebuilt += record.substr(6, 2);
  record = rebuilt;
}

void Alarm_Page::save_Alarm_VideoLoss() {
  const int m = Current_Alarm();
  const int loss = ComboALM[6]->List_Index();
  // Only the eight-digit record has a fourth byte for video loss; on a six-digit one this would
  // add a byte that does not belong there.
  if (m == 0 || loss < 0 || Record_Digits() != 8) return;
  std::string& record = ctx_.model.ALMSTRUCT_BAK[m];
  if (record.size() < 8) return;
  record = record.substr(0, 6) + Byte_To_Hex(loss);
}

void Alarm_Page::save_Alarm_Type() {
  const int m = Current_Alarm();
  const int type = ComboALM[7]->List_Index();
  if (m == 0 || type < 0) return;
  ctx_.model.Alarm_Type[m] = Byte_To_Hex(type);
}

void Alarm_Page::save_Flag_Type() {
  if (ctx_.flags.Settings_Loaded) return;
  ctx_.flags.Settings_Loaded = true;
  const int type = ComboALM[4]->List_Index();
  if (type < 0) return;
  // Keeps the upper five bits of the byte: A9 with row 3, REVERSE, becomes AB.
  ctx_.model.ALMCFG_BAK = Byte_To_Hex((Hex_To_Int(ctx_.model.ALMCFG_BAK) & 0xF8) | type);
}

void Alarm_Page::save_Flag_Duration() {
  const int index = ComboALM[5]->List_Index();
  if (index < 0) return;
  // The reverse of the halving in the loader. The last row, 120, gives 240, which still fits one
  // byte.
  ctx_.model.FLAGDWLIND = Byte_To_Hex(index * 2);
}

// Sets or clears one flag in the first byte of the entry and keeps the text digits behind it. An
// entry without a whole flag byte is left as it is.
void Alarm_Page::Save_Trigger_Bit(int combo, int mask) {
  const int m = Current_Alarm();
  const int value = ComboTrigger[combo]->List_Index();
  if (m == 0 || value < 0) return;
  std::string& entry = ctx_.model.TRIGGER_TEXT[m];
  if (entry.size() < 2) return;
  int flags = Hex_To_Int(entry) & ~mask;
  if (value != 0) flags |= mask;
  entry = Byte_To_Hex(flags) + entry.substr(2);
}

void Alarm_Page::save_Trigger_Display() { Save_Trigger_Bit(0, 0x01); }
void Alarm_Page::save_Trigger_Output() { Save_Trigger_Bit(1, 0x02); }

void Alarm_Page::save_RTS_TRGGERED() {
  const int m = Current_Alarm();
  const int delay = ComboTrigger[2]->List_Index();
  if (m == 0 || delay < 0) return;
  // The row number is stored, not the time: "5S" is row 2.
  ctx_.model.RTS_Trigger_Delay[m] = Byte_To_Hex(delay);
}

// Rebuilds the entry from the kept flag byte, the caption as hex and 00 bytes up to 84 digits. For
// "AB" that is two flag digits, 4142 and 39 bytes of 00. Latin-1 gives one byte per character, so
// 40 characters cannot take more than 80 digits.
void Alarm_Page::TextTrigger_Change() {
  const int m = Current_Alarm();
  if (m == 0) return;
  std::string& entry = ctx_.model.TRIGGER_TEXT[m];
  if (entry.size() < 2) return;
  // The record holds 40 characters and at least one 00 byte after them.
  const QByteArray caption = TextTrigger->Caption().left(Text_Length).toLatin1();
  std::string text(caption.constData(), static_cast<std::size_t>(caption.size()));
  Text_To_Hex(text);
  std::string rebuilt = entry.substr(0, 2) + text;
  while (rebuilt.size() < Trigger_Text_Digits) rebuilt += "00";
  entry = rebuilt;
}

// Nothing is stored here: the dialog is handed TextTrigger, and a change of its caption reaches
// the model through TextTrigger_Change.
void Alarm_Page::cmdSetTrigger_Click() {
  if (Current_Alarm() == 0) return;
  ctx_.state.String_Dialog_Mode = 0;
  frmSetEXCPSTR::Open(window(), TextTrigger, QStringLiteral("ALARM TRIGGER SETUP"));
}
