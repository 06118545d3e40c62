#pragma once

// The skin's pictures as compiled into the program.

#include <QString>

class QImage;
class QPixmap;

namespace Platform {

// A compiled-in picture by base name (":/pictures/<name>.png"), the twice-size
// drawing where the screen has more than one device pixel per pixel.
QPixmap picture(const QString& name, qreal devicePixelRatio);

// The same picture freshly decoded, as the file stores it: most pictures
// have a palette and take one byte a pixel this way, where a QPixmap takes
// four. The caller keeps what it needs.
QImage pictureImage(const QString& name, qreal devicePixelRatio);

} // namespace Platform
