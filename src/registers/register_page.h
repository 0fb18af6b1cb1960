#pragma once
// The REGISTER SELECT page: the register list ComboReg and the 54 register
// option panels frmAddress(0) to frmAddress(53), built from the tables of
// panel_tables.h. The panels overlap by design; the display shows one,
// sometimes two.
//
// Every control is found by its name ("CASIOOP(3)", "ComboAddress",
// "IBMFrame"), also through its objectName. A control's Click (an option
// button turning on, a list's selection changing, a button press) calls the
// handler registered for its base name with the member index (0 for a
// control that is no array member). The model option handlers are
// registered by the constructor; handlers that preset other pages, show
// dependent controls or open dialogs are registered by their owners with
// Set_Handler (which replaces any handler the base had).
//
// The display (Show_Register_Setting) runs the family block of the firmware
// family; the V1400 block is registered here, the other families' blocks
// with Add_Family_Block. Steps call routines that live elsewhere by name
// (Call_Routine): "Show_Micros_Menu", "Uniw_Address_Frame" and
// "Gilbraco_XML_Controls".
//
// When a header registers/v13_install.h declaring
//   void Install_Register_Extensions(Register_Page& page);
// is present, the constructor calls it last.
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editor/editor_context.h"
#include "registers/panel_display.h"
#include "registers/panel_tables.h"
#include "registers/register_catalogue.h"

class QGroupBox;
class QLabel;
class QRadioButton;
class Pick_List;

class Register_Page : public QWidget {
  Q_OBJECT

 public:
  explicit Register_Page(Editor_Context& ctx, QWidget* parent = nullptr);
  ~Register_Page() override;

  // The register list (filled by the register catalogue; its Click is wired
  // by the register selection).
  Pick_List* ComboReg = nullptr;
  QLabel* Label46 = nullptr;
  std::array<QGroupBox*, 54> frmAddress{};

  Editor_Context& Context() { return ctx_; }

  // Controls by name; nullptr when there is none of that kind.
  QWidget* Control(std::string_view name) const;
  QWidget* Member(std::string_view base, int index) const;
  QRadioButton* Option(std::string_view base, int index = -1) const;
  Pick_List* List(std::string_view base, int index = -1) const;
  QGroupBox* Frame(std::string_view name) const;
  // Highest member index + 1 of an array (1 for a control of its own, 0 for none).
  int Member_Count(std::string_view base) const;
  // The panel a control lies in, -1 for none.
  int Panel_Of(std::string_view name) const;
  // The design declaration of a control, nullptr for none.
  const Ctl_Decl* Design_Of(std::string_view name) const;

  // Click handlers by control base name.
  using Click_Handler = std::function<void(int Index)>;
  void Set_Handler(std::string_view base, Click_Handler handler);
  bool Has_Handler(std::string_view base) const;
  // Runs the handler of base as its control's Click would; nothing when none.
  void Control_Click(std::string_view base, int Index);

  // Routines that display steps and handlers call by name.
  using Routine = std::function<void(int Argument)>;
  void Set_Routine(std::string_view name, Routine routine);
  // False when no routine of that name is registered.
  bool Call_Routine(std::string_view name, int Argument);

  // Display blocks by family; a block for a family already present replaces it.
  void Add_Family_Block(Family_Block block);
  const Family_Block* Block_For(std::string_view family) const;

  // Hides every panel, then runs the case of the selected register type.
  void Show_Register_Setting(const Register_Type_Index& index);
  // The same with the index given last to Use_Register_Type_Index (none: only hides).
  void Show_Register_Setting();
  void Use_Register_Type_Index(const Register_Type_Index& index);

  // A panel back to its design state: title, geometry, captions and
  // visibility of everything in it (with the members the firmware shows
  // from start-up). The panel's own visibility and all selections stay.
  void Reset_Panel(int k);
  // Moves or sizes a panel; fields of -1 keep their value. A panel never
  // gets smaller than its contents need.
  void Place_Panel(int k, const Twips_Rect& rect);
  Twips_Rect Panel_Twips(int k) const;

  // Twips at this page's logical resolution.
  int Twips_To_X(int twips) const;
  int Twips_To_Y(int twips) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Entry {
    QWidget* widget = nullptr;
    const Ctl_Decl* decl = nullptr;
    int panel = -1;
  };
  void Build();
  void Register_Controls(const std::vector<Ctl_Decl>& controls, int panel);
  void Connect_Click(const Ctl_Decl& decl, QWidget* widget);
  void Apply_Startup_Members();
  bool Shown_At_Startup(const std::string& name) const;
  void Apply_Panel_Geometry(int k);
  void Hold_Panel(const QRect& panel);

  Editor_Context& ctx_;
  std::map<std::string, Entry, std::less<>> controls_;
  std::map<std::string, Click_Handler, std::less<>> handlers_;
  std::map<std::string, Routine, std::less<>> routines_;
  std::vector<Family_Block> blocks_;
  std::array<Twips_Rect, 54> twips_{};
  std::vector<std::string> startup_members_;
  const Register_Type_Index* index_ = nullptr;
  int origin_x_ = 0;  // where twips x = 0 lies on the page
};
