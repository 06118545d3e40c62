/*
 * Gives a progress bar the same fill and trough colours in all three colour groups, so it looks
 * alike whether its window is active, inactive or disabled, and hides its text.
 */
#include "progressbarcolours.h"

#include <QPalette>
#include <QProgressBar>

namespace Platform {

void setProgressBarColours(QProgressBar* bar, QColor fill, QColor trough)
{
    QPalette palette = bar->palette();
    for (QPalette::ColorGroup group :
         { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        palette.setColor(group, QPalette::Highlight, fill);
        palette.setColor(group, QPalette::Base, trough);
        palette.setColor(group, QPalette::Window, trough);
    }
    bar->setPalette(palette);
    bar->setTextVisible(false);
}

} // namespace Platform
