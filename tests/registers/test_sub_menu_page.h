#pragma once
// A stand-in for the register page's CASIO, SHARP, TEC, UNIWELL and MICROS
// panels: the option arrays and buttons the dialogs' hosts look up by name.
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>

#include "editor/editor_context.h"
#include "platform/controls.h"

struct Test_Settings {
  Settings_Model model;
  Firmware_Profile profile{"V1400", "R12"};
  Load_Flags flags{true, false, true};
  Editor_State state;
  Editor_Context ctx{model, profile, flags, state};
};

struct Test_Register_Page {
  QWidget main_window;
  QWidget* page = new QWidget(&main_window);

  QGroupBox* Add_Panel(const QString& name) {
    auto* frame = new QGroupBox(page);
    frame->setObjectName(name);
    new QVBoxLayout(frame);
    return frame;
  }
  // Options base(0..count-1) in `frame`, each raising `click(i)` when checked.
  void Add_Options(QGroupBox* frame, const QString& base, int count, std::function<void(int)> click) {
    for (int i = 0; i < count; ++i) {
      auto* option = new QRadioButton(frame);
      option->setObjectName(Control_Name(base, i));
      frame->layout()->addWidget(option);
      QObject::connect(option, &QRadioButton::toggled, [click, i](bool on) {
        if (on && click) click(i);
      });
    }
    Make_Option_Group(frame);
  }
  QPushButton* Add_Button(QGroupBox* frame, const QString& name, std::function<void()> click) {
    auto* button = new QPushButton(frame);
    button->setObjectName(name);
    frame->layout()->addWidget(button);
    QObject::connect(button, &QPushButton::clicked, [click] { click(); });
    return button;
  }
  QRadioButton* Option(const QString& base, int i) { return Find_Member<QRadioButton>(page, base, i); }
  // Chooses option base(i) from code, as the panel loader does (also while
  // a dialog keeps the window disabled); it raises its handler even when it
  // was the checked one already.
  void Pick(const QString& base, int i) {
    QRadioButton* option = Option(base, i);
    if (!option) return;
    {
      const QSignalBlocker quiet(option);
      Set_Option_Value(option, false);
    }
    option->setChecked(true);
  }
};

// Lets closed dialogs finish destroying themselves.
inline void Flush_Deletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
