// The Windows system code page function in a program of its own, run under
// Wine by scripts/check-windows-probe.sh: it prints the code page the
// program would write its files in.

#include <cstdio>

int systemCodePage();

int main()
{
    std::printf("%d\n", systemCodePage());
    return 0;
}
