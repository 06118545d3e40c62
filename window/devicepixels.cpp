#include "devicepixels.h"

#include "pictures.h"

#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>

#include <cmath>

namespace DevicePixels {

QRect snap(const QPainter& painter, const QRectF& r)
{
    const QTransform& toDevice = painter.deviceTransform();
    const QPointF topLeft = toDevice.map(r.topLeft());
    const QPointF bottomRight = toDevice.map(r.bottomRight());
    const QPoint a(qRound(topLeft.x()), qRound(topLeft.y()));
    const QPoint b(qRound(bottomRight.x()), qRound(bottomRight.y()));
    return QRect(a, b - QPoint(1, 1));
}

void begin(QPainter& painter)
{
    painter.setWorldTransform(painter.deviceTransform().inverted(), true);
}

int lineWidth(const QPainter& painter)
{
    const qreal scale = painter.deviceTransform().m11();
    return std::max(1, int(std::floor(scale + 1e-6)));
}

void drawPicture(QPainter& painter, const QRect& target, const QString& name)
{
    if (target.isEmpty())
        return;
    // Kept as decoded, not as QPixmaps: the pictures with a palette stay at a
    // byte a pixel, and the painter draws them from their colour table.
    static QHash<QString, QImage> fittedPictures;
    const QString key =
      QStringLiteral("%1/%2x%3").arg(name).arg(target.width()).arg(target.height());
    auto fitted = fittedPictures.constFind(key);
    if (fitted == fittedPictures.constEnd()) {
        // The drawing made for the screen's density first: the other one is
        // then never decoded.
        const bool dense = painter.device()->devicePixelRatio() > 1.0;
        QImage picture, finest;
        for (qreal scale : { dense ? 2.0 : 1.0, dense ? 1.0 : 2.0 }) {
            QImage drawn = Platform::pictureImage(name, scale);
            if (drawn.size() == target.size()) {
                picture = std::move(drawn);
                break;
            }
            if (scale > 1.0)
                finest = std::move(drawn);
        }
        // Reduced in full colour: the smooth filter blends neighbours into
        // colours no palette has (and Qt's scaling of a palette picture is
        // not to be relied on).
        if (picture.isNull())
            picture = finest.convertToFormat(QImage::Format_RGB32)
                        .scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        picture.setDevicePixelRatio(1.0);
        fitted = fittedPictures.insert(key, std::move(picture));
    }
    // In bands of a few rows: the painter blends a taller picture with a
    // palette on helper threads, and starting them at the first paint costs
    // more than the drawing.
    constexpr int bandRows = 64;
    for (int y = 0; y < fitted->height(); y += bandRows)
        painter.drawImage(
          target.topLeft() + QPoint(0, y), *fitted, QRect(0, y, fitted->width(), bandRows));
}

} // namespace DevicePixels
