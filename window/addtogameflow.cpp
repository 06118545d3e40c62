#include "addtogameflow.h"

#include "addtargets.h"
#include "appendcityentry.h"
#include "cityentry.h"
#include "entrycheck.h"
#include "findingtext.h"
#include "gamefacts.h"
#include "gamemodel.h"
#include "messagebox.h"
#include "skin.h"
#include "untrustedfile.h"

#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QStringList>

namespace AddToGameFlow {
namespace {

using Platform::Answer;
using Platform::Buttons;
using Platform::Icon;

// The box a field is typed in, as the window names it to screen readers.
QString boxOf(QString CityEntry::*field)
{
    for (const Skin::Control& row : Skin::controls())
        if (row.field == field && row.accessibleName)
            return QLatin1String(row.accessibleName);
    return {};
}

// "a", "a and b", "a, b and c".
QString andList(QStringList items)
{
    items.removeDuplicates();
    if (items.size() < 2)
        return items.join(QString());
    const QString last = items.takeLast();
    return items.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

// A path as the modder finds it from the game's folder.
QString inGame(const GameModel& game, const QString& path)
{
    return QDir::toNativeSeparators(QDir(game.folder).relativeFilePath(path));
}

// A file the add touches, and where it really is when a link leads elsewhere
// in the game folder.
QString realPlace(const GameModel& game, const QString& path)
{
    const QString real = UntrustedFile::realPath(path);
    const QString inFolder =
      QDir(QFileInfo(game.folder).canonicalFilePath()).relativeFilePath(real);
    if (real.isEmpty() || inFolder == QDir(game.folder).relativeFilePath(path))
        return inGame(game, path);
    return QStringLiteral("%1 (a link to %2)")
      .arg(inGame(game, path), QDir::toNativeSeparators(inFolder));
}

// The folders and archives the game reads that lie outside its folder.
QStringList sourcesOutside(const GameModel& game)
{
    QStringList outside;
    for (const ChainSource& source : game.chain->sources()) {
        if (source.exists && !UntrustedFile::isInside(game.folder, source.path))
            outside.append(QDir::toNativeSeparators(UntrustedFile::realPath(source.path)));
    }
    return outside;
}

QString bullets(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += QStringLiteral("\n  \u2022 ") + line;
    return text;
}

// The numbers as the files will hold them: map 150 "New Map" (newmap),
// area 50 "New Town", label 1550 "New Town". The label's number is the
// area's with 15 before it, as the writer makes it.
QString whatIsAdded(const CityEntry& entry)
{
    return QStringLiteral("map %1 \u201C%2\u201D (%3), area %4 \u201C%5\u201D, label %6 "
                          "\u201C%7\u201D")
      .arg(entry.MapNumber,
           entry.LookupName,
           entry.MapFile,
           entry.AreaNumber,
           entry.AreaName,
           QStringLiteral("15") + entry.AreaNumber,
           entry.Label);
}

void warn(const QString& text)
{
    Platform::showMessage(text, Buttons::Ok, {}, Icon::Warning);
}

QString undoText()
{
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
    const QList<EntryFinding> findings = checkCityEntry(entry, codePage, gameFactsOf(game));
    QStringList failBoxes, fails, differs;
    for (const EntryFinding& finding : findings) {
        if (finding.severity == EntryFinding::Severity::Fails) {
            failBoxes.append(boxOf(finding.field));
            fails.append(findingText(finding));
        } else {
            differs.append(findingText(finding));
        }
    }
    if (!fails.isEmpty()) {
        failBoxes.removeDuplicates();
        warn(QStringLiteral("Nothing was added to the game: it cannot read what the %1 %2 "
                            "hold%3, and its own files are no place for an entry it cannot "
                            "read.%4")
               .arg(andList(failBoxes),
                    failBoxes.size() > 1 ? QStringLiteral("boxes") : QStringLiteral("box"),
                    failBoxes.size() > 1 ? QString() : QStringLiteral("s"),
                    bullets(fails)));
        return false;
    }

    AddTargets chosen = chooseAddTargets(game, cityEntryFragments(entry, codePage));
    if (!chosen.plan) {
        warn(QStringLiteral("Nothing was added to the game. %1").arg(chosen.refusal));
        return false;
    }
    AddPlan& plan = *chosen.plan;
    plan.summary = whatIsAdded(entry);

    QStringList files;
    for (const AddTarget& target : plan.targets)
        files.append(target.copyOut ? QStringLiteral("%1, copied out of %2 first")
                                        .arg(realPlace(game, target.path), target.archive)
                                    : realPlace(game, target.path));
    QString question =
      QStringLiteral("Add %1 to the game in %2 (%3)?\n\nAdded at the end of:%4")
        .arg(plan.summary, QDir::toNativeSeparators(game.folder), game.summary(), bullets(files));
    if (const QStringList outside = sourcesOutside(game); !outside.isEmpty())
        question += QStringLiteral("\n\nThis game also reads files from outside its folder, "
                                   "where Kestrelmark writes nothing:%1")
                      .arg(bullets(outside));
    if (!differs.isEmpty())
        question += QStringLiteral("\n\nThe game will read some of it otherwise than typed:%1")
                      .arg(bullets(differs));
    question +=
      QStringLiteral("\n\nA copy of each file as it was is kept in %1 first, and "
                     "undo (%2) puts all three back.")
        .arg(inGame(game, QDir(plan.looseFolder).filePath("kestrelmark-backups")), undoText());
    if (Platform::showMessage(question, Buttons::YesNo, {}, Icon::Question) != Answer::Yes)
        return false;

    const AddResult result = addToGame(plan);
    if (!result.ok()) {
        warn(result.message(game.folder));
        return false;
    }
    Platform::showMessage(result.message(game.folder) +
                            QStringLiteral("\n\nUndo (%1) puts all three back.").arg(undoText()),
                          Buttons::Ok,
                          {},
                          Icon::Information);
    return true;
}

void undo(const GameModel& game)
{
    const QString loose = gameLooseFolder(game.folder);
    const std::optional<RecordedAdd> last = lastAdd(game.folder, loose);
    if (!last) {
        Platform::showMessage(
          QStringLiteral("There is no add to this game that %1 can undo.").arg(Skin::programName()),
          Buttons::Ok,
          {},
          Icon::Information);
        return;
    }
    QStringList files;
    for (const QString& file : last->files)
        files.append(inGame(game, file));
    const QString question =
      QStringLiteral("Undo the add of %1 on %2?\n\nThese files go back to what they were before "
                     "it:%3\n\nIf one of them has changed since, nothing is undone.")
        .arg(last->summary,
             last->when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
             bullets(files));
    if (Platform::showMessage(question, Buttons::YesNo, {}, Icon::Question) != Answer::Yes)
        return;
    const UndoResult result = undoLastAdd(game.folder, loose);
    if (!result.ok()) {
        warn(result.message(game.folder));
        return;
    }
    Platform::showMessage(result.message(game.folder), Buttons::Ok, {}, Icon::Information);
}

void recover(const QString& gameFolder)
{
    const RecoveryResult result = recoverGame(gameFolder);
    switch (result.status) {
        case RecoveryResult::Status::NothingToDo:
            return;
        case RecoveryResult::Status::Failed:
        case RecoveryResult::Status::Refused:
            warn(result.message(gameFolder));
            return;
        case RecoveryResult::Status::RolledBack:
        case RecoveryResult::Status::UndoFinished:
            Platform::showMessage(result.message(gameFolder), Buttons::Ok, {}, Icon::Information);
            return;
    }
}

} // namespace AddToGameFlow
