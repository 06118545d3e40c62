#pragma once

#include "worldcheck.h"

#include <QString>

// The words of the whole-game check, in the modder's language
// (QCoreApplication::translate, context "CheckWords").
namespace CheckWords {

// What a finding says, one or two whole sentences.
QString finding(const WorldFinding& finding);

// "error", "warning", "note": the word a compiler's message carries for a
// finding of that severity, kept in English so that editors and CI read it.
const char* severityWord(WorldFinding::Severity severity);

// Said before reading a game that an interrupted add or undo left as it is.
QString interruptedChange();
// Why the game in `folder` cannot be checked.
QString notAGame(const QString& folder);
QString noGameFound();
// The closing line: counts of each severity.
QString summary(int fails, int differs, int notes);

} // namespace CheckWords
