#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QFile;

// Every call that changes something on disk while the game's files are
// added to, put back or undone is one of the functions below, and each one
// passes FileSteps::reach() first. Nothing happens there in the program; a
// test installs a hook that stops the process (SIGKILL) at the n-th step,
// which is how a crash before each of those calls is made and the next
// start's recovery checked.
//
// Each function returns false with the system's reason in `error`.
namespace FileSteps {

enum class Step
{
    MakeFolder,
    CreateFile,
    Write,
    Sync, // flushing a file or a folder to the disk
    Truncate,
    Rename,
    Remove,
    RemoveFolder,
};

using Hook = std::function<void(Step step, const QString& path)>;

// Installs `hook` (an empty one removes it). Not thread-safe: set it before
// any add, undo or recovery runs.
void setHook(Hook hook);

// Creates one folder; its parent must exist.
bool makeFolder(const QString& path, QString* error);
// Creates a file that must not exist yet and leaves it open for writing.
bool createFile(QFile& file, QString* error);
bool write(QFile& file, const QByteArray& bytes, QString* error);
bool sync(QFile& file, QString* error);
bool syncFolder(const QString& folder, QString* error);
bool truncate(const QString& path, qint64 size, QString* error);
bool remove(const QString& path, QString* error);
// Removes a folder that is empty; one that is not is left, and that is no error.
bool removeEmptyFolder(const QString& path, QString* error);
// Removes a folder and everything in it.
bool removeTree(const QString& path, QString* error);
// Renames a file; nothing may stand at `to`.
bool rename(const QString& from, const QString& to, QString* error);
// Replaces or creates the file with `bytes` at once (QSaveFile), and flushes
// the folder that names it.
bool saveFile(const QString& path, const QByteArray& bytes, QString* error);

// Past the file-size limit a write raises SIGXFSZ, whose default action ends
// the program with the files half written. While one of these lives, the
// signal is ignored, so that such a write fails with EFBIG like any other
// failing write and the files are put back. A disposition other than the
// default was chosen by whoever runs this code and is left as it is.
class FileSizeSignalIgnored
{
  public:
    FileSizeSignalIgnored();
    ~FileSizeSignalIgnored();
    FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
    FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

  private:
    struct Old;
    std::unique_ptr<Old> m_old; // set while the default disposition is changed
};

} // namespace FileSteps
