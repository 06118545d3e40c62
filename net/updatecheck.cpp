#include "updatecheck.h"

#include "kestrelmarkversion.h"

#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <utility>

const char UpdateServer[] = KESTRELMARK_UPDATE_SERVER;

namespace {

// Only the first ten characters of ver.txt count; the body is read as
// Latin-1, one byte to a character, so that is also the number of bytes.
constexpr qsizetype StampLength = 10;

// What Qt may take in from the connection ahead of the check's reads: a
// server that sends megabytes is cut off after a little more than this.
constexpr qint64 ReadBufferBytes = 1024;

} // namespace

UpdateCheck::UpdateCheck(QObject* parent)
  : UpdateCheck(QString::fromLatin1(UpdateServer), parent)
{
}

UpdateCheck::UpdateCheck(const QString& server, QObject* parent)
  : QObject(parent)
  , m_server(server)
{
}

UpdateCheck::~UpdateCheck()
{
    if (m_reply != nullptr) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

QUrl UpdateCheck::stampUrl() const
{
    return QUrl(QStringLiteral("http://") + m_server + QStringLiteral("/dload/ksmk/ver.txt"));
}

QUrl UpdateCheck::downloadPage() const
{
    return QUrl(QStringLiteral("http://") + m_server + QStringLiteral("/files.html"));
}

void UpdateCheck::setTransferTimeout(std::chrono::milliseconds bound)
{
    m_bound = bound;
}

void UpdateCheck::start()
{
    // The user's proxy, as the desktop or the environment names it.
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    // Made here rather than with the check: the network stack's set-up is
    // paid for at the first check, not at the program's start.
    m_network = new QNetworkAccessManager(this);

    QNetworkRequest request(stampUrl());
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(int(m_bound.count()));

    m_reply = m_network->get(request);
    m_reply->setReadBufferSize(ReadBufferBytes);
    connect(m_reply, &QNetworkReply::readyRead, this, &UpdateCheck::read);
    connect(m_reply, &QNetworkReply::finished, this, &UpdateCheck::replyFinished);
}

void UpdateCheck::read()
{
    if (!statusIsOk()) {
        decide(Outcome::Unreachable);
        return;
    }
    m_head += m_reply->read(StampLength - m_head.size());
    if (m_head.size() >= StampLength)
        decide(compareStamp());
}

void UpdateCheck::replyFinished()
{
    // A body cut short of its stated length ends here with an error too.
    if (m_reply->error() != QNetworkReply::NoError || !statusIsOk()) {
        decide(Outcome::Unreachable);
        return;
    }
    m_head += m_reply->read(StampLength - m_head.size());
    decide(m_head.isEmpty() ? Outcome::Unreachable : compareStamp());
}

bool UpdateCheck::statusIsOk() const
{
    return m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
}

UpdateCheck::Outcome UpdateCheck::compareStamp() const
{
    // Equality only: an older stamp is announced like a newer one.
    return m_head == KestrelmarkVersion::BuildStamp ? Outcome::SameBuild : Outcome::OtherBuild;
}

void UpdateCheck::decide(Outcome outcome)
{
    if (m_decided)
        return;
    m_decided = true;
    // Whatever else the server sends is not wanted.
    QNetworkReply* reply = std::exchange(m_reply, nullptr);
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
    emit finished(outcome);
}

UpdateCheck* CheckForUpdate(QObject* parent)
{
    auto* check = new UpdateCheck(parent);
    check->start();
    return check;
}
