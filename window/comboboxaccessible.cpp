/*
 * Gives every QComboBox a screen reader interface of its own. It is installed once as a factory,
 * and it exposes the drop-down list as child 0 and, for editable boxes only, the line edit as
 * child 1. The box's value is its current text, the box is always expandable, and it offers a
 * show-menu action that opens the popup. Separately, a watcher attached to a box's list waits for
 * the list to take focus and then reports the current cell as focused.
 */
#include "comboboxaccessible.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

namespace {

// Returning null for other classes lets Qt fall back to its other factories and its built-in
// interfaces.
QAccessibleInterface* factory(const QString& className, QObject* object)
{
    if (className == QLatin1String("QComboBox"))
        if (auto* box = qobject_cast<QComboBox*>(object))
            return new ComboBoxAccessible(box);
    return nullptr;
}

// Tells readers the current item once the opened list has taken the focus,
// after Qt's own word that the list has it.
class OpenedListWatcher : public QObject
{
  public:
    // The watcher is parented to the list, so it lives and dies with it.
    explicit OpenedListWatcher(QAbstractItemView* list)
      : QObject(list)
      , m_list(list)
    {
        list->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The call is queued so the item's focus event goes out after Qt has finished handling
        // this FocusIn. Returning false leaves the event to the list.
        if (watched == m_list && event->type() == QEvent::FocusIn)
            QMetaObject::invokeMethod(
              this, &OpenedListWatcher::sayCurrentItem, Qt::QueuedConnection);
        return false;
    }

  private:
    void sayCurrentItem()
    {
        const QModelIndex current = m_list->currentIndex();
        // By the time the queued call runs, the list may have closed or lost focus, or no reader
        // may be listening; in each case nothing is said.
        if (!m_list->hasFocus() || !current.isValid() || !QAccessible::isActive())
            return;
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(m_list);
        QAccessibleTableInterface* table = list ? list->tableInterface() : nullptr;
        QAccessibleInterface* item =
          table ? table->cellAt(current.row(), current.column()) : nullptr;
        if (!item)
            return;
        QAccessibleEvent focus(m_list, QAccessible::Focus);
        // The child index is taken from the list's own interface, so the event names the cell the
        // way the list counts its children.
        focus.setChild(list->indexOfChild(item));
        QAccessible::updateAccessibility(&focus);
    }

    QAbstractItemView* m_list;
};

} // namespace

ComboBoxAccessible::ComboBoxAccessible(QComboBox* box)
  : QAccessibleWidget(box, QAccessible::ComboBox)
{
}

QComboBox* ComboBoxAccessible::box() const
{
    return static_cast<QComboBox*>(widget());
}

// The list first, as the list's own interface counts itself, then the line.
int ComboBoxAccessible::childCount() const
{
    return box()->isEditable() ? 2 : 1;
}

QAccessibleInterface* ComboBoxAccessible::child(int index) const
{
    if (index == 0)
        return QAccessible::queryAccessibleInterface(box()->view());
    // A non-editable box has no line edit, so index 1 is refused as well.
    if (index == 1 && box()->isEditable())
        return QAccessible::queryAccessibleInterface(box()->lineEdit());
    return nullptr;
}

int ComboBoxAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // -1 tells Qt the interface is not a child of this box.
    if (!child)
        return -1;
    if (child->object() == box()->view())
        return 0;
    if (box()->isEditable() && child->object() == box()->lineEdit())
        return 1;
    return -1;
}

QAccessibleInterface* ComboBoxAccessible::childAt(int x, int y) const
{
    for (int i = 0; i < childCount(); ++i) {
        QAccessibleInterface* part = child(i);
        // Children are tried in child order, so where they overlap the list wins; invisible parts
        // are passed over.
        if (part && !part->state().invisible && part->rect().contains(x, y))
            return part;
    }
    return nullptr;
}

QString ComboBoxAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return box()->currentText();
    return QAccessibleWidget::text(t);
}

QAccessible::State ComboBoxAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = box()->isEditable();
    // Always expandable, since every combo box has a list to drop down.
    s.expandable = true;
    return s;
}

QStringList ComboBoxAccessible::actionNames() const
{
    // The show-menu action is listed first, ahead of the widget's own actions.
    return QStringList{ showMenuAction() } + QAccessibleWidget::actionNames();
}

void ComboBoxAccessible::doAction(const QString& actionName)
{
    if (actionName == showMenuAction())
        box()->showPopup();
    else
        QAccessibleWidget::doAction(actionName);
}

void ComboBoxAccessible::install()
{
    // The static's initialiser runs once per process, so repeated calls do not install the factory
    // twice.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

void ComboBoxAccessible::sayItemOnOpening(QComboBox* box)
{
    // The watcher is not kept here, because the list owns it.
    new OpenedListWatcher(box->view());
}
