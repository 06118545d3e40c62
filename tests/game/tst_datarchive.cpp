#include "caseinsensitivepaths.h"
#include "datarchive.h"
#include "datwriter.h"
#include "hostilefile.h"
#include "problemfacts.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>

class TestDatArchive : public QObject
{
    Q_OBJECT

  private slots:
    void readsEntries_data();
    void readsEntries();
    void namesUnreachableInUnsortedIndex();
    void sortedIgnoringCaseIsSorted();
    void firstOfNamesDifferingInCase();
    void comparesNamesAsTheEngine_data();
    void comparesNamesAsTheEngine();
    void comparesLikeFoldingFirst();
    void rejectsDamagedIndex_data();
    void rejectsDamagedIndex();
    void indexMayRunIntoTheFooter();
    void opensOnlyPlainFiles_data();
    void opensOnlyPlainFiles();
    void indexesShareOneBound_data();
    void indexesShareOneBound();
    void refusesDamagedEntries_data();
    void refusesDamagedEntries();
};

namespace {

QByteArray randomBytes(int size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes)
        c = char(random.bounded(256));
    return bytes;
}

// An archive with one entry named `name` whose index, as the footer places
// it, holds only `fieldBytes` of the entry's 13 bytes of fields: the engine
// reads the rest on from the footer.
QByteArray entryRunningIntoFooter(const QByteArray& name, int fieldBytes)
{
    QByteArray index;
    DatWriter::appendU32(index, 1);
    DatWriter::appendU32(index, quint32(name.size()));
    index.append(name);
    index.append(QByteArray(fieldBytes, '\0'));
    QByteArray archive = index;
    DatWriter::appendU32(archive, quint32(index.size()));
    DatWriter::appendU32(archive, quint32(index.size() + 8));
    return archive;
}

const QByteArray mapsTxt("[Map 000]\nlookup_name=Arroyo\nmap_name=artemple\n");
const QByteArray mapMsg("{200}{}{Temple of Trials}\n");

DatArchive sampleArchive()
{
    DatWriter dat;
    dat.add("data\\maps.txt", mapsTxt, false);
    dat.add("MAPS\\ARTEMPLE.MAP", randomBytes(5000, 1), true);
    dat.add("text\\english\\game\\map.msg", mapMsg, true);
    dat.add("art\\intrface\\empty.frm", QByteArray(), true);
    dat.sortIndex();
    return DatArchive::fromBytes(dat.bytes(), QStringLiteral("master.dat"));
}

} // namespace

// Stored and compressed entries, found ignoring the letter case of the name.
void TestDatArchive::readsEntries_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("stored") << QByteArray("data\\maps.txt") << mapsTxt;
    QTest::newRow("stored, other case") << QByteArray("DATA\\Maps.TXT") << mapsTxt;
    QTest::newRow("compressed") << QByteArray("text\\english\\game\\map.msg") << mapMsg;
    QTest::newRow("compressed, incompressible data")
      << QByteArray("maps\\artemple.map") << randomBytes(5000, 1);
    QTest::newRow("compressed, empty") << QByteArray("art\\intrface\\empty.frm") << QByteArray("");
    QTest::newRow("forward slash never matches") << QByteArray("data/maps.txt") << QByteArray();
    QTest::newRow("leading separator never matches")
      << QByteArray("\\data\\maps.txt") << QByteArray();
}

void TestDatArchive::readsEntries()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, expected);

    const DatArchive archive = sampleArchive();
    QVERIFY(archive.isOpen());
    QVERIFY2(archive.problems().isEmpty(), qPrintable(factsOf(archive.problems()).join('\n')));
    const std::optional<DatEntry> entry = archive.find(name);
    QCOMPARE(entry.has_value(), !expected.isNull());
    if (!entry)
        return;
    GameProblem problem;
    const std::optional<QByteArray> bytes = archive.read(*entry, 1 << 20, &problem);
    QVERIFY2(bytes.has_value(), qPrintable(factsOf(problem)));
    QCOMPARE(*bytes, expected);
}

void TestDatArchive::namesUnreachableInUnsortedIndex()
{
    // The engine halves [b, a, c, d, e]: "b" is on the wrong side of "a".
    DatWriter dat;
    for (const char* name :
         { "maps\\b.map", "maps\\a.map", "maps\\c.map", "maps\\d.map", "maps\\e.map" })
        dat.add(name, "x", false);
    const DatArchive archive = DatArchive::fromBytes(dat.bytes(), QStringLiteral("patch000.dat"));
    QVERIFY(archive.isOpen());
    QCOMPARE(archive.unreachableNames(), (QList<QByteArray>{ "maps\\b.map" }));
    QCOMPARE(factsOf(archive.problems()),
             QStringList{ "ArchiveUnsorted file=patch000.dat number=1 names=maps\\b.map" });
    // Kestrelmark itself still finds every entry.
    QVERIFY(archive.find("maps\\b.map"));
}

void TestDatArchive::sortedIgnoringCaseIsSorted()
{
    // In byte order "MAPS" sorts before "maps" and "Z" before "a"; ignoring
    // case this index is in order, and the engine finds every name.
    DatWriter dat;
    for (const char* name : { "maps\\a.map", "MAPS\\B.MAP", "Maps\\c.map", "maps\\Z.map" })
        dat.add(name, "x", false);
    const DatArchive archive = DatArchive::fromBytes(dat.bytes(), QStringLiteral("master.dat"));
    QVERIFY(archive.problems().isEmpty());
    QVERIFY(archive.unreachableNames().isEmpty());
    QCOMPARE(archive.entryCount(), 4);
}

// Of names that differ in case only, find() takes the first in the index,
// however far out of order the index is.
void TestDatArchive::firstOfNamesDifferingInCase()
{
    // Many copies of one name in all letter cases, among other names in
    // shuffled order; copy 0 comes first in the index.
    QRandomGenerator random(3);
    DatWriter dat;
    int copies = 0;
    for (int n = 0; n < 400; ++n) {
        if (n % 7 == 3) {
            QByteArray name("maps\\x.map");
            for (char& c : name) {
                if (c >= 'a' && c <= 'z' && random.bounded(2))
                    c -= 'a' - 'A';
            }
            dat.add(name, "copy " + QByteArray::number(copies++), false);
        } else {
            dat.add("maps\\m" + QByteArray::number(random.bounded(1000)) + ".map", "other", false);
        }
    }
    const DatArchive archive = DatArchive::fromBytes(dat.bytes(), QStringLiteral("patch000.dat"));
    QVERIFY(archive.isOpen());
    QVERIFY(!archive.unreachableNames().isEmpty());
    for (const char* name : { "maps\\x.map", "MAPS\\X.MAP", "Maps\\X.map" }) {
        const std::optional<DatEntry> entry = archive.find(name);
        QVERIFY(entry);
        QCOMPARE(archive.read(*entry, 100, nullptr).value_or("(none)"), QByteArray("copy 0"));
    }
}

// The name compare the index's order and every lookup rest on. Differences
// are placed in the first word, in a whole word, and in the last bytes that
// overlap a word already compared.
void TestDatArchive::comparesNamesAsTheEngine_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<int>("order");

    QTest::newRow("equal") << QByteArray("maps\\a.map") << QByteArray("maps\\a.map") << 0;
    QTest::newRow("case only") << QByteArray("MAPS\\A.MAP") << QByteArray("maps\\a.map") << 0;
    QTest::newRow("both empty") << QByteArray() << QByteArray() << 0;
    QTest::newRow("empty first") << QByteArray() << QByteArray("a") << -1;
    QTest::newRow("prefix first") << QByteArray("maps\\") << QByteArray("MAPS\\a") << -1;
    QTest::newRow("short, last byte") << QByteArray("abc") << QByteArray("abD") << -1;
    QTest::newRow("in the first word") << QByteArray("art\\x.frm") << QByteArray("ART\\w.frm") << 1;
    QTest::newRow("case in one word, order in the tail")
      << QByteArray("ART\\CRITTERS\\a") << QByteArray("art\\critters\\B") << -1;
    QTest::newRow("case in the overlapped bytes, equal tail")
      << QByteArray("abcdefgHIJk") << QByteArray("abcdefghijk") << 0;
    QTest::newRow("case in the overlapped bytes, order after it")
      << QByteArray("abcdefgHIJa") << QByteArray("abcdefghijb") << -1;
    QTest::newRow("case in the tail, longer second")
      << QByteArray("abcdefghijK") << QByteArray("abcdefghijkl") << -1;
    // '_' lies between 'Z' and 'a': folded, it sorts before the letters.
    QTest::newRow("underscore before a folded letter")
      << QByteArray("map_a") << QByteArray("mapZa") << -1;
    QTest::newRow("bytes above 127 are unsigned")
      << QByteArray("caf\xe9") << QByteArray("cafz") << 1;
}

void TestDatArchive::comparesNamesAsTheEngine()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(int, order);

    QCOMPARE(compareIgnoringAsciiCase(a, b), order);
    QCOMPARE(compareIgnoringAsciiCase(b, a), -order);
}

// Against the plain definition, lower-case both and compare bytes, on many
// names made of a few bytes that fold or sort near each other.
void TestDatArchive::comparesLikeFoldingFirst()
{
    const char alphabet[] = { 'a', 'A', 'z', 'Z', '_', '\\', char(0xe9) };
    QRandomGenerator random(7);
    auto name = [&] {
        QByteArray text(random.bounded(20), Qt::Uninitialized);
        for (char& c : text)
            c = alphabet[random.bounded(int(sizeof alphabet))];
        return text;
    };
    for (int n = 0; n < 20000; ++n) {
        const QByteArray a = name();
        // Often the same name in other letter cases, perhaps cut or extended.
        QByteArray b = random.bounded(2) ? name() : a;
        for (char& c : b) {
            if (random.bounded(4) == 0 && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
                c ^= 0x20;
        }
        if (random.bounded(4) == 0)
            b = b.left(random.bounded(b.size() + 1)) + name().left(random.bounded(3));
        const int expected = qBound(-1,
                                    std::memcmp(a.toLower().constData(),
                                                b.toLower().constData(),
                                                size_t(qMin(a.size(), b.size()))),
                                    1);
        const int order = expected != 0 ? expected : (a.size() > b.size()) - (a.size() < b.size());
        if (compareIgnoringAsciiCase(a, b) != order)
            QFAIL(
              qPrintable(QStringLiteral("%1 vs %2")
                           .arg(QString::fromLatin1(a.toHex()), QString::fromLatin1(b.toHex()))));
    }
}

// Archives whose footer or index the engine cannot read: it rejects them.
void TestDatArchive::rejectsDamagedIndex_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem");

    QTest::newRow("shorter than a footer")
      << QByteArray("\x04\0\0\0\x0c", 5) << QString("ArchiveTooShort file=master.dat number=5");

    DatWriter pastStart;
    pastStart.add("a", "abc", false);
    pastStart.treeSize = 0x7fffffff;
    QTest::newRow("index past the start of the file")
      << pastStart.bytes()
      << QString("ArchiveIndexPastStart file=master.dat number=2147483647 total=25");

    DatWriter tooMany;
    tooMany.add("a", "abc", false);
    tooMany.fileCount = 4000000000u;
    QTest::newRow("more files than the index holds")
      << tooMany.bytes()
      << QString("ArchiveIndexCutShort file=master.dat number=4000000000 total=1");

    DatWriter longName;
    longName.add("a", "abc", false);
    QByteArray bytes = longName.bytes();
    bytes[3 + 4] = char(0x7f); // the first name's length, now about two gigabytes
    QTest::newRow("name longer than the index")
      << bytes << QString("ArchiveIndexCutShort file=master.dat number=1");

    // Four of the entry's fields are in the index and eight in the footer:
    // one byte is missing at the end of the file.
    QTest::newRow("last entry one byte short at the end of the file")
      << entryRunningIntoFooter("a", 4) << QString("ArchiveIndexCutShort file=master.dat number=1");

    DatWriter noCount;
    noCount.add("a", "abc", false);
    noCount.treeSize = 2;
    QTest::newRow("index too small for its count")
      << noCount.bytes() << QString("ArchiveIndexPastStart file=master.dat number=2 total=25");
}

void TestDatArchive::rejectsDamagedIndex()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);

    const DatArchive archive = DatArchive::fromBytes(bytes, QStringLiteral("master.dat"));
    QVERIFY(!archive.isOpen());
    QCOMPARE(factsOf(archive.problems()), QStringList{ problem });
    QCOMPARE(archive.entryCount(), 0);
}

// The engine reads the index's entries on into the footer; an entry that
// ends with the file is whole.
void TestDatArchive::indexMayRunIntoTheFooter()
{
    const QByteArray bytes = entryRunningIntoFooter("a", 5);
    const DatArchive archive = DatArchive::fromBytes(bytes, QStringLiteral("master.dat"));
    QVERIFY2(archive.isOpen(), qPrintable(factsOf(archive.problems()).join('\n')));
    QCOMPARE(archive.entryCount(), 1);
    const DatEntry entry = archive.entry(0);
    QCOMPARE(entry.name, QByteArrayView("a"));
    QCOMPARE(entry.realSize, 0u);
    // PackedSize and Offset are the footer's TreeSize and ArchiveSize.
    QCOMPARE(entry.packedSize, quint32(bytes.size() - 8));
    QCOMPARE(entry.offset, quint32(bytes.size()));
    GameProblem problem;
    QCOMPARE(archive.read(entry, 100, &problem).value_or("(none)"), QByteArray(""));
}

// Only a plain file (or a link to one) is opened, and a pipe or a device
// is refused without waiting on it or reading from it.
void TestDatArchive::opensOnlyPlainFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QStringList>("problems");

    const QStringList refused{ "NotPlainFile file=patch000.dat" };
    QTest::newRow("a plain file") << "plain" << true << QStringList();
    QTest::newRow("a link to a plain file") << "link to plain" << true << QStringList();
    QTest::newRow("a pipe nobody writes to") << "pipe" << false << refused;
    QTest::newRow("a pipe held open") << "held pipe" << false << refused;
    QTest::newRow("a link to a pipe held open") << "link to held pipe" << false << refused;
    QTest::newRow("a link to /dev/zero") << "link to /dev/zero" << false << refused;
    QTest::newRow("a folder") << "folder" << false << refused;
}

void TestDatArchive::opensOnlyPlainFiles()
{
    QFETCH(QString, kind);
    QFETCH(bool, opens);
    QFETCH(QStringList, problems);

    QTemporaryDir folder;
    const QString path = folder.filePath("patch000.dat");
    const QString elsewhere = folder.filePath("elsewhere");
    const QString target = kind.startsWith(u"link to /") ? kind.mid(8) : elsewhere;
    const QString made = kind.startsWith(u"link to ") ? elsewhere : path;
    std::unique_ptr<NamedPipe> pipe;
    if (kind.endsWith(u"plain")) {
        DatWriter dat;
        dat.add("data\\maps.txt", mapsTxt, false);
        QFile file(made);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(dat.bytes());
    } else if (kind.endsWith(u"pipe")) {
        pipe = std::make_unique<NamedPipe>(
          made,
          kind.endsWith(u"held pipe") ? NamedPipe::Ends::HeldByTheTest : NamedPipe::Ends::NoWriter);
        QVERIFY(pipe->isReady());
    } else if (kind == u"folder") {
        QVERIFY(QDir().mkdir(made));
    }
    if (made != path)
        QVERIFY(QFile::link(target, path));

    ForkedRead opening([&] {
        const DatArchive archive = DatArchive::open(path, QStringLiteral("patch000.dat"));
        QStringList found{ archive.isOpen() ? "open" : "not open" };
        found += factsOf(archive.problems());
        if (const std::optional<DatEntry> entry = archive.find("data\\maps.txt"))
            found += QString::fromLatin1(archive.read(*entry, 1000, nullptr).value_or("?"));
        return found;
    });
    QVERIFY2(opening.finishedWithin(30000), "still opening after 30 s");
    QVERIFY(opening.exitedCleanly());
    QStringList expected{ opens ? "open" : "not open" };
    expected += problems;
    if (opens)
        expected += QString::fromLatin1(mapsTxt);
    QCOMPARE(opening.result(), expected);
    if (pipe && pipe->isHeld())
        QCOMPARE(pipe->left(), NamedPipe::written());
}

// The indexes of one reading's archives share one bound: each archive
// opened takes its index's size from what is left, and one whose index
// does not fit is left out and says so. One archive alone has a bound of
// its own.
void TestDatArchive::indexesShareOneBound_data()
{
    QTest::addColumn<qint64>("treeSize");
    QTest::addColumn<qint64>("left");
    QTest::addColumn<qint64>("leftAfter");
    QTest::addColumn<QString>("problem");

    const qint64 one = DatArchive::maxIndexBytes;
    const qint64 all = DatArchive::maxIndexBytesPerReading;
    static_assert(one < all);
    const qint64 small = 4096;
    QTest::newRow("an index exactly what is left") << small << small << qint64(0) << QString();
    QTest::newRow("an index one byte more than is left")
      << small << small - 1 << small - 1
      << QString("ArchiveIndexOverBudget file=master.dat number=4096 total=4095 limit=%1").arg(all);
    QTest::newRow("an index at the bound for one archive") << one << all << all - one << QString();
    QTest::newRow("an index one byte over the bound for one archive")
      << one + 1 << all << all
      << QString("ArchiveIndexTooLarge file=master.dat number=%1 limit=%2").arg(one + 1).arg(one);
}

void TestDatArchive::indexesShareOneBound()
{
    QFETCH(qint64, treeSize);
    QFETCH(qint64, left);
    QFETCH(qint64, leftAfter);
    QFETCH(QString, problem);

    QTemporaryDir folder;
    const QString path = folder.filePath("master.dat");
    QVERIFY(writeEmptyIndex(path, treeSize));
    qint64 budget = left;
    const DatArchive archive = DatArchive::open(path, QStringLiteral("master.dat"), &budget);
    QCOMPARE(archive.isOpen(), problem.isEmpty());
    QCOMPARE(factsOf(archive.problems()),
             problem.isEmpty() ? QStringList() : QStringList{ problem });
    QCOMPARE(budget, leftAfter);
}

// Entries whose sizes, offsets or data lie: the index opens, the entry is
// refused with a sentence, and nothing larger than the file is allocated.
void TestDatArchive::refusesDamagedEntries_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem");

    const QByteArray text("[Map 000]\nlookup_name=Arroyo\n");
    auto archive = [&](auto lie, bool compress = true) {
        DatWriter dat;
        lie(dat.add("data\\maps.txt", text, compress));
        return dat.bytes();
    };
    QTest::newRow("declares gigabytes")
      << archive([](DatWriter::Entry& e) { e.realSize = 3000000000u; })
      << QString("EntryTooLarge file=data\\maps.txt archive=master.dat number=3000000000 "
                 "limit=1048576");
    QTest::newRow("stored, declares more than the file") << archive([](DatWriter::Entry& e) {
        e.flag = 0;
        e.realSize = 900000;
    }) << QString("EntryPastEnd file=data\\maps.txt archive=master.dat number=900000 total=79");
    QTest::newRow("offset past the end")
      << archive([](DatWriter::Entry& e) { e.offset = 5000; }, false)
      << QString("EntryPastEnd file=data\\maps.txt archive=master.dat number=29 total=71 "
                 "at=5000");
    QTest::newRow("packed size past the end")
      << archive([](DatWriter::Entry& e) { e.packedSize = 100; })
      << QString("EntryPastEnd file=data\\maps.txt archive=master.dat number=100 total=79");
    QTest::newRow("stream does not inflate")
      << archive([&](DatWriter::Entry& e) { e.stored = QByteArray(30, 'x'); })
      << QString("EntryDamaged file=data\\maps.txt archive=master.dat");
    QTest::newRow("raw deflate without zlib header")
      << archive([&](DatWriter::Entry& e) { e.stored = DatWriter::zlibCompress(text).mid(2); })
      << QString("EntryDamaged file=data\\maps.txt archive=master.dat");
    QTest::newRow("stream cut short")
      << archive([&](DatWriter::Entry& e) { e.stored = DatWriter::zlibCompress(text).left(12); })
      << QString("EntryEndsEarly file=data\\maps.txt archive=master.dat total=29");
    QTest::newRow("stream shorter than declared")
      << archive([&](DatWriter::Entry& e) { e.realSize = 500; })
      << QString("EntryWrongSize file=data\\maps.txt archive=master.dat number=29 total=500");
    QTest::newRow("data start before the file")
      <<
      [&] {
          DatWriter dat;
          dat.add("data\\maps.txt", text, false);
          dat.archiveSize = 1000;
          return dat.bytes();
      }()
      << QString("EntryPastEnd file=data\\maps.txt archive=master.dat number=29 total=71 "
                 "at=-929");
}

void TestDatArchive::refusesDamagedEntries()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);

    const DatArchive archive = DatArchive::fromBytes(bytes, QStringLiteral("master.dat"));
    QVERIFY(archive.isOpen());
    const std::optional<DatEntry> entry = archive.find("data\\maps.txt");
    QVERIFY(entry);
    GameProblem refused;
    QVERIFY(!archive.read(*entry, 1 << 20, &refused).has_value());
    QCOMPARE(factsOf(refused), problem);
}

QTEST_GUILESS_MAIN(TestDatArchive)
#include "tst_datarchive.moc"
