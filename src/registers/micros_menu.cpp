/*
 * Connects the interface options of the MICROS panel with a single frmMicros window that is reused
 * until it closes. An option click stores the checked interface in REGTYPE_MINOR, loads the
 * matching frame from the settings and shows it; the button path does the same without storing.
 * Interface 0 has no frame, so it never brings the window up.
 */
#include "registers/micros_menu.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include "platform/controls.h"
#include "platform/pick_list.h"
#include "settings/hex_codecs.h"

namespace {
constexpr int Upload_Operation = 1;
}

Micros_Menu::Micros_Menu(Editor_Context ctx, QWidget* page, QWidget* main_window, std::function<int()> operation_code)
    : ctx_(ctx), page_(page), main_window_(main_window), operation_code_(std::move(operation_code)) {}

Micros_Menu::~Micros_Menu() {
  // The window has no parent, so it is deleted here unless it already deleted itself, in which
  // case the QPointer is null. Abandon_Main_Window has to come first, because the destructor of
  // the window releases the lock.
  if (dialog_) {
    dialog_->Abandon_Main_Window();
    delete dialog_.data();
  }
}

frmMicros* Micros_Menu::Dialog() const { return dialog_ && !dialog_->Closed() ? dialog_.data() : nullptr; }

void Micros_Menu::Close_Dialog() {
  if (frmMicros* d = Dialog()) d->close();
}

frmMicros* Micros_Menu::Dialog_Or_New() {
  if (frmMicros* d = Dialog()) return d;
  // A closed window may still be waiting for its deletion; it finishes that by itself, so dropping
  // the pointer to it loses nothing.
  dialog_ = new frmMicros(ctx_, Main_Window());
  return dialog_.data();
}

int Micros_Menu::Checked_Interface() const {
  for (int k = 0; k < 4; ++k) {
    // An option that is not found counts as unchecked.
    auto* option = Find_Control<QRadioButton>(page_.data(), Control_Name(QStringLiteral("OpMicros"), k));
    if (option && option->isChecked()) return k;
  }
  return -1;
}

void Micros_Menu::Hide_Frames(frmMicros* d) {
  d->frmIDN->setVisible(false);
  d->frmISN->setVisible(false);
  d->frm3700->setVisible(false);
}

void Micros_Menu::Prepare_Frame(frmMicros* d, int interface) {
  const Settings_Model& m = ctx_.model;
  d->frmIDN->setVisible(interface == 1);
  d->frmISN->setVisible(interface == 2);
  d->frm3700->setVisible(interface == 3);
  if (interface == 1) {
    d->ComboMICROS->Set_List_Index(Hex_To_Int(m.DEVICE_INDEX_BAK));
    d->ComboMICROSADD->Set_List_Index(Hex_To_Int(m.DV_ADDRIND_BAK));
    d->ComboMODE->Set_List_Index(Hex_To_Int(m.MICROS_STATUS));
  } else if (interface == 2) {
    const std::string* sources[8] = {&m.REGDV_TYPE_BAK, &m.REG_GNA_BAK, &m.REG_LNA_BAK, &m.REG_IDNA_BAK,
                                     &m.PCDV_TYPE_BAK,  &m.PC_GNA_BAK,  &m.PC_LNA_BAK,  &m.PC_IDNA_BAK};
    for (int k = 0; k < 8; ++k) d->ComboISN[k]->Set_List_Index(Hex_To_Int(*sources[k]));
  } else if (interface == 3) {
    d->HandSHKCombo->Set_List_Index(Hex_To_Int(m.Register_Sub_Option));
    const std::string* digits[7] = {&m.ECR_Digit_1, &m.ECR_Digit_2, &m.ECR_Digit_3, &m.ECR_Digit_4,
                                    &m.ECR_Digit_5, &m.ECR_Digit_6, &m.ECR_Digit_7};
    QString number;
    // Reverses CMD3700Set_Click by taking the second character: "07" gives "7". A setting shorter
    // than two characters adds no digit, so the box can show fewer than seven until it is
    // normalised.
    for (const std::string* digit : digits)
      if (digit->size() >= 2) number += QChar::fromLatin1((*digit)[1]);
    d->ECRNumber->setText(number);
  }
  // The visible frame may have changed, so the window is fitted to it again.
  d->adjustSize();
}

// The frames are hidden first because Show_Micros_Menu returns before Prepare_Frame for interface
// 0 or no checked option; an open window would otherwise keep showing the previous frame.
void Micros_Menu::OpMicros_Click(int /*Index*/) {
  // The checked option decides, not the member that raised the click.
  Hide_Frames(Dialog_Or_New());
  Show_Micros_Menu();
}

void Micros_Menu::Show_Micros_Menu() {
  Settings_Model& m = ctx_.model;
  const int interface = Checked_Interface();
  if (interface < 0) return;
  Byte_To_Hex(m.REGTYPE_MINOR, interface);
  if (interface == 0) return;
  // Choosing ISN resets the mode that the IDN frame edits, so a later switch to IDN starts at
  // position 0, "TAP".
  if (interface == 2) m.MICROS_STATUS = "00";
  frmMicros* d = Dialog_Or_New();
  Prepare_Frame(d, interface);
  // By now the code is stored and the controls are loaded; only showing the window, and with it
  // the lock, is left out.
  if (operation_code_ && operation_code_() == Upload_Operation) return;
  d->show();
}

void Micros_Menu::cmdMicros_Click() {
  frmMicros* d = Dialog_Or_New();
  Hide_Frames(d);
  const int interface = Checked_Interface();
  // Covers both no checked option (-1) and interface 0, after the frames were hidden.
  if (interface <= 0) return;
  Prepare_Frame(d, interface);
  d->show();
}

QWidget* Micros_Menu::Main_Window() const {
  // The QPointer is null when no window was given or when it has been destroyed; the window that
  // holds the page then takes its place.
  if (main_window_) return main_window_.data();
  return page_ ? page_->window() : nullptr;
}
