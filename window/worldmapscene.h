#pragma once

#include "frmimage.h"
#include "townplacement.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

#include <array>
#include <memory>

struct GameModel;

// A map of the game as a town lists it.
struct SceneMap
{
    int number = 0;
    QString lookupName;
};

// One area of the game as the world map shows it.
struct SceneTown
{
    int area = 0;
    QString label; // the area's label in map.msg, else its area_name
    QPoint worldPos;
    TownSize size = TownSize::Small;
    // The maps that belong to the town, by number: those whose first naming
    // entrance, in the order the loader reads the areas, is one of its own.
    QList<SceneMap> maps;
};

// Everything the world-map window shows of a game: the map as the game draws
// it with the game's towns tinted on, or, where that art cannot be had, the
// map's size for a plain grid and the reason in one line. Made off the GUI
// thread by makeWorldMapScene; only read afterwards.
struct WorldMapScene
{
    QSize mapSize;             // the game's map, or the unmodded game's
    QImage picture;            // indexed, the game's palette; null: draw the grid
    QString reason;            // why there is no picture; empty with one
    bool circlesKnown = false; // the circles' sizes and shapes come from the game's art
    std::array<QSize, townSizes> circleSizes;
    // Each circle's shape in white, its alpha the strength of the game's tint
    // (grey level / 7); null without the game's art.
    std::array<QImage, townSizes> circleShapes;
    std::array<FrmFrame, townSizes> circles; // the circles as decoded, for overlaps
    QList<SceneTown> towns;
    QString gameName; // the folder's name, for the title; empty without a game

    QSize circleSize(TownSize size) const { return circleSizes[int(size)]; }
};

// The scene without a game: the unmodded map's size, circles of assumed size.
WorldMapScene emptyWorldMapScene();

// Reads the game's world-map art through the archives and folders its engine
// build reads, first copy first, and draws the map with its towns. Decoded
// art is kept for the rest of the run and used again while the files it came
// from are unchanged. Safe to run on a worker thread; `game` may be null.
std::shared_ptr<const WorldMapScene> makeWorldMapScene(std::shared_ptr<const GameModel> game);

// A town size as city.txt's `size` is read (small, medium, large in any
// case, up to a comma, trimmed); nothing for any other word.
std::optional<TownSize> readTownSize(QStringView text);
