// Preloaded into a program under measurement: notes the moment the program
// first sends window contents to the X server (its first paint), by wrapping
// the calls Qt's X11 backing store draws with. The moment, in nanoseconds of
// CLOCK_MONOTONIC, goes once to the file descriptor named in FIRST_PAINT_FD.

#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::atomic<bool> reported{ false };

void Report()
{
    if (reported.exchange(true))
        return;
    const char* fd = std::getenv("FIRST_PAINT_FD");
    if (!fd)
        return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[64];
    const int n = std::snprintf(line, sizeof line, "%lld\n",
                                static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    if (write(std::atoi(fd), line, n) < 0)
        std::perror("first paint probe");
}

template<typename F>
F Next(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

} // namespace

// The signatures only need to pass their arguments through unchanged; the
// cookie returned by these calls is a 32-bit sequence number in a struct.
struct Cookie
{
    unsigned int sequence;
};

extern "C" {

Cookie xcb_shm_put_image(void* c, uint32_t drawable, uint32_t gc, uint16_t total_width,
                         uint16_t total_height, uint16_t src_x, uint16_t src_y, uint16_t src_width,
                         uint16_t src_height, int16_t dst_x, int16_t dst_y, uint8_t depth,
                         uint8_t format, uint8_t send_event, uint32_t shmseg, uint32_t offset)
{
    Report();
    using F = Cookie (*)(void*, uint32_t, uint32_t, uint16_t, uint16_t, uint16_t, uint16_t,
                         uint16_t, uint16_t, int16_t, int16_t, uint8_t, uint8_t, uint8_t, uint32_t,
                         uint32_t);
    static F next = Next<F>("xcb_shm_put_image");
    return next(c, drawable, gc, total_width, total_height, src_x, src_y, src_width, src_height,
                dst_x, dst_y, depth, format, send_event, shmseg, offset);
}

Cookie xcb_image_put(void* conn, uint32_t draw, uint32_t gc, void* image, int16_t x, int16_t y,
                     uint8_t left_pad)
{
    Report();
    using F = Cookie (*)(void*, uint32_t, uint32_t, void*, int16_t, int16_t, uint8_t);
    static F next = Next<F>("xcb_image_put");
    return next(conn, draw, gc, image, x, y, left_pad);
}

Cookie xcb_copy_area(void* c, uint32_t src, uint32_t dst, uint32_t gc, int16_t src_x,
                     int16_t src_y, int16_t dst_x, int16_t dst_y, uint16_t width, uint16_t height)
{
    Report();
    using F = Cookie (*)(void*, uint32_t, uint32_t, uint32_t, int16_t, int16_t, int16_t, int16_t,
                         uint16_t, uint16_t);
    static F next = Next<F>("xcb_copy_area");
    return next(c, src, dst, gc, src_x, src_y, dst_x, dst_y, width, height);
}
}
