#pragma once
// A register page on a main window of its own, with the register list and
// index of one firmware release, as the application builds them.
#include <QGroupBox>
#include <QRadioButton>
#include <QWidget>
#include <memory>
#include <string>

#include "editor/editor_context.h"
#include "platform/pick_list.h"
#include "registers/register_catalogue.h"
#include "registers/register_page.h"

struct Panel_Page {
  Settings_Model model;
  Firmware_Profile profile;
  Load_Flags flags{true, false, true};
  Editor_State state;
  Editor_Context ctx{model, profile, flags, state};
  Register_List list;
  Register_Type_Index index;
  std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
  Register_Page* page = nullptr;

  explicit Panel_Page(const std::string& family = "V1400", const std::string& release = "R12") {
    profile.Firmware_Version = family;
    profile.Firmware_Release = release;
    Init_RegType_Index(index);
    if (RegList_Routine routine = RegList_Routine_For(family, release)) routine(list, index);
    page = new Register_Page(ctx, window.get());
    QStringList names;
    for (const auto& name : list) names << QString::fromStdString(name);
    page->ComboReg->Fill(names);
  }

  int Position(const std::string& type) const {
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (list[i] == type) return static_cast<int>(i);
    }
    return -1;
  }

  // Selects the type in the register list and shows its panel.
  void Show(const std::string& type) {
    page->ComboReg->Set_List_Index(Position(type));
    page->Show_Register_Setting(index);
  }

  QGroupBox* Panel(int k) const { return page->frmAddress[static_cast<std::size_t>(k)]; }

  // The visible panels, lowest index first.
  std::vector<int> Visible_Panels() const {
    std::vector<int> shown;
    for (int k = 0; k < 54; ++k) {
      if (!Panel(k)->isHidden()) shown.push_back(k);
    }
    return shown;
  }

  bool Checked(const std::string& name) const {
    QRadioButton* option = qobject_cast<QRadioButton*>(page->Control(name));
    return option != nullptr && option->isChecked();
  }

  bool Shown(const std::string& name) const {
    QWidget* w = page->Control(name);
    return w != nullptr && !w->isHidden();
  }

  int Item(const std::string& list_name) const {
    Pick_List* l = page->List(list_name);
    return l == nullptr ? -2 : l->List_Index();
  }
};
