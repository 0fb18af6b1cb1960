#include "platform/controls.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSignalSpy>

namespace {

TEST(Controls, ArrayMembersAreFoundByName) {
  EXPECT_EQ(Control_Name("ComboCOMM", 3), "ComboCOMM(3)");
  QWidget page;
  std::array<QCheckBox*, 3> boxes{new QCheckBox(&page), new QCheckBox(&page), new QCheckBox(&page)};
  Name_Array(boxes, "Check1", 1);
  EXPECT_EQ(Find_Member<QCheckBox>(&page, "Check1", 3), boxes[2]);
  EXPECT_EQ(Find_Control<QCheckBox>(&page, "Check1(0)"), nullptr);
  EXPECT_EQ(Find_Control<QRadioButton>(&page, "Check1(1)"), nullptr);  // wrong kind
  page.setObjectName("Frame13");
  EXPECT_EQ(Find_Control<QWidget>(&page, "Frame13"), &page);
}

// Two frames on one page, the buttons of the first split over two layout
// rows: each frame is one group, whatever sits in between.
TEST(Controls, OptionButtonsOfOneFrameAreOneGroup) {
  QWidget page;
  auto* frame_a = new QGroupBox(&page);
  auto* row1 = new QWidget(frame_a);
  auto* row2 = new QWidget(frame_a);
  auto* a1 = new QRadioButton(row1);
  auto* a2 = new QRadioButton(row2);
  auto* frame_b = new QGroupBox(frame_a);  // nested: a frame of its own
  auto* b1 = new QRadioButton(frame_b);
  auto* b2 = new QRadioButton(frame_b);
  Make_Option_Groups(&page);

  a1->setChecked(true);
  b1->setChecked(true);
  a2->setChecked(true);
  EXPECT_FALSE(a1->isChecked());
  EXPECT_TRUE(b1->isChecked());
  b2->setChecked(true);
  EXPECT_FALSE(b1->isChecked());
  EXPECT_TRUE(a2->isChecked());

  // Code can clear a group's checked button.
  QSignalSpy toggles(a2, &QRadioButton::toggled);
  Set_Option_Value(a2, false);
  EXPECT_FALSE(a2->isChecked());
  EXPECT_FALSE(a1->isChecked());
  EXPECT_EQ(toggles.size(), 1);
  a1->setChecked(true);
  a2->setChecked(true);
  EXPECT_FALSE(a1->isChecked());  // still exclusive afterwards
}

TEST(Controls, CheckValues) {
  QCheckBox box;
  for (int v : {1, 2, 0, 1}) {
    Set_Check_Value(&box, v);
    EXPECT_EQ(Check_Value(&box), v);
  }
}

}  // namespace
