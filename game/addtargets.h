#pragma once

#include "addtogame.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

struct GameModel;

// Where an add puts each fragment in the game `game` describes: the copy of
// maps.txt, city.txt and the language's map.msg its engine build reads first.
// A loose copy takes the fragment in place. A copy inside an archive is first
// copied out, whole, into the loose folder this build reads before that
// archive (the data folder where it outranks the archive), and the fragment
// goes to the copy. Where no loose folder outranks the archive, as for a file
// in patch000.dat under the Community Edition or the stock game, nothing can
// be written that the game would read: the add is refused, with what the
// modder needs to know to mend it (the words are made by the core library).
struct TargetRefusal
{
    enum class Kind
    {
        GameNotRead,        // the model holds no chain of sources
        NoCopy,             // no folder or archive of the game holds `name`
        NotRead,            // the copy at `path` (`name` in `archive`) could not be read
        Gzip,               // `path` starts like gzip, which `build` unpacks as it reads it
        Outside,            // `path` leads out of the game folder, to `leadsTo`
        ArchiveFirst,       // `build` reads `name` from `archive` before any loose folder;
                            // `path`: where a loose copy would go (empty: no loose folder)
        LooseFolderOutside, // the loose folder `path` leads out of the game folder, to `leadsTo`
    };
    Kind kind = Kind::GameNotRead;
    QString path;    // absolute
    QString name;    // a file's name in the game: "data\\maps.txt", or an archive's entry
    QString archive; // an archive's name as the game folder shows it
    QString build;   // the engine build's name
    QString leadsTo; // Outside, LooseFolderOutside: the real path; empty: a link to nothing
};

struct AddTargets
{
    std::optional<AddPlan> plan;   // targets in the order maps.txt, city.txt, map.msg
    QList<TargetRefusal> refusals; // when there is no plan, one for each file in the way
};

// `fragments` in the order maps.txt, city.txt, map.msg; the plan's loose
// folder (journal and backups) is the game's master_patches folder.
AddTargets chooseAddTargets(const GameModel& game, const std::array<QByteArray, 3>& fragments);

// The loose folder of the game in `gameFolder` that holds the journal and the
// backups of its adds: its master_patches folder (data unless fallout2.cfg
// says otherwise), where it is or where the engine would make it.
QString gameLooseFolder(const QString& gameFolder);

// Run when a game becomes known, before it is read: finishes what an add or
// an undo interrupted in that game left behind (see recoverUnfinishedChange).
RecoveryResult recoverGame(const QString& gameFolder);
