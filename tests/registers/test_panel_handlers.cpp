// Model option handlers: a pick stores the two hex digits of its code into
// its own setting and nothing else; typing changes nothing; "Show Detail"
// acts on the checked model.
#include <gtest/gtest.h>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

#include "registers/model_handlers.h"
#include "test_panel_page.h"

// One pick and the single setting it should change. A negative pick sends the test to the radio
// option named by control; zero or more is a position in the list of that name. A null setting
// equals no watched field, so such a row expects all six to keep their marker and its hex goes
// unused.
struct Pick_Row {
  const char* control;  // option member or list
  int pick;             // list position (options: -1, the member is the code)
  std::string Settings_Model::*setting;
  const char* hex;
};

// The comparison looks at these fields and no others. A row whose setting is not listed here would
// never have its hex checked, so a new setting in the rows needs an entry here too.
static constexpr std::string Settings_Model::*Watched[] = {
    &Settings_Model::REGTYPE_MINOR, &Settings_Model::Register_Sub_Option, &Settings_Model::Register_Model_Byte_2,
    &Settings_Model::UNITADDR,      &Settings_Model::DV_ADDRIND_BAK,      &Settings_Model::GTITLE_NF_BAK,
};

// The marker must differ from every hex in the rows: a pick of position 170 would store "AA" and
// look the same as no store at all.
static void Mark_Watched(Settings_Model& model) {
  for (auto field : Watched) model.*field = "AA";
}

TEST(ModelOptionHandlers, PickStoresItsCodeInItsOwnSettingOnly) {
  // The number in an option's name is its code in decimal: GELLEROP(16) stores "10" and SamOP(13)
  // stores "0D". List positions are converted the same way, so 200 gives "C8", which is 12 * 16 +
  // 8.
  const std::vector<Pick_Row> rows = {
      {"OpDelta(2)", -1, &Settings_Model::REGTYPE_MINOR, "02"},
      {"OpEDA(0)", -1, &Settings_Model::REGTYPE_MINOR, "00"},
      {"OpNCR(6)", -1, &Settings_Model::REGTYPE_MINOR, "06"},
      {"OpNUCP(1)", -1, &Settings_Model::REGTYPE_MINOR, "01"},
      {"OpWEIGHS(8)", -1, &Settings_Model::REGTYPE_MINOR, "08"},
      {"GELLEROP(16)", -1, &Settings_Model::REGTYPE_MINOR, "10"},
      {"SamOP(13)", -1, &Settings_Model::REGTYPE_MINOR, "0D"},
      {"OpPoleDisplay(1)", -1, &Settings_Model::REGTYPE_MINOR, "01"},
      {"TEAMPOSOP(1)", -1, &Settings_Model::Register_Sub_Option, "01"},
      {"POS50OP(1)", -1, &Settings_Model::Register_Sub_Option, "01"},
      {"JRNLRCPT_SLP_OP(2)", -1, &Settings_Model::Register_Sub_Option, "02"},
      {"NIXDORF14OPSelect(1)", -1, &Settings_Model::Register_Sub_Option, "01"},
      {"ComboAddress", 0, &Settings_Model::REGTYPE_MINOR, "00"},
      {"ComboAddress", 255, &Settings_Model::REGTYPE_MINOR, "FF"},
      {"ComboDeviceADD", 17, &Settings_Model::REGTYPE_MINOR, "11"},
      {"ComboAddr", 16, &Settings_Model::REGTYPE_MINOR, "10"},
      {"ComboNE134", 99, &Settings_Model::REGTYPE_MINOR, "63"},
      {"ComboUni", 1, &Settings_Model::REGTYPE_MINOR, "01"},
      {"ComboXML", 1, &Settings_Model::Register_Sub_Option, "01"},
      {"ComboUniFor14R7up", 1, &Settings_Model::Register_Sub_Option, "01"},
      {"Combo1", 1, &Settings_Model::Register_Sub_Option, "01"},
      {"IBMCombo", 2, &Settings_Model::Register_Sub_Option, "02"},
      {"Combo4610TF6", 1, &Settings_Model::Register_Sub_Option, "01"},
      {"ST6105C", 1, &Settings_Model::Register_Sub_Option, "01"},
      {"ComboDeviceGas", 2, &Settings_Model::GTITLE_NF_BAK, "02"},
      {"ComboCONSOLEID", 8, &Settings_Model::DV_ADDRIND_BAK, "08"},
      {"ComboCLARITYEPOS", 0, &Settings_Model::UNITADDR, "00"},
      {"ComboCLARITYEPOS", 200, &Settings_Model::UNITADDR, "C8"},
      {"OpBEETLE(1)", -1, &Settings_Model::REGTYPE_MINOR, "01"},
      {"OpSun(1)", -1, &Settings_Model::REGTYPE_MINOR, "01"},
      {"OpVerifone(3)", -1, &Settings_Model::REGTYPE_MINOR, "03"},
      {"OpA410(3)", -1, &Settings_Model::REGTYPE_MINOR, "03"},
      {"BleepOP(1)", -1, &Settings_Model::REGTYPE_MINOR, "01"},
      {"DIGIOP(3)", -1, &Settings_Model::REGTYPE_MINOR, "03"},
      {"FUJIOP(1)", -1, &Settings_Model::REGTYPE_MINOR, "01"},
      {"JCMOp(3)", -1, &Settings_Model::REGTYPE_MINOR, "03"},
      {"OpVWEIGHBRIDGE(1)", -1, &Settings_Model::REGTYPE_MINOR, "01"},
      {"TEAMOP(1)", -1, &Settings_Model::Register_Sub_Option, "01"},
      {"BEETLEOp(1)", -1, &Settings_Model::Register_Sub_Option, "01"},
      {"ComboDisplay", 1, &Settings_Model::REGTYPE_MINOR, "01"},
      {"RDSCombo", 1, &Settings_Model::Register_Sub_Option, "01"},
      // The single options of panels 37 and 50 store nothing.
      {"EASYOP", -1, nullptr, ""},
      {"SenOP", -1, nullptr, ""},
  };
  // Each row builds its own page, so no pick carries over into the next. A failed ASSERT leaves
  // the whole test and later rows do not run; a failed EXPECT lets them go on.
  for (const Pick_Row& row : rows) {
    SCOPED_TRACE(std::string(row.control) + " " + std::to_string(row.pick));
    Panel_Page p;
    Mark_Watched(p.model);
    if (row.pick < 0) {
      QRadioButton* option = p.page->Option(row.control);
      ASSERT_NE(option, nullptr);
      QTest::mouseClick(option, Qt::LeftButton);
      // Without this check a click that missed the button would pass for the rows that expect
      // nothing to be stored.
      ASSERT_TRUE(option->isChecked());
    } else {
      Pick_List* list = p.page->List(row.control);
      ASSERT_NE(list, nullptr);
      ASSERT_TRUE(list->Set_List_Index(row.pick));
    }
    for (auto field : Watched)
      EXPECT_EQ(p.model.*field, field == row.setting ? std::string(row.hex) : std::string("AA"));
  }
}

TEST(ModelOptionHandlers, EveryBindingNamesAPanelControl) {
  Panel_Page p;
  for (const Model_Binding& b : Model_Bindings()) {
    EXPECT_GT(p.page->Member_Count(b.control), 0) << b.control;
    EXPECT_TRUE(p.page->Has_Handler(b.control)) << b.control;
  }
  // A guard with 0 members stands for one list looked up by name alone; otherwise members 0 to
  // members - 1 must each exist.
  for (const List_Guard& g : List_Guards()) {
    if (g.members == 0) {
      EXPECT_NE(p.page->List(g.box), nullptr) << g.guard;
    } else {
      for (int i = 0; i < g.members; ++i) EXPECT_NE(p.page->List(g.box, i), nullptr) << g.guard << " " << i;
    }
  }
}

TEST(ModelOptionHandlers, TypingIntoAGuardedListChangesNothing) {
  Panel_Page p;
  for (const List_Guard& g : List_Guards()) {
    const int members = g.members == 0 ? 1 : g.members;
    for (int i = 0; i < members; ++i) {
      Pick_List* box = p.page->List(g.box, g.members == 0 ? -1 : i);
      ASSERT_NE(box, nullptr) << g.guard;
      // The last item, so a typed digit that jumped to an earlier entry would show. An empty list
      // gives -1 and must stay there.
      const int picked = box->count() - 1;
      box->Set_List_Index(picked);
      // The marker goes in after the pick, because the pick itself may store a code. From here on
      // only the typing can change a field.
      Mark_Watched(p.model);
      QTest::keyClicks(box, "12");
      EXPECT_EQ(box->List_Index(), picked) << g.guard;
      EXPECT_FALSE(box->isEditable()) << g.guard;
      for (auto field : Watched) EXPECT_EQ(p.model.*field, "AA") << g.guard;
    }
  }
}

// A recorder is set as the SharpOP handler, and the order of its calls is the result: checking
// member 26 gives one 26, the button gives another, and the same follows for 3. The last 3 shows
// that the button follows the current check rather than the first one.
TEST(ModelOptionHandlers, ShowDetailActsOnTheCheckedModelOnly) {
  Panel_Page p;
  std::vector<int> clicks;
  p.page->Set_Handler("SharpOP", [&clicks](int Index) { clicks.push_back(Index); });
  auto* button = qobject_cast<QPushButton*>(p.page->Control("SharpCom"));
  ASSERT_NE(button, nullptr);
  button->click();  // nothing checked: nothing happens
  EXPECT_TRUE(clicks.empty());
  p.page->Option("SharpOP", 26)->setChecked(true);
  button->click();
  p.page->Option("SharpOP", 3)->setChecked(true);
  button->click();
  EXPECT_EQ(clicks, (std::vector<int>{26, 26, 3, 3}));
}
