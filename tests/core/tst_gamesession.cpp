// The game from the start to its reading without a window: the folder read
// at start, an interrupted add finished before the game is read, and the
// code page written in.

#include "codepage.h"
#include "fixturegame.h"
#include "gamejournal.h"
#include "gamesession.h"
#include "gametree.h"
#include "kestrelmarkversion.h"

#include <QSettings>
#include <QStandardPaths>
#include <QTest>

namespace {

const QByteArray mapsInGame = FixtureGame::mapsTxt(150);

QSettings settings()
{
    const QString name = QLatin1String(KestrelmarkVersion::ProgramName);
    return QSettings(name, name);
}

std::unique_ptr<FixtureGame> makeGame()
{
    auto game = std::make_unique<FixtureGame>(FixtureGame::Build::Sfall);
    DatWriter master;
    master.add("data\\city.txt", FixtureGame::cityTxt(50));
    master.add("data\\maps.txt", mapsInGame);
    master.add("text\\english\\game\\map.msg", "{1500}{}{Area 00}\n");
    game->writeDat("master.dat", master);
    game->writeDat("critter.dat", DatWriter());
    game->mkdir("tools");
    return game;
}

} // namespace

class TestGameSession : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { settings().clear(); }
    void cleanup() { settings().clear(); }
    void startFolder();
    void interruptedAddIsTakenBackBeforeTheGameIsRead();
    void codePageToWrite();
};

void TestGameSession::startFolder()
{
    const auto game = makeGame();
    QTemporaryDir elsewhere;

    // Nothing remembered: the game the program sits in, or one folder below.
    Core::StartFolder start = Core::gameFolderAtStart(game->path("tools"));
    QCOMPARE(start.from, Core::StartFolder::From::NearProgram);
    QCOMPARE(start.folder, game->path());
    start = Core::gameFolderAtStart(game->path());
    QCOMPARE(start.from, Core::StartFolder::From::NearProgram);
    QCOMPARE(start.folder, game->path());
    start = Core::gameFolderAtStart(elsewhere.path());
    QCOMPARE(start.from, Core::StartFolder::From::Nothing);
    QCOMPARE(start.folder, QString());

    // A folder chosen once is read at the next start, wherever the program is.
    Core::rememberGameFolder(game->path());
    start = Core::gameFolderAtStart(elsewhere.path());
    QCOMPARE(start.from, Core::StartFolder::From::Remembered);
    QCOMPARE(start.folder, game->path());

    // A game forgotten stays forgotten, even for a program inside a game.
    Core::rememberGameFolder(QString());
    start = Core::gameFolderAtStart(game->path("tools"));
    QCOMPARE(start.from, Core::StartFolder::From::Forgotten);
    QCOMPARE(start.folder, QString());
}

void TestGameSession::interruptedAddIsTakenBackBeforeTheGameIsRead()
{
    const auto game = makeGame();
    // What a crash after the first file leaves: the journal, and maps.txt
    // copied out with its fragment.
    const QString loose = game->path("data");
    const QString copy = game->path("data/data/maps.txt");
    const QByteArray copied = mapsInGame + "\r\n[Map 150]\r\nlookup_name=New Map\r\n";
    GameJournal journal;
    journal.gameFolder = game->path();
    journal.looseFolder = loose;
    journal.backupFolder = loose + "/kestrelmark-backups/2026-12-13 15-04-07";
    journal.files = { { copy, false, 0, {}, {}, copied.size(), journalChecksum(copied) } };
    journal.createdFolders = { loose + "/data" };
    QDir().mkpath(loose);
    QString error;
    QVERIFY2(journal.write(&error), qPrintable(error));
    game->write("data/data/maps.txt", copied);

    const Core::GameReading reading = Core::recoverThenRead(game->path());
    QCOMPARE(reading.recovery.status, RecoveryResult::Status::RolledBack);
    QCOMPARE(reading.recovery.files, QStringList{ QDir::toNativeSeparators(copy) });
    QVERIFY(!QFile::exists(copy));
    QVERIFY(!QFile::exists(loose + "/data"));
    QVERIFY(!GameJournal::existsIn(loose));
    // The game as read is the one without the half add.
    QVERIFY(reading.model);
    QVERIFY(reading.model->isGame);
    QCOMPARE(reading.model->mapsTxt->entryName, QByteArray("data\\maps.txt"));
    QCOMPARE(reading.model->maps.size(), 150);

    // Read again, nothing is left to do.
    const Core::GameReading again = Core::recoverThenRead(game->path());
    QCOMPARE(again.recovery.status, RecoveryResult::Status::NothingToDo);
    QCOMPARE(again.model->maps.size(), 150);
}

void TestGameSession::codePageToWrite()
{
    QCOMPARE(Core::codePageToWrite(nullptr), systemCodePage());
    GameModel game;
    game.codePage = 1251;
    QCOMPARE(Core::codePageToWrite(&game), systemCodePage()); // not a game
    game.isGame = true;
    QCOMPARE(Core::codePageToWrite(&game), 1251);
    game.codePage = 0; // a language without a known code page
    QCOMPARE(Core::codePageToWrite(&game), systemCodePage());
}

QTEST_GUILESS_MAIN(TestGameSession)
#include "tst_gamesession.moc"
