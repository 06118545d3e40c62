/*
 * Copies out of a loaded game model what the entry check needs, as one GameFacts value: the next
 * free map and area numbers, lookup and map file names, the entrances leading to each map, the
 * areas' keys, the map.msg messages and the music tracks. The one lazy part is mapLevels, a
 * function that reads a map file's header through the model's chain on the first request for that
 * name and keeps the answer for later requests.
 */
#include "gamefacts.h"

#include "gamemodel.h"

#include <QHash>
#include <QMutex>

#include <memory>

GameFacts gameFactsOf(const GameModel& model)
{
    GameFacts facts;
    facts.unmodded = false;
    facts.build = model.build.kind;
    facts.firstFreeMap = model.nextMapNumber();
    facts.firstFreeArea = model.nextAreaNumber();
    for (const GameMap& map : model.maps) {
        facts.lookupNames.insert(map.number, map.lookupName.toByteArray());
        // Map file names are stored lowercased. A map with an empty map_name stays in lookupNames
        // but is left out of mapFileNames.
        if (!map.mapName.isEmpty())
            facts.mapFileNames.insert(map.number, map.mapName.toByteArray().toLower());
    }
    facts.mapFiles = QSet<QByteArray>(model.mapFiles.cbegin(), model.mapFiles.cend());
    for (const GameArea& area : model.areas)
        for (const GameEntrance& entrance : area.entrances)
            if (entrance.mapNumber >= 0)
                facts.entrances[entrance.mapNumber].append({ area.number, entrance.index });
    facts.encounterMaps = model.encounterMaps;
    facts.namedMaps = model.randomMaps;
    for (const GameArea& area : model.areas) {
        facts.areaNames.insert(area.number, area.name.toByteArray());
        facts.areas.insert(area.number,
                           { int(area.entrances.size()),
                             area.hiddenEntrance,
                             area.worldPos.toByteArray(),
                             area.startState.toByteArray(),
                             area.size.toByteArray() });
    }
    // Read when asked: one header, for the map file typed.
    // Asked on every keystroke in MAP FILE: each file's header is read once.
    struct LevelCache
    {
        QMutex mutex;
        QHash<QByteArray, std::optional<int>> levels;
    };
    // Without a chain, mapLevels is left unset. The cache sits behind a shared pointer, so copies
    // of the function share it, and the mutex keeps calls from several threads from racing on the
    // hash.
    if (model.chain)
        facts.mapLevels = [chain = model.chain,
                           cache = std::make_shared<LevelCache>()](const QByteArray& name) {
            const QMutexLocker locker(&cache->mutex);
            const auto known = cache->levels.constFind(name);
            if (known != cache->levels.cend())
                return *known;
            // Empty results are cached too, so a file that gives no levels is not read again.
            return *cache->levels.insert(name, mapFileLevels(*chain, name));
        };
    for (const MessageFile::Message& message : model.mapMessages)
        facts.messages.insert(message.number, message.text.toByteArray());
    for (const QString& track : model.tracks)
        facts.tracks.append(track.toLatin1());
    // The music folder and the map size replace GameFacts' defaults only when the model has them.
    if (!model.musicFolder.isEmpty())
        facts.musicFolder = model.musicFolder;
    // The unmodded game's map where worldmap.txt lays out none.
    if (!model.worldMapSize.isEmpty())
        facts.mapSize = model.worldMapSize;
    return facts;
}
