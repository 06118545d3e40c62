#include "dragmove.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace Platform {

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

} // namespace Platform
