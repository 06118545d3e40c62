// Draws every picture of the window's skin: the background, the captions, the
// button faces, the status light, the icon and the about card, each once at
// its own size and once at twice that size ("@2x") for high-density screens.
//
//   drawpictures <dir>          write the PNG files and pictures.cmake to <dir>
//   drawpictures --check <dir>  compare the files in <dir> with a fresh drawing
//
// The 2x pictures are drawn, not enlarged: pixel text gets its diagonal steps
// filled at the finer grid, rounded corners and the bird are anti-aliased
// there, and bevels get their extra half-pixel shading.
// Output is deterministic: it depends only on this file, Qt's rasteriser and
// the DejaVu Sans font (fonts-dejavu-core), loaded by family name.

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr QRgb rgb(unsigned v)
{
    return 0xFF000000u | v;
}

// The skin's palette.
constexpr QRgb kPanel = rgb(0x0F1830);       // panel fill, caption plates
constexpr QRgb kRim = rgb(0x203050);         // inner frame line, plate rims
constexpr QRgb kEdge = rgb(0x405070);        // outer frame line, ornaments
constexpr QRgb kRule = rgb(0x87A3C7);        // the divider under the top bar
constexpr QRgb kShade = rgb(0x0A1124);       // shadow under lines and rules
constexpr QRgb kCaption = rgb(0xC4D5E7);     // caption capitals
constexpr QRgb kInk = rgb(0x273653);         // text on the buttons
constexpr QRgb kFaceWide = rgb(0xC4D5E7);    // MAKE NEW CITY face
constexpr QRgb kFaceSmall = rgb(0xC0D0E0);   // small button face
constexpr QRgb kFacePressed = rgb(0x98AFC5); // every pressed face
constexpr QRgb kTopLit = rgb(0x17243F);      // top of the title bar's shading
constexpr QRgb kFooter = rgb(0x0C1429);      // footer strip
constexpr QRgb kSocket = rgb(0x070C1A);      // floor of a recessed socket
constexpr QRgb kSocketShade = rgb(0x03060F); // upper and left wall of a socket
constexpr QRgb kSocketLip = rgb(0x2E3F62);   // lower and right lip of a socket
constexpr QRgb kTrough = rgb(0x0F1A39);      // progress bar trough (set by the window)
constexpr QRgb kOnline = rgb(0x7CF0A2);      // plus of the online light
constexpr QRgb kOffline = rgb(0x6E83A4);     // minus of the offline light

QRgb mix(QRgb a, QRgb b, double t)
{
    auto ch = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return qRgb(ch(qRed(a), qRed(b)), ch(qGreen(a), qGreen(b)), ch(qBlue(a), qBlue(b)));
}

// ---------------------------------------------------------------------------
// One-bit masks and the pixel fonts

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
Mask parseMask(std::string_view rows)
{
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (true) {
        size_t bar = rows.find('|', start);
        lines.push_back(rows.substr(start, bar - start));
        if (bar == std::string_view::npos)
            break;
        start = bar + 1;
    }
    Mask m(int(lines.front().size()), int(lines.size()));
    for (int y = 0; y < m.h; ++y) {
        if (int(lines[y].size()) != m.w)
            throw std::logic_error("ragged mask: " + std::string(rows));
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
            const bool a = m.at(x, y - 1), b = m.at(x + 1, y);
            const bool c = m.at(x - 1, y), d = m.at(x, y + 1);
            bool q[4] = { p, p, p, p };
            if (!p) {
                q[0] = a && c && !b && !d;
                q[1] = a && b && !c && !d;
                q[2] = c && d && !a && !b;
                q[3] = b && d && !a && !c;
            }
            for (int i = 0; i < 4; ++i)
                if (q[i])
                    out.set(x * 2 + (i & 1), y * 2 + (i >> 1));
        }
    }
    return out;
}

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

PixelFont makeFont(int height,
                   int spacing,
                   std::initializer_list<std::pair<char, const char*>> table)
{
    PixelFont font{ height, spacing, {} };
    for (const auto& [c, rows] : table) {
        Mask g = parseMask(rows);
        if (g.h != height)
            throw std::logic_error(std::string("glyph of wrong height: ") + c);
        font.glyphs.emplace(c, std::move(g));
    }
    return font;
}

// Capitals, 7 pixels high, for captions, the wordmark and MAKE NEW CITY.
const PixelFont& capitals()
{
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

// ---------------------------------------------------------------------------
// Canvas: a picture addressed in logical pixels, stored at its scale

struct Canvas
{
    int w;
    int h;
    int s;
    QImage img;

    Canvas(int width, int height, int scale)
      : w(width)
      , h(height)
      , s(scale)
      , img(width * scale, height * scale, QImage::Format_RGB32)
    {
        img.fill(kPanel);
    }

    void fillDevice(int x, int y, int width, int height, QRgb c)
    {
        const int x0 = std::max(0, x), y0 = std::max(0, y);
        const int x1 = std::min(img.width(), x + width), y1 = std::min(img.height(), y + height);
        for (int yy = y0; yy < y1; ++yy) {
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(yy));
            for (int xx = x0; xx < x1; ++xx)
                line[xx] = c;
        }
    }
    void fill(int x, int y, int width, int height, QRgb c)
    {
        fillDevice(x * s, y * s, width * s, height * s, c);
    }
    void fill(const QRect& r, QRgb c) { fill(r.x(), r.y(), r.width(), r.height(), c); }
    void dot(int x, int y, QRgb c) { fill(x, y, 1, 1, c); }
    void hline(int x0, int x1, int y, QRgb c) { fill(x0, y, x1 - x0 + 1, 1, c); }
    void vline(int x, int y0, int y1, QRgb c) { fill(x, y0, 1, y1 - y0 + 1, c); }

    // Rows y0..y1 shaded from `top` to `bottom`, computed per device row.
    void verticalShade(int x, int y0, int width, int y1, QRgb top, QRgb bottom)
    {
        const int d0 = y0 * s, d1 = (y1 + 1) * s;
        for (int dy = d0; dy < d1; ++dy) {
            const double t = d1 - d0 > 1 ? double(dy - d0) / (d1 - d0 - 1) : 0.0;
            fillDevice(x * s, dy, width * s, 1, mix(top, bottom, t));
        }
    }

    // Copies the part of `from` that lies under this canvas when placed at x, y.
    void copyFrom(const Canvas& from, int x, int y)
    {
        img = from.img.copy(x * s, y * s, w * s, h * s);
    }

    // Pixel text or art at logical x, y; smoothed when drawn at 2x.
    void stamp(const Mask& m, int x, int y, QRgb c)
    {
        if (s == 1) {
            for (int my = 0; my < m.h; ++my)
                for (int mx = 0; mx < m.w; ++mx)
                    if (m.at(mx, my))
                        dot(x + mx, y + my, c);
            return;
        }
        const Mask fine = smoothDouble(m);
        const int k = s / 2;
        for (int my = 0; my < fine.h; ++my)
            for (int mx = 0; mx < fine.w; ++mx)
                if (fine.at(mx, my))
                    fillDevice(x * s + mx * k, y * s + my * k, k, k, c);
    }
};

void beginPaint(QPainter& p, Canvas& c)
{
    p.begin(&c.img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
}

// A 1-pixel raised (or, swapping the colours, sunken) bevel inside r.
void bevel(Canvas& c, const QRect& r, QRgb light, QRgb dark)
{
    c.hline(r.left(), r.right() - 1, r.top(), light);
    c.vline(r.left(), r.top(), r.bottom() - 1, light);
    c.hline(r.left() + 1, r.right(), r.bottom(), dark);
    c.vline(r.right(), r.top() + 1, r.bottom(), dark);
    c.dot(r.right(), r.top(), mix(light, dark, 0.5));
    c.dot(r.left(), r.bottom(), mix(light, dark, 0.5));
}

// A recessed socket around the control rectangle r: `grow` pixels of wall
// and floor, shaded on the upper left and lit on the lower right.
void socket(Canvas& c, const QRect& r, int grow)
{
    const QRect outer = r.adjusted(-grow, -grow, grow, grow);
    c.fill(outer, kSocket);
    bevel(c, outer, kSocketShade, kSocketLip);
    if (c.s == 2) {
        // A hairline of light on the lip's outer side, only the fine grid has room for.
        const QRect d(outer.x() * 2, outer.y() * 2, outer.width() * 2, outer.height() * 2);
        c.fillDevice(d.left() + 1, d.bottom() - 0, d.width() - 1, 1, mix(kSocketLip, kEdge, 0.5));
        c.fillDevice(d.right(), d.top() + 1, 1, d.height() - 1, mix(kSocketLip, kEdge, 0.5));
    }
}

// ---------------------------------------------------------------------------
// The mark: a kestrel's head in profile, blue-grey crown, dark eye and the
// bird's tear-shaped cheek stripe, on a rounded navy badge. It is drawn on a
// 32 x 32 grid and scaled, so the icon, the logo and the about card share it.

QPainterPath headOutline()
{
    QPainterPath p;
    p.moveTo(2.0, 32.0);
    p.cubicTo(2.8, 26.0, 6.0, 21.0, 7.2, 16.0);    // shoulder up to the nape
    p.cubicTo(6.4, 9.5, 10.8, 4.2, 16.8, 4.2);     // back of the head
    p.cubicTo(21.4, 4.2, 24.4, 6.2, 25.6, 8.8);    // crown to forehead
    p.cubicTo(28.4, 9.4, 30.6, 12.4, 30.0, 18.6);  // bill down to the hook
    p.cubicTo(29.2, 17.0, 28.2, 16.0, 26.6, 16.0); // under the hook
    p.lineTo(25.2, 16.4);                          // gape
    p.cubicTo(25.4, 19.0, 24.4, 21.0, 22.6, 22.8); // chin
    p.cubicTo(21.8, 25.4, 23.2, 28.8, 25.0, 32.0); // throat and breast
    p.closeSubpath();
    return p;
}

void drawHead(QPainter& p)
{
    p.save();
    p.translate(-1.4, 0.4);
    const QPainterPath head = headOutline();
    p.setPen(Qt::NoPen);
    p.fillPath(head, QColor(kCaption));

    // Blue-grey cap over the crown and nape, down to the eye.
    QPainterPath cap;
    cap.moveTo(0, 0);
    cap.lineTo(32, 0);
    cap.lineTo(32, 8.0);
    cap.lineTo(25.6, 8.8);
    cap.cubicTo(23.0, 13.8, 16.0, 14.2, 12.0, 15.4);
    cap.cubicTo(9.6, 16.4, 8.4, 19.4, 7.6, 24.0);
    cap.lineTo(0, 24.0);
    cap.closeSubpath();
    p.fillPath(head.intersected(cap), QColor(rgb(0x7391BA)));

    // The back below the nape, darker, with a few bars.
    QPainterPath back;
    back.moveTo(0, 21.0);
    back.cubicTo(6.0, 22.0, 10.0, 25.0, 12.6, 32.0);
    back.lineTo(0, 32.0);
    back.closeSubpath();
    p.fillPath(head.intersected(back), QColor(rgb(0x4C6288)));
    p.setPen(QPen(QColor(rgb(0x2E3F62)), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3.6, 26.2), QPointF(5.8, 25.4));
    p.drawLine(QPointF(5.2, 29.4), QPointF(7.6, 28.4));
    p.setPen(Qt::NoPen);

    // The bill, hooked and dark-tipped.
    QPainterPath bill;
    bill.addRect(QRectF(25.4, 0, 7, 32));
    p.fillPath(head.intersected(bill), QColor(rgb(0xE3ECF5)));
    QPainterPath hook;
    hook.addRect(QRectF(28.2, 14.0, 4, 6));
    p.fillPath(head.intersected(hook), QColor(rgb(0x3A4C70)));
    // The cere line and the gape.
    p.setPen(QPen(QColor(rgb(0x3A4C70)), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(25.5, 9.0), QPointF(25.0, 11.6));
    p.drawLine(QPointF(25.4, 16.3), QPointF(27.4, 15.6));
    p.setPen(Qt::NoPen);

    // The falcon's dark cheek stripe, falling from the eye.
    QPainterPath tear;
    tear.moveTo(18.2, 12.4);
    tear.cubicTo(20.6, 12.2, 21.8, 13.4, 21.0, 15.8);
    tear.cubicTo(20.4, 17.8, 19.4, 19.8, 17.8, 21.6);
    tear.cubicTo(17.0, 19.2, 16.6, 16.4, 16.8, 14.2);
    tear.cubicTo(16.9, 13.2, 17.4, 12.5, 18.2, 12.4);
    p.fillPath(tear, QColor(rgb(0x1E2B48)));

    // The eye: a light ring, the dark eye and a catch-light.
    p.setBrush(QColor(kCaption));
    p.drawEllipse(QPointF(20.4, 10.8), 3.2, 3.2);
    p.setBrush(QColor(kShade));
    p.drawEllipse(QPointF(20.4, 10.8), 2.4, 2.4);
    p.setBrush(QColor(rgb(0xF2F7FC)));
    p.drawEllipse(QPointF(21.2, 10.0), 0.8, 0.8);
    p.restore();
}

// The mark in the device rectangle `box`; `badge` adds the rounded plate,
// `head` the bird.
void drawMark(QPainter& p, const QRectF& box, bool badge, bool head = true)
{
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / 32.0, box.height() / 32.0);
    p.setPen(Qt::NoPen);
    QPainterPath plate;
    plate.addRoundedRect(QRectF(0, 0, 32, 32), 6, 6);
    if (badge) {
        QLinearGradient rim(0, 0, 0, 32);
        rim.setColorAt(0, QColor(rgb(0x4A6088)));
        rim.setColorAt(1, QColor(rgb(0x1A2646)));
        p.fillPath(plate, rim);
        QPainterPath face;
        face.addRoundedRect(QRectF(1.5, 1.5, 29, 29), 4.8, 4.8);
        QLinearGradient fill(0, 0, 0, 32);
        fill.setColorAt(0, QColor(rgb(0x1C2B4E)));
        fill.setColorAt(1, QColor(kPanel));
        p.fillPath(face, fill);
        p.setClipPath(face);
    }
    if (head)
        drawHead(p);
    p.restore();
}

// At 16 pixels the outline would blur, so the logo's 1x head is set by hand
// after it: c cap, w cheek, k cheek stripe, e eye, b bill, h hook, a back.
const char* smallHead()
{
    return "................|"
           "................|"
           ".....cccccc.....|"
           "....cccccccc....|"
           "...ccccccccccc..|"
           "..ccccccwwwwb...|"
           "..cccccwweewbb..|"
           "..cccccwweewbbb.|"
           ".acccccwwkww.bh.|"
           ".aacccwwwkww..h.|"
           ".aaacwwwwkwww...|"
           ".aaaawwwwwwww...|"
           ".aaaawwwwwwww...|"
           ".aaaaawwwwwwww..|"
           ".aaaaaawwwwwww..|"
           "................";
}

// Stamps colour pixel art (1x only); '.' leaves the pixel as it is.
void stampArt(Canvas& c, std::string_view rows, int x, int y)
{
    static const std::map<char, QRgb> colours = {
        { 'c', rgb(0x7391BA) }, { 'w', kCaption }, { 'k', rgb(0x1E2B48) }, { 'e', kShade },
        { 'b', rgb(0xE3ECF5) }, { 'h', kRule },    { 'a', rgb(0x4C6288) },
    };
    int px = 0, py = 0;
    for (char ch : rows) {
        if (ch == '|') {
            ++py;
            px = 0;
            continue;
        }
        if (ch != '.')
            c.dot(x + px, y + py, colours.at(ch));
        ++px;
    }
}

// ---------------------------------------------------------------------------
// Text in DejaVu Sans (the about card)

QFont sansFont(int pixelSize, bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    if (!QFontInfo(f).family().startsWith(QStringLiteral("DejaVu Sans")))
        throw std::runtime_error("the DejaVu Sans font is not installed (fonts-dejavu-core)");
    return f;
}

// Text in the logical rectangle r, drawn in device pixels at the canvas's scale.
void sansText(Canvas& c,
              const QRect& r,
              int flags,
              const QString& text,
              int pixelSize,
              bool bold,
              QRgb colour)
{
    QPainter p(&c.img);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setFont(sansFont(pixelSize * c.s, bold));
    p.setPen(QColor(colour));
    p.drawText(QRect(r.x() * c.s, r.y() * c.s, r.width() * c.s, r.height() * c.s), flags, text);
}

// ---------------------------------------------------------------------------
// Layout of the window, in pixels from its top-left corner

const QRect kWindow(0, 0, 395, 301);
const QRect kLogoArea(7, 3, 89, 16);
const QRect kLight(324, 6, 9, 9);
const QRect kSmallButtons[] = { { 337, 3, 17, 15 }, { 356, 3, 17, 15 }, { 375, 3, 17, 15 } };
const QRect kMakeNewCity(145, 226, 103, 18);
const QRect kProgressBar(61, 256, 270, 13);
constexpr int kDividerY = 53;
constexpr int kFooterTop = 250;

struct CaptionPlace
{
    const char* name;
    const char* text;
    QRect rect;
};

// Each caption picture and where the window shows it (the first place, for
// the two captions shown twice), so its corners can match what lies beneath.
const std::vector<CaptionPlace>& captions()
{
    static const std::vector<CaptionPlace> list = {
        { "caption_map", "MAP", { 83, 34, 29, 11 } },
        { "caption_marker", "MARKER", { 271, 34, 50, 11 } },
        { "caption_number", "NUMBER", { 108, 67, 50, 11 } },
        { "caption_mapfile", "MAP FILE", { 108, 89, 56, 11 } },
        { "caption_name", "NAME", { 108, 111, 36, 11 } },
        { "caption_music", "MUSIC", { 108, 135, 39, 11 } },
        { "caption_saved", "SAVED", { 108, 160, 43, 11 } },
        { "caption_bodiesoff", "BODIES OFF", { 108, 185, 70, 11 } },
        { "caption_worldmapxy", "WORLDMAP X Y", { 297, 112, 84, 11 } },
        { "caption_visible", "VISIBLE", { 297, 135, 49, 11 } },
        { "caption_size", "SIZE", { 297, 160, 32, 11 } },
        { "caption_label", "LABEL", { 297, 184, 43, 11 } },
    };
    return list;
}

// ---------------------------------------------------------------------------
// Background

void drawWordmark(Canvas& c, int x, int y)
{
    const PixelFont& f = capitals();
    c.stamp(f.render("KESTREL"), x, y, kCaption);
    c.stamp(f.render("MARK"), x + f.width("KESTREL") + f.spacing, y, kRule);
}

// A short horizontal rule with a shadow beneath and lit end points.
void rule(Canvas& c, int x0, int x1, int y)
{
    c.hline(x0, x1, y, kRim);
    c.hline(x0 + 1, x1 - 1, y + 1, kShade);
    c.dot(x0, y, kEdge);
    c.dot(x1, y, kEdge);
}

void drawBackground(Canvas& c)
{
    c.fill(kWindow, kPanel);

    // Title bar: lit from above, fading into the panel at the divider.
    c.verticalShade(1, 1, 393, kDividerY - 1, kTopLit, kPanel);

    // Frame: an outer lit line, an inner dark one.
    bevel(c, kWindow, kEdge, mix(kEdge, kRim, 0.5));
    const QRect inner = kWindow.adjusted(1, 1, -1, -1);
    c.hline(inner.left(), inner.right(), inner.top(), kRim);
    c.hline(inner.left(), inner.right(), inner.bottom(), kRim);
    c.vline(inner.left(), inner.top(), inner.bottom(), kRim);
    c.vline(inner.right(), inner.top(), inner.bottom(), kRim);

    // Logo: the bird mark and the wordmark, under the version tooltip.
    {
        QPainter p;
        beginPaint(p, c);
        drawMark(
          p, QRectF(kLogoArea.x() * c.s, kLogoArea.y() * c.s, 16 * c.s, 16 * c.s), true, c.s > 1);
        p.end();
    }
    if (c.s == 1)
        stampArt(c, smallHead(), kLogoArea.x(), kLogoArea.y());
    drawWordmark(c, 27, 7);
    // A fine underline that ends in the mark's colour.
    c.hline(27, 91, 16, kRim);
    c.hline(27, 40, 16, kEdge);

    // Column headings MAP and MARKER sit on rules across their columns.
    rule(c, 22, 79, 39);
    rule(c, 116, 178, 39);
    rule(c, 211, 267, 39);
    rule(c, 325, 381, 39);

    // Sockets of the status light and of the three small buttons.
    socket(c, kLight, 1);
    for (const QRect& b : kSmallButtons)
        socket(c, b, 1);

    // The divider under the title bar (the window draws it too) and its shadow.
    c.hline(0, kWindow.right(), kDividerY, kRule);
    c.hline(1, kWindow.right() - 1, kDividerY + 1, kShade);

    // The groove between the two columns, with lit studs at its ends.
    c.vline(194, 61, 204, kShade);
    c.vline(195, 61, 204, mix(kRim, kEdge, 0.5));
    for (int y : { 58, 205 }) {
        c.fill(194, y, 2, 2, kEdge);
        c.dot(195, y + 1, kRim);
    }

    // MAKE NEW CITY sits in a deep socket on a rail across the window.
    const int railY = kMakeNewCity.center().y();
    for (auto [x0, x1] :
         { std::pair{ 14, kMakeNewCity.left() - 6 }, std::pair{ kMakeNewCity.right() + 6, 380 } }) {
        c.hline(x0, x1, railY - 1, kShade);
        c.hline(x0, x1, railY, kRim);
        c.hline(x0, x1, railY + 1, kShade);
        c.fill(x0 - 2, railY - 1, 2, 3, kEdge);
        c.fill(x1 + 1, railY - 1, 2, 3, kEdge);
    }
    socket(c, kMakeNewCity, 2);

    // Footer strip with the progress bar's socket and what the program writes.
    c.fill(2, kFooterTop, 391, kWindow.bottom() - 1 - kFooterTop, kFooter);
    c.hline(2, kWindow.right() - 2, kFooterTop - 1, kRim);
    c.hline(2, kWindow.right() - 2, kFooterTop, kShade);
    socket(c, kProgressBar, 2);
    c.fill(kProgressBar, kTrough);

    const PixelFont& sf = smallCapitals();
    const std::string note = "WRITES MAPS.TXT * CITY.TXT * MAP.MSG";
    const int noteX = kProgressBar.center().x() - sf.width(note) / 2 + 1;
    c.stamp(sf.render(note), noteX, 280, kEdge);
    // Corner studs of the footer.
    for (int x : { 8, 384 })
        for (int y : { 256, 290 }) {
            c.fill(x, y, 2, 2, kRim);
            c.dot(x, y, kEdge);
        }
}

// ---------------------------------------------------------------------------
// Captions

void drawCaption(Canvas& c, const Canvas& background, const CaptionPlace& place)
{
    c.copyFrom(background, place.rect.x(), place.rect.y());
    const int w = c.w, h = c.h;
    if (c.s == 1) {
        // A rim with 1-pixel chamfered corners, softened by half-tone pixels.
        c.fill(1, 1, w - 2, h - 2, kPanel);
        c.hline(2, w - 3, 0, kRim);
        c.hline(2, w - 3, h - 1, kRim);
        c.vline(0, 2, h - 3, kRim);
        c.vline(w - 1, 2, h - 3, kRim);
        for (auto [x, y] : { std::pair{ 1, 1 }, { w - 2, 1 }, { 1, h - 2 }, { w - 2, h - 2 } })
            c.dot(x, y, kRim);
        const QRgb under = c.img.pixel(0, 0);
        for (auto [x, y] : { std::pair{ 1, 0 },
                             { 0, 1 },
                             { w - 2, 0 },
                             { w - 1, 1 },
                             { 1, h - 1 },
                             { 0, h - 2 },
                             { w - 2, h - 1 },
                             { w - 1, h - 2 } })
            c.dot(x, y, mix(under, kRim, 0.5));
    } else {
        QPainter p;
        beginPaint(p, c);
        p.scale(c.s, c.s);
        p.setPen(QPen(QColor(kRim), 1.0));
        p.setBrush(QColor(kPanel));
        p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 2.2, 2.2);
        // A hairline of light under the top rim gives the plate its edge.
        p.setPen(QPen(QColor(mix(kPanel, kRim, 0.55)), 0.5));
        p.drawLine(QPointF(2.5, 1.25), QPointF(w - 2.5, 1.25));
        p.end();
    }
    const PixelFont& f = capitals();
    const int tw = f.width(place.text);
    if (tw > w - 6)
        throw std::logic_error(std::string("caption does not fit: ") + place.text);
    c.stamp(f.render(place.text), (w - tw) / 2, (h - f.height) / 2, kCaption);
}

// ---------------------------------------------------------------------------
// Buttons

enum class Face
{
    Normal,
    Pressed
};

// The plate of a button: its face, a two-step bevel (inverted when pressed)
// and corners rounded onto the socket. The caller draws the content, one
// pixel down and right when pressed.
void drawPlate(Canvas& c, QRgb face, Face state)
{
    const QRgb under = c.img.pixel(0, 0);
    const bool up = state == Face::Normal;
    const QRgb hi = up ? mix(face, rgb(0xFFFFFF), 0.6) : mix(face, rgb(0x000000), 0.45);
    const QRgb hi2 = up ? mix(face, rgb(0xFFFFFF), 0.25) : mix(face, rgb(0x000000), 0.2);
    const QRgb lo = up ? mix(face, rgb(0x0F1830), 0.55) : mix(face, rgb(0xFFFFFF), 0.2);
    const QRgb lo2 = up ? mix(face, rgb(0x0F1830), 0.22) : face;
    const QRect r(0, 0, c.w, c.h);

    if (c.s == 1) {
        c.fill(r, face);
        bevel(c, r, hi, lo);
        bevel(c, r.adjusted(1, 1, -1, -1), hi2, lo2);
        for (auto [x, y] :
             { std::pair{ 0, 0 }, { c.w - 1, 0 }, { 0, c.h - 1 }, { c.w - 1, c.h - 1 } })
            c.dot(x, y, under);
        return;
    }

    // At 2x: the same two steps, each one device pixel, with round corners.
    QPainter p;
    beginPaint(p, c);
    const QRectF d(0, 0, c.img.width(), c.img.height());
    QPainterPath plate;
    plate.addRoundedRect(d, 2.5, 2.5);
    p.setClipPath(plate);
    p.fillRect(d, QColor(hi));
    p.fillRect(d.adjusted(1, 1, 0, 0), QColor(lo));
    p.fillRect(d.adjusted(1, 1, -1, -1), QColor(hi2));
    p.fillRect(d.adjusted(2, 2, -1, -1), QColor(lo2));
    p.fillRect(d.adjusted(2, 2, -2, -2), QColor(face));
    // A soft gleam on the upper half of a raised face.
    if (up) {
        QLinearGradient g(0, d.top() + 2, 0, d.center().y());
        g.setColorAt(0, QColor(mix(face, rgb(0xFFFFFF), 0.18)));
        g.setColorAt(1, QColor(face));
        p.fillRect(QRectF(2, 2, d.width() - 4, d.height() / 2 - 2), g);
    }
    p.end();
}

void drawMakeNewCity(Canvas& c, const Canvas& background, Face state)
{
    c.copyFrom(background, kMakeNewCity.x(), kMakeNewCity.y());
    drawPlate(c, state == Face::Normal ? kFaceWide : kFacePressed, state);
    const int shift = state == Face::Pressed ? 1 : 0;
    const PixelFont& f = capitals();
    const std::string text = "MAKE NEW CITY";
    const int tx = (c.w - f.width(text)) / 2 + shift;
    const int ty = (c.h - f.height) / 2 + shift;
    c.stamp(f.render(text), tx, ty, kInk);
    // Grip notches at both ends, pointing at the text.
    const Mask notch = parseMask("#..|##.|###|##.|#..");
    const Mask notchBack = parseMask("..#|.##|###|.##|..#");
    c.stamp(
      notch, 6 + shift, ty + 1, mix(kInk, state == Face::Normal ? kFaceWide : kFacePressed, 0.45));
    c.stamp(notchBack,
            c.w - 9 + shift,
            ty + 1,
            mix(kInk, state == Face::Normal ? kFaceWide : kFacePressed, 0.45));
}

enum class SmallButton
{
    Version,
    About,
    Off
};

void drawSmallButton(Canvas& c, const Canvas& background, SmallButton which, Face state)
{
    const QRect& place = kSmallButtons[int(which)];
    c.copyFrom(background, place.x(), place.y());
    drawPlate(c, state == Face::Normal ? kFaceSmall : kFacePressed, state);
    const int shift = state == Face::Pressed ? 1 : 0;
    const PixelFont& sf = smallCapitals();
    switch (which) {
        case SmallButton::Version: {
            const Mask arrow = parseMask("..#..|.###.|#.#.#|..#..");
            c.stamp(arrow, 6 + shift, 2 + shift, kInk);
            c.stamp(sf.render("VER"), 3 + shift, 7 + shift, kInk);
            break;
        }
        case SmallButton::About:
            c.stamp(
              parseMask(".###.|##.##|...##|..##.|..#..|.....|..#.."), 6 + shift, 3 + shift, kInk);
            break;
        case SmallButton::Off:
            c.stamp(sf.render("OFF"), 3 + shift, 5 + shift, kInk);
            break;
    }
}

// ---------------------------------------------------------------------------
// Status light

void drawLight(Canvas& c, const Canvas& background, bool online)
{
    c.copyFrom(background, kLight.x(), kLight.y());
    const QRgb plate = rgb(0x1A2746);
    const QRect r(0, 0, 9, 9);
    const QRgb under = c.img.pixel(0, 0);
    const QRgb sign = online ? kOnline : kOffline;
    if (c.s == 1) {
        c.fill(r, plate);
        bevel(c, r, kEdge, kShade);
        for (auto [x, y] : { std::pair{ 0, 0 }, { 8, 0 }, { 0, 8 }, { 8, 8 } })
            c.dot(x, y, under);
        if (online) {
            // A faint glow around the plus, in the gaps of its arms.
            const QRgb glow = mix(plate, kOnline, 0.3);
            for (auto [x, y] : { std::pair{ 3, 3 }, { 5, 3 }, { 3, 5 }, { 5, 5 } })
                c.dot(x, y, glow);
            c.hline(2, 6, 4, sign);
            c.vline(4, 2, 6, sign);
        } else {
            c.hline(2, 6, 4, sign);
        }
        return;
    }
    QPainter p;
    beginPaint(p, c);
    const QRectF d(0, 0, 18, 18);
    QPainterPath shape;
    shape.addRoundedRect(d, 2.5, 2.5);
    p.setClipPath(shape);
    p.fillRect(d, QColor(kEdge));
    p.fillRect(d.adjusted(1, 1, 0, 0), QColor(kShade));
    p.fillRect(d.adjusted(1, 1, -1, -1), QColor(mix(plate, kEdge, 0.4)));
    p.fillRect(d.adjusted(2, 2, -2, -2), QColor(plate));
    if (online) {
        QRadialGradient glow(QPointF(9, 9), 6.5);
        glow.setColorAt(0, QColor(mix(plate, kOnline, 0.45)));
        glow.setColorAt(1, QColor(plate));
        p.fillRect(d.adjusted(2, 2, -2, -2), glow);
        p.fillRect(QRectF(4, 8, 10, 2), QColor(sign));
        p.fillRect(QRectF(8, 4, 2, 10), QColor(sign));
        p.fillRect(QRectF(8, 8, 1, 1), QColor(mix(sign, rgb(0xFFFFFF), 0.5)));
    } else {
        p.fillRect(QRectF(4, 8, 10, 2), QColor(sign));
        p.fillRect(QRectF(4, 8, 10, 1), QColor(mix(sign, rgb(0xFFFFFF), 0.15)));
    }
    p.end();
}

// ---------------------------------------------------------------------------
// Icon

void drawIcon(Canvas& c)
{
    QPainter p;
    beginPaint(p, c);
    drawMark(p, QRectF(0, 0, c.img.width(), c.img.height()), true);
    p.end();
}

// ---------------------------------------------------------------------------
// About card

void drawAbout(Canvas& c)
{
    const QRect card(0, 0, 273, 180);
    c.fill(card, kPanel);
    c.verticalShade(1, 1, 271, 62, kTopLit, kPanel);
    bevel(c, card, kEdge, mix(kEdge, kRim, 0.5));
    const QRect inner = card.adjusted(1, 1, -1, -1);
    c.hline(inner.left(), inner.right(), inner.top(), kRim);
    c.hline(inner.left(), inner.right(), inner.bottom(), kRim);
    c.vline(inner.left(), inner.top(), inner.bottom(), kRim);
    c.vline(inner.right(), inner.top(), inner.bottom(), kRim);

    // The mark, the name, the version.
    {
        QPainter p;
        beginPaint(p, c);
        drawMark(p, QRectF(14 * c.s, 12 * c.s, 42 * c.s, 42 * c.s), true);
        p.end();
    }
    sansText(c,
             QRect(66, 12, 200, 24),
             Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Kestrelmark"),
             20,
             true,
             kCaption);
    sansText(c,
             QRect(67, 36, 200, 14),
             Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("v1.0b (2003)"),
             11,
             false,
             kRule);

    c.hline(0, card.right(), 62, kRule);
    c.hline(1, card.right() - 1, 63, kShade);

    // What the program does.
    const int left = 14;
    sansText(c,
             QRect(left, 73, 245, 14),
             Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Map and world-map marker maker for Fallout 2."),
             10,
             false,
             kCaption);
    sansText(c,
             QRect(left, 94, 245, 14),
             Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("MAKE NEW CITY appends the new map and"),
             10,
             false,
             kRule);
    sansText(c,
             QRect(left, 108, 245, 14),
             Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("its city marker to Maps.txt, City.txt and"),
             10,
             false,
             kRule);
    sansText(c,
             QRect(left, 122, 245, 14),
             Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Map.msg in the program's own folder."),
             10,
             false,
             kRule);

    // Footer with the way back.
    const int footer = 150;
    c.fill(2, footer, 269, card.bottom() - 1 - footer, kFooter);
    c.hline(2, card.right() - 2, footer - 1, kRim);
    c.hline(2, card.right() - 2, footer, kShade);
    sansText(c,
             QRect(2, footer + 1, 269, card.bottom() - 2 - footer),
             Qt::AlignCenter,
             QStringLiteral("Click to return"),
             10,
             false,
             kCaption);
    for (int x : { 8, 263 }) {
        c.fill(x, 163, 2, 2, kRim);
        c.dot(x, 163, kEdge);
    }
}

// ---------------------------------------------------------------------------
// The list of pictures

struct Picture
{
    std::string name;
    int w;
    int h;
    std::function<void(Canvas&)> draw;
};

std::vector<Picture> pictures()
{
    std::vector<Picture> list;
    // Pictures that sit on the background copy what lies beneath them first.
    auto onBackground = [](auto fn) {
        return [fn](Canvas& c) {
            Canvas bg(395, 301, c.s);
            drawBackground(bg);
            fn(c, bg);
        };
    };
    list.push_back({ "background", 395, 301, drawBackground });
    for (const CaptionPlace& cap : captions())
        list.push_back(
          { cap.name,
            cap.rect.width(),
            cap.rect.height(),
            onBackground([cap](Canvas& c, const Canvas& bg) { drawCaption(c, bg, cap); }) });
    for (Face f : { Face::Normal, Face::Pressed }) {
        const std::string suffix = f == Face::Normal ? "_normal" : "_pressed";
        list.push_back(
          { "button_makenewcity" + suffix, 103, 18, onBackground([f](Canvas& c, const Canvas& bg) {
                drawMakeNewCity(c, bg, f);
            }) });
        const std::pair<const char*, SmallButton> small[] = {
            { "button_ver", SmallButton::Version },
            { "button_about", SmallButton::About },
            { "button_off", SmallButton::Off }
        };
        for (auto [name, which] : small)
            list.push_back(
              { name + suffix, 17, 15, onBackground([which, f](Canvas& c, const Canvas& bg) {
                    drawSmallButton(c, bg, which, f);
                }) });
    }
    list.push_back({ "light_online", 9, 9, onBackground([](Canvas& c, const Canvas& bg) {
                         drawLight(c, bg, true);
                     }) });
    list.push_back({ "light_offline", 9, 9, onBackground([](Canvas& c, const Canvas& bg) {
                         drawLight(c, bg, false);
                     }) });
    list.push_back({ "icon", 32, 32, drawIcon });
    list.push_back({ "about", 273, 180, drawAbout });
    std::sort(
      list.begin(), list.end(), [](const Picture& a, const Picture& b) { return a.name < b.name; });
    return list;
}

QString fileName(const Picture& pic, int scale)
{
    return QString::fromStdString(pic.name) +
           (scale == 2 ? QStringLiteral("@2x.png") : QStringLiteral(".png"));
}

QImage render(const Picture& pic, int scale)
{
    Canvas c(pic.w, pic.h, scale);
    pic.draw(c);
    if (c.img.width() != pic.w * scale || c.img.height() != pic.h * scale)
        throw std::logic_error("picture drawn at the wrong size: " + pic.name);
    return c.img.convertToFormat(QImage::Format_RGB888);
}

QByteArray cmakeList(const std::vector<Picture>& list)
{
    QByteArray out = "# Written by drawpictures (run redraw.sh); do not edit by hand.\n"
                     "# The skin's pictures, relative to window/, each also at 2x.\n"
                     "set(KESTRELMARK_PICTURE_FILES\n";
    for (const Picture& pic : list)
        for (int scale : { 1, 2 })
            out += "    \"pictures/" + fileName(pic, scale).toUtf8() + "\"\n";
    out += ")\n";
    return out;
}

int write(const QString& dir)
{
    const auto list = pictures();
    for (const Picture& pic : list)
        for (int scale : { 1, 2 }) {
            QImage img = render(pic, scale);
            img.setDotsPerMeterX(3780 * scale);
            img.setDotsPerMeterY(3780 * scale);
            const QString path = dir + '/' + fileName(pic, scale);
            if (!img.save(path, "PNG", 0))
                throw std::runtime_error("cannot write " + path.toStdString());
        }
    QFile cmake(dir + QStringLiteral("/pictures.cmake"));
    if (!cmake.open(QIODevice::WriteOnly | QIODevice::Truncate) || cmake.write(cmakeList(list)) < 0)
        throw std::runtime_error("cannot write pictures.cmake");
    return 0;
}

// Compares the files in `dir` with a fresh drawing; lists every difference.
int check(const QString& dir)
{
    const auto list = pictures();
    int problems = 0;
    auto report = [&problems](const QString& what) {
        std::fprintf(stderr, "%s\n", qPrintable(what));
        ++problems;
    };
    for (const Picture& pic : list)
        for (int scale : { 1, 2 }) {
            const QString path = dir + '/' + fileName(pic, scale);
            QImage stored(path);
            if (stored.isNull()) {
                report(path + QStringLiteral(": missing or unreadable"));
                continue;
            }
            if (stored.hasAlphaChannel())
                report(path + QStringLiteral(": has an alpha channel"));
            const QImage fresh = render(pic, scale);
            if (stored.convertToFormat(QImage::Format_RGB888) != fresh)
                report(path + QStringLiteral(": differs from a fresh drawing"));
        }
    QFile cmake(dir + QStringLiteral("/pictures.cmake"));
    if (!cmake.open(QIODevice::ReadOnly) || cmake.readAll() != cmakeList(list))
        report(dir + QStringLiteral("/pictures.cmake: differs from the picture list"));
    const QStringList stray = QDir(dir).entryList({ QStringLiteral("*.png") }, QDir::Files);
    for (const QString& f : stray) {
        const bool known = std::any_of(list.begin(), list.end(), [&f](const Picture& p) {
            return f == fileName(p, 1) || f == fileName(p, 2);
        });
        if (!known)
            report(dir + '/' + f + QStringLiteral(": not a picture of the skin"));
    }
    std::fprintf(stderr, problems ? "%d problem(s)\n" : "all pictures up to date\n", problems);
    return problems ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Fonts need a GUI application, never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    try {
        if (args.size() == 1 && !args[0].startsWith('-'))
            return write(args[0]);
        if (args.size() == 2 && args[0] == QStringLiteral("--check"))
            return check(args[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "drawpictures: %s\n", e.what());
        return 2;
    }
    std::fprintf(stderr, "usage: drawpictures <dir> | drawpictures --check <dir>\n");
    return 2;
}
