#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the game puts a town on the world map. An area's world_pos (X,Y) is
// not the centre of its circle: the circle's top-left corner goes on map
// pixel (X - 22, Y - 21), the offset of the map's view inside the world-map
// window. The circle is the size of its picture, which the area's size picks.

enum class TownSize
{
    Small,
    Medium,
    Large
};
constexpr int townSizes = 3;

// The interface art list lines of the circle pictures, small to large.
constexpr int circleArtIndex(TownSize size)
{
    return 336 + int(size);
}

// world_pos minus this is the circle's top-left corner on the map.
constexpr QPoint mapViewOffset(22, 21);

// The map pixels a town's circle covers.
QRect circleRect(QPoint worldPos, QSize circle);
// The circle's centre, where the game puts the party arriving from a map.
QPoint circleCentre(QPoint worldPos, QSize circle);
// The world_pos that centres a circle of this size on a map pixel.
QPoint worldPosCentredOn(QPoint mapPixel, QSize circle);

// Where the label goes: centred under the circle, 3 pixels below it.
QPoint labelTopLeft(const QRect& circle, int textWidth);

// Whether the game's map holds the position. The game never checks world_pos;
// a position off the map makes it read tiles that are not there.
bool isOnMap(QPoint worldPos, QSize mapSize);
