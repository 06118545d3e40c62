#include "singlecopy.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace Platform {

bool isAnotherCopyRunning()
{
    // A lock file in the user's runtime folder, which a running copy also
    // holds the system's lock on.
    static QLockFile* claim = nullptr;
    if (claim)
        return false;
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    static QLockFile lock(dir + QStringLiteral("/kestrelmark.lock"));
    // The system's lock keeps a running copy's file however old it is, so
    // any other (left by a crash or a kill, or unreadable) is taken at once.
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
