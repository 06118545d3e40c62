#include "programdirectory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace Platform {

namespace {

#ifdef Q_OS_LINUX

// The program's path as the system's link to it names it, byte for byte;
// empty when the link cannot be read.
QByteArray programPathBytes()
{
    QByteArray path(4096, Qt::Uninitialized);
    for (;;) {
        const ssize_t length = ::readlink("/proc/self/exe", path.data(), size_t(path.size()));
        if (length < 0)
            return {};
        if (length < path.size()) {
            path.truncate(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

#endif

} // namespace

QString GetProgramDirectory()
{
    QString directory = QCoreApplication::applicationDirPath();
#ifdef Q_OS_LINUX
    // Qt gives no path at all when the folder's name is not valid UTF-8 (a
    // Latin-1 name from an old archive). The system's link to the program
    // still names it, with U+FFFD for the bytes that could not be read: the
    // writer refuses that name in a message instead of using "" for the
    // folder and writing to "/".
    if (directory.isEmpty()) {
        const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
        if (!program.isEmpty())
            directory = QFileInfo(program).path();
    }
#endif
    return QDir::toNativeSeparators(directory);
}

QString unnamableFolderNearProgram(const std::function<bool(const QString&)>& holds)
{
#ifdef Q_OS_LINUX
    QByteArray folder = programPathBytes();
    for (int up = 0; up < 2 && folder.size() > 1; ++up) {
        const qsizetype slash = folder.lastIndexOf('/');
        if (slash < 0)
            break;
        folder.truncate(qMax(slash, qsizetype(1)));
        const QString name = QString::fromUtf8(folder);
        if (name.toUtf8() == folder)
            continue; // Qt names this one
        // Qt cannot spell the name, but an open handle to the folder is a
        // path Qt can use: the system's link to the handle leads into it.
        const int handle = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (handle < 0)
            continue;
        const bool found = holds(QStringLiteral("/proc/self/fd/%1").arg(handle));
        ::close(handle);
        if (found)
            return QDir::toNativeSeparators(name);
    }
#else
    Q_UNUSED(holds);
#endif
    return {};
}

} // namespace Platform
