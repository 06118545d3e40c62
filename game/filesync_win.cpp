#include "filesync.h"

#include <QFileDevice>

#include <io.h>
#include <windows.h>

bool flushFileToDisk(QFileDevice& file, QString* error)
{
    if (!file.flush()) {
        *error = file.errorString();
        return false;
    }
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
    if (handle == INVALID_HANDLE_VALUE || !FlushFileBuffers(handle)) {
        *error = QStringLiteral("Windows error %1").arg(GetLastError());
        return false;
    }
    return true;
}

bool flushFolderToDisk(const QString&, QString*)
{
    // NTFS journals its folder entries: a name created or renamed is on the
    // disk with the metadata it belongs to, and Windows offers no flush of a
    // folder to a program that is not an administrator.
    return true;
}
