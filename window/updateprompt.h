#pragma once

// The VER button's action: the update check from net/, and the message boxes
// that tell the user what it found.

class QWidget;
class UpdateCheck;

// Checks the update server for another build and tells the user: "Could not
// locate host..." when it cannot be reached, "Sorry, server contains old
// version." when it holds this build, otherwise the offer to open the
// download page in the web browser. Returns at once. While the check waits,
// the program's windows paint but take no mouse or keyboard input and show
// the busy cursor; a call made meanwhile does nothing. The check belongs to
// `window` and ends with it.
void checkForUpdateAndTell(QWidget* window);

// The same with a check the caller made and started (against another
// server, with another bound); takes it over.
void checkForUpdateAndTell(QWidget* window, UpdateCheck* check);
