// The 54 panels as built: names, lists, design state, groups, placement,
// and that every control a display case names is there.
#include <gtest/gtest.h>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QTest>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "registers/panel_display.h"
#include "test_panel_page.h"

// The position serves as the code, so a missing or extra item would shift every code after it. The
// text need not equal the position: ComboAddress shows "ANY" at 0, and ComboSICOM pads to two
// digits, "01" at 1 but "100" at 100. Nothing is picked here, so a list named in two rows still
// reads -1 the second time.
TEST(RegisterPanels, LongListsHoldTheirCodesAsPositions) {
  struct Row {
    const char* list;
    int count;
    int position;
    const char* text;
  };
  const std::vector<Row> rows = {
      {"ComboAddress", 256, 0, "ANY"},     {"ComboAddress", 256, 255, "255"},
      {"ComboCLARITYEPOS", 256, 0, "ALL"}, {"ComboCLARITYEPOS", 256, 1, "1"},
      {"ComboSICOM", 256, 1, "01"},        {"ComboSICOM", 256, 99, "99"},
      {"ComboSICOM", 256, 100, "100"},     {"ComboTCPIP(0)", 256, 0, "0"},
      {"ComboTCPIP(7)", 256, 192, "192"},  {"ComboNE134", 100, 0, "0"},
      {"ComboNE134", 100, 99, "99"},       {"ComboDeviceADD", 18, 1, "01"},
      {"ComboDeviceADD", 18, 17, "17"},    {"ComboAddr", 17, 16, "16"},
      {"ComboCONSOLEID", 9, 8, "8"},       {"ComboTCI_ID(2)", 10, 9, "9"},
      {"ComboUNI_ID(0)", 10, 0, "0"},      {"ComboDIPMIXED", 0, -1, ""},
      {"ComboTk500(0)", 1, 0, "TK-500"},   {"ComboTEC(0)", 1, 0, "TEC SLIP PRINTER"},
  };
  Panel_Page p;
  for (const Row& row : rows) {
    Pick_List* list = p.page->List(row.list);
    ASSERT_NE(list, nullptr) << row.list;
    EXPECT_EQ(list->count(), row.count) << row.list;
    EXPECT_EQ(list->List_Index(), -1) << row.list << " starts with no pick";
    if (row.position >= 0) {
      EXPECT_EQ(list->itemText(row.position).toStdString(), row.text) << row.list;
    }
  }
}

// Shown reads isHidden, which reports a control's own hidden state and not that of its parents. A
// member therefore counts as shown while its panel is still hidden, which is how both name lists
// can be checked although no panel is visible yet.
TEST(RegisterPanels, DesignStateAndTheMembersEachReleaseShows) {
  struct Row {
    const char* family;
    const char* release;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
  };
  // Several rows sit on either side of a release step: on V1400 SharpOP(26) is hidden at R7 and
  // shown at R11, and IBMOP(7) is hidden at R11 and shown at R12. On V1300 OpSharp(9) is hidden at
  // R23 and shown at R26.
  const std::vector<Row> rows = {
      {"V1400",
       "R12",
       {"SharpOP(26)", "IBMOP(7)", "IBMOP(8)", "POS2000", "BEETLEFrm", "Label82(0)"},
       {"OpSharp(9)", "IBMFrame", "POS5000", "NIXDORFrm", "NCRFrame", "ComboXML", "Label84", "Label85", "OpWEIGHS(0)",
        "JCMOp(0)", "ComboUniFor14R7up", "OpGilbraco(5)", "OpMicros(3)", "OpNCR(5)", "OpRI_QT2(9)", "OpRI_QT2(10)"}},
      {"V1400", "R11", {"SharpOP(26)"}, {"IBMOP(7)", "IBMOP(8)"}},
      {"V1400", "R7", {}, {"SharpOP(26)", "IBMOP(7)"}},
      {"V1300", "R26", {"OpSharp(9)"}, {"OpRI_QT2(10)"}},
      {"V1300", "R23", {}, {"OpSharp(9)"}},
      {"V1310", "R1", {"OpSharp(9)"}, {}},
      {"V1324", "R25", {"OpRI_QT2(10)"}, {"OpSharp(9)"}},
      {"V1334", "R1", {"OpRI_QT2(10)"}, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.family) + " " + row.release);
    Panel_Page p(row.family, row.release);
    EXPECT_TRUE(p.Visible_Panels().empty());
    for (const auto& name : row.shown) EXPECT_TRUE(p.Shown(name)) << name;
    for (const auto& name : row.hidden) EXPECT_FALSE(p.Shown(name)) << name;
    // A re-shown panel keeps what the firmware shows from start-up.
    for (int k = 0; k < 54; ++k) p.page->Reset_Panel(k);
    for (const auto& name : row.shown) EXPECT_TRUE(p.Shown(name)) << name << " after a reset";
  }
}

TEST(RegisterPanels, ControlsCarryTheirNamesAndCaptions) {
  Panel_Page p;
  struct Row {
    const char* name;
    const char* caption;
  };
  // Captions are compared character by character, spaces included: LbTCPIP(0) has two before the
  // colon and LbTCPIP(7) has three.
  const std::vector<Row> rows = {
      {"frmAddress(0)", ""},
      {"frmAddress(21)", "SET IP ADDRESS"},
      {"frmAddress(28)", "SHARP UP600/700 Setting"},
      {"LbTCPIP(0)", "IP  ADDRESS  1  :"},
      {"LbTCPIP(7)", "IP  ADDRESS  1   :"},
      {"LbTCPIP(4)", "IP  ADDRESS  4   :"},
      {"LbTCPIP(11)", "INFORMATION 3  :"},
      {"Label85", "*** MAKE SURE HAVE UART DAUGHTER BOARD INSTALLED ***"},
      {"OpGilbraco(2)", "TCR15G [ OLD FMT ]"},
      {"OpDYWAYE(9)", "TERMINAL 8"},
      {"CASIOOP(34)", "VIDEO SYSTEM"},
      {"SharpOP(2)", "ER-1911/ 1920/1 /1970"},
      {"TEROP(0)", "TERMINAL 1"},
      {"SECUOP", "Security Port"},
      {"Command1", "Show Detail"},
      {"cmdMicros", "SHOW"},
      {"Label46", "Please select Register"},
  };
  for (const Row& row : rows) {
    auto* w = Find_Control<QWidget>(p.window.get(), row.name);
    ASSERT_NE(w, nullptr) << row.name;
    QString text;
    // A widget fits at most one of these three classes, so the casts do not overwrite each other's
    // text; a widget of another kind leaves it empty.
    if (auto* frame = qobject_cast<QGroupBox*>(w)) text = frame->title();
    if (auto* label = qobject_cast<QLabel*>(w)) text = label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) text = button->text();
    EXPECT_EQ(text.toStdString(), row.caption) << row.name;
  }
}

// Checking the second option must uncheck the first when both belong to one choice, and leave it
// alone otherwise. The names do not decide this: POSOP, TEROP, PRNOP and SECUOP form one choice
// under four names, while ICLOP and TEAMOP are separate choices.
TEST(RegisterPanels, OptionsOfOneFrameAreOneChoiceAndNestedFramesTheirOwn) {
  struct Row {
    const char* first;
    const char* second;
    bool exclusive;
  };
  const std::vector<Row> rows = {
      {"OpMicrelec(1)", "OpMicrelec9500(2)", true},
      {"OpMicrelec9500(2)", "OpMicrelec(0)", true},
      {"OpDYWAYE(0)", "OpDYWAYE(9)", true},
      {"POSOP(1)", "TEROP(5)", true},
      {"TEROP(5)", "PRNOP(0)", true},
      {"PRNOP(0)", "SECUOP", true},
      {"SECUOP", "POSOP(0)", true},
      {"ICLOP(1)", "TEAMOP(1)", false},
      {"TEAMOP(0)", "POS50OP(1)", false},
      {"NIXDORF14OP(0)", "BEETLEOp(1)", false},
      {"BEETLEOp(1)", "NIXDORF14OPSelect(0)", false},
      {"NCROP(1)", "JRNLRCPT_SLP_OP(2)", false},
      {"SenOP", "OpDelta(0)", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.first) + " then " + row.second);
    Panel_Page p;
    QRadioButton* a = p.page->Option(row.first);
    QRadioButton* b = p.page->Option(row.second);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    a->setChecked(true);
    b->setChecked(true);
    EXPECT_TRUE(b->isChecked());
    EXPECT_EQ(a->isChecked(), !row.exclusive);
  }
}

TEST(RegisterPanels, PanelsEndAtTheRegisterListsRightEdge) {
  Panel_Page p;
  // Both sides use x plus width; QRect::right() would give one less. Positions are relative to the
  // parent widget, so the comparison needs the list and the panels to lie in the same one.
  const int right = p.page->ComboReg->geometry().x() + p.page->ComboReg->geometry().width();
  for (int k = 0; k < 54; ++k) {
    const QRect g = p.Panel(k)->geometry();
    EXPECT_EQ(g.x() + g.width(), right) << k;
    EXPECT_GE(g.width(), p.Panel(k)->sizeHint().width()) << k;
    EXPECT_GE(g.height(), p.Panel(k)->sizeHint().height()) << k;
  }
  // Twips are 1/1440 inch, 15 to a pixel at 96 dpi, so 4800 is 320 pixels there.
  EXPECT_EQ(p.page->Panel_Twips(18).left, 4800);
  EXPECT_EQ(p.page->Panel_Twips(42).left, 5640);
  EXPECT_EQ(p.page->Panel_Twips(49).left, 3720);
  EXPECT_EQ(p.page->Panel_Twips(15).top, 2340);
  EXPECT_EQ(p.page->Panel_Twips(0).top, 2400);
  // "E90" is drawn above "E9010".
  p.window->show();
  QApplication::processEvents();
  p.Panel(4)->show();
  // Qt puts off laying out a hidden widget, so the window and the panel are shown first and the
  // layout is then run at once. Before that the two y values would not be settled.
  p.Panel(4)->layout()->activate();
  EXPECT_LT(p.page->Option("OpEDA", 1)->y(), p.page->Option("OpEDA", 0)->y());
}

// Every control a display case names lies in a panel of that case and has
// the member the step needs, so a transcription slip in a table cannot hide.
TEST(RegisterPanels, EveryControlADisplayCaseNamesExistsInItsPanels) {
  for (const char* family : {"V1400", "V1300", "V1310", "V1324", "V1334"}) {
    Panel_Page p(family, family == std::string("V1400") ? "R12" : "R1");
    const Family_Block* block = p.page->Block_For(family);
    if (block == nullptr) continue;
    for (const Panel_Case& c : block->cases) {
      SCOPED_TRACE(std::string(family) + " " + c.type_name);
      EXPECT_NE(c.entry, nullptr);
      // The panels that the case's own steps name. A control is accepted only if the panel that
      // holds it is among them; otherwise the step would act on a panel the case does not name.
      const std::vector<int> panels = Panels_Named(c.steps);
      for (int k : panels) EXPECT_TRUE(k >= 0 && k < 54) << k;
      auto in_case_panel = [&](const std::string& name) {
        const int k = p.page->Panel_Of(name);
        return std::find(panels.begin(), panels.end(), k) != panels.end();
      };
      For_Each_Step(c.steps, [&](const Step& step) {
        switch (step.kind) {
          case Step_Kind::Select_Option: {
            const int count = p.page->Member_Count(step.control);
            EXPECT_GT(count, 0) << step.control;
            // Only a fixed number can be bounded here; other sources get their value at run time.
            // Members count from 0, so with 10 members the highest fixed value is 9.
            if (step.value.source == Value_Source::Fixed) {
              EXPECT_LT(step.value.number, count) << step.control;
            }
            EXPECT_NE(p.page->Option(step.control, 0), nullptr) << step.control;
            // Member 0 stands for the whole group in the panel check.
            EXPECT_TRUE(in_case_panel(Control_Name_Of(step.control, 0))) << step.control;
            break;
          }
          case Step_Kind::Select_Single:
            EXPECT_NE(p.page->Option(step.control), nullptr) << step.control;
            EXPECT_TRUE(in_case_panel(step.control)) << step.control;
            break;
          case Step_Kind::Select_Item:
          case Step_Kind::Fill_List: {
            Pick_List* list = p.page->List(step.control);
            // Inside the lambda a failed ASSERT ends only this call, so the steps that follow are
            // still checked.
            ASSERT_NE(list, nullptr) << step.control;
            EXPECT_TRUE(in_case_panel(step.control)) << step.control;
            if (step.kind == Step_Kind::Select_Item && step.value.source == Value_Source::Fixed) {
              const Ctl_Decl* decl = p.page->Design_Of(step.control);
              // A list without design items gives no count to hold the fixed position against, so
              // it is passed over.
              if (decl != nullptr && !decl->items.empty()) {
                EXPECT_LT(step.value.number, static_cast<int>(decl->items.size())) << step.control;
              }
            }
            if (step.kind == Step_Kind::Select_Item && step.value.source == Value_Source::M_Bit) {
              EXPECT_GE(list->count(), 2) << step.control;
            }
            break;
          }
          case Step_Kind::Set_Caption:
          case Step_Kind::Show_Control:
          case Step_Kind::Hide_Control:
            EXPECT_NE(p.page->Control(step.control), nullptr) << step.control;
            EXPECT_TRUE(in_case_panel(step.control)) << step.control;
            break;
          case Step_Kind::Write_Setting: EXPECT_NE(step.field, nullptr); break;
          default: break;
        }
      });
    }
  }
}

// Every option, list and button of the panels runs a handler when picked,
// except the two single options that store nothing.
TEST(RegisterPanels, EveryInputControlHasItsClickHandler) {
  Panel_Page p;
  // These two are checked the other way round: a handler on either of them fails the test as well.
  const std::vector<std::string> without = {"EASYOP", "SenOP"};
  for (const Panel_Decl& panel : Register_Panels()) {
    // Held in a std::function so that the lambda can call itself for nested controls.
    std::function<void(const std::vector<Ctl_Decl>&)> walk = [&](const std::vector<Ctl_Decl>& controls) {
      for (const Ctl_Decl& c : controls) {
        // The children come before the kind test, or the continue for a frame would skip the
        // options inside it.
        walk(c.children);
        if (c.kind == Ctl_Kind::Label || c.kind == Ctl_Kind::Frame) continue;
        const bool none = std::find(without.begin(), without.end(), c.base) != without.end();
        // Handlers are looked up by base name, so one entry serves all members of a group, while
        // the message gives the name of the single control.
        EXPECT_EQ(p.page->Has_Handler(c.base), !none) << "frmAddress(" << panel.index << ") " << c.Name();
      }
    };
    walk(panel.controls);
  }
}
