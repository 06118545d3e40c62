#include "singlecopy.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStandardPaths>

#include <future>
#include <memory>
#include <mutex>
#include <optional>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace Platform {

namespace {

using Core::UnguardedReason;
using Kind = Core::UnguardedReason::Kind;

#ifdef Q_OS_UNIX

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A folder of this user that nobody else may enter or write to.
bool isPrivateFolder(const QByteArray& path)
{
    struct stat info = {};
    return ::stat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::geteuid() && (info.st_mode & 0777) == 0700;
}

// Why `folder`, as lstat sees it in `info`, is not a folder of this user's
// (a link, something else, another user's); nothing when it is.
std::optional<UnguardedReason> whyNotOwnFolder(const QString& folder, struct stat& info)
{
    const QString shown = QDir::toNativeSeparators(folder);
    if (::lstat(QFile::encodeName(folder).constData(), &info) != 0)
        return UnguardedReason::of(Kind::FolderNotLookedAt, shown, systemReason(errno));
    if (S_ISLNK(info.st_mode))
        return UnguardedReason::of(Kind::FolderIsLink, shown);
    if (!S_ISDIR(info.st_mode))
        return UnguardedReason::of(Kind::NotAFolder, shown);
    if (info.st_uid != ::geteuid())
        return UnguardedReason::of(Kind::OthersFolder, shown);
    return std::nullopt;
}

// The program's folder in the user's cache, made only for this user; an
// empty string with `problem` set where there is none.
QString cacheFolder(UnguardedReason& problem)
{
    // Without HOME, Qt puts the cache under "//.cache".
    const QString cache =
      QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation));
    if (cache.isEmpty()) {
        problem = UnguardedReason::of(Kind::NoCacheFolder);
        return {};
    }
    const QString folder = cache + QStringLiteral("/kestrelmark");
    const QByteArray name = QFile::encodeName(folder);
    QDir().mkpath(cache);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST) {
        problem = UnguardedReason::of(
          Kind::FolderNotMade, QDir::toNativeSeparators(folder), systemReason(errno));
        return {};
    }
    struct stat info = {};
    if (const std::optional<UnguardedReason> notOwn = whyNotOwnFolder(folder, info)) {
        problem = *notOwn;
        return {};
    }
    if ((info.st_mode & 0777) != 0700 && ::chmod(name.constData(), 0700) != 0) {
        problem = UnguardedReason::of(
          Kind::FolderNotClosed, QDir::toNativeSeparators(folder), systemReason(errno));
        return {};
    }
    return folder;
}

// Whether no other user can rename or remove what `folder` holds: a folder of
// this user's or root's that others cannot write to, or only with the sticky
// bit (as /tmp has).
bool keepsOthersOut(const QByteArray& folder)
{
    struct stat info = {};
    return ::stat(folder.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           (info.st_uid == 0 || info.st_uid == ::geteuid()) &&
           ((info.st_mode & S_ISVTX) != 0 || (info.st_mode & (S_IWGRP | S_IWOTH)) == 0);
}

// A folder of this user's own in the system's temporary folder, for a user
// without a home folder to keep a cache in. Any user can make things there,
// so the folder is taken only as this user made it: theirs, a folder and not
// a link, mode 0700. Anything else found at its name (another user's folder,
// a link, one open to others) is refused and left as it is; an empty string
// with `problem` set then.
QString temporaryFolder(UnguardedReason& problem)
{
    QString temp = QDir::tempPath();
    if (!temp.startsWith(QLatin1Char('/')))
        temp = QStringLiteral("/tmp");
    if (!keepsOthersOut(QFile::encodeName(temp))) {
        problem = UnguardedReason::of(Kind::TemporaryFolderOpen, QDir::toNativeSeparators(temp));
        return {};
    }
    const QString folder =
      temp + QStringLiteral("/kestrelmark-") + QString::number(qulonglong(::geteuid()));
    const QByteArray name = QFile::encodeName(folder);
    if (::mkdir(name.constData(), 0700) == 0) {
        // Made just now, so this user's: what the umask took away is given
        // back. No one else can have put anything in its place meanwhile.
        if (::chmod(name.constData(), 0700) != 0) {
            problem = UnguardedReason::of(
              Kind::FolderNotClosed, QDir::toNativeSeparators(folder), systemReason(errno));
            return {};
        }
    } else if (errno != EEXIST) {
        problem = UnguardedReason::of(
          Kind::FolderNotMade, QDir::toNativeSeparators(folder), systemReason(errno));
        return {};
    }
    struct stat info = {};
    if (const std::optional<UnguardedReason> notOwn = whyNotOwnFolder(folder, info)) {
        problem = *notOwn;
        return {};
    }
    if ((info.st_mode & 0777) != 0700) {
        problem = UnguardedReason::of(Kind::FolderMode, QDir::toNativeSeparators(folder));
        problem.mode = uint(info.st_mode & 0777);
        return {};
    }
    return folder;
}

// The folder for the lock, or an empty string with why in `problems`. The user's
// runtime folder serves when it is theirs alone; one that is missing, set
// relative, not theirs or open to others (where another user could leave a
// file at the lock's name) is passed over for the program's folder in the
// user's cache, and that, where the user has no home folder for it, for
// their own folder in the system's temporary folder.
QString lockFolder(QList<UnguardedReason>& problems)
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.startsWith('/') && isPrivateFolder(runtime))
        return QFile::decodeName(runtime);

    UnguardedReason cacheProblem;
    const QString cache = cacheFolder(cacheProblem);
    if (!cache.isEmpty())
        return cache;
    UnguardedReason tempProblem;
    const QString temp = temporaryFolder(tempProblem);
    if (!temp.isEmpty())
        return temp;
    problems = { cacheProblem, tempProblem };
    return {};
}

// Removes from the lock's name whatever no copy of the program leaves there,
// before the lock file is opened: a folder, a link, a pipe (opening one waits
// for a writer), a socket or device, a file of another user or one this user
// cannot read and write. A regular file of this user is left for the lock to
// judge. False, with `problem` set, when such a thing cannot be removed.
bool clearLockName(const QString& path, UnguardedReason& problem)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info = {};
    if (::lstat(name.constData(), &info) != 0) {
        if (errno == ENOENT)
            return true;
        problem = UnguardedReason::of(
          Kind::LockNotLookedAt, QDir::toNativeSeparators(path), systemReason(errno));
        return false;
    }
    const mode_t readWrite = S_IRUSR | S_IWUSR;
    if (S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
        (info.st_mode & readWrite) == readWrite)
        return true;
    const bool removed =
      S_ISDIR(info.st_mode) ? QDir(path).removeRecursively() : ::unlink(name.constData()) == 0;
    if (!removed) {
        problem = UnguardedReason::of(Kind::InTheWayOfLock, QDir::toNativeSeparators(path));
        return false;
    }
    return true;
}

// Whether the process a lock file names is gone. Where the file system keeps
// no locks for the lock file, this is what tells a crashed copy's file.
bool holderIsGone(const QLockFile& lock)
{
    qint64 pid = 0;
    QString host;
    QString application;
    return lock.getLockInfo(&pid, &host, &application) && pid > 0 && ::kill(pid_t(pid), 0) != 0 &&
           errno == ESRCH;
}

#else

QString lockFolder(QList<UnguardedReason>& problems)
{
    // The user's own temporary folder, which other users cannot write to.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    if (folder.isEmpty())
        problems = { UnguardedReason::of(Kind::NoFolderFound) };
    return folder;
}

bool clearLockName(const QString&, UnguardedReason&)
{
    return true;
}

bool holderIsGone(const QLockFile&)
{
    return false;
}

#endif

} // namespace

namespace {

// Held until the program ends, when the lock file is removed.
std::unique_ptr<QLockFile>& heldLock()
{
    static std::unique_ptr<QLockFile> lock;
    return lock;
}

std::shared_future<SingleCopyClaim>& claimed()
{
    static std::shared_future<SingleCopyClaim> claim;
    return claim;
}

std::once_flag claiming;

} // namespace

void startClaimingSingleCopy()
{
    std::call_once(claiming, [] {
        claimed() =
          std::async(std::launch::async, [] {
              return Core::claimSingleCopy({ lockFolder, clearLockName, holderIsGone }, heldLock());
          }).share();
    });
}

SingleCopyClaim claimSingleCopy()
{
    startClaimingSingleCopy();
    return claimed().get();
}

bool isAnotherCopyRunning()
{
    return claimSingleCopy().state == SingleCopyClaim::State::AnotherCopyRunning;
}

} // namespace Platform
