#pragma once

// The program's two windows are frameless widgets of their own classes, which
// Qt reports to screen readers as fillers: a reader then neither announces
// them as windows nor lists them among the program's windows. This makes
// MainWindow and AboutPanel report the window role, named by their captions
// and described by their accessible descriptions. Call once before the first
// window is made.
namespace WindowAccessible {

void install();

} // namespace WindowAccessible
