/*
 * Lets the user pick a history file, splits its bytes into lines and shows what follows the header
 * line in a read-only window. Open_History drives the steps and touches the viewer only after the
 * text has been accepted, so a refused file leaves an open window as it was. The caller keeps the
 * QPointer to the viewer; it turns null when the window is destroyed, and the next file then gets
 * a new one.
 */
#include "app/history_view.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "app/settings_file.h"
#include "platform/file_read.h"
#include "platform/msg_box.h"

frmView::frmView(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("frmView"));
  setWindowTitle(History_Caption);
  Text = new QPlainTextEdit(this);
  Text->setObjectName(QStringLiteral("Text"));
  Text->setReadOnly(true);
  Text->setLineWrapMode(QPlainTextEdit::NoWrap);
  Text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Text);
  resize(640, 480);
}

History_Read Read_History_Text(const std::string& bytes) {
  History_Read read;
  // `kind` starts as Empty_File, so the untouched result already says it.
  if (bytes.empty()) return read;

  std::size_t at = 0;
  // One line from `at`, without its end; false when no line is left.
  auto next_line = [&](std::string& line) {
    // A line end at the very end of the file starts no further line: "ORXH\r\nA\r\n" gives "ORXH"
    // and "A", then `at` is 9, the size, and the reading stops.
    if (at >= bytes.size()) return false;
    const std::size_t end = bytes.find_first_of("\r\n", at);
    if (end == std::string::npos) {
      line.assign(bytes, at, std::string::npos);
      at = bytes.size();
      return true;
    }
    line.assign(bytes, at, end - at);
    at = end + 1;
    // Steps over the LF of a CR LF pair, which would otherwise count as an extra empty line. LF
    // followed by CR is still two ends.
    if (bytes[end] == '\r' && at < bytes.size() && bytes[at] == '\n') ++at;
    return true;
  };

  std::string line;
  // The result needs no test, since `bytes` is not empty here and a first line, perhaps an empty
  // one, is found.
  next_line(line);
  if (line != "ORXH") {
    read.kind = History_Read::Kind::Incompatible;
    return read;
  }
  read.kind = History_Read::Kind::Shown;
  read.History_Text.reserve(bytes.size());
  while (next_line(line)) {
    read.History_Text += line;
    read.History_Text += "\r\n";
  }
  return read;
}

void Open_History(const QString& program_folder, QPointer<frmView>& viewer, QWidget* owner) {
  const QString start = Dialog_Start_Folder(program_folder) + QLatin1Char('/') + History_Dialog_Pattern;
  const QString File_Name = Open_File_Dialog(start, History_Dialog_Filters, History_Dialog_Filter_Index);
  if (File_Name.isEmpty()) return;

  // What cannot be read (a folder or a pipe included) ends it silently.
  QByteArray data;
  if (Read_Regular_File(File_Name, History_File_Limit, data) != File_Read_Error::None) return;

  const History_Read read = Read_History_Text(std::string(data.constData(), static_cast<std::size_t>(data.size())));
  switch (read.kind) {
    case History_Read::Kind::Empty_File: return;
    case History_Read::Kind::Incompatible: Msg_Box(Incompatible_History_Message); return;
    case History_Read::Kind::Shown: break;
  }

  if (!viewer) {
    // A window of its own, so the dialogs that disable the main window
    // leave it usable; it goes with the main window.
    viewer = new frmView(nullptr);
    frmView* made = viewer.data();
    // With `made` as the context object, Qt drops this connection when the viewer is destroyed
    // first, so it is not deleted twice.
    if (owner) QObject::connect(owner->window(), &QObject::destroyed, made, [made] { delete made; });
  }
  viewer->setWindowTitle(File_Name);
  // Latin-1 turns each byte into one character, so no byte can make the conversion fail.
  QString text = QString::fromLatin1(read.History_Text.data(), static_cast<qsizetype>(read.History_Text.size()));
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  viewer->Text->setPlainText(text);
  viewer->show();
  viewer->raise();
  viewer->activateWindow();
}
