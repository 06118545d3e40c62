#include "singlecopyguard.h"

#include <QDir>
#include <QFile>
#include <QLockFile>

namespace Core {

SingleCopyClaim claimSingleCopy(const SingleCopyPlatform& platform,
                                std::unique_ptr<QLockFile>& lock)
{
    static const QString lockName = QStringLiteral("kestrelmark.lock");
    SingleCopyClaim result;
    QList<UnguardedReason> problems;
    const QString folder = platform.lockFolder(problems);
    if (folder.isEmpty()) {
        result.state = SingleCopyClaim::State::Unguarded;
        result.reasons = problems;
        return result;
    }
    result.lockPath = folder + QLatin1Char('/') + lockName;
    UnguardedReason problem;
    if (!platform.clearLockName(result.lockPath, problem)) {
        result.state = SingleCopyClaim::State::Unguarded;
        result.reasons = { problem };
        return result;
    }

    lock = std::make_unique<QLockFile>(result.lockPath);
    // A running copy holds the system's lock on its file, which keeps it from
    // being taken over however old it is; any other lock file is taken over
    // at once.
    lock->setStaleLockTime(1);
    if (lock->tryLock(0))
        return result;
    if (lock->error() == QLockFile::LockFailedError && platform.holderIsGone(*lock) &&
        QFile::remove(result.lockPath) && lock->tryLock(0))
        return result;
    if (lock->error() == QLockFile::LockFailedError) {
        result.state = SingleCopyClaim::State::AnotherCopyRunning;
        return result;
    }
    // No lock could be made (a folder that cannot be written, a full disk):
    // no sign of another copy, so this one runs, unguarded.
    result.state = SingleCopyClaim::State::Unguarded;
    result.reasons = { UnguardedReason::of(lock->error() == QLockFile::PermissionError
                                             ? UnguardedReason::Kind::LockNotPermitted
                                             : UnguardedReason::Kind::LockNotMade,
                                           QDir::toNativeSeparators(result.lockPath)) };
    lock.reset();
    return result;
}

StartVerdict startVerdict(const SingleCopyClaim& claim)
{
    switch (claim.state) {
        case SingleCopyClaim::State::Claimed:
            return StartVerdict::Run;
        case SingleCopyClaim::State::AnotherCopyRunning:
            return StartVerdict::End;
        case SingleCopyClaim::State::Unguarded:
            return StartVerdict::RunUnguarded;
    }
    return StartVerdict::Run;
}

} // namespace Core
