#pragma once
// The one way the tool reads a whole file the user picked.
#include <sys/types.h>

#include <QByteArray>
#include <QString>

enum class File_Read_Error {
  None,
  Not_Regular,  // a folder, a named pipe, a device: refused without waiting on it
  Too_Large,    // more than the caller's limit
  Failed,       // missing, no access, a read error
};

// Reads the whole of `path` into `data` when it is a regular file of at most
// `limit` bytes. Never blocks: what is not a regular file is refused before
// anything is read from it. On failure `why` (when given) says why.
File_Read_Error Read_Regular_File(const QString& path, qint64 limit, QByteArray& data, QString* why = nullptr);

// What a thing that is not a regular file is, as a reason for the user
// ("it is a named pipe, not a file").
QString Not_A_File_Reason(mode_t mode);

// Why `path` cannot reach the file the user was shown, or an empty text. A
// name whose bytes are not UTF-8 (media written elsewhere) is shown with
// U+FFFD in their place, and that name, written back, is another file's.
QString Name_Not_As_Shown_Reason(const QString& path);
