#include "tilelayout.h"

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
