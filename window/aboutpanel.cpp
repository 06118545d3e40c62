#include "aboutpanel.h"

#include "picturebutton.h"
#include "skin.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>

AboutPanel::AboutPanel()
  : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Form2"));
    setFixedSize(Skin::aboutSize);
    setPalette(QPalette(QColor(Skin::Colour::aboutBackground)));
    setAutoFillBackground(true);

    // The whole card is one picture; a click on it is the way back. It looks
    // the same pressed or not.
    const QString card = QLatin1String(Skin::aboutPicture);
    auto* image = new PictureButton(card, card, this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(rect());
    image->setCursor(Qt::ArrowCursor);
    // The card's text is drawn into the picture, in English as every drawn
    // caption is; screen readers read it here, in the user's language. In
    // English these are the drawn lines word for word.
    // The picture holds the focus, so a reader speaks it as the card opens
    // and the keys below reach the card.
    image->setAccessibleName(tr("%1, build %2").arg(Skin::programTitle(), Skin::buildStamp()));
    image->setAccessibleDescription(
      QStringList{ tr("Map and world-map marker maker for Fallout 2."),
                   tr("MAKE NEW CITY appends the new map and its city marker to Maps.txt, "
                      "City.txt and Map.msg in the program's own folder."),
                   tr("Click to return, or press Return, Space or Escape.") }
        .join(QLatin1Char(' ')));
    image->setFocusPolicy(Qt::StrongFocus);
    image->setFocus();
    connect(image, &PictureButton::clicked, this, &AboutPanel::returnRequested);

    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void AboutPanel::closeEvent(QCloseEvent* event)
{
    event->ignore();
    emit returnRequested();
}

// The card has no buttons; Escape, Return, Enter and Space return as a click
// does.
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
