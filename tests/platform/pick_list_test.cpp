/*
 * Drives a Pick_List, a kind of combo box, by calls from code, synthetic keys and wheel turns, and
 * counts its currentIndexChanged signals as clicks. Filling is silent and leaves nothing selected,
 * a change of index from code raises one click, and typed characters select nothing while the
 * arrow keys do. Shows and focus changes take effect through events, so these are processed before
 * input is sent.
 */
#include "platform/pick_list.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

class PickListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    box.Fill({"ALPHA", "BETA", "GAMMA", "DELTA"});
    box.show();
    box.setFocus();
    QApplication::processEvents();
  }
  Pick_List box;
};

TEST_F(PickListTest, FillingRaisesNothingAndLeavesNoSelection) {
  QSignalSpy clicks(&box, &QComboBox::currentIndexChanged);
  box.Set_List_Index(2);
  // The pick above raised a click of its own, which must not be counted against Fill and Add_Item.
  clicks.clear();
  box.Fill({"ONE", "TWO"});
  box.Add_Item("THREE");
  EXPECT_EQ(clicks.size(), 0);
  // A plain QComboBox selects its first item when an empty list is filled; here the index has to
  // stay at -1.
  EXPECT_EQ(box.List_Index(), -1);
  EXPECT_EQ(box.count(), 3);
  EXPECT_EQ(box.currentText(), QString());
}

TEST_F(PickListTest, SettingTheIndexFromCode) {
  struct Case {
    int start, set;
    bool accepted;
    int after;
    int raised;  // Clicks raised by the set
  };
  const Case cases[] = {
      {-1, 1, true, 1, 1},                         // a pick from no selection
      {1, 3, true, 3, 1},                          // another item
      {2, 2, true, 2, 0},                          // the selection it has: no Click
      {2, -1, true, -1, 1},                        // -1 clears
      {-1, -1, true, -1, 0}, {2, 4, false, 2, 0},  // no such item: unchanged, nothing raised
      {2, 99, false, 2, 0},  {2, -2, false, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "start " << c.start << " set " << c.set);
    // Set before the spy exists, so that only the second call is counted. The box is shared by all
    // rows, and this also undoes what the row before left.
    box.Set_List_Index(c.start);
    QSignalSpy clicks(&box, &QComboBox::currentIndexChanged);
    EXPECT_EQ(box.Set_List_Index(c.set), c.accepted);
    EXPECT_EQ(box.List_Index(), c.after);
    EXPECT_EQ(clicks.size(), c.raised);
  }
}

TEST_F(PickListTest, TypingChangesNothingButArrowsPick) {
  box.Set_List_Index(0);
  QSignalSpy clicks(&box, &QComboBox::currentIndexChanged);
  // Letters that start other items would select them by keyboard search.
  QTest::keyClicks(&box, "GD b 7?");
  EXPECT_EQ(box.List_Index(), 0);
  EXPECT_EQ(clicks.size(), 0);
  // A character typed with a modifier is still a character.
  for (const Qt::KeyboardModifier modifier : {Qt::ShiftModifier, Qt::AltModifier, Qt::ControlModifier}) {
    QTest::keyClick(&box, 'g', modifier);
    QTest::keyClick(&box, 'D', modifier);
  }
  EXPECT_EQ(box.List_Index(), 0);
  EXPECT_EQ(clicks.size(), 0);

  QTest::keyClick(&box, Qt::Key_Down);
  EXPECT_EQ(box.List_Index(), 1);
  QTest::keyClick(&box, Qt::Key_Down);
  QTest::keyClick(&box, Qt::Key_Up);
  EXPECT_EQ(box.List_Index(), 1);
  // Down, Down, Up goes from 0 through 1 and 2 back to 1, one click for each step.
  EXPECT_EQ(clicks.size(), 3);
}

TEST_F(PickListTest, TypingInTheOpenListChangesNothing) {
  box.Set_List_Index(0);
  box.showPopup();
  QAbstractItemView* list = box.view();
  ASSERT_NE(list, nullptr);
  // The open list is a window of its own, so the keys wait until it is on screen.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
  const QModelIndex before = list->currentIndex();
  QTest::keyClicks(list, "DG");
  QTest::keyClick(list, 'D', Qt::AltModifier);
  EXPECT_EQ(list->currentIndex(), before);
  // Arrows and Enter still pick from the list.
  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(box.List_Index(), 1);
}

TEST_F(PickListTest, WheelTurnsOnlyAFocusedBox) {
  QWidget page;
  auto* layout = new QVBoxLayout(&page);
  auto* wheel_box = new Pick_List(&page);
  auto* other = new Pick_List(&page);
  layout->addWidget(wheel_box);
  layout->addWidget(other);
  wheel_box->Fill({"A", "B", "C"});
  wheel_box->Set_List_Index(0);
  page.show();
  other->setFocus();
  QApplication::processEvents();

  auto turn = [&] {
    // One notch is 120 units, and a negative turn moves a combo box to its next item. The event is
    // sent straight to the box, whichever widget has the focus.
    const QPointF at = wheel_box->rect().center();
    QWheelEvent down(at, wheel_box->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(wheel_box, &down);
  };
  turn();
  EXPECT_EQ(wheel_box->List_Index(), 0);
  // The ignored turn must not take the focus either, or a second turn would change the value.
  EXPECT_FALSE(wheel_box->hasFocus());

  wheel_box->setFocus();
  QApplication::processEvents();
  turn();
  EXPECT_EQ(wheel_box->List_Index(), 1);
}

}  // namespace
