// The real message box and file dialog, answered by a timer as a user would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/msg_box.h"
#include "platform/ui_seam.h"

namespace {

// Runs `answer` on the modal dialog once it is up.
void When_Modal(std::function<void(QWidget*)> answer) {
  auto* poll = new QTimer(qApp);  // the application owns it should no dialog come
  QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
    // The dialog call blocks in an event loop of its own, so a timer is the way to reach the
    // dialog from the same thread.
    if (QWidget* w = QApplication::activeModalWidget()) {
      // Stopped before the answer runs, because an answer may itself process events, as the waits
      // in the last test do, and a further timeout would then answer twice.
      poll->stop();
      // Not deleted outright, since the timer is still emitting the signal that runs this code.
      poll->deleteLater();
      answer(w);
    }
  });
  poll->start(10);
}

TEST(RealDialogs, MessageBoxShowsTheTextAsGiven) {
  // With a seam in place the call below would not open a real window, and the poll would find
  // nothing to answer.
  ASSERT_EQ(Current_Ui_Seam(), nullptr);
  QString text, title;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  Qt::TextFormat format = Qt::AutoText;
  // Has to be set up before Msg_Box, which returns only after the box is closed. The locals
  // captured by reference outlive the answer for the same reason.
  When_Modal([&](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    text = box->text();
    title = box->windowTitle();
    icon = box->icon();
    format = box->textFormat();
    box->accept();
  });
  Msg_Box("        <b>Please</b> Select Comport.\r\nSecond line", QString(), Msg_Icon::Exclamation);
  // CR LF becomes a single LF, while the leading blanks stay and the tags show as typed, because
  // the format is plain text.
  EXPECT_EQ(text, "        <b>Please</b> Select Comport.\nSecond line");
  EXPECT_EQ(format, Qt::PlainText);
  EXPECT_EQ(title, Program_Title);
  EXPECT_EQ(icon, QMessageBox::Warning);
}

TEST(RealDialogs, OpenDialogStartsInTheFolderWithTheChosenFilter) {
  QTemporaryDir folder;
  QFile file(folder.path() + "/SAVED.BIN");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  QString directory, filter;
  When_Modal([&](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dialog, nullptr);
    directory = dialog->directory().absolutePath();
    filter = dialog->selectedNameFilter();
    // Typed, as a user would: selectFile() leaves the name field alone
    // once it has the focus, which comes at its own moment.
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(QFileInfo(file.fileName()).fileName());
    // accept() is protected in QFileDialog, so it is called by name through the meta-object.
    QMetaObject::invokeMethod(dialog, "accept");
  });
  // The filter index counts from 1, so 2 means "Bin Files". The folder part of the path is where
  // the dialog starts.
  const QString chosen =
      Open_File_Dialog(folder.path() + "/*.bin", "Text Files(*.txt)|*.txt|Bin Files(*bin)|*.bin|All Files(*.*)|*.*", 2);
  EXPECT_EQ(directory.toStdString(), folder.path().toStdString());
  EXPECT_EQ(filter.toStdString(), "Bin Files(*bin)");  // the patterns are not shown
  EXPECT_EQ(chosen.toStdString(), file.fileName().toStdString());

  When_Modal([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
  // A cancelled dialog gives an empty string.
  EXPECT_EQ(Save_File_Dialog(folder.path() + "/*.Bin", "Text Files(*.txt)|*.txt"), QString());
}

TEST(RealDialogs, AllFilesListsNamesWithoutADot) {
  QTemporaryDir folder;
  for (const char* name : {"NOTES", "saved.bin"}) {
    QFile file(folder.path() + "/" + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  QStringList listed;
  When_Modal([&](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dialog, nullptr);
    auto* model = dialog->findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    const QModelIndex dir = model->index(folder.path());
    // The model reads the folder in the background, so its rows arrive late. Wait for the two
    // expected, then a little longer so that an unexpected third would be listed too.
    EXPECT_TRUE(QTest::qWaitFor([&] { return model->rowCount(dir) >= 2; }, 3000));
    QTest::qWait(50);
    for (int row = 0; row < model->rowCount(dir); ++row) listed << model->index(row, 0, dir).data().toString();
    dialog->reject();
  });
  Open_File_Dialog(folder.path() + "/*.bin", "Text Files(*.txt)|*.txt|Bin Files(*bin)|*.bin|All Files(*.*)|*.*", 3);
  // Sorted because the order of the model's rows is not what is tested.
  listed.sort();
  EXPECT_EQ(listed.join(", ").toStdString(), "NOTES, saved.bin");
}

}  // namespace
