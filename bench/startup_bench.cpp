// Start-up cost of the whole program against a bare Qt window with thirteen
// boxes, linked with the same Qt modules (Widgets and Network): wall time from starting the process
// to its first paint, and the process's peak resident memory at that moment. Both programs are
// started the same way, one at a time, under the same X server.

#include <benchmark/benchmark.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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
Run startOnce(const char* program, const std::string& runtimeDir)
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

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void StartUp(benchmark::State& state, const char* program, const char* name)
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
        const Run run = startOnce(program, runtimeDir);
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

BENCHMARK_CAPTURE(StartUp, bare_window, BARE_WINDOW, "bare")
  ->UseManualTime()
  ->Unit(benchmark::kMillisecond)
  ->Iterations(10)
  ->Repetitions(5);
BENCHMARK_CAPTURE(StartUp, kestrelmark, KESTRELMARK, "kestrelmark")
  ->UseManualTime()
  ->Unit(benchmark::kMillisecond)
  ->Iterations(10)
  ->Repetitions(5);

int main(int argc, char** argv)
{
    // Repetitions of the two programs are interleaved at random, so that a
    // change in the machine's load falls on both alike.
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
    return 0;
}
