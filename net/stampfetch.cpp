#include "stampfetch.h"

#include <QByteArrayList>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#ifndef MSG_NOSIGNAL
#define MSG_NOSIGNAL 0 // no SIGPIPE option for send(); the systems without it have SO_NOSIGPIPE
#endif

namespace {

// A status line and headers longer than this are not a reply from the update
// server.
constexpr qsizetype MaxHeaderBytes = 8 * 1024;

constexpr qsizetype ReadChunkBytes = 4 * 1024;

// A non-blocking stream socket that is not inherited by child processes (the
// web browser among them); -1 on failure.
int OpenSocket(int family)
{
#if defined(SOCK_NONBLOCK) && defined(SOCK_CLOEXEC)
    return ::socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP);
#else
    const int fd = ::socket(family, SOCK_STREAM, IPPROTO_TCP);
    if (fd < 0)
        return -1;
    if (::fcntl(fd, F_SETFD, FD_CLOEXEC) < 0 ||
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK) < 0) {
        ::close(fd);
        return -1;
    }
#ifdef SO_NOSIGPIPE
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_NOSIGPIPE, &on, sizeof on);
#endif
    return fd;
#endif
}

// Where the blank line that ends the header block ends; -1 while it has not
// arrived. Lines may end in CR LF or in LF alone.
qsizetype HeaderBlockEnd(const QByteArray& bytes)
{
    const qsizetype lf = bytes.indexOf("\n\n");
    const qsizetype crlf = bytes.indexOf("\n\r\n");
    if (crlf >= 0 && (lf < 0 || crlf < lf))
        return crlf + 3;
    return lf >= 0 ? lf + 2 : -1;
}

} // namespace

struct StampFetch::Address
{
    sockaddr_storage address;
    socklen_t length;
};

// Shared between the fetch and the thread that resolves its host name, so that
// a result arriving after the fetch has gone is dropped.
struct StampFetch::Lookup
{
    std::mutex mutex;
    StampFetch* fetch = nullptr; // null once the fetch has gone
};

StampFetch::StampFetch(const QUrl& url, qsizetype wantedBytes, QObject* parent)
  : QObject(parent)
  , m_url(url)
  , m_wanted(wantedBytes)
{
}

StampFetch::~StampFetch()
{
    if (m_lookup) {
        const std::lock_guard lock(m_lookup->mutex);
        m_lookup->fetch = nullptr;
    }
    closeSocket();
}

void StampFetch::start()
{
    const QByteArray host = m_url.host(QUrl::FullyEncoded).toLatin1();
    const int port = m_url.port(80);
    if (!m_url.isValid() || m_url.scheme() != QLatin1String("http") || host.isEmpty() ||
        port <= 0 || port > 65535) {
        finish(false);
        return;
    }

    QByteArray hostHeader = host.contains(':') ? '[' + host + ']' : host;
    if (m_url.port() != -1)
        hostHeader += ':' + QByteArray::number(port);
    QByteArray path = m_url.path(QUrl::FullyEncoded).toLatin1();
    if (path.isEmpty())
        path = "/";
    if (m_url.hasQuery())
        path += '?' + m_url.query(QUrl::FullyEncoded).toLatin1();
    m_request = "GET " + path + " HTTP/1.0\r\nHost: " + hostHeader +
                "\r\nConnection: close\r\nUser-Agent: Kestrelmark/1.0b\r\n\r\n";

    // getaddrinfo() blocks for as long as the name servers take, so it runs
    // on a thread of its own; a fetch given up meanwhile does not wait for it.
    m_lookup = std::make_shared<Lookup>();
    m_lookup->fetch = this;
    std::thread([lookup = m_lookup, host, service = QByteArray::number(port)] {
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        hints.ai_protocol = IPPROTO_TCP;
        hints.ai_flags = AI_NUMERICSERV;
        addrinfo* list = nullptr;
        std::vector<Address> addresses;
        if (::getaddrinfo(host.constData(), service.constData(), &hints, &list) == 0) {
            for (const addrinfo* entry = list; entry != nullptr; entry = entry->ai_next) {
                if (entry->ai_addrlen > sizeof(sockaddr_storage))
                    continue;
                Address address{};
                std::memcpy(&address.address, entry->ai_addr, entry->ai_addrlen);
                address.length = entry->ai_addrlen;
                addresses.push_back(address);
            }
            ::freeaddrinfo(list);
        }
        // Holding the lock keeps the fetch alive until the call is posted; a
        // posted call dies with the fetch.
        const std::lock_guard lock(lookup->mutex);
        if (StampFetch* fetch = lookup->fetch) {
            QMetaObject::invokeMethod(
              fetch, [fetch, addresses] { fetch->resolved(addresses); }, Qt::QueuedConnection);
        }
    }).detach();
}

void StampFetch::resolved(const std::vector<Address>& addresses)
{
    m_lookup.reset();
    m_addresses = addresses;
    connectNext();
}

// Tries the addresses in the order the resolver gave them until one accepts.
void StampFetch::connectNext()
{
    closeSocket();
    while (m_nextAddress < m_addresses.size()) {
        const Address& address = m_addresses[m_nextAddress++];
        m_fd = OpenSocket(address.address.ss_family);
        if (m_fd < 0)
            continue;
        int result;
        do
            result =
              ::connect(m_fd, reinterpret_cast<const sockaddr*>(&address.address), address.length);
        while (result < 0 && errno == EINTR);
        if (result == 0 || errno == EINPROGRESS) {
            m_writable = new QSocketNotifier(m_fd, QSocketNotifier::Write, this);
            connect(m_writable, &QSocketNotifier::activated, this, &StampFetch::connectDone);
            return;
        }
        closeSocket();
    }
    finish(false);
}

void StampFetch::connectDone()
{
    if (m_fd < 0)
        return;
    int error = 0;
    socklen_t length = sizeof error;
    if (::getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &error, &length) < 0 || error != 0) {
        connectNext();
        return;
    }
    m_writable->disconnect(this);
    connect(m_writable, &QSocketNotifier::activated, this, &StampFetch::sendRequest);
    m_readable = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_readable, &QSocketNotifier::activated, this, &StampFetch::readReply);
    sendRequest();
}

void StampFetch::sendRequest()
{
    while (!m_request.isEmpty()) {
        const ssize_t sent = ::send(m_fd, m_request.constData(), m_request.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return; // the rest when the socket takes more
        if (sent < 0) {
            finish(false);
            return;
        }
        m_request.remove(0, sent);
    }
    m_writable->setEnabled(false);
}

void StampFetch::readReply()
{
    char chunk[ReadChunkBytes];
    while (m_fd >= 0) {
        const ssize_t received = ::recv(m_fd, chunk, sizeof chunk, 0);
        if (received > 0) {
            if (!takeBytes(chunk, received))
                return;
        } else if (received == 0) {
            endOfReply();
            return;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            return;
        } else if (errno != EINTR) {
            finish(false); // reset, most likely
            return;
        }
    }
}

bool StampFetch::takeBytes(const char* data, qsizetype size)
{
    if (m_headersDone)
        return takeBody(data, size);
    m_headers.append(data, size);
    return takeHeaders();
}

bool StampFetch::takeHeaders()
{
    const qsizetype end = HeaderBlockEnd(m_headers);
    if (end < 0 ? m_headers.size() > MaxHeaderBytes : end > MaxHeaderBytes) {
        finish(false);
        return false;
    }
    if (end < 0)
        return true;

    const QByteArrayList lines = m_headers.left(end).trimmed().split('\n');
    // "HTTP/1.1 200 OK"; the reason phrase does not matter.
    const QByteArrayList status = lines.first().trimmed().split(' ');
    bool ok = lines.first().startsWith("HTTP/") && status.size() >= 2 && status[1] == "200";
    for (qsizetype i = 1; ok && i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "content-length") {
            bool isNumber = false;
            const qint64 length = value.toLongLong(&isNumber);
            if (isNumber && length >= 0)
                m_contentLength = length;
        } else if (name == "transfer-encoding" && value.toLower() != "identity") {
            // A server must not send a chunked body to an HTTP/1.0 request;
            // one that does is not the update server.
            ok = false;
        }
    }
    if (!ok) {
        finish(false); // an error page, a redirect: its body is never read
        return false;
    }

    m_headersDone = true;
    const QByteArray rest = m_headers.mid(end);
    m_headers.clear();
    return takeBody(rest.constData(), rest.size());
}

bool StampFetch::takeBody(const char* data, qsizetype size)
{
    if (m_contentLength >= 0)
        size = std::min<qint64>(size, m_contentLength - m_bodyReceived);
    m_bodyReceived += size;
    m_body.append(data, std::min(size, m_wanted - m_body.size()));
    // Whatever else the server sends is not wanted.
    if (m_body.size() >= m_wanted || m_bodyReceived == m_contentLength) {
        finish(true);
        return false;
    }
    return true;
}

void StampFetch::endOfReply()
{
    // Closing the connection ends a body of no stated length; a body cut
    // short of its stated length is a failure.
    finish(m_headersDone && m_contentLength < 0);
}

void StampFetch::finish(bool ok)
{
    closeSocket();
    if (m_finished)
        return;
    m_finished = true;
    emit finished(ok, ok ? m_body : QByteArray());
}

void StampFetch::closeSocket()
{
    // The notifiers may be the senders of the signal being handled.
    for (QSocketNotifier** notifier : { &m_writable, &m_readable }) {
        if (*notifier != nullptr) {
            (*notifier)->setEnabled(false);
            (*notifier)->disconnect(this);
            (*notifier)->deleteLater();
            *notifier = nullptr;
        }
    }
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}
