// The world-map window opened from the main window, driven through real mouse
// and keyboard events on the offscreen platform: a click writes WORLDMAP X and
// Y, the arrow keys and a drag move the new town, and without a game the
// grid shows and the position is judged against the unmodded map.

#include "fixtureworldmapgame.h"
#include "gamemodel.h"
#include "mainwindow.h"
#include "privateruntimedir.h"
#include "skin.h"
#include "worldmapcanvas.h"
#include "worldmapscene.h"
#include "worldmapwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// X and Y that centre a circle of `circle` on map pixel `click`, as the
// game places circles: top-left corner at (X - 22, Y - 21).
QPoint centredOn(QPoint click, QSize circle)
{
    return { click.x() + 22 - circle.width() / 2, click.y() + 21 - circle.height() / 2 };
}

} // namespace

class TestWorldMapWindow : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void opensBesideAndMovesWithTheMainWindow();
    void withoutAGameTheGridShowsAndAClickWritesXY();
    void arrowKeysAndDragMoveTheNewTown();
    void typingRedrawsTheNewTown();
    void gameMapWithItsTowns();
    void damagedArtGivesTheGridAndASentence();
    void closingChangesNothingElse();

  private:
    QLineEdit* box(const char* name) const { return m_window->findChild<QLineEdit*>(name); }
    WorldMapWindow* openMap();
    void clickMap(QPoint mapPixel);

    std::unique_ptr<MainWindow> m_window;
};

void TestWorldMapWindow::initTestCase()
{
    QVERIFY(usePrivateRuntimeDir());
}

void TestWorldMapWindow::init()
{
    m_window = std::make_unique<MainWindow>([] { return false; });
    QVERIFY(!m_window->endedAtStart());
    m_window->move(40, 40);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestWorldMapWindow::cleanup()
{
    m_window.reset();
}

WorldMapWindow* TestWorldMapWindow::openMap()
{
    QApplication::setActiveWindow(m_window.get());
    if (!QTest::qWaitForWindowActive(m_window.get()))
        return nullptr;
    QTest::keySequence(m_window.get(), QKeySequence(Qt::CTRL | Qt::Key_M));
    // The shortcut presses the button, which clicks a moment later.
    WorldMapWindow* map = nullptr;
    const bool open = QTest::qWaitFor(
      [&] {
          map = m_window->findChild<WorldMapWindow*>();
          return map && map->isVisible() && !map->isReading();
      },
      20000);
    return open ? map : nullptr;
}

// Clicks map pixel `mapPixel` at zoom 1, scrolling it into view first.
void TestWorldMapWindow::clickMap(QPoint mapPixel)
{
    auto* map = m_window->findChild<WorldMapWindow*>();
    WorldMapCanvas* canvas = map->canvas();
    const QPoint at = canvas->mapToCanvas(mapPixel);
    map->findChild<QScrollArea*>()->ensureVisible(at.x(), at.y());
    QTest::mouseClick(canvas, Qt::LeftButton, {}, at);
}

void TestWorldMapWindow::opensBesideAndMovesWithTheMainWindow()
{
    // The button and its shortcut, Ctrl+M, open it; Ctrl+M there closes it.
    auto* button = m_window->findChild<QWidget*>("WorldMap");
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    auto* map = m_window->findChild<WorldMapWindow*>();
    QVERIFY(map);
    QTRY_VERIFY(map->isVisible());
    QVERIFY(!map->geometry().intersects(m_window->geometry()));
    QCOMPARE(map->frameGeometry().top(), m_window->frameGeometry().top());

    const QPoint offset = map->pos() - m_window->pos();
    m_window->move(m_window->pos() + QPoint(30, 20));
    QTRY_COMPARE(map->pos() - m_window->pos(), offset);

    QTest::keySequence(map, QKeySequence(Qt::CTRL | Qt::Key_M));
    QTRY_VERIFY(!map->isVisible());
    QVERIFY(m_window->isVisible());
}

void TestWorldMapWindow::withoutAGameTheGridShowsAndAClickWritesXY()
{
    WorldMapWindow* map = openMap();
    QVERIFY(map);
    const WorldMapScene& scene = map->canvas()->scene();
    QVERIFY(scene.picture.isNull());
    QCOMPARE(scene.mapSize, QSize(1400, 1500));
    auto* reason = map->findChild<QLabel*>("WorldMapReason");
    QVERIFY(reason->isVisible());
    QVERIFY(!reason->text().isEmpty());

    const struct
    {
        QPoint click;
        const char* size;
    } clicks[] = { { { 100, 200 }, "Small" }, { { 1000, 1400 }, "Large" }, { { 3, 2 }, "Medium" } };
    for (const auto& c : clicks) {
        m_window->findChild<QComboBox*>("Combo4")->setCurrentText(c.size);
        clickMap(c.click);
        // Centred under the pointer, but never off the map.
        const QPoint centred =
          centredOn(c.click, scene.circleSize(*readTownSize(QString::fromLatin1(c.size))));
        const QPoint expected(std::max(0, centred.x()), std::max(0, centred.y()));
        QCOMPARE(box("Text6")->text(), QString::number(expected.x()));
        QCOMPARE(box("Text7")->text(), QString::number(expected.y()));
        // Judged against the unmodded game's map, the position is on it.
        QVERIFY2(box("Text6")->toolTip().isEmpty(), qPrintable(box("Text6")->toolTip()));
        QVERIFY2(box("Text7")->toolTip().isEmpty(), qPrintable(box("Text7")->toolTip()));
    }
}

void TestWorldMapWindow::arrowKeysAndDragMoveTheNewTown()
{
    WorldMapWindow* map = openMap();
    QVERIFY(map);
    box("Text6")->setText("500");
    box("Text7")->setText("600");
    WorldMapCanvas* canvas = map->canvas();
    canvas->setFocus();

    const struct
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* x;
        const char* y;
    } steps[] = {
        { Qt::Key_Right, {}, "501", "600" },
        { Qt::Key_Down, {}, "501", "601" },
        { Qt::Key_Left, Qt::ShiftModifier, "491", "601" },
        { Qt::Key_Up, Qt::ShiftModifier, "491", "591" },
        { Qt::Key_Up, {}, "491", "590" },
    };
    for (const auto& step : steps) {
        QTest::keyClick(canvas, Qt::Key(step.key), step.modifiers);
        QCOMPARE(box("Text6")->text(), QString(step.x));
        QCOMPARE(box("Text7")->text(), QString(step.y));
    }

    // Held by its edge and dragged: it moves by what the pointer moved.
    const QSize circle = canvas->scene().circleSize(canvas->newTownSize());
    const QPoint corner = circleRect({ 491, 590 }, circle).topLeft();
    const QPoint held = canvas->mapToCanvas(corner + QPoint(2, circle.height() / 2));
    map->findChild<QScrollArea*>()->ensureVisible(held.x(), held.y(), 80, 80);
    QTest::mousePress(canvas, Qt::LeftButton, {}, held);
    QTest::mouseMove(canvas, held + QPoint(20, 10));
    QTest::mouseMove(canvas, held + QPoint(37, -12));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, held + QPoint(37, -12));
    QCOMPARE(box("Text6")->text(), QString("528"));
    QCOMPARE(box("Text7")->text(), QString("578"));
}

void TestWorldMapWindow::typingRedrawsTheNewTown()
{
    WorldMapWindow* map = openMap();
    QVERIFY(map);
    WorldMapCanvas* canvas = map->canvas();
    QCOMPARE(canvas->newTownPos(), std::nullopt);
    QTest::keyClicks(box("Text6"), "250");
    QCOMPARE(canvas->newTownPos(), std::nullopt); // Y still empty
    QTest::keyClicks(box("Text7"), "75");
    QCOMPARE(canvas->newTownPos(), QPoint(250, 75));
    m_window->findChild<QComboBox*>("Combo4")->setCurrentText("large");
    QCOMPARE(canvas->newTownSize(), TownSize::Large);
    QTest::keyClick(box("Text6"), Qt::Key_Backspace);
    QCOMPARE(canvas->newTownPos(), QPoint(25, 75));
}

void TestWorldMapWindow::gameMapWithItsTowns()
{
    FixtureGame game;
    fixture::writeWorldMapGame(game);
    auto model = std::make_shared<const GameModel>(loadGame(game.path()));
    QVERIFY(model->isGame);
    QCOMPARE(model->areas.size(), qsizetype(3));

    WorldMapWindow* map = openMap();
    QVERIFY(map);
    QSignalSpy shown(map, &WorldMapWindow::sceneShown);
    map->setGame(model);
    QTRY_COMPARE_WITH_TIMEOUT(shown.size(), 1, 20000);
    WorldMapCanvas* canvas = map->canvas();
    const WorldMapScene& scene = canvas->scene();
    QVERIFY2(!scene.picture.isNull(), qPrintable(scene.reason));
    QCOMPARE(scene.mapSize, QSize(700, 600));
    QVERIFY(!map->findChild<QLabel*>("WorldMapReason")->isVisible());
    for (int size = 0; size < townSizes; ++size)
        QCOMPARE(scene.circleSizes[size], fixture::gameCircles[size]);
    QCOMPARE(scene.towns.size(), qsizetype(3));
    QCOMPARE(scene.towns[1].label, QString("Shady"));
    QCOMPARE(scene.towns[2].size, TownSize::Large);

    // The tiles in their places, the towns' circles tinted green.
    QCOMPARE(scene.picture.pixelIndex(10, 10), int(fixture::tileColours[0]));
    QCOMPARE(scene.picture.pixelIndex(690, 590), int(fixture::tileColours[3]));
    const QPoint arroyo = circleCentre({ 120, 110 }, fixture::gameCircles[0]);
    QCOMPARE(scene.picture.pixelIndex(arroyo), 2);

    // A click writes what puts the new town's circle under the pointer,
    // drawn in its own colour there.
    m_window->findChild<QComboBox*>("Combo4")->setCurrentText("Medium");
    const QPoint click(600, 120);
    clickMap(click);
    const QPoint expected = centredOn(click, fixture::gameCircles[1]);
    QCOMPARE(box("Text6")->text(), QString::number(expected.x()));
    QCOMPARE(box("Text7")->text(), QString::number(expected.y()));
    const QImage drawn = canvas->grab().toImage();
    QCOMPARE(drawn.pixel(canvas->mapToCanvas(click + QPoint(2, 4))), Skin::Colour::newTown);

    // On Shady's circle: the window names it.
    auto* status = map->findChild<QLabel*>("WorldMapStatus");
    QVERIFY(!status->text().contains("Shady"));
    clickMap(circleCentre({ 400, 350 }, fixture::gameCircles[1]) + QPoint(6, 0));
    QCOMPARE(canvas->overlapping().size(), qsizetype(1));
    QVERIFY2(status->text().contains("overlaps Shady"), qPrintable(status->text()));

    // Off this game's map (it ends at 700): the window says so.
    box("Text6")->setText("");
    QTest::keyClicks(box("Text6"), "720");
    QVERIFY2(status->text().contains("off the map"), qPrintable(status->text()));
}

void TestWorldMapWindow::damagedArtGivesTheGridAndASentence()
{
    FixtureGame game;
    fixture::writeWorldMapGame(game);
    game.write("data/art/intrface/WRLDMP02.FRM", QByteArray(70, '\x01'));
    WorldMapWindow* map = openMap();
    QVERIFY(map);
    QSignalSpy shown(map, &WorldMapWindow::sceneShown);
    map->setGame(std::make_shared<const GameModel>(loadGame(game.path())));
    QTRY_COMPARE_WITH_TIMEOUT(shown.size(), 1, 20000);
    const WorldMapScene& scene = map->canvas()->scene();
    QVERIFY(scene.picture.isNull());
    QCOMPARE(scene.mapSize, QSize(700, 600));
    // The circles were whole: their sizes are the game's.
    QVERIFY(scene.circlesKnown);
    auto* reason = map->findChild<QLabel*>("WorldMapReason");
    QVERIFY(reason->isVisible());
    QVERIFY2(reason->text().contains("WRLDMP02.FRM"), qPrintable(reason->text()));
}

void TestWorldMapWindow::closingChangesNothingElse()
{
    box("Text6")->setText("321");
    box("Text7")->setText("123");
    const CityEntry before = m_window->entry();
    WorldMapWindow* map = openMap();
    QVERIFY(map);
    QVERIFY(map->close());
    QVERIFY(!map->isVisible());
    QVERIFY(m_window->isVisible());
    const CityEntry after = m_window->entry();
    QCOMPARE(after.WorldX, before.WorldX);
    QCOMPARE(after.WorldY, before.WorldY);
    QCOMPARE(after.Size, before.Size);
    QCOMPARE(after.Label, before.Label);
}

QTEST_MAIN(TestWorldMapWindow)
#include "tst_worldmapwindow.moc"
