#pragma once
// Message boxes, the open and save dialogs and the end of the program.
// Everything goes through the seam of ui_seam.h, so tests can read what was
// shown, answer the dialogs and see the program end without ending.
#include <QString>
#include <QStringList>

class QWidget;

enum class Msg_Icon { None, Information, Exclamation, Critical, Question };

// The title every box without a title of its own shows.
inline const QString Program_Title = QStringLiteral("ORX-Pro PC Software");

// Shows `text` exactly (leading blanks kept, CR LF as a line break) with an
// OK button and waits until it is closed. An empty title shows Program_Title.
void Msg_Box(const QString& text, const QString& title = QString(), Msg_Icon icon = Msg_Icon::None);

// The open and save-as dialogs. `file_name` is the starting name, possibly a
// pattern with a folder ("/opt/orx/*.bin"); `filters` is a list of
// description|pattern pairs joined with "|" ("Text Files(*.txt)|*.txt|All
// Files(*.*)|*.*"), matched in any letter case; `filter_index` (from 1)
// preselects one. They return the chosen path, or an empty text on Cancel.
// The open dialog accepts only a file that exists; the save dialog asks
// before overwriting one.
QString Open_File_Dialog(const QString& file_name, const QString& filters, int filter_index = 1,
                         QWidget* parent = nullptr);
QString Save_File_Dialog(const QString& file_name, const QString& filters, int filter_index = 1,
                         QWidget* parent = nullptr);

// Ends the program with `code` as soon as control returns to the event loop
// (also when it is called before the loop has started). The caller returns
// at once after calling it.
void End_Program(int code = 0);

// The "a|b|c|d" filter list as Qt name filters: one per pair, the patterns
// made letter-case blind ("*.bin" -> "*.[bB][iI][nN]").
QStringList Dialog_Name_Filters(const QString& filters);
