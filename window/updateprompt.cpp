#include "updateprompt.h"

#include "messagebox.h"
#include "updatecheck.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {

QString updatingTitle()
{
    return QCoreApplication::translate("UpdatePrompt", "Updating...");
}

// While it exists, the program's windows take no mouse or keyboard input and
// show the busy cursor; they still paint. Filtering at the application holds
// back input for every window alike, without disabling (and so greying) any.
class InputHold : public QObject
{
  public:
    explicit InputHold(QObject* parent)
      : QObject(parent)
    {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        qApp->installEventFilter(this);
    }

    ~InputHold() override
    {
        qApp->removeEventFilter(this);
        QGuiApplication::restoreOverrideCursor();
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
            case QEvent::ShortcutOverride:
                // Claimed for the focus widget, so that no shortcut takes the
                // key; the key press that follows is swallowed below.
                event->accept();
                return true;
            case QEvent::Shortcut:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::InputMethod:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::NonClientAreaMouseButtonPress:
            case QEvent::NonClientAreaMouseButtonRelease:
            case QEvent::NonClientAreaMouseButtonDblClick:
            case QEvent::Wheel:
            case QEvent::ContextMenu:
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
            case QEvent::TabletPress:
            case QEvent::TabletRelease:
                return true;
            default:
                return false;
        }
    }
};

// The check the program is waiting for, if any.
QPointer<UpdateCheck> waiting;

void tell(UpdateCheck::Outcome outcome, const QUrl& downloadPage)
{
    switch (outcome) {
        case UpdateCheck::Outcome::Unreachable:
            Platform::showMessage(
              QCoreApplication::translate(
                "UpdatePrompt", "Could not locate host. Connect to Internet or try later."),
              Platform::Buttons::Ok,
              updatingTitle(),
              Platform::Icon::Warning);
            return;
        case UpdateCheck::Outcome::SameBuild:
            // Under the program's own title, not "Updating...".
            Platform::showMessage(
              QCoreApplication::translate("UpdatePrompt", "Sorry, server contains old version."));
            return;
        case UpdateCheck::Outcome::OtherBuild:
            if (Platform::showMessage(
                  QCoreApplication::translate(
                    "UpdatePrompt", "Server contains new version of program. Want to download?"),
                  Platform::Buttons::YesNo,
                  updatingTitle()) != Platform::Answer::Yes)
                return;
            if (!QDesktopServices::openUrl(downloadPage)) {
                Platform::showMessage(
                  QCoreApplication::translate(
                    "UpdatePrompt", "Could not start the web browser. The download page is %1")
                    .arg(downloadPage.toString()),
                  Platform::Buttons::Ok,
                  updatingTitle(),
                  Platform::Icon::Warning);
            }
            return;
    }
}

} // namespace

void checkForUpdateAndTell(QWidget* window)
{
    if (waiting)
        return;
    checkForUpdateAndTell(window, CheckForUpdate(window));
}

void checkForUpdateAndTell(QWidget* window, UpdateCheck* check)
{
    if (waiting) {
        delete check;
        return;
    }
    check->setParent(window);
    waiting = check;
    // The check reports from the event loop at the earliest, so the hold is
    // in place before anything can come of it.
    auto* hold = new InputHold(check);
    // Queued, so that the message boxes' own event loops run after the
    // network reply's signal has returned.
    QObject::connect(
      check,
      &UpdateCheck::finished,
      check,
      [check, hold](UpdateCheck::Outcome outcome) {
          waiting = nullptr;
          delete hold; // the message boxes need the input
          const QUrl page = check->downloadPage();
          check->deleteLater();
          tell(outcome, page);
      },
      Qt::QueuedConnection);
}
