/*
 * Keeps the game folder across runs in QSettings named after the program, picks the folder to
 * start with, reads a game after running recovery on it, and chooses the code page that text is
 * written in.
 */
#include "gamesession.h"

#include "addtargets.h"
#include "codepage.h"
#include "gamelocation.h"
#include "kestrelmarkversion.h"
#include "sentences.h"

#include <QSettings>

namespace Core {
namespace {

QSettings settings()
{
    const QString name = QLatin1String(KestrelmarkVersion::ProgramName);
    return QSettings(name, name);
}

} // namespace

StartFolder gameFolderAtStart(const QString& programDirectory)
{
    // A stored key wins over looking near the program, even when its value is empty; an empty
    // value counts as Forgotten rather than Nothing.
    const QSettings stored = settings();
    if (stored.contains(QLatin1String(gameFolderKey))) {
        StartFolder start;
        start.folder = stored.value(QLatin1String(gameFolderKey)).toString();
        start.from =
          start.folder.isEmpty() ? StartFolder::From::Forgotten : StartFolder::From::Remembered;
        return start;
    }
    const QString near = gameFolderNear(programDirectory);
    return { near.isEmpty() ? StartFolder::From::Nothing : StartFolder::From::NearProgram, near };
}

void rememberGameFolder(const QString& folder)
{
    settings().setValue(QLatin1String(gameFolderKey), folder);
}

GameReading recoverThenRead(const QString& folder)
{
    GameReading reading;
    // recoverGame runs before loadGame, so the model reads the game as recovery left it.
    reading.recovery = recoverGame(folder);
    reading.model = std::make_shared<const GameModel>(loadGame(folder));
    return reading;
}

int codePageToWrite(const GameModel* game)
{
    // The game's code page is used only for a folder read as a game whose code page is known
    // (nonzero); in every other case the system's is used.
    return game && game->isGame && game->codePage ? game->codePage : systemCodePage();
}

GameModel unnamableGame(const QString& folder)
{
    // The model holds only the folder and one UnnamableFolder problem.
    GameModel unread;
    unread.folder = folder;
    unread.problems.append(GameProblem::of(GameProblem::Kind::UnnamableFolder, folder));
    return unread;
}

} // namespace Core
