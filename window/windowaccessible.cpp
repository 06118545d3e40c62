/*
 * Hands Qt an accessibility factory that answers only for the two top-level window classes;
 * returning null leaves every other object to Qt's usual interfaces.
 */
#include "windowaccessible.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace WindowAccessible {

namespace {

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    if (className != QLatin1String("MainWindow") && className != QLatin1String("AboutPanel"))
        return nullptr;
    auto* window = qobject_cast<QWidget*>(object);
    if (!window || !window->isWindow())
        return nullptr;
    return new QAccessibleWidget(window, QAccessible::Window);
}

} // namespace

void install()
{
    // A function-local static runs its initialiser once, so further calls install no second
    // factory.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace WindowAccessible
