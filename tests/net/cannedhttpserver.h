#pragma once

// A small HTTP server on 127.0.0.1 for the update check's tests. It answers
// every request to the version stamp's path the way it was told to, and
// answers 200 with a newer stamp on any other path, so that a client which
// wanders off (following a redirect, say) is noticed.

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

class CannedHttpServer : public QObject
{
    Q_OBJECT

  public:
    enum class Serve
    {
        Reply,      // the canned reply at once
        Raw,        // the body alone, as the whole reply (status line and headers included)
        SplitReply, // the reply in two writes with a pause between them
        Silence,    // reads the request and never answers
        Held,       // the canned reply, once release() is called
        HangUp,     // closes the connection on the request, answering nothing
        Flood,      // 200 with a body of floodBytes, fed as fast as it is taken
        Refuse,     // nothing listens: address() is a port that refuses connections
        // A status line and then header lines without end, fed as fast as
        // they are taken.
        EndlessHeaders,
        // A chunked 200 whose first chunk-size line never ends.
        EndlessChunkSize,
    };
    Q_ENUM(Serve)

    // The flood's body starts with this build's stamp.
    static constexpr qint64 floodBytes = 64 * 1024 * 1024;

    CannedHttpServer(Serve serve,
                     int status,
                     const QByteArray& extraHeaders,
                     const QByteArray& body);

    // Sends the held reply to every request waiting for it (Serve::Held).
    void release();

    // host:port of the server.
    QString address() const;
    // The path of each request received, in order.
    QByteArrayList requestedPaths() const { return m_paths; }
    // Connections accepted and not yet closed by either side.
    int openConnections() const { return m_open; }
    // Bytes of the flood's reply (or the endless one's) the system accepted
    // for sending.
    qint64 floodBytesSent() const { return m_floodSent; }
    // Connections accepted since the server started.
    int connectionsAccepted() const { return m_accepted; }

  private:
    void accept();
    void answer(QTcpSocket* socket, const QByteArray& path);
    void feedFlood(QTcpSocket* socket);

    QTcpServer m_server;
    quint16 m_port = 0;
    Serve m_serve;
    QByteArray m_reply;
    QByteArrayList m_paths;
    qint64 m_floodSent = 0;
    int m_open = 0;
    int m_accepted = 0;
    qint64 m_floodQueued = 0;
    qint64 m_floodEnd = 0;    // the flood's length; the endless ones have none
    QByteArray m_floodFiller; // what the flood repeats after its start
    QList<QPointer<QTcpSocket>> m_held;
};
