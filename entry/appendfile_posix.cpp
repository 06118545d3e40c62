#include "appendfile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString Reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

int OpenRetrying(const char* path, int flags)
{
    int fd;
    do
        fd = ::open(path, flags, 0666);
    while (fd < 0 && errno == EINTR);
    return fd;
}

} // namespace

AppendFile::AppendFile(QString nativePath)
  : path_(std::move(nativePath))
{
}

AppendFile::~AppendFile()
{
    if (handle_ >= 0)
        ::close(int(handle_));
}

bool AppendFile::open()
{
    const QByteArray path = QFile::encodeName(path_);
    const int flags = O_WRONLY | O_APPEND | O_CLOEXEC;
    // Opening without O_CREAT first, and creating only with O_EXCL, tells for
    // certain whether this call made the file, even if another program creates
    // or removes it at the same moment.
    for (;;) {
        int fd = OpenRetrying(path.constData(), flags);
        if (fd < 0 && errno == ENOENT) {
            fd = OpenRetrying(path.constData(), flags | O_CREAT | O_EXCL);
            if (fd < 0 && errno == EEXIST)
                continue;
            created_ = fd >= 0;
        }
        if (fd < 0) {
            error_ = Reason(errno);
            return false;
        }
        handle_ = fd;
        return true;
    }
}

bool AppendFile::write(const QByteArray& bytes)
{
    const char* next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(int(handle_), next, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error_ = Reason(errno);
            return false;
        }
        next += n;
        left -= n;
        appended_ += n;
    }
    return true;
}

bool AppendFile::close()
{
    const int fd = int(handle_);
    handle_ = -1;
    // On EINTR the descriptor is released all the same and the data has been
    // handed over, so that is no failure; anything else (a delayed write error
    // on a network file system) is.
    if (::close(fd) != 0 && errno != EINTR) {
        error_ = Reason(errno);
        return false;
    }
    return true;
}

void AppendFile::restore()
{
    const QByteArray path = QFile::encodeName(path_);
    if (created_) {
        if (handle_ >= 0)
            ::close(int(handle_));
        handle_ = -1;
        ::unlink(path.constData());
        created_ = false;
        return;
    }
    if (appended_ > 0) {
        struct stat status;
        const bool known = handle_ >= 0 ? ::fstat(int(handle_), &status) == 0
                                        : ::stat(path.constData(), &status) == 0;
        if (known && status.st_size >= appended_) {
            const off_t length = status.st_size - appended_;
            int result;
            do
                result = handle_ >= 0 ? ::ftruncate(int(handle_), length)
                                      : ::truncate(path.constData(), length);
            while (result != 0 && errno == EINTR);
        }
        appended_ = 0;
    }
    if (handle_ >= 0)
        ::close(int(handle_));
    handle_ = -1;
}
