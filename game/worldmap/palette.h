#pragma once

#include "gameproblem.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <optional>

// The game's palette file (color.pal): 256 colours of three bytes, red, green
// and blue on a 0-63 scale, then a table of 32768 palette indices, one for
// every 15-bit colour (5 bits each of red, green, blue, red highest), through
// which the game maps every colour it blends back into the palette. Anything
// after the table is not needed here.
constexpr qsizetype paletteColours = 256;
constexpr qsizetype paletteColourBytes = paletteColours * 3;
constexpr qsizetype paletteLookupBytes = 32768;

struct Palette
{
    // Each colour on the game's 0-63 scale; a colour with a value above 63 in
    // the file is unused and held as black.
    std::array<std::array<quint8, 3>, paletteColours> colours{};
    // The 15-bit colour to palette index table.
    QByteArray lookup;
    // Why the file could not be read; its `file` is left for the caller to name.
    std::optional<GameProblem> problem;

    bool isValid() const { return !problem; }

    // The colour as the screen shows it at the game's default brightness:
    // each value times 4 (63 gives 252), fully opaque.
    quint32 argb(int index) const;
    // All 256 screen colours; index 0 fully transparent when asked, as the
    // game treats it for markers, circles and text (tiles show it as it is).
    std::array<quint32, paletteColours> argbTable(bool indexZeroTransparent) const;

    // The colour's 5-bit channels, as the game blends them.
    int red5(int index) const { return colours[index][0] >> 1; }
    int green5(int index) const { return colours[index][1] >> 1; }
    int blue5(int index) const { return colours[index][2] >> 1; }
    // The palette index the game uses for a 15-bit colour.
    uchar indexOf(int red5, int green5, int blue5) const
    {
        return uchar(lookup.at((red5 << 10) | (green5 << 5) | blue5));
    }
};

Palette readPalette(QByteArrayView file);
