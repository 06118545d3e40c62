#include "skinpicture.h"

#include "devicepixels.h"

#include <QPainter>

SkinPicture::SkinPicture(const QString& picture, QWidget* parent)
  : QWidget(parent)
  , picture_(picture)
{
}

void SkinPicture::setPicture(const QString& picture)
{
    picture_ = picture;
    update();
}

void SkinPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect target = DevicePixels::Snap(painter, rect());
    DevicePixels::Begin(painter);
    DevicePixels::DrawPicture(painter, target, picture_);
}
