#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>

// Everything below a folder: each path (relative, '/'-separated) with the
// bytes of a file, "<folder>" for a folder or "<link> target" for a link (a
// pipe or device, and a file over 64 MB, by what it is and its size). Two
// equal snapshots mean nothing below the folder was added, removed or changed.
inline QMap<QString, QByteArray> snapshot(const QString& root, const QString& leaveOut = {})
{
    QMap<QString, QByteArray> tree;
    QDirIterator it(root,
                    QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QDir(root).relativeFilePath(path);
        if (!leaveOut.isEmpty() && (name == leaveOut || name.startsWith(leaveOut + '/')))
            continue;
        const QFileInfo info(path);
        if (info.isSymLink()) {
            tree.insert(name, "<link> " + info.symLinkTarget().toUtf8());
        } else if (info.isDir()) {
            tree.insert(name, "<folder>");
        } else if (!info.isFile()) {
            tree.insert(name, "<not a plain file>"); // a pipe would never be read to its end
        } else if (info.size() > (qint64(64) << 20)) {
            tree.insert(name, "<large> " + QByteArray::number(info.size()));
        } else {
            QFile file(path);
            tree.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : "<unreadable>");
        }
    }
    return tree;
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
