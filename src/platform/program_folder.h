#pragma once
// Where the tool's own files are and where it may write.
#include <QString>

// The folder of the executable: default settings files, manuals, help.
QString Program_Folder();
// A folder the user can write to for the files the tool makes itself
// (created when missing); the program folder may be installed read-only.
QString Writable_Data_Folder();
