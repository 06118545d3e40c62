#pragma once

// The pipe between a test and the child it forks to run the code under test
// where the test process must not (under a file-size limit, as another user,
// with calls refused by seccomp).

#include <QByteArray>

#include <cerrno>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ChildPipe {

// Writes all of `bytes`, through short and interrupted writes.
inline bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno != EINTR)
            return false;
        done += n > 0 ? n : 0;
    }
    return true;
}

// Everything written to the pipe until its writing end is closed in every
// process; closes `fd`.
inline QByteArray readToEnd(int fd)
{
    QByteArray bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        bytes.append(buffer, n);
    }
    ::close(fd);
    return bytes;
}

// Waits for `child` to end, through interruptions; its wait status.
inline int waitFor(pid_t child)
{
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

} // namespace ChildPipe
