#pragma once

// The update check behind the VER button: asks the update server for the
// version stamp of its newest build and says how it compares with this
// build's. It only answers; what the user is told is the window's business.

#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>

class QProcess;
class QTimer;

// The update server (host, or host:port), fixed when the program is built.
extern const char UpdateServer[];

// How long the fetch may go without a byte moving before it is given up.
inline constexpr std::chrono::milliseconds updateCheckBound = std::chrono::seconds(10);

// One fetch of http://<server>/dload/ksmk/ver.txt. The fetch itself runs in
// the helper program kestrelmark-updatecheck beside this program's own
// executable (see stampfetch.h): when the check ends, in any way, that
// process ends with it, and with it the connection and everything the
// network stack held. The check waits on the thread's event loop, so the
// program's windows keep painting.
class UpdateCheck : public QObject
{
    Q_OBJECT

  public:
    enum class Outcome
    {
        // Anything but a 200 reply with a non-empty body: no connection, a
        // refused or dropped one, a time-out, any other status (redirects
        // included: the stamp comes from this server or not at all), and a
        // helper that could not be started or did not answer.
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
    // Abandons a fetch still running, ending its process; finished() is then
    // never emitted.
    ~UpdateCheck() override;

    QUrl stampUrl() const;
    // The page that offers the server's build for download.
    QUrl downloadPage() const;

    // updateCheckBound unless changed before start().
    void setTransferTimeout(std::chrono::milliseconds bound);

    // The helper program: kestrelmark-updatecheck in the folder of the
    // running executable, unless set otherwise (tests run from elsewhere).
    static QString helperProgram();
    static void setHelperProgram(const QString& path);

    // Starts the fetch; call once. finished() always comes later, from the
    // event loop, never from within this call.
    void start();

  signals:
    // Emitted once; the helper process, and so its connection, is gone by then.
    void finished(UpdateCheck::Outcome outcome);

  private:
    void helperFinished();
    void giveUp();
    void decide(Outcome outcome);

    QString m_server;
    std::chrono::milliseconds m_bound = updateCheckBound;
    QProcess* m_helper = nullptr;
    QTimer* m_watchdog = nullptr;
    bool m_gaveUp = false;
    bool m_decided = false;
};

// Starts a check against UpdateServer, owned by `parent`; its finished()
// tells the outcome.
UpdateCheck* CheckForUpdate(QObject* parent);
