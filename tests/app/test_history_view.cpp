// The history viewer: which files it takes, what it shows, and that one
// viewer is refilled.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <memory>
#include <string>

#include "app/history_view.h"
#include "platform/ui_recorder.h"

namespace {

// Checks the history reader on raw bytes first, then the whole Open History command on real files,
// with Ui_Recorder answering the file dialog. The reader classifies the bytes by their first line
// and returns the remaining lines with uniform ends. The command passes a viewer pointer in and
// out: the first accepted file creates the viewer, later ones refill it, and a refused or
// unreadable choice leaves it as it was. The pointer is a QPointer, so it turns null when the
// viewer's owner is destroyed.
TEST(HistoryRead, TakesOnlyAnExactFirstLineAndEndsEveryLine) {
  using K = History_Read::Kind;
  struct Case {
    const char* what;
    std::string bytes;
    K kind;
    std::string text;
  };
  // CR LF, a lone CR and a lone LF each end one line, and the mark's own line is dropped.
  // "ORXH\rA\nB\r\rC" thus gives A, B, an empty line from the two CRs, and C, each ended by CR LF.
  const Case cases[] = {
      {"CR LF lines", "ORXH\r\nSALE 1\r\nSALE 2\r\n", K::Shown, "SALE 1\r\nSALE 2\r\n"},
      {"last line without end", "ORXH\r\nSALE 1\r\nSALE 2", K::Shown, "SALE 1\r\nSALE 2\r\n"},
      {"lone CR and lone LF", "ORXH\rA\nB\r\rC", K::Shown, "A\r\nB\r\n\r\nC\r\n"},
      {"only the mark", "ORXH", K::Shown, ""},
      {"only the mark and its end", "ORXH\r\n", K::Shown, ""},
      {"bytes kept as they are", std::string("ORXH\r\n\x01\xE9\x7F", 9), K::Shown, std::string("\x01\xE9\x7F\r\n", 5)},
      {"trailing blank", "ORXH \r\nA\r\n", K::Incompatible, ""},
      {"lower case", "orxh\r\nA\r\n", K::Incompatible, ""},
      {"leading blank line", "\r\nORXH\r\n", K::Incompatible, ""},
      {"empty file", "", K::Empty_File, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const History_Read read = Read_History_Text(c.bytes);
    EXPECT_EQ(read.kind, c.kind);
    // Compared for the refused kinds too: they must carry no text.
    EXPECT_EQ(read.History_Text, c.text);
  }
}

struct History_Files {
  QTemporaryDir dir;
  QString Make(const QString& name, const QByteArray& bytes) {
    const QString path = dir.path() + "/" + name;
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    // The file is closed on return, so its bytes are on disk before the path is used.
    return path;
  }
};

TEST(OpenHistory, ShowsTheFileInOneViewerThatEachFileRefills) {
  History_Files files;
  const QString first = files.Make("first.txt", "ORXH\r\nSALE 1\r\nSALE 2");
  const QString second = files.Make("second.log", "ORXH\r\nVOID 9\r\n");
  // Held by pointer so that the test can destroy the owner while it still watches the viewer.
  auto owner = std::make_unique<QWidget>();
  QPointer<frmView> viewer;

  Ui_Recorder ui;
  ui.Answer_Dialog(first);
  Open_History(files.dir.path(), viewer, owner.get());
  ASSERT_TRUE(viewer);
  ASSERT_EQ(ui.dialogs().size(), 1u);
  EXPECT_EQ(ui.dialogs()[0].kind, File_Dialog_Request::Kind::Open);
  EXPECT_EQ(ui.dialogs()[0].file_name, files.dir.path() + "/*.txt");
  EXPECT_EQ(ui.dialogs()[0].filters, "Text Files(*.txt)|*.txt|All Files(*.*)|*.*");
  EXPECT_EQ(ui.dialogs()[0].filter_index, 2);
  EXPECT_TRUE(viewer->isVisible());
  EXPECT_TRUE(viewer->isWindow());
  EXPECT_EQ(viewer->windowTitle(), first);
  // The widget reports each line end as a single "\n", and the last line has gained the end it
  // lacked in the file.
  EXPECT_EQ(viewer->Text->toPlainText(), "SALE 1\nSALE 2\n");

  // Keeps the address of the first viewer to prove that the next file reuses the object.
  frmView* const shown = viewer;
  ui.Answer_Dialog(second);
  Open_History(files.dir.path(), viewer, owner.get());
  EXPECT_EQ(viewer.data(), shown);
  EXPECT_EQ(viewer->windowTitle(), second);
  EXPECT_EQ(viewer->Text->toPlainText(), "VOID 9\n");
  int viewers = 0;
  // Counts hidden windows too, so a second viewer left behind unseen would be noticed.
  for (QWidget* w : QApplication::topLevelWidgets()) viewers += qobject_cast<frmView*>(w) != nullptr ? 1 : 0;
  EXPECT_EQ(viewers, 1);

  // A dialog that disables the main window leaves the viewer usable.
  owner->setEnabled(false);
  EXPECT_TRUE(viewer->isEnabled());

  // The viewer goes with its owner.
  owner.reset();
  EXPECT_FALSE(viewer);
}

TEST(OpenHistory, RefusesOrIgnoresWhatIsNoHistoryAndKeepsTheViewer) {
  History_Files files;
  const QString good = files.Make("good.txt", "ORXH\r\nKEPT\r\n");
  const QString pipe = files.dir.path() + "/pipe.txt";
  // Opening a pipe for reading normally blocks until someone writes to it, so a viewer that simply
  // opened it would hang the test here.
  ASSERT_EQ(mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
  struct Case {
    const char* what;
    QString answer;
    // Set only for files that have content but the wrong first line; the other choices are passed
    // over without this message.
    bool refused;  // the incompatible-file message
  };
  const Case cases[] = {
      {"cancelled", QString(), false},
      {"missing", files.dir.path() + "/gone.txt", false},
      {"a folder", files.dir.path(), false},
      {"a named pipe", pipe, false},
      {"empty", files.Make("empty.txt", ""), false},
      {"blank after the mark", files.Make("blank.txt", "ORXH \r\nX\r\n"), true},
      {"lower case mark", files.Make("lower.txt", "orxh\r\nX\r\n"), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QPointer<frmView> none;
    {
      // The block ends this recorder before the second half of the case sets up its own.
      Ui_Recorder ui;
      if (c.refused) ui.Expect_Message("Incompatible File !!!, try again.", Program_Title, Msg_Icon::None);
      ui.Answer_Dialog(c.answer);
      Open_History(files.dir.path(), none);
    }
    EXPECT_FALSE(none);

    // An open viewer keeps what it shows.
    auto owner = std::make_unique<QWidget>();
    QPointer<frmView> viewer;
    Ui_Recorder ui;
    // The first half has already checked the message, so here only the viewer's content matters.
    ui.Allow_Any_Messages();
    ui.Answer_Dialog(good);
    Open_History(files.dir.path(), viewer, owner.get());
    ui.Answer_Dialog(c.answer);
    Open_History(files.dir.path(), viewer, owner.get());
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->windowTitle(), good);
    EXPECT_EQ(viewer->Text->toPlainText(), "KEPT\n");
  }
}

TEST(OpenHistory, AFreshViewerIsCaptionedHistory) {
  frmView view;
  // The caption stands only until a file is shown, when the file's path replaces it.
  EXPECT_EQ(view.windowTitle(), "History");
  EXPECT_EQ(view.Text->objectName(), "Text");
  EXPECT_EQ(view.Text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

}  // namespace
