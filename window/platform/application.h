#pragma once

// The program as a whole: made ready before the first window, ended from any.

namespace Platform {

// Application-wide settings made once before the first window: the widget
// style the skin is drawn over, the program's icon and names.
void prepareApplication();

// Closes every window and leaves the event loop, so that main() returns and
// the program ends normally. The caller returns at once after the call.
void endProgram();

} // namespace Platform
