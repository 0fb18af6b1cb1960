#include "platform/input_rules.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <array>
#include <cstdlib>
#include <functional>

namespace {

// A shown window with a page holding a frame of four entry fields, the
// third with the focus and the fourth hidden. A handler on the first
// field's destroyed() does `change` to the others while the page (or only
// the frame) is deleted, so the rules look at sibling lists Qt is emptying.
using Fields = std::array<QLineEdit*, 4>;

void Tear_Down(const std::function<void(Fields&)>& change, bool whole_page) {
  Install_Input_Rules();
  QWidget window;
  window.resize(300, 220);
  auto* page = new QWidget(&window);
  page->setGeometry(0, 0, 300, 220);
  auto* frame = new QWidget(page);
  frame->setGeometry(0, 0, 300, 220);
  Fields fields{};
  for (int i = 0; i < 4; ++i) {
    fields[i] = new QLineEdit(frame);
    fields[i]->setGeometry(10, 10 + 50 * i, 120, 30);
  }
  fields[3]->hide();
  window.show();
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window)) std::_Exit(2);
  fields[2]->setFocus();
  QCoreApplication::processEvents();
  if (QApplication::focusWidget() != fields[2]) std::_Exit(3);
  QObject::connect(fields[0], &QObject::destroyed, [&] { change(fields); });
  if (whole_page) {
    delete page;
  } else {
    delete frame;
  }
  std::_Exit(0);
}

TEST(InputRules, HoldWhileAWidgetTreeIsDeleted) {
  // The rules are the application's for good: each case runs in a process of its own.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const struct {
    const char* what;
    std::function<void(Fields&)> change;
    bool whole_page;
  } cases[] = {
      {"moves a field", [](Fields& f) { f[1]->move(150, 60); }, true},
      {"resizes a field", [](Fields& f) { f[1]->resize(200, 40); }, true},
      {"shows a hidden field", [](Fields& f) { f[3]->show(); }, true},
      {"hides the field with the focus", [](Fields& f) { f[2]->hide(); }, true},
      {"hides the field with the focus (the frame deleted)", [](Fields& f) { f[2]->hide(); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EXIT(Tear_Down(c.change, c.whole_page), ::testing::ExitedWithCode(0), "")
        << "2: the window never became active, 3: the field took no focus";
  }
}

}  // namespace
