#include "programdirectory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace Platform {

QString GetProgramDirectory()
{
    QString directory = QCoreApplication::applicationDirPath();
#ifdef Q_OS_LINUX
    // Qt gives no path at all when the folder's name is not valid UTF-8 (a
    // Latin-1 name from an old archive). The system's link to the program
    // still names it, with U+FFFD for the bytes that could not be read: the
    // writer refuses that name in a message instead of using "" for the
    // folder and writing to "/".
    if (directory.isEmpty()) {
        const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
        if (!program.isEmpty())
            directory = QFileInfo(program).path();
    }
#endif
    return QDir::toNativeSeparators(directory);
}

} // namespace Platform
