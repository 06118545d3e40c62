#include "codepage.h"

#include <cstdlib>

int systemCodePage()
{
    // The order in which the C library itself picks the character type locale.
    for (const char* name : { "LC_ALL", "LC_CTYPE", "LANG" }) {
        const char* value = std::getenv(name);
        if (value && *value)
            return codePageForLocale(value);
    }
    return codePageForLocale("");
}
