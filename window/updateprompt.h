#pragma once

// The VER button's action: the update check from net/, and the message boxes
// that tell the user what it found.

class QWidget;
class UpdateCheck;

// Checks the update server for another build and tells the user in a message
// box what it found, offering the download page when the server holds
// another build. Returns at once. While the check waits, the program's
// windows paint but take no mouse or keyboard input and show the busy
// cursor; a call made meanwhile does nothing. The check belongs to `window`
// and ends with it.
void checkForUpdateAndTell(QWidget* window);

// The same with a check the caller made and started (against another
// server, with another bound); takes it over.
void checkForUpdateAndTell(QWidget* window, UpdateCheck* check);
