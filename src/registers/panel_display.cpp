/*
 * Shows register panels by interpreting lists of steps. Read_Loaded_Values turns the settings into
 * numbers, the builder functions create the steps and conditions, and Run_Steps carries the steps
 * out in order on the page held by the Panel_Run. The first step that fails ends the run. Values
 * come from the numbers read beforehand, so a setting written by one step does not by itself
 * change what later steps select. For_Each_Step and Panels_Named inspect the same lists without
 * running them.
 */
#include "registers/panel_display.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <algorithm>

#include "platform/controls.h"
#include "platform/pick_list.h"
#include "registers/register_page.h"
#include "settings/hex_codecs.h"

int Loaded_Values::Get(const Value& v) const {
  switch (v.source) {
    case Value_Source::Fixed: return v.number;
    case Value_Source::M: return m;
    case Value_Source::S: return s;
    case Value_Source::B2: return b2;
    case Value_Source::U: return u;
    case Value_Source::G: return g;
    case Value_Source::D: return d;
    case Value_Source::T1: return t1;
    case Value_Source::T2: return t2;
    case Value_Source::T3: return t3;
    // Elements count from 1 to 4; another number yields 0 and does not index outside that range.
    case Value_Source::IP: return v.number >= 1 && v.number <= 4 ? ip[v.number] : 0;
    // Bit 0 is the lowest. With m = 10, bit 3 gives (10 >> 3) & 1 = 1 and bit 2 gives 0.
    case Value_Source::M_Bit: return v.number >= 0 && v.number < 8 ? (m >> v.number) & 1 : 0;
  }
  return 0;
}

// Takes a copy of the numbers before any step runs. Selecting an option or item may trigger a
// handler that writes to the model, and the copy keeps the remaining steps on the values first
// read.
Loaded_Values Read_Loaded_Values(const Settings_Model& model) {
  Loaded_Values v;
  v.m = Hex_To_Int(model.REGTYPE_MINOR);
  v.s = Hex_To_Int(model.Register_Sub_Option);
  v.b2 = Hex_To_Int(model.Register_Model_Byte_2);
  v.u = Hex_To_Int(model.UNITADDR);
  v.g = Hex_To_Int(model.GTITLE_NF_BAK);
  v.d = Hex_To_Int(model.DV_ADDRIND_BAK);
  v.t1 = Hex_To_Int(model.TCIADDBAK_1);
  v.t2 = Hex_To_Int(model.TCIADDBAK_2);
  v.t3 = Hex_To_Int(model.TCIADDBAK_3);
  for (int i = 1; i <= 4; ++i) v.ip[i] = Hex_To_Int(model.IPADDRESS[static_cast<std::size_t>(i)]);
  return v;
}

// ---- builders --------------------------------------------------------------

Value Fixed(int k) { return Value{Value_Source::Fixed, k}; }
Value Ip_Octet(int element) { return Value{Value_Source::IP, element}; }
// Yields 0 or 1, so it can pick between two options or two list items by a single bit of m.
Value Bit_Of_M(int bit) { return Value{Value_Source::M_Bit, bit}; }

// Fields that a kind does not use keep their defaults; Run_Step reads just the ones that belong to
// the kind.
static Step Make(Step_Kind kind) {
  Step s;
  s.kind = kind;
  return s;
}

Step Show_Panel(int panel) {
  Step s = Make(Step_Kind::Show_Panel);
  s.panel = panel;
  return s;
}

Step Panel_Caption(int panel, std::string text) {
  Step s = Make(Step_Kind::Panel_Caption);
  s.panel = panel;
  s.text = std::move(text);
  return s;
}

// Has to follow Show_Panel for the same panel, since that step places the panel with a default
// rectangle and would undo this one.
Step Place_Panel(int panel, Twips_Rect rect) {
  Step s = Make(Step_Kind::Place_Panel);
  s.panel = panel;
  s.rect = rect;
  return s;
}

// The value is resolved when the step runs, not when the table is built, so one step serves
// whatever member the settings name.
Step Select_Option(std::string base, Value v) {
  Step s = Make(Step_Kind::Select_Option);
  s.control = std::move(base);
  s.value = v;
  return s;
}

Step Select_Single(std::string name) {
  Step s = Make(Step_Kind::Select_Single);
  s.control = std::move(name);
  return s;
}

Step Select_Item(std::string list, Value v) {
  Step s = Make(Step_Kind::Select_Item);
  s.control = std::move(list);
  s.value = v;
  return s;
}

Step Set_Caption(std::string control, std::string text) {
  Step s = Make(Step_Kind::Set_Caption);
  s.control = std::move(control);
  s.text = std::move(text);
  return s;
}

Step Show_Control(std::string control) {
  Step s = Make(Step_Kind::Show_Control);
  s.control = std::move(control);
  return s;
}

Step Hide_Control(std::string control) {
  Step s = Make(Step_Kind::Hide_Control);
  s.control = std::move(control);
  return s;
}

Step Fill_List(std::string list, std::vector<std::string> items) {
  Step s = Make(Step_Kind::Fill_List);
  s.control = std::move(list);
  s.items = std::move(items);
  return s;
}

// The text is fixed in the table and goes straight to the model; Loaded_Values is not refreshed.
Step Write_Setting(std::string Settings_Model::*field, std::string text) {
  Step s = Make(Step_Kind::Write_Setting);
  s.field = field;
  s.text = std::move(text);
  return s;
}

Step Call_Routine(std::string routine, Value v) {
  Step s = Make(Step_Kind::Call_Routine);
  s.control = std::move(routine);
  s.value = v;
  return s;
}

// Unlike Select_Item, this searches the whole window around the page, for lists that are not on
// the page.
Step Select_Outside(std::string list, Value v) {
  Step s = Make(Step_Kind::Select_Outside);
  s.control = std::move(list);
  s.value = v;
  return s;
}

Step Choose(std::vector<Alternative> alternatives) {
  Step s = Make(Step_Kind::Choose);
  s.alternatives = std::move(alternatives);
  return s;
}

// The function's result becomes the step's result, so returning false stops the run.
Step Special(std::function<bool(Panel_Run&)> fn) {
  Step s = Make(Step_Kind::Special);
  s.special = std::move(fn);
  return s;
}

// The limit is captured by value and the release is asked for when the condition is evaluated, so
// step tables can be built before a release is known. At_Least and At_Most include n itself; Below
// does not.
Condition Release_At_Least(int n) {
  return [n](const Panel_Run& run) { return run.Release() >= n; };
}
Condition Release_Below(int n) {
  return [n](const Panel_Run& run) { return run.Release() < n; };
}
Condition Release_Is(int n) {
  return [n](const Panel_Run& run) { return run.Release() == n; };
}
Condition Release_At_Most(int n) {
  return [n](const Panel_Run& run) { return run.Release() <= n; };
}
Condition Value_Is(Value v, int k) {
  return [v, k](const Panel_Run& run) { return run.values.Get(v) == k; };
}
Condition All_Of(std::vector<Condition> conditions) {
  return [conditions = std::move(conditions)](const Panel_Run& run) {
    // An empty condition counts as met, the same as in a Choose step, and so does an empty list of
    // conditions.
    return std::all_of(conditions.begin(), conditions.end(), [&run](const Condition& c) { return !c || c(run); });
  };
}

// ---- interpreter -----------------------------------------------------------

static bool Set_Control_Caption(QWidget* w, const QString& text) {
  if (auto* label = qobject_cast<QLabel*>(w)) {
    label->setText(text);
    return true;
  }
  // Covers radio buttons and push buttons alike through their common base.
  if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    button->setText(text);
    return true;
  }
  if (auto* frame = qobject_cast<QGroupBox*>(w)) {
    frame->setTitle(text);
    return true;
  }
  // Reached for a null widget too, since qobject_cast passes null through; a caption for a control
  // that was not found therefore fails its step.
  return false;
}

static QGroupBox* Panel_At(Register_Page& page, int k) {
  // The negative check must precede the cast, which would turn -1 into a huge index. An entry
  // within range may still be null, so callers test the result.
  if (k < 0 || k >= static_cast<int>(page.frmAddress.size())) return nullptr;
  return page.frmAddress[static_cast<std::size_t>(k)];
}

static bool Run_Step(const Step& step, Panel_Run& run) {
  Register_Page& page = run.page;
  switch (step.kind) {
    case Step_Kind::Show_Panel: {
      QGroupBox* panel = Panel_At(page, step.panel);
      if (panel == nullptr) return false;
      // Starts from the default placement, so a rectangle given in an earlier run does not stay in
      // force.
      page.Place_Panel(step.panel, Twips_Rect{});
      panel->show();
      return true;
    }
    case Step_Kind::Panel_Caption: {
      QGroupBox* panel = Panel_At(page, step.panel);
      if (panel == nullptr) return false;
      panel->setTitle(QString::fromStdString(step.text));
      return true;
    }
    case Step_Kind::Place_Panel:
      if (Panel_At(page, step.panel) == nullptr) return false;
      page.Place_Panel(step.panel, step.rect);
      return true;
    case Step_Kind::Select_Option: {
      // When there is no member for the loaded value the step fails, and the steps after it are
      // not run.
      QRadioButton* option = page.Option(step.control, run.values.Get(step.value));
      if (option == nullptr) return false;
      option->setChecked(true);
      return true;
    }
    case Step_Kind::Select_Single: {
      QRadioButton* option = page.Option(step.control);
      if (option == nullptr) return false;
      option->setChecked(true);
      return true;
    }
    case Step_Kind::Select_Item: {
      Pick_List* list = page.List(step.control);
      // The step also fails when the list refuses the position, for example because a needed
      // Fill_List step has not run before it.
      return list != nullptr && list->Set_List_Index(run.values.Get(step.value));
    }
    case Step_Kind::Set_Caption:
      return Set_Control_Caption(page.Control(step.control), QString::fromStdString(step.text));
    case Step_Kind::Show_Control:
    case Step_Kind::Hide_Control: {
      QWidget* w = page.Control(step.control);
      if (w == nullptr) return false;
      w->setVisible(step.kind == Step_Kind::Show_Control);
      return true;
    }
    case Step_Kind::Fill_List: {
      Pick_List* list = page.List(step.control);
      if (list == nullptr) return false;
      QStringList items;
      for (const auto& item : step.items) items << QString::fromStdString(item);
      list->Fill(items);
      return true;
    }
    case Step_Kind::Write_Setting:
      if (step.field == nullptr) return false;
      run.model.*step.field = step.text;
      return true;
    case Step_Kind::Call_Routine:
      // A routine nobody registered has nothing to do.
      page.Call_Routine(step.control, run.values.Get(step.value));
      return true;
    case Step_Kind::Select_Outside: {
      auto* list = Find_Control<Pick_List>(page.window(), QString::fromStdString(step.control));
      return list != nullptr && list->Set_List_Index(run.values.Get(step.value));
    }
    case Step_Kind::Choose:
      for (const Alternative& alt : step.alternatives) {
        // The first alternative that applies wins, so order matters: with limits "at least 14"
        // before "at least 10", release 16 takes the first, but in reverse order it would take the
        // second. An alternative without a condition matches everything and belongs last.
        if (!alt.when || alt.when(run)) return Run_Steps(alt.steps, run);
      }
      // No match is a normal outcome, and the run goes on with the next step.
      return true;
    // A step without a function counts as failed, in contrast to a Choose step without a match.
    case Step_Kind::Special: return step.special ? step.special(run) : false;
  }
  return false;
}

// Nothing is rolled back on failure: panels shown and settings written by earlier steps stay. A
// failure inside a chosen alternative ends the outer list as well, and an empty list succeeds.
bool Run_Steps(const std::vector<Step>& steps, Panel_Run& run) {
  for (const Step& step : steps) {
    if (!Run_Step(step, run)) return false;
  }
  return true;
}

// Visits a step before its alternatives and enters all of them whatever their conditions say, so
// the result covers each possible path.
void For_Each_Step(const std::vector<Step>& steps, const std::function<void(const Step&)>& fn) {
  for (const Step& step : steps) {
    fn(step);
    for (const Alternative& alt : step.alternatives) For_Each_Step(alt.steps, fn);
  }
}

// Lists each panel once, in the order first met: steps for panels 3, 3 and 5 give {3, 5}. Panels
// touched inside the function of a Special step cannot be seen here and are left out.
std::vector<int> Panels_Named(const std::vector<Step>& steps) {
  std::vector<int> panels;
  For_Each_Step(steps, [&panels](const Step& step) {
    const bool names_panel = step.kind == Step_Kind::Show_Panel || step.kind == Step_Kind::Panel_Caption ||
                             step.kind == Step_Kind::Place_Panel;
    if (names_panel && std::find(panels.begin(), panels.end(), step.panel) == panels.end()) {
      panels.push_back(step.panel);
    }
  });
  return panels;
}
