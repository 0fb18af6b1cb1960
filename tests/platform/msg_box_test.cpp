/*
 * Runs the message box, file dialog and end-of-program calls while a Ui_Recorder is alive, so the
 * calls reach the recorder instead of a user. A test first queues the boxes it expects or the
 * answers to give, then makes the calls, then reads back what was kept. A box that was expected
 * but not shown is reported when the recorder goes out of scope, so the failure cases build theirs
 * in an inner block.
 */
#include "platform/msg_box.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDir>

#include "platform/ui_recorder.h"

namespace {

TEST(MsgBox, RecordsTextTitleAndIconExactly) {
  Ui_Recorder ui;
  const QString text = "                            !!! Remote Connection Fail. !!!\r\nTry Again";
  ui.Expect_Message(text, QString("- Connection Fail -"));
  ui.Expect_Message("        Please Select Comport.", Program_Title, Msg_Icon::None);
  ui.Expect_Message("V1400R7 WILL TAKE EFFECT", Program_Title, Msg_Icon::Information);
  Msg_Box(text, "- Connection Fail -");
  Msg_Box("        Please Select Comport.");
  // A null title stands for Program_Title, as the third expectation says.
  Msg_Box("V1400R7 WILL TAKE EFFECT", QString(), Msg_Icon::Information);
  ASSERT_EQ(ui.messages().size(), 3u);
  EXPECT_EQ(ui.messages()[0].text, text);  // leading blanks and CR LF kept
}

TEST(MsgBox, AnUnexpectedOrMissingBoxFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(
      {
        Ui_Recorder ui;
        Msg_Box("surprise");
      },
      "unexpected message box: \"surprise\"");
  EXPECT_NONFATAL_FAILURE(
      {
        Ui_Recorder ui;
        ui.Expect_Message("never");
      },
      "message box never shown");
  // The macro accepts exactly one failure, so the wrong box has to use up the expectation;
  // otherwise "never shown" would come on top.
  EXPECT_NONFATAL_FAILURE(
      {
        Ui_Recorder ui;
        ui.Expect_Message("one text");
        Msg_Box("another text");
      },
      "another text");
}

TEST(MsgBox, RecordersNestAndRestore) {
  Ui_Recorder outer;
  outer.Allow_Any_Messages();
  {
    Ui_Recorder inner;
    inner.Expect_Message("inner");
    Msg_Box("inner");
  }
  // With the inner recorder gone, this box must reach the outer one, which never saw "inner".
  Msg_Box("outer");
  ASSERT_EQ(outer.messages().size(), 1u);
  EXPECT_EQ(outer.messages()[0].text, "outer");
}

TEST(FileDialogs, AnsweredInOrderThenCancelled) {
  Ui_Recorder ui;
  ui.Answer_Dialog("/tmp/a.bin");
  ui.Answer_Dialog("");
  EXPECT_EQ(Save_File_Dialog("/opt/orx/*.Bin", "Text Files(*.txt)|*.txt|All Files(*.*)|*.*", 2), "/tmp/a.bin");
  EXPECT_EQ(Open_File_Dialog("/opt/orx/*.bin", "Bin Files(*bin)|*.bin"), QString());
  EXPECT_EQ(Open_File_Dialog("x", "y"), QString());  // no answer left: Cancel
  ASSERT_EQ(ui.dialogs().size(), 3u);
  EXPECT_EQ(ui.dialogs()[0].kind, File_Dialog_Request::Kind::Save);
  EXPECT_EQ(ui.dialogs()[0].file_name, "/opt/orx/*.Bin");
  EXPECT_EQ(ui.dialogs()[0].filter_index, 2);
  EXPECT_EQ(ui.dialogs()[1].kind, File_Dialog_Request::Kind::Open);
}

TEST(FileDialogs, FilterListsBecomeCaseBlindNameFilters) {
  // Each description and pattern pair gives one filter, and "*.*" turns into a bare "*".
  const QStringList filters = Dialog_Name_Filters("Text Files(*.txt)|*.txt|Bin Files(*bin)|*.bin|All Files(*.*)|*.*");
  const QStringList expected{"Text Files(*.txt) (*.[tT][xX][tT])", "Bin Files(*bin) (*.[bB][iI][nN])",
                             "All Files(*.*) (*)"};
  EXPECT_EQ(filters, expected);
  // "All Files" lists every file, one whose name has no dot too.
  const QString all = filters.last().section(QLatin1Char('('), -1).chopped(1);
  // The last filter ends in "(*)": the text after its last bracket is "*)", and chopped(1) leaves
  // "*".
  for (const char* name : {"NOTES", "R12 GENERIC", "saved.bin", ".hidden"}) {
    EXPECT_TRUE(QDir::match(all, QLatin1String(name))) << name;
  }
  EXPECT_TRUE(Dialog_Name_Filters("").isEmpty());
  // A description with no pattern after it makes no filter.
  EXPECT_TRUE(Dialog_Name_Filters("Lonely description").isEmpty());
}

TEST(EndProgram, IsObservedWithoutEnding) {
  Ui_Recorder ui;
  End_Program(3);
  End_Program(0);
  EXPECT_TRUE(ui.program_ended());
  // The first code stands: 3 and then 0 leaves 3, while both calls are counted.
  EXPECT_EQ(ui.end_code(), 3);
  EXPECT_EQ(ui.end_calls(), 2);
}

}  // namespace
