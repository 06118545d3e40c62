#include "appendfile.h"

#include <QFileInfo>

AppendFile::AppendFile(const QString& nativePath)
  : path_(nativePath)
  , file_(nativePath)
{
}

bool AppendFile::fail(const QString& reason)
{
    error_ = reason;
    return false;
}

bool AppendFile::check()
{
    // Asked in this order, one lstat() answers for anything but a link.
    const QFileInfo info(path_);
    const bool link = info.isSymLink();
    exists_ = info.exists(); // follows a link to what it points at
    if (link && !exists_)
        return fail(QStringLiteral("it is a link to a file that does not exist"));
    if (exists_ && info.isDir())
        return fail(QStringLiteral("it is a folder, not a file"));
    if (exists_ && !info.isFile())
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
      (exists_ ? QIODevice::ExistingOnly | QIODevice::Append : QIODevice::NewOnly);
    if (!file_.open(mode))
        return fail(file_.errorString());
    created_ = !exists_;
    return true;
}

bool AppendFile::write(const QByteArray& bytes)
{
    // A write cut short (a size limit, a full disk) reports no error until it
    // is tried again for the rest, and the part written must be counted.
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file_.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            return fail(file_.errorString());
        done += n;
        appended_ += n;
    }
    return true;
}

bool AppendFile::close()
{
    // Closing can still fail (a delayed write error on a network file system).
    file_.close();
    if (file_.error() != QFileDevice::NoError)
        return fail(file_.errorString());
    return true;
}

bool AppendFile::putBack()
{
    if (created_) {
        // remove() closes the file first.
        if (!file_.remove())
            return fail(file_.errorString());
        created_ = false;
        appended_ = 0;
        return true;
    }
    if (appended_ > 0) {
        const qint64 size = file_.size();
        if (size < appended_)
            return fail(QStringLiteral("it was cut shorter by something else meanwhile"));
        if (!file_.resize(size - appended_))
            return fail(file_.errorString());
        appended_ = 0;
    }
    file_.close();
    return true;
}

bool AppendFile::notWritable() const
{
    const QFileInfo info(path_);
    if (info.exists())
        return !info.isWritable();
    return !QFileInfo(info.absolutePath()).isWritable();
}
