#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// One output file opened for appending in a way that can be taken back: it
// remembers whether opening created the file and how many bytes it appended,
// so that restore() can put it back exactly as it was (a file it created is
// removed again). Used by AppendCityEntry to write all three files or none.
//
// The length to go back to is worked out only when it is needed, as the
// current length less the bytes appended: asking for it at every open would
// cost a system call per file on every click. Both ways assume that no other
// program appends to the same file during the click.
class AppendFile
{
  public:
    explicit AppendFile(QString nativePath);
    ~AppendFile(); // closes the file if still open; does not restore it
    AppendFile(const AppendFile&) = delete;
    AppendFile& operator=(const AppendFile&) = delete;

    // Opens the file for appending, creating it empty if it does not exist.
    bool open();
    // Writes all of `bytes` at the end of the file.
    bool write(const QByteArray& bytes);
    bool close();
    // Puts the file back as it was before open(), whether it is still open or
    // already closed. Best effort: a failure here has nowhere to be reported.
    void restore();

    const QString& path() const { return path_; }
    // The system's reason for the last failure, such as "Permission denied".
    const QString& errorString() const { return error_; }

  private:
    QString path_;
    QString error_;
    // A file descriptor, or a Windows HANDLE; -1 is "not open" for both.
    std::intptr_t handle_ = -1;
    std::int64_t appended_ = 0; // bytes this object has written
    bool created_ = false;
};
