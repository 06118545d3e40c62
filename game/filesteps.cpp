/*
 * Wraps every call that changes the disk during an add, undo or recovery, so that one installed
 * hook sees each step, with its kind and path, just before it happens. Each wrapper calls reach()
 * first, then the Qt or system call, and turns a failure into false plus a reason through fail().
 * saveFile chains creating, writing and committing a file with a flush of its folder. truncate,
 * sync and syncFolder go through flushFileToDisk and flushFolderToDisk to put bytes on the disk.
 * FileSizeSignalIgnored sets SIGXFSZ to ignored for its lifetime where the platform defines that
 * signal, and does nothing elsewhere.
 */
#include "filesteps.h"

#include "filesync.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <csignal>

namespace FileSteps {
namespace {

// A function-local static: built on first use and shared by every call, and setHook replaces it in
// place.
Hook& installedHook()
{
    static Hook hook;
    return hook;
}

void reach(Step step, const QString& path)
{
    // An empty std::function tests false, so with no hook installed this is one test and nothing
    // more.
    if (const Hook& hook = installedHook())
        hook(step, path);
}

// Lets each wrapper report and return in one statement: `return fail(error, reason)` stores the
// reason and yields false.
bool fail(QString* error, QString reason)
{
    *error = std::move(reason);
    return false;
}

} // namespace

void setHook(Hook hook)
{
    installedHook() = std::move(hook);
}

bool makeFolder(const QString& path, QString* error)
{
    reach(Step::MakeFolder, path);
    // Any existing entry, a folder included, gets this reason rather than the one mkdir would
    // give.
    if (QFileInfo(path).exists())
        return fail(error, QStringLiteral("a file of that name is in the way"));
    if (!QDir().mkdir(path))
        return fail(error, QStringLiteral("the folder could not be created"));
    return true;
}

bool createFile(QFile& file, QString* error)
{
    reach(Step::CreateFile, file.fileName());
    // NewOnly makes the open fail when the file already exists, so a leftover file is never
    // written over.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return fail(error, file.errorString());
    return true;
}

bool write(QFile& file, const QByteArray& bytes, QString* error)
{
    reach(Step::Write, file.fileName());
    // A short write carries no reason; the next one fails with it (a full
    // disk, a file-size limit).
    for (qint64 done = 0; done < bytes.size();) {
        // Asks for the remainder from offset `done`: with 100 bytes and a first write of 60, the
        // next call writes 40 from offset 60.
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        // Zero counts as a failure too, so the loop cannot spin when the system accepts nothing.
        if (written <= 0)
            return fail(error, file.errorString());
        done += written;
    }
    // Qt's buffer is written now, so that a full disk is told here.
    if (!file.flush())
        return fail(error, file.errorString());
    return true;
}

bool sync(QFile& file, QString* error)
{
    reach(Step::Sync, file.fileName());
    return flushFileToDisk(file, error);
}

bool syncFolder(const QString& folder, QString* error)
{
    reach(Step::Sync, folder);
    return flushFolderToDisk(folder, error);
}

bool truncate(const QString& path, qint64 size, QString* error)
{
    reach(Step::Truncate, path);
    QFile file(path);
    if (!file.resize(size))
        return fail(error, file.errorString());
    // The shorter length must reach the disk before the journal goes.
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return fail(error, file.errorString());
    // The handle opened just above exists only for the fsync inside flushFileToDisk.
    return flushFileToDisk(file, error);
}

bool remove(const QString& path, QString* error)
{
    reach(Step::Remove, path);
    QFile file(path);
    if (!file.remove())
        return fail(error, file.errorString());
    return true;
}

bool removeEmptyFolder(const QString& path, QString* error)
{
    reach(Step::RemoveFolder, path);
    const QFileInfo info(path);
    // A path that is no folder, or a folder holding any entry (hidden and system ones counted), is
    // left untouched and reported as success.
    if (!info.isDir() ||
        !QDir(path).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        return true;
    if (!QDir().rmdir(path))
        return fail(error, QStringLiteral("the folder could not be removed"));
    return true;
}

bool removeTree(const QString& path, QString* error)
{
    reach(Step::RemoveFolder, path);
    // A missing folder is success, so removing it a second time after an interrupted run does no
    // harm.
    if (!QFileInfo(path).isDir())
        return true;
    if (!QDir(path).removeRecursively())
        return fail(error, QStringLiteral("the folder could not be removed"));
    return true;
}

bool rename(const QString& from, const QString& to, QString* error)
{
    // The hook is given the destination, not the source.
    reach(Step::Rename, to);
    QFile file(from);
    if (!file.rename(to))
        return fail(error, file.errorString());
    return true;
}

bool saveFile(const QString& path, const QByteArray& bytes, QString* error)
{
    // QSaveFile writes to a temporary file; the target stays as it was until commit().
    QSaveFile file(path);
    reach(Step::CreateFile, path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(error, file.errorString());
    reach(Step::Write, path);
    // A short write is a failure here, and the target is not replaced because commit() is never
    // reached.
    if (file.write(bytes) != bytes.size())
        return fail(error, file.errorString());
    // commit() flushes the file to the disk before it renames it.
    reach(Step::Rename, path);
    if (!file.commit())
        return fail(error, file.errorString());
    // The rename done by commit() lasts only once the entry of the folder holding the file is on
    // the disk.
    return syncFolder(QFileInfo(path).absolutePath(), error);
}

#ifdef SIGXFSZ

struct FileSizeSignalIgnored::Old
{
    // The disposition found before the change, put back by the destructor.
    struct sigaction action = {};
};

FileSizeSignalIgnored::FileSizeSignalIgnored()
{
    auto old = std::make_unique<Old>();
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    // Reads the current disposition first; m_old is kept only when it was SIG_DFL and the switch
    // to SIG_IGN succeeded, so a set m_old means this object made the change.
    if (::sigaction(SIGXFSZ, nullptr, &old->action) == 0 && old->action.sa_handler == SIG_DFL &&
        ::sigaction(SIGXFSZ, &ignore, nullptr) == 0)
        m_old = std::move(old);
}

FileSizeSignalIgnored::~FileSizeSignalIgnored()
{
    // Only a disposition this object changed is put back.
    if (m_old)
        ::sigaction(SIGXFSZ, &m_old->action, nullptr);
}

#else

struct FileSizeSignalIgnored::Old
{};

// Without SIGXFSZ there is no signal to ignore, and m_old stays empty.
FileSizeSignalIgnored::FileSizeSignalIgnored() = default;
FileSizeSignalIgnored::~FileSizeSignalIgnored() = default;

#endif

} // namespace FileSteps
