#pragma once

// The program as a whole: made ready before the first window, ended from any.

namespace Platform {

// Application-wide settings made once before the first window: the widget
// style the skin is drawn over and the program's names; the program's icon
// is read meanwhile, on a thread of its own.
void prepareApplication();

// Gives the program its icon once read (after prepareApplication()): for the
// first window to show, before it is shown.
void useProgramIcon();

// Closes every window and leaves the event loop, so that main() returns and
// the program ends normally. The caller returns at once after the call.
void endProgram();

} // namespace Platform
