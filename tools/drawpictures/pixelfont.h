#pragma once

// One-bit masks and the two pixel fonts of the skin: capitals 7 pixels high
// for the captions, the wordmark and MAKE NEW CITY, and small capitals and
// figures 5 pixels high for the small buttons and notes.

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct Mask
{
    int w = 0;
    int h = 0;
    std::vector<unsigned char> bits;

    Mask() = default;
    Mask(int width, int height)
      : w(width)
      , h(height)
      , bits(size_t(width) * size_t(height), 0)
    {
    }
    bool at(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < w && y < h && bits[size_t(y) * w + x];
    }
    void set(int x, int y)
    {
        if (x >= 0 && y >= 0 && x < w && y < h)
            bits[size_t(y) * w + x] = 1;
    }
};

// Rows separated by '|', '#' for ink.
Mask parseMask(std::string_view rows);

// Doubles a mask, filling the inner corner of every diagonal step with one
// sub-pixel, so 2x text reads as drawn, not zoomed.
Mask smoothDouble(const Mask& m);

struct PixelFont
{
    int height;
    int spacing;
    std::map<char, Mask> glyphs;

    const Mask& glyph(char c) const
    {
        auto it = glyphs.find(c);
        if (it == glyphs.end())
            throw std::logic_error(std::string("no glyph for '") + c + "'");
        return it->second;
    }
    int width(std::string_view text) const
    {
        int w = 0;
        for (char c : text)
            w += glyph(c).w + spacing;
        return text.empty() ? 0 : w - spacing;
    }
    Mask render(std::string_view text) const
    {
        Mask out(width(text), height);
        int x = 0;
        for (char c : text) {
            const Mask& g = glyph(c);
            for (int gy = 0; gy < g.h; ++gy)
                for (int gx = 0; gx < g.w; ++gx)
                    if (g.at(gx, gy))
                        out.set(x + gx, gy);
            x += g.w + spacing;
        }
        return out;
    }
};

const PixelFont& capitals();
const PixelFont& smallCapitals();
