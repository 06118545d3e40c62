#include "gamefacts.h"

#include "gamemodel.h"

GameFacts gameFactsOf(const GameModel& model)
{
    GameFacts facts;
    facts.unmodded = false;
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
    for (const GameMap& map : model.maps)
        facts.lookupNames.insert(map.number, map.lookupName);
    facts.namedMaps = model.namedMaps;
    for (auto it = model.mapMessages.cbegin(); it != model.mapMessages.cend(); ++it)
        facts.messageNumbers.insert(it.key());
    for (const QString& track : model.tracks)
        facts.tracks.append(track.toLatin1());
    return facts;
}
