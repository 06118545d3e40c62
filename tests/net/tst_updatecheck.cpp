// The update check against a real HTTP server on 127.0.0.1: which outcome
// each kind of reply gives, what goes out on the wire, and that a
// misbehaving server can neither stall nor swamp the check, nor keep its
// connection once the check has answered.

#include "cannedhttpserver.h"
#include "stampfetch.h"
#include "updatecheck.h"

#include <QFile>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>

using namespace std::chrono_literals;
using Outcome = UpdateCheck::Outcome;
using Serve = CannedHttpServer::Serve;

class UpdateCheckTest : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void outcome_data();
    void outcome();
    void request();
    void abandonedQuietly();
    void hostileServerLetGo_data();
    void hostileServerLetGo();
    void helperMissingOrStuck();
};

void UpdateCheckTest::initTestCase()
{
    // The local server is reached directly, whatever proxy the machine that
    // runs the tests is set up with.
    for (const char* name : { "http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY" })
        qunsetenv(name);
    UpdateCheck::setHelperProgram(QStringLiteral(UPDATE_HELPER));
}

void UpdateCheckTest::outcome_data()
{
    QTest::addColumn<Serve>("serve");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("extraHeaders");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<Outcome>("outcome");

    const QByteArray none;
    const auto same = Outcome::SameBuild;
    const auto other = Outcome::OtherBuild;
    const auto unreachable = Outcome::Unreachable;

    // Replies the stamp is read from.
    QTest::newRow("this build's stamp")
      << Serve::Reply << 200 << none << QByteArray("2003_05_12") << same;
    QTest::newRow("this build's stamp, CR LF")
      << Serve::Reply << 200 << none << QByteArray("2003_05_12\r\n") << same;
    QTest::newRow("this build's stamp, more text")
      << Serve::Reply << 200 << none << QByteArray("2003_05_12b\r\nnotes\r\n") << same;
    QTest::newRow("this build's stamp, in two pieces")
      << Serve::SplitReply << 200 << none << QByteArray("2003_05_12") << same;
    QTest::newRow("later stamp") << Serve::Reply << 200 << none << QByteArray("2003_06_01")
                                 << other;
    QTest::newRow("earlier stamp")
      << Serve::Reply << 200 << none << QByteArray("2002_01_01\r\n") << other;
    QTest::newRow("nine characters 2003_05_1")
      << Serve::Reply << 200 << none << QByteArray("2003_05_1") << other;
    QTest::newRow("HTTP/1.0 reply without length, ends with the connection")
      << Serve::Raw << 0 << none
      << QByteArray("HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n2003_05_12") << same;
    QTest::newRow("line ends LF only")
      << Serve::Raw << 0 << none << QByteArray("HTTP/1.1 200 OK\nContent-Length: 10\n\n2003_05_12")
      << same;
    QTest::newRow("length shorter than the text")
      << Serve::Raw << 0 << none
      << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n2003_05_12") << other;
    QTest::newRow("chunked body")
      << Serve::Raw << 0 << none
      << QByteArray(
           "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\na\r\n2003_05_12\r\n0\r\n\r\n")
      << same;
    QTest::newRow("a header line of 9000 bytes")
      << Serve::Raw << 0 << none
      << "HTTP/1.1 200 OK\r\nX-Padding: " + QByteArray(9000, 'p') + "\r\n\r\n2003_05_12" << same;
    QTest::newRow("many megabytes") << Serve::Flood << 200 << none << none << same;

    // Replies that are failures, whatever their body says.
    QTest::newRow("empty body") << Serve::Reply << 200 << none << none << unreachable;
    QTest::newRow("404 with HTML body")
      << Serve::Reply << 404 << none
      << QByteArray("<html><body><h1>404 Not Found</h1></body></html>") << unreachable;
    QTest::newRow("404 with this build's stamp")
      << Serve::Reply << 404 << none << QByteArray("2003_05_12") << unreachable;
    QTest::newRow("redirect elsewhere")
      << Serve::Reply << 302 << QByteArray("Location: /moved/ver.txt\r\n")
      << QByteArray("2003_05_12") << unreachable;
    QTest::newRow("ends before its stated length")
      << Serve::Raw << 0 << none
      << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n2003_0") << unreachable;
    QTest::newRow("ends inside the headers")
      << Serve::Raw << 0 << none << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n")
      << unreachable;
    QTest::newRow("not an HTTP reply")
      << Serve::Raw << 0 << none << QByteArray("2003_05_12\r\n") << unreachable;
    QTest::newRow("accepts, never answers") << Serve::Silence << 0 << none << none << unreachable;
    QTest::newRow("closes without answering") << Serve::HangUp << 0 << none << none << unreachable;
    QTest::newRow("connection refused") << Serve::Refuse << 0 << none << none << unreachable;
}

void UpdateCheckTest::outcome()
{
    QFETCH(Serve, serve);
    QFETCH(int, status);
    QFETCH(QByteArray, extraHeaders);
    QFETCH(QByteArray, body);
    QFETCH(Outcome, outcome);

    CannedHttpServer server(serve, status, extraHeaders, body);
    UpdateCheck check(server.address());
    // Only the server that never answers needs the bound; a short one keeps
    // the test quick.
    if (serve == Serve::Silence)
        check.setTransferTimeout(300ms);
    QSignalSpy finished(&check, &UpdateCheck::finished);
    check.start();
    QVERIFY(finished.isEmpty());

    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 30000);
    QCOMPARE(finished.at(0).at(0).value<Outcome>(), outcome);

    if (serve != Serve::Refuse) {
        // Exactly the stamp's address was asked for, and nothing after it
        // (a client may retry a request on a connection closed under it).
        QVERIFY(!server.requestedPaths().isEmpty());
        for (const QByteArray& path : server.requestedPaths())
            QCOMPARE(path, QByteArray("/dload/ksmk/ver.txt"));
    }
    if (serve == Serve::Flood) {
        // The check stopped reading long before the end of the body.
        QVERIFY2(server.floodBytesSent() < CannedHttpServer::floodBytes / 2,
                 qPrintable(QStringLiteral("%1 bytes taken").arg(server.floodBytesSent())));
    }
}

// What the check asks of the network: the stamp's address, the 10 s bound,
// redirects left to the check (which takes them as failures), nothing from
// a cache.
void UpdateCheckTest::request()
{
    StampFetch fetch(QStringLiteral("example.invalid:8080"));
    fetch.start();
    auto* reply = fetch.findChild<QNetworkReply*>();
    QVERIFY(reply != nullptr);
    const QNetworkRequest request = reply->request();
    QCOMPARE(reply->operation(), QNetworkAccessManager::GetOperation);
    QCOMPARE(request.url(), QUrl("http://example.invalid:8080/dload/ksmk/ver.txt"));
    QCOMPARE(request.transferTimeout(), 10000);
    QCOMPARE(request.attribute(QNetworkRequest::RedirectPolicyAttribute).toInt(),
             int(QNetworkRequest::ManualRedirectPolicy));
    QCOMPARE(request.attribute(QNetworkRequest::CacheLoadControlAttribute).toInt(),
             int(QNetworkRequest::AlwaysNetwork));
    QCOMPARE(UpdateCheck(QStringLiteral("example.invalid:8080")).downloadPage(),
             QUrl("http://example.invalid:8080/files.html"));
}

// A check dropped while it waits closes its connection and says nothing.
void UpdateCheckTest::abandonedQuietly()
{
    CannedHttpServer server(Serve::Held, 200, {}, "2003_05_12");
    int outcomes = 0;
    {
        UpdateCheck check(server.address());
        connect(&check, &UpdateCheck::finished, this, [&outcomes] { ++outcomes; });
        check.start();
        QTRY_COMPARE(server.requestedPaths().size(), 1);
    }
    QTRY_COMPARE(server.openConnections(), 0);
    QCOMPARE(outcomes, 0);
}

// A server that never ends its headers, or a chunk-size line, keeps Qt's
// network thread reading one byte after another and is given up on only by
// the bound; once the check has answered, its connection is closed, so that
// nothing more is read from that server.
void UpdateCheckTest::hostileServerLetGo_data()
{
    QTest::addColumn<Serve>("serve");
    QTest::newRow("header lines without end") << Serve::EndlessHeaders;
    QTest::newRow("chunk-size line without end") << Serve::EndlessChunkSize;
}

void UpdateCheckTest::hostileServerLetGo()
{
    QFETCH(Serve, serve);

    CannedHttpServer server(serve, 0, {}, {});
    UpdateCheck check(server.address());
    check.setTransferTimeout(500ms);
    qint64 sentWhenAnswered = -1;
    connect(
      &check, &UpdateCheck::finished, this, [&] { sentWhenAnswered = server.floodBytesSent(); });
    QSignalSpy finished(&check, &UpdateCheck::finished);
    check.start();

    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 30000);
    QCOMPARE(finished.at(0).at(0).value<Outcome>(), Outcome::Unreachable);
    QVERIFY(sentWhenAnswered > 0);
    QCOMPARE(server.connectionsAccepted(), 1);

    // Closed from the check's side by the time it answered: the server's
    // next write finds nobody reading, and it takes nothing after that.
    QTRY_COMPARE_WITH_TIMEOUT(server.openConnections(), 0, 2000);
    const qint64 sent = server.floodBytesSent();
    QTest::qWait(300);
    QCOMPARE(server.floodBytesSent(), sent);
}

// The helper that does the fetch cannot be started, or never answers: the
// check still answers, as unreachable, and a stuck helper is ended.
void UpdateCheckTest::helperMissingOrStuck()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString stuck = dir.filePath(QStringLiteral("stuck"));
    {
        QFile script(stuck);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nexec sleep 600\n");
    }
    QVERIFY(QFile::setPermissions(stuck, QFile::ReadOwner | QFile::ExeOwner));

    for (const QString& helper : { dir.filePath(QStringLiteral("missing")), stuck }) {
        UpdateCheck::setHelperProgram(helper);
        UpdateCheck check(QStringLiteral("127.0.0.1:9"));
        check.setTransferTimeout(100ms);
        QSignalSpy finished(&check, &UpdateCheck::finished);
        check.start();
        QVERIFY(finished.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
        QCOMPARE(finished.at(0).at(0).value<Outcome>(), Outcome::Unreachable);
        QVERIFY(check.findChildren<QProcess*>().isEmpty() ||
                check.findChild<QProcess*>()->state() == QProcess::NotRunning);
    }
    UpdateCheck::setHelperProgram(QStringLiteral(UPDATE_HELPER));
}

QTEST_GUILESS_MAIN(UpdateCheckTest)
#include "tst_updatecheck.moc"
