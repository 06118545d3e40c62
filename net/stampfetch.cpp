#include "stampfetch.h"

#include "kestrelmarkversion.h"

#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <utility>

namespace {

// Only the first ten characters of ver.txt count; the body is read as
// Latin-1, one byte to a character, so that is also the number of bytes.
constexpr qsizetype stampLength = 10;

// What Qt may take in from the connection ahead of the fetch's reads: a
// server that sends megabytes is cut off after a little more than this.
constexpr qint64 readBufferBytes = 1024;

} // namespace

StampFetch::StampFetch(const QString& server, QObject* parent)
  : QObject(parent)
  , m_server(server)
{
}

StampFetch::~StampFetch()
{
    if (m_reply != nullptr) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

QUrl StampFetch::stampUrl() const
{
    return QUrl(QStringLiteral("http://") + m_server + QStringLiteral("/dload/ksmk/ver.txt"));
}

void StampFetch::setTransferTimeout(std::chrono::milliseconds bound)
{
    m_bound = bound;
}

void StampFetch::start()
{
    // The user's proxy, as the desktop or the environment names it.
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    m_network = new QNetworkAccessManager(this);

    QNetworkRequest request(stampUrl());
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(int(m_bound.count()));

    m_reply = m_network->get(request);
    m_reply->setReadBufferSize(readBufferBytes);
    connect(m_reply, &QNetworkReply::readyRead, this, &StampFetch::read);
    connect(m_reply, &QNetworkReply::finished, this, &StampFetch::replyFinished);
}

void StampFetch::read()
{
    if (!statusIsOk()) {
        decide(Outcome::Unreachable);
        return;
    }
    m_head += m_reply->read(stampLength - m_head.size());
    if (m_head.size() >= stampLength)
        decide(compareStamp());
}

void StampFetch::replyFinished()
{
    // A body cut short of its stated length ends here with an error too.
    if (m_reply->error() != QNetworkReply::NoError || !statusIsOk()) {
        decide(Outcome::Unreachable);
        return;
    }
    m_head += m_reply->read(stampLength - m_head.size());
    decide(m_head.isEmpty() ? Outcome::Unreachable : compareStamp());
}

bool StampFetch::statusIsOk() const
{
    return m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
}

StampFetch::Outcome StampFetch::compareStamp() const
{
    // Equality only: an older stamp is announced like a newer one.
    return m_head == KestrelmarkVersion::BuildStamp ? Outcome::SameBuild : Outcome::OtherBuild;
}

void StampFetch::decide(Outcome outcome)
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
