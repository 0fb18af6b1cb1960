// The REMOTE page end to end: the main window, the real serial port and the
// simulated box.

#include "test_window_e2e_fixture.h"

TEST(WindowE2E, ConnectUploadChangeDownloadSetTimeHistoryAndMasterReset) {
  Window_Run run;
  ASSERT_TRUE(run.Start()) << Text(run.box.Error());
  const Firmware_Profile& p = run.state.profile;
  Remote_Frame& fr = run.frame();
  Pick_List* reg = run.window->Register_Select_Page()->ComboReg;
  ASSERT_NE(Text(reg->currentText()), "CASIO");

  // Set Comport -> SET.
  ASSERT_TRUE(run.Connect());
  EXPECT_EQ(Text(fr.lbConnectting->text()), "Connected at COM 1: 9600,N,8,1");
  EXPECT_TRUE(fr.cmdDisConnect->isVisible());
  EXPECT_TRUE(run.window->isEnabled());

  // Remote -> Upload: the pages show the box's image.
  const std::string boxed = Default_Image("CASIO", p);
  ASSERT_FALSE(boxed.empty());
  run.box.Set_Image(boxed);
  ASSERT_TRUE(run.Remote());
  fr.CmdUpDow[0]->click();
  frmOK_buttom* result = run.Result();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(Text(result->Label1->text()), "Upload Completed.");
  EXPECT_FALSE(run.window->isEnabled());
  EXPECT_EQ(Image_Of(run.state.model, p), boxed);
  EXPECT_EQ(Text(reg->currentText()), "CASIO");
  result->Command1->click();
  EXPECT_TRUE(run.window->isEnabled());
  EXPECT_EQ(run.state.link.Operation_Code, 255);

  // A changed setting -> Download: the box holds exactly the new image.
  Pick_List* combo = run.window->Communication_Page()->ComboCOMM[0];
  ASSERT_GT(combo->count(), 1);
  combo->Set_List_Index((combo->List_Index() + 1) % combo->count());
  const std::string changed = Image_Of(run.state.model, p);
  ASSERT_NE(changed, boxed);
  ASSERT_TRUE(run.Remote());
  fr.CmdUpDow[1]->click();
  result = run.Result();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(Text(result->Label1->text()), "Download Completed.");
  // The dialog comes when the last character has left; the box reads it a moment later.
  ASSERT_TRUE(run.Wait_For([&] { return run.box.Download_Count() > 0; }));
  EXPECT_TRUE(run.box.Download_Accepted());
  EXPECT_EQ(run.box.Image(), changed);
  result->close();  // the close box ends it as OK does
  EXPECT_EQ(run.state.link.Operation_Code, 255);

  // SET TIME sends the date and time as they stand.
  ASSERT_TRUE(run.Remote());
  Editor_State& ed = run.state.editor;
  const QString command = QString::fromStdString("/TD" + ed.TD_Month + "-" + ed.TD_Day + "-" + ed.TD_Year + " " +
                                                 ed.TD_Hour + ":" + ed.TD_Minute + ":" + ed.TD_Second);
  run.ui.Expect_Message(QStringLiteral("SET TIME DATE FINISHED."));
  int before = run.shown;
  fr.CmdUpDow[2]->click();
  ASSERT_TRUE(run.Message_Shown(before));
  EXPECT_EQ(run.box.Commands().back(), command);

  // LOAD HISTORY writes the file the user names.
  ASSERT_TRUE(run.Remote());
  const QByteArray history = "01/02/24 10:20 SALE 12.50\r\n01/02/24 10:21 VOID\r\n";
  run.box.Set_History_Text(history);
  const QString file = run.dir.filePath("history.txt");
  run.ui.Answer_Dialog(file);
  fr.CmdUpDow[3]->click();
  ASSERT_TRUE(run.Wait_For([&] { return QFile::exists(file); }));
  QFile saved(file);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), "ORXH\r\n" + history + "\r\n");

  // MASTER RESET, shown on V1400 R12.
  ASSERT_TRUE(run.Remote());
  ASSERT_TRUE(fr.CmdUpDow[5]->isVisible());
  run.ui.Expect_Message(QStringLiteral("       Master Reset Done."));
  before = run.shown;
  fr.CmdUpDow[5]->click();
  ASSERT_TRUE(run.Message_Shown(before));

  fr.cmdDisConnect->click();
  run.Expect_Port_Closed_Controls();
}

TEST(WindowE2E, SilentBoxNakParityMarkAndDroppedLineEachEndInTheirMessageClosed) {
  struct Row {
    std::string name;
    std::function<void(Box_Sim&)> fault;
    bool during_upload;
    QString message;
  };
  const std::vector<Row> rows = {
      {"silent box", [](Box_Sim& b) { b.Faults().silence = true; }, false, Fail_Text},
      {"NAK", [](Box_Sim& b) { b.Set_Refuse_Access(true); }, false, Fail_Text},
      {"?", [](Box_Sim& b) { b.Faults().parity_mid = true; }, true,
       QStringLiteral("Check Parity and Data Bit Setting that Same ORX ,Try again !!!")},
      {"dropped line", [](Box_Sim& b) { b.Faults().drop_line = true; }, true,
       QStringLiteral("         Unplugging RS-232 !!\r\n               Please Check.")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Window_Run run;
    ASSERT_TRUE(run.Start());
    Pick_List* reg = run.window->Register_Select_Page()->ComboReg;
    reg->Set_List_Index(3);
    ASSERT_TRUE(run.Connect());
    run.ui.Expect_Message(row.message);
    const int before = run.shown;
    if (row.during_upload) {
      ASSERT_TRUE(run.Remote());
      row.fault(run.box);
      run.frame().CmdUpDow[0]->click();
    } else {
      row.fault(run.box);
      run.frame().CmdUpDow[4]->click();
    }
    ASSERT_TRUE(run.Message_Shown(before));
    run.Expect_Port_Closed_Controls();
    EXPECT_EQ(run.state.link.Operation_Code, 255);
    EXPECT_TRUE(run.window->isEnabled());
    // The parity abort goes back to the first register type.
    EXPECT_EQ(reg->List_Index(), row.name == "?" ? 0 : 3);
  }
}
