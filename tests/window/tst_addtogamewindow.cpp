// ADD TO GAME in the window: enabled only with a game, a refusal that names
// the boxes the game fails on or says why no copy can be written, a Yes/No
// question naming what goes where (No writes nothing), the game read again
// after an add, the undo with its own question and its refusal after an
// edit, and an interrupted add taken back before the game is read. What only
// ADD TO GAME writes: the level names' box and, for a map joining a town the
// game has, the town's values in the marker's boxes and the join line.

#include "addtogame.h"
#include "announcer.h"
#include "application.h"
#include "fixturegame.h"
#include "gamereader.h"
#include "mainwindow.h"
#include "picturebutton.h"
#include "privateruntimedir.h"
#include "skin.h"
#include "workedexample.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>

#include <memory>

namespace {

// Answers the message boxes the code under test opens, one answer each in
// order, and keeps their texts and icons. A box blocks in its own event
// loop, so the answers come from a timer that runs inside it.
class Answers : public QObject
{
  public:
    explicit Answers(QList<QMessageBox::StandardButton> answers)
      : m_answers(std::move(answers))
    {
        connect(&m_timer, &QTimer::timeout, this, &Answers::poll);
        m_timer.start(10);
    }
    QStringList texts;
    QList<QMessageBox::Icon> icons;

  private:
    void poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == m_last)
            return;
        m_last = box;
        texts.append(box->text());
        icons.append(box->icon());
        const QMessageBox::StandardButton answer =
          m_answers.isEmpty() ? QMessageBox::NoButton : m_answers.takeFirst();
        if (QAbstractButton* button = box->button(answer))
            button->click();
        else
            box->reject();
    }
    QList<QMessageBox::StandardButton> m_answers;
    QPointer<QMessageBox> m_last;
    QTimer m_timer;
};

const QByteArray mapsInGame = FixtureGame::mapsTxt(150);
const QByteArray cityInGame = FixtureGame::cityTxt(50);
const QByteArray msgInGame = "{1500}{}{Area 00}\n";

// Where the copies the sfall game reads first go: its data folder.
const char* const looseCopies[] = { "data/data/maps.txt",
                                    "data/data/city.txt",
                                    "data/text/english/game/map.msg" };

} // namespace

class TestAddToGameWindow : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void waitsForAGame();
    void refusesWritingNothing_data();
    void refusesWritingNothing();
    void noWritesNothing_data();
    void noWritesNothing();
    void yesAddsAndReadsTheGameAgain();
    void aLooseCopyPutThereAfterTheReadingTakesTheAdd();
    void undoPutsTheFilesBack();
    void undoAfterAnEditIsRefused();
    void anInterruptedAddIsTakenBackBeforeTheGameIsRead();
    void levelNamesWaitForAGame();
    void levelNamesOfferTheDefaults_data();
    void levelNamesOfferTheDefaults();
    void aMapJoiningATownShowsTheTown_data();
    void aMapJoiningATownShowsTheTown();
    void theTownJustAddedIsOneKeyAway();

  private:
    // An sfall game with maps.txt, city.txt and map.msg only in master.dat,
    // with the program in its tools folder.
    void makeGame(FixtureGame::Build build = FixtureGame::Build::Sfall)
    {
        m_game = std::make_unique<FixtureGame>(build);
        DatWriter master;
        master.add("data\\city.txt", cityInGame);
        master.add("data\\maps.txt", mapsInGame);
        master.add("maps\\newmap.map", QByteArray(64, '\0'));
        master.add("text\\english\\game\\map.msg", msgInGame);
        m_game->writeDat("master.dat", master);
        m_game->writeDat("critter.dat", DatWriter());
        m_game->mkdir("tools");
    }
    std::unique_ptr<MainWindow> open(const QString& programDirectory = {})
    {
        const QString program =
          programDirectory.isEmpty() ? m_game->path("tools") : programDirectory;
        auto window =
          std::make_unique<MainWindow>([] { return false; }, [program] { return program; });
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("window not exposed");
        return window;
    }
    static bool gameRead(MainWindow& window)
    {
        return QTest::qWaitFor(
          [&] { return window.gameReader()->model() && !window.gameReader()->isReading(); }, 20000);
    }
    static void type(MainWindow& window, const CityEntry& entry)
    {
        for (const Skin::Control& row : Skin::controls()) {
            if (!row.field)
                continue;
            QWidget* box = window.findChild<QWidget*>(QLatin1String(row.name));
            if (auto* edit = qobject_cast<QLineEdit*>(box))
                edit->setText(entry.*row.field);
            else if (auto* combo = qobject_cast<QComboBox*>(box))
                combo->setCurrentText(entry.*row.field);
        }
    }
    static QLineEdit* mapNumber(MainWindow& window)
    {
        for (const Skin::Control& row : Skin::controls())
            if (row.field == &CityEntry::MapNumber)
                return window.findChild<QLineEdit*>(QLatin1String(row.name));
        return nullptr;
    }
    static QLineEdit* box(MainWindow& window, QString CityEntry::*field)
    {
        for (const Skin::Control& row : Skin::controls())
            if (row.field == field)
                return window.findChild<QLineEdit*>(QLatin1String(row.name));
        return nullptr;
    }
    static QComboBox* list(MainWindow& window, QString CityEntry::*field)
    {
        for (const Skin::Control& row : Skin::controls())
            if (row.field == field)
                return window.findChild<QComboBox*>(QLatin1String(row.name));
        return nullptr;
    }
    static QString joinLine(MainWindow& window)
    {
        // The whole sentence, as the tooltip shows it.
        return QTextDocumentFragment::fromHtml(
                 window.findChild<QLabel*>(QStringLiteral("JoinLine"))->toolTip())
          .toPlainText();
    }
    // The Right arrow pressed in an emptied box.
    static void takeSuggestion(QLineEdit* box)
    {
        box->setFocus();
        box->clear();
        QTest::keyClick(box, Qt::Key_Right);
    }
    static PictureButton* button(MainWindow& window)
    {
        return window.findChild<PictureButton*>(QStringLiteral("AddToGame"));
    }
    // Adds the worked example, answering Yes.
    void addWorkedExample(MainWindow& window)
    {
        type(window, workedExample());
        Answers answers({ QMessageBox::Yes, QMessageBox::Ok });
        button(window)->click();
        QCOMPARE(answers.texts.size(), 2);
        QVERIFY(QFile::exists(file(0)));
        // The shortcut reaches the window once it is active again after the box.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    QString file(int i) const { return m_game->path(QLatin1String(looseCopies[i])); }
    static QByteArray bytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Every file below the game's folder with its bytes.
    QMap<QString, QByteArray> everyFile() const
    {
        QMap<QString, QByteArray> files;
        QDirIterator it(m_game->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            files.insert(QDir(m_game->path()).relativeFilePath(path), bytes(path));
        }
        return files;
    }

    std::unique_ptr<FixtureGame> m_game;
};

void TestAddToGameWindow::initTestCase()
{
    QVERIFY(usePrivateRuntimeDir());
    QStandardPaths::setTestModeEnabled(true);
    Platform::prepareApplication();
}

void TestAddToGameWindow::init()
{
    QSettings(Skin::programName(), Skin::programName()).clear();
    makeGame();
}

void TestAddToGameWindow::cleanup()
{
    QSettings(Skin::programName(), Skin::programName()).clear();
    m_game.reset();
}

void TestAddToGameWindow::waitsForAGame()
{
    {
        QTemporaryDir elsewhere; // a program folder that is no game
        auto window = open(elsewhere.path());
        QVERIFY(QTest::qWaitFor([&] { return !window->gameReader()->isReading(); }, 20000));
        PictureButton* addToGame = button(*window);
        QVERIFY(!addToGame->isEnabled());
        QCOMPARE(addToGame->currentPicture(), QStringLiteral("button_addtogame_disabled"));
        // Neither a click nor either shortcut reaches it, and no box opens.
        QSignalSpy clicked(addToGame, &QAbstractButton::clicked);
        Answers answers({});
        QTest::mouseClick(addToGame, Qt::LeftButton, {}, addToGame->rect().center());
        QCOMPARE(addToGame->currentPicture(), QStringLiteral("button_addtogame_disabled"));
        for (Qt::Key key : { Qt::Key_Enter, Qt::Key_Return })
            QTest::keyClick(window.get(), key, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::qWait(300); // past a shortcut's animated click
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(answers.texts, QStringList());
    }
    auto window = open();
    QVERIFY(gameRead(*window));
    QVERIFY(button(*window)->isEnabled());
    QCOMPARE(button(*window)->currentPicture(), QStringLiteral("button_addtogame_normal"));
    QCOMPARE(button(*window)->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Enter));
    // Forgetting the game disables it again.
    QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(!button(*window)->isEnabled());
}

void TestAddToGameWindow::refusesWritingNothing_data()
{
    QTest::addColumn<bool>("patchedCommunityEdition");
    QTest::addColumn<QString>("mapNumber");
    QTest::addColumn<QString>("mapFile");
    QTest::addColumn<QString>("areaNumber");
    QTest::addColumn<QStringList>("named");

    QTest::newRow("a map number and a map file the game fails on")
      << false << "15"
      << "averyverylongname" // a name longer than the game opens
      << "50" << QStringList{ "2 boxes: NUMBER (MAP), MAP FILE", "no place for an entry" };
    // Its fixed 49 areas take no new one: the entry reuses the last.
    QTest::newRow("Community Edition reading city.txt from patch000.dat")
      << true << "150"
      << "newmap"
      << "48"
      << QStringList{ "Community Edition", "patch000.dat", "data\\city.txt", "archive tool" };
}

void TestAddToGameWindow::refusesWritingNothing()
{
    QFETCH(bool, patchedCommunityEdition);
    QFETCH(QString, mapNumber);
    QFETCH(QString, mapFile);
    QFETCH(QString, areaNumber);
    QFETCH(QStringList, named);
    if (patchedCommunityEdition) {
        makeGame(FixtureGame::Build::CommunityEdition);
        DatWriter patch;
        patch.add("data\\city.txt", FixtureGame::cityTxt(49));
        m_game->writeDat("patch000.dat", patch);
    }
    const QMap<QString, QByteArray> before = everyFile();

    auto window = open();
    QVERIFY(gameRead(*window));
    CityEntry entry = workedExample();
    entry.MapNumber = mapNumber;
    entry.MapFile = mapFile;
    entry.AreaNumber = areaNumber;
    type(*window, entry);
    Answers answers({ QMessageBox::Ok });
    button(*window)->click();
    QCOMPARE(answers.texts.size(), 1);
    QCOMPARE(answers.icons.first(), QMessageBox::Warning);
    QVERIFY2(answers.texts.first().startsWith("Nothing was added to the game"),
             qPrintable(answers.texts.first()));
    for (const QString& part : named)
        QVERIFY2(answers.texts.first().contains(part),
                 qPrintable(answers.texts.first() + "\nlacks: " + part));
    QCOMPARE(everyFile(), before);
}

void TestAddToGameWindow::noWritesNothing_data()
{
    QTest::addColumn<bool>("linked");       // maps.txt a link, critters read from outside
    QTest::addColumn<QStringList>("named"); // in the question; <outside>: that folder

    const QString copiedOut = QStringLiteral(", copied out of master.dat first");
    QTest::newRow("the game as read")
      << false
      << QStringList{
             QStringLiteral("map 150 \u201CNew Map\u201D (newmap)"),
             QStringLiteral("area 50 \u201CNew Town\u201D"),
             QStringLiteral("label 1550"),
             QDir::toNativeSeparators("data/data/maps.txt") + copiedOut,
             QDir::toNativeSeparators("data/data/city.txt") + copiedOut,
             QDir::toNativeSeparators("data/text/english/game/map.msg") + copiedOut,
             QStringLiteral("undo (") +
               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z).toString(QKeySequence::NativeText)
         };
    QTest::newRow("a link and a folder outside")
      << true
      << QStringList{ QDir::toNativeSeparators(
                        "data/data/maps.txt (a link to data/data/maps-mod.txt)"),
                      QStringLiteral("also reads files from outside its folder"),
                      QStringLiteral("<outside>") };
}

void TestAddToGameWindow::noWritesNothing()
{
    QFETCH(bool, linked);
    QFETCH(QStringList, named);

    QTemporaryDir outside;
    if (linked) {
        m_game->write("data/data/maps-mod.txt", mapsInGame);
        QVERIFY(QFile::link(m_game->path("data/data/maps-mod.txt"), file(0)));
        m_game->write(
          "fallout2.cfg",
          QStringLiteral("[system]\r\ncritter_patches=%1\r\n").arg(outside.path()).toUtf8());
        named.replaceInStrings(
          "<outside>", QDir::toNativeSeparators(QFileInfo(outside.path()).canonicalFilePath()));
    }
    const QMap<QString, QByteArray> before = everyFile();
    auto window = open();
    QVERIFY(gameRead(*window));
    type(*window, workedExample());
    Answers answers({ QMessageBox::No });
    QTest::keyClick(window.get(), Qt::Key_Enter, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(answers.texts.size(), 1);
    QCOMPARE(answers.icons.first(), QMessageBox::Question);
    const QString question = answers.texts.first();
    for (const QString& part : std::as_const(named))
        QVERIFY2(question.contains(part), qPrintable(question + "\nlacks: " + part));
    QCOMPARE(everyFile(), before);
}

void TestAddToGameWindow::yesAddsAndReadsTheGameAgain()
{
    auto window = open();
    QVERIFY(gameRead(*window));
    QCOMPARE(mapNumber(*window)->placeholderText(), QStringLiteral("150"));
    CityEntry entry = workedExample();
    entry.LookupName = "Kestrel Hill Town Square"; // longer than the game reads
    type(*window, entry);
    Answers answers({ QMessageBox::Yes, QMessageBox::Ok });
    QTest::keyClick(window.get(), Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(answers.texts.size(), 2);
    // The add says it is done, where the backups are and how to undo it.
    QCOMPARE(answers.icons[1], QMessageBox::Information);
    QVERIFY2(answers.texts[1].contains("was added to the game") &&
               answers.texts[1].contains("kestrelmark-backups") &&
               answers.texts[1].contains("Ctrl+Shift+Z"),
             qPrintable(answers.texts[1]));
    // A finding where the game reads the text otherwise is listed, and does
    // not stop the add.
    QVERIFY2(answers.texts.first().contains("otherwise than typed"),
             qPrintable(answers.texts.first()));

    // Each copy out of master.dat is the archive's bytes and the fragment.
    QByteArray maps = workedMaps;
    maps.replace("New Map", "Kestrel Hill Town Square");
    QByteArray city = workedCity;
    city.replace("New Map", "Kestrel Hill Town Square");
    QCOMPARE(bytes(file(0)), mapsInGame + maps);
    QCOMPARE(bytes(file(1)), cityInGame + city);
    // The label, then the names of the three levels newmap.map's header has.
    QCOMPARE(bytes(file(2)),
             msgInGame + workedMsg +
               "{650}{}{Kestrel Hill Town Square}\r\n"
               "{651}{}{Kestrel Hill Town Square}\r\n"
               "{652}{}{Kestrel Hill Town Square}\r\n");
    // Read again: the next free number moves on, the boxes keep their texts.
    QTRY_COMPARE_WITH_TIMEOUT(mapNumber(*window)->placeholderText(), QStringLiteral("151"), 20000);
    QCOMPARE(window->gameReader()->model()->maps.size(), 151);
    const CityEntry shown = window->entry();
    for (const Skin::Control& row : Skin::controls())
        if (row.field)
            QCOMPARE(shown.*row.field, entry.*row.field);
}

void TestAddToGameWindow::aLooseCopyPutThereAfterTheReadingTakesTheAdd()
{
    auto window = open();
    QVERIFY(gameRead(*window));
    // The modder takes maps.txt out of master.dat while the window waits;
    // the add goes by the game as it is now, not as it was read.
    const QByteArray loose = mapsInGame + "; the modder's own copy\n";
    m_game->write("data/data/maps.txt", loose);
    type(*window, workedExample());
    Answers answers({ QMessageBox::Yes, QMessageBox::Ok });
    button(*window)->click();
    QCOMPARE(answers.texts.size(), 2);
    QVERIFY2(!answers.texts.first().contains("maps.txt, copied out"),
             qPrintable(answers.texts.first()));
    QCOMPARE(bytes(file(0)), loose + workedMaps);
    QCOMPARE(bytes(file(1)), cityInGame + workedCity);
}

void TestAddToGameWindow::undoPutsTheFilesBack()
{
    const QMap<QString, QByteArray> before = everyFile();
    auto window = open();
    QVERIFY(gameRead(*window));
    addWorkedExample(*window);
    QTRY_COMPARE_WITH_TIMEOUT(window->gameReader()->model()->maps.size(), 151, 20000);

    Answers answers({ QMessageBox::Yes, QMessageBox::Ok });
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(answers.texts.size(), 2);
    QVERIFY2(answers.texts[0].contains("Undo the add of map 150"), qPrintable(answers.texts[0]));
    QVERIFY2(answers.texts[0].contains(QDir::toNativeSeparators("data/data/maps.txt")),
             qPrintable(answers.texts[0]));
    QCOMPARE(answers.icons[1], QMessageBox::Information);
    // The copies the add made out of master.dat are gone again; only the
    // backups stay.
    QMap<QString, QByteArray> after = everyFile();
    after.removeIf([](auto file) { return file.key().startsWith("data/kestrelmark-backups/"); });
    QCOMPARE(after, before);
    QTRY_COMPARE_WITH_TIMEOUT(window->gameReader()->model()->maps.size(), 150, 20000);
    QCOMPARE(mapNumber(*window)->placeholderText(), QStringLiteral("150"));
}

void TestAddToGameWindow::undoAfterAnEditIsRefused()
{
    auto window = open();
    QVERIFY(gameRead(*window));
    addWorkedExample(*window);
    {
        QFile city(file(1));
        QVERIFY(city.open(QIODevice::Append));
        city.write("; the modder's own line\r\n");
    }
    const QMap<QString, QByteArray> edited = everyFile();

    Answers answers({ QMessageBox::Yes, QMessageBox::Ok });
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(answers.texts.size(), 2);
    QCOMPARE(answers.icons[1], QMessageBox::Warning);
    QVERIFY2(answers.texts[1].contains("cannot be undone"), qPrintable(answers.texts[1]));
    // Named as the modder finds it from the game's folder.
    QVERIFY2(answers.texts[1].contains(
               QDir::toNativeSeparators(QLatin1String(" %1 has changed").arg(looseCopies[1]))),
             qPrintable(answers.texts[1]));
    QCOMPARE(everyFile(), edited);
}

void TestAddToGameWindow::anInterruptedAddIsTakenBackBeforeTheGameIsRead()
{
    // What a crash after the first file leaves: the journal, and maps.txt
    // copied out with its fragment.
    const QString loose = m_game->path("data");
    const QByteArray copied = mapsInGame + workedMaps;
    GameJournal journal;
    journal.gameFolder = m_game->path();
    journal.looseFolder = loose;
    journal.backupFolder = loose + "/kestrelmark-backups/2026-12-13 15-04-07";
    journal.files = { { file(0), false, 0, {}, {}, copied.size(), journalChecksum(copied) } };
    journal.createdFolders = { loose + "/data" };
    QDir().mkpath(loose);
    QString error;
    QVERIFY2(journal.write(&error), qPrintable(error));
    m_game->write("data/data/maps.txt", copied);

    Answers answers({ QMessageBox::Ok });
    auto window = open();
    QTRY_COMPARE_WITH_TIMEOUT(answers.texts.size(), 1, 20000);
    QCOMPARE(answers.icons.first(), QMessageBox::Information);
    QVERIFY2(answers.texts.first().contains("did not finish was taken back"),
             qPrintable(answers.texts.first()));
    QVERIFY(gameRead(*window));
    QVERIFY(!QFile::exists(file(0)));
    QVERIFY(!QFile::exists(loose + "/data"));
    QVERIFY(!GameJournal::existsIn(loose));
    // The game as read is the one without the half add: maps.txt from the
    // archive, its 150 maps.
    QCOMPARE(window->gameReader()->model()->mapsTxt->entryName, QByteArray("data\\maps.txt"));
    QCOMPARE(window->gameReader()->model()->maps.size(), 150);
    QCOMPARE(mapNumber(*window)->placeholderText(), QStringLiteral("150"));
}

// Greyed without a game, saying who writes it; open once a game is read.
void TestAddToGameWindow::levelNamesWaitForAGame()
{
    QTemporaryDir elsewhere;
    {
        auto window = open(elsewhere.path());
        QVERIFY(QTest::qWaitFor([&] { return !window->gameReader()->isReading(); }, 20000));
        QLineEdit* levels = box(*window, &CityEntry::LevelNames);
        QVERIFY(!levels->isEnabled());
        QVERIFY2(levels->toolTip().contains("ADD TO GAME only"), qPrintable(levels->toolTip()));
        QVERIFY(!box(*window, &CityEntry::Entrance)->isEnabled());
        type(*window, workedExample());
        QCOMPARE(levels->placeholderText(), QString());
    }
    auto window = open();
    QVERIFY(gameRead(*window));
    QVERIFY(box(*window, &CityEntry::LevelNames)->isEnabled());
    // ENTRANCE waits for a map joining a town.
    QVERIFY(!box(*window, &CityEntry::Entrance)->isEnabled());
}

void TestAddToGameWindow::levelNamesOfferTheDefaults_data()
{
    QTest::addColumn<QString>("mapNumber");
    QTest::addColumn<QString>("mapFile");
    QTest::addColumn<QString>("placeholder");
    // maps\newmap.map's header has no level marked absent.
    QTest::newRow("a map file with three levels") << "150"
                                                  << "newmap"
                                                  << "New Map|New Map|New Map";
    QTest::newRow("a map file not in the game yet") << "150"
                                                    << "kestrel1"
                                                    << "New Map";
    QTest::newRow("no map number the loader reads") << "1x"
                                                    << "newmap" << QString();
}

// LEVELS offers, in grey, the names ADD TO GAME writes when it is left
// empty: one for each level the map file has, each the map's lookup name;
// the Right arrow takes them into the box.
void TestAddToGameWindow::levelNamesOfferTheDefaults()
{
    QFETCH(QString, mapNumber);
    QFETCH(QString, mapFile);
    QFETCH(QString, placeholder);
    auto window = open();
    QVERIFY(gameRead(*window));
    CityEntry entry = workedExample();
    entry.MapNumber = mapNumber;
    entry.MapFile = mapFile;
    type(*window, entry);
    QLineEdit* levels = box(*window, &CityEntry::LevelNames);
    QCOMPARE(levels->placeholderText(), placeholder);
    takeSuggestion(levels);
    QCOMPARE(levels->text(), placeholder);
    QCOMPARE(window->entry().LevelNames, placeholder);
    // Typed names hide the placeholder but do not change it.
    levels->setText("Upstairs||Cellar");
    QCOMPARE(levels->placeholderText(), placeholder);
    QTest::keyClick(levels, Qt::Key_Right);
    QCOMPARE(levels->text(), QString("Upstairs||Cellar"));
}

void TestAddToGameWindow::aMapJoiningATownShowsTheTown_data()
{
    QTest::addColumn<QString>("areaNumber");
    QTest::addColumn<QStringList>("town"); // name, x, y, visible, size, label
    QTest::addColumn<QString>("line");
    // The fixture's areas: "Area NN" at 10 x NN, 5 x NN with entrance_0;
    // map.msg labels only area 00.
    QTest::newRow("area 00, labelled")
      << "00" << QStringList{ "Area 00", "0", "0", "On", "Small", "Area 00" }
      << QStringLiteral("Joins Area 00 (area 00, \u201CArea 00\u201D) as entrance_1");
    QTest::newRow("area 07, without a label")
      << "07" << QStringList{ "Area 07", "70", "35", "On", "Small", "" }
      << "Joins Area 07 (area 07) as entrance_1";
    QTest::newRow("area 01, its ten entrances taken")
      << "01" << QStringList{ "Area 01", "10", "5", "On", "Small", "" }
      << "Cannot join Area 01 (area 01): it has no entrance left";
    // The game's text is shown as written, never read as markup.
    QTest::newRow("area 02, named in markup")
      << "02" << QStringList{ "<b>Den</b>", "20", "10", "On", "Small", "" }
      << "Joins <b>Den</b> (area 02) as entrance_1";
}

// An area NUMBER the game has: the marker's boxes for a new area are greyed
// and show the town's own values, ENTRANCE opens, and the join line and the
// box's description name the town and the entrance. Another number gives
// the typed values back.
void TestAddToGameWindow::aMapJoiningATownShowsTheTown()
{
    QFETCH(QString, areaNumber);
    QFETCH(QStringList, town);
    QFETCH(QString, line);
    QByteArray city = cityInGame + "[Area 01]\n";
    for (int k = 1; k < 10; ++k)
        city += QByteArray("entrance_") + QByteArray::number(k) + "=Off,-1,-1,Map 001,-1,-1,0\n";
    city += "[Area 02]\narea_name=<b>Den</b>\n";
    m_game->write("data/data/city.txt", city);
    auto window = open();
    QVERIFY(gameRead(*window));
    const CityEntry typed = workedExample();
    type(*window, typed);
    QString CityEntry::*const fields[] = { &CityEntry::AreaName, &CityEntry::WorldX,
                                           &CityEntry::WorldY,   &CityEntry::StartState,
                                           &CityEntry::Size,     &CityEntry::Label };
    auto shown = [&](QString CityEntry::*field) -> QWidget* {
        if (QLineEdit* edit = box(*window, field))
            return edit;
        return list(*window, field);
    };
    auto textOf = [&](QString CityEntry::*field) {
        if (QLineEdit* edit = box(*window, field))
            return edit->text();
        return list(*window, field)->currentText();
    };
    QCOMPARE(joinLine(*window), QString());

    // Typed as a modder does, the join is told as it begins.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QLineEdit* number = box(*window, &CityEntry::AreaNumber);
    number->setFocus();
    number->selectAll();
    QTest::keyClicks(number, areaNumber);
    QCOMPARE(window->findChild<Announcer*>()->lastSentence(), line + '.');
    for (qsizetype i = 0; i < std::ssize(fields); ++i) {
        QCOMPARE(textOf(fields[i]), town[i]);
        QVERIFY(!shown(fields[i])->isEnabled());
    }
    QVERIFY(box(*window, &CityEntry::Entrance)->isEnabled());
    QCOMPARE(joinLine(*window), line);
    const QString description = box(*window, &CityEntry::AreaNumber)->accessibleDescription();
    QVERIFY2(description.contains(line), qPrintable(description));
    // What was typed stays the entry's: MAKE NEW CITY writes a whole new
    // area of it, as ever, into the program's folder.
    window->findChild<PictureButton*>(QStringLiteral("Image2"))->click();
    QByteArray written = workedCity;
    written.replace("[Area 50]", "[Area " + areaNumber.toLatin1() + "]");
    QCOMPARE(bytes(m_game->path("tools/City.txt")), written);
    QCOMPARE(bytes(m_game->path("tools/Map.msg")),
             QByteArray(workedMsg).replace("{1550}", "{15" + areaNumber.toLatin1() + "}"));

    box(*window, &CityEntry::AreaNumber)->setText("50");
    for (QString CityEntry::*field : fields) {
        QCOMPARE(textOf(field), typed.*field);
        QVERIFY(shown(field)->isEnabled());
    }
    QVERIFY(!box(*window, &CityEntry::Entrance)->isEnabled());
    QCOMPARE(joinLine(*window), QString());
}

// After an add, the area NUMBER offers the area just added, the map NUMBER
// the next free map; the Right arrow takes each, and the next map joins the
// town without a box typed again.
void TestAddToGameWindow::theTownJustAddedIsOneKeyAway()
{
    auto window = open();
    QVERIFY(gameRead(*window));
    QLineEdit* areaNumber = box(*window, &CityEntry::AreaNumber);
    QLineEdit* mapNumber = box(*window, &CityEntry::MapNumber);
    QCOMPARE(areaNumber->placeholderText(), QStringLiteral("50"));
    addWorkedExample(*window);
    QTRY_COMPARE_WITH_TIMEOUT(mapNumber->placeholderText(), QStringLiteral("151"), 20000);
    // Area 50 is the game's now: its number, as typed, already joins it.
    QCOMPARE(areaNumber->placeholderText(), QStringLiteral("50"));
    QCOMPARE(joinLine(*window),
             QStringLiteral("Joins New Town (area 50, \u201CNew Town\u201D) as entrance_1"));

    takeSuggestion(mapNumber);
    QCOMPARE(mapNumber->text(), QStringLiteral("151"));
    takeSuggestion(areaNumber);
    QCOMPARE(areaNumber->text(), QStringLiteral("50"));
    QCOMPARE(joinLine(*window),
             QStringLiteral("Joins New Town (area 50, \u201CNew Town\u201D) as entrance_1"));
    // The Right arrow moves the cursor as ever once the box has text.
    areaNumber->setCursorPosition(0);
    QTest::keyClick(areaNumber, Qt::Key_Right);
    QCOMPARE(areaNumber->text(), QStringLiteral("50"));
    QCOMPARE(areaNumber->cursorPosition(), 1);
    const CityEntry next = window->entry();
    QCOMPARE(next.MapNumber, QStringLiteral("151"));
    QCOMPARE(next.AreaNumber, QStringLiteral("50"));
    QCOMPARE(next.Entrance, QStringLiteral("Off,-1,-1"));

    // Without an add in this window, the placeholder is the next free area.
    window.reset();
    auto fresh = open();
    QVERIFY(gameRead(*fresh));
    QCOMPARE(box(*fresh, &CityEntry::AreaNumber)->placeholderText(), QStringLiteral("51"));
}

QTEST_MAIN(TestAddToGameWindow)
#include "tst_addtogamewindow.moc"
