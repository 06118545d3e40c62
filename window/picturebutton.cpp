#include "picturebutton.h"

#include "devicepixels.h"
#include "platform.h"

#include <QMouseEvent>
#include <QPainter>

PictureButton::PictureButton(const QString& normalPicture,
                             const QString& pressedPicture,
                             QWidget* parent)
  : QAbstractButton(parent)
  , normalPicture_(normalPicture)
  , pressedPicture_(pressedPicture)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

QString PictureButton::currentPicture() const
{
    const bool pressed = isDown() || (otherButtonsDown_ && otherButtonsInside_);
    return pressed ? pressedPicture_ : normalPicture_;
}

QSize PictureButton::sizeHint() const
{
    return Platform::Picture(normalPicture_, 1.0).size();
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect target = DevicePixels::Snap(painter, rect());
    DevicePixels::Begin(painter);
    DevicePixels::DrawPicture(painter, target, currentPicture());
}

// The right and middle buttons press the face too, but never click.
void PictureButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        QAbstractButton::mousePressEvent(event);
        return;
    }
    otherButtonsDown_ |= event->button();
    otherButtonsInside_ = true;
    update();
    event->accept();
}

void PictureButton::mouseMoveEvent(QMouseEvent* event)
{
    if (otherButtonsDown_) {
        const bool inside = rect().contains(event->position().toPoint());
        if (inside != otherButtonsInside_) {
            otherButtonsInside_ = inside;
            update();
        }
    }
    QAbstractButton::mouseMoveEvent(event);
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        QAbstractButton::mouseReleaseEvent(event);
        return;
    }
    otherButtonsDown_ &= ~event->button();
    update();
    event->accept();
}
