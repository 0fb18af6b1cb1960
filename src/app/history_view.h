#pragma once
// The history viewer: a history file saved by LOAD HISTORY (first line
// "ORXH", then the box's history text) shown in one window, which each
// further file refills.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <string>

class QPlainTextEdit;

inline const QString History_Caption = QStringLiteral("History");
inline const QString Incompatible_History_Message = QStringLiteral("Incompatible File !!!, try again.");
inline const QString History_Dialog_Pattern = QStringLiteral("*.txt");
inline const QString History_Dialog_Filters = QStringLiteral("Text Files(*.txt)|*.txt|All Files(*.*)|*.*");
// The dialog preselects "All Files".
inline constexpr int History_Dialog_Filter_Index = 2;
// Far above anything the box can send.
inline constexpr qint64 History_File_Limit = 64 * 1024 * 1024;

class frmView : public QWidget {
  Q_OBJECT

 public:
  explicit frmView(QWidget* parent = nullptr);

  QPlainTextEdit* Text = nullptr;
};

// The outcome of reading a history file's bytes.
struct History_Read {
  enum class Kind { Shown, Empty_File, Incompatible };
  Kind kind = Kind::Empty_File;
  // Every line after the first, each followed by CR LF (when Shown).
  std::string History_Text;
};
// Lines end at CR (an LF right after it belongs to the end) or at a lone LF.
History_Read Read_History_Text(const std::string& bytes);

// The "Open History" command: asks for a file and shows it in `viewer`,
// made on first use as a window of `owner` (closed with it). A cancelled
// dialog, a file that
// cannot be read and an empty file end it silently; a file whose first
// line is not exactly "ORXH" gives the incompatible-file message.
void Open_History(const QString& program_folder, QPointer<frmView>& viewer, QWidget* owner = nullptr);
