#pragma once
// The one way the tool writes a whole file.
#include <QByteArray>
#include <QString>

// Writes `data` as the whole new content of `path`, atomically: the old file
// (if any) stays as it was unless the new content is complete on disk. The
// folder must exist. A symbolic link is followed and stays a link; what
// exists and is not a regular file (a folder, a named pipe, a device) is
// refused untouched. Where the folder refuses a new file but the old file
// may be written, the content goes into the old file in place, after a
// durable copy of the old content has been kept in the user's data folder
// ("Kept"): that copy is removed once the new content is on disk, and stays
// (named in the reason) when the write fails. True only once the new
// content is on disk; on failure returns false and, when `why` is given,
// sets it to the reason.
bool Write_File_Atomically(const QString& path, const QByteArray& data, QString* why = nullptr);
