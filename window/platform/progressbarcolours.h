#pragma once

#include <QColor>

class QProgressBar;

namespace Platform {

// The bar's fill and its trough, as the window's style paints them; the bar
// shows no text.
void setProgressBarColours(QProgressBar* bar, QColor fill, QColor trough);

} // namespace Platform
