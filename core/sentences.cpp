#include "sentences.h"

#include "entryfields.h"
#include "findingtext.h"
#include "gamemodel.h"
#include "kestrelmarkversion.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include <limits>

namespace Sentences {
namespace {

QString programName()
{
    return QLatin1String(KestrelmarkVersion::ProgramName);
}

// A sentence with a count in it (%n), translated with that count, in the
// form for it. Without a translation the source is English, with "(s)" or
// "(es)" where English adds them for any count but one.
QString plural(QString text, int n)
{
    for (const QLatin1String ending : { QLatin1String("(es)"), QLatin1String("(s)") })
        text.replace(ending, n == 1 ? QString() : ending.sliced(1, ending.size() - 2));
    return text;
}

// `path` as the modder finds it: from `gameFolder` when given and inside it,
// otherwise whole; native separators either way.
QString shown(const QString& path, const QString& gameFolder)
{
    if (!gameFolder.isEmpty()) {
        const QString relative = QDir(gameFolder).relativeFilePath(path);
        if (!relative.startsWith(QStringLiteral("..")) && !QDir::isAbsolutePath(relative))
            return QDir::toNativeSeparators(relative);
    }
    return QDir::toNativeSeparators(path);
}

// Lines as a list below a sentence, one to a line.
QString bullets(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += QStringLiteral("\n  \u2022 ") + line;
    return text;
}

// Names in a list inside a sentence.
QString names(const QStringList& items)
{
    return items.join(QStringLiteral(", "));
}

// The files that could not be put back, a sentence each, each after a space.
QString notPutBack(const QList<GameJournal::Problem>& problems, const QString& gameFolder)
{
    QString text;
    for (const GameJournal::Problem& problem : problems)
        text += u' ' + QCoreApplication::translate("ChangeResult", "%1 could not be put back (%2).")
                         .arg(shown(problem.path, gameFolder), reason(problem.reason));
    return text;
}

// A count as QCoreApplication::translate takes it, for the form of the words
// around it; a count past what an int holds takes the form of its last digits.
int formCount(qint64 n)
{
    return n <= std::numeric_limits<int>::max() ? int(n) : int(100 + n % 100);
}

// A number of bytes, as a value inside a sentence: "1,024 bytes". The
// number itself is %L1, as it may be more than an int holds.
QString bytes(qint64 n)
{
    return plural(QCoreApplication::translate("GameProblem", "%L1 byte(s)", nullptr, formCount(n)),
                  formCount(n))
      .arg(n);
}

// The file a game problem names: its path, or its entry in an archive.
QString place(const GameProblem& problem)
{
    if (problem.archive.isEmpty())
        return problem.file;
    return QCoreApplication::translate("GameProblem", "%1 in %2", "a file in an archive")
      .arg(problem.file, problem.archive);
}

QString messagesStop(const GameProblem& problem)
{
    using Stop = MessageFile::Stop;
    const QString file = place(problem);
    switch (problem.stop) {
        case Stop::None:
            break;
        case Stop::BraceOutside:
            return QCoreApplication::translate("GameProblem",
                                               "%1 stops loading at byte %L2, at a '}' outside a "
                                               "message; the game loses every message after it.")
              .arg(file)
              .arg(problem.at);
        case Stop::FieldTooLong:
            return QCoreApplication::translate("GameProblem",
                                               "%1 stops loading at byte %L2, at a field of 1,024 "
                                               "bytes or more; the game loses every message after "
                                               "it.")
              .arg(file)
              .arg(problem.at);
        case Stop::NotClosed:
            return QCoreApplication::translate("GameProblem",
                                               "%1 stops loading at byte %L2, at a message that is "
                                               "not closed; the game loses every message after "
                                               "it.")
              .arg(file)
              .arg(problem.at);
        case Stop::CutShort:
            return QCoreApplication::translate("GameProblem",
                                               "%1 stops loading at byte %L2, at a message cut "
                                               "short by the end of the file; the game loses "
                                               "every message after it.")
              .arg(file)
              .arg(problem.at);
        case Stop::NumberNotANumber:
            return QCoreApplication::translate("GameProblem",
                                               "%1 stops loading at byte %L2, at the message "
                                               "number {%3}, which is not a number; the game "
                                               "loses every message after it.")
              .arg(file)
              .arg(problem.at)
              .arg(problem.key);
    }
    return {};
}

QString when(const QDateTime& time)
{
    return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QStringList shownAll(const QStringList& paths, const QString& gameFolder)
{
    QStringList shownPaths;
    for (const QString& path : paths)
        shownPaths.append(shown(path, gameFolder));
    return shownPaths;
}

} // namespace

QString reason(const ChangeReason& reason)
{
    using Kind = ChangeReason::Kind;
    switch (reason.kind) {
        case Kind::System:
            return reason.detail;
        case Kind::Unreadable:
            return readFailure(reason.read);
        case Kind::DataFolderUnknown:
            return QCoreApplication::translate("ChangeReason",
                                               "the game's data folder is not known");
        case Kind::NotInsideGame:
            return QCoreApplication::translate(
                     "ChangeReason",
                     "it is not inside the game folder; the game may read it from there, but %1 "
                     "writes only inside the game folder")
              .arg(programName());
        case Kind::NotAFolder:
            return QCoreApplication::translate("ChangeReason", "it is not a folder");
        case Kind::NotOurLockFile:
            return QCoreApplication::translate(
                     "ChangeReason",
                     "it is not a lock file of %1's; move it out of the game folder")
              .arg(programName());
        case Kind::AnotherCopyChanging:
            return QCoreApplication::translate("ChangeReason",
                                               "another copy of %1 is changing this game's "
                                               "files; try again when it has finished")
              .arg(programName());
        case Kind::LockNotPermitted:
            return QCoreApplication::translate("ChangeReason", "%1 may not write in that folder")
              .arg(programName());
        case Kind::LockNotMade:
            return QCoreApplication::translate("ChangeReason",
                                               "the lock file cannot be made there");
        case Kind::UnfinishedChange:
            return QCoreApplication::translate("ChangeReason",
                                               "an earlier change was not finished; %1 takes it "
                                               "back when it reads the game again")
              .arg(programName());
        case Kind::UnusableJournal:
            return QCoreApplication::translate(
                     "ChangeReason",
                     "it is a journal %1 cannot use (%2); move it out of the game folder")
              .arg(programName(), reason.cause ? Sentences::reason(*reason.cause) : QString());
        case Kind::BackupFolderIsLink:
            return QCoreApplication::translate(
                     "ChangeReason",
                     "it is a link; %1 keeps its copies only in a folder of its own")
              .arg(programName());
        case Kind::LinkToNothing:
            return QCoreApplication::translate("ChangeReason",
                                               "it is a link to a file that does not exist");
        case Kind::FolderInTheWay:
            return QCoreApplication::translate("ChangeReason",
                                               "a folder stands where the file should be");
        case Kind::NotPlainFile:
            return QCoreApplication::translate("ChangeReason", "it is not a plain file");
        case Kind::LooseCopyAppeared:
            return QCoreApplication::translate(
              "ChangeReason", "a loose copy appeared after the game was read; read the game again");
        case Kind::ReadOnly:
            return QCoreApplication::translate("ChangeReason", "the file is read-only");
        case Kind::ChangedSinceRead:
            return QCoreApplication::translate(
              "ChangeReason", "it changed after the game was read; read the game again");
        case Kind::NoLongerThere:
            return QCoreApplication::translate("ChangeReason",
                                               "it is no longer there; read the game again");
        case Kind::ChangedWhileAdding:
            return QCoreApplication::translate("ChangeReason",
                                               "it changed while the entry was being added");
        case Kind::FileInTheWay:
            return QCoreApplication::translate("ChangeReason",
                                               "a file stands where a folder should be");
        case Kind::Removed:
            return QCoreApplication::translate("ChangeReason", "it was removed");
        case Kind::RemovedSince:
            return QCoreApplication::translate("ChangeReason", "it was removed since");
        case Kind::NoLongerPlainFile:
            return QCoreApplication::translate("ChangeReason", "it is no longer a plain file");
        case Kind::Changed:
            return QCoreApplication::translate("ChangeReason", "it was changed");
        case Kind::NotTheFileMade:
            return QCoreApplication::translate(
              "ChangeReason", "it is not the file the change made: it has changed since");
        case Kind::NotTheFileDescribed:
            return QCoreApplication::translate(
              "ChangeReason", "it is not the file the journal describes: it has changed since");
        case Kind::JournalOutside:
            return QCoreApplication::translate("ChangeReason",
                                               "its folder is not inside the game folder");
        case Kind::JournalIsLink:
            return QCoreApplication::translate("ChangeReason",
                                               "it is a link, which %1 never writes")
              .arg(programName());
        case Kind::NotAJournal:
            return QCoreApplication::translate("ChangeReason",
                                               "it is not a journal this version of %1 wrote")
              .arg(programName());
        case Kind::JournalKindUnknown:
            return QCoreApplication::translate(
              "ChangeReason", "it does not say whether it belongs to an add or an undo");
        case Kind::BackupFolderNotOurs:
            return QCoreApplication::translate(
                     "ChangeReason", "it names a backup folder that is not one of %1's own")
              .arg(programName());
        case Kind::JournalEntryIncomplete:
            return QCoreApplication::translate("ChangeReason", "an entry in it is incomplete");
        case Kind::TooManyFiles:
            return plural(
              QCoreApplication::translate("ChangeReason",
                                          "it names %n file(s); an add changes one to three",
                                          nullptr,
                                          int(reason.count)),
              int(reason.count));
        case Kind::NotATarget:
            return QCoreApplication::translate("ChangeReason",
                                               "it names %1, which is not a file an add changes")
              .arg(reason.path);
        case Kind::NamedOutside:
            return QCoreApplication::translate("ChangeReason",
                                               "it names %1, which is not inside the game folder")
              .arg(reason.path);
        case Kind::NamedTwice:
            return QCoreApplication::translate("ChangeReason", "it names %1 twice")
              .arg(reason.path);
        case Kind::FolderNotMade:
            return QCoreApplication::translate(
                     "ChangeReason", "it names the folder %1, which is not one an add makes")
              .arg(reason.path);
    }
    return reason.detail;
}

QString targetRefusal(const TargetRefusal& refusal, const QString& gameFolder)
{
    using Kind = TargetRefusal::Kind;
    switch (refusal.kind) {
        case Kind::GameNotRead:
            return QCoreApplication::translate("AddToGame", "The game has not been read.");
        case Kind::NoCopy:
            return QCoreApplication::translate("AddToGame",
                                               "No folder or archive of the game holds %1, so "
                                               "there is no copy the game reads to add to.")
              .arg(refusal.name);
        case Kind::NotRead:
            if (refusal.archive.isEmpty())
                return QCoreApplication::translate("AddToGame",
                                                   "%1 could not read %2, so it adds nothing to "
                                                   "it; the game line says why.")
                  .arg(programName(), QDir(gameFolder).relativeFilePath(refusal.path));
            return QCoreApplication::translate("AddToGame",
                                               "%1 could not read %2 in %3, so it adds nothing "
                                               "to it; the game line says why.")
              .arg(programName(), refusal.name, refusal.archive);
        case Kind::Gzip:
            return QCoreApplication::translate("AddToGame",
                                               "%1 is packed with gzip, which %2 unpacks as it "
                                               "reads it; text added at its end would break it. "
                                               "Unpack it first.")
              .arg(shown(refusal.path, gameFolder), refusal.build);
        case Kind::Outside:
        case Kind::LooseFolderOutside: {
            const QString leadsTo =
              refusal.leadsTo.isEmpty()
                ? QCoreApplication::translate("AddToGame", "a link to nothing")
                : refusal.leadsTo;
            const QString path =
              QDir::toNativeSeparators(QDir(gameFolder).relativeFilePath(refusal.path));
            if (refusal.kind == Kind::Outside)
                return QCoreApplication::translate("AddToGame",
                                                   "%1 is outside the game folder (it leads to "
                                                   "%2): the game may read it from there, but %3 "
                                                   "writes only inside the game folder.")
                  .arg(path, leadsTo, programName());
            return QCoreApplication::translate("AddToGame",
                                               "%1 is outside the game folder (it leads to %2): "
                                               "the game may read it from there, but %3 writes "
                                               "only inside the game folder. The journal and "
                                               "the copies of an add are kept there.")
              .arg(path, leadsTo, programName());
        }
        case Kind::ArchiveFirst:
            return QCoreApplication::translate(
                     "AddToGame",
                     "This game (%1) reads %2 from %3, before any loose folder, so a copy of the "
                     "file in a folder would never be read. Add the lines to the copy inside %3 "
                     "with an archive tool, or take the file out of %3 and put it at %4; ADD TO "
                     "GAME then adds to that copy.")
              .arg(refusal.build,
                   refusal.name,
                   refusal.archive,
                   refusal.path.isEmpty()
                     ? QString()
                     : QDir::toNativeSeparators(QDir(gameFolder).relativeFilePath(refusal.path)));
    }
    return {};
}

QString addRefusal(const Core::AddRefusal& refusal, const QString& gameFolder)
{
    QStringList fields;
    for (const EntryField* field : refusal.fields)
        fields.append(QString::fromLatin1(field->captionWithColumn)); // as drawn beside the box
    switch (refusal.kind) {
        case Core::AddRefusal::Kind::ControlCharacters:
            return plural(QCoreApplication::translate(
                            "AddToGame",
                            "Nothing was added to the game: a line break, a tab or another control "
                            "character is typed in %n box(es): %1. A line of the game's files "
                            "cannot hold it; type the text on one line.",
                            nullptr,
                            int(fields.size())),
                          int(fields.size()))
              .arg(names(fields));
        case Core::AddRefusal::Kind::Findings: {
            QStringList fails;
            for (const EntryFinding& fail : refusal.fails)
                fails.append(finding(fail));
            return plural(QCoreApplication::translate(
                            "AddToGame",
                            "Nothing was added to the game: it cannot read what is typed in %n "
                            "box(es): %1. Its own files are no place for an entry it cannot read.",
                            nullptr,
                            int(fields.size())),
                          int(fields.size()))
                     .arg(names(fields)) +
                   bullets(fails);
        }
        case Core::AddRefusal::Kind::Targets: {
            QStringList reasons;
            for (const TargetRefusal& target : refusal.targets)
                reasons.append(targetRefusal(target, gameFolder));
            return QCoreApplication::translate("AddToGame", "Nothing was added to the game. %1")
              .arg(reasons.join(u' '));
        }
    }
    return {};
}

QString addQuestion(const Core::AddProposal& proposal, const QString& undoKeys)
{
    const CityEntry& entry = proposal.entry;
    const GameAddition& addition = proposal.addition;
    QString what;
    if (addition.joinedArea) {
        const QString area =
          QStringLiteral("%1").arg(*addition.joinedArea, 2, 10, QLatin1Char('0'));
        const QString entrance = QString::number(addition.entranceIndex);
        what = proposal.joinedLabel.isEmpty()
                 ? QCoreApplication::translate("AddToGame",
                                               "map %1 \u201C%2\u201D (%3), joining the town of "
                                               "area %4 \u201C%5\u201D as its entrance_%6 (%7)")
                     .arg(entry.MapNumber,
                          entry.LookupName,
                          entry.MapFile,
                          area,
                          proposal.joinedAreaName,
                          entrance,
                          entry.Entrance)
                 : QCoreApplication::translate("AddToGame",
                                               "map %1 \u201C%2\u201D (%3), joining the town of "
                                               "area %4 \u201C%5\u201D, labelled \u201C%6\u201D, "
                                               "as its entrance_%7 (%8)")
                     .arg(entry.MapNumber,
                          entry.LookupName,
                          entry.MapFile,
                          area,
                          proposal.joinedAreaName,
                          proposal.joinedLabel,
                          entrance,
                          entry.Entrance);
    } else {
        what = QCoreApplication::translate(
                 "AddToGame",
                 "map %1 \u201C%2\u201D (%3), area %4 \u201C%5\u201D, label %6 \u201C%7\u201D")
                 .arg(entry.MapNumber,
                      entry.LookupName,
                      entry.MapFile,
                      entry.AreaNumber,
                      entry.AreaName,
                      proposal.labelNumber,
                      entry.Label);
    }
    QStringList files;
    for (const Core::PlannedFile& file : proposal.files) {
        QString place = shown(file.path, proposal.gameFolder);
        if (!file.linkedTo.isEmpty())
            place = QCoreApplication::translate("AddToGame", "%1 (a link to %2)")
                      .arg(place, QDir::toNativeSeparators(file.linkedTo));
        if (file.copyOut)
            place = QCoreApplication::translate("AddToGame", "%1, copied out of %2 first")
                      .arg(place, file.archive);
        files.append(place);
    }
    QString question =
      QCoreApplication::translate("AddToGame",
                                  "Add %1 to the game in %2 (%3)?\n\nAdded at the end of:%4")
        .arg(
          what,
          QDir::toNativeSeparators(proposal.gameFolder),
          gameSummary(proposal.buildName, proposal.mapCount, proposal.areaCount, proposal.language),
          bullets(files));
    if (!addition.levels.isEmpty()) {
        QStringList levels;
        for (const LevelName& level : addition.levels)
            levels.append(
              QCoreApplication::translate("AddToGame", "level %1: message %2 \u201C%3\u201D")
                .arg(QString::number(level.level), QString::number(level.message), level.text));
        question += QStringLiteral("\n\n") +
                    (addition.levelSource == LevelSource::NoFile
                       ? QCoreApplication::translate("AddToGame",
                                                     "The map file is not in the game yet, so "
                                                     "only its first level is named:%1")
                       : QCoreApplication::translate("AddToGame", "Its levels are named:%1"))
                      .arg(bullets(levels));
    }
    if (!proposal.sourcesOutside.isEmpty())
        question += QStringLiteral("\n\n") +
                    QCoreApplication::translate("AddToGame",
                                                "This game also reads files from outside its "
                                                "folder, where %1 writes nothing:%2")
                      .arg(programName(), bullets(shownAll(proposal.sourcesOutside, {})));
    if (!proposal.differs.isEmpty()) {
        QStringList differs;
        for (const EntryFinding& differ : proposal.differs)
            differs.append(finding(differ));
        question += QStringLiteral("\n\n") +
                    QCoreApplication::translate(
                      "AddToGame", "The game will read some of it otherwise than typed:%1")
                      .arg(bullets(differs));
    }
    question += QStringLiteral("\n\n") +
                QCoreApplication::translate("AddToGame",
                                            "A copy of each file as it was is kept in %1 first, "
                                            "and undo (%2) puts all three back.")
                  .arg(shown(proposal.backupRoot, proposal.gameFolder), undoKeys);
    return question;
}

QString addResult(const AddResult& result, const QString& gameFolder, const QString& undoKeys)
{
    switch (result.status) {
        case AddResult::Status::Added:
            if (!undoKeys.isEmpty())
                return QCoreApplication::translate("ChangeResult",
                                                   "The new city was added to the game. Copies "
                                                   "of the files as they were are in %1.\n\nUndo "
                                                   "(%2) puts all three back.")
                  .arg(shown(result.backupFolder, gameFolder), undoKeys);
            return QCoreApplication::translate("ChangeResult",
                                               "The new city was added to the game. Copies of "
                                               "the files as they were are in %1.")
              .arg(shown(result.backupFolder, gameFolder));
        case AddResult::Status::Failed:
            if (!result.notPutBack.isEmpty())
                return QCoreApplication::translate("ChangeResult",
                                                   "Could not add the new city: %1 (%2), and "
                                                   "putting the files back failed:%3 %4 tries "
                                                   "again at its next start.")
                  .arg(shown(result.path, gameFolder),
                       reason(result.reason),
                       notPutBack(result.notPutBack, gameFolder),
                       programName());
            return QCoreApplication::translate("ChangeResult",
                                               "Could not add the new city: %1 (%2). Every file "
                                               "of the game is as it was.")
              .arg(shown(result.path, gameFolder), reason(result.reason));
    }
    return {};
}

QString nothingToUndo()
{
    return QCoreApplication::translate("ChangeResult",
                                       "There is no add to this game that %1 can undo.")
      .arg(programName());
}

QString undoQuestion(const RecordedAdd& add, const QString& gameFolder)
{
    return QCoreApplication::translate("ChangeResult",
                                       "Undo the add of %1 on %2?\n\nThese files go back to what "
                                       "they were before it:%3\n\nIf one of them has changed "
                                       "since, nothing is undone.")
      .arg(add.summary, when(add.when), bullets(shownAll(add.files, gameFolder)));
}

QString undoResult(const UndoResult& result, const QString& gameFolder)
{
    switch (result.status) {
        case UndoResult::Status::Undone:
            return QCoreApplication::translate("ChangeResult",
                                               "The add of %1 on %2 was undone. These files are "
                                               "as they were before it:%3")
              .arg(result.add.summary,
                   when(result.add.when),
                   bullets(shownAll(result.add.files, gameFolder)));
        case UndoResult::Status::NothingToUndo:
            return QCoreApplication::translate("ChangeResult", "There is no add to undo.");
        case UndoResult::Status::Blocked:
            return QCoreApplication::translate("ChangeResult", "Nothing was undone: %1 (%2).")
              .arg(shown(result.path, gameFolder), reason(result.reason));
        case UndoResult::Status::Changed:
            return QCoreApplication::translate("ChangeResult",
                                               "The add of %1 cannot be undone: %2 has changed "
                                               "since (%3). Nothing was changed, so that edit is "
                                               "kept.")
              .arg(when(result.add.when), shown(result.path, gameFolder), reason(result.reason));
        case UndoResult::Status::Failed:
            return QCoreApplication::translate("ChangeResult",
                                               "The undo could not finish: %1 (%2).%3 %4 "
                                               "finishes it at its next start.")
              .arg(shown(result.path, gameFolder),
                   reason(result.reason),
                   notPutBack(result.notPutBack.mid(1), gameFolder),
                   programName());
    }
    return {};
}

QString recoveryResult(const RecoveryResult& result, const QString& gameFolder)
{
    switch (result.status) {
        case RecoveryResult::Status::NothingToDo:
            return {};
        case RecoveryResult::Status::RolledBack:
            return QCoreApplication::translate("ChangeResult",
                                               "An add to the game that did not finish was taken "
                                               "back. These files are as they were before it:%1")
              .arg(bullets(shownAll(result.files, gameFolder)));
        case RecoveryResult::Status::UndoFinished:
            return QCoreApplication::translate("ChangeResult",
                                               "An undo that did not finish was finished. These "
                                               "files are as they were before the add:%1")
              .arg(bullets(shownAll(result.files, gameFolder)));
        case RecoveryResult::Status::Failed:
            return QCoreApplication::translate("ChangeResult",
                                               "A change to the game that did not finish could "
                                               "not be taken back: %1 (%2).%3")
              .arg(shown(result.path, gameFolder),
                   reason(result.reason),
                   notPutBack(result.notPutBack.mid(1), gameFolder));
        case RecoveryResult::Status::Refused:
            if (result.journal.isEmpty())
                return QCoreApplication::translate("ChangeResult",
                                                   "A change to the game that did not finish was "
                                                   "not taken back: %1 (%2).")
                  .arg(shown(result.path, gameFolder), reason(result.reason));
            if (result.path == result.journal)
                return QCoreApplication::translate(
                         "ChangeResult",
                         "%1 found %2, the journal of an add or undo that did not finish, but "
                         "cannot use it: %3. No file was changed, and the journal was left where "
                         "it is. If the game's files are as you want them, move %2 out of the "
                         "game folder; until then %1 adds nothing to this game and undoes "
                         "nothing.")
                  .arg(programName(), shown(result.journal, gameFolder), reason(result.reason));
            return QCoreApplication::translate(
                     "ChangeResult",
                     "%1 found %2, the journal of an add or undo that did not finish, but did not "
                     "take that change back: %3 (%4). No file was changed, and the journal was "
                     "left where it is. If the game's files are as you want them, move %2 out of "
                     "the game folder; until then %1 adds nothing to this game and undoes "
                     "nothing.")
              .arg(programName(),
                   shown(result.journal, gameFolder),
                   shown(result.path, gameFolder),
                   reason(result.reason));
    }
    return {};
}

QString readFailure(const UntrustedFile::ReadFailure& failure)
{
    using Kind = UntrustedFile::ReadFailure::Kind;
    switch (failure.kind) {
        case Kind::System:
            return failure.system;
        case Kind::NotPlainFile:
            return QCoreApplication::translate("ReadFailure", "it is not a plain file");
        case Kind::TooLong:
            return plural(QCoreApplication::translate("ReadFailure",
                                                      "it is longer than the %Ln byte(s) %1 "
                                                      "reads of it",
                                                      nullptr,
                                                      formCount(failure.limit)),
                          formCount(failure.limit))
              .arg(programName());
        case Kind::ShorterThanItWas:
            return QCoreApplication::translate("ReadFailure", "it is shorter than it was");
    }
    return {};
}

QString gameProblem(const GameProblem& problem)
{
    using Kind = GameProblem::Kind;
    switch (problem.kind) {
        case Kind::NotAFolder:
            return QCoreApplication::translate("GameProblem",
                                               "%1 is not a folder that can be read.")
              .arg(problem.file);
        case Kind::NotAGame:
            return QCoreApplication::translate("GameProblem",
                                               "%1 holds no fallout2.exe, fallout2-ce, master.dat "
                                               "or fallout2.cfg: it is not a Fallout 2 folder.")
              .arg(problem.file);
        case Kind::UnnamableFolder:
            return QCoreApplication::translate(
                     "Game",
                     "Game not read: its folder's name is not valid UTF-8. In %1 the bytes shown "
                     "as \uFFFD cannot be read as text, and %2 cannot open files by such a name. "
                     "Rename the folder with \uFFFD in its name and start %2 again, or press "
                     "Ctrl+O and choose a game in a folder with a valid name.")
              .arg(problem.file, programName());
        case Kind::NotPlainFile:
            return QCoreApplication::translate("GameProblem",
                                               "%1 is not a plain file; %2 does not open it.")
              .arg(problem.file, programName());
        case Kind::Unreadable:
            return QCoreApplication::translate("GameProblem", "%1 cannot be read (%2).")
              .arg(problem.file, readFailure(problem.read));
        case Kind::SettingsTooLong:
            return plural(QCoreApplication::translate("GameProblem",
                                                      "%1 is longer than %Ln byte(s), too long "
                                                      "for a settings file; %2 reads its first "
                                                      "%Ln.",
                                                      nullptr,
                                                      formCount(problem.limit)),
                          formCount(problem.limit))
              .arg(problem.file, programName());
        case Kind::ConfigFileMissing:
            return QCoreApplication::translate("GameProblem",
                                               "ddraw.ini names the config file %1, which is not "
                                               "there; the game runs with its default settings.")
              .arg(problem.name);
        case Kind::DdrawNotPlainFile:
            return QCoreApplication::translate("GameProblem",
                                               "%1 is not a plain file; %2 does not open it, and "
                                               "judges the game as one without sfall.")
              .arg(problem.file, programName());
        case Kind::BothCeAndSfall:
            return QCoreApplication::translate("GameProblem",
                                               "The game folder holds both fallout2-ce and "
                                               "sfall's ddraw.dll; %1 judges by the Community "
                                               "Edition's stricter limits.")
              .arg(programName());
        case Kind::LinkToNothing:
            return QCoreApplication::translate("GameProblem",
                                               "%1 is a link that loops or points nowhere; the "
                                               "game cannot open it.")
              .arg(problem.file);
        case Kind::ArchiveMissing:
            return QCoreApplication::translate("GameProblem",
                                               "%1 is missing from the game folder: the game "
                                               "finds none of the files it should hold.")
              .arg(problem.file);
        case Kind::ArchiveIsFolder:
            return QCoreApplication::translate(
                     "GameProblem",
                     "%1 is a folder, not an archive: the install is broken (the game makes this "
                     "folder when it cannot open the archive), and the files the archive should "
                     "hold are missing.")
              .arg(problem.file);
        case Kind::NeitherFileNorFolder:
            return QCoreApplication::translate("GameProblem",
                                               "%1 is neither a file nor a folder; %2 does not "
                                               "open it.")
              .arg(problem.file, programName());
        case Kind::ModsOrderUnreadable:
            return QCoreApplication::translate("GameProblem",
                                               "%1 cannot be read (%2); %3 reads no mods from it.")
              .arg(problem.file, readFailure(problem.read), programName());
        case Kind::ArchiveTooShort:
            return QCoreApplication::translate("GameProblem",
                                               "%1 is too short to be a DAT archive (%2). The "
                                               "game cannot read any file from it.")
              .arg(problem.file, bytes(problem.number));
        case Kind::ArchiveIndexPastStart:
            return QCoreApplication::translate("GameProblem",
                                               "%1: its footer puts the index %2 before the end, "
                                               "but the file holds only %3. The game cannot read "
                                               "any file from it.")
              .arg(problem.file, bytes(problem.number), bytes(problem.total));
        case Kind::ArchiveIndexTooLarge:
            return QCoreApplication::translate(
                     "GameProblem",
                     "%1: its footer says the index takes %2, more than the %3 %4 reads of one "
                     "archive's index (the game's own need a few megabytes), so the footer is "
                     "likely damaged. %4 leaves it out; files only it holds are missing here.")
              .arg(problem.file, bytes(problem.number), bytes(problem.limit), programName());
        case Kind::ArchiveIndexOverBudget:
            return QCoreApplication::translate(
                     "GameProblem",
                     "%1 is left out: its index takes %2, more than the %3 left of the %4 %5 "
                     "reads of all the game's archive indexes together. The game still reads it; "
                     "files only it holds are missing here.")
              .arg(problem.file,
                   bytes(problem.number),
                   bytes(problem.total),
                   bytes(problem.limit),
                   programName());
        case Kind::ArchiveIndexCutShort:
            return plural(QCoreApplication::translate("GameProblem",
                                                      "%1: its index lists %L2 file(s) but ends "
                                                      "after %L3. The game cannot read any file "
                                                      "from it.",
                                                      nullptr,
                                                      formCount(problem.number)),
                          formCount(problem.number))
              .arg(problem.file)
              .arg(problem.number)
              .arg(problem.total);
        case Kind::ArchiveUnsorted:
            if (problem.number > problem.names.size())
                return plural(QCoreApplication::translate("GameProblem",
                                                          "%1: its index is not in alphabetical "
                                                          "order, so the game cannot find %Ln of "
                                                          "its files: %2 and %L3 more.",
                                                          nullptr,
                                                          formCount(problem.number)),
                              formCount(problem.number))
                  .arg(problem.file, names(problem.names))
                  .arg(problem.number - problem.names.size());
            return plural(QCoreApplication::translate("GameProblem",
                                                      "%1: its index is not in alphabetical "
                                                      "order, so the game cannot find %Ln of its "
                                                      "files: %2.",
                                                      nullptr,
                                                      formCount(problem.number)),
                          formCount(problem.number))
              .arg(problem.file, names(problem.names));
        case Kind::EntryTooLarge:
            return QCoreApplication::translate("GameProblem",
                                               "%1: %2 says it holds %3, more than the %4 %5 reads "
                                               "of it.")
              .arg(problem.archive,
                   problem.file,
                   bytes(problem.number),
                   bytes(problem.limit),
                   programName());
        case Kind::EntryPastEnd:
            return QCoreApplication::translate("GameProblem",
                                               "%1: %2 runs past the end of the archive (%3 at "
                                               "byte %L4 of %L5): the archive is cut short or its "
                                               "index is wrong.")
              .arg(problem.archive, problem.file, bytes(problem.number))
              .arg(problem.at)
              .arg(problem.total);
        case Kind::EntryUnreadable:
            return QCoreApplication::translate("GameProblem",
                                               "%1: %2 cannot be read from the archive.")
              .arg(problem.archive, problem.file);
        case Kind::InflateNotStarted:
            return QCoreApplication::translate("GameProblem",
                                               "%1: %2 cannot be inflated (zlib failed to start).")
              .arg(problem.archive, problem.file);
        case Kind::EntryDamaged:
            return QCoreApplication::translate("GameProblem",
                                               "%1: %2 is damaged: its compressed data does not "
                                               "inflate.")
              .arg(problem.archive, problem.file);
        case Kind::EntryWrongSize:
            return QCoreApplication::translate("GameProblem",
                                               "%1: %2 inflates to %3, not the %4 its index says.")
              .arg(problem.archive, problem.file, bytes(problem.number), bytes(problem.total));
        case Kind::EntryEndsEarly:
            return QCoreApplication::translate("GameProblem",
                                               "%1: %2 is damaged: its compressed data ends before "
                                               "the %3 its index says.")
              .arg(problem.archive, problem.file, bytes(problem.total));
        case Kind::FrmShorterThanHeader:
            return plural(QCoreApplication::translate(
                            "GameProblem",
                            "%1 is %Ln byte(s) long, shorter than the %L2-byte header every "
                            "picture starts with.",
                            nullptr,
                            int(problem.number)),
                          int(problem.number))
              .arg(problem.file)
              .arg(problem.limit);
        case Kind::FrmNoFrames:
            return QCoreApplication::translate("GameProblem",
                                               "The header of %1 says the picture has no frames.")
              .arg(problem.file);
        case Kind::FrmFramesCutShort:
            return plural(QCoreApplication::translate(
                            "GameProblem",
                            "The header of %1 promises %Ln byte(s) of frames, but the file holds "
                            "only %L2: it is cut short.",
                            nullptr,
                            int(problem.total)),
                          int(problem.total))
              .arg(problem.file)
              .arg(problem.number);
        case Kind::FrmFrameTooLate:
            return plural(QCoreApplication::translate(
                            "GameProblem",
                            "The first frame of %1 would start at byte %L2 of %Ln byte(s) of "
                            "frames, too late to hold its own header.",
                            nullptr,
                            int(problem.total)),
                          int(problem.total))
              .arg(problem.file)
              .arg(problem.at);
        case Kind::FrmFrameSizeInvalid:
            return QCoreApplication::translate(
                     "GameProblem", "The first frame of %1 claims a size of %2 x %3 pixels.")
              .arg(problem.file)
              .arg(problem.width)
              .arg(problem.height);
        case Kind::FrmPixelCountWrong:
            return plural(QCoreApplication::translate(
                            "GameProblem",
                            "The first frame of %1 is %2 x %3 pixels, but says it holds %Ln "
                            "byte(s) of them in place of %L4.",
                            nullptr,
                            int(problem.number)),
                          int(problem.number))
              .arg(problem.file)
              .arg(problem.width)
              .arg(problem.height)
              .arg(problem.total);
        case Kind::FrmPixelsCutShort:
            return plural(QCoreApplication::translate(
                            "GameProblem",
                            "The first frame of %1 needs %Ln byte(s) of pixels, but only %L2 "
                            "follow its header: the file is cut short.",
                            nullptr,
                            int(problem.total)),
                          int(problem.total))
              .arg(problem.file)
              .arg(problem.number);
        case Kind::PaletteTooShort:
            return plural(QCoreApplication::translate(
                            "GameProblem",
                            "The palette %1 is %Ln byte(s) long; it needs %L2 for its colours and "
                            "its colour table.",
                            nullptr,
                            int(problem.number)),
                          int(problem.number))
              .arg(problem.file)
              .arg(problem.total);
        case Kind::TilesPerRowMissing:
            return QCoreApplication::translate("GameProblem",
                                               "%1 gives no number of tiles to a row ([Tile Data] "
                                               "num_horizontal_tiles).")
              .arg(problem.file);
        case Kind::TilesPerRowInvalid:
            return plural(QCoreApplication::translate("GameProblem",
                                                      "%1 gives %Ln tile(s) to a row.",
                                                      nullptr,
                                                      int(problem.number)),
                          int(problem.number))
              .arg(problem.file);
        case Kind::TilesLessThanRow:
            return plural(
                     QCoreApplication::translate("GameProblem",
                                                 "%1 has %Ln tile(s), less than one row of %L2.",
                                                 nullptr,
                                                 int(problem.number)),
                     int(problem.number))
              .arg(problem.file)
              .arg(problem.total);
        case Kind::TooManyTiles:
            return plural(QCoreApplication::translate(
                            "GameProblem",
                            "%1 lays out %Ln tile(s); the world map window draws at most %L2.",
                            nullptr,
                            int(problem.number)),
                          int(problem.number))
              .arg(problem.file)
              .arg(problem.limit);
        case Kind::ArtListLineEmpty:
            return plural(QCoreApplication::translate(
                            "GameProblem",
                            "Line %2 of %1 names no picture (the list has %Ln line(s)).",
                            nullptr,
                            int(problem.total)),
                          int(problem.total))
              .arg(problem.file)
              .arg(problem.number);
        case Kind::MapTileWrongSize:
            return QCoreApplication::translate(
                     "GameProblem", "%1 is %2 x %3 pixels, but a map tile must be %4 x %5.")
              .arg(problem.file)
              .arg(problem.width)
              .arg(problem.height)
              .arg(problem.number)
              .arg(problem.total);
        case Kind::NotInChain:
            return QCoreApplication::translate("GameProblem",
                                               "%1 is in none of the game's folders and archives.")
              .arg(problem.file);
        case Kind::UnpacksTooLong:
            return plural(QCoreApplication::translate("GameProblem",
                                                      "%1 unpacks to more than the %Ln byte(s) %2 "
                                                      "reads of it.",
                                                      nullptr,
                                                      formCount(problem.limit)),
                          formCount(problem.limit))
              .arg(problem.file, programName());
        case Kind::NotGzip:
            return QCoreApplication::translate("GameProblem",
                                               "%1 starts like a gzip file but does not unpack.")
              .arg(problem.file);
        case Kind::RequiredFileMissing:
            return QCoreApplication::translate("GameProblem",
                                               "%1 is in none of the game's folders and archives; "
                                               "the game cannot start without it.")
              .arg(problem.file);
        case Kind::MapMessagesMissing:
            return QCoreApplication::translate("GameProblem",
                                               "%1 is in none of the game's folders and archives; "
                                               "every map and area label shows \"Error\".")
              .arg(problem.file);
        case Kind::MapWithoutMapName:
            return QCoreApplication::translate("GameProblem",
                                               "%1: [%2] has no map_name; the game shows \"Error "
                                               "loading maps!\" and exits.")
              .arg(place(problem), problem.name);
        case Kind::AreaKeyMissing:
            return QCoreApplication::translate("GameProblem",
                                               "%1: [%2] has no %3; the game shows \"Error loading "
                                               "areas!\" and exits.")
              .arg(place(problem), problem.name, problem.key);
        case Kind::EntranceMapUnknown:
            return QCoreApplication::translate("GameProblem",
                                               "%1: [%2]: entrance_%3 names the map \"%4\", which "
                                               "is not in maps.txt (or comes after its first "
                                               "gap); the game does not start.")
              .arg(place(problem), problem.name, QString::number(problem.number), problem.key);
        case Kind::WrongAreaCount:
            return plural(QCoreApplication::translate("GameProblem",
                                                      "%1 has %Ln area(s); the %2 engine reads "
                                                      "exactly %3 and exits with \"Error loading "
                                                      "Cities!\".",
                                                      nullptr,
                                                      formCount(problem.number)),
                          formCount(problem.number))
              .arg(place(problem), problem.name)
              .arg(problem.total);
        case Kind::MessagesStop:
            return messagesStop(problem);
    }
    return {};
}

QStringList gameProblems(const QList<GameProblem>& problems)
{
    QStringList sentences;
    sentences.reserve(problems.size());
    for (const GameProblem& problem : problems)
        sentences.append(gameProblem(problem));
    return sentences;
}

QString gameSummary(const QString& buildName, int maps, int areas, const QString& language)
{
    return QStringList{
        buildName,
        plural(QCoreApplication::translate("Game", "%n map(s)", nullptr, maps), maps),
        plural(QCoreApplication::translate("Game", "%n area(s)", nullptr, areas), areas),
        language
    }
      .join(QStringLiteral(" \u00b7 "));
}

QString gameLine(const GameModel& game, int codePage, bool withCounts)
{
    QStringList parts;
    if (!game.problems.isEmpty())
        parts.append(plural(
          QCoreApplication::translate("Game", "%n problem(s)", nullptr, int(game.problems.size())),
          int(game.problems.size())));
    parts.append(game.build.name());
    if (withCounts) {
        parts.append(
          plural(QCoreApplication::translate("Game", "%n map(s)", nullptr, int(game.maps.size())),
                 int(game.maps.size())));
        parts.append(
          plural(QCoreApplication::translate("Game", "%n area(s)", nullptr, int(game.areas.size())),
                 int(game.areas.size())));
    }
    // The language and the code page the check and MAKE NEW CITY write in.
    parts.append(QStringLiteral("%1 %2").arg(game.language).arg(codePage));
    return parts.join(QStringLiteral(" \u00b7 "));
}

QString anotherCopyRunning()
{
    return QCoreApplication::translate("SingleCopy", "Program is already working!");
}

QString unguardedReason(const Core::UnguardedReason& reason)
{
    using Kind = Core::UnguardedReason::Kind;
    switch (reason.kind) {
        case Kind::NoFolderFound:
            return QCoreApplication::translate("SingleCopy",
                                               "no folder of this user was found for it");
        case Kind::NoCacheFolder:
            return QCoreApplication::translate("SingleCopy",
                                               "no cache folder of this user could be found");
        case Kind::FolderNotLookedAt:
            return QCoreApplication::translate("SingleCopy",
                                               "the folder %1 cannot be looked at (%2)")
              .arg(reason.path, reason.system);
        case Kind::FolderIsLink:
            return QCoreApplication::translate("SingleCopy", "%1 is a link, not a folder")
              .arg(reason.path);
        case Kind::NotAFolder:
            return QCoreApplication::translate("SingleCopy", "%1 is not a folder").arg(reason.path);
        case Kind::OthersFolder:
            return QCoreApplication::translate("SingleCopy",
                                               "the folder %1 belongs to another user")
              .arg(reason.path);
        case Kind::FolderNotMade:
            return QCoreApplication::translate("SingleCopy", "the folder %1 could not be made (%2)")
              .arg(reason.path, reason.system);
        case Kind::FolderNotClosed:
            return QCoreApplication::translate("SingleCopy",
                                               "the folder %1 cannot be closed to other users "
                                               "(%2)")
              .arg(reason.path, reason.system);
        case Kind::TemporaryFolderOpen:
            return QCoreApplication::translate("SingleCopy",
                                               "other users can replace what the temporary folder "
                                               "%1 holds")
              .arg(reason.path);
        case Kind::FolderMode:
            return QCoreApplication::translate("SingleCopy", "the folder %1 has mode %2, not 0700")
              .arg(reason.path)
              .arg(reason.mode, 4, 8, QLatin1Char('0'));
        case Kind::LockNotLookedAt:
            return QCoreApplication::translate("SingleCopy",
                                               "the lock file %1 cannot be looked at (%2)")
              .arg(reason.path, reason.system);
        case Kind::InTheWayOfLock:
            return QCoreApplication::translate("SingleCopy",
                                               "%1 is in the way of the lock file and cannot be "
                                               "removed")
              .arg(reason.path);
        case Kind::LockNotPermitted:
            return QCoreApplication::translate("SingleCopy",
                                               "the lock file %1 cannot be made (permission "
                                               "denied)")
              .arg(reason.path);
        case Kind::LockNotMade:
            return QCoreApplication::translate("SingleCopy", "the lock file %1 cannot be made")
              .arg(reason.path);
    }
    return {};
}

QString startsUnguarded(const Core::SingleCopyClaim& claim)
{
    if (claim.reasons.size() >= 2)
        return QCoreApplication::translate("SingleCopy",
                                           "%1 starts without its guard against a second copy, "
                                           "because %2, and %3. Do not start it twice: two "
                                           "copies could mix their entries in the same files.")
          .arg(programName(), unguardedReason(claim.reasons[0]), unguardedReason(claim.reasons[1]));
    return QCoreApplication::translate("SingleCopy",
                                       "%1 starts without its guard against a second copy, "
                                       "because %2. Do not start it twice: two copies could mix "
                                       "their entries in the same files.")
      .arg(programName(),
           claim.reasons.isEmpty() ? QString() : unguardedReason(claim.reasons.first()));
}

QString finding(const EntryFinding& finding)
{
    return findingText(finding);
}

} // namespace Sentences
