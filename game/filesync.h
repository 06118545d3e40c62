#pragma once

#include <QString>

class QFileDevice;

// Flushing to the disk itself, which Qt leaves to QSaveFile::commit(): what
// a journal promises holds only once its bytes, and the folder entry that
// names it, have reached the disk.

// Writes Qt's buffer and then asks the system to put the file's data on the
// disk. False with the system's reason in `error`.
bool flushFileToDisk(QFileDevice& file, QString* error);
// Puts a folder's entries (names created, renamed or removed in it) on the
// disk. Where the system keeps folder entries safe by itself this does nothing.
bool flushFolderToDisk(const QString& folder, QString* error);
