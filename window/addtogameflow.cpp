/*
 * Turns the core's add plan, add and undo into a sequence of message boxes. Each action is first
 * checked or looked up, then put as a Yes/No question, and carried out only on Yes. Its outcome
 * shows as a warning when it failed and as information when it worked. All wording comes from
 * Sentences, and this code picks only the box's icon and buttons.
 */
#include "addtogameflow.h"

#include "addplan.h"
#include "cityentry.h"
#include "gamemodel.h"
#include "messagebox.h"
#include "sentences.h"

#include <QKeySequence>

namespace AddToGameFlow {
namespace {

using Platform::Answer;
using Platform::Buttons;
using Platform::Icon;

void warn(const QString& text)
{
    Platform::showMessage(text, Buttons::Ok, {}, Icon::Warning);
}

void tell(const QString& text)
{
    Platform::showMessage(text, Buttons::Ok, {}, Icon::Information);
}

QString undoText()
{
    // NativeText writes the combination the way the platform's menus show it, so the sentences
    // quote the shortcut the user actually presses.
    return QKeySequence(undoShortcut()).toString(QKeySequence::NativeText);
}

} // namespace

int undoShortcut()
{
    // Beside ADD TO GAME's Ctrl+Shift+Enter. The boxes lose it as their redo
    // (Ctrl+Y still redoes where the platform has it); the undo asks first.
    return (Qt::CTRL | Qt::SHIFT | Qt::Key_Z).toCombined();
}

bool add(const GameModel& game, const CityEntry& entry, int codePage)
{
    // The check carries either a refusal or a proposal, and the proposal is dereferenced below
    // only once no refusal is set.
    const Core::AddCheck check = Core::planAdd(game, entry, codePage);
    if (check.refusal) {
        warn(Sentences::addRefusal(*check.refusal, game.folder));
        return false;
    }
    // Any answer but Yes leaves the files untouched and returns false, the same as a refusal.
    if (Platform::showMessage(Sentences::addQuestion(*check.proposal, undoText()),
                              Buttons::YesNo,
                              {},
                              Icon::Question) != Answer::Yes)
        return false;
    const AddResult result = Core::performAdd(*check.proposal);
    if (!result.ok()) {
        warn(Sentences::addResult(result, game.folder));
        return false;
    }
    // Only the success sentence is given the undo shortcut, because only a finished add has
    // something to undo.
    tell(Sentences::addResult(result, game.folder, undoText()));
    return true;
}

void undo(const GameModel& game)
{
    // The recorded add is looked up before asking, so an empty history gets a plain note instead
    // of a question.
    const std::optional<RecordedAdd> last = Core::lastAddTo(game.folder);
    if (!last) {
        tell(Sentences::nothingToUndo());
        return;
    }
    if (Platform::showMessage(
          Sentences::undoQuestion(*last, game.folder), Buttons::YesNo, {}, Icon::Question) !=
        Answer::Yes)
        return;
    const UndoResult result = Core::undoLastAddTo(game.folder);
    if (!result.ok()) {
        warn(Sentences::undoResult(result, game.folder));
        return;
    }
    tell(Sentences::undoResult(result, game.folder));
}

void tellRecovery(const RecoveryResult& result, const QString& gameFolder)
{
    // NothingToDo shows no box at all. Failed and Refused warn, and both kinds of completed
    // recovery inform.
    switch (result.status) {
        case RecoveryResult::Status::NothingToDo:
            return;
        case RecoveryResult::Status::Failed:
        case RecoveryResult::Status::Refused:
            warn(Sentences::recoveryResult(result, gameFolder));
            return;
        case RecoveryResult::Status::RolledBack:
        case RecoveryResult::Status::UndoFinished:
            tell(Sentences::recoveryResult(result, gameFolder));
            return;
    }
}

} // namespace AddToGameFlow
