/*
 * Builds palette files with fixture::palette (768 bytes of colours, then a 32768-byte table from
 * 15-bit colour to index) and checks what readPalette makes of them. It covers screen colours,
 * blending channels, the two ARGB tables, table lookups and the size check.
 */
#include "fixtureart.h"
#include "palette.h"

#include <QTest>

// color.pal as the game reads it: colours on a 0-63 scale shown times 4,
// unused entries black, index 0 transparent only where the game treats it so,
// and the 15-bit colour table addressed red-high.

class TestPalette : public QObject
{
    Q_OBJECT

  private slots:
    void screenColours_data();
    void screenColours();
    void indexZeroTransparentForMarkersOnly();
    void colourTable();
    void sizes_data();
    void sizes();
};

void TestPalette::screenColours_data()
{
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<uint>("argb");

    QTest::newRow("black") << 0 << 0 << 0 << 0xff000000u;
    // 63 x 4 = 252 = 0xfc.
    QTest::newRow("brightest is 252, not 255") << 63 << 63 << 63 << 0xfffcfcfcu;
    QTest::newRow("channels in order") << 1 << 2 << 3 << 0xff04080cu;
    // Any channel above 63 marks the entry unused, and the entry then shows black.
    QTest::newRow("a value of 64 marks the entry unused") << 64 << 10 << 10 << 0xff000000u;
    QTest::newRow("unused by blue alone") << 10 << 10 << 255 << 0xff000000u;
}

void TestPalette::screenColours()
{
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(uint, argb);
    const std::array<quint8, 3> colour{ quint8(red), quint8(green), quint8(blue) };
    // Entry 0 is black and entry 1 is the row's colour; the colour table maps every colour to 0.
    const Palette palette = readPalette(fixture::palette({ { 0, 0, 0 }, colour }, 0));
    QVERIFY2(palette.isValid(), fixture::describe(palette.problem).constData());
    QCOMPARE(palette.argb(1), argb);
    // The blending channels are the 0-63 values halved; an unused entry blends as black.
    QCOMPARE(palette.red5(1), int(argb >> 16 & 0xff) / 8);
    QCOMPARE(palette.green5(1), int(argb >> 8 & 0xff) / 8);
    QCOMPARE(palette.blue5(1), int(argb & 0xff) / 8);
}

void TestPalette::indexZeroTransparentForMarkersOnly()
{
    const Palette palette = readPalette(fixture::palette({ { 10, 20, 30 }, { 1, 1, 1 } }, 0));
    // Index 0 of the tiles table keeps its colour, (10, 20, 30) x 4 = 0x28, 0x50, 0x78, while the
    // markers table makes it fully transparent. Index 255 is unused and stays opaque.
    const auto tiles = palette.argbTable(false);
    const auto markers = palette.argbTable(true);
    QCOMPARE(tiles[0], 0xff285078u);
    QCOMPARE(markers[0] >> 24, 0u);
    QCOMPARE(markers[1], tiles[1]);
    QCOMPARE(markers[255] >> 24, 0xffu);
}

void TestPalette::colourTable()
{
    // Every 15-bit colour maps to 9 except four. (1,2,3) and (3,2,1) have their channels swapped,
    // so a table addressed blue-high would swap 40 and 41.
    const Palette palette = readPalette(fixture::palette({},
                                                         9,
                                                         { { fixture::rgb555(1, 2, 3), 40 },
                                                           { fixture::rgb555(3, 2, 1), 41 },
                                                           { fixture::rgb555(0, 31, 0), 42 },
                                                           { fixture::rgb555(31, 31, 31), 43 } }));
    QCOMPARE(palette.indexOf(1, 2, 3), 40);
    QCOMPARE(palette.indexOf(3, 2, 1), 41);
    QCOMPARE(palette.indexOf(0, 31, 0), 42);
    QCOMPARE(palette.indexOf(31, 31, 31), 43);
    QCOMPARE(palette.indexOf(0, 0, 0), 9);
}

void TestPalette::sizes_data()
{
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<bool>("valid");
    // 768 colour bytes and 32768 table bytes, 33536 in all, is the least a palette may hold;
    // longer files, such as those with the blending tables, are accepted.
    QTest::newRow("empty") << qsizetype(0) << false;
    QTest::newRow("colours only") << qsizetype(768) << false;
    QTest::newRow("colour table one byte short") << qsizetype(768 + 32767) << false;
    QTest::newRow("colours and table") << qsizetype(768 + 32768) << true;
    QTest::newRow("with the blending tables") << qsizetype(768 + 32768 + 4 + 3 * 65536) << true;
}

void TestPalette::sizes()
{
    QFETCH(qsizetype, size);
    QFETCH(bool, valid);
    QByteArray file = fixture::palette({ { 1, 2, 3 } }, 7);
    // resize pads the file with 0x05, or cuts the table short.
    file.resize(size, '\x05');
    const Palette palette = readPalette(file);
    QCOMPARE(palette.isValid(), valid);
    QCOMPARE(palette.problem.has_value(), !valid);
    if (!valid) {
        QCOMPARE(palette.problem->kind, GameProblem::Kind::PaletteTooShort);
        // The problem gives the bytes found and the bytes needed.
        QCOMPARE(palette.problem->number, size);
        QCOMPARE(palette.problem->total, 768 + 32768);
    }
    if (valid) {
        // Colour (1,2,3) shows as 4, 8, 12 and every table entry is 7, as fixture::palette wrote
        // them, whatever bytes follow.
        QCOMPARE(palette.argb(0), 0xff04080cu);
        QCOMPARE(palette.indexOf(31, 31, 31), 7);
    }
}

QTEST_GUILESS_MAIN(TestPalette)
#include "tst_palette.moc"
