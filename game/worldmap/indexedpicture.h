#pragma once

#include <QByteArray>

// A picture of palette indices, one byte a pixel, rows top to bottom with no
// padding: what the game draws into, and what an indexed QImage wraps.
struct IndexedPicture
{
    int width = 0;
    int height = 0;
    QByteArray indices;

    uchar at(int x, int y) const { return uchar(indices.at(qsizetype(y) * width + x)); }
    uchar* row(int y) { return reinterpret_cast<uchar*>(indices.data()) + qsizetype(y) * width; }
};
