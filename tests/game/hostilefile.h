#pragma once

// Files a hostile game folder holds in place of plain ones (a pipe, a link
// to a device) or beside them (archives with large indexes), and a way to
// run a read of them that must not wait: in a forked child, which a read
// that waits for ever blocks instead of the test.

#include "childpipe.h"
#include "datwriter.h"

#include <QByteArray>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QThread>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// A named pipe at `path`. Nobody may write to it: then a reader's open
// waits for a writer for ever, unless it is made not to wait. Or the test
// holds it open at both ends, with bytes in it: then opening it never
// waits, a read of it waits for more for ever (the test's end stays open),
// and what the test wrote stays in it until someone reads it.
class NamedPipe
{
  public:
    enum class Ends
    {
        NoWriter,
        HeldByTheTest
    };

    static QByteArray written() { return QByteArrayLiteral("written by the test\n"); }

    NamedPipe(const QString& path, Ends ends)
    {
        const QByteArray name = QFile::encodeName(path);
        if (::mkfifo(name.constData(), 0600) != 0)
            return;
        m_made = true;
        if (ends == Ends::NoWriter)
            return;
        m_fd = ::open(name.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (m_fd < 0 || !ChildPipe::writeAll(m_fd, written()))
            m_made = false;
    }
    ~NamedPipe()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    bool isReady() const { return m_made; }
    bool isHeld() const { return m_fd >= 0; }

    // What is in a held pipe now, read without waiting.
    QByteArray left()
    {
        QByteArray bytes;
        char buffer[4096];
        while (m_fd >= 0) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0)
                break;
            bytes.append(buffer, n);
        }
        return bytes;
    }

  private:
    bool m_made = false;
    int m_fd = -1;
};

// An archive of `treeSize` + 8 bytes whose index lists no file: TreeSize
// bytes of zeros, left as a hole in the file so that it takes no room on
// disk, then the footer. Reading it costs its whole index all the same.
inline bool writeEmptyIndex(const QString& path, qint64 treeSize)
{
    QFile file(path);
    QByteArray footer;
    DatWriter::appendU32(footer, quint32(treeSize));
    DatWriter::appendU32(footer, quint32(treeSize + 8));
    return file.open(QIODevice::WriteOnly) && file.resize(treeSize) && file.seek(treeSize) &&
           file.write(footer) == footer.size();
}

// Runs `work` in a forked child. What it returns comes back when the child
// has finished, which the test waits for with a timeout; a child still
// running when the test gives up is killed.
class ForkedRead
{
  public:
    explicit ForkedRead(const std::function<QStringList()>& work)
    {
        int fds[2];
        if (::pipe(fds) != 0)
            return;
        m_child = ::fork();
        if (m_child == 0) {
            ::close(fds[0]);
            // A read that never stops fails at this instead of taking the
            // machine's memory.
            const rlimit memory{ rlim_t(1) << 30, rlim_t(1) << 30 };
            ::setrlimit(RLIMIT_DATA, &memory);
            QByteArray bytes;
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << work();
            // No destructors or exit handlers: the test's temporary folders
            // are the parent's to remove.
            ::_exit(ChildPipe::writeAll(fds[1], bytes) ? 0 : 3);
        }
        ::close(fds[1]);
        m_fd = fds[0];
        if (m_child < 0) {
            ::close(m_fd);
            m_fd = -1;
            return;
        }
        ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) | O_NONBLOCK);
    }
    ~ForkedRead()
    {
        if (m_child > 0 && !m_finished) {
            ::kill(m_child, SIGKILL);
            ChildPipe::waitFor(m_child);
        }
        if (m_fd >= 0)
            ::close(m_fd);
    }
    ForkedRead(const ForkedRead&) = delete;
    ForkedRead& operator=(const ForkedRead&) = delete;

    // Whether the child has ended; takes what it wrote so far.
    bool finished()
    {
        if (m_child <= 0 || m_finished)
            return m_finished;
        drain();
        int status = 0;
        if (::waitpid(m_child, &status, WNOHANG) == m_child) {
            drain();
            m_finished = true;
            m_exitedCleanly = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        return m_finished;
    }
    // Whether the child ends within `milliseconds`: a read that does not
    // wait on anything is done in a small part of it, even on a busy machine.
    bool finishedWithin(int milliseconds)
    {
        const QDeadlineTimer deadline(milliseconds);
        while (!finished()) {
            if (deadline.hasExpired())
                return false;
            QThread::msleep(10);
        }
        return true;
    }
    bool exitedCleanly() const { return m_exitedCleanly; }
    // What `work` returned, once the child has finished.
    QStringList result() const
    {
        QStringList lines;
        QDataStream in(m_bytes);
        in >> lines;
        return lines;
    }

  private:
    void drain()
    {
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0)
                break;
            m_bytes.append(buffer, n);
        }
    }

    pid_t m_child = -1;
    int m_fd = -1;
    bool m_finished = false;
    bool m_exitedCleanly = false;
    QByteArray m_bytes;
};
