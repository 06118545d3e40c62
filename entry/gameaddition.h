#pragma once

#include "cityentry.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

struct GameFacts;

// What ADD TO GAME writes beyond the lines MAKE NEW CITY writes: the names of
// the new map's levels, and, when the area NUMBER names an area the game
// already has, one more entrance of that area in place of a new area. The
// config reader merges a repeated [Area NN] section into the first, so the
// entrance goes in with appended lines alone; map.msg keeps the last text of
// a repeated message number.

// One level name the add writes: map.msg message 200 + 3 x map + level.
struct LevelName
{
    int level = 0;
    int message = 0;
    QString text;       // as written
    bool typed = false; // false: named after the map's lookup name
    friend bool operator==(const LevelName&, const LevelName&) = default;
};

// Where the new map's levels come from.
enum class LevelSource
{
    Header,      // its map file's header, in the game
    NoFile,      // the file is not in the game yet: level 0 only
    Unreadable,  // the file's header cannot be read: level 0 only
    NoMapNumber, // the map NUMBER is not a number the loader reads: no names
};

struct GameAddition
{
    // The area the map joins; nothing for a new area.
    std::optional<int> joinedArea;
    // The entrance the join adds (entrance_K); -1 when the area has no
    // entrance left to add (ten, or a gap before a hidden one).
    int entranceIndex = -1;
    QList<LevelName> levels; // ascending by level
    LevelSource levelSource = LevelSource::NoMapNumber;
    int levelBits = 0; // the levels the map has, bits 0 to 2
};

// The names typed in the LEVELS box, split at levelNameSeparator; empty
// pieces stand for the default name.
QStringList typedLevelNames(const QString& text);

// The area an entry added to the game joins: the number its area NUMBER reads
// as, when the game has that area.
std::optional<int> joinedArea(const CityEntry& entry, const GameFacts& game);

// What ADD TO GAME adds for `entry` to the game `game` describes, its text
// in `codePage`.
GameAddition gameAdditionOf(const CityEntry& entry, const GameFacts& game, int codePage);

// The three fragments ADD TO GAME appends, in the order maps.txt, city.txt,
// map.msg, with text in `codePage`: MAKE NEW CITY's fragments with the level
// names added, or for a join the map, `[Area NN]` with the one entrance and
// the level names.
std::array<QByteArray, 3> gameEntryFragments(const CityEntry& entry,
                                             int codePage,
                                             const GameAddition& addition);
