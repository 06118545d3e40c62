#pragma once

#include "singlecopyguard.h"

#include <QString>

namespace Platform {

using SingleCopyClaim = Core::SingleCopyClaim;

// Takes the claim for this copy at the first call (Core::claimSingleCopy with
// this platform's folders and checks); later calls give the same answer. The
// claim is a lock file in a folder only this user can write to: the user's
// runtime folder when it is theirs alone (mode 0700), otherwise the program's
// folder in the user's cache, made so, and for a user without a home folder,
// a folder of their own in the system's temporary folder (kestrelmark-<user
// id>, taken only when theirs, not a link and mode 0700; anything else there
// is refused, not repaired). Only a running copy of the program blocks the
// claim: anything else left at the lock's name (the file of a copy that
// crashed or was killed, a folder, a link, a pipe, a file this user cannot
// open) is taken over without being opened. Where no claim can be made at
// all, the answer is Unguarded, never AnotherCopyRunning.
SingleCopyClaim claimSingleCopy();

// Starts taking the claim on a thread of its own, for claimSingleCopy() to
// wait for: the lock is then taken while the window is built. Call it after
// the application's names are set (the lock file records the name).
void startClaimingSingleCopy();

// True while an earlier-started copy of the program runs for this user
// (claimSingleCopy() finds AnotherCopyRunning).
bool isAnotherCopyRunning();

} // namespace Platform
