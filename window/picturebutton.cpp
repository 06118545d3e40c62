/*
 * Draws a button from named pictures and picks its face on each paint. The left mouse button uses
 * QAbstractButton's own press, release and click handling. Other buttons only set a bitmask and an
 * inside flag that currentPicture reads, so they press the face without clicking.
 */
#include "picturebutton.h"

#include "devicepixels.h"
#include "pictures.h"

#include <QMouseEvent>
#include <QPainter>

PictureButton::PictureButton(const QString& normalPicture,
                             const QString& pressedPicture,
                             QWidget* parent)
  : QAbstractButton(parent)
  , m_normalPicture(normalPicture)
  , m_pressedPicture(pressedPicture)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void PictureButton::setDisabledPicture(const QString& picture)
{
    m_disabledPicture = picture;
    update();
}

QString PictureButton::currentPicture() const
{
    // With no disabled picture, a disabled button falls through to its normal or pressed face.
    if (!isEnabled() && !m_disabledPicture.isEmpty())
        return m_disabledPicture;
    // Non-left buttons show the pressed face only while the pointer stays inside.
    const bool pressed = isDown() || (m_otherButtonsDown && m_otherButtonsInside);
    return pressed ? m_pressedPicture : m_normalPicture;
}

QSize PictureButton::sizeHint() const
{
    // The normal picture at scale 1.0 gives the button's logical size.
    return Platform::picture(m_normalPicture, 1.0).size();
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect target = DevicePixels::snap(painter, rect());
    DevicePixels::begin(painter);
    DevicePixels::drawPicture(painter, target, currentPicture());
}

void PictureButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        update();
    QAbstractButton::changeEvent(event);
}

// The right and middle buttons press the face too, but never click.
void PictureButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        QAbstractButton::mousePressEvent(event);
        return;
    }
    m_otherButtonsDown |= event->button();
    // The press lands on the button, so it starts out inside.
    m_otherButtonsInside = true;
    update();
    event->accept();
}

void PictureButton::mouseMoveEvent(QMouseEvent* event)
{
    if (m_otherButtonsDown) {
        const bool inside = rect().contains(event->position().toPoint());
        if (inside != m_otherButtonsInside) {
            m_otherButtonsInside = inside;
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
    // Only this button's bit is cleared, so the face stays pressed while another non-left button
    // is still held.
    m_otherButtonsDown &= ~event->button();
    update();
    event->accept();
}
