#pragma once

#include "configfile.h"
#include "enginebuild.h"
#include "filechain.h"
#include "gameproblem.h"
#include "gamesettings.h"
#include "messagefile.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// The texts of the game's files below are views of the bytes read, which
// the model keeps in GameModel::texts: valid as long as the model, or a
// copy of it, lives. Names compare ignoring ASCII case, as the engine's do.

// One [Map NNN] section the engine's map loader reached.
struct GameMap
{
    int number = 0;
    QByteArrayView lookupName; // as the engine keeps it (trimmed)
    QByteArrayView mapName;    // as written; the engine lower-cases it. No extension
    QByteArrayView music;
    bool mapFileFound = false; // maps\<map_name>.map is in some source of the chain
    int area = -1;             // the lowest-numbered area with an entrance naming this map
};

// One entrance_N of an area, split as the engine splits it.
struct GameEntrance
{
    int index = 0;             // N of entrance_N
    QByteArrayView lookupName; // the name field, leading spaces skipped
    int mapNumber = -1;        // the first map whose lookup_name matches; -1 for none
};

// One [Area NN] section the world-map loader reached.
struct GameArea
{
    int number = 0;
    QByteArrayView name; // area_name
    QByteArrayView worldPos;
    int x = 0; // world_pos read as the engine reads it
    int y = 0;
    QByteArrayView size;
    QByteArrayView startState;
    QList<GameEntrance> entrances;
    // The first entrance_N past a gap (N below ten), which the loader never
    // reaches; -1 when there is none.
    int hiddenEntrance = -1;
};

// The modder's game as its engine build reads it. Made by loadGame; holds
// no open files.
struct GameModel
{
    QString folder;
    bool isGame = false; // false: the folder holds no sign of a game
    EngineBuild build;
    GameSettings settings;
    QString language; // [system] language
    int codePage = 0; // the Windows code page of that language; 0 when unknown
    std::shared_ptr<const FileChain> chain;

    // The bytes of the files read, which the views in maps, areas and
    // mapMessages point into; never changed.
    QList<QByteArray> texts;
    QList<GameMap> maps;   // by number, from 000 up to the first gap
    QList<GameArea> areas; // by number, from 00 up to the first gap
    // map.msg of the language (with the build's fallback), ascending by number.
    QList<MessageFile::Message> mapMessages;
    QStringList tracks; // music tracks (names without .acm), found in the music folders
    // The folder the game plays music from first ("sound\music\", or
    // "data\sound\music\" where the build moves it), `\`-separated.
    QString musicFolder;
    // Lower-cased names of maps\*.map over the chain, without ".map"; sorted.
    QList<QByteArray> mapFiles;
    // The world map in pixels, as worldmap.txt lays out its tiles; empty
    // when worldmap.txt cannot be read or lays out no map.
    QSize worldMapSize;
    std::optional<ChainFile> mapsTxt;
    std::optional<ChainFile> cityTxt;
    std::optional<ChainFile> mapMsg;
    // Their bytes as read (shared with `texts`, no copy); nothing for a file
    // that could not be read, which an add then leaves alone.
    std::optional<QByteArray> mapsTxtBytes;
    std::optional<QByteArray> cityTxtBytes;
    std::optional<QByteArray> mapMsgBytes;
    // Where the game stops loading map.msg (a stray `}`, an over-long
    // field): the offset in mapMsgBytes, -1 when it loads whole, and the
    // problem that says why.
    qsizetype mapMsgStoppedAt = -1;
    std::optional<GameProblem> mapMsgStop;
    // maps.txt and city.txt as the config reader took them (their views
    // point into mapsTxtBytes and cityTxtBytes), for a check of every line.
    std::shared_ptr<const ConfigFile> mapsConfig;
    std::shared_ptr<const ConfigFile> cityConfig;

    // Maps whose lookup_name worldmap.txt's encounter tables name (their
    // `maps=` lists, their encounters' `map:`). The encounter reader lets a
    // name it cannot match go: renaming one of them does not stop the game.
    QSet<int> encounterMaps;
    // Maps whose lookup_name the random maps of worldmap.txt's terrains name
    // (`map_NN`): renaming one stops the game from starting. The maps the
    // entrances lead to are in `areas`.
    QSet<int> randomMaps;

    // Map numbers by lookup_name ignoring case, the lower number first
    // among equal names.
    QList<int> mapsByLookupName;

    // What the files read looked like on disk (sizes and times); see
    // gameFilesChanged.
    QByteArray fingerprint;

    // What is wrong with the game, each naming the file it is in.
    QList<GameProblem> problems;

    // The map number the engine reads next: one past the last it reached.
    int nextMapNumber() const { return int(maps.size()); }
    // The area number the engine reads next.
    int nextAreaNumber() const { return int(areas.size()); }
    // Whether this build takes an area past those it has (only sfall does).
    bool canAddArea() const { return !build.exactAreaCount().has_value(); }

    const GameMap* mapNumbered(int number) const;
    const GameArea* areaNumbered(int number) const;
    // The first map whose lookup_name equals `name` ignoring ASCII case,
    // the one an entrance naming it leads to.
    const GameMap* mapLookedUpAs(QByteArrayView name) const;
    bool hasTrack(QStringView name) const;
    // Whether some source of the chain holds maps\<name>.map.
    bool hasMapFile(QByteArrayView name) const;
    // See mapFileLevels.
    std::optional<int> mapLevels(QByteArrayView name, bool* found = nullptr) const;
    // The text of map.msg's message `number`, or nothing.
    std::optional<QByteArrayView> mapMessage(int number) const;
};

// Which levels the map file maps\<name>.map that `chain` finds first has,
// from its header's flags: bits 0 to 2 for levels 0 to 2. Nothing when no
// source holds the file (`found` false) or its header cannot be read
// (`found` true).
std::optional<int> mapFileLevels(const FileChain& chain,
                                 QByteArrayView name,
                                 bool* found = nullptr);

// Reads the game in `folder` as its engine build does, read-only. Never
// throws; every fault found is in `problems`. Synchronous and
// self-contained: safe to run on a worker thread.
GameModel loadGame(const QString& folder);

// Whether the files `model` was read from (the folders and archives of its
// chain, the text files, the settings and the music folders) have changed,
// appeared or gone since: a few dozen file system queries, cheap enough to
// ask each time the modder comes back to the window.
bool gameFilesChanged(const GameModel& model);

// Whether `folder` holds a game: fallout2.exe, fallout2-ce, master.dat or
// fallout2.cfg, any letter case.
bool looksLikeGameFolder(const QString& folder);

// The Windows code page the game's text is drawn in for `language` as
// fallout2.cfg names it ("russian" 1251, "polish" 1250, "english" 1252 ...);
// 0 for a language not known here.
int codePageForLanguage(QStringView language);
