#include "addplan.h"
#include "addtogame.h"
#include "filesteps.h"
#include "fixturegame.h"
#include "gamemodel.h"
#include "gametree.h"
#include "sentences.h"

#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

// A crash at any moment of an add or an undo, and again during the next
// start's recovery, leaves the game's three files all as before or all as
// after, byte for byte, and no journal. The crash is a SIGKILL the process
// sends itself just before the n-th call that changes something on disk
// (each folder made, file created, write, flush, truncation, rename and
// removal passes FileSteps), for every n until the operation finishes.
class TestAddToGameCrash : public QObject
{
    Q_OBJECT

  private slots:
    void addKilledAtEveryStep();
    void recoveryKilledAtEveryStep();
    void undoKilledAtEveryStep();
    void joinKilledAtEveryStep();
};

namespace {

const QByteArray mapsBefore = "[Map 000]\r\nlookup_name=Desert Encounter 1\r\nmap_name=desert1\r\n";
const QByteArray cityBefore = "[Area 00]\r\narea_name=Arroyo\r\n";
const QByteArray msgInArchive = "{100}{}{You see}\r\n{1500}{}{Arroyo}\r\n";
const QByteArray mapsFragment = "\r\n[Map 001]\r\nlookup_name=New Map\r\nmap_name=newmap\r\n";
const QByteArray cityFragment = "\r\n[Area 01]\r\narea_name=New Town\r\n";
const QByteArray msgFragment = "\r\n{1501}{}{New Town}\r\n";

// Two loose files appended to and one copied out of the archive into
// folders the add creates.
struct Game
{
    QTemporaryDir dir;
    QString loose = dir.path() + "/data";
    QStringList files{ loose + "/data/maps.txt",
                       loose + "/data/city.txt",
                       loose + "/text/english/game/map.msg" };
    QList<QByteArray> before{ mapsBefore, cityBefore, "<missing>" };
    QList<QByteArray> after{ mapsBefore + mapsFragment,
                             cityBefore + cityFragment,
                             msgInArchive + msgFragment };

    Game()
    {
        writeFile(files[0], mapsBefore);
        writeFile(files[1], cityBefore);
    }

    AddPlan plan() const
    {
        AddPlan plan;
        plan.gameFolder = dir.path();
        plan.looseFolder = loose;
        plan.targets = { { files[0], false, {}, {}, mapsFragment, {} },
                         { files[1], false, {}, {}, cityFragment, {} },
                         { files[2], true, msgInArchive, "master.dat", msgFragment, {} } };
        return plan;
    }

    QList<QByteArray> now() const
    {
        QList<QByteArray> bytes;
        for (const QString& file : files)
            bytes.append(fileBytes(file));
        return bytes;
    }
};

enum class Ran
{
    Killed,
    Finished,
    Failed, // the child neither finished nor was killed by its own hook
};

// Runs `work` in a child that kills itself before its `killAt`-th step.
Ran runKilledAt(int killAt, const std::function<bool()>& work)
{
    const pid_t child = ::fork();
    if (child == 0) {
        int steps = 0;
        FileSteps::setHook([&](FileSteps::Step, const QString&) {
            if (++steps == killAt)
                ::kill(::getpid(), SIGKILL);
        });
        ::_exit(work() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        return Ran::Killed;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Ran::Finished : Ran::Failed;
}

// The state after a crash and the next start's recovery must be all before
// or all after; returns which, and fails the test otherwise.
enum class Outcome
{
    Before,
    After,
    Neither,
};

Outcome outcomeOf(const Game& game, const QList<QByteArray>& before, const QList<QByteArray>& after)
{
    if (GameJournal::existsIn(game.loose))
        return Outcome::Neither;
    const QList<QByteArray> now = game.now();
    if (now == before)
        return Outcome::Before;
    if (now == after)
        return Outcome::After;
    return Outcome::Neither;
}

} // namespace

void TestAddToGameCrash::addKilledAtEveryStep()
{
    QSet<Outcome> seen;
    int killAt = 1;
    for (;; ++killAt) {
        Game game;
        const auto treeBefore = snapshot(game.dir.path());
        const Ran ran = runKilledAt(killAt, [&] { return addToGame(game.plan()).ok(); });
        QVERIFY2(ran != Ran::Failed, qPrintable(QString("step %1").arg(killAt)));

        const RecoveryResult recovery = recoverUnfinishedChange(game.dir.path(), game.loose);
        QVERIFY2(recovery.status != RecoveryResult::Status::Failed &&
                   recovery.status != RecoveryResult::Status::Refused,
                 qPrintable(Sentences::recoveryResult(recovery, {})));
        const Outcome outcome = outcomeOf(game, game.before, game.after);
        QVERIFY2(outcome != Outcome::Neither, qPrintable(QString("killed at step %1").arg(killAt)));
        seen.insert(outcome);
        // Taken back: not even a backup folder or a created folder is left.
        if (outcome == Outcome::Before)
            QCOMPARE(snapshot(game.dir.path()), treeBefore);
        else
            QVERIFY(lastAdd(game.dir.path(), game.loose));
        if (ran == Ran::Finished) {
            QCOMPARE(outcome, Outcome::After);
            QCOMPARE(recovery.status, RecoveryResult::Status::NothingToDo);
            break;
        }
    }
    // Kills both before and after the point where the add stands.
    QVERIFY(seen.contains(Outcome::Before) && seen.contains(Outcome::After));
    qInfo("an add takes %d steps", killAt - 1);
}

void TestAddToGameCrash::recoveryKilledAtEveryStep()
{
    // An add killed at each step, and the recovery after it killed at each of
    // its steps: the start after that still takes it back.
    for (int addKilledAt = 1;; ++addKilledAt) {
        bool addFinished = false;
        for (int recoveryKilledAt = 1;; ++recoveryKilledAt) {
            Game game;
            const auto treeBefore = snapshot(game.dir.path());
            const Ran add = runKilledAt(addKilledAt, [&] { return addToGame(game.plan()).ok(); });
            QVERIFY(add != Ran::Failed);
            addFinished = add == Ran::Finished;
            const Ran recovery = runKilledAt(recoveryKilledAt, [&] {
                return recoverUnfinishedChange(game.dir.path(), game.loose).status !=
                       RecoveryResult::Status::Failed;
            });
            QVERIFY(recovery != Ran::Failed);
            QVERIFY(recoverUnfinishedChange(game.dir.path(), game.loose).status !=
                    RecoveryResult::Status::Failed);
            const Outcome outcome = outcomeOf(game, game.before, game.after);
            QVERIFY2(outcome != Outcome::Neither,
                     qPrintable(QString("add killed at step %1, recovery at step %2")
                                  .arg(addKilledAt)
                                  .arg(recoveryKilledAt)));
            if (outcome == Outcome::Before)
                QCOMPARE(snapshot(game.dir.path()), treeBefore);
            if (recovery == Ran::Finished || addFinished)
                break;
        }
        if (addFinished)
            break;
    }
}

void TestAddToGameCrash::undoKilledAtEveryStep()
{
    for (int killAt = 1;; ++killAt) {
        Game game;
        const auto treeBefore = snapshot(game.dir.path());
        QVERIFY(addToGame(game.plan()).ok());
        const Ran ran =
          runKilledAt(killAt, [&] { return undoLastAdd(game.dir.path(), game.loose).ok(); });
        QVERIFY(ran != Ran::Failed);

        const RecoveryResult recovery = recoverUnfinishedChange(game.dir.path(), game.loose);
        QVERIFY2(recovery.status != RecoveryResult::Status::Failed &&
                   recovery.status != RecoveryResult::Status::Refused,
                 qPrintable(Sentences::recoveryResult(recovery, {})));
        const Outcome outcome = outcomeOf(game, game.before, game.after);
        QVERIFY2(outcome != Outcome::Neither, qPrintable(QString("killed at step %1").arg(killAt)));
        if (outcome == Outcome::Before) {
            // Undone, whether the undo or the recovery finished it: nothing
            // is left to undo, and nothing of the add but its backups.
            QVERIFY(!lastAdd(game.dir.path(), game.loose));
            auto tree = snapshot(game.dir.path());
            for (const QString& name : tree.keys())
                if (name.startsWith("data/kestrelmark-backups"))
                    tree.remove(name);
            QCOMPARE(tree, treeBefore);
        } else {
            QVERIFY(lastAdd(game.dir.path(), game.loose));
        }
        if (ran == Ran::Finished) {
            QCOMPARE(outcome, Outcome::Before);
            break;
        }
    }
}

// A map joining a town, planned as ADD TO GAME plans it: killed at every
// step and recovered, the game reads area 01 with its one entrance and no
// level name, or with the new map as entrance_1 and its level named.
void TestAddToGameCrash::joinKilledAtEveryStep()
{
    QSet<int> entrancesSeen;
    for (int killAt = 1;; ++killAt) {
        FixtureGame game(FixtureGame::Build::Sfall);
        game.writeEmptyArchives();
        game.write("data/data/maps.txt", FixtureGame::mapsTxt(3));
        game.write("data/data/city.txt", FixtureGame::cityTxt(2));
        game.write("data/text/english/game/map.msg", "{1501}{}{Town}\n");
        game.write("maps/cellar.map", QByteArray(44, '\0'));
        const auto treeBefore = snapshot(game.path());
        CityEntry entry;
        entry.MapNumber = "003";
        entry.MapFile = "cellar";
        entry.LookupName = "Cellar";
        entry.AreaNumber = "01";
        const Core::AddCheck check = Core::planAdd(loadGame(game.path()), entry, 1252);
        QVERIFY(check.proposal && check.proposal->addition.joinedArea == 1);
        const Ran ran = runKilledAt(killAt, [&] { return Core::performAdd(*check.proposal).ok(); });
        QVERIFY(ran != Ran::Failed);

        QVERIFY(recoverUnfinishedChange(game.path(), game.path("data")).status !=
                RecoveryResult::Status::Failed);
        QVERIFY(!GameJournal::existsIn(game.path("data")));
        const GameModel model = loadGame(game.path());
        const GameArea* town = model.areaNumbered(1);
        QVERIFY(town);
        const int entrances = int(town->entrances.size());
        entrancesSeen.insert(entrances);
        if (entrances == 1) {
            QCOMPARE(snapshot(game.path()), treeBefore);
        } else {
            QCOMPARE(entrances, 2);
            QCOMPARE(town->entrances[1].mapNumber, 3);
            QCOMPARE(model.mapNumbered(3)->area, 1);
            QCOMPARE(model.mapMessage(209).value_or("<none>"), "Cellar");
        }
        if (ran == Ran::Finished)
            break;
    }
    QCOMPARE(entrancesSeen, (QSet<int>{ 1, 2 }));
}

QTEST_GUILESS_MAIN(TestAddToGameCrash)
#include "tst_addtogame_crash.moc"
