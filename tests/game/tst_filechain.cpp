#include "caseinsensitivepaths.h"
#include "filechain.h"
#include "fixturegame.h"

#include <QTest>

using Build = FixtureGame::Build;
Q_DECLARE_METATYPE(FixtureGame::Build)

class TestFileChain : public QObject
{
    Q_OBJECT

  private slots:
    void firstSourceWins_data();
    void firstSourceWins();
    void sourcesInBuildOrder_data();
    void sourcesInBuildOrder();
    void patchArchivesByNumber_data();
    void patchArchivesByNumber();
    void looseFilesIgnoreCase();
    void communityEditionUnpacksGzippedLooseFiles();
};

namespace {

FileChain chainOf(const FixtureGame& game, QStringList* problems = nullptr)
{
    auto paths = std::make_shared<CaseInsensitivePaths>();
    const EngineBuild build = detectEngineBuild(game.path(), *paths);
    const GameSettings settings = readGameSettings(game.path(), build, *paths);
    return FileChain::build(game.path(), build, settings, paths, problems);
}

// Puts a copy of data\maps.txt whose text is `where` into that source.
void place(FixtureGame& game, const QString& where)
{
    const QByteArray text = where.toLatin1();
    if (where == u"loose") {
        game.write("data/data/maps.txt", text);
    } else if (where == u"game folder") {
        game.write("data/maps.txt", text);
    } else if (where.startsWith(u"mods/") && where.endsWith(u"/")) {
        game.write(where + "data/maps.txt", text); // a mod folder
    } else {
        DatWriter dat;
        dat.add("data\\maps.txt", text);
        game.writeDat(where, dat);
    }
}

} // namespace

// Which copy of one file the engine reads, when several sources hold it.
void TestFileChain::firstSourceWins_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<QStringList>("copies");
    QTest::addColumn<QString>("winner");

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
    QString problem;
    const auto bytes = chain.read(u"data\\maps.txt", 1 << 20, &problem);
    QVERIFY2(bytes.has_value(), qPrintable(problem));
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

    const QByteArray moved("[system]\nmaster_dat=dats\\master.dat\nmaster_patches=MyData\\\n"
                           "critter_patches=data\n");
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
    for (const char* dat : { "patch000.dat",
                             "mypatch001.dat",
                             "critter.dat",
                             "f2_res.dat",
                             "sfall.dat",
                             "extra.dat",
                             "mods/a.dat",
                             "mods/b.dat" })
        game.writeDat(dat, empty);
    game.writeDat(cfg.isEmpty() ? "master.dat" : "dats/master.dat", empty);
    game.mkdir("mods/folder");
    game.mkdir("data");
    if (!cfg.isEmpty()) {
        game.write("fallout2.cfg", cfg);
        game.mkdir("mydata");
    }
    if (!ddrawIni.isEmpty())
        game.write("ddraw.ini", ddrawIni);
    if (!modsOrder.isEmpty())
        game.write("mods/mods_order.txt", modsOrder);

    QStringList problems;
    const FileChain chain = chainOf(game, &problems);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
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

    const QStringList numbered{ "PATCH002.DAT",  "patch001.dat",  "patch000.dat",
                                "patch1000.dat", "xpatch004.dat", "patch006.dat.bak",
                                "patch08.dat",   "Patch998.dat" };
    QTest::newRow("stock: even numbers, any case")
      << Build::Stock << QByteArray() << numbered
      << QStringList{ "patch998.dat", "patch002.dat", "patch000.dat" };
    QTest::newRow("CE: every number below 1000")
      << Build::CommunityEdition << QByteArray() << numbered
      << QStringList{ "patch998.dat", "patch002.dat", "patch001.dat", "patch000.dat" };
    QTest::newRow("sfall: below NumberPatchLoop, no padding")
      << Build::Sfall << QByteArray("[Misc]\nNumberPatchLoop=12\nPatchFile=p%d.dat\n")
      << QStringList{ "p12.dat", "p11.dat", "P10.DAT", "p9.dat", "p09.dat", "p-1.dat" }
      << QStringList{ "p11.dat", "p10.dat", "p9.dat" };
    QTest::newRow("CE: digits before the number")
      << Build::CommunityEdition << QByteArray("[Misc]\nPatchFile=p1%03d.dat\n")
      << QStringList{ "p1005.dat", "p1000.dat", "p15.dat", "p11000.dat" }
      << QStringList{ "p1005.dat", "p1000.dat" };
    QTest::newRow("CE: padded with spaces")
      << Build::CommunityEdition << QByteArray("[Misc]\nPatchFile=patch%3d.dat\n")
      << QStringList{ "patch  7.dat", "patch007.dat", "patch 12.dat" }
      << QStringList{ "patch 12.dat", "patch  7.dat" };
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
        if (source.role == u"patch")
            names.append(source.displayName);
    }
    QCOMPARE(names, patches);
}

void TestFileChain::looseFilesIgnoreCase()
{
    FixtureGame game(Build::CommunityEdition);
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
    QCOMPARE(chain.describe(*found), QString("DATA/Data/MAPS.TXT"));
    const auto inArchive = chain.find(u"maps\\newmap.map");
    QVERIFY(inArchive.has_value());
    QCOMPARE(chain.describe(*inArchive), QString("MAPS\\NEWMAP.MAP in master.dat"));
    QCOMPARE(chain.fileNames(u"maps", u".map"), (QList<QByteArray>{ "artemple", "newmap" }));
}

void TestFileChain::communityEditionUnpacksGzippedLooseFiles()
{
    // gzip of "[Map 000]\n", made by Python's gzip.compress with mtime 0.
    const QByteArray gzipped =
      QByteArray::fromHex("1f8b08000000000002038bf64d2c5030303088e5020011eb87e00a000000");
    for (Build build : { Build::CommunityEdition, Build::Stock }) {
        FixtureGame game(build);
        game.write("data/data/maps.txt", gzipped);
        const auto bytes = chainOf(game).read(u"data\\maps.txt", 1 << 20);
        QVERIFY(bytes.has_value());
        QCOMPARE(*bytes, build == Build::CommunityEdition ? QByteArray("[Map 000]\n") : gzipped);
    }
}

QTEST_GUILESS_MAIN(TestFileChain)
#include "tst_filechain.moc"
