// ADD TO GAME without a window: the core checks the entry against the game,
// refuses it for a control character, a finding the game fails on or a file
// it cannot write (naming the fields and files as data), or plans it; then
// adds, and undoes the add.

#include "addplan.h"
#include "entryfields.h"
#include "filesteps.h"
#include "fixturegame.h"
#include "gamemodel.h"
#include "gametree.h"
#include "workedexample.h"

#include <QTest>

#include <csignal>

namespace {

const QByteArray mapsInGame = FixtureGame::mapsTxt(150);
const QByteArray cityInGame = FixtureGame::cityTxt(50);
const QByteArray msgInGame = "{1500}{}{Area 00}\n";

// An sfall game with maps.txt, city.txt and map.msg only in master.dat.
std::unique_ptr<FixtureGame> makeGame(FixtureGame::Build build = FixtureGame::Build::Sfall)
{
    auto game = std::make_unique<FixtureGame>(build);
    DatWriter master;
    master.add("data\\city.txt", cityInGame);
    master.add("data\\maps.txt", mapsInGame);
    master.add("maps\\newmap.map", QByteArray(64, '\0'));
    master.add("text\\english\\game\\map.msg", msgInGame);
    game->writeDat("master.dat", master);
    game->writeDat("critter.dat", DatWriter());
    return game;
}

QList<QString CityEntry::*> membersOf(const QList<const EntryField*>& fields)
{
    QList<QString CityEntry::*> members;
    for (const EntryField* field : fields)
        members.append(field->member);
    return members;
}

} // namespace

class TestAddPlan : public QObject
{
    Q_OBJECT

  private slots:
    void controlCharactersAreRefused_data();
    void controlCharactersAreRefused();
    void findingsTheGameFailsOnAreRefused();
    void noFileTheGameReadsIsRefused();
    void planNamesWhatGoesWhere();
    void addThenUndo();
    void pastTheFileSizeLimitAWriteFails();
};

void TestAddPlan::controlCharactersAreRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("position");
    QTest::addColumn<char16_t>("character");

    QTest::newRow("line feed") << QStringLiteral("New\nTown") << qsizetype(3) << u'\n';
    QTest::newRow("carriage return") << QStringLiteral("New Town\r") << qsizetype(8) << u'\r';
    QTest::newRow("tab") << QStringLiteral("\tNew Town") << qsizetype(0) << u'\t';
    QTest::newRow("NUL") << QStringLiteral("New") + QChar(0) << qsizetype(3) << u'\0';
    QTest::newRow("escape") << QStringLiteral("New\x1bTown") << qsizetype(3) << u'\x1b';
    QTest::newRow("unit separator") << QStringLiteral("New\x1fTown") << qsizetype(3) << u'\x1f';
    QTest::newRow("DEL") << QStringLiteral("New\x7fTown") << qsizetype(3) << u'\x7f';
}

// Whatever box or caller hands it over, the core writes no character that
// would break a line of the game's files; it names the field, and nothing
// is written.
void TestAddPlan::controlCharactersAreRefused()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, position);
    QFETCH(char16_t, character);

    const auto game = makeGame();
    const GameModel model = loadGame(game->path());
    QVERIFY(model.isGame);
    const auto before = snapshot(game->path());
    for (const EntryField& field : entryFields()) {
        CityEntry entry = workedExample();
        entry.*field.member = text;
        const Core::AddOutcome outcome = Core::addEntry(model, entry, 1252);
        QVERIFY2(outcome.refusal, field.boxName);
        QVERIFY(!outcome.result);
        QCOMPARE(outcome.refusal->kind, Core::AddRefusal::Kind::ControlCharacters);
        QCOMPARE(outcome.refusal->fields, QList<const EntryField*>{ &field });
        QCOMPARE(outcome.refusal->controls.size(), 1);
        QCOMPARE(outcome.refusal->controls[0].field, &field);
        QCOMPARE(outcome.refusal->controls[0].position, position);
        QCOMPARE(outcome.refusal->controls[0].character, character);
        QCOMPARE(snapshot(game->path()), before);
    }
    // Printable text, a space and characters past ASCII pass.
    CityEntry entry = workedExample();
    entry.AreaName = QStringLiteral("Nov\u00fd Town \u00a0");
    QVERIFY(Core::controlCharactersIn(entry).isEmpty());
}

void TestAddPlan::findingsTheGameFailsOnAreRefused()
{
    const auto game = makeGame();
    const GameModel model = loadGame(game->path());
    CityEntry entry = workedExample();
    entry.MapNumber = "15";              // a map the game has: the entry would replace it
    entry.MapFile = "averyverylongname"; // longer than the game opens
    const auto before = snapshot(game->path());
    const Core::AddOutcome outcome = Core::addEntry(model, entry, 1252);
    QVERIFY(outcome.refusal);
    QVERIFY(!outcome.result);
    QCOMPARE(outcome.refusal->kind, Core::AddRefusal::Kind::Findings);
    // Each field once, in the order of the boxes.
    QCOMPARE(membersOf(outcome.refusal->fields),
             (QList<QString CityEntry::*>{ &CityEntry::MapNumber, &CityEntry::MapFile }));
    QVERIFY(!outcome.refusal->fails.isEmpty());
    for (const EntryFinding& finding : outcome.refusal->fails)
        QCOMPARE(finding.severity, EntryFinding::Severity::Fails);
    QCOMPARE(snapshot(game->path()), before);
}

// Under the Community Edition a city.txt in patch000.dat is read before any
// loose folder: no copy could be written that the game reads.
void TestAddPlan::noFileTheGameReadsIsRefused()
{
    const auto game = makeGame(FixtureGame::Build::CommunityEdition);
    DatWriter patch;
    patch.add("data\\city.txt", FixtureGame::cityTxt(49));
    game->writeDat("patch000.dat", patch);
    const GameModel model = loadGame(game->path());
    CityEntry entry = workedExample();
    entry.AreaNumber = "48"; // its fixed 49 areas take no new one
    const Core::AddCheck check = Core::planAdd(model, entry, 1252);
    QVERIFY(check.refusal);
    QVERIFY(!check.proposal);
    QCOMPARE(check.refusal->kind, Core::AddRefusal::Kind::Targets);
    QCOMPARE(check.refusal->targets.size(), 1);
    const TargetRefusal& refusal = check.refusal->targets.first();
    QCOMPARE(refusal.kind, TargetRefusal::Kind::ArchiveFirst);
    QCOMPARE(refusal.build, model.build.name());
    QCOMPARE(refusal.name, QStringLiteral("data\\city.txt"));
    QCOMPARE(refusal.archive, QStringLiteral("patch000.dat"));
    QCOMPARE(refusal.path, game->path("data/data/city.txt"));
}

void TestAddPlan::planNamesWhatGoesWhere()
{
    const auto game = makeGame();
    // A loose map.msg the game reads first takes the fragment in place.
    game->write("data/text/english/game/map.msg", msgInGame);
    const GameModel model = loadGame(game->path());
    CityEntry entry = workedExample();
    entry.LookupName = "New  Map"; // the game reads it otherwise than typed
    const Core::AddCheck check = Core::planAdd(model, entry, 1252);
    QVERIFY(!check.refusal);
    QVERIFY(check.proposal);
    const Core::AddProposal& proposal = *check.proposal;
    for (const EntryField& field : entryFields())
        QCOMPARE(proposal.entry.*field.member, entry.*field.member);
    QCOMPARE(proposal.labelNumber, QStringLiteral("1550"));
    QCOMPARE(proposal.gameFolder, model.folder);
    QCOMPARE(proposal.buildName, model.build.name());
    QCOMPARE(proposal.mapCount, 150);
    QCOMPARE(proposal.areaCount, 50);
    QCOMPARE(proposal.language, QStringLiteral("english"));
    QCOMPARE(proposal.backupRoot, game->path("data/kestrelmark-backups"));
    QCOMPARE(proposal.plan.summary, Core::addSummary(entry, proposal.addition));
    QCOMPARE(proposal.files.size(), 3);
    const QString paths[] = { "data/data/maps.txt",
                              "data/data/city.txt",
                              "data/text/english/game/map.msg" };
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(proposal.files[i].path, game->path(paths[i]));
        QCOMPARE(proposal.files[i].copyOut, i < 2);
        QCOMPARE(proposal.files[i].archive, i < 2 ? QStringLiteral("master.dat") : QString());
        QCOMPARE(proposal.files[i].linkedTo, QString());
    }
    QVERIFY(proposal.sourcesOutside.isEmpty());
    QVERIFY(!proposal.differs.isEmpty());
    for (const EntryFinding& finding : proposal.differs)
        QCOMPARE(finding.severity, EntryFinding::Severity::Differs);
}

void TestAddPlan::addThenUndo()
{
    const auto game = makeGame();
    game->mkdir("data"); // the engine makes it at its start; the add leaves it
    const auto before = snapshot(game->path());
    const GameModel model = loadGame(game->path());
    const Core::AddOutcome outcome = Core::addEntry(model, workedExample(), 1252);
    QVERIFY(!outcome.refusal);
    QVERIFY(outcome.result);
    QCOMPARE(outcome.result->status, AddResult::Status::Added);
    QCOMPARE(fileBytes(game->path("data/data/maps.txt")), mapsInGame + workedMaps);
    QCOMPARE(fileBytes(game->path("data/data/city.txt")), cityInGame + workedCity);
    // newmap.map's header marks no level absent: all three are named.
    QCOMPARE(fileBytes(game->path("data/text/english/game/map.msg")),
             msgInGame + workedMsg +
               "{650}{}{New Map}\r\n{651}{}{New Map}\r\n{652}{}{New Map}\r\n");

    const std::optional<RecordedAdd> last = Core::lastAddTo(game->path());
    QVERIFY(last);
    QCOMPARE(last->summary,
             QStringLiteral("map 150 \u201CNew Map\u201D (newmap), area 50 \u201CNew Town\u201D, "
                            "label 1550 \u201CNew Town\u201D, level names 650 \u201CNew Map\u201D, "
                            "651 \u201CNew Map\u201D, 652 \u201CNew Map\u201D"));
    QCOMPARE(QDir::toNativeSeparators(last->backupFolder), outcome.result->backupFolder);

    const UndoResult undo = Core::undoLastAddTo(game->path());
    QCOMPARE(undo.status, UndoResult::Status::Undone);
    QCOMPARE(undo.add.files, last->files);
    auto now = snapshot(game->path());
    for (const QString& name : now.keys())
        if (name.startsWith("data/kestrelmark-backups"))
            now.remove(name);
    QCOMPARE(now, before);
    QCOMPARE(Core::undoLastAddTo(game->path()).status, UndoResult::Status::NothingToUndo);
}

// A write past the file-size limit raises SIGXFSZ, which by default ends the
// program with the game's files half written. While the add, the undo and
// the recovery write, the signal is ignored (the write then fails, and the
// files are put back); before and after, its disposition is the caller's.
void TestAddPlan::pastTheFileSizeLimitAWriteFails()
{
#ifdef SIGXFSZ
    const auto disposition = [] {
        struct sigaction now = {};
        ::sigaction(SIGXFSZ, nullptr, &now);
        return now.sa_handler;
    };
    QVERIFY(disposition() == SIG_DFL);
    const auto game = makeGame();
    int writes = 0;
    int ignoredAtWrite = 0;
    FileSteps::setHook([&](FileSteps::Step step, const QString&) {
        if (step == FileSteps::Step::Write) {
            ++writes;
            ignoredAtWrite += disposition() == SIG_IGN;
        }
    });
    const Core::AddOutcome added = Core::addEntry(loadGame(game->path()), workedExample(), 1252);
    const UndoResult undone = Core::undoLastAddTo(game->path());
    FileSteps::setHook({});
    QVERIFY(added.result && added.result->ok());
    QVERIFY(undone.ok());
    QVERIFY(writes > 0);
    QCOMPARE(ignoredAtWrite, writes);
    QVERIFY(disposition() == SIG_DFL);
#else
    QSKIP("no SIGXFSZ here");
#endif
}

QTEST_GUILESS_MAIN(TestAddPlan)
#include "tst_addplan.moc"
