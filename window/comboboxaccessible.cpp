#include "comboboxaccessible.h"

#include <QComboBox>

namespace {

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    if (className == QLatin1String("QComboBox"))
        if (auto* box = qobject_cast<QComboBox*>(object))
            return new ComboBoxAccessible(box);
    return nullptr;
}

} // namespace

ComboBoxAccessible::ComboBoxAccessible(QComboBox* box)
  : QAccessibleWidget(box, QAccessible::ComboBox)
{
}

QComboBox* ComboBoxAccessible::box() const
{
    return static_cast<QComboBox*>(widget());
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
    s.expandable = true;
    return s;
}

QStringList ComboBoxAccessible::actionNames() const
{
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
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}
