#pragma once

#include <QString>

namespace Platform {

// The directory that holds the executable (never the working directory),
// without a trailing separator except at a root. A name the system cannot
// give as text comes with U+FFFD for the bytes it could not decode, and the
// writer refuses it; empty when the directory cannot be found at all.
QString GetProgramDirectory();

} // namespace Platform
