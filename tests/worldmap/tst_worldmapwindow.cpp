// The world-map window opened from the main window, driven through real mouse
// and keyboard events on the offscreen platform: a click writes WORLDMAP X and
// Y, the arrow keys and a drag move the new town, and without a game the
// grid shows and the position is judged against the unmodded map. Towns say
// how many maps they have; a map whose area NUMBER the game has joins that
// town. The window opens wholly on the screen wherever the main window is
// (the test runs on a 1280 x 800 offscreen screen, see CMakeLists.txt).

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
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

#include <memory>

namespace {

// X and Y that centre a circle of `circle` on map pixel `click`, as the
// game places circles: top-left corner at (X - 22, Y - 21).
QPoint centredOn(QPoint click, QSize circle)
{
    return { click.x() + 22 - circle.width() / 2, click.y() + 21 - circle.height() / 2 };
}

// The world-map game with maps 000 to 006 tied to its towns by entrances:
// Arroyo has map 000; Shady maps 001 to 003; Hub names 004, 001 and 005,
// and 006 after a gap. Map 001 belongs to Shady, the lower area, though Hub
// comes first in the file; 006 belongs to no town, as the loader never
// reaches the entrance past the gap. `shadyExtra` adds one more entrance to
// Shady, as ADD TO GAME appends it.
void writeTownsOfSeveralMaps(FixtureGame& game, const QByteArray& shadyExtra = {})
{
    fixture::writeWorldMapGame(game);
    const QByteArray city = "[Area 02]\narea_name=Hub\nworld_pos=440,380\nstart_state=On\n"
                            "size=Large\ntownmap_art_idx=-1\n"
                            "entrance_0=On,1,1,Map 004,-1,-1,0\n"
                            "entrance_1=Off,-1,-1,Map 001,-1,-1,0\n"
                            "entrance_2=Off,-1,-1,Map 005,-1,-1,0\n"
                            "entrance_4=Off,-1,-1,Map 006,-1,-1,0\n\n"
                            "[Area 00]\narea_name=Arroyo\nworld_pos=120,110\nstart_state=On\n"
                            "size=Small\ntownmap_art_idx=-1\n"
                            "entrance_0=On,1,1,Map 000,-1,-1,0\n\n"
                            "[Area 01]\narea_name=Shady\nworld_pos=400,350\nstart_state=On\n"
                            "size=Medium\ntownmap_art_idx=-1\n"
                            "entrance_0=On,1,1,Map 001,-1,-1,0\n"
                            "entrance_1=Off,-1,-1,Map 002,-1,-1,0\n"
                            "entrance_2=Off,-1,-1, map 003,-1,-1,0\n" +
                            shadyExtra + "\n";
    game.write("data/data/city.txt", city);
    game.write("data/data/maps.txt", FixtureGame::mapsTxt(7));
}

QList<int> numbersOf(const SceneTown& town)
{
    QList<int> numbers;
    for (const SceneMap& map : town.maps)
        numbers << map.number;
    return numbers;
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
    void opensWhollyOnTheScreen_data();
    void opensWhollyOnTheScreen();
    void withoutAGameTheGridShowsAndAClickWritesXY();
    void arrowKeysAndDragMoveTheNewTown();
    void typingRedrawsTheNewTown();
    void gameMapWithItsTowns();
    void damagedArtGivesTheGridAndASentence();
    void townsCountTheirMaps();
    void aMapJoiningATownMarksItAndPlacesNothing_data();
    void aMapJoiningATownMarksItAndPlacesNothing();
    void afterTheAddTheTownCountsTheMapOnce();
    void closingChangesNothingElse();

  private:
    QLineEdit* box(const char* name) const { return m_window->findChild<QLineEdit*>(name); }
    WorldMapWindow* openMap();
    WorldMapWindow* openMapOf(const FixtureGame& game);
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

// Opens the map and shows `game` in it.
WorldMapWindow* TestWorldMapWindow::openMapOf(const FixtureGame& game)
{
    WorldMapWindow* map = openMap();
    if (!map)
        return nullptr;
    QSignalSpy shown(map, &WorldMapWindow::sceneShown);
    map->setGame(std::make_shared<const GameModel>(loadGame(game.path())));
    if (!QTest::qWaitFor([&] { return shown.size() == 1; }, 20000))
        return nullptr;
    // The line on the reading goes: let the layout move the map up first.
    QCoreApplication::processEvents();
    return map;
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

enum class Side
{
    Right,
    Left,
    Over // room on neither side: over the main window
};

// Where the main window stands, as offsets from the screen's free area: its
// left or right edge, top or bottom edge, or its middle.
void TestWorldMapWindow::opensWhollyOnTheScreen_data()
{
    QTest::addColumn<QString>("across");
    QTest::addColumn<QString>("down");
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("sameTop");

    QTest::newRow("room on the right") << "left+40"
                                       << "top+40" << int(Side::Right) << true;
    QTest::newRow("at the right edge") << "right"
                                       << "top+40" << int(Side::Left) << true;
    QTest::newRow("half off on the right") << "right+200"
                                           << "top+40" << int(Side::Left) << true;
    QTest::newRow("in the middle") << "middle"
                                   << "top+40" << int(Side::Over) << true;
    QTest::newRow("at the bottom") << "left+40"
                                   << "bottom" << int(Side::Right) << false;
    QTest::newRow("bottom right corner") << "right"
                                         << "bottom" << int(Side::Left) << false;
    QTest::newRow("above the top left") << "left-100"
                                        << "top-60" << int(Side::Right) << false;
}

void TestWorldMapWindow::opensWhollyOnTheScreen()
{
    QFETCH(QString, across);
    QFETCH(QString, down);
    QFETCH(int, side);
    QFETCH(bool, sameTop);

    const QRect free = m_window->screen()->availableGeometry();
    const QSize main = m_window->frameGeometry().size();
    // The screen this test runs on is wide enough for both windows side by
    // side, but not for the main window in its middle and one beside it.
    QVERIFY2(free.width() >= main.width() + 8 + Skin::worldMapSize.width() + 60,
             "the screen is too small for this test");
    const auto at = [](const QString& where, int low, int high, int size) {
        const int offset = where.contains(u'+')   ? where.section(u'+', 1).toInt()
                           : where.contains(u'-') ? -where.section(u'-', 1).toInt()
                                                  : 0;
        if (where.startsWith(QLatin1String("left")) || where.startsWith(QLatin1String("top")))
            return low + offset;
        if (where.startsWith(QLatin1String("middle")))
            return (low + high + 1 - size) / 2;
        return high + 1 - size + offset;
    };
    m_window->move(at(across, free.left(), free.right(), main.width()),
                   at(down, free.top(), free.bottom(), main.height()));
    QApplication::processEvents();

    WorldMapWindow* map = openMap();
    QVERIFY(map);
    // Its frame is known only once it is shown; then it is placed again.
    QTRY_VERIFY2(free.contains(map->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                              .arg(map->frameGeometry().x())
                              .arg(map->frameGeometry().y())
                              .arg(map->frameGeometry().width())
                              .arg(map->frameGeometry().height())));
    const QRect mine = map->frameGeometry();
    const QRect theirs = m_window->frameGeometry();
    switch (Side(side)) {
        case Side::Right:
            QVERIFY(mine.left() > theirs.right());
            break;
        case Side::Left:
            QVERIFY(mine.right() < theirs.left());
            break;
        case Side::Over:
            QVERIFY(mine.intersects(theirs));
            // Against the screen's edge on the side with more room.
            QVERIFY(mine.right() == free.right() || mine.left() == free.left());
            break;
    }
    if (sameTop)
        QCOMPARE(mine.top(), theirs.top());
    // The window keeps its size: this screen has room for it.
    QCOMPARE(map->size(), Skin::worldMapSize);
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

void TestWorldMapWindow::townsCountTheirMaps()
{
    FixtureGame game;
    writeTownsOfSeveralMaps(game);
    const auto scene = makeWorldMapScene(std::make_shared<const GameModel>(loadGame(game.path())));
    QCOMPARE(scene->towns.size(), qsizetype(3));
    const struct
    {
        const char* label;
        QList<int> maps;
    } towns[] = {
        { "Arroyo", { 0 } },
        { "Shady", { 1, 2, 3 } },
        { "Hub", { 4, 5 } },
    };
    for (int area = 0; area < 3; ++area) {
        QCOMPARE(scene->towns[area].label, QString(towns[area].label));
        QCOMPARE(numbersOf(scene->towns[area]), towns[area].maps);
    }
    QCOMPARE(scene->towns[1].maps[2].lookupName, QString("Map 003"));

    // In the window: the title beside the circle, the tooltip and the
    // status line on hovering say the count and name the maps.
    WorldMapWindow* map = openMapOf(game);
    QVERIFY(map);
    WorldMapCanvas* canvas = map->canvas();
    const QList<SceneTown>& shown = canvas->scene().towns;
    QCOMPARE(canvas->townTitle(shown[0]), QString("Arroyo"));
    QCOMPARE(canvas->townTitle(shown[1]), QString("Shady · 3 maps"));
    QCOMPARE(canvas->townTitle(shown[2]), QString("Hub · 2 maps"));

    // A pixel near the edge of Shady's circle, inside its disk.
    const QPoint arroyo = circleCentre({ 120, 110 }, fixture::gameCircles[0]);
    const QPoint shady =
      circleRect({ 400, 350 }, fixture::gameCircles[1]).topLeft() + QPoint(4, 14);
    QCOMPARE(canvas->townAt(arroyo), &shown[0]);
    QCOMPARE(canvas->townAt(shady), &shown[1]);
    QCOMPARE(canvas->townAt(QPoint(10, 500)), nullptr);

    const QPoint at = canvas->mapToCanvas(shady);
    map->findChild<QScrollArea*>()->ensureVisible(at.x(), at.y());
    QTest::mouseMove(canvas, at);
    auto* status = map->findChild<QLabel*>("WorldMapStatus");
    QTRY_VERIFY2(status->text().contains("Shady · 3 maps: Map 001, Map 002 and Map 003"),
                 qPrintable(status->text()));

    QHelpEvent help(QEvent::ToolTip, at, canvas->mapToGlobal(at));
    QApplication::sendEvent(canvas, &help);
    // The tooltip as it reads: the game's text is put in as text, not markup.
    const auto tipText = [] {
        QTextDocument shown;
        shown.setHtml(QToolTip::text());
        return shown.toPlainText();
    };
    QTRY_COMPARE(tipText(), QString("Shady · 3 maps\n001 Map 001\n002 Map 002\n003 Map 003"));
}

void TestWorldMapWindow::aMapJoiningATownMarksItAndPlacesNothing_data()
{
    QTest::addColumn<QString>("areaNumber");
    QTest::addColumn<int>("joined"); // the area; -1 for a town of its own
    QTest::addColumn<QString>("title");

    QTest::newRow("Shady") << "01" << 1 << "Shady · 4 maps";
    QTest::newRow("Arroyo, a blank after") << "00 " << 0 << "Arroyo · 2 maps";
    // "[Area 00 ; joins" is no header the game reads.
    QTest::newRow("cut by a comment") << "00 ; joins" << -1 << "";
    QTest::newRow("the next free area") << "03" << -1 << "";
    QTest::newRow("not in the form the game reads") << "1" << -1 << "";
    QTest::newRow("no area number") << "" << -1 << "";
}

void TestWorldMapWindow::aMapJoiningATownMarksItAndPlacesNothing()
{
    QFETCH(QString, areaNumber);
    QFETCH(int, joined);
    QFETCH(QString, title);

    FixtureGame game;
    writeTownsOfSeveralMaps(game);
    box("Text6")->setText("600");
    box("Text7")->setText("120");
    box("Text3")->setText("New Cellar");
    box("Text4")->setText(areaNumber);
    WorldMapWindow* map = openMapOf(game);
    QVERIFY(map);
    WorldMapCanvas* canvas = map->canvas();
    auto* status = map->findChild<QLabel*>("WorldMapStatus");

    // Off the cross on the new town's centre.
    const QPoint newCentre = circleCentre({ 600, 120 }, fixture::gameCircles[0]) + QPoint(2, 4);
    const QImage drawn = canvas->grab().toImage();
    const bool newCircleDrawn =
      drawn.pixel(canvas->mapToCanvas(newCentre)) == Skin::Colour::newTown;
    if (joined < 0) {
        QCOMPARE(canvas->joinedTown(), nullptr);
        QVERIFY(newCircleDrawn);
        QVERIFY2(!status->text().contains("joins"), qPrintable(status->text()));
        QVERIFY(canvas->accessibleDescription().isEmpty());
        // A click still places the new town.
        clickMap({ 300, 500 });
        QCOMPARE(box("Text7")->text(),
                 QString::number(centredOn({ 300, 500 }, fixture::gameCircles[0]).y()));
        return;
    }

    const SceneTown* town = canvas->joinedTown();
    QVERIFY(town);
    QCOMPARE(town->area, joined);
    QVERIFY(!newCircleDrawn);
    // The joined town's circle in the new town's colour, the map counted in
    // and named as the new one.
    const QPoint townCentre = circleCentre(town->worldPos, canvas->scene().circleSize(town->size));
    QCOMPARE(drawn.pixel(canvas->mapToCanvas(townCentre)), Skin::Colour::newTown);
    QCOMPARE(canvas->townTitle(*town), title);
    QVERIFY(canvas->townMapList(*town).endsWith("\nNew Cellar (new)"));
    QVERIFY2(status->text().contains("the map joins " + title), qPrintable(status->text()));
    QVERIFY(canvas->accessibleDescription().contains(title));
    // The other towns are as they were.
    for (const SceneTown& other : canvas->scene().towns)
        if (other.area != joined)
            QCOMPARE(canvas->mapCount(other), int(other.maps.size()));

    // Hovering it lists its maps, the new one last.
    const QPoint townAt = canvas->mapToCanvas(townCentre);
    map->findChild<QScrollArea*>()->ensureVisible(townAt.x(), townAt.y());
    QTest::mouseMove(canvas, townAt);
    QTRY_VERIFY2(status->text().contains(title + ": ") &&
                   status->text().contains(" and New Cellar (new)"),
                 qPrintable(status->text()));

    // Neither a click, a drag nor the arrow keys move anything.
    clickMap({ 300, 500 });
    clickMap(townCentre);
    canvas->setFocus();
    QTest::keyClick(canvas, Qt::Key_Right);
    QTest::mousePress(canvas, Qt::LeftButton, {}, canvas->mapToCanvas(townCentre));
    QTest::mouseMove(canvas, canvas->mapToCanvas(townCentre + QPoint(30, 30)));
    QTest::mouseRelease(
      canvas, Qt::LeftButton, {}, canvas->mapToCanvas(townCentre + QPoint(30, 30)));
    QCOMPARE(box("Text6")->text(), QString("600"));
    QCOMPARE(box("Text7")->text(), QString("120"));
    QCOMPARE(town->worldPos, fixture::gameTowns[joined].worldPos);

    // Another area number: the new town is its own again.
    box("Text4")->setText("03");
    QCOMPARE(canvas->joinedTown(), nullptr);
    QCOMPARE(canvas->grab().toImage().pixel(canvas->mapToCanvas(newCentre)), Skin::Colour::newTown);
    QVERIFY(!status->text().contains("joins"));

    // Scrolled far from Arroyo, an area NUMBER joining it brings it into view.
    auto* area = map->findChild<QScrollArea*>();
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    const QPoint arroyo = canvas->mapToCanvas(circleCentre({ 120, 110 }, fixture::gameCircles[0]));
    QVERIFY(!canvas->visibleRegion().contains(arroyo));
    box("Text4")->setText("00");
    QVERIFY(canvas->visibleRegion().contains(arroyo));
}

void TestWorldMapWindow::afterTheAddTheTownCountsTheMapOnce()
{
    // The game read again after ADD TO GAME: Shady has the new map's
    // entrance, while the boxes still name area 01 and the map.
    FixtureGame game;
    writeTownsOfSeveralMaps(game, "entrance_3=Off,-1,-1,Map 006,-1,-1,0\n");
    box("Text3")->setText("map 006 ");
    box("Text4")->setText("01");
    WorldMapWindow* map = openMapOf(game);
    QVERIFY(map);
    WorldMapCanvas* canvas = map->canvas();
    const SceneTown* town = canvas->joinedTown();
    QVERIFY(town);
    QCOMPARE(numbersOf(*town), QList<int>({ 1, 2, 3, 6 }));
    QVERIFY(!canvas->joinAddsMap());
    QCOMPARE(canvas->townTitle(*town), QString("Shady · 4 maps"));
    QVERIFY(!canvas->townMapList(*town).contains("(new)"));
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
