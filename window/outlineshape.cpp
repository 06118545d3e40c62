/*
 * Paints the skin's outline, or just its top line, as solid bands of device-pixel width inside the
 * snapped widget rectangle.
 */
#include "outlineshape.h"

#include "devicepixels.h"

#include <QPainter>

OutlineShape::OutlineShape(Kind kind, QColor colour, QWidget* parent)
  : QWidget(parent)
  , m_kind(kind)
  , m_colour(colour)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void OutlineShape::setColour(QColor colour)
{
    if (colour == m_colour)
        return;
    m_colour = colour;
    update();
}

void OutlineShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect box = DevicePixels::snap(painter, rect());
    const int width = DevicePixels::lineWidth(painter);
    DevicePixels::begin(painter);
    painter.fillRect(box.x(), box.y(), box.width(), width, m_colour);
    // A line is the top band alone; a rectangle adds the bottom, left and right bands.
    if (m_kind == Kind::Line)
        return;
    // QRect's bottom() is the last row: a box 20 high at y 0 with width 2 fills rows 18 and 19.
    painter.fillRect(box.x(), box.bottom() - width + 1, box.width(), width, m_colour);
    painter.fillRect(box.x(), box.y(), width, box.height(), m_colour);
    painter.fillRect(box.right() - width + 1, box.y(), width, box.height(), m_colour);
}
