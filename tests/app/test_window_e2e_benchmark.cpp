// What the tool costs while it waits: the window idle with no port, and a
// link holding access with the keep-alive running at its real pace. Run by
// hand (it takes about 20 s and needs a quiet machine):
//   build/bin/app_tests --gtest_also_run_disabled_tests --gtest_filter='Window_E2E_Benchmark*'

#include <QEventLoop>
#include <QTimer>
#include <ctime>

#include "link/qt_link_clock.h"
#include "test_window_e2e_fixture.h"

namespace {

double Cpu_Seconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Share of one core used while the event loop runs for `ms`.
double Cpu_Percent(int ms) {
  const double before = Cpu_Seconds();
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
  return (Cpu_Seconds() - before) * 100.0 * 1000.0 / ms;
}

}  // namespace

TEST(WindowE2EBenchmark, DISABLED_IdleAndWithAccessHeldTheToolUsesASliverOfOneCore) {
  Window_Run run;
  ASSERT_TRUE(run.Start(std::make_unique<Qt_Link_Clock>()));
  // As the window starts: on its first page.
  run.window->SSTab1->setCurrentIndex(0);
  Cpu_Percent(500);  // let start-up settle
  const double idle = Cpu_Percent(3000);
  run.window->SSTab1->setCurrentIndex(6);
  Cpu_Percent(500);  // the page's first layout and paint
  const double idle_remote = Cpu_Percent(3000);

  ASSERT_TRUE(run.Connect());
  ASSERT_TRUE(run.Remote());
  const int enq = run.box.Enq_Count();
  // Whole keep-alive cycles (an ENQ every 6 s with a box that answers),
  // on the REMOTE page and then on the first page.
  const double held_remote = Cpu_Percent(6000);
  run.window->SSTab1->setCurrentIndex(0);
  Cpu_Percent(500);
  const double held = Cpu_Percent(6000);
  EXPECT_GE(run.box.Enq_Count(), enq + 2);
  EXPECT_TRUE(run.state.link.Remote_Access);

  std::printf(
      "[ figures  ] %% of one core, first page / REMOTE page: idle, no port %.3f / %.3f; "
      "port open, access held %.3f / %.3f\n",
      idle, idle_remote, held, held_remote);
  RecordProperty("idle_cpu_percent", std::to_string(idle));
  RecordProperty("idle_remote_page_cpu_percent", std::to_string(idle_remote));
  RecordProperty("access_held_cpu_percent", std::to_string(held));
  RecordProperty("access_held_remote_page_cpu_percent", std::to_string(held_remote));
  // The simulated box runs in this process too, so these are upper bounds.
  EXPECT_LT(idle, 0.5);
  EXPECT_LT(held, 1.0);
}
