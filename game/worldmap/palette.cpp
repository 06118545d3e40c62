/*
 * Reads color.pal into its 256 colours and its blend lookup, and turns colours into screen ARGB
 * values.
 */
#include "palette.h"

quint32 Palette::argb(int index) const
{
    const auto& c = colours[index];
    // Each 0-63 channel times 4 still fits in a byte, and alpha is always 0xff.
    return 0xff000000u | quint32(c[0] * 4) << 16 | quint32(c[1] * 4) << 8 | quint32(c[2] * 4);
}

std::array<quint32, paletteColours> Palette::argbTable(bool indexZeroTransparent) const
{
    std::array<quint32, paletteColours> table;
    for (int i = 0; i < paletteColours; ++i)
        table[i] = argb(i);
    if (indexZeroTransparent)
        table[0] &= 0x00ffffffu;
    return table;
}

Palette readPalette(QByteArrayView file)
{
    Palette palette;
    // The file needs at least 768 + 32768 = 33536 bytes; a shorter file leaves every colour black.
    if (file.size() < paletteColourBytes + paletteLookupBytes) {
        palette.problem = GameProblem::of(GameProblem::Kind::PaletteTooShort);
        palette.problem->number = file.size();
        palette.problem->total = paletteColourBytes + paletteLookupBytes;
        return palette;
    }
    for (int i = 0; i < paletteColours; ++i) {
        const auto red = quint8(file[3 * i]);
        const auto green = quint8(file[3 * i + 1]);
        const auto blue = quint8(file[3 * i + 2]);
        // A colour with any channel over 63 is skipped, so it stays zero.
        if (red <= 63 && green <= 63 && blue <= 63)
            palette.colours[i] = { red, green, blue };
    }
    palette.lookup = file.sliced(paletteColourBytes, paletteLookupBytes).toByteArray();
    return palette;
}
