#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// One output file opened for appending in a way that can be taken back: it
// remembers whether opening created the file and how many bytes it appended,
// so that putBack() can return it to what it was (a file it created is
// removed again). Used by AppendCityEntry to write all three files or none.
//
// The length to go back to is worked out only when it is needed, as the
// current length less the bytes appended: asking for it at every open would
// cost a system call per file on every click. Both ways assume that no other
// program appends to the same file during the click.
class AppendFile
{
  public:
    explicit AppendFile(const QString& nativePath);
    AppendFile(const AppendFile&) = delete;
    AppendFile& operator=(const AppendFile&) = delete;

    // Whether the name may be appended to: missing (it will be created), a
    // regular file, or a link to one. Anything else is refused before any
    // file is opened: a folder, a pipe or device (opening a pipe waits for a
    // reader, and what is written there is not kept), and a link to a
    // missing file (creating through it would write somewhere else).
    bool check();
    // Opens the file for appending; creates it only if check() found nothing
    // there, and then exclusively, so that a file put in its place meanwhile
    // is never taken for one this object made.
    bool open();
    // Writes all of `bytes` at the end of the file.
    bool write(const QByteArray& bytes);
    bool close();
    // Puts the file back as it was before open(), whether it is still open or
    // already closed. False when the system refuses: the file then holds
    // leftoverBytes() more than before, or was created and holds them.
    bool putBack();

    const QString& path() const { return m_path; }
    // The reason for the last failure, such as "Permission denied".
    const QString& errorString() const { return m_error; }
    // After a failure: whether the file, or the folder where it was to be
    // created, is closed to writing (permissions, a read-only file system).
    bool notWritable() const;
    // Whether the folder the file is in is closed to writing.
    bool folderNotWritable() const;
    bool created() const { return m_created; }
    qint64 leftoverBytes() const { return m_appended; }

  private:
    bool fail(const QString& reason);

    QString m_path;
    QFile m_file;
    QString m_error;
    qint64 m_appended = 0; // bytes this object has written and not taken back
    bool m_exists = false; // as check() found it
    bool m_created = false;
};
