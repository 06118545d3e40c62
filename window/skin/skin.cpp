#include "skin.h"

#include "kestrelmarkversion.h"

#include <QtGlobal>

#include <algorithm>
#include <cstring>

namespace Skin {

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
    return programName() + QLatin1Char(' ') + versionText();
}

namespace {

// clang-format off
const Control table[] = {
    // Outlines and the divider first: the boxes paint over their inner side.
    { .name = "Shape1", .kind = Kind::Outline, .rect = { 22, 64, 77, 18 } },
    { .name = "Shape2", .kind = Kind::Outline, .rect = { 22, 86, 77, 18 } },
    { .name = "Shape3", .kind = Kind::Outline, .rect = { 22, 108, 77, 18 } },
    { .name = "Shape4", .kind = Kind::Outline, .rect = { 211, 64, 77, 18 } },
    { .name = "Shape5", .kind = Kind::Outline, .rect = { 211, 86, 77, 18 } },
    { .name = "Shape6", .kind = Kind::Outline, .rect = { 211, 108, 37, 18 } },
    { .name = "Shape7", .kind = Kind::Outline, .rect = { 250, 108, 38, 18 } },
    { .name = "Shape8", .kind = Kind::Outline, .rect = { 211, 181, 77, 18 } },
    { .name = "Line1", .kind = Kind::Line, .rect = { 0, 53, 395, 1 } },

    { .name = "Image24", .kind = Kind::Caption, .rect = { 83, 34, 29, 11 },
      .picture = "caption_map", .text = "MAP" },
    { .name = "Image25", .kind = Kind::Caption, .rect = { 271, 34, 50, 11 },
      .picture = "caption_marker", .text = "MARKER" },
    { .name = "Image26", .kind = Kind::Caption, .rect = { 108, 67, 50, 11 },
      .picture = "caption_number", .text = "NUMBER" },
    { .name = "Image28", .kind = Kind::Caption, .rect = { 108, 89, 56, 11 },
      .picture = "caption_mapfile", .text = "MAP FILE" },
    { .name = "Image29", .kind = Kind::Caption, .rect = { 108, 111, 36, 11 },
      .picture = "caption_name", .text = "NAME" },
    { .name = "Image20", .kind = Kind::Caption, .rect = { 108, 135, 39, 11 },
      .picture = "caption_music", .text = "MUSIC" },
    { .name = "Image21", .kind = Kind::Caption, .rect = { 108, 160, 43, 11 },
      .picture = "caption_saved", .text = "SAVED" },
    { .name = "Image1", .kind = Kind::Caption, .rect = { 108, 185, 70, 11 },
      .picture = "caption_bodiesoff", .text = "BODIES OFF" },
    { .name = "Image27", .kind = Kind::Caption, .rect = { 297, 67, 50, 11 },
      .picture = "caption_number", .text = "NUMBER" },
    { .name = "Image30", .kind = Kind::Caption, .rect = { 297, 89, 36, 11 },
      .picture = "caption_name", .text = "NAME" },
    { .name = "Image31", .kind = Kind::Caption, .rect = { 297, 112, 84, 11 },
      .picture = "caption_worldmapxy", .text = "WORLDMAP X Y" },
    { .name = "Image23", .kind = Kind::Caption, .rect = { 297, 135, 49, 11 },
      .picture = "caption_visible", .text = "VISIBLE" },
    { .name = "Image22", .kind = Kind::Caption, .rect = { 297, 160, 32, 11 },
      .picture = "caption_size", .text = "SIZE" },
    { .name = "Image32", .kind = Kind::Caption, .rect = { 297, 184, 43, 11 },
      .picture = "caption_label", .text = "LABEL" },

    { .name = "Text1", .kind = Kind::TextBox, .rect = { 24, 66, 74, 15 },
      .field = &CityEntry::MapNumber, .outline = "Shape1", .accessibleName = "Map number" },
    { .name = "Text2", .kind = Kind::TextBox, .rect = { 24, 88, 74, 15 },
      .field = &CityEntry::MapFile, .outline = "Shape2", .accessibleName = "Map file" },
    { .name = "Text3", .kind = Kind::TextBox, .rect = { 24, 110, 74, 15 },
      .field = &CityEntry::LookupName, .outline = "Shape3", .accessibleName = "Map lookup name" },
    { .name = "Combo5", .kind = Kind::ComboBox, .rect = { 22, 130, 77, 21 },
      .field = &CityEntry::Music, .choices = &Choices::Music, .accessibleName = "Music" },
    { .name = "Combo1", .kind = Kind::ComboBox, .rect = { 22, 155, 77, 21 },
      .field = &CityEntry::Saved, .choices = &Choices::Saved, .accessibleName = "Saved" },
    { .name = "Combo2", .kind = Kind::ComboBox, .rect = { 22, 180, 77, 21 },
      .field = &CityEntry::DeadBodies, .choices = &Choices::DeadBodies,
      .accessibleName = "Bodies off" },
    { .name = "Text4", .kind = Kind::TextBox, .rect = { 213, 66, 74, 15 },
      .field = &CityEntry::AreaNumber, .outline = "Shape4", .accessibleName = "Area number" },
    { .name = "Text5", .kind = Kind::TextBox, .rect = { 213, 88, 74, 15 },
      .field = &CityEntry::AreaName, .outline = "Shape5", .accessibleName = "Area name" },
    { .name = "Text6", .kind = Kind::TextBox, .rect = { 212, 110, 35, 15 },
      .field = &CityEntry::WorldX, .outline = "Shape6", .accessibleName = "World map X" },
    { .name = "Text7", .kind = Kind::TextBox, .rect = { 251, 110, 36, 15 },
      .field = &CityEntry::WorldY, .outline = "Shape7", .accessibleName = "World map Y" },
    { .name = "Combo3", .kind = Kind::ComboBox, .rect = { 211, 130, 77, 21 },
      .field = &CityEntry::StartState, .choices = &Choices::StartState,
      .accessibleName = "Visible at start" },
    { .name = "Combo4", .kind = Kind::ComboBox, .rect = { 211, 155, 77, 21 },
      .field = &CityEntry::Size, .choices = &Choices::Size, .accessibleName = "Size" },
    { .name = "Text8", .kind = Kind::TextBox, .rect = { 213, 183, 74, 15 },
      .field = &CityEntry::Label, .outline = "Shape8", .accessibleName = "Label" },

    { .name = "Image2", .kind = Kind::Button, .rect = { 145, 226, 103, 18 },
      .picture = "button_makenewcity", .text = "MAKE NEW CITY", .accessibleName = "Make new city" },
    { .name = "Image4", .kind = Kind::Button, .rect = { 337, 3, 17, 15 },
      .picture = "button_ver", .text = "VER", .accessibleName = "Check for update" },
    { .name = "Image5", .kind = Kind::Button, .rect = { 356, 3, 17, 15 },
      .picture = "button_about", .text = "?", .accessibleName = "About" },
    { .name = "Image6", .kind = Kind::Button, .rect = { 375, 3, 17, 15 },
      .picture = "button_off", .text = "OFF", .accessibleName = "Exit" },
    { .name = "Image7", .kind = Kind::StatusLight, .rect = { 324, 6, 9, 9 }, .picture = "light" },
    { .name = "Label1", .kind = Kind::LogoTip, .rect = { 7, 3, 89, 16 } },
    { .name = "ProgressBar1", .kind = Kind::ProgressBar, .rect = { 61, 256, 270, 13 } },
};

const char* const tabChain[] = {
    "Text1", "Combo1", "Combo2", "Combo3", "Combo4", "Combo5", "Text2",
    "Text3", "Text4",  "Text5",  "Text6",  "Text7",  "Text8",
};
// clang-format on

} // namespace

std::span<const Control> controls()
{
    return table;
}

const Control& find(const char* name)
{
    const auto* row = std::find_if(std::begin(table), std::end(table), [name](const Control& c) {
        return !std::strcmp(c.name, name);
    });
    if (row == std::end(table))
        qFatal("the skin has no control %s", name);
    return *row;
}

std::span<const char* const> tabOrder()
{
    return tabChain;
}

QFont boxFont()
{
    QFont font;
    font.setFamilies({ QStringLiteral("Verdana"),
                       QStringLiteral("DejaVu Sans"),
                       QStringLiteral("Bitstream Vera Sans"),
                       QStringLiteral("Liberation Sans") });
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    return font;
}

} // namespace Skin
