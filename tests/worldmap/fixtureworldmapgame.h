#pragma once

// A game folder on disk whose world map is made of fixture art: a 2 x 2 map
// (700 x 600) of plain tiles in four colours, circles of three sizes, and
// towns of each size, one pair overlapping.

#include "fixtureart.h"
#include "fixturegame.h"

namespace fixture {

// Palette indices of the world-map game.
constexpr char circleInk = 1; // white: the game's full tint
constexpr char tileColours[] = { 4, 5, 6, 7 };
// The circles' sizes in this game, small to large.
const std::array<QSize, townSizes> gameCircles{ QSize(15, 15), QSize(31, 29), QSize(60, 60) };

inline QByteArray worldMapPalette()
{
    return palette({ { 0, 0, 0 },
                     { 63, 63, 63 },
                     { 0, 63, 0 },
                     { 0, 0, 0 },
                     { 40, 30, 16 },
                     { 34, 36, 20 },
                     { 44, 38, 26 },
                     { 30, 28, 30 } },
                   4,
                   { { rgb555(0, 31, 0), 2 } });
}

struct GameTown
{
    const char* name;
    QPoint worldPos;
    const char* size;
};
// Three towns, one of each size.
constexpr GameTown gameTowns[] = {
    { "Arroyo", { 120, 110 }, "Small" },
    { "Shady", { 400, 350 }, "Medium" },
    { "Hub", { 440, 380 }, "Large" },
};

// Writes the world map's files into `game` as loose files of its data folder.
inline void writeWorldMapGame(FixtureGame& game)
{
    const Files art = worldMapFiles(
      4,
      [](int tile) { return filled(tileWidth, tileHeight, tileColours[tile]); },
      worldMapPalette(),
      gameCircles,
      circleInk);
    for (auto file = art.files.cbegin(); file != art.files.cend(); ++file)
        game.write(QStringLiteral("data/") + QString(file.key()).replace(u'\\', u'/'),
                   file.value());

    QByteArray worldmap = "[Tile Data]\nnum_horizontal_tiles=2\n\n";
    for (int tile = 0; tile < 4; ++tile)
        worldmap += "[Tile " + QByteArray::number(tile) +
                    "]\nart_idx=" + QByteArray::number(firstTileArt + tile) + "\n\n";
    game.write("data/data/worldmap.txt", worldmap);

    QByteArray city;
    QByteArray messages;
    for (int n = 0; n < int(std::size(gameTowns)); ++n) {
        const GameTown& town = gameTowns[n];
        city +=
          QString::asprintf("[Area %02d]\narea_name=%s\nworld_pos=%d,%d\nstart_state=On\n"
                            "size=%s\ntownmap_art_idx=-1\nentrance_0=On,1,1,Map %03d,-1,-1,0\n\n",
                            n,
                            town.name,
                            town.worldPos.x(),
                            town.worldPos.y(),
                            town.size,
                            n)
            .toLatin1();
        messages += QString::asprintf("{%d}{}{%s}\n", 1500 + n, town.name).toLatin1();
    }
    game.write("data/data/city.txt", city);
    game.write("data/data/maps.txt", FixtureGame::mapsTxt(3));
    game.write("data/text/english/game/map.msg", messages);
}

} // namespace fixture
