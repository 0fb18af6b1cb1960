/*
 * Registers click handlers on a register page from tables, so that controls which merely store a
 * code share one lambda. Install_Model_Handlers takes each row of Model_Bindings and writes the
 * picked code to the setting named there. Install_Show_Detail gives each button a handler that
 * repeats the click of the checked option. The handlers keep a plain pointer to the page, so the
 * page must outlive them.
 */
#include "registers/model_handlers.h"

#include <QRadioButton>

#include "platform/pick_list.h"
#include "registers/register_page.h"
#include "settings/hex_codecs.h"

// The control name is the key for both registration and lookup, and case and word order count:
// "OpBEETLE" stores to REGTYPE_MINOR, while "BEETLEOp" stores to Register_Sub_Option. Many
// controls share one setting, so the last pick overwrites the earlier one and the setting does not
// tell which control wrote it. The installer does not read the handler name. The table is built on
// the first call and stays in place, so the returned reference remains valid.
const std::vector<Model_Binding>& Model_Bindings() {
  static const std::vector<Model_Binding> bindings = {
      {"OpDelta_Click", "OpDelta", &Settings_Model::REGTYPE_MINOR},
      {"OpEDA_Click", "OpEDA", &Settings_Model::REGTYPE_MINOR},
      {"OpNCR_Click", "OpNCR", &Settings_Model::REGTYPE_MINOR},
      {"OpBEETLE_Click", "OpBEETLE", &Settings_Model::REGTYPE_MINOR},
      {"OpSun_Click", "OpSun", &Settings_Model::REGTYPE_MINOR},
      {"OpVerifone_Click", "OpVerifone", &Settings_Model::REGTYPE_MINOR},
      {"OpNUCP_Click", "OpNUCP", &Settings_Model::REGTYPE_MINOR},
      {"OpA410_Click", "OpA410", &Settings_Model::REGTYPE_MINOR},
      {"OpWEIGHS_Click", "OpWEIGHS", &Settings_Model::REGTYPE_MINOR},
      {"BleepOP_Click", "BleepOP", &Settings_Model::REGTYPE_MINOR},
      {"DIGIOP_Click", "DIGIOP", &Settings_Model::REGTYPE_MINOR},
      {"FUJIOP_Click", "FUJIOP", &Settings_Model::REGTYPE_MINOR},
      {"GELLEROP_Click", "GELLEROP", &Settings_Model::REGTYPE_MINOR},
      {"JCMOp_Click", "JCMOp", &Settings_Model::REGTYPE_MINOR},
      {"SamOP_Click", "SamOP", &Settings_Model::REGTYPE_MINOR},
      {"OpVWEIGHBRIDGE_Click", "OpVWEIGHBRIDGE", &Settings_Model::REGTYPE_MINOR},
      {"OpPoleDisplay_Click", "OpPoleDisplay", &Settings_Model::REGTYPE_MINOR},
      {"TEAMOP_Click", "TEAMOP", &Settings_Model::Register_Sub_Option},
      {"POS50OP_Click", "POS50OP", &Settings_Model::Register_Sub_Option},
      {"JRNLRCPT_SLP_OP_Click", "JRNLRCPT_SLP_OP", &Settings_Model::Register_Sub_Option},
      {"BEETLEOp_Click", "BEETLEOp", &Settings_Model::Register_Sub_Option},
      {"NIXDORF14OPSelect_Click", "NIXDORF14OPSelect", &Settings_Model::Register_Sub_Option},
      {"TEAMPOSOP_Click", "TEAMPOSOP", &Settings_Model::Register_Sub_Option},
      {"ComboAddress_Click", "ComboAddress", &Settings_Model::REGTYPE_MINOR},
      {"ComboDisplay_Click", "ComboDisplay", &Settings_Model::REGTYPE_MINOR},
      {"ComboDeviceADD_Click", "ComboDeviceADD", &Settings_Model::REGTYPE_MINOR},
      {"ComboDIPMIXED_Click", "ComboDIPMIXED", &Settings_Model::REGTYPE_MINOR},
      {"ComboUni_Click", "ComboUni", &Settings_Model::REGTYPE_MINOR},
      {"ComboAddr_Click", "ComboAddr", &Settings_Model::REGTYPE_MINOR},
      {"ComboNE134_Click", "ComboNE134", &Settings_Model::REGTYPE_MINOR},
      {"ComboXML_Click", "ComboXML", &Settings_Model::Register_Sub_Option},
      {"ComboUniFor14R7up_Click", "ComboUniFor14R7up", &Settings_Model::Register_Sub_Option},
      {"Combo1_Click", "Combo1", &Settings_Model::Register_Sub_Option},
      {"IBMCombo_Click", "IBMCombo", &Settings_Model::Register_Sub_Option},
      {"RDSCombo_Click", "RDSCombo", &Settings_Model::Register_Sub_Option},
      {"Combo4610TF6_Click", "Combo4610TF6", &Settings_Model::Register_Sub_Option},
      {"ST6105C_Click", "ST6105C", &Settings_Model::Register_Sub_Option},
      {"ComboDeviceGas_Click", "ComboDeviceGas", &Settings_Model::GTITLE_NF_BAK},
      {"ComboCONSOLEID_Click", "ComboCONSOLEID", &Settings_Model::DV_ADDRIND_BAK},
      {"ComboCLARITYEPOS_Click", "ComboCLARITYEPOS", &Settings_Model::UNITADDR},
  };
  return bindings;
}

// Neither install function walks this table, so adding a row here registers no handler.
const std::vector<List_Guard>& List_Guards() {
  static const std::vector<List_Guard> guards = {
      {"ComboAddress_Change", "ComboAddress", 0},
      {"ComboAddr_Change", "ComboAddr", 0},
      {"ComboCLARITYEPOS_Change", "ComboCLARITYEPOS", 0},
      {"ComboTCI_ID_Change", "ComboTCI_ID", 3},
      {"ComboTCPIP_Change", "ComboTCPIP", 8},
      {"ComboTCPINFO_Change", "ComboTCPINFO", 4},
      {"ComboTk500_Change", "ComboTk500", 2},
      {"ComboTE2200_Change", "ComboTE2200", 2},
      {"ComboTEC_Change", "ComboTEC", 2},
      {"ComboXML_KeyPress", "ComboXML", 0},
      {"ComboCONSOLEID_KeyPress", "ComboCONSOLEID", 0},
      {"ComboTITLEDIP_KeyPress", "ComboTITLEDIP", 0},
      {"ComboWoring_KeyPress", "ComboWoring", 0},
      {"ComboNE134_KeyPress", "ComboNE134", 0},
  };
  return guards;
}

// These three option arrays have no row in Model_Bindings, so what a repeated click runs does not
// come from Install_Model_Handlers.
const std::vector<Show_Detail_Binding>& Show_Detail_Bindings() {
  static const std::vector<Show_Detail_Binding> bindings = {
      {"Command1", "CASIOOP"},
      {"SharpCom", "SharpOP"},
      {"Command2", "TECOP"},
  };
  return bindings;
}

void Install_Model_Handlers(Register_Page& page) {
  for (const Model_Binding& b : Model_Bindings()) {
    // Copied so that the lambda owns its name and does not refer to the loop's row.
    const std::string control = b.control;
    const auto setting = b.setting;
    Register_Page* p = &page;
    page.Set_Handler(control, [p, control, setting](int Index) {
      int code = Index;
      // For a list the passed Index is ignored and the current position is read; for an option
      // array the member index is the code. Clicking OpSun(2) therefore stores code 2. The list is
      // looked up at each click and not at installation, so no widget pointer is kept that could
      // go stale.
      if (Pick_List* list = p->List(control)) code = list->List_Index();
      // A list without a selection stores nothing.
      if (code < 0 || code > 255) return;
      // The code fits one byte at this point: 255 is stored, while 256 would have left the setting
      // unchanged. The member pointer picks the field, which lets one lambda serve every row.
      p->Context().model.*setting = Byte_To_Hex(code);
    });
  }
}

void Install_Show_Detail(Register_Page& page) {
  for (const Show_Detail_Binding& b : Show_Detail_Bindings()) {
    const std::string options = b.options;
    Register_Page* p = &page;
    // The button's own index is irrelevant, so the parameter has no name.
    page.Set_Handler(b.button, [p, options](int) {
      // The count is taken at click time, so the loop follows the array as it is then.
      const int count = p->Member_Count(options);
      for (int k = 0; k < count; ++k) {
        QRadioButton* option = p->Option(options, k);
        // A gap in the array gives a null member, which is skipped without ending the search.
        if (option != nullptr && option->isChecked()) {
          // Calls the click path directly, because setChecked(true) on an option that is already
          // checked emits no signal and would run nothing. Returning at once limits the replay to
          // the first checked member.
          p->Control_Click(options, k);
          return;
        }
      }
    });
  }
}
