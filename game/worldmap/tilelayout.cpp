/*
 * Builds the world map's tile grid from worldmap.txt. readTileLayout collects num_horizontal_tiles
 * and each tile's art_idx through readInt, and makeTileLayout turns them into whole rows, or into
 * a problem naming worldmap.txt.
 */
#include "tilelayout.h"

#include "configfile.h"

namespace {

// A key's value as an int, or nothing when the key is absent or its text is not a number.
std::optional<int> readInt(const ConfigFile& file, const QByteArray& section, QByteArrayView key)
{
    const std::optional<QByteArray> value = file.value(section, key);
    if (!value)
        return std::nullopt;
    bool ok = false;
    const int number = value->toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

GameProblem layoutProblem(GameProblem::Kind kind, qint64 number = 0, qint64 total = 0)
{
    GameProblem problem = GameProblem::of(kind, QStringLiteral("worldmap.txt"));
    problem.number = number;
    problem.total = total;
    return problem;
}

} // namespace

TileLayout makeTileLayout(int tilesPerRow, const QList<int>& tileArtIndices)
{
    TileLayout layout;
    if (tilesPerRow <= 0) {
        layout.problem = layoutProblem(GameProblem::Kind::TilesPerRowInvalid, tilesPerRow);
        return layout;
    }
    // Rows are rounded down: 18 tiles at 4 a row give 4 rows, and the last 2 tiles are dropped.
    const qsizetype rows = tileArtIndices.size() / tilesPerRow;
    if (rows == 0) {
        layout.problem =
          layoutProblem(GameProblem::Kind::TilesLessThanRow, tileArtIndices.size(), tilesPerRow);
        return layout;
    }
    // The limit is checked against the tiles kept, so tiles in an unfilled last row do not count.
    if (rows * tilesPerRow > mostTiles) {
        layout.problem = layoutProblem(GameProblem::Kind::TooManyTiles, rows * tilesPerRow);
        layout.problem->limit = mostTiles;
        return layout;
    }
    layout.columns = tilesPerRow;
    layout.rows = int(rows);
    layout.artIndices = tileArtIndices.first(rows * tilesPerRow);
    return layout;
}

TileLayout readTileLayout(const ConfigFile& worldmap)
{
    const std::optional<int> tilesPerRow =
      readInt(worldmap, QByteArrayLiteral("Tile Data"), "num_horizontal_tiles");
    if (!tilesPerRow) {
        TileLayout layout;
        layout.problem = layoutProblem(GameProblem::Kind::TilesPerRowMissing);
        return layout;
    }
    QList<int> artIndices;
    // No more than a row past the most this view draws: the rest would be
    // refused anyway.
    while (artIndices.size() <= qsizetype(mostTiles) + qMax(0, *tilesPerRow)) {
        // With 4 tiles a row, reading stops at 405 entries, which make 404 tiles, so an over-long
        // list is refused rather than cut to fit. qMax keeps a negative row length from lowering
        // the bound.
        const std::optional<int> art =
          readInt(worldmap, "Tile " + QByteArray::number(artIndices.size()), "art_idx");
        if (!art)
            break;
        artIndices.append(*art);
    }
    return makeTileLayout(*tilesPerRow, artIndices);
}
