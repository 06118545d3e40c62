#include "filesync.h"

#include <QFile>
#include <QFileDevice>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}
} // namespace

bool flushFileToDisk(QFileDevice& file, QString* error)
{
    if (!file.flush()) {
        *error = file.errorString();
        return false;
    }
    if (::fsync(file.handle()) != 0) {
        *error = systemReason(errno);
        return false;
    }
    return true;
}

bool flushFolderToDisk(const QString& folder, QString* error)
{
    const int fd =
      ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        *error = systemReason(errno);
        return false;
    }
    // Some file systems refuse fsync on a folder (EINVAL): they keep its
    // entries another way, and there is nothing more to ask of them.
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    if (!synced)
        *error = systemReason(errno);
    ::close(fd);
    return synced;
}
