// The main window with the modder's game: found beside the program, chosen
// by a drop and remembered, read off the GUI thread and again after its
// files change; the next free numbers as placeholders, the game's code page
// and one line saying what was read. Without a game nothing changes.

#include "application.h"
#include "codepage.h"
#include "fixturegame.h"
#include "gamereader.h"
#include "mainwindow.h"
#include "pictures.h"
#include "privateruntimedir.h"
#include "skin.h"

#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTextDocumentFragment>

#include <memory>

using Build = FixtureGame::Build;
using Field = QString CityEntry::*;
// Registers the pointer-to-member type with the meta-type system, so the data table of
// marksJudgeTheGamesFiles can hold a CityEntry field as a column and QFETCH can read it back out.
Q_DECLARE_METATYPE(Field)

class TestGameWindow : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void withoutAGameNothingChanges();
    void findsTheGameItSitsIn_data();
    void findsTheGameItSitsIn();
    void speaksTheGamesCodePage();
    void aDropChoosesAndRemembers();
    void readsAgainWhenTheFilesChanged();
    void anUnreadableGameSaysWhy();
    void aMarkNamesTheGamesMap();
    void marksJudgeTheGamesFiles_data();
    void marksJudgeTheGamesFiles();

  private:
    // Builds a window whose first callable always answers false, which statusLightFromProbe in the
    // main window test shows to be the connection probe. Its second callable names the folder the
    // window takes as its program's own, so each test picks where the game is sought from. A
    // window that is not exposed only warns, so the test goes on and fails at its own checks
    // instead.
    std::unique_ptr<MainWindow> open(const QString& programDirectory)
    {
        auto window = std::make_unique<MainWindow>([] { return false; },
                                                   [programDirectory] { return programDirectory; });
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("window not exposed");
        return window;
    }
    // Waits for the reading in the background to end.
    static bool readingEnds(MainWindow& window)
    {
        // Polls for up to 20000 ms and gives false on timeout, so callers wrap it in QVERIFY. It
        // also returns at once when no reading is under way yet, which is why the checks after it
        // still poll with the QTRY_ macros.
        return QTest::qWaitFor([&] { return !window.gameReader()->isReading(); }, 20000);
    }
    template<typename T>
    static T* control(MainWindow& window, const char* name)
    {
        // Looks the widget up by object name and type and gives nullptr when there is none; unlike
        // the helper in the main window test it does not abort the run.
        return window.findChild<T*>(QLatin1String(name));
    }
    static QLineEdit* boxOf(MainWindow& w, QString CityEntry::*field)
    {
        // Walks the skin table for the row whose field is the given member pointer and fetches
        // that row's control by its name. A field shown in a drop-down list yields nullptr, since
        // findChild asks for a QLineEdit, and so does a field no row edits.
        for (const Skin::Control& row : Skin::controls())
            if (row.field == field)
                return control<QLineEdit>(w, row.name);
        return nullptr;
    }
    static QLineEdit* mapNumber(MainWindow& w) { return boxOf(w, &CityEntry::MapNumber); }
    static QLineEdit* areaNumber(MainWindow& w) { return boxOf(w, &CityEntry::AreaNumber); }
    static QLabel* gameLine(MainWindow& w) { return control<QLabel>(w, "GameLine"); }

    static void makeGame(FixtureGame& game, int maps, int areas)
    {
        // Writes empty archives first, then the maps list with the given count of maps, the city
        // list with the given count of areas and one message line: the files the reader takes its
        // counts and names from.
        game.writeEmptyArchives();
        game.write("data/data/maps.txt", FixtureGame::mapsTxt(maps));
        game.write("data/data/city.txt", FixtureGame::cityTxt(areas, 0, 0));
        game.write("data/text/english/game/map.msg", "{1500}{}{Area 00}\n");
    }

    // Made once for the test object and left empty, so a window started from it finds no game
    // beside it; tests that must start without a game open from here.
    QTemporaryDir elsewhere; // a program folder that is no game
};

void TestGameWindow::initTestCase()
{
    QVERIFY(usePrivateRuntimeDir());
    QStandardPaths::setTestModeEnabled(true); // the settings of a test of their own
    Platform::prepareApplication();
}

void TestGameWindow::init()
{
    // Clears the stored settings before each test, so a game chosen by a drop in an earlier test
    // or an earlier run is not found again; cleanup clears them once more so nothing is left
    // behind after the last test.
    QSettings(Skin::programName(), Skin::programName()).clear();
}

void TestGameWindow::cleanup()
{
    QSettings(Skin::programName(), Skin::programName()).clear();
}

void TestGameWindow::withoutAGameNothingChanges()
{
    auto window = open(elsewhere.path());
    QVERIFY(readingEnds(*window));
    QVERIFY(!window->gameReader()->model());
    QVERIFY(mapNumber(*window)->placeholderText().isEmpty());
    QVERIFY(areaNumber(*window)->placeholderText().isEmpty());
    QVERIFY(gameLine(*window)->text().isEmpty());
    QVERIFY(gameLine(*window)->toolTip().isEmpty());
    // With no game read, the window writes in the system's code page.
    QCOMPARE(window->codePage(), systemCodePage());
    // The title bar shows the background's own pixels where the line would be.
    const QRect line = Skin::find("GameLine").rect;
    // The grab holds the label as drawn over the background. Both images are cut from the same
    // rectangle at scale 1.0 and turned into RGB32, so they compare pixel for pixel; an empty
    // label that painted anything would differ.
    const QImage shown = window->grab(line).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage background = Platform::picture(QLatin1String(Skin::backgroundPicture), 1.0)
                                .toImage()
                                .copy(line)
                                .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, background);
}

void TestGameWindow::findsTheGameItSitsIn_data()
{
    // Each row gives the build as an int, the folder under the game the program starts from (empty
    // for the game folder itself) and the texts expected. With 150 maps and 49 areas written, the
    // map placeholder is 150 in both rows; the Build::Sfall row shows 49 for the area, the stock
    // row words instead of a number.
    QTest::addColumn<int>("build");
    QTest::addColumn<QString>("programFolder");
    QTest::addColumn<QString>("mapPlaceholder");
    QTest::addColumn<QString>("areaPlaceholder");
    QTest::addColumn<QString>("line");

    QTest::newRow("stock, in the game folder")
      << int(Build::Stock) << ""
      << "150"
      << "no new area"
      << "stock \u00b7 150 maps \u00b7 49 areas \u00b7 english 1252";
    QTest::newRow("sfall, in its tools folder")
      << int(Build::Sfall) << "tools"
      << "150"
      << "49"
      << "sfall \u00b7 150 maps \u00b7 49 areas \u00b7 english 1252";
}

void TestGameWindow::findsTheGameItSitsIn()
{
    QFETCH(int, build);
    QFETCH(QString, programFolder);
    QFETCH(QString, mapPlaceholder);
    QFETCH(QString, areaPlaceholder);
    QFETCH(QString, line);

    FixtureGame game{ Build(build) };
    makeGame(game, 150, 49);
    // Made for both rows; only the Build::Sfall row starts the program from it, showing the game
    // is also found from a folder inside it.
    game.mkdir("tools");
    auto window = open(game.path(programFolder));
    QVERIFY(readingEnds(*window));
    QTRY_VERIFY(window->gameReader()->model());
    QCOMPARE(mapNumber(*window)->placeholderText(), mapPlaceholder);
    QCOMPARE(areaNumber(*window)->placeholderText(), areaPlaceholder);
    QVERIFY(mapNumber(*window)->text().isEmpty()); // a placeholder is no value
    // Nor does the placeholder reach the entry the window builds from its boxes.
    QCOMPARE(window->entry().MapNumber, QString());
    QCOMPARE(gameLine(*window)->text(), line);
    // The tooltip names the whole game folder, written with the platform's separators.
    QVERIFY(gameLine(*window)->toolTip().contains(QDir::toNativeSeparators(game.path())));
}

void TestGameWindow::speaksTheGamesCodePage()
{
    FixtureGame game(Build::CommunityEdition);
    makeGame(game, 3, 49);
    // The game's own config sets the language, and the window's code page then follows it instead
    // of the system's.
    game.write("fallout2.cfg", "[system]\nlanguage=russian\n");
    auto window = open(game.path());
    QVERIFY(readingEnds(*window));
    QTRY_VERIFY(window->gameReader()->model());
    QCOMPARE(window->codePage(), 1251);
    QVERIFY2(gameLine(*window)->toolTip().contains("russian 1251"),
             qPrintable(gameLine(*window)->toolTip()));
}

void TestGameWindow::aDropChoosesAndRemembers()
{
    FixtureGame game(Build::Sfall);
    makeGame(game, 5, 49);
    {
        // Each block destroys its window at its closing brace, so the next block is a fresh start
        // with only the stored settings to go on. This one starts in the empty folder, so only the
        // drop can bring it the game.
        auto window = open(elsewhere.path());
        QMimeData mime;
        // The dropped URL is a file inside the game folder, not the folder itself, and the game is
        // still found from it.
        mime.setUrls({ QUrl::fromLocalFile(game.path("fallout2.exe")) });
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(window.get(), &enter);
        // The drag must be accepted on entering, as a window that refuses it would never be
        // offered the drop outside this test.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(window.get(), &drop);
        QVERIFY(readingEnds(*window));
        // Five maps give 005: the placeholder is padded to three digits.
        QTRY_COMPARE(mapNumber(*window)->placeholderText(), QString("005"));
    }
    {
        // The next start finds it again, from anywhere.
        auto window = open(elsewhere.path());
        QVERIFY(readingEnds(*window));
        QTRY_COMPARE(mapNumber(*window)->placeholderText(), QString("005"));
        // Ctrl+Shift+O forgets it: the window is as it is without a game.
        QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
        // Checked at once, without polling: forgetting takes effect within the key press itself.
        QVERIFY(mapNumber(*window)->placeholderText().isEmpty());
        QVERIFY(gameLine(*window)->text().isEmpty());
    }
    {
        // ... and stays forgotten at the next start, even inside the game.
        auto window = open(game.path());
        QVERIFY(readingEnds(*window));
        // Started inside the game, the window still reads none. So the forgetting is itself
        // stored, not only the dropped choice cleared, or the game beside the program would have
        // been found.
        QVERIFY(!window->gameReader()->model());
        QVERIFY(mapNumber(*window)->placeholderText().isEmpty());
    }
}

void TestGameWindow::readsAgainWhenTheFilesChanged()
{
    FixtureGame game(Build::Sfall);
    makeGame(game, 5, 49);
    auto window = open(game.path());
    QVERIFY(readingEnds(*window));
    QTRY_COMPARE(mapNumber(*window)->placeholderText(), QString("005"));
    // Kept so that a fresh read can be told apart by the model's address.
    const auto first = window->gameReader()->model();

    // Coming back to the window without a change reads nothing new.
    QEvent activation(QEvent::ActivationChange);
    // The activation event is sent by hand once the window is truly active, so the test does not
    // rest on when the platform delivers its own.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCoreApplication::sendEvent(window.get(), &activation);
    QVERIFY(readingEnds(*window));
    // The same model object: nothing was read again.
    QCOMPARE(window->gameReader()->model(), first);

    // Seven maps now. The file's time is then set 5 seconds ahead so it differs from the time seen
    // at the first read even where the file system keeps coarse times; setFileTime needs the file
    // open, hence the ReadWrite open.
    game.write("data/data/maps.txt", FixtureGame::mapsTxt(7));
    QFile touched(game.path("data/data/maps.txt"));
    QVERIFY(touched.open(QIODevice::ReadWrite));
    QVERIFY(touched.setFileTime(QDateTime::currentDateTime().addSecs(5),
                                QFileDevice::FileModificationTime));
    // The same event as before; this time the change is noticed and the game read again, giving
    // 007.
    QCoreApplication::sendEvent(window.get(), &activation);
    QVERIFY(readingEnds(*window));
    QTRY_COMPARE(mapNumber(*window)->placeholderText(), QString("007"));
}

void TestGameWindow::anUnreadableGameSaysWhy()
{
    FixtureGame game(Build::Stock);
    makeGame(game, 5, 49);
    game.mkdir("master.dat.tmp");
    // The archive is removed and a folder of the same name put in its place.
    QFile::remove(game.path("master.dat"));
    game.mkdir("master.dat"); // a broken install
    auto window = open(game.path());
    QVERIFY(readingEnds(*window));
    // A model is still made: the broken archive is reported as a problem rather than ending the
    // read.
    QTRY_VERIFY(window->gameReader()->model());
    // Too long for its place, the line gives up the counts but keeps the
    // code page the window writes in; the tooltip has all of it.
    const QString text = gameLine(*window)->text();
    // The line starts with the count of problems and the build and ends with the code page; what
    // lies between them is not checked.
    QVERIFY2(text.startsWith("1 problem \u00b7 stock \u00b7 ") && text.endsWith("english 1252"),
             qPrintable(text));
    QVERIFY(gameLine(*window)->toolTip().contains("1 problem \u00b7 stock \u00b7 5 maps"));
    QVERIFY(gameLine(*window)->toolTip().contains("master.dat is a folder, not an archive"));
    // With a problem the line takes the skin's differs colour.
    QCOMPARE(gameLine(*window)->palette().color(QPalette::WindowText),
             QColor(Skin::Colour::differs));
}

void TestGameWindow::aMarkNamesTheGamesMap()
{
    FixtureGame game(Build::Sfall);
    makeGame(game, 20, 49);
    QByteArray maps = FixtureGame::mapsTxt(20);
    // Map 015's lookup name is changed and the list written over the first one before the window
    // opens, so the name the tooltip shows must come from the file as read.
    maps.replace("lookup_name=Map 015", "lookup_name=Vault City Courtyard");
    game.write("data/data/maps.txt", maps);
    auto window = open(game.path());
    QVERIFY(readingEnds(*window));
    QTRY_COMPARE(mapNumber(*window)->placeholderText(), QString("020"));
    QLineEdit* box = mapNumber(*window);
    box->setFocus();
    // Typing a number the game already uses makes the box's tooltip name that map; polled, as the
    // tooltip may change after the keys have gone in.
    QTest::keyClicks(box, "015");
    QTRY_VERIFY2(box->toolTip().contains("Vault City Courtyard"), qPrintable(box->toolTip()));
}

// What the marks say comes from the game read: its map files, the maps
// using them, its areas' names and its world map's size.
void TestGameWindow::marksJudgeTheGamesFiles_data()
{
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("said"); // empty: no mark
    // The rows for the map file box share this field.
    const Field file = &CityEntry::MapFile;
    // NEWMAP matches newmap.map, written in lower case, so files are looked up without regard to
    // case.
    QTest::newRow("a map file the game holds") << file << "NEWMAP" << QString();
    QTest::newRow("a map file it lacks")
      << file << "nosuch"
      << R"(None of this game's folders and archives holds maps\nosuch.map)";
    // Map003 matches MAP003.MAP, which map 3 uses, and the mark names the file in lower case.
    QTest::newRow("another map's file")
      << file << "Map003"
      << R"(In this game Map 003 ("Map 003") uses the map file map003.map already)";
    // With 49 areas the next one is 49, so 50 lies past it.
    QTest::newRow("an area past the next") << Field(&CityEntry::AreaNumber) << "50"
                                           << "never reads Area 50";
    // A width of 700 pixels allows x from 0 to 699: 699 is on the map, 700 is off it.
    QTest::newRow("on this game's map") << Field(&CityEntry::WorldX) << "699" << QString();
    QTest::newRow("off this game's map") << Field(&CityEntry::WorldX) << "700"
                                         << "this game's world map is 700 x 600 pixels";
}

void TestGameWindow::marksJudgeTheGamesFiles()
{
    QFETCH(Field, field);
    QFETCH(QString, typed);
    QFETCH(QString, said);

    FixtureGame game(Build::Sfall);
    makeGame(game, 5, 49);
    // Writes MAP000.MAP to MAP004.MAP, in upper case, one for each of the 5 maps.
    for (int map = 0; map < 5; ++map)
        game.write(QStringLiteral("data/maps/MAP%1.MAP").arg(map, 3, 10, QLatin1Char('0')), "map");
    game.write("data/maps/newmap.map", "map");
    // 2 tiles to a row, 4 tiles: 700 x 600 pixels.
    game.write("data/data/worldmap.txt",
               "[Tile Data]\nnum_horizontal_tiles=2\n[Tile 0]\nart_idx=1\n[Tile 1]\nart_idx=2\n"
               "[Tile 2]\nart_idx=3\n[Tile 3]\nart_idx=4\n");
    auto window = open(game.path());
    QVERIFY(readingEnds(*window));
    QTRY_COMPARE(mapNumber(*window)->placeholderText(), QString("005"));
    QLineEdit* edit = boxOf(*window, field);
    QVERIFY(edit);
    // The tooltip from before typing is kept, as a box may carry one of its own; the rows with no
    // mark must leave it as it was.
    const QString unmarked = edit->toolTip();
    edit->setFocus();
    // Selecting all makes the typed text replace whatever the box opened with.
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    // The box took every key, so the mark is judged on exactly the typed text.
    QCOMPARE(edit->text(), typed);
    // The box is judged on each keystroke.
    if (said.isEmpty())
        QCOMPARE(edit->toolTip(), unmarked);
    else
        QVERIFY2(QTextDocumentFragment::fromHtml(edit->toolTip()).toPlainText().contains(said),
                 qPrintable(edit->toolTip()));
}

QTEST_MAIN(TestGameWindow)
#include "tst_gamewindow.moc"
