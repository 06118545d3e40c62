// Links the Windows connection probe into a program of its own, so that the
// cross-compile check proves the probe builds and resolves against rasapi32.
// Run on Windows it prints what the status light would show.

#include "connectionprobe.h"

#include <cstdio>

int main()
{
    std::puts(IsConnected() ? "Online" : "Offline");
    return 0;
}
