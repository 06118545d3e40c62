#pragma once

// A small HTTP/1.0 client for the update check: it asks for one file and keeps
// only the first bytes of its body. It runs on the thread's event loop (name
// resolution goes to a thread of its own) and is built on plain sockets, so the
// program needs no network library.

#include <QByteArray>
#include <QObject>
#include <QUrl>

#include <memory>
#include <vector>

class QSocketNotifier;

class StampFetch : public QObject
{
    Q_OBJECT

  public:
    // Fetches `url` (http://host[:port]/path) and keeps the first `wantedBytes`
    // bytes of its body.
    StampFetch(const QUrl& url, qsizetype wantedBytes, QObject* parent = nullptr);
    // Closes the connection. A name lookup still running is left to end on
    // its own; its result is dropped.
    ~StampFetch() override;

    // Starts the fetch. finished() may come before this returns.
    void start();

  signals:
    // Emitted once. `ok` when the server answered 200 and the body was read up
    // to `wantedBytes` bytes or to its end; `head` is the body read so far.
    // Any other status (redirects included), a reply that is not HTTP, a
    // header block over 8 KB, a chunked body and any network error are
    // failures. The connection is closed by then.
    void finished(bool ok, const QByteArray& head);

  private:
    struct Address;
    struct Lookup;

    void resolved(const std::vector<Address>& addresses);
    void connectNext();
    void connectDone();
    void sendRequest();
    void readReply();
    // False once the fetch has finished.
    bool takeBytes(const char* data, qsizetype size);
    bool takeHeaders();
    bool takeBody(const char* data, qsizetype size);
    void endOfReply();
    void finish(bool ok);
    void closeSocket();

    QUrl m_url;
    qsizetype m_wanted;
    bool m_finished = false;
    std::shared_ptr<Lookup> m_lookup;

    std::vector<Address> m_addresses;
    std::size_t m_nextAddress = 0;
    int m_fd = -1;
    QSocketNotifier* m_writable = nullptr;
    QSocketNotifier* m_readable = nullptr;

    QByteArray m_request; // what is still to be sent
    QByteArray m_headers;
    bool m_headersDone = false;
    qint64 m_contentLength = -1; // -1: the body ends with the connection
    qint64 m_bodyReceived = 0;
    QByteArray m_body;
};
