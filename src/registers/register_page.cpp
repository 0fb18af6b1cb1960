/*
 * Turns the panel declarations into overlapping group boxes, files their controls under full
 * names, and shows the panels that belong to the register type picked in the list. Clicks travel
 * from a widget's signal through Control_Click to the handler stored under the control's base
 * name. For display, the selected list position is matched against the cases of the firmware
 * family's block, the panels named by the matching steps go back to their design, and then the
 * steps run. Wanted panel places are kept in twips and turned into pixels again when a panel is
 * moved, changes its contents or appears.
 */
#include "registers/register_page.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "platform/controls.h"
#include "platform/pick_list.h"
#include "registers/model_handlers.h"
#include "registers/panel_builder.h"
#include "registers/v1400_panels.h"

#if __has_include("registers/v13_install.h")
#include "registers/v13_install.h"
#define ORX_REGISTER_EXTENSIONS 1
#endif

// Members hidden in the panels' design that the firmware shows for the
// whole run.
struct Startup_Member {
  // Full control name with its member index, because it is looked up as a key of controls_.
  const char* name;
  const char* family;
  // Unused places are nullptr and have to be skipped before comparing.
  const char* releases[3];
};

// On V1400 R12 this selects SharpOP(26), IBMOP(7) and IBMOP(8); on V1400 R11 only SharpOP(26).
static constexpr Startup_Member Startup_Members[] = {
    {"OpSharp(9)", "V1300", {"R26", "R27", nullptr}},   {"OpSharp(9)", "V1310", {"R1", nullptr, nullptr}},
    {"OpRI_QT2(10)", "V1324", {"R25", "R26", nullptr}}, {"OpRI_QT2(10)", "V1334", {"R1", nullptr, nullptr}},
    {"SharpOP(26)", "V1400", {"R11", "R12", nullptr}},  {"IBMOP(7)", "V1400", {"R12", nullptr, nullptr}},
    {"IBMOP(8)", "V1400", {"R12", nullptr, nullptr}},
};

// The start-up names are collected before Build, which already applies them, and Reset_Panel
// consults the same list later. They are taken from the profile once, when the page is created.
Register_Page::Register_Page(Editor_Context& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
  for (const Startup_Member& m : Startup_Members) {
    if (ctx_.profile.Firmware_Version != m.family) continue;
    for (const char* release : m.releases) {
      if (release != nullptr && ctx_.profile.Firmware_Release == release) startup_members_.emplace_back(m.name);
    }
  }
  Build();
  // Handlers and family blocks replace earlier ones of the same name, so the order of these calls
  // decides which registration wins.
  Install_Model_Handlers(*this);
  Install_Show_Detail(*this);
  Add_Family_Block(V1400_Panel_Block());
#ifdef ORX_REGISTER_EXTENSIONS
  Install_Register_Extensions(*this);
#endif
}

Register_Page::~Register_Page() = default;

void Register_Page::Build() {
  setObjectName(QStringLiteral("Register_Page"));
  ComboReg = new Pick_List(this);
  ComboReg->setObjectName(QStringLiteral("ComboReg"));
  Label46 = new QLabel(QStringLiteral("Please select Register"), this);
  Label46->setObjectName(QStringLiteral("Label46"));
  Label46->setTextFormat(Qt::PlainText);

  for (const Panel_Decl& decl : Register_Panels()) {
    // A declaration numbered outside 0 to 53 has no slot in frmAddress or twips_ and is left out.
    if (decl.index < 0 || decl.index >= static_cast<int>(frmAddress.size())) continue;
    const auto k = static_cast<std::size_t>(decl.index);
    QGroupBox* panel = Build_Panel(decl, this, [this, &decl](const Ctl_Decl& c, QWidget* w) {
      // The entry keeps the address of the declaration, not a copy, so the declarations must
      // outlive the page; Register_Panels holds them in a static table. A second control of the
      // same name would take over the entry of the first.
      controls_[c.Name()] = Entry{w, &c, decl.index};
      Connect_Click(c, w);
    });
    frmAddress[k] = panel;
    twips_[k] = decl.geometry;
    // Lets eventFilter fit the panel again when its contents change or it is shown.
    panel->installEventFilter(this);
  }
  // Must come before the size hints below are read, because a layout leaves hidden widgets out of
  // its hint.
  Apply_Startup_Members();

  // Panels that need more room than their twips grow to the left; the whole
  // page moves right far enough for the widest of them.
  const QSize label_size = Label46->sizeHint();
  // Left edge of the caption as it would be with origin_x_ at 0; the loop lowers it to the left
  // edge of the widest-reaching panel.
  int leftmost = Twips_To_X(ComboReg_Place.left) - Twips_To_X(120) - label_size.width();
  for (std::size_t k = 0; k < frmAddress.size(); ++k) {
    if (frmAddress[k] == nullptr) continue;
    const Twips_Rect& t = twips_[k];
    leftmost = std::min(
        leftmost, Twips_To_X(t.left + t.width) - std::max(Twips_To_X(t.width), frmAddress[k]->sizeHint().width()));
  }
  // Leaves a margin of 120 twips. At 96 dpi that is 8 pixels, so a leftmost of -30 gives an origin
  // of 38, while a leftmost of 50 gives 0.
  origin_x_ = std::max(0, Twips_To_X(120) - leftmost);

  const int combo_height = ComboReg->sizeHint().height();
  ComboReg->setGeometry(origin_x_ + Twips_To_X(ComboReg_Place.left), Twips_To_Y(ComboReg_Place.top),
                        Twips_To_X(ComboReg_Place.width), combo_height);
  Label46->setGeometry(ComboReg->x() - Twips_To_X(120) - label_size.width(),
                       ComboReg->y() + (combo_height - label_size.height()) / 2, label_size.width(),
                       label_size.height());

  int right = ComboReg->geometry().right();
  int bottom = ComboReg->geometry().bottom();
  for (std::size_t k = 0; k < frmAddress.size(); ++k) {
    if (frmAddress[k] == nullptr) continue;
    Apply_Panel_Geometry(static_cast<int>(k));
    right = std::max(right, frmAddress[k]->geometry().right());
    bottom = std::max(bottom, frmAddress[k]->geometry().bottom());
  }
  // Room for the lowest place a panel is moved to.
  bottom = std::max(bottom, Twips_To_Y(5700 + 1455));
  setMinimumSize(right + Twips_To_X(120), bottom + Twips_To_Y(120));
}

// Base and index are captured by value, so the connections do not depend on the declaration. The
// handler receives the member index, not the list position or button state, and has to read those
// from the control.
void Register_Page::Connect_Click(const Ctl_Decl& decl, QWidget* widget) {
  const std::string base = decl.base;
  // A control that is no array member has index -1 and reports 0.
  const int index = std::max(decl.index, 0);
  switch (decl.kind) {
    case Ctl_Kind::Option:
      connect(static_cast<QRadioButton*>(widget), &QRadioButton::toggled, this, [this, base, index](bool on) {
        // When the choice moves within a group, the button being left toggles too; only the one
        // turning on counts as a click. Setting a button from code also arrives here.
        if (on) Control_Click(base, index);
      });
      break;
    case Ctl_Kind::List:
      // Fires for changes made by code as well, including a change to -1 when the list is cleared,
      // but not when the current entry is chosen again.
      connect(static_cast<Pick_List*>(widget), &QComboBox::currentIndexChanged, this,
              [this, base, index](int) { Control_Click(base, index); });
      break;
    case Ctl_Kind::Button:
      connect(static_cast<QPushButton*>(widget), &QPushButton::clicked, this,
              [this, base, index]() { Control_Click(base, index); });
      break;
    case Ctl_Kind::Label:
    case Ctl_Kind::Frame: break;
  }
}

bool Register_Page::Shown_At_Startup(const std::string& name) const {
  return std::find(startup_members_.begin(), startup_members_.end(), name) != startup_members_.end();
}

void Register_Page::Apply_Startup_Members() {
  for (const std::string& name : startup_members_) {
    if (QWidget* w = Control(name)) w->setVisible(true);
  }
}

// ---- lookups ---------------------------------------------------------------

QWidget* Register_Page::Control(std::string_view name) const {
  const auto it = controls_.find(name);
  return it == controls_.end() ? nullptr : it->second.widget;
}

QWidget* Register_Page::Member(std::string_view base, int index) const {
  // A negative index means a control of its own, stored under the bare base name.
  if (index < 0) return Control(base);
  return Control(Control_Name_Of(base, index));
}

QRadioButton* Register_Page::Option(std::string_view base, int index) const {
  // The cast yields nullptr both for an unknown name and for a control of another kind.
  return qobject_cast<QRadioButton*>(Member(base, index));
}

Pick_List* Register_Page::List(std::string_view base, int index) const {
  return qobject_cast<Pick_List*>(Member(base, index));
}

QGroupBox* Register_Page::Frame(std::string_view name) const { return qobject_cast<QGroupBox*>(Control(name)); }

// Gaps count too: an array holding only members 1 and 3 gives 4, so a caller looping up to the
// count must expect nullptr from Member.
int Register_Page::Member_Count(std::string_view base) const {
  if (controls_.find(base) != controls_.end()) return 1;
  int count = 0;
  const std::string prefix = std::string(base) + "(";
  // Keys sort as text, with "CASIOOP(10)" before "CASIOOP(2)", so the whole prefix range is
  // searched for the largest index.
  for (auto it = controls_.lower_bound(prefix);
       it != controls_.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it) {
    if (it->second.decl != nullptr && it->second.decl->base == base)
      count = std::max(count, it->second.decl->index + 1);
  }
  return count;
}

int Register_Page::Panel_Of(std::string_view name) const {
  const auto it = controls_.find(name);
  return it == controls_.end() ? -1 : it->second.panel;
}

const Ctl_Decl* Register_Page::Design_Of(std::string_view name) const {
  const auto it = controls_.find(name);
  return it == controls_.end() ? nullptr : it->second.decl;
}

// ---- handlers and routines -------------------------------------------------

void Register_Page::Set_Handler(std::string_view base, Click_Handler handler) {
  handlers_[std::string(base)] = std::move(handler);
}

bool Register_Page::Has_Handler(std::string_view base) const {
  const auto it = handlers_.find(base);
  return it != handlers_.end() && static_cast<bool>(it->second);
}

void Register_Page::Control_Click(std::string_view base, int Index) {
  const auto it = handlers_.find(base);
  if (it == handlers_.end() || !it->second) return;
  // A copy: the handler may replace itself while it runs.
  const Click_Handler handler = it->second;
  handler(Index);
}

void Register_Page::Set_Routine(std::string_view name, Routine routine) {
  routines_[std::string(name)] = std::move(routine);
}

bool Register_Page::Call_Routine(std::string_view name, int Argument) {
  const auto it = routines_.find(name);
  if (it == routines_.end() || !it->second) return false;
  // Copied so that the routine may replace its own registration while it runs.
  const Routine routine = it->second;
  routine(Argument);
  return true;
}

// ---- display ---------------------------------------------------------------

void Register_Page::Add_Family_Block(Family_Block block) {
  for (Family_Block& b : blocks_) {
    if (b.family == block.family) {
      b = std::move(block);
      return;
    }
  }
  blocks_.push_back(std::move(block));
}

// The pointer leads into blocks_ and is good only until the next Add_Family_Block, which may move
// or overwrite the blocks.
const Family_Block* Register_Page::Block_For(std::string_view family) const {
  for (const Family_Block& b : blocks_) {
    if (b.family == family) return &b;
  }
  return nullptr;
}

// Only the address is kept, so the index must stay alive while the page uses it; later changes to
// its values are seen by the next display.
void Register_Page::Use_Register_Type_Index(const Register_Type_Index& index) { index_ = &index; }

void Register_Page::Show_Register_Setting() {
  if (index_ != nullptr) {
    Show_Register_Setting(*index_);
    return;
  }
  for (QGroupBox* panel : frmAddress) {
    if (panel != nullptr) panel->hide();
  }
}

void Register_Page::Show_Register_Setting(const Register_Type_Index& index) {
  for (QGroupBox* panel : frmAddress) {
    if (panel != nullptr) panel->hide();
  }
  const Family_Block* block = Block_For(ctx_.profile.Firmware_Version);
  if (block == nullptr) return;
  const int position = ComboReg->List_Index();
  // Types the release does not offer also hold -1, so without this return an empty selection would
  // match the first such case.
  if (position < 0) return;
  for (const Panel_Case& c : block->cases) {
    // The entry is a pointer to member that picks one position out of index. The first matching
    // case wins and ends the search.
    if (c.entry == nullptr || index.*(c.entry) != position) continue;
    // Captions, visibility and places changed by an earlier type are undone first, so the steps
    // start from the design state.
    for (int k : Panels_Named(c.steps)) Reset_Panel(k);
    Panel_Run run{*this, ctx_.model, ctx_.profile, Read_Loaded_Values(ctx_.model)};
    Run_Steps(c.steps, run);
    return;
  }
}

// ---- design state and geometry -----------------------------------------------

void Register_Page::Reset_Panel(int k) {
  if (k < 0 || k >= static_cast<int>(frmAddress.size()) || frmAddress[static_cast<std::size_t>(k)] == nullptr) return;
  const auto& panels = Register_Panels();
  const auto decl = std::find_if(panels.begin(), panels.end(), [k](const Panel_Decl& p) { return p.index == k; });
  if (decl == panels.end()) return;
  frmAddress[static_cast<std::size_t>(k)]->setTitle(QString::fromStdString(decl->title));
  for (const auto& [name, entry] : controls_) {
    if (entry.panel != k || entry.decl == nullptr) continue;
    const QString caption = QString::fromStdString(entry.decl->caption);
    switch (entry.decl->kind) {
      // The casts rely on each widget having the kind its declaration names.
      case Ctl_Kind::Label: static_cast<QLabel*>(entry.widget)->setText(caption); break;
      case Ctl_Kind::Option:
      case Ctl_Kind::Button: static_cast<QAbstractButton*>(entry.widget)->setText(caption); break;
      case Ctl_Kind::Frame: static_cast<QGroupBox*>(entry.widget)->setTitle(caption); break;
      case Ctl_Kind::List: break;
    }
    entry.widget->setHidden(entry.decl->hidden && !Shown_At_Startup(name));
  }
  twips_[static_cast<std::size_t>(k)] = decl->geometry;
  // Comes after the captions and visibility, since both change the room the panel needs.
  Apply_Panel_Geometry(k);
}

void Register_Page::Place_Panel(int k, const Twips_Rect& rect) {
  if (k < 0 || k >= static_cast<int>(twips_.size())) return;
  Twips_Rect& t = twips_[static_cast<std::size_t>(k)];
  if (rect.left >= 0) t.left = rect.left;
  if (rect.top >= 0) t.top = rect.top;
  if (rect.width >= 0) t.width = rect.width;
  if (rect.height >= 0) t.height = rect.height;
  Apply_Panel_Geometry(k);
}

Twips_Rect Register_Page::Panel_Twips(int k) const {
  if (k < 0 || k >= static_cast<int>(twips_.size())) return Twips_Rect{};
  return twips_[static_cast<std::size_t>(k)];
}

// Does not check k; callers pass a number from 0 to 53.
void Register_Page::Apply_Panel_Geometry(int k) {
  QGroupBox* panel = frmAddress[static_cast<std::size_t>(k)];
  if (panel == nullptr) return;
  const Twips_Rect& t = twips_[static_cast<std::size_t>(k)];
  panel->ensurePolished();  // its size as the style will draw it
  const QSize need = panel->sizeHint();
  // At 96 dpi a width of 3135 twips is 209 pixels. If the contents need 240, the panel takes 240
  // and starts 31 pixels further left.
  const int width = std::max(Twips_To_X(t.width), need.width());
  const int height = std::max(Twips_To_Y(t.height), need.height());
  // A panel that needs more room than its twips grows to the left, so its
  // right edge stays where the layout puts it.
  const int left = origin_x_ + Twips_To_X(t.left + t.width) - width;
  panel->setGeometry(std::max(left, 0), Twips_To_Y(t.top), width, height);
  // Hidden panels do not enlarge the page; they are measured again by the Show event.
  if (!panel->isHidden()) Hold_Panel(panel->geometry());
}

// The page grows (and never shrinks back, so the window does not jump as
// types are picked) until a shown panel lies wholly inside it.
void Register_Page::Hold_Panel(const QRect& panel) {
  // QRect::right() and bottom() name the last pixel inside, hence the 1 added to each.
  const QSize need(panel.right() + 1 + Twips_To_X(120), panel.bottom() + 1 + Twips_To_Y(120));
  const QSize now = minimumSize();
  if (need.width() <= now.width() && need.height() <= now.height()) return;
  setMinimumSize(std::max(now.width(), need.width()), std::max(now.height(), need.height()));
}

bool Register_Page::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show) {
    for (std::size_t k = 0; k < frmAddress.size(); ++k) {
      if (frmAddress[k] == watched) Apply_Panel_Geometry(static_cast<int>(k));
    }
  }
  // The event is only observed and still goes on to the panel.
  return QWidget::eventFilter(watched, event);
}

// An inch has 1440 twips, so 120 twips are 8 pixels at 96 dpi and 10 at 120 dpi.
int Register_Page::Twips_To_X(int twips) const { return static_cast<int>(std::lround(twips * logicalDpiX() / 1440.0)); }

int Register_Page::Twips_To_Y(int twips) const { return static_cast<int>(std::lround(twips * logicalDpiY() / 1440.0)); }
