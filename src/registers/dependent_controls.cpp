/*
 * Reacts to choices on the register page by writing them to the model and showing the controls
 * that depend on them. Sub-options go the other way, from the model into radio buttons and lists.
 * For some registers the firmware version and release decide which field or code is written.
 * Controls are found by name on the page, and one that is not found is skipped.
 */
#include "registers/dependent_controls.h"

#include <QRadioButton>

#include "platform/controls.h"
#include "platform/pick_list.h"
#include "registers/preset_rows.h"
#include "settings/hex_codecs.h"

namespace {

// Option k of the SHARP panel stores code Sharp_Codes[k] where the
// firmware renumbers the models.
constexpr int Sharp_Codes[10] = {0, 1, 2, 3, 4, 6, 7, 8, 9, 5};

}  // namespace

Dependent_Controls::Dependent_Controls(Editor_Context ctx, QWidget* page) : ctx_(ctx), page_(page) {}

// Option 5 gives code 6 and option 9 gives code 5; an index outside 0 to 9 gives -1.
int Dependent_Controls::Sharp_V13_Code(int Index) { return Index >= 0 && Index < 10 ? Sharp_Codes[Index] : -1; }

// The inverse of Sharp_V13_Code: code 5 gives option 9. Each code stands once in the table, so the
// first match is the only one.
int Dependent_Controls::Sharp_V13_Option(int code) {
  for (int k = 0; k < 10; ++k)
    if (Sharp_Codes[k] == code) return k;
  return -1;
}

void Dependent_Controls::Show(const char* name, bool shown) {
  if (auto* w = Find_Control<QWidget>(page_.data(), QString::fromLatin1(name))) w->setVisible(shown);
}

void Dependent_Controls::Choose(const char* base, int k) {
  if (auto* option = Find_Member<QRadioButton>(page_.data(), QString::fromLatin1(base), k)) option->setChecked(true);
}

void Dependent_Controls::Select(const char* list, int k) {
  // Set_List_Index refuses a k with no item, so an unsuitable stored value leaves the list as it
  // was.
  if (auto* box = Find_Control<Pick_List>(page_.data(), QString::fromLatin1(list))) box->Set_List_Index(k);
}

int Dependent_Controls::Sub_Option() const { return Hex_To_Int(ctx_.model.Register_Sub_Option); }

void Dependent_Controls::IBMOP_Click(int Index) {
  Byte_To_Hex(ctx_.model.REGTYPE_MINOR, Index);
  const int s = Sub_Option();
  // Hiding all three lists first means that only the one shown by the case below stays visible.
  Show("RDSCombo", false);
  Show("IBMCombo", false);
  Show("Combo4610TF6", false);
  switch (Index) {
    case 0:
      // The DISPLAY label stands beside these lists again.
      Show("Label82(0)", true);
      Show("IBMFrame", true);
      Show("IBMCombo", true);
      Select("IBMCombo", s);
      break;
    case 4:
      Show("Label82(0)", true);
      Show("IBMFrame", true);
      Show("RDSCombo", true);
      Select("RDSCombo", s);
      break;
    case 8:
      Show("Label82(0)", false);
      Select("Combo4610TF6", s);
      Show("IBMFrame", true);
      Show("Combo4610TF6", true);
      break;
    default: Show("IBMFrame", false); break;
  }
}

void Dependent_Controls::ICLOP_Click(int Index) {
  Byte_To_Hex(ctx_.model.REGTYPE_MINOR, Index);
  const int s = Sub_Option();
  // Another index still stores the minor type above but leaves both frames as they are.
  if (Index == 0) {
    Choose("TEAMOP", s);
    Show("POS2000", true);
    Show("POS5000", false);
  } else if (Index == 1) {
    Choose("POS50OP", s);
    Show("POS2000", false);
    Show("POS5000", true);
  }
}

void Dependent_Controls::NCROP_Click(int Index) {
  Byte_To_Hex(ctx_.model.REGTYPE_MINOR, Index);
  const int s = Sub_Option();
  if (Index == 1) {
    Choose("JRNLRCPT_SLP_OP", s);
    Show("NCRFrame", true);
  } else {
    Show("NCRFrame", false);
  }
}

void Dependent_Controls::NIXDORF14OP_Click(int Index) {
  Byte_To_Hex(ctx_.model.REGTYPE_MINOR, Index);
  const int s = Sub_Option();
  if (Index == 0) {
    Choose("BEETLEOp", s);
    Show("BEETLEFrm", true);
    Show("NIXDORFrm", false);
  } else if (Index == 1) {
    Choose("NIXDORF14OPSelect", s);
    Show("BEETLEFrm", false);
    Show("NIXDORFrm", true);
  }
}

void Dependent_Controls::OpGilbraco_Click(int Index) {
  Gilbraco_XML_Controls(Index);
  Byte_To_Hex(ctx_.model.REGTYPE_MINOR, Index);
}

void Dependent_Controls::Gilbraco_XML_Controls(int Index) {
  const Firmware_Profile& p = ctx_.profile;
  // V1300 has the XML controls from release 27 on, V1310 at any release. For other firmware the
  // three controls are not touched at all, not even hidden.
  const bool has_xml = (p.Firmware_Version == "V1300" && p.Release_Number() >= 27) || p.Firmware_Version == "V1310";
  if (!has_xml) return;
  Show("Label84", false);
  Show("Label85", false);
  Show("ComboXML", false);
  if (Index == 5) {
    Show("Label84", true);
    Show("Label85", true);
    Show("ComboXML", true);
    Select("ComboXML", Sub_Option());
  }
}

void Dependent_Controls::OpNIXDORF_Click(int Index) {
  const Firmware_Profile& p = ctx_.profile;
  // From release 7 of V1400 the choice goes to the sub-option and the minor type keeps its value;
  // all other firmware stores it as the minor type.
  if (p.Firmware_Version == "V1400" && p.Release_Number() >= 7)
    Byte_To_Hex(ctx_.model.Register_Sub_Option, Index);
  else
    Byte_To_Hex(ctx_.model.REGTYPE_MINOR, Index);
}

void Dependent_Controls::OpRI_QT2_Click(int Index) {
  const Firmware_Profile& p = ctx_.profile;
  // Same split for V1400 as in OpNIXDORF_Click, but firmware that is neither V1400 nor V13 stores
  // nothing here.
  if (p.Firmware_Version == "V1400") {
    if (p.Release_Number() >= 7)
      Byte_To_Hex(ctx_.model.Register_Sub_Option, Index);
    else
      Byte_To_Hex(ctx_.model.REGTYPE_MINOR, Index);
  } else if (p.Is_V13()) {
    Byte_To_Hex(ctx_.model.REGTYPE_MINOR, Index);
  }
}

void Dependent_Controls::OpSharp_Click(int Index) {
  const Firmware_Profile& p = ctx_.profile;
  const std::string& family = p.Firmware_Version;
  const int n = p.Release_Number();
  const bool renumbered =
      (family == "V1300" && n >= 26) || family == "V1310" || (family == "V1324" && n >= 25) || family == "V1334";
  // Option 5 on V1300 is stored as 5 up to release 25 and as 6 from release 26, where the table
  // applies. A family named in neither test stores nothing.
  if (renumbered)
    Select_Sharp_V13(Index);
  else if (family == "V1300" || family == "V1324" || family == "V1400")
    Byte_To_Hex(ctx_.model.REGTYPE_MINOR, Index);
}

void Dependent_Controls::Select_Sharp_V13(int Index) {
  const int code = Sharp_V13_Code(Index);
  if (code >= 0) Byte_To_Hex(ctx_.model.REGTYPE_MINOR, code);
}

void Dependent_Controls::ComboTCPINFO_Click(int Index) {
  if (Index < 0 || Index > 3) return;
  const auto* box = Find_Member<Pick_List>(page_.data(), QStringLiteral("ComboTCPINFO"), Index);
  if (!box) return;
  // The minor type serves here as four flags, one per list. With v = 5, choosing entry 1 in list 1
  // gives 5 | 2 = 7, and entry 0 in list 0 gives 5 & ~1 = 4. With no selection the value stays.
  const int v = Hex_To_Int(ctx_.model.REGTYPE_MINOR);
  const int mask = 1 << Index;
  switch (box->List_Index()) {
    case 0: Byte_To_Hex(ctx_.model.REGTYPE_MINOR, v & ~mask); break;
    case 1: Byte_To_Hex(ctx_.model.REGTYPE_MINOR, v | mask); break;
    default: break;
  }
}

void Dependent_Controls::ComboTCPIP_Click(int Index) {
  if (Index < 0 || Index > 7) return;
  const auto* box = Find_Member<Pick_List>(page_.data(), QStringLiteral("ComboTCPIP"), Index);
  if (!box || box->List_Index() < 0) return;
  // Two groups of four lists write the same elements 1 to 4: Index 1 and Index 5 both reach
  // element 2. Element 0 is not written here.
  const int element = Index <= 3 ? Index + 1 : Index - 3;
  Byte_To_Hex(ctx_.model.IPADDRESS[static_cast<std::size_t>(element)], box->List_Index());
}

void Dependent_Controls::ComboUNI_ID_Click(int Index) {
  const auto* box = Find_Member<Pick_List>(page_.data(), QStringLiteral("ComboUNI_ID"), Index);
  if (!box || box->List_Index() < 0) return;
  // The digit comes from the entry's text, not from its position in the list.
  Store_ID_Digit(ctx_.model, Index, box->currentText().toStdString());
}
