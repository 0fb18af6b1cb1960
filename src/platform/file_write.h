#pragma once
// The one way the tool writes a whole file.
#include <QByteArray>
#include <QString>

// Writes `data` as the whole new content of `path`, atomically: the old file
// (if any) stays as it was unless the new content is complete on disk. The
// folder must exist. A symbolic link is followed and stays a link. Refused
// untouched: what exists and is not a regular file (a folder, a named pipe,
// a device), what cannot be looked at (a loop of links), and a name that
// cannot be written as shown. Where no new file can be made beside the old
// one (the folder refuses it, or the name leaves no room for a temporary
// file's) but the old file may be written, the content goes into it in
// place, under a lock against another such save, after a durable copy of
// the old content has been kept in the user's data folder ("Kept"): that
// copy is removed once the new content is on disk, and stays (named in the
// reason) when the write fails. True only once the new content is on disk;
// on failure returns false and, when `why` is given, sets it to the reason.
bool Write_File_Atomically(const QString& path, const QByteArray& data, QString* why = nullptr);

// Makes a write past the file-size limit (ulimit -f) fail with "File too
// large", so the save reports it, instead of the kernel ending the program.
// Caught rather than ignored, so programs started from the tool get the
// default back.
void Catch_File_Size_Signal();
