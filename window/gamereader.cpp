#include "gamereader.h"

#include "gamelocation.h"
#include "programdirectory.h"

#include <QtConcurrent/QtConcurrentRun>

GameReader::GameReader(QString programDirectory, QObject* parent)
  : QObject(parent)
  , m_programDirectory(std::move(programDirectory))
{
    connect(&m_watcher, &QFutureWatcherBase::finished, this, &GameReader::finished);
}

GameReader::~GameReader()
{
    // A reading only reads, and a recovery is short and all or nothing:
    // waiting for it keeps its thread from outliving us.
    m_watcher.waitForFinished();
}

void GameReader::start()
{
    const Core::StartFolder start = Core::gameFolderAtStart(m_programDirectory);
    if (start.from == Core::StartFolder::From::Nothing)
        tellOfUnnamableGame();
    else if (!start.folder.isEmpty())
        read(start.folder, nullptr);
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
    m_model = std::make_shared<const GameModel>(Core::unnamableGame(folder));
    emit gameRead();
}

bool GameReader::choose(const QString& path)
{
    const QString folder = gameFolderFor(path);
    if (folder.isEmpty())
        return false;
    Core::rememberGameFolder(folder);
    read(folder, nullptr);
    return true;
}

void GameReader::forget()
{
    Core::rememberGameFolder(QString());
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
    if (m_reading) {
        m_queuedRefresh = true;
        return;
    }
    read(m_folder, m_model);
}

// A game read afresh (at start, or chosen) is first recovered; a game read
// again because its files changed was recovered when it was first read.
void GameReader::read(const QString& folder, std::shared_ptr<const GameModel> unlessUnchanged)
{
    m_folder = folder;
    if (m_reading) {
        m_queued = folder;
        return;
    }
    m_reading = true;
    m_watcher.setFuture(QtConcurrent::run([folder, unlessUnchanged]() -> Core::GameReading {
        if (!unlessUnchanged)
            return Core::recoverThenRead(folder);
        if (!gameFilesChanged(*unlessUnchanged))
            return { {}, unlessUnchanged };
        return { {}, std::make_shared<const GameModel>(loadGame(folder)) };
    }));
}

void GameReader::finished()
{
    m_reading = false;
    Core::GameReading reading = m_watcher.result();
    const QString folder = reading.model ? reading.model->folder : QString();
    const bool forgotten = m_folder.isEmpty();
    if (!m_queued.isEmpty()) {
        const QString next = std::exchange(m_queued, QString());
        read(next, nullptr);
    } else if (!forgotten) {
        const bool changed = reading.model != m_model;
        m_model = std::move(reading.model);
        if (std::exchange(m_queuedRefresh, false))
            read(m_folder, m_model);
        if (changed)
            emit gameRead();
    }
    // Said even when another game was chosen meanwhile: the files were changed.
    if (reading.recovery.status != RecoveryResult::Status::NothingToDo)
        emit recovered(reading.recovery, folder);
}
