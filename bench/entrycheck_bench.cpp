// checkCityEntry, which the window runs on every keystroke, against the floor
// of what any look at the entry costs: a deep copy of its thirteen strings.
// Both run in the same process on the same entries: an entry with no finding
// but area 49's (a new area only sfall reads, while no game says which engine
// runs), the worked example (one: its area number) and an entry with findings on
// every box (every suggested value checked again, and every sentence made, as
// the marks make them for the eye and for screen readers),
// each judged without a game and against a large modded one (the names and
// files of its maps are searched on every keystroke).
//
//   kestrelmark_bench_entrycheck --benchmark_repetitions=5 --benchmark_report_aggregates_only
#include "entrycheck.h"
#include "findingtext.h"
#include "workedexample.h"

#include <benchmark/benchmark.h>

namespace {

constexpr QString CityEntry::*fields[] = {
    &CityEntry::MapNumber, &CityEntry::MapFile,    &CityEntry::LookupName, &CityEntry::Music,
    &CityEntry::Saved,     &CityEntry::DeadBodies, &CityEntry::AreaNumber, &CityEntry::AreaName,
    &CityEntry::WorldX,    &CityEntry::WorldY,     &CityEntry::StartState, &CityEntry::Size,
    &CityEntry::Label,
};

CityEntry cleanEntry()
{
    CityEntry e = workedExample();
    e.AreaNumber = "49";
    return e;
}

CityEntry worstCase()
{
    CityEntry e;
    e.MapNumber = "15";
    e.MapFile = " averylongmapname;";
    e.LookupName = " New,Map;\t" + QString(240, u'x');
    e.Music = "mytrack; " + QString(40, u'm');
    e.Saved = "Maybe, " + QString(260, u's');
    e.DeadBodies = "Sometimes;";
    e.AreaNumber = "50 ";
    e.AreaName = QStringLiteral(" \u041D\u043E\u0432\u044B\u0439 \u0433\u043E\u0440\u043E\u0434 ") +
                 QString(40, u'x');
    e.WorldX = "6,0";
    e.WorldY = "north";
    e.StartState = "Hidden ";
    e.Size = "Huge;";
    e.Label = QStringLiteral("New}Town \u03A9") + QString(1100, u'y');
    return e;
}

// A modded game with 400 maps, each with its name and file, 49 named areas,
// their labels and the unmodded tracks.
GameFacts moddedGame()
{
    GameFacts game = unmoddedGame();
    game.unmodded = false;
    game.build = GameFacts::Build::Sfall;
    game.firstFreeMap = 400;
    QSet<QByteArray> files;
    for (int map = 0; map < game.firstFreeMap; ++map) {
        game.namedMaps.insert(map);
        game.lookupNames.insert(map, "Modded Map " + QByteArray::number(map));
        game.mapFileNames.insert(map, "mod" + QByteArray::number(map));
        files.insert("mod" + QByteArray::number(map));
    }
    files.insert("newmap");
    game.mapFiles = files;
    for (int area = 0; area < game.firstFreeArea; ++area) {
        game.areaNames.insert(area, "Modded Town " + QByteArray::number(area));
        game.messages.insert(1500 + area, "Modded Town " + QByteArray::number(area));
    }
    return game;
}

// The entry with the map number that game reads next.
CityEntry forModdedGame(CityEntry entry)
{
    if (entry.MapNumber == QLatin1StringView("150"))
        entry.MapNumber = QStringLiteral("400");
    return entry;
}

void copyStrings(benchmark::State& state, const CityEntry& entry)
{
    for (auto _ : state) {
        CityEntry copy = entry;
        for (const auto field : fields)
            (copy.*field).detach();
        benchmark::DoNotOptimize(copy);
    }
}

void checkEntry(benchmark::State& state,
                const CityEntry& entry,
                const GameFacts& game = unmoddedGame())
{
    std::size_t findings = 0;
    for (auto _ : state) {
        const QList<EntryFinding> found = checkCityEntry(entry, 1252, game);
        findings = found.size();
        for (const EntryFinding& finding : found) {
            benchmark::DoNotOptimize(findingText(finding, Naming::Caption));
            benchmark::DoNotOptimize(findingText(finding, Naming::Spoken));
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["findings"] = double(findings);
}

} // namespace

BENCHMARK_CAPTURE(copyStrings, clean_entry, cleanEntry());
BENCHMARK_CAPTURE(checkEntry, clean_entry, cleanEntry());
BENCHMARK_CAPTURE(copyStrings, worked_example, workedExample());
BENCHMARK_CAPTURE(checkEntry, worked_example, workedExample());
BENCHMARK_CAPTURE(copyStrings, worst_case, worstCase());
BENCHMARK_CAPTURE(checkEntry, worst_case, worstCase());
BENCHMARK_CAPTURE(checkEntry, clean_entry_modded_game, forModdedGame(cleanEntry()), moddedGame());
BENCHMARK_CAPTURE(checkEntry,
                  worked_example_modded_game,
                  forModdedGame(workedExample()),
                  moddedGame());
BENCHMARK_CAPTURE(checkEntry, worst_case_modded_game, worstCase(), moddedGame());

BENCHMARK_MAIN();
