#include "outlineshape.h"

#include <QPainter>

OutlineShape::OutlineShape(Kind kind, QColor colour, QWidget* parent)
    : QWidget(parent)
    , kind_(kind)
    , colour_(colour)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void OutlineShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (kind_ == Kind::Line) {
        painter.fillRect(rect(), colour_);
        return;
    }
    painter.setPen(QPen(colour_, 0));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
