// ADD TO GAME as a town grows: every added map's levels named in map.msg
// (message 200 + 3 x map + level, for the levels its map file's header
// has), and a map whose area NUMBER names an area the game has joining that
// town as its next entrance, with nothing of the area rewritten. The result
// is read back the way the engine reads it (loadGame).

#include "addplan.h"
#include "fixturegame.h"
#include "gamefacts.h"
#include "gamemodel.h"
#include "gametree.h"
#include "sentences.h"
#include "workedexample.h"

#include <QTest>
#include <QtEndian>

namespace {

// A map file's 44-byte header: version 20, big-endian, `flags` at 40.
QByteArray mapHeader(quint32 flags)
{
    // The 64 zero bytes after the header make the file longer than the 44-byte header, so it reads
    // as complete; the data rows show flags 2, 4 and 8 marking levels 0, 1 and 2 as absent.
    QByteArray header(44, '\0');
    qToBigEndian<quint32>(20, header.data());
    qToBigEndian<quint32>(flags, header.data() + 40);
    return header + QByteArray(64, '\0');
}

// Writes entrance_first to entrance_(first+count−1), each on a map named from 10 + its index with
// three digits: index 0 gives "Map 010". entrances(1, 3) writes entrance_3 alone.
QByteArray entrances(int count, int first = 0)
{
    QByteArray lines;
    for (int e = first; e < first + count; ++e)
        lines += QStringLiteral("entrance_%1=Off,-1,-1,Map %2,-1,-1,0\n")
                   .arg(e)
                   .arg(10 + e, 3, 10, QLatin1Char('0'))
                   .toLatin1();
    return lines;
}

// Area 05, "Den", with `entranceLines` as its entrances.
QByteArray cityWithDen(const QByteArray& entranceLines)
{
    // Den is written between two runs of fixture areas, so a join must find its area inside the
    // file and not only at its end.
    return FixtureGame::cityTxt(5) +
           "[Area 05]\narea_name=Den\nworld_pos=250,120\nstart_state=Off\nsize=Large\n"
           "townmap_art_idx=-1\n" +
           entranceLines + "\n" + FixtureGame::cityTxt(44, 6);
}

// Message 1505 is Den's label, which the join reads back as "The Den".
const QByteArray msgInGame = "{1500}{}{Arroyo}\n{1505}{}{The Den}\n";

// An sfall game of 150 maps and 50 areas, its text files loose in data\,
// maps\newmap.map with the header `newmap` in master.dat.
std::unique_ptr<FixtureGame> makeGame(const QByteArray& city, const QByteArray& newmap)
{
    auto game = std::make_unique<FixtureGame>(FixtureGame::Build::Sfall);
    DatWriter master;
    master.add("maps\\newmap.map", newmap);
    game->writeDat("master.dat", master);
    game->writeDat("critter.dat", DatWriter());
    game->write("data/data/maps.txt", FixtureGame::mapsTxt(150));
    game->write("data/data/city.txt", city);
    game->write("data/text/english/game/map.msg", msgInGame);
    return game;
}

// The worked example with an AreaNumber the game already has makes the add a join rather than a
// new area.
CityEntry joining(const QString& area = QStringLiteral("05"))
{
    CityEntry entry = workedExample();
    entry.AreaNumber = area;
    return entry;
}

// Turns each level into "message text", the form the data rows give their expected names in.
QStringList texts(const QList<LevelName>& levels)
{
    QStringList all;
    for (const LevelName& level : levels)
        all << QStringLiteral("%1 %2").arg(level.message).arg(level.text);
    return all;
}

} // namespace

// QFETCH needs these types registered before they can be columns of test data.
Q_DECLARE_METATYPE(LevelSource)
Q_DECLARE_METATYPE(EntryFinding::Kind)

class TestTownJoin : public QObject
{
    Q_OBJECT

  private slots:
    void levelsFollowTheMapFile_data();
    void levelsFollowTheMapFile();
    void usedLevelNumbersAreSaid();
    void joinAddsOneEntrance_data();
    void joinAddsOneEntrance();
    void areaWithoutRoomIsRefused_data();
    void areaWithoutRoomIsRefused();
    void joinRightAfterAFreshAdd();
};

// Map 150 takes messages 200 + 3 × 150 + level: 650, 651, 652. An empty name, typed or between
// bars, falls back to the map's lookup name "New Map"; an absent level uses no part and writes no
// message, so with level 0 absent "Cellar" goes to 651. Nine bytes are too short for the 44-byte
// header, and level 0 alone is named.
void TestTownJoin::levelsFollowTheMapFile_data()
{
    QTest::addColumn<QByteArray>("newmap");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<LevelSource>("source");

    QTest::newRow("three levels, named after the map")
      << mapHeader(0) << QString() << QStringList{ "650 New Map", "651 New Map", "652 New Map" }
      << LevelSource::Header;
    QTest::newRow("three levels, two named")
      << mapHeader(0) << QStringLiteral("Street||Roof")
      << QStringList{ "650 Street", "651 New Map", "652 Roof" } << LevelSource::Header;
    QTest::newRow("levels 1 and 2 absent") << mapHeader(4 | 8) << QStringLiteral("Street")
                                           << QStringList{ "650 Street" } << LevelSource::Header;
    QTest::newRow("level 0 absent, 1 only") << mapHeader(2 | 8) << QStringLiteral("Street|Cellar")
                                            << QStringList{ "651 Cellar" } << LevelSource::Header;
    QTest::newRow("no level at all")
      << mapHeader(2 | 4 | 8) << QString() << QStringList{} << LevelSource::Header;
    QTest::newRow("a damaged header: level 0")
      << QByteArray("\0\0\0\x14short", 9) << QString() << QStringList{ "650 New Map" }
      << LevelSource::Unreadable;
}

// The names written, their message numbers, and the bytes map.msg gets.
void TestTownJoin::levelsFollowTheMapFile()
{
    QFETCH(QByteArray, newmap);
    QFETCH(QString, typed);
    QFETCH(QStringList, names);
    QFETCH(LevelSource, source);

    const auto game = makeGame(FixtureGame::cityTxt(50), newmap);
    CityEntry entry = workedExample();
    entry.LevelNames = typed;
    const Core::AddOutcome outcome = Core::addEntry(loadGame(game->path()), entry, 1252);
    QVERIFY(outcome.result && outcome.result->ok());

    const GameModel after = loadGame(game->path());
    QByteArray lines;
    for (const QString& name : names) {
        // Each expected name is split at its first space into the message number and the text.
        const int message = name.section(u' ', 0, 0).toInt();
        const QByteArray text = name.section(u' ', 1).toLatin1();
        QCOMPARE(after.mapMessage(message).value_or("<none>").toByteArray(), text);
        // The expected bytes end every line with CRLF, as the add writes them.
        lines += "{" + QByteArray::number(message) + "}{}{" + text + "}\r\n";
    }
    // A message among 650 to 652 exists exactly when a name for it was expected, so absent levels
    // leave nothing in map.msg.
    for (int message = 650; message < 653; ++message)
        QCOMPARE(after.mapMessage(message).has_value(),
                 std::any_of(names.cbegin(), names.cend(), [&](const QString& name) {
                     return name.startsWith(QString::number(message));
                 }));
    // map.msg gets the bytes it had, then workedMsg, then the level lines in order, and nothing
    // else.
    QCOMPARE(fileBytes(game->path("data/text/english/game/map.msg")),
             msgInGame + workedMsg + lines);

    // The facts are taken from the game as read after the add; the header in master.dat is
    // unchanged, so the levels and their source must come out as the add wrote them.
    const GameFacts facts = gameFactsOf(loadGame(game->path()));
    const GameAddition addition = gameAdditionOf(entry, facts, 1252);
    QCOMPARE(addition.levelSource, source);
    QCOMPARE(texts(addition.levels), names);
}

// A level's message number map.msg already uses is said, with its text; the
// add goes ahead (the game keeps the later text).
void TestTownJoin::usedLevelNumbersAreSaid()
{
    // Flags 4 | 8 leave level 0 alone, so the add wants only message 650, which the rewritten
    // map.msg already holds.
    const auto game = makeGame(FixtureGame::cityTxt(50), mapHeader(4 | 8));
    game->write("data/text/english/game/map.msg", msgInGame + "{650}{}{Old Cellar}\n");
    const Core::AddCheck check = Core::planAdd(loadGame(game->path()), workedExample(), 1252);
    QVERIFY(check.proposal);
    const auto taken = std::find_if(
      check.proposal->differs.cbegin(), check.proposal->differs.cend(), [](const EntryFinding& f) {
          return f.kind == EntryFinding::Kind::LevelMessageTaken;
      });
    // The taken number is only a difference from the game, not a failure, so the plan still has a
    // proposal.
    QVERIFY(taken != check.proposal->differs.cend());
    QCOMPARE(taken->values.numbers, (QList<qint64>{ 650, 0 }));
    // The sentence quotes the text the number already has, so the modder sees what is replaced.
    QVERIFY2(Sentences::finding(*taken).contains(u"650 (\"Old Cellar\")"),
             qPrintable(Sentences::finding(*taken)));
}

// state is the first three fields of the new entrance line; nine entrances before it make the new
// one entrance_9, the last the ten-entrance limit below allows.
void TestTownJoin::joinAddsOneEntrance_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<QString>("state");

    QTest::newRow("no entrance yet") << 0 << QStringLiteral("Off,-1,-1");
    QTest::newRow("three entrances") << 3 << QStringLiteral("Off,-1,-1");
    QTest::newRow("nine entrances, on the town map") << 9 << QStringLiteral("On,120,215");
}

// The join appends the map, `[Area 05]` with one entrance and the level
// names; read back, area 05 keeps every field it had and gains the entrance,
// and the map belongs to the town. Undo puts every byte back.
void TestTownJoin::joinAddsOneEntrance()
{
    QFETCH(int, before);
    QFETCH(QString, state);

    // Only level 0 is in the map's header, so the join names one level, message 650.
    const auto game = makeGame(cityWithDen(entrances(before)), mapHeader(4 | 8));
    // The whole folder as it was, compared after undo.
    const auto untouched = snapshot(game->path());
    const GameModel model = loadGame(game->path());
    const GameArea den = *model.areaNumbered(5);
    QCOMPARE(den.entrances.size(), before);

    CityEntry entry = joining();
    entry.Entrance = state;
    // If the join wrote anything of the area, "Ignored" would show in city.txt and fail the byte
    // comparison below.
    entry.AreaName = "Ignored"; // a join writes nothing of the area's own
    const Core::AddCheck check = Core::planAdd(model, entry, 1252);
    QVERIFY2(check.proposal,
             check.refusal ? qPrintable(Sentences::addRefusal(*check.refusal, {})) : "");
    QCOMPARE(check.proposal->addition.joinedArea, 5);
    // The new entrance takes the next index: with entrances 0 to before − 1 present, it is
    // entrance_before.
    QCOMPARE(check.proposal->addition.entranceIndex, before);
    QCOMPARE(check.proposal->joinedAreaName, QStringLiteral("Den"));
    // The area's name comes from city.txt, its label from message 1505 of map.msg.
    QCOMPARE(check.proposal->joinedLabel, QStringLiteral("The Den"));
    const QString question = Sentences::addQuestion(*check.proposal, "Ctrl+Shift+Z");
    QVERIFY2(
      question.contains(QStringLiteral("area 05 \u201CDen\u201D, labelled \u201CThe Den\u201D, "
                                       "as its entrance_%1")
                          .arg(before)),
      qPrintable(question));
    QVERIFY2(question.contains(u"level 0: message 650 \u201CNew Map\u201D"), qPrintable(question));

    const AddResult added = Core::performAdd(*check.proposal);
    QVERIFY(added.ok());
    // city.txt keeps every byte it had and gains, after a marker comment, a second [Area 05]
    // section holding just the one entrance line.
    QCOMPARE(fileBytes(game->path("data/data/city.txt")),
             cityWithDen(entrances(before)) +
               QStringLiteral("\r\n; Generated by KSMK\r\n[Area 05]\r\nentrance_%1=%2,New Map,"
                              "-1,-1,0\r\n")
                 .arg(before)
                 .arg(state)
                 .toLatin1());
    // Only message 650 is written, under a '#' marker rather than the ';' of city.txt.
    QCOMPARE(fileBytes(game->path("data/text/english/game/map.msg")),
             msgInGame + "\r\n# Generated by KSMK\r\n{650}{}{New Map}\r\n");

    // As the engine reads it.
    const GameModel after = loadGame(game->path());
    // The count of areas is unchanged: the second [Area 05] section is read into the same area,
    // not as a new one.
    QCOMPARE(after.areas.size(), model.areas.size());
    const GameArea* joined = after.areaNumbered(5);
    QVERIFY(joined);
    QCOMPARE(joined->name, den.name);
    QCOMPARE(joined->worldPos, den.worldPos);
    QCOMPARE(joined->size, den.size);
    QCOMPARE(joined->startState, den.startState);
    QCOMPARE(joined->entrances.size(), before + 1);
    for (int e = 0; e < before; ++e)
        QCOMPARE(joined->entrances[e].lookupName, den.entrances[e].lookupName);
    // The new entrance leads to map 150, the map this add appended.
    QCOMPARE(joined->entrances.last().mapNumber, 150);
    QCOMPARE(after.mapNumbered(150)->area, 5);
    QCOMPARE(after.mapMessage(650).value_or("<none>"), "New Map");
    QCOMPARE(after.mapMessage(1505).value_or("<none>"), "The Den");

    // Undo leaves its backups behind, so they are taken out of the comparison; everything else
    // must match the first snapshot byte for byte.
    const UndoResult undone = Core::undoLastAddTo(game->path());
    QCOMPARE(undone.status, UndoResult::Status::Undone);
    auto now = snapshot(game->path());
    for (const QString& name : now.keys())
        if (name.startsWith("data/kestrelmark-backups"))
            now.remove(name);
    QCOMPARE(now, untouched);
}

void TestTownJoin::areaWithoutRoomIsRefused_data()
{
    QTest::addColumn<QByteArray>("entranceLines");
    QTest::addColumn<EntryFinding::Kind>("kind");
    QTest::addColumn<QString>("said");

    // Ten entrances leave no room, so the join is refused.
    QTest::newRow("ten entrances") << entrances(10) << EntryFinding::Kind::JoinAreaFull
                                   << QStringLiteral("Area 05 (\"Den\") has 10 entrances already");
    // entrance_0, entrance_1 and entrance_3 are written; reading stops at the missing entrance_2,
    // so the join cannot tell where to go.
    QTest::newRow("a gap before entrance_3")
      << entrances(2) + entrances(1, 3) << EntryFinding::Kind::JoinEntranceGap
      << QStringLiteral("reads the entrances of Area 05 (\"Den\") up to entrance_1 and stops "
                        "at the gap before entrance_3");
}

void TestTownJoin::areaWithoutRoomIsRefused()
{
    QFETCH(QByteArray, entranceLines);
    QFETCH(EntryFinding::Kind, kind);
    QFETCH(QString, said);

    // The header leaves every level in place; it does not matter here, since the join is refused
    // before anything is written.
    const auto game = makeGame(cityWithDen(entranceLines), mapHeader(0));
    const auto before = snapshot(game->path());
    const Core::AddOutcome outcome = Core::addEntry(loadGame(game->path()), joining(), 1252);
    QVERIFY(outcome.refusal);
    QCOMPARE(outcome.refusal->kind, Core::AddRefusal::Kind::Findings);
    QCOMPARE(outcome.refusal->fails.size(), 1);
    QCOMPARE(outcome.refusal->fails[0].kind, kind);
    const QString sentence = Sentences::addRefusal(*outcome.refusal, game->path());
    QVERIFY2(sentence.contains(said), qPrintable(sentence));
    // A refusal leaves the game byte for byte as it was.
    QCOMPARE(snapshot(game->path()), before);
}

// The town just added takes the next map at once: the game read again has
// area 50, and map 151 joins it as entrance_1.
void TestTownJoin::joinRightAfterAFreshAdd()
{
    // The fresh add appends map 150 and area 50, "New Town", with its first entrance.
    const auto game = makeGame(FixtureGame::cityTxt(50), mapHeader(4 | 8));
    const Core::AddOutcome fresh = Core::addEntry(loadGame(game->path()), workedExample(), 1252);
    QVERIFY(fresh.result && fresh.result->ok());

    // Joining area 50 with map 151 needs the game read again, since the model read before the
    // fresh add has no area 50.
    CityEntry cellar = joining(QStringLiteral("50"));
    cellar.MapNumber = "151";
    cellar.LookupName = "New Cellar";
    const GameModel model = loadGame(game->path());
    // The map just added took 150, so the next free number is 151.
    QCOMPARE(model.nextMapNumber(), 151);
    const Core::AddOutcome join = Core::addEntry(model, cellar, 1252);
    QVERIFY2(join.result && join.result->ok(),
             join.refusal ? qPrintable(Sentences::addRefusal(*join.refusal, {})) : "");
    const GameModel after = loadGame(game->path());
    const GameArea* town = after.areaNumbered(50);
    QVERIFY(town);
    QCOMPARE(town->name, "New Town");
    QCOMPARE(town->entrances.size(), 2);
    QCOMPARE(town->entrances[1].mapNumber, 151);
    // 200 + 3 × 151 + 0 = 653, level 0 of map 151; 1550 is the new town's label.
    QCOMPARE(after.mapMessage(653).value_or("<none>"), "New Cellar");
    QCOMPARE(after.mapMessage(1550).value_or("<none>"), "New Town");
    // The last add recorded is the join, and its summary says so.
    QVERIFY(Core::lastAddTo(game->path())
              ->summary.startsWith(
                QStringLiteral("map 151 \u201CNew Cellar\u201D (newmap), entrance_1 of area 50")));

    // Undo takes back the join alone, then the town.
    QVERIFY(Core::undoLastAddTo(game->path()).ok());
    // Each undo takes back only the latest add: first the join, leaving the town with its one
    // entrance, then the town itself.
    QCOMPARE(loadGame(game->path()).areaNumbered(50)->entrances.size(), 1);
    QVERIFY(Core::undoLastAddTo(game->path()).ok());
    QCOMPARE(loadGame(game->path()).areas.size(), 50);
}

QTEST_GUILESS_MAIN(TestTownJoin)
#include "tst_townjoin.moc"
