#pragma once

// Window and program services that take more than one call into Qt: the
// pictures, message boxes, the single-copy guard, the program's folder, the
// window drag and the progress bar's colours.

#include <QColor>
#include <QPointF>
#include <QString>

class QImage;
class QPixmap;
class QProgressBar;
class QWidget;

namespace Platform {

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
void prepareApplication();

// A compiled-in picture by base name (":/pictures/<name>.png"), the twice-size
// drawing where the screen has more than one device pixel per pixel.
QPixmap picture(const QString& name, qreal devicePixelRatio);

// The same picture freshly decoded, as the file stores it: most pictures
// have a palette and take one byte a pixel this way, where a QPixmap takes
// four. The caller keeps what it needs.
QImage pictureImage(const QString& name, qreal devicePixelRatio);

enum class Icon
{
    Information, // an outcome the user should know of
    Question,
    Warning, // a failure: something the user asked for did not happen
};

// A modal message box that blocks until answered. An empty title gives the
// program's title. The icon follows the buttons (a question for Yes and No)
// unless one is given. Returns the answer.
int showMessage(const QString& text, Buttons buttons = Buttons::Ok, const QString& title = {});
int showMessage(const QString& text, Buttons buttons, const QString& title, Icon icon);

// Closes every window and leaves the event loop, so that main() returns and
// the program ends normally. The caller returns at once after the call.
void endProgram();

// True while an earlier-started copy of the program runs for this user. The
// first call takes the claim for this copy, which lasts until the program
// ends; a copy that crashed or was killed leaves no claim behind that could
// block the next start.
bool isAnotherCopyRunning();

// The directory that holds the executable (never the working directory),
// without a trailing separator except at a root. A name the system cannot
// give as text comes with U+FFFD for the bytes it could not decode, and the
// writer refuses it; empty when the directory cannot be found at all.
QString GetProgramDirectory();

// Lets `window` follow the mouse until the left button is released, as if it
// were dragged by a title bar. Called from the press on the window's own
// background; `pressGlobal` is that press in global coordinates.
void startDragMove(QWidget* window, QPointF pressGlobal);

void setProgressBarColours(QProgressBar* bar, QColor fill, QColor trough);

} // namespace Platform
