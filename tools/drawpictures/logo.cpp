/*
 * Draws the kestrel mark as vector paths on a 32-unit grid and stamps small hand-set colour pixel
 * art. drawMark maps the target box onto that grid with translate and scale, optionally fills the
 * badge rim and face and clips to the face, then calls drawHead. drawHead fills the head outline
 * and lays most markings as the outline intersected with a rough region, so the region's shape
 * matters only where it cuts inside the silhouette. Both functions wrap their work in save and
 * restore, leaving the caller's transform, pen, brush and clip as they were. stampArt reads letter
 * rows such as smallHead and turns each letter into one skin-coloured pixel.
 */
#include "logo.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <map>

namespace colour = Skin::Colour;

namespace {

// Grid coordinates; the path starts at the lower left on y = 32, runs round the back, crown and
// bill, and closes back along the bottom edge.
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
    // Nudges the whole head slightly left and down inside the plate; it is undone by the restore
    // at the end.
    p.translate(-1.4, 0.4);
    const QPainterPath head = headOutline();
    p.setPen(Qt::NoPen);
    p.fillPath(head, QColor(colour::caption));

    // Blue-grey cap over the crown and nape, down to the eye.
    QPainterPath cap;
    // Only the lower boundary of this polygon matters, from the forehead down past the eye to the
    // nape, because it is intersected with the head.
    cap.moveTo(0, 0);
    cap.lineTo(32, 0);
    cap.lineTo(32, 8.0);
    cap.lineTo(25.6, 8.8);
    cap.cubicTo(23.0, 13.8, 16.0, 14.2, 12.0, 15.4);
    cap.cubicTo(9.6, 16.4, 8.4, 19.4, 7.6, 24.0);
    cap.lineTo(0, 24.0);
    cap.closeSubpath();
    p.fillPath(head.intersected(cap), QColor(colour::birdCap));

    // The back below the nape, darker, with a few bars.
    QPainterPath back;
    // The region lies below a curve from the nape to the bottom edge, left of it, so only the back
    // of the neck is darkened.
    back.moveTo(0, 21.0);
    back.cubicTo(6.0, 22.0, 10.0, 25.0, 12.6, 32.0);
    back.lineTo(0, 32.0);
    back.closeSubpath();
    p.fillPath(head.intersected(back), QColor(colour::birdBack));
    p.setPen(QPen(QColor(colour::socketLip), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3.6, 26.2), QPointF(5.8, 25.4));
    p.drawLine(QPointF(5.2, 29.4), QPointF(7.6, 28.4));
    p.setPen(Qt::NoPen);

    // The bill, hooked and dark-tipped.
    QPainterPath bill;
    // Everything of the head right of x = 25.4 counts as bill; the hook rectangle then darkens its
    // lower tip.
    bill.addRect(QRectF(25.4, 0, 7, 32));
    p.fillPath(head.intersected(bill), QColor(colour::birdBill));
    QPainterPath hook;
    hook.addRect(QRectF(28.2, 14.0, 4, 6));
    p.fillPath(head.intersected(hook), QColor(colour::birdHook));
    // The cere line and the gape.
    p.setPen(QPen(QColor(colour::birdHook), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(25.5, 9.0), QPointF(25.0, 11.6));
    p.drawLine(QPointF(25.4, 16.3), QPointF(27.4, 15.6));
    p.setPen(Qt::NoPen);

    // The falcon's dark cheek stripe, falling from the eye.
    QPainterPath tear;
    // The stripe is filled without intersection, so its path must stay inside the head outline by
    // itself.
    tear.moveTo(18.2, 12.4);
    tear.cubicTo(20.6, 12.2, 21.8, 13.4, 21.0, 15.8);
    tear.cubicTo(20.4, 17.8, 19.4, 19.8, 17.8, 21.6);
    tear.cubicTo(17.0, 19.2, 16.6, 16.4, 16.8, 14.2);
    tear.cubicTo(16.9, 13.2, 17.4, 12.5, 18.2, 12.4);
    p.fillPath(tear, QColor(colour::birdStripe));

    // The eye: a light ring, the dark eye and a catch-light.
    p.setBrush(QColor(colour::caption));
    // The pen is NoPen again from above, so the ellipses are filled with no outline; the smaller
    // dark disc leaves a 0.8-unit ring.
    p.drawEllipse(QPointF(20.4, 10.8), 3.2, 3.2);
    p.setBrush(QColor(colour::shade));
    p.drawEllipse(QPointF(20.4, 10.8), 2.4, 2.4);
    p.setBrush(QColor(colour::birdCatchLight));
    p.drawEllipse(QPointF(21.2, 10.0), 0.8, 0.8);
    p.restore();
}

} // namespace

void drawMark(QPainter& p, const QRectF& box, bool badge, bool head)
{
    p.save();
    p.translate(box.topLeft());
    // A 64 x 64 box gives a factor of 2, so one grid unit covers two device pixels; a box that is
    // not square stretches the mark.
    p.scale(box.width() / 32.0, box.height() / 32.0);
    p.setPen(Qt::NoPen);
    QPainterPath plate;
    plate.addRoundedRect(QRectF(0, 0, 32, 32), 6, 6);
    if (badge) {
        // The rim gradient fills the whole plate, and the face drawn over it, inset by 1.5 units,
        // leaves a 1.5-unit rim.
        QLinearGradient rim(0, 0, 0, 32);
        rim.setColorAt(0, QColor(colour::badgeRimTop));
        rim.setColorAt(1, QColor(colour::badgeRimBottom));
        p.fillPath(plate, rim);
        QPainterPath face;
        face.addRoundedRect(QRectF(1.5, 1.5, 29, 29), 4.8, 4.8);
        QLinearGradient fill(0, 0, 0, 32);
        fill.setColorAt(0, QColor(colour::badgeFaceTop));
        fill.setColorAt(1, QColor(colour::panel));
        p.fillPath(face, fill);
        // Clipping to the face keeps the head off the rim; the clip is dropped by the restore
        // below.
        p.setClipPath(face);
    }
    if (head)
        drawHead(p);
    p.restore();
}

const char* smallHead()
{
    // Sixteen rows of sixteen cells, each row but the last ended by '|', which stampArt reads as a
    // line break.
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

void stampArt(Canvas& c, std::string_view rows, int x, int y)
{
    // A letter missing from this map makes at() throw std::out_of_range, so art can use only these
    // letters besides '.' and '|'.
    static const std::map<char, QRgb> colours = {
        { 'c', colour::birdCap },  { 'w', colour::caption },  { 'k', colour::birdStripe },
        { 'e', colour::shade },    { 'b', colour::birdBill }, { 'h', colour::divider },
        { 'a', colour::birdBack },
    };
    int px = 0, py = 0;
    // Rows are not checked for equal width; px restarts at every '|' and py counts the rows.
    for (char ch : rows) {
        if (ch == '|') {
            ++py;
            px = 0;
            continue;
        }
        // A '.' still advances px, so it keeps its column without painting.
        if (ch != '.')
            c.dot(x + px, y + py, colours.at(ch));
        ++px;
    }
}
