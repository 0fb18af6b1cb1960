// Start-up for every firmware pair: the register list and the window set-up.
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <map>

#include "app_fixture.h"
#include "platform/pick_list.h"
#include "registers/register_page.h"

namespace {

enum Lang { English_German, Plus_Spanish, English_Spanish };

// What one firmware pair must show after start-up. The test reads nothing but this row, so a new
// pair needs only a new entry in the table. The flags overlap: v1410 is applied last and hides
// some controls that v13 and demo would show.
struct Pair_Case {
  const char* version;
  const char* release;
  int list_size;  // 0: start-up ends
  const char* item1;
  Lang lang;
  int tx_items;     // TX PROTOCOL
  int blank_items;  // SCREEN BLANK
  bool alarm_type;  // ALARM TYPE row
  bool v13;
  bool dvr_extra;  // third DVR option
  bool demo;       // Register Demo and SPACE COMPRESS
  // Object name of the one RTS option button this pair shows, or null when the three named in the
  // test must all stay hidden.
  const char* rts_option;
  bool r12;  // MASTER RESET and the two IBM options
  bool v1410;
};

// The last row is the pair that start-up refuses. Its list size of 0 sends the test down the
// failure branch, so the rest of that row is never read.
const Pair_Case Pairs[] = {
    {"V1400", "R1", 78, "TCPIP", English_German, 4, 12, false, false, true, true, nullptr, false, false},
    {"V1400", "R2", 78, "TCPIP", Plus_Spanish, 5, 12, false, false, true, true, nullptr, false, false},
    {"V1400", "R4", 78, "TCPIP", Plus_Spanish, 5, 12, false, false, true, true, nullptr, false, false},
    {"V1400", "R6", 78, "TCPIP", Plus_Spanish, 5, 12, true, false, true, true, nullptr, false, false},
    {"V1400", "R7", 110, "TCPIP", Plus_Spanish, 5, 12, true, false, true, true, nullptr, false, false},
    {"V1400", "R11", 111, "TCPIP", Plus_Spanish, 5, 13, true, false, true, true, "SharpOP(26)", false, false},
    {"V1400", "R12", 111, "TCPIP", English_Spanish, 5, 13, true, false, true, true, "SharpOP(26)", true, false},
    {"V1300", "R14", 41, "TCPIP", English_German, 4, 12, false, true, false, false, nullptr, false, false},
    {"V1300", "R15", 42, "TCPIP", English_German, 4, 12, false, true, false, false, nullptr, false, false},
    {"V1300", "R16", 42, "TCPIP", English_German, 4, 12, false, true, false, false, nullptr, false, false},
    {"V1300", "R17", 42, "TCPIP", English_German, 4, 12, false, true, false, false, nullptr, false, false},
    {"V1300", "R18", 42, "TCPIP", English_German, 4, 12, false, true, false, true, nullptr, false, false},
    {"V1300", "R19", 42, "TCPIP", English_German, 4, 12, false, true, false, true, nullptr, false, false},
    {"V1300", "R20", 43, "TCPIP", English_German, 4, 12, false, true, false, true, nullptr, false, false},
    {"V1300", "R21", 44, "TCPIP", English_German, 4, 12, false, true, false, true, nullptr, false, false},
    {"V1300", "R23", 44, "TCPIP", English_German, 4, 12, false, true, false, true, nullptr, false, false},
    {"V1300", "R26", 46, "TCPIP", English_German, 4, 13, true, true, false, true, "OpSharp(9)", false, false},
    {"V1300", "R27", 46, "TCPIP", English_German, 4, 13, true, true, true, true, "OpSharp(9)", false, false},
    {"V1324", "R17", 38, "BEETLE 50 PRINTERS", English_German, 4, 12, false, true, false, false, nullptr, false, false},
    {"V1324", "R18", 40, "BEETLE 50 PRINTERS", English_German, 4, 12, false, true, false, false, nullptr, false, false},
    {"V1324", "R19", 41, "TCPIP", English_German, 4, 12, false, true, false, false, nullptr, false, false},
    {"V1324", "R20", 41, "TCPIP", English_German, 4, 12, false, true, false, false, nullptr, false, false},
    {"V1324", "R21", 42, "TCPIP", English_German, 4, 12, false, true, false, true, nullptr, false, false},
    {"V1324", "R23", 42, "TCPIP", English_German, 4, 12, false, true, false, true, nullptr, false, false},
    {"V1324", "R24", 42, "TCPIP", English_German, 4, 12, false, true, false, true, nullptr, false, false},
    {"V1324", "R25", 44, "TCPIP", English_German, 4, 13, true, true, false, true, "OpRI_QT2(10)", false, false},
    {"V1324", "R26", 44, "TCPIP", English_German, 4, 13, true, true, true, true, "OpRI_QT2(10)", false, false},
    {"V1310", "R1", 33, "TCPIP", English_German, 4, 13, true, true, true, true, "OpSharp(9)", false, false},
    {"V1334", "R1", 27, "TCPIP", English_German, 4, 13, true, true, true, true, "OpRI_QT2(10)", false, false},
    {"V1410", "R1", 110, "TCPIP", Plus_Spanish, 5, 12, true, false, true, true, nullptr, false, true},
    {"V1400", "R3", 0, nullptr, English_German, 0, 0, false, false, false, false, nullptr, false, false},
};

// A null box gives an empty list, so a control that was not found fails the caller's comparison
// instead of crashing the test.
QStringList Items(const QComboBox* box) {
  QStringList items;
  for (int i = 0; box != nullptr && i < box->count(); ++i) items << box->itemText(i);
  return items;
}

// A label that is not found yields a text that no expected caption equals, so the failure output
// names the cause.
QString Label_Text(const App_Run& run, const QString& name) {
  auto* label = run.Find<QLabel>(name);
  return label ? label->text() : QStringLiteral("<missing>");
}

TEST(StartupPairs, EachPairGetsItsListAndItsWindow) {
  for (const Pair_Case& c : Pairs) {
    // Version and release joined without a space, as in "V1400R12". The labels must show this
    // text, and the ticked menu entry must be named the same with "mnu" added, "V1400R12mnu".
    const std::string pair = std::string(c.version) + c.release;
    SCOPED_TRACE(pair);
    // A new recorder and a new run for each pair, so nothing carries over from the pair before.
    // The recorder is declared first and therefore outlives the run that reports to it.
    Ui_Recorder ui;
    App_Run run;
    if (c.list_size == 0) {
      // The expectation is set before Start, because the message comes up while Start runs. There
      // is no window to check afterwards, so the loop goes straight on to the next pair.
      ui.Expect_Message(Startup_Failure_Message, Program_Title, Msg_Icon::None);
      EXPECT_FALSE(run.Start(c.version, c.release));
      EXPECT_TRUE(ui.program_ended());
      continue;
    }
    // An ASSERT that fails here leaves the whole test, not just this round, so the pairs further
    // down the table are then not checked at all.
    ASSERT_TRUE(run.Start(c.version, c.release));
    EXPECT_FALSE(ui.program_ended());
    EXPECT_TRUE(run.window->Missing_Controls().isEmpty()) << run.window->Missing_Controls().join(", ").toStdString();

    // Register list, with GENERIC selected and loaded in full.
    auto* reg = run.Find<Pick_List>("ComboReg");
    ASSERT_NE(reg, nullptr);
    ASSERT_EQ(reg->count(), c.list_size);
    EXPECT_EQ(reg->itemText(0), "GENERIC");
    EXPECT_EQ(reg->itemText(1), c.item1);
    EXPECT_EQ(reg->List_Index(), 0);
    // The file is decoded afresh and compared with the whole model, so a single setting that
    // start-up left out or changed is enough to fail.
    EXPECT_EQ(run.state.model, Decode_File(Generic_File(run.state.profile), run.state.profile));

    // Labels and the Version menu read the pair as stored.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(run.window->lbVersionID[i]->text().toStdString(), pair);
    // Counts the ticked entries as well as checking their names: the name check alone would pass
    // if nothing were ticked. The V1410 pair expects no tick at all.
    int ticked = 0;
    for (QAction* item : run.window->VersionMenu->findChildren<QAction*>()) {
      if (!item->isChecked()) continue;
      ++ticked;
      EXPECT_EQ(item->objectName().toStdString(), pair + "mnu");
    }
    EXPECT_EQ(ticked, c.v1410 ? 0 : 1);
    EXPECT_EQ(*Marker_Flag(run.state.marks, c.version, c.release), true);

    // Lists the set-up changes.
    const QStringList lang = c.lang == English_German ? QStringList{"English", "German"}
                             : c.lang == Plus_Spanish ? QStringList{"English", "German", "Spanish"}
                                                      : QStringList{"English", "Spanish"};
    EXPECT_EQ(Items(run.Find<QComboBox>("ComboLang")), lang);
    const QStringList tx = Items(run.Find<QComboBox>("ComboCOMM(7)"));
    EXPECT_EQ(tx.size(), c.tx_items);
    // The guard keeps tx[4] within the list; a list of the wrong size has already been reported by
    // the line above.
    if (c.tx_items == 5) {
      EXPECT_EQ(tx[4], "NORBAIN VISTA");
    }
    const QStringList blank = Items(run.Find<QComboBox>("ComboDIP(0)"));
    ASSERT_EQ(blank.size(), c.blank_items);
    // The longer list is the shorter one's case with "RTS" at its end, so the last entry tells
    // whether the extra item landed in the right place.
    EXPECT_EQ(blank.last(), c.blank_items == 13 ? "RTS" : "NONE");
    for (const char* baud : {"ComboCOMM(1)", "ComboCOMM(2)"}) {
      const QStringList items = Items(run.Find<QComboBox>(baud));
      // The lists agree up to index 7 and part at index 8: a V13 family has "AUTO" there and stops
      // at 9 entries, the others go on with "57600" to 11. value() returns an empty string past
      // the end, so a short list fails the comparison without a bad access.
      EXPECT_EQ(items.size(), c.v13 ? 9 : 11) << baud;
      EXPECT_EQ(items.value(7), "38400") << baud;
      EXPECT_EQ(items.value(8), c.v13 ? "AUTO" : "57600") << baud;
    }
    const QStringList daylight = Items(run.Find<QComboBox>("ComboTD(3)"));
    // Only V1300 R14 has five entries. Index 4 is the last one there and must read the same in the
    // six-entry lists.
    EXPECT_EQ(daylight.size(), pair == "V1300R14" ? 5 : 6);
    EXPECT_EQ(daylight.value(4), "TASMANIA");

    // Rows and controls shown or hidden (hidden: the control's own state).
    std::map<QString, bool> shown;
    // The map is filled in steps, and a later step overwrites an earlier one for the same name.
    // The order of these loops is therefore part of the expectation.
    for (const char* n : {"Label1(49)", "ComboALM(7)"}) shown[n] = c.alarm_type;
    for (const char* n : {"Frame13", "Label1(32)", "ComboCOMM(7)", "ComboNone(0)", "Label1(36)", "ComboCOMM(8)",
                          "Label1(62)", "ComboDIP(8)", "Label1(48)", "ComboALM(6)", "Label1(52)", "ComboTrigger(2)",
                          "Label1(26)", "ComboExcepRe(2)", "Frame14", "Frame12"}) {
      shown[n] = !c.v13;
    }
    for (const char* n : {"Label1(23)", "ComboExcp(4)"}) shown[n] = c.v13;
    for (const char* n : {"OpDVR(2)", "Label1(15)", "Label1(14)", "ComboTVQ3011(2)", "ComboTVQ3011(3)"}) {
      shown[n] = c.dvr_extra;
    }
    for (const char* n : {"FrameDemo", "Label1(61)", "ComboDIP(7)"}) shown[n] = c.demo;
    for (const char* n : {"CmdUpDow(5)", "IBMOP(7)", "IBMOP(8)"}) shown[n] = c.r12;
    for (const char* n : {"SharpOP(26)", "OpSharp(9)", "OpRI_QT2(10)"})
      shown[n] = c.rts_option && QString(n) == c.rts_option;
    for (const char* n : {"Label1(54)", "ComboDIP(0)", "Label1(60)", "ComboDIP(6)", "Label1(46)", "ComboALM(4)",
                          "Label1(47)", "ComboALM(5)", "Label1(50)", "ComboTrigger(0)", "Label1(20)", "ComboExcp(1)",
                          "Label1(0)", "Label1(8)", "ComboTD(0)", "ComboTD(5)", "cmdTitle", "Title_Text"}) {
      shown[n] = !c.v1410;
    }
    // Has to come after the v13 and demo steps. This pair has v13 false and demo true, so Frame12,
    // Label1(48), ComboALM(6), Label1(61) and ComboDIP(7) were all set to shown above and are
    // turned to hidden here.
    if (c.v1410) {
      shown["Frame12"] = false;
      for (const char* n : {"Label1(48)", "ComboALM(6)", "Label1(61)", "ComboDIP(7)"}) shown[n] = false;
    }
    for (const auto& [name, expect_shown] : shown) {
      QWidget* w = run.Find(name);
      ASSERT_NE(w, nullptr) << name.toStdString();
      // The window is never shown in this test, so isVisible() would be false for every control.
      // isHidden() reads the control's own flag, whatever its parents or the current tab are
      // doing.
      EXPECT_EQ(!w->isHidden(), expect_shown) << name.toStdString();
    }
    // Captions.
    EXPECT_EQ(Label_Text(run, "Label1(35)"), c.v13 ? "HANDSHAKE" : "HW HANDSHAKING");
    EXPECT_EQ(Label_Text(run, "Label1(62)"), c.v1410 ? "OUTPUT CHARACTER / LINE" : "DISPLAY CHARACTER / LINE");
    // The spaces around the tab captions are part of the comparison, so a change in the padding
    // fails here too.
    EXPECT_EQ(run.window->SSTab1->tabText(5), c.v13 ? "           TIME             " : " TIME / LANGUAGE ");
    EXPECT_EQ(run.window->SSTab1->currentIndex(), 0);
  }
}

// On a V13 family the register port's rows close up under TX BAUDRATE.
TEST(StartupPairs, CommunicationRowsOfAV13ReleaseCloseUp) {
  Ui_Recorder ui;
  App_Run run;
  ASSERT_TRUE(run.Start("V1324", "R21"));
  run.window->show();
  // The page must be the current tab of a shown window before the labels are read. Otherwise
  // isVisible() is false for them and their positions may not have been laid out yet.
  run.window->SSTab1->setCurrentIndex(1);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(run.window.get()));
  auto* frame = run.Find<QGroupBox>("Frame4");
  ASSERT_NE(frame, nullptr);
  std::vector<QLabel*> labels;
  for (QLabel* l : frame->findChildren<QLabel*>()) {
    if (l->isVisible()) labels.push_back(l);
  }
  // findChildren gives no order by position, so the labels are sorted from top to bottom before
  // their texts are compared with the expected rows.
  std::sort(labels.begin(), labels.end(), [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
  QStringList order;
  for (QLabel* l : labels) order << l->text();
  EXPECT_EQ(order, (QStringList{"INTERFACE TYPE", "RX BAUDRATE", "TX BAUDRATE", "PARITY", "DATA BITS", "HANDSHAKE",
                                "AUTO LINEFEED"}));
  // No gap where the hidden rows were.
  for (std::size_t i = 1; i < labels.size(); ++i) {
    // Measures from the top of one label to the top of the next. With labels 20 pixels high,
    // neighbours must lie less than 60 pixels apart; the limit follows the font instead of being a
    // fixed number of pixels.
    EXPECT_LT(labels[i]->y() - labels[i - 1]->y(), 3 * labels[i]->height()) << order[static_cast<int>(i)].toStdString();
  }
}

}  // namespace
