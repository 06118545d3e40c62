/*
 * Acts out one HTTP behaviour, chosen at construction, on a loopback port for the tests. The
 * constructor builds the reply bytes, plus for the flood modes the filler to repeat, then starts
 * listening and connects new connections to accept. accept gathers each socket's request until the
 * header block is complete and passes its path to answer. answer either sends a fixed 200 for any
 * other path or acts out the chosen Serve mode. The flood modes keep the socket topped up through
 * feedFlood on each bytesWritten, and release later answers the sockets parked by Serve::Held.
 */
#include "cannedhttpserver.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

namespace {

// Returns the status line and headers up to and including the blank line, with no body; the caller
// appends any body and passes its length as contentLength.
QByteArray response(int status, const QByteArray& extraHeaders, qint64 contentLength)
{
    // Only 200 and 302 get their own reason phrase; every other status is labelled Not Found.
    const QByteArray reason = status == 200 ? "OK" : status == 302 ? "Found" : "Not Found";
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason +
           "\r\n"
           "Content-Type: text/plain\r\n"
           "Content-Length: " +
           QByteArray::number(contentLength) +
           "\r\n"
           "Connection: close\r\n" +
           extraHeaders + "\r\n";
}

// Size of one filler write, and the bound that feedFlood keeps the socket's queue under (two
// chunks, 128 KiB).
constexpr qint64 floodChunk = 64 * 1024;
// Used as m_floodEnd for the endless modes, so feedFlood's m_floodQueued < m_floodEnd test stays
// true in practice.
constexpr qint64 endless = std::numeric_limits<qint64>::max();

} // namespace

CannedHttpServer::CannedHttpServer(Serve serve,
                                   int status,
                                   const QByteArray& extraHeaders,
                                   const QByteArray& body)
  : m_serve(serve)
{
    if (serve == Serve::Flood) {
        // Only the headers go into m_reply, announcing floodBytes of body; feedFlood writes the
        // body itself, floodBytes in all.
        m_reply = response(200, {}, floodBytes);
        m_floodEnd = floodBytes;
        m_floodFiller = QByteArray(floodChunk, 'x');
        // The first 12 bytes of every filler chunk become a stamp line, so each chunk feedFlood
        // writes starts with it.
        m_floodFiller.replace(0, 12, "2003_05_12\r\n");
    } else if (serve == Serve::EndlessHeaders) {
        m_reply = "HTTP/1.1 200 OK\r\n";
        m_floodEnd = endless;
        // Each header line is 10 + 52 + 2 = 64 bytes, so repeating it 65536 / 64 = 1024 times
        // fills exactly one chunk of whole lines.
        m_floodFiller = QByteArray("X-Filler: ").append(QByteArray(52, 'f')).append("\r\n");
        m_floodFiller = m_floodFiller.repeated(floodChunk / m_floodFiller.size());
    } else if (serve == Serve::EndlessChunkSize) {
        m_reply = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
        m_floodEnd = endless;
        // A chunk-size line made only of '0' digits and never a CRLF, so the size line has no end.
        m_floodFiller = QByteArray(floodChunk, '0');
    } else if (serve == Serve::Raw)
        m_reply = body;
    else
        m_reply = response(status, extraHeaders, body.size()) + body;
    // Port 0 is implied, so the system picks a free port, read back on the next line.
    if (!m_server.listen(QHostAddress::LocalHost))
        qFatal("CannedHttpServer: cannot listen on 127.0.0.1: %s",
               qPrintable(m_server.errorString()));
    m_port = m_server.serverPort();
    if (serve == Serve::Refuse)
        m_server.close(); // the port was free a moment ago and nothing listens now
    else
        connect(&m_server, &QTcpServer::newConnection, this, &CannedHttpServer::accept);
}

QString CannedHttpServer::address() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

void CannedHttpServer::accept()
{
    // Drains every pending connection, since one newConnection signal may stand for several.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        ++m_open;
        ++m_accepted;
        // Keeps m_open counting live sockets; deleteLater also nulls the QPointer entries in
        // m_held.
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            --m_open;
            socket->deleteLater();
        });
        // Shared by the lambda's copies so bytes from successive readyRead signals build up in one
        // buffer per socket.
        auto request = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, request] {
            // Checked before appending, so a request whose header block was already complete is
            // not answered a second time.
            const bool complete = request->contains("\r\n\r\n");
            *request += socket->readAll();
            if (complete || !request->contains("\r\n\r\n"))
                return; // answered already, or the header block is not all there yet
            // The second space-separated word of the request line; value(1) gives an empty path if
            // the line has no space.
            const QByteArray path = request->left(request->indexOf("\r\n")).split(' ').value(1);
            m_paths.append(path);
            answer(socket, path);
        });
    }
}

void CannedHttpServer::answer(QTcpSocket* socket, const QByteArray& path)
{
    // Any path other than the version stamp's gets a 200 with a 10-byte body, whatever the mode.
    if (path != "/dload/ksmk/ver.txt") {
        socket->write(response(200, {}, 10) + "2003_06_01");
        socket->disconnectFromHost();
        return;
    }
    switch (m_serve) {
        case Serve::Reply:
        case Serve::Raw:
            socket->write(m_reply);
            socket->disconnectFromHost();
            break;
        case Serve::SplitReply: {
            // Headers and the first five bytes of the body now, the rest later.
            const qsizetype firstPart = m_reply.indexOf("\r\n\r\n") + 4 + 5;
            socket->write(m_reply.left(firstPart));
            socket->flush();
            QTimer::singleShot(50, socket, [socket, rest = m_reply.mid(firstPart)] {
                socket->write(rest);
                socket->disconnectFromHost();
            });
            break;
        }
        case Serve::Silence:
            break;
        case Serve::Held:
            m_held.append(socket);
            break;
        case Serve::Refuse:
            break; // nothing listens, so no request comes
        case Serve::HangUp:
            socket->abort();
            break;
        case Serve::Flood:
        case Serve::EndlessHeaders:
        case Serve::EndlessChunkSize:
            // Each completed write adds to m_floodSent and tops the queue back up, so the stream
            // runs as fast as the client reads.
            connect(socket, &QTcpSocket::bytesWritten, this, [this, socket](qint64 written) {
                m_floodSent += written;
                feedFlood(socket);
            });
            socket->write(m_reply);
            // The counter covers filler bytes only; the headers just written are not counted
            // against m_floodEnd.
            m_floodQueued = 0;
            feedFlood(socket);
            break;
    }
}

void CannedHttpServer::release()
{
    // std::exchange empties m_held first, so a second release sends nothing again; sockets deleted
    // after disconnecting show up as null and are skipped.
    for (const QPointer<QTcpSocket>& socket : std::exchange(m_held, {})) {
        if (socket) {
            socket->write(m_reply);
            socket->disconnectFromHost();
        }
    }
}

void CannedHttpServer::feedFlood(QTcpSocket* socket)
{
    // Keep only a little queued in the socket, so that what counts as sent is
    // what the client side actually took in.
    while (socket->state() == QAbstractSocket::ConnectedState &&
           socket->bytesToWrite() < 2 * floodChunk && m_floodQueued < m_floodEnd) {
        // Caps the last write of the flood so exactly m_floodEnd filler bytes go out.
        const qint64 size = std::min<qint64>(m_floodFiller.size(), m_floodEnd - m_floodQueued);
        socket->write(m_floodFiller.constData(), size);
        m_floodQueued += size;
    }
}
