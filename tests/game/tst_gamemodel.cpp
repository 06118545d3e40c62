/*
 * Tests loadGame and its helpers on game folders that FixtureGame builds for the Stock,
 * CommunityEdition and Sfall builds. Each case writes only the loose files, archives and settings
 * it needs, loads the folder and checks the GameModel's maps, areas, messages, music tracks, world
 * map size and problems. Problems are compared as fact strings through factsOf. Data-driven slots
 * keep the build and the file bodies in columns, so one slot body reads several folders. The last
 * slots check gameFilesChanged, which needs a model loaded beforehand, and the search for the game
 * folder from paths near it.
 */
#include "fixturegame.h"
#include "gamelocation.h"
#include "gamemodel.h"
#include "gametree.h"
#include "problemfacts.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <sys/stat.h>

using Build = FixtureGame::Build;
// Lets Build be a QTest column type and be read back with QFETCH.
Q_DECLARE_METATYPE(FixtureGame::Build)

class TestGameModel : public QObject
{
    Q_OBJECT

  private slots:
    void nextFreeNumbers_data();
    void nextFreeNumbers();
    void readsMapsAndAreas();
    void messagesOfTheLanguage_data();
    void messagesOfTheLanguage();
    void tracksFromTheMusicFolders_data();
    void tracksFromTheMusicFolders();
    void worldMapSizeFromItsTiles_data();
    void worldMapSizeFromItsTiles();
    void brokenFoldersStillRead_data();
    void brokenFoldersStillRead();
    void notAGameFolder();
    void noticesChangedFiles();
    void findsTheGameFolder();
};

// The next map and area numbers count the unbroken run of sections from 0. The run ends at a
// missing number, at a map without lookup_name, at an area without townmap_art_idx, or at a
// section whose number is not written in three digits. canAddArea is true only in the Sfall rows.
// Stock and CE rows report WrongAreaCount when the count is not 49, but the next number still
// counts the areas that are there.
void TestGameModel::nextFreeNumbers_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<QByteArray>("maps");
    QTest::addColumn<QByteArray>("city");
    QTest::addColumn<int>("nextMap");
    QTest::addColumn<int>("nextArea");
    QTest::addColumn<bool>("canAddArea");
    QTest::addColumn<QStringList>("problems");

    // The baseline is maps 0 to 149 and areas 0 to 48, so the next numbers are 150 and 49.
    const QByteArray maps150 = FixtureGame::mapsTxt(150);
    const QByteArray city49 = FixtureGame::cityTxt(49);
    QTest::newRow("stock game") << Build::Stock << maps150 << city49 << 150 << 49 << false
                                << QStringList{};
    QTest::newRow("CE game") << Build::CommunityEdition << maps150 << city49 << 150 << 49 << false
                             << QStringList{};
    QTest::newRow("sfall game") << Build::Sfall << maps150 << city49 << 150 << 49 << true
                                << QStringList{};
    // Areas 0 to 48 plus one area numbered 50. Area 49 is missing, so the run stops at 49 and area
    // 50 is not counted.
    QTest::newRow("sfall: a gap at area 49 hides area 50")
      << Build::Sfall << maps150 << QByteArray(city49 + FixtureGame::cityTxt(1, 50)) << 150 << 49
      << true << QStringList{};
    QTest::newRow("sfall: 51 areas")
      << Build::Sfall << maps150 << FixtureGame::cityTxt(51) << 150 << 51 << true << QStringList{};
    QTest::newRow("CE: a 50th area ends the game")
      << Build::CommunityEdition << maps150 << FixtureGame::cityTxt(50) << 150 << 50 << false
      << QStringList{ "WrongAreaCount file=data/data/city.txt name=Community Edition number=50 "
                      "total=49" };
    QTest::newRow("stock: 48 areas end the game")
      << Build::Stock << maps150 << FixtureGame::cityTxt(48) << 150 << 48 << false
      << QStringList{ "WrongAreaCount file=data/data/city.txt name=stock number=48 total=49" };
    // Maps 0 to 4, then four maps numbered from 6. Map 5 is missing, so the next map is 5 even
    // though maps up to 9 exist.
    QTest::newRow("a gap in the maps")
      << Build::Stock << QByteArray(FixtureGame::mapsTxt(5) + FixtureGame::mapsTxt(4, 6))
      << FixtureGame::cityTxt(49, 0, 0) << 5 << 49 << false << QStringList{};
    // Map 001 has map_name but no lookup_name. Only Map 000 counts, and Map 002 after it is never
    // reached.
    QTest::newRow("a map without lookup_name ends the maps")
      << Build::Sfall
      << QByteArray("[Map 000]\nlookup_name=Map 000\nmap_name=a\n[Map 001]\nmap_name=b\n"
                    "[Map 002]\nlookup_name=c\nmap_name=c\n")
      << FixtureGame::cityTxt(1, 0, 0) << 1 << 1 << true << QStringList{};
    // An empty lookup_name= still counts as a lookup_name, so both maps count and the next map is
    // 2.
    QTest::newRow("an empty lookup_name is there")
      << Build::Sfall
      << QByteArray("[Map 000]\nlookup_name=Map 000\nmap_name=a\n[Map 001]\nlookup_name=\n"
                    "map_name=b\n")
      << FixtureGame::cityTxt(1, 0, 0) << 2 << 1 << true << QStringList{};
    // "[Map 0]" is not taken as map 0, so the next map is 0. An empty city.txt gives 0 for the
    // next area.
    QTest::newRow("[Map 0] is not [Map 000]")
      << Build::Sfall << QByteArray("[Map 0]\nlookup_name=x\nmap_name=x\n") << QByteArray() << 0
      << 0 << true << QStringList{};
    // Area 02 lacks townmap_art_idx. Areas 0 and 1 count, and the area numbered 3 after it does
    // not.
    QTest::newRow("an area without townmap_art_idx ends the areas")
      << Build::Sfall << maps150
      << QByteArray(FixtureGame::cityTxt(2) + "[Area 02]\narea_name=x\n" +
                    FixtureGame::cityTxt(1, 3))
      << 150 << 2 << true << QStringList{};
}

void TestGameModel::nextFreeNumbers()
{
    QFETCH(Build, build);
    QFETCH(QByteArray, maps);
    QFETCH(QByteArray, city);
    QFETCH(int, nextMap);
    QFETCH(int, nextArea);
    QFETCH(bool, canAddArea);
    QFETCH(QStringList, problems);

    // Archives and a map.msg are written so that the only problems left are the ones the row
    // expects; most rows expect none.
    FixtureGame game(build);
    game.writeEmptyArchives();
    game.write("data/data/maps.txt", maps);
    game.write("data/data/city.txt", city);
    game.write("data/text/english/game/map.msg", "{1500}{}{Arroyo}\n");
    const GameModel model = loadGame(game.path());
    QVERIFY(model.isGame);
    QCOMPARE(model.nextMapNumber(), nextMap);
    QCOMPARE(model.nextAreaNumber(), nextArea);
    QCOMPARE(model.canAddArea(), canAddArea);
    QCOMPARE(factsOf(model.problems), problems);
}

// One CE folder covers several rules: names match without regard to case or surrounding spaces,
// the first map with a name owns it, entrances stop at a gap, encounter and random map names are
// resolved, and map files are found loose or in master.dat.
void TestGameModel::readsMapsAndAreas()
{
    FixtureGame game(Build::CommunityEdition);
    game.write("data/data/maps.txt",
               "[Map 000]\nlookup_name=Arroyo Temple\nmap_name=ARTEMPLE\nmusic=07desert\n"
               "[Map 001]\nlookup_name=arroyo temple\nmap_name=second\n"
               "[Map 002]\nlookup_name=Village\n"
               "[Map 003]\nlookup_name=Desert Encounter 1\nmap_name=desert1\n"
               "[Map 004]\nlookup_name=Cave\nmap_name=cave\n"
               "[Map 005]\nlookup_name=Unnamed\nmap_name=unnamed\n");
    // enc_00's map:Cave adds map 4 to the encounter maps. The Random Maps section's Village adds
    // map 2 to randomMaps.
    game.write("data/data/worldmap.txt",
               "[Encounter Table 0]\nmaps=desert encounter 1, Nothing, Unnamed\n"
               "enc_00=ratio:50%, pbm:1, map:Cave, Enc:(2-4) RATS\n"
               "[Random Maps: Desert]\nmap_00=Village\n");
    // "12abc, +5" is expected to give x 12 and y 5, and "7" gives x 7 and y 0. "  ARROYO TEMPLE"
    // must match map 0 despite its spaces and case. Entrance_1's Nowhere matches no map and is
    // reported with its key in lower case.
    game.write("data/data/city.txt",
               "[Area 00]\narea_name=Arroyo\nworld_pos=12abc, +5\nstart_state=On\nsize=Small\n"
               "townmap_art_idx=-1\nentrance_0=On,1,1,  ARROYO TEMPLE,-1,-1,0\n"
               "entrance_1=On,1,1,Nowhere,-1,-1,0\n"
               "[Area 01]\narea_name=Second\nworld_pos=7\nstart_state=Off\nsize=Large\n"
               "townmap_art_idx=3\nentrance_0=Off,1,1,Village,-1,-1,0\n"
               "entrance_5=Off,1,1,Arroyo Temple,-1,-1,0\n");
    game.write("data/maps/artemple.map", "map");
    game.writeDat("critter.dat", DatWriter());
    DatWriter master;
    // Village.MAP is stored in master.dat in a different case from the map_name of map 2.
    master.add("maps\\Village.MAP", "map");
    master.sortIndex();
    game.writeDat("master.dat", master);

    const GameModel model = loadGame(game.path());
    QCOMPARE(model.maps.size(), 6);
    QCOMPARE(model.maps[0].mapName.toByteArray().toLower(), QByteArray("artemple"));
    QCOMPARE(model.maps[0].music.toByteArray(), QByteArray("07desert"));
    QVERIFY(model.maps[0].mapFileFound);
    QVERIFY(!model.maps[1].mapFileFound);
    QCOMPARE(model.maps[0].area, 0);
    QCOMPARE(model.maps[1].area, -1); // its name is another map's first
    QCOMPARE(model.maps[2].area, 1);
    // The lookup ignores case: "ARROYO temple" finds map 0, not the duplicate map 1.
    QCOMPARE(model.mapLookedUpAs("ARROYO temple")->number, 0);

    QCOMPARE(model.areas.size(), 2);
    QCOMPARE(model.areas[0].x, 12);
    QCOMPARE(model.areas[0].y, 5);
    QCOMPARE(model.areas[1].x, 7);
    QCOMPARE(model.areas[1].y, 0);
    QCOMPARE(model.areas[0].entrances[0].mapNumber, 0);
    // entrance_5 comes after a gap: the loader stopped before it.
    QCOMPARE(model.areas[1].entrances.size(), 1);
    QCOMPARE(model.areas[1].entrances[0].index, 0);
    // The encounter reader stops a maps= list at the name it cannot match:
    // Unnamed, after Nothing, is never read.
    QCOMPARE(model.encounterMaps, (QSet<int>{ 3, 4 }));
    QCOMPARE(model.randomMaps, (QSet<int>{ 2 }));

    // CE expects 49 areas and reports the 2 it found. map.msg is reported missing because this
    // folder has none in any source.
    QCOMPARE(factsOf(model.problems),
             (QStringList{ "MapWithoutMapName file=data/data/maps.txt name=Map 002",
                           "EntranceMapUnknown file=data/data/city.txt name=Area 00 key=nowhere "
                           "number=1",
                           "WrongAreaCount file=data/data/city.txt name=Community Edition "
                           "number=2 total=49",
                           "MapMessagesMissing file=text/english/game/map.msg" }));
}

// map.msg of the configured language, and each build's English fallback.
void TestGameModel::messagesOfTheLanguage_data()
{
    // Stock and CE use the localized map.msg as it is. Sfall lays it over the English one, so
    // numbers 200, 1500 and 1501 all appear, but 1500 keeps the Russian label. CE falls back to
    // the whole English file only when the localized file is missing.
    QTest::addColumn<Build>("build");
    QTest::addColumn<QByteArray>("localized");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QByteArray>("label1500");

    const QByteArray russian("{1500}{}{Arroyo RU}\n");
    QTest::newRow("CE: the localized file as it is")
      << Build::CommunityEdition << russian << QList<int>{ 1500 } << QByteArray("Arroyo RU");
    QTest::newRow("stock: the localized file as it is")
      << Build::Stock << russian << QList<int>{ 1500 } << QByteArray("Arroyo RU");
    QTest::newRow("sfall: English fills each missing message")
      << Build::Sfall << russian << QList<int>{ 200, 1500, 1501 } << QByteArray("Arroyo RU");
    QTest::newRow("CE: English when the file is missing")
      << Build::CommunityEdition << QByteArray() << QList<int>{ 200, 1500, 1501 }
      << QByteArray("Arroyo");
}

void TestGameModel::messagesOfTheLanguage()
{
    QFETCH(Build, build);
    QFETCH(QByteArray, localized);
    QFETCH(QList<int>, numbers);
    QFETCH(QByteArray, label1500);

    FixtureGame game(build);
    game.write("fallout2.cfg", "[system]\nlanguage=russian\n");
    game.write("data/data/maps.txt", FixtureGame::mapsTxt(1));
    game.writeDat("critter.dat", DatWriter());
    DatWriter master;
    master.add("text\\english\\game\\map.msg",
               "{200}{}{Temple}\n{1500}{}{Arroyo}\n{1501}{}{Den}\n");
    // The localized entry's path is written in upper case, yet it is found, so the archive lookup
    // does not depend on the case of names.
    if (!localized.isEmpty())
        master.add("TEXT\\RUSSIAN\\GAME\\MAP.MSG", localized);
    master.sortIndex();
    game.writeDat("master.dat", master);

    const GameModel model = loadGame(game.path());
    QCOMPARE(model.codePage, 1251);
    QList<int> keys;
    // Numbers are collected in the model's order, so the comparison checks their order as well as
    // which ones are there.
    for (const MessageFile::Message& message : model.mapMessages)
        keys.append(message.number);
    QCOMPARE(keys, numbers);
    // The "(none)" fallback turns a missing message 1500 into a visible mismatch instead of an
    // empty label.
    QCOMPARE(model.mapMessage(1500).value_or("(none)").toByteArray(), label1500);
}

void TestGameModel::tracksFromTheMusicFolders_data()
{
    // Tracks are .acm file names without the extension and with their case kept; readme.txt is
    // never listed. musicFolder is written with backslashes and a trailing backslash.
    QTest::addColumn<Build>("build");
    QTest::addColumn<QByteArray>("cfg");
    QTest::addColumn<QByteArray>("ddrawIni");
    QTest::addColumn<QStringList>("tracks");
    QTest::addColumn<QString>("musicFolder");

    // Stock lists sound\music. CE uses data\sound\music once it holds a track and ignores
    // sound\music, but a cfg music_path2 folder still adds its tracks. With OverrideMusicDir=2,
    // Sfall ignores music_path1. With =1, it keeps music_path1 as the music folder while still
    // listing mod from data\sound\music.
    QTest::newRow("stock: sound\\music") << Build::Stock << QByteArray() << QByteArray()
                                         << QStringList{ "07desert", "Arroyo" } << "sound\\music\\";
    QTest::newRow("CE: data\\sound\\music when it holds tracks")
      << Build::CommunityEdition << QByteArray() << QByteArray() << QStringList{ "mod" }
      << "data\\sound\\music\\";
    QTest::newRow("CE: the cfg's folder still counts")
      << Build::CommunityEdition << QByteArray("[sound]\nmusic_path2=other\\\n") << QByteArray()
      << QStringList{ "mod", "other" } << "data\\sound\\music\\";
    QTest::newRow("sfall: OverrideMusicDir=2")
      << Build::Sfall << QByteArray("[sound]\nmusic_path1=other\\\n")
      << QByteArray("[Sound]\nOverrideMusicDir=2\n") << QStringList{ "mod" }
      << "data\\sound\\music\\";
    QTest::newRow("sfall: OverrideMusicDir=1 leaves the cfg's folder")
      << Build::Sfall << QByteArray("[sound]\nmusic_path1=other\n")
      << QByteArray("[Sound]\nOverrideMusicDir=1\n") << QStringList{ "mod", "other" } << "other\\";
}

void TestGameModel::tracksFromTheMusicFolders()
{
    QFETCH(Build, build);
    QFETCH(QByteArray, cfg);
    QFETCH(QByteArray, ddrawIni);
    QFETCH(QStringList, tracks);
    QFETCH(QString, musicFolder);

    FixtureGame game(build);
    game.write("sound/music/07desert.acm", "");
    game.write("sound/music/Arroyo.ACM", "");
    game.write("sound/music/readme.txt", "");
    game.write("data/sound/music/mod.acm", "");
    game.write("other/other.acm", "");
    if (!cfg.isEmpty())
        game.write("fallout2.cfg", cfg);
    if (!ddrawIni.isEmpty())
        game.write("ddraw.ini", ddrawIni);
    const GameModel model = loadGame(game.path());
    QCOMPARE(model.tracks, tracks);
    QCOMPARE(model.musicFolder, musicFolder);
}

namespace {

// worldmap.txt laying out `tiles` tiles, `perRow` to a row.
QByteArray worldmapTxt(int perRow, int tiles)
{
    // The Tile Data header sets the row width. Tile sections are numbered from 0, each with its
    // own art_idx starting at 339.
    QByteArray text = "[Tile Data]\nnum_horizontal_tiles=" + QByteArray::number(perRow) + "\n";
    for (int tile = 0; tile < tiles; ++tile)
        text += "[Tile " + QByteArray::number(tile) +
                "]\nart_idx=" + QByteArray::number(339 + tile) + "\n";
    return text;
}

} // namespace

// The world map's size in pixels: 350 x 300 a tile, as worldmap.txt lays the
// tiles out, from the copy the build reads first; none where it lays out no map.
void TestGameModel::worldMapSizeFromItsTiles_data()
{
    QTest::addColumn<QByteArray>("loose");   // data\worldmap.txt in the data folder
    QTest::addColumn<QByteArray>("archive"); // data\worldmap.txt in master.dat
    QTest::addColumn<QSize>("size");

    // Each full row of tiles adds 300 pixels of height, and its width is 350 times the tiles in a
    // row. For example, 4 a row with 20 tiles gives 4*350 by (20/4)*300, that is 1400 by 1500.
    QTest::newRow("no worldmap.txt") << QByteArray() << QByteArray() << QSize();
    QTest::newRow("4 a row, 20 tiles") << worldmapTxt(4, 20) << QByteArray() << QSize(1400, 1500);
    // With 2 a row and 5 tiles there are two full rows, 700 by 600. The fifth tile starts a row it
    // cannot fill and adds nothing.
    QTest::newRow("2 a row, 5 tiles: the fifth fills no row")
      << worldmapTxt(2, 5) << QByteArray() << QSize(700, 600);
    QTest::newRow("only in master.dat") << QByteArray() << worldmapTxt(3, 3) << QSize(1050, 300);
    // The loose copy lays out 1 tile a row and 2 tiles, giving 350 by 600. The archived 3-by-3
    // layout would give 1050 by 300 and is not used.
    QTest::newRow("the loose copy wins over master.dat")
      << worldmapTxt(1, 2) << worldmapTxt(3, 3) << QSize(350, 600);
    // A row width of 0, or fewer tiles than one row, gives an empty QSize: no world map.
    QTest::newRow("no tiles to a row") << worldmapTxt(0, 4) << QByteArray() << QSize();
    QTest::newRow("fewer tiles than a row") << worldmapTxt(5, 4) << QByteArray() << QSize();
}

void TestGameModel::worldMapSizeFromItsTiles()
{
    QFETCH(QByteArray, loose);
    QFETCH(QByteArray, archive);
    QFETCH(QSize, size);

    // maps.txt and city.txt are written so the load goes through. master.dat is always written,
    // holding worldmap.txt only when the row gives one.
    FixtureGame game(Build::Sfall);
    game.write("data/data/maps.txt", FixtureGame::mapsTxt(1));
    game.write("data/data/city.txt", FixtureGame::cityTxt(1));
    if (!loose.isEmpty())
        game.write("data/data/worldmap.txt", loose);
    DatWriter master;
    if (!archive.isEmpty())
        master.add("data\\worldmap.txt", archive);
    master.sortIndex();
    game.writeDat("master.dat", master);
    game.writeDat("critter.dat", DatWriter());
    QCOMPARE(loadGame(game.path()).worldMapSize, size);
}

// A broken game folder gives one sentence per fault, and the rest is read.
void TestGameModel::brokenFoldersStillRead_data()
{
    // Each row names one fault that the slot body plants in an otherwise sound Sfall game with 3
    // maps and 3 areas. The row's fact must be among the problems, and the next numbers must still
    // be 3.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("problem");

    QTest::newRow("master.dat is a folder") << "folder"
                                            << "ArchiveIsFolder file=master.dat";
    QTest::newRow("master.dat cut short")
      << "cut"
      << "ArchiveIndexPastStart file=master.dat number=16 total=8";
    QTest::newRow("fallout2.cfg points elsewhere") << "elsewhere"
                                                   << "ArchiveMissing file=../elsewhere/master.dat";
    QTest::newRow("master.dat is a link loop") << "loop"
                                               << "LinkToNothing file=master.dat";
    QTest::newRow("fallout2.cfg is a pipe") << "pipe"
                                            << "NotPlainFile file=fallout2.cfg";
    QTest::newRow("index out of order")
      << "unsorted"
      << "ArchiveUnsorted file=master.dat number=1 names=maps\\b.map";
    QTest::newRow("map.msg stops loading")
      << "msg"
      << "MessagesStop file=text\\english\\game\\map.msg archive=master.dat at=18 "
         "stop=BraceOutside";
    QTest::newRow("no map.msg anywhere") << "no msg"
                                         << "MapMessagesMissing file=text/english/game/map.msg";
    QTest::newRow("an area without size")
      << "no size"
      << "AreaKeyMissing file=data/data/city.txt name=Area 01 key=size";
    QTest::newRow("ddraw.ini names a config file that is not there")
      << "config"
      << "ConfigFileMissing name=mine.cfg";
}

void TestGameModel::brokenFoldersStillRead()
{
    QFETCH(QString, fault);
    QFETCH(QString, problem);

    FixtureGame game(Build::Sfall);
    game.write("data/data/maps.txt", FixtureGame::mapsTxt(3));
    QByteArray city = FixtureGame::cityTxt(3);
    // The replace depends on the exact text cityTxt writes for Area 01. If that text differs,
    // nothing is replaced and the row's problem is never planted.
    if (fault == u"no size")
        city.replace("[Area 01]\narea_name=Area 01\nworld_pos=10,5\nstart_state=On\nsize=Small\n",
                     "[Area 01]\narea_name=Area 01\nworld_pos=10,5\nstart_state=On\n");
    game.write("data/data/city.txt", city);
    if (fault == u"config")
        game.write("ddraw.ini", "[Misc]\nConfigFile=mine.cfg\n");
    game.writeDat("critter.dat", DatWriter());
    DatWriter master;
    // Entries are added in the order b, a, c, d, and this body never calls sortIndex for them. The
    // expected fact points at entry 1, maps\b.map.
    if (fault == u"unsorted") {
        for (const char* name : { "maps\\b.map", "maps\\a.map", "maps\\c.map", "maps\\d.map" })
            master.add(name, "x", false);
    }
    if (fault != u"no msg")
        master.add("text\\english\\game\\map.msg",
                   fault == u"msg" ? "{1500}{}{Arroyo}\n}{1501}{}{Den}" : "{1500}{}{Arroyo}\n");
    // master.dat becomes, in turn, a folder, a raw 16-byte file, a link to itself, or the archive
    // built above.
    if (fault == u"folder") {
        game.mkdir("master.dat");
    } else if (fault == u"cut") {
        game.write("master.dat", QByteArray::fromHex("00000000000000001000000000000000"));
    } else if (fault == u"loop") {
        // The link's target is the relative name "master.dat", the link's own name, so resolving
        // it loops.
        QVERIFY(QFile::link("master.dat", game.path("master.dat")));
    } else {
        game.writeDat("master.dat", master);
    }
    // master_dat names an archive that does not exist. The fact gives its path with forward
    // slashes.
    if (fault == u"elsewhere")
        game.write("fallout2.cfg", "[system]\nmaster_dat=..\\elsewhere\\master.dat\n");
    // A named pipe stands at fallout2.cfg. The load has to report it as NotPlainFile, not wait on
    // it.
    if (fault == u"pipe")
        QCOMPARE(mkfifo(game.path("fallout2.cfg").toLocal8Bit().constData(), 0600), 0);

    // snapshot reads each file's bytes. Opening a pipe that has no writer would block the test
    // itself, so the pipe row takes no snapshot.
    const auto before = fault == u"pipe" ? QMap<QString, QByteArray>() : snapshot(game.path());
    const GameModel model = loadGame(game.path());
    const QStringList found = factsOf(model.problems);
    QVERIFY2(found.contains(problem), qPrintable(found.join('\n')));
    if (fault != u"pipe")
        QCOMPARE(snapshot(game.path()), before); // read-only: nothing made, nothing changed
    // In every row the fault still leaves maps.txt and city.txt read in full.
    QCOMPARE(model.nextMapNumber(), 3);
    QCOMPARE(model.nextAreaNumber(), 3);
}

void TestGameModel::notAGameFolder()
{
    // An empty folder is not a game. The fact carries its absolute, cleaned path in native
    // separators.
    QTemporaryDir folder;
    const GameModel model = loadGame(folder.path());
    QVERIFY(!model.isGame);
    QCOMPARE(factsOf(model.problems),
             QStringList{ "NotAGame file=" + QDir::toNativeSeparators(QDir::cleanPath(
                                               QFileInfo(folder.path()).absoluteFilePath())) });
    QVERIFY(!looksLikeGameFolder(folder.path()));
}

void TestGameModel::noticesChangedFiles()
{
    FixtureGame game(Build::Stock);
    game.writeEmptyArchives();
    game.write("data/data/maps.txt", FixtureGame::mapsTxt(2));
    // The model loaded here is the baseline: each later check compares the folder against the
    // model last loaded.
    GameModel model = loadGame(game.path());
    QVERIFY(!gameFilesChanged(model));

    // Each change is dated a little later, as a later save would be.
    int second = 0;
    // ++second makes each call's time later than the last, so two changes made within the same
    // second still get different times.
    auto later = [&](const QString& relative) {
        QFile file(game.path(relative));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(++second),
                                 QFileDevice::FileModificationTime));
    };
    game.write("data/data/maps.txt", FixtureGame::mapsTxt(3));
    later("data/data/maps.txt");
    QVERIFY(gameFilesChanged(model));
    model = loadGame(game.path());
    QCOMPARE(model.nextMapNumber(), 3);
    QVERIFY(!gameFilesChanged(model));

    // A new archive, a new fallout2.cfg and a new track each count as a change. The model is
    // reloaded between them, so each change is checked on its own.
    game.writeDat("patch000.dat", DatWriter()); // a new source in the game folder
    QVERIFY(gameFilesChanged(model));
    model = loadGame(game.path());
    game.write("fallout2.cfg", "[system]\nlanguage=russian\n");
    QVERIFY(gameFilesChanged(model));
    model = loadGame(game.path());
    game.write("sound/music/new.acm", "");
    QVERIFY(gameFilesChanged(model));

    // A new size under the old time, as a tool that keeps files' times
    // leaves it.
    model = loadGame(game.path());
    const QDateTime time = QFileInfo(game.path("data/data/maps.txt")).lastModified();
    game.write("data/data/maps.txt", FixtureGame::mapsTxt(4));
    {
        QFile file(game.path("data/data/maps.txt"));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
    }
    QCOMPARE(QFileInfo(game.path("data/data/maps.txt")).lastModified(), time);
    QVERIFY(gameFilesChanged(model));
}

void TestGameModel::findsTheGameFolder()
{
    // gameFolderNear accepts the folder or a folder directly inside it, but not one two levels
    // down. gameFolderFor accepts the folder or a file in it, but not a file in a subfolder. An
    // empty path gives an empty result. Results equal the cleaned path.
    FixtureGame game(Build::Stock);
    game.mkdir("tools/deeper");
    game.write("tools/readme.txt", "");
    const QString folder = QDir::cleanPath(game.path());
    QCOMPARE(gameFolderNear(game.path()), folder);
    QCOMPARE(gameFolderNear(game.path("tools")), folder);
    QCOMPARE(gameFolderNear(game.path("tools/deeper")), QString());
    QCOMPARE(gameFolderFor(game.path("fallout2.exe")), folder);
    QCOMPARE(gameFolderFor(game.path()), folder);
    QCOMPARE(gameFolderFor(game.path("tools/readme.txt")), QString());
    QCOMPARE(gameFolderFor(QString()), QString());
}

QTEST_GUILESS_MAIN(TestGameModel)
#include "tst_gamemodel.moc"
