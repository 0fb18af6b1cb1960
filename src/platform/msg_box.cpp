/*
 * Sends message boxes, file dialogs and the program's end through one replaceable object. The free
 * functions at the end pack their arguments into a request and hand it to Seam(), which picks the
 * installed seam or, when that pointer is null, the Qt dialogs of Real_Ui. The pointer is not
 * owned here, so whoever installs a seam must keep it alive until another takes its place. Filter
 * lists travel in their "a|b" form and become Qt name filters just before the real dialog opens.
 */
#include "platform/msg_box.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMetaObject>
#include <QRegularExpression>
#include <QStringList>

#include "platform/ui_seam.h"

namespace {

// The real dialogs.
class Real_Ui final : public Ui_Seam {
 public:
  void Show_Message(const Shown_Message& message) override {
    QMessageBox box(Icon(message.icon), message.title, QString(), QMessageBox::Ok, QApplication::activeWindow());
    // Without this Qt guesses the format, and a text holding tags such as "<b>" could be rendered
    // instead of shown as written.
    box.setTextFormat(Qt::PlainText);
    QString text = message.text;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    box.setText(text);
    box.exec();
  }

  QString Answer_File_Dialog(const File_Dialog_Request& request) override {
    QFileDialog dialog(QApplication::activeWindow());
    const bool save = request.kind == File_Dialog_Request::Kind::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The patterns added by Dialog_Name_Filters, such as "*.[bB][iI][nN]", are for matching and
    // not for the user to read.
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    const QStringList filters = Dialog_Name_Filters(request.filters);
    if (!filters.isEmpty()) {
      dialog.setNameFilters(filters);
      // The caller counts from 1 and the list from 0: 2 selects filters.at(1). An index outside
      // the list, 0 included, leaves the dialog's own choice.
      const int i = request.filter_index - 1;
      if (i >= 0 && i < filters.size()) dialog.selectNameFilter(filters.at(i));
    }
    // The starting name may be a folder plus a pattern: open in that folder,
    // and preset only a real name.
    const QFileInfo start(request.file_name);
    if (!request.file_name.isEmpty()) {
      if (!start.path().isEmpty()) dialog.setDirectory(start.path());
      const QString name = start.fileName();
      if (!name.contains(QLatin1Char('*')) && !name.contains(QLatin1Char('?'))) dialog.selectFile(name);
    }
    if (dialog.exec() != QDialog::Accepted) return QString();
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
  }

  void End_Program(int code) override {
    QCoreApplication::exit(code);
    // Also when the event loop has not started yet: the queued call runs as
    // soon as it does.
    if (QCoreApplication* app = QCoreApplication::instance()) {
      // The code is captured by value because this method has returned by the time the queued call
      // runs.
      QMetaObject::invokeMethod(
          app, [code] { QCoreApplication::exit(code); }, Qt::QueuedConnection);
    }
  }

 private:
  static QMessageBox::Icon Icon(Msg_Icon icon) {
    switch (icon) {
      case Msg_Icon::Information: return QMessageBox::Information;
      case Msg_Icon::Exclamation: return QMessageBox::Warning;
      case Msg_Icon::Critical: return QMessageBox::Critical;
      case Msg_Icon::Question: return QMessageBox::Question;
      case Msg_Icon::None: break;
    }
    return QMessageBox::NoIcon;
  }
};

// Built at the first call, so nothing depends on the order in which static objects are set up.
Real_Ui& Real() {
  static Real_Ui real;
  return real;
}

Ui_Seam* installed = nullptr;

Ui_Seam& Seam() { return installed != nullptr ? *installed : Real(); }

// Turns each letter with two cases into a set of both: "*.h5" becomes "*.[hH]5". Digits, wildcards
// and letters without case stay as they are.
QString Case_Blind(const QString& pattern) {
  QString out;
  for (const QChar c : pattern) {
    if (c.isLetter() && c.toLower() != c.toUpper()) {
      out += QLatin1Char('[') + c.toLower() + c.toUpper() + QLatin1Char(']');
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

// The returned pointer lets the caller put the earlier seam back. Nested seams must therefore be
// undone in reverse order.
Ui_Seam* Install_Ui_Seam(Ui_Seam* seam) {
  Ui_Seam* before = installed;
  installed = seam;
  return before;
}

Ui_Seam* Current_Ui_Seam() { return installed; }

QStringList Dialog_Name_Filters(const QString& filters) {
  QStringList out;
  const QStringList parts = filters.split(QLatin1Char('|'));
  // Takes the parts in pairs; a last description without a pattern is dropped, so "A|*.a|B" gives
  // one filter.
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns;
    for (const QString& p : parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      // "*.*" means every file, also one whose name has no dot.
      const QString pattern = p.trimmed();
      patterns << (pattern == QLatin1String("*.*") ? QStringLiteral("*") : Case_Blind(pattern));
    }
    // "Data|*.a;*.b" ends up as "Data (*.[aA] *.[bB])", since Qt separates patterns by blanks.
    out << parts.at(i) + QLatin1String(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
  }
  return out;
}

void Msg_Box(const QString& text, const QString& title, Msg_Icon icon) {
  Seam().Show_Message(Shown_Message{text, title.isEmpty() ? Program_Title : title, icon});
}

QString Open_File_Dialog(const QString& file_name, const QString& filters, int filter_index, QWidget*) {
  return Seam().Answer_File_Dialog(
      File_Dialog_Request{File_Dialog_Request::Kind::Open, file_name, filters, filter_index});
}

QString Save_File_Dialog(const QString& file_name, const QString& filters, int filter_index, QWidget*) {
  return Seam().Answer_File_Dialog(
      File_Dialog_Request{File_Dialog_Request::Kind::Save, file_name, filters, filter_index});
}

void End_Program(int code) { Seam().End_Program(code); }
