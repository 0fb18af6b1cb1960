/*
 * Fits the window's controls to the chosen firmware by showing, hiding and renaming them and by
 * editing list entries, with each control looked up by name. Setup_Version_UI runs the work in
 * four stages, going from the exact pair to the family and then to ranges of releases, through
 * small steps that each change one group of controls. A control that is not found is noted in
 * missing_ and passed over, so the rest of the set-up still runs. Setup_V1410 is a separate step
 * that Setup_Version_UI does not call.
 */
#include "app/window_setup.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QWidget>
#include <algorithm>

#include "platform/controls.h"
#include "platform/pick_list.h"

namespace {

// The caption of page 5 on the V13 families, which have no language setting.
const QString Time_Tab_Caption = QStringLiteral("           TIME             ");

}  // namespace

Window_Setup::Window_Setup(QWidget* window, QTabWidget* SSTab1) : window_(window), SSTab1_(SSTab1) {}

template <class W>
W* Window_Setup::Get(const QString& name) {
  W* w = Find_Control<W>(window_, name);
  if (w == nullptr && !missing_.contains(name)) missing_ << name;
  return w;
}

// The lookup asks for a plain QWidget, so one call serves labels, lists, frames and buttons alike.
void Window_Setup::Show(const QString& name, bool shown) {
  if (auto* w = Get<QWidget>(name)) w->setVisible(shown);
}

// Only labels and buttons can take a caption here; a name that leads to another kind of control is
// noted as missing too.
void Window_Setup::Set_Caption(const QString& name, const QString& caption) {
  if (auto* label = qobject_cast<QLabel*>(Find_Control<QWidget>(window_, name))) {
    label->setText(caption);
  } else if (auto* button = qobject_cast<QAbstractButton*>(Find_Control<QWidget>(window_, name))) {
    button->setText(caption);
  } else if (!missing_.contains(name)) {
    missing_ << name;
  }
}

// List items change without raising anything; a box with no selection keeps none.
void Window_Setup::Insert_Item(const QString& list, int position, const QString& item) {
  auto* box = Get<Pick_List>(list);
  if (box == nullptr) return;
  const QSignalBlocker block(box);
  const int selected = box->currentIndex();
  // A position past the end appends: position 12 in a list of 10 items becomes 10. A selected item
  // stays selected, even where its index moves up by one.
  box->insertItem(std::min(position, box->count()), item);
  // The first item put into an empty combo box becomes current by itself; this undoes that.
  if (selected < 0) box->setCurrentIndex(-1);
}

void Window_Setup::Remove_Item(const QString& list, int position) {
  auto* box = Get<Pick_List>(list);
  // Positions outside the list are ignored, so a list that is too short stays as it is.
  if (box == nullptr || position < 0 || position >= box->count()) return;
  const QSignalBlocker block(box);
  const int selected = box->currentIndex();
  box->removeItem(position);
  // When the selected item is removed, Qt would move on to a neighbour; the box is left with no
  // selection instead.
  if (selected < 0 || selected == position) box->setCurrentIndex(-1);
}

void Window_Setup::Add_Spanish_Vista() {
  Insert_Item(QStringLiteral("ComboLang"), 2, QStringLiteral("Spanish"));
  Insert_Item(QStringLiteral("ComboCOMM(7)"), 4, QStringLiteral("NORBAIN VISTA"));
}

void Window_Setup::Show_ALM7() {
  Show(QStringLiteral("Label1(49)"), true);
  Show(QStringLiteral("ComboALM(7)"), true);
}

void Window_Setup::Add_RTS_SharpOP() {
  Show(QStringLiteral("SharpOP(26)"), true);
  Insert_Item(QStringLiteral("ComboDIP(0)"), 12, QStringLiteral("RTS"));
}

// Must run after Add_Spanish_Vista. The other way round, that step would insert a second "Spanish"
// at position 2 of the list filled here.
void Window_Setup::Setup_V1400R12() {
  Show(QStringLiteral("CmdUpDow(5)"), true);
  if (auto* lang = Get<Pick_List>(QStringLiteral("ComboLang")))
    lang->Fill({QStringLiteral("English"), QStringLiteral("Spanish")});
  Show(QStringLiteral("IBMOP(7)"), true);
  Show(QStringLiteral("IBMOP(8)"), true);
}

// The RTS screen blank and the ALARM TYPE row, which takes the place of the
// VIDEO LOSS row these families hide.
void Window_Setup::Add_RTS(const QString& option) {
  Show(option, true);
  Insert_Item(QStringLiteral("ComboDIP(0)"), 12, QStringLiteral("RTS"));
  Show_ALM7();
}

void Window_Setup::Add_RTS_OpRIQT2() { Add_RTS(QStringLiteral("OpRI_QT2(10)")); }

void Window_Setup::Add_RTS_OpSharp() { Add_RTS(QStringLiteral("OpSharp(9)")); }

// A row is a label and a list that must be hidden together. For ComboDIP the label number is the
// list number plus 54 (8 and 62), for ComboALM it is plus 42 (6 and 48).
void Window_Setup::Hide_DIP8() {
  Show(QStringLiteral("Label1(62)"), false);
  Show(QStringLiteral("ComboDIP(8)"), false);
}

void Window_Setup::Hide_ALM6() {
  Show(QStringLiteral("Label1(48)"), false);
  Show(QStringLiteral("ComboALM(6)"), false);
}

void Window_Setup::Hide_Trigger2() {
  Show(QStringLiteral("Label1(52)"), false);
  Show(QStringLiteral("ComboTrigger(2)"), false);
}

void Window_Setup::Setup_COMM_V13() {
  Show(QStringLiteral("Frame13"), false);
  Show(QStringLiteral("Label1(32)"), false);
  Show(QStringLiteral("ComboNone(0)"), false);
  Show(QStringLiteral("ComboCOMM(7)"), false);
  Set_Caption(QStringLiteral("Label1(35)"), QStringLiteral("HANDSHAKE"));
  Show(QStringLiteral("Label1(36)"), false);
  Show(QStringLiteral("ComboCOMM(8)"), false);
  // PARITY, DATA BITS, HANDSHAKE and AUTO LINEFEED move up by themselves.
}

void Window_Setup::Hide_ExcepRe2() {
  Show(QStringLiteral("Label1(26)"), false);
  Show(QStringLiteral("ComboExcepRe(2)"), false);
}

void Window_Setup::Setup_Exception_V13() {
  Show(QStringLiteral("Frame14"), false);
  Show(QStringLiteral("Label1(23)"), true);
  Show(QStringLiteral("ComboExcp(4)"), true);
  // Frame7 grows into Frame14's place by itself.
}

void Window_Setup::Setup_Time_Tab() {
  Show(QStringLiteral("Frame12"), false);
  // Pages count from 0, so page 5 needs at least six of them. With fewer, the gap is noted and no
  // caption changes.
  if (SSTab1_ == nullptr || SSTab1_->count() <= 5) {
    missing_ << QStringLiteral("SSTab1 page 5");
    return;
  }
  SSTab1_->setCurrentIndex(5);
  SSTab1_->setTabText(SSTab1_->currentIndex(), Time_Tab_Caption);
  // The window is left on its first page, whichever page was current before.
  SSTab1_->setCurrentIndex(0);
}

void Window_Setup::Set_COMM_Auto() {
  for (const QString& list : {QStringLiteral("ComboCOMM(1)"), QStringLiteral("ComboCOMM(2)")}) {
    // Removal goes from the highest position down, because each one shifts the later items. AUTO
    // then takes position 8 in place of the three; a selection on one of them is cleared, not
    // moved to AUTO.
    Remove_Item(list, 10);
    Remove_Item(list, 9);
    Remove_Item(list, 8);
    Insert_Item(list, 8, QStringLiteral("AUTO"));
  }
}

void Window_Setup::Hide_DVR_Extra() {
  Show(QStringLiteral("OpDVR(2)"), false);
  Show(QStringLiteral("Label1(15)"), false);
  Show(QStringLiteral("Label1(14)"), false);
  Show(QStringLiteral("ComboTVQ3011(2)"), false);
  Show(QStringLiteral("ComboTVQ3011(3)"), false);
}

void Window_Setup::Hide_DIP7() {
  Show(QStringLiteral("Label1(61)"), false);
  Show(QStringLiteral("ComboDIP(7)"), false);
}

void Window_Setup::Remove_UK_Daylight() { Remove_Item(QStringLiteral("ComboTD(3)"), 5); }

void Window_Setup::Setup_V1410() {
  // One row is left on the text display page; the frames shrink to what
  // their layouts still hold.
  Set_Caption(QStringLiteral("Label1(62)"), QStringLiteral("OUTPUT CHARACTER / LINE"));
  // Labels 54 to 61 and lists 0 to 7 go, which leaves Label1(62) with ComboDIP(8), the row that
  // Hide_DIP8 hides for the V13 families.
  for (int i = 54; i <= 61; ++i) Show(Control_Name(QStringLiteral("Label1"), i), false);
  for (int i = 0; i <= 7; ++i) Show(Control_Name(QStringLiteral("ComboDIP"), i), false);
  for (const char* name : {"Label1(46)", "ComboALM(4)", "Label1(47)", "ComboALM(5)", "Label1(48)", "ComboALM(6)"}) {
    Show(QString::fromLatin1(name), false);
  }
  // ALARM TYPE now comes right after the rows above FLAG TYPE.
  for (const char* name : {"Label1(50)", "ComboTrigger(0)", "Label1(20)", "ComboExcp(1)", "Frame12", "Label1(0)",
                           "Label1(8)", "ComboTD(0)", "ComboTD(5)", "cmdTitle", "Title_Text"}) {
    Show(QString::fromLatin1(name), false);
  }
}

// False means that the pair has no register list routine. Stages 2 to 4 go by family and release
// alone, so they run even then.
bool Window_Setup::Setup_Version_UI(const Firmware_Profile& p, Register_List& list, Register_Type_Index& index) {
  // Stage 1: the pair's register list and its own changes.
  const std::string pair = p.Pair();
  const RegList_Routine routine = RegList_Routine_For(p.Firmware_Version, p.Firmware_Release);
  if (routine != nullptr) {
    routine(list, index);
    if (auto* combo = Get<Pick_List>(QStringLiteral("ComboReg"))) {
      QStringList items;
      for (const std::string& name : list) items << QString::fromStdString(name);
      combo->Fill(items);
    }
    // The test is on the routine and not on the pair, so any pair given this routine loses the
    // entry too.
    if (routine == &Load_RegList_V1300R14) Remove_UK_Daylight();
  }
  auto is = [&pair](std::initializer_list<const char*> pairs) {
    for (const char* q : pairs) {
      if (pair == q) return true;
    }
    return false;
  };
  // Only the first matching branch runs, so each one names all the steps of its pairs: V1400R12
  // repeats those of V1400R11 before its own.
  if (is({"V1400R2", "V1400R4"})) {
    Add_Spanish_Vista();
  } else if (is({"V1400R6", "V1400R7"})) {
    Add_Spanish_Vista();
    Show_ALM7();
  } else if (is({"V1400R11"})) {
    Add_Spanish_Vista();
    Show_ALM7();
    Add_RTS_SharpOP();
  } else if (is({"V1400R12"})) {
    Add_Spanish_Vista();
    Show_ALM7();
    Add_RTS_SharpOP();
    Setup_V1400R12();
  } else if (is({"V1324R25", "V1324R26", "V1334R1"})) {
    Add_RTS_OpRIQT2();
  } else if (is({"V1300R26", "V1300R27", "V1310R1"})) {
    Add_RTS_OpSharp();
  }

  // Stage 2: the V13 families.
  const std::string& family = p.Firmware_Version;
  if (family == "V1300" || family == "V1324" || family == "V1310" || family == "V1334") {
    Hide_DIP8();
    Hide_ALM6();
    Hide_Trigger2();
    Setup_COMM_V13();
    Hide_ExcepRe2();
    Setup_Exception_V13();
    Setup_Time_Tab();
    Set_COMM_Auto();
  }

  // Stage 3: the third DVR option came with V1300 R27 and V1324 R26.
  const int n = p.Release_Number();
  // V1300 R26 loses the option and R27 keeps it; in V1324, R25 loses it and R26 keeps it. V1310
  // and V1334 are not tested, so they keep it at every release.
  if ((family == "V1300" && n < 27) || (family == "V1324" && n < 26)) Hide_DVR_Extra();

  // Stage 4: the early releases have no demo and no space compression.
  const std::string& r = p.Firmware_Release;
  // The last early release differs by family: R17 for V1300 but R20 for V1324, so R18 keeps the
  // demo in the first and loses it in the second.
  if ((family == "V1300" && (r == "R14" || r == "R15" || r == "R16" || r == "R17")) ||
      (family == "V1324" && (r == "R17" || r == "R18" || r == "R19" || r == "R20"))) {
    Show(QStringLiteral("FrameDemo"), false);
    Hide_DIP7();
  }
  return routine != nullptr;
}
