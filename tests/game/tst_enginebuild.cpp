/*
 * Builds minimal 32-bit PE images in memory and checks that the engine-build detection reads a
 * DLL's version resource and tells stock, sfall and Community Edition folders apart.
 * `versionBlock` writes a version resource and `peImage` wraps it in one `.rsrc` section, so
 * `readDllVersion` can be tested directly and on every truncation. `detectsBuild` lays out a
 * temporary folder from each row, putting a plain file, pipe, link or folder at the ddraw.dll
 * path. It then runs `detectEngineBuild` in a forked child so that a detection that blocks is
 * killed instead of hanging the test.
 */
#include "caseinsensitivepaths.h"
#include "enginebuild.h"
#include "fixturegame.h"
#include "hostilefile.h"
#include "problemfacts.h"

#include <QTest>
#include <QtEndian>

#include <memory>

class TestEngineBuild : public QObject
{
    Q_OBJECT

  private slots:
    void readsVersionResource();
    void detectsBuild_data();
    void detectsBuild();
};

namespace {

// Writes little-endian at byte offset `at`; the offset plus the value's width must already lie
// inside `bytes`, so callers size the array first.
void put16(QByteArray& bytes, qsizetype at, quint16 value)
{
    qToLittleEndian(value, bytes.data() + at);
}
void put32(QByteArray& bytes, qsizetype at, quint32 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

// Takes the terminating null as well: "sfall" gives 6 code units, 12 bytes.
QByteArray utf16(const QString& text)
{
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), (text.size() + 1) * 2);
}

// Pads with zeros to the next multiple of four, the boundary each key and value of a version
// resource starts on.
void align4(QByteArray& bytes)
{
    while (bytes.size() % 4)
        bytes.append('\0');
}

// A version resource: VS_VERSIONINFO with its fixed file info and one string.
QByteArray versionBlock(const QString& internalName, quint32 high, quint32 low)
{
    // The six header bytes start as zeros; only the total length is patched in at the end.
    QByteArray block(6, '\0');
    block += utf16(QStringLiteral("VS_VERSION_INFO"));
    align4(block);
    // Fixed file info: signature, struct version, then file version as two 32-bit halves. For high
    // 0x00040005 and low 0x00000001 the four 16-bit words read 4.5.0.1.
    QByteArray fixed(52, '\0');
    put32(fixed, 0, 0xfeef04bd);
    put32(fixed, 4, 0x00010000);
    put32(fixed, 8, high);
    put32(fixed, 12, low);
    block += fixed;
    align4(block);
    // One child with its own zeroed header, key and value, appended after the fixed info.
    QByteArray string(6, '\0');
    string += utf16(QStringLiteral("InternalName"));
    align4(string);
    string += utf16(internalName);
    block += string;
    // The first word holds the block's whole length, known only once everything is appended.
    put16(block, 0, quint16(block.size()));
    return block;
}

// A 32-bit PE image with one .rsrc section holding `version`.
QByteArray peImage(const QByteArray& version)
{
    QByteArray image(0x200, '\0');
    image[0] = 'M';
    image[1] = 'Z';
    // e_lfanew points at 0x40, where the signature is followed by the file header (0x44) and the
    // optional header (0x58).
    put32(image, 0x3c, 0x40);
    image.replace(0x40, 4, QByteArray("PE\0\0", 4));
    put16(image, 0x44, 0x14c); // i386
    put16(image, 0x46, 1);     // one section
    put16(image, 0x54, 224);   // optional header size
    const qsizetype optional = 0x58;
    put16(image, optional, 0x10b);
    // Three directory levels of 16 bytes plus one 8-byte entry each (type 16, name 1, language
    // 0x409), then the data entry at 0x48, for 0x58 bytes before the version block.
    QByteArray resources(0x58, '\0');
    put16(resources, 0x0e, 1);
    put32(resources, 0x10, 16); // RT_VERSION
    // The high bit marks a subdirectory; its low bits are an offset from the start of the section.
    put32(resources, 0x14, 0x80000000u | 0x18);
    put16(resources, 0x18 + 0x0e, 1);
    put32(resources, 0x18 + 0x10, 1);
    put32(resources, 0x18 + 0x14, 0x80000000u | 0x30);
    put16(resources, 0x30 + 0x0e, 1);
    put32(resources, 0x30 + 0x10, 0x409);
    // No high bit: this is the leaf, which points at the data entry.
    put32(resources, 0x30 + 0x14, 0x48);
    // The data entry holds an address in the image (RVA), not a file offset: the section maps at
    // 0x1000, so the block is at 0x1000 + 0x58.
    put32(resources, 0x48, 0x1000 + 0x58);
    put32(resources, 0x4c, quint32(version.size()));
    resources += version;
    // Data directory 2 is the resource table; PE32 data directories start 96 bytes into the
    // optional header.
    put32(image, optional + 96 + 2 * 8, 0x1000);
    put32(image, optional + 96 + 2 * 8 + 4, quint32(resources.size()));
    // The section header follows the 224-byte optional header. Its raw data sits at file offset
    // 0x200, right after the headers, so the RVA 0x1000 maps to file offset 0x200.
    const qsizetype section = optional + 224;
    image.replace(section, 5, ".rsrc");
    put32(image, section + 8, quint32(resources.size()));
    put32(image, section + 12, 0x1000);
    put32(image, section + 16, quint32(resources.size()));
    put32(image, section + 20, 0x200);
    return image + resources;
}

} // namespace

void TestEngineBuild::readsVersionResource()
{
    const QByteArray image = peImage(versionBlock("sfall", 0x00040005, 0x00000001));
    const std::optional<DllVersion> version = readDllVersion(image);
    QVERIFY(version.has_value());
    QCOMPARE(version->internalName, QString("sfall"));
    QCOMPARE(version->fileVersion, QString("4.5.0.1"));
    // Every cut of the image reads as no version or a version, never out of bounds.
    for (qsizetype cut = 0; cut < image.size(); cut += 7)
        readDllVersion(image.left(cut));
    // The first 0x200 bytes are the headers alone; the section they point to is missing, so no
    // version is read.
    QVERIFY(!readDllVersion(image.left(0x200)).has_value());
}

// The build a folder's files mark. `ddraw` is ddraw.dll's bytes, or
// "<pipe>" for a named pipe nobody writes to, "<held pipe>" for one the
// test holds open with bytes in it, "<link> target" for a link, "<folder>".
void TestEngineBuild::detectsBuild_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QByteArray>("ddraw");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("note");

    // A null array means no ddraw.dll is written at all.
    const QByteArray none;
    const QByteArray sfall = peImage(versionBlock("sfall", 0x00040004, 0x00060000));
    const QString noNote;
    const QString notPlain("DdrawNotPlainFile file=DDraw.dll");
    QTest::newRow("fallout2.exe alone")
      << QStringList{ "fallout2.exe" } << none << "stock" << noNote;
    QTest::newRow("sfall's ddraw.dll")
      << QStringList{ "fallout2.exe" } << sfall << "sfall 4.4.6.0" << noNote;
    QTest::newRow("another program's ddraw.dll")
      << QStringList{ "fallout2.exe" } << peImage(versionBlock("dxwrapper", 0x10000, 0)) << "stock"
      << noNote;
    // A ddraw.dll whose version cannot be read still counts as sfall; only a readable InternalName
    // other than sfall makes the folder stock.
    QTest::newRow("ddraw.dll without a version resource")
      << QStringList{ "fallout2.exe" } << QByteArray("MZ garbage") << "sfall" << noNote;
    // 0x230 keeps the headers and 0x30 bytes of resources, ending inside the directory tree,
    // before the version block.
    QTest::newRow("ddraw.dll cut short")
      << QStringList{ "fallout2.exe" } << sfall.left(0x230) << "sfall" << noNote;
    QTest::newRow("ddraw.ini alone proves nothing")
      << QStringList{ "fallout2.exe", "ddraw.ini" } << none << "stock" << noNote;
    QTest::newRow("fallout2-ce") << QStringList{ "fallout2-ce" } << none << "Community Edition"
                                 << noNote;
    QTest::newRow("FALLOUT2-CE.EXE, any case")
      << QStringList{ "FALLOUT2-CE.EXE" } << none << "Community Edition" << noNote;
    // With both present, Community Edition wins and the sfall ddraw.dll is reported as a note.
    QTest::newRow("CE beside sfall: the stricter build, with a note")
      << QStringList{ "fallout2.exe", "fallout2-ce" } << sfall << "Community Edition"
      << "BothCeAndSfall";
    // Never opened: a pipe would hold the reading until someone wrote to it,
    // a device would never end.
    QTest::newRow("ddraw.dll is a pipe nobody writes to")
      << QStringList{ "fallout2.exe" } << QByteArray("<pipe>") << "stock" << notPlain;
    QTest::newRow("ddraw.dll is a pipe held open")
      << QStringList{ "fallout2.exe" } << QByteArray("<held pipe>") << "stock" << notPlain;
    QTest::newRow("ddraw.dll is a link to /dev/zero")
      << QStringList{ "fallout2.exe" } << QByteArray("<link> /dev/zero") << "stock" << notPlain;
    QTest::newRow("ddraw.dll is a folder")
      << QStringList{ "fallout2.exe" } << QByteArray("<folder>") << "stock" << notPlain;
    // Under Community Edition the pipe at ddraw.dll brings no NotPlainFile note.
    QTest::newRow("CE beside a ddraw.dll pipe: no note")
      << QStringList{ "fallout2-ce" } << QByteArray("<held pipe>") << "Community Edition" << noNote;
}

void TestEngineBuild::detectsBuild()
{
    QFETCH(QStringList, files);
    QFETCH(QByteArray, ddraw);
    QFETCH(QString, name);
    QFETCH(QString, note);

    QTemporaryDir folder;
    for (const QString& file : files) {
        QFile out(folder.filePath(file));
        QVERIFY(out.open(QIODevice::WriteOnly));
    }
    // Mixed case on purpose: the detection must find it through case-insensitive lookup, and the
    // note names it as spelled on disk.
    const QString dll = folder.filePath("DDraw.dll");
    std::unique_ptr<NamedPipe> pipe;
    if (ddraw == "<pipe>" || ddraw == "<held pipe>") {
        pipe = std::make_unique<NamedPipe>(
          dll, ddraw == "<pipe>" ? NamedPipe::Ends::NoWriter : NamedPipe::Ends::HeldByTheTest);
        QVERIFY(pipe->isReady());
    } else if (ddraw.startsWith("<link> ")) {
        QVERIFY(QFile::link(QString::fromUtf8(ddraw.mid(7)), dll));
    } else if (ddraw == "<folder>") {
        QVERIFY(QDir().mkdir(dll));
    } else if (!ddraw.isNull()) {
        QFile out(dll);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(ddraw);
    }
    // In a child: a detection that waits on the pipe or reads the device
    // for ever never finishes, and is killed.
    ForkedRead detection([&] {
        const CaseInsensitivePaths paths;
        std::optional<GameProblem> note;
        const EngineBuild build = detectEngineBuild(folder.path(), paths, &note);
        // The child's result crosses back as strings, so the kind travels as its number and is
        // rebuilt in the parent.
        return QStringList{ QString::number(int(build.kind)),
                            build.name(),
                            note ? factsOf(*note) : QString() };
    });
    QVERIFY2(detection.finishedWithin(30000), "still detecting after 30 s");
    QVERIFY(detection.exitedCleanly());
    const QStringList found = detection.result();
    // Checked before indexing, so a child that returned fewer fields fails here instead of reading
    // past the list.
    QCOMPARE(found.size(), 3);
    QCOMPARE(found[1], name);
    QCOMPARE(found[2], note);
    EngineBuild build;
    build.kind = EngineBuild::Kind(found[0].toInt());
    // Every kind but sfall has an exact area count and an overflowing automap; sfall has neither.
    QCOMPARE(build.exactAreaCount().has_value(), build.kind != EngineBuild::Kind::Sfall);
    QCOMPARE(build.automapOverflows(), build.kind != EngineBuild::Kind::Sfall);
    // Nothing was taken out of the pipe.
    if (pipe && pipe->isHeld())
        QCOMPARE(pipe->left(), NamedPipe::written());
}

QTEST_GUILESS_MAIN(TestEngineBuild)
#include "tst_enginebuild.moc"
