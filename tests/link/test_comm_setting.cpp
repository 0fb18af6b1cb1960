// The Communication Setting dialog: what it shows on every opening, what
// its picks store, and SET.
#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "link/comm_setting_dialog.h"
#include "link/remote_frame.h"
#include "platform/pick_list.h"
#include "test_remote_fixture.h"

// Open, pick, close and reopen run on one link. Picks away from the defaults come before the
// second opening, since only then can the test tell that the port number is kept while baud,
// parity and data bits go back to 9600,N,8,1.
TEST(CommSetting, EveryOpeningShows9600None8BitsAndThePortChosenLastWithItsDevice) {
  Remote_Fixture f;
  ASSERT_TRUE(f.started);
  // Still 0 here and 1 further down before any pick is made, so the opening itself stores the
  // first port.
  EXPECT_EQ(f.link->Settings().Comm_Port, 0);
  f.link->cmdConnect_Click();
  frmSettSR* d = f.link->Settings_Dialog();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Text(d->windowTitle()), "Communication Setting");
  EXPECT_FALSE(f.main.isEnabled());
  ASSERT_EQ(d->Comport_Select->count(), 16);
  EXPECT_EQ(Text(d->Comport_Select->itemText(0)), "Comport 1");
  EXPECT_EQ(Text(d->Comport_Select->itemText(15)), "Comport 16");
  // Each number says which device it stands for.
  EXPECT_TRUE(d->Comport_Select->itemData(0, Qt::ToolTipRole).toString().contains(f.box.Device_Path()));
  // The fixture registers COM 2 with a path where no device exists, so a wrong path shows in the
  // tool tip before anyone tries to open it.
  EXPECT_TRUE(d->Comport_Select->itemData(1, Qt::ToolTipRole).toString().contains(QStringLiteral("no-such-device")));

  // The list counts from 0 and Comm_Port from 1: entry 0 stores port 1, and entry 15 picked below
  // stores port 16.
  EXPECT_EQ(d->Comport_Select->List_Index(), 0);
  EXPECT_TRUE(d->OpBaud[3]->isChecked());
  EXPECT_TRUE(d->OpParity[0]->isChecked());
  EXPECT_TRUE(d->OpDataBits[1]->isChecked());
  EXPECT_EQ(f.link->Settings().Comm_Port, 1);
  EXPECT_EQ(f.link->Settings().Settings_Text(), "9600,N,8,1");

  // Picks are stored at once, without SET: baud option 9 gives 115200, parity option 2 gives E and
  // data bits option 0 gives 7.
  d->Comport_Select->Set_List_Index(15);
  d->OpBaud[9]->click();
  d->OpParity[2]->click();
  d->OpDataBits[0]->click();
  EXPECT_EQ(f.link->Settings().Comm_Port, 16);
  EXPECT_EQ(f.link->Settings().Settings_Text(), "115200,E,7,1");
  // The data bits follow the "7 Bits" option, whichever option raised the click.
  d->OpDataBits_Click(1);
  // Option 0 is still checked from the click above, so the index 1 passed in must not turn the
  // stored value into 8.
  EXPECT_EQ(f.link->Settings().Data_Bits, "7");

  d->close();
  f.Settle();
  EXPECT_TRUE(f.main.isEnabled());
  EXPECT_EQ(f.link->Settings_Dialog(), nullptr);

  f.link->cmdConnect_Click();
  // The old pointer belonged to the dialog that was closed, so it has to be fetched again.
  d = f.link->Settings_Dialog();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->Comport_Select->List_Index(), 15);
  EXPECT_EQ(f.link->Settings().Settings_Text(), "9600,N,8,1");
  EXPECT_EQ(f.link->Settings().Comm_Port, 16);
}

TEST(CommSetting, SETOpensThePortWithThePicksOrReportsWhyNotAndAlwaysCloses) {
  struct Row {
    int port_index, baud, parity, bits;
    std::string caption;  // empty: the open fails
    int line_baud;
  };
  // Indexes are option positions, not values: {0, 5, 2, 0} picks COM 1, 19200, E and 7 bits.
  // Entries 0 and 15 both lead to the box; entry 1 is COM 2, whose device does not exist, so its
  // open fails.
  for (const Row& row : std::vector<Row>{{0, 5, 2, 0, "Connected at COM 1: 19200,E,7,1", 19200},
                                         {15, 3, 0, 1, "Connected at COM 16: 9600,N,8,1", 9600},
                                         {0, 4, 1, 1, "Connected at COM 1: 14400,O,8,1", 14400},
                                         {0, 9, 0, 0, "Connected at COM 1: 115200,N,7,1", 115200},
                                         {1, 3, 0, 1, "", 0}}) {
    SCOPED_TRACE(row.caption);
    Remote_Fixture f;
    ASSERT_TRUE(f.started);
    f.link->cmdConnect_Click();
    frmSettSR* d = f.link->Settings_Dialog();
    ASSERT_NE(d, nullptr);
    d->Comport_Select->Set_List_Index(row.port_index);
    d->OpBaud[static_cast<std::size_t>(row.baud)]->click();
    d->OpParity[static_cast<std::size_t>(row.parity)]->click();
    d->OpDataBits[static_cast<std::size_t>(row.bits)]->click();
    // The wording comes from the port and is known only after the failure, so messages are let
    // through here and compared with Last_Error_Text afterwards.
    if (row.caption.empty()) f.ui.Allow_Any_Messages();
    d->cmdSET->click();
    f.Settle();

    EXPECT_EQ(f.link->Settings_Dialog(), nullptr);
    EXPECT_TRUE(f.main.isEnabled());
    Remote_Frame& fr = f.frame();
    if (row.caption.empty()) {
      ASSERT_EQ(f.ui.messages().size(), 1u);
      EXPECT_EQ(Text(f.ui.messages()[0].text), std::string(11, ' ') + Text(f.link->Port().Last_Error_Text()));
      EXPECT_TRUE(f.link->Port().Last_Error_Text().contains(QStringLiteral("no-such-device")));
      EXPECT_FALSE(f.link->Port().Is_Open());
      EXPECT_EQ(Text(fr.lbConnectting->text()), "Not Connected");
      EXPECT_TRUE(Shown(fr.cmdConnect));
      EXPECT_EQ(Text(fr.cmdConnect->text()), "Set Comport");
      continue;
    }
    EXPECT_TRUE(f.link->Port().Is_Open());
    EXPECT_EQ(f.box.Line_Baud(), row.line_baud);
    // A pseudo-terminal keeps no data bits or parity: read them from the port.
    EXPECT_TRUE(row.caption.ends_with(": " + Text(f.link->Port().Settings())));
    EXPECT_EQ(Text(fr.lbConnectting->text()), row.caption);
    EXPECT_FALSE(Shown(fr.cmdConnect));
    EXPECT_TRUE(Shown(fr.cmdDisConnect));
    // Connected is not yet access: Remote can be clicked, while the upload button stays disabled
    // until the box grants access.
    EXPECT_TRUE(fr.CmdUpDow[4]->isEnabled());
    EXPECT_FALSE(fr.CmdUpDow[0]->isEnabled());
  }
}
