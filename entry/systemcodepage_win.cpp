#include "codepage.h"

#include <windows.h>

int SystemCodePage()
{
    return int(GetACP());
}
