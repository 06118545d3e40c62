#pragma once

#include <QString>
#include <QStringList>

// One new location for the game: a map (left column of the window) and the
// world-map marker that leads to it (right column). Every field is the text
// of its box exactly as typed; nothing is trimmed, checked or converted.
struct CityEntry
{
    // Map, for Maps.txt
    QString MapNumber;
    QString MapFile;
    QString LookupName; // also the entrance target in City.txt
    QString Music = QStringLiteral("01hub");
    QString Saved = QStringLiteral("Yes");
    QString DeadBodies = QStringLiteral("No");

    // World-map marker, for City.txt and Map.msg
    QString AreaNumber; // also the message number in Map.msg
    QString AreaName;
    QString WorldX;
    QString WorldY;
    QString StartState = QStringLiteral("On");
    QString Size = QStringLiteral("Small");
    QString Label;

    // Only ADD TO GAME writes these; MAKE NEW CITY leaves them out.
    // The names of the map's levels (map.msg 200 + 3 x map + level), up to
    // three separated by levelNameSeparator; a level left empty is named
    // after the lookup name.
    QString LevelNames;
    // For a map that joins an area the game has: the first three pieces of
    // its entrance line, state and town-map position.
    QString Entrance = QStringLiteral("Off,-1,-1");
};

inline constexpr char16_t levelNameSeparator = u'|';

// The choices offered by the five drop-down boxes, in the order shown.
// The boxes are editable, so a field may hold text outside its list.
namespace Choices {
const QStringList& music(); // the game's 21 music tracks, unsorted
const QStringList& saved();
const QStringList& deadBodies();
const QStringList& startState();
const QStringList& size();
}
