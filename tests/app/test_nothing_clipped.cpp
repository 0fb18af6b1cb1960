// Nothing the window shows is cut off: the register panels of every release
// and type, and the labels that hold a 40-character text.
#include <QFontMetrics>
#include <QGroupBox>
#include <QTabWidget>
#include <algorithm>

#include "editor/alarm_page.h"
#include "editor/exception_page.h"
#include "editor/time_page.h"
#include "platform/caption_label.h"
#include "shown_window_fixture.h"

namespace {

// Looks for cut-off content by measuring live widgets in a shown window. One test starts a window
// for each family and release in this table, picks each register type and compares the panels'
// rectangles with the page around them. The other fills three labels with their widest possible
// text and compares width with need. Both let the window lay itself out before measuring, since
// sizes are valid only then.
const struct {
  const char* family;
  std::vector<const char*> releases;
} Version_Menu[] = {
    {"V1400", {"R1", "R2", "R4", "R6", "R7", "R11", "R12"}},
    {"V1300", {"R14", "R15", "R16", "R17", "R18", "R19", "R20", "R21", "R23", "R26", "R27"}},
    {"V1324", {"R17", "R18", "R19", "R20", "R21", "R23", "R24", "R25", "R26"}},
    {"V1310", {"R1"}},
    {"V1334", {"R1"}},
    {"V1410", {"R1"}},
};

// Gives position, then size: a rectangle at 8,16 that is 200 wide and 100 high reads "8,16
// 200x100".
std::string Text_Of(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height());
}

}  // namespace

TEST(NothingClipped, EveryShownPanelLiesWhollyInsideTheRegisterPage) {
  for (const auto& family : Version_Menu) {
    for (const char* release : family.releases) {
      Shown_Window s;
      ASSERT_TRUE(s.Start(family.family, release));
      s.Page(0);
      Register_Page* page = s.w->Register_Select_Page();
      QWidget* tab = s.w->SSTab1->currentWidget();
      // A copy, so the loop does not run over the state that each pick works on.
      const Register_List list = s.run.state.register_list;
      for (const std::string& type : list) {
        ASSERT_TRUE(s.Pick_Register(type));
        const std::string where = std::string(family.family) + release + " " + type;
        // geometry() is relative to the parent, so it is held against the rect() of the widget
        // around it.
        EXPECT_TRUE(tab->rect().contains(page->geometry())) << where << ": page " << Text_Of(page->geometry());
        for (QGroupBox* panel : page->frmAddress) {
          // Panels that the picked type does not show may lie anywhere.
          if (!panel->isVisible()) continue;
          EXPECT_TRUE(page->rect().contains(panel->geometry()))
              << where << ": " << Name(panel) << " " << Text_Of(panel->geometry()) << " in page "
              << Text_Of(page->rect());
        }
      }
    }
  }
}

TEST(NothingClipped, TextLabelsHoldFortyOfTheWidestCharacters) {
  Shown_Window s;
  ASSERT_TRUE(s.Start("V1400", "R12"));
  const struct {
    int tab;
    Caption_Label* label;
  } labels[] = {
      {4, s.w->Exception_Report_Page()->TextException},
      {2, s.w->Alarm_Outputs_Page()->TextTrigger},
      {5, s.w->Time_Language_Page()->Title_Text},
  };
  for (const auto& l : labels) {
    s.Page(l.tab);
    // Each of the widest single-byte characters a caption can hold.
    const QFontMetrics metrics = l.label->fontMetrics();
    int most = 0;
    // Leaves out the control codes 0x7F to 0x9F.
    auto printable = [](int code) { return code < 0x7F || code >= 0xA0; };
    for (int code = 0x20; code <= 0xFF; ++code) {
      if (printable(code)) most = std::max(most, metrics.horizontalAdvance(QChar(code)));
    }
    int checked = 0;
    for (int code = 0x20; code <= 0xFF; ++code) {
      // The first pass found the greatest width; this one tries each character that reaches it,
      // ties included.
      if (!printable(code) || metrics.horizontalAdvance(QChar(code)) < most) continue;
      ++checked;
      l.label->Set_Caption(QString(40, QChar(code)));
      s.Settle();
      EXPECT_GE(l.label->width(), l.label->sizeHint().width()) << Name(l.label) << " with 40 of " << code;
    }
    // Guards against a loop that skipped every character and so proved nothing.
    EXPECT_GT(checked, 0);
  }
}
