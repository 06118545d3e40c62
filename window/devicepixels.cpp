#include "devicepixels.h"

#include "platform.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

#include <cmath>

namespace DevicePixels {

QRect Snap(const QPainter& painter, const QRectF& r)
{
    const QTransform& toDevice = painter.deviceTransform();
    const QPointF topLeft = toDevice.map(r.topLeft());
    const QPointF bottomRight = toDevice.map(r.bottomRight());
    const QPoint a(qRound(topLeft.x()), qRound(topLeft.y()));
    const QPoint b(qRound(bottomRight.x()), qRound(bottomRight.y()));
    return QRect(a, b - QPoint(1, 1));
}

void Begin(QPainter& painter)
{
    painter.setWorldTransform(painter.deviceTransform().inverted(), true);
}

int LineWidth(const QPainter& painter)
{
    const qreal scale = painter.deviceTransform().m11();
    return std::max(1, int(std::floor(scale + 1e-6)));
}

void DrawPicture(QPainter& painter, const QRect& target, const QString& name)
{
    if (target.isEmpty())
        return;
    const QString key =
      QStringLiteral("devicepixels/%1/%2x%3").arg(name).arg(target.width()).arg(target.height());
    QPixmap fitted;
    if (!QPixmapCache::find(key, &fitted)) {
        for (qreal scale : { 1.0, 2.0 }) {
            QPixmap drawn = Platform::Picture(name, scale);
            if (drawn.size() == target.size()) {
                fitted = drawn;
                break;
            }
        }
        if (fitted.isNull()) {
            const QImage finest = Platform::Picture(name, 2.0).toImage();
            fitted = QPixmap::fromImage(
              finest.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
        fitted.setDevicePixelRatio(1.0);
        QPixmapCache::insert(key, fitted);
    }
    painter.drawPixmap(target.topLeft(), fitted);
}

} // namespace DevicePixels
