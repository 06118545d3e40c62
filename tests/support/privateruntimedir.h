#pragma once

#include <QFile>
#include <QTemporaryDir>

// Gives the test a runtime folder of its own, where the program's single-copy
// claim is made, apart from any copy of the program running on this machine.
// The folder is made before the claim and, being static too, is removed only
// after the claim has been given back at exit.
inline bool usePrivateRuntimeDir()
{
    static QTemporaryDir dir;
    if (!dir.isValid())
        return false;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.path()));
    return true;
}
