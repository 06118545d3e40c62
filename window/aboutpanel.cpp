#include "aboutpanel.h"

#include "picturebutton.h"
#include "skin.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace {

// Where the card picture draws its text, in its own pixels: the summary and
// the body under it on the panel, and the way back in the footer strip.
constexpr QRect textArea(14, 73, 245, 75);
constexpr int summaryLine = 14; // the picture's summary line; its body starts 7 below
constexpr int bodyGap = 7;
constexpr QRect wayBackArea(2, 151, 269, 27);

// The card's lines in the modder's language, painted over the English ones
// the picture carries, on the picture's own grounds and in its font. Shown
// only when a translation is loaded: in English the picture is the card.
class TranslatedCardText : public QWidget
{
  public:
    TranslatedCardText(QString summary, QString body, QString wayBack, QWidget* card)
      : QWidget(card)
      , m_summary(std::move(summary))
      , m_body(std::move(body))
      , m_wayBack(std::move(wayBack))
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(card->rect());
    }

  protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::TextAntialiasing);
        constexpr int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
        // The picture's 10 pixels where the text fits, smaller where a
        // language needs more lines than the English.
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setStyleHint(QFont::SansSerif);
        int summaryHeight = 0;
        for (int pixels = 10; pixels >= 8; --pixels) {
            font.setPixelSize(pixels);
            const QFontMetrics metrics(font);
            const QRect wide(0, 0, textArea.width(), 1000);
            summaryHeight =
              std::max(summaryLine, metrics.boundingRect(wide, flags, m_summary).height());
            if (summaryHeight + bodyGap + metrics.boundingRect(wide, flags, m_body).height() <=
                textArea.height())
                break;
        }
        p.setFont(font);

        p.fillRect(textArea, QColor(Skin::Colour::panel));
        const QRect summary = textArea.adjusted(0, 0, 0, summaryHeight - textArea.height());
        p.setPen(QColor(Skin::Colour::caption));
        p.drawText(summary, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, m_summary);
        p.setPen(QColor(Skin::Colour::divider));
        p.drawText(textArea.adjusted(0, summaryHeight + bodyGap, 0, 0), flags, m_body);

        p.fillRect(wayBackArea, QColor(Skin::Colour::footer));
        p.setPen(QColor(Skin::Colour::caption));
        p.drawText(wayBackArea, Qt::AlignCenter, m_wayBack);
    }

  private:
    QString m_summary;
    QString m_body;
    QString m_wayBack;
};

} // namespace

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
    // The card's text is drawn into the picture in English; in another
    // language it is painted over it, and screen readers read it here. In
    // English these are the drawn lines word for word.
    // The picture holds the focus, so a reader speaks it as the card opens
    // and the keys below reach the card.
    image->setAccessibleName(tr("%1, build %2").arg(Skin::programTitle(), Skin::buildStamp()));
    const QString summary = tr("Map and world-map marker maker for Fallout 2.");
    const QString body = tr("MAKE NEW CITY appends the new map and its city marker to Maps.txt, "
                            "City.txt and Map.msg in the program's own folder.");
    image->setAccessibleDescription(
      QStringList{ summary, body, tr("Click to return, or press Return, Space or Escape.") }.join(
        QLatin1Char(' ')));
    // Drawn in the modder's language over the picture's English lines.
    if (summary != Skin::aboutSummary())
        new TranslatedCardText(summary, body, tr("Click to return"), image);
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
