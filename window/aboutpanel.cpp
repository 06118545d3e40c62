#include "aboutpanel.h"

#include "picturebutton.h"
#include "platform.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>

AboutPanel::AboutPanel()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Form2"));
    setFixedSize(273, 180);
    setPalette(QPalette(QColor(0x40, 0x40, 0x40)));
    setAutoFillBackground(true);

    // The whole card is one picture; a click on it is the way back. It looks
    // the same pressed or not.
    auto* card = new PictureButton(QStringLiteral("about"), QStringLiteral("about"), this);
    card->setObjectName(QStringLiteral("Image1"));
    card->setGeometry(0, 0, 273, 180);
    card->setAccessibleName(QStringLiteral("About Kestrelmark. Click to return"));
    card->setCursor(Qt::ArrowCursor);
    connect(card, &PictureButton::clicked, this, &AboutPanel::returnRequested);

    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void AboutPanel::closeEvent(QCloseEvent* event)
{
    event->ignore();
    emit returnRequested();
}

// The card has no buttons; Escape and Enter return as a click does.
void AboutPanel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            emit returnRequested();
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}
