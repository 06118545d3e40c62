#include "skinparts.h"

#include "logo.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace colour = Skin::Colour;

namespace {

constexpr QRgb white = qRgb(0xFF, 0xFF, 0xFF);
constexpr QRgb black = qRgb(0x00, 0x00, 0x00);
constexpr int footerTop = 255; // top of the footer strip

QRect rectOf(const char* name)
{
    return Skin::find(name).rect;
}

// MAKE NEW CITY and ADD TO GAME are wide buttons; the others are small squares.
bool isWide(const Skin::Control& button)
{
    return button.rect.width() > 2 * button.rect.height();
}

void drawWordmark(Canvas& c, int x, int y)
{
    const PixelFont& f = capitals();
    c.stamp(f.render("KESTREL"), x, y, colour::caption);
    c.stamp(f.render("MARK"), x + f.width("KESTREL") + f.spacing, y, colour::divider);
}

// A short horizontal rule with a shadow beneath and lit end points.
void rule(Canvas& c, int x0, int x1, int y)
{
    c.hline(x0, x1, y, colour::rim);
    c.hline(x0 + 1, x1 - 1, y + 1, colour::shade);
    c.dot(x0, y, colour::edge);
    c.dot(x1, y, colour::edge);
}

} // namespace

void drawBackground(Canvas& c)
{
    const QRect windowRect(QPoint(0, 0), Skin::windowSize);
    const QRect logo = rectOf("Label1");
    const QRect makeNewCity = rectOf("Image2");
    const QRect progressBar = rectOf("ProgressBar1");
    const int dividerY = rectOf("Line1").y();
    c.fill(windowRect, colour::panel);

    // Title bar: lit from above, fading into the panel at the divider.
    c.verticalShade(1, 1, windowRect.width() - 2, dividerY - 1, colour::topLit, colour::panel);

    // Frame: an outer lit line, an inner dark one.
    bevel(c, windowRect, colour::edge, mix(colour::edge, colour::rim, 0.5));
    const QRect inner = windowRect.adjusted(1, 1, -1, -1);
    c.hline(inner.left(), inner.right(), inner.top(), colour::rim);
    c.hline(inner.left(), inner.right(), inner.bottom(), colour::rim);
    c.vline(inner.left(), inner.top(), inner.bottom(), colour::rim);
    c.vline(inner.right(), inner.top(), inner.bottom(), colour::rim);

    // Logo: the bird mark and the wordmark, under the version tooltip.
    {
        QPainter p;
        beginPaint(p, c);
        drawMark(p, QRectF(logo.x() * c.s, logo.y() * c.s, 16 * c.s, 16 * c.s), true, c.s > 1);
        p.end();
    }
    if (c.s == 1)
        stampArt(c, smallHead(), logo.x(), logo.y());
    drawWordmark(c, 27, 7);
    // A fine underline that ends in the mark's colour.
    c.hline(27, 91, 16, colour::rim);
    c.hline(27, 40, 16, colour::edge);

    // Column headings MAP and MARKER sit on rules across their columns.
    const QRect map = rectOf("Image24"), marker = rectOf("Image25");
    rule(c, rectOf("Shape1").left(), map.left() - 4, map.center().y());
    rule(c, map.right() + 5, 178, map.center().y());
    rule(c, rectOf("Shape4").left(), marker.left() - 4, marker.center().y());
    rule(c, marker.right() + 5, 381, marker.center().y());

    // Sockets of the status light and of the three small buttons.
    socket(c, rectOf("Image7"), 1);
    for (const Skin::Control& b : Skin::controls())
        if (b.kind == Skin::Kind::Button && !isWide(b))
            socket(c, b.rect, 1);

    // The divider under the title bar (the window draws it too) and its shadow.
    c.hline(0, windowRect.right(), dividerY, colour::divider);
    c.hline(1, windowRect.right() - 1, dividerY + 1, colour::shade);

    // The groove between the two columns, with lit studs at its ends.
    c.vline(194, 61, 223, colour::shade);
    c.vline(195, 61, 223, mix(colour::rim, colour::edge, 0.5));
    for (int y : { 58, 224 }) {
        c.fill(194, y, 2, 2, colour::edge);
        c.dot(195, y + 1, colour::rim);
    }

    // MAKE NEW CITY and the other wide buttons sit in deep sockets on a rail
    // across the window, broken where each one stands.
    const int railY = makeNewCity.center().y();
    std::vector<QRect> wide;
    for (const Skin::Control& b : Skin::controls())
        if (b.kind == Skin::Kind::Button && isWide(b))
            wide.push_back(b.rect);
    std::sort(wide.begin(), wide.end(), [](QRect a, QRect b) { return a.left() < b.left(); });
    int railStart = 14;
    auto railTo = [&](int x1) {
        c.hline(railStart, x1, railY - 1, colour::shade);
        c.hline(railStart, x1, railY, colour::rim);
        c.hline(railStart, x1, railY + 1, colour::shade);
        c.fill(railStart - 2, railY - 1, 2, 3, colour::edge);
        c.fill(x1 + 1, railY - 1, 2, 3, colour::edge);
    };
    for (const QRect& button : wide) {
        railTo(button.left() - 6);
        railStart = button.right() + 6;
        socket(c, button, 2);
    }
    railTo(380);

    // Footer strip with the progress bar's socket and what the program writes.
    c.fill(
      2, footerTop, windowRect.width() - 4, windowRect.bottom() - 1 - footerTop, colour::footer);
    c.hline(2, windowRect.right() - 2, footerTop - 1, colour::rim);
    c.hline(2, windowRect.right() - 2, footerTop, colour::shade);
    socket(c, progressBar, 2);
    c.fill(progressBar, colour::boxBackground);

    const PixelFont& sf = smallCapitals();
    const std::string note = "WRITES MAPS.TXT * CITY.TXT * MAP.MSG";
    const int noteX = progressBar.center().x() - sf.width(note) / 2 + 1;
    c.stamp(sf.render(note), noteX, 284, colour::edge);
    // Corner studs of the footer.
    for (int x : { 8, 384 })
        for (int y : { 261, 291 }) {
            c.fill(x, y, 2, 2, colour::rim);
            c.dot(x, y, colour::edge);
        }
}

// ---------------------------------------------------------------------------
// Captions

void drawCaption(Canvas& c, const Canvas& background, const Skin::Control& place)
{
    c.copyFrom(background, place.rect.x(), place.rect.y());
    const int w = c.w, h = c.h;
    if (c.s == 1) {
        // A rim with 1-pixel chamfered corners, softened by half-tone pixels.
        c.fill(1, 1, w - 2, h - 2, colour::panel);
        c.hline(2, w - 3, 0, colour::rim);
        c.hline(2, w - 3, h - 1, colour::rim);
        c.vline(0, 2, h - 3, colour::rim);
        c.vline(w - 1, 2, h - 3, colour::rim);
        for (auto [x, y] : { std::pair{ 1, 1 }, { w - 2, 1 }, { 1, h - 2 }, { w - 2, h - 2 } })
            c.dot(x, y, colour::rim);
        const QRgb under = c.img.pixel(0, 0);
        for (auto [x, y] : { std::pair{ 1, 0 },
                             { 0, 1 },
                             { w - 2, 0 },
                             { w - 1, 1 },
                             { 1, h - 1 },
                             { 0, h - 2 },
                             { w - 2, h - 1 },
                             { w - 1, h - 2 } })
            c.dot(x, y, mix(under, colour::rim, 0.5));
    } else {
        QPainter p;
        beginPaint(p, c);
        p.scale(c.s, c.s);
        p.setPen(QPen(QColor(colour::rim), 1.0));
        p.setBrush(QColor(colour::panel));
        p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 2.2, 2.2);
        // A hairline of light under the top rim gives the plate its edge.
        p.setPen(QPen(QColor(mix(colour::panel, colour::rim, 0.55)), 0.5));
        p.drawLine(QPointF(2.5, 1.25), QPointF(w - 2.5, 1.25));
        p.end();
    }
    const PixelFont& f = capitals();
    const int tw = f.width(place.text);
    if (tw > w - 6)
        throw std::logic_error(std::string("caption does not fit: ") + place.text);
    c.stamp(f.render(place.text), (w - tw) / 2, (h - f.height) / 2, colour::caption);
}

// ---------------------------------------------------------------------------
// Buttons

namespace {

// The plate of a button: its face, a two-step bevel (inverted when pressed)
// and corners rounded onto the socket. The caller draws the content, one
// pixel down and right when pressed.
void drawPlate(Canvas& c, QRgb face, Face state)
{
    const QRgb under = c.img.pixel(0, 0);
    const bool up = state == Face::Normal;
    const QRgb hi = up ? mix(face, white, 0.6) : mix(face, black, 0.45);
    const QRgb hi2 = up ? mix(face, white, 0.25) : mix(face, black, 0.2);
    const QRgb lo = up ? mix(face, colour::panel, 0.55) : mix(face, white, 0.2);
    const QRgb lo2 = up ? mix(face, colour::panel, 0.22) : face;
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
        g.setColorAt(0, QColor(mix(face, white, 0.18)));
        g.setColorAt(1, QColor(face));
        p.fillRect(QRectF(2, 2, d.width() - 4, d.height() / 2 - 2), g);
    }
    p.end();
}

// A wide button: its text in capitals between two grip notches. Disabled, the
// raised plate sinks halfway into the panel and its ink fades.
void drawWideContent(Canvas& c, const Skin::Control& button, Face state)
{
    const QRgb face = state == Face::Pressed    ? colour::facePressed
                      : state == Face::Disabled ? mix(colour::faceWide, colour::panel, 0.55)
                                                : colour::faceWide;
    const QRgb ink = state == Face::Disabled ? mix(colour::ink, face, 0.45) : colour::ink;
    drawPlate(c, face, state == Face::Pressed ? Face::Pressed : Face::Normal);
    const int shift = state == Face::Pressed ? 1 : 0;
    const PixelFont& f = capitals();
    const std::string text = button.text;
    if (f.width(text) > c.w - 20)
        throw std::logic_error(std::string("button text does not fit: ") + button.text);
    const int tx = (c.w - f.width(text)) / 2 + shift;
    const int ty = (c.h - f.height) / 2 + shift;
    c.stamp(f.render(text), tx, ty, ink);
    // Grip notches at both ends, pointing at the text.
    const Mask notch = parseMask("#..|##.|###|##.|#..");
    const Mask notchBack = parseMask("..#|.##|###|.##|..#");
    c.stamp(notch, 6 + shift, ty + 1, mix(ink, face, 0.45));
    c.stamp(notchBack, c.w - 9 + shift, ty + 1, mix(ink, face, 0.45));
}

// A small button: VER under an up-arrow, a drawn question mark, or its text
// in small capitals.
void drawSmallContent(Canvas& c, const Skin::Control& button, Face state)
{
    drawPlate(c, state == Face::Normal ? colour::faceSmall : colour::facePressed, state);
    const int shift = state == Face::Pressed ? 1 : 0;
    const PixelFont& sf = smallCapitals();
    const std::string text = button.text;
    if (text == "VER") {
        const Mask arrow = parseMask("..#..|.###.|#.#.#|..#..");
        c.stamp(arrow, 6 + shift, 2 + shift, colour::ink);
        c.stamp(sf.render(text), (c.w - sf.width(text)) / 2 + shift, 7 + shift, colour::ink);
    } else if (text == "?") {
        c.stamp(parseMask(".###.|##.##|...##|..##.|..#..|.....|..#.."),
                6 + shift,
                3 + shift,
                colour::ink);
    } else {
        c.stamp(sf.render(text),
                (c.w - sf.width(text)) / 2 + shift,
                (c.h - sf.height) / 2 + shift,
                colour::ink);
    }
}

} // namespace

void drawButton(Canvas& c, const Canvas& background, const Skin::Control& button, Face state)
{
    c.copyFrom(background, button.rect.x(), button.rect.y());
    if (isWide(button))
        drawWideContent(c, button, state);
    else
        drawSmallContent(c, button, state);
}

// ---------------------------------------------------------------------------
// Status light

void drawLight(Canvas& c, const Canvas& background, bool online)
{
    const QRect light = rectOf("Image7");
    c.copyFrom(background, light.x(), light.y());
    const QRgb plate = colour::lightPlate;
    const QRect r(0, 0, 9, 9);
    const QRgb under = c.img.pixel(0, 0);
    const QRgb sign = online ? colour::online : colour::offline;
    if (c.s == 1) {
        c.fill(r, plate);
        bevel(c, r, colour::edge, colour::shade);
        for (auto [x, y] : { std::pair{ 0, 0 }, { 8, 0 }, { 0, 8 }, { 8, 8 } })
            c.dot(x, y, under);
        if (online) {
            // A faint glow around the plus, in the gaps of its arms.
            const QRgb glow = mix(plate, colour::online, 0.3);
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
    p.fillRect(d, QColor(colour::edge));
    p.fillRect(d.adjusted(1, 1, 0, 0), QColor(colour::shade));
    p.fillRect(d.adjusted(1, 1, -1, -1), QColor(mix(plate, colour::edge, 0.4)));
    p.fillRect(d.adjusted(2, 2, -2, -2), QColor(plate));
    if (online) {
        QRadialGradient glow(QPointF(9, 9), 6.5);
        glow.setColorAt(0, QColor(mix(plate, colour::online, 0.45)));
        glow.setColorAt(1, QColor(plate));
        p.fillRect(d.adjusted(2, 2, -2, -2), glow);
        p.fillRect(QRectF(4, 8, 10, 2), QColor(sign));
        p.fillRect(QRectF(8, 4, 2, 10), QColor(sign));
        p.fillRect(QRectF(8, 8, 1, 1), QColor(mix(sign, white, 0.5)));
    } else {
        p.fillRect(QRectF(4, 8, 10, 2), QColor(sign));
        p.fillRect(QRectF(4, 8, 10, 1), QColor(mix(sign, white, 0.15)));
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
    const QRect card(QPoint(0, 0), Skin::aboutSize);
    c.fill(card, colour::panel);
    c.verticalShade(1, 1, card.width() - 2, 62, colour::topLit, colour::panel);
    bevel(c, card, colour::edge, mix(colour::edge, colour::rim, 0.5));
    const QRect inner = card.adjusted(1, 1, -1, -1);
    c.hline(inner.left(), inner.right(), inner.top(), colour::rim);
    c.hline(inner.left(), inner.right(), inner.bottom(), colour::rim);
    c.vline(inner.left(), inner.top(), inner.bottom(), colour::rim);
    c.vline(inner.right(), inner.top(), inner.bottom(), colour::rim);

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
             Skin::programName(),
             20,
             true,
             colour::caption);
    sansText(c,
             QRect(67, 36, 200, 14),
             Qt::AlignLeft | Qt::AlignVCenter,
             Skin::versionText(),
             11,
             false,
             colour::divider);

    c.hline(0, card.right(), 62, colour::divider);
    c.hline(1, card.right() - 1, 63, colour::shade);

    // What the program does.
    const int left = 14;
    sansText(c,
             QRect(left, 73, 245, 14),
             Qt::AlignLeft | Qt::AlignVCenter,
             Skin::aboutSummary(),
             10,
             false,
             colour::caption);
    int top = 94;
    for (const QString& line : Skin::aboutBody()) {
        sansText(c,
                 QRect(left, top, 245, 14),
                 Qt::AlignLeft | Qt::AlignVCenter,
                 line,
                 10,
                 false,
                 colour::divider);
        top += 14;
    }

    // Footer with the way back.
    const int footer = 150;
    c.fill(2, footer, card.width() - 4, card.bottom() - 1 - footer, colour::footer);
    c.hline(2, card.right() - 2, footer - 1, colour::rim);
    c.hline(2, card.right() - 2, footer, colour::shade);
    sansText(c,
             QRect(2, footer + 1, card.width() - 4, card.bottom() - 2 - footer),
             Qt::AlignCenter,
             Skin::aboutWayBack(),
             10,
             false,
             colour::caption);
    for (int x : { 8, 263 }) {
        c.fill(x, 163, 2, 2, colour::rim);
        c.dot(x, 163, colour::edge);
    }
}
