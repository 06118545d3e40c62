#include "updatecheck.h"

#include "platform.h"
#include "stampfetch.h"

#include <QByteArray>
#include <QEventLoop>
#include <QTimer>
#include <QUrl>

#include <optional>

const char UpdateServer[] = KESTRELMARK_UPDATE_SERVER;

namespace {

const QString UpdatingTitle = QStringLiteral("Updating...");
const QString CouldNotLocateHost =
  QStringLiteral("Could not locate host. Connect to Internet or try later.");
const QString NewVersionOnServer =
  QStringLiteral("Server contains new version of program. Want to download?");
const QString OldVersionOnServer = QStringLiteral("Sorry, server contains old version.");

// Only the first ten characters of ver.txt count; the body is read as
// Latin-1, one byte to a character, so that is also the number of bytes.
constexpr qsizetype StampLength = 10;

// The first StampLength bytes of the body (all of it when shorter) when the
// server answers 200; nothing when the fetch fails in any way or takes longer
// than `bound`. A redirect is a failure like any other status but 200: the
// stamp comes from this server or not at all. The program's windows take no
// input while this runs.
std::optional<QByteArray> FetchStampHead(const QUrl& url, std::chrono::milliseconds bound)
{
    const Platform::BusyScope busy;

    QEventLoop loop;
    std::optional<QByteArray> result;
    bool decided = false;

    const auto decide = [&](std::optional<QByteArray> outcome) {
        if (decided)
            return;
        decided = true;
        result = std::move(outcome);
        loop.quit();
    };

    // Declared after the loop, so that it goes first and closes the
    // connection: whatever the server still sends is not wanted.
    StampFetch fetch(url, StampLength);
    QObject::connect(&fetch, &StampFetch::finished, &loop, [&](bool ok, const QByteArray& head) {
        decide(ok ? std::optional(head) : std::nullopt);
    });
    QTimer::singleShot(bound, Qt::PreciseTimer, &loop, [&] { decide(std::nullopt); });
    fetch.start();

    if (!decided)
        loop.exec();
    return result;
}

void OfferDownloadPage(const QString& server)
{
    if (Platform::ShowMessage(NewVersionOnServer, Platform::Buttons::YesNo, UpdatingTitle) !=
        Platform::AnswerYes)
        return;
    const QUrl page(QStringLiteral("http://") + server + QStringLiteral("/files.html"));
    if (!Platform::OpenInBrowser(page)) {
        Platform::ShowMessage(QStringLiteral("Could not start the web browser. The download "
                                             "page is %1")
                                .arg(page.toString()),
                              Platform::Buttons::Ok,
                              UpdatingTitle);
    }
}

} // namespace

void CheckForUpdate()
{
    CheckForUpdate(QString::fromLatin1(UpdateServer), UpdateCheckBound);
}

void CheckForUpdate(const QString& server, std::chrono::milliseconds bound)
{
    const QUrl stampUrl(QStringLiteral("http://") + server + QStringLiteral("/dload/ksmk/ver.txt"));
    const std::optional<QByteArray> head = FetchStampHead(stampUrl, bound);
    const QString stamp = head ? QString::fromLatin1(head->left(StampLength)) : QString();

    if (stamp.isEmpty())
        Platform::ShowMessage(CouldNotLocateHost, Platform::Buttons::Ok, UpdatingTitle);
    else if (stamp != BuildStamp)
        OfferDownloadPage(server);
    else
        Platform::ShowMessage(OldVersionOnServer); // under the program's own title
}
