#pragma once

#include "cityentry.h"

#include <QList>
#include <QString>

// Something the game will do with one value of an entry that the modder may
// not expect.
struct EntryFinding
{
    // Fails: the game does not start, or never reads the entry.
    // Differs: the game reads something other than what was typed.
    enum class Severity
    {
        Differs,
        Fails
    };

    QString CityEntry::*field; // the value, and so the box, the finding is about
    Severity severity;
    QString sentence; // what the game does and how to avoid it, naming the box
};

// Checks an entry against the way the game reads the lines the writer makes of
// it in Maps.txt, City.txt and Map.msg, with text counted in bytes of
// `codePage`, the code page the files are written in. An empty field gives no
// finding. Findings come in the order of the fields. Cheap enough to run on
// every keystroke.
QList<EntryFinding> CheckCityEntry(const CityEntry& entry, int codePage);
