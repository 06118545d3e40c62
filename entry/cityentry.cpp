/*
 * Fixed choice lists for the window's five drop-down boxes. Each function builds a function-local
 * static list on its first call and returns it by reference, so every caller shares that one list
 * for the rest of the program.
 */
#include "cityentry.h"

namespace Choices {

const QStringList& music()
{
    // The game's own track names, in the order the box has always offered them.
    static const QStringList list{
        QStringLiteral("01hub"),    QStringLiteral("03wrldmp"), QStringLiteral("05raider"),
        QStringLiteral("07desert"), QStringLiteral("08vats"),   QStringLiteral("10labone"),
        QStringLiteral("12junktn"), QStringLiteral("13carvrn"), QStringLiteral("14necro"),
        QStringLiteral("16follow"), QStringLiteral("17arroyo"), QStringLiteral("18modoc"),
        QStringLiteral("19reno"),   QStringLiteral("20car"),    QStringLiteral("21sf"),
        QStringLiteral("22vcity"),  QStringLiteral("23world"),  QStringLiteral("24redd"),
        QStringLiteral("akiss"),    QStringLiteral("wind1"),    QStringLiteral("wind2"),
    };
    return list;
}

const QStringList& saved()
{
    static const QStringList list{ QStringLiteral("Yes"), QStringLiteral("No") };
    return list;
}

const QStringList& deadBodies()
{
    // This is a separate object from the list in saved(), even though it holds the same two words.
    static const QStringList list{ QStringLiteral("Yes"), QStringLiteral("No") };
    return list;
}

const QStringList& startState()
{
    static const QStringList list{ QStringLiteral("On"), QStringLiteral("Off") };
    return list;
}

const QStringList& size()
{
    static const QStringList list{ QStringLiteral("Small"),
                                   QStringLiteral("Medium"),
                                   QStringLiteral("Large") };
    return list;
}

} // namespace Choices
