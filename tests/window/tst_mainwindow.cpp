// The main window driven through real mouse and keyboard events on the
// offscreen platform. MAKE NEW CITY writes beside the executable, which for
// this test is the test binary's own directory.
//
// The layout itself comes from the skin table; what is checked here is what
// must hold between its rows and the window built from them, and what the
// window does.

#include "aboutpanel.h"
#include "application.h"
#include "cityentry.h"
#include "entryfields.h"
#include "mainwindow.h"
#include "messageboxwatcher.h"
#include "picturebutton.h"
#include "pictures.h"
#include "privateruntimedir.h"
#include "skin.h"
#include "skinpicture.h"
#include "workedexample.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// The three files MAKE NEW CITY writes beside the program; removeOutputs clears them and
// buttonFaces checks that none was written.
const QStringList outputFiles = { "Maps.txt", "City.txt", "Map.msg" };

QString outputPath(const QString& name)
{
    // Beside the running test binary, which is the program folder for this test.
    return QCoreApplication::applicationDirPath() + '/' + name;
}

QByteArray readOutput(const QString& name)
{
    return readFile(outputPath(name));
}

void removeOutputs()
{
    // Both a file and a folder of each name are removed, since
    // failingWriteShowsWarningAndKeepsRunning makes a folder named City.txt and may stop before
    // removing it. QFile::remove fails on a folder and removeRecursively finds no folder at a
    // file's path, so each call leaves the other kind, or a missing name, alone.
    for (const QString& name : outputFiles) {
        QFile::remove(outputPath(name));
        QDir(outputPath(name)).removeRecursively();
    }
}

// What the control shows on screen, as drawn.
QImage shown(QWidget* w)
{
    // grab paints the widget as it is on screen; RGB32 makes images from different sources compare
    // by colour alone.
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage pictureImage(const QString& name)
{
    // The picture at scale 1.0, in the same format shown gives, so the two compare directly.
    return Platform::picture(name, 1.0).toImage().convertToFormat(QImage::Format_RGB32);
}

// Each box by its designer name with the entry's field it edits, written
// out here apart from the skin table so that a row pointing at the wrong
// field fails.
QList<std::pair<const char*, QString>> boxTexts(const CityEntry& e)
{
    // 15 pairs, in the order typeEntry types them.
    return {
        { "Text1", e.MapNumber },  { "Text2", e.MapFile },         { "Text3", e.LookupName },
        { "Combo5", e.Music },     { "Combo1", e.Saved },          { "Combo2", e.DeadBodies },
        { "Text4", e.AreaNumber }, { "Text5", e.AreaName },        { "Text6", e.WorldX },
        { "Text7", e.WorldY },     { "Combo3", e.StartState },     { "Combo4", e.Size },
        { "Text8", e.Label },      { "LevelNames", e.LevelNames }, { "Entrance", e.Entrance }
    };
}

bool sameEntry(const CityEntry& a, const CityEntry& b)
{
    // Comparing the lists compares every name and text in order, so two entries count as the same
    // only when all 15 fields are equal.
    return boxTexts(a) == boxTexts(b);
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everySkinRowHasItsControl();
    void skinTableHolds();
    void picturesAreTheSizeOfTheirControls();
    void windowAndInitialState();
    void tabOrder();
    void statusLightFromProbe_data();
    void statusLightFromProbe();

    void buttonFaces_data();
    void buttonFaces();
    void rightClickRunsNoAction();
    void buttonsAreButtonsForScreenReaders();
    void dropDownBoxesKeepTheirNames();
    void shortcutsPressTheirButtons_data();
    void shortcutsPressTheirButtons();

    void makeNewCityReadsEachBoxIntoItsField();
    void makeNewCityWithUntouchedBoxesTwice();
    void failingWriteShowsWarningAndKeepsRunning();

    void editableListsKeepTypedText();
    void pastedTextTakenWhole_data();
    void pastedTextTakenWhole();

    void aboutPanelRoundTrip_data();
    void aboutPanelRoundTrip();
    void ctrlQFromTheAboutCard();
    void aboutPanelClosedOtherwiseBringsWindowBack();
    void dragWithLeftButtonOnly();

  private:
    template<typename T>
    T* control(const char* name)
    {
        // A missing control stops the whole run with qFatal rather than failing one check, since
        // every later step would dereference it.
        auto* found = m_window->findChild<T*>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    void typeInto(const char* name, const QString& text)
    {
        QWidget* box = m_window->findChild<QWidget*>(QLatin1String(name));
        // A drop-down list is typed into through its line edit, so the static_cast below holds for
        // both kinds of box.
        if (auto* combo = qobject_cast<QComboBox*>(box))
            box = combo->lineEdit();
        box->setFocus();
        static_cast<QLineEdit*>(box)->selectAll();
        QTest::keyClicks(box, text);
        // Selecting all first makes the keys replace the box's text; empty text sends no keys, so
        // Delete then clears the selection.
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
    }
    void typeEntry(const CityEntry& e)
    {
        for (const auto& [name, text] : boxTexts(e))
            typeInto(name, text);
    }
    static AboutPanel* aboutPanel()
    {
        // The about card is a top-level window of its own, not a child of the main window, so it
        // is sought among all top-level widgets; nullptr when none exists.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* panel = qobject_cast<AboutPanel*>(w))
                return panel;
        return nullptr;
    }
    void click(QWidget* w, Qt::MouseButton button = Qt::LeftButton)
    {
        // Clicks at the centre of the widget's own rectangle with the given mouse button.
        QTest::mouseClick(w, button, {}, w->rect().center());
    }

    // Made afresh by init for each test and destroyed by cleanup.
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindow::initTestCase()
{
    QVERIFY(usePrivateRuntimeDir());
    Platform::prepareApplication();
}

void TestMainWindow::init()
{
    // Outputs from an earlier run are removed before the window exists, so no test can pass on
    // stale files.
    removeOutputs();
    // The connection probe answers false, so the status light starts offline.
    m_window = std::make_unique<MainWindow>([] { return false; });
    // The window did not end itself while being built.
    QVERIFY(!m_window->endedAtStart());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestMainWindow::cleanup()
{
    // The window goes first, then the files it may have written.
    m_window.reset();
    removeOutputs();
}

void TestMainWindow::everySkinRowHasItsControl()
{
    for (const Skin::Control& row : Skin::controls()) {
        auto* w = m_window->findChild<QWidget*>(QLatin1String(row.name));
        QVERIFY2(w, row.name);
        // Each control is a direct child placed at exactly its row's rectangle, so the skin's
        // coordinates are the window's own.
        QCOMPARE(w->parentWidget(), m_window.get());
        QCOMPARE(w->geometry(), row.rect);
        QVERIFY2(w->isVisible(), row.name);
        bool rightKind = false;
        switch (row.kind) {
            case Skin::Kind::TextBox:
                rightKind = qobject_cast<QLineEdit*>(w);
                break;
            case Skin::Kind::ComboBox:
                rightKind = qobject_cast<QComboBox*>(w);
                break;
            case Skin::Kind::Button:
                rightKind = qobject_cast<PictureButton*>(w);
                break;
            case Skin::Kind::Caption:
            case Skin::Kind::StatusLight:
                rightKind = qobject_cast<SkinPicture*>(w);
                break;
            case Skin::Kind::ProgressBar:
                rightKind = qobject_cast<QProgressBar*>(w);
                break;
            case Skin::Kind::GameLine:
                rightKind = qobject_cast<QLabel*>(w);
                break;
            // Outlines, lines and the logo tip may be any kind of widget.
            case Skin::Kind::Outline:
            case Skin::Kind::Line:
            case Skin::Kind::LogoTip:
                rightKind = true;
                break;
        }
        QVERIFY2(rightKind, row.name);
        // A caption shows the very picture its row names.
        if (row.kind == Skin::Kind::Caption)
            QCOMPARE(static_cast<SkinPicture*>(w)->picture(), QLatin1String(row.picture));
        if (row.accessibleName)
            QCOMPARE(w->accessibleName(), QLatin1String(row.accessibleName));
    }
}

void TestMainWindow::skinTableHolds()
{
    const QRect area(QPoint(0, 0), Skin::windowSize);
    QSet<QByteArray> names;
    QSet<QString CityEntry::*> fields;
    QMap<QByteArray, int> framed;
    QList<const Skin::Control*> solid; // controls that must not overlap
    for (const Skin::Control& row : Skin::controls()) {
        // Names are unique, and every rectangle lies inside the window.
        QVERIFY2(!names.contains(row.name), row.name);
        names.insert(row.name);
        QVERIFY2(area.contains(row.rect), row.name);
        if (row.kind == Skin::Kind::TextBox || row.kind == Skin::Kind::ComboBox) {
            // Each box edits a field no other box edits and carries a name for screen readers.
            QVERIFY2(row.field && !fields.contains(row.field), row.name);
            fields.insert(row.field);
            QVERIFY2(row.accessibleName, row.name);
        }
        if (row.kind == Skin::Kind::ComboBox) {
            // The box opens on its field's initial value, one of its choices.
            QVERIFY2(row.choices().contains(CityEntry().*row.field), row.name);
        }
        if (row.kind == Skin::Kind::TextBox) {
            // Each text box sits inside its outline with room for the line.
            const Skin::Control& outline = Skin::find(row.outline);
            QCOMPARE(outline.kind, Skin::Kind::Outline);
            // Shrunk by one pixel on each side, the outline must still hold the box, which keeps
            // its one-pixel line visible: an outline at (10, 10) of 100 x 20 shrinks to (11, 11)
            // of 98 x 18.
            QVERIFY2(outline.rect.adjusted(1, 1, -1, -1).contains(row.rect), row.name);
            // Counted per outline, so the loop below can require that each frames exactly one box.
            ++framed[outline.name];
        }
        // Outlines, lines and the logo tip sit around or under other controls; everything else is
        // checked for overlap.
        if (row.kind != Skin::Kind::Outline && row.kind != Skin::Kind::Line &&
            row.kind != Skin::Kind::LogoTip)
            solid << &row;
    }
    // As many distinct fields as entry fields: with the uniqueness above, every field has its box.
    QCOMPARE(fields.size(), qsizetype(entryFields().size()));
    for (const Skin::Control& row : Skin::controls())
        if (row.kind == Skin::Kind::Outline)
            QVERIFY2(framed.value(row.name) == 1, row.name);
    // Every pair is checked once, with i below j.
    for (qsizetype i = 0; i < solid.size(); ++i)
        for (qsizetype j = i + 1; j < solid.size(); ++j)
            QVERIFY2(
              !solid[i]->rect.intersects(solid[j]->rect),
              qPrintable(QStringLiteral("%1 overlaps %2").arg(solid[i]->name, solid[j]->name)));

    // The Tab chain holds every box once, and nothing else.
    QSet<QByteArray> chained;
    for (const char* name : Skin::tabOrder()) {
        const Skin::Kind kind = Skin::find(name).kind;
        QVERIFY2(kind == Skin::Kind::TextBox || kind == Skin::Kind::ComboBox, name);
        chained.insert(name);
    }
    // The set's size catches a box missing from the chain, the list's size on the next line a box
    // listed twice.
    QCOMPARE(chained.size(), qsizetype(entryFields().size()));
    QCOMPARE(qsizetype(Skin::tabOrder().size()), qsizetype(entryFields().size()));

    // Every box has its caption drawn to its right, on the row it stands in,
    // clear of the column's other boxes.
    for (const EntryField& field : entryFields()) {
        const QRect box = Skin::find(field.boxName).rect;
        // A caption counts when its text starts with the first 8 bytes of the field's caption, it
        // begins right of the box, and its rows overlap the box's: a box from y 40 to 55 is
        // matched by a caption from 42 to 57, since 42 < 55 and 57 > 40.
        const bool captioned = std::any_of(
          Skin::controls().begin(), Skin::controls().end(), [&](const Skin::Control& row) {
              return row.kind == Skin::Kind::Caption &&
                     QByteArray(row.text).startsWith(QByteArray(field.caption).left(8)) &&
                     row.rect.left() > box.right() && row.rect.top() < box.bottom() &&
                     row.rect.bottom() > box.top();
          });
        QVERIFY2(captioned, field.boxName);
    }
}

void TestMainWindow::picturesAreTheSizeOfTheirControls()
{
    // Each picture exists at scale 1.0 at its control's size and at scale 2.0 at twice that size.
    auto check = [](const QString& name, QSize size) {
        QCOMPARE(Platform::picture(name, 1.0).size(), size);
        QCOMPARE(Platform::picture(name, 2.0).size(), size * 2);
    };
    for (const Skin::Control& row : Skin::controls()) {
        const QString picture = QLatin1String(row.picture);
        switch (row.kind) {
            case Skin::Kind::Caption:
                check(picture, row.rect.size());
                break;
            case Skin::Kind::Button:
                check(picture + "_normal", row.rect.size());
                check(picture + "_pressed", row.rect.size());
                // A press must change the face visibly, so the two faces may not be the same
                // image.
                QVERIFY(pictureImage(picture + "_normal") != pictureImage(picture + "_pressed"));
                break;
            case Skin::Kind::StatusLight:
                check(picture + "_online", row.rect.size());
                check(picture + "_offline", row.rect.size());
                QVERIFY(pictureImage(picture + "_online") != pictureImage(picture + "_offline"));
                break;
            default:
                break;
        }
        // A QCOMPARE inside the lambda returns only from the lambda, so the loop would go on; this
        // check stops it and names the row that failed.
        if (QTest::currentTestFailed())
            QFAIL(row.name);
    }
    check(Skin::backgroundPicture, Skin::windowSize);
    check(Skin::aboutPicture, Skin::aboutSize);
    check(Skin::iconPicture, Skin::iconSize);
}

void TestMainWindow::windowAndInitialState()
{
    QCOMPARE(m_window->size(), QSize(395, 301));
    // Equal minimum and maximum sizes keep the window from being resized.
    QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
    QVERIFY(m_window->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(m_window->windowTitle(), QString("Kestrelmark v1.0b (2003)"));
    // Label1's tooltip holds the version part of the title.
    QCOMPARE(control<QWidget>("Label1")->toolTip(), QString("v1.0b (2003)"));
    QVERIFY(!QApplication::windowIcon().isNull());

    const QColor boxBackground(Skin::Colour::boxBackground);
    for (const Skin::Control& row : Skin::controls()) {
        if (row.kind == Skin::Kind::TextBox) {
            auto* box = control<QLineEdit>(row.name);
            // Empty, but ENTRANCE, which starts with the entrance a joining
            // map takes unless told otherwise.
            QCOMPARE(box->text(), CityEntry().*row.field);
            QCOMPARE(box->alignment(), Qt::AlignCenter);
            QVERIFY(!box->hasFrame());
            QCOMPARE(box->palette().color(QPalette::Base), boxBackground);
            QCOMPARE(box->palette().color(QPalette::Active, QPalette::Text),
                     QColor(Skin::Colour::boxText));
            QCOMPARE(box->font().pointSizeF(), 8.25);
            // The box is painted in its colour, its outline in the frame's.
            QCOMPARE(QColor(shown(box).pixel(box->width() / 2, box->height() / 2)), boxBackground);
            // What only ADD TO GAME writes is greyed without a game, its
            // outline dimmed.
            const bool gameOnly = entryField(row.field).gameOnly;
            // Boxes marked gameOnly start disabled, as no game is known in this test.
            QCOMPARE(box->isEnabled(), !gameOnly);
            // The outline's corner pixel is the frame colour exactly when the box is enabled; a
            // dimmed outline shows another colour there.
            QCOMPARE(QColor(shown(control<QWidget>(row.outline)).pixel(0, 0)) ==
                       QColor(Skin::Colour::frame),
                     !gameOnly);
        }
        if (row.kind == Skin::Kind::ComboBox) {
            auto* box = control<QComboBox>(row.name);
            // Editable, so any text can be typed, and its items are its row's choices in the same
            // order.
            QVERIFY(box->isEditable());
            QCOMPARE(box->currentText(), CityEntry().*row.field);
            QStringList items;
            for (int i = 0; i < box->count(); ++i)
                items << box->itemText(i);
            QCOMPARE(items, row.choices());
        }
    }

    auto* bar = control<QProgressBar>("ProgressBar1");
    // The bar runs from 0 to 100 and starts empty.
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 100);
    QCOMPARE(bar->value(), 0);
    // The empty bar shows its trough, in the boxes' background colour.
    QCOMPARE(QColor(shown(bar).pixel(bar->width() / 2, bar->height() / 2)), boxBackground);
    // A filled part would be drawn in the frame colour.
    QCOMPARE(bar->palette().color(QPalette::Highlight), QColor(Skin::Colour::frame));
}

void TestMainWindow::tabOrder()
{
    // Focus moves only inside an active window, so the window is activated and waited for first.
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QCOMPARE(QApplication::focusWidget(), control<QWidget>("Text1"));
    // Without a game, Tab passes over LEVELS and ENTRANCE; open, they come
    // last.
    const QStringList order = { "Combo1", "Combo2", "Combo3", "Combo4", "Combo5", "Text2", "Text3",
                                "Text4",  "Text5",  "Text6",  "Text7",  "Text8",  "Text1" };
    // Inserting at size - 1 puts each name before the closing Text1, so the open chain ends with
    // LevelNames, Entrance and then Text1.
    QStringList open = order;
    open.insert(open.size() - 1, "LevelNames");
    open.insert(open.size() - 1, "Entrance");
    // Two passes; the second goes on from Text1, where the first ended, with the two boxes enabled
    // directly.
    for (const QStringList& chain : { order, open }) {
        if (chain == open)
            for (const char* name : { "LevelNames", "Entrance" })
                control<QWidget>(name)->setEnabled(true);
        for (const QString& name : chain) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* expected = control<QWidget>(qPrintable(name));
            QWidget* focus = QApplication::focusWidget();
            // For a drop-down list the focus lands on its line edit, whose parent is the list
            // itself.
            QVERIFY2(focus == expected || focus->parentWidget() == expected, qPrintable(name));
        }
    }
}

void TestMainWindow::statusLightFromProbe_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("said");
    QTest::newRow("online") << true << "light_online"
                            << "Online"
                            << "online";
    QTest::newRow("offline") << false << "light_offline"
                             << "Offline"
                             << "offline";
}

void TestMainWindow::statusLightFromProbe()
{
    QFETCH(bool, connected);
    QFETCH(QString, picture);
    QFETCH(QString, tip);
    QFETCH(QString, said);
    // The window from init is thrown away, so the probe can be counted from construction on.
    m_window.reset();
    int probes = 0;
    m_window = std::make_unique<MainWindow>([&] {
        ++probes;
        return connected;
    });
    // The probe runs exactly once, while the window is being built.
    QCOMPARE(probes, 1);
    auto* light = control<SkinPicture>("Image7");
    QCOMPARE(light->toolTip(), tip);
    QCOMPARE(light->picture(), picture);
    // The light shows the picture chosen by the probe's answer, pixel for pixel.
    QCOMPARE(shown(light), pictureImage(picture));
    QVERIFY2(light->accessibleName().contains(said), qPrintable(light->accessibleName()));
}

void TestMainWindow::buttonFaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Qt::MouseButton>("mouseButton");
    // Three rows for each button, one per mouse button; the row name carries the button's int
    // value, 1, 2 or 4 for left, right and middle.
    for (const Skin::Control& row : Skin::controls()) {
        if (row.kind != Skin::Kind::Button)
            continue;
        for (Qt::MouseButton b : { Qt::LeftButton, Qt::RightButton, Qt::MiddleButton })
            QTest::addRow("%s %d", row.name, int(b)) << QString(row.name) << b;
    }
}

// Pressed face while held, normal face after the release, also when the
// mouse was moved off the button first (which then runs no action).
void TestMainWindow::buttonFaces()
{
    QFETCH(QString, name);
    QFETCH(Qt::MouseButton, mouseButton);
    auto* button = m_window->findChild<PictureButton*>(name);
    const QString picture = QLatin1String(Skin::find(qPrintable(name)).picture);
    // A button that waits for a game (none is known here) takes no press.
    const bool enabled = button->isEnabled();
    // A disabled button shows its _disabled face whether pressed or not.
    const QImage normal = pictureImage(picture + (enabled ? "_normal" : "_disabled"));
    const QImage pressed = enabled ? pictureImage(picture + "_pressed") : normal;
    QCOMPARE(shown(button), normal);

    QTest::mousePress(button, mouseButton, {}, button->rect().center());
    QCOMPARE(shown(button), pressed);
    // Moving off while still held brings back the normal face.
    QTest::mouseMove(button, QPoint(-20, -20));
    QCOMPARE(shown(button), normal);
    QTest::mouseRelease(button, mouseButton, {}, QPoint(-20, -20));
    QCOMPARE(shown(button), normal);

    // Pressed and released in place (a left click here would run the
    // button's action, which other tests follow): pressed, then normal.
    if (mouseButton != Qt::LeftButton) {
        QTest::mousePress(button, mouseButton, {}, button->rect().center());
        // currentPicture is read here instead of a grab; a disabled button stays on _disabled.
        QCOMPARE(button->currentPicture(), picture + (enabled ? "_pressed" : "_disabled"));
        QTest::mouseRelease(button, mouseButton, {}, button->rect().center());
        QCOMPARE(shown(button), normal);
    }
    QVERIFY(m_window->isVisible());
    // No press in this test wrote any output file.
    for (const QString& file : outputFiles)
        QVERIFY(!QFile::exists(outputPath(file)));
}

void TestMainWindow::rightClickRunsNoAction()
{
    // Image2 is MAKE NEW CITY, as its output files in the shortcut test show; a right click on it
    // writes nothing.
    click(control<QWidget>("Image2"), Qt::RightButton);
    QVERIFY(!QFile::exists(outputPath("Maps.txt")));
    // Image5 opens the about card and Image6 ends the program on a left click; right clicks do
    // neither.
    click(control<QWidget>("Image5"), Qt::RightButton);
    click(control<QWidget>("Image6"), Qt::RightButton);
    QVERIFY(m_window->isVisible());
    // The card was either never made or stays hidden.
    QVERIFY(!aboutPanel() || !aboutPanel()->isVisible());
}

void TestMainWindow::buttonsAreButtonsForScreenReaders()
{
    for (const Skin::Control& row : Skin::controls()) {
        if (row.kind != Skin::Kind::Button)
            continue;
        auto* button = control<PictureButton>(row.name);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(button);
        QVERIFY2(a, row.name);
        QCOMPARE(a->role(), QAccessible::PushButton);
        QCOMPARE(a->text(QAccessible::Name), QLatin1String(row.accessibleName));
        QVERIFY2(a->actionInterface(), row.name);
        // The press action is offered just when the button is enabled.
        QCOMPARE(
          a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()),
          button->isEnabled());
        // Out of the Tab chain, reached by a shortcut that its tooltip names.
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        QVERIFY2(!button->shortcut().isEmpty(), row.name);
        QVERIFY2(button->toolTip().contains(button->shortcut().toString(QKeySequence::NativeText)),
                 qPrintable(button->toolTip()));
    }
    // The press action is the click.
    QAccessibleInterface* make = QAccessible::queryAccessibleInterface(control<QWidget>("Image2"));
    // With every box untouched, pressing Image2 through the accessibility interface writes the
    // same Map.msg as a click on untouched boxes in makeNewCityWithUntouchedBoxesTwice; polled, as
    // the action may run after doAction returns.
    make->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(readOutput("Map.msg"), QByteArray("\r\n# Generated by KSMK\r\n{15}{}{}\r\n"));
}

void TestMainWindow::dropDownBoxesKeepTheirNames()
{
    for (const Skin::Control& row : Skin::controls()) {
        if (row.kind != Skin::Kind::ComboBox)
            continue;
        auto* box = control<QComboBox>(row.name);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
        QVERIFY2(a, row.name);
        QCOMPARE(a->role(), QAccessible::ComboBox);
        QCOMPARE(a->text(QAccessible::Name), QLatin1String(row.accessibleName));
        // The value screen readers are given is the box's current text.
        QCOMPARE(a->text(QAccessible::Value), box->currentText());
        QVERIFY(a->state().editable);
    }
    // After typing, the value follows the typed text while the name stays the same.
    typeInto("Combo5", "wind2");
    QAccessibleInterface* music = QAccessible::queryAccessibleInterface(control<QWidget>("Combo5"));
    QCOMPARE(music->text(QAccessible::Name), QString("Music"));
    QCOMPARE(music->text(QAccessible::Value), QString("wind2"));
}

void TestMainWindow::shortcutsPressTheirButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("focus");
    const struct
    {
        const char* button;
        QKeySequence keys;
    } shortcuts[] = {
        { "Image2", QKeySequence(Qt::CTRL | Qt::Key_Return) },
        { "Image2", QKeySequence(Qt::CTRL | Qt::Key_Enter) },
        { "Image4", QKeySequence(Qt::CTRL | Qt::Key_U) },
        { "Image5", QKeySequence(Qt::Key_F1) },
        { "Image6", QKeySequence(Qt::CTRL | Qt::Key_Q) },
    };
    // Every shortcut from each kind of box: a text box and the editable box
    // of a drop-down list.
    for (const auto& shortcut : shortcuts) {
        // Five shortcuts, each from Text1 and from Combo1, make ten rows; Image2 is reached by
        // both Return keys, the main one and the keypad's Enter.
        for (const char* focus : { "Text1", "Combo1" })
            QTest::newRow(qPrintable(shortcut.keys.toString() + " from " + focus))
              << shortcut.button << shortcut.keys << focus;
    }
}

// The shortcut presses the button: its pressed face shows, then its action
// runs as a click would. The box the key was pressed in keeps its text (a
// line edit takes Ctrl+U for its own editing, where no window would see it).
void TestMainWindow::shortcutsPressTheirButtons()
{
    QFETCH(QString, button);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, focus);
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // The worked example fills every box, so the focused box has text it could lose.
    typeEntry(workedExample());
    QWidget* box = control<QWidget>(qPrintable(focus));
    if (auto* combo = qobject_cast<QComboBox*>(box))
        box = combo->lineEdit();
    box->setFocus();
    auto* target = control<PictureButton>(qPrintable(button));
    int clicks = 0;
    connect(target, &PictureButton::clicked, this, [&clicks] { ++clicks; });
    const QString textBefore = static_cast<QLineEdit*>(box)->text();
    QVERIFY(!textBefore.isEmpty());
    // VER tells its outcome in a box (the update check's helper is not
    // beside the test, so the server counts as out of reach).
    MessageBoxWatcher watcher(QMessageBox::Ok);

    // The keys go to the focused box, as a user's would.
    QTest::keySequence(box, keys);
    // The box keeps its text: the shortcut was never taken as editing.
    QCOMPARE(static_cast<QLineEdit*>(box)->text(), textBefore);
    // Right after the keys the button is held down on its pressed face; the click follows later,
    // so it is polled for, and the button is up again after it.
    QVERIFY(target->isDown());
    QCOMPARE(target->currentPicture(),
             QLatin1String(Skin::find(qPrintable(button)).picture) + "_pressed");
    QTRY_COMPARE(clicks, 1);
    QVERIFY(!target->isDown());

    if (button == "Image2") {
        // MAKE NEW CITY wrote the worked example's three files.
        QCOMPARE(readOutput("Maps.txt"), workedMaps);
        QCOMPARE(readOutput("City.txt"), workedCity);
        QCOMPARE(readOutput("Map.msg"), workedMsg);
    } else if (button == "Image4") {
        QTRY_VERIFY(watcher.seen);
        QCOMPARE(watcher.title, QString("Updating..."));
    } else if (button == "Image5") {
        QVERIFY(aboutPanel() && aboutPanel()->isVisible());
        QVERIFY(!m_window->isVisible());
        // Return leaves the card, bringing the window back.
        QTest::keyClick(aboutPanel(), Qt::Key_Return);
    } else {
        QVERIFY(!m_window->isVisible()); // OFF closed every window
    }
    // Only Image2 writes output files.
    QVERIFY(!QFile::exists(outputPath("Maps.txt")) || button == "Image2");
}

void TestMainWindow::makeNewCityReadsEachBoxIntoItsField()
{
    typeEntry(distinctExample());
    // The entry read back from the boxes must equal the typed one, field by field, before anything
    // is written.
    QVERIFY(sameEntry(m_window->entry(), distinctExample()));
    click(control<QWidget>("Image2"));

    QCOMPARE(readOutput("Maps.txt"), distinctMaps);
    QCOMPARE(readOutput("City.txt"), distinctCity);
    QCOMPARE(readOutput("Map.msg"), distinctMsg);
    QVERIFY(sameEntry(m_window->entry(), distinctExample())); // the boxes keep their texts
}

void TestMainWindow::makeNewCityWithUntouchedBoxesTwice()
{
    // The files expected from boxes left as they start: empty boxes give empty values, while the
    // drop-down lists and ENTRANCE write the values they open with.
    const QByteArray maps = "\r\n; Generated by KSMK\r\n[Map ]\r\nlookup_name=\r\nmap_name=\r\n"
                            "music=01hub\r\nsaved=Yes\r\ndead_bodies_age=No\r\n";
    const QByteArray city = "\r\n; Generated by KSMK\r\n[Area ]\r\narea_name=\r\nworld_pos=,\r\n"
                            "start_state=On\r\nsize=Small\r\ntownmap_art_idx=-1\r\n"
                            "townmap_label_art_idx=-1\r\nentrance_0=On,130,410,,-1,-1,0\r\n";
    const QByteArray msg = "\r\n# Generated by KSMK\r\n{15}{}{}\r\n";

    auto* make = control<QWidget>("Image2");
    click(make);
    QCOMPARE(readOutput("Maps.txt"), maps);
    QCOMPARE(readOutput("City.txt"), city);
    QCOMPARE(readOutput("Map.msg"), msg);
    // A second click appends the same text again rather than overwriting the files.
    click(make);
    QCOMPARE(readOutput("Maps.txt"), maps + maps);
    QCOMPARE(readOutput("City.txt"), city + city);
    QCOMPARE(readOutput("Map.msg"), msg + msg);
}

void TestMainWindow::failingWriteShowsWarningAndKeepsRunning()
{
    // A folder where City.txt should be: no file can be written as City.txt,
    // whoever runs the test.
    QVERIFY(QDir().mkpath(outputPath("City.txt")));
    // Two boxes are filled so the test can see they survive the failed write.
    typeInto("Text1", "150");
    typeInto("Text8", "New Town");

    MessageBoxWatcher watcher(QMessageBox::Ok);
    click(control<QWidget>("Image2"));
    QTRY_VERIFY(watcher.seen);
    // The warning carries the window's own title, a single OK button and the warning icon.
    QCOMPARE(watcher.title, QString("Kestrelmark v1.0b (2003)"));
    QCOMPARE(watcher.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(watcher.icon, QMessageBox::Warning);
    // The message names the file with the platform's separators.
    QVERIFY2(watcher.text.contains(QDir::toNativeSeparators(outputPath("City.txt"))),
             qPrintable(watcher.text));
    // The folder itself can be written to: no advice to move it.
    QVERIFY2(!watcher.text.contains("Move the"), qPrintable(watcher.text));

    // Nothing half-written, the window still there with its texts.
    QVERIFY(!QFile::exists(outputPath("Maps.txt")));
    QVERIFY(!QFile::exists(outputPath("Map.msg")));
    QVERIFY(m_window->isVisible());
    QCOMPARE(control<QLineEdit>("Text1")->text(), QString("150"));
    QCOMPARE(control<QLineEdit>("Text8")->text(), QString("New Town"));

    // Once the folder is gone the same click works.
    QVERIFY(QDir(outputPath("City.txt")).removeRecursively());
    click(control<QWidget>("Image2"));
    // The label typed into Text8 ends the new message line.
    QVERIFY(readOutput("Map.msg").endsWith("{15}{}{New Town}\r\n"));
}

void TestMainWindow::editableListsKeepTypedText()
{
    auto* music = control<QComboBox>("Combo5");
    // Typed and confirmed with Return, the text is taken, yet the list keeps its 21 items: Return
    // does not add it.
    typeInto("Combo5", "wind");
    QTest::keyClick(music->lineEdit(), Qt::Key_Return);
    QCOMPARE(music->currentText(), QString("wind"));
    QCOMPARE(music->count(), 21);

    auto* saved = control<QComboBox>("Combo1");
    // The typed yes is kept as typed and not added to the list, which keeps 2 items.
    typeInto("Combo1", "yes");
    QTest::keyClick(saved->lineEdit(), Qt::Key_Return);
    QCOMPARE(saved->currentText(), QString("yes"));
    QCOMPARE(saved->count(), 2);

    click(control<QWidget>("Image2"));
    // Both typed texts reach Maps.txt as typed.
    QVERIFY(readOutput("Maps.txt").contains("music=wind\r\nsaved=yes\r\n"));
}

void TestMainWindow::pastedTextTakenWhole_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");
    // Line breaks are dropped like the other control characters; the rest
    // of what is pasted is kept, however long.
    QTest::newRow("LF into empty") << "Text2"
                                   << "" << 0 << "first\nsecond"
                                   << "firstsecond";
    QTest::newRow("CR LF into empty") << "Text3"
                                      << "" << 0 << "New Map\r\n"
                                      << "New Map";
    QTest::newRow("Den, line break, Klamath") << "Text5"
                                              << "" << 0 << "Den\nKlamath"
                                              << "DenKlamath";
    // The cursor is an index into the text before: "ab" with the cursor at 1 and "X\rY" pasted
    // drops the CR and puts XY between a and b, giving aXYb.
    QTest::newRow("CR between") << "Text5"
                                << "ab" << 1 << "X\rY"
                                << "aXYb";
    QTest::newRow("leading break") << "Text8"
                                   << "abc" << 3 << "\nrest"
                                   << "abcrest";
    QTest::newRow("into a list box") << "Combo5"
                                     << "" << 0 << "wind1\nwind2"
                                     << "wind1wind2";
    // 40,000 characters lie past QLineEdit's default maximum length of 32767, so these rows check
    // that both kinds of box take more than that default allows.
    const QString long40k = QString(40000, QLatin1Char('k'));
    QTest::newRow("40,000 characters into a text box") << "Text3"
                                                       << "" << 0 << long40k << long40k;
    QTest::newRow("40,000 characters into a list box") << "Combo1"
                                                       << "" << 0 << long40k << long40k;
}

void TestMainWindow::pastedTextTakenWhole()
{
    QFETCH(QString, box);
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    QWidget* w = m_window->findChild<QWidget*>(box);
    auto* edit = qobject_cast<QLineEdit*>(w);
    if (auto* combo = qobject_cast<QComboBox*>(w))
        edit = combo->lineEdit();
    // The box is set up directly, then the clipboard filled, then Ctrl+V pressed, so only the
    // paste goes through the box's key handling.
    edit->setText(before);
    edit->setCursorPosition(cursor);
    edit->setFocus();
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), after);
}

void TestMainWindow::aboutPanelRoundTrip_data()
{
    QTest::addColumn<int>("key"); // 0: a click on the card
    QTest::newRow("click") << 0;
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

// Every box keeps its text while the card is shown; each way back returns
// to the window, and the card is kept for the next time.
void TestMainWindow::aboutPanelRoundTrip()
{
    QFETCH(int, key);
    typeEntry(distinctExample());
    // Image5 opens the card and hides the window.
    click(control<QWidget>("Image5"));

    AboutPanel* about = aboutPanel();
    QVERIFY(about);
    QVERIFY(about->isVisible());
    QVERIFY(!m_window->isVisible());
    // The card is frameless, at the skin's about size, and covered wholly by one picture button.
    QCOMPARE(about->size(), Skin::aboutSize);
    QVERIFY(about->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(about->windowFlags().testFlag(Qt::Tool)); // no taskbar entry
    auto* card = about->findChild<PictureButton*>("Image1");
    QCOMPARE(card->geometry(), QRect(QPoint(0, 0), Skin::aboutSize));
    QCOMPARE(shown(card), pictureImage(Skin::aboutPicture));

    // The second round reopens the card from the window and leaves it the same way.
    for (int round = 0; round < 2; ++round) {
        if (key == 0)
            click(card);
        else
            QTest::keyClick(about, Qt::Key(key));
        QVERIFY(!about->isVisible());
        QVERIFY(m_window->isVisible());
        QVERIFY(sameEntry(m_window->entry(), distinctExample()));
        if (round == 0) {
            click(control<QWidget>("Image5"));
            QCOMPARE(aboutPanel(), about);
            QVERIFY(about->isVisible());
        }
    }
    // The entry survived both trips, as the City.txt written afterwards shows.
    click(control<QWidget>("Image2"));
    QCOMPARE(readOutput("City.txt"), distinctCity);
}

// OFF's shortcut ends the program from the about card as from the window.
void TestMainWindow::ctrlQFromTheAboutCard()
{
    click(control<QWidget>("Image5"));
    AboutPanel* about = aboutPanel();
    QVERIFY(about && about->isVisible());
    QCOMPARE(about->windowTitle(), QString("Form2"));
    // The card is made active, so the key sequence arrives while it, not the window, has the
    // focus.
    about->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(about));
    auto* off = control<PictureButton>("Image6");
    int clicks = 0;
    connect(off, &PictureButton::clicked, this, [&clicks] { ++clicks; });
    // Sent to the card, the sequence still presses OFF, the button on the hidden main window.
    QTest::keySequence(about, QKeySequence(Qt::CTRL | Qt::Key_Q));
    // OFF pressed: its click ends the program.
    QTRY_COMPARE(clicks, 1);
}

void TestMainWindow::aboutPanelClosedOtherwiseBringsWindowBack()
{
    click(control<QWidget>("Image5"));
    AboutPanel* about = aboutPanel();
    QVERIFY(about && about->isVisible());
    about->close(); // what Alt+F4 or the window manager's close ends in
    QVERIFY(!about->isVisible());
    // Whatever closes the card, the window shows again.
    QVERIFY(m_window->isVisible());
}

void TestMainWindow::dragWithLeftButtonOnly()
{
    const QPoint background(200, 20); // top bar, clear of every control
    // No child sits at that point, so a press there reaches the window itself.
    QVERIFY(!m_window->childAt(background));
    const QPoint start = m_window->pos();

    // A drag with the right button leaves the window where it was.
    QTest::mousePress(m_window.get(), Qt::RightButton, {}, background);
    QTest::mouseMove(m_window.get(), background + QPoint(30, 40));
    QTest::mouseRelease(m_window.get(), Qt::RightButton, {}, background + QPoint(30, 40));
    QCOMPARE(m_window->pos(), start);

    // A press on a caption or a box does not drag either.
    QTest::mousePress(control<QWidget>("Image24"), Qt::LeftButton);
    QTest::mouseMove(m_window.get(), QPoint(120, 80));
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, QPoint(120, 80));
    QCOMPARE(m_window->pos(), start);

    // A left press on the background followed by a move of 30, 40 moves the window by the same 30,
    // 40.
    QTest::mousePress(m_window.get(), Qt::LeftButton, {}, background);
    QTest::mouseMove(m_window.get(), background + QPoint(30, 40));
    QCOMPARE(m_window->pos(), start + QPoint(30, 40));
    // The window has moved under the mouse: the same global point is now at
    // background again in window coordinates.
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, background);
    QCOMPARE(m_window->pos(), start + QPoint(30, 40));
    // After the release, moving the mouse no longer drags the window.
    QTest::mouseMove(m_window.get(), background + QPoint(50, 50));
    QCOMPARE(m_window->pos(), start + QPoint(30, 40));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
