#include "tilelayout.h"

#include "configfile.h"

namespace {

std::optional<int> readInt(const ConfigFile& file, const QByteArray& section, QByteArrayView key)
{
    const std::optional<QByteArray> value = file.value(section, key);
    if (!value)
        return std::nullopt;
    bool ok = false;
    const int number = value->toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

} // namespace

TileLayout makeTileLayout(int tilesPerRow, const QList<int>& tileArtIndices)
{
    TileLayout layout;
    if (tilesPerRow <= 0) {
        layout.problem = QStringLiteral("worldmap.txt gives %1 tiles to a row.").arg(tilesPerRow);
        return layout;
    }
    const qsizetype rows = tileArtIndices.size() / tilesPerRow;
    if (rows == 0) {
        layout.problem = QStringLiteral("worldmap.txt has %1 tiles, less than one row of %2.")
                           .arg(tileArtIndices.size())
                           .arg(tilesPerRow);
        return layout;
    }
    if (rows * tilesPerRow > mostTiles) {
        layout.problem =
          QStringLiteral("worldmap.txt lays out %1 tiles; this view draws at most %2.")
            .arg(rows * tilesPerRow)
            .arg(mostTiles);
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
        layout.problem = QStringLiteral("worldmap.txt gives no number of tiles to a row "
                                        "([Tile Data] num_horizontal_tiles).");
        return layout;
    }
    QList<int> artIndices;
    // No more than a row past the most this view draws: the rest would be
    // refused anyway.
    while (artIndices.size() <= qsizetype(mostTiles) + qMax(0, *tilesPerRow)) {
        const std::optional<int> art =
          readInt(worldmap, "Tile " + QByteArray::number(artIndices.size()), "art_idx");
        if (!art)
            break;
        artIndices.append(*art);
    }
    return makeTileLayout(*tilesPerRow, artIndices);
}
