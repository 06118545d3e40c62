#include "codepage.h"

#include <QtGlobal>

int SystemCodePage()
{
    // The order in which the C library itself picks the character type locale.
    for (const char* name : { "LC_ALL", "LC_CTYPE", "LANG" }) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            return CodePageForLocale(value);
    }
    return CodePageForLocale(QString());
}
