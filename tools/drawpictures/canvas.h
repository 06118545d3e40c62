#pragma once

// Canvas: a picture addressed in the window's pixels and stored at its scale
// (1 or 2 device pixels per pixel), with the few drawing steps the skin's
// parts share.

#include "pixelfont.h"
#include "skin.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <algorithm>

class QPainter;

// a blended towards b by t (0..1), each channel rounded.
QRgb mix(QRgb a, QRgb b, double t);

struct Canvas
{
    int w;
    int h;
    int s;
    QImage img;

    Canvas(int width, int height, int scale)
      : w(width)
      , h(height)
      , s(scale)
      , img(width * scale, height * scale, QImage::Format_RGB32)
    {
        img.fill(Skin::Colour::panel);
    }

    void fillDevice(int x, int y, int width, int height, QRgb c)
    {
        const int x0 = std::max(0, x), y0 = std::max(0, y);
        const int x1 = std::min(img.width(), x + width), y1 = std::min(img.height(), y + height);
        for (int yy = y0; yy < y1; ++yy) {
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(yy));
            for (int xx = x0; xx < x1; ++xx)
                line[xx] = c;
        }
    }
    void fill(int x, int y, int width, int height, QRgb c)
    {
        fillDevice(x * s, y * s, width * s, height * s, c);
    }
    void fill(const QRect& r, QRgb c) { fill(r.x(), r.y(), r.width(), r.height(), c); }
    void dot(int x, int y, QRgb c) { fill(x, y, 1, 1, c); }
    void hline(int x0, int x1, int y, QRgb c) { fill(x0, y, x1 - x0 + 1, 1, c); }
    void vline(int x, int y0, int y1, QRgb c) { fill(x, y0, 1, y1 - y0 + 1, c); }

    // Rows y0..y1 shaded from `top` to `bottom`, computed per device row.
    void verticalShade(int x, int y0, int width, int y1, QRgb top, QRgb bottom)
    {
        const int d0 = y0 * s, d1 = (y1 + 1) * s;
        for (int dy = d0; dy < d1; ++dy) {
            const double t = d1 - d0 > 1 ? double(dy - d0) / (d1 - d0 - 1) : 0.0;
            fillDevice(x * s, dy, width * s, 1, mix(top, bottom, t));
        }
    }

    // Copies the part of `from` that lies under this canvas when placed at x, y.
    void copyFrom(const Canvas& from, int x, int y)
    {
        img = from.img.copy(x * s, y * s, w * s, h * s);
    }

    // Pixel text or art at logical x, y; smoothed when drawn at 2x.
    void stamp(const Mask& m, int x, int y, QRgb c)
    {
        if (s == 1) {
            for (int my = 0; my < m.h; ++my)
                for (int mx = 0; mx < m.w; ++mx)
                    if (m.at(mx, my))
                        dot(x + mx, y + my, c);
            return;
        }
        const Mask fine = smoothDouble(m);
        const int k = s / 2;
        for (int my = 0; my < fine.h; ++my)
            for (int mx = 0; mx < fine.w; ++mx)
                if (fine.at(mx, my))
                    fillDevice(x * s + mx * k, y * s + my * k, k, k, c);
    }
};

// Starts anti-aliased painting on the canvas's image, without a pen.
void beginPaint(QPainter& p, Canvas& c);

// A 1-pixel raised (or, swapping the colours, sunken) bevel inside r.
void bevel(Canvas& c, const QRect& r, QRgb light, QRgb dark);

// A recessed socket around the control rectangle r: `grow` pixels of wall
// and floor, shaded on the upper left and lit on the lower right.
void socket(Canvas& c, const QRect& r, int grow);

// Text in DejaVu Sans in the logical rectangle r, drawn in device pixels at
// the canvas's scale (the about card).
void sansText(Canvas& c,
              const QRect& r,
              int flags,
              const QString& text,
              int pixelSize,
              bool bold,
              QRgb colour);
