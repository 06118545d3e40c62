/*
 * Place builds a root holding the game folder and, beside it, an outside folder. Its helpers write
 * journals and undo records as JSON by hand, or plant pipes, sparse 1 GB files and links to
 * /dev/zero at their names. Each test takes a snapshot of the whole root before the add, undo or
 * recovery and compares it afterwards, so a file made, changed or removed anywhere, outside
 * included, fails the test. The last test hooks FileSteps to record the order of writes, renames,
 * removals and syncs.
 */
#include "addtargets.h"
#include "addtogame.h"
#include "datwriter.h"
#include "filesteps.h"
#include "gamemodel.h"
#include "gametree.h"
#include "sentences.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// A game folder is whatever the modder unpacked: the journal and undo records
// in it, its settings, its links and its archives' names are input. None of
// them may make an add, an undo or the recovery at start touch anything
// outside the game folder, hang on a pipe or read without end; each is
// refused with a message that names the file and leaves it in place.
//
// Every test builds a folder holding the game and, beside it, an "outside"
// folder that nothing may change.
class TestHostileChange : public QObject
{
    Q_OBJECT

  public:
    // What stands at a planted journal's or record's name. plantAt writes the given bytes for
    // NoPlant and DataLinkedOut; the test body itself makes the DataLinkedOut link.
    enum Plant
    {
        NoPlant,
        DataLinkedOut, // the loose data folder's data/ is a link to the outside
        Fifo,          // a pipe stands at the planted file's name
        Huge,          // the planted file is 1 GB long (sparse)
        DevZero,       // the planted file is a link to /dev/zero
    };
    Q_ENUM(Plant)

    enum Change
    {
        // Each value is one thing that happened to the files after the journal was written and
        // before recovery ran.
        ReplacedLonger,   // maps.txt replaced by a longer file (a mod installed)
        ReplacedShorter,  // ... by a shorter one
        MadeFileReplaced, // the file the add made replaced by another
        GrownByAnother,   // maps.txt holds its old bytes and another writer's
        HalfAppended,     // maps.txt holds its old bytes and half the add's: put back
    };
    Q_ENUM(Change)

    enum AddFault
    {
        // The first five are refused while the targets are chosen; the rest pass planning and make
        // addToGame fail.
        LooseFolderOutside, // fallout2.cfg puts master_patches outside
        LanguageLeadsOut,   // language=..\..\x and an archive entry of that name
        DataFolderLinkedOut,
        MapsTxtLinkedOut,
        MapsTxtTooLong, // longer than the reader reads: never read
        MapsTxtVanished,
        MapsTxtChanged,
        BackupsLinkedOut,
        JournalDanglingLink,
        LockHeld,
        LockIsFifo,
        LockIsHuge,   // 1 GB at the lock's name, which QLockFile would read a line of
        MapsTxtGrows, // another writer appends between the add's reading and its append
    };
    Q_ENUM(AddFault)

  private slots:
    void plantedJournalIsNotObeyed_data();
    void plantedJournalIsNotObeyed();
    void recoveryLeavesAFileThatIsNotTheOneRecorded_data();
    void recoveryLeavesAFileThatIsNotTheOneRecorded();
    void plantedRecordIsNotObeyed_data();
    void plantedRecordIsNotObeyed();
    void addWritesOnlyInsideTheGame_data();
    void addWritesOnlyInsideTheGame();
    void flushesFollowEachChange();
};

namespace {

// maps.txt before any add, with CRLF line ends. mapsFragment is what the add appends and starts
// with a line end. victim is the content of every outside file, which the snapshot must find
// unchanged.
const QByteArray mapsBefore = "[Map 000]\r\nlookup_name=Desert Encounter 1\r\nmap_name=desert1\r\n";
const QByteArray mapsFragment = "\r\n[Map 001]\r\nlookup_name=New Map\r\nmap_name=newmap\r\n";
const QByteArray victim = "the modder's own file outside the game\r\n";

// Gives the hex text form of journalChecksum, as the hand-written JSON stores it in its sha256
// fields.
QString hex(const QByteArray& bytes)
{
    return QString::fromLatin1(journalChecksum(bytes).toHex());
}

// A game folder and, beside it, the outside.
struct Place
{
    // Members are initialized in declaration order: root must come first, because game, loose,
    // outside and maps are all built from its path.
    QTemporaryDir root;
    QString game = root.path() + "/game";
    QString loose = game + "/data";
    QString outside = root.path() + "/outside";
    QString maps = loose + "/data/maps.txt";

    // Outside gets three copies of victim, one at each place a journal or record might reach
    // through "..", through a whole path or through a link.
    Place()
    {
        writeFile(game + "/fallout2.exe", "MZ");
        writeFile(game + "/master.dat", "not really an archive");
        writeFile(maps, mapsBefore);
        writeFile(outside + "/maps.txt", victim);
        writeFile(outside + "/tree/kept.txt", victim);
        writeFile(outside + "/data/maps.txt", victim);
    }

    // The journal lives in the loose folder, where GameJournal::pathIn puts it.
    QString journal() const { return GameJournal::pathIn(loose); }
};

// A file of a journal: the outside maps.txt as if the add had appended to it.
QJsonObject appendedTo(const QString& path, const QByteArray& bytes, qsizetype keep)
{
    // The first keep bytes are recorded as the file before the add, and the rest as what the add
    // appended. For example, appendedTo(path, victim, 4) records size 4 and the checksum of "the
    // ", with victim's remaining bytes in base64 as appended.
    return { { "path", path },
             { "existed", true },
             { "size", keep },
             { "sha256", hex(bytes.left(keep)) },
             { "appended", QString::fromLatin1(bytes.mid(keep).toBase64()) } };
}

QByteArray journalJson(const QJsonArray& files,
                       const QString& backups = "kestrelmark-backups/2026-12-13 10-00-00",
                       const QJsonArray& folders = {})
{
    // A version 2 add journal. Backups and made folders default to a plain backup folder and none,
    // so each row changes only the field it attacks.
    return QJsonDocument(QJsonObject{ { "kestrelmarkJournal", 2 },
                                      { "kind", "add" },
                                      { "backups", backups },
                                      { "files", files },
                                      { "createdFolders", folders } })
      .toJson();
}

// Puts `plant` at `path`, or `bytes` when there is nothing to plant.
void plantAt(const QString& path, TestHostileChange::Plant plant, const QByteArray& bytes)
{
    // The parent folder is made first, because neither mkfifo nor a link creates folders.
    QDir().mkpath(QFileInfo(path).absolutePath());
    switch (plant) {
        case TestHostileChange::Fifo:
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
            break;
        case TestHostileChange::Huge: {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // resize extends the file without writing data, so the 1 GB file costs little disk.
            QVERIFY(file.resize(qint64(1) << 30));
            break;
        }
        case TestHostileChange::DevZero:
            QVERIFY(QFile::link("/dev/zero", path));
            break;
        default:
            QVERIFY(writeFile(path, bytes));
    }
}

} // namespace

void TestHostileChange::plantedJournalIsNotObeyed_data()
{
    QTest::addColumn<QByteArray>("journal");
    QTest::addColumn<Plant>("plant");
    QTest::addColumn<QString>("reason");

    Place place; // for the outside's absolute path only
    // A well-formed entry for the game's own maps.txt, relative to the loose folder, with nothing
    // appended. It serves the rows that attack only the backups or the folders.
    const QJsonObject gameMaps = appendedTo("data/maps.txt", mapsBefore, mapsBefore.size());
    // Each row's reason is a piece of text that the recovery's message has to contain.
    QTest::newRow("a file outside through ..")
      << journalJson({ appendedTo("../../outside/maps.txt", victim, 4) }) << NoPlant
      << "not inside the game folder";
    QTest::newRow("a file outside by its whole path")
      << journalJson({ appendedTo(place.outside + "/maps.txt", victim, 4) }) << NoPlant
      << "not inside the game folder";
    // From the loose folder, ../master.dat is the game's archive. The entry claims it as a file
    // the add made, with its real 21 bytes and checksum, so it would match.
    QTest::newRow("the game's archive as a file the add made")
      << journalJson({ QJsonObject{ { "path", "../master.dat" },
                                    { "existed", false },
                                    { "sizeAfter", 21 },
                                    { "sha256After", hex("not really an archive") } } })
      << NoPlant << "not a file an add changes";
    QTest::newRow("a folder outside as the backups")
      << journalJson({ gameMaps }, "../../outside/tree") << NoPlant << "backup folder";
    // The backups path ends in "..", which resolves back to the loose folder itself.
    QTest::newRow("the loose folder as the backups")
      << journalJson({ gameMaps }, "kestrelmark-backups/..") << NoPlant << "backup folder";
    QTest::newRow("a folder outside as made by the add")
      << journalJson({ gameMaps }, "kestrelmark-backups/x", { "../../outside/tree" }) << NoPlant
      << "the folder";
    QTest::newRow("one file twice") << journalJson({ gameMaps, gameMaps }) << NoPlant << "twice";
    // With data/ linked to outside, data/maps.txt is outside/maps.txt, and the entry's recorded
    // bytes are victim's, so the file would match.
    QTest::newRow("a link out of the game on the way")
      << journalJson({ appendedTo("data/maps.txt", victim, 4) }) << DataLinkedOut
      << "not inside the game folder";
    // Valid JSON without the journal's version and kind.
    QTest::newRow("not a journal")
      << QByteArray("{\"files\": 7}") << NoPlant << "not a journal this version";
    // These rows write no bytes: the planted file itself is the test.
    QTest::newRow("a pipe") << QByteArray() << Fifo << "not a plain file";
    QTest::newRow("1 GB") << QByteArray() << Huge << "longer than";
    QTest::newRow("a link to /dev/zero") << QByteArray() << DevZero << "a link";
}

void TestHostileChange::plantedJournalIsNotObeyed()
{
    QFETCH(QByteArray, journal);
    QFETCH(Plant, plant);
    QFETCH(QString, reason);

    Place place;
    if (plant == DataLinkedOut) {
        // The real data folder, maps.txt included, is removed so the link can take its name.
        QVERIFY(QDir(place.loose + "/data").removeRecursively());
        QVERIFY(QFile::link(place.outside, place.loose + "/data"));
    }
    plantAt(place.journal(), plant, journal);
    const auto before = snapshot(place.root.path());

    const RecoveryResult recovery = recoverUnfinishedChange(place.game, place.loose);
    QCOMPARE(recovery.status, RecoveryResult::Status::Refused);
    QCOMPARE(snapshot(place.root.path()), before);
    // The modder is told which journal it is and to move it aside.
    const QString message = Sentences::recoveryResult(recovery, place.game);
    // The message must give the reason, the journal's path relative to the game in native
    // separators, and the word "move".
    for (const QString& part : { reason,
                                 QDir::toNativeSeparators("data/kestrelmark-add.journal"),
                                 QStringLiteral("move") })
        QVERIFY2(message.contains(part), qPrintable(message));

    // It blocks an add and an undo until it is moved aside, and they say so.
    AddPlan plan;
    plan.gameFolder = place.game;
    plan.looseFolder = place.loose;
    // A plain append to maps.txt. The journal left in place must refuse it before anything is
    // written.
    plan.targets = { { place.maps, false, {}, {}, mapsFragment, {} } };
    const AddResult add = addToGame(plan);
    QVERIFY(!add.ok());
    QCOMPARE(add.reason.kind, ChangeReason::Kind::UnusableJournal);
    // Undo is blocked too, and the second snapshot shows that neither the add nor the undo wrote
    // anything.
    QCOMPARE(undoLastAdd(place.game, place.loose).status, UndoResult::Status::Blocked);
    QCOMPARE(snapshot(place.root.path()), before);
}

void TestHostileChange::recoveryLeavesAFileThatIsNotTheOneRecorded_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("putBack");

    // Only the half-appended row is put back: maps.txt holds the recorded bytes plus a prefix of
    // what was appended. Every other row's files differ from what the journal describes.
    QTest::newRow("replaced by a longer file") << ReplacedLonger << false;
    QTest::newRow("replaced by a shorter file") << ReplacedShorter << false;
    QTest::newRow("the file the add made replaced") << MadeFileReplaced << false;
    QTest::newRow("grown by another writer") << GrownByAnother << false;
    QTest::newRow("half the add's lines") << HalfAppended << true;
}

void TestHostileChange::recoveryLeavesAFileThatIsNotTheOneRecorded()
{
    QFETCH(Change, change);
    QFETCH(bool, putBack);

    // What an add interrupted after its journal leaves, and then what
    // happened to the files before the next start.
    Place place;
    const QString made = place.loose + "/data/city.txt";
    const QByteArray madeBytes = "[Area 00]\r\narea_name=Arroyo\r\n";
    GameJournal journal;
    journal.gameFolder = place.game;
    journal.looseFolder = place.loose;
    // The backup folder is a dated subfolder of the backup root in the loose folder.
    journal.backupFolder = GameJournal::backupRootIn(place.loose) + "/2026-12-13 10-00-00";
    GameJournal::FileState maps;
    maps.path = place.maps;
    maps.existed = true;
    maps.size = mapsBefore.size();
    maps.sha256 = journalChecksum(mapsBefore);
    maps.appended = mapsFragment;
    // city.txt is recorded only by its size and checksum after the add, as a file the add made.
    GameJournal::FileState city;
    city.path = made;
    city.sizeAfter = madeBytes.size();
    city.sha256After = journalChecksum(madeBytes);
    journal.files = { maps, city };
    QString error;
    // The journal is written before the files it describes, in the order an add keeps. The made
    // file is then written to match its record.
    QVERIFY2(journal.write(&error), qPrintable(error));
    writeFile(made, madeBytes);
    switch (change) {
        case ReplacedLonger:
            writeFile(place.maps,
                      "; a mod's own maps.txt, longer than the old one\r\n" + mapsBefore);
            break;
        case ReplacedShorter:
            writeFile(place.maps, "[Map 000]\r\n");
            break;
        case MadeFileReplaced:
            writeFile(made, "; a mod's own city.txt\r\n");
            break;
        case GrownByAnother:
            writeFile(place.maps, mapsBefore + "; another tool's line\r\n");
            break;
        case HalfAppended:
            // mapsFragment is 51 bytes, so maps.txt gets its first 25 after the old bytes, a cut
            // in the middle of a line.
            writeFile(place.maps, mapsBefore + mapsFragment.left(mapsFragment.size() / 2));
            break;
    }
    const auto before = snapshot(place.root.path());

    const RecoveryResult recovery = recoverUnfinishedChange(place.game, place.loose);
    // Rolling back truncates maps.txt to its old bytes, removes the made city.txt and removes the
    // journal.
    if (putBack) {
        QCOMPARE(recovery.status, RecoveryResult::Status::RolledBack);
        QCOMPARE(fileBytes(place.maps), mapsBefore);
        QVERIFY(!QFile::exists(made));
        QVERIFY(!GameJournal::existsIn(place.loose));
        return;
    }
    QCOMPARE(recovery.status, RecoveryResult::Status::Refused);
    // Nothing at all is changed, not even the file that is as recorded.
    QCOMPARE(snapshot(place.root.path()), before);
    // A changed made file gives NotTheFileMade, and any change to maps.txt gives
    // NotTheFileDescribed.
    QCOMPARE(recovery.reason.kind,
             change == MadeFileReplaced ? ChangeReason::Kind::NotTheFileMade
                                        : ChangeReason::Kind::NotTheFileDescribed);
    const QString message = Sentences::recoveryResult(recovery, place.game);
    QVERIFY2(message.contains(QDir::toNativeSeparators("data/kestrelmark-add.journal")),
             qPrintable(message));
}

void TestHostileChange::plantedRecordIsNotObeyed_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<Plant>("plant");
    QTest::addColumn<bool>("backupsLinkedOut");

    const QByteArray after = mapsBefore + mapsFragment;
    // An undo record as stored in a backup folder. The when and summary fields are fixed, since
    // only files varies.
    auto record = [&](const QJsonArray& files) {
        return QJsonDocument(QJsonObject{ { "when", "2026-12-13T10:00:00.000" },
                                          { "summary", "map 001" },
                                          { "files", files },
                                          { "createdFolders", QJsonArray() } })
          .toJson();
    };
    // Claims that the file went from victim's first 4 bytes to all of victim. An undo that obeyed
    // it would cut the outside file to "the ".
    auto file = [&](const QString& path) {
        return QJsonObject{ { "path", path },
                            { "existed", true },
                            { "sizeBefore", 4 },
                            { "sha256Before", hex(victim.left(4)) },
                            { "sizeAfter", victim.size() },
                            { "sha256After", hex(victim) } };
    };
    // Two hundred entries that all name the same outside file.
    QJsonArray manyTimes;
    for (int i = 0; i < 200; ++i)
        manyTimes.append(file("../../outside/maps.txt"));

    QTest::newRow("a file outside")
      << record({ file("../../outside/maps.txt") }) << NoPlant << false;
    QTest::newRow("a file that is not the add's")
      << record({ QJsonObject{ { "path", "../master.dat" },
                               { "existed", false },
                               { "sizeAfter", 21 },
                               { "sha256After", hex("not really an archive") } } })
      << NoPlant << false;
    QTest::newRow("one file 200 times") << record(manyTimes) << NoPlant << false;
    // The backup root becomes a link to outside. outside/x/maps.txt holds victim's first 4 bytes,
    // matching the record's state before the add.
    QTest::newRow("the backups a link out of the game")
      << record({ file("kestrelmark-backups/x/maps.txt") }) << NoPlant << true;
    QTest::newRow("a pipe") << QByteArray() << Fifo << false;
    QTest::newRow("1 GB") << QByteArray() << Huge << false;
}

void TestHostileChange::plantedRecordIsNotObeyed()
{
    QFETCH(QByteArray, record);
    QFETCH(Plant, plant);
    QFETCH(bool, backupsLinkedOut);

    Place place;
    // When the root is linked, the record is planted through the outside path, which is the same
    // folder the link reaches.
    QString backups = GameJournal::backupRootIn(place.loose);
    if (backupsLinkedOut) {
        QVERIFY(QFile::link(place.outside, backups));
        backups = place.outside;
        writeFile(place.outside + "/x/maps.txt", victim.left(4));
    }
    plantAt(backups + "/2026-12-13 10-00-00/kestrelmark-add.json", plant, record);
    const auto before = snapshot(place.root.path());

    // No last add is found and undo has nothing to do; the snapshot shows that nothing was
    // touched.
    QVERIFY(!lastAdd(place.game, place.loose));
    QCOMPARE(undoLastAdd(place.game, place.loose).status, UndoResult::Status::NothingToUndo);
    QCOMPARE(snapshot(place.root.path()), before);
}

void TestHostileChange::addWritesOnlyInsideTheGame_data()
{
    // refusal holds a TargetRefusal::Kind as an int, or -1 when planning succeeds and the add
    // itself must fail. cause is checked only when the reason is UnusableJournal.
    QTest::addColumn<AddFault>("fault");
    // When the plan is refused: the kind of refusal; -1: the add fails.
    QTest::addColumn<int>("refusal");
    // The add's reason, and for a journal in the way why it cannot be used.
    QTest::addColumn<ChangeReason::Kind>("reason");
    QTest::addColumn<ChangeReason::Kind>("cause");

    using R = TargetRefusal::Kind;
    using K = ChangeReason::Kind;
    QTest::newRow("master_patches outside")
      << LooseFolderOutside << int(R::Outside) << K::System << K::System;
    QTest::newRow("language leads out")
      << LanguageLeadsOut << int(R::Outside) << K::System << K::System;
    QTest::newRow("data folder a link out")
      << DataFolderLinkedOut << int(R::Outside) << K::System << K::System;
    QTest::newRow("maps.txt a link out")
      << MapsTxtLinkedOut << int(R::Outside) << K::System << K::System;
    QTest::newRow("maps.txt longer than the reader reads")
      << MapsTxtTooLong << int(R::NotRead) << K::System << K::System;
    QTest::newRow("maps.txt gone after the question")
      << MapsTxtVanished << -1 << K::NoLongerThere << K::System;
    QTest::newRow("maps.txt changed after the question")
      << MapsTxtChanged << -1 << K::ChangedSinceRead << K::System;
    QTest::newRow("backups a link out")
      << BackupsLinkedOut << -1 << K::BackupFolderIsLink << K::System;
    QTest::newRow("a link to nothing at the journal's name")
      << JournalDanglingLink << -1 << K::UnusableJournal << K::JournalIsLink;
    QTest::newRow("another copy holds the lock")
      << LockHeld << -1 << K::AnotherCopyChanging << K::System;
    QTest::newRow("a pipe at the lock's name")
      << LockIsFifo << -1 << K::NotOurLockFile << K::System;
    QTest::newRow("1 GB at the lock's name") << LockIsHuge << -1 << K::NotOurLockFile << K::System;
    QTest::newRow("maps.txt grows before the append")
      << MapsTxtGrows << -1 << K::ChangedWhileAdding << K::System;
}

void TestHostileChange::addWritesOnlyInsideTheGame()
{
    QFETCH(AddFault, fault);
    QFETCH(int, refusal);
    QFETCH(ChangeReason::Kind, reason);
    QFETCH(ChangeReason::Kind, cause);

    // A game with sfall: maps.txt loose, city.txt and map.msg in master.dat.
    Place place;
    writeFile(place.game + "/ddraw.dll", "MZ");
    DatWriter master;
    master.add("data\\city.txt", "[Area 00]\r\narea_name=Arroyo\r\n");
    master.add("text\\english\\game\\map.msg", "{1500}{}{Arroyo}\r\n");
    // This archive name climbs out through "..". Only the LanguageLeadsOut row's language value
    // leads to it.
    master.add("text\\..\\..\\..\\outside\\game\\map.msg", "{1500}{}{Arroyo}\r\n");
    master.sortIndex();
    writeFile(place.game + "/master.dat", master.bytes());
    writeFile(place.game + "/critter.dat", DatWriter().bytes());
    switch (fault) {
        case LooseFolderOutside:
            writeFile(place.game + "/fallout2.cfg",
                      "[system]\r\nmaster_patches=../outside/data\r\n");
            break;
        case LanguageLeadsOut:
            writeFile(place.game + "/fallout2.cfg", "[system]\r\nlanguage=..\\..\\..\\outside\r\n");
            break;
        case DataFolderLinkedOut:
            QVERIFY(QDir(place.loose).removeRecursively());
            QVERIFY(QFile::link(place.outside, place.loose));
            break;
        case MapsTxtLinkedOut:
            QVERIFY(QFile::remove(place.maps));
            QVERIFY(QFile::link(place.outside + "/maps.txt", place.maps));
            break;
        case MapsTxtTooLong:
            // 16 << 20 is 16 MiB of spaces after the real maps, longer than the reader reads.
            writeFile(place.maps, mapsBefore + QByteArray(16 << 20, ' '));
            break;
        default:
            break;
    }
    const GameModel game = loadGame(place.game);
    QVERIFY(game.isGame);
    // Three fragments, one for each file: maps.txt, city.txt and map.msg. The refusals are turned
    // into sentences so that a missing plan prints why.
    AddTargets chosen =
      chooseAddTargets(game, { mapsFragment, "\r\n[Area 01]\r\n", "\r\n{1501}{}{x}\r\n" });
    QStringList refusals;
    for (const TargetRefusal& refused : chosen.refusals)
        refusals.append(Sentences::targetRefusal(refused, game.folder));
    // Rows refused while planning check only the kind of the first refusal, then stop before any
    // add.
    if (refusal >= 0) {
        QVERIFY2(!chosen.plan, "an add was planned");
        QVERIFY(!chosen.refusals.isEmpty());
        QCOMPARE(int(chosen.refusals.first().kind), refusal);
        return;
    }
    QVERIFY2(chosen.plan, qPrintable(refusals.join(u' ')));

    // What happens between the question and the modder's Yes.
    QLockFile otherCopy(place.loose + "/kestrelmark.lock");
    switch (fault) {
        case MapsTxtVanished:
            QVERIFY(QFile::remove(place.maps));
            break;
        case MapsTxtChanged:
            writeFile(place.maps, "[Map 000]\r\nlookup_name=Edited\r\n");
            break;
        case BackupsLinkedOut:
            QVERIFY(QFile::link(place.outside + "/tree", GameJournal::backupRootIn(place.loose)));
            break;
        case JournalDanglingLink:
            QVERIFY(QFile::link(place.outside + "/planted", place.journal()));
            break;
        case LockHeld:
            QVERIFY(otherCopy.tryLock(0));
            break;
        case LockIsFifo:
            QVERIFY(::mkfifo(QFile::encodeName(place.loose + "/kestrelmark.lock").constData(),
                             0600) == 0);
            break;
        case LockIsHuge:
            plantAt(place.loose + "/kestrelmark.lock", Huge, {});
            break;
        case MapsTxtGrows:
            // The other writer appends once the add has read maps.txt, as it
            // makes its backup folder.
            FileSteps::setHook([&](FileSteps::Step step, const QString&) {
                if (step == FileSteps::Step::MakeFolder && fileBytes(place.maps) == mapsBefore) {
                    QFile file(place.maps);
                    QVERIFY(file.open(QIODevice::Append));
                    file.write("; another tool's line\r\n");
                }
            });
            break;
        default:
            break;
    }
    // The snapshot is taken after the faults are placed, so only the add's own work is compared.
    const auto before = snapshot(place.root.path());
    const AddResult result = addToGame(*chosen.plan);
    // Clearing the hook here keeps it from running in later rows and tests.
    FileSteps::setHook({});
    QVERIFY(!result.ok());
    QCOMPARE(result.reason.kind, reason);
    if (reason == ChangeReason::Kind::UnusableJournal) {
        QVERIFY(result.reason.cause);
        QCOMPARE(result.reason.cause->kind, cause);
    }
    // Whatever the add changed before it failed, it must have put back.
    QVERIFY2(result.notPutBack.isEmpty(), qPrintable(Sentences::addResult(result, {})));
    auto after = snapshot(place.root.path());
    if (fault == MapsTxtGrows) {
        // Only the other writer's line is new; the add took back its own.
        QCOMPARE(after.take("game/data/data/maps.txt"), mapsBefore + "; another tool's line\r\n");
        QCOMPARE(before.value("game/data/data/maps.txt"), mapsBefore);
        after.insert("game/data/data/maps.txt", mapsBefore);
    }
    QCOMPARE(after, before);
}

void TestHostileChange::flushesFollowEachChange()
{
    // Each file changed is flushed before the add stands (the journal goes),
    // and each folder whose names changed is flushed after them; so is the
    // recovery's work before its journal goes.
    Place place;
    const QString made = place.loose + "/text/english/game/map.msg";
    AddPlan plan;
    plan.gameFolder = place.game;
    plan.looseFolder = place.loose;
    plan.targets = { { place.maps, false, {}, {}, mapsFragment, {} },
                     { made, true, "{1500}{}{Arroyo}\r\n", "master.dat", "{1501}{}{x}\r\n", {} } };
    QList<std::pair<FileSteps::Step, QString>> steps;
    FileSteps::setHook([&](FileSteps::Step step, const QString& path) {
        steps.append({ step, path });
    });
    QVERIFY(addToGame(plan).ok());
    // Finds the first step of that kind and path at or after from, or -1. Starting from an earlier
    // step's index checks that one step came after another.
    auto indexOf = [&](FileSteps::Step step, const QString& path, qsizetype from = 0) {
        for (qsizetype i = from; i < steps.size(); ++i)
            if (steps[i].first == step && steps[i].second == path)
                return i;
        return qsizetype(-1);
    };
    using S = FileSteps::Step;
    const qsizetype journalGone = indexOf(S::Remove, place.journal());
    QVERIFY(journalGone > 0);
    const qsizetype mapsWritten = indexOf(S::Write, place.maps);
    const qsizetype mapsFlushed = indexOf(S::Sync, place.maps, mapsWritten);
    const qsizetype madeRenamed = indexOf(S::Rename, made);
    const qsizetype madeFolderFlushed =
      indexOf(S::Sync, QFileInfo(made).absolutePath(), madeRenamed);
    // maps.txt is written, then synced before the journal goes. The made file is renamed into
    // place, then its folder is synced before the journal goes. The loose folder is synced after
    // the journal's removal, which changes its names.
    QVERIFY(mapsWritten >= 0 && mapsFlushed > mapsWritten && mapsFlushed < journalGone);
    QVERIFY(madeRenamed >= 0 && madeFolderFlushed > madeRenamed && madeFolderFlushed < journalGone);
    QVERIFY(indexOf(S::Sync, place.loose, journalGone) > journalGone);

    // The undo, interrupted just after its journal is written; the recovery
    // flushes what it removed and the folder of its journal.
    steps.clear();
    FileSteps::setHook([&](FileSteps::Step step, const QString& path) {
        steps.append({ step, path });
    });
    GameJournal journal;
    journal.gameFolder = place.game;
    journal.looseFolder = place.loose;
    journal.backupFolder = GameJournal::backupRootIn(place.loose) + "/x";
    // The record describes the map.msg the add just made, with its current bytes, so recovery
    // takes it for the add's file and removes it.
    GameJournal::FileState state;
    state.path = made;
    state.sizeAfter = fileBytes(made).size();
    state.sha256After = journalChecksum(fileBytes(made));
    journal.files = { state };
    QString error;
    QVERIFY2(journal.write(&error), qPrintable(error));
    steps.clear();
    QCOMPARE(recoverUnfinishedChange(place.game, place.loose).status,
             RecoveryResult::Status::RolledBack);
    FileSteps::setHook({});
    const qsizetype removed = indexOf(S::Remove, made);
    const qsizetype recoveryJournalGone = indexOf(S::Remove, place.journal());
    // The made file is removed, and its folder is synced before the journal is removed. The loose
    // folder is synced after that removal.
    QVERIFY(removed >= 0 && recoveryJournalGone > removed);
    QVERIFY(indexOf(S::Sync, QFileInfo(made).absolutePath(), removed) < recoveryJournalGone);
    QVERIFY(indexOf(S::Sync, place.loose, recoveryJournalGone) > recoveryJournalGone);
}

QTEST_GUILESS_MAIN(TestHostileChange)
#include "tst_hostilechange.moc"
