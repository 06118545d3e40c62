#pragma once

#include "addplan.h"
#include "addtogame.h"
#include "changereason.h"
#include "gameproblem.h"
#include "singlecopyguard.h"

#include <QString>

struct GameModel;

// Every sentence the core's results are told in, made here and nowhere else,
// in the modder's language (QCoreApplication::translate). Paths are shown
// from `gameFolder` when given and inside it, as the modder finds them,
// otherwise whole; native separators either way.
namespace Sentences {

// ADD TO GAME: why nothing is added.
QString addRefusal(const Core::AddRefusal& refusal, const QString& gameFolder);
// One file an add cannot write, whole sentences.
QString targetRefusal(const TargetRefusal& refusal, const QString& gameFolder);
// The question before an add; `undoKeys` is the undo's shortcut as shown.
QString addQuestion(const Core::AddProposal& proposal, const QString& undoKeys);
// What an add did. `undoKeys`, when given, names the undo after an add that
// worked.
QString addResult(const AddResult& result,
                  const QString& gameFolder,
                  const QString& undoKeys = QString());

// The undo.
QString nothingToUndo();
QString undoQuestion(const RecordedAdd& add, const QString& gameFolder);
QString undoResult(const UndoResult& result, const QString& gameFolder);

// What the recovery at start did; empty when it found nothing to do.
QString recoveryResult(const RecoveryResult& result, const QString& gameFolder);

// Why a file or folder was not changed or put back, as a clause that follows
// its path in parentheses: "data\maps.txt (the file is read-only)".
QString reason(const ChangeReason& reason);

// Why a file was not read, as a clause: "it is not a plain file".
QString readFailure(const UntrustedFile::ReadFailure& failure);

// The game.
// What is wrong with the game, a sentence or a few.
QString gameProblem(const GameProblem& problem);
QStringList gameProblems(const QList<GameProblem>& problems);
// The game's facts as one line, its parts in the order given, most wanted
// first: "sfall 4.5.0.1 · 151 maps · 49 areas · english".
QString gameSummary(const QString& buildName, int maps, int areas, const QString& language);
// The game line of the window: "2 problems · sfall 4.5.0.1 · 151 maps ·
// 49 areas · russian 1251", and its shorter form without the counts.
QString gameLine(const GameModel& game, int codePage, bool withCounts);

// The single-copy guard.
QString anotherCopyRunning();
QString startsUnguarded(const Core::SingleCopyClaim& claim);
// Why no claim could be made, as a clause: "the folder ... belongs to
// another user".
QString unguardedReason(const Core::UnguardedReason& reason);

// The text of a finding of the entry check.
QString finding(const EntryFinding& finding);

} // namespace Sentences
