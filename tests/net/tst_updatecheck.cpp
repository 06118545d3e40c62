// The update check against a real HTTP server on 127.0.0.1: which message box
// each kind of reply brings up, what the user's answer leads to, and that a
// misbehaving server cannot stall or swamp the check.

#include "cannedhttpserver.h"
#include "platform.h"
#include "updatecheck.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <chrono>

using namespace std::chrono_literals;
using Serve = CannedHttpServer::Serve;

namespace {

// Message boxes written as "title | buttons | text".
QString Box(const QString& title, const QString& buttons, const QString& text)
{
    return title + " | " + buttons + " | " + text;
}

const QString CouldNotLocateHost =
  Box("Updating...", "Ok", "Could not locate host. Connect to Internet or try later.");
const QString OfferDownload =
  Box("Updating...", "Yes No", "Server contains new version of program. Want to download?");
const QString OldVersion = Box(Platform::ProgramTitle, "Ok", "Sorry, server contains old version.");
// SERVER stands for the test server's host:port.
const QString BrowserDidNotStart =
  Box("Updating...",
      "Ok",
      "Could not start the web browser. The download page is http://SERVER/files.html");
const QString DownloadPage = QStringLiteral("http://SERVER/files.html");

QString ButtonNames(QMessageBox::StandardButtons buttons)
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
    bool busyBeforeFirstBox = false;

  private:
    void poll()
    {
        const bool busy = QApplication::overrideCursor() != nullptr &&
                          QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || box == m_answered) {
            if (boxes.isEmpty() && busy)
                busyBeforeFirstBox = true;
            return;
        }
        m_answered = box;
        boxes << Box(box->windowTitle(), ButtonNames(box->standardButtons()), box->text());
        if (busy)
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

class UpdateCheckTest : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void outcome_data();
    void outcome();
    void busyOnlyWhileFetching();

  private:
    BrowserStandIn m_browser;
};

void UpdateCheckTest::initTestCase()
{
    QDesktopServices::setUrlHandler("http", &m_browser, "open");
    QDesktopServices::setUrlHandler("https", &m_browser, "open");
}

void UpdateCheckTest::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler("http");
    QDesktopServices::unsetUrlHandler("https");
}

void UpdateCheckTest::outcome_data()
{
    QTest::addColumn<Serve>("serve");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("extraHeaders");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QMessageBox::StandardButton>("answer"); // to the download offer
    QTest::addColumn<bool>("browserStarts");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("pagesOpened");

    const auto yes = QMessageBox::Yes;
    const auto no = QMessageBox::No;

    // Replies the stamp is read from.
    QTest::newRow("this build's stamp")
      << Serve::Reply << 200 << QByteArray() << QByteArray("2003_05_12") << yes << true
      << QStringList{ OldVersion } << QStringList{};
    QTest::newRow("this build's stamp, CR LF")
      << Serve::Reply << 200 << QByteArray() << QByteArray("2003_05_12\r\n") << yes << true
      << QStringList{ OldVersion } << QStringList{};
    QTest::newRow("this build's stamp, more text")
      << Serve::Reply << 200 << QByteArray() << QByteArray("2003_05_12b\r\nnotes\r\n") << yes
      << true << QStringList{ OldVersion } << QStringList{};
    QTest::newRow("this build's stamp, in two pieces")
      << Serve::SplitReply << 200 << QByteArray() << QByteArray("2003_05_12") << yes << true
      << QStringList{ OldVersion } << QStringList{};
    QTest::newRow("later stamp, Yes")
      << Serve::Reply << 200 << QByteArray() << QByteArray("2003_06_01") << yes << true
      << QStringList{ OfferDownload } << QStringList{ DownloadPage };
    QTest::newRow("later stamp, No")
      << Serve::Reply << 200 << QByteArray() << QByteArray("2003_06_01") << no << true
      << QStringList{ OfferDownload } << QStringList{};
    QTest::newRow("earlier stamp, Yes")
      << Serve::Reply << 200 << QByteArray() << QByteArray("2002_01_01\r\n") << yes << true
      << QStringList{ OfferDownload } << QStringList{ DownloadPage };
    QTest::newRow("nine characters 2003_05_1, Yes")
      << Serve::Reply << 200 << QByteArray() << QByteArray("2003_05_1") << yes << true
      << QStringList{ OfferDownload } << QStringList{ DownloadPage };
    QTest::newRow("later stamp, Yes, browser cannot start")
      << Serve::Reply << 200 << QByteArray() << QByteArray("2003_06_01") << yes << false
      << QStringList{ OfferDownload, BrowserDidNotStart } << QStringList{};
    QTest::newRow("HTTP/1.0 reply without length, ends with the connection")
      << Serve::Raw << 0 << QByteArray()
      << QByteArray("HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n2003_05_12") << yes << true
      << QStringList{ OldVersion } << QStringList{};
    QTest::newRow("line ends LF only")
      << Serve::Raw << 0 << QByteArray()
      << QByteArray("HTTP/1.1 200 OK\nContent-Length: 10\n\n2003_05_12") << yes << true
      << QStringList{ OldVersion } << QStringList{};
    QTest::newRow("length shorter than the text, Yes")
      << Serve::Raw << 0 << QByteArray()
      << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n2003_05_12") << yes << true
      << QStringList{ OfferDownload } << QStringList{ DownloadPage };
    QTest::newRow("many megabytes") << Serve::Flood << 200 << QByteArray() << QByteArray() << yes
                                    << true << QStringList{ OldVersion } << QStringList{};

    // Replies that are failures, whatever their body says.
    QTest::newRow("empty body") << Serve::Reply << 200 << QByteArray() << QByteArray() << yes
                                << true << QStringList{ CouldNotLocateHost } << QStringList{};
    QTest::newRow("404 with HTML body")
      << Serve::Reply << 404 << QByteArray()
      << QByteArray("<html><body><h1>404 Not Found</h1></body></html>") << yes << true
      << QStringList{ CouldNotLocateHost } << QStringList{};
    QTest::newRow("redirect elsewhere")
      << Serve::Reply << 302 << QByteArray("Location: /moved/ver.txt\r\n") << QByteArray() << yes
      << true << QStringList{ CouldNotLocateHost } << QStringList{};
    QTest::newRow("ends before its stated length")
      << Serve::Raw << 0 << QByteArray()
      << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n2003_0") << yes << true
      << QStringList{ CouldNotLocateHost } << QStringList{};
    QTest::newRow("ends inside the headers")
      << Serve::Raw << 0 << QByteArray() << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n")
      << yes << true << QStringList{ CouldNotLocateHost } << QStringList{};
    QTest::newRow("headers over 8 KB")
      << Serve::Raw << 0 << QByteArray()
      << "HTTP/1.1 200 OK\r\nX-Padding: " + QByteArray(9000, 'p') + "\r\n\r\n2003_05_12" << yes
      << true << QStringList{ CouldNotLocateHost } << QStringList{};
    QTest::newRow("not an HTTP reply")
      << Serve::Raw << 0 << QByteArray() << QByteArray("2003_05_12\r\n") << yes << true
      << QStringList{ CouldNotLocateHost } << QStringList{};
    QTest::newRow("chunked body")
      << Serve::Raw << 0 << QByteArray()
      << QByteArray(
           "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\na\r\n2003_05_12\r\n0\r\n\r\n")
      << yes << true << QStringList{ CouldNotLocateHost } << QStringList{};
    QTest::newRow("accepts, never answers")
      << Serve::Silence << 0 << QByteArray() << QByteArray() << yes << true
      << QStringList{ CouldNotLocateHost } << QStringList{};
    QTest::newRow("closes without answering")
      << Serve::HangUp << 0 << QByteArray() << QByteArray() << yes << true
      << QStringList{ CouldNotLocateHost } << QStringList{};
    QTest::newRow("connection refused")
      << Serve::Refuse << 0 << QByteArray() << QByteArray() << yes << true
      << QStringList{ CouldNotLocateHost } << QStringList{};
}

void UpdateCheckTest::outcome()
{
    QFETCH(Serve, serve);
    QFETCH(int, status);
    QFETCH(QByteArray, extraHeaders);
    QFETCH(QByteArray, body);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, browserStarts);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, pagesOpened);

    CannedHttpServer server(serve, status, extraHeaders, body);
    const QString address = server.address();
    for (QString& box : boxes)
        box.replace("SERVER", address);
    for (QString& page : pagesOpened)
        page.replace("SERVER", address);

    // A handler that does not exist makes opening the page fail.
    if (!browserStarts)
        QDesktopServices::setUrlHandler("http", &m_browser, "noSuchSlot");
    m_browser.pages.clear();

    MessageBoxAnswerer user(answer);
    // Only the server that never answers needs the bound; a short one keeps
    // the test quick, a long one keeps the others clear of it.
    CheckForUpdate(address, serve == Serve::Silence ? 300ms : 10s);

    if (!browserStarts)
        QDesktopServices::setUrlHandler("http", &m_browser, "open");

    QCOMPARE(user.boxes, boxes);
    QCOMPARE(user.boxesShownBusy, 0);
    QCOMPARE(m_browser.pages, pagesOpened);
    if (serve != Serve::Refuse) {
        // Exactly the stamp's address was asked for, and nothing after it
        // (a client may retry a request on a connection closed under it).
        QVERIFY(!server.requestedPaths().isEmpty());
        for (const QByteArray& path : server.requestedPaths())
            QCOMPARE(path, QByteArray("/dload/ksmk/ver.txt"));
    }
    if (serve == Serve::Flood) {
        // The check stopped reading long before the end of the body.
        QVERIFY2(server.floodBytesSent() < CannedHttpServer::FloodBytes / 2,
                 qPrintable(QStringLiteral("%1 bytes taken").arg(server.floodBytesSent())));
    }
}

// The program shows itself busy while it waits for the server, and no longer
// once it asks the user something.
void UpdateCheckTest::busyOnlyWhileFetching()
{
    CannedHttpServer server(Serve::Silence, 0, {}, {});
    MessageBoxAnswerer user(QMessageBox::No);
    CheckForUpdate(server.address(), 300ms);

    QCOMPARE(user.boxes, QStringList{ CouldNotLocateHost });
    QVERIFY(user.busyBeforeFirstBox);
    QCOMPARE(user.boxesShownBusy, 0);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

QTEST_MAIN(UpdateCheckTest)
#include "tst_updatecheck.moc"
