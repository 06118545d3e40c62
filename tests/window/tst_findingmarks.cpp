// The game-rule hints on the main window's boxes, driven by key events on
// the offscreen platform: a box whose text the game reads wrongly shows it on
// its frame, in its tooltip and in its accessible description, once it has
// been edited or MAKE NEW CITY clicked; every other box looks as the skin
// draws it; MAKE NEW CITY still writes what is typed.
//
// Run with the name of the test function marksAreWhole, the test checks only
// that the marks are drawn whole at the scale factor it is run with.

#include "application.h"
#include "cityentry.h"
#include "codepage.h"
#include "entrycheck.h"
#include "entryfields.h"
#include "findingmarks.h"
#include "findingtext.h"
#include "gamefacts.h"
#include "gamemodel.h"
#include "mainwindow.h"
#include "privateruntimedir.h"
#include "skin.h"
#include "workedexample.h"

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QHash>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

#include <cmath>
#include <memory>

namespace {

// The marks as the table below names them.
const QString none = QStringLiteral("none");
const QString differs = QStringLiteral("differs");
const QString fails = QStringLiteral("fails");

// The frame of a box as shown: its outline for a text box, the drop-down
// box itself (whose rim is its frame) otherwise.
QWidget* frameOf(QWidget* window, const Skin::Control& row)
{
    return window->findChild<QWidget*>(QLatin1String(row.outline ? row.outline : row.name));
}

QImage grabbed(QWidget* w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QString described(QWidget* box)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
    return a ? a->text(QAccessible::Description) : QStringLiteral("(no accessible interface)");
}

// What the tooltip says, as the user reads it.
QString toolTipText(const QWidget* box)
{
    QTextDocument document;
    document.setHtml(box->toolTip());
    return document.toPlainText();
}

const QString longLabel = QStringLiteral("The Kestrel Ridge trading post and its well"); // 43

} // namespace

class TestFindingMarks : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void freshWindowCarriesNoMark();
    void clearingSavedMarksIt();
    void makeNewCityJudgesEveryBox();
    void typingMarksThatBoxOnly_data();
    void typingMarksThatBoxOnly();
    void pickingFromTheListClearsTheMark();
    void hoveringShowsTheSentences_data();
    void hoveringShowsTheSentences();
    void makeNewCityWritesMarkedBoxesVerbatim();
    void gameFactsSayWhatNamesEachMap();
    void marksAreWhole();

  private:
    // What the box says without a mark: its own help, if any. A mark's
    // description is the findings' sentences, then that help.
    QString restingToolTip(const QString& name) { return m_resting.value(name).first; }
    QString restingDescription(const QString& name) { return m_resting.value(name).second; }
    QString markedDescription(const QString& name, const QStringList& spoken)
    {
        const QString help = restingDescription(name);
        return spoken.join('\n') + (help.isEmpty() ? QString() : '\n' + help);
    }
    QHash<QString, std::pair<QString, QString>> m_resting;

    QWidget* box(const QString& name)
    {
        auto* found = window->findChild<QWidget*>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    QLineEdit* editOf(const QString& name)
    {
        QWidget* w = box(name);
        if (auto* combo = qobject_cast<QComboBox*>(w))
            return combo->lineEdit();
        return static_cast<QLineEdit*>(w);
    }
    // Replaces the box's text by typing, as the user would.
    void typeInto(const QString& name, const QString& text)
    {
        QLineEdit* edit = editOf(name);
        edit->setFocus();
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, text);
        QCOMPARE(edit->text(), text);
    }
    // The mark the box's frame shows: none only where the frame is drawn in
    // the skin's own colour, the colour itself where it is neither.
    QString markOf(const Skin::Control& row)
    {
        const QRgb shown = grabbed(frameOf(window.get(), row)).pixel(0, 0);
        if (shown == Skin::Colour::fails)
            return fails;
        if (shown == Skin::Colour::differs)
            return differs;
        // A drop-down box's rim is light while it has the focus; a box set
        // aside (greyed) has its outline dimmed.
        if (shown == Skin::Colour::frame || (!row.outline && shown == Skin::Colour::edge) ||
            !box(row.name)->isEnabled())
            return none;
        return QString::number(shown, 16);
    }
    // The frames and tooltips of all boxes, to find what changed.
    QList<std::pair<QImage, QString>> looks()
    {
        QList<std::pair<QImage, QString>> all;
        for (const Skin::Control& row : Skin::controls())
            if (row.field)
                all.append({ grabbed(frameOf(window.get(), row)), box(row.name)->toolTip() });
        return all;
    }

    QTemporaryDir programDirectory;
    std::unique_ptr<MainWindow> window;
};

void TestFindingMarks::initTestCase()
{
    QVERIFY(usePrivateRuntimeDir());
    QVERIFY(programDirectory.isValid());
    Platform::prepareApplication();
}

void TestFindingMarks::init()
{
    window = std::make_unique<MainWindow>([] { return false; },
                                          [this] { return programDirectory.path(); });
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    m_resting.clear();
    for (const Skin::Control& row : Skin::controls())
        if (row.field)
            m_resting.insert(row.name, { box(row.name)->toolTip(), described(box(row.name)) });
}

void TestFindingMarks::cleanup()
{
    window.reset();
    for (const QString& name : QDir(programDirectory.path()).entryList(QDir::Files))
        QFile::remove(programDirectory.filePath(name));
}

void TestFindingMarks::freshWindowCarriesNoMark()
{
    for (const Skin::Control& row : Skin::controls()) {
        if (!row.field)
            continue;
        QCOMPARE(markOf(row), none);
        // Only the boxes with something to say beyond their caption have
        // a tooltip: what only ADD TO GAME writes.
        QCOMPARE(box(row.name)->toolTip().isEmpty(), !entryField(row.field).gameOnly);
    }
}

// An empty box the game needs is marked once the user has emptied it.
void TestFindingMarks::clearingSavedMarksIt()
{
    const Skin::Control& saved = Skin::find("Combo1");
    QCOMPARE(markOf(saved), none);
    typeInto("Combo1", QString());
    QCOMPARE(markOf(saved), fails);
    QVERIFY2(toolTipText(box("Combo1")).contains("SAVED empty"),
             qPrintable(toolTipText(box("Combo1"))));
    for (const Skin::Control& row : Skin::controls())
        if (row.field && row.name != saved.name)
            QVERIFY2(markOf(row) == none, row.name);
}

// After MAKE NEW CITY every box is judged: on a fresh window the empty boxes
// the game needs are marked, and the files hold what the boxes hold.
void TestFindingMarks::makeNewCityJudgesEveryBox()
{
    QTest::mouseClick(box("Image2"), Qt::LeftButton);
    const std::pair<const char*, QString> expected[] = {
        { "Text1", fails },   // map NUMBER: "[Map ]" is never read
        { "Text2", none },    // MAP FILE
        { "Text3", fails },   // NAME: the entrance names no map
        { "Combo5", none },   // MUSIC 01hub
        { "Combo1", none },   // SAVED Yes
        { "Combo2", none },   // BODIES OFF No
        { "Text4", fails },   // area NUMBER: "[Area ]" is never read
        { "Text5", none },    // area NAME
        { "Text6", differs }, // WORLDMAP X read as 0
        { "Text7", differs }, // WORLDMAP Y read as 0
        { "Combo3", none },   // VISIBLE On
        { "Combo4", none },   // SIZE Small
        { "Text8", differs }, // LABEL empty
    };
    for (const auto& [name, mark] : expected)
        QVERIFY2(markOf(Skin::find(name)) == mark, name);
    QCOMPARE(readFile(programDirectory.filePath("Maps.txt")),
             QByteArray("\r\n; Generated by KSMK\r\n[Map ]\r\nlookup_name=\r\nmap_name=\r\n"
                        "music=01hub\r\nsaved=Yes\r\ndead_bodies_age=No\r\n"));
    QCOMPARE(readFile(programDirectory.filePath("City.txt")),
             QByteArray("\r\n; Generated by KSMK\r\n[Area ]\r\narea_name=\r\nworld_pos=,\r\n"
                        "start_state=On\r\nsize=Small\r\ntownmap_art_idx=-1\r\n"
                        "townmap_label_art_idx=-1\r\nentrance_0=On,130,410,,-1,-1,0\r\n"));
    QCOMPARE(readFile(programDirectory.filePath("Map.msg")),
             QByteArray("\r\n# Generated by KSMK\r\n{15}{}{}\r\n"));

    // Typing a number the game reads clears that box alone.
    typeInto("Text1", "150");
    QCOMPARE(markOf(Skin::find("Text1")), none);
    QCOMPARE(markOf(Skin::find("Text3")), fails);
}

void TestFindingMarks::typingMarksThatBoxOnly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<int>("sentences");
    QTest::addColumn<QString>("corrected");
    // The mark the corrected text leaves: without a game, Area 49 is read by
    // sfall only, so no area NUMBER is free of a mark.
    QTest::addColumn<QString>("left");

    QTest::newRow("map NUMBER of two digits") << "Text1"
                                              << "15" << fails << 1 << "150" << none;
    QTest::newRow("map NUMBER of a stock map") << "Text1"
                                               << "149" << fails << 1 << "150" << none;
    QTest::newRow("MAP FILE of 12 bytes") << "Text2"
                                          << "newmap123456" << fails << 1 << "newmap12345" << none;
    QTest::newRow("NAME with a space at the end") << "Text3"
                                                  << "New Map " << fails << 1 << "New Map" << none;
    QTest::newRow("NAME with a space at each end: fails and differs")
      << "Text3"
      << " New Map " << fails << 2 << "New Map" << none;
    QTest::newRow("NAME with a semicolon") << "Text3"
                                           << "New;Map" << differs << 1 << "New Map" << none;
    QTest::newRow("area NUMBER of one digit") << "Text4"
                                              << "4" << fails << 1 << "49" << differs;
    QTest::newRow("area NUMBER 50, past the missing 49") << "Text4"
                                                         << "50" << fails << 1 << "49" << differs;
    QTest::newRow("area NAME of 40 bytes")
      << "Text5" << QString(40, 'n') << differs << 1 << QString(39, 'n') << none;
    QTest::newRow("WORLDMAP X not whole") << "Text6"
                                          << "12abc" << differs << 1 << "12" << none;
    QTest::newRow("WORLDMAP Y not whole") << "Text7"
                                          << "7.5" << differs << 1 << "7" << none;
    QTest::newRow("LABEL with a brace") << "Text8"
                                        << "New}Town" << differs << 1 << "New Town" << none;
    QTest::newRow("LABEL of 43 bytes")
      << "Text8" << longLabel << differs << 1 << "New Town" << none;
    QTest::newRow("MUSIC not a track") << "Combo5"
                                       << "wind9" << differs << 1 << "wind2" << none;
    QTest::newRow("SAVED Maybe") << "Combo1"
                                 << "Maybe" << fails << 1 << "no" << none;
    QTest::newRow("BODIES OFF with a semicolon") << "Combo2"
                                                 << "No;" << differs << 1 << "NO" << none;
    QTest::newRow("VISIBLE Yes") << "Combo3"
                                 << "Yes" << fails << 1 << "off" << none;
    QTest::newRow("SIZE Huge") << "Combo4"
                               << "Huge" << fails << 1 << "LARGE" << none;
}

// The box takes the mark of its most serious finding and every finding's
// sentence, one a line; no other box changes; the corrected text clears it.
void TestFindingMarks::typingMarksThatBoxOnly()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, mark);
    QFETCH(int, sentences);
    QFETCH(QString, corrected);
    QFETCH(QString, left);
    const Skin::Control& marked = Skin::find(qPrintable(name));
    // Typing moves the focus, which a drop-down box's rim shows: start there.
    editOf(name)->setFocus();
    const auto before = looks();

    typeInto(name, typed);
    QCOMPARE(markOf(marked), mark);
    QStringList expected;
    QStringList spoken; // the boxes named as screen readers name them
    for (const EntryFinding& finding : checkCityEntry(window->entry(), systemCodePage()))
        if (finding.field == marked.field) {
            expected << findingText(finding);
            spoken << findingText(finding, Naming::Spoken);
        }
    QCOMPARE(expected.size(), sentences);
    QCOMPARE(described(box(name)), markedDescription(name, spoken));
    QCOMPARE(toolTipText(box(name)), expected.join('\n'));

    const auto after = looks();
    qsizetype index = -1;
    qsizetype i = 0;
    for (const Skin::Control& row : Skin::controls()) {
        if (!row.field)
            continue;
        if (row.name == name) {
            index = i;
        } else {
            QVERIFY2(after[i] == before[i], row.name);
            QCOMPARE(described(box(row.name)), restingDescription(row.name));
        }
        ++i;
    }

    // Corrected, the frame is drawn as before it was marked, or takes the
    // mark the corrected text still calls for, with its sentence.
    typeInto(name, corrected);
    QCOMPARE(markOf(marked), left);
    if (left != none) {
        QStringList still;
        for (const EntryFinding& finding : checkCityEntry(window->entry(), systemCodePage()))
            if (finding.field == marked.field)
                still << findingText(finding);
        QVERIFY(!still.isEmpty());
        QCOMPARE(toolTipText(box(name)), still.join('\n'));
        return;
    }
    const QImage frame = grabbed(frameOf(window.get(), marked));
    if (marked.outline)
        QCOMPARE(frame, before[index].first);
    else
        QCOMPARE(frame.pixel(0, 0), before[index].first.pixel(0, 0));
    QCOMPARE(box(name)->toolTip(), restingToolTip(name));
    QCOMPARE(described(box(name)), restingDescription(name));
}

void TestFindingMarks::pickingFromTheListClearsTheMark()
{
    const Skin::Control& size = Skin::find("Combo4");
    typeInto("Combo4", "Huge");
    QCOMPARE(markOf(size), fails);
    // Down picks the next choice of the list, as a user may instead of typing.
    QTest::keyClick(editOf("Combo4"), Qt::Key_Down);
    QCOMPARE(editOf("Combo4")->text(), Choices::size().at(1));
    QCOMPARE(markOf(size), none);
    QCOMPARE(box("Combo4")->toolTip(), restingToolTip("Combo4"));
}

void TestFindingMarks::hoveringShowsTheSentences_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::newRow("text box") << "Text3"
                              << " New Map ";
    QTest::newRow("drop-down box") << "Combo4"
                                   << "Huge";
}

// The mouse rests on the text field, which for a drop-down box is a child of
// the box: the box's tooltip shows there all the same.
void TestFindingMarks::hoveringShowsTheSentences()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    typeInto(name, typed);
    QLineEdit* under = editOf(name);
    const QPoint at = under->rect().center();
    QHelpEvent hover(QEvent::ToolTip, at, under->mapToGlobal(at));
    QApplication::sendEvent(under, &hover);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), box(name)->toolTip());
    QVERIFY(!QToolTip::text().isEmpty());
    QToolTip::hideText();
}

// The hints inform and the modder decides: the written lines hold every box
// as typed, marked or not, and no question is asked first.
void TestFindingMarks::makeNewCityWritesMarkedBoxesVerbatim()
{
    CityEntry e = workedExample();
    e.MapNumber = "15";
    e.LookupName = "New Map ";
    e.Saved = "Maybe";
    e.Size = "Huge";
    e.Label = longLabel;
    for (const Skin::Control& row : Skin::controls())
        if (row.field)
            typeInto(row.name, e.*row.field);
    for (const char* name : { "Text1", "Text3", "Combo1", "Combo4", "Text8" })
        QVERIFY2(markOf(Skin::find(name)) != none, name);

    QTest::mouseClick(box("Image2"), Qt::LeftButton);
    QCOMPARE(readFile(programDirectory.filePath("Maps.txt")),
             QByteArray("\r\n"
                        "; Generated by KSMK\r\n"
                        "[Map 15]\r\n"
                        "lookup_name=New Map \r\n"
                        "map_name=newmap\r\n"
                        "music=01hub\r\n"
                        "saved=Maybe\r\n"
                        "dead_bodies_age=No\r\n"));
    QCOMPARE(readFile(programDirectory.filePath("City.txt")),
             QByteArray("\r\n"
                        "; Generated by KSMK\r\n"
                        "[Area 50]\r\n"
                        "area_name=New Town\r\n"
                        "world_pos=600,700\r\n"
                        "start_state=On\r\n"
                        "size=Huge\r\n"
                        "townmap_art_idx=-1\r\n"
                        "townmap_label_art_idx=-1\r\n"
                        "entrance_0=On,130,410,New Map ,-1,-1,0\r\n"));
    QCOMPARE(readFile(programDirectory.filePath("Map.msg")),
             QByteArray("\r\n"
                        "# Generated by KSMK\r\n"
                        "{1550}{}{The Kestrel Ridge trading post and its well}\r\n"));
    // The boxes keep their texts and their marks.
    QCOMPARE(markOf(Skin::find("Text1")), fails);
}

// Each marked frame, outline or drop-down rim, is one closed rectangle of its
// control's size in the warning colour, at the scale factor the test runs at.
void TestFindingMarks::marksAreWhole()
{
    typeInto("Text3", "New Map ");
    typeInto("Text8", longLabel);
    typeInto("Combo1", "Maybe");
    typeInto("Combo4", "Huge");
    editOf("Text1")->setFocus();
    const qreal scale = window->devicePixelRatio();
    qInfo("scale factor %g", scale);
    const QImage shown = grabbed(window.get());

    const std::pair<const char*, QRgb> marked[] = { { "Shape3", Skin::Colour::fails },
                                                    { "Shape8", Skin::Colour::differs },
                                                    { "Combo1", Skin::Colour::fails },
                                                    { "Combo4", Skin::Colour::fails } };
    for (const auto& [name, colour] : marked) {
        const QRect r = Skin::find(name).rect;
        const QRect area =
          QRect(QPoint(int(std::floor(r.left() * scale)) - 1, int(std::floor(r.top() * scale)) - 1),
                QPoint(int(std::ceil((r.right() + 1) * scale)),
                       int(std::ceil((r.bottom() + 1) * scale))))
            .intersected(shown.rect());
        QRect drawn;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (shown.pixel(x, y) == colour)
                    drawn |= QRect(x, y, 1, 1);
        QVERIFY2(!drawn.isEmpty(), name);
        QVERIFY2(std::abs(drawn.width() - r.width() * scale) <= 1, name);
        QVERIFY2(std::abs(drawn.height() - r.height() * scale) <= 1, name);
        for (int x = drawn.left(); x <= drawn.right(); ++x)
            QVERIFY2(shown.pixel(x, drawn.top()) == colour &&
                       shown.pixel(x, drawn.bottom()) == colour,
                     qPrintable(QStringLiteral("%1: gap at x %2").arg(name).arg(x)));
        for (int y = drawn.top(); y <= drawn.bottom(); ++y)
            QVERIFY2(shown.pixel(drawn.left(), y) == colour &&
                       shown.pixel(drawn.right(), y) == colour,
                     qPrintable(QStringLiteral("%1: gap at y %2").arg(name).arg(y)));
    }
}

// The facts the marks are judged against, from a game's model: which
// entrances lead to each map, which maps the encounter tables name, and which
// something else names; and the check judging with them.
void TestFindingMarks::gameFactsSayWhatNamesEachMap()
{
    GameModel model;
    model.isGame = true;
    for (const char* name :
         { "Den Entrance", "Den Cellar", "Desert 1", "Village", "Kestrel Pass" }) {
        GameMap map;
        map.number = int(model.maps.size());
        map.lookupName = name;
        model.maps.append(map);
    }
    GameArea den;
    den.number = 0;
    den.name = "Den";
    den.entrances = { { 0, "Den Entrance", 0 }, { 1, "den cellar", 1 }, { 3, "Den Entrance", 0 } };
    GameArea pass;
    pass.number = 1;
    pass.name = "Pass";
    pass.entrances = { { 0, "Kestrel Pass", 4 } };
    model.areas = { den, pass };
    model.encounterMaps = { 2 };
    model.randomMaps = { 3 };

    const GameFacts facts = gameFactsOf(model);
    using Entrance = GameFacts::Entrance;
    QCOMPARE(facts.entrances.value(0), (QList<Entrance>{ { 0, 0 }, { 0, 3 } }));
    QCOMPARE(facts.entrances.value(1), (QList<Entrance>{ { 0, 1 } }));
    QCOMPARE(facts.entrances.value(4), (QList<Entrance>{ { 1, 0 } }));
    QVERIFY(!facts.entrances.contains(2));
    QCOMPARE(facts.encounterMaps, (QSet<int>{ 2 }));
    QCOMPARE(facts.namedMaps, (QSet<int>{ 3 }));

    // Taking Area 01 over with Map 004, which only its entrance_0 names: the
    // game starts; Map 001, which an entrance of the Den names, stops it.
    CityEntry entry = workedExample();
    entry.MapNumber = "004";
    entry.AreaNumber = "01";
    const auto severityOn = [&](QString CityEntry::*field) {
        std::optional<EntryFinding::Severity> worst;
        for (const EntryFinding& finding : checkCityEntry(entry, 1252, facts))
            if (finding.field == field && (!worst || finding.severity > *worst))
                worst = finding.severity;
        return worst;
    };
    QCOMPARE(severityOn(&CityEntry::MapNumber), EntryFinding::Severity::Differs);
    entry.MapNumber = "001";
    QCOMPARE(severityOn(&CityEntry::MapNumber), EntryFinding::Severity::Fails);
}

QTEST_MAIN(TestFindingMarks)
#include "tst_findingmarks.moc"
