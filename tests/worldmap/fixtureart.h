#pragma once

// Art in the game's formats, made up for tests and benchmarks: FRM pictures,
// palettes and a small game's world-map files, kept in memory.

#include "worldmappicture.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMetaEnum>
#include <QString>
#include <QtEndian>

#include <array>
#include <functional>

namespace fixture {

// A problem as a test's failure message shows it: its kind and its file.
inline QByteArray describe(const std::optional<GameProblem>& problem)
{
    if (!problem)
        return "no problem";
    return QByteArray(QMetaEnum::fromType<GameProblem::Kind>().valueToKey(int(problem->kind))) +
           ' ' + problem->file.toUtf8();
}

inline void appendBig16(QByteArray& bytes, int value)
{
    char big[2];
    qToBigEndian<quint16>(quint16(value), big);
    bytes.append(big, 2);
}

inline void appendBig32(QByteArray& bytes, quint32 value)
{
    char big[4];
    qToBigEndian<quint32>(value, big);
    bytes.append(big, 4);
}

// The 12-byte header of one frame, then its pixels.
inline QByteArray frame(int width, int height, const QByteArray& pixels)
{
    QByteArray bytes;
    appendBig16(bytes, width);
    appendBig16(bytes, height);
    appendBig32(bytes, quint32(pixels.size()));
    appendBig16(bytes, 0);
    appendBig16(bytes, 0);
    return bytes + pixels;
}

// A 62-byte header: one frame a direction, every direction at offset 0, as
// interface art has it.
inline QByteArray header(quint32 frameDataBytes, quint16 framesPerDirection = 1)
{
    QByteArray bytes;
    appendBig32(bytes, 4);
    appendBig16(bytes, 10);
    appendBig16(bytes, 0);
    appendBig16(bytes, framesPerDirection);
    for (int i = 0; i < 12; ++i)
        appendBig16(bytes, 0);
    for (int i = 0; i < 6; ++i)
        appendBig32(bytes, 0);
    appendBig32(bytes, frameDataBytes);
    return bytes;
}

// A whole single-frame FRM file.
inline QByteArray frm(int width, int height, const QByteArray& pixels)
{
    const QByteArray data = frame(width, height, pixels);
    return header(quint32(data.size())) + data;
}

// A width x height picture of one palette index.
inline QByteArray filled(int width, int height, char index)
{
    return QByteArray(qsizetype(width) * height, index);
}

// A disk of index `ink` on index 0, filling a width x height box.
inline QByteArray disk(int width, int height, char ink)
{
    QByteArray pixels(qsizetype(width) * height, '\0');
    const double rx = width / 2.0, ry = height / 2.0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double dx = (x + 0.5 - rx) / rx, dy = (y + 0.5 - ry) / ry;
            if (dx * dx + dy * dy <= 1.0)
                pixels[qsizetype(y) * width + x] = ink;
        }
    }
    return pixels;
}

// A palette file from colours on the 0-63 scale (the rest black) and a
// colour table that gives `everywhere` for every 15-bit colour except those
// in `exceptions`.
inline QByteArray palette(const QList<std::array<quint8, 3>>& colours,
                          char everywhere,
                          const QHash<int, char>& exceptions = {})
{
    QByteArray bytes(paletteColourBytes, '\0');
    for (qsizetype i = 0; i < colours.size(); ++i) {
        for (int c = 0; c < 3; ++c)
            bytes[3 * i + c] = char(colours[i][c]);
    }
    QByteArray lookup(paletteLookupBytes, everywhere);
    for (auto e = exceptions.cbegin(); e != exceptions.cend(); ++e)
        lookup[e.key()] = e.value();
    return bytes + lookup;
}

inline int rgb555(int red5, int green5, int blue5)
{
    return (red5 << 10) | (green5 << 5) | blue5;
}

// A game's files by the names the game asks for, and a reader of them that
// counts what it is asked.
struct Files
{
    QHash<QString, QByteArray> files;
    mutable QHash<QString, int> reads;

    ReadGameFile reader() const
    {
        return [this](const QString& name, GameProblem*) -> std::optional<QByteArray> {
            ++reads[name];
            const auto found = files.constFind(name);
            if (found == files.cend())
                return std::nullopt;
            return *found;
        };
    }
};

// The interface art list: `names` on the given lines, the rest commented.
inline QByteArray artList(const QHash<int, QString>& names, int lines)
{
    QByteArray list;
    for (int line = 0; line < lines; ++line)
        list += names.contains(line) ? names[line].toLatin1() + "      ; art\r\n" : "; unused\r\n";
    return list;
}

// The art list lines the game's own list gives its map tiles and circles.
constexpr int firstTileArt = 339;

// A game's world-map art: a palette, the art list, `tiles` map tiles
// WRLDMP00.FRM... on lines 339 onwards, each of the pixels `tilePixels` gives
// it, and the three circles, disks of index `circleInk` of the given sizes.
inline Files worldMapFiles(int tiles,
                           const std::function<QByteArray(int tile)>& tilePixels,
                           const QByteArray& paletteFile,
                           const std::array<QSize, townSizes>& circles,
                           char circleInk)
{
    Files game;
    game.files[QStringLiteral("color.pal")] = paletteFile;
    QHash<int, QString> names;
    for (int size = 0; size < townSizes; ++size) {
        const QString name = QStringLiteral("WRLDSPR%1.FRM").arg(size);
        names[circleArtIndex(TownSize(size))] = name;
        const QSize box = circles[size];
        game.files[QStringLiteral("art\\intrface\\") + name] =
          frm(box.width(), box.height(), disk(box.width(), box.height(), circleInk));
    }
    for (int tile = 0; tile < tiles; ++tile) {
        const QString name = QStringLiteral("WRLDMP%1.FRM").arg(tile, 2, 10, QLatin1Char('0'));
        names[firstTileArt + tile] = name;
        game.files[QStringLiteral("art\\intrface\\") + name] =
          frm(tileWidth, tileHeight, tilePixels(tile));
    }
    game.files[QStringLiteral("art\\intrface\\intrface.lst")] =
      artList(names, firstTileArt + tiles + 1);
    return game;
}

inline QList<int> tileArtIndices(int tiles)
{
    QList<int> indices;
    for (int tile = 0; tile < tiles; ++tile)
        indices.append(firstTileArt + tile);
    return indices;
}

} // namespace fixture
