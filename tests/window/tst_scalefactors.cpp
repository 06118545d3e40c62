// The window as the screen shows it at the scale factor this test is run
// with (QT_SCALE_FACTOR, set by CTest): every outline whole, every box inside
// its outline without covering it, and at whole factors every picture shown
// pixel for pixel as drawn.

#include "application.h"
#include "mainwindow.h"
#include "pictures.h"
#include "privateruntimedir.h"
#include "skin.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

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
    QCOMPARE(m_shown.size(), (QSizeF(Skin::WindowSize) * m_scale).toSize());
}

// Each outline's frame-coloured pixels form one closed rectangle of the
// outline's size: no edge is lost or broken.
void TestScaleFactors::outlinesAreWhole()
{
    const QRgb frame = Skin::Colour::Frame;
    for (const Skin::Control& row : Skin::controls()) {
        if (row.kind != Skin::Kind::Outline)
            continue;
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
            QVERIFY2(m_shown.pixel(p) == Skin::Colour::BoxBackground,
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
            picture = QLatin1String(row.picture) + "_normal";
        else
            continue;
        const QRect device(row.rect.topLeft() * int(m_scale), row.rect.size() * int(m_scale));
        const QImage drawn =
          Platform::picture(picture, m_scale).toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY2(m_shown.copy(device) == drawn, row.name);
    }
}

QTEST_MAIN(TestScaleFactors)
#include "tst_scalefactors.moc"
