#pragma once

#include "gameproblem.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct GameModel;

// What the engine build in a game folder makes of the game's whole world
// data (maps.txt, city.txt, map.msg), each fault found as data: which rule,
// how bad, where (the file as the game reads it and the line) and the values
// a sentence needs. The words are made in the core.
struct WorldFinding
{
    enum class Kind
    {
        // maps.txt and city.txt as the config reader takes them
        LineCut,                  // a line over 255 bytes whose rest is read as a line of its own
        KeyBeforeHeader,          // a key before any section header: no map or area reads it
        BracketInValue,           // a `[` with a `]` after it in a key line ends the section there
        HeaderCut,                // a header cut by `;`: its keys fall into the section before
        HeaderAfterByteOrderMark, // CE takes no header after a byte order mark
        ValueCut,                 // a `;` right after a value's text: the rest is dropped
                                  // maps.txt
        MapUnreached,             // a map section the loader never reaches
        LookupNameTwice,          // an earlier map has the same lookup_name: entrances lead there
        LookupNameLong,           // 40 bytes or more: no entrance can match it
        MapKeyMissing,            // no map_name: "Error loading maps!"
        MapValueInvalid,          // saved or dead_bodies_age not yes/no
        MapNameLong,              // 12 bytes or more: the map file is not found
        MapFileMissing,           // no source holds maps\<map_name>.map
        TrackMissing,             // music names no track
        AutomapLimit,             // maps from 160 on
        MapInNoTown,              // no entrance names the map
        LevelWithoutName,
        LevelNameIsLabel, // from map 433 (level 1) on a level's name is an area's label
                          // city.txt
        AreaUnreached,    // an area section the loader never reaches
        AreaCount,        // stock and CE read exactly 49 areas
        AreaKeyMissing,   // area_name, world_pos, start_state or size
        AreaValueInvalid,
        EntranceNamesNoMap,
        EntranceAfterGap,
        EntrancePastLimit, // entrance_10 and above
        WorldPosOtherwise, // world_pos read as other numbers than written
                           // map.msg
        AreaWithoutLabel,
        MessagesMissing, // no source holds map.msg: every label and level name shows "Error"
        MessagesStop,    // a stray `}` or an over-long field: the messages after it are lost
    };
    enum class Severity
    {
        Fails,   // the game does not start, or something is never read
        Differs, // read otherwise than written
        Note     // the player sees something broken
    };

    Kind kind = Kind::LineCut;
    Severity severity = Severity::Fails;
    // As the game reads it: the loose path from the game folder with `/`
    // separators ("data/data/city.txt"), or "archive.dat:entry".
    QString file;
    int line = 0; // from 1; 0 when the finding is about the whole file
    // What the sentence names, by kind (see the core's words).
    QStringList values;
    // MessagesStop: why the game stops there.
    std::optional<GameProblem> problem;
};

struct WorldCheck
{
    QList<WorldFinding> findings; // by file, then line
};

// Judges the game `model` was read from, as its engine build reads it.
// Reads the map files' headers through the model's chain; writes nothing.
WorldCheck checkWorld(const GameModel& model);

const char* kindName(WorldFinding::Kind kind);
