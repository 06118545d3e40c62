// The window as the screen shows it at the scale factor this test is run
// with (QT_SCALE_FACTOR, set by CTest): every outline whole, every box inside
// its outline without covering it, at whole factors every picture shown
// pixel for pixel as drawn, and the tooltips in the skin's colours.

#include "application.h"
#include "mainwindow.h"
#include "outlineshape.h"
#include "pictures.h"
#include "privateruntimedir.h"
#include "skin.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <cmath>
#include <memory>

class TestScaleFactors : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void outlinesAreWhole();
    void boxesDoNotCoverTheirOutlines();
    void picturesAreSharpAtWholeFactors();
    void toolTipsWearTheSkin();

  private:
    // The part of the shown window around the logical rectangle r, in device
    // pixels, with a margin of one device pixel on each side.
    QRect around(const QRect& r) const
    {
        return QRect(QPoint(int(std::floor(r.left() * m_scale)) - 1,
                            int(std::floor(r.top() * m_scale)) - 1),
                     QPoint(int(std::ceil((r.right() + 1) * m_scale)),
                            int(std::ceil((r.bottom() + 1) * m_scale))))
          .intersected(m_shown.rect());
    }

    std::unique_ptr<MainWindow> m_window;
    QImage m_shown;
    qreal m_scale = 1;
};

void TestScaleFactors::initTestCase()
{
    QVERIFY(usePrivateRuntimeDir());
    Platform::prepareApplication();
    m_window = std::make_unique<MainWindow>([] { return false; });
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_scale = m_window->devicePixelRatio();
    qInfo("scale factor %g", m_scale);
    m_shown = m_window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(m_shown.size(), (QSizeF(Skin::windowSize) * m_scale).toSize());
}

// Each outline's pixels in its colour (the frame's, or dimmed around a
// greyed box) form one closed rectangle of the outline's size: no edge is
// lost or broken.
void TestScaleFactors::outlinesAreWhole()
{
    for (const Skin::Control& row : Skin::controls()) {
        if (row.kind != Skin::Kind::Outline)
            continue;
        const QRgb frame =
          m_window->findChild<OutlineShape*>(QLatin1String(row.name))->colour().rgb();
        const QRect area = around(row.rect);
        QRect drawn;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (m_shown.pixel(x, y) == frame)
                    drawn |= QRect(x, y, 1, 1);
        QVERIFY2(!drawn.isEmpty(), row.name);
        QVERIFY2(std::abs(drawn.width() - row.rect.width() * m_scale) <= 1, row.name);
        QVERIFY2(std::abs(drawn.height() - row.rect.height() * m_scale) <= 1, row.name);
        for (int x = drawn.left(); x <= drawn.right(); ++x)
            QVERIFY2(m_shown.pixel(x, drawn.top()) == frame &&
                       m_shown.pixel(x, drawn.bottom()) == frame,
                     qPrintable(QStringLiteral("%1: gap at x %2").arg(row.name).arg(x)));
        for (int y = drawn.top(); y <= drawn.bottom(); ++y)
            QVERIFY2(m_shown.pixel(drawn.left(), y) == frame &&
                       m_shown.pixel(drawn.right(), y) == frame,
                     qPrintable(QStringLiteral("%1: gap at y %2").arg(row.name).arg(y)));
    }
}

// Inside each outline, the box's own colour fills what the frame leaves.
void TestScaleFactors::boxesDoNotCoverTheirOutlines()
{
    for (const Skin::Control& row : Skin::controls()) {
        if (row.kind != Skin::Kind::TextBox)
            continue;
        const QRect box = around(row.rect).adjusted(2, 2, -2, -2);
        // The corners: the middle may hold the text cursor.
        for (QPoint p : { box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight() })
            QVERIFY2(m_shown.pixel(p) == Skin::Colour::boxBackground,
                     qPrintable(QStringLiteral("%1 at %2,%3: %4")
                                  .arg(row.name)
                                  .arg(p.x())
                                  .arg(p.y())
                                  .arg(m_shown.pixel(p), 0, 16)));
    }
}

void TestScaleFactors::picturesAreSharpAtWholeFactors()
{
    if (m_scale != std::floor(m_scale))
        QSKIP("pictures are drawn for whole factors; here they are reduced from 2x");
    for (const Skin::Control& row : Skin::controls()) {
        QString picture;
        if (row.kind == Skin::Kind::Caption)
            picture = QLatin1String(row.picture);
        else if (row.kind == Skin::Kind::Button)
            // No game is known here, so ADD TO GAME shows its disabled face.
            picture = QLatin1String(row.picture) + (row.disabledFace ? "_disabled" : "_normal");
        else
            continue;
        const QRect device(row.rect.topLeft() * int(m_scale), row.rect.size() * int(m_scale));
        const QImage drawn =
          Platform::picture(picture, m_scale).toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY2(m_shown.copy(device) == drawn, row.name);
    }
}

// A tooltip (the logo's, here) shows on the panel's navy, inside a whole
// frame of the boxes' outline colour, its text in that colour and the boxes'
// font, not in the desktop's tooltip colours.
void TestScaleFactors::toolTipsWearTheSkin()
{
    QWidget* logo = m_window->findChild<QWidget*>(QStringLiteral("Label1"));
    QVERIFY(logo);
    QToolTip::showText(logo->mapToGlobal(logo->rect().center()), logo->toolTip(), logo);
    QWidget* tip = nullptr;
    const auto shownTip = [&tip] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("QTipLabel") && w->isVisible())
                tip = w;
        return tip != nullptr;
    };
    QTRY_VERIFY(shownTip());
    QCOMPARE(tip->font().family(), Skin::boxFont().family());
    QCOMPARE(tip->font().pointSizeF(), Skin::boxFont().pointSizeF());

    const QImage shown = tip->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(shown.width() > 4 && shown.height() > 4);
    const QRgb frame = Skin::Colour::frame;
    for (int x = 0; x < shown.width(); ++x)
        QVERIFY2(shown.pixel(x, 0) == frame && shown.pixel(x, shown.height() - 1) == frame,
                 qPrintable(QStringLiteral("frame broken at column %1").arg(x)));
    for (int y = 0; y < shown.height(); ++y)
        QVERIFY2(shown.pixel(0, y) == frame && shown.pixel(shown.width() - 1, y) == frame,
                 qPrintable(QStringLiteral("frame broken at row %1").arg(y)));
    // Text pixels: nearer the frame's colour than the panel's (the glyphs'
    // edges are blended).
    const int midGrey = (qGray(Skin::Colour::panel) + qGray(frame)) / 2;
    int panel = 0, ink = 0;
    for (int y = 1; y < shown.height() - 1; ++y)
        for (int x = 1; x < shown.width() - 1; ++x) {
            panel += shown.pixel(x, y) == Skin::Colour::panel;
            ink += qGray(shown.pixel(x, y)) > midGrey;
        }
    QVERIFY2(panel > ink && ink > 0,
             qPrintable(QStringLiteral("%1 panel, %2 text pixels").arg(panel).arg(ink)));
    QToolTip::hideText();
}

QTEST_MAIN(TestScaleFactors)
#include "tst_scalefactors.moc"
