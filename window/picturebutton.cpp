#include "picturebutton.h"

#include "platform.h"

#include <QMouseEvent>

PictureButton::PictureButton(const QString& normalPicture, const QString& pressedPicture,
                             QWidget* parent)
    : QLabel(parent)
    , normalPicture_(normalPicture)
    , pressedPicture_(pressedPicture)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    Platform::SetPicture(this, normalPicture_);
}

void PictureButton::mousePressEvent(QMouseEvent* event)
{
    held_ |= event->button();
    Platform::SetPicture(this, pressedPicture_);
    event->accept();
}

// A quick second click arrives as a double click; it still presses the button.
void PictureButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event)
{
    const bool wasHeld = held_.testFlag(event->button());
    held_ &= ~event->button();
    Platform::SetPicture(this, normalPicture_);
    event->accept();
    if (wasHeld && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
