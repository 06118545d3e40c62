#pragma once

#include "enginebuild.h"

#include <QString>
#include <QStringList>

class CaseInsensitivePaths;

// What fallout2.cfg and ddraw.ini tell the engine about where its files are,
// with the engine's defaults for a missing file or key. Paths are as
// written (either separator); FileChain resolves them.
struct GameSettings
{
    QString configFile = QStringLiteral("fallout2.cfg"); // [Misc] ConfigFile= renames it
    bool configFound = false;
    QString masterDat = QStringLiteral("master.dat");
    QString masterPatches = QStringLiteral("data");
    QString critterDat = QStringLiteral("critter.dat");
    QString critterPatches = QStringLiteral("data");
    QString language = QStringLiteral("english");
    QString musicPath1 = QStringLiteral("sound\\music\\");
    QString musicPath2 = QStringLiteral("sound\\music\\");
    bool musicPath1InConfig = false;
    bool musicPath2InConfig = false;

    // ddraw.ini, as sfall (and in part CE) reads it.
    QString patchTemplate = QStringLiteral("patch%03d.dat"); // [Misc] PatchFile=
    int numberPatchLoop = 100; // sfall [Misc] NumberPatchLoop, 1..1000
    QStringList extraPatches;  // sfall [ExtraPatches] PatchFile0..99, index = number
    int overrideMusicDir = 0;  // sfall [Sound] OverrideMusicDir
    bool hiResMode = true;     // sfall [Main] HiResMode

    QList<GameProblem> problems;
};

// Reads ddraw.ini (for sfall and CE) and then the config file it names in
// `folder`, read-only. A missing fallout2.cfg is no fault: the engine uses
// its defaults.
GameSettings readGameSettings(const QString& folder,
                              const EngineBuild& build,
                              const CaseInsensitivePaths& paths);

// `template_` with its one %d-style number (%d, %03d, ...) filled in, or the
// template unchanged when it has none. Unlike printf, nothing else in the
// text is read as a format.
QString formatPatchName(const QString& template_, int number);
