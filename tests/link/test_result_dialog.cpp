// The transfer result dialog: on top, the main window disabled while open,
// and every way of closing it ends the operation as OK does.
#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>

#include "link/remote_frame.h"
#include "link/result_dialog.h"
#include "test_remote_fixture.h"

// Each run puts the link in the state a finished transfer leaves, shows the result text, closes
// the dialog by its button or by the window itself, and compares the operation code and the
// buttons before and after. A fresh fixture for each run keeps one close from passing on the
// strength of the last. The second test builds a dialog directly, after the link's own one has
// closed.
TEST(ResultDialog, OkOrAnyOtherCloseEndsTheOperationAndGivesBackSetComportAndRemote) {
  struct Row {
    std::string way;
    std::function<void(frmOK_buttom&)> close;
  };
  for (const Row& row : std::vector<Row>{{"OK", [](frmOK_buttom& d) { d.Command1->click(); }},
                                         {"close box", [](frmOK_buttom& d) { d.close(); }}}) {
    SCOPED_TRACE(row.way);
    for (int op : {1, 2}) {
      Remote_Fixture f;
      // As a transfer leaves the link: Remote and "Set Comport" disabled.
      f.vars.Operation_Code = op;
      // With everything off beforehand, the enabled checks below can pass only if closing the
      // dialog turned those buttons on.
      f.engine().Display().CmdUpDow_Enabled = {false, false, false, false, false, false};
      f.engine().Display().cmdConnect_Enabled = false;
      f.engine().Refresh_Display();
      const std::string text = op == 1 ? "Upload Completed." : "Download Completed.";
      f.link->Show_Transfer_Result(text);

      frmOK_buttom* d = f.link->Result_Dialog();
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(Text(d->windowTitle()), "Program Download");
      EXPECT_EQ(Text(d->Label1->text()), text);
      EXPECT_TRUE(d->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
      EXPECT_FALSE(f.main.isEnabled());
      EXPECT_EQ(f.vars.Operation_Code, op);

      row.close(*d);
      // From here on `d` is not used: once events have settled the link must hold no dialog.
      f.Settle();
      EXPECT_EQ(f.link->Result_Dialog(), nullptr);
      EXPECT_EQ(f.vars.Operation_Code, 255);
      EXPECT_TRUE(f.main.isEnabled());
      EXPECT_TRUE(f.frame().cmdConnect->isEnabled());
      EXPECT_TRUE(f.frame().CmdUpDow[4]->isEnabled());
      EXPECT_FALSE(f.frame().CmdUpDow[0]->isEnabled());
    }
  }
}

TEST(ResultDialog, ANewDialogStartsWithTheDownloadText) {
  Remote_Fixture f;
  f.link->Show_Transfer_Result("Upload Incompleted.");
  f.link->Result_Dialog()->Command1->click();
  f.Settle();
  // The link's dialog showed another text, so a text carried over between dialogs would appear
  // here.
  frmOK_buttom fresh(*f.link);
  EXPECT_EQ(Text(fresh.Label1->text()), "Download Completed.");
}
