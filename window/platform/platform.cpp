#include "platform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QImageReader>
#include <QPalette>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointer>
#include <QProgressBar>
#include <QStandardPaths>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_WIN
#include <windows.h>
#include <shellapi.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace Platform {

void PrepareApplication()
{
    // Fusion draws the same on every desktop, so the skin's colours on the
    // boxes, lists and message boxes look as designed everywhere.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setApplicationName(QStringLiteral("Kestrelmark"));
    QIcon icon;
    icon.addPixmap(Picture(QStringLiteral("icon"), 1.0));
    icon.addPixmap(Picture(QStringLiteral("icon"), 2.0));
    QApplication::setWindowIcon(icon);
}

QPixmap Picture(const QString& name, qreal devicePixelRatio)
{
    const bool twice = devicePixelRatio > 1.0;
    const QString key = QStringLiteral("pictures/") + name + (twice ? QStringLiteral("@2x") : QString());
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;

    // Read as PNG and nothing else: letting the reader guess would load and
    // ask every image plugin installed first, which costs start-up time.
    const QString base = QStringLiteral(":/pictures/") + name;
    QImageReader reader(base + (twice ? QStringLiteral("@2x.png") : QStringLiteral(".png")), "png");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (twice) {
        if (image.isNull())
            return Picture(name, 1.0);
        image.setDevicePixelRatio(2.0);
    }
    picture = QPixmap::fromImage(std::move(image));
    QPixmapCache::insert(key, picture);
    return picture;
}

int ShowMessage(const QString& text, Buttons buttons, const QString& title)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title.isEmpty() ? ProgramTitle : title);
    box.setText(text);
    box.setWindowModality(Qt::ApplicationModal);
    if (buttons == Buttons::YesNo) {
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setIcon(QMessageBox::Information);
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

void EndProgram()
{
    // Nothing is held open between clicks, so there is nothing to save or
    // flush but the standard streams. Ending here, rather than returning to
    // the event loop, guarantees that no code after the call runs.
    std::fflush(nullptr);
    std::_Exit(0);
}

bool IsAnotherCopyRunning()
{
#ifdef Q_OS_WIN
    // A named mutex in the session's namespace: per user, and released by
    // the system when the owning process dies however it ends.
    static HANDLE claim = nullptr;
    if (claim)
        return false;
    HANDLE mutex = CreateMutexW(nullptr, FALSE, L"Local\\Kestrelmark.SingleCopy");
    if (!mutex)
        return false;
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        return true;
    }
    claim = mutex;
    return false;
#else
    // An advisory lock on a file in the user's runtime directory. The kernel
    // drops the lock when the process ends, also on SIGKILL or a crash, so a
    // stale lock file never blocks the next start.
    static int claim = -1;
    if (claim >= 0)
        return false;
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        return false;
    const QByteArray path = QFile::encodeName(dir + QStringLiteral("/kestrelmark.lock"));
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false; // no place for a claim: better to run than to refuse
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return held;
    }
    claim = fd;
    return false;
#endif
}

QString GetProgramDirectory()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

void ShowWindow(QWidget* window)
{
    window->show();
}

void HideWindow(QWidget* window)
{
    window->hide();
}

void SetVisible(QWidget* window)
{
    window->show();
}

void SetFocus(QWidget* window)
{
    window->raise();
    window->activateWindow();
}

void SetPicture(QLabel* control, const QString& name)
{
    control->setPixmap(Picture(name, control->devicePixelRatioF()));
}

void SetToolTip(QWidget* control, const QString& text)
{
    control->setToolTip(text);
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
        , window_(window)
        , pressGlobal_(pressGlobal)
        , startPos_(window->pos())
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != window_)
            return false;
        if (event->type() == QEvent::MouseMove) {
            auto* move = static_cast<QMouseEvent*>(event);
            if (!(move->buttons() & Qt::LeftButton)) {
                finish();
                return false;
            }
            const QPointF delta = move->globalPosition() - pressGlobal_;
            window_->move(startPos_ + delta.toPoint());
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
        if (window_)
            window_->removeEventFilter(this);
        deleteLater();
    }

    QPointer<QWidget> window_;
    QPointF pressGlobal_;
    QPoint startPos_;
};

} // namespace

void StartDragMove(QWidget* window, QPointF pressGlobal)
{
    // The window manager's own move snaps and tiles like any title-bar drag,
    // and on some systems it is the only move allowed.
    if (QWindow* handle = window->windowHandle(); handle && handle->startSystemMove())
        return;
    new DragFollower(window, pressGlobal);
}

void SetProgressBarColours(QProgressBar* bar, QColor fill, QColor trough)
{
    // The bar's fill and its trough, as the window's style paints them.
    QPalette palette = bar->palette();
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        palette.setColor(group, QPalette::Highlight, fill);
        palette.setColor(group, QPalette::Base, trough);
        palette.setColor(group, QPalette::Window, trough);
    }
    bar->setPalette(palette);
    bar->setTextVisible(false);
}

bool OpenInBrowser(const QUrl& page)
{
#ifdef Q_OS_WIN
    // The default browser, maximized and in front, as the download page
    // has always opened.
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", reinterpret_cast<LPCWSTR>(page.toString().utf16()),
                      nullptr, nullptr, SW_SHOWMAXIMIZED));
    return result > 32;
#else
    return QDesktopServices::openUrl(page);
#endif
}

namespace {

class InputBlocker : public QObject
{
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
            case QEvent::Wheel:
            case QEvent::ContextMenu:
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
                return true;
            default:
                return false;
        }
    }
};

int busyDepth = 0;
InputBlocker* blocker = nullptr;

} // namespace

BusyScope::BusyScope()
{
    if (busyDepth++ == 0) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        blocker = new InputBlocker;
        qApp->installEventFilter(blocker);
    }
}

BusyScope::~BusyScope()
{
    if (--busyDepth == 0) {
        qApp->removeEventFilter(blocker);
        delete blocker;
        blocker = nullptr;
        QApplication::restoreOverrideCursor();
    }
}

} // namespace Platform
