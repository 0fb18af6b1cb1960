/*
 * Turns a click on a register option into stored settings and box selections. A handler derives a
 * choice from its member index or from a pick list, and Run finds the matching row. Apply_Preset
 * then carries the row out in a fixed order. Settings behind the boxes are stored by the boxes'
 * own handlers, so the outcome also depends on the signals they raise and on
 * ctx_.flags.Image_Loaded.
 */
#include "registers/preset_handlers.h"

#include "platform/controls.h"
#include "platform/pick_list.h"
#include "settings/hex_codecs.h"

Port_Presets::Port_Presets(Editor_Context ctx, QWidget* page) : ctx_(ctx), page_(page) {}

Pick_List* Port_Presets::Page_List(const QString& name) const { return Find_Control<Pick_List>(page_.data(), name); }

int Port_Presets::Page_List_Index(const QString& name) const {
  const Pick_List* box = Page_List(name);
  return box ? box->List_Index() : -1;
}

void Port_Presets::Write(const Preset_Write& write, int Index, int list_index) {
  // During a whole-image load the image's own baud rates stand.
  if (Is_Direct_Baud_Write(write) && !ctx_.flags.Image_Loaded) return;
  // Empty text means the index was outside 0 to 255; the field then keeps its value.
  const std::string text = Write_Text(write, Index, list_index);
  if (!text.empty()) ctx_.model.*write.field = text;
}

void Port_Presets::Select(const Preset_Select& select) {
  // The boxes sit outside the register page, so the search starts at the window. If the page is
  // already gone, nothing is selected.
  QWidget* window = page_ ? page_->window() : nullptr;
  Pick_List* box = Find_Control<Pick_List>(window, QString::fromLatin1(Preset_Box_Name(select.box)));
  if (!box) return;
  const int item = Preset_Item(select, ctx_.profile);
  // An item can be -1 (no automatic rule for this family) or past the end of a shorter list; the
  // box then stays as it is.
  if (item < 0 || item >= box->count()) return;
  // Must be read before Set_List_Index, after which the two would match anyway.
  const bool shown_already = box->List_Index() == item;
  box->Set_List_Index(item);
  // The box's own handler stores only on a change; raise it for the item
  // already shown too, so the stored port is always what the page shows.
  if (shown_already && ctx_.flags.Image_Loaded) emit box->currentIndexChanged(item);
}

void Port_Presets::Apply_Preset(const Preset_Row& row, int Index, int list_index) {
  for (const Preset_Write& w : row.before) Write(w, Index, list_index);
  for (const Preset_Select& s : row.selects) Select(s);
  // These writes come last so that they stand over anything the box handlers stored during the
  // selections.
  for (const Preset_Write& w : row.after) Write(w, Index, list_index);
}

void Port_Presets::Run(const char* handler, int choice, int Index, int list_index) {
  if (const Preset_Row* row = Find_Preset_Row(handler, choice)) Apply_Preset(*row, Index, list_index);
}

void Port_Presets::ComboPana_Click(int Index) {
  const int picked = Page_List_Index(Control_Name(QStringLiteral("ComboPana"), Index));
  if (picked < 0) return;
  if (Index == 0) {
    Byte_To_Hex(ctx_.model.GTITLE_NF_BAK, picked);  // the model; no preset
  } else if (Index == 1) {
    // Two rows cover the whole list: position 0 takes the first, any later position the second.
    Run("ComboPana_Click", picked == 0 ? 0 : 1, Index, picked);
  }
}

// Member 0 holds the single model name; member 1 the mode.
void Port_Presets::ComboTE2200_Click(int Index) {
  // Member 1 is read whichever member was clicked, but a click on member 0 ends at the next test.
  const int picked = Page_List_Index(QStringLiteral("ComboTE2200(1)"));
  if (Index == 1 && picked >= 0) Run("ComboTE2200_Click", picked == 0 ? 0 : 1, Index, picked);
}

void Port_Presets::ComboTk500_Click(int Index) {
  const int picked = Page_List_Index(QStringLiteral("ComboTk500(1)"));
  if (Index == 1 && picked >= 0) Run("ComboTk500_Click", picked == 0 ? 0 : 1, Index, picked);
}

void Port_Presets::ComboTEC_Click(int Index) {
  const int picked = Page_List_Index(QStringLiteral("ComboTEC(1)"));
  if (Index == 1 && picked >= 0) Run("ComboTEC_Click", picked == 0 ? 0 : 1, Index, picked);
}

// The choice only picks the row; the model code stored is Index itself. The -1 says there is no
// list position to store.
void Port_Presets::OpSHARPUP600_Click(int Index) { Run("OpSHARPUP600_Click", Index == 0 ? 0 : 1, Index, -1); }
void Port_Presets::POSOP_Click(int Index) { Run("POSOP_Click", 0, Index, -1); }
void Port_Presets::PRNOP_Click(int Index) { Run("PRNOP_Click", 0, Index, -1); }
void Port_Presets::SECUOP_Click() { Run("SECUOP_Click", 0, 0, -1); }
void Port_Presets::TEROP_Click(int Index) { Run("TEROP_Click", 0, Index, -1); }
// Members 0 and 1 share the printer row and higher ones the terminal row, yet each stores its own
// Index as model code.
void Port_Presets::OpDYWAYE_Click(int Index) { Run("OpDYWAYE_Click", Index <= 1 ? 0 : 1, Index, -1); }
void Port_Presets::OpMicrelec_Click(int Index) { Run("OpMicrelec_Click", 0, Index, -1); }
void Port_Presets::OpMicrelec9500_Click(int Index) { Run("OpMicrelec9500_Click", 0, Index, -1); }

void Port_Presets::ComboWoring_Click() {
  const int picked = Page_List_Index(QStringLiteral("ComboWoring"));
  if (picked >= 0) Run("ComboWoring_Click", picked == 0 ? 0 : 1, 0, picked);
}

void Port_Presets::ComboTITLEDIP_Click() {
  const int picked = Page_List_Index(QStringLiteral("ComboTITLEDIP"));
  if (picked >= 0) Run("ComboTITLEDIP_Click", picked == 0 ? 0 : 1, 0, picked);
}

void Port_Presets::ComboSICOM_Click() {
  const int picked = Page_List_Index(QStringLiteral("ComboSICOM"));
  if (picked >= 0) Run("ComboSICOM_Click", 0, 0, picked);
}

void Port_Presets::ComboTCI_ID_Click(int Index) {
  const Pick_List* member = Page_List(Control_Name(QStringLiteral("ComboTCI_ID"), Index));
  // Without a picked item there is no digit to store, so the port is left alone too.
  if (!member || member->List_Index() < 0) return;
  // The digit is the item's text, not its position, and is stored first so that handlers raised by
  // the preset already see the new address.
  Store_ID_Digit(ctx_.model, Index, member->currentText().toStdString());
  // The port presets follow whichever digit changed.
  Run("ComboTCI_ID_Click", 0, Index, -1);
}
