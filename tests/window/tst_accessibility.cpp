// What a screen reader learns of the program, read through Qt's accessibility
// interfaces and the events Qt sends to the platform's bridge, as the
// offscreen platform delivers them to an event sink in place of the bridge.

#include "aboutpanel.h"
#include "announcer.h"
#include "application.h"
#include "cityentry.h"
#include "entryfields.h"
#include "mainwindow.h"
#include "messageboxwatcher.h"
#include "privateruntimedir.h"
#include "skin.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <memory>

namespace {

// One event as the bridge received it, with what it said at that moment.
struct Heard
{
    QAccessible::Event type;
    QObject* object;
    int child;
    QString announced; // the sentence of an announcement, empty for other events
    QString childName; // the name of the child the event is about, if any
};

QList<Heard>* heard = nullptr;

void sink(QAccessibleEvent* event)
{
    if (!heard)
        return;
    QString childName;
    if (event->child() >= 0)
        if (QAccessibleInterface* source = event->accessibleInterface())
            childName = source->text(QAccessible::Name);
    heard->append(
      { event->type(), event->object(), event->child(), Announcer::announcedBy(event), childName });
}

QStringList announcements(const QList<Heard>& events)
{
    QStringList sentences;
    for (const Heard& h : events)
        if (!h.announced.isEmpty())
            sentences.append(h.announced);
    return sentences;
}

QAccessibleInterface* accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

AboutPanel* aboutPanel()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* panel = qobject_cast<AboutPanel*>(w))
            return panel;
    return nullptr;
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowIsAFrameDescribedByItsConnection_data();
    void windowIsAFrameDescribedByItsConnection();
    void aboutCardReadsAsItsText_data();
    void aboutCardReadsAsItsText();
    void dropDownListIsItsBoxsChild();
    void openedListSaysItsItems();
    void markIsToldOnceAsItComesAndGoes();
    void markOfAnotherBoxIsNotTold();
    void boxesAreNamedAsTheFieldTableSays();
    void descriptionNamesTheBoxAsTheReaderDoes_data();
    void descriptionNamesTheBoxAsTheReaderDoes();
    void makeNewCityTellsWhatItAdded();
    void failedMakeNewCityLeavesItToTheMessage();

  private:
    template<typename T>
    T* control(const char* name) const
    {
        auto* found = m_window->findChild<T*>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    void typeInto(const char* name, const QString& text)
    {
        QWidget* box = control<QWidget>(name);
        if (auto* combo = qobject_cast<QComboBox*>(box))
            box = combo->lineEdit();
        box->setFocus();
        static_cast<QLineEdit*>(box)->selectAll();
        QTest::keyClicks(box, text);
    }
    void makeWindow(bool online);

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<MainWindow> m_window;
    QList<Heard> m_heard;
};

void TestAccessibility::initTestCase()
{
    QVERIFY(usePrivateRuntimeDir());
    Platform::prepareApplication();
    // What a reader starting would do: the platform's accessibility is
    // switched on, and this test's sink stands in for its bridge.
    QAccessible::installUpdateHandler(sink);
    QPlatformAccessibility* platform =
      QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    QVERIFY(QAccessible::isActive());
    heard = &m_heard;
}

void TestAccessibility::makeWindow(bool online)
{
    m_window = std::make_unique<MainWindow>([online] { return online; },
                                            [this] { return m_folder->path(); });
    QVERIFY(!m_window->endedAtStart());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestAccessibility::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    makeWindow(false);
    m_heard.clear();
}

void TestAccessibility::cleanup()
{
    m_window.reset();
    m_heard.clear();
}

void TestAccessibility::windowIsAFrameDescribedByItsConnection_data()
{
    QTest::addColumn<bool>("online");
    QTest::newRow("online") << true;
    QTest::newRow("offline") << false;
}

// The window is a window to the reader, not a filler, and says the state of
// the connection that only the light shows; the progress bar has a name.
void TestAccessibility::windowIsAFrameDescribedByItsConnection()
{
    QFETCH(bool, online);
    makeWindow(online);
    QAccessibleInterface* window = accessible(m_window.get());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), Skin::programTitle());
    QCOMPARE(window->text(QAccessible::Description),
             online ? QString("Connection: online") : QString("Connection: offline"));

    QAccessibleInterface* bar = accessible(control<QProgressBar>("ProgressBar1"));
    QCOMPARE(bar->role(), QAccessible::ProgressBar);
    QVERIFY(!bar->text(QAccessible::Name).isEmpty());
    QCOMPARE(bar->parent()->object(), m_window.get());
}

void TestAccessibility::aboutCardReadsAsItsText_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

// The card's text is a picture; its name and description carry every line it
// shows and the build stamp. The card holds the focus, so a reader speaks it
// as the panel opens, and the keys reach it there.
void TestAccessibility::aboutCardReadsAsItsText()
{
    QFETCH(int, key);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QTRY_VERIFY(aboutPanel() && aboutPanel()->isVisible());
    AboutPanel* panel = aboutPanel();
    QVERIFY(QTest::qWaitForWindowActive(panel));

    QAccessibleInterface* window = accessible(panel);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QString("Form2"));

    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QCOMPARE(focus->objectName(), QString("Image1"));
    QAccessibleInterface* card = accessible(focus);
    QVERIFY(card->state().focused);
    const QString read =
      card->text(QAccessible::Name) + '\n' + card->text(QAccessible::Description);
    QStringList lines = { Skin::programName(),
                          Skin::versionText(),
                          Skin::buildStamp(),
                          Skin::aboutSummary(),
                          Skin::aboutWayBack() };
    lines += Skin::aboutBody();
    for (const QString& line : lines)
        QVERIFY2(read.contains(line), qPrintable(line + " not in: " + read));
    QCOMPARE(QString("2003_05_12"), Skin::buildStamp());

    QTest::keyClick(focus, Qt::Key(key));
    QVERIFY(!panel->isVisible());
    QVERIFY(m_window->isVisible());
}

// The list the box drops down names the box as its parent, and the box
// counts it among its children at the index the list is found at.
void TestAccessibility::dropDownListIsItsBoxsChild()
{
    for (const Skin::Control& row : Skin::controls()) {
        if (row.kind != Skin::Kind::ComboBox)
            continue;
        auto* box = control<QComboBox>(row.name);
        QAccessibleInterface* a = accessible(box);
        for (QObject* part :
             { static_cast<QObject*>(box->view()), static_cast<QObject*>(box->lineEdit()) }) {
            QAccessibleInterface* p = accessible(part);
            QVERIFY2(p, row.name);
            QCOMPARE(p->parent()->object(), box);
            const int index = a->indexOfChild(p);
            QVERIFY2(index >= 0, row.name);
            QCOMPARE(a->child(index)->object(), part);
        }
        QCOMPARE(a->childCount(), 2);
    }
}

// Opening the list with Alt+Down tells the reader the item it opens on, last
// of all; moving in it, each item moved to.
void TestAccessibility::openedListSaysItsItems()
{
    auto* box = control<QComboBox>("Combo4");
    box->setFocus();
    m_heard.clear();
    QTest::keyClick(box->lineEdit(), Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(box->view()->isVisible());
    const auto lastFocus = [this] {
        for (qsizetype i = m_heard.size() - 1; i >= 0; --i)
            if (m_heard[i].type == QAccessible::Focus)
                return m_heard[i];
        return Heard{};
    };
    QTRY_COMPARE(lastFocus().childName, QString("Small"));
    QCOMPARE(lastFocus().object, box->view());

    m_heard.clear();
    QTest::keyClick(box->view(), Qt::Key_Down);
    QTRY_COMPARE(lastFocus().childName, QString("Medium"));
    QTest::keyClick(box->view(), Qt::Key_Escape);
}

QString described(QWidget* box)
{
    return QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description);
}

// Typing in a box tells the reader of its mark the moment it appears, changes
// in kind or goes, once each time; a keystroke that leaves the findings as
// they were tells nothing. The focus stays in the box.
void TestAccessibility::markIsToldOnceAsItComesAndGoes()
{
    auto* number = control<QLineEdit>("Text1");
    // Unmarked, the box says how the Right arrow takes its suggestion.
    const QString help = described(number);
    QVERIFY2(help.contains("Right arrow"), qPrintable(help));
    number->setFocus();
    m_heard.clear();
    QTest::keyClick(number, Qt::Key_1); // too few digits for the game's map numbers
    // The mark's sentences come first, the box's help after them; the
    // sentences alone are told.
    const QString said = described(number);
    QVERIFY2(said.endsWith('\n' + help), qPrintable(said));
    QCOMPARE(announcements(m_heard),
             QStringList{ said.chopped(help.size() + 1).replace('\n', ' ') });
    QCOMPARE(QApplication::focusWidget(), number);

    m_heard.clear();
    QTest::keyClick(number, Qt::Key_5); // still too few
    QCOMPARE(announcements(m_heard), QStringList{});
    QTest::keyClick(number, Qt::Key_0);
    QCOMPARE(described(number), help);
    QCOMPARE(announcements(m_heard), QStringList{ "Mark cleared." });

    // Keystrokes that mark nothing tell nothing.
    m_heard.clear();
    typeInto("Text3", "NewMap");
    QCOMPARE(announcements(m_heard), QStringList{});

    // A label too long for the game: each further letter changes the count
    // in the sentence, not the mark, and is not told.
    typeInto("Text8", QString(45, 'a'));
    m_heard.clear();
    const QString before = described(control<QWidget>("Text8"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A);
    QVERIFY(!before.isEmpty());
    QVERIFY(described(control<QWidget>("Text8")) != before);
    QCOMPARE(announcements(m_heard), QStringList{});
}

// A mark on a box the user is not in is left for the reader to find there.
void TestAccessibility::markOfAnotherBoxIsNotTold()
{
    control<QWidget>("Text1")->setFocus();
    m_heard.clear();
    control<QLineEdit>("Text3")->setText("New Map ");
    QVERIFY(!described(control<QWidget>("Text3")).isEmpty());
    QCOMPARE(announcements(m_heard), QStringList{});
}

// Each of the thirteen fields is the box the field table names, and the
// reader hears the box by the table's spoken name.
void TestAccessibility::boxesAreNamedAsTheFieldTableSays()
{
    for (const EntryField& field : entryFields()) {
        QCOMPARE(Skin::find(field.boxName).field, field.member);
        QWidget* box = control<QWidget>(field.boxName);
        QCOMPARE(box->accessibleName(), spokenName(field));
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(box);
        QVERIFY(reader);
        QCOMPARE(reader->text(QAccessible::Name), spokenName(field));
    }
}

void TestAccessibility::descriptionNamesTheBoxAsTheReaderDoes_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");   // empty: the box emptied
    QTest::addColumn<QString>("caption"); // as the tooltip keeps it
    QTest::addColumn<QString>("name");    // as the description says it
    QTest::newRow("map's NAME") << "Text3"
                                << "New Map "
                                << "NAME"
                                << "map lookup name";
    QTest::newRow("map's NUMBER") << "Text1"
                                  << ""
                                  << "NUMBER"
                                  << "empty map number";
    QTest::newRow("area's NAME") << "Text5" << QString(45, 'a') << "NAME"
                                 << "area name";
    QTest::newRow("MUSIC") << "Combo5"
                           << ""
                           << "MUSIC"
                           << "music";
}

// The sentences name boxes by the captions drawn beside them, which the two
// columns share; in the description each is the name the reader gives the
// box, in the column of the box the sentence is about.
void TestAccessibility::descriptionNamesTheBoxAsTheReaderDoes()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, caption);
    QFETCH(QString, name);
    typeInto(qPrintable(box), typed.isEmpty() ? QString("1") : typed);
    if (typed.isEmpty())
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QWidget* marked = control<QWidget>(qPrintable(box));
    const QString description = described(marked);
    QVERIFY2(description.contains(name), qPrintable(description));
    static const QRegularExpression anyCaption(
      "\\b(NUMBER|MAP FILE|NAME|MUSIC|SAVED|BODIES OFF|WORLDMAP [XY]|VISIBLE|SIZE|LABEL)\\b");
    QVERIFY2(!description.contains(anyCaption), qPrintable(description));
    QVERIFY2(marked->toolTip().contains(caption), qPrintable(marked->toolTip()));
}

// After a click that worked, one sentence names the map and the area and the
// three files; the focus stays where it was.
void TestAccessibility::makeNewCityTellsWhatItAdded()
{
    typeInto("Text1", "150");
    typeInto("Text2", "newmap.map");
    typeInto("Text4", "15");
    typeInto("Text5", "New Town");
    QWidget* focus = QApplication::focusWidget();
    m_heard.clear();
    QTest::mouseClick(control<QWidget>("Image2"), Qt::LeftButton);
    QVERIFY(QFile::exists(QDir(m_folder->path()).filePath("Map.msg")));
    QCOMPARE(announcements(m_heard),
             QStringList{ "Added map 150 (newmap.map) and area 15 (New Town) to Maps.txt, "
                          "City.txt and Map.msg." });
    QCOMPARE(QApplication::focusWidget(), focus);

    // Untouched names are left out; a second click is told again.
    typeInto("Text2", "");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    typeInto("Text1", "");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    m_heard.clear();
    QTest::mouseClick(control<QWidget>("Image2"), Qt::LeftButton);
    QCOMPARE(announcements(m_heard),
             QStringList{ "Added map without a number and area 15 (New Town) to Maps.txt, "
                          "City.txt and Map.msg." });
}

// A click that fails says so in its message box, which the reader speaks;
// no outcome is announced beside it.
void TestAccessibility::failedMakeNewCityLeavesItToTheMessage()
{
    QVERIFY(QDir(m_folder->path()).mkpath("City.txt"));
    MessageBoxWatcher watcher(QMessageBox::Ok);
    m_heard.clear();
    QTest::mouseClick(control<QWidget>("Image2"), Qt::LeftButton);
    QTRY_VERIFY(watcher.seen);
    for (const QString& told : announcements(m_heard))
        QVERIFY2(!told.contains("Map.msg"), qPrintable(told));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
