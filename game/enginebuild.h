#pragma once

#include "gameproblem.h"

#include <QString>
#include <optional>

class CaseInsensitivePaths;

// The engine build a game folder runs, and the limits that decide whether a
// new map or area works in it.
struct EngineBuild
{
    enum class Kind
    {
        Stock,           // fallout2.exe without sfall
        Sfall,           // fallout2.exe with sfall's ddraw.dll
        CommunityEdition // fallout2-ce
    };

    Kind kind = Kind::Stock;
    QString sfallVersion; // "4.5.0.1" from ddraw.dll's version resource, when it has one

    // The stock and CE engines read exactly this many areas.
    static constexpr int fixedAreaCount = 49;
    // How many areas city.txt must hold: exactly 49 for stock and CE (any
    // other count ends the game at start-up), any number for sfall.
    std::optional<int> exactAreaCount() const;
    // Maps numbered from this on overflow the automap's tables (stock, CE);
    // sfall keeps them out of the automap instead.
    static constexpr int automapMaps = 160;
    bool automapOverflows() const { return kind != Kind::Sfall; }
    static constexpr int entrancesPerArea = 10;
    // map.msg: the world map labels area n with message 1500 + n, and level
    // e (0 to 2) of map n is named by message 200 + 3 x n + e.
    static constexpr int levelsPerMap = 3;
    static constexpr int areaLabelMessage(int area) { return 1500 + area; }
    static constexpr int levelNameMessage(int map, int level)
    {
        return 200 + levelsPerMap * map + level;
    }
    // Which section headers the engine's config reader takes.
    bool readsHeadersAnywhereInLine() const { return kind != Kind::CommunityEdition; }

    // "stock", "sfall 4.5.0.1", "sfall", "Community Edition"
    QString name() const;
};

// The build the files in `folder` mark: fallout2-ce is the Community
// Edition; a plain ddraw.dll whose version resource says sfall (or that has
// none readable) is sfall; otherwise stock. `note`, when given, gets a
// problem where the folder holds more than one build, or a ddraw.dll that
// is not a plain file (a pipe or a device, which is never read).
EngineBuild detectEngineBuild(const QString& folder,
                              const CaseInsensitivePaths& paths,
                              std::optional<GameProblem>* note = nullptr);

// What a Windows DLL's version resource says.
struct DllVersion
{
    QString internalName;
    QString fileVersion; // from the fixed file info: "4.5.0.1"
};

// Reads the version resource of a PE file held in memory, bounded by its
// size; nothing when it has none or the file is no PE.
std::optional<DllVersion> readDllVersion(const QByteArray& image);
