#include "application.h"

#include "pictures.h"
#include "skin.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QToolTip>

#include <future>
#include <utility>

namespace Platform {
namespace {

// The program's icon at both sizes, decoded on a thread of its own while the
// first window is built.
std::shared_future<std::pair<QImage, QImage>>& iconImages()
{
    static std::shared_future<std::pair<QImage, QImage>> images;
    return images;
}

} // namespace

void prepareApplication()
{
    // Fusion draws the same on every desktop, so the skin's colours on the
    // boxes, lists and message boxes look as designed everywhere.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setApplicationName(Skin::programName());
    QApplication::setApplicationVersion(Skin::versionText());
    iconImages() = std::async(std::launch::async, [] {
                       const QString name = QLatin1String(Skin::iconPicture);
                       return std::pair{ pictureImage(name, 1.0), pictureImage(name, 2.0) };
                   }).share();

    // Tooltips carry the marks' sentences beside the boxes: they take the
    // skin's look, the panel's navy inside a frame of the boxes' outline
    // colour, in the boxes' font, rather than the desktop's colours. The
    // style draws the frame in the text's colour.
    QPalette tip = QToolTip::palette();
    for (QPalette::ColorGroup group :
         { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        tip.setColor(group, QPalette::ToolTipBase, QColor(Skin::Colour::panel));
        tip.setColor(group, QPalette::ToolTipText, QColor(Skin::Colour::frame));
    }
    QToolTip::setPalette(tip);
    QToolTip::setFont(Skin::boxFont());
}

void useProgramIcon()
{
    if (!iconImages().valid() || !QApplication::windowIcon().isNull())
        return;
    const auto& [once, twice] = iconImages().get();
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(once));
    icon.addPixmap(QPixmap::fromImage(twice));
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
