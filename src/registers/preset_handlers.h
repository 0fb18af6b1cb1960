#pragma once
// The register option handlers that preset the register port: they store
// the model code (and some further settings), then select items on the
// communication, exception report and time pages, whose own handlers store
// them. While an image is shown a preset always stores its item, also when
// the box showed it already; while a whole image is being loaded the
// handlers write no baud rate of their own, so the image keeps its port.
#include <QPointer>
#include <QString>
#include <QWidget>

#include "editor/editor_context.h"
#include "registers/preset_rows.h"

class Pick_List;

class Port_Presets {
 public:
  // `page` holds the register panels; the preset boxes are looked up in
  // its window.
  Port_Presets(Editor_Context ctx, QWidget* page);

  void ComboPana_Click(int Index);
  void ComboTE2200_Click(int Index);
  void ComboTk500_Click(int Index);
  void ComboTEC_Click(int Index);
  void OpSHARPUP600_Click(int Index);
  void POSOP_Click(int Index);
  void PRNOP_Click(int Index);
  void SECUOP_Click();
  void TEROP_Click(int Index);
  void OpDYWAYE_Click(int Index);
  void OpMicrelec_Click(int Index);
  void OpMicrelec9500_Click(int Index);
  void ComboWoring_Click();
  void ComboTITLEDIP_Click();
  void ComboSICOM_Click();
  void ComboTCI_ID_Click(int Index);

  // Runs one row: its writes, its selections in order, its later writes.
  void Apply_Preset(const Preset_Row& row, int Index, int list_index);

 private:
  void Run(const char* handler, int choice, int Index, int list_index);
  // The list index of a panel box, -1 when it has none or is missing.
  int Page_List_Index(const QString& name) const;
  Pick_List* Page_List(const QString& name) const;
  void Select(const Preset_Select& select);
  void Write(const Preset_Write& write, int Index, int list_index);

  Editor_Context ctx_;
  QPointer<QWidget> page_;
};
