// Draws every picture of the window's skin from the skin table: the
// background, the captions, the button faces, the status light, the icon and
// the about card, each once at its own size and once at twice that size
// ("@2x") for high-density screens.
//
//   drawpictures <dir>          write the PNG files and pictures.cmake to <dir>
//   drawpictures --check <dir>  draw everything afresh and compare with <dir>
//
// The 2x pictures are drawn, not enlarged: pixel text gets its diagonal steps
// filled at the finer grid, rounded corners and the bird are anti-aliased
// there, and bevels get their extra half-pixel shading.
// Output is deterministic: it depends only on this generator, the skin table,
// Qt's rasteriser and the DejaVu Sans font (fonts-dejavu-core).

#include "canvas.h"
#include "skin.h"
#include "skinparts.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSet>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Picture
{
    std::string name;
    int w;
    int h;
    std::function<void(Canvas&)> draw;
};

std::vector<Picture> pictures()
{
    std::vector<Picture> list;
    const QSize window = Skin::windowSize;
    auto onBackground = [window](auto fn) {
        return [window, fn](Canvas& c) {
            Canvas bg(window.width(), window.height(), c.s);
            drawBackground(bg);
            fn(c, bg);
        };
    };
    auto add = [&list](std::string name, QSize size, std::function<void(Canvas&)> draw) {
        // A picture shown in two places (NUMBER, NAME) is drawn at the first.
        for (const Picture& p : list)
            if (p.name == name)
                return;
        list.push_back({ std::move(name), size.width(), size.height(), std::move(draw) });
    };
    add(Skin::backgroundPicture, window, drawBackground);
    for (const Skin::Control& row : Skin::controls()) {
        const QSize size = row.rect.size();
        switch (row.kind) {
            case Skin::Kind::Caption:
                add(row.picture, size, onBackground([&row](Canvas& c, const Canvas& bg) {
                        drawCaption(c, bg, row);
                    }));
                break;
            case Skin::Kind::Button:
                for (auto [f, suffix] : { std::pair{ Face::Normal, "_normal" },
                                          std::pair{ Face::Pressed, "_pressed" },
                                          std::pair{ Face::Disabled, "_disabled" } })
                    if (f != Face::Disabled || row.disabledFace)
                        add(std::string(row.picture) + suffix,
                            size,
                            onBackground([&row, f](Canvas& c, const Canvas& bg) {
                                drawButton(c, bg, row, f);
                            }));
                break;
            case Skin::Kind::StatusLight:
                for (bool online : { true, false })
                    add(std::string(row.picture) + (online ? "_online" : "_offline"),
                        size,
                        onBackground(
                          [online](Canvas& c, const Canvas& bg) { drawLight(c, bg, online); }));
                break;
            default:
                break;
        }
    }
    add(Skin::iconPicture, Skin::iconSize, drawIcon);
    add(Skin::aboutPicture, Skin::aboutSize, drawAbout);
    std::sort(
      list.begin(), list.end(), [](const Picture& a, const Picture& b) { return a.name < b.name; });
    return list;
}

QString fileName(const Picture& pic, int scale)
{
    return QString::fromStdString(pic.name) +
           (scale == 2 ? QStringLiteral("@2x.png") : QStringLiteral(".png"));
}

QImage render(const Picture& pic, int scale)
{
    Canvas c(pic.w, pic.h, scale);
    pic.draw(c);
    if (c.img.width() != pic.w * scale || c.img.height() != pic.h * scale)
        throw std::logic_error("picture drawn at the wrong size: " + pic.name);
    return c.img.convertToFormat(QImage::Format_RGB888);
}

QByteArray cmakeList(const std::vector<Picture>& list)
{
    QByteArray out =
      "# Written by drawpictures (run tools/drawpictures/redraw.sh); do not edit by hand.\n"
      "# The skin's pictures, relative to window/, each also at 2x.\n"
      "set(KESTRELMARK_PICTURE_FILES\n";
    for (const Picture& pic : list)
        for (int scale : { 1, 2 })
            out += "    \"pictures/" + fileName(pic, scale).toUtf8() + "\"\n";
    out += ")\n";
    return out;
}

// A picture of at most 256 colours is stored with a palette: the program
// then keeps it decoded at one byte a pixel instead of four, and the window
// draws it from there as it is.
QImage compact(const QImage& img)
{
    QSet<QRgb> colours;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            colours.insert(img.pixel(x, y));
            if (colours.size() > 256)
                return img;
        }
    return img.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
}

int write(const QString& dir)
{
    const auto list = pictures();
    for (const Picture& pic : list)
        for (int scale : { 1, 2 }) {
            QImage img = compact(render(pic, scale));
            img.setDotsPerMeterX(3780 * scale);
            img.setDotsPerMeterY(3780 * scale);
            const QString path = dir + '/' + fileName(pic, scale);
            if (!img.save(path, "PNG", 0))
                throw std::runtime_error("cannot write " + path.toStdString());
        }
    QFile cmake(dir + QStringLiteral("/pictures.cmake"));
    if (!cmake.open(QIODevice::WriteOnly | QIODevice::Truncate) || cmake.write(cmakeList(list)) < 0)
        throw std::runtime_error("cannot write pictures.cmake");
    return 0;
}

// Compares the files in `dir` with a fresh drawing; lists every difference.
int check(const QString& dir)
{
    const auto list = pictures();
    int problems = 0;
    auto report = [&problems](const QString& what) {
        std::fprintf(stderr, "%s\n", qPrintable(what));
        ++problems;
    };
    for (const Picture& pic : list)
        for (int scale : { 1, 2 }) {
            const QString path = dir + '/' + fileName(pic, scale);
            QImage stored(path);
            if (stored.isNull()) {
                report(path + QStringLiteral(": missing or unreadable"));
                continue;
            }
            if (stored.hasAlphaChannel())
                report(path + QStringLiteral(": has an alpha channel"));
            const QImage fresh = render(pic, scale);
            if (stored.convertToFormat(QImage::Format_RGB888) != fresh)
                report(path + QStringLiteral(": differs from a fresh drawing"));
        }
    QFile cmake(dir + QStringLiteral("/pictures.cmake"));
    if (!cmake.open(QIODevice::ReadOnly) || cmake.readAll() != cmakeList(list))
        report(dir + QStringLiteral("/pictures.cmake: differs from the picture list"));
    const QStringList stray = QDir(dir).entryList({ QStringLiteral("*.png") }, QDir::Files);
    for (const QString& f : stray) {
        const bool known = std::any_of(list.begin(), list.end(), [&f](const Picture& p) {
            return f == fileName(p, 1) || f == fileName(p, 2);
        });
        if (!known)
            report(dir + '/' + f + QStringLiteral(": not a picture of the skin"));
    }
    std::fprintf(stderr, problems ? "%d problem(s)\n" : "all pictures up to date\n", problems);
    return problems ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Fonts need a GUI application, never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    try {
        if (args.size() == 1 && !args[0].startsWith('-'))
            return write(args[0]);
        if (args.size() == 2 && args[0] == QStringLiteral("--check"))
            return check(args[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "drawpictures: %s\n", e.what());
        return 2;
    }
    std::fprintf(stderr, "usage: drawpictures <dir> | drawpictures --check <dir>\n");
    return 2;
}