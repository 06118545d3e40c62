#include "platform.h"

#include "skin.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QIcon>
#include <QImageReader>
#include <QLockFile>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointer>
#include <QProgressBar>
#include <QStandardPaths>
#include <QWidget>
#include <QWindow>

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

QPixmap picture(const QString& name, qreal devicePixelRatio)
{
    const bool twice = devicePixelRatio > 1.0;
    const QString key =
      QStringLiteral("pictures/") + name + (twice ? QStringLiteral("@2x") : QString());
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    picture = QPixmap::fromImage(pictureImage(name, devicePixelRatio));
    QPixmapCache::insert(key, picture);
    return picture;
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

int showMessage(const QString& text, Buttons buttons, const QString& title)
{
    return showMessage(
      text, buttons, title, buttons == Buttons::YesNo ? Icon::Question : Icon::Information);
}

int showMessage(const QString& text, Buttons buttons, const QString& title, Icon icon)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title.isEmpty() ? Skin::programTitle() : title);
    box.setText(text);
    box.setWindowModality(Qt::ApplicationModal);
    switch (icon) {
        case Icon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case Icon::Question:
            box.setIcon(QMessageBox::Question);
            break;
        case Icon::Warning:
            box.setIcon(QMessageBox::Warning);
            break;
    }
    if (buttons == Buttons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    switch (box.exec()) {
        case QMessageBox::Yes:
            return AnswerYes;
        case QMessageBox::No:
            return AnswerNo;
        default:
            return buttons == Buttons::YesNo ? AnswerNo : AnswerOk;
    }
}

void endProgram()
{
    // Nothing is held open between clicks, so nothing needs saving: the
    // windows close and exec() returns, and the single-copy claim is given
    // back on the way out of main().
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

bool isAnotherCopyRunning()
{
    // A lock file in the user's runtime folder. It names the process that
    // holds it, which the system also locks it for: a file left by a copy
    // that crashed or was killed names a process that is gone, and the next
    // start takes it over.
    static QLockFile* claim = nullptr;
    if (claim)
        return false;
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    static QLockFile lock(dir + QStringLiteral("/kestrelmark.lock"));
    // A running copy also holds the system's lock on the file, which keeps
    // it from being taken over however old it is; so any other lock file
    // (its process gone, or unreadable) is taken over at once.
    lock.setStaleLockTime(1);
    if (lock.tryLock(0)) {
        claim = &lock;
        return false;
    }
    // A lock that cannot even be made (no such folder, no rights) is no
    // sign of another copy: better to run than to refuse.
    return lock.error() == QLockFile::LockFailedError;
}

QString GetProgramDirectory()
{
    QString directory = QCoreApplication::applicationDirPath();
#ifdef Q_OS_LINUX
    // Qt gives no path at all when the folder's name is not valid UTF-8 (a
    // Latin-1 name from an old archive). The system's link to the program
    // still names it, with U+FFFD for the bytes that could not be read: the
    // writer refuses that name in a message instead of using "" for the
    // folder and writing to "/".
    if (directory.isEmpty()) {
        const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
        if (!program.isEmpty())
            directory = QFileInfo(program).path();
    }
#endif
    return QDir::toNativeSeparators(directory);
}

namespace {

// Moves a window with the mouse for window systems that will not move it
// themselves (no window manager, or offscreen). It lives until the left
// button is released.
class DragFollower : public QObject
{
  public:
    DragFollower(QWidget* window, QPointF pressGlobal)
      : QObject(window)
      , m_window(window)
      , m_pressGlobal(pressGlobal)
      , m_startPos(window->pos())
    {
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_window)
            return false;
        if (event->type() == QEvent::MouseMove) {
            auto* move = static_cast<QMouseEvent*>(event);
            if (!(move->buttons() & Qt::LeftButton)) {
                finish();
                return false;
            }
            const QPointF delta = move->globalPosition() - m_pressGlobal;
            m_window->move(m_startPos + delta.toPoint());
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            finish();
            return true;
        }
        return false;
    }

  private:
    void finish()
    {
        if (m_window)
            m_window->removeEventFilter(this);
        deleteLater();
    }

    QPointer<QWidget> m_window;
    QPointF m_pressGlobal;
    QPoint m_startPos;
};

} // namespace

void startDragMove(QWidget* window, QPointF pressGlobal)
{
    // The window manager's own move snaps and tiles like any title-bar drag,
    // and on some systems it is the only move allowed.
    if (QWindow* handle = window->windowHandle(); handle && handle->startSystemMove())
        return;
    new DragFollower(window, pressGlobal);
}

void setProgressBarColours(QProgressBar* bar, QColor fill, QColor trough)
{
    // The bar's fill and its trough, as the window's style paints them.
    QPalette palette = bar->palette();
    for (QPalette::ColorGroup group :
         { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        palette.setColor(group, QPalette::Highlight, fill);
        palette.setColor(group, QPalette::Base, trough);
        palette.setColor(group, QPalette::Window, trough);
    }
    bar->setPalette(palette);
    bar->setTextVisible(false);
}

} // namespace Platform
