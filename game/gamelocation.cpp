/*
 * Finds the game folder from a program directory or a chosen path by testing candidate folders
 * with looksLikeGameFolder.
 */
#include "gamelocation.h"

#include "gamemodel.h"

#include <QDir>
#include <QFileInfo>

QString gameFolderNear(const QString& programDirectory)
{
    if (programDirectory.isEmpty())
        return {};
    QDir folder(programDirectory);
    for (int up = 0; up < 2; ++up) {
        if (looksLikeGameFolder(folder.absolutePath()))
            return QDir::cleanPath(folder.absolutePath());
        if (!folder.cdUp())
            break;
    }
    return {};
}

QString gameFolderFor(const QString& path)
{
    const QFileInfo info(path);
    // A path that is not a folder, a file or a missing one, is judged by the folder holding it.
    const QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    return !path.isEmpty() && looksLikeGameFolder(folder) ? QDir::cleanPath(folder) : QString();
}
