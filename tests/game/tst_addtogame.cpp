#include "addtogame.h"
#include "childpipe.h"
#include "gametree.h"
#include "sentences.h"

#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// An add changes three files of the game or none; undo puts them back
// exactly, and never over a later edit. The faults are real ones made by the
// system in a child process that has given up root (permission bits do not
// stop root): read-only files and folders, a folder or a file in the way,
// and a full disk (a file-size limit).
class TestAddToGame : public QObject
{
    Q_OBJECT

  public:
    enum Fault
    {
        ReadOnlyFile,        // the last file may not be written
        FolderInPlace,       // a folder where the second file should be
        FileInPlaceOfFolder, // a file where a folder of the last file should be
        DiskFull,            // the last file's copy does not fit
        ReadOnlyLooseFolder, // the journal cannot be written
        BackupsBlocked,      // a file where the backup folder should be
    };
    Q_ENUM(Fault)

  private slots:
    void addWritesEveryFileAndKeepsCopies();
    void faultChangesNothing_data();
    void faultChangesNothing();
    void undoPutsBackExactly();
    void undoAfterAnEditChangesNothing_data();
    void undoAfterAnEditChangesNothing();
    void undoKeepsWhatOthersLeftInItsFolders();
    void recoveryTellsAnUnreadableFileFromAChangedOne();
};

namespace {

const QByteArray mapsBefore = "[Map 000]\r\nlookup_name=Desert Encounter 1\r\nmap_name=desert1\r\n";
const QByteArray cityInArchive = "[Area 00]\r\narea_name=Arroyo\r\nworld_pos=173,122\r\n";
const QByteArray msgInArchive = "{100}{}{You see}\r\n{1500}{}{Arroyo}\r\n";
const QByteArray mapsFragment = "\r\n[Map 001]\r\nlookup_name=New Map\r\nmap_name=newmap\r\n";
const QByteArray cityFragment = "\r\n[Area 01]\r\narea_name=New Town\r\n";
const QByteArray msgFragment = "\r\n{1501}{}{New Town}\r\n";

constexpr uid_t nobody = 65534;
constexpr gid_t nogroup = 65534;

// A loose folder holding maps.txt; city.txt and map.msg are only in the
// archive, map.msg in folders the add has to create.
struct Game
{
    QTemporaryDir dir;
    QString loose = dir.path() + "/data";
    QString maps = loose + "/data/maps.txt";
    QString city = loose + "/data/city.txt";
    QString msg = loose + "/text/english/game/map.msg";

    Game() { writeFile(maps, mapsBefore); }

    AddPlan plan(const QByteArray& msgArchive = msgInArchive) const
    {
        AddPlan plan;
        plan.gameFolder = dir.path();
        plan.looseFolder = loose;
        plan.summary = "Map 001 'New Map', area 01 'New Town', label 1501";
        plan.targets = { { maps, false, {}, {}, mapsFragment, {} },
                         { city, true, cityInArchive, "master.dat", cityFragment, {} },
                         { msg, true, msgArchive, "master.dat", msgFragment, {} } };
        return plan;
    }
};

// Opens every file and folder below `root` to the user nobody.
void openToEveryone(const QString& root)
{
    ::chmod(QFile::encodeName(root).constData(), 0777);
    QDirIterator it(
      root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        ::chmod(QFile::encodeName(path).constData(), QFileInfo(path).isDir() ? 0777 : 0666);
    }
}

// Runs `work` in a child that has given up root (when it had it) and returns
// the text it hands back, or an empty string when the child did not finish.
QString inChild(const std::function<QString()>& work, rlim_t fileSizeLimit = RLIM_INFINITY)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        if (::getuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(nogroup) != 0 || ::setuid(nobody) != 0))
            ::_exit(2);
        // The signal a write past the limit raises keeps its default action,
        // which ends the process: the add itself must turn it into a failing
        // write (EFBIG), as on a full disk.
        const rlimit limit{ fileSizeLimit, fileSizeLimit };
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const QByteArray text = work().toUtf8();
        ::_exit(ChildPipe::writeAll(fds[1], text) ? 0 : 3);
    }
    ::close(fds[1]);
    const QByteArray text = ChildPipe::readToEnd(fds[0]);
    const int status = ChildPipe::waitFor(child);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? QString::fromUtf8(text) : QString();
}

QString backupRoot(const Game& game)
{
    return game.loose + "/kestrelmark-backups";
}

} // namespace

void TestAddToGame::addWritesEveryFileAndKeepsCopies()
{
    Game game;
    const AddResult result = addToGame(game.plan());
    QVERIFY2(result.ok(), qPrintable(Sentences::addResult(result, {})));

    QCOMPARE(fileBytes(game.maps), mapsBefore + mapsFragment);
    QCOMPARE(fileBytes(game.city), cityInArchive + cityFragment);
    QCOMPARE(fileBytes(game.msg), msgInArchive + msgFragment);
    QVERIFY(!GameJournal::existsIn(game.loose));

    // One dated folder holding maps.txt as it was, at its place below the
    // loose folder, and a note; the files that were not there have no copy.
    const QStringList folders = QDir(backupRoot(game)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(folders.size(), 1);
    QVERIFY2(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d$")
               .match(folders.first())
               .hasMatch(),
             qPrintable(folders.first()));
    const QString backup = backupRoot(game) + '/' + folders.first();
    QCOMPARE(QDir::toNativeSeparators(backup), result.backupFolder);
    QCOMPARE(fileBytes(backup + "/data/maps.txt"), mapsBefore);
    QVERIFY(!QFileInfo::exists(backup + "/data/city.txt"));
    QVERIFY(fileBytes(backup + "/README.txt").contains("copied it out of master.dat"));

    // Nothing else appeared in the game.
    QStringList changed = snapshot(game.dir.path(), "data/kestrelmark-backups").keys();
    QCOMPARE(changed,
             QStringList({ "data",
                           "data/data",
                           "data/data/city.txt",
                           "data/data/maps.txt",
                           "data/text",
                           "data/text/english",
                           "data/text/english/game",
                           "data/text/english/game/map.msg" }));

    const std::optional<RecordedAdd> last = lastAdd(game.dir.path(), game.loose);
    QVERIFY(last);
    QCOMPARE(last->files, QStringList({ game.maps, game.city, game.msg }));
}

void TestAddToGame::faultChangesNothing_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("named"); // the file or folder the result names, below the game
    QTest::addColumn<ChangeReason::Kind>("reason");
    QTest::addColumn<QString>("words"); // System: what the system's words say

    using K = ChangeReason::Kind;
    QTest::newRow("read-only file")
      << ReadOnlyFile << "data/text/english/game/map.msg" << K::ReadOnly << QString();
    QTest::newRow("folder in place of a file")
      << FolderInPlace << "data/data/city.txt" << K::FolderInTheWay << QString();
    QTest::newRow("file in place of a folder")
      << FileInPlaceOfFolder << "data/text/english" << K::FileInTheWay << QString();
    QTest::newRow("disk full") << DiskFull << "data/text/english/game/map.msg" << K::System
                               << "File too large";
    QTest::newRow("read-only loose folder")
      << ReadOnlyLooseFolder << "data/kestrelmark.lock" << K::LockNotPermitted << QString();
    QTest::newRow("backup folder blocked")
      << BackupsBlocked << "data/kestrelmark-backups" << K::System << "in the way";
}

void TestAddToGame::faultChangesNothing()
{
    QFETCH(Fault, fault);
    QFETCH(QString, named);
    QFETCH(ChangeReason::Kind, reason);
    QFETCH(QString, words);

    Game game;
    // A copy of map.msg big enough to pass the file-size limit of the full
    // disk, which the journal, the backups and the other files stay under.
    constexpr rlim_t limit = 64 * 1024;
    const QByteArray bigMsg = msgInArchive.repeated(2 * limit / msgInArchive.size());
    AddPlan plan = game.plan(fault == DiskFull ? bigMsg : msgInArchive);
    switch (fault) {
        case ReadOnlyFile:
            writeFile(game.msg, msgInArchive);
            plan.targets[2].copyOut = false;
            break;
        case FolderInPlace:
            QDir().mkpath(game.city);
            break;
        case FileInPlaceOfFolder:
            writeFile(game.loose + "/text/english", "not a folder");
            break;
        case BackupsBlocked:
            writeFile(backupRoot(game), "not a folder");
            break;
        default:
            break;
    }
    openToEveryone(game.dir.path());
    if (fault == ReadOnlyFile)
        QFile::setPermissions(game.msg, QFile::ReadOwner | QFile::ReadOther);
    if (fault == ReadOnlyLooseFolder)
        ::chmod(QFile::encodeName(game.loose).constData(), 0555);

    const auto before = snapshot(game.dir.path());
    // The result's status, path, reason and the system's words, a line each.
    const QString answer = inChild(
      [&] {
          const AddResult result = addToGame(plan);
          return QStringList{ result.ok() ? QStringLiteral("added") : QStringLiteral("failed"),
                              result.path,
                              QString::number(int(result.reason.kind)),
                              result.reason.detail,
                              QString::number(result.notPutBack.size()) }
            .join(u'\n');
      },
      fault == DiskFull ? limit : RLIM_INFINITY);
    ::chmod(QFile::encodeName(game.loose).constData(), 0777);

    QVERIFY2(!answer.isEmpty(), "the child did not finish");
    const QStringList result = answer.split(u'\n');
    QCOMPARE(result.size(), 5);
    QCOMPARE(result[0], "failed");
    QCOMPARE(snapshot(game.dir.path()), before);
    QCOMPARE(result[1], QDir::toNativeSeparators(game.dir.path() + '/' + named));
    QCOMPARE(result[2].toInt(), int(reason));
    QVERIFY2(result[3].contains(words), qPrintable(result[3]));
    QCOMPARE(result[4], "0"); // every file of the game is as it was
}

void TestAddToGame::undoPutsBackExactly()
{
    Game game;
    const auto before = snapshot(game.dir.path());
    QVERIFY(addToGame(game.plan()).ok());
    const auto afterFirst = snapshot(game.dir.path(), "data/kestrelmark-backups");

    // A second add on top: maps.txt, city.txt and map.msg are all loose now.
    AddPlan second = game.plan();
    for (AddTarget& target : second.targets) {
        target.copyOut = false;
        target.fragment.replace("New", "Newer");
    }
    QVERIFY(addToGame(second).ok());

    UndoResult undo = undoLastAdd(game.dir.path(), game.loose);
    QVERIFY2(undo.ok(), qPrintable(Sentences::undoResult(undo, {})));
    QCOMPARE(snapshot(game.dir.path(), "data/kestrelmark-backups"), afterFirst);
    QCOMPARE(undo.add.files, QStringList({ game.maps, game.city, game.msg }));
    // Shown from the game's folder, the files are named as the modder finds them.
    const QString shown = Sentences::undoResult(undo, game.dir.path());
    QVERIFY2(shown.contains(QDir::toNativeSeparators("\n  \u2022 data/data/maps.txt")),
             qPrintable(shown));
    QVERIFY2(!shown.contains(game.dir.path()), qPrintable(shown));
    QVERIFY2(Sentences::undoResult(undo, {}).contains(QDir::toNativeSeparators(game.dir.path())),
             qPrintable(Sentences::undoResult(undo, {})));

    undo = undoLastAdd(game.dir.path(), game.loose);
    QVERIFY2(undo.ok(), qPrintable(Sentences::undoResult(undo, {})));
    // The created files and folders are gone again; only the backups remain.
    auto now = snapshot(game.dir.path());
    for (const QString& name : now.keys())
        if (name.startsWith("data/kestrelmark-backups"))
            now.remove(name);
    QCOMPARE(now, before);

    QCOMPARE(undoLastAdd(game.dir.path(), game.loose).status, UndoResult::Status::NothingToUndo);
}

void TestAddToGame::undoAfterAnEditChangesNothing_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QByteArray>("edit"); // the file's new bytes; empty: removed
    QTest::addColumn<ChangeReason::Kind>("reason");

    using K = ChangeReason::Kind;
    QTest::newRow("line added") << 2 << msgInArchive + msgFragment + "{1502}{}{Mine}\r\n"
                                << K::Changed;
    QTest::newRow("same size, other bytes")
      << 0 << QByteArray(mapsBefore + mapsFragment).replace("New Map", "Old Map") << K::Changed;
    QTest::newRow("removed") << 1 << QByteArray() << K::Removed;
}

void TestAddToGame::undoAfterAnEditChangesNothing()
{
    QFETCH(int, target);
    QFETCH(QByteArray, edit);
    QFETCH(ChangeReason::Kind, reason);

    Game game;
    const AddPlan plan = game.plan();
    QVERIFY(addToGame(plan).ok());
    const QString path = plan.targets[target].path;
    if (edit.isEmpty())
        QVERIFY(QFile::remove(path));
    else
        QVERIFY(writeFile(path, edit));

    const auto before = snapshot(game.dir.path());
    const UndoResult undo = undoLastAdd(game.dir.path(), game.loose);
    QCOMPARE(undo.status, UndoResult::Status::Changed);
    QCOMPARE(undo.path, QDir::toNativeSeparators(path));
    QCOMPARE(undo.reason.kind, reason);
    QCOMPARE(snapshot(game.dir.path()), before);
}

void TestAddToGame::undoKeepsWhatOthersLeftInItsFolders()
{
    // A file manager's hidden note in a folder the add made: the undo takes
    // back the add's file, and the folder stays for the note.
    Game game;
    QVERIFY(addToGame(game.plan()).ok());
    const QString note = game.loose + "/text/english/game/.directory";
    QVERIFY(writeFile(note, "[Desktop Entry]\n"));

    const UndoResult undo = undoLastAdd(game.dir.path(), game.loose);
    QVERIFY2(undo.ok(), qPrintable(Sentences::undoResult(undo, {})));
    QVERIFY(!QFile::exists(game.msg));
    QCOMPARE(fileBytes(note), QByteArray("[Desktop Entry]\n"));
    QCOMPARE(fileBytes(game.maps), mapsBefore);
}

// A file the journal describes that cannot be read is not one that changed:
// the recovery leaves everything and gives the reader's reason.
void TestAddToGame::recoveryTellsAnUnreadableFileFromAChangedOne()
{
    Game game;
    GameJournal journal;
    journal.gameFolder = game.dir.path();
    journal.looseFolder = game.loose;
    journal.backupFolder = game.loose + "/kestrelmark-backups/2026-12-13 10-00-00";
    GameJournal::FileState maps;
    maps.path = game.maps;
    maps.existed = true;
    maps.size = mapsBefore.size();
    maps.sha256 = journalChecksum(mapsBefore);
    maps.appended = mapsFragment;
    journal.files = { maps };
    writeFile(game.maps, mapsBefore + mapsFragment.left(5));
    QString error;
    QVERIFY2(journal.write(&error), qPrintable(error));
    openToEveryone(game.dir.path());
    ::chmod(QFile::encodeName(game.maps).constData(), 0);
    const auto before = snapshot(game.dir.path());

    const QString answer = inChild([&] {
        const RecoveryResult result = recoverUnfinishedChange(game.dir.path(), game.loose);
        return QStringList{ QString::number(int(result.status)),
                            result.path,
                            QString::number(int(result.reason.kind)),
                            result.reason.read.system }
          .join(u'\n');
    });
    ::chmod(QFile::encodeName(game.maps).constData(), 0644);
    QVERIFY2(!answer.isEmpty(), "the child did not finish");
    const QStringList result = answer.split(u'\n');
    QCOMPARE(result.size(), 4);
    QCOMPARE(result[0].toInt(), int(RecoveryResult::Status::Refused));
    QCOMPARE(result[1], QDir::toNativeSeparators(game.maps));
    // The system's own words say why the file could not be read.
    QCOMPARE(result[2].toInt(), int(ChangeReason::Kind::Unreadable));
    QVERIFY2(!result[3].isEmpty(), "no reason given");
    QCOMPARE(snapshot(game.dir.path()), before);
    QVERIFY(GameJournal::existsIn(game.loose));
}

QTEST_GUILESS_MAIN(TestAddToGame)
#include "tst_addtogame.moc"
