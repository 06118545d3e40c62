/*
 * Loads the world map's art and draws the map as palette indices. loadWorldMapArt reads the
 * palette, the interface art list, the three town circles and then each tile, in that order, and
 * stops at the first problem. drawWorldMap copies the tiles into one picture and tints each town's
 * circle over it with a GreenTint, whose tables map a circle pixel and the map pixel under it to a
 * new index.
 */
#include "worldmappicture.h"

#include "artlist.h"

#include <QHash>

#include <cstring>

namespace {

const QString paletteName = QStringLiteral("color.pal");
const QString artListName = QStringLiteral("art\\intrface\\intrface.lst");

// Reads a file, or says why it could not.
std::optional<QByteArray> readFile(const ReadGameFile& read,
                                   const QString& name,
                                   std::optional<GameProblem>* problem)
{
    // This is the default problem: if read fails without filling in `why`, the file is reported as
    // not in the chain.
    GameProblem why = GameProblem::of(GameProblem::Kind::NotInChain, name);
    std::optional<QByteArray> bytes = read(name, &why);
    if (!bytes)
        *problem = why;
    return bytes;
}

// Reads and decodes the picture on line `index` of the art list.
FrmFrame readArt(const QStringList& artList, int index, const ReadGameFile& read)
{
    FrmFrame frame;
    // An index past the list, or a blank line, names no picture; the problem gives the index and
    // the list's length.
    if (index < 0 || index >= artList.size() || artList[index].isEmpty()) {
        frame.problem = GameProblem::of(GameProblem::Kind::ArtListLineEmpty, artListName);
        frame.problem->number = index;
        frame.problem->total = artList.size();
        return frame;
    }
    const QString path = interfaceArtPath(artList[index]);
    const std::optional<QByteArray> file = readFile(read, path, &frame.problem);
    if (!file)
        return frame;
    frame = decodeFirstFrame(*file);
    // decodeFirstFrame leaves the problem's file empty, so the art path is named here.
    if (!frame.isValid())
        frame.problem->file = path;
    return frame;
}

} // namespace

WorldMapArt loadWorldMapArt(const TileLayout& layout, const ReadGameFile& read)
{
    WorldMapArt art;
    art.layout = layout;
    if (!layout.isValid()) {
        art.problem = layout.problem;
        return art;
    }

    const std::optional<QByteArray> paletteFile = readFile(read, paletteName, &art.problem);
    if (!paletteFile)
        return art;
    art.palette = readPalette(*paletteFile);
    if (!art.palette.isValid()) {
        art.problem = art.palette.problem;
        art.problem->file = paletteName;
        return art;
    }

    const std::optional<QByteArray> artListFile = readFile(read, artListName, &art.problem);
    if (!artListFile)
        return art;
    const QStringList artList = readArtList(*artListFile);

    for (int size = 0; size < townSizes; ++size) {
        art.circles[size] = readArt(artList, circleArtIndex(TownSize(size)), read);
        if (!art.circles[size].isValid()) {
            art.problem = art.circles[size].problem;
            return art;
        }
    }

    // Each distinct art index is read and decoded once; repeated tiles reuse the stored frame.
    QHash<int, FrmFrame> decoded;
    art.tiles.reserve(layout.artIndices.size());
    for (const int index : layout.artIndices) {
        auto found = decoded.constFind(index);
        if (found == decoded.cend()) {
            FrmFrame tile = readArt(artList, index, read);
            // The game copies a tile as 300 rows of 350 bytes whatever its
            // size; any other size would show another picture's bytes.
            if (tile.isValid() && (tile.width != tileWidth || tile.height != tileHeight)) {
                tile.problem = GameProblem::of(GameProblem::Kind::MapTileWrongSize,
                                               interfaceArtPath(artList[index]));
                tile.problem->width = tile.width;
                tile.problem->height = tile.height;
                tile.problem->number = tileWidth;
                tile.problem->total = tileHeight;
            }
            // The first bad tile ends loading and empties the tiles, so a partly loaded map is
            // never drawn.
            if (!tile.isValid()) {
                art.problem = tile.problem;
                art.tiles.clear();
                return art;
            }
            found = decoded.insert(index, tile);
        }
        art.tiles.append(*found);
    }
    return art;
}

IndexedPicture drawWorldMap(const WorldMapArt& art, const QList<MapTown>& towns)
{
    IndexedPicture map;
    if (!art.isValid())
        return map;
    const QSize size = art.layout.mapSize();
    map.width = size.width();
    map.height = size.height();
    // The buffer is left uninitialised because the tiles cover every byte: the map is exactly
    // columns x 350 by rows x 300, and each tile was checked to be 350 x 300.
    map.indices = QByteArray(qsizetype(map.width) * map.height, Qt::Uninitialized);
    for (int row = 0; row < art.layout.rows; ++row) {
        for (int column = 0; column < art.layout.columns; ++column) {
            const FrmFrame& tile = art.tiles[row * art.layout.columns + column];
            for (int y = 0; y < tileHeight; ++y)
                std::memcpy(map.row(row * tileHeight + y) + column * tileWidth,
                            tile.indices.constData() + qsizetype(y) * tileWidth,
                            tileWidth);
        }
    }
    const GreenTint tint(art.palette);
    // Towns are tinted in list order; where circles overlap, a later circle blends over the
    // earlier tint.
    for (const MapTown& town : towns) {
        const FrmFrame& circle = art.circle(town.size);
        tint.apply(
          map, circle, circleRect(town.worldPos, { circle.width, circle.height }).topLeft());
    }
    return map;
}

void tintCircle(IndexedPicture& map, const FrmFrame& circle, QPoint corner, const Palette& palette)
{
    // Builds the tables for this one call, whereas drawWorldMap builds a single GreenTint for
    // every town.
    GreenTint(palette).apply(map, circle, corner);
}

GreenTint::GreenTint(const Palette& palette)
{
    // The grey level weighs the 5-bit channels 1 blue, 3 red and 6 green. Dividing by 10 gives
    // 0-31, and dividing by 4 gives 0-7, a row of m_mixed: white ink (31,31,31) gives 310 / 10 / 4
    // = 7.
    for (int c = 0; c < paletteColours; ++c)
        m_grey[c] =
          quint8((palette.blue5(c) + 3 * palette.red5(c) + 6 * palette.green5(c)) / 10 / 4);
    // Index 0 is transparent in a circle.
    m_grey[0] = 0;

    const uchar green = palette.indexOf(0, 31, 0);
    const int greenRed = palette.red5(green);
    const int greenGreen = palette.green5(green);
    const int greenBlue = palette.blue5(green);
    for (int k = 0; k < 8; ++k) {
        for (int m = 0; m < paletteColours; ++m) {
            // Row k mixes k sevenths of the palette's pure green with 7 - k sevenths of map colour
            // m, then maps the result back through the lookup; row 0 leaves every index as it is.
            m_mixed[k][m] = k == 0
                              ? uchar(m)
                              : palette.indexOf((k * greenRed + (7 - k) * palette.red5(m)) / 7,
                                                (k * greenGreen + (7 - k) * palette.green5(m)) / 7,
                                                (k * greenBlue + (7 - k) * palette.blue5(m)) / 7);
        }
    }
}

void GreenTint::apply(IndexedPicture& map, const FrmFrame& circle, QPoint corner) const
{
    // Clips the circle to the map: a corner at x = -5 gives left = 5, so only circle columns from
    // 5 on are drawn, and a circle wholly off the map draws nothing.
    const int top = qMax(0, -corner.y());
    const int bottom = qMin(circle.height, map.height - corner.y());
    const int left = qMax(0, -corner.x());
    const int right = qMin(circle.width, map.width - corner.x());
    const auto* ink = reinterpret_cast<const uchar*>(circle.indices.constData());
    for (int y = top; y < bottom; ++y) {
        uchar* row = map.row(corner.y() + y) + corner.x();
        const uchar* inkRow = ink + qsizetype(y) * circle.width;
        for (int x = left; x < right; ++x)
            row[x] = m_mixed[m_grey[inkRow[x]]][row[x]];
    }
}

bool circlesOverlap(const FrmFrame& a, QPoint cornerA, const FrmFrame& b, QPoint cornerB)
{
    // Only the rectangles' shared part is searched; an empty intersection skips both loops.
    const QRect both = QRect(cornerA, QSize(a.width, a.height))
                         .intersected(QRect(cornerB, QSize(b.width, b.height)));
    for (int y = both.top(); y <= both.bottom(); ++y) {
        for (int x = both.left(); x <= both.right(); ++x) {
            // The circles overlap only where both have a non-zero, non-transparent index on the
            // same map pixel.
            if (a.at(x - cornerA.x(), y - cornerA.y()) != 0 &&
                b.at(x - cornerB.x(), y - cornerB.y()) != 0)
                return true;
        }
    }
    return false;
}
