#include "gamereader.h"

#include "gamelocation.h"
#include "programdirectory.h"
#include "skin.h"

#include <QSettings>
#include <QtConcurrent/QtConcurrentRun>

namespace {

QSettings settings()
{
    return QSettings(Skin::programName(), Skin::programName());
}

} // namespace

GameReader::GameReader(QString programDirectory, QObject* parent)
  : QObject(parent)
  , m_programDirectory(std::move(programDirectory))
{
    connect(&m_watcher, &QFutureWatcherBase::finished, this, &GameReader::finished);
}

GameReader::~GameReader()
{
    // A reading only reads; waiting for it keeps its thread from outliving us.
    m_watcher.waitForFinished();
}

void GameReader::start()
{
    const QSettings stored = settings();
    QString folder;
    if (stored.contains(QLatin1String(settingsKey))) {
        folder = stored.value(QLatin1String(settingsKey)).toString();
    } else {
        folder = gameFolderNear(m_programDirectory);
        if (folder.isEmpty()) {
            tellOfUnnamableGame();
            return;
        }
    }
    if (!folder.isEmpty())
        read(folder, nullptr);
}

// Qt spells the program's directory with U+FFFD where the system gave its
// name only as bytes that are not valid UTF-8: a game there, or one folder
// up, cannot be read by that name. The window's game line says so, and what
// to do, as it says why any other game was not read.
void GameReader::tellOfUnnamableGame()
{
    if (!m_programDirectory.contains(QChar::ReplacementCharacter))
        return;
    const QString folder = Platform::unnamableFolderNearProgram(looksLikeGameFolder);
    if (folder.isEmpty())
        return;
    GameModel unread;
    unread.folder = folder;
    unread.problems.append(
      QStringLiteral("Game not read: its folder's name is not valid UTF-8. In %1 the bytes "
                     "shown as \uFFFD cannot be read as text, and %2 cannot open files by such "
                     "a name. Rename the folder with \uFFFD in its name and start %2 again, or "
                     "press Ctrl+O and choose a game in a folder with a valid name.")
        .arg(folder, Skin::programName()));
    m_model = std::make_shared<const GameModel>(std::move(unread));
    emit gameRead();
}

bool GameReader::choose(const QString& path)
{
    const QString folder = gameFolderFor(path);
    if (folder.isEmpty())
        return false;
    settings().setValue(QLatin1String(settingsKey), folder);
    read(folder, nullptr);
    return true;
}

void GameReader::forget()
{
    settings().setValue(QLatin1String(settingsKey), QString());
    m_folder.clear();
    m_queued.clear();
    m_queuedRefresh = false;
    if (m_model) {
        m_model.reset();
        emit gameRead();
    }
}

void GameReader::refreshIfChanged()
{
    // A model without a folder only says why no game was read.
    if (!m_model || m_folder.isEmpty())
        return;
    if (m_watcher.isRunning()) {
        m_queuedRefresh = true;
        return;
    }
    read(m_folder, m_model);
}

void GameReader::read(const QString& folder, std::shared_ptr<const GameModel> unlessUnchanged)
{
    m_folder = folder;
    if (m_watcher.isRunning()) {
        m_queued = folder;
        return;
    }
    if (!unlessUnchanged) {
        emit aboutToRead(folder);
        // A message box shown there runs events: another reading may have
        // begun meanwhile, or the game been forgotten.
        if (m_watcher.isRunning() || m_folder != folder)
            return;
    }
    m_watcher.setFuture(
      QtConcurrent::run([folder, unlessUnchanged]() -> std::shared_ptr<const GameModel> {
          if (unlessUnchanged && !gameFilesChanged(*unlessUnchanged))
              return unlessUnchanged;
          return std::make_shared<const GameModel>(loadGame(folder));
      }));
}

void GameReader::finished()
{
    std::shared_ptr<const GameModel> model = m_watcher.result();
    const bool forgotten = m_folder.isEmpty();
    if (!m_queued.isEmpty()) {
        const QString next = std::exchange(m_queued, QString());
        read(next, nullptr);
        return;
    }
    if (forgotten)
        return;
    const bool changed = model != m_model;
    m_model = std::move(model);
    if (std::exchange(m_queuedRefresh, false)) {
        read(m_folder, m_model);
        if (!changed)
            return;
    }
    if (changed)
        emit gameRead();
}
