#pragma once

#include "cityentry.h"
#include "codepage.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>

// What became of one AppendCityEntry call. Either all three fragments were
// appended, or none of the three files changed at all, or the message says
// exactly which file could not be put back and what it holds more than before.
struct AppendResult
{
    enum class Status
    {
        Written,
        ControlCharacterInField, // a field holds a C0 control character or DEL; nothing was opened
        FolderUnusable, // the directory is empty, missing or cannot be named; nothing was opened
        CannotOpen,     // a file was refused or could not be opened; nothing was written
        CannotWrite,    // a write or close failed; the files were put back (see notPutBack)
    };

    // A file that putting back failed for.
    struct Leftover
    {
        QString path;         // full path, native separators
        QString reason;       // the system's reason the truncation or removal failed
        qint64 bytes = 0;     // what the file holds more than before the click
        bool created = false; // the click created the file (it holds only `bytes`)
    };

    Status status = Status::Written;
    QString field;            // ControlCharacterInField: the field, named as the window labels it
    char16_t character = 0;   // ControlCharacterInField: the first such character
    QString path;             // the folder (FolderUnusable) or file's full path, native separators
    QString reason;           // why: the system's reason ("Permission denied") or a description
    bool notWritable = false; // the folder or the file is closed to writing: permissions, read-only
    bool folderNotWritable = false; // notWritable, and it is the folder that is closed
    QList<Leftover> notPutBack;     // CannotOpen, CannotWrite: files left changed; usually empty

    bool ok() const { return status == Status::Written; }
    // A sentence for the user that names the field, the folder or the file and
    // the reason, and any file left changed.
    QString message() const;
};

// Appends the entry's fragments to Maps.txt, City.txt and Map.msg (in that
// order) in `directory`. The path of each file is the directory string followed
// directly by the platform's separator and the file name: a directory that
// already ends in a separator gives a doubled one. A directory that is empty,
// not an existing folder, or holds U+FFFD (bytes of a file name the system
// could not decode, so that the string names another folder) is refused. Text
// is written in `codePage` (see codepage.h; the system's 8-bit code page
// unless the game's is known) with CR LF line ends.
AppendResult AppendCityEntry(const CityEntry& entry,
                             const QString& directory,
                             int codePage = systemCodePage());

// The three fragments AppendCityEntry appends, in the order Maps.txt,
// City.txt, Map.msg, with text in `codePage`; ADD TO GAME appends the same
// bytes to the game's own copies.
std::array<QByteArray, 3> cityEntryFragments(const CityEntry& entry, int codePage);
