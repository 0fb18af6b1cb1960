// The MICROS interface options, the "SHOW" button and the Micros dialog.
#include <gtest/gtest.h>

#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <string>

#include "platform/pick_list.h"
#include "registers/micros_menu.h"
#include "settings/hex_codecs.h"
#include "test_sub_menu_page.h"

namespace {

// Builds a small page whose four OpMicros options and "SHOW" button call a real Micros_Menu. Tests
// preset s.model, pick an option or press the button, work on the controls of micros.Dialog(), and
// then read s.model again.
class MicrosTest : public ::testing::Test {
 protected:
  MicrosTest() {
    auto* panel = p.Add_Panel("frmAddress(9)");
    p.Add_Options(panel, "OpMicros", 4, [this](int i) { micros.OpMicros_Click(i); });
    p.Add_Button(panel, "cmdMicros", [this] { micros.cmdMicros_Click(); });
    p.main_window.show();
  }
  // This body runs before the members are destroyed, so the call is made while the menu, page and
  // settings still exist.
  ~MicrosTest() override { Flush_Deletes(); }

  // The one frame shown in the dialog, "" for none or several.
  std::string Shown_Frame() const {
    // The dialog is used without a null check, so call this after a pick has made one and before
    // SET takes it away.
    frmMicros* d = micros.Dialog();
    std::string shown;
    for (QGroupBox* f : {d->frmIDN, d->frmISN, d->frm3700}) {
      // isVisibleTo asks whether the frame would show once the dialog does, so a hidden dialog
      // does not hide the answer.
      if (!f->isVisibleTo(d)) continue;
      if (!shown.empty()) return "";
      shown = f->objectName().toStdString();
    }
    return shown;
  }
  bool Dialog_Shown() const { return micros.Dialog() != nullptr && micros.Dialog()->isVisible(); }

  Test_Settings s;
  Test_Register_Page p;
  int operation_code = 255;
  // Declared last because it is built from s, p and a lambda that reads operation_code. It is
  // therefore also destroyed before them. The lambda reads the field when called, so a test can
  // change the code midway.
  Micros_Menu micros{s.ctx, p.page, &p.main_window, [this] { return operation_code; }};
};

TEST_F(MicrosTest, IdnNetworkOpensPresetAndSetStoresDeviceAddressAndMode) {
  s.model.DEVICE_INDEX_BAK = "01";
  // "10" is 16, and item 16 reads "15" because "ANY" takes item 0 and moves the addresses up by
  // one.
  s.model.DV_ADDRIND_BAK = "10";
  s.model.MICROS_STATUS = "01";
  p.Pick("OpMicros", 1);
  EXPECT_EQ(s.model.REGTYPE_MINOR, "01");
  ASSERT_TRUE(Dialog_Shown());
  EXPECT_EQ(Shown_Frame(), "frmIDN");
  EXPECT_FALSE(p.main_window.isEnabled());
  frmMicros* d = micros.Dialog();
  EXPECT_EQ(d->windowTitle(), "Micros ");
  EXPECT_EQ(d->ComboMICROS->currentText(), "VIDEO");
  EXPECT_EQ(d->ComboMICROSADD->currentText(), "15");
  EXPECT_EQ(d->ComboMODE->currentText(), "EMULATE");

  // Picking stores nothing until SET.
  d->ComboMICROS->Set_List_Index(0);
  d->ComboMODE->Set_List_Index(0);
  EXPECT_EQ(s.model.DEVICE_INDEX_BAK, "01");

  struct {
    int item;
    const char* stored;
  } addresses[] = {{0, "00"}, {1, "01"}, {16, "10"}};  // "ANY", "00", "15"
  for (const auto& a : addresses) {
    SCOPED_TRACE(a.item);
    // SET leaves Dialog() null, so the next row has to open a dialog again and fetch the new
    // pointer; the old d must not be used after the click.
    micros.cmdMicros_Click();
    d = micros.Dialog();
    d->ComboMICROS->Set_List_Index(0);
    d->ComboMODE->Set_List_Index(0);
    d->ComboMICROSADD->Set_List_Index(a.item);
    d->cmdSetMicros->click();
    EXPECT_EQ(s.model.DEVICE_INDEX_BAK, "00");
    EXPECT_EQ(s.model.MICROS_STATUS, "00");
    EXPECT_EQ(s.model.DV_ADDRIND_BAK, a.stored);
    EXPECT_EQ(micros.Dialog(), nullptr);
    EXPECT_TRUE(p.main_window.isEnabled());
    Flush_Deletes();
  }
}

// The click on option 2 itself writes "00" to MICROS_STATUS, while the addresses wait for SET.
TEST_F(MicrosTest, IsnNetworkClearsTheStatusAtOnceAndSetStoresAllEightAddresses) {
  s.model.MICROS_STATUS = "01";
  s.model.REG_LNA_BAK = "21";  // "32"
  p.Pick("OpMicros", 2);
  EXPECT_EQ(s.model.REGTYPE_MINOR, "02");
  EXPECT_EQ(s.model.MICROS_STATUS, "00");
  EXPECT_EQ(Shown_Frame(), "frmISN");
  frmMicros* d = micros.Dialog();
  EXPECT_EQ(d->ComboISN[2]->currentText(), "32");
  EXPECT_EQ(d->ComboISN[0]->currentText(), "ANY");  // the empty setting reads 0

  // Closing without SET keeps the settings as the click left them.
  d->close();
  Flush_Deletes();
  EXPECT_EQ(s.model.MICROS_STATUS, "00");
  EXPECT_EQ(s.model.REG_LNA_BAK, "21");

  micros.cmdMicros_Click();
  d = micros.Dialog();
  // Items 1 to 8 give each list a different value, so two settings stored in each other's place
  // would fail. List 0 stores "01" and list 7 stores "08".
  for (int k = 0; k < 8; ++k) d->ComboISN[k]->Set_List_Index(k + 1);
  d->cmdISNset->click();
  // The order must match ComboISN: the four REG settings belong to lists 0 to 3 and the four PC
  // settings to lists 4 to 7.
  const std::string stored[] = {s.model.REGDV_TYPE_BAK, s.model.REG_GNA_BAK, s.model.REG_LNA_BAK, s.model.REG_IDNA_BAK,
                                s.model.PCDV_TYPE_BAK,  s.model.PC_GNA_BAK,  s.model.PC_LNA_BAK,  s.model.PC_IDNA_BAK};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(stored[k], Byte_To_Hex(k + 1)) << k;
}

TEST_F(MicrosTest, Micros3700SetStoresHandshakingAndTheNormalisedEcrNumber) {
  s.model.Register_Sub_Option = "01";
  // The first digit differs from the others, so "1222222" shows that ECR_Digit_1 is the leftmost.
  s.model.ECR_Digit_1 = "01";
  for (auto* digit : {&s.model.ECR_Digit_2, &s.model.ECR_Digit_3, &s.model.ECR_Digit_4, &s.model.ECR_Digit_5,
                      &s.model.ECR_Digit_6, &s.model.ECR_Digit_7})
    *digit = "02";
  p.Pick("OpMicros", 3);
  EXPECT_EQ(s.model.REGTYPE_MINOR, "03");
  EXPECT_EQ(Shown_Frame(), "frm3700");
  frmMicros* d = micros.Dialog();
  EXPECT_EQ(d->ECRNumber->text(), "1222222");
  EXPECT_EQ(d->HandSHKCombo->currentText(), "ON");

  struct {
    const char* typed;
    const char* stored;
  } numbers[] = {{"42", "0000042"}, {"4 2", "0000042"}, {"", "0000000"}, {"9999999", "9999999"}, {" 7", "0000007"}};
  // Blanks are dropped and zeros fill the left up to seven digits: "4 2" becomes "0000042", and an
  // empty field becomes seven zeros.
  for (const auto& n : numbers) {
    SCOPED_TRACE(n.typed);
    micros.cmdMicros_Click();
    d = micros.Dialog();
    d->ECRNumber->setText(n.typed);
    d->HandSHKCombo->Set_List_Index(0);
    d->CMD3700Set->click();
    const std::string digits[] = {s.model.ECR_Digit_1, s.model.ECR_Digit_2, s.model.ECR_Digit_3, s.model.ECR_Digit_4,
                                  s.model.ECR_Digit_5, s.model.ECR_Digit_6, s.model.ECR_Digit_7};
    // A digit is stored as two characters, so 4 becomes "04".
    for (int k = 0; k < 7; ++k) EXPECT_EQ(digits[k], std::string("0") + n.stored[k]) << k;
    EXPECT_EQ(s.model.Register_Sub_Option, "00");
    Flush_Deletes();
  }
}

TEST_F(MicrosTest, EcrNumberTakesOnlyDigitsAndBlanksAndIsRewrittenOnFocusLoss) {
  p.Pick("OpMicros", 3);
  frmMicros* d = micros.Dialog();
  d->ECRNumber->clear();
  // The letters, the minus and the point are refused, which leaves 4, 2, 5, a blank, 1, 2 and 3.
  // The field is then full, so the last 4 and 5 are dropped.
  QTest::keyClicks(d->ECRNumber, "4a-2.5e 12345");
  EXPECT_EQ(d->ECRNumber->text(), "425 123");  // seven characters at most
  QFocusEvent out(QEvent::FocusOut);
  QCoreApplication::sendEvent(d->ECRNumber, &out);
  // Without its blank the text has six digits, 425123, and one zero fills it to seven.
  EXPECT_EQ(d->ECRNumber->text(), "0425123");
}

TEST_F(MicrosTest, LocalQebStoresItsCodeAndShowOpensNothing) {
  p.Pick("OpMicros", 0);
  EXPECT_EQ(s.model.REGTYPE_MINOR, "00");
  EXPECT_FALSE(Dialog_Shown());
  // Option 0 is still checked, so the button has no frame to show, and the main window must not be
  // left disabled.
  micros.cmdMicros_Click();
  EXPECT_FALSE(Dialog_Shown());
  EXPECT_TRUE(p.main_window.isEnabled());
}

TEST_F(MicrosTest, DuringAnUploadTheDialogIsPreparedButOnlyShowOpensIt) {
  s.model.DEVICE_INDEX_BAK = "01";
  operation_code = 1;
  p.Pick("OpMicros", 1);
  EXPECT_EQ(s.model.REGTYPE_MINOR, "01");
  EXPECT_FALSE(Dialog_Shown());
  EXPECT_TRUE(p.main_window.isEnabled());

  // The operation code is still 1 here, so the button opens the dialog whatever the code says.
  // "VIDEO" shows that the stored "01" was preset.
  micros.cmdMicros_Click();
  ASSERT_TRUE(Dialog_Shown());
  EXPECT_EQ(Shown_Frame(), "frmIDN");
  EXPECT_EQ(micros.Dialog()->ComboMICROS->currentText(), "VIDEO");
}

TEST_F(MicrosTest, ShowMicrosMenuShowsOnlyTheCheckedInterfacesFrame) {
  p.Pick("OpMicros", 1);
  frmMicros* d = micros.Dialog();
  // The loader selects another interface and runs the menu once more.
  p.Option("OpMicros", 3)->setChecked(true);
  micros.Show_Micros_Menu();
  // The menu switches frames inside the existing dialog, so a pointer taken earlier stays valid.
  EXPECT_EQ(micros.Dialog(), d);
  EXPECT_EQ(Shown_Frame(), "frm3700");
}

TEST_F(MicrosTest, StoredValuesOutsideAListSelectNothingAndSetKeepsThem) {
  s.model.DEVICE_INDEX_BAK = "02";
  s.model.MICROS_STATUS = "00";
  s.model.DV_ADDRIND_BAK = "00";
  p.Pick("OpMicros", 1);
  frmMicros* d = micros.Dialog();
  EXPECT_EQ(d->ComboMICROS->List_Index(), -1);
  // ComboMICROS has no selection, so SET must skip its setting and leave "02". The address "00" is
  // the "ANY" item and is stored back unchanged.
  d->cmdSetMicros->click();
  EXPECT_EQ(s.model.DEVICE_INDEX_BAK, "02");
  EXPECT_EQ(s.model.DV_ADDRIND_BAK, "00");
}

}  // namespace
