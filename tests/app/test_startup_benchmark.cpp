// Timings of start-up and of a register pick (offscreen). They are printed,
// not checked, and run by hand:
//   build/bin/app_tests --gtest_also_run_disabled_tests --gtest_filter='Benchmark*'

#include <unistd.h>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <algorithm>
#include <iostream>
#include <vector>

#include "app_fixture.h"
#include "platform/pick_list.h"
#include "registers/register_page.h"

namespace {

// Milliseconds since this process started.
double Process_Age_Ms() {
  QFile stat("/proc/self/stat");
  QFile uptime("/proc/uptime");
  if (!stat.open(QIODevice::ReadOnly) || !uptime.open(QIODevice::ReadOnly)) return -1;
  const QByteArray s = stat.readAll();
  // The program name in parentheses may itself hold spaces or brackets, so the split starts after
  // the last ')'. Index 0 is then the third field of the stat line, which makes index 19 the 22nd:
  // the start time in clock ticks since boot.
  const QList<QByteArray> fields = s.mid(s.lastIndexOf(')') + 2).split(' ');
  if (fields.size() < 20) return -1;
  // Both times count from boot once the ticks are divided by the tick rate. With 100 ticks a
  // second, a start at tick 250000 is 2500 s, and an uptime of 2500.80 s gives an age of 800 ms.
  const double start_s = fields[19].toDouble() / static_cast<double>(sysconf(_SC_CLK_TCK));
  return (uptime.readAll().split(' ').value(0).toDouble() - start_s) * 1000.0;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  // Needs at least one value. Seven values give index 3, the true middle; an even count would give
  // the upper of the two middle values.
  return v[v.size() / 2];
}

TEST(Benchmark, DISABLED_StartupAndRegisterPick) {
  // Must run before the loop, or the age would take in the seven later starts as well.
  const double first_window_age = [] {
    Ui_Recorder ui;
    App_Run run;
    EXPECT_TRUE(run.Start("V1400", "R12"));
    run.window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(run.window.get()));
    return Process_Age_Ms();
  }();

  std::vector<double> startup, pick;
  for (int i = 0; i < 7; ++i) {
    Ui_Recorder ui;
    App_Run run;
    QElapsedTimer t;
    t.start();
    EXPECT_TRUE(run.Start("V1400", "R12"));
    run.window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(run.window.get()));
    startup.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);

    Pick_List* reg = run.window->Register_Select_Page()->ComboReg;
    t.restart();
    // Each round picks another entry in a fresh window, so no round repeats an earlier pick.
    reg->Set_List_Index(1 + i);  // TCPIP, ALOHA, ...
    pick.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    EXPECT_EQ(reg->List_Index(), 1 + i);
  }
  std::cout << "[ figures  ] process start to first window shown: " << first_window_age << " ms\n"
            << "[ figures  ] window built, GENERIC loaded and shown (median of 7): " << Median(startup) << " ms\n"
            << "[ figures  ] register pick, file read to panel shown (median of 7): " << Median(pick) << " ms\n";
  RecordProperty("startup_ms", std::to_string(Median(startup)));
  RecordProperty("pick_ms", std::to_string(Median(pick)));
}

}  // namespace
