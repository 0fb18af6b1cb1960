#pragma once
// The one way the tool writes a whole file.
#include <QByteArray>
#include <QString>

// Writes `data` as the whole new content of `path`, atomically: the old file
// (if any) stays as it was unless the new content is complete on disk. The
// folder must exist. On failure returns false and, when `why` is given, sets
// it to the reason.
bool Write_File_Atomically(const QString& path, const QByteArray& data, QString* why = nullptr);
