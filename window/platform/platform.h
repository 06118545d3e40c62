#pragma once

// Window and program services: the only code that talks to the window system
// and the process runtime directly. Everything else in the program calls these.

#include <QColor>
#include <QPointF>
#include <QString>
#include <QUrl>

class QLabel;
class QPixmap;
class QProgressBar;
class QWidget;

namespace Platform {

inline const QString ProgramTitle = QStringLiteral("Kestrelmark v1.0b (2003)");

enum class Buttons
{
    Ok,
    YesNo
};

// The answers as the old message box numbered them; callers test only Yes.
enum Answer
{
    AnswerOk = 1,
    AnswerYes = 6,
    AnswerNo = 7
};

// Application-wide settings made once before the first window: the widget
// style the skin is drawn over, the program's icon and names.
void PrepareApplication();

// A compiled-in picture by base name (":/pictures/<name>.png"), the twice-size
// drawing where the screen has more than one device pixel per pixel.
QPixmap Picture(const QString& name, qreal devicePixelRatio);

// A modal message box that blocks until answered. An empty title gives the
// program's title. Returns the answer.
int ShowMessage(const QString& text, Buttons buttons = Buttons::Ok, const QString& title = {});

// Closes every window and ends the process at once.
[[noreturn]] void EndProgram();

// True while an earlier-started copy of the program runs for this user. The
// first call takes the claim for this copy; a copy that crashed or was killed
// leaves no claim behind.
bool IsAnotherCopyRunning();

// The directory that holds the executable (never the working directory),
// without a trailing separator except at a root.
QString GetProgramDirectory();

void ShowWindow(QWidget* window); // shown, not modal
void HideWindow(QWidget* window); // hidden; its controls keep their texts
void SetVisible(QWidget* window);
void SetFocus(QWidget* window);

// The picture control shows the picture at once. `name` is the picture's base
// name in the compiled-in resources (":/pictures/<name>.png"); a twice-size
// drawing is used on high-density screens.
void SetPicture(QLabel* control, const QString& name);
void SetToolTip(QWidget* control, const QString& text);

// Lets `window` follow the mouse until the left button is released, as if it
// were dragged by a title bar. Called from the press on the window's own
// background; `pressGlobal` is that press in global coordinates.
void StartDragMove(QWidget* window, QPointF pressGlobal);

void SetProgressBarColours(QProgressBar* bar, QColor fill, QColor trough);

// Opens the page in the user's web browser and returns at once, without waiting
// for the browser. False when no browser could be started.
bool OpenInBrowser(const QUrl& page);

// While one exists, the program's windows take no mouse or keyboard input
// (they still paint) and show the busy cursor.
class BusyScope
{
public:
    BusyScope();
    ~BusyScope();
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
};

} // namespace Platform
