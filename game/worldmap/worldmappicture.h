#pragma once

#include "frmimage.h"
#include "indexedpicture.h"
#include "palette.h"
#include "tilelayout.h"
#include "townplacement.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <optional>

// The world map's art, read and decoded, everything the picture needs.
// Kept as it is once made: decoding is the slow part.
struct WorldMapArt
{
    TileLayout layout;
    Palette palette;
    QList<FrmFrame> tiles;                   // one per layout position
    std::array<FrmFrame, townSizes> circles; // small, medium, large
    std::optional<GameProblem> problem;      // the first thing that kept the art from being read

    bool isValid() const { return !problem; }
    // Whether all three circles were read, even if a tile was not.
    bool hasCircles() const
    {
        return !circles[0].indices.isEmpty() && !circles[1].indices.isEmpty() &&
               !circles[2].indices.isEmpty();
    }
    const FrmFrame& circle(TownSize size) const { return circles[int(size)]; }
};

// Reads a file the way the game finds it, by its name inside the game's data
// (e.g. "color.pal", "art\intrface\intrface.lst"); nothing when no archive or
// folder has it or it cannot be read, saying why in `problem` where the reader
// knows; left as it is, `problem` says no archive or folder holds the file.
using ReadGameFile =
  std::function<std::optional<QByteArray>(const QString& name, GameProblem* problem)>;

// Reads the palette, the interface art list, the three circles and every tile
// of the layout (each picture decoded once, however many tiles show it).
// Stops at the first file that is missing or damaged, naming it; the circles
// are kept when only a tile failed.
WorldMapArt loadWorldMapArt(const TileLayout& layout, const ReadGameFile& read);

// A town as the game draws it on the map.
struct MapTown
{
    QPoint worldPos;
    TownSize size = TownSize::Small;
};

// The whole map as the game draws it: the tiles as they are, then each town's
// circle as a green tint of the map under it. Circles are clipped at the
// map's edges.
IndexedPicture drawWorldMap(const WorldMapArt& art, const QList<MapTown>& towns);

// Tints the map under a circle whose top-left corner is at `corner`, the way
// the game does: each circle pixel's grey level k (0-7) mixes the palette's
// green and the map pixel as k:7-k, in 5-bit channels, and the mix goes back
// into the palette through its colour table. k = 0, and index 0, leave the
// map as it is.
void tintCircle(IndexedPicture& map, const FrmFrame& circle, QPoint corner, const Palette& palette);

// The same tint worked out once for a palette: the grey level of every index
// as a circle pixel, and the outcome of every grey level over every index.
class GreenTint
{
  public:
    explicit GreenTint(const Palette& palette);
    void apply(IndexedPicture& map, const FrmFrame& circle, QPoint corner) const;

  private:
    std::array<quint8, paletteColours> m_grey;
    std::array<std::array<uchar, paletteColours>, 8> m_mixed;
};

// Whether two circles placed at these corners share a drawn pixel.
bool circlesOverlap(const FrmFrame& a, QPoint cornerA, const FrmFrame& b, QPoint cornerB);
