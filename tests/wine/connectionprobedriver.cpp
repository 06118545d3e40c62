// The Windows connection probe in a program of its own, run under Wine by
// scripts/check-windows-probe.sh: it prints what the status light would
// show.

#include "connectionprobe.h"

#include <cstdio>

int main()
{
    std::puts(IsConnected() ? "Online" : "Offline");
    return 0;
}
