// The command line as a modder's script runs it: the built program started as
// a process, without a display, on fixture games the test makes.
#include "addtargets.h"
#include "fixturegame.h"
#include "gamejournal.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

// The program under test, its path fixed when the tests are built; each run() starts it as a
// separate process.
const char* const program = KESTRELMARK_PROGRAM;

// What one run of the program left behind. Status is its exit code, or -1 when it crashed or did
// not end within run()'s minute; out and err hold everything it wrote to standard output and
// standard error.
struct Run
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// A map file's 44-byte header: version 20, the name, and flags saying which
// levels are absent (2, 4, 8 for levels 0, 1, 2).
QByteArray mapHeader(const QByteArray& name, quint32 flags = 0)
{
    // Bytes 0-3 hold the version and bytes 40-43 the flags, both big-endian. The name with ".map"
    // starts at byte 4, so "map000.map" takes bytes 4-13 and the rest stay zero. A name has the 36
    // bytes from 4 to 39.
    QByteArray header(44, '\0');
    qToBigEndian<qint32>(20, header.data());
    const QByteArray file = name + ".map";
    std::copy(file.cbegin(), file.cend(), header.begin() + 4);
    qToBigEndian<quint32>(flags, header.data() + 40);
    return header;
}

// Maps 000 .. count-1, six lines each: header, lookup_name, map_name, music,
// saved and a blank line.
QByteArray mapsText(int count)
{
    QByteArray text;
    for (int n = 0; n < count; ++n)
        text += QString::asprintf("[Map %03d]\nlookup_name=Map %03d\nmap_name=map%03d\n"
                                  "music=01hub\nsaved=yes\n\n",
                                  n,
                                  n,
                                  n)
                  .toLatin1();
    return text;
}

// Areas 00 .. count-1, eight lines each, area N entering map N mod `maps`.
QByteArray cityText(int count, int maps = 3)
{
    QByteArray text;
    for (int n = 0; n < count; ++n)
        text += QString::asprintf("[Area %02d]\narea_name=Area %02d\nworld_pos=%d,%d\n"
                                  "start_state=On\nsize=Small\ntownmap_art_idx=-1\n"
                                  "entrance_0=On,1,1,Map %03d,-1,-1,0\n\n",
                                  n,
                                  n,
                                  10 * n,
                                  5 * n,
                                  n % maps)
                  .toLatin1();
    return text;
}

// A label for each area and a name for each of the three levels of each map.
QByteArray messagesText(int areas, int maps)
{
    QByteArray text = "# Map names and labels\n";
    for (int n = 0; n < maps; ++n)
        for (int level = 0; level < 3; ++level)
            text += QString::asprintf("{%d}{}{Map %d level %d}\n", 200 + 3 * n + level, n, level)
                      .toLatin1();
    for (int n = 0; n < areas; ++n)
        text += QString::asprintf("{%d}{}{Area %d}\n", 1500 + n, n).toLatin1();
    return text;
}

// Only line breaks are counted, so a last line without one is not. The rows add 1 or more to this
// count to get the line numbers of sections they append.
int lineCount(const QByteArray& text)
{
    return int(text.count('\n'));
}

// A game with loose world data, every map in a town, every level named.
void makeGame(FixtureGame& game,
              const QByteArray& maps,
              const QByteArray& city,
              const QByteArray& messages)
{
    // The world data is written loose under data/. map.msg is written only for a non-null
    // `messages`, so passing QByteArray() leaves the game without one.
    game.write("data/data/maps.txt", maps);
    game.write("data/data/city.txt", city);
    if (!messages.isNull())
        game.write("data/text/english/game/map.msg", messages);
    // The files map000 to map009 exist whatever maps.txt names, so only a map_name such as
    // "nofile" or "damaged" lacks its file or spoils it. newmap.map and the 01hub track serve the
    // add tests and the music=01hub lines.
    for (int n = 0; n < 10; ++n) {
        const QByteArray name = QString::asprintf("map%03d", n).toLatin1();
        game.write("data/maps/" + QString::fromLatin1(name) + ".map", mapHeader(name));
    }
    game.write("data/maps/newmap.map", mapHeader("newmap"));
    game.write("sound/music/01hub.acm", "ACM");
}

// Each process gets the test's home, with its settings, data and cache folders all under it, so a
// run neither reads nor writes the user's own. English messages and a UTF-8 C locale keep the
// words the tests look for, such as "warning:" and "interrupted", the same on every machine.
QProcessEnvironment environment(const QString& home)
{
    // No display: the command line must not need one.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With these removed, a command that reached for a display would not find one.
    for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        env.remove(QString::fromLatin1(name));
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/config");
    env.insert("XDG_DATA_HOME", home + "/share");
    env.insert("XDG_CACHE_HOME", home + "/cache");
    env.insert("LANGUAGE", "en");
    env.insert("LC_ALL", "C.UTF-8");
    return env;
}

// An empty `in` keeps the test's own working folder. exitStatuses passes a folder here to check
// how the program finds the game from where it is started.
Run run(const QStringList& arguments, const QString& home, const QString& in = QString())
{
    QProcess process;
    process.setProcessEnvironment(environment(home));
    if (!in.isEmpty())
        process.setWorkingDirectory(in);
    process.start(QString::fromLocal8Bit(program), arguments);
    Run result;
    // A run still going after a minute is killed and reported as status -1 with nothing read. A
    // hung program then fails the comparison instead of stalling the suite.
    if (!process.waitForFinished(60000)) {
        process.kill();
        return result;
    }
    // A crash also reads as -1, a status the tests never expect: the program's own statuses are 0,
    // 1 and 2.
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

// One finding of check --json, as the tests compare it: the file as the program names it, its line
// (0 for a finding about the whole file, such as a missing map.msg), its kind, and its severity
// ("fails", "differs" or "note").
struct Finding
{
    QString file;
    int line = 0;
    QString kind;
    QString severity;
};

QList<Finding> findingsOf(const QByteArray& jsonLines)
{
    QList<Finding> findings;
    for (const QByteArray& line : jsonLines.split('\n')) {
        if (line.isEmpty())
            continue;
        const QJsonObject object = QJsonDocument::fromJson(line).object();
        findings.append({ object["file"].toString(),
                          object["line"].toInt(),
                          object["kind"].toString(),
                          object["severity"].toString() });
    }
    return findings;
}

// Every file and folder below `root`: its path, size, time of change and
// the checksum of its bytes.
QStringList snapshot(const QString& root)
{
    QStringList entries;
    // Hidden and system entries count too, so nothing a run leaves behind goes unseen; the dot
    // entries are left out.
    QDirIterator it(root,
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        // The time of change shows a file rewritten with the same bytes, and the checksum shows
        // one changed within the same millisecond.
        QString entry = QDir(root).relativeFilePath(info.filePath()) + u' ' +
                        QString::number(info.size()) + u' ' +
                        QString::number(info.lastModified().toMSecsSinceEpoch());
        // Folders get no checksum. A file that cannot be opened is listed without one.
        if (info.isFile()) {
            QFile file(info.filePath());
            if (file.open(QIODevice::ReadOnly))
                entry +=
                  u' ' +
                  QString::fromLatin1(
                    QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex());
        }
        entries.append(entry);
    }
    // Sorted, so the order in which the folder is walked does not matter to the comparison.
    entries.sort();
    return entries;
}

// Returns an empty array when the file cannot be opened, so a comparison with expected contents
// fails rather than the test stopping here.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each slot starts the built program on a fixture game. It judges the program only by its exit
// status, its output and the files it leaves.
class CommandLineTest : public QObject
{
    Q_OBJECT

  private slots:
    // Every run uses m_home as its home. It is made once with the test object and shared by all
    // slots.
    void init() { QVERIFY(m_home.isValid()); }

    void findingOfEachKind_data();
    void findingOfEachKind();
    void levelsOfAMapWhoseHeaderCannotBeRead();
    void cleanGameHasNoFinding_data();
    void cleanGameHasNoFinding();
    void exitStatuses();
    void checkWritesNothing();
    void checkOnReadOnlyCopy();
    void archiveFileIsNamedWithItsEntry();
    void addAndUndo();
    void addRefusesControlCharacters();
    void withoutYesAnInterruptedAddIsLeftAsItIs();
    void addWritesInTheGamesCodePage();
    void helpAndVersion();

  private:
    QTemporaryDir m_home;
};

using Build = FixtureGame::Build;
// Lets the data functions carry FixtureGame::Build in a column.
Q_DECLARE_METATYPE(FixtureGame::Build)

void CommandLineTest::findingOfEachKind_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<QByteArray>("maps");
    QTest::addColumn<QByteArray>("city");
    QTest::addColumn<QByteArray>("messages");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("severity");
    QTest::addColumn<bool>("found"); // false: the build reads it as written

    // The base game has 3 maps, 49 labelled areas and names for all 9 levels;
    // cleanGameHasNoFinding shows it has no finding. Each row adds or changes one thing in it.
    const QByteArray maps = mapsText(3);
    const QByteArray city = cityText(49);
    const QByteArray messages = messagesText(49, 3);
    const int mapsEnd = lineCount(maps); // appended lines start after it
    // cityEnd is 49 x 8 = 392.
    const int cityEnd = lineCount(city);
    const QString mapsTxt = "data/data/maps.txt";
    const QString cityTxt = "data/data/city.txt";
    const QString mapMsg = "data/text/english/game/map.msg";
    // A fourth map, in area 05 so that it has a town.
    auto map3 = [&](const QByteArray& lines) { return maps + "[Map 003]\n" + lines; };
    // A second [Area 05] section gives area 5 an entrance to Map 003. Rows that pair map3 with it
    // avoid map-in-no-town; rows that pair map3 with plain `city` leave Map 003 in no town.
    const QByteArray cityWith3 = city + "[Area 05]\nentrance_1=On,1,1,Map 003,-1,-1,0\n";

    // The appended header is line cityEnd + 1, so the entrance is line cityEnd + 2 = 394.
    QTest::newRow("entrance names no map")
      << Build::Stock << maps << city + "[Area 05]\nentrance_1=On,1,1,Nowhere,-1,-1,0\n"
      << messages << cityTxt << cityEnd + 2 << "entrance-names-no-map"
      << "fails" << true;
    // Area 5 already has entrance_0 and now gets entrance_2, with no entrance_1 between them.
    QTest::newRow("entrance after a gap")
      << Build::Stock << maps << city + "[Area 05]\nentrance_2=On,1,1,Map 001,-1,-1,0\n"
      << messages << cityTxt << cityEnd + 2 << "entrance-after-gap"
      << "fails" << true;
    // Counting from entrance_0, entrance_10 is an eleventh entrance.
    QTest::newRow("entrance past the tenth")
      << Build::Stock << maps << city + "[Area 05]\nentrance_10=On,1,1,Map 001,-1,-1,0\n"
      << messages << cityTxt << cityEnd + 2 << "entrance-past-limit"
      << "fails" << true;
    // Maps 000-002 are followed by 004, and nothing names 003. The finding points at the header
    // past the gap, line mapsEnd + 1 = 19.
    QTest::newRow("map past the first gap")
      << Build::Stock << maps + "[Map 004]\nlookup_name=Far\nmap_name=map004\n"
      << city << messages << mapsTxt << mapsEnd + 1 << "map-unreached"
      << "fails" << true;
    // Without its zeros, "[Map 3]" is reported with the same kind as a map past a gap.
    QTest::newRow("map section without its zeros")
      << Build::Stock << maps + "[Map 3]\nlookup_name=Short\nmap_name=map003\n"
      << city << messages << mapsTxt << mapsEnd + 1 << "map-unreached"
      << "fails" << true;
    // cityText(50) cut at city's size is just area 49's section, the 50th area, whose header is
    // line cityEnd + 1.
    QTest::newRow("50th area on a 49-area build")
      << Build::Stock << maps << city + cityText(50).sliced(city.size()) << messages << cityTxt
      << cityEnd + 1 << "area-count"
      << "fails" << true;
    // The same 50th area, with its label in messagesText(50, 3), draws no area-count finding on
    // Build::Sfall.
    QTest::newRow("50th area on sfall")
      << Build::Sfall << maps << city + cityText(50).sliced(city.size()) << messagesText(50, 3)
      << cityTxt << cityEnd + 1 << "area-count"
      << "fails" << false;
    // cityText(52) cut at cityText(51)'s size is area 51 alone, which leaves areas 49 and 50 out.
    QTest::newRow("area past the first gap")
      << Build::Sfall << maps << city + cityText(52).sliced(cityText(51).size()) << messages
      << cityTxt << cityEnd + 1 << "area-unreached"
      << "fails" << true;
    // "MAP 001" differs from map 1's "Map 001" only in case, and is still reported as the same
    // name used twice.
    QTest::newRow("lookup name twice")
      << Build::Stock << map3("lookup_name=MAP 001\nmap_name=map003\n") << city << messages
      << mapsTxt << mapsEnd + 2 << "lookup-name-twice"
      << "differs" << true;
    QTest::newRow("lookup name of 40 bytes")
      << Build::Stock << map3("lookup_name=" + QByteArray(40, 'n') + "\nmap_name=map003\n")
      << cityWith3 << messages << mapsTxt << mapsEnd + 2 << "lookup-name-long"
      << "fails" << true;
    // Map 003 is paired with the plain `city`, whose areas enter only maps 000-002. The finding is
    // on Map 003's header.
    QTest::newRow("map in no town")
      << Build::Stock << map3("lookup_name=Lonely\nmap_name=map003\n") << city << messages
      << mapsTxt << mapsEnd + 1 << "map-in-no-town"
      << "note" << true;
    QTest::newRow("level without a name")
      << Build::Stock << maps << city
      << QByteArray(messages).replace("{205}{}{Map 1 level 2}\n", "") << mapsTxt << 7
      << "level-without-name"
      << "note" << true;
    QTest::newRow("level with an empty name")
      << Build::Stock << maps << city
      << QByteArray(messages).replace("{205}{}{Map 1 level 2}", "{205}{}{}") << mapsTxt << 7
      << "level-without-name"
      << "note" << true;
    QTest::newRow("level name that is an area's label")
      << Build::Stock << mapsText(435) << city << messages << mapsTxt << 433 * 6 + 1
      << "level-name-is-label"
      << "differs" << true;
    QTest::newRow("area without a label")
      << Build::Stock << maps << city << QByteArray(messages).replace("{1507}{}{Area 7}\n", "")
      << cityTxt << 7 * 8 + 1 << "area-without-label"
      << "note" << true;
    // makeGame writes only map000-map009 and newmap, so "nofile" has no file. The finding is on
    // the map_name line, mapsEnd + 3.
    QTest::newRow("map file no source holds")
      << Build::Stock << map3("lookup_name=Map 003\nmap_name=nofile\n") << cityWith3 << messages
      << mapsTxt << mapsEnd + 3 << "map-file-missing"
      << "note" << true;
    // The finding is on the music line, mapsEnd + 4.
    QTest::newRow("track no source holds")
      << Build::Stock << map3("lookup_name=Map 003\nmap_name=map003\nmusic=nosuch\n") << cityWith3
      << messages << mapsTxt << mapsEnd + 4 << "track-missing"
      << "note" << true;
    QTest::newRow("automap limit") << Build::Stock << mapsText(161) << city << messages << mapsTxt
                                   << 160 * 6 + 1 << "automap-limit"
                                   << "differs" << true;
    QTest::newRow("automap limit on sfall") << Build::Sfall << mapsText(161) << city << messages
                                            << mapsTxt << 160 * 6 + 1 << "automap-limit"
                                            << "note" << true;
    // The 250 spaces push "saved=no" past the cut, where it is read as a key of its own. The
    // finding is on the map_name line, mapsEnd + 3.
    QTest::newRow("line cut, rest holds a key")
      << Build::Stock
      << map3("lookup_name=Map 003\nmap_name=map003" + QByteArray(250, ' ') + "saved=no\n")
      << cityWith3 << messages << mapsTxt << mapsEnd + 3 << "line-cut"
      << "fails" << true;
    // Here the part past the cut holds only 'x' bytes and no key, so that part is dropped. This is
    // a difference, not a failure.
    QTest::newRow("line cut, rest dropped")
      << Build::Stock
      << map3("lookup_name=Map 003\nmap_name=map003\nmusic=01hub" + QByteArray(250, 'x') + "\n")
      << cityWith3 << messages << mapsTxt << mapsEnd + 4 << "line-cut"
      << "differs" << true;
    QTest::newRow("key before any header") << Build::Stock << "music=01hub\n" + maps << city
                                           << messages << mapsTxt << 1 << "key-before-header"
                                           << "differs" << true;
    // A bracket in a value fails on Build::Stock; the next row shows Build::CommunityEdition
    // reports nothing for it.
    QTest::newRow("brackets in a value, stock")
      << Build::Stock << map3("lookup_name=New [Map]\nmap_name=map003\n") << city << messages
      << mapsTxt << mapsEnd + 2 << "bracket-in-value"
      << "fails" << true;
    QTest::newRow("brackets in a value, CE")
      << Build::CommunityEdition << map3("lookup_name=New [Map]\nmap_name=map003\n") << city
      << messages << mapsTxt << mapsEnd + 2 << "bracket-in-value"
      << "fails" << false;
    QTest::newRow("header after a byte order mark, CE")
      << Build::CommunityEdition << "\xEF\xBB\xBF" + maps << city << messages << mapsTxt << 1
      << "header-after-byte-order-mark"
      << "fails" << true;
    QTest::newRow("header after a byte order mark, stock")
      << Build::Stock << "\xEF\xBB\xBF" + maps << city << messages << mapsTxt << 1
      << "bracket-in-value"
      << "fails" << false;
    // The header "[Map 003;" ends at its semicolon, and the finding points at that header.
    QTest::newRow("header cut by a semicolon")
      << Build::Stock << maps + "[Map 003;\nlookup_name=Cut\n"
      << city << messages << mapsTxt << mapsEnd + 1 << "header-cut"
      << "fails" << true;
    // The entrance names the map by the same value as lookup_name, semicolon included.
    QTest::newRow("value cut at a semicolon")
      << Build::Stock << map3("lookup_name=New;Map\nmap_name=map003\n")
      << city + "[Area 05]\nentrance_1=On,1,1,New;Map,-1,-1,0\n"
      << messages << mapsTxt << mapsEnd + 2 << "value-cut"
      << "differs" << true;
    // A semicolon that follows white space starts a comment the modder meant, so no value-cut is
    // reported.
    QTest::newRow("comment after white space is meant")
      << Build::Stock << map3("lookup_name=Map 003 ; the cellar\nmap_name=map003\n") << cityWith3
      << messages << mapsTxt << mapsEnd + 2 << "value-cut"
      << "differs" << false;
    // The finding is on the saved line, mapsEnd + 4.
    QTest::newRow("saved neither yes nor no")
      << Build::Stock << map3("lookup_name=Map 003\nmap_name=map003\nsaved=maybe\n") << cityWith3
      << messages << mapsTxt << mapsEnd + 4 << "map-value-invalid"
      << "fails" << true;
    // "twelve_bytes" is 12 bytes long, and the finding is on its map_name line.
    QTest::newRow("map_name of 12 bytes")
      << Build::Stock << map3("lookup_name=Map 003\nmap_name=twelve_bytes\n") << cityWith3
      << messages << mapsTxt << mapsEnd + 3 << "map-name-long"
      << "fails" << true;
    // With no map_name at all, the finding is on the section header, mapsEnd + 1.
    QTest::newRow("map without map_name")
      << Build::Stock << map3("lookup_name=Map 003\n") << cityWith3 << messages << mapsTxt
      << mapsEnd + 1 << "map-key-missing"
      << "fails" << true;
    QTest::newRow("area without area_name")
      << Build::Stock << maps
      << QByteArray(city).replace("[Area 05]\narea_name=Area 05\n", "[Area 05]\n") << messages
      << cityTxt << 5 * 8 + 1 << "area-key-missing"
      << "fails" << true;
    QTest::newRow("size not small, medium or large")
      << Build::Stock << maps << city + "[Area 05]\nsize=Huge\n"
      << messages << cityTxt << cityEnd + 2 << "area-value-invalid"
      << "fails" << true;
    QTest::newRow("world_pos with trailing text")
      << Build::Stock << maps << city + "[Area 05]\nworld_pos=12abc,5\n"
      << messages << cityTxt << cityEnd + 2 << "world-pos-otherwise"
      << "differs" << true;
    // -2147483649 is one below the least 32-bit signed value.
    QTest::newRow("world_pos past 32 bits")
      << Build::Stock << maps << city + "[Area 05]\nworld_pos=10,-2147483649\n"
      << messages << cityTxt << cityEnd + 2 << "world-pos-otherwise"
      << "differs" << true;
    QTest::newRow("no map.msg") << Build::Stock << maps << city << QByteArray()
                                << "text/english/game/map.msg" << 0 << "messages-missing"
                                << "note" << true;
    QTest::newRow("stray brace in map.msg")
      << Build::Stock << maps << city
      << QByteArray(messages).replace("{1510}{}{Area 10}", "{1510}{}{Area}10}") << mapMsg
      << lineCount(messages) - 49 + 10 + 1 << "messages-stop"
      << "differs" << true;
}

// A map file too short for its header: its levels are not known, but it has
// at least level 0, whose missing name is said; levels 1 and 2 are not.
void CommandLineTest::levelsOfAMapWhoseHeaderCannotBeRead()
{
    FixtureGame game(Build::Stock);
    makeGame(game,
             mapsText(3) + "[Map 003]\nlookup_name=Map 003\nmap_name=damaged\n",
             cityText(49) + "[Area 05]\nentrance_1=On,1,1,Map 003,-1,-1,0\n",
             messagesText(49, 3));
    // Ten zero bytes are shorter than the 44-byte header.
    game.write("data/maps/damaged.map", QByteArray(10, '\0'));
    const Run check = run({ "check", game.path(), "--json" }, m_home.path());
    QList<Finding> levels;
    for (const Finding& f : findingsOf(check.out))
        if (f.kind == "level-without-name")
            levels.append(f);
    QCOMPARE(levels.size(), 1);
    QCOMPARE(levels[0].line, lineCount(mapsText(3)) + 1);
    // Map 3, level 0, message 200 + 3 x 3 + 0, which map.msg lacks.
    QVERIFY2(check.out.contains(R"(["3","0","209","missing"])"), check.out.constData());
}

void CommandLineTest::findingOfEachKind()
{
    QFETCH(Build, build);
    QFETCH(QByteArray, maps);
    QFETCH(QByteArray, city);
    QFETCH(QByteArray, messages);
    QFETCH(QString, file);
    QFETCH(int, line);
    QFETCH(QString, kind);
    QFETCH(QString, severity);
    QFETCH(bool, found);

    FixtureGame game(build);
    makeGame(game, maps, city, messages);
    const Run check = run({ "check", game.path(), "--json" }, m_home.path());
    const QList<Finding> findings = findingsOf(check.out);
    // The finding is looked up by kind and file only, so other findings the row causes do not
    // matter. Its line and severity are compared next.
    const auto at = std::find_if(findings.cbegin(), findings.cend(), [&](const Finding& f) {
        return f.kind == kind && f.file == file;
    });
    // For a row whose found is false, no finding of that kind in that file may appear at all.
    if (!found) {
        QVERIFY2(at == findings.cend(), check.out.constData());
        return;
    }
    QVERIFY2(at != findings.cend(), check.out.constData());
    QCOMPARE(at->line, line);
    QCOMPARE(at->severity, severity);
    // The status is 1 exactly when some finding fails; differences and notes alone leave it at 0.
    const bool anyFails = std::any_of(
      findings.cbegin(), findings.cend(), [](const Finding& f) { return f.severity == "fails"; });
    QCOMPARE(check.status, anyFails ? 1 : 0);

    // The same finding in a compiler's form.
    const Run plain = run({ "check", game.path() }, m_home.path());
    // Severities map to a compiler's words: fails becomes error and differs becomes warning, while
    // note stays note.
    const QByteArray word = severity == "fails"     ? "error"
                            : severity == "differs" ? "warning"
                                                    : "note";
    // For the first row this is "data/data/city.txt:394: error: ". A line of 0 drops the number,
    // giving "file: note: ".
    QVERIFY2(plain.out.contains((line > 0 ? QStringLiteral("%1:%2: ").arg(file).arg(line)
                                          : file + QStringLiteral(": "))
                                  .toUtf8() +
                                word + ": "),
             plain.out.constData());
}

void CommandLineTest::cleanGameHasNoFinding_data()
{
    QTest::addColumn<Build>("build");
    QTest::newRow("stock") << Build::Stock;
    QTest::newRow("sfall") << Build::Sfall;
    QTest::newRow("Community Edition") << Build::CommunityEdition;
}

void CommandLineTest::cleanGameHasNoFinding()
{
    QFETCH(Build, build);
    FixtureGame game(build);
    makeGame(game, mapsText(3), cityText(49), messagesText(49, 3));
    // A clean game prints no findings to standard output, only its totals to standard error.
    const Run check = run({ "check", game.path() }, m_home.path());
    QCOMPARE(check.status, 0);
    QVERIFY2(check.out.isEmpty(), check.out.constData());
    QVERIFY2(check.err.contains("Errors: 0, warnings: 0, notes: 0."), check.err.constData());
}

void CommandLineTest::exitStatuses()
{
    FixtureGame clean;
    makeGame(clean, mapsText(3), cityText(49), messagesText(49, 3));
    // Started in the game folder, or one folder below it, without naming it.
    QCOMPARE(run({ "check" }, m_home.path(), clean.path()).status, 0);
    // The same game is found from its tools subfolder, one level below the game folder.
    clean.mkdir("tools");
    QCOMPARE(run({ "check" }, m_home.path(), clean.path("tools")).status, 0);

    FixtureGame differs;
    // world_pos with a single number is a difference only, so the status stays 0 though a warning
    // is printed.
    makeGame(differs, mapsText(3), cityText(49) + "[Area 05]\nworld_pos=5\n", messagesText(49, 3));
    const Run onlyDiffers = run({ "check", differs.path() }, m_home.path());
    QCOMPARE(onlyDiffers.status, 0);
    QVERIFY(onlyDiffers.out.contains("warning:"));

    FixtureGame fails;
    // An entrance to map X, which no map has, fails, so the status is 1.
    makeGame(fails,
             mapsText(3),
             cityText(49) + "[Area 05]\nentrance_1=On,1,1,X,-1,-1,0\n",
             messagesText(49, 3));
    QCOMPARE(run({ "check", fails.path() }, m_home.path()).status, 1);

    // Status 2 comes when no game is found (named or started in), when maps.txt cannot be read,
    // for an unknown option, and for two game folders.
    QTemporaryDir nothing;
    QCOMPARE(run({ "check", nothing.path() }, m_home.path()).status, 2);
    QCOMPARE(run({ "check" }, m_home.path(), nothing.path()).status, 2);
    FixtureGame noMaps;
    noMaps.write("data/data/city.txt", cityText(49));
    const Run unreadable = run({ "check", noMaps.path() }, m_home.path());
    QCOMPARE(unreadable.status, 2);
    QVERIFY(unreadable.err.contains("maps.txt"));
    QCOMPARE(run({ "check", clean.path(), "--no-such-option" }, m_home.path()).status, 2);
    QCOMPARE(run({ "check", clean.path(), clean.path() }, m_home.path()).status, 2);
}

void CommandLineTest::checkWritesNothing()
{
    FixtureGame game(Build::CommunityEdition);
    makeGame(game,
             mapsText(3),
             cityText(49) + "[Area 05]\nentrance_1=On,1,1,X,-1,-1,0\n",
             messagesText(49, 3));
    // An add interrupted: the check says so and leaves it for the next add.
    const QString journal = GameJournal::pathIn(gameLooseFolder(game.path()));
    // The journal's path is given relative to the game folder, as the fixture's write() takes it.
    game.write(QDir(game.path()).relativeFilePath(journal), "interrupted");
    Run check;
    // Both the game and the home folder are compared before and after each output form.
    const QStringList gameBefore = snapshot(game.path());
    const QStringList homeBefore = snapshot(m_home.path());
    check = run({ "check", game.path() }, m_home.path());
    QCOMPARE(check.status, 1);
    QVERIFY2(check.err.contains("interrupted"), check.err.constData());
    QCOMPARE(snapshot(game.path()), gameBefore);
    QCOMPARE(snapshot(m_home.path()), homeBefore);
    // The --json form must leave both folders as they were too; its status is not compared.
    check = run({ "check", game.path(), "--json" }, m_home.path());
    QCOMPARE(snapshot(game.path()), gameBefore);
    QCOMPARE(snapshot(m_home.path()), homeBefore);
}

void CommandLineTest::checkOnReadOnlyCopy()
{
    FixtureGame game;
    makeGame(game, mapsText(3), cityText(49), messagesText(49, 3));
    // Taken before write access goes, since chmod changes neither the bytes nor the time of change
    // that snapshot records.
    const QStringList before = snapshot(game.path());
    QProcess chmod;
    chmod.start("chmod", { "-R", "a-w", game.path() });
    QVERIFY(chmod.waitForFinished());
    const Run check = run({ "check", game.path() }, m_home.path());
    QCOMPARE(check.status, 0);
    QVERIFY2(check.out.isEmpty(), check.out.constData());
    // Run as root, chmod stops no write: the contents and times tell.
    QCOMPARE(snapshot(game.path()), before);
    // Gives the owner write access back.
    chmod.start("chmod", { "-R", "u+w", game.path() });
    QVERIFY(chmod.waitForFinished());
}

void CommandLineTest::archiveFileIsNamedWithItsEntry()
{
    FixtureGame game;
    DatWriter master;
    // The archive's city.txt has an entrance to "Gone", which no map has; critter.dat is written
    // empty.
    master.add("data\\city.txt", cityText(49) + "[Area 05]\nentrance_1=On,1,1,Gone,-1,-1,0\n");
    master.add("data\\maps.txt", mapsText(3));
    master.sortIndex();
    game.writeDat("master.dat", master);
    game.writeDat("critter.dat", DatWriter());
    makeGame(game, mapsText(3), cityText(49), messagesText(49, 3));
    QFile::remove(game.path("data/data/city.txt"));
    QFile::remove(game.path("data/data/maps.txt"));
    const Run check = run({ "check", game.path() }, m_home.path());
    QCOMPARE(check.status, 1);
    QVERIFY2(check.out.startsWith(QByteArray("master.dat:data\\city.txt:") +
                                  QByteArray::number(49 * 8 + 2) + ": error: "),
             check.out.constData());
}

void CommandLineTest::addAndUndo()
{
    FixtureGame game(Build::Sfall);
    makeGame(game, mapsText(3), cityText(49), messagesText(49, 3));
    const QString maps = game.path("data/data/maps.txt");
    const QString city = game.path("data/data/city.txt");
    const QString messages = game.path("data/text/english/game/map.msg");
    const QByteArray mapsBefore = readFile(maps);
    const QByteArray cityBefore = readFile(city);
    const QByteArray messagesBefore = readFile(messages);
    // entry[1] is the map number, which the refused run below changes.
    const QStringList entry = { "--map-number", "003",      "--map-file",    "newmap",
                                "--map-name",   "New Map",  "--area-number", "49",
                                "--area-name",  "New Town", "--worldmap-x",  "100",
                                "--worldmap-y", "200",      "--label",       "New Town" };

    // Without --yes: the plan, and nothing written.
    const QStringList before = snapshot(game.path());
    const Run plan = run(QStringList{ "add", game.path() } + entry, m_home.path());
    QCOMPARE(plan.status, 0);
    QVERIFY2(plan.out.contains("map 003"), plan.out.constData());
    QCOMPARE(snapshot(game.path()), before);

    // A map number the loader never reaches: refused, nothing written.
    QStringList never = entry;
    // Map 009 would come after a gap following 002, so the add is refused with status 1 even with
    // --yes.
    never[1] = "009";
    const Run refused =
      run(QStringList{ "add", game.path() } + never + QStringList{ "--yes" }, m_home.path());
    QCOMPARE(refused.status, 1);
    QVERIFY(!refused.err.isEmpty());
    QCOMPARE(snapshot(game.path()), before);

    const Run added =
      run(QStringList{ "add", game.path() } + entry + QStringList{ "--yes" }, m_home.path());
    QCOMPARE(added.status, 0);
    // maps.txt is appended to, and its old bytes are kept as they were.
    QVERIFY(readFile(maps).startsWith(mapsBefore));
    QVERIFY(readFile(maps).contains("[Map 003]"));
    QVERIFY(readFile(city).contains("[Area 49]"));
    // Area 49's label is message 1500 + 49.
    QVERIFY(readFile(messages).contains("{1549}{}{New Town}"));
    // What was added is what the game reads cleanly.
    const Run after = run({ "check", game.path() }, m_home.path());
    QCOMPARE(after.status, 0);

    // Taken after the add so the undo plan can be shown to write nothing.
    const QStringList added_ = snapshot(game.path());
    const Run undoPlan = run({ "undo", game.path() }, m_home.path());
    QCOMPARE(undoPlan.status, 0);
    QCOMPARE(snapshot(game.path()), added_);
    const Run undone = run({ "undo", game.path(), "--yes" }, m_home.path());
    QCOMPARE(undone.status, 0);
    QCOMPARE(readFile(maps), mapsBefore);
    QCOMPARE(readFile(city), cityBefore);
    QCOMPARE(readFile(messages), messagesBefore);
    // A second undo, with nothing left to undo, ends with status 1.
    QCOMPARE(run({ "undo", game.path(), "--yes" }, m_home.path()).status, 1);
}

// An add that a crash cut short: without --yes, add and undo only read, and
// leave it for the run that may write; with --yes it is put back first.
void CommandLineTest::withoutYesAnInterruptedAddIsLeftAsItIs()
{
    FixtureGame game(Build::Sfall);
    makeGame(game, mapsText(3), cityText(49), messagesText(49, 3));
    const QString maps = game.path() + "/data/data/maps.txt";
    const QByteArray mapsBefore = mapsText(3);
    // The journal records maps.txt as it stood, by its size and SHA-256, and the text the
    // cut-short add was appending.
    const QByteArray appended = "[Map 003]\r\nlookup_name=Cut Short\r\n";
    GameJournal journal;
    journal.gameFolder = game.path();
    journal.looseFolder = gameLooseFolder(game.path());
    journal.backupFolder = GameJournal::backupRootIn(journal.looseFolder) + "/x";
    GameJournal::FileState state;
    state.path = maps;
    state.existed = true;
    state.size = mapsBefore.size();
    state.sha256 = journalChecksum(mapsBefore);
    state.appended = appended;
    journal.files = { state };
    QString error;
    QVERIFY2(journal.write(&error), qPrintable(error));
    // Only the first 12 bytes of the appended text reach the file, as a write stopped midway would
    // leave it.
    game.write("data/data/maps.txt", mapsBefore + appended.first(12));

    const QStringList before = snapshot(game.path());
    // Even an add with only a map name must report the interrupted add and leave the folder
    // unchanged.
    const Run addPreview = run({ "add", game.path(), "--map-name", "Kestrel Pass" }, m_home.path());
    QVERIFY2(addPreview.err.contains("interrupted"), addPreview.err.constData());
    QCOMPARE(snapshot(game.path()), before);
    const Run undoPreview = run({ "undo", game.path() }, m_home.path());
    QVERIFY2(undoPreview.err.contains("interrupted"), undoPreview.err.constData());
    QCOMPARE(snapshot(game.path()), before);

    // With --yes, the undo puts maps.txt back to its recorded bytes and removes the journal; its
    // status is not compared.
    run({ "undo", game.path(), "--yes" }, m_home.path());
    QVERIFY(!GameJournal::existsIn(journal.looseFolder));
    QFile file(maps);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), mapsBefore);
}

void CommandLineTest::addRefusesControlCharacters()
{
    FixtureGame game(Build::Sfall);
    makeGame(game, mapsText(3), cityText(49), messagesText(49, 3));
    const QStringList before = snapshot(game.path());
    // The tab inside --map-name is the control character refused here.
    const Run refused = run({ "add",
                              game.path(),
                              "--map-number",
                              "003",
                              "--map-file",
                              "newmap",
                              "--map-name",
                              "New\tMap",
                              "--yes" },
                            m_home.path());
    QCOMPARE(refused.status, 1);
    QVERIFY2(refused.err.contains("--map-name"), refused.err.constData());
    QCOMPARE(snapshot(game.path()), before);
}

// A Russian copy of the game draws its text in code page 1251: the values,
// given as the system's text, are written in it, and the check shows them
// back from it.
void CommandLineTest::addWritesInTheGamesCodePage()
{
    FixtureGame game(Build::Sfall);
    // No English map.msg is written. fallout2.cfg names the language, and the Russian map.msg
    // holds the messages.
    makeGame(game, mapsText(3), cityText(49), QByteArray());
    game.write("fallout2.cfg", "[system]\nlanguage=russian\n");
    game.write("data/text/russian/game/map.msg", messagesText(49, 3));
    const Run added = run({ "add",
                            game.path(),
                            "--map-number",
                            "003",
                            "--map-file",
                            "newmap",
                            "--map-name",
                            "Новая карта",
                            "--area-number",
                            "49",
                            "--area-name",
                            "Город",
                            "--worldmap-x",
                            "100",
                            "--worldmap-y",
                            "200",
                            "--label",
                            "Город",
                            "--yes" },
                          m_home.path());
    QCOMPARE(added.status, 0);
    // The bytes the test expects for --map-name in maps.txt, followed by the "\r\n" line end that
    // add writes.
    const QByteArray inCp1251 = "\xcd\xee\xe2\xe0\xff \xea\xe0\xf0\xf2\xe0";
    QVERIFY(readFile(game.path("data/data/maps.txt")).contains("lookup_name=" + inCp1251 + "\r\n"));
    QVERIFY(readFile(game.path("data/text/russian/game/map.msg"))
              .contains("{1549}{}{\xc3\xee\xf0\xee\xe4}"));

    // A second map of that name: the check names it as the modder wrote it.
    game.write("data/data/maps.txt",
               readFile(game.path("data/data/maps.txt")) + "[Map 004]\nlookup_name=" + inCp1251 +
                 "\nmap_name=newmap\n");
    // The second map repeats those bytes, so lookup-name-twice appears, and the JSON shows the
    // name turned back into UTF-8.
    const Run check = run({ "check", game.path(), "--json" }, m_home.path());
    QVERIFY2(check.out.contains("lookup-name-twice"), check.out.constData());
    QVERIFY2(check.out.contains("\"Новая карта\""), check.out.constData());
}

void CommandLineTest::helpAndVersion()
{
    // Help lists the three commands and add --help lists every add option, both with status 0.
    const Run help = run({ "--help" }, m_home.path());
    QCOMPARE(help.status, 0);
    for (const char* word : { "check", "add", "undo" })
        QVERIFY2(help.out.contains(word), help.out.constData());
    const Run addHelp = run({ "add", "--help" }, m_home.path());
    QCOMPARE(addHelp.status, 0);
    for (const char* option : { "--map-number",
                                "--map-file",
                                "--map-name",
                                "--music",
                                "--saved",
                                "--bodies-off",
                                "--area-number",
                                "--area-name",
                                "--worldmap-x",
                                "--worldmap-y",
                                "--visible",
                                "--size",
                                "--label",
                                "--yes" })
        QVERIFY2(addHelp.out.contains(option), option);
    const Run version = run({ "--version" }, m_home.path());
    QCOMPARE(version.status, 0);
    QVERIFY(version.out.startsWith("Kestrelmark "));
    // An unknown option ends with status 2, and the message names the option.
    const Run unknown = run({ "--no-such-option" }, m_home.path());
    QCOMPARE(unknown.status, 2);
    QVERIFY2(unknown.err.contains("no-such-option"), unknown.err.constData());
}

// Runs the slots with no GUI application object.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
