#pragma once

#include "gamemodel.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>

#include <memory>

// Knows which game the modder works on and keeps it read: the folder
// remembered from the last start (QSettings), otherwise the game the program
// sits in (or one folder below it). A game there that cannot be read by its
// folder's name (not valid UTF-8) comes as a model that is no game, with one
// problem saying so. The reading runs on a worker thread; the
// model arrives on the GUI thread with gameRead(). Nothing the window owns
// is touched from the worker.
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
    bool isReading() const { return m_watcher.isRunning(); }

    // The settings key that holds the chosen folder; an empty value means
    // the modder forgot the game.
    static constexpr char settingsKey[] = "game/folder";

  signals:
    // A reading ended with a new model, or the game was forgotten.
    void gameRead();
    // A game folder is about to be read afresh (at start, or chosen), on the
    // GUI thread: what must happen to its files before anything reads them
    // happens in a slot connected here.
    void aboutToRead(const QString& folder);

  private:
    void read(const QString& folder, std::shared_ptr<const GameModel> unlessUnchanged);
    void tellOfUnnamableGame();
    void finished();

    QString m_programDirectory;
    QString m_folder;
    std::shared_ptr<const GameModel> m_model;
    QFutureWatcher<std::shared_ptr<const GameModel>> m_watcher;
    QString m_queued; // a folder chosen while a reading ran
    bool m_queuedRefresh = false;
};
