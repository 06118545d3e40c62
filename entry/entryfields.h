#pragma once

#include "cityentry.h"

#include <span>

// The fields of an entry, each stated once: the box that holds it in
// the window, the names a modder meets it by, and the line of the game's files
// it feeds. Everything that names a box takes the name from here.
struct EntryField
{
    enum class Column
    {
        Map,   // the left column: the map, for Maps.txt
        Marker // the right column: its world-map marker, for City.txt and Map.msg
    };

    QString CityEntry::*member;
    Column column;
    // The box's object name, its row of the skin table.
    const char* boxName;
    // The caption drawn beside the box on the skin. NUMBER and NAME stand in
    // both columns; a sentence about a box names the boxes of its own column.
    const char* caption;
    // The caption with its column where the caption alone is ambiguous:
    // "NUMBER (MAP)".
    const char* captionWithColumn;
    // What screen readers call the box ("Map lookup name"); translated in
    // the context "EntryField".
    const char* spokenName;
    // The file and the key the value is written to.
    const char* file;
    const char* key;
    // Written only by ADD TO GAME, never by MAKE NEW CITY.
    bool gameOnly = false;
};

// All of them, in the order of the boxes: the map column top to bottom, then
// the marker column.
std::span<const EntryField> entryFields();

// The row of `member`; every member of CityEntry has one.
const EntryField& entryField(QString CityEntry::*member);

// The spoken name in the modder's language.
QString spokenName(const EntryField& field);
