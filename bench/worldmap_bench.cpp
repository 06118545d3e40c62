// The world map a game of 20 tiles (4 to a row, 1400 x 1500) shows, made
// from its files in memory, against the floor of any way to show those tiles:
// copying each FRM's pixel bytes into one indexed QImage by a plain loop, with
// the palette as its colour table. All run in the same process on the same
// bytes.
//
//   cold  read the palette and the art list, decode the 20 tiles and the three
//         circles, draw the map with 49 towns, wrap it in a QImage: what the
//         view does the first time it opens
//   warm  the decoded art kept: draw the map with its towns and wrap it, what
//         every later opening, and every change of the game's towns, costs
//
//   kestrelmark_bench_worldmap --benchmark_repetitions=5 --benchmark_report_aggregates_only
#include "fixtureart.h"
#include "worldmappicture.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

constexpr int tiles = 20;
constexpr int tilesPerRow = 4;
constexpr int towns = 49;

// A palette of distinct colours with a colour table pointing every 15-bit
// colour somewhere in it.
QByteArray benchPalette()
{
    QList<std::array<quint8, 3>> colours;
    for (int i = 0; i < 256; ++i)
        colours.append({ quint8(i % 64), quint8(i * 7 % 64), quint8(i * 13 % 64) });
    QHash<int, char> table;
    for (int c = 0; c < paletteLookupBytes; ++c)
        table[c] = char(c * 31 % 256);
    return fixture::palette(colours, 0, table);
}

const fixture::Files& game()
{
    static const fixture::Files files = fixture::worldMapFiles(
      tiles,
      [](int tile) {
          QByteArray pixels(qsizetype(tileWidth) * tileHeight, Qt::Uninitialized);
          for (qsizetype i = 0; i < pixels.size(); ++i)
              pixels[i] = char((i * 7 + i / tileWidth * 3 + tile) % 256);
          return pixels;
      },
      benchPalette(),
      { QSize(25, 25), QSize(50, 50), QSize(100, 100) },
      char(255));
    return files;
}

TileLayout layout()
{
    return makeTileLayout(tilesPerRow, fixture::tileArtIndices(tiles));
}

QList<MapTown> gameTowns()
{
    QList<MapTown> list;
    for (int i = 0; i < towns; ++i)
        list.append({ QPoint(60 + i * 197 % 1300, 60 + i * 331 % 1400), TownSize(i % townSizes) });
    return list;
}

QImage wrap(const IndexedPicture& map, const Palette& palette)
{
    QImage image(reinterpret_cast<const uchar*>(map.indices.constData()),
                 map.width,
                 map.height,
                 map.width,
                 QImage::Format_Indexed8);
    const auto table = palette.argbTable(false);
    image.setColorTable(QList<QRgb>(table.begin(), table.end()));
    return image;
}

void BM_PlainLoopFloor(benchmark::State& state)
{
    QList<QByteArray> frms;
    for (int tile = 0; tile < tiles; ++tile)
        frms.append(game().files.value(
          QStringLiteral("art\\intrface\\WRLDMP%1.FRM").arg(tile, 2, 10, QLatin1Char('0'))));
    const QByteArray paletteFile = game().files.value("color.pal");
    for (auto _ : state) {
        QImage image(
          tileWidth * tilesPerRow, tileHeight * (tiles / tilesPerRow), QImage::Format_Indexed8);
        QList<QRgb> table(256);
        for (int i = 0; i < 256; ++i)
            table[i] = qRgb(uchar(paletteFile[3 * i]) * 4,
                            uchar(paletteFile[3 * i + 1]) * 4,
                            uchar(paletteFile[3 * i + 2]) * 4);
        image.setColorTable(table);
        for (int tile = 0; tile < tiles; ++tile) {
            const char* pixels = frms[tile].constData() + 62 + 12;
            const int left = tile % tilesPerRow * tileWidth;
            const int top = tile / tilesPerRow * tileHeight;
            for (int y = 0; y < tileHeight; ++y)
                std::memcpy(image.scanLine(top + y) + left, pixels + y * tileWidth, tileWidth);
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_Cold(benchmark::State& state)
{
    const QList<MapTown> list = gameTowns();
    const ReadGameFile read = game().reader();
    for (auto _ : state) {
        const WorldMapArt art = loadWorldMapArt(layout(), read);
        if (!art.isValid()) {
            state.SkipWithError(fixture::describe(art.problem).constData());
            return;
        }
        const IndexedPicture map = drawWorldMap(art, list);
        const QImage image = wrap(map, art.palette);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_Warm(benchmark::State& state)
{
    const QList<MapTown> list = gameTowns();
    const WorldMapArt art = loadWorldMapArt(layout(), game().reader());
    if (!art.isValid()) {
        state.SkipWithError(fixture::describe(art.problem).constData());
        return;
    }
    for (auto _ : state) {
        const IndexedPicture map = drawWorldMap(art, list);
        const QImage image = wrap(map, art.palette);
        benchmark::DoNotOptimize(image.constBits());
    }
}

} // namespace

BENCHMARK(BM_PlainLoopFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Warm)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
