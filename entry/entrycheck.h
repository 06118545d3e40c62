#pragma once

#include "cityentry.h"
#include "enginebuild.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Something the game will do with one value of an entry that the modder may
// not expect: which box, how bad, which of the check's findings, and the
// values its sentence states. The words are made by findingText()
// (findingtext.h), in the modder's language.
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

    // One value for each distinct finding. Beside each, the values it
    // states, numbers and texts in that order; texts are what the game reads,
    // decoded from the code page, without quotes. Every kind also states
    // whether the game is the unmodded one.
    enum class Kind
    {
        // Any box of Maps.txt or City.txt.
        SectionInValue,   // key, engines: a '[' then ']' makes the line a header
        UnencodableText,  // codePage: characters written as '?'
        LineSplitSection, // key (empty: the section header line), numbers: line bytes;
                          // texts: the piece; engines
        LineSplitKey,     // key (empty: the section header line), numbers: line bytes;
                          // texts: the piece
        LineCut,          // key, numbers: line bytes, bytes the value keeps
        ValueCommented,   // texts: the value read up to ';'
        BlankAtBothEnds,
        BlankAtStart, // blank
        BlankAtEnd,   // blank

        // Map NUMBER.
        MapNumberEmpty,        // texts: the header's number as typed
        MapHeaderCommented,    // texts: the header's number as typed
        MapHeaderUnclosed,     // numbers: header line bytes
        MapNumberUnread,       // texts: the header's number as typed
        MapNumberAfterBracket, // texts: the number as typed; places: the map read
        MapNumberPastNext,     // numbers: the next map number; places: the map
        AutomapOverflow,       // engines; places: the map
        MapReusedSameName,     // places: the map
        MapReusedEntrances,    // places: the map; entrances: those that lead to it
        MapReusedNamed,        // places: the map
        MapReused,             // places: the map; entrances: the one entrance_0 replaces,
                               // if any; encounters

        // MAP FILE.
        MapFileTooLong,        // numbers: bytes
        MapFileMissing,        // texts: the file's name, lower-cased
        MapFileMissingWithMap, // texts: the file's name, lower-cased, ending ".map"
        MapFileShared,         // texts: the file's name; places: the map that has it

        // Map NAME.
        LookupNameEmpty,
        LookupNameOnlyCommented,
        LookupNameOnlyBlank,
        LookupNameCommaOtherMap, // texts: the name before the comma; places: that map
        LookupNameCommaNoMap,    // texts: the name before the comma
        LookupNameBlankAtEnd,    // blank
        LookupNameBlankAtStart,  // blank
        LookupNameSpaceAtStart,
        LookupNameTooLong, // numbers: bytes
        LookupNameCommented,
        LookupNameTaken,          // places: the first map of that name
        LookupNameTakesEntrances, // places: the other map, this one; entrances; encounters
        LookupNameTakesNamedMap,  // places: the other map, this one; encounters
        LookupNameStrandsMap,     // places: the other map, this one; encounters
        LookupNamePiecesDiffer,   // texts: the name in Maps.txt, in the entrance
        LookupNamePieceCut,       // texts: the name in Maps.txt
        EntranceCutInName,        // numbers: line bytes, level, tile, rotation
        EntranceCutAfterName,     // numbers: line bytes, level, tile, rotation; texts: the
                                  // line's end after NAME

        // MUSIC.
        MusicEmpty,
        MusicTooLong, // numbers: bytes
        MusicNoTrack, // texts: the track, the music folder

        // SAVED, BODIES OFF, VISIBLE, SIZE.
        KeywordEmpty,
        KeywordUnknown,    // texts: the word read
        KeywordAfterComma, // texts: the word read

        // Area NUMBER.
        AreaNumberEmpty,     // texts: the header's number as typed
        AreaHeaderCommented, // texts: the header's number as typed
        AreaHeaderUnclosed,  // numbers: header line bytes
        AreaNumberUnread,    // texts: the header's number as typed
        AreaNumberPastNext,  // numbers: the next area number; places: the area
        AreaCountFixed,      // engines (stock or CE); numbers: the areas read;
                             // places: the last area
        NewAreaSfallOnly,    // numbers: the areas the others read; places: the area,
                             // the last area of the others
        LabelLineUnnumbered, // texts: the number as typed; places: the area
        AreaUnlabelled,      // texts: the number as typed; places: the area
        AreaReused,          // numbers: the label's message; places: the area
        MessageTaken,        // numbers: the message; texts: its text, if known
        JoinEntranceGap,     // numbers: the last entrance read (-1: none), the one after
                             // the gap; places: the area
        JoinAreaFull,        // numbers: the entrances an area has at most; places: the area

        // Area NAME.
        AreaNameTooLong, // numbers: bytes

        // WORLDMAP X and Y.
        CoordinateEmpty,
        CoordinateTooLarge,
        CoordinateCutInX,      // texts: the character; numbers: X, Y read
        CoordinateNotWhole,    // numbers: the number read
        WorldPosCut,           // numbers: line bytes, X, Y read
        OffMap,                // edge; numbers: the value, map width, height, last pixel
        OffMapBeforeFirstTile, // as OffMap, then the columns and the tile
        OffMapPastLastTile,    // as OffMap, then the columns, the tile and the tiles
        OffMapOtherTile,       // as OffMap, then the columns and the tile

        // LABEL.
        LabelEmpty,
        LabelBrace,         // texts: the label read up to '}'
        LabelStopsMessages, // numbers: bytes
        LabelTooLong,       // numbers: bytes

        // LEVELS (ADD TO GAME).
        LevelNamesTooMany,      // numbers: the names typed
        LevelsUnreadable,       // texts: the map file
        LevelsNone,             // texts: the map file
        LevelNameUnused,        // numbers: the level; texts: the map file
        LevelNameBrace,         // numbers: the level; texts: the name read up to '}'
        LevelNameStopsMessages, // numbers: bytes, the level
        LevelMessageTaken,      // numbers: the message, the level; texts: its text

        // ENTRANCE (ADD TO GAME, a map joining an area).
        EntranceUnreadable,
    };

    // The engines a behaviour holds on, where not on every one.
    enum class Engines
    {
        Every,
        Stock,
        Sfall,
        CommunityEdition,
        StockAndSfall,
        StockAndCommunityEdition
    };
    // The white space a finding is about.
    enum class Blank
    {
        Space,
        Tab,
        Other
    };
    // Which edge of the world map a position lies past.
    enum class Edge
    {
        Left,
        Right,
        Top,
        Bottom
    };
    // A map or area of the game: its number, and its name where the game's
    // files give it (lookup_name, area_name).
    struct Place
    {
        int number = 0;
        QString name = {};
        friend bool operator==(const Place&, const Place&) = default;
    };
    struct Entrance
    {
        int index = 0;
        Place area = {};
        friend bool operator==(const Entrance&, const Entrance&) = default;
    };
    struct Values
    {
        // The game is the unmodded one ("an unmodded game"), not the
        // modder's ("this game").
        bool unmodded = true;
        int codePage = 0;
        Engines engines = Engines::Every;
        Blank blank = Blank::Space;
        Edge edge = Edge::Left;
        // Encounter tables of worldmap.txt name the map.
        bool encounters = false;
        QList<qint64> numbers = {};
        QStringList texts = {};
        QList<Place> places = {};
        QList<Entrance> entrances = {};
        // The key of the line, "map_name=", as the files spell it.
        QString key = {};
        friend bool operator==(const Values&, const Values&) = default;
    };

    QString CityEntry::*field; // the value, and so the box, the finding is about
    Severity severity;
    Kind kind;
    Values values;
    // The value to type instead, when one clears every finding on the
    // field: the check marks nothing on the field with that value in it.
    // Empty when the finding can only give a rule.
    QString suggestion;

    friend bool operator==(const EntryFinding&, const EntryFinding&) = default;
};

// Everything the check's verdicts depend on that comes from the game the
// entry goes into rather than from the engine's readers. The map and area
// loaders read Map 000 and Area 00 upward and stop at the first number they
// miss, so the maps below `firstFreeMap` and the areas below `firstFreeArea`
// are the ones the game has.
struct GameFacts
{
    using Build = EngineBuild::Kind;

    // The sentences speak of "an unmodded game" when true, of "this game"
    // when false.
    bool unmodded = true;
    // Not known without the game: the stock, sfall and CE engines all count.
    std::optional<Build> build;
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
    // What a map joining an area needs of it, by area number; areas not
    // known are missing.
    struct Area
    {
        // The entrances the loader reads, entrance_0 up to the first gap.
        int entrances = 0;
        // The first entrance_N after that gap (N below ten), which the loader
        // never reaches; -1 when there is none.
        int hiddenEntrance = -1;
        // The area's own lines as written, for the window to show.
        QByteArray worldPos;
        QByteArray startState;
        QByteArray size;
    };
    QHash<int, Area> areas;
    // Which levels a map file has, by its name (maps\<name>.map, lower-cased,
    // without ".map"): bits 0 to 2 for levels 0 to 2 as its header's flags
    // say, nothing when the file is there but its header cannot be read.
    // Called only for names in `mapFiles`; unset without the game.
    std::function<std::optional<int>(const QByteArray&)> mapLevels;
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
//
// For ADD TO GAME (`purpose`), an area number the game has is a map joining
// that town, the level names and the entrance are judged, and the area's own
// boxes are not; for MAKE NEW CITY the entry is a whole new area.
enum class EntryPurpose
{
    NewCity,
    AddToGame
};
QList<EntryFinding> checkCityEntry(const CityEntry& entry,
                                   int codePage,
                                   const GameFacts& game = unmoddedGame(),
                                   EntryPurpose purpose = EntryPurpose::NewCity);

// The numbers and the map file the game's loaders read from the lines an
// entry makes: the map number of "[Map <NUMBER>]", the area number of
// "[Area <NUMBER>]" (each only in its %03d or %02d form), and map_name as the
// engine keeps it, lower-cased bytes of `codePage`. Nothing, or empty, where
// they read none.
std::optional<int> mapNumberRead(const CityEntry& entry);
std::optional<int> areaNumberRead(const CityEntry& entry);
QByteArray mapFileRead(const CityEntry& entry, int codePage);
