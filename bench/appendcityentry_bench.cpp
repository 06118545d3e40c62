// AppendCityEntry of the example entry against two floors: the same three
// byte strings appended to the same three files with nothing but open, write
// and close system calls (BM_Floor), and with nothing but QFile's open for
// appending, write and close (BM_FloorQFile), which is what the writer's file
// layer costs at the least. All run in the same process on the same file
// system, each in a temporary directory of its own, with the files either
// already there and growing (a user adding one city after another) or removed
// before every iteration, outside the timed part, so that each append creates
// them.
//
//   kestrelmark_bench_entry --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "appendcityentry.h"
#include "workedexample.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <fcntl.h>
#include <unistd.h>

namespace {

const std::array<QByteArray, 3> exampleBytes{ workedMaps, workedCity, workedMsg };

class Files
{
  public:
    Files()
    {
        for (std::size_t i = 0; i < paths.size(); ++i)
            paths[i] = QFile::encodeName(QDir(dir.path()).filePath(names[i]));
    }
    QString directory() const { return dir.path(); }
    void remove() const
    {
        for (const QByteArray& path : paths)
            ::unlink(path.constData());
    }

    static constexpr std::array<const char*, 3> names{ "Maps.txt", "City.txt", "Map.msg" };
    std::array<QByteArray, 3> paths;

  private:
    QTemporaryDir dir;
};

// Runs one append per iteration; `newFiles` (the benchmark's argument) removes
// the files before each one, untimed.
template<typename Append>
void run(benchmark::State& state, Append append)
{
    const Files files;
    const bool newFiles = state.range(0) != 0;
    for (auto _ : state) {
        if (newFiles) {
            state.PauseTiming();
            files.remove();
            state.ResumeTiming();
        }
        if (!append(files)) {
            state.SkipWithError("append failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * (exampleBytes[0].size() + exampleBytes[1].size() +
                                                  exampleBytes[2].size()));
}

void BM_AppendCityEntry(benchmark::State& state)
{
    const CityEntry entry = workedExample();
    run(state,
        [&entry](const Files& files) { return AppendCityEntry(entry, files.directory()).ok(); });
}

void BM_Floor(benchmark::State& state)
{
    run(state, [](const Files& files) {
        for (std::size_t i = 0; i < files.paths.size(); ++i) {
            const int fd =
              ::open(files.paths[i].constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
            if (fd < 0)
                return false;
            const QByteArray& bytes = exampleBytes[i];
            const bool written = ::write(fd, bytes.constData(), bytes.size()) == bytes.size();
            if (::close(fd) != 0 || !written)
                return false;
        }
        return true;
    });
}

void BM_FloorQFile(benchmark::State& state)
{
    run(state, [](const Files& files) {
        for (std::size_t i = 0; i < files.paths.size(); ++i) {
            QFile file(QFile::decodeName(files.paths[i]));
            if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
                return false;
            const QByteArray& bytes = exampleBytes[i];
            const bool written = file.write(bytes) == bytes.size();
            file.close();
            if (!written || file.error() != QFileDevice::NoError)
                return false;
        }
        return true;
    });
}

} // namespace

BENCHMARK(BM_Floor)->ArgName("new_files")->Arg(0)->Arg(1);
BENCHMARK(BM_FloorQFile)->ArgName("new_files")->Arg(0)->Arg(1);
BENCHMARK(BM_AppendCityEntry)->ArgName("new_files")->Arg(0)->Arg(1);

BENCHMARK_MAIN();
