/*
 * Implements the drawing steps shared by the skin's parts: blending colours, setting up a painter,
 * bevels, sockets and scaled sans text. Bevel and socket work in logical pixels through the Canvas
 * fill helpers, so they follow the canvas scale on their own; socket adds a device-pixel hairline
 * only at scale 2. sansText scales the logical rectangle and pixel size by c.s and draws with a
 * QPainter directly on the image.
 */
#include "canvas.h"

#include <QFont>
#include <QFontInfo>
#include <QPainter>

#include <cmath>
#include <stdexcept>

namespace colour = Skin::Colour;

QRgb mix(QRgb a, QRgb b, double t)
{
    // Each channel moves linearly towards b and rounds to the nearest integer; for example 0
    // towards 255 at t = 0.5 gives lround(127.5) = 128.
    auto ch = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return qRgb(ch(qRed(a), qRed(b)), ch(qGreen(a), qGreen(b)), ch(qBlue(a), qBlue(b)));
}

void beginPaint(QPainter& p, Canvas& c)
{
    p.begin(&c.img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
}

void bevel(Canvas& c, const QRect& r, QRgb light, QRgb dark)
{
    // Light takes the top and left edges and the top-left corner, dark the bottom and right edges
    // and the bottom-right corner, so no pixel is painted twice.
    c.hline(r.left(), r.right() - 1, r.top(), light);
    c.vline(r.left(), r.top(), r.bottom() - 1, light);
    c.hline(r.left() + 1, r.right(), r.bottom(), dark);
    c.vline(r.right(), r.top() + 1, r.bottom(), dark);
    // The top-right and bottom-left corners belong to neither edge, so each gets the halfway
    // blend.
    c.dot(r.right(), r.top(), mix(light, dark, 0.5));
    c.dot(r.left(), r.bottom(), mix(light, dark, 0.5));
}

void socket(Canvas& c, const QRect& r, int grow)
{
    // The socket grows by `grow` on every side; a 10 x 10 control with grow 2 gives a 14 x 14
    // socket.
    const QRect outer = r.adjusted(-grow, -grow, grow, grow);
    c.fill(outer, colour::socket);
    // Shade on the upper left and lip on the lower right make the bevel read as sunken.
    bevel(c, outer, colour::socketShade, colour::socketLip);
    if (c.s == 2) {
        // A hairline of light on the lip's outer side, only the fine grid has room for.
        const QRect d(outer.x() * 2, outer.y() * 2, outer.width() * 2, outer.height() * 2);
        // d is the socket in device pixels; the hairline runs along its bottom row from one device
        // pixel in, and down its right column from one device pixel down.
        c.fillDevice(d.left() + 1,
                     d.bottom() - 0,
                     d.width() - 1,
                     1,
                     mix(colour::socketLip, colour::edge, 0.5));
        c.fillDevice(
          d.right(), d.top() + 1, 1, d.height() - 1, mix(colour::socketLip, colour::edge, 0.5));
    }
}

namespace {

QFont sansFont(int pixelSize, bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    // QFont quietly substitutes another family when one is missing, so the resolved family is
    // checked, and a missing font stops the run instead of changing the drawn text.
    if (!QFontInfo(f).family().startsWith(QStringLiteral("DejaVu Sans")))
        throw std::runtime_error("the DejaVu Sans font is not installed (fonts-dejavu-core)");
    return f;
}

} // namespace

void sansText(Canvas& c,
              const QRect& r,
              int flags,
              const QString& text,
              int pixelSize,
              bool bold,
              QRgb colour)
{
    // A painter local to this call, so it ends when the function returns and can run after other
    // painting has finished.
    QPainter p(&c.img);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // The pixel size is given in logical pixels; at 2x a size of 9 becomes 18 device pixels.
    p.setFont(sansFont(pixelSize * c.s, bold));
    p.setPen(QColor(colour));
    p.drawText(QRect(r.x() * c.s, r.y() * c.s, r.width() * c.s, r.height() * c.s), flags, text);
}
