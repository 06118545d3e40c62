#pragma once

#include "addtogame.h"
#include "gamemodel.h"
#include "gamesession.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>

#include <memory>

// The window's hold on the modder's game: which game it is (Core::
// gameFolderAtStart: remembered, or the one the program sits in), read on a
// worker thread after what an interrupted change left there is finished
// (Core::recoverThenRead), the model back on the GUI thread with gameRead().
// A game near the program that cannot be read by its folder's name (not
// valid UTF-8) comes as a model that is no game, with one problem saying so.
// Nothing the window owns is touched from the worker.
class GameReader : public QObject
{
    Q_OBJECT

  public:
    // `programDirectory` is where the program sits.
    GameReader(QString programDirectory, QObject* parent = nullptr);
    ~GameReader() override;

    // Reads the remembered game, or the one the program sits in.
    void start();
    // Reads the game in `folder` and remembers it for the next start. False,
    // and nothing changes, when `folder` holds no game.
    bool choose(const QString& folder);
    // Forgets the game: the window works without one, now and at the next
    // start, until a game is chosen again.
    void forget();
    // Reads the game again if its files changed since it was read; the
    // check itself runs on the worker too.
    void refreshIfChanged();

    // The game as last read; null while none is known (or before the first
    // reading ends).
    std::shared_ptr<const GameModel> model() const { return m_model; }
    QString folder() const { return m_folder; }
    // True from the start of a reading until its model has arrived here:
    // the worker may be done a moment before its result is delivered.
    bool isReading() const { return m_reading; }

  signals:
    // A reading ended with a new model, or the game was forgotten.
    void gameRead();
    // Before the game in `folder` was read, an interrupted add or undo found
    // there was finished (or could not be): `result` says what happened.
    // Emitted after gameRead() of that reading.
    void recovered(const RecoveryResult& result, const QString& folder);

  private:
    void read(const QString& folder, std::shared_ptr<const GameModel> unlessUnchanged);
    void tellOfUnnamableGame();
    void finished();

    QString m_programDirectory;
    QString m_folder;
    std::shared_ptr<const GameModel> m_model;
    QFutureWatcher<Core::GameReading> m_watcher;
    QString m_queued; // a folder chosen while a reading ran
    bool m_queuedRefresh = false;
    bool m_reading = false;
};
