/*
 * Holds the skin's data and the lookups over it. The program's name, version text and build stamp
 * come from KestrelmarkVersion, and the about card has fixed text. A table lists every main-window
 * control in painting order, and a second list gives the keyboard order of the boxes. controls()
 * copies the table once, on its first call, and gives each row that edits a CityEntry field the
 * spoken name the field table holds for it. find() searches that copy, and tabOrder() hands out
 * the raw name list. accessibleName() translates the names of buttons and the progress bar in the
 * "Skin" context, while boxes take theirs from the field table.
 */
#include "skin.h"

#include "entryfields.h"
#include "kestrelmarkversion.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <algorithm>
#include <cstring>
#include <vector>

namespace Skin {

// The name, version text and stamp are UTF-8 byte strings in KestrelmarkVersion, and each call
// builds a new QString from them.
QString programName()
{
    return QString::fromUtf8(KestrelmarkVersion::ProgramName);
}

QString versionText()
{
    return QString::fromUtf8(KestrelmarkVersion::VersionText);
}

QString programTitle()
{
    // Name and version are joined by one space, so a name N and a version V give "N V", the title
    // every window carries.
    return programName() + QLatin1Char(' ') + versionText();
}

QString buildStamp()
{
    return QString::fromUtf8(KestrelmarkVersion::BuildStamp);
}

// The about card's texts are fixed English strings; unlike the accessible names below, they do not
// pass through QCoreApplication::translate.
QString aboutSummary()
{
    return QStringLiteral("Map and world-map marker maker for Fallout 2.");
}

QStringList aboutBody()
{
    // Three strings, each one line of the card as the card lays it out; joining or splitting them
    // changes the card's line breaks.
    return {
        QStringLiteral("MAKE NEW CITY appends the new map and"),
        QStringLiteral("its city marker to Maps.txt, City.txt and"),
        QStringLiteral("Map.msg in the program's own folder."),
    };
}

QString aboutWayBack()
{
    return QStringLiteral("Click to return");
}

namespace {

// clang-format off
const Control table[] = {
    // Outlines and the divider first: the boxes paint over their inner side.
    { .name = "Shape1", .role = "map number frame",
      .kind = Kind::Outline, .rect = { 22, 64, 77, 18 } },
    { .name = "Shape2", .role = "map file frame",
      .kind = Kind::Outline, .rect = { 22, 86, 77, 18 } },
    { .name = "Shape3", .role = "lookup name frame",
      .kind = Kind::Outline, .rect = { 22, 108, 77, 18 } },
    { .name = "Shape4", .role = "area number frame",
      .kind = Kind::Outline, .rect = { 211, 64, 77, 18 } },
    { .name = "Shape5", .role = "area name frame",
      .kind = Kind::Outline, .rect = { 211, 86, 77, 18 } },
    { .name = "Shape6", .role = "world X frame",
      .kind = Kind::Outline, .rect = { 211, 108, 37, 18 } },
    { .name = "Shape7", .role = "world Y frame",
      .kind = Kind::Outline, .rect = { 250, 108, 38, 18 } },
    { .name = "Shape8", .role = "label frame",
      .kind = Kind::Outline, .rect = { 211, 181, 77, 18 } },
    // The seventh row is not of the first version: its controls have no
    // designer names.
    { .name = "LevelNamesFrame", .role = "level names frame",
      .kind = Kind::Outline, .rect = { 22, 205, 77, 18 } },
    { .name = "EntranceFrame", .role = "entrance frame",
      .kind = Kind::Outline, .rect = { 211, 205, 77, 18 } },
    { .name = "Line1", .role = "top bar divider",
      .kind = Kind::Line, .rect = { 0, 53, 395, 1 } },

    { .name = "Image24", .role = "map column heading",
      .kind = Kind::Caption, .rect = { 83, 34, 29, 11 },
      .picture = "caption_map", .text = "MAP" },
    { .name = "Image25", .role = "marker column heading",
      .kind = Kind::Caption, .rect = { 271, 34, 50, 11 },
      .picture = "caption_marker", .text = "MARKER" },
    { .name = "Image26", .role = "map number caption",
      .kind = Kind::Caption, .rect = { 108, 67, 50, 11 },
      .picture = "caption_number", .text = "NUMBER" },
    { .name = "Image28", .role = "map file caption",
      .kind = Kind::Caption, .rect = { 108, 89, 56, 11 },
      .picture = "caption_mapfile", .text = "MAP FILE" },
    { .name = "Image29", .role = "lookup name caption",
      .kind = Kind::Caption, .rect = { 108, 111, 36, 11 },
      .picture = "caption_name", .text = "NAME" },
    { .name = "Image20", .role = "music caption",
      .kind = Kind::Caption, .rect = { 108, 135, 39, 11 },
      .picture = "caption_music", .text = "MUSIC" },
    { .name = "Image21", .role = "saved caption",
      .kind = Kind::Caption, .rect = { 108, 160, 43, 11 },
      .picture = "caption_saved", .text = "SAVED" },
    { .name = "Image1", .role = "bodies off caption",
      .kind = Kind::Caption, .rect = { 108, 185, 70, 11 },
      .picture = "caption_bodiesoff", .text = "BODIES OFF" },
    { .name = "Image27", .role = "area number caption",
      .kind = Kind::Caption, .rect = { 297, 67, 50, 11 },
      .picture = "caption_number", .text = "NUMBER" },
    { .name = "Image30", .role = "area name caption",
      .kind = Kind::Caption, .rect = { 297, 89, 36, 11 },
      .picture = "caption_name", .text = "NAME" },
    { .name = "Image31", .role = "world position caption",
      .kind = Kind::Caption, .rect = { 297, 112, 84, 11 },
      .picture = "caption_worldmapxy", .text = "WORLDMAP X Y" },
    { .name = "Image23", .role = "visible caption",
      .kind = Kind::Caption, .rect = { 297, 135, 49, 11 },
      .picture = "caption_visible", .text = "VISIBLE" },
    { .name = "Image22", .role = "size caption",
      .kind = Kind::Caption, .rect = { 297, 160, 32, 11 },
      .picture = "caption_size", .text = "SIZE" },
    { .name = "Image32", .role = "label caption",
      .kind = Kind::Caption, .rect = { 297, 184, 43, 11 },
      .picture = "caption_label", .text = "LABEL" },
    { .name = "LevelNamesCaption", .role = "level names caption",
      .kind = Kind::Caption, .rect = { 108, 208, 49, 11 },
      .picture = "caption_levels", .text = "LEVELS" },
    { .name = "EntranceCaption", .role = "entrance caption",
      .kind = Kind::Caption, .rect = { 297, 208, 61, 11 },
      .picture = "caption_entrance", .text = "ENTRANCE" },

    { .name = "Text1", .role = "map number box",
      .kind = Kind::TextBox, .rect = { 24, 66, 74, 15 },
      .field = &CityEntry::MapNumber, .outline = "Shape1" },
    { .name = "Text2", .role = "map file box",
      .kind = Kind::TextBox, .rect = { 24, 88, 74, 15 },
      .field = &CityEntry::MapFile, .outline = "Shape2" },
    { .name = "Text3", .role = "lookup name box",
      .kind = Kind::TextBox, .rect = { 24, 110, 74, 15 },
      .field = &CityEntry::LookupName, .outline = "Shape3" },
    { .name = "Combo5", .role = "music box",
      .kind = Kind::ComboBox, .rect = { 22, 130, 77, 21 },
      .field = &CityEntry::Music, .choices = &Choices::music },
    { .name = "Combo1", .role = "saved box",
      .kind = Kind::ComboBox, .rect = { 22, 155, 77, 21 },
      .field = &CityEntry::Saved, .choices = &Choices::saved },
    { .name = "Combo2", .role = "bodies off box",
      .kind = Kind::ComboBox, .rect = { 22, 180, 77, 21 },
      .field = &CityEntry::DeadBodies, .choices = &Choices::deadBodies },
    { .name = "Text4", .role = "area number box",
      .kind = Kind::TextBox, .rect = { 213, 66, 74, 15 },
      .field = &CityEntry::AreaNumber, .outline = "Shape4" },
    { .name = "Text5", .role = "area name box",
      .kind = Kind::TextBox, .rect = { 213, 88, 74, 15 },
      .field = &CityEntry::AreaName, .outline = "Shape5" },
    { .name = "Text6", .role = "world X box",
      .kind = Kind::TextBox, .rect = { 212, 110, 35, 15 },
      .field = &CityEntry::WorldX, .outline = "Shape6" },
    { .name = "Text7", .role = "world Y box",
      .kind = Kind::TextBox, .rect = { 251, 110, 36, 15 },
      .field = &CityEntry::WorldY, .outline = "Shape7" },
    { .name = "Combo3", .role = "visible at start box",
      .kind = Kind::ComboBox, .rect = { 211, 130, 77, 21 },
      .field = &CityEntry::StartState, .choices = &Choices::startState },
    { .name = "Combo4", .role = "size box",
      .kind = Kind::ComboBox, .rect = { 211, 155, 77, 21 },
      .field = &CityEntry::Size, .choices = &Choices::size },
    { .name = "Text8", .role = "label box",
      .kind = Kind::TextBox, .rect = { 213, 183, 74, 15 },
      .field = &CityEntry::Label, .outline = "Shape8" },
    // Written by ADD TO GAME alone: the names of the map's levels, and the
    // entrance a map joining a town the game has becomes.
    { .name = "LevelNames", .role = "level names box",
      .kind = Kind::TextBox, .rect = { 24, 207, 74, 15 },
      .field = &CityEntry::LevelNames, .outline = "LevelNamesFrame" },
    { .name = "Entrance", .role = "entrance box",
      .kind = Kind::TextBox, .rect = { 213, 207, 74, 15 },
      .field = &CityEntry::Entrance, .outline = "EntranceFrame" },

    { .name = "Image2", .role = "make new city button",
      .kind = Kind::Button, .rect = { 145, 231, 103, 18 },
      .picture = "button_makenewcity", .text = "MAKE NEW CITY", .accessibleName = QT_TRANSLATE_NOOP("Skin", "Make new city") },
    // Not a control of the first version, so it has no designer name; it
    // acts only when a game is known.
    { .name = "AddToGame", .role = "add to game button",
      .kind = Kind::Button, .rect = { 272, 231, 91, 18 },
      .picture = "button_addtogame", .text = "ADD TO GAME", .accessibleName = QT_TRANSLATE_NOOP("Skin", "Add to game"),
      .disabledFace = true },
    { .name = "Image4", .role = "update check button",
      .kind = Kind::Button, .rect = { 337, 3, 17, 15 },
      .picture = "button_ver", .text = "VER", .accessibleName = QT_TRANSLATE_NOOP("Skin", "Check for update") },
    { .name = "Image5", .role = "about button",
      .kind = Kind::Button, .rect = { 356, 3, 17, 15 },
      .picture = "button_about", .text = "?", .accessibleName = QT_TRANSLATE_NOOP("Skin", "About") },
    { .name = "Image6", .role = "exit button",
      .kind = Kind::Button, .rect = { 375, 3, 17, 15 },
      .picture = "button_off", .text = "OFF", .accessibleName = QT_TRANSLATE_NOOP("Skin", "Exit") },
    // Not a control of the first version: it opens the world-map window.
    { .name = "WorldMap", .role = "world map button",
      .kind = Kind::Button, .rect = { 303, 3, 17, 15 },
      .picture = "button_worldmap", .text = "MAP", .accessibleName = QT_TRANSLATE_NOOP("Skin", "World map") },
    { .name = "Image7", .role = "status light",
      .kind = Kind::StatusLight, .rect = { 324, 6, 9, 9 }, .picture = "light" },
    { .name = "Label1", .role = "version tip over the logo",
      .kind = Kind::LogoTip, .rect = { 7, 3, 89, 16 } },
    { .name = "ProgressBar1", .role = "progress bar",
      .kind = Kind::ProgressBar, .rect = { 61, 261, 270, 13 }, .accessibleName = QT_TRANSLATE_NOOP("Skin", "Progress") },
    // In the title bar between the logo and the world map button.
    { .name = "GameLine", .role = "game status line",
      .kind = Kind::GameLine, .rect = { 104, 4, 195, 13 }, .accessibleName = QT_TRANSLATE_NOOP("Skin", "Game") },
};

// The boxes' keyboard order, by designer name; each name must be a TextBox or ComboBox row of the
// table above. The order follows the names' numbers, not the screen. From the map number box,
// focus goes to the saved, bodies off, visible and size drop-downs, then to the music box. Only
// after those does it reach the map file box and the remaining text boxes, ending with the two
// seventh-row boxes.
const char* const tabChain[] = {
    "Text1", "Combo1", "Combo2", "Combo3", "Combo4", "Combo5", "Text2",
    "Text3", "Text4",  "Text5",  "Text6",  "Text7",  "Text8",
    "LevelNames", "Entrance",
};
// clang-format on

} // namespace

// A function-local static, so the rows are built on the first call only, and C++ makes that first
// initialization happen once even across threads. The vector is never changed afterwards, so the
// returned span stays valid for the rest of the program.
std::span<const Control> controls()
{
    // The boxes are named as the field table names their fields.
    static const std::vector<Control> rows = [] {
        // The table itself is const, so the names are written into a copy; the copy keeps the
        // table's order, back to front.
        std::vector<Control> named(std::begin(table), std::end(table));
        // Only rows with a field, the text boxes and drop-downs, get a name here; the table gives
        // them none. Every other row keeps the accessibleName written in the table, or null.
        for (Control& row : named)
            if (row.field)
                row.accessibleName = entryField(row.field).spokenName;
        return named;
    }();
    return rows;
}

// A linear search over the copy made by controls(), comparing by string contents, so the caller's
// pointer need not be the table's own literal.
const Control& find(const char* name)
{
    const std::span<const Control> rows = controls();
    const auto row = std::find_if(
      rows.begin(), rows.end(), [name](const Control& c) { return !std::strcmp(c.name, name); });
    // qFatal ends the program here, so a caller never receives a missing row; a misspelt name
    // fails on the first run that looks it up.
    if (row == rows.end())
        qFatal("the skin has no control %s", name);
    return *row;
}

QString accessibleName(const Control& control)
{
    // A box's name goes through spokenName() for its field entry each time, rather than the copy
    // controls() stored in the row.
    if (control.field)
        return spokenName(entryField(control.field));
    // Other rows translate their table text in the "Skin" context, the same context their
    // QT_TRANSLATE_NOOP marks give them for extraction.
    return QCoreApplication::translate("Skin", control.accessibleName);
}

std::span<const char* const> tabOrder()
{
    // A span over the static array of fifteen names; it stays valid for the program's life.
    return tabChain;
}

QFont boxFont()
{
    QFont font;
    // The families are tried in this order, so Verdana wins where it is installed and the others
    // stand in for it on systems without it.
    font.setFamilies({ QStringLiteral("Verdana"),
                       QStringLiteral("DejaVu Sans"),
                       QStringLiteral("Bitstream Vera Sans"),
                       QStringLiteral("Liberation Sans") });
    // If none of the listed families exists, the SansSerif hint lets font matching fall back to
    // some sans-serif font.
    font.setStyleHint(QFont::SansSerif);
    // A fractional point size, so the actual pixel height depends on the screen's logical DPI.
    font.setPointSizeF(8.25);
    return font;
}

} // namespace Skin
