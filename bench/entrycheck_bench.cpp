// checkCityEntry, which the window runs on every keystroke, against the floor
// of what any look at the entry costs: a deep copy of its thirteen strings.
// Both run in the same process on the same entries: an entry with no finding,
// the worked example (one: its area number) and an entry with findings on
// every box (every sentence built, and every suggested value checked again).
//
//   kestrelmark_bench_entrycheck --benchmark_repetitions=5 --benchmark_report_aggregates_only
#include "entrycheck.h"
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

void copyStrings(benchmark::State& state, const CityEntry& entry)
{
    for (auto _ : state) {
        CityEntry copy = entry;
        for (const auto field : fields)
            (copy.*field).detach();
        benchmark::DoNotOptimize(copy);
    }
}

void checkEntry(benchmark::State& state, const CityEntry& entry)
{
    std::size_t findings = 0;
    for (auto _ : state) {
        const QList<EntryFinding> found = checkCityEntry(entry, 1252);
        findings = found.size();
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

BENCHMARK_MAIN();
