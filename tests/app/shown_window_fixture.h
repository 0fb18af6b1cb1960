#pragma once
// A main window shown and active for tests of what keys, clicks and the
// focus reach: Qt's own hit test, register picks, Tab walks.
#include <QApplication>
#include <QTest>
#include <set>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "platform/pick_list.h"
#include "registers/micros_dialog.h"
#include "registers/register_page.h"
#include "registers/sub_menu_dialog.h"

// Qt's own hit test: the control is what a click at its centre reaches.
inline bool On_Top(QWidget* w) {
  if (w == nullptr || !w->isVisible()) return false;
  QWidget* window = w->window();
  QWidget* hit = window->childAt(w->mapTo(window, w->rect().center()));
  return hit == w || w->isAncestorOf(hit);
}

inline std::string Name(const QWidget* w) { return w ? w->objectName().toStdString() : std::string("<none>"); }

inline std::string Image(App_Run& run) {
  Image_Flags f;
  Set_Version_Flags(f, run.state.profile);
  Settings_Model copy = run.state.model;
  return Build_Image(copy, run.state.profile, f);
}

struct Shown_Window {
  Ui_Recorder ui;
  App_Run run;
  frmMain* w = nullptr;

  bool Start(const char* version, const char* release) {
    ui.Allow_Any_Messages();
    if (!run.Start(version, release)) return false;
    w = run.window.get();
    w->show();
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
  }
  void Settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  void Page(int tab) {
    w->SSTab1->setCurrentIndex(tab);
    Settle();
  }
  bool Pick_Register(const std::string& type) {
    const auto& list = run.state.register_list;
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (list[i] == type) {
        w->Register_Select_Page()->ComboReg->Set_List_Index(static_cast<int>(i));
        Settle();
        Close_Register_Dialogs();
        return true;
      }
    }
    return false;
  }
  // A picked type may open its sub-menu or Micros dialog; the walks are over the main window.
  void Close_Register_Dialogs() {
    bool closed = false;
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (top != w && top->isVisible() && (qobject_cast<frmMicros*>(top) || qobject_cast<FrmSubMenu*>(top))) {
        top->close();
        closed = true;
      }
    }
    if (!closed) return;
    Settle();
    w->activateWindow();
    (void)QTest::qWaitForWindowActive(w);  // offscreen windows may never report active
  }
  QWidget* Control(const std::string& name) const {
    if (QWidget* c = w->Register_Select_Page()->Control(name)) return c;
    return Find_Control<QWidget>(w, QString::fromStdString(name));
  }

  // Tab from the page's first stop until the walk comes round; every stop.
  std::vector<QWidget*> Tab_Walk(QWidget* page) {
    std::vector<QWidget*> stops;
    QWidget* first = nullptr;
    for (QWidget* c = page->nextInFocusChain(); c != page; c = c->nextInFocusChain()) {
      if (page->isAncestorOf(c) && c->isVisible() && c->isEnabled() &&
          (c->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && On_Top(c)) {
        first = c;
        break;
      }
    }
    if (first == nullptr) return stops;
    first->setFocus(Qt::TabFocusReason);
    std::set<QWidget*> seen;
    for (int i = 0; i < 400; ++i) {
      QWidget* focus = QApplication::focusWidget();
      if (focus == nullptr || !seen.insert(focus).second) break;
      stops.push_back(focus);
      QTest::keyClick(focus, Qt::Key_Tab);
    }
    return stops;
  }
};
