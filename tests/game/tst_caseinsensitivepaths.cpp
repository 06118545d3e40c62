/*
 * Tests CaseInsensitivePaths::resolve, which takes a path written in any ASCII case, with either
 * slash, doubled or trailing separators and dot or dot-dot components, and returns the real path
 * under a base folder, or a null string when nothing matches. The data-driven rows all share one
 * temporary game folder that initTestCase fills once. The other slots build their own folders to
 * check two things: which spelling wins when names differ only in case, and how a dangling link is
 * reported.
 */
#include "caseinsensitivepaths.h"
#include "gametree.h"

#include <QTemporaryDir>
#include <QTest>

class TestCaseInsensitivePaths : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void resolves_data();
    void resolves();
    void resolvesAbsolutePaths();
    void firstInFolderOrderWins();
    void namesBrokenLinks();

  private:
    // Shared by every row of resolves(), so no slot may change its contents.
    QTemporaryDir m_game;
};

void TestCaseInsensitivePaths::initTestCase()
{
    QVERIFY(m_game.isValid());
    // The mixed capitals make the real names differ from most of the asked spellings; writeFile
    // must create the missing folders for these writes to pass.
    for (const char* path : { "Data/Maps/ARTEMPLE.MAP",
                              "Data/Maps/arcaves.map",
                              "Data/maps.txt",
                              "sound/music/07desert.acm",
                              "text/caf\xc3\xa9.msg" })
        QVERIFY(writeFile(m_game.filePath(QString::fromUtf8(path)), "x"));
}

// A path below the game folder and the real path it names ("" for none).
void TestCaseInsensitivePaths::resolves_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("expected");

    QTest::newRow("as written") << "Data/maps.txt"
                                << "Data/maps.txt";
    QTest::newRow("other case, backslashes") << "DATA\\MAPS\\artemple.map"
                                             << "Data/Maps/ARTEMPLE.MAP";
    QTest::newRow("doubled and trailing separators") << "data//maps\\\\ArCaves.map\\"
                                                     << "Data/Maps/arcaves.map";
    // Components apply in order: "." is skipped, "data" matches Data, "maps" matches Maps, ".."
    // backs out to Data, and "MAPS.TXT" then matches maps.txt there.
    QTest::newRow("dot and dot-dot") << "./data/maps/../MAPS.TXT"
                                     << "Data/maps.txt";
    QTest::newRow("folder") << "SOUND/Music"
                            << "sound/music";
    QTest::newRow("missing file") << "data/maps/newmap.map"
                                  << "";
    QTest::newRow("missing folder") << "data/nothere/maps.txt"
                                    << "";
    QTest::newRow("a file is no folder") << "data/maps.txt/x"
                                         << "";
    QTest::newRow("name longer than the real one") << "data/maps.txt2"
                                                   << "";
    // Case folding is ASCII only, so the upper-case form of the non-ASCII letter matches nothing.
    QTest::newRow("non-ASCII letters keep their case")
      << QString::fromUtf8("TEXT/CAF\xc3\x89.msg") << "";
    QTest::newRow("non-ASCII letters as written")
      << QString::fromUtf8("TEXT/CAF\xc3\xa9.msg") << QString::fromUtf8("text/caf\xc3\xa9.msg");
    // Sixty-two "./" plus "data" and "maps.txt" make 64 components, the most resolve accepts; one
    // more "./" makes 65 and gives a null result.
    QTest::newRow("64 components") << QString("./").repeated(62) + "data/maps.txt"
                                   << "Data/maps.txt";
    QTest::newRow("65 components are too many") << QString("./").repeated(63) + "data/maps.txt"
                                                << "";
}

void TestCaseInsensitivePaths::resolves()
{
    QFETCH(QString, relative);
    QFETCH(QString, expected);

    const CaseInsensitivePaths paths;
    const QString found = paths.resolve(m_game.path(), relative);
    // An empty expected means resolve must return a null QString; otherwise the real path joined
    // to the game folder.
    QCOMPARE(found, expected.isEmpty() ? QString() : m_game.filePath(expected));
}

// An absolute path is matched the same way from the root, whatever the base.
void TestCaseInsensitivePaths::resolvesAbsolutePaths()
{
    const CaseInsensitivePaths paths;
    // The base "/nowhere" does not exist, so a match here shows the absolute path was walked from
    // the root.
    QCOMPARE(paths.resolve(QStringLiteral("/nowhere"), m_game.path() + "/DATA\\maps\\ArCaves.MAP"),
             m_game.filePath("Data/Maps/arcaves.map"));
    QCOMPARE(paths.resolve(QStringLiteral("/nowhere"), m_game.path() + "/data/maps/newmap.map"),
             QString());
}

// Names that differ in case only: the first the folder lists wins, whether
// the folder was listed before or not.
void TestCaseInsensitivePaths::firstInFolderOrderWins()
{
    QTemporaryDir folder;
    const QStringList spellings{ "maps.txt", "MAPS.TXT", "Maps.txt", "mAPS.TXT", "other.txt" };
    for (const QString& name : spellings)
        QVERIFY(writeFile(folder.filePath(name), name.toLatin1()));
    for (bool listedFirst : { false, true }) {
        const CaseInsensitivePaths paths;
        // Listing through the same object first, or only through another one, covers both a folder
        // already listed by paths and one it meets for the first time.
        QStringList listed = listedFirst ? paths.entries(folder.path())
                                         : CaseInsensitivePaths().entries(folder.path());
        QCOMPARE(listed.size(), spellings.size());
        // Dropping other.txt leaves the four spellings in folder order, so listed.first() is the
        // one every spelling must resolve to.
        listed.removeOne("other.txt");
        for (const QString& asked : spellings.first(4)) {
            QCOMPARE(paths.resolve(folder.path(), asked), folder.filePath(listed.first()));
        }
    }
}

// A link that points nowhere is listed but not found; the caller is told why.
void TestCaseInsensitivePaths::namesBrokenLinks()
{
    QTemporaryDir folder;
    // The link's target is never created, so the link dangles.
    QVERIFY(QFile::link(folder.filePath("nowhere"), folder.filePath("Patch000.dat")));
    QVERIFY(writeFile(folder.filePath("master.dat"), "x"));
    const CaseInsensitivePaths paths;
    bool brokenLink = false;
    // The only case-insensitive match is the dangling link, so the result is null and the flag is
    // set.
    QCOMPARE(paths.resolve(folder.path(), u"patch000.DAT", &brokenLink), QString());
    QVERIFY(brokenLink);
    QCOMPARE(paths.resolve(folder.path(), u"MASTER.dat", &brokenLink),
             folder.filePath("master.dat"));
    // The flag goes back to false on a later call, so resolve sets it on every call, not only on
    // failure.
    QVERIFY(!brokenLink);
    QCOMPARE(paths.resolve(folder.path(), u"critter.dat", &brokenLink), QString());
    QVERIFY(!brokenLink);
}

QTEST_GUILESS_MAIN(TestCaseInsensitivePaths)
#include "tst_caseinsensitivepaths.moc"
