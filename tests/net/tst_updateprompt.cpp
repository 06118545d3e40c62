// The VER button's action against a real HTTP server on 127.0.0.1: the
// message boxes each outcome brings up, what the user's answer leads to, and
// that the program takes no input while the check waits.

#include "cannedhttpserver.h"
#include "mainwindow.h"
#include "updatecheck.h"
#include "updateprompt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Message boxes written as "title | buttons | icon | text". Failures carry
// the warning icon, the download offer a question, the rest information.
QString describedBox(const QString& title,
                     const QString& buttons,
                     const QString& icon,
                     const QString& text)
{
    return title + " | " + buttons + " | " + icon + " | " + text;
}

const QString couldNotLocateHost =
  describedBox("Updating...",
               "Ok",
               "warning",
               "Could not locate host. Connect to Internet or try later.");
const QString offerDownload =
  describedBox("Updating...",
               "Yes No",
               "question",
               "Server contains new version of program. Want to download?");
const QString oldVersion = describedBox("Kestrelmark v1.0b (2003)",
                                        "Ok",
                                        "information",
                                        "Sorry, server contains old version.");
// SERVER stands for the test server's host:port.
const QString browserDidNotStart =
  describedBox("Updating...",
               "Ok",
               "warning",
               "Could not start the web browser. The download page is http://SERVER/files.html");
const QString downloadPage = QStringLiteral("http://SERVER/files.html");

QString buttonNames(QMessageBox::StandardButtons buttons)
{
    QStringList names;
    if (buttons & QMessageBox::Ok)
        names << "Ok";
    if (buttons & QMessageBox::Yes)
        names << "Yes";
    if (buttons & QMessageBox::No)
        names << "No";
    if (buttons & ~(QMessageBox::Ok | QMessageBox::Yes | QMessageBox::No))
        names << "others";
    return names.join(' ');
}

QString iconName(QMessageBox::Icon icon)
{
    switch (icon) {
        case QMessageBox::Information:
            return QStringLiteral("information");
        case QMessageBox::Question:
            return QStringLiteral("question");
        case QMessageBox::Warning:
            return QStringLiteral("warning");
        case QMessageBox::Critical:
            return QStringLiteral("critical");
        case QMessageBox::NoIcon:
            break;
    }
    return QStringLiteral("none");
}

UpdateCheck* started(UpdateCheck* check)
{
    check->start();
    return check;
}

bool showsBusy()
{
    return QApplication::overrideCursor() != nullptr &&
           QApplication::overrideCursor()->shape() == Qt::WaitCursor;
}

// Stands in for the user: notes every message box that comes up, and whether
// the program still showed itself busy at that moment, and answers it. A
// Yes/No box gets `offerAnswer`, any other box its first button.
class MessageBoxAnswerer : public QObject
{
  public:
    explicit MessageBoxAnswerer(QMessageBox::StandardButton offerAnswer)
      : m_offerAnswer(offerAnswer)
    {
        connect(&m_poll, &QTimer::timeout, this, &MessageBoxAnswerer::poll);
        m_poll.start(10);
    }

    QStringList boxes;
    int boxesShownBusy = 0;

  private:
    void poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || box == m_answered)
            return;
        m_answered = box;
        boxes << describedBox(box->windowTitle(),
                              buttonNames(box->standardButtons()),
                              iconName(box->icon()),
                              box->text());
        if (showsBusy())
            ++boxesShownBusy;
        QAbstractButton* button = box->button(m_offerAnswer);
        if (!(box->standardButtons() & QMessageBox::Yes) || button == nullptr)
            button = box->buttons().value(0);
        if (button != nullptr)
            button->click();
        else
            box->reject();
    }

    QTimer m_poll;
    QMessageBox::StandardButton m_offerAnswer;
    QPointer<QMessageBox> m_answered;
};

// A window with something to click, something to type into and a shortcut,
// each counting what reaches it.
class InputTarget : public QWidget
{
  public:
    InputTarget()
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(button);
        layout->addWidget(box);
        connect(button, &QPushButton::clicked, this, [this] { ++clicks; });
        connect(shortcut, &QShortcut::activated, this, [this] { ++shortcuts; });
    }

    // Clicks the button, types `text` into the box and presses the shortcut.
    void use(const QString& text)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Q, Qt::ControlModifier);
    }

    QPushButton* button = new QPushButton(QStringLiteral("Click"), this);
    QLineEdit* box = new QLineEdit(this);
    QShortcut* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    int clicks = 0;
    int shortcuts = 0;
    int paints = 0;

  protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

} // namespace

// Receives the pages the program asks the desktop to open instead of a browser.
class BrowserStandIn : public QObject
{
    Q_OBJECT

  public:
    QStringList pages;

  public slots:
    void open(const QUrl& page) { pages << page.toString(); }
};

class UpdatePromptTest : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void outcome_data();
    void outcome();
    void inputHeldWhileWaiting();
    void mainWindowHeldWhileWaiting();
    void tenSecondBound();

  private:
    BrowserStandIn m_browser;
    QTemporaryDir m_runtimeDir;
};

void UpdatePromptTest::initTestCase()
{
    for (const char* name : { "http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY" })
        qunsetenv(name);
    QDesktopServices::setUrlHandler("http", &m_browser, "open");
    UpdateCheck::setHelperProgram(QStringLiteral(UPDATE_HELPER));
    // The main window's single-copy claim lives in the runtime directory:
    // this test's own, apart from other tests and copies of the program.
    QVERIFY(m_runtimeDir.isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtimeDir.path()));
}

void UpdatePromptTest::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler("http");
}

void UpdatePromptTest::outcome_data()
{
    QTest::addColumn<CannedHttpServer::Serve>("serve");
    QTest::addColumn<QByteArray>("stamp");
    QTest::addColumn<QMessageBox::StandardButton>("answer"); // to the download offer
    QTest::addColumn<bool>("browserStarts");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("pagesOpened");

    using Serve = CannedHttpServer::Serve;
    const auto yes = QMessageBox::Yes;
    const auto no = QMessageBox::No;

    QTest::newRow("server unreachable") << Serve::Refuse << QByteArray() << yes << true
                                        << QStringList{ couldNotLocateHost } << QStringList{};
    QTest::newRow("this build's stamp") << Serve::Reply << QByteArray("2003_05_12\r\n") << yes
                                        << true << QStringList{ oldVersion } << QStringList{};
    QTest::newRow("other stamp, Yes")
      << Serve::Reply << QByteArray("2003_06_01") << yes << true << QStringList{ offerDownload }
      << QStringList{ downloadPage };
    QTest::newRow("other stamp, No") << Serve::Reply << QByteArray("2003_06_01") << no << true
                                     << QStringList{ offerDownload } << QStringList{};
    QTest::newRow("other stamp, Yes, browser cannot start")
      << Serve::Reply << QByteArray("2002_01_01") << yes << false
      << QStringList{ offerDownload, browserDidNotStart } << QStringList{};
}

void UpdatePromptTest::outcome()
{
    QFETCH(CannedHttpServer::Serve, serve);
    QFETCH(QByteArray, stamp);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, browserStarts);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, pagesOpened);

    CannedHttpServer server(serve, 200, {}, stamp);
    for (QString& box : boxes)
        box.replace("SERVER", server.address());
    for (QString& page : pagesOpened)
        page.replace("SERVER", server.address());

    // A handler that does not exist makes opening the page fail.
    if (!browserStarts)
        QDesktopServices::setUrlHandler("http", &m_browser, "noSuchSlot");
    m_browser.pages.clear();

    QWidget window;
    MessageBoxAnswerer user(answer);
    QPointer check = started(new UpdateCheck(server.address()));
    checkForUpdateAndTell(&window, check);
    // The check is dropped once the user has answered the last box.
    QTRY_VERIFY_WITH_TIMEOUT(check.isNull(), 30000);

    QDesktopServices::setUrlHandler("http", &m_browser, "open");

    QCOMPARE(user.boxes, boxes);
    QCOMPARE(user.boxesShownBusy, 0);
    QCOMPARE(m_browser.pages, pagesOpened);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

// While the check waits for the server, the window paints, but clicks, keys
// and shortcuts reach no window and another VER does not start a second
// check; the program shows itself busy. All of it works again once the answer is in.
void UpdatePromptTest::inputHeldWhileWaiting()
{
    CannedHttpServer server(CannedHttpServer::Serve::Held, 200, {}, "2003_05_12");
    InputTarget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    window.use(QStringLiteral("a"));
    QCOMPARE(window.clicks, 1);
    QCOMPARE(window.box->text(), QStringLiteral("a"));
    QCOMPARE(window.shortcuts, 1);
    QVERIFY(!showsBusy());

    MessageBoxAnswerer user(QMessageBox::No);
    checkForUpdateAndTell(&window, started(new UpdateCheck(server.address())));
    // The request is on the server, and the server keeps the answer back.
    QTRY_COMPARE(server.requestedPaths().size(), 1);
    QVERIFY(showsBusy());
    const int paints = window.paints;
    window.update();
    QTRY_VERIFY(window.paints > paints);

    window.use(QStringLiteral("b"));
    checkForUpdateAndTell(&window); // VER again, by a way round the held input
    QCOMPARE(window.findChildren<UpdateCheck*>().size(), 1);
    QCOMPARE(window.clicks, 1);
    QCOMPARE(window.box->text(), QStringLiteral("a"));
    QCOMPARE(window.shortcuts, 1);
    QCOMPARE(server.requestedPaths().size(), 1);
    QVERIFY(user.boxes.isEmpty());

    server.release();
    QTRY_COMPARE(user.boxes, QStringList{ oldVersion });
    QCOMPARE(user.boxesShownBusy, 0);
    QVERIFY(!showsBusy());

    // The message box took the activation; shortcuts act in the active window.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.use(QStringLiteral("c"));
    QCOMPARE(window.clicks, 2);
    QCOMPARE(window.box->text(), QStringLiteral("ac"));
    QCOMPARE(window.shortcuts, 2);
    QCOMPARE(server.requestedPaths().size(), 1);
}

// The program's own window while VER waits: a second VER, MAKE NEW CITY,
// the question mark and OFF, clicked or by their shortcuts, do nothing.
void UpdatePromptTest::mainWindowHeldWhileWaiting()
{
    QTemporaryDir programDirectory;
    QVERIFY(programDirectory.isValid());
    MainWindow window([] { return false; }, [&] { return programDirectory.path(); });
    QVERIFY(!window.endedAtStart());
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    CannedHttpServer server(CannedHttpServer::Serve::Held, 200, {}, "2003_05_12");
    MessageBoxAnswerer user(QMessageBox::No);
    checkForUpdateAndTell(&window, started(new UpdateCheck(server.address())));
    QTRY_COMPARE(server.requestedPaths().size(), 1);

    const struct
    {
        const char* button;
        QKeySequence keys;
    } shortcuts[] = {
        { "Image4", QKeySequence(Qt::CTRL | Qt::Key_U) },      // VER
        { "Image2", QKeySequence(Qt::CTRL | Qt::Key_Return) }, // MAKE NEW CITY
        { "Image2", QKeySequence(Qt::CTRL | Qt::Key_Enter) },
        { "Image5", QKeySequence(Qt::Key_F1) },           // the question mark
        { "Image6", QKeySequence(Qt::CTRL | Qt::Key_Q) }, // OFF
    };
    for (const auto& shortcut : shortcuts) {
        auto* button = window.findChild<QAbstractButton*>(shortcut.button);
        QVERIFY2(button != nullptr, shortcut.button);
        QTest::keySequence(&window, shortcut.keys);
        // A shortcut that acted would show the button pressed at once and
        // click it a moment later.
        QVERIFY2(!button->isDown(), qPrintable(shortcut.keys.toString()));
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    QCOMPARE(window.findChildren<UpdateCheck*>().size(), 1);
    QVERIFY(window.isVisible()); // neither the about card nor OFF took its place
    QCOMPARE(QDir(programDirectory.path()).entryList(QDir::Files), QStringList());
    QVERIFY(user.boxes.isEmpty());

    server.release();
    QTRY_COMPARE(user.boxes, QStringList{ oldVersion });
    QCOMPARE(server.requestedPaths().size(), 1);

    // The same shortcut acts once the answer is in.
    auto* off = window.findChild<QAbstractButton*>("Image6");
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keySequence(&window, QKeySequence(Qt::CTRL | Qt::Key_Q));
    QVERIFY(off->isDown());
}

// The VER button's own check asks the update server, waits at most 10 s
// for it, and goes with its window, handing the input back.
void UpdatePromptTest::tenSecondBound()
{
    {
        QWidget window;
        checkForUpdateAndTell(&window);
        auto* helper = window.findChild<QProcess*>();
        QVERIFY(helper != nullptr);
        QCOMPARE(helper->program(), QStringLiteral(UPDATE_HELPER));
        QCOMPARE(helper->arguments(),
                 QStringList({ QString::fromLatin1(UpdateServer), QStringLiteral("10000") }));
        QVERIFY(showsBusy());
    }
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

QTEST_MAIN(UpdatePromptTest)
#include "tst_updateprompt.moc"
