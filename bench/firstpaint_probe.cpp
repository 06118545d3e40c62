// Preloaded into a program under measurement: notes the moment the program
// first hands a painted window to the window system (its first paint), by
// wrapping QBackingStore::flush, through which every widget paint reaches the
// screen. The moment, in nanoseconds of CLOCK_MONOTONIC, goes once to the
// file descriptor named in FIRST_PAINT_FD.

#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

std::atomic<bool> reported{ false };

void report()
{
    if (reported.exchange(true))
        return;
    const char* fd = std::getenv("FIRST_PAINT_FD");
    if (!fd)
        return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[64];
    const int n = std::snprintf(
      line, sizeof line, "%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    if (write(std::atoi(fd), line, n) < 0)
        std::perror("first paint probe");
}

#define FLUSH_SYMBOL "_ZN13QBackingStore5flushERK7QRegionP7QWindowRK6QPoint"

} // namespace

// void QBackingStore::flush(const QRegion&, QWindow*, const QPoint&), with
// the object as the first argument as the C++ ABI passes it.
extern "C" void wrappedFlush(void* self,
                             const void* region,
                             void* window,
                             const void* offset) __asm__(FLUSH_SYMBOL);

extern "C" void wrappedFlush(void* self, const void* region, void* window, const void* offset)
{
    report();
    using Flush = void (*)(void*, const void*, void*, const void*);
    static const Flush next = reinterpret_cast<Flush>(dlsym(RTLD_NEXT, FLUSH_SYMBOL));
    next(self, region, window, offset);
}
