#include "singlecopy.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace Platform {

bool isAnotherCopyRunning()
{
    // A lock file in the user's runtime folder. It names the process that
    // holds it, which the system also locks it for: a file left by a copy
    // that crashed or was killed names a process that is gone, and the next
    // start takes it over.
    static QLockFile* claim = nullptr;
    if (claim)
        return false;
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    static QLockFile lock(dir + QStringLiteral("/kestrelmark.lock"));
    // A running copy also holds the system's lock on the file, which keeps
    // it from being taken over however old it is; so any other lock file
    // (its process gone, or unreadable) is taken over at once.
    lock.setStaleLockTime(1);
    if (lock.tryLock(0)) {
        claim = &lock;
        return false;
    }
    // A lock that cannot even be made (no such folder, no rights) is no
    // sign of another copy: better to run than to refuse.
    return lock.error() == QLockFile::LockFailedError;
}

} // namespace Platform
