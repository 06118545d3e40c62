#pragma once

// The skin's pictures, each drawn on a canvas of its own size: the main
// window's background, the captions, the button faces, the status light, the
// program's icon and the about card. Pictures that sit on the background copy
// what lies beneath them first, so their corners blend into it.

#include "canvas.h"
#include "skin.h"

enum class Face
{
    Normal,
    Pressed,
    Disabled, // only for buttons whose row asks for it
};

void drawBackground(Canvas& c);
// The caption picture of `place` (a Caption row), drawn on `background`.
void drawCaption(Canvas& c, const Canvas& background, const Skin::Control& place);
// One face of `button` (a Button row), drawn on `background`.
void drawButton(Canvas& c, const Canvas& background, const Skin::Control& button, Face state);
void drawLight(Canvas& c, const Canvas& background, bool online);
void drawIcon(Canvas& c);
void drawAbout(Canvas& c);
