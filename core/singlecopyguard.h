#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QLockFile;

// The single-copy guard's decision: whether this copy of the program runs,
// runs without the guard, or ends because another copy runs. Where the lock
// file goes and what may be cleared from its name are the platform's
// (window/platform/singlecopy.*).
namespace Core {

// Why no claim could be made: a kind and the values it needs. The words are
// made by Sentences::startsUnguarded.
struct UnguardedReason
{
    enum class Kind
    {
        NoFolderFound,       // the system names no folder of this user for it
        NoCacheFolder,       // no cache folder of this user could be found
        FolderNotLookedAt,   // the folder `path` cannot be looked at (`system`)
        FolderIsLink,        // `path` is a link, not a folder
        NotAFolder,          // `path` is not a folder
        OthersFolder,        // the folder `path` belongs to another user
        FolderNotMade,       // the folder `path` could not be made (`system`)
        FolderNotClosed,     // the folder `path` cannot be closed to other users (`system`)
        TemporaryFolderOpen, // other users can replace what the temporary folder `path` holds
        FolderMode,          // the folder `path` has mode `mode`, not 0700
        LockNotLookedAt,     // the lock file `path` cannot be looked at (`system`)
        InTheWayOfLock,      // `path` is in the way of the lock file and cannot be removed
        LockNotPermitted,    // the lock file `path` cannot be made: permission denied
        LockNotMade,         // the lock file `path` cannot be made
    };
    Kind kind = Kind::NoFolderFound;
    QString path;   // native separators
    QString system; // the system's own words
    uint mode = 0;  // FolderMode

    static UnguardedReason of(Kind kind,
                              const QString& path = QString(),
                              const QString& system = QString())
    {
        return { kind, path, system, 0 };
    }
};

// What the single-copy guard found when this copy started.
struct SingleCopyClaim
{
    enum class State
    {
        Claimed,            // this copy holds the claim until it ends
        AnotherCopyRunning, // an earlier-started copy runs and holds it
        Unguarded,          // no claim could be made; this copy runs without one
    };
    State state = State::Claimed;
    QString lockPath; // where the claim is (or was to be) made; empty when no folder was found
    // Unguarded: why; two where neither the cache nor the temporary folder
    // could hold the lock.
    QList<UnguardedReason> reasons;
};

// The platform's part of the guard.
struct SingleCopyPlatform
{
    // The folder for the lock, or an empty string with why in `problems`.
    std::function<QString(QList<UnguardedReason>& problems)> lockFolder;
    // Clears from the lock's name whatever no copy of the program leaves
    // there; false with `problem` set when it cannot.
    std::function<bool(const QString& path, UnguardedReason& problem)> clearLockName;
    // Whether the process a lock file names is gone.
    std::function<bool(const QLockFile& lock)> holderIsGone;
};

// Takes the claim: the lock file in the platform's folder, held in `lock`
// while the claim stands. Only a running copy of the program blocks it;
// where no claim can be made at all the answer is Unguarded, never
// AnotherCopyRunning.
SingleCopyClaim claimSingleCopy(const SingleCopyPlatform& platform,
                                std::unique_ptr<QLockFile>& lock);

// What the program does at start with the claim.
enum class StartVerdict
{
    Run,
    RunUnguarded, // after warning that a second copy is not kept out
    End,          // after saying another copy runs; no window is shown
};
StartVerdict startVerdict(const SingleCopyClaim& claim);

} // namespace Core
