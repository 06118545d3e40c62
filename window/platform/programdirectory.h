#pragma once

#include <QString>

#include <functional>

namespace Platform {

// The directory that holds the executable (never the working directory),
// without a trailing separator except at a root. A name the system cannot
// give as text comes with U+FFFD for the bytes it could not decode, and the
// writer refuses it; empty when the directory cannot be found at all.
QString GetProgramDirectory();

// Of the program's directory and the folder above it, the nearest whose name
// (its whole path) is not valid UTF-8 and for which `holds` is true; empty
// when there is none, and on systems where Qt names every folder. `holds` is
// given a path that reaches such a folder all the same, good only while it
// runs; the answer is the folder as GetProgramDirectory() spells such names,
// with U+FFFD for the bytes that could not be decoded.
QString unnamableFolderNearProgram(const std::function<bool(const QString&)>& holds);

} // namespace Platform
