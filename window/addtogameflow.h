#pragma once

#include <QString>

struct CityEntry;
struct GameModel;
struct RecoveryResult;

// ADD TO GAME and its undo as the window offers them: the questions, the
// refusals and the outcomes in message boxes. What is refused, planned and
// done is the core's (core/addplan.h), and so are the words.
namespace AddToGameFlow {

// The undo's shortcut, which the confirmation names.
int undoShortcut();

// Refuses an entry with a finding the game fails on, naming its boxes;
// otherwise asks, naming the map, the area, the label number, each file with
// its path and which are copied out of an archive first, with the findings
// where the game reads something else than typed; and on Yes adds. The
// fragments are written in `codePage`, the check counts text in it too.
// After an add that worked, says so, with where the backups are and how to
// undo it. Returns whether the files were changed.
bool add(const GameModel& game, const CityEntry& entry, int codePage);

// Asks, then puts the files of the last add back as they were before it;
// refuses, naming the file, when one changed since.
void undo(const GameModel& game);

// Says what the recovery of an interrupted add or undo in the game in
// `gameFolder` did, when it did something.
void tellRecovery(const RecoveryResult& result, const QString& gameFolder);

} // namespace AddToGameFlow
