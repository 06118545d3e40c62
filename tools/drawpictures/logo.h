#pragma once

// The mark: a kestrel's head in profile, blue-grey crown, dark eye and the
// bird's tear-shaped cheek stripe, on a rounded navy badge. It is drawn on a
// 32 x 32 grid and scaled, so the icon, the logo and the about card share it.

#include "canvas.h"

#include <QRectF>

#include <string_view>

class QPainter;

// The mark in the device rectangle `box`; `badge` adds the rounded plate,
// `head` the bird.
void drawMark(QPainter& p, const QRectF& box, bool badge, bool head = true);

// At 16 pixels the outline would blur, so the logo's 1x head is set by hand
// after it: c cap, w cheek, k cheek stripe, e eye, b bill, h hook, a back.
const char* smallHead();

// Stamps colour pixel art (1x only); '.' leaves the pixel as it is.
void stampArt(Canvas& c, std::string_view rows, int x, int y);
