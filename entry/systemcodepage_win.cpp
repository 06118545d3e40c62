// The system code page on Windows. Kept free of Qt, so that it can also be
// built on its own for the checks that run it under Wine: hence the function
// is declared here rather than through codepage.h, which needs Qt.

#include <windows.h>

int systemCodePage();

int systemCodePage()
{
    return int(GetACP());
}
