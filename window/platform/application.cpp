#include "application.h"

#include "pictures.h"
#include "skin.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

namespace Platform {

void prepareApplication()
{
    // Fusion draws the same on every desktop, so the skin's colours on the
    // boxes, lists and message boxes look as designed everywhere.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setApplicationName(Skin::programName());
    QApplication::setApplicationVersion(Skin::versionText());
    QIcon icon;
    icon.addPixmap(picture(QLatin1String(Skin::IconPicture), 1.0));
    icon.addPixmap(picture(QLatin1String(Skin::IconPicture), 2.0));
    QApplication::setWindowIcon(icon);
}

void endProgram()
{
    // Nothing is held open between clicks, so nothing needs saving: the
    // windows close and exec() returns, and the single-copy claim is given
    // back on the way out of main().
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

} // namespace Platform
