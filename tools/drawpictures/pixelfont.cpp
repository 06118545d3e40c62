/*
 * Parses row strings into Masks, doubles masks for 2x drawing and builds the two pixel fonts.
 * Canvas::stamp draws a Mask directly at 1x and through smoothDouble at 2x. Each font is built on
 * its first call as a function-local static, and makeFont checks every glyph's height against the
 * font's, so a bad table throws std::logic_error at first use rather than drawing misaligned text.
 * Glyph widths come from their rows and may differ within a font.
 */
#include "pixelfont.h"

#include <initializer_list>
#include <stdexcept>
#include <string>

// Rows separated by '|', '#' for ink.
Mask parseMask(std::string_view rows)
{
    // Splits on '|': "#.|.#" gives the lines "#." and ".#". When no bar is left, substr takes the
    // rest, so the last line is always kept and an empty string gives one empty line.
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (true) {
        size_t bar = rows.find('|', start);
        lines.push_back(rows.substr(start, bar - start));
        if (bar == std::string_view::npos)
            break;
        start = bar + 1;
    }
    // The first line sets the width; an empty string therefore gives a mask 0 wide and 1 high.
    Mask m(int(lines.front().size()), int(lines.size()));
    for (int y = 0; y < m.h; ++y) {
        // Every line must match the first line's width, otherwise the whole string is reported as
        // ragged.
        if (int(lines[y].size()) != m.w)
            throw std::logic_error("ragged mask: " + std::string(rows));
        // Only '#' inks a pixel; any other character leaves it blank.
        for (int x = 0; x < m.w; ++x)
            if (lines[y][x] == '#')
                m.set(x, y);
    }
    return m;
}

// Doubles a mask, filling the inner corner of every diagonal step with one
// sub-pixel (the inking half of the EPX rule). Diagonals become even strokes
// while square corners stay square, so D and O, B and 8 stay distinct and
// 2x text reads as drawn, not zoomed.
Mask smoothDouble(const Mask& m)
{
    Mask out(m.w * 2, m.h * 2);
    for (int y = 0; y < m.h; ++y) {
        for (int x = 0; x < m.w; ++x) {
            const bool p = m.at(x, y);
            // Neighbours of the source pixel: a above, b right, c left, d below.
            const bool a = m.at(x, y - 1), b = m.at(x + 1, y);
            const bool c = m.at(x - 1, y), d = m.at(x, y + 1);
            // An inked pixel fills all four of its sub-pixels, which keeps straight strokes and
            // square corners as they are.
            bool q[4] = { p, p, p, p };
            if (!p) {
                // A blank pixel fills one sub-pixel only when exactly the two neighbours on that
                // corner are inked and the other two are not. For example, a blank pixel with ink
                // above and to the left, and none to the right or below, gets its top-left
                // sub-pixel. Blank pixels enclosed on three sides, or lying between two opposite
                // neighbours, stay empty.
                q[0] = a && c && !b && !d;
                q[1] = a && b && !c && !d;
                q[2] = c && d && !a && !b;
                q[3] = b && d && !a && !c;
            }
            // Index i picks the sub-pixel: i & 1 is the column and i >> 1 the row, so i = 3 fills
            // (2x + 1, 2y + 1).
            for (int i = 0; i < 4; ++i)
                if (q[i])
                    out.set(x * 2 + (i & 1), y * 2 + (i >> 1));
        }
    }
    return out;
}

namespace {

PixelFont makeFont(int height,
                   int spacing,
                   std::initializer_list<std::pair<char, const char*>> table)
{
    // The glyph map starts empty and is filled from the table in order.
    PixelFont font{ height, spacing, {} };
    for (const auto& [c, rows] : table) {
        Mask g = parseMask(rows);
        // The height check is the only check across glyphs; widths may vary, as 'I' is 3 wide and
        // 'M' 5.
        if (g.h != height)
            throw std::logic_error(std::string("glyph of wrong height: ") + c);
        font.glyphs.emplace(c, std::move(g));
    }
    return font;
}

} // namespace

// Capitals, 7 pixels high, for captions, the wordmark and MAKE NEW CITY.
const PixelFont& capitals()
{
    // Built once on first call; later calls return the same font.
    static const PixelFont font = makeFont(7,
                                           1,
                                           {
                                             { ' ', "..|..|..|..|..|..|.." },
                                             { 'A', ".###.|#...#|#...#|#####|#...#|#...#|#...#" },
                                             { 'B', "####.|#...#|#...#|####.|#...#|#...#|####." },
                                             { 'C', ".###.|#...#|#....|#....|#....|#...#|.###." },
                                             { 'D', "####.|#...#|#...#|#...#|#...#|#...#|####." },
                                             { 'E', "#####|#....|#....|####.|#....|#....|#####" },
                                             { 'F', "#####|#....|#....|####.|#....|#....|#...." },
                                             { 'G', ".###.|#...#|#....|#.###|#...#|#...#|.####" },
                                             { 'H', "#...#|#...#|#...#|#####|#...#|#...#|#...#" },
                                             { 'I', "###|.#.|.#.|.#.|.#.|.#.|###" },
                                             { 'J', "..###|...#.|...#.|...#.|#..#.|#..#.|.##.." },
                                             { 'K', "#...#|#..#.|#.#..|##...|#.#..|#..#.|#...#" },
                                             { 'L', "#....|#....|#....|#....|#....|#....|#####" },
                                             { 'M', "#...#|##.##|#.#.#|#.#.#|#...#|#...#|#...#" },
                                             { 'N', "#...#|##..#|##..#|#.#.#|#..##|#..##|#...#" },
                                             { 'O', ".###.|#...#|#...#|#...#|#...#|#...#|.###." },
                                             { 'P', "####.|#...#|#...#|####.|#....|#....|#...." },
                                             { 'Q', ".###.|#...#|#...#|#...#|#.#.#|#..#.|.##.#" },
                                             { 'R', "####.|#...#|#...#|####.|#.#..|#..#.|#...#" },
                                             { 'S', ".####|#....|#....|.###.|....#|....#|####." },
                                             { 'T', "#####|..#..|..#..|..#..|..#..|..#..|..#.." },
                                             { 'U', "#...#|#...#|#...#|#...#|#...#|#...#|.###." },
                                             { 'V', "#...#|#...#|#...#|#...#|.#.#.|.#.#.|..#.." },
                                             { 'W', "#...#|#...#|#...#|#.#.#|#.#.#|##.##|#...#" },
                                             { 'X', "#...#|#...#|.#.#.|..#..|.#.#.|#...#|#...#" },
                                             { 'Y', "#...#|#...#|.#.#.|..#..|..#..|..#..|..#.." },
                                             { 'Z', "#####|....#|...#.|..#..|.#...|#....|#####" },
                                           });
    return font;
}

// Small capitals and figures, 5 pixels high, for the small buttons and notes.
const PixelFont& smallCapitals()
{
    // The space is 2 wide and the full stop 1 wide, so glyph width alone sets the advance for each
    // character.
    static const PixelFont font = makeFont(5,
                                           1,
                                           {
                                             { ' ', "..|..|..|..|.." },
                                             { '.', ".|.|.|.|#" },
                                             { '*', ".|.|#|.|." },
                                             { '+', "...|.#.|###|.#.|..." },
                                             { 'A', ".#.|#.#|###|#.#|#.#" },
                                             { 'B', "##.|#.#|##.|#.#|##." },
                                             { 'C', ".##|#..|#..|#..|.##" },
                                             { 'D', "##.|#.#|#.#|#.#|##." },
                                             { 'E', "###|#..|##.|#..|###" },
                                             { 'F', "###|#..|##.|#..|#.." },
                                             { 'G', ".##|#..|#.#|#.#|.##" },
                                             { 'H', "#.#|#.#|###|#.#|#.#" },
                                             { 'I', "###|.#.|.#.|.#.|###" },
                                             { 'J', "..#|..#|..#|#.#|.#." },
                                             { 'K', "#.#|#.#|##.|#.#|#.#" },
                                             { 'L', "#..|#..|#..|#..|###" },
                                             { 'M', "#...#|##.##|#.#.#|#...#|#...#" },
                                             { 'N', "#..#|##.#|#.##|#..#|#..#" },
                                             { 'O', "###|#.#|#.#|#.#|###" },
                                             { 'P', "##.|#.#|##.|#..|#.." },
                                             { 'Q', ".#.|#.#|#.#|##.|.##" },
                                             { 'R', "##.|#.#|##.|#.#|#.#" },
                                             { 'S', ".##|#..|.#.|..#|##." },
                                             { 'T', "###|.#.|.#.|.#.|.#." },
                                             { 'U', "#.#|#.#|#.#|#.#|###" },
                                             { 'V', "#.#|#.#|#.#|#.#|.#." },
                                             { 'W', "#...#|#...#|#.#.#|##.##|#...#" },
                                             { 'X', "#.#|#.#|.#.|#.#|#.#" },
                                             { 'Y', "#.#|#.#|.#.|.#.|.#." },
                                             { 'Z', "###|..#|.#.|#..|###" },
                                             { '0', "###|#.#|#.#|#.#|###" },
                                             { '1', ".#.|##.|.#.|.#.|###" },
                                             { '2', "##.|..#|.#.|#..|###" },
                                             { '3', "##.|..#|.#.|..#|##." },
                                             { '4', "#.#|#.#|###|..#|..#" },
                                             { '5', "###|#..|##.|..#|##." },
                                             { '6', ".##|#..|###|#.#|###" },
                                             { '7', "###|..#|.#.|.#.|.#." },
                                             { '8', "###|#.#|###|#.#|###" },
                                             { '9', "###|#.#|###|..#|##." },
                                           });
    return font;
}
