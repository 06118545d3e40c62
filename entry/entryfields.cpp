/*
 * Holds one constant table with a row per string member of CityEntry: the member pointer, the
 * column, the box's object name, the skin captions, the spoken name (left untranslated), the
 * target file and key, and a gameOnly flag. entryFields() hands out the whole table in box order,
 * and entryField() finds a row by member pointer. spokenName() translates a row's spoken name in
 * the same "EntryField" context that QT_TRANSLATE_NOOP marks it with.
 */
#include "entryfields.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdlib>

namespace {

using Column = EntryField::Column;

// QT_TRANSLATE_NOOP only marks the spoken names for extraction and leaves plain char pointers.
// Only LevelNames and Entrance give the ninth initializer, so every other row keeps gameOnly
// false. WorldX and WorldY share the key world_pos.
constexpr EntryField fields[] = {
    { &CityEntry::MapNumber,
      Column::Map,
      "Text1",
      "NUMBER",
      "NUMBER (MAP)",
      QT_TRANSLATE_NOOP("EntryField", "Map number"),
      "Maps.txt",
      "[Map NNN]" },
    { &CityEntry::MapFile,
      Column::Map,
      "Text2",
      "MAP FILE",
      "MAP FILE",
      QT_TRANSLATE_NOOP("EntryField", "Map file"),
      "Maps.txt",
      "map_name" },
    { &CityEntry::LookupName,
      Column::Map,
      "Text3",
      "NAME",
      "NAME (MAP)",
      QT_TRANSLATE_NOOP("EntryField", "Map lookup name"),
      "Maps.txt",
      "lookup_name" },
    { &CityEntry::Music,
      Column::Map,
      "Combo5",
      "MUSIC",
      "MUSIC",
      QT_TRANSLATE_NOOP("EntryField", "Music"),
      "Maps.txt",
      "music" },
    { &CityEntry::Saved,
      Column::Map,
      "Combo1",
      "SAVED",
      "SAVED",
      QT_TRANSLATE_NOOP("EntryField", "Saved"),
      "Maps.txt",
      "saved" },
    { &CityEntry::DeadBodies,
      Column::Map,
      "Combo2",
      "BODIES OFF",
      "BODIES OFF",
      QT_TRANSLATE_NOOP("EntryField", "Bodies off"),
      "Maps.txt",
      "dead_bodies_age" },
    { &CityEntry::LevelNames,
      Column::Map,
      "LevelNames",
      "LEVELS",
      "LEVELS",
      QT_TRANSLATE_NOOP("EntryField", "Level names"),
      "Map.msg",
      "{200+3N+E}",
      true },
    { &CityEntry::AreaNumber,
      Column::Marker,
      "Text4",
      "NUMBER",
      "NUMBER (MARKER)",
      QT_TRANSLATE_NOOP("EntryField", "Area number"),
      "City.txt",
      "[Area NN]" },
    { &CityEntry::AreaName,
      Column::Marker,
      "Text5",
      "NAME",
      "NAME (MARKER)",
      QT_TRANSLATE_NOOP("EntryField", "Area name"),
      "City.txt",
      "area_name" },
    { &CityEntry::WorldX,
      Column::Marker,
      "Text6",
      "WORLDMAP X",
      "WORLDMAP X",
      QT_TRANSLATE_NOOP("EntryField", "World map X"),
      "City.txt",
      "world_pos" },
    { &CityEntry::WorldY,
      Column::Marker,
      "Text7",
      "WORLDMAP Y",
      "WORLDMAP Y",
      QT_TRANSLATE_NOOP("EntryField", "World map Y"),
      "City.txt",
      "world_pos" },
    { &CityEntry::StartState,
      Column::Marker,
      "Combo3",
      "VISIBLE",
      "VISIBLE",
      QT_TRANSLATE_NOOP("EntryField", "Visible at start"),
      "City.txt",
      "start_state" },
    { &CityEntry::Size,
      Column::Marker,
      "Combo4",
      "SIZE",
      "SIZE",
      QT_TRANSLATE_NOOP("EntryField", "Size"),
      "City.txt",
      "size" },
    { &CityEntry::Label,
      Column::Marker,
      "Text8",
      "LABEL",
      "LABEL",
      QT_TRANSLATE_NOOP("EntryField", "Label"),
      "Map.msg",
      "{15NN}" },
    { &CityEntry::Entrance,
      Column::Marker,
      "Entrance",
      "ENTRANCE",
      "ENTRANCE",
      QT_TRANSLATE_NOOP("EntryField", "Entrance"),
      "City.txt",
      "entrance_K",
      true },
};

} // namespace

std::span<const EntryField> entryFields()
{
    // The array decays to a span over all 15 rows. Because the array has static storage, the span
    // stays valid for the whole run.
    return fields;
}

const EntryField& entryField(QString CityEntry::*member)
{
    // This is a linear search comparing member pointers, and the first matching row wins.
    const auto* found = std::find_if(std::begin(fields),
                                     std::end(fields),
                                     [member](const EntryField& f) { return f.member == member; });
    // No reference could be returned, so a member without a row ends the program instead of
    // continuing.
    if (found == std::end(fields))
        std::abort(); // every member of CityEntry is in the table
    return *found;
}

QString spokenName(const EntryField& field)
{
    // A spoken name with no translation comes back as its source text.
    return QCoreApplication::translate("EntryField", field.spokenName);
}
