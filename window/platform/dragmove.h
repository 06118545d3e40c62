#pragma once

#include <QPointF>

class QWidget;

namespace Platform {

// Lets `window` follow the mouse until the left button is released, as if it
// were dragged by a title bar. Called from the press on the window's own
// background; `pressGlobal` is that press in global coordinates.
void startDragMove(QWidget* window, QPointF pressGlobal);

} // namespace Platform
