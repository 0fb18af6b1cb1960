/*
 * Builds the page that edits the exception entries together with the report, scroll matching and
 * DVR settings, and keeps its controls and the model in step. An entry is one string: two hex
 * characters of flags, two bounds of decimal digits, then the text record. The loaders set
 * controls from the model, and the change signals this raises run the same handlers as a user's
 * pick, which write to the model again. A loader therefore has to read a stored value before it
 * sets a control whose handler overwrites it. The entry handlers find their target through
 * Current_Entry, so the pick in ComboExcp[0] decides which entry is written.
 */
#include "editor/exception_page.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "editor/range_dialog.h"
#include "editor/text_dialog.h"
#include "platform/caption_label.h"
#include "platform/controls.h"
#include "platform/pick_list.h"
#include "settings/hex_codecs.h"

namespace {

constexpr int Entry_Count = 24;
constexpr int Text_Length = 40;

// Items count from 1, so list index i stands for number i + 1. Current_Entry and the DVR ID
// handlers add that one back.
QStringList Numbers(int last) {
  QStringList items;
  for (int i = 1; i <= last; ++i) items << QString::number(i);
  return items;
}

// The order matters: the handlers use the list index itself as the switch value, 0 for OFF and 1
// for ON.
const QStringList Off_On{QStringLiteral("OFF"), QStringLiteral("ON")};

QLabel* Make_Label(QWidget* parent, int index, const QString& caption) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(Control_Name(QStringLiteral("Label1"), index));
  label->setTextFormat(Qt::PlainText);
  return label;
}

Pick_List* Make_Combo(QWidget* parent, const QString& base, int index, const QStringList& items) {
  auto* combo = new Pick_List(parent);
  combo->setObjectName(Control_Name(base, index));
  combo->Fill(items);
  combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return combo;
}

QGroupBox* Make_Frame(QWidget* parent, const char* name, const QString& caption) {
  auto* frame = new QGroupBox(caption, parent);
  frame->setObjectName(QLatin1String(name));
  return frame;
}

// One label and its combo box in the next row of a frame's grid.
Pick_List* Add_Row(QGridLayout* grid, QWidget* frame, int label_index, const QString& caption, const QString& base,
                   int index, const QStringList& items) {
  // A new QGridLayout already reports one row while it is empty, so rowCount alone would leave row
  // 0 unused for the first pair.
  const int row = grid->count() == 0 ? 0 : grid->rowCount();
  grid->addWidget(Make_Label(frame, label_index, caption), row, 0);
  Pick_List* combo = Make_Combo(frame, base, index, items);
  grid->addWidget(combo, row, 1);
  return combo;
}

Caption_Label* Make_Text_Label(QWidget* parent, const QString& name, int width_chars) {
  auto* label = new Caption_Label(parent);
  label->setObjectName(name);
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->Fit_Characters(width_chars);
  return label;
}

// A slice that takes what is there.
std::string Mid(const std::string& s, std::size_t from, std::size_t count) {
  // substr throws when the start lies past the end. Returning an empty string lets a short entry
  // show empty bounds instead.
  if (from >= s.size()) return std::string();
  return s.substr(from, count);
}

// Each byte becomes one character, so positions in the caption match positions in the stored
// string.
QString To_QString(const std::string& bytes) {
  return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

Exception_Page::Exception_Page(Editor_Context& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) { Build(); }

// Creates the controls, lays them out and connects the signals last. Until then filling a list or
// changing a state runs no handler, so building the page writes nothing to the model.
void Exception_Page::Build() {
  setObjectName(QStringLiteral("Exception_Page"));

  // "Set Exception": the entry selector and its switches.
  Frame6 = Make_Frame(this, "Frame6", QStringLiteral("Set Exception"));
  auto* grid6 = new QGridLayout(Frame6);
  // Control_Name joins this base with an index. The array index, the object name and the number
  // passed to ComboExcp_Click have to agree for each combo.
  const QString excp = QStringLiteral("ComboExcp");
  ComboExcp[0] = Add_Row(grid6, Frame6, 19, QStringLiteral("EXCEPTION NO."), excp, 0, Numbers(Entry_Count));
  ComboExcp[1] = Add_Row(grid6, Frame6, 20, QStringLiteral("DISPLAY"), excp, 1, Off_On);
  ComboExcp[2] = Add_Row(grid6, Frame6, 21, QStringLiteral("OUTPUT"), excp, 2, Off_On);
  ComboExcp[3] = Add_Row(grid6, Frame6, 22, QStringLiteral("HISTORY BUFFER"), excp, 3, Off_On);
  ComboExcp[4] = Add_Row(grid6, Frame6, 23, QStringLiteral("SCROLL MATCHING"), excp, 4, Off_On);
  // Shown by the window set-up on the families that match by scrolling.
  Frame6->findChild<QLabel*>(QStringLiteral("Label1(23)"))->setVisible(false);
  ComboExcp[4]->setVisible(false);

  // The entry's operator, text and range.
  Frame10 = Make_Frame(this, "Frame10", QString());
  auto* grid10 = new QGridLayout(Frame10);
  // The list order is the stored operator code: NONE 0, IN 1, OUT 2, kept in bits 2 and 3 of the
  // flags.
  ComboExcp[5] = Add_Row(grid10, Frame10, 16, QStringLiteral("OPERATOR"), excp, 5,
                         {QStringLiteral("NONE"), QStringLiteral("IN"), QStringLiteral("OUT")});
  grid10->addWidget(Make_Label(Frame10, 17, QStringLiteral("EXCEPTION STRING")), 1, 0);
  TextException = Make_Text_Label(Frame10, QStringLiteral("TextException"), Text_Length);
  grid10->addWidget(TextException, 1, 1, 1, 3);
  cmdSetExcpstr = new QPushButton(QStringLiteral("Set Exception String"), Frame10);
  cmdSetExcpstr->setObjectName(QStringLiteral("cmdSetExcpstr"));
  grid10->addWidget(cmdSetExcpstr, 2, 1, 1, 3, Qt::AlignLeft);
  grid10->addWidget(Make_Label(Frame10, 18, QStringLiteral("RANGE")), 3, 0);
  TextRANGE[0] = Make_Text_Label(Frame10, Control_Name(QStringLiteral("TextRANGE"), 0), 12);
  TextRANGE[1] = Make_Text_Label(Frame10, Control_Name(QStringLiteral("TextRANGE"), 1), 12);
  grid10->addWidget(TextRANGE[0], 3, 1);
  grid10->addWidget(Make_Label(Frame10, 63, QStringLiteral("-")), 3, 2);
  grid10->addWidget(TextRANGE[1], 3, 3);
  cmdSetRange = new QPushButton(QStringLiteral("Set RANGE"), Frame10);
  cmdSetRange->setObjectName(QStringLiteral("cmdSetRange"));
  grid10->addWidget(cmdSetRange, 4, 1, 1, 3, Qt::AlignLeft);
  grid10->setColumnStretch(4, 1);

  // "Exception Report": switches of the report as a whole.
  Frame7 = Make_Frame(this, "Frame7", QStringLiteral("Exception Report"));
  auto* grid7 = new QGridLayout(Frame7);
  const QString re = QStringLiteral("ComboExcepRe");
  ComboExcepRe[0] = Add_Row(grid7, Frame7, 24, QStringLiteral("OUTPUT"), re, 0, Off_On);
  ComboExcepRe[1] = Add_Row(grid7, Frame7, 25, QStringLiteral("TIME STAMP"), re, 1, Off_On);
  ComboExcepRe[2] = Add_Row(grid7, Frame7, 26, QStringLiteral("DUPLICATE LINE"), re, 2, Off_On);

  Frame14 = Make_Frame(this, "Frame14", QStringLiteral("Scroll Matching"));
  auto* grid14 = new QGridLayout(Frame14);
  const QString scroll = QStringLiteral("ComboScroll");
  // This switch has no model field of its own. It is ON exactly when the timeout below is other
  // than OFF, and ComboScroll_Click keeps the two in agreement.
  ComboScroll[0] = Add_Row(grid14, Frame14, 27, QStringLiteral("SCROLL MATCHING"), scroll, 0, Off_On);
  // Scroll_Timeout holds the index in this list, not the seconds: a stored 03 means 5s. Reordering
  // the items would change the meaning of stored settings.
  ComboScroll[1] = Add_Row(grid14, Frame14, 28, QStringLiteral("TIMEOUT"), scroll, 1,
                           {QStringLiteral("OFF"), QStringLiteral("1s"), QStringLiteral("3s"), QStringLiteral("5s"),
                            QStringLiteral("10s"), QStringLiteral("15s")});

  // "DVR Selection": the DVR type and the ID pair that belongs to it.
  Frame5 = Make_Frame(this, "Frame5", QStringLiteral("DVR Selection"));
  auto* grid5 = new QGridLayout(Frame5);
  const QStringList dvr_names{QStringLiteral("TVQ-3001"), QStringLiteral("DVR-3011, 3021"),
                              QStringLiteral("KRAL3000/KRAL5000")};
  for (int i = 0; i < 3; ++i) {
    OpDVR[i] = new QRadioButton(dvr_names[i], Frame5);
    OpDVR[i]->setObjectName(Control_Name(QStringLiteral("OpDVR"), i));
    grid5->addWidget(OpDVR[i], i, 0);
  }
  const QString tvq = QStringLiteral("ComboTVQ3011");
  Label1_12 = Make_Label(Frame5, 12, QStringLiteral("DEST ID"));
  Label1_13 = Make_Label(Frame5, 13, QStringLiteral("SRC ID"));
  Label1_15 = Make_Label(Frame5, 15, QStringLiteral("DEST ID"));
  Label1_14 = Make_Label(Frame5, 14, QStringLiteral("SRC ID"));
  // All four lists offer IDs 1 to 32. Combos 0 and 1 are the pair of the second DVR type, combos 2
  // and 3 that of the third; the first type has none.
  for (int i = 0; i < 4; ++i) ComboTVQ3011[i] = Make_Combo(Frame5, tvq, i, Numbers(32));
  grid5->addWidget(Label1_12, 1, 1);
  grid5->addWidget(ComboTVQ3011[0], 1, 2);
  grid5->addWidget(Label1_13, 1, 3);
  grid5->addWidget(ComboTVQ3011[1], 1, 4);
  grid5->addWidget(Label1_15, 2, 1);
  grid5->addWidget(ComboTVQ3011[2], 2, 2);
  grid5->addWidget(Label1_14, 2, 3);
  grid5->addWidget(ComboTVQ3011[3], 2, 4);
  grid5->setColumnStretch(5, 1);
  Make_Option_Group(Frame5);
  // No DVR type is chosen yet, so no ID pair is open.
  Set_Pair_Enabled(1, false);
  Set_Pair_Enabled(2, false);

  auto* left = new QVBoxLayout;
  left->addWidget(Frame6);
  left->addWidget(Frame10);
  left->addStretch();
  auto* right = new QVBoxLayout;
  right->addWidget(Frame7);
  right->addWidget(Frame14);
  right->addWidget(Frame5);
  right->addStretch();
  auto* page = new QHBoxLayout(this);
  page->addLayout(left);
  page->addLayout(right);

  for (int i = 0; i < 6; ++i) {
    connect(ComboExcp[i], &Pick_List::currentIndexChanged, this, [this, i](int) { ComboExcp_Click(i); });
  }
  for (int i = 0; i < 3; ++i) {
    connect(ComboExcepRe[i], &Pick_List::currentIndexChanged, this, [this, i](int) { ComboExcepRe_Click(i); });
    // toggled is raised by the button that goes off as well as the one that goes on. Only the
    // latter may store its type, or the old choice could overwrite the new one.
    connect(OpDVR[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) OpDVR_Click(i);
    });
  }
  for (int i = 0; i < 2; ++i) {
    connect(ComboScroll[i], &Pick_List::currentIndexChanged, this, [this, i](int) { ComboScroll_Click(i); });
  }
  for (int i = 0; i < 4; ++i) {
    connect(ComboTVQ3011[i], &Pick_List::currentIndexChanged, this, [this, i](int) { ComboTVQ3011_Click(i); });
  }
  // This connection is what stores the entry's text: whoever sets the caption of TextException,
  // the loader or the text dialog, the change ends in TextException_Change.
  connect(TextException, &Caption_Label::Change, this, [this] { TextException_Change(); });
  connect(cmdSetExcpstr, &QPushButton::clicked, this, [this] { cmdSetExcpstr_Click(); });
  connect(cmdSetRange, &QPushButton::clicked, this, [this] { cmdSetRange_Click(); });
}

// The width fixes where each part of an entry begins. With 4 digits the bounds take 12 characters
// after the flags, with 8 digits they take 20. Where it is 0, the callers here leave the bounds
// and text alone.
int Exception_Page::Bound_Digits() const {
  if (ctx_.profile.Firmware_Version == "V1400") return 8;
  if (ctx_.profile.Is_V13()) return 4;
  return 0;
}

int Exception_Page::Current_Entry() const {
  const int index = ComboExcp[0]->List_Index();
  return index >= 0 && index < Entry_Count ? index + 1 : 0;
}

// EXCPSTRS is indexed by the entry number itself, without subtracting one. The pointer leads into
// the model, so writing through it changes the stored entry directly; a number outside 1 to 24
// gives null.
std::string* Exception_Page::Entry(int n) {
  if (n < 1 || n > Entry_Count) return nullptr;
  return &ctx_.model.EXCPSTRS[n];
}

// ---- Loaders ---------------------------------------------------------------

void Exception_Page::Load_Exception_Setting() {
  ComboExcepRe[1]->Set_List_Index(ctx_.model.TIMESTAMP_ENA == "00" ? 0 : 1);
  // Picking the first item brings up entry 1, by way of ComboExcp_Click, Select_Exception_No and
  // Show_Exception_Setting.
  ComboExcp[0]->Set_List_Index(0);
  ComboExcepRe[2]->Set_List_Index(Hex_To_Int(ctx_.model.Duplicate_Line));
  // The timeout is read before either combo moves. With 03 stored and the timeout combo at OFF,
  // setting the switch to ON makes its handler pick 1s and store 01; setting the timeout
  // afterwards puts 03 back.
  const int timeout = Hex_To_Int(ctx_.model.Scroll_Timeout);
  if (timeout == 0) {
    ComboScroll[0]->Set_List_Index(0);
    ComboScroll[1]->Set_List_Index(0);
  } else {
    ComboScroll[0]->Set_List_Index(1);
    ComboScroll[1]->Set_List_Index(timeout);
  }
}

void Exception_Page::Load_DVR_Setting() {
  // Values 0 to 2 select a button, whose handler also opens the matching ID pair. With a larger
  // value no button is touched, which also keeps the index inside OpDVR.
  const int d = Hex_To_Int(ctx_.model.HIST_REG);
  if (d <= 2) Set_Option_Value(OpDVR[d], true);

  const Firmware_Profile& p = ctx_.profile;
  const std::string& family = p.Firmware_Version;
  const int release = p.Release_Number();
  // Firmware of this group has both ID pairs, the one below only the first. On any other firmware
  // the ID combos are left as they are.
  const bool group_a = family == "V1400" || family == "V1310" || family == "V1334" ||
                       (family == "V1300" && release >= 27) || (family == "V1324" && release >= 26);
  const bool group_b = (family == "V1300" && release < 27) || (family == "V1324" && release < 26);
  // IDs are stored from 1 and list indexes run from 0: 20 hex is 32 and selects index 31. A stored
  // 0 gives -1, no pick, which ComboTVQ3011_Click does not store. Both values are taken before the
  // combos are set, because their handlers write these same fields.
  const int dest = Hex_To_Int(ctx_.model.HIST_DEST_ID) - 1;
  const int src = Hex_To_Int(ctx_.model.HIST_SRC_ID) - 1;
  if (group_a) {
    if (d == 1) Set_Pair_Enabled(1, true);
    if (d == 2) Set_Pair_Enabled(2, true);
    // There is a single destination and a single source field in the model, so both pairs show the
    // same IDs, whichever of them is open.
    ComboTVQ3011[0]->Set_List_Index(dest);
    ComboTVQ3011[1]->Set_List_Index(src);
    ComboTVQ3011[2]->Set_List_Index(dest);
    ComboTVQ3011[3]->Set_List_Index(src);
  } else if (group_b) {
    ComboTVQ3011[0]->setEnabled(d == 1);
    ComboTVQ3011[1]->setEnabled(d == 1);
    ComboTVQ3011[0]->Set_List_Index(dest);
    ComboTVQ3011[1]->Set_List_Index(src);
  }
}

// ---- Exception entries ---------------------------------------------------

void Exception_Page::ComboExcp_Click(int Index) {
  switch (Index) {
    case 0: Select_Exception_No(); break;
    case 1: save_Excp_Display(); break;
    case 2: save_Excp_Output(); break;
    case 3: save_Excp_History(); break;
    case 4: save_Excp_Scroll(); break;
    case 5: save_Excp_Operator(); break;
    default: break;
  }
}

void Exception_Page::Select_Exception_No() {
  const int n = Current_Entry();
  if (n != 0) Show_Exception_Setting(n);
}

// Takes the entry apart and sets each control from it. On a 4-digit firmware the flags are
// characters 0 and 1, the first bound 2 to 7, the second 8 to 13, and the text digits start at 16.
// An unknown entry number or firmware changes no control.
void Exception_Page::Show_Exception_Setting(int n) {
  const std::string* stored = Entry(n);
  const int w = Bound_Digits();
  if (stored == nullptr || w == 0) return;
  // The raised handlers rewrite the entry; show the entry as it was read.
  const std::string entry = *stored;
  const int f = Hex_To_Int(entry);

  // With flags of 25 hex, DISPLAY is ON (01), OUTPUT is OFF (02), HISTORY BUFFER is ON (20) and
  // the operator is 1, IN.
  ComboExcp[1]->Set_List_Index((f & 0x01) != 0 ? 1 : 0);
  ComboExcp[2]->Set_List_Index((f & 0x02) != 0 ? 1 : 0);
  ComboExcp[3]->Set_List_Index((f & 0x20) != 0 ? 1 : 0);
  // Scroll matching comes after the three switches because its handler turns them OFF and disables
  // them when it is ON. Set earlier, it would be followed by switches being turned on again.
  if (ctx_.profile.Is_V13()) ComboExcp[4]->Set_List_Index((f & 0x40) != 0 ? 1 : 0);
  // Two bits can hold 0 to 3, but the list has only three items, so code 3 selects nothing.
  const int op = (f >> 2) & 3;
  if (op != 3) ComboExcp[5]->Set_List_Index(op);

  // The separator is one setting for the whole device and is not part of the entry. It is put in
  // for display only: 0012 and 50 are shown as 0012.50 or 0012,50.
  const QString sep = Hex_To_Int(ctx_.model.DECIMAL_POINT_BAK) == 0 ? QStringLiteral(".") : QStringLiteral(",");
  const std::size_t uw = static_cast<std::size_t>(w);
  TextRANGE[0]->Set_Caption(To_QString(Mid(entry, 2, uw)) + sep + To_QString(Mid(entry, 2 + uw, 2)));
  TextRANGE[1]->Set_Caption(To_QString(Mid(entry, 4 + uw, uw)) + sep + To_QString(Mid(entry, 4 + 2 * uw, 2)));

  // Past the flags and both bounds, two more characters stand before the text digits, and the last
  // two characters of the entry are left out as well. The start is 16 with 4-digit bounds and 24
  // with 8-digit ones.
  const std::size_t text_start = 2 + 2 * (uw + 2) + 2;
  std::string digits;
  // The sizes are unsigned, so without this test a short entry would make the length wrap round to
  // a huge number. Such an entry shows an empty text.
  if (entry.size() > text_start + 2) digits = entry.substr(text_start, entry.size() - 2 - text_start);
  std::string text;
  Hex_To_Text(text, digits);
  // The text is stored with 7F in place of a question mark. TextException_Change makes the
  // opposite swap, and the two must stay a pair.
  for (char& c : text) {
    if (c == '\x7F') c = '?';
  }
  TextException->Set_Caption(To_QString(text));
}

// Replaces the bits in mask with those in bits and leaves the rest of the entry alone. Choosing
// OUT on flags of 25 hex clears 0C, giving 21, then adds 08, giving 29. Nothing is stored without
// a picked entry, without a pick in the combo, or when the entry is too short to hold the flags,
// where substr(2) could throw.
void Exception_Page::Save_Excp_Bits(int combo, int mask, int bits) {
  std::string* entry = Entry(Current_Entry());
  if (entry == nullptr || entry->size() < 2 || ComboExcp[combo]->List_Index() < 0) return;
  const int f = (Hex_To_Int(*entry) & ~mask) | bits;
  *entry = Byte_To_Hex(f) + entry->substr(2);
}

void Exception_Page::save_Excp_Display() { Save_Excp_Bits(1, 0x01, ComboExcp[1]->List_Index() > 0 ? 0x01 : 0); }
void Exception_Page::save_Excp_Output() { Save_Excp_Bits(2, 0x02, ComboExcp[2]->List_Index() > 0 ? 0x02 : 0); }
void Exception_Page::save_Excp_History() { Save_Excp_Bits(3, 0x20, ComboExcp[3]->List_Index() > 0 ? 0x20 : 0); }

void Exception_Page::save_Excp_Scroll() {
  const int index = ComboExcp[4]->List_Index();
  if (Current_Entry() == 0 || index < 0) return;
  // The scroll bit is stored first; each switch turned OFF below then clears its own bit through
  // its handler. An entry with flags 23 hex goes to 63 and ends as 40.
  Save_Excp_Bits(4, 0x40, index > 0 ? 0x40 : 0);
  // A scroll-matched entry never displays, outputs or keeps history.
  const bool on = index == 1;
  if (on) {
    for (int i = 1; i <= 3; ++i) ComboExcp[i]->Set_List_Index(0);
  }
  // Turning scroll matching OFF only opens the switches again. Their earlier settings are not
  // brought back.
  for (int i = 1; i <= 3; ++i) ComboExcp[i]->setEnabled(!on);
}

void Exception_Page::save_Excp_Operator() {
  const int index = ComboExcp[5]->List_Index();
  // The mask covers both operator bits, so the old code is removed before the new one goes in: 0
  // for NONE, 04 for IN, 08 for OUT.
  Save_Excp_Bits(5, 0x0C, index == 1 ? 0x04 : index == 2 ? 0x08 : 0);
}

// Rebuilds the entry from its flags, its unchanged bounds and a new text record. It runs for a
// caption set by Show_Exception_Setting as well as for an edited one.
void Exception_Page::TextException_Change() {
  std::string* entry = Entry(Current_Entry());
  const int w = Bound_Digits();
  if (entry == nullptr || w == 0) return;
  const std::size_t bounds = 2 * (static_cast<std::size_t>(w) + 2);
  // The bounds are copied from the old entry, so it has to be long enough to hold them: 14
  // characters with 4-digit bounds, 22 with 8-digit ones.
  if (entry->size() < 2 + bounds) return;

  // The record holds 40 characters; a longer caption is cut, never spilled.
  const QByteArray caption = TextException->Caption().left(Text_Length).toLatin1();
  std::string s(caption.constData(), static_cast<std::size_t>(caption.size()));
  for (char& c : s) {
    if (c == '?') c = '\x7F';
  }
  // Flag 10 hex marks an entry without text. An empty caption and one of blanks only both count,
  // as neither has a character other than a space.
  const bool blank = s.find_first_not_of(' ') == std::string::npos;
  // Shorter texts are filled with blanks, so the record is always made from exactly 40 characters.
  s.resize(Text_Length, ' ');
  Text_To_Hex_Record(s);

  int f = Hex_To_Int(*entry);
  f = blank ? (f | 0x10) : (f & ~0x10);
  *entry = Byte_To_Hex(f) + entry->substr(2, bounds) + s;
}

void Exception_Page::cmdSetExcpstr_Click() {
  if (Current_Entry() == 0) return;
  // The mode has to be set before the dialog opens; 1 stands for the exception text. The edited
  // text returns through the caption of TextException and is stored by its change handler.
  ctx_.state.String_Dialog_Mode = 1;
  frmSetEXCPSTR::Open(window(), TextException);
}

void Exception_Page::cmdSetRange_Click() {
  const int n = Current_Entry();
  if (n == 0) return;
  // Load may return a dialog that is already open, and that one is not filled again. The fields
  // and the separator are therefore set here from the current entry in either case.
  frmSetRange* dialog = frmSetRange::Load(window(), ctx_, ComboExcp[0], TextRANGE[0], TextRANGE[1]);
  const std::size_t w = static_cast<std::size_t>(Bound_Digits());
  if (w > 0) {
    const std::string& entry = ctx_.model.EXCPSTRS[n];
    // The entry holds the digits without a separator, so the offsets differ from those in the
    // captions: with w = 4 the parts start at 2, 6, 8 and 12.
    dialog->Range_Hi->setText(To_QString(Mid(entry, 2, w)));
    dialog->SubRange_Hi->setText(To_QString(Mid(entry, 2 + w, 2)));
    dialog->Range_Low->setText(To_QString(Mid(entry, 4 + w, w)));
    dialog->SubRange_Low->setText(To_QString(Mid(entry, 4 + 2 * w, 2)));
  }
  dialog->Show_Dialog();
  const bool comma = Hex_To_Int(ctx_.model.DECIMAL_POINT_BAK) != 0;
  dialog->ComboDec->Set_List_Index(comma ? 1 : 0);
  dialog->lbDec->setText(comma ? QStringLiteral(",") : QStringLiteral("."));
}

// ---- Exception report, scroll matching, DVR --------------------------------

void Exception_Page::ComboExcepRe_Click(int Index) {
  // The controls also change while no image is loaded, and those changes must not reach the model.
  if (!ctx_.flags.Image_Loaded) return;
  Settings_Model& m = ctx_.model;
  const int output = ComboExcepRe[0]->List_Index();
  // Whichever of the three combos was raised, the output bit and the time stamp are stored again.
  // Only bit 10 hex of COMMCFG_BAK belongs to this page: 03 becomes 13 for ON, and the other bits
  // stay.
  if (output >= 0) {
    int c = Hex_To_Int(m.COMMCFG_BAK) & ~0x10;
    if (output == 1) c |= 0x10;
    m.COMMCFG_BAK = Byte_To_Hex(c);
  }
  std::string stamp;
  // Any index other than 0 counts as ON, including -1 for no pick, and the combo is then moved to
  // ON to match.
  if (ComboExcepRe[1]->List_Index() == 0) {
    stamp = "00";
    ComboExcepRe[1]->Set_List_Index(0);
  } else {
    stamp = "01";
    ComboExcepRe[1]->Set_List_Index(1);
  }
  // Stored only for its own combo. Load_Exception_Setting sets the time stamp first, and storing
  // this value on that occasion would overwrite Duplicate_Line before it has been read.
  if (Index == 2 && ComboExcepRe[2]->List_Index() >= 0) m.Duplicate_Line = Byte_To_Hex(ComboExcepRe[2]->List_Index());
  m.TIMESTAMP_ENA = stamp;
}

// The switch and the timeout drive each other, but only the timeout branch writes the model. The
// switch branch moves the timeout combo and leaves the storing to that combo's handler.
void Exception_Page::ComboScroll_Click(int Index) {
  if (!ctx_.flags.Image_Loaded) return;
  if (Index == 0) {
    const int on = ComboScroll[0]->List_Index();
    if (on == 0) {
      ComboScroll[1]->Set_List_Index(0);
    } else if (on > 0 && ComboScroll[1]->List_Index() == 0) {
      ComboScroll[1]->Set_List_Index(1);
    }
  } else if (Index == 1) {
    const int timeout = ComboScroll[1]->List_Index();
    if (timeout == 0) {
      ctx_.model.Scroll_Timeout = "00";
      ComboScroll[0]->Set_List_Index(0);
    } else if (timeout > 0) {
      ComboScroll[0]->Set_List_Index(1);
      if (ComboScroll[1]->List_Index() >= 0) ctx_.model.Scroll_Timeout = Byte_To_Hex(ComboScroll[1]->List_Index());
    }
  }
}

void Exception_Page::Set_Pair_Enabled(int pair, bool enabled) {
  if (pair == 1) {
    // A braced list in a range-for needs elements of one type, hence the casts from labels and
    // combos to QWidget.
    for (QWidget* w : {static_cast<QWidget*>(Label1_12), static_cast<QWidget*>(Label1_13),
                       static_cast<QWidget*>(ComboTVQ3011[0]), static_cast<QWidget*>(ComboTVQ3011[1])}) {
      w->setEnabled(enabled);
    }
  } else if (pair == 2) {
    for (QWidget* w : {static_cast<QWidget*>(Label1_15), static_cast<QWidget*>(Label1_14),
                       static_cast<QWidget*>(ComboTVQ3011[2]), static_cast<QWidget*>(ComboTVQ3011[3])}) {
      w->setEnabled(enabled);
    }
  }
}

void Exception_Page::OpDVR_Click(int Index) {
  // Both pairs are closed first, so at most the pair of the chosen type is open afterwards. The
  // first type leaves both closed.
  Set_Pair_Enabled(1, false);
  Set_Pair_Enabled(2, false);
  switch (Index) {
    case 0: ctx_.model.HIST_REG = "00"; break;
    case 1:
      ctx_.model.HIST_REG = "01";
      Set_Pair_Enabled(1, true);
      break;
    case 2:
      ctx_.model.HIST_REG = "02";
      Set_Pair_Enabled(2, true);
      break;
    default: break;
  }
}

void Exception_Page::ComboTVQ3011_Click(int Index) {
  if (Index < 0 || Index > 3) return;
  const int id = ComboTVQ3011[Index]->List_Index();
  if (id < 0) return;
  // Even indexes are destinations and odd ones sources, in both pairs. The pairs share the two
  // model fields, so the last pick made in either pair is the one kept.
  if (Index == 0 || Index == 2) {
    ctx_.model.HIST_DEST_ID = Byte_To_Hex(id + 1);
  } else {
    ctx_.model.HIST_SRC_ID = Byte_To_Hex(id + 1);
  }
}
