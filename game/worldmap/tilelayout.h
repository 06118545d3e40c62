#pragma once

#include "gameproblem.h"

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

#include <optional>

class ConfigFile;

// How worldmap.txt lays the map out: tiles of 350 x 300 pixels, row by row,
// left to right, top to bottom, `[Tile Data] num_horizontal_tiles` to a row.
// Each tile names its picture by its line in the interface art list.
constexpr int tileWidth = 350;
constexpr int tileHeight = 300;
// More than any world map is made of (the game's has 20), and few enough that
// the whole map fits comfortably in memory.
constexpr int mostTiles = 400;

struct TileLayout
{
    int columns = 0;
    int rows = 0;
    QList<int> artIndices;              // columns x rows, row by row
    std::optional<GameProblem> problem; // why there is no map

    bool isValid() const { return !problem; }
    QSize mapSize() const { return { tileWidth * columns, tileHeight * rows }; }
    // The tile holding a map pixel, and the pixel's place inside it.
    int tileAt(QPoint mapPixel) const
    {
        return mapPixel.y() / tileHeight * columns + mapPixel.x() / tileWidth;
    }
};

// The layout the game makes of `[Tile Data] num_horizontal_tiles` and the
// art_idx of `[Tile 0]`, `[Tile 1]`, ... up to the first without one. The
// rows are the tiles divided by the tiles per row, rounded down; tiles that
// do not fill a row are never shown.
TileLayout makeTileLayout(int tilesPerRow, const QList<int>& tileArtIndices);

// The same, read from worldmap.txt.
TileLayout readTileLayout(const ConfigFile& worldmap);
