#pragma once

#include "cityentry.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QSize>
#include <QString>

#include <optional>

// Something the game will do with one value of an entry that the modder may
// not expect.
struct EntryFinding
{
    // Fails: the game does not start, or never reads the entry (or its area,
    // or its label).
    // Differs: the game reads something other than what was typed.
    enum class Severity
    {
        Differs,
        Fails
    };

    QString CityEntry::*field; // the value, and so the box, the finding is about
    Severity severity;
    // What the game does, in the game's terms, and what to type instead,
    // naming the box.
    QString sentence;
    // The value the sentence tells the modder to type instead, when it names
    // one: the check marks nothing on the field with that value in it.
    // Empty when the sentence gives a rule rather than a value.
    QString suggestion;
};

// Everything the check's verdicts depend on that comes from the game the
// entry goes into rather than from the engine's readers. The map and area
// loaders read Map 000 and Area 00 upward and stop at the first number they
// miss, so the maps below `firstFreeMap` and the areas below `firstFreeArea`
// are the ones the game has.
struct GameFacts
{
    enum class Build
    {
        Unknown, // no game known: the stock, sfall and CE engines all count
        Stock,
        Sfall,
        CommunityEdition
    };

    // The sentences speak of "an unmodded game" when true, of "this game"
    // when false.
    bool unmodded = true;
    Build build = Build::Unknown;
    int firstFreeMap = 0;
    int firstFreeArea = 0;
    // The lookup names of the maps the loader reads, by map number, as bytes
    // of Maps.txt; maps whose name is not known are missing.
    QHash<int, QByteArray> lookupNames;
    // The map_name of the maps the loader reads, by map number, lower-cased
    // as the engine keeps it; maps whose file is not known are missing.
    QHash<int, QByteArray> mapFileNames;
    // The map files the game's folders and archives hold (maps\<name>.map),
    // lower-cased, without ".map"; not known, and so not judged, without the
    // game.
    std::optional<QSet<QByteArray>> mapFiles;
    // One entrance of City.txt: entrance_<index> of Area <area>.
    struct Entrance
    {
        int area = 0;
        int index = 0;
        friend bool operator==(const Entrance&, const Entrance&) = default;
    };
    // The entrances that lead to each map, by map number: those whose name
    // matches its lookup name first. Renaming the map leaves them naming no
    // map, and the game does not start.
    QHash<int, QList<Entrance>> entrances;
    // Maps whose lookup name worldmap.txt's encounter tables name (a `maps=`
    // list, an encounter's `map:`). Their reader lets a name it cannot match
    // go, so renaming such a map does not stop the game.
    QSet<int> encounterMaps;
    // Maps named by something else whose renaming stops the game: the random
    // maps of worldmap.txt's terrains; without the game, every map, as the
    // unmodded game's entrances and tables name nearly all of them.
    QSet<int> namedMaps;
    // The area_name of the areas the world-map loader reads, by area number;
    // areas whose name is not known are missing.
    QHash<int, QByteArray> areaNames;
    // The messages Map.msg already holds, by number, with their text where
    // it is known (empty where not).
    QHash<int, QByteArray> messages;
    // The music tracks the game's music folders hold, without ".acm".
    QList<QByteArray> tracks;
    // The folder the game plays music from first, as it names it.
    QString musicFolder = QStringLiteral("sound\\music\\");
    // The world map in pixels (350 a tile across, 300 down, as worldmap.txt
    // lays the tiles out); world_pos must lie on it.
    QSize mapSize = QSize(1400, 1500);
};

// The unmodded game: maps 000 to 149, all named by its entrances, areas 00
// to 48 with their labels 1500 to 1548, its 21 music tracks, and an engine
// build that is not known. The stock maps' lookup names and map files, the
// areas' names and the labels' texts are not listed.
const GameFacts& unmoddedGame();

// Checks an entry against the way the game reads the lines the writer makes of
// it in Maps.txt, City.txt and Map.msg, with text counted in bytes of
// `codePage`, the code page the files are written in, and against `game`.
// Every field is judged, an empty one too. Findings come in the order of the
// fields. A pure function, cheap enough to run on every keystroke.
QList<EntryFinding> checkCityEntry(const CityEntry& entry,
                                   int codePage,
                                   const GameFacts& game = unmoddedGame());
