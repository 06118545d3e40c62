#include "pictures.h"

#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>

namespace Platform {

QPixmap picture(const QString& name, qreal devicePixelRatio)
{
    const bool twice = devicePixelRatio > 1.0;
    const QString key =
      QStringLiteral("pictures/") + name + (twice ? QStringLiteral("@2x") : QString());
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = QPixmap::fromImage(pictureImage(name, devicePixelRatio));
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QImage pictureImage(const QString& name, qreal devicePixelRatio)
{
    const bool twice = devicePixelRatio > 1.0;
    // Read as PNG and nothing else: letting the reader guess would load and
    // ask every image plugin installed first, which costs start-up time.
    const QString base = QStringLiteral(":/pictures/") + name;
    QImageReader reader(base + (twice ? QStringLiteral("@2x.png") : QStringLiteral(".png")), "png");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (twice) {
        if (image.isNull())
            return pictureImage(name, 1.0);
        image.setDevicePixelRatio(2.0);
    }
    return image;
}

} // namespace Platform
