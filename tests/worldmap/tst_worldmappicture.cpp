/*
 * Drives the world-map code on fixture art held in memory. makeTileLayout and readTileLayout
 * arrange tiles from worldmap.txt, loadWorldMapArt reads the palette, art list, tiles and circles
 * through a reader that counts its reads, and drawWorldMap paints the map and the town circles
 * into an indexed picture. Smaller cases check tintCircle on a hand-made circle, the arithmetic
 * from a click to world_pos and back, where the label goes, circle overlap and the map's bounds.
 * The fixture palette's colour table maps only a few exact 15-bit colours, so a wrong tint lands
 * on elsewhere and fails.
 */
#include "configfile.h"
#include "fixtureart.h"
#include "worldmappicture.h"

#include <QTest>

// The world map as the game builds it from worldmap.txt's tiles, and the
// towns on it: the green tint of a circle, where world_pos puts the circle
// and its label, and what a click must write for the circle to sit under it.

namespace {

// Palette indices of the fixture palette.
constexpr char white = 1;    // grey level 7: the circle's full tint
constexpr char midGrey = 2;  // grey level 3
constexpr char darkGrey = 3; // grey level 0: leaves the map alone
constexpr char red = 4;      // the map under the circles
constexpr char green = 5;    // the palette's nearest to pure green
// Its own colour is not the blend; the colour table sends the blend, (17,13,0), to this index.
constexpr char mixed = 6;    // 3 parts green to 4 parts red
// Coloured circle pixels: the grey level weighs red 3 and green 6.
constexpr char redTint = 7;   // red ink, grey level 2: 2 parts green to 5 parts red
constexpr char greenTint = 8; // green ink, grey level 4: 4 parts green to 3 parts red
// What the colour table gives every 15-bit colour not listed in it.
constexpr char elsewhere = 9;

QByteArray fixturePalette()
{
    // Entries 7 and above have no colour of their own, so redTint, greenTint and elsewhere appear
    // only as table results. Worked blends, rounded down: 5 x 31 / 7 = 22 and 2 x 31 / 7 = 8 give
    // redTint's (22,8,0), and 3 x 31 / 7 = 13 and 4 x 31 / 7 = 17 give greenTint's (13,17,0).
    return fixture::palette({ { 0, 0, 0 },
                              { 63, 63, 63 },
                              { 26, 26, 26 },
                              { 2, 2, 2 },
                              { 63, 0, 0 },
                              { 0, 63, 0 },
                              { 40, 40, 0 } },
                            elsewhere,
                            { { fixture::rgb555(0, 31, 0), green },
                              // (3 x (0,31,0) + 4 x (31,0,0)) / 7, rounded down
                              { fixture::rgb555(17, 13, 0), mixed },
                              { fixture::rgb555(22, 8, 0), redTint },
                              { fixture::rgb555(13, 17, 0), greenTint } });
}

// Circle boxes of the three sizes, odd and even sides.
const std::array<QSize, townSizes> circleSizes{ QSize(13, 11), QSize(26, 24), QSize(51, 50) };

// A picture row from palette indices; the explicit size keeps index 0 bytes that a C string would
// stop at.
QByteArray bytes(std::initializer_list<char> indices)
{
    return QByteArray(indices.begin(), qsizetype(indices.size()));
}

} // namespace

class TestWorldMapPicture : public QObject
{
    Q_OBJECT

  private slots:
    void layout_data();
    void layout();
    void layoutFromWorldmapTxt_data();
    void layoutFromWorldmapTxt();
    void tilesAtTheirPlaces();
    void eachPictureReadOnce();
    void missingOrDamagedArt_data();
    void missingOrDamagedArt();
    void circleTint();
    void clickPlacesTheCircleUnderThePointer_data();
    void clickPlacesTheCircleUnderThePointer();
    void labelUnderTheCircle();
    void overlap_data();
    void overlap();
    void onTheMap_data();
    void onTheMap();
};

void TestWorldMapPicture::layout_data()
{
    QTest::addColumn<int>("tilesPerRow");
    QTest::addColumn<int>("tiles");
    QTest::addColumn<QSize>("mapSize"); // empty when the layout is refused
    QTest::addColumn<GameProblem::Kind>("refusal");
    const auto none = GameProblem::Kind::NotAFolder; // unused: the layout is made

    // Tiles are 350 x 300, so 4 columns by 5 rows give 1400 x 1500.
    QTest::newRow("the game's 20 tiles, 4 to a row") << 4 << 20 << QSize(1400, 1500) << none;
    QTest::newRow("2 x 2") << 2 << 4 << QSize(700, 600) << none;
    // With 2 to a row, 5 tiles make 2 full rows and the fifth tile is left out.
    QTest::newRow("a part row is dropped") << 2 << 5 << QSize(700, 600) << none;
    QTest::newRow("one tile") << 1 << 1 << QSize(350, 300) << none;
    QTest::newRow("no tiles per row") << 0 << 4 << QSize() << GameProblem::Kind::TilesPerRowInvalid;
    QTest::newRow("negative tiles per row")
      << -4 << 20 << QSize() << GameProblem::Kind::TilesPerRowInvalid;
    QTest::newRow("not a whole row") << 4 << 3 << QSize() << GameProblem::Kind::TilesLessThanRow;
    // 1000 tiles in one row would be 350000 pixels wide.
    QTest::newRow("more tiles than any map")
      << 1000 << 1000 << QSize() << GameProblem::Kind::TooManyTiles;
}

void TestWorldMapPicture::layout()
{
    QFETCH(int, tilesPerRow);
    QFETCH(int, tiles);
    QFETCH(QSize, mapSize);
    QFETCH(GameProblem::Kind, refusal);
    const TileLayout layout = makeTileLayout(tilesPerRow, fixture::tileArtIndices(tiles));
    QCOMPARE(layout.isValid(), !mapSize.isEmpty());
    // A refused layout is invalid and its problem names worldmap.txt.
    if (mapSize.isEmpty()) {
        QCOMPARE(layout.problem->kind, refusal);
        QCOMPARE(layout.problem->file, QString("worldmap.txt"));
        return;
    }
    QCOMPARE(layout.mapSize(), mapSize);
    // The kept indices are a prefix of those given, one for each cell.
    QCOMPARE(layout.artIndices, fixture::tileArtIndices(tiles).first(layout.artIndices.size()));
    QCOMPARE(layout.artIndices.size(), layout.columns * layout.rows);
}

void TestWorldMapPicture::layoutFromWorldmapTxt_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<int>>("artIndices"); // empty when the layout is refused
    QTest::addColumn<int>("columns");

    // Each row of the table puts its own [Tile Data] section before these.
    const QByteArray tiles = "[Tile 0]\nart_idx=339\n[Tile 1]\nart_idx=340\n"
                             "[Tile 2]\nart_idx=341\n[Tile 3]\nart_idx=342\n";
    QTest::newRow("2 x 2") << "[Tile Data]\nnum_horizontal_tiles=2\n" + tiles
                           << QList<int>{ 339, 340, 341, 342 } << 2;
    QTest::newRow("names in any case, comments")
      << "[TILE DATA] ; the map\nNUM_Horizontal_Tiles = 2 ; per row\n" + tiles
      << QList<int>{ 339, 340, 341, 342 } << 2;
    // Tile 2 has no art_idx, so tile 3 is not taken even though it has one.
    QTest::newRow("tiles end at the first without art_idx")
      << QByteArray("[Tile Data]\nnum_horizontal_tiles=2\n[Tile 0]\nart_idx=339\n[Tile 1]\n"
                    "art_idx=340\n[Tile 2]\nfill=x\n[Tile 3]\nart_idx=342\n")
      << QList<int>{ 339, 340 } << 2;
    QTest::newRow("no tiles per row") << tiles << QList<int>{} << 0;
    QTest::newRow("tiles per row not a number")
      << "[Tile Data]\nnum_horizontal_tiles=two\n" + tiles << QList<int>{} << 0;
    // A tiles-per-row far beyond the 500 tiles listed must be refused, leaving no indices and 0
    // columns.
    QByteArray many = "[Tile Data]\nnum_horizontal_tiles=2147483647\n";
    for (int tile = 0; tile < 500; ++tile)
        many += "[Tile " + QByteArray::number(tile) + "]\nart_idx=339\n";
    QTest::newRow("absurd tiles per row") << many << QList<int>{} << 0;
}

void TestWorldMapPicture::layoutFromWorldmapTxt()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<int>, artIndices);
    QFETCH(int, columns);
    const TileLayout layout =
      readTileLayout(ConfigFile::parse(text, ConfigFile::HeaderRule::AnyBracketPair));
    QCOMPARE(layout.isValid(), !artIndices.isEmpty());
    QCOMPARE(layout.artIndices, artIndices);
    QCOMPARE(layout.columns, columns);
}

void TestWorldMapPicture::tilesAtTheirPlaces()
{
    // Each tile is filled with 10 + its file number and marks three of its
    // pixels with 100, 110 and 120 + its file number. worldmap.txt lists the
    // files out of order, so place follows the list, not the file.
    const auto pixels = [](int tile) {
        QByteArray p = fixture::filled(tileWidth, tileHeight, char(10 + tile));
        p[0] = char(100 + tile);
        p[tileWidth * tileHeight - 1] = char(110 + tile);
        // Pixel (17, 33) of the tile.
        p[33 * tileWidth + 17] = char(120 + tile);
        return p;
    };
    const fixture::Files game =
      fixture::worldMapFiles(4, pixels, fixturePalette(), circleSizes, white);
    const QList<int> listed{
        3, 1, 0, 2
    }; // file of the top left, top right, bottom left, bottom right
    QList<int> artIndices;
    for (const int file : listed)
        artIndices.append(fixture::firstTileArt + file);
    const TileLayout layout = makeTileLayout(2, artIndices);

    const WorldMapArt art = loadWorldMapArt(layout, game.reader());
    QVERIFY2(art.isValid(), fixture::describe(art.problem).constData());
    const IndexedPicture map = drawWorldMap(art, {});
    QCOMPARE(map.width, 700);
    QCOMPARE(map.height, 600);
    QCOMPARE(map.indices.size(), 700 * 600);

    // Each tile's corners and marked pixels are checked at its place on the 700 x 600 map; at(x,
    // y) takes map coordinates.
    const QPoint corners[] = { { 0, 0 }, { 350, 0 }, { 0, 300 }, { 350, 300 } };
    for (int place = 0; place < 4; ++place) {
        const int file = listed[place];
        const QPoint c = corners[place];
        // tileAt gives the list position for both the first and the last pixel of each 350 x 300
        // cell.
        QCOMPARE(layout.tileAt(c), place);
        QCOMPARE(layout.tileAt(c + QPoint(349, 299)), place);
        QCOMPARE(map.at(c.x(), c.y()), 100 + file);
        QCOMPARE(map.at(c.x() + 349, c.y() + 299), 110 + file);
        QCOMPARE(map.at(c.x() + 17, c.y() + 33), 120 + file);
        // Pixels next to the marks keep the fill, so a copy shifted by one pixel would fail.
        QCOMPARE(map.at(c.x() + 1, c.y()), 10 + file);
        QCOMPARE(map.at(c.x() + 348, c.y() + 299), 10 + file);
    }
}

void TestWorldMapPicture::eachPictureReadOnce()
{
    // Two files for four places: places 0, 2 and 3 all list WRLDMP00.
    const fixture::Files game = fixture::worldMapFiles(
      2, [](int) { return fixture::filled(350, 300, red); }, fixturePalette(), circleSizes, white);
    const int first = fixture::firstTileArt;
    const WorldMapArt art =
      loadWorldMapArt(makeTileLayout(2, { first, first + 1, first, first }), game.reader());
    QVERIFY2(art.isValid(), fixture::describe(art.problem).constData());
    QCOMPARE(art.tiles.size(), 4);
    // The reader counts each name it is asked for, so a second read of the same file would show 2.
    QCOMPARE(game.reads.value("art\\intrface\\WRLDMP00.FRM"), 1);
    QCOMPARE(game.reads.value("art\\intrface\\WRLDMP01.FRM"), 1);
}

void TestWorldMapPicture::missingOrDamagedArt_data()
{
    using Kind = GameProblem::Kind;
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content"); // null: the file is missing
    QTest::addColumn<GameProblem::Kind>("kind");
    QTest::addColumn<QString>("named"); // the file the problem names
    QTest::addColumn<qint64>("number");
    QTest::addColumn<bool>("circlesKept"); // only a tile failed

    // Names as the game asks for them, with backslashes.
    const QString art = "art\\intrface\\";
    QByteArray lyingCircle = fixture::frm(26, 24, fixture::disk(26, 24, white));
    // Byte 7 of the frame header is the low byte of its pixel count, 26 x 24 = 624, which becomes
    // 625.
    lyingCircle[62 + 7] = char(lyingCircle[62 + 7] + 1);

    QTest::newRow("no palette") << "color.pal" << QByteArray() << Kind::NotInChain << "color.pal"
                                << 0ll << false;
    QTest::newRow("palette cut short") << "color.pal" << QByteArray(800, '\0')
                                       << Kind::PaletteTooShort << "color.pal" << 800ll << false;
    QTest::newRow("no art list") << art + "intrface.lst" << QByteArray() << Kind::NotInChain
                                 << art + "intrface.lst" << 0ll << false;
    QTest::newRow("art list short of the tiles")
      << art + "intrface.lst"
      << fixture::artList({ { 336, "WRLDSPR0.FRM" },
                            { 337, "WRLDSPR1.FRM" },
                            { 338, "WRLDSPR2.FRM" },
                            { 339, "WRLDMP00.FRM" },
                            { 340, "WRLDMP01.FRM" } },
                          341)
      << Kind::ArtListLineEmpty << art + "intrface.lst" << 341ll << true;
    // 300 lines end before the first circle's line, 336, so nothing is kept.
    QTest::newRow("art list short of the circles")
      << art + "intrface.lst" << fixture::artList({}, 300) << Kind::ArtListLineEmpty
      << art + "intrface.lst" << 336ll << false;
    QTest::newRow("tile missing") << art + "WRLDMP02.FRM" << QByteArray() << Kind::NotInChain
                                  << art + "WRLDMP02.FRM" << 0ll << true;
    // 5000 bytes minus the 62-byte header leave 4938 bytes of frames; the number is the bytes
    // found.
    QTest::newRow("tile cut short")
      << art + "WRLDMP01.FRM" << fixture::frm(350, 300, QByteArray(350 * 300, red)).first(5000)
      << Kind::FrmFramesCutShort << art + "WRLDMP01.FRM" << 5000ll - 62 << true;
    // 300 wide and 350 high, where map tiles are 350 x 300.
    QTest::newRow("tile of another size")
      << art + "WRLDMP03.FRM" << fixture::frm(300, 350, QByteArray(350 * 300, red))
      << Kind::MapTileWrongSize << art + "WRLDMP03.FRM" << 350ll << true;
    QTest::newRow("circle missing") << art + "WRLDSPR1.FRM" << QByteArray() << Kind::NotInChain
                                    << art + "WRLDSPR1.FRM" << 0ll << false;
    QTest::newRow("circle with a lying size")
      << art + "WRLDSPR1.FRM" << lyingCircle << Kind::FrmPixelCountWrong << art + "WRLDSPR1.FRM"
      << 26ll * 24 + 1 << false;
}

void TestWorldMapPicture::missingOrDamagedArt()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(GameProblem::Kind, kind);
    QFETCH(QString, named);
    QFETCH(qint64, number);
    QFETCH(bool, circlesKept);
    fixture::Files game = fixture::worldMapFiles(
      4, [](int) { return fixture::filled(350, 300, red); }, fixturePalette(), circleSizes, white);
    // The file replaced or removed must be one that worldMapFiles made, or the row would test
    // nothing.
    QVERIFY(game.files.contains(file));
    if (content.isNull())
        game.files.remove(file);
    else
        game.files[file] = content;

    const WorldMapArt art =
      loadWorldMapArt(makeTileLayout(2, fixture::tileArtIndices(4)), game.reader());
    QVERIFY(!art.isValid());
    QCOMPARE(art.problem->kind, kind);
    QCOMPARE(art.problem->file, named);
    QCOMPARE(art.problem->number, number);
    // Circles are kept when only a tile fails; a bad palette, art list or circle leaves none.
    QCOMPARE(art.hasCircles(), circlesKept);
    // Invalid art draws an empty picture, even with a town to place.
    QCOMPARE(drawWorldMap(art, { { { 100, 100 }, TownSize::Large } }).width, 0);
}

void TestWorldMapPicture::circleTint()
{
    const Palette palette = readPalette(fixturePalette());
    QVERIFY(palette.isValid());
    // A 6 x 1 circle with one pixel of each kind: full, half and no tint, index 0, and two
    // coloured pixels.
    FrmFrame circle;
    circle.width = 6;
    circle.height = 1;
    circle.indices = bytes({ white, midGrey, darkGrey, 0, red, green });

    IndexedPicture map{ 8, 3, QByteArray(24, red) };
    // At (1, 1) the circle covers pixels 1 to 6 of row 1. White turns red into green and midGrey
    // turns it into mixed, darkGrey and index 0 leave red, and red and green ink give redTint and
    // greenTint. Rows 0 and 2, and pixels 0 and 7, stay red.
    tintCircle(map, circle, { 1, 1 }, palette);
    const QByteArray untouched(8, red);
    QCOMPARE(map.indices.first(8), untouched);
    QCOMPARE(map.indices.sliced(8, 8),
             bytes({ red, green, mixed, red, red, redTint, greenTint, red }));
    QCOMPARE(map.indices.sliced(16), untouched);

    // Clipped at every edge.
    IndexedPicture edges{ 8, 3, QByteArray(24, red) };
    // At x = -2 only circle pixels 2-5 land, on row 0 at x 0-3.
    tintCircle(edges, circle, { -2, 0 }, palette);
    // At (4, 2) only circle pixels 0-3 land, at x 4-7 of row 2.
    tintCircle(edges, circle, { 4, 2 }, palette);
    // Rows -1 and 3 lie off the 3-row map and change nothing.
    tintCircle(edges, circle, { 0, -1 }, palette);
    tintCircle(edges, circle, { 0, 3 }, palette);
    QCOMPARE(edges.indices,
             bytes({ red, red, redTint, greenTint, red, red, red, red }) + untouched +
               bytes({ red, red, red, red, green, mixed, red, red }));
}

void TestWorldMapPicture::clickPlacesTheCircleUnderThePointer_data()
{
    QTest::addColumn<TownSize>("size");
    QTest::addColumn<QPoint>("click");
    QTest::addColumn<QString>("x"); // X = click x + 22 - width / 2
    QTest::addColumn<QString>("y"); // Y = click y + 21 - height / 2

    // Small is 13 x 11: 100 + 22 - 6 = 116 and 200 + 21 - 5 = 216, with width / 2 and height / 2
    // rounded down.
    QTest::newRow("small") << TownSize::Small << QPoint(100, 200) << "116"
                           << "216";
    QTest::newRow("small near the top left") << TownSize::Small << QPoint(5, 3) << "21"
                                             << "19";
    QTest::newRow("medium on a tile corner") << TownSize::Medium << QPoint(350, 300) << "359"
                                             << "309";
    // Large is 51 x 50: 420 + 22 - 25 = 417 and 77 + 21 - 25 = 73.
    QTest::newRow("large") << TownSize::Large << QPoint(420, 77) << "417"
                           << "73";
    // The corner pixel of the 700 x 600 map: 699 + 22 - 25 = 696 and 599 + 21 - 25 = 595.
    QTest::newRow("large at the bottom right") << TownSize::Large << QPoint(699, 599) << "696"
                                               << "595";
}

void TestWorldMapPicture::clickPlacesTheCircleUnderThePointer()
{
    QFETCH(TownSize, size);
    QFETCH(QPoint, click);
    QFETCH(QString, x);
    QFETCH(QString, y);
    const fixture::Files game = fixture::worldMapFiles(
      4, [](int) { return fixture::filled(350, 300, red); }, fixturePalette(), circleSizes, white);
    const WorldMapArt art =
      loadWorldMapArt(makeTileLayout(2, fixture::tileArtIndices(4)), game.reader());
    QVERIFY2(art.isValid(), fixture::describe(art.problem).constData());
    const QSize circle(art.circle(size).width, art.circle(size).height);
    // The circles loaded have the sizes the fixture drew.
    QCOMPARE(circle, circleSizes[int(size)]);

    const QPoint worldPos = worldPosCentredOn(click, circle);
    // Compared as text, the form world_pos is written in.
    QCOMPARE(QString::number(worldPos.x()), x);
    QCOMPARE(QString::number(worldPos.y()), y);

    // The game reads world_pos=X,Y back as two integers and draws the circle
    // there: the pixel that was clicked turns green.
    const QPoint read(x.toInt(), y.toInt());
    // circleCentre undoes worldPosCentredOn for these sizes, and the clicked pixel lies inside the
    // circle's box.
    QCOMPARE(circleCentre(read, circle), click);
    QVERIFY(circleRect(read, circle).contains(click));
    // The map is red under the click before the town is drawn, and green, the white circle's full
    // tint, after.
    QCOMPARE(drawWorldMap(art, {}).at(click.x(), click.y()), red);
    QCOMPARE(drawWorldMap(art, { { read, size } }).at(click.x(), click.y()), green);
}

void TestWorldMapPicture::labelUnderTheCircle()
{
    // Circle at map (10,20), 26 x 24: label centred on x = 23, 3 pixels below.
    const QRect circle = circleRect({ 32, 41 }, { 26, 24 });
    // circleRect subtracts 22 and 21 from world_pos: 32 - 22 = 10 and 41 - 21 = 20.
    QCOMPARE(circle, QRect(10, 20, 26, 24));
    // The label's x is 23 minus half its width, rounded down: 23 - 20 = 3 for both 40 and 41, and
    // 23 - 3 = 20 for 6. Its y is 20 + 24 + 3 = 47.
    QCOMPARE(labelTopLeft(circle, 40), QPoint(3, 47));
    QCOMPARE(labelTopLeft(circle, 41), QPoint(3, 47));
    QCOMPARE(labelTopLeft(circle, 6), QPoint(20, 47));
}

void TestWorldMapPicture::overlap_data()
{
    QTest::addColumn<QPoint>("second");
    QTest::addColumn<bool>("overlaps");
    // Two 20 x 20 disks, the first with its corner at (0,0).
    QTest::newRow("same place") << QPoint(0, 0) << true;
    QTest::newRow("half way") << QPoint(10, 0) << true;
    QTest::newRow("side by side, touching boxes") << QPoint(20, 0) << false;
    // The boxes (0,0)-(19,19) and (19,19)-(38,38) share pixel (19, 19), which lies outside both
    // disks.
    QTest::newRow("boxes share a corner pixel only") << QPoint(19, 19) << false;
    // The overlapping corners of the boxes lie outside both disks' edges.
    QTest::newRow("boxes overlap, disks do not") << QPoint(15, 15) << false;
    // Both disks hold pixel (16, 16).
    QTest::newRow("diagonal, disks meet") << QPoint(12, 12) << true;
    QTest::newRow("far apart") << QPoint(-300, 40) << false;
}

void TestWorldMapPicture::overlap()
{
    QFETCH(QPoint, second);
    QFETCH(bool, overlaps);
    FrmFrame disk;
    disk.width = disk.height = 20;
    disk.indices = fixture::disk(20, 20, white);
    // Each case is checked in both orders, so the answer must not depend on which circle comes
    // first.
    QCOMPARE(circlesOverlap(disk, { 0, 0 }, disk, second), overlaps);
    QCOMPARE(circlesOverlap(disk, second, disk, { 0, 0 }), overlaps);
}

void TestWorldMapPicture::onTheMap_data()
{
    QTest::addColumn<QPoint>("worldPos");
    QTest::addColumn<bool>("onMap");
    // The map here is 1400 x 1500: world_pos is on it from (0, 0) to (1399, 1499) inclusive, and
    // one pixel past any edge is off.
    QTest::newRow("top left") << QPoint(0, 0) << true;
    QTest::newRow("bottom right") << QPoint(1399, 1499) << true;
    QTest::newRow("left of the map") << QPoint(-1, 10) << false;
    QTest::newRow("above the map") << QPoint(10, -1) << false;
    QTest::newRow("right of the map") << QPoint(1400, 10) << false;
    QTest::newRow("below the map") << QPoint(10, 1500) << false;
}

void TestWorldMapPicture::onTheMap()
{
    QFETCH(QPoint, worldPos);
    QFETCH(bool, onMap);
    QCOMPARE(isOnMap(worldPos, { 1400, 1500 }), onMap);
}

QTEST_GUILESS_MAIN(TestWorldMapPicture)
#include "tst_worldmappicture.moc"
