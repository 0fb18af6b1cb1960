#pragma once
// A main window with the register page and the pages the register options
// preset (communication, exception report, time, text), set up for one
// firmware release as the application sets them up.
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QWidget>
#include <memory>
#include <string>

#include "editor/comm_page.h"
#include "editor/editor_context.h"
#include "editor/exception_page.h"
#include "editor/text_page.h"
#include "editor/time_page.h"
#include "platform/controls.h"
#include "platform/pick_list.h"
#include "registers/register_catalogue.h"
#include "registers/register_page.h"
#include "registers/v13_install.h"

struct Register_Window {
  Settings_Model model;
  Firmware_Profile profile;
  Load_Flags flags{true, false, true};
  Editor_State state;
  Editor_Context ctx{model, profile, flags, state};
  Register_List list;
  Register_Type_Index index;
  std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
  Register_Page* page = nullptr;
  Comm_Page* comm = nullptr;
  Exception_Page* exception = nullptr;
  Time_Page* time = nullptr;
  Text_Page* text = nullptr;

  Register_Window(const std::string& family, const std::string& release) {
    profile.Firmware_Version = family;
    profile.Firmware_Release = release;
    Init_RegType_Index(index);
    if (RegList_Routine routine = RegList_Routine_For(family, release)) routine(list, index);
    comm = new Comm_Page(ctx, window.get());
    exception = new Exception_Page(ctx, window.get());
    time = new Time_Page(ctx, window.get());
    text = new Text_Page(ctx, window.get());
    page = new Register_Page(ctx, window.get());
    QStringList names;
    for (const auto& name : list) names << QString::fromStdString(name);
    page->ComboReg->Fill(names);
    if (profile.Is_V13()) {
      // The V13 baud lists end at 38400, then "AUTO".
      const QStringList v13 = {"1200", "2400", "4800", "9600", "14400", "19200", "28800", "38400", "AUTO"};
      Box("ComboCOMM(1)")->Fill(v13);
      Box("ComboCOMM(2)")->Fill(v13);
    }
  }

  Pick_List* Box(const std::string& name) const {
    return Find_Control<Pick_List>(window.get(), QString::fromStdString(name));
  }
  QRadioButton* Option(const std::string& name) const {
    return Find_Control<QRadioButton>(window.get(), QString::fromStdString(name));
  }
  bool Shown(const std::string& name) const {
    QWidget* w = page->Control(name);
    return w != nullptr && !w->isHidden();
  }
  int Position(const std::string& type) const {
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i] == type) return static_cast<int>(i);
    return -1;
  }
  // Selects the type in the register list and shows its panel.
  void Show(const std::string& type) {
    page->ComboReg->Set_List_Index(Position(type));
    page->Show_Register_Setting(index);
  }
  std::vector<int> Visible_Panels() const {
    std::vector<int> shown;
    for (int k = 0; k < 54; ++k)
      if (!page->frmAddress[static_cast<std::size_t>(k)]->isHidden()) shown.push_back(k);
    return shown;
  }

  // Puts a box on an item without raising its handler.
  void Quietly(const std::string& name, int item) {
    Pick_List* box = Box(name);
    const QSignalBlocker quiet(box);
    box->Set_List_Index(item);
  }
  // A user's pick: the box comes from another item, so its handler runs.
  void Pick(const std::string& name, int item) {
    Quietly(name, -1);
    Box(name)->Set_List_Index(item);
  }
  void Click(const std::string& name) {
    QRadioButton* option = Option(name);
    {
      const QSignalBlocker quiet(option);
      Set_Option_Value(option, false);
    }
    option->setChecked(true);
  }
};
