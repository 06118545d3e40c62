#pragma once

#include <QString>

#include <functional>
#include <memory>

class QLockFile;

// The single-copy guard's decision: whether this copy of the program runs,
// runs without the guard, or ends because another copy runs. Where the lock
// file goes and what may be cleared from its name are the platform's
// (window/platform/singlecopy.*).
namespace Core {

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
    QString reason;   // Unguarded: why, as a clause: "the folder ... belongs to another user"
};

// The platform's part of the guard.
struct SingleCopyPlatform
{
    // The folder for the lock, or an empty string with `problem` set.
    std::function<QString(QString& problem)> lockFolder;
    // Clears from the lock's name whatever no copy of the program leaves
    // there; false with `problem` set when it cannot.
    std::function<bool(const QString& path, QString& problem)> clearLockName;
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
