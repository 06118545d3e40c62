#pragma once

// The window's skin in one place: every control of the main window with its
// designer name, role, kind, pixel rectangle and the CityEntry field it edits,
// the palette, the sizes of the two windows, and the program's name and version.
// MainWindow builds itself from this table, the picture generator draws the
// skin's pictures from it, and the tests check what must hold between its rows.

#include "cityentry.h"

#include <QFont>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <QString>
#include <QStringList>

#include <span>

namespace Skin {

QString programName();  // "Kestrelmark"
QString versionText();  // as the logo's tooltip and the about card show it
QString programTitle(); // the name and the version: the title of every window
QString buildStamp();   // this build's stamp, as the update server publishes it

// The about card's text under the name and the version: a summary line, the
// body as the card breaks it into lines, and the way back in its footer.
QString aboutSummary();
QStringList aboutBody();
QString aboutWayBack();

// Every colour of the skin, as 0xAARRGGBB.
namespace Colour {

// The window's palette: panel, frames, boxes, captions and button faces. Users
// know the window by these colours; they stay as they are.
inline constexpr QRgb panel = qRgb(0x0F, 0x18, 0x30);           // window fill, caption plates
inline constexpr QRgb rim = qRgb(0x20, 0x30, 0x50);             // inner frame line, plate rims
inline constexpr QRgb edge = qRgb(0x40, 0x50, 0x70);            // outer frame line, ornaments
inline constexpr QRgb boxBackground = qRgb(15, 26, 57);         // boxes, progress bar trough
inline constexpr QRgb boxText = qRgb(202, 227, 251);            // text in the boxes
inline constexpr QRgb frame = qRgb(175, 209, 233);              // box outlines, progress bar fill
inline constexpr QRgb divider = qRgb(135, 163, 199);            // Line1 under the top bar
inline constexpr QRgb caption = qRgb(0xC4, 0xD5, 0xE7);         // caption capitals
inline constexpr QRgb ink = qRgb(0x27, 0x36, 0x53);             // text on the buttons
inline constexpr QRgb faceWide = qRgb(0xC4, 0xD5, 0xE7);        // MAKE NEW CITY face
inline constexpr QRgb faceSmall = qRgb(0xC0, 0xD0, 0xE0);       // small button face
inline constexpr QRgb facePressed = qRgb(0x98, 0xAF, 0xC5);     // every pressed face
inline constexpr QRgb aboutBackground = qRgb(0x40, 0x40, 0x40); // behind the about card

// Hints on a box whose text the game reads wrongly: a warm red-orange where
// the game fails, a milder amber where it does something other than meant.
// Both stand apart from Frame and from each other on the navy panel.
inline constexpr QRgb fails = qRgb(0xFF, 0x6A, 0x3D);
inline constexpr QRgb differs = qRgb(0xF2, 0xB8, 0x3A);

// The new town on the world map: a magenta that no map tile, green town
// circle or mark colour comes near.
inline constexpr QRgb newTown = qRgb(0xFF, 0x4F, 0xD8);

// Shading of the panel and its sockets, chosen to sit between the colours
// above; free to retune, with the pictures drawn again afterwards.
inline constexpr QRgb shade = qRgb(0x0A, 0x11, 0x24);       // shadow under lines and rules
inline constexpr QRgb topLit = qRgb(0x17, 0x24, 0x3F);      // top of the title bar's shading
inline constexpr QRgb footer = qRgb(0x0C, 0x14, 0x29);      // footer strip
inline constexpr QRgb socket = qRgb(0x07, 0x0C, 0x1A);      // floor of a recessed socket
inline constexpr QRgb socketShade = qRgb(0x03, 0x06, 0x0F); // upper and left wall of a socket
inline constexpr QRgb socketLip = qRgb(0x2E, 0x3F, 0x62);   // lower and right lip of a socket
inline constexpr QRgb lightPlate = qRgb(0x1A, 0x27, 0x46);  // plate of the status light
inline constexpr QRgb online = qRgb(0x7C, 0xF0, 0xA2);      // plus of the online light
inline constexpr QRgb offline = qRgb(0x6E, 0x83, 0xA4);     // minus of the offline light
inline constexpr QRgb plateLight = qRgb(0xE8, 0xF0, 0xF8);  // lit bevel of a drop-down plate
inline constexpr QRgb plateShadow = qRgb(0x6F, 0x84, 0x9C); // shaded bevel of a drop-down plate

// The logo's bird and badge
inline constexpr QRgb birdCap = qRgb(0x73, 0x91, 0xBA);
inline constexpr QRgb birdBack = qRgb(0x4C, 0x62, 0x88);
inline constexpr QRgb birdBill = qRgb(0xE3, 0xEC, 0xF5);
inline constexpr QRgb birdHook = qRgb(0x3A, 0x4C, 0x70);
inline constexpr QRgb birdStripe = qRgb(0x1E, 0x2B, 0x48);
inline constexpr QRgb birdCatchLight = qRgb(0xF2, 0xF7, 0xFC);
inline constexpr QRgb badgeRimTop = qRgb(0x4A, 0x60, 0x88);
inline constexpr QRgb badgeRimBottom = qRgb(0x1A, 0x26, 0x46);
inline constexpr QRgb badgeFaceTop = qRgb(0x1C, 0x2B, 0x4E);

} // namespace Colour

inline constexpr QSize windowSize(395, 301); // Form1, MainWindow
inline constexpr QSize aboutSize(273, 180);  // Form2, AboutPanel, and its card picture
// The world-map window as it first opens: the game's own world-map window.
inline constexpr QSize worldMapSize(640, 480);

// Pictures that belong to no row of the table.
inline constexpr char backgroundPicture[] = "background"; // the main window's whole area
inline constexpr char aboutPicture[] = "about";           // the about card
inline constexpr char iconPicture[] = "icon";             // the program's icon, 32 x 32
inline constexpr QSize iconSize(32, 32);

enum class Kind
{
    TextBox,     // single-line box for one CityEntry field
    ComboBox,    // editable drop-down box for one CityEntry field
    Outline,     // one-pixel rectangle around a text box
    Line,        // one-pixel divider
    Caption,     // picture of a caption
    Button,      // picture button with a normal and a pressed face
    StatusLight, // picture of the connection state
    LogoTip,     // transparent area over the logo that carries a tooltip
    ProgressBar,
    GameLine, // one line of text: the game read and what was found; empty without a game
};

// One control of the main window. Its name is the window designer's, which is
// also its object name; the role says what the control is.
struct Control
{
    const char* name;
    const char* role;
    Kind kind;
    QRect rect; // pixels from the window's top-left corner
    // TextBox, ComboBox: the field the box edits.
    QString CityEntry::*field = nullptr;
    // TextBox: the Outline drawn around it.
    const char* outline = nullptr;
    // ComboBox: the choices its list offers.
    const QStringList& (*choices)() = nullptr;
    // Caption: the picture's name. Button: the common start of the names of
    // its "_normal" and "_pressed" pictures. StatusLight: of "_online" and
    // "_offline".
    const char* picture = nullptr;
    // Caption, Button: the text drawn on the picture.
    const char* text = nullptr;
    // Buttons and the progress bar: the name screen readers announce (also
    // the start of each button's tooltip). The boxes take theirs from the
    // field table (entryfields.h), filled in by controls().
    const char* accessibleName = nullptr;
    // Button: it has a third face, "_disabled", shown while it cannot act.
    bool disabledFace = false;
};

// Every control, back to front: outlines lie under the boxes they frame.
std::span<const Control> controls();

// The row of the control called `name`; a name the table lacks is a
// programming error and ends the program.
const Control& find(const char* name);

// The name screen readers announce for `control`, in the modder's language
// where it is a box's.
QString accessibleName(const Control& control);

// The boxes in keyboard order, first focus first.
std::span<const char* const> tabOrder();

// Verdana where it is installed, otherwise the nearest sans font, 8.25 points.
QFont boxFont();

} // namespace Skin
