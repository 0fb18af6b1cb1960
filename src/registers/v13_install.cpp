/*
 * Attaches the display blocks and the handler objects to a register page. One QObject child of the
 * page holds the four handler objects, and the page is given lambdas that forward its control
 * events to them by control name. Named routines work the same way but are called from the steps
 * of the panel blocks. The remaining functions find that child again and do nothing, or return
 * empty pointers, on a page without one.
 */
#include "registers/v13_install.h"

#include <QObject>
#include <memory>

#include "registers/dependent_controls.h"
#include "registers/micros_menu.h"
#include "registers/preset_handlers.h"
#include "registers/register_page.h"
#include "registers/sub_menu_builders.h"
#include "registers/v13_panels.h"

namespace {

// Owns the handler objects for as long as the page lives.
class Register_Extensions : public QObject {
 public:
  // The page is the QObject parent and so deletes this object with itself. The object name is the
  // key by which Extensions finds it later.
  explicit Register_Extensions(Register_Page& page)
      : QObject(&page),
        presets(page.Context(), &page),
        dependent(page.Context(), &page),
        sub_menus(page.Context(), &page),
        micros(page.Context(), &page) {
    setObjectName(QStringLiteral("Register_Extensions"));
  }

  // The installed lambdas refer to these members directly, so the members must stay in place for
  // as long as the page can call its handlers.
  Port_Presets presets;
  Dependent_Controls dependent;
  Register_Sub_Menus sub_menus;
  Micros_Menu micros;
};

// The class has no Q_OBJECT macro, so findChild cannot tell it from another QObject by type; the
// name decides. No other direct child of the page may carry it.
Register_Extensions* Extensions(Register_Page& page) {
  return page.findChild<Register_Extensions*>(QStringLiteral("Register_Extensions"), Qt::FindDirectChildrenOnly);
}

template <class Host>
void Bind(Register_Page& page, const char* base, Host& host, void (Host::*handler)(int)) {
  // The lambda keeps a reference to the host, not a copy, so the host must outlive the handler.
  // The index is the member of the control array that raised the event.
  page.Set_Handler(base, [&host, handler](int Index) { (host.*handler)(Index); });
}

template <class Host>
void Bind(Register_Page& page, const char* base, Host& host, void (Host::*handler)()) {
  // For handlers without a parameter the index is dropped. The compiler picks between the two
  // overloads by the signature of the member function passed.
  page.Set_Handler(base, [&host, handler](int) { (host.*handler)(); });
}

}  // namespace

void Install_Register_Extensions(Register_Page& page) {
  // The blocks live in a temporary vector that lasts for the loop, so each can be moved into the
  // page instead of copied. This step runs on every call, before the check below.
  for (Family_Block& block : V13_Panel_Blocks()) page.Add_Family_Block(std::move(block));
  // A page that already has its handler objects keeps them; a second set would leave two owners of
  // the same dialogs.
  if (Extensions(page) != nullptr) return;
  // No delete is needed, since the constructor makes the page the parent.
  auto* x = new Register_Extensions(page);

  Port_Presets& p = x->presets;
  Bind(page, "ComboPana", p, &Port_Presets::ComboPana_Click);
  Bind(page, "ComboTE2200", p, &Port_Presets::ComboTE2200_Click);
  Bind(page, "ComboTk500", p, &Port_Presets::ComboTk500_Click);
  Bind(page, "ComboTEC", p, &Port_Presets::ComboTEC_Click);
  Bind(page, "OpSHARPUP600", p, &Port_Presets::OpSHARPUP600_Click);
  Bind(page, "POSOP", p, &Port_Presets::POSOP_Click);
  Bind(page, "PRNOP", p, &Port_Presets::PRNOP_Click);
  Bind(page, "SECUOP", p, &Port_Presets::SECUOP_Click);
  Bind(page, "TEROP", p, &Port_Presets::TEROP_Click);
  Bind(page, "OpDYWAYE", p, &Port_Presets::OpDYWAYE_Click);
  Bind(page, "OpMicrelec", p, &Port_Presets::OpMicrelec_Click);
  Bind(page, "OpMicrelec9500", p, &Port_Presets::OpMicrelec9500_Click);
  Bind(page, "ComboWoring", p, &Port_Presets::ComboWoring_Click);
  Bind(page, "ComboTITLEDIP", p, &Port_Presets::ComboTITLEDIP_Click);
  Bind(page, "ComboSICOM", p, &Port_Presets::ComboSICOM_Click);
  Bind(page, "ComboTCI_ID", p, &Port_Presets::ComboTCI_ID_Click);

  Dependent_Controls& d = x->dependent;
  Bind(page, "IBMOP", d, &Dependent_Controls::IBMOP_Click);
  Bind(page, "ICLOP", d, &Dependent_Controls::ICLOP_Click);
  Bind(page, "NCROP", d, &Dependent_Controls::NCROP_Click);
  Bind(page, "NIXDORF14OP", d, &Dependent_Controls::NIXDORF14OP_Click);
  Bind(page, "OpGilbraco", d, &Dependent_Controls::OpGilbraco_Click);
  Bind(page, "OpNIXDORF", d, &Dependent_Controls::OpNIXDORF_Click);
  Bind(page, "OpRI_QT2", d, &Dependent_Controls::OpRI_QT2_Click);
  Bind(page, "OpSharp", d, &Dependent_Controls::OpSharp_Click);
  Bind(page, "ComboTCPINFO", d, &Dependent_Controls::ComboTCPINFO_Click);
  Bind(page, "ComboTCPIP", d, &Dependent_Controls::ComboTCPIP_Click);
  Bind(page, "ComboUNI_ID", d, &Dependent_Controls::ComboUNI_ID_Click);
  // Reached by name from a panel block's Call_Routine step, which passes the loaded model number.
  // The name here and the one in the block must match exactly.
  page.Set_Routine("Gilbraco_XML_Controls", [&d](int Index) { d.Gilbraco_XML_Controls(Index); });

  // The "Show Detail" buttons are the page's own; they raise these again.
  Register_Sub_Menus& s = x->sub_menus;
  Bind(page, "CASIOOP", s, &Register_Sub_Menus::CASIOOP_Click);
  Bind(page, "SharpOP", s, &Register_Sub_Menus::SharpOP_Click);
  Bind(page, "TECOP", s, &Register_Sub_Menus::TECOP_Click);
  Bind(page, "UNIWOP", s, &Register_Sub_Menus::UNIWOP_Click);
  // The same function that UNIWOP_Click ends in, offered by name so the panel can be adjusted
  // without storing a minor type.
  page.Set_Routine("Uniw_Address_Frame", [&s](int Index) { s.Uniw_Address_Frame(Index); });

  Micros_Menu& m = x->micros;
  Bind(page, "OpMicros", m, &Micros_Menu::OpMicros_Click);
  Bind(page, "cmdMicros", m, &Micros_Menu::cmdMicros_Click);
  // The index is ignored, so the caller may pass any number.
  page.Set_Routine("Show_Micros_Menu", [&m](int) { m.Show_Micros_Menu(); });
}

// The pointers lead into the object owned by the page and become invalid with it, so they should
// not be kept beyond the page's life.
Register_Extensions_View Register_Extensions_Of(Register_Page& page) {
  Register_Extensions* x = Extensions(page);
  if (x == nullptr) return {};
  return {&x->presets, &x->dependent, &x->sub_menus, &x->micros};
}

// Has an effect only after the installation; before it the function passed in is dropped.
void Set_Operation_Code_Source(Register_Page& page, std::function<int()> operation_code) {
  if (Register_Extensions* x = Extensions(page)) x->micros.Set_Operation_Code(std::move(operation_code));
}

// Only the dialogs go; the handler objects stay with the page.
void Close_Register_Dialogs(Register_Page& page) {
  if (Register_Extensions* x = Extensions(page)) {
    x->sub_menus.Close_Dialog();
    x->micros.Close_Dialog();
  }
}
