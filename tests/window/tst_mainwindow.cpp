// The main window driven through real mouse and keyboard events on the
// offscreen platform. MAKE NEW CITY writes beside the executable, which for
// this test is the test binary's own directory.

#include "aboutpanel.h"
#include "cityentry.h"
#include "mainwindow.h"
#include "messageboxwatcher.h"
#include "platform.h"
#include "workedexample.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QStringList OutputFiles = { "Maps.txt", "City.txt", "Map.msg" };

QString OutputPath(const QString& name)
{
    return QCoreApplication::applicationDirPath() + '/' + name;
}

QByteArray ReadOutput(const QString& name)
{
    QFile file(OutputPath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void RemoveOutputs()
{
    for (const QString& name : OutputFiles) {
        QFile::remove(OutputPath(name));
        QDir(OutputPath(name)).removeRecursively();
    }
}

QImage Face(const QLabel* label)
{
    return label->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage PictureImage(const QString& name)
{
    return Platform::Picture(name, 1.0).toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void controlGeometry_data();
    void controlGeometry();
    void windowAndInitialState();
    void tabOrder();
    void statusLightFromProbe_data();
    void statusLightFromProbe();

    void buttonFaces_data();
    void buttonFaces();
    void rightClickRunsNoAction();

    void makeNewCityWritesWorkedExample();
    void makeNewCityWithUntouchedBoxesTwice();
    void failingWriteShowsMessageAndKeepsRunning();

    void editableListsKeepTypedText();
    void pastedTextKeepsFirstLine_data();
    void pastedTextKeepsFirstLine();

    void aboutPanelRoundTrip();
    void aboutPanelClosedOtherwiseBringsWindowBack();
    void dragWithLeftButtonOnly();

private:
    template<typename T>
    T* control(const char* name)
    {
        auto* found = window->findChild<T*>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    void typeInto(const char* name, const QString& text)
    {
        QWidget* box = window->findChild<QWidget*>(QLatin1String(name));
        if (auto* combo = qobject_cast<QComboBox*>(box))
            box = combo->lineEdit();
        box->setFocus();
        static_cast<QLineEdit*>(box)->selectAll();
        QTest::keyClicks(box, text);
    }
    static AboutPanel* aboutPanel()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* panel = qobject_cast<AboutPanel*>(w))
                return panel;
        return nullptr;
    }
    void click(QWidget* w, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(w, button, {}, w->rect().center());
    }

    QTemporaryDir runtimeDir;
    std::unique_ptr<MainWindow> window;
};

void TestMainWindow::initTestCase()
{
    // The single-copy claim lives in the runtime directory: keep this test's
    // own, apart from any copy of the program running on this machine.
    QVERIFY(runtimeDir.isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
    Platform::PrepareApplication();
}

void TestMainWindow::init()
{
    RemoveOutputs();
    window = std::make_unique<MainWindow>([] { return false; });
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TestMainWindow::cleanup()
{
    window.reset();
    RemoveOutputs();
}

void TestMainWindow::controlGeometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    const struct
    {
        const char* name;
        QRect rect;
    } layout[] = {
        { "Text1", { 24, 66, 74, 15 } },     { "Text2", { 24, 88, 74, 15 } },
        { "Text3", { 24, 110, 74, 15 } },    { "Combo5", { 22, 130, 77, 21 } },
        { "Combo1", { 22, 155, 77, 21 } },   { "Combo2", { 22, 180, 77, 21 } },
        { "Text4", { 213, 66, 74, 15 } },    { "Text5", { 213, 88, 74, 15 } },
        { "Text6", { 212, 110, 35, 15 } },   { "Text7", { 251, 110, 36, 15 } },
        { "Combo3", { 211, 130, 77, 21 } },  { "Combo4", { 211, 155, 77, 21 } },
        { "Text8", { 213, 183, 74, 15 } },   { "Shape1", { 22, 64, 77, 18 } },
        { "Shape2", { 22, 86, 77, 18 } },    { "Shape3", { 22, 108, 77, 18 } },
        { "Shape4", { 211, 64, 77, 18 } },   { "Shape5", { 211, 86, 77, 18 } },
        { "Shape6", { 211, 108, 37, 18 } },  { "Shape7", { 250, 108, 38, 18 } },
        { "Shape8", { 211, 181, 77, 18 } },  { "Line1", { 0, 53, 395, 1 } },
        { "Image24", { 83, 34, 29, 11 } },   { "Image25", { 271, 34, 50, 11 } },
        { "Image26", { 108, 67, 50, 11 } },  { "Image28", { 108, 89, 56, 11 } },
        { "Image29", { 108, 111, 36, 11 } }, { "Image20", { 108, 135, 39, 11 } },
        { "Image21", { 108, 160, 43, 11 } }, { "Image1", { 108, 185, 70, 11 } },
        { "Image27", { 297, 67, 50, 11 } },  { "Image30", { 297, 89, 36, 11 } },
        { "Image31", { 297, 112, 84, 11 } }, { "Image23", { 297, 135, 49, 11 } },
        { "Image22", { 297, 160, 32, 11 } }, { "Image32", { 297, 184, 43, 11 } },
        { "Image2", { 145, 226, 103, 18 } }, { "Image4", { 337, 3, 17, 15 } },
        { "Image5", { 356, 3, 17, 15 } },    { "Image6", { 375, 3, 17, 15 } },
        { "Image7", { 324, 6, 9, 9 } },      { "Label1", { 7, 3, 89, 16 } },
        { "ProgressBar1", { 61, 256, 270, 13 } },
    };
    for (const auto& c : layout)
        QTest::newRow(c.name) << QString::fromLatin1(c.name) << c.rect;
}

void TestMainWindow::controlGeometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    auto* w = window->findChild<QWidget*>(name);
    QVERIFY2(w, qPrintable(name));
    QCOMPARE(w->parentWidget(), window.get());
    QCOMPARE(w->geometry(), rect);
    QVERIFY(w->isVisible());
    // Every picture shows a drawing of exactly its size.
    if (auto* label = qobject_cast<QLabel*>(w); label && name.startsWith("Image"))
        QCOMPARE(label->pixmap().size(), rect.size());
}

void TestMainWindow::windowAndInitialState()
{
    QCOMPARE(window->size(), QSize(395, 301));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(window->windowTitle(), QString("Kestrelmark v1.0b (2003)"));
    QVERIFY(!QApplication::windowIcon().isNull());

    for (const char* name : { "Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7",
                              "Text8" }) {
        auto* box = control<QLineEdit>(name);
        QVERIFY2(box->text().isEmpty(), name);
        QCOMPARE(box->alignment(), Qt::AlignCenter);
        QVERIFY(!box->hasFrame());
        QCOMPARE(box->palette().color(QPalette::Base), QColor(15, 26, 57));
        QCOMPARE(box->palette().color(QPalette::Text), QColor(202, 227, 251));
        QCOMPARE(box->font().pointSizeF(), 8.25);
    }

    const struct
    {
        const char* name;
        QString text;
        QStringList list;
    } combos[] = {
        { "Combo5", "01hub",
          { "01hub", "03wrldmp", "05raider", "07desert", "08vats", "10labone", "12junktn",
            "13carvrn", "14necro", "16follow", "17arroyo", "18modoc", "19reno", "20car", "21sf",
            "22vcity", "23world", "24redd", "akiss", "wind1", "wind2" } },
        { "Combo1", "Yes", { "Yes", "No" } },
        { "Combo2", "No", { "Yes", "No" } },
        { "Combo3", "On", { "On", "Off" } },
        { "Combo4", "Small", { "Small", "Medium", "Large" } },
    };
    for (const auto& c : combos) {
        auto* box = control<QComboBox>(c.name);
        QVERIFY(box->isEditable());
        QCOMPARE(box->currentText(), c.text);
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        QCOMPARE(items, c.list);
    }

    QCOMPARE(control<QWidget>("Label1")->toolTip(), QString("v1.0b (2003)"));
    auto* bar = control<QProgressBar>("ProgressBar1");
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 100);
    QCOMPARE(bar->value(), 0);
    // The empty bar shows its trough: the box background colour.
    const QImage bar_image = bar->grab().toImage();
    QCOMPARE(QColor(bar_image.pixel(bar->width() / 2, bar->height() / 2)), QColor(15, 26, 57));

    const struct
    {
        const char* name;
        const char* accessible;
    } buttons[] = { { "Image2", "Make new city" },
                    { "Image4", "Check for update" },
                    { "Image5", "About" },
                    { "Image6", "Exit" } };
    for (const auto& b : buttons)
        QCOMPARE(control<QWidget>(b.name)->accessibleName(), QString(b.accessible));
}

void TestMainWindow::tabOrder()
{
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(QApplication::focusWidget(), control<QWidget>("Text1"));
    const char* order[] = { "Combo1", "Combo2", "Combo3", "Combo4", "Combo5", "Text2", "Text3",
                            "Text4",  "Text5",  "Text6",  "Text7",  "Text8" };
    for (const char* name : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* expected = control<QWidget>(name);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus == expected || focus->parentWidget() == expected, name);
    }
}

void TestMainWindow::statusLightFromProbe_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("tip");
    QTest::newRow("online") << true << "light_online" << "Online";
    QTest::newRow("offline") << false << "light_offline" << "Offline";
}

void TestMainWindow::statusLightFromProbe()
{
    QFETCH(bool, connected);
    QFETCH(QString, picture);
    QFETCH(QString, tip);
    window.reset();
    int probes = 0;
    window = std::make_unique<MainWindow>([&] {
        ++probes;
        return connected;
    });
    QCOMPARE(probes, 1);
    auto* light = control<QLabel>("Image7");
    QCOMPARE(light->toolTip(), tip);
    QCOMPARE(Face(light), PictureImage(picture));
    QVERIFY(PictureImage("light_online") != PictureImage("light_offline"));
}

void TestMainWindow::buttonFaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<Qt::MouseButton>("mouseButton");
    const std::pair<const char*, const char*> buttons[] = { { "Image2", "button_makenewcity" },
                                                            { "Image4", "button_ver" },
                                                            { "Image5", "button_about" },
                                                            { "Image6", "button_off" } };
    for (const auto& [name, picture] : buttons) {
        QTest::addRow("%s left", name) << name << picture << Qt::LeftButton;
        QTest::addRow("%s right", name) << name << picture << Qt::RightButton;
    }
}

// Pressed face while held, normal face after the release, also when the
// mouse was moved off the button first (which then runs no action).
void TestMainWindow::buttonFaces()
{
    QFETCH(QString, name);
    QFETCH(QString, picture);
    QFETCH(Qt::MouseButton, mouseButton);
    auto* button = window->findChild<QLabel*>(name);
    const QImage normal = PictureImage(picture + "_normal");
    const QImage pressed = PictureImage(picture + "_pressed");
    QVERIFY(normal != pressed);
    QCOMPARE(Face(button), normal);

    QTest::mousePress(button, mouseButton, {}, button->rect().center());
    QCOMPARE(Face(button), pressed);
    QTest::mouseMove(button, QPoint(-20, -20));
    QTest::mouseRelease(button, mouseButton, {}, QPoint(-20, -20));
    QCOMPARE(Face(button), normal);

    QVERIFY(window->isVisible());
    for (const QString& file : OutputFiles)
        QVERIFY(!QFile::exists(OutputPath(file)));
}

void TestMainWindow::rightClickRunsNoAction()
{
    auto* make = control<QLabel>("Image2");
    click(make, Qt::RightButton);
    QVERIFY(!QFile::exists(OutputPath("Maps.txt")));
    click(control<QLabel>("Image5"), Qt::RightButton);
    QVERIFY(window->isVisible());
}

void TestMainWindow::makeNewCityWritesWorkedExample()
{
    typeInto("Text1", "150");
    typeInto("Text2", "newmap");
    typeInto("Text3", "New Map");
    typeInto("Text4", "50");
    typeInto("Text5", "New Town");
    typeInto("Text6", "600");
    typeInto("Text7", "700");
    typeInto("Text8", "New Town");
    click(control<QLabel>("Image2"));

    QCOMPARE(ReadOutput("Maps.txt"), workedMaps);
    QCOMPARE(ReadOutput("City.txt"), workedCity);
    QCOMPARE(ReadOutput("Map.msg"), workedMsg);
    QCOMPARE(control<QLineEdit>("Text5")->text(), QString("New Town"));
}

void TestMainWindow::makeNewCityWithUntouchedBoxesTwice()
{
    const QByteArray maps = "\r\n; Generated by KSMK\r\n[Map ]\r\nlookup_name=\r\nmap_name=\r\n"
                            "music=01hub\r\nsaved=Yes\r\ndead_bodies_age=No\r\n";
    const QByteArray city = "\r\n; Generated by KSMK\r\n[Area ]\r\narea_name=\r\nworld_pos=,\r\n"
                            "start_state=On\r\nsize=Small\r\ntownmap_art_idx=-1\r\n"
                            "townmap_label_art_idx=-1\r\nentrance_0=On,130,410,,-1,-1,0\r\n";
    const QByteArray msg = "\r\n# Generated by KSMK\r\n{15}{}{}\r\n";

    auto* make = control<QLabel>("Image2");
    click(make);
    QCOMPARE(ReadOutput("Maps.txt"), maps);
    QCOMPARE(ReadOutput("City.txt"), city);
    QCOMPARE(ReadOutput("Map.msg"), msg);
    click(make);
    QCOMPARE(ReadOutput("Maps.txt"), maps + maps);
    QCOMPARE(ReadOutput("City.txt"), city + city);
    QCOMPARE(ReadOutput("Map.msg"), msg + msg);
}

void TestMainWindow::failingWriteShowsMessageAndKeepsRunning()
{
    // A folder where City.txt should be: no file can be written as City.txt,
    // whoever runs the test.
    QVERIFY(QDir().mkpath(OutputPath("City.txt")));
    typeInto("Text1", "150");
    typeInto("Text8", "New Town");

    MessageBoxWatcher watcher(QMessageBox::Ok);
    click(control<QLabel>("Image2"));
    QTRY_VERIFY(watcher.seen);
    QCOMPARE(watcher.title, QString("Kestrelmark v1.0b (2003)"));
    QCOMPARE(watcher.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY2(watcher.text.contains(QDir::toNativeSeparators(OutputPath("City.txt"))),
             qPrintable(watcher.text));
    QVERIFY2(watcher.text.contains("Is a directory"), qPrintable(watcher.text));

    // Nothing half-written, the window still there with its texts.
    QVERIFY(!QFile::exists(OutputPath("Maps.txt")));
    QVERIFY(!QFile::exists(OutputPath("Map.msg")));
    QVERIFY(window->isVisible());
    QCOMPARE(control<QLineEdit>("Text1")->text(), QString("150"));
    QCOMPARE(control<QLineEdit>("Text8")->text(), QString("New Town"));

    // Once the folder is gone the same click works.
    QVERIFY(QDir(OutputPath("City.txt")).removeRecursively());
    click(control<QLabel>("Image2"));
    QVERIFY(ReadOutput("Map.msg").endsWith("{15}{}{New Town}\r\n"));
}

void TestMainWindow::editableListsKeepTypedText()
{
    auto* music = control<QComboBox>("Combo5");
    typeInto("Combo5", "wind");
    QTest::keyClick(music->lineEdit(), Qt::Key_Return);
    QCOMPARE(music->currentText(), QString("wind"));
    QCOMPARE(music->count(), 21);

    auto* saved = control<QComboBox>("Combo1");
    typeInto("Combo1", "yes");
    QTest::keyClick(saved->lineEdit(), Qt::Key_Return);
    QCOMPARE(saved->currentText(), QString("yes"));
    QCOMPARE(saved->count(), 2);

    click(control<QLabel>("Image2"));
    QVERIFY(ReadOutput("Maps.txt").contains("music=wind\r\nsaved=yes\r\n"));
}

void TestMainWindow::pastedTextKeepsFirstLine_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");
    QTest::newRow("LF into empty") << "Text2" << "" << 0 << "first\nsecond" << "first";
    QTest::newRow("CR LF into empty") << "Text3" << "" << 0 << "New Map\r\n" << "New Map";
    QTest::newRow("CR between") << "Text5" << "ab" << 1 << "X\rY" << "aXb";
    QTest::newRow("leading break") << "Text8" << "abc" << 3 << "\nrest" << "abc";
    QTest::newRow("into a list box") << "Combo5" << "" << 0 << "wind1\nwind2" << "wind1";
}

void TestMainWindow::pastedTextKeepsFirstLine()
{
    QFETCH(QString, box);
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    QWidget* w = window->findChild<QWidget*>(box);
    auto* edit = qobject_cast<QLineEdit*>(w);
    if (auto* combo = qobject_cast<QComboBox*>(w))
        edit = combo->lineEdit();
    edit->setText(before);
    edit->setCursorPosition(cursor);
    edit->setFocus();
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), after);
}

void TestMainWindow::aboutPanelRoundTrip()
{
    typeInto("Text2", "newmap");
    typeInto("Combo4", "Huge");
    click(control<QLabel>("Image5"));

    AboutPanel* about = aboutPanel();
    QVERIFY(about);
    QVERIFY(about->isVisible());
    QVERIFY(!window->isVisible());
    QCOMPARE(about->size(), QSize(273, 180));
    QVERIFY(about->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(about->windowFlags().testFlag(Qt::Tool)); // no taskbar entry
    auto* card = about->findChild<QLabel*>("Image1");
    QCOMPARE(card->geometry(), QRect(0, 0, 273, 180));
    QCOMPARE(Face(card), PictureImage("about"));

    click(card);
    QVERIFY(!about->isVisible());
    QVERIFY(window->isVisible());
    QCOMPARE(control<QLineEdit>("Text2")->text(), QString("newmap"));
    QCOMPARE(control<QComboBox>("Combo4")->currentText(), QString("Huge"));

    // The panel is kept and shown again on the next click.
    click(control<QLabel>("Image5"));
    QVERIFY(about->isVisible());
    click(card);
    QVERIFY(window->isVisible());
}

void TestMainWindow::aboutPanelClosedOtherwiseBringsWindowBack()
{
    click(control<QLabel>("Image5"));
    AboutPanel* about = aboutPanel();
    QVERIFY(about && about->isVisible());
    about->close(); // what Alt+F4 or the window manager's close ends in
    QVERIFY(!about->isVisible());
    QVERIFY(window->isVisible());

    click(control<QLabel>("Image5"));
    QTest::keyClick(about, Qt::Key_Escape);
    QVERIFY(!about->isVisible());
    QVERIFY(window->isVisible());
}

void TestMainWindow::dragWithLeftButtonOnly()
{
    const QPoint background(200, 20); // top bar, clear of every control
    QVERIFY(!window->childAt(background));
    const QPoint start = window->pos();

    QTest::mousePress(window.get(), Qt::RightButton, {}, background);
    QTest::mouseMove(window.get(), background + QPoint(30, 40));
    QTest::mouseRelease(window.get(), Qt::RightButton, {}, background + QPoint(30, 40));
    QCOMPARE(window->pos(), start);

    // A press on a caption or a box does not drag either.
    QTest::mousePress(control<QWidget>("Image24"), Qt::LeftButton);
    QTest::mouseMove(window.get(), QPoint(120, 80));
    QTest::mouseRelease(window.get(), Qt::LeftButton, {}, QPoint(120, 80));
    QCOMPARE(window->pos(), start);

    QTest::mousePress(window.get(), Qt::LeftButton, {}, background);
    QTest::mouseMove(window.get(), background + QPoint(30, 40));
    QCOMPARE(window->pos(), start + QPoint(30, 40));
    // The window has moved under the mouse: the same global point is now at
    // background again in window coordinates.
    QTest::mouseRelease(window.get(), Qt::LeftButton, {}, background);
    QCOMPARE(window->pos(), start + QPoint(30, 40));
    QTest::mouseMove(window.get(), background + QPoint(50, 50));
    QCOMPARE(window->pos(), start + QPoint(30, 40));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
