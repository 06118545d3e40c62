/*
 * Builds the facts that the entry check judges against from a game read from disk. It converts the
 * game's maps, areas, files, messages and tracks into the keyed tables and Latin-1 byte forms
 * those facts hold.
 */
#include "gamefacts.h"

#include "gamemodel.h"

GameFacts gameFactsOf(const GameModel& model)
{
    GameFacts facts;
    // A game was read, so these facts no longer stand for the unmodded game.
    facts.unmodded = false;
    // Each engine kind maps one to one; a kind outside this switch leaves facts.build at its
    // default.
    switch (model.build.kind) {
        case EngineBuild::Kind::Stock:
            facts.build = GameFacts::Build::Stock;
            break;
        case EngineBuild::Kind::Sfall:
            facts.build = GameFacts::Build::Sfall;
            break;
        case EngineBuild::Kind::CommunityEdition:
            facts.build = GameFacts::Build::CommunityEdition;
            break;
    }
    facts.firstFreeMap = model.nextMapNumber();
    facts.firstFreeArea = model.nextAreaNumber();
    for (const GameMap& map : model.maps) {
        facts.lookupNames.insert(map.number, map.lookupName);
        // Maps with no file name get no entry, so a lookup by number finds only named files.
        if (!map.mapName.isEmpty())
            facts.mapFileNames.insert(map.number, map.mapName);
    }
    QSet<QByteArray> mapFiles;
    for (const QString& file : model.mapFiles)
        mapFiles.insert(file.chopped(4).toLatin1()); // without ".map"
    facts.mapFiles = std::move(mapFiles);
    facts.namedMaps = model.namedMaps;
    for (const GameArea& area : model.areas)
        facts.areaNames.insert(area.number, area.name);
    for (auto it = model.mapMessages.cbegin(); it != model.mapMessages.cend(); ++it)
        facts.messages.insert(it.key(), it.value());
    for (const QString& track : model.tracks)
        facts.tracks.append(track.toLatin1());
    // The unmodded game's map where worldmap.txt lays out none.
    if (!model.worldMapSize.isEmpty())
        facts.mapSize = model.worldMapSize;
    return facts;
}
