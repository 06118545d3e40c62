/*
 * Converts between an area's world_pos and the map pixels of its circle and label.
 */
#include "townplacement.h"

QRect circleRect(QPoint worldPos, QSize circle)
{
    return { worldPos - mapViewOffset, circle };
}

QPoint circleCentre(QPoint worldPos, QSize circle)
{
    // World_pos (100,100) with a 25 x 25 circle gives corner (78,79) and centre (90,91);
    // worldPosCentredOn turns (90,91) back into (100,100).
    return worldPos - mapViewOffset + QPoint(circle.width() / 2, circle.height() / 2);
}

QPoint worldPosCentredOn(QPoint mapPixel, QSize circle)
{
    return mapPixel + mapViewOffset - QPoint(circle.width() / 2, circle.height() / 2);
}

QPoint labelTopLeft(const QRect& circle, int textWidth)
{
    return { circle.left() + circle.width() / 2 - textWidth / 2,
             circle.top() + circle.height() + 3 };
}

bool isOnMap(QPoint worldPos, QSize mapSize)
{
    return worldPos.x() >= 0 && worldPos.y() >= 0 && worldPos.x() < mapSize.width() &&
           worldPos.y() < mapSize.height();
}
