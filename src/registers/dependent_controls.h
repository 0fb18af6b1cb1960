#pragma once
// Register option handlers whose choice shows dependent controls (the IBM,
// ICL, NCR, NIXDORF and GILBARCO sub-panels), whose setting depends on the
// firmware (NIXDORF printers, EPSON GENERIC, SHARP codes), or whose
// controls share one setting (TCP/IP flags and address, device ID digits).
#include <QPointer>
#include <QString>
#include <QWidget>

#include "editor/editor_context.h"

class Dependent_Controls {
 public:
  // `page` holds the panels; their controls are found there by name.
  Dependent_Controls(Editor_Context ctx, QWidget* page);

  void IBMOP_Click(int Index);
  void ICLOP_Click(int Index);
  void NCROP_Click(int Index);
  void NIXDORF14OP_Click(int Index);
  void OpGilbraco_Click(int Index);
  // The GILBARCO XML controls as OpGilbraco_Click leaves them for option
  // Index, without storing the model code.
  void Gilbraco_XML_Controls(int Index);
  void OpNIXDORF_Click(int Index);
  void OpRI_QT2_Click(int Index);
  void OpSharp_Click(int Index);
  void Select_Sharp_V13(int Index);
  void ComboTCPINFO_Click(int Index);
  void ComboTCPIP_Click(int Index);
  void ComboUNI_ID_Click(int Index);

  // The SHARP model code of option Index on the firmware that renumbers
  // them, -1 for none; and the option that shows a code, -1 for none.
  static int Sharp_V13_Code(int Index);
  static int Sharp_V13_Option(int code);

 private:
  void Show(const char* name, bool shown);
  // Sets option base(k) / item k of a list; a member or item that is not
  // there leaves the control as it was.
  void Choose(const char* base, int k);
  void Select(const char* list, int k);
  int Sub_Option() const;

  Editor_Context ctx_;
  QPointer<QWidget> page_;
};
