// Prints the main window's controls as the skin table places them, one a
// line: "name x y width height". The end-to-end test finds its click targets
// here rather than in a copy of the layout.

#include "skin.h"

#include <cstdio>

int main()
{
    for (const Skin::Control& row : Skin::controls())
        std::printf("%s %d %d %d %d\n",
                    row.name,
                    row.rect.x(),
                    row.rect.y(),
                    row.rect.width(),
                    row.rect.height());
    std::printf("Form1 0 0 %d %d\n", Skin::windowSize.width(), Skin::windowSize.height());
    return 0;
}
