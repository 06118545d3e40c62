#pragma once

// The update check behind the VER button: asks the update server for the
// version stamp of its newest build and says how it compares with this
// build's. It only answers; what the user is told is the window's business.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>

class QNetworkAccessManager;
class QNetworkReply;

// The update server (host, or host:port), fixed when the program is built.
extern const char UpdateServer[];

// How long the fetch may go without a byte moving before it is given up.
inline constexpr std::chrono::milliseconds UpdateCheckBound = std::chrono::seconds(10);

// One fetch of http://<server>/dload/ksmk/ver.txt. Only the first ten
// characters of the body count; the rest is never read. The fetch runs on
// the thread's event loop, so the program's windows keep painting.
class UpdateCheck : public QObject
{
    Q_OBJECT

  public:
    enum class Outcome
    {
        // Anything but a 200 reply with a non-empty body: no connection, a
        // refused or dropped one, a time-out, any other status (redirects
        // included: the stamp comes from this server or not at all).
        Unreachable,
        // The server's stamp is this build's (KestrelmarkVersion::BuildStamp).
        SameBuild,
        // The server's stamp differs, older or newer alike.
        OtherBuild,
    };
    Q_ENUM(Outcome)

    // Against UpdateServer.
    explicit UpdateCheck(QObject* parent = nullptr);
    // Against `server` (host, or host:port).
    explicit UpdateCheck(const QString& server, QObject* parent = nullptr);
    // Abandons a fetch still running; finished() is then never emitted.
    ~UpdateCheck() override;

    QUrl stampUrl() const;
    // The page that offers the server's build for download.
    QUrl downloadPage() const;

    // UpdateCheckBound unless changed before start().
    void setTransferTimeout(std::chrono::milliseconds bound);

    // Starts the fetch; call once. finished() always comes later, from the
    // event loop, never from within this call.
    void start();

  signals:
    // Emitted once; the connection is closed by then.
    void finished(UpdateCheck::Outcome outcome);

  private:
    void read();
    void replyFinished();
    bool statusIsOk() const;
    Outcome compareStamp() const;
    void decide(Outcome outcome);

    QString m_server;
    std::chrono::milliseconds m_bound = UpdateCheckBound;
    QNetworkAccessManager* m_network = nullptr;
    QNetworkReply* m_reply = nullptr;
    QByteArray m_head; // the body's first bytes, up to the stamp's length
    bool m_decided = false;
};

// Starts a check against UpdateServer, owned by `parent`; its finished()
// tells the outcome.
UpdateCheck* CheckForUpdate(QObject* parent);
