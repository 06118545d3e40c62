// Start-up cost of the whole program against a bare Qt window with the same
// widgets, linked with the same Qt modules (Widgets, Gui, Core): wall time from starting the
// process to its first paint, and the process's peak resident memory at that moment. Both programs
// are started the same way, one at a time, under the same X server. The program is also started
// with a game known (remembered in its settings): a game folder with a master.dat of 25,000
// entries, read in the background, which must not delay the first paint.

#include <benchmark/benchmark.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

long long now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

struct Run
{
    double seconds = 0;
    long peakKiB = 0;
    bool ok = false;
};

// Starts `program`, waits for its first paint, ends it and reads its peak
// memory from the kernel.
Run startOnce(const char* program, const std::string& runtimeDir, const std::string& configDir)
{
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    const long long start = now();
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        setenv("FIRST_PAINT_FD", std::to_string(fds[1]).c_str(), 1);
        setenv("LD_PRELOAD", FIRST_PAINT_PROBE, 1);
        setenv("XDG_RUNTIME_DIR", runtimeDir.c_str(), 1);
        setenv("XDG_CONFIG_HOME", configDir.c_str(), 1); // the settings, game or none
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    char line[64] = {};
    const ssize_t n = read(fds[0], line, sizeof line - 1);
    close(fds[0]);
    Run run;
    if (n > 0) {
        run.seconds = double(std::atoll(line) - start) / 1e9;
        run.ok = true;
    }
    kill(child, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    run.peakKiB = usage.ru_maxrss;
    return run;
}

// Every start of each program, over all repetitions.
struct Starts
{
    std::vector<double> seconds;
    std::vector<double> kib;
};
std::map<std::string, Starts> results;

void put32(std::string& bytes, unsigned value)
{
    for (int i = 0; i < 4; ++i)
        bytes += char((value >> (8 * i)) & 0xff);
}

// A game folder of the stock build: maps.txt and city.txt loose, a master.dat
// of 25,000 small stored entries, sorted as the engine needs them.
std::string makeGame(const std::filesystem::path& folder)
{
    namespace fs = std::filesystem;
    fs::create_directories(folder / "data" / "data");
    std::FILE* exe = std::fopen((folder / "fallout2.exe").c_str(), "wb");
    std::fclose(exe);
    std::string maps;
    std::string city;
    for (int n = 0; n < 150; ++n) {
        char section[160];
        std::snprintf(section,
                      sizeof section,
                      "[Map %03d]\nlookup_name=Map %03d\nmap_name=map%03d\nmusic=07desert\n\n",
                      n,
                      n,
                      n);
        maps += section;
    }
    for (int n = 0; n < 49; ++n) {
        char section[240];
        std::snprintf(section,
                      sizeof section,
                      "[Area %02d]\narea_name=Area %02d\nworld_pos=%d,%d\nstart_state=On\n"
                      "size=Small\ntownmap_art_idx=-1\nentrance_0=On,1,1,Map %03d,-1,-1,0\n\n",
                      n,
                      n,
                      10 * n,
                      10 * n,
                      n);
        city += section;
    }
    for (const auto& [name, text] : { std::pair{ "maps.txt", &maps }, { "city.txt", &city } }) {
        std::FILE* file = std::fopen((folder / "data" / "data" / name).c_str(), "wb");
        std::fwrite(text->data(), 1, text->size(), file);
        std::fclose(file);
    }
    std::string data;
    std::string index;
    const int count = 25000;
    for (int n = 0; n < count; ++n) {
        char name[40];
        std::snprintf(name, sizeof name, "art\\critters\\f%06d.frm", n);
        const std::string payload(64, char('a' + n % 26));
        put32(index, unsigned(std::strlen(name)));
        index += name;
        index += char(0);
        put32(index, unsigned(payload.size()));
        put32(index, unsigned(payload.size()));
        put32(index, unsigned(data.size()));
        data += payload;
    }
    std::string archive = data;
    std::string tree;
    put32(tree, count);
    tree += index;
    archive += tree;
    put32(archive, unsigned(tree.size()));
    put32(archive, unsigned(archive.size() + 4));
    std::FILE* master = std::fopen((folder / "master.dat").c_str(), "wb");
    std::fwrite(archive.data(), 1, archive.size(), master);
    std::fclose(master);
    return folder.string();
}

// Settings folders for the program: one that knows no game, one that
// remembers the game made beside it.
struct Settings
{
    std::filesystem::path root;
    std::string none;
    std::string withGame;

    Settings()
    {
        namespace fs = std::filesystem;
        char made[] = "/tmp/kestrelmark-bench-settings-XXXXXX";
        root = mkdtemp(made) ? fs::path(made) : fs::temp_directory_path();
        none = (root / "none").string();
        fs::create_directories(none);
        withGame = (root / "game-settings").string();
        fs::create_directories(fs::path(withGame) / "Kestrelmark");
        const std::string game = makeGame(root / "game");
        std::FILE* conf =
          std::fopen((fs::path(withGame) / "Kestrelmark" / "Kestrelmark.conf").c_str(), "wb");
        std::fprintf(conf, "[game]\nfolder=%s\n", game.c_str());
        std::fclose(conf);
    }
    ~Settings() { std::filesystem::remove_all(root); }
};
Settings& settings()
{
    static Settings made;
    return made;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void StartUp(benchmark::State& state, const char* program, const char* name, bool withGame)
{
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs an X display (run under xvfb-run)");
        return;
    }
    // The user's runtime folder, where the program takes its single-copy
    // lock, is a file system in memory on a desktop (/run/user/<uid>): one
    // on disk would add a disk flush of the lock file to every start.
    char dirTemplate[] = "/dev/shm/kestrelmark-bench-XXXXXX";
    char diskTemplate[] = "/tmp/kestrelmark-bench-XXXXXX";
    const char* made = mkdtemp(dirTemplate);
    if (!made)
        made = mkdtemp(diskTemplate);
    if (!made) {
        state.SkipWithError("cannot make a runtime folder");
        return;
    }
    const std::string runtimeDir = made;
    Starts& starts = results[name];
    double kib = 0;
    long runs = 0;
    for (auto _ : state) {
        const Run run =
          startOnce(program, runtimeDir, withGame ? settings().withGame : settings().none);
        if (!run.ok) {
            state.SkipWithError("the program did not paint");
            break;
        }
        state.SetIterationTime(run.seconds);
        starts.seconds.push_back(run.seconds);
        starts.kib.push_back(double(run.peakKiB));
        kib += double(run.peakKiB);
        ++runs;
    }
    std::filesystem::remove_all(runtimeDir);
    if (runs == 0)
        return;
    state.counters["peak_KiB"] = kib / double(runs);
}

} // namespace

BENCHMARK_CAPTURE(StartUp, bare_window, BARE_WINDOW, "bare", false)
  ->UseManualTime()
  ->Unit(benchmark::kMillisecond)
  ->Iterations(1)
  ->Repetitions(40);
BENCHMARK_CAPTURE(StartUp, kestrelmark, KESTRELMARK, "kestrelmark", false)
  ->UseManualTime()
  ->Unit(benchmark::kMillisecond)
  ->Iterations(1)
  ->Repetitions(40);
BENCHMARK_CAPTURE(StartUp, kestrelmark_with_game, KESTRELMARK, "kestrelmark with a game", true)
  ->UseManualTime()
  ->Unit(benchmark::kMillisecond)
  ->Iterations(1)
  ->Repetitions(40);

int main(int argc, char** argv)
{
    // Repetitions of the programs, one start each, are interleaved at random,
    // so that a change in the machine's load falls on all of them alike.
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    argc = int(args.size());
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Medians of every start: a burst of load on a shared machine moves a
    // few starts, not the result.
    if (results.count("bare") && results.count("kestrelmark")) {
        const Starts& bare = results["bare"];
        const Starts& ours = results["kestrelmark"];
        const double bareTime = median(bare.seconds);
        const double bareMemory = median(bare.kib);
        const double time = median(ours.seconds);
        const double memory = median(ours.kib);
        std::printf("start-up to first paint (median of every start): %.1f ms vs %.1f ms bare, "
                    "ratio %.3f\n",
                    time * 1e3,
                    bareTime * 1e3,
                    time / bareTime);
        std::printf("peak memory at first paint (median of every start): %.0f KiB vs %.0f KiB "
                    "bare, ratio %.3f\n",
                    memory,
                    bareMemory,
                    memory / bareMemory);
    }
    if (results.count("bare") && results.count("kestrelmark with a game")) {
        const double bareTime = median(results["bare"].seconds);
        const double with = median(results["kestrelmark with a game"].seconds);
        std::printf("start-up to first paint with a game known (median of every start): %.1f ms "
                    "vs %.1f ms bare, ratio %.3f\n",
                    with * 1e3,
                    bareTime * 1e3,
                    with / bareTime);
    }
    if (results.count("kestrelmark") && results.count("kestrelmark with a game")) {
        const double without = median(results["kestrelmark"].seconds);
        const double with = median(results["kestrelmark with a game"].seconds);
        std::printf("start-up to first paint with a game known (median of every start): %.1f ms "
                    "vs %.1f ms without, ratio %.3f\n",
                    with * 1e3,
                    without * 1e3,
                    with / without);
    }
    return 0;
}
