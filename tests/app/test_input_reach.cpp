// Keys, clicks and the focus reach only what the user sees: controls that
// share a place, Tab walks over the pages and panels, and what the window
// holds without clipping.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "editor/exception_page.h"
#include "editor/time_page.h"
#include "platform/caption_label.h"
#include "platform/input_rules.h"
#include "platform/pick_list.h"
#include "registers/micros_dialog.h"
#include "registers/register_page.h"
#include "registers/sub_menu_dialog.h"
#include "shown_window_fixture.h"

namespace {

// Every stop of a walk is shown and on top at its place.
void Expect_Walk_On_Top(const std::vector<QWidget*>& stops, const std::string& where) {
  EXPECT_FALSE(stops.empty()) << where;
  for (QWidget* stop : stops) EXPECT_TRUE(On_Top(stop)) << where << ": Tab stopped on " << Name(stop);
}

// Two controls at one place: `under` is covered by `over`, or hidden while
// `over` is shown where it lies.
struct Place_Pair {
  const char* family;
  std::vector<const char*> releases;
  int tab;
  const char* register_type;  // nullptr: none to pick
  std::function<void(Shown_Window&)> setup;
  const char* under;
  const char* over;
};

void Select(Shown_Window& s, const char* name, int item) {
  if (auto* list = qobject_cast<Pick_List*>(s.Control(name))) list->Set_List_Index(item);
  s.Settle();
}
void Check(Shown_Window& s, const char* name) {
  if (auto* option = qobject_cast<QRadioButton*>(s.Control(name))) option->setChecked(true);
  s.Settle();
}

const std::vector<const char*> V1400_All = {"R1", "R2", "R4", "R6", "R7", "R11", "R12"};
const std::vector<const char*> V1400_R7_Up = {"R7", "R11", "R12"};

const std::vector<Place_Pair>& Place_Pairs() {
  static const std::vector<Place_Pair> pairs = {
      // The communication page's placeholders, with the network TYPE "OFF".
      {"V1400", V1400_All, 1, nullptr, [](Shown_Window& s) { Select(s, "ComboCOMM(9)", 0); }, "ComboCOMM(7)",
       "ComboNone(0)"},
      {"V1400", V1400_All, 1, nullptr, [](Shown_Window& s) { Select(s, "ComboCOMM(9)", 0); }, "ComboCOMM(10)",
       "ComboNone(1)"},
      {"V1400", V1400_All, 1, nullptr, [](Shown_Window& s) { Select(s, "ComboCOMM(9)", 0); }, "ComboCOMM(11)",
       "ComboNone(2)"},
      // The register panels' controls that share a place.
      {"V1400", V1400_R7_Up, 0, "MERIT", nullptr, "ComboUni", "ComboUniFor14R7up"},
      {"V1400", V1400_R7_Up, 0, "IBM", [](Shown_Window& s) { Check(s, "IBMOP(0)"); }, "RDSCombo", "IBMCombo"},
      {"V1400", V1400_R7_Up, 0, "IBM", [](Shown_Window& s) { Check(s, "IBMOP(4)"); }, "IBMCombo", "RDSCombo"},
      {"V1400", {"R12"}, 0, "IBM", [](Shown_Window& s) { Check(s, "IBMOP(8)"); }, "IBMCombo", "Combo4610TF6"},
      {"V1400", V1400_R7_Up, 0, "ICL", [](Shown_Window& s) { Check(s, "ICLOP(0)"); }, "POS50OP(0)", "POS2000"},
      {"V1400", V1400_R7_Up, 0, "ICL", [](Shown_Window& s) { Check(s, "ICLOP(1)"); }, "TEAMOP(0)", "POS5000"},
      {"V1400", V1400_R7_Up, 0, "NIXDORF", [](Shown_Window& s) { Check(s, "NIXDORF14OP(0)"); }, "NIXDORF14OPSelect(0)",
       "BEETLEFrm"},
      {"V1400", V1400_R7_Up, 0, "NIXDORF", [](Shown_Window& s) { Check(s, "NIXDORF14OP(1)"); }, "BEETLEOp(0)",
       "NIXDORFrm"},
      // The SET TIME day lists lie on one another.
      {"V1400",
       {"R12"},
       6,
       nullptr,
       [](Shown_Window& s) {
         s.w->Time_Language_Page()->Clock()->CheckTD->setChecked(false);
         Select(s, "ComboYear", 25);
         Select(s, "ComboMonth", 1);
       },
       "ComboDay(3)",
       "ComboDay(0)"},
  };
  return pairs;
}

// The keys, the wheel and a letter, straight at the control underneath.
void Send_Every_Input(QWidget* under) {
  for (Qt::Key key :
       {Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_A}) {
    QTest::keyClick(under, key);
  }
  const QPointF at = QPointF(under->rect().center());
  QWheelEvent wheel(at, under->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(under, &wheel);
}

// The place the two share, in the window: where the shown one lies.
QPoint Shared_Place(QWidget* over) { return over->mapTo(over->window(), over->rect().center()); }

void Close_Popup() {
  if (QWidget* popup = QApplication::activePopupWidget()) popup->hide();
  QCoreApplication::processEvents();
}

}  // namespace

// Reached three ways (holding the focus as it is covered or hidden, by a
// Tab walk, by a click at its place), the control underneath never keeps
// the focus, and no key, wheel or letter changes the settings through it.
TEST(InputReach, ControlsThatShareAPlaceTakeInputOnlyOnTop) {
  struct Release_Run {
    std::string family, release;
  };
  std::vector<Release_Run> releases;
  for (const Place_Pair& p : Place_Pairs()) {
    for (const char* r : p.releases) {
      bool known = false;
      for (const auto& k : releases) known = known || (k.family == p.family && k.release == r);
      if (!known) releases.push_back({p.family, r});
    }
  }
  for (const Release_Run& rel : releases) {
    Shown_Window s;
    ASSERT_TRUE(s.Start(rel.family.c_str(), rel.release.c_str()));
    for (const Place_Pair& p : Place_Pairs()) {
      bool here = p.family == rel.family;
      bool in_release = false;
      for (const char* r : p.releases) in_release = in_release || rel.release == r;
      if (!here || !in_release) continue;
      const std::string where = rel.family + rel.release + " " + p.under + " under " + p.over;
      SCOPED_TRACE(where);
      s.Page(p.tab);
      if (p.register_type != nullptr) {
        ASSERT_TRUE(s.Pick_Register(p.register_type));
      }
      if (p.setup) p.setup(s);
      QWidget* under = s.Control(p.under);
      QWidget* over = s.Control(p.over);
      ASSERT_NE(under, nullptr);
      ASSERT_NE(over, nullptr);
      ASSERT_TRUE(over->isVisible());
      ASSERT_FALSE(On_Top(under));
      const std::string image = Image(s.run);

      // Holding the focus when the control at its place appears.
      const bool under_hidden = under->isHidden() || !under->isVisible();
      QWidget* hidden_frame = under;
      while (hidden_frame != nullptr && !hidden_frame->isHidden()) hidden_frame = hidden_frame->parentWidget();
      over->hide();
      if (hidden_frame != nullptr) hidden_frame->show();
      s.Settle();
      under->setFocus(Qt::OtherFocusReason);
      s.Settle();
      EXPECT_EQ(QApplication::focusWidget(), under);
      over->show();
      if (under_hidden && hidden_frame != nullptr) hidden_frame->hide();
      s.Settle();
      QWidget* focus = QApplication::focusWidget();
      EXPECT_NE(focus, under);
      EXPECT_TRUE(On_Top(focus)) << "focus on " << Name(focus);
      EXPECT_TRUE(focus == over || over->isAncestorOf(focus)) << "focus on " << Name(focus);
      Send_Every_Input(under);
      EXPECT_EQ(Image(s.run), image) << "after holding the focus";

      // By a Tab walk over the page.
      const std::vector<QWidget*> stops = s.Tab_Walk(s.w->SSTab1->currentWidget());
      for (QWidget* stop : stops)
        EXPECT_TRUE(stop != under && !under->isAncestorOf(stop)) << "Tab stopped on " << Name(stop);
      Expect_Walk_On_Top(stops, where);
      Send_Every_Input(under);
      EXPECT_EQ(Image(s.run), image) << "after a Tab walk";

      // By a click at its place.
      QTest::mouseClick(s.w->windowHandle(), Qt::LeftButton, Qt::NoModifier, Shared_Place(over));
      Close_Popup();
      focus = QApplication::focusWidget();
      EXPECT_NE(focus, under);
      EXPECT_TRUE(On_Top(focus)) << "focus on " << Name(focus);
      Send_Every_Input(under);
      EXPECT_EQ(Image(s.run), image) << "after a click";
    }
  }
}

// A Tab walk over every page, and over the register page with each type's
// panel shown, stops only on controls that are shown and on top.
TEST(InputReach, TabWalksStopOnlyOnShownTopmostControls) {
  const struct {
    const char* version;
    const char* release;
  } releases[] = {{"V1300", "R23"}, {"V1334", "R1"}, {"V1400", "R12"}};
  for (const auto& r : releases) {
    Shown_Window s;
    ASSERT_TRUE(s.Start(r.version, r.release));
    const std::string pair = std::string(r.version) + r.release;
    for (int tab = 1; tab < 7; ++tab) {
      s.Page(tab);
      Expect_Walk_On_Top(s.Tab_Walk(s.w->SSTab1->currentWidget()), pair + " page " + std::to_string(tab));
    }
    s.Page(0);
    const Register_List list = s.run.state.register_list;
    for (const std::string& type : list) {
      ASSERT_TRUE(s.Pick_Register(type));
      Expect_Walk_On_Top(s.Tab_Walk(s.w->SSTab1->currentWidget()), pair + " " + type);
    }
  }
}
