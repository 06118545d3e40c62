#pragma once

#include "addtargets.h"
#include "addtogame.h"
#include "cityentry.h"
#include "entrycheck.h"
#include "gameaddition.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct EntryField;
struct GameModel;

// ADD TO GAME as data: an entry checked against the game, then either the
// reasons nothing may be written or the plan of what is written where. The
// window asks the modder with it; a command line prints it. Words are made
// in sentences.h.
namespace Core {

// A character no line of the game's files may hold: a C0 control (line
// breaks and tabs among them) or DEL.
struct ControlCharacter
{
    const EntryField* field = nullptr;
    qsizetype position = 0; // in the field's text
    char16_t character = 0;
};

// Why nothing is added.
struct AddRefusal
{
    enum class Kind
    {
        ControlCharacters, // see `controls`; nothing else was checked
        Findings,          // the game cannot read the entry: see `fails`
        Targets,           // no file the game reads can take it: see `targets`
    };
    Kind kind = Kind::Findings;
    // ControlCharacters, Findings: the fields at fault, each once, in the
    // order of the boxes.
    QList<const EntryField*> fields;
    QList<ControlCharacter> controls;
    QList<EntryFinding> fails;
    QList<TargetRefusal> targets;
};

// A file the add changes, as the question names it.
struct PlannedFile
{
    QString path;     // absolute, as the chain found it
    QString linkedTo; // where a link at `path` really leads, from the game folder; empty: none
    bool copyOut = false;
    QString archive; // copyOut: the archive it is copied out of first
};

// What an add would do, for the modder to say yes to.
struct AddProposal
{
    AddPlan plan; // what addToGame writes, its summary set
    CityEntry entry;
    // The level names and, for a map joining an area, the entrance.
    GameAddition addition;
    QString joinedAreaName; // a join: the area's area_name, as the game reads it
    QString joinedLabel;    // a join: the area's label in map.msg; empty: none
    QString labelNumber;    // the area's number with 15 before it, as the writer makes it
    QString gameFolder;
    QString buildName; // the game's engine build, "sfall 4.5.0.1"
    int mapCount = 0;
    int areaCount = 0;
    QString language;
    QList<PlannedFile> files;
    QStringList sourcesOutside;  // folders and archives the game reads outside its folder
    QList<EntryFinding> differs; // where the game reads something else than typed
    QString backupRoot;          // absolute: where the copies of the files go
};

struct AddCheck
{
    std::optional<AddRefusal> refusal;
    std::optional<AddProposal> proposal; // when there is no refusal
};

// The characters of `entry` no line of the game's files may hold.
QList<ControlCharacter> controlCharactersIn(const CityEntry& entry);

// Checks `entry` against `game` in `codePage` and plans the add: refused for
// a control character, for a finding the game fails on, or where no file
// the game reads can take it.
AddCheck planAdd(const GameModel& game, const CityEntry& entry, int codePage);

// Writes what `proposal` plans (addToGame).
AddResult performAdd(const AddProposal& proposal);

// Plans and, unless refused, writes: the add without a question.
struct AddOutcome
{
    std::optional<AddRefusal> refusal;
    std::optional<AddResult> result;
};
AddOutcome addEntry(const GameModel& game, const CityEntry& entry, int codePage);

// The one line an add's record and backup note keep of what was added:
// map 150 “New Map” (newmap), area 50 “New Town”, label 1550 “New Town”,
// level names 650 “New Map”; for a map joining an area: map 151 “Cellar”
// (cellar), entrance_1 of area 50, level names 653 “Cellar”. Written into
// the game's files, so never translated.
QString addSummary(const CityEntry& entry, const GameAddition& addition);

// The last add to `game` that can be undone, and the undo.
std::optional<RecordedAdd> lastAddTo(const QString& gameFolder);
UndoResult undoLastAddTo(const QString& gameFolder);

} // namespace Core
