/*
 * Qt Test cases that lay out a game folder through FixtureGame, work out its engine build and
 * settings, assemble a FileChain from them, and check what the chain lists and reads. Each case
 * writes archives, loose files, fallout2.cfg, ddraw.ini or mods_order.txt into the fixture, then
 * runs detectEngineBuild, readGameSettings and FileChain::build in that order, passing one
 * CaseInsensitivePaths to all three. Results from sources(), find(), describe(), read() and
 * fileNames() are compared with the rows of the matching _data table. Cases that plant pipes or
 * device links run the reading inside ForkedRead and give it 30 s, so a blocking read hangs the
 * child and not the test run.
 */
#include "caseinsensitivepaths.h"
#include "filechain.h"
#include "fixturegame.h"
#include "hostilefile.h"
#include "problemfacts.h"

#include <QDirIterator>
#include <QTest>

#include <memory>
#include <zlib.h>

using Build = FixtureGame::Build;
// Registering the enum lets QTest::addColumn<Build> and QFETCH carry it in the QVariant-based test
// data; without it those columns do not compile.
Q_DECLARE_METATYPE(FixtureGame::Build)

class TestFileChain : public QObject
{
    Q_OBJECT

  private slots:
    // Qt Test runs the private slots in declaration order; each slot ending in _data fills the
    // table for the slot of the same name, which then runs once per row.
    void firstSourceWins_data();
    void firstSourceWins();
    void sourcesInBuildOrder_data();
    void sourcesInBuildOrder();
    void patchArchivesByNumber_data();
    void patchArchivesByNumber();
    void looseFilesIgnoreCase();
    void communityEditionUnpacksGzippedLooseFiles();
    void looseFilesUpToTheLimit_data();
    void looseFilesUpToTheLimit();
    void mapFilesTheEngineReaches_data();
    void mapFilesTheEngineReaches();
    void modArchivesDifferingInCase_data();
    void modArchivesDifferingInCase();
    void languageAsWritten_data();
    void languageAsWritten();
    void hostileFilesEndTheReading_data();
    void hostileFilesEndTheReading();
    void settingsFilesWithinBounds_data();
    void settingsFilesWithinBounds();
};

namespace {

// Runs the three steps in the order they depend on one another: the build is detected first, the
// settings are read for that build, and the chain is built from both. One paths object is passed
// to every step, and FileChain::build takes it by shared pointer, so the chain can hold it after
// this function returns. problems may be null and is passed through unchanged.
FileChain chainOf(const FixtureGame& game, QList<GameProblem>* problems = nullptr)
{
    auto paths = std::make_shared<CaseInsensitivePaths>();
    const EngineBuild build = detectEngineBuild(game.path(), *paths);
    const GameSettings settings = readGameSettings(game.path(), build, *paths);
    return FileChain::build(game.path(), build, settings, paths, problems);
}

// An archive whose index is out of order so that the engine's search
// misses `missed`: it sits before a name below it and the search, halving
// [missed, lower, upper...], looks for it above that name.
DatWriter missing(const QByteArray& missed, const QByteArray& data, const QByteArray& folder)
{
    DatWriter dat;
    dat.add(missed, data, false);
    dat.add(folder + "\\0.txt", "lower", false);
    for (const char* upper : { "\\z1.txt", "\\z2.txt", "\\z3.txt" })
        dat.add(folder + upper, "upper", false);
    // The index is left in the order the names were added; mapFilesTheEngineReaches calls
    // sortIndex on the result to get the in-order case from the same names.
    return dat;
}

// Puts a copy of data\maps.txt whose text is `where` into that source.
void place(FixtureGame& game, const QString& where)
{
    // The copy's contents are the label itself, so whichever copy the chain reads names its own
    // source.
    const QByteArray text = where.toLatin1();
    // ", out of order" is 14 characters, so "patch000.dat, out of order" chops down to the archive
    // name "patch000.dat".
    if (where.endsWith(u", out of order")) {
        // The engine's search misses maps.txt in this archive.
        game.writeDat(where.chopped(14), missing("data\\maps.txt", text, "data"));
    } else if (where == u"loose") {
        // "loose" is the data folder in the game root, which holds the file as data/maps.txt.
        game.write("data/data/maps.txt", text);
    } else if (where == u"game folder") {
        // "game folder" puts data/maps.txt straight under the game root, which the chain lists as
        // ".".
        game.write("data/maps.txt", text);
    } else if (where.startsWith(u"mods/") && where.endsWith(u"/")) {
        game.write(where + "data/maps.txt", text); // a mod folder
    } else {
        // Any other label is taken as an archive path relative to the game root, e.g. "mods/a.dat"
        // or "critter.dat".
        DatWriter dat;
        dat.add("data\\maps.txt", text);
        game.writeDat(where, dat);
    }
}

} // namespace

// Which copy of one file the engine reads, when several sources hold it.
void TestFileChain::firstSourceWins_data()
{
    // Every copy holds the same name, data\maps.txt, and its text is its label; winner is the
    // label the read must return. The order of copies in a row does not matter, because the
    // chain's own source order decides.
    QTest::addColumn<Build>("build");
    QTest::addColumn<QStringList>("copies");
    QTest::addColumn<QString>("winner");

    // The same three copies give different winners by build: patch000.dat for stock and CE, the
    // loose folder for sfall.
    const QStringList three{ "loose", "patch000.dat", "master.dat" };
    QTest::newRow("stock: patch000 before the loose folder")
      << Build::Stock << three << "patch000.dat";
    QTest::newRow("CE: patch000 before the loose folder")
      << Build::CommunityEdition << three << "patch000.dat";
    QTest::newRow("sfall: the loose folder before all") << Build::Sfall << three << "loose";
    QTest::newRow("stock probes even numbers only")
      << Build::Stock << QStringList{ "loose", "patch001.dat", "master.dat" } << "loose";
    QTest::newRow("CE reads odd numbers")
      << Build::CommunityEdition << QStringList{ "loose", "patch001.dat", "master.dat" }
      << "patch001.dat";
    QTest::newRow("stock: the higher patch wins")
      << Build::Stock << QStringList{ "patch000.dat", "patch002.dat" } << "patch002.dat";
    QTest::newRow("sfall: the higher patch wins")
      << Build::Sfall << QStringList{ "patch000.dat", "patch001.dat", "master.dat" }
      << "patch001.dat";
    QTest::newRow("CE: critter.dat before master.dat")
      << Build::CommunityEdition << QStringList{ "critter.dat", "master.dat" } << "critter.dat";
    QTest::newRow("sfall: critter.dat before master.dat")
      << Build::Sfall << QStringList{ "critter.dat", "master.dat" } << "critter.dat";
    QTest::newRow("archives before the game folder")
      << Build::Stock << QStringList{ "game folder", "master.dat" } << "master.dat";
    QTest::newRow("the game folder last")
      << Build::CommunityEdition << QStringList{ "game folder" } << "game folder";
    QTest::newRow("CE: f2_res.dat first")
      << Build::CommunityEdition << QStringList{ "f2_res.dat", "patch000.dat" } << "f2_res.dat";
    QTest::newRow("sfall: f2_res.dat after the patches")
      << Build::Sfall << QStringList{ "f2_res.dat", "patch000.dat" } << "patch000.dat";
    QTest::newRow("sfall: sfall.dat before master.dat")
      << Build::Sfall << QStringList{ "sfall.dat", "master.dat" } << "sfall.dat";
    QTest::newRow("sfall: mods without an order file, last name wins")
      << Build::Sfall << QStringList{ "mods/a.dat", "mods/b.dat", "patch000.dat" } << "mods/b.dat";
    QTest::newRow("stock reads no mods")
      << Build::Stock << QStringList{ "mods/a.dat", "master.dat" } << "master.dat";
    // patch000.dat holds maps.txt but in an out-of-order index. The loose copy must win even
    // though master.dat also has one, because the loose folder comes before master.dat.
    QTest::newRow("stock: a name the search misses comes from a later source")
      << Build::Stock << QStringList{ "patch000.dat, out of order", "loose", "master.dat" }
      << "loose";
    QTest::newRow("sfall: a name the search misses in a mod comes from a patch")
      << Build::Sfall << QStringList{ "mods/a.dat, out of order", "patch000.dat", "master.dat" }
      << "patch000.dat";
}

void TestFileChain::firstSourceWins()
{
    QFETCH(Build, build);
    QFETCH(QStringList, copies);
    QFETCH(QString, winner);

    FixtureGame game(build);
    for (const QString& where : copies)
        place(game, where);
    const FileChain chain = chainOf(game);
    GameProblem problem;
    // 1 << 20 is a 1 MiB read limit, far above any label. On failure problem is filled and its
    // facts become the failure message.
    const auto bytes = chain.read(u"data\\maps.txt", 1 << 20, &problem);
    QVERIFY2(bytes.has_value(), qPrintable(factsOf(problem)));
    QCOMPARE(QString::fromLatin1(*bytes), winner);
}

// The sources each build searches, first first, with the settings that move them.
void TestFileChain::sourcesInBuildOrder_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<QByteArray>("cfg");
    QTest::addColumn<QByteArray>("ddrawIni");
    QTest::addColumn<QByteArray>("modsOrder");
    QTest::addColumn<QStringList>("order");

    // Moves master.dat into dats and points master_patches at MyData\; critter_patches stays data.
    // The moved rows show MyData/ just ahead of dats/master.dat while the data folder keeps its
    // place before critter.dat.
    const QByteArray moved("[system]\nmaster_dat=dats\\master.dat\nmaster_patches=MyData\\\n"
                           "critter_patches=data\n");
    // With this template CE probes mypatch001.dat, which the test writes, and not patch000.dat.
    // patch000.dat also exists, yet it drops out of that row.
    const QByteArray renamed("[Misc]\nPatchFile=mypatch%03d.dat\n");
    QTest::newRow("stock, defaults")
      << Build::Stock << QByteArray() << QByteArray() << QByteArray()
      << QStringList{ "patch000.dat", "data", "critter.dat", "master.dat", "." };
    QTest::newRow("CE, defaults") << Build::CommunityEdition << QByteArray() << QByteArray()
                                  << QByteArray()
                                  << QStringList{ "f2_res.dat",  "patch000.dat", "data",
                                                  "critter.dat", "master.dat",   "." };
    QTest::newRow("CE, moved by fallout2.cfg and ddraw.ini")
      << Build::CommunityEdition << moved << renamed << QByteArray()
      << QStringList{ "f2_res.dat", "mypatch001.dat",  "data", "critter.dat",
                      "MyData/",    "dats/master.dat", "." };
    // NumberPatchLoop=2 probes patch000 and patch001, and only patch000.dat exists. In the mods
    // order the expected list shows the comment line skipped, missing.dat, ..\patch000.dat and
    // C:\x.dat dropped, and "# comment" cut from a.dat. The entries then come last-listed first,
    // so b.dat, folder, a.dat, B.DAT gives B.DAT, a.dat, folder. The earlier b.dat is dropped as
    // the same name in another case, and the name is shown as the order file writes it.
    QTest::newRow("sfall, moved, with a mods order")
      << Build::Sfall << moved
      << QByteArray("[Misc]\nNumberPatchLoop=2\n[ExtraPatches]\nPatchFile3=extra.dat\n")
      << QByteArray("; comment\nb.dat\nmissing.dat\nfolder\n..\\patch000.dat\nC:\\x.dat\n"
                    "a.dat # comment\nB.DAT\n")
      << QStringList{ "MyData/",     "data",        "mods/B.DAT",      "mods/a.dat",
                      "mods/folder", "extra.dat",   "patch000.dat",    "sfall.dat",
                      "f2_res.dat",  "critter.dat", "dats/master.dat", "." };
}

void TestFileChain::sourcesInBuildOrder()
{
    QFETCH(Build, build);
    QFETCH(QByteArray, cfg);
    QFETCH(QByteArray, ddrawIni);
    QFETCH(QByteArray, modsOrder);
    QFETCH(QStringList, order);

    FixtureGame game(build);
    DatWriter empty;
    // Every archive that any row can list is written, so which of them appear depends only on the
    // settings of the row.
    for (const char* dat : { "patch000.dat",
                             "mypatch001.dat",
                             "critter.dat",
                             "f2_res.dat",
                             "sfall.dat",
                             "extra.dat",
                             "mods/a.dat",
                             "mods/b.dat" })
        game.writeDat(dat, empty);
    // master.dat goes where the moved configuration says; the default rows keep it in the root.
    game.writeDat(cfg.isEmpty() ? "master.dat" : "dats/master.dat", empty);
    game.mkdir("mods/folder");
    game.mkdir("data");
    if (!cfg.isEmpty()) {
        game.write("fallout2.cfg", cfg);
        // The folder is made in lower case while fallout2.cfg names MyData\, so listing it needs
        // the case-insensitive lookup. The expected name keeps the configuration's spelling.
        game.mkdir("mydata");
    }
    if (!ddrawIni.isEmpty())
        game.write("ddraw.ini", ddrawIni);
    if (!modsOrder.isEmpty())
        game.write("mods/mods_order.txt", modsOrder);

    QList<GameProblem> problems;
    const FileChain chain = chainOf(game, &problems);
    // Entries skipped from the mods order and settings that move sources must raise no problem at
    // all; any fact fails the row and is printed.
    QVERIFY2(problems.isEmpty(), qPrintable(factsOf(problems).join('\n')));
    QStringList names;
    for (const ChainSource& source : chain.sources())
        names.append(source.displayName);
    QCOMPARE(names, order);
}

// The patch archives each build takes, by the numbers it probes and the
// name template, whatever else the game folder holds.
void TestFileChain::patchArchivesByNumber_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<QByteArray>("ddrawIni");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("patches");

    // Decoys next to real patch names: four digits (patch1000), a prefix (xpatch004), a .bak
    // suffix and two digits (patch08). PATCH002.DAT and Patch998.dat test case. Matches come
    // highest number first and are shown as the template spells them, e.g. PATCH002.DAT becomes
    // patch002.dat.
    const QStringList numbered{ "PATCH002.DAT",  "patch001.dat",  "patch000.dat",
                                "patch1000.dat", "xpatch004.dat", "patch006.dat.bak",
                                "patch08.dat",   "Patch998.dat" };
    QTest::newRow("stock: even numbers, any case")
      << Build::Stock << QByteArray() << numbered
      << QStringList{ "patch998.dat", "patch002.dat", "patch000.dat" };
    QTest::newRow("CE: every number below 1000")
      << Build::CommunityEdition << QByteArray() << numbered
      << QStringList{ "patch998.dat", "patch002.dat", "patch001.dat", "patch000.dat" };
    // NumberPatchLoop=12 probes 0 to 11, so p12.dat is past the loop. %d gives p9.dat, so p09.dat
    // and p-1.dat never match, and P10.DAT is taken as p10.dat.
    QTest::newRow("sfall: below NumberPatchLoop, no padding")
      << Build::Sfall << QByteArray("[Misc]\nNumberPatchLoop=12\nPatchFile=p%d.dat\n")
      << QStringList{ "p12.dat", "p11.dat", "P10.DAT", "p9.dat", "p09.dat", "p-1.dat" }
      << QStringList{ "p11.dat", "p10.dat", "p9.dat" };
    // p1%03d: p1005.dat is number 005 and p1000.dat number 000. p15.dat lacks three digits after
    // the 1, and p11000.dat would need number 1000.
    QTest::newRow("CE: digits before the number")
      << Build::CommunityEdition << QByteArray("[Misc]\nPatchFile=p1%03d.dat\n")
      << QStringList{ "p1005.dat", "p1000.dat", "p15.dat", "p11000.dat" }
      << QStringList{ "p1005.dat", "p1000.dat" };
    // %3d pads with spaces: "patch  7.dat" is 7 and "patch 12.dat" is 12. patch007.dat has zeros
    // where the template wants spaces, so it is not a match.
    QTest::newRow("CE: padded with spaces")
      << Build::CommunityEdition << QByteArray("[Misc]\nPatchFile=patch%3d.dat\n")
      << QStringList{ "patch  7.dat", "patch007.dat", "patch 12.dat" }
      << QStringList{ "patch 12.dat", "patch  7.dat" };
    // The template names a folder, so only archives inside it count; p002.dat in the root is
    // ignored. The folder and file are found in any case and shown as the template writes them.
    QTest::newRow("CE: in a folder of their own")
      << Build::CommunityEdition << QByteArray("[Misc]\nPatchFile=Patches\\p%03d.dat\n")
      << QStringList{ "patches/P003.dat", "patches/p001.dat", "p002.dat" }
      << QStringList{ "Patches/p003.dat", "Patches/p001.dat" };
}

void TestFileChain::patchArchivesByNumber()
{
    QFETCH(Build, build);
    QFETCH(QByteArray, ddrawIni);
    QFETCH(QStringList, files);
    QFETCH(QStringList, patches);

    FixtureGame game(build);
    game.writeEmptyArchives();
    for (const QString& file : files)
        game.writeDat(file, DatWriter());
    if (!ddrawIni.isEmpty())
        game.write("ddraw.ini", ddrawIni);

    const FileChain chain = chainOf(game);
    QStringList names;
    for (const ChainSource& source : chain.sources()) {
        // Only sources with role "patch" are kept, so the archives from writeEmptyArchives and the
        // folders do not disturb the comparison.
        if (source.role == u"patch")
            names.append(source.displayName);
    }
    QCOMPARE(names, patches);
}

void TestFileChain::looseFilesIgnoreCase()
{
    FixtureGame game(Build::CommunityEdition);
    // Every component is stored in capitals or mixed case; below it, find is asked with lower case
    // and forward slashes.
    game.write("DATA/Data/MAPS.TXT", "loose");
    game.write("DATA/MAPS/ArTemple.MAP", "map");
    DatWriter master;
    master.add("MAPS\\NEWMAP.MAP", "map");
    master.add("maps\\sub\\deeper.map", "map");
    master.add("maps\\readme.txt", "text");
    game.writeDat("MASTER.DAT", master);

    const FileChain chain = chainOf(game);
    const auto found = chain.find(u"data/maps.txt");
    QVERIFY(found.has_value());
    QCOMPARE(chain.read(*found, 100), QByteArray("loose"));
    // describe gives a loose file's path as stored on disk, and an archive entry as its index
    // spells it plus " in " and the archive name.
    QCOMPARE(chain.describe(*found), QString("DATA/Data/MAPS.TXT"));
    const auto inArchive = chain.find(u"maps\\newmap.map");
    QVERIFY(inArchive.has_value());
    QCOMPARE(chain.describe(*inArchive), QString("MAPS\\NEWMAP.MAP in master.dat"));
    // fileNames lists base names in lower case without extension, from both loose and archived
    // maps: ArTemple.MAP gives artemple and NEWMAP.MAP gives newmap. The result leaves out
    // maps\sub\deeper.map in a subfolder and the .txt file.
    QCOMPARE(chain.fileNames(u"maps", u".map"), (QList<QByteArray>{ "artemple", "newmap" }));
}

void TestFileChain::communityEditionUnpacksGzippedLooseFiles()
{
    // gzip of "[Map 000]\n", made by Python's gzip.compress with mtime 0.
    const QByteArray gzipped =
      QByteArray::fromHex("1f8b08000000000002038bf64d2c5030303088e5020011eb87e00a000000");
    // The same bytes are read by both builds: CE unpacks them, stock returns them as stored.
    for (Build build : { Build::CommunityEdition, Build::Stock }) {
        FixtureGame game(build);
        game.write("data/data/maps.txt", gzipped);
        const auto bytes = chainOf(game).read(u"data\\maps.txt", 1 << 20);
        QVERIFY(bytes.has_value());
        QCOMPARE(*bytes, build == Build::CommunityEdition ? QByteArray("[Map 000]\n") : gzipped);
    }
}

// A loose file is read up to the caller's limit, counted as it is read; a
// gzipped one (CE) is held to the limit once unpacked.
void TestFileChain::looseFilesUpToTheLimit_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QString>("problem");

    // The limit is passed to read and drives every row: 1000 bytes read, 1001 fail.
    constexpr qint64 limit = 1000;
    const QByteArray atLimit(limit, 'x');
    const QByteArray overLimit(limit + 1, 'x');
    QTest::newRow("exactly the limit") << Build::Stock << atLimit << atLimit << QString();
    QTest::newRow("one byte over")
      << Build::Stock << overLimit << QByteArray()
      << "Unreadable file=data/data/maps.txt read=TooLong readLimit=1000";
    QTest::newRow("CE: unpacks to exactly the limit")
      << Build::CommunityEdition << DatWriter::gzipCompress(atLimit) << atLimit << QString();
    QTest::newRow("CE: unpacks to one byte over")
      << Build::CommunityEdition << DatWriter::gzipCompress(overLimit) << QByteArray()
      << "UnpacksTooLong file=data/data/maps.txt limit=1000";
    // The last 8 bytes of a gzip stream are its CRC-32 and length trailer, so chopping them leaves
    // a stream that never completes. The expected report is NotGzip and not a shorter file.
    QTest::newRow("CE: a gzip stream cut short")
      << Build::CommunityEdition << DatWriter::gzipCompress(atLimit).chopped(8) << QByteArray()
      << "NotGzip file=data/data/maps.txt";
}

void TestFileChain::looseFilesUpToTheLimit()
{
    QFETCH(Build, build);
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, expected);
    QFETCH(QString, problem);

    FixtureGame game(build);
    game.write("data/data/maps.txt", stored);
    GameProblem why;
    // The limit of 1000 must match the limit written into the expected problem strings.
    const std::optional<QByteArray> bytes = chainOf(game).read(u"data\\maps.txt", 1000, &why);
    QCOMPARE(bytes.value_or(QByteArray()), expected);
    // A row expects bytes exactly when it names no problem; the facts are checked only on failure,
    // as why is filled only then.
    QCOMPARE(bytes.has_value(), problem.isEmpty());
    if (!bytes)
        QCOMPARE(factsOf(why), problem);
}

// The map files the engine can load: a name its search misses in an index
// out of order is there only if a later source holds it.
void TestFileChain::mapFilesTheEngineReaches_data()
{
    QTest::addColumn<bool>("inOrder");
    QTest::addColumn<QString>("later");
    QTest::addColumn<QList<QByteArray>>("names");
    QTest::addColumn<QString>("foundIn");

    // An in-order index lets the search reach maps\b.map in patch000.dat. Out of order it is
    // reached only through a later source, and describe then shows that source's spelling.
    QTest::newRow("in order: there")
      << true << QString() << QList<QByteArray>{ "b" } << "maps\\b.map in patch000.dat";
    QTest::newRow("out of order: missed") << false << QString() << QList<QByteArray>() << QString();
    QTest::newRow("out of order: from master.dat")
      << false << "master.dat" << QList<QByteArray>{ "b" } << "MAPS\\B.MAP in master.dat";
    QTest::newRow("out of order: from the loose folder")
      << false << "loose" << QList<QByteArray>{ "b" } << "data/maps/B.map";
}

void TestFileChain::mapFilesTheEngineReaches()
{
    QFETCH(bool, inOrder);
    QFETCH(QString, later);
    QFETCH(QList<QByteArray>, names);
    QFETCH(QString, foundIn);

    FixtureGame game(Build::Stock);
    // The index holds maps\b.map ahead of maps\0.txt and three maps\z*.txt names, the layout the
    // search misses unless sorted.
    DatWriter patch = missing("maps\\b.map", "patch", "maps");
    if (inOrder)
        patch.sortIndex();
    game.writeDat("patch000.dat", patch);
    game.writeEmptyArchives();
    if (later == u"master.dat") {
        DatWriter master;
        master.add("MAPS\\B.MAP", "master");
        game.writeDat("master.dat", master);
    } else if (later == u"loose") {
        game.write("data/maps/B.map", "loose");
    }

    const FileChain chain = chainOf(game);
    // A name the search misses is left out of the list too, so the list agrees with what find can
    // reach.
    QCOMPARE(chain.fileNames(u"maps", u".map"), names);
    const std::optional<ChainFile> found = chain.find(u"maps\\B.MAP");
    QCOMPARE(found ? chain.describe(*found) : QString(), foundIn);
}

// Without an order file sfall lists mods\*.dat by name, and takes one of
// names that differ in case only; so it does when the order file names
// both. The file opened is the first of them in the folder's own order.
void TestFileChain::modArchivesDifferingInCase_data()
{
    QTest::addColumn<QByteArray>("order");

    QTest::newRow("no order file") << QByteArray();
    QTest::newRow("the order file names both") << QByteArray("A.dat\na.dat\n");
}

void TestFileChain::modArchivesDifferingInCase()
{
    QFETCH(QByteArray, order);

    FixtureGame game(Build::Sfall);
    game.writeEmptyArchives();
    // Two archives whose names differ only in case, each holding maps.txt with its own name as
    // text. Both can exist only on a case-sensitive file system.
    for (const char* name : { "A.dat", "a.dat" }) {
        DatWriter dat;
        dat.add("data\\maps.txt", name);
        game.writeDat(QStringLiteral("mods/") + name, dat);
    }
    // The "no order file" row holds a null QByteArray, so no file is written; the other row names
    // both archives.
    if (!order.isNull())
        game.write("mods/mods_order.txt", order);
    // The expected mod is the first .dat in the directory's own listing order, whatever that is on
    // the running file system.
    QDirIterator listing(game.path("mods"), { "*.dat" }, QDir::Files);
    QVERIFY(listing.hasNext());
    const QString first = QFileInfo(listing.next()).fileName();

    const FileChain chain = chainOf(game);
    QStringList mods;
    for (const ChainSource& source : chain.sources()) {
        if (source.role == u"mod")
            mods.append(QFileInfo(source.path).fileName());
    }
    QCOMPARE(mods, QStringList{ first });
    // The text read is the archive's own name, proving that the listed archive is also the one
    // opened.
    QCOMPARE(chain.read(u"data\\maps.txt", 100), first.toLatin1());
}

// The language is taken as fallout2.cfg writes it, in any letter case, and
// its files are found in folders and archives whatever case they use.
void TestFileChain::languageAsWritten_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<QByteArray>("cfg");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("foundIn");

    QTest::newRow("sfall: capitals, loose folder in lower case")
      << Build::Sfall << QByteArray("[SYSTEM]\nLANGUAGE=RUSSIAN\n")
      << "data/text/russian/game/map.msg"
      << "RUSSIAN"
      << "data/text/russian/game/map.msg";
    QTest::newRow("sfall: capitals, archive in lower case")
      << Build::Sfall << QByteArray("[system]\nlanguage=RUSSIAN\n")
      << "text\\russian\\game\\map.msg"
      << "RUSSIAN"
      << "text\\russian\\game\\map.msg in master.dat";
    QTest::newRow("sfall: ENGLISH") << Build::Sfall << QByteArray("[system]\nlanguage=ENGLISH\n")
                                    << "text\\english\\game\\map.msg"
                                    << "ENGLISH"
                                    << "text\\english\\game\\map.msg in master.dat";
    QTest::newRow("CE: mixed case, loose folder in capitals")
      << Build::CommunityEdition << QByteArray("[system]\nlanguage=Russian\n")
      << "data/TEXT/RUSSIAN/GAME/MAP.MSG"
      << "Russian"
      << "data/TEXT/RUSSIAN/GAME/MAP.MSG";
}

void TestFileChain::languageAsWritten()
{
    QFETCH(Build, build);
    QFETCH(QByteArray, cfg);
    QFETCH(QString, stored);
    QFETCH(QString, language);
    QFETCH(QString, foundIn);

    FixtureGame game(build);
    game.write("fallout2.cfg", cfg);
    game.writeDat("critter.dat", DatWriter());
    DatWriter master;
    // A backslash marks an archive entry, which goes into master.dat; otherwise the path is a
    // loose file under the game root.
    if (stored.contains(u'\\'))
        master.add(stored.toLatin1(), "{1500}{}{Arroyo}\n");
    game.writeDat("master.dat", master);
    if (!stored.contains(u'\\'))
        game.write(stored, "{1500}{}{Arroyo}\n");

    auto paths = std::make_shared<CaseInsensitivePaths>();
    const EngineBuild engine = detectEngineBuild(game.path(), *paths);
    const GameSettings settings = readGameSettings(game.path(), engine, *paths);
    // The language keeps the letter case written in fallout2.cfg, e.g. RUSSIAN stays RUSSIAN.
    QCOMPARE(settings.language, language);
    const FileChain chain = FileChain::build(game.path(), engine, settings, paths, nullptr);
    // The lookup uses the language as written, e.g. text\RUSSIAN\game\map.msg, and must still
    // reach text\russian\game\map.msg.
    const std::optional<ChainFile> found =
      chain.find(QStringLiteral("text\\%1\\game\\map.msg").arg(settings.language));
    QVERIFY(found);
    QCOMPARE(chain.describe(*found), foundIn);
    QCOMPARE(chain.read(*found, 100), QByteArray("{1500}{}{Arroyo}\n"));
}

// Pipes, devices and archives past the reading's bound for indexes: the
// reading ends, says what it left out, and reads nothing in their place
// that the game would not read. Each reading runs in a child, which a read
// that waits for ever blocks instead of the test.
void TestFileChain::hostileFilesEndTheReading_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QStringList>("problems");
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<QString>("mapsTxt");

    // Both builds expect the same sources here. In the mods_order.txt rows mods/a.dat exists, yet
    // no mod is expected: an unreadable order file leaves mods out and is reported.
    const QStringList stock{ "data", "critter.dat", "master.dat", "." };
    const QStringList sfall{ "data", "critter.dat", "master.dat", "." };
    const QString notPlain("NotPlainFile file=data/data/maps.txt");
    const QString modsOrder("ModsOrderUnreadable file=mods/mods_order.txt read=NotPlainFile");
    QTest::newRow("sfall: mods_order.txt is a pipe nobody writes to")
      << Build::Sfall << "mods_order.txt pipe" << QStringList{ modsOrder } << sfall << "master.dat";
    QTest::newRow("sfall: mods_order.txt is a pipe held open")
      << Build::Sfall << "mods_order.txt held pipe" << QStringList{ modsOrder } << sfall
      << "master.dat";
    // The loose copy comes first for sfall: the engine would open the pipe,
    // so master.dat's copy is not read instead.
    QTest::newRow("sfall: the loose maps.txt is a pipe nobody writes to")
      << Build::Sfall << "maps.txt pipe" << QStringList() << sfall << notPlain;
    QTest::newRow("sfall: the loose maps.txt is a pipe held open")
      << Build::Sfall << "maps.txt held pipe" << QStringList() << sfall << notPlain;
    // The loose copy is a link to a device; the read reports NotPlainFile and does not fall back
    // to master.dat.
    QTest::newRow("stock: the loose maps.txt is a link to /dev/zero")
      << Build::Stock << "maps.txt to /dev/zero" << QStringList() << stock << notPlain;
    QTest::newRow("stock: patch000.dat is a pipe held open")
      << Build::Stock << "patch000.dat held pipe"
      << QStringList{ "NeitherFileNorFolder file=patch000.dat" } << stock << "master.dat";
    // master.dat is dropped from the sources, and since it held the only copy of maps.txt, the
    // read reports NotInChain.
    QTest::newRow("CE: master.dat is a link to /dev/zero")
      << Build::CommunityEdition << "master.dat to /dev/zero"
      << QStringList{ "NeitherFileNorFolder file=master.dat" }
      << QStringList{ "data", "critter.dat", "." } << "NotInChain file=data\\maps.txt";

    // Archives whose indexes together pass the reading's bound: those that
    // fit are read in the engine's order, the one that does not is left
    // out, and a smaller one after it still fits.
    const qint64 each = DatArchive::maxIndexBytes - (qint64(1) << 20);
    const qint64 fit = DatArchive::maxIndexBytesPerReading / each;
    QStringList patches;
    for (qint64 n = fit; n > 0; --n)
        patches.append(QString::asprintf("patch%03lld.dat", n));
    QTest::newRow("CE: indexes together past the reading's bound")
      << Build::CommunityEdition << "indexes"
      << QStringList{ QStringLiteral("ArchiveIndexOverBudget file=patch000.dat number=%1 "
                                     "total=%2 limit=%3")
                        .arg(each)
                        .arg(DatArchive::maxIndexBytesPerReading - fit * each)
                        .arg(DatArchive::maxIndexBytesPerReading) }
      << patches + QStringList{ "data", "critter.dat", "master.dat", "." } << "master.dat";
}

void TestFileChain::hostileFilesEndTheReading()
{
    QFETCH(Build, build);
    QFETCH(QString, fault);
    QFETCH(QStringList, problems);
    QFETCH(QStringList, sources);
    QFETCH(QString, mapsTxt);

    FixtureGame game(build);
    game.writeDat("critter.dat", DatWriter());
    // master.dat is either the device link or an archive whose maps.txt reads "master.dat", the
    // text the fallback rows expect.
    if (fault == u"master.dat to /dev/zero")
        QVERIFY(QFile::link("/dev/zero", game.path("master.dat")));
    else
        place(game, "master.dat");
    std::unique_ptr<NamedPipe> pipe;
    // The fault's prefix picks the pipe's path; "patch000.dat held pipe" takes the last branch.
    const QString pipePath = fault.startsWith(u"mods_order.txt") ? "mods/mods_order.txt"
                             : fault.startsWith(u"maps.txt")     ? "data/data/maps.txt"
                                                                 : "patch000.dat";
    if (fault.startsWith(u"mods_order.txt"))
        place(game, "mods/a.dat");
    if (fault.endsWith(u"pipe")) {
        // The pipe's folder, e.g. mods or data/data, must exist before the pipe can be made in it.
        game.mkdir(QFileInfo(pipePath).path());
        pipe =
          std::make_unique<NamedPipe>(game.path(pipePath),
                                      fault.endsWith(u"held pipe") ? NamedPipe::Ends::HeldByTheTest
                                                                   : NamedPipe::Ends::NoWriter);
        QVERIFY(pipe->isReady());
    } else if (fault == u"maps.txt to /dev/zero") {
        game.mkdir("data/data");
        QVERIFY(QFile::link("/dev/zero", game.path("data/data/maps.txt")));
    } else if (fault == u"indexes") {
        const qint64 each = DatArchive::maxIndexBytes - (qint64(1) << 20);
        // The loop writes fit + 1 archives, from patch<fit> down to patch000, one more than the
        // budget holds.
        for (qint64 n = DatArchive::maxIndexBytesPerReading / each; n >= 0; --n)
            QVERIFY(writeEmptyIndex(game.path(QString::asprintf("patch%03lld.dat", n)), each));
    }

    // The lambda runs in the child and returns three strings: the build problems joined by
    // newlines, the source names joined by '|', and the text of maps.txt or the facts of why it
    // could not be read.
    ForkedRead reading([&] {
        QList<GameProblem> found;
        const FileChain chain = chainOf(game, &found);
        QStringList names;
        for (const ChainSource& source : chain.sources())
            names.append(source.displayName);
        GameProblem problem;
        const std::optional<QByteArray> bytes = chain.read(u"data\\maps.txt", 1 << 20, &problem);
        return QStringList{ factsOf(found).join(u'\n'),
                            names.join(u'|'),
                            bytes ? QString::fromLatin1(*bytes) : factsOf(problem) };
    });
    QVERIFY2(reading.finishedWithin(30000), "still reading after 30 s");
    QVERIFY(reading.exitedCleanly());
    const QStringList result = reading.result();
    QCOMPARE(result.size(), 3);
    QCOMPARE(result[0], problems.join(u'\n'));
    QCOMPARE(result[1], sources.join(u'|'));
    QCOMPARE(result[2], mapsTxt);
    // Nothing was taken out of the pipe.
    if (pipe && pipe->isHeld())
        QCOMPARE(pipe->left(), NamedPipe::written());
}

// fallout2.cfg and ddraw.ini: never opened when they are no plain file, and
// read up to a bound, counted as they are read.
void TestFileChain::settingsFilesWithinBounds_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QStringList>("problems");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("patchTemplate");

    // 4 << 20 is 4 MiB, 4194304 bytes, the size that the over-the-bound row passes by one byte.
    const qint64 bound = qint64(4) << 20;
    // ddraw.ini is skipped, so the template falls back to patch%03d.dat while fallout2.cfg still
    // gives german.
    QTest::newRow("ddraw.ini is a pipe nobody writes to")
      << "ddraw.ini pipe" << QStringList{ "NotPlainFile file=ddraw.ini" } << "german"
      << "patch%03d.dat";
    QTest::newRow("ddraw.ini is a pipe held open")
      << "ddraw.ini held pipe" << QStringList{ "NotPlainFile file=ddraw.ini" } << "german"
      << "patch%03d.dat";
    // An unopened fallout2.cfg leaves the language at english; ddraw.ini is still read, giving
    // mine%03d.dat.
    QTest::newRow("fallout2.cfg is a link to /dev/zero")
      << "fallout2.cfg to /dev/zero" << QStringList{ "NotPlainFile file=fallout2.cfg" } << "english"
      << "mine%03d.dat";
    QTest::newRow("fallout2.cfg exactly at the bound")
      << "fallout2.cfg at the bound" << QStringList() << "german"
      << "mine%03d.dat";
    // Its first 4 MiB end before the language's last letter.
    QTest::newRow("fallout2.cfg one byte over the bound")
      << "fallout2.cfg over the bound"
      << QStringList{ QStringLiteral("SettingsTooLong file=fallout2.cfg limit=%1").arg(bound) }
      << "germa"
      << "mine%03d.dat";
}

void TestFileChain::settingsFilesWithinBounds()
{
    QFETCH(QString, fault);
    QFETCH(QStringList, problems);
    QFETCH(QString, language);
    QFETCH(QString, patchTemplate);

    FixtureGame game(Build::Sfall);
    game.writeEmptyArchives();
    const QByteArray ini("[Misc]\nPatchFile=mine%03d.dat\n");
    const QByteArray cfg("[system]\nlanguage=german\n");
    std::unique_ptr<NamedPipe> pipe;
    if (fault.startsWith(u"ddraw.ini")) {
        // Removes any ddraw.ini the fixture already holds so the pipe can be made at that path.
        QFile::remove(game.path("ddraw.ini"));
        pipe =
          std::make_unique<NamedPipe>(game.path("ddraw.ini"),
                                      fault.endsWith(u"held pipe") ? NamedPipe::Ends::HeldByTheTest
                                                                   : NamedPipe::Ends::NoWriter);
        QVERIFY(pipe->isReady());
        game.write("fallout2.cfg", cfg);
    } else {
        game.write("ddraw.ini", ini);
    }
    if (fault == u"fallout2.cfg to /dev/zero") {
        QVERIFY(QFile::link("/dev/zero", game.path("fallout2.cfg")));
    } else if (fault.startsWith(u"fallout2.cfg")) {
        // Comment lines fill the file up to the bound (or one byte past it);
        // the language comes last, without a line end.
        const qint64 size = (qint64(4) << 20) + (fault.endsWith(u"over the bound") ? 1 : 0);
        const QByteArray last("language=german");
        QByteArray text("[system]\n");
        while (size - last.size() - text.size() > 200)
            text += ';' + QByteArray(198, 'x') + '\n';
        const qint64 rest = size - last.size() - text.size();
        // The last comment line needs at least its ';' and '\n'.
        QVERIFY(rest >= 2);
        text += ';' + QByteArray(rest - 2, 'x') + '\n' + last;
        QCOMPARE(text.size(), size);
        game.write("fallout2.cfg", text);
    }

    ForkedRead reading([&] {
        // A plain paths object is enough here, as no chain is built that would need to share it.
        const CaseInsensitivePaths paths;
        const EngineBuild build = detectEngineBuild(game.path(), paths);
        const GameSettings settings = readGameSettings(game.path(), build, paths);
        return QStringList{ factsOf(settings.problems).join(u'\n'),
                            settings.language,
                            settings.patchTemplate };
    });
    QVERIFY2(reading.finishedWithin(30000), "still reading after 30 s");
    QVERIFY(reading.exitedCleanly());
    QCOMPARE(reading.result(), (QStringList{ problems.join(u'\n'), language, patchTemplate }));
    if (pipe && pipe->isHeld())
        QCOMPARE(pipe->left(), NamedPipe::written());
}

// Builds a main with a QCoreApplication that runs the slots. The .moc include is needed because
// the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestFileChain)
#include "tst_filechain.moc"
