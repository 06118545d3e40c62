#pragma once

// Painting the skin on whole device pixels. At a fractional scale factor
// (1.25, 1.5, 1.75) a control's edges fall between device pixels: a
// one-pixel outline drawn in the window's pixels lands half on a neighbour or
// is clipped away, and a picture scaled on the fly blurs. So the skin's own
// controls round each edge of their rectangle to the nearest device pixel,
// the same way for every control, and then draw in device pixels.

#include <QRect>
#include <QString>

class QPainter;

namespace DevicePixels {

// The device pixels that the logical rectangle `r` of the painter's
// current coordinates covers, each edge rounded to the nearest device
// pixel boundary. Rectangles that touch in the window's pixels touch here.
QRect snap(const QPainter& painter, const QRectF& r);

// From here on the painter takes device pixels: call after snap.
void begin(QPainter& painter);

// The width of a one-pixel line of the skin: whole device pixels, never
// wider than a window pixel, so a box inside its outline never covers it.
int lineWidth(const QPainter& painter);

// Draws the skin's picture `name` filling the device rectangle `target`
// exactly: the drawing made for the scale (1x or 2x) where it fits, else
// the 2x drawing reduced once, smoothly, to the target's size and cached.
void drawPicture(QPainter& painter, const QRect& target, const QString& name);

} // namespace DevicePixels
