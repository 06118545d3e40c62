#pragma once

namespace Platform {

// True while an earlier-started copy of the program runs for this user. The
// first call takes the claim for this copy, which lasts until the program
// ends; a copy that crashed or was killed leaves no claim behind that could
// block the next start.
bool isAnotherCopyRunning();

} // namespace Platform
