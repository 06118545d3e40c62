#pragma once

#include "cityentry.h"

#include <QString>

// What became of one AppendCityEntry call. Either all three fragments were
// appended, or none of the three files changed at all.
struct AppendResult
{
    enum class Status
    {
        Written,
        LineBreakInField, // a field holds CR or LF; nothing was opened
        CannotOpen,       // a file could not be opened or created; nothing was written
        CannotWrite,      // a write or close failed; every file was put back as it was
    };

    Status status = Status::Written;
    QString field;  // LineBreakInField: the field, named as the window labels it
    QString path;   // CannotOpen, CannotWrite: the file's full path, native separators
    QString reason; // CannotOpen, CannotWrite: the system's reason ("Permission denied")

    bool ok() const { return status == Status::Written; }
    // A sentence for the user that names the field or the file and the reason.
    QString message() const;
};

// Appends the entry's fragments to Maps.txt, City.txt and Map.msg (in that
// order) in `directory`. The path of each file is the directory string followed
// directly by the platform's separator and the file name: a directory that
// already ends in a separator gives a doubled one. Text is written in the
// system's 8-bit code page (see codepage.h) with CR LF line ends.
AppendResult AppendCityEntry(const CityEntry& entry, const QString& directory);
