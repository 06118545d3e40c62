#pragma once

// One fetch of the update server's version stamp over Qt's HTTP client, and
// its comparison with this build's stamp. The update check runs it in a
// process of its own (see updatecheck.h), so that a server which keeps Qt's
// network thread busy is shut off with that process.

#include "updatecheck.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>

class QNetworkAccessManager;
class QNetworkReply;

// Fetches http://<server>/dload/ksmk/ver.txt. Only the first ten characters
// of the body count; the rest is never read. Runs on the thread's event loop.
class StampFetch : public QObject
{
    Q_OBJECT

  public:
    using Outcome = UpdateCheck::Outcome;

    // Against `server` (host, or host:port).
    explicit StampFetch(const QString& server, QObject* parent = nullptr);
    // Abandons a fetch still running; finished() is then never emitted.
    ~StampFetch() override;

    QUrl stampUrl() const;

    // updateCheckBound unless changed before start().
    void setTransferTimeout(std::chrono::milliseconds bound);

    // Starts the fetch; call once. finished() always comes later, from the
    // event loop, never from within this call.
    void start();

  signals:
    // Emitted once.
    void finished(StampFetch::Outcome outcome);

  private:
    void read();
    void replyFinished();
    bool statusIsOk() const;
    Outcome compareStamp() const;
    void decide(Outcome outcome);

    QString m_server;
    std::chrono::milliseconds m_bound = updateCheckBound;
    QNetworkAccessManager* m_network = nullptr;
    QNetworkReply* m_reply = nullptr;
    QByteArray m_head; // the body's first bytes, up to the stamp's length
    bool m_decided = false;
};
