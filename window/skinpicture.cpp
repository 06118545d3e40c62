/*
 * A widget that paints one named skin picture over its whole rectangle, snapped to device pixels;
 * setPicture swaps the name and schedules a repaint.
 */
#include "skinpicture.h"

#include "devicepixels.h"

#include <QPainter>

SkinPicture::SkinPicture(const QString& picture, QWidget* parent)
  : QWidget(parent)
  , m_picture(picture)
{
}

void SkinPicture::setPicture(const QString& picture)
{
    m_picture = picture;
    update();
}

void SkinPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect target = DevicePixels::snap(painter, rect());
    DevicePixels::begin(painter);
    DevicePixels::drawPicture(painter, target, m_picture);
}
