#pragma once

#include "addtogame.h"
#include "gamemodel.h"

#include <QString>

#include <memory>

// The modder's game from the start of the program to its reading: which
// folder is read, what an interrupted change left there is finished first,
// then the game is read, and which code page the check and the writer use.
// Nothing here needs a window; each call may run on a worker thread but for
// the settings, which belong to the thread that asks.
namespace Core {

// The game folder to read at start: the one remembered from the last start
// (QSettings; an empty one means the modder forgot the game), otherwise the
// game the program at `programDirectory` sits in, or one folder below it.
struct StartFolder
{
    enum class From
    {
        Remembered,
        Forgotten,   // the modder forgot the game: no folder
        NearProgram, // the program sits in (or one folder below) `folder`
        Nothing,     // no game near the program
    };
    From from = From::Nothing;
    QString folder;
};
StartFolder gameFolderAtStart(const QString& programDirectory);

// Remembers `folder` for the next start; an empty one forgets the game.
void rememberGameFolder(const QString& folder);

// The settings key that holds the chosen folder.
inline constexpr char gameFolderKey[] = "game/folder";

// A game read after finishing what an interrupted add or undo left in it.
struct GameReading
{
    RecoveryResult recovery; // NothingToDo, when nothing was left
    std::shared_ptr<const GameModel> model;
};

// Finishes an interrupted add or undo in `folder`, then reads the game:
// the model never shows a half-made change.
GameReading recoverThenRead(const QString& folder);

// The code page the check and MAKE NEW CITY write in: the game's, where a
// game is known and its language has one, otherwise the system's.
int codePageToWrite(const GameModel* game);

// A model that is no game, telling why the game at `folder` was not read:
// its name, as the system gave it, is not valid UTF-8.
GameModel unnamableGame(const QString& folder);

} // namespace Core
