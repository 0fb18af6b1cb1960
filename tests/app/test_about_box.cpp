// The About box: its texts, how it closes, and the system information button.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>

#include "app/about_box.h"
#include "platform/launcher.h"
#include "platform/ui_recorder.h"
#include "platform/window_lock.h"

namespace {

struct Main_Window {
  QWidget window;
  Main_Window() { window.show(); }
};

// Objects passed to deleteLater are destroyed by a DeferredDelete event, which the event loop
// would normally deliver. No loop runs between the steps of a test, so the events are delivered
// here by hand; the null receiver means those of all objects.
void Flush_Deletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

TEST(AboutBox, ShowsItsFixedTextsAndHoldsTheMainWindow) {
  Main_Window main;
  QPointer<frmAbout> box = frmAbout::Open(&main.window);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->windowTitle(), "ORX-Pro PC Software");
  EXPECT_EQ(box->Label3->text(), "ORX-Pro PC Software");
  EXPECT_EQ(box->findChild<QLabel*>("Label2(1)")->text(), "Version 2.16");
  EXPECT_EQ(box->findChild<QLabel*>("Label2(0)")->text(), "(Dec 14 , 2011)");
  EXPECT_EQ(box->OkayAbout->text(), "OK");
  EXPECT_EQ(box->SysteminfoAbout->text(), "System Info");
  EXPECT_TRUE(box->isWindow());
  EXPECT_FALSE(main.window.isEnabled());
  EXPECT_TRUE(box->isEnabled());
  box->close();
  Flush_Deletes();
}

// OK, a click on an empty part and the close button close the box and give
// the main window back; a click on a label or a picture does nothing.
TEST(AboutBox, ClosesOnOKOrAnEmptyPartNotOnALabel) {
  enum class How { Ok, Empty_Part, Close_Button };
  for (How how : {How::Ok, How::Empty_Part, How::Close_Button}) {
    SCOPED_TRACE(static_cast<int>(how));
    Main_Window main;
    QPointer<frmAbout> box = frmAbout::Open(&main.window);
    ASSERT_TRUE(box);
    // One box takes all six clicks in turn, so a close caused by any of them shows in the checks
    // after the loop.
    for (QWidget* w : std::initializer_list<QWidget*>{box->Label3, box->Label2_0, box->Label2_1, box->Image2,
                                                      box->Image3, box->Image4}) {
      QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    // Must come before the check: a box that had closed itself would still be reachable through
    // the pointer until its deletion is delivered.
    Flush_Deletes();
    ASSERT_TRUE(box) << "closed by a click on a label";
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(main.window.isEnabled());

    switch (how) {
      case How::Ok: QTest::mouseClick(box->OkayAbout, Qt::LeftButton); break;
      case How::Empty_Part: QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(3, 3)); break;
      case How::Close_Button: box->close(); break;
    }
    Flush_Deletes();
    // Null shows that the box was destroyed and not merely hidden.
    EXPECT_FALSE(box);
    EXPECT_TRUE(main.window.isEnabled());
    EXPECT_EQ(frmAbout::Find(&main.window), nullptr);
  }
}

TEST(AboutBox, TheNextAboutMakesAFreshBox) {
  Main_Window main;
  QPointer<frmAbout> first = frmAbout::Open(&main.window);
  // While a box is up, Open hands back that same box instead of stacking a second one over the
  // window.
  EXPECT_EQ(frmAbout::Open(&main.window), first.data());
  first->close();
  Flush_Deletes();
  QPointer<frmAbout> second = frmAbout::Open(&main.window);
  ASSERT_TRUE(second);
  // The cleared pointer is the proof that the first box is gone. Comparing addresses would prove
  // nothing, since a new box may be allocated where the old one was.
  EXPECT_FALSE(first);
  EXPECT_FALSE(main.window.isEnabled());
  second->close();
  Flush_Deletes();
}

// With another dialog over the main window too, the window comes back only
// when the last of the two closes, whichever that is.
TEST(AboutBox, SharesTheMainWindowWithAnotherDialog) {
  for (bool about_closes_first : {true, false}) {
    SCOPED_TRACE(about_closes_first ? "About closes first" : "the other dialog closes first");
    Main_Window main;
    Main_Window_Lock other;
    // A second, independent hold on the same window, as another open dialog would have.
    other.Hold(&main.window);
    QPointer<frmAbout> box = frmAbout::Open(&main.window);
    ASSERT_TRUE(box);
    if (about_closes_first) {
      box->close();
      Flush_Deletes();
      EXPECT_FALSE(main.window.isEnabled());
      other.Release();
    } else {
      other.Release();
      EXPECT_FALSE(main.window.isEnabled());
      // The box is now the last holder. Form_Activate is also called directly, so the check
      // doesn't depend on the platform delivering an activation event; being activated must not
      // give the window back early.
      box->activateWindow();
      box->Form_Activate();
      EXPECT_FALSE(main.window.isEnabled());
      box->close();
      Flush_Deletes();
    }
    EXPECT_TRUE(main.window.isEnabled());
  }
}

// Folders standing in for the fixed places, with programs a test puts there.
struct Places {
  QTemporaryDir dir;
  // Places count from 1, matching the place numbers in the case table below.
  QString Folder(int i) const { return dir.path() + "/place" + QString::number(i); }
  std::vector<System_Info_Place> List() const {
    return {{Folder(1), "sysinfo-a"}, {Folder(2), "sysinfo-b"}, {Folder(3), "sysinfo-c"}};
  }
  // Creates the place's folder if needed, puts a small script in it and returns its full path. A
  // place that no case fills has no folder at all.
  QString Put(int i, const QString& program, bool executable) {
    QDir().mkpath(Folder(i));
    const QString path = Folder(i) + "/" + program;
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n");
    f.close();
    // Permissions are set outright, not added to what the file got on creation, so the owner's
    // execute bit depends on the argument alone.
    QFile::Permissions p = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (executable) p |= QFileDevice::ExeOwner;
    QFile::setPermissions(path, p);
    return path;
  }
};

TEST(AboutBox, SystemInfoStartsTheFirstProgramFoundOrSaysItIsUnavailable) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, bool>> present;  // place, executable
    bool launch_works;
    // The place whose program is asked to start, even if that start then fails: the last case has
    // 1 here with launch_works false, so it expects one request and the message as well.
    int started;  // the place started; 0 none
  };
  const Case cases[] = {
      {"first place", {{1, true}, {2, true}}, true, 1},
      {"only a later place", {{3, true}}, true, 3},
      {"not executable is absent", {{1, false}, {2, true}}, true, 2},
      {"none anywhere", {}, true, 0},
      {"start fails, nothing else tried", {{1, true}, {2, true}}, false, 1},
  };
  // Indexed by place number; index 0 is a filler because places start at 1.
  const char* names[] = {"", "sysinfo-a", "sysinfo-b", "sysinfo-c"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Places places;
    for (auto [i, exe] : c.present) places.Put(i, names[i], exe);
    Main_Window main;
    QPointer<frmAbout> box = frmAbout::Open(&main.window, places.List());
    Launch_Recorder launcher(c.launch_works);
    Ui_Recorder ui;
    // Two ways lead to the message: no usable program in any place, or a program found whose start
    // fails.
    if (c.started == 0 || !c.launch_works) ui.Expect_Message("System Information Is Unavailable At This Time");
    QTest::mouseClick(box->SysteminfoAbout, Qt::LeftButton);

    // The whole list of requests is compared, so a second attempt after a failed start would show
    // up as an extra entry.
    std::vector<std::string> started;
    for (const Launch_Request& r : launcher.started()) {
      started.push_back(r.program.toStdString());
      EXPECT_TRUE(r.arguments.isEmpty());
    }
    std::vector<std::string> expected;
    if (c.started != 0) expected.push_back((places.Folder(c.started) + "/" + names[c.started]).toStdString());
    EXPECT_EQ(started, expected);
    Flush_Deletes();
    ASSERT_TRUE(box) << "the box stays open";
    EXPECT_TRUE(box->isVisible());
    box->close();
    Flush_Deletes();
  }
}

TEST(AboutBox, TheFixedPlacesAreAbsoluteFolders) {
  for (const System_Info_Place& place : System_Info_Places()) {
    EXPECT_TRUE(place.folder.startsWith('/')) << place.folder.toStdString();
    EXPECT_FALSE(place.program.contains('/')) << place.program.toStdString();
  }
  // Starts with a text so that the check after the call shows the failed lookup emptied it, not
  // that it was empty all along.
  QString value = "old";
  EXPECT_FALSE(frmAbout::GetKeyValue("/nonexistent-folder", "prog", value));
  EXPECT_EQ(value, "");
}

}  // namespace
