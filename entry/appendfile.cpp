#include "appendfile.h"

#include <QFileInfo>

AppendFile::AppendFile(const QString& nativePath)
  : m_path(nativePath)
  , m_file(nativePath)
{
}

bool AppendFile::fail(const QString& reason)
{
    m_error = reason;
    return false;
}

bool AppendFile::check()
{
    // Asked in this order, one lstat() answers for anything but a link.
    const QFileInfo info(m_path);
    const bool link = info.isSymLink();
    m_exists = info.exists(); // follows a link to what it points at
    if (link && !m_exists)
        return fail(QStringLiteral("it is a link to a file that does not exist"));
    if (m_exists && info.isDir())
        return fail(QStringLiteral("it is a folder, not a file"));
    if (m_exists && !info.isFile())
        return fail(QStringLiteral("it is a pipe, device or socket, not a regular file"));
    return true;
}

bool AppendFile::open()
{
    // Unbuffered: every write goes straight to the system, so that a failing
    // write is seen at once and the bytes appended are known exactly. A file
    // this call creates is empty, so it needs no Append, which would cost a
    // look at its size and a seek to its end.
    const QIODevice::OpenMode mode =
      QIODevice::WriteOnly | QIODevice::Unbuffered |
      (m_exists ? QIODevice::ExistingOnly | QIODevice::Append : QIODevice::NewOnly);
    if (!m_file.open(mode))
        return fail(m_file.errorString());
    m_created = !m_exists;
    return true;
}

bool AppendFile::write(const QByteArray& bytes)
{
    // A write cut short (a size limit, a full disk) reports no error until it
    // is tried again for the rest, and the part written must be counted.
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = m_file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            return fail(m_file.errorString());
        done += n;
        m_appended += n;
    }
    return true;
}

bool AppendFile::close()
{
    // Closing can still fail (a delayed write error on a network file system).
    m_file.close();
    if (m_file.error() != QFileDevice::NoError)
        return fail(m_file.errorString());
    return true;
}

bool AppendFile::putBack()
{
    if (m_created) {
        // remove() closes the file first.
        if (!m_file.remove())
            return fail(m_file.errorString());
        m_created = false;
        m_appended = 0;
        return true;
    }
    if (m_appended > 0) {
        const qint64 size = m_file.size();
        if (size < m_appended)
            return fail(QStringLiteral("it was cut shorter by something else meanwhile"));
        if (!m_file.resize(size - m_appended))
            return fail(m_file.errorString());
        m_appended = 0;
    }
    m_file.close();
    return true;
}

bool AppendFile::folderNotWritable() const
{
    return !QFileInfo(QFileInfo(m_path).absolutePath()).isWritable();
}

bool AppendFile::notWritable() const
{
    const QFileInfo info(m_path);
    if (info.exists())
        return !info.isWritable();
    return !QFileInfo(info.absolutePath()).isWritable();
}
