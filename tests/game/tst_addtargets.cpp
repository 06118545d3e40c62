#include "addtargets.h"
#include "fixturegame.h"
#include "gamemodel.h"
#include "gametree.h"
#include "sentences.h"
#include "workedexample.h"

#include <QTest>

// Each engine build gets the fragments in the copy it reads first: a loose
// copy in place; a copy in an archive copied out, byte for byte, into the
// loose folder the build reads before that archive; and where no loose folder
// outranks it, nothing at all. After an add, the game reader finds the new
// map and area where the engine will.
class TestAddTargets : public QObject
{
    Q_OBJECT

  public:
    enum Place
    {
        MasterDat,
        Patch000,
        LooseOnTop, // in master.dat and loose in the data folder
        LooseGzip,  // in master.dat and loose in the data folder, packed with gzip
    };
    Q_ENUM(Place)

  private slots:
    void addGoesToTheCopyTheBuildReads_data();
    void addGoesToTheCopyTheBuildReads();
    void looseFolderFollowsTheConfig();
};

Q_DECLARE_METATYPE(FixtureGame::Build)

namespace {

// The worked example adds map 150 and area 50: the game has 000..149 and 00..49.
const QByteArray mapsInGame = FixtureGame::mapsTxt(150);
const QByteArray cityInGame = FixtureGame::cityTxt(50);
const QByteArray cityPatched = "; patched\n" + FixtureGame::cityTxt(50);
const QByteArray cityLoose = "; loose\n" + FixtureGame::cityTxt(50);
const QByteArray msgInGame = "{100}{}{You see: %s.}\n{1500}{}{Area 00}\n";

const std::array<QByteArray, 3> workedFragments{ workedMaps, workedCity, workedMsg };

// Why there is no plan, for a failure's message.
QString refusalsOf(const AddTargets& chosen, const QString& gameFolder)
{
    QStringList sentences;
    for (const TargetRefusal& refusal : chosen.refusals)
        sentences.append(Sentences::targetRefusal(refusal, gameFolder));
    return sentences.join(u' ');
}

} // namespace

void TestAddTargets::addGoesToTheCopyTheBuildReads_data()
{
    QTest::addColumn<FixtureGame::Build>("build");
    QTest::addColumn<Place>("cityPlace");
    // Paths below the game folder, in the order maps.txt, city.txt, map.msg;
    // empty when the add is refused.
    QTest::addColumn<QStringList>("targets");
    QTest::addColumn<QByteArray>("cityBefore"); // what city.txt held where the game read it
    // When the add is refused: the one refusal, its build, name, archive and
    // the path it names below the game folder.
    QTest::addColumn<int>("refusalKind");
    QTest::addColumn<QStringList>("refusalValues");

    const QStringList copiedOut{ "data/data/maps.txt",
                                 "data/data/city.txt",
                                 "data/text/english/game/map.msg" };
    using B = FixtureGame::Build;
    QTest::newRow("sfall, every file only in master.dat")
      << B::Sfall << MasterDat << copiedOut << cityInGame << -1 << QStringList();
    QTest::newRow("sfall, city.txt in patch000.dat")
      << B::Sfall << Patch000 << copiedOut << cityPatched << -1 << QStringList();
    QTest::newRow("Community Edition, every file only in master.dat")
      << B::CommunityEdition << MasterDat << copiedOut << cityInGame << -1 << QStringList();
    QTest::newRow("Community Edition, a loose city.txt on top")
      << B::CommunityEdition << LooseOnTop << copiedOut << cityLoose << -1 << QStringList();
    QTest::newRow("stock, a loose city.txt on top")
      << B::Stock << LooseOnTop << copiedOut << cityLoose << -1 << QStringList();
    using K = TargetRefusal::Kind;
    QTest::newRow("Community Edition, city.txt in patch000.dat")
      << B::CommunityEdition << Patch000 << QStringList() << cityPatched << int(K::ArchiveFirst)
      << QStringList{ "Community Edition", "data\\city.txt", "patch000.dat", "data/data/city.txt" };
    QTest::newRow("Community Edition, a loose city.txt packed with gzip")
      << B::CommunityEdition << LooseGzip << QStringList() << cityLoose << int(K::Gzip)
      << QStringList{ "Community Edition", "", "", "data/data/city.txt" };
    QTest::newRow("stock, city.txt in patch000.dat")
      << B::Stock << Patch000 << QStringList() << cityPatched << int(K::ArchiveFirst)
      << QStringList{ "stock", "data\\city.txt", "patch000.dat", "data/data/city.txt" };
}

void TestAddTargets::addGoesToTheCopyTheBuildReads()
{
    QFETCH(FixtureGame::Build, build);
    QFETCH(Place, cityPlace);
    QFETCH(QStringList, targets);
    QFETCH(QByteArray, cityBefore);
    QFETCH(int, refusalKind);
    QFETCH(QStringList, refusalValues);

    FixtureGame game(build);
    DatWriter master;
    master.add("data\\maps.txt", mapsInGame);
    master.add("DATA\\CITY.TXT", cityInGame, false);
    master.add("text\\english\\game\\map.msg", msgInGame);
    master.add("maps\\newmap.map", QByteArray(64, '\0'));
    master.sortIndex();
    game.writeDat("master.dat", master);
    game.writeDat("critter.dat", DatWriter());
    if (cityPlace == Patch000) {
        DatWriter patch;
        patch.add("data\\city.txt", cityPatched);
        game.writeDat("patch000.dat", patch);
    } else if (cityPlace == LooseOnTop) {
        game.write("data/data/city.txt", cityLoose);
    } else if (cityPlace == LooseGzip) {
        game.write("data/data/city.txt", DatWriter::gzipCompress(cityLoose));
    }

    const GameModel before = loadGame(game.path());
    QCOMPARE(before.maps.size(), 150);
    QCOMPARE(before.areas.size(), 50);
    const auto treeBefore = snapshot(game.path());

    const AddTargets chosen = chooseAddTargets(before, workedFragments);
    if (targets.isEmpty()) {
        QVERIFY(!chosen.plan);
        QCOMPARE(chosen.refusals.size(), 1);
        const TargetRefusal& refusal = chosen.refusals.first();
        QCOMPARE(int(refusal.kind), refusalKind);
        QCOMPARE(refusal.build, refusalValues[0]);
        QCOMPARE(refusal.name, refusalValues[1]);
        QCOMPARE(refusal.archive, refusalValues[2]);
        QCOMPARE(refusal.path, game.path(refusalValues[3]));
        QCOMPARE(snapshot(game.path()), treeBefore);
        return;
    }
    QVERIFY2(chosen.plan, qPrintable(refusalsOf(chosen, before.folder)));
    const AddPlan& plan = *chosen.plan;
    QCOMPARE(plan.looseFolder, game.path("data"));
    QCOMPARE(gameLooseFolder(game.path()), plan.looseFolder);
    QCOMPARE(plan.targets.size(), 3);
    for (qsizetype i = 0; i < 3; ++i)
        QCOMPARE(plan.targets[i].path, game.path(targets[i]));
    QCOMPARE(plan.targets[1].copyOut, cityPlace != LooseOnTop);

    const AddResult added = addToGame(plan);
    QVERIFY2(added.ok(), qPrintable(Sentences::addResult(added, {})));
    // The archive's bytes (or the loose file's) with the fragment after them.
    QCOMPARE(fileBytes(game.path(targets[0])), mapsInGame + workedMaps);
    QCOMPARE(fileBytes(game.path(targets[1])), cityBefore + workedCity);
    QCOMPARE(fileBytes(game.path(targets[2])), msgInGame + workedMsg);

    // The game reader finds the new map and area where the engine will.
    const GameModel after = loadGame(game.path());
    QCOMPARE(after.maps.size(), 151);
    QCOMPARE(after.maps[150].lookupName.toByteArray(), QByteArray("New Map"));
    QCOMPARE(after.maps[150].mapName.toByteArray().toLower(), QByteArray("newmap"));
    QVERIFY(after.maps[150].mapFileFound);
    QCOMPARE(after.areas.size(), 51);
    QCOMPARE(after.areas[50].name.toByteArray(), QByteArray("New Town"));
    QCOMPARE(after.areas[50].entrances.size(), 1);
    QCOMPARE(after.areas[50].entrances[0].mapNumber, 150);
    QCOMPARE(after.maps[150].area, 50);
    QCOMPARE(after.mapMessage(1550).value_or("(none)").toByteArray(), QByteArray("New Town"));
    QCOMPARE(after.cityTxt->path, game.path(targets[1]));
}

// fallout2.cfg moves the data folder; copies, journal and backups follow it,
// and the start finds the journal there without reading the whole game.
void TestAddTargets::looseFolderFollowsTheConfig()
{
    FixtureGame game(FixtureGame::Build::Sfall);
    DatWriter master;
    master.add("data\\city.txt", cityInGame);
    master.add("data\\maps.txt", mapsInGame);
    master.add("text\\english\\game\\map.msg", msgInGame);
    game.writeDat("master.dat", master);
    game.writeDat("critter.dat", DatWriter());
    game.write("fallout2.cfg", "[system]\r\nmaster_patches=Mod\\Data\r\n");
    game.mkdir("mod/DATA");
    // A folder on the way already there in other letters takes the copy:
    // beside it, a second spelling would leave the engine to pick one.
    game.mkdir("mod/DATA/Text/ENGLISH");

    const AddTargets chosen = chooseAddTargets(loadGame(game.path()), workedFragments);
    QVERIFY2(chosen.plan, qPrintable(refusalsOf(chosen, game.path())));
    // The folder as it is spelled on the disk, matched ignoring case.
    QCOMPARE(chosen.plan->looseFolder, game.path("mod/DATA"));
    QCOMPARE(gameLooseFolder(game.path()), chosen.plan->looseFolder);
    QCOMPARE(chosen.plan->targets[0].path, game.path("mod/DATA/data/maps.txt"));
    QCOMPARE(chosen.plan->targets[2].path, game.path("mod/DATA/Text/ENGLISH/game/map.msg"));
}

QTEST_GUILESS_MAIN(TestAddTargets)
#include "tst_addtargets.moc"
