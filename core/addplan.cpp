/*
 * Turns a typed city entry into either a refusal or a proposal for adding it to the game, checking
 * in three stages that each return at their first failure: control characters, then the entry
 * checker's findings, then the choice of target files. A proposal carries the chosen plan with its
 * one-line summary, plus what the question shows: the joined area's name and label, each file with
 * where a link at it leads, the sources read outside the game folder, and the findings where the
 * game reads something else than typed. performAdd writes a proposal's plan, and addEntry runs
 * planning and writing without a question. The last two functions pass the game folder and its
 * loose folder on to the journal's record and undo.
 */
#include "addplan.h"

#include "appendcityentry.h"
#include "codepage.h"
#include "entryfields.h"
#include "gamefacts.h"
#include "gamemodel.h"
#include "untrustedfile.h"

#include <QDir>
#include <QFileInfo>

namespace Core {
namespace {

// The fields `members` name, each once, in the order of the boxes.
QList<const EntryField*> fieldsOf(const QList<QString CityEntry::*>& members)
{
    // The loop runs over entryFields() rather than `members`, so the order is the boxes' and
    // repeats collapse: members {B, A, B} gives [A, B] when entryFields lists A first. A member
    // that no entry field has is dropped.
    QList<const EntryField*> fields;
    for (const EntryField& field : entryFields())
        if (members.contains(field.member))
            fields.append(&field);
    return fields;
}

// Where a link at `path` leads, from the game folder, when it leads
// somewhere else than its own name says; empty otherwise.
QString linkedTo(const QString& gameFolder, const QString& path)
{
    // When realPath gives nothing, no link is reported.
    const QString real = UntrustedFile::realPath(path);
    if (real.isEmpty())
        return {};
    // The real path is resolved, so it is measured from the game folder resolved too. The relative
    // path from the folder as given to `path` is what the name says, and when both agree there is
    // nothing to report.
    const QString inFolder = QDir(QFileInfo(gameFolder).canonicalFilePath()).relativeFilePath(real);
    if (inFolder == QDir(gameFolder).relativeFilePath(path))
        return {};
    return inFolder;
}

// Only sources that exist and lie outside the game folder are listed, each by its real path.
QStringList sourcesOutside(const GameModel& game)
{
    QStringList outside;
    for (const ChainSource& source : game.chain->sources()) {
        if (source.exists && !UntrustedFile::isInside(game.folder, source.path))
            outside.append(UntrustedFile::realPath(source.path));
    }
    return outside;
}

} // namespace

// Every UTF-16 unit below 0x20 or equal to 0x7F is reported with its field and index, in field
// order, so a field holding two tabs gives two entries.
QList<ControlCharacter> controlCharactersIn(const CityEntry& entry)
{
    QList<ControlCharacter> found;
    for (const EntryField& field : entryFields()) {
        const QString& text = entry.*field.member;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text.at(i).unicode();
            if (c < 0x20 || c == 0x7F)
                found.append({ &field, i, c });
        }
    }
    return found;
}

AddCheck planAdd(const GameModel& game, const CityEntry& entry, int codePage)
{
    AddCheck check;
    // A line break, a tab or another control character would break a line
    // of the game's files or leave bytes its readers stop at.
    if (const QList<ControlCharacter> controls = controlCharactersIn(entry); !controls.isEmpty()) {
        AddRefusal refusal;
        refusal.kind = AddRefusal::Kind::ControlCharacters;
        refusal.controls = controls;
        // One member per control character, so a field with several of them repeats here; fieldsOf
        // reduces the list to each field once.
        QList<QString CityEntry::*> members;
        for (const ControlCharacter& control : controls)
            members.append(control.field->member);
        refusal.fields = fieldsOf(members);
        check.refusal = std::move(refusal);
        return check;
    }

    const GameFacts facts = gameFactsOf(game);
    // Only findings of severity Fails refuse the add. Every finding of any other severity goes to
    // `differs` and is shown with the proposal.
    const QList<EntryFinding> findings =
      checkCityEntry(entry, codePage, facts, EntryPurpose::AddToGame);
    QList<EntryFinding> fails;
    QList<EntryFinding> differs;
    for (const EntryFinding& finding : findings)
        (finding.severity == EntryFinding::Severity::Fails ? fails : differs).append(finding);
    if (!fails.isEmpty()) {
        AddRefusal refusal;
        refusal.kind = AddRefusal::Kind::Findings;
        QList<QString CityEntry::*> members;
        for (const EntryFinding& finding : std::as_const(fails))
            members.append(finding.field);
        refusal.fields = fieldsOf(members);
        refusal.fails = fails;
        check.refusal = std::move(refusal);
        return check;
    }

    // The addition, meaning level names and, for a join, the entrance, is worked out once and used
    // both for the fragments the targets must take and for the summary.
    const GameAddition addition = gameAdditionOf(entry, facts, codePage);
    AddTargets chosen = chooseAddTargets(game, gameEntryFragments(entry, codePage, addition));
    if (!chosen.plan) {
        AddRefusal refusal;
        refusal.kind = AddRefusal::Kind::Targets;
        refusal.targets = chosen.refusals;
        check.refusal = std::move(refusal);
        return check;
    }

    AddProposal proposal;
    // The summary is set after the plan has been moved out of `chosen`, because the chosen plan
    // carries none.
    proposal.plan = std::move(*chosen.plan);
    proposal.plan.summary = addSummary(entry, addition);
    proposal.entry = entry;
    proposal.addition = addition;
    if (addition.joinedArea) {
        const GameArea* area = game.areaNumbered(*addition.joinedArea);
        // A code page of 0 means the game's is unknown; the names are then decoded in the code
        // page the entry was typed in.
        const int gameCodePage = game.codePage ? game.codePage : codePage;
        // A join to an area the model lacks leaves joinedAreaName empty, and a missing map.msg
        // label leaves joinedLabel empty.
        if (area)
            proposal.joinedAreaName = decodeFromCodePage(area->name, gameCodePage);
        if (const auto label = game.mapMessage(EngineBuild::areaLabelMessage(*addition.joinedArea)))
            proposal.joinedLabel = decodeFromCodePage(*label, gameCodePage);
    }
    // The area number's text with "15" before it: area "50" gives "1550", the same label number
    // addSummary writes.
    proposal.labelNumber = QStringLiteral("15") + entry.AreaNumber;
    proposal.gameFolder = game.folder;
    proposal.buildName = game.build.name();
    proposal.mapCount = int(game.maps.size());
    proposal.areaCount = int(game.areas.size());
    proposal.language = game.language;
    // One PlannedFile for each target, in the plan's order.
    for (const AddTarget& target : std::as_const(proposal.plan.targets))
        proposal.files.append(
          { target.path, linkedTo(game.folder, target.path), target.copyOut, target.archive });
    proposal.sourcesOutside = sourcesOutside(game);
    proposal.differs = differs;
    proposal.backupRoot = GameJournal::backupRootIn(proposal.plan.looseFolder);
    check.proposal = std::move(proposal);
    return check;
}

AddResult performAdd(const AddProposal& proposal)
{
    return addToGame(proposal.plan);
}

AddOutcome addEntry(const GameModel& game, const CityEntry& entry, int codePage)
{
    AddCheck check = planAdd(game, entry, codePage);
    // A refusal returns before anything is written.
    if (check.refusal)
        return { std::move(check.refusal), std::nullopt };
    return { std::nullopt, performAdd(*check.proposal) };
}

QString addSummary(const CityEntry& entry, const GameAddition& addition)
{
    // Two forms, chosen by whether the map joins an area. A joined area's number is padded to two
    // digits (5 gives "05"), while a new area's number is used as typed.
    QString summary =
      addition.joinedArea
        ? QStringLiteral("map %1 \u201C%2\u201D (%3), entrance_%4 of area %5")
            .arg(entry.MapNumber,
                 entry.LookupName,
                 entry.MapFile,
                 QString::number(addition.entranceIndex),
                 QStringLiteral("%1").arg(*addition.joinedArea, 2, 10, QLatin1Char('0')))
        : QStringLiteral("map %1 \u201C%2\u201D (%3), area %4 \u201C%5\u201D, label %6 "
                         "\u201C%7\u201D")
            .arg(entry.MapNumber,
                 entry.LookupName,
                 entry.MapFile,
                 entry.AreaNumber,
                 entry.AreaName,
                 QStringLiteral("15") + entry.AreaNumber,
                 entry.Label);
    QStringList levels;
    for (const LevelName& level : addition.levels)
        levels.append(
          QStringLiteral("%1 \u201C%2\u201D").arg(QString::number(level.message), level.text));
    // The level-name part is appended only when the addition names any levels.
    if (!levels.isEmpty())
        summary += QStringLiteral(", level names ") + levels.join(QStringLiteral(", "));
    return summary;
}

std::optional<RecordedAdd> lastAddTo(const QString& gameFolder)
{
    return lastAdd(gameFolder, gameLooseFolder(gameFolder));
}

UndoResult undoLastAddTo(const QString& gameFolder)
{
    return undoLastAdd(gameFolder, gameLooseFolder(gameFolder));
}

} // namespace Core
