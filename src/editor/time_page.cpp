/*
 * Connects the time, date, language and title controls to the editor's data. Time_Page stores its
 * picks as hex in the settings model, while Clock_Entry keeps the date and time as decimal strings
 * in the TD_ fields of the editor state. With CheckTD ticked, the PC clock is read into those
 * strings by Split_PC_Time and shown by Show_PC_Time, and a timer repeats this; the lists' own
 * handlers write the same fields. The title is edited in frmSetEXCPSTR and comes back through the
 * Change signal of Title_Text. T/D DISPLAY and TITLER share a byte and a line-count rule with
 * Text_Page.
 */
#include "editor/time_page.h"

#include <QByteArray>
#include <QCheckBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "editor/text_dialog.h"
#include "editor/text_page.h"
#include "platform/caption_label.h"
#include "platform/controls.h"
#include "platform/pick_list.h"
#include "settings/hex_codecs.h"

static constexpr int Clock_Interval_Ms = 100;
// Timer_Timer counts from 0 up to 10 and copies on the tick after that, so a copy comes every
// eleventh tick, about 1.1 seconds apart.
static constexpr int Ticks_Per_Copy = 10;

// DAYLIGHT_BAK code per DAYLIGHT SAVING item ("DISABLED" is 01, not 00).
static constexpr int Daylight_Codes[6] = {0x01, 0x02, 0x04, 0x06, 0x08, 0x0A};
static constexpr int Title_Length = 40;

static QStringList Two_Digit_Items(int first, int last) {
  QStringList items;
  for (int i = first; i <= last; ++i) items << QString::fromStdString(Two_Digits(i));
  return items;
}

// A TD_ string as a number: one to three decimal digits, nothing else.
static bool Parse_Number(const std::string& s, int& out) {
  // Three digits keep the result at 999 or less, so the sum cannot overflow. On failure out is
  // left alone, and a caller's default survives.
  if (s.empty() || s.size() > 3) return false;
  int n = 0;
  for (const char c : s) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  out = n;
  return true;
}

// The DAYLIGHT SAVING item of a stored code: half the code, a half rounded
// to the even neighbour ("03" and "05" both show "CANADA").
static int Daylight_Item(int code) {
  // Code 0A gives item 5. Code 01 gives q = 0, which is even and stays 0; 03 gives q = 1, raised
  // to 2; 05 gives q = 2, which stays.
  int q = code / 2;
  if (code % 2 == 1 && q % 2 == 1) ++q;
  return q;
}

static QString From_Latin1(const std::string& s) {
  // The length is passed along, so 00 bytes inside the text do not end it early.
  return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

static std::string To_Latin1(const QString& s) {
  const QByteArray bytes = s.toLatin1();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

PC_Clock_Reading Read_System_Clock() {
  // Date and time come from one reading. Two separate readings around midnight could pair the old
  // date with the new time.
  const QDateTime now = QDateTime::currentDateTime();
  PC_Clock_Reading r;
  r.Hour = now.time().hour();
  r.Minute = now.time().minute();
  r.Second = now.time().second();
  r.Month = now.date().month();
  r.Day = now.date().day();
  r.Year = now.date().year();
  return r;
}

std::string Two_Digits(int n) {
  // Negative numbers become "00". Numbers of three or more digits are not cut: 100 gives "100".
  if (n < 0) n = 0;
  std::string s = std::to_string(n);
  if (s.size() == 1) s.insert(s.begin(), '0');
  return s;
}

// ---------------------------------------------------------------------------
// Clock_Entry

Clock_Entry::Clock_Entry(Editor_Context& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx), clock_(Read_System_Clock) {
  auto make = [](const QString& name, const QStringList& items) {
    auto* box = new Pick_List;
    box->setObjectName(name);
    box->Fill(items);
    return box;
  };
  auto separator = [](int index, const QString& text) {
    auto* label = new QLabel(text);
    label->setObjectName(Control_Name("LabelSep", index));
    return label;
  };

  // ComboDay[i] holds the days 01 to 28 + i, so there is one list for each possible month length
  // and the list index is the length minus 28.
  for (int i = 0; i < 4; ++i) ComboDay[i] = make(Control_Name("ComboDay", i), Two_Digit_Items(1, 28 + i));
  ComboMonth = make("ComboMonth", Two_Digit_Items(1, 12));
  ComboYear = make("ComboYear", Two_Digit_Items(0, 99));
  ComboHR = make("ComboHR", Two_Digit_Items(0, 23));
  ComboMin = make("ComboMin", Two_Digit_Items(0, 59));
  ComboSec = make("ComboSec", Two_Digit_Items(0, 59));

  Frame1 = new QGroupBox("Date DD/MM/YY");
  Frame1->setObjectName("Frame1");
  auto* date = new QGridLayout(Frame1);
  // All four day lists share one grid cell; Show_Only_Day_List keeps at most one of them visible.
  for (int i = 0; i < 4; ++i) date->addWidget(ComboDay[i], 0, 0);
  date->addWidget(separator(0, "/"), 0, 1);
  date->addWidget(ComboMonth, 0, 2);
  date->addWidget(separator(1, "/"), 0, 3);
  date->addWidget(ComboYear, 0, 4);
  Show_Only_Day_List(0);

  Frame9 = new QGroupBox("Time HH:MM:SS");
  Frame9->setObjectName("Frame9");
  auto* time = new QHBoxLayout(Frame9);
  time->addWidget(ComboHR);
  time->addWidget(separator(2, ":"));
  time->addWidget(ComboMin);
  time->addWidget(separator(3, ":"));
  time->addWidget(ComboSec);

  CheckTD = new QCheckBox("Use Current Time Date");
  CheckTD->setObjectName("CheckTD");
  // Ticked before toggled is connected, so construction neither reads the clock nor starts the
  // timer.
  CheckTD->setChecked(true);

  Timer = new QTimer(this);
  Timer->setObjectName("Timer");
  Timer->setInterval(Clock_Interval_Ms);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* frames = new QHBoxLayout;
  frames->addWidget(Frame1);
  frames->addWidget(Frame9);
  frames->addStretch(1);
  layout->addLayout(frames);
  layout->addWidget(CheckTD);

  connect(ComboHR, &QComboBox::currentIndexChanged, this, [this](int) { ComboHR_Click(); });
  connect(ComboMin, &QComboBox::currentIndexChanged, this, [this](int) { ComboMin_Click(); });
  connect(ComboSec, &QComboBox::currentIndexChanged, this, [this](int) { ComboSec_Click(); });
  connect(ComboMonth, &QComboBox::currentIndexChanged, this, [this](int) { ComboMonth_Click(); });
  connect(ComboYear, &QComboBox::currentIndexChanged, this, [this](int) { ComboYear_Click(); });
  for (int i = 0; i < 4; ++i) {
    connect(ComboDay[i], &QComboBox::currentIndexChanged, this, [this, i](int) { ComboDay_Click(i); });
  }
  connect(CheckTD, &QCheckBox::toggled, this, [this](bool) { CheckTD_Click(); });
  connect(Timer, &QTimer::timeout, this, &Clock_Entry::Timer_Timer);
}

void Clock_Entry::Set_Clock(PC_Clock clock) {
  // An empty function is ignored, because Split_PC_Time calls clock_ without testing it.
  if (clock) clock_ = std::move(clock);
}

void Clock_Entry::ComboHR_Click() {
  const int li = ComboHR->List_Index();
  // Hours, minutes, seconds and years start at 00 in their lists, so the position is the value;
  // days and months start at 01 and need one added.
  if (li >= 0) ctx_.state.TD_Hour = Two_Digits(li);
}

void Clock_Entry::ComboMin_Click() {
  const int li = ComboMin->List_Index();
  if (li >= 0) ctx_.state.TD_Minute = Two_Digits(li);
}

void Clock_Entry::ComboSec_Click() {
  const int li = ComboSec->List_Index();
  if (li >= 0) ctx_.state.TD_Second = Two_Digits(li);
}

void Clock_Entry::ComboDay_Click(int Index) {
  if (Index < 0 || Index > 3) return;
  const int li = ComboDay[Index]->List_Index();
  if (li >= 0) ctx_.state.TD_Day = Two_Digits(li + 1);
}

void Clock_Entry::ComboMonth_Click() {
  const int li = ComboMonth->List_Index();
  if (li >= 0) ctx_.state.TD_Month = Two_Digits(li + 1);
  // Months differ in length, so the day list may have to change and the day may have to be cut to
  // fit.
  Choose_Day_List();
}

void Clock_Entry::ComboYear_Click() {
  const int li = ComboYear->List_Index();
  if (li >= 0) ctx_.state.TD_Year = Two_Digits(li);
  // The year matters for February, which moves between the 28-day and the 29-day list.
  Choose_Day_List();
}

// The day list of TD_Month (an empty or foreign TD_Year counts as a leap
// year), or -1 when TD_Month names no month.
int Clock_Entry::Day_List_For(int month) const {
  // Parse_Number leaves year at 0 when TD_Year is empty or not a number.
  int year = 0;
  Parse_Number(ctx_.state.TD_Year, year);
  const int days = Days_In_Month(month, year);
  // Turns the month length into an index into ComboDay: 28 days give 0 and 31 give 3. A length of
  // 0 means there is no such month.
  return days == 0 ? -1 : days - 28;
}

void Clock_Entry::Show_Only_Day_List(int index) {
  // An index outside 0 to 3, such as the -1 the callers pass, hides all four lists.
  for (int i = 0; i < 4; ++i) ComboDay[i]->setVisible(i == index);
}

void Clock_Entry::Choose_Day_List() {
  Editor_State& s = ctx_.state;
  // Hidden first, so that the early returns below leave no day list on screen for a month that
  // cannot be read.
  Show_Only_Day_List(-1);
  int month = 0;
  if (!Parse_Number(s.TD_Month, month)) return;
  const int list = Day_List_For(month);
  if (list < 0) return;
  Pick_List* days = ComboDay[list];
  const int last_day = 28 + list;
  int day = 0;
  // With TD_Day "31" and the month changed to 04, list is 2 and last_day is 30, so item 29, "30",
  // is selected. A day of 0 or an unreadable one leaves the list where it stood.
  if (Parse_Number(s.TD_Day, day) && day >= 1) days->Set_List_Index((day > last_day ? last_day : day) - 1);
  // The list may already have stood at the clamped day, raising no Click:
  // TD_Day must still name the day shown, or SET TIME sends a day the month lacks.
  const int shown = days->List_Index();
  if (shown >= 0) s.TD_Day = Two_Digits(shown + 1);
  Show_Only_Day_List(list);
}

void Clock_Entry::Split_PC_Time() {
  const PC_Clock_Reading r = clock_();
  // All six strings must be set before any list moves. The year and month handlers call
  // Choose_Day_List, which would otherwise cut a day left from the old date to the new month and
  // write it back to TD_Day.
  Editor_State& s = ctx_.state;
  s.TD_Hour = Two_Digits(r.Hour);
  s.TD_Minute = Two_Digits(r.Minute);
  s.TD_Second = Two_Digits(r.Second);
  s.TD_Month = Two_Digits(r.Month);
  s.TD_Day = Two_Digits(r.Day);
  // The third and fourth digits of the four-digit year.
  s.TD_Year = Two_Digits((r.Year < 0 ? 0 : r.Year) % 100);
}

void Clock_Entry::Show_PC_Time() {
  Editor_State& s = ctx_.state;
  int v = 0;
  // A string that does not parse leaves its list where it was. Setting a list may raise its
  // handler, which stores the same value again.
  if (Parse_Number(s.TD_Hour, v)) ComboHR->Set_List_Index(v);
  if (Parse_Number(s.TD_Minute, v)) ComboMin->Set_List_Index(v);
  if (Parse_Number(s.TD_Second, v)) ComboSec->Set_List_Index(v);
  if (Parse_Number(s.TD_Year, v)) ComboYear->Set_List_Index(v);
  if (Parse_Number(s.TD_Month, v) && v >= 1) ComboMonth->Set_List_Index(v - 1);
  // The month and year handlers do not run when their lists already stand at the right item, so
  // the day list is chosen again here.
  Show_Only_Day_List(-1);
  int month = 0;
  if (!Parse_Number(s.TD_Month, month)) return;
  const int list = Day_List_For(month);
  if (list < 0) return;
  Show_Only_Day_List(list);
  if (Parse_Number(s.TD_Day, v) && v >= 1) ComboDay[list]->Set_List_Index(v - 1);
}

void Clock_Entry::Copy_PC_Clock_Now() {
  // Does nothing while the box is unticked, so a date and time picked by hand are not overwritten.
  if (!CheckTD->isChecked()) return;
  Split_PC_Time();
  Show_PC_Time();
  // Restarts the count, so the next timed copy comes a full interval after this one.
  ctx_.state.Clock_Tick_Count = 0;
}

void Clock_Entry::CheckTD_Click() {
  if (CheckTD->isChecked()) {
    // Copies at once on ticking, so the lists do not show the old time until the timer's first
    // copy.
    Split_PC_Time();
    Show_PC_Time();
    Timer->start(Clock_Interval_Ms);
  } else {
    // Unticking freezes the time for picking by hand: the seconds go to 00, while the hour, minute
    // and date keep the last copied values.
    ComboSec->Set_List_Index(0);
    Timer->stop();
    Timer->setInterval(Clock_Interval_Ms);
    ctx_.state.Clock_Tick_Count = 0;
  }
}

void Clock_Entry::Timer_Timer() {
  if (CheckTD->isChecked()) {
    // The count lives in the shared editor state, not in the timer, so Copy_PC_Clock_Now can reset
    // it without touching the timer.
    if (ctx_.state.Clock_Tick_Count >= Ticks_Per_Copy) {
      Split_PC_Time();
      Show_PC_Time();
      ctx_.state.Clock_Tick_Count = 0;
    } else {
      ++ctx_.state.Clock_Tick_Count;
    }
  }
  // Starting a running QTimer begins its interval anew, so the next tick is timed from the end of
  // this handler's work.
  Timer->start(Clock_Interval_Ms);
}

// ---------------------------------------------------------------------------
// Time_Page

Time_Page::Time_Page(Editor_Context& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
  struct Row {
    int label_index;
    const char* caption;
    QStringList items;
  };
  // The row order gives the Index that ComboTD_Click switches on, and for most rows the item
  // position is the stored code. Reordering either changes what is written to the model.
  const Row rows[6] = {
      {0, "T/D DISPLAY", {"OFF", "ON"}},
      {4, "TIME FORMAT", {"12 HOUR", "24 HOUR"}},
      {5, "DATE FORMAT", {"MM/DD/YY", "DD/MM/YY", "YY/MM/DD"}},
      {6, "DAYLIGHT SAVING", {"DISABLED", "U.S.A", "CANADA", "AUSTRALIA", "TASMANIA", "U.K."}},
      {7, "T/D LOCKING", {"OFF", "ON"}},
      {8, "TITLER", {"OFF", "ON"}},
  };

  Frame2 = new QGroupBox("Time / Date Settings");
  Frame2->setObjectName("Frame2");
  auto* grid = new QGridLayout(Frame2);
  for (int i = 0; i < 6; ++i) {
    ComboTD[i] = new Pick_List;
    ComboTD[i]->setObjectName(Control_Name("ComboTD", i));
    ComboTD[i]->Fill(rows[i].items);
    auto* label = new QLabel(rows[i].caption);
    label->setObjectName(Control_Name("Label1", rows[i].label_index));
    grid->addWidget(label, i, 0);
    grid->addWidget(ComboTD[i], i, 1);
  }
  cmdTitle = new QPushButton("Set Title");
  cmdTitle->setObjectName("cmdTitle");
  Title_Text = new Caption_Label;
  Title_Text->setObjectName("Title_Text");
  Title_Text->setFrameShape(QFrame::Panel);
  Title_Text->setFrameShadow(QFrame::Sunken);
  Title_Text->Fit_Characters(Title_Length);
  grid->addWidget(cmdTitle, 6, 0);
  grid->addWidget(Title_Text, 6, 1);
  grid->setColumnStretch(1, 1);

  Frame12 = new QGroupBox("Language Settings");
  Frame12->setObjectName("Frame12");
  auto* lang = new QGridLayout(Frame12);
  ComboLang = new Pick_List;
  ComboLang->setObjectName("ComboLang");
  ComboLang->Fill({"English", "German"});
  auto* lang_label = new QLabel("LANGUAGE");
  lang_label->setObjectName(Control_Name("Label1", 9));
  lang->addWidget(lang_label, 0, 0);
  lang->addWidget(ComboLang, 0, 1);

  clock_entry_ = new Clock_Entry(ctx);

  auto* page = new QVBoxLayout(this);
  page->addWidget(Frame2);
  page->addWidget(Frame12);
  page->addWidget(clock_entry_);
  page->addStretch(1);

  // Connected after Fill, so the initial selections do not reach the model.
  for (int i = 0; i < 6; ++i) {
    connect(ComboTD[i], &QComboBox::currentIndexChanged, this, [this, i](int) { ComboTD_Click(i); });
  }
  connect(ComboLang, &QComboBox::currentIndexChanged, this, [this](int) { ComboLang_Click(); });
  connect(cmdTitle, &QPushButton::clicked, this, [this] { cmdTitle_Click(); });
  connect(Title_Text, &Caption_Label::Change, this, &Time_Page::Title_Text_Change);
}

// DISPLAY LINE lives on the TEXT SETUP page.
Pick_List* Time_Page::Display_Line_Box() const {
  // Searched from the window at each call; the result is null while no such list is in it, and
  // ComboTD_Click then skips the line-count rule.
  return Find_Control<Pick_List>(window(), Control_Name("ComboDIP", 1));
}

void Time_Page::ComboTD_Click(int Index) {
  if (!ctx_.flags.Image_Loaded) return;
  if (Index < 0 || Index > 5) return;
  Settings_Model& m = ctx_.model;
  const int li = ComboTD[Index]->List_Index();
  if (li < 0) return;  // a box with no selection stores nothing

  switch (Index) {
    case 1: m.TIME_FORMAT_BAK = Byte_To_Hex(li); break;
    case 2: m.DATE_FORMAT_BAK = Byte_To_Hex(li); break;
    case 3:
      // The stored code comes from the table, not the position: item 3, "AUSTRALIA", stores 06.
      if (li < 6) m.DAYLIGHT_BAK = Byte_To_Hex(Daylight_Codes[li]);
      break;
    case 4: m.TD_LOCKING_BAK = Byte_To_Hex(li); break;
    case 0:
    case 5: {
      const int bit = Index == 0 ? 0x80 : 0x10;
      // Worked out before DISPLAY LINE moves. With 0x02 stored, T/D DISPLAY set to ON gives 0x82;
      // if TITLER is off and DISPLAY LINE stands at one line, it then moves to two.
      const int b = li != 0 ? (Hex_To_Int(m.DSPCFG_BAK) | bit) : (Hex_To_Int(m.DSPCFG_BAK) & ~bit);
      if (Pick_List* lines = Display_Line_Box()) {
        const int target = Display_Line_Target(ComboTD[0]->List_Index(), ComboTD[5]->List_Index(), lines->List_Index());
        // Raises the DISPLAY LINE handler, which writes DSPCFG_BAK back as it
        // stood; the store below comes after it and stays.
        if (target >= 0) lines->Set_List_Index(target);
      }
      m.DSPCFG_BAK = Byte_To_Hex(b);
      break;
    }
  }
}

void Time_Page::ComboLang_Click() {
  if (!ctx_.flags.Image_Loaded) return;
  const int li = ComboLang->List_Index();
  if (li >= 0) ctx_.model.Language = Byte_To_Hex(li);
}

// Kept apart so the page does not depend on how the dialog is built.
static void Open_Title_Dialog(QWidget* main_window, Caption_Label* target) {
  frmSetEXCPSTR::Open(main_window, target, "TITLE SETUP");
}

void Time_Page::cmdTitle_Click() {
  ctx_.state.String_Dialog_Mode = 2;
  Open_Title_Dialog(window(), Title_Text);
}

void Time_Page::Title_Text_Change() {
  // A caption longer than the record is cut, so the field keeps its width.
  std::string hex = To_Latin1(Title_Text->Caption().left(Title_Length));
  // Converts in place, two hex digits per character. "AB" becomes 4142, is filled with 00 to 80
  // digits and gets one closing 00, so the field is 82 digits long.
  Text_To_Hex(hex);
  while (hex.size() < 2 * Title_Length) hex += "00";
  hex += "00";
  ctx_.model.ONSCRNTITL = hex;
}

void Time_Page::Load_Time_Title_Setting() {
  // Rows 0 and 5 are not set here: their bits are in DSPCFG_BAK, and Text_Page::Load_DIP_Setting
  // shows them.
  const Settings_Model& m = ctx_.model;
  ComboTD[1]->Set_List_Index(Hex_To_Int(m.TIME_FORMAT_BAK));
  ComboTD[2]->Set_List_Index(Hex_To_Int(m.DATE_FORMAT_BAK));
  // If this moves the list while an image is loaded, ComboTD_Click stores the item's own code, so
  // a stored "03" becomes "04".
  ComboTD[3]->Set_List_Index(Daylight_Item(Hex_To_Int(m.DAYLIGHT_BAK)));
  ComboTD[4]->Set_List_Index(Hex_To_Int(m.TD_LOCKING_BAK));

  // The title without its closing byte; 00 bytes become characters of code 0.
  std::string digits = m.ONSCRNTITL;
  // The size test keeps the unsigned subtraction from wrapping on a field shorter than one byte;
  // such a field gives an empty title.
  digits.resize(digits.size() >= 2 ? digits.size() - 2 : 0);
  std::string title;
  Hex_To_Text(title, digits);
  // The caption keeps the padding as characters of code 0; frmSetEXCPSTR strips them from the end
  // when it opens. A change of caption also runs Title_Text_Change, which builds the field again.
  Title_Text->Set_Caption(From_Latin1(title));

  ComboLang->Set_List_Index(Hex_To_Int(m.Language));
}
