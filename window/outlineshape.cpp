#include "outlineshape.h"

#include "devicepixels.h"

#include <QPainter>

OutlineShape::OutlineShape(Kind kind, QColor colour, QWidget* parent)
  : QWidget(parent)
  , kind_(kind)
  , colour_(colour)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void OutlineShape::setColour(QColor colour)
{
    if (colour == colour_)
        return;
    colour_ = colour;
    update();
}

void OutlineShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect box = DevicePixels::Snap(painter, rect());
    const int width = DevicePixels::LineWidth(painter);
    DevicePixels::Begin(painter);
    painter.fillRect(box.x(), box.y(), box.width(), width, colour_);
    if (kind_ == Kind::Line)
        return;
    painter.fillRect(box.x(), box.bottom() - width + 1, box.width(), width, colour_);
    painter.fillRect(box.x(), box.y(), width, box.height(), colour_);
    painter.fillRect(box.right() - width + 1, box.y(), width, box.height(), colour_);
}
