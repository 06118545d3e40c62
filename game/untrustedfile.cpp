/*
 * Reads files from a game folder and works out where paths really lead. read and readStart both
 * open through openPlain, which refuses anything but a plain file. They then pull bytes through
 * readUpTo, which counts what arrives instead of trusting the reported size. read asks for one
 * byte past its limit, so a longer file shows itself. realPath climbs a path until it finds an
 * existing part, resolves that part, and puts the missing names back; isInside compares the result
 * with the folder's resolved path.
 */
#include "untrustedfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace UntrustedFile {
namespace {

// Records `reason` only when the caller asked for one, and returns false so a caller can return
// this call directly.
bool fail(ReadFailure* error, const ReadFailure& reason)
{
    if (error)
        *error = reason;
    return false;
}

// Opens `path` for reading if it is a plain file. On Unix the check is made on
// the file opened, which is opened without waiting: a pipe would otherwise
// block the open until something writes to it.
bool openPlain(QFile& file, ReadFailure* error)
{
#ifdef Q_OS_UNIX
    // O_NONBLOCK keeps open from waiting on a pipe with no writer; O_CLOEXEC keeps the descriptor
    // out of any process started later.
    const int fd =
      ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fail(error, { ReadFailure::Kind::System, qt_error_string(errno), 0 });
    struct stat status;
    // The type is taken from the descriptor already open, so the check and the read see the same
    // file.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return fail(error, { ReadFailure::Kind::NotPlainFile, {}, 0 });
    }
    // On success QFile owns the descriptor and closes it; on failure it is still ours, hence the
    // close below.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(error, { ReadFailure::Kind::System, file.errorString(), 0 });
    }
    return true;
#else
    // Elsewhere the name is checked with QFileInfo before the file is opened.
    if (!QFileInfo(file.fileName()).isFile())
        return fail(error, { ReadFailure::Kind::NotPlainFile, {}, 0 });
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, { ReadFailure::Kind::System, file.errorString(), 0 });
    return true;
#endif
}

// Up to `limit` bytes, in pieces: the size the system reports is not trusted.
std::optional<QByteArray> readUpTo(QFile& file, qint64 limit, ReadFailure* error)
{
    QByteArray bytes;
    // The reported size only sizes the first allocation, and never beyond `limit`.
    bytes.reserve(qMin(file.size(), limit));
    // Each read asks for no more than what is left of `limit`, so `bytes` never grows past it.
    char piece[64 * 1024];
    while (bytes.size() < limit) {
        const qint64 got = file.read(piece, qMin<qint64>(sizeof piece, limit - bytes.size()));
        if (got < 0) {
            fail(error, { ReadFailure::Kind::System, file.errorString(), 0 });
            return std::nullopt;
        }
        if (got == 0)
            break;
        bytes.append(piece, got);
    }
    return bytes;
}

} // namespace

std::optional<QByteArray> read(const QString& path, qint64 maxBytes, ReadFailure* error)
{
    QFile file(path);
    if (!openPlain(file, error))
        return std::nullopt;
    // One byte past `maxBytes` is asked for: with maxBytes 10, eleven bytes read means the file is
    // longer, while ten or fewer come back whole.
    std::optional<QByteArray> bytes = readUpTo(file, maxBytes + 1, error);
    if (bytes && bytes->size() > maxBytes) {
        fail(error, { ReadFailure::Kind::TooLong, {}, maxBytes });
        return std::nullopt;
    }
    return bytes;
}

std::optional<QByteArray> readStart(const QString& path, qint64 count, ReadFailure* error)
{
    QFile file(path);
    if (!openPlain(file, error))
        return std::nullopt;
    std::optional<QByteArray> bytes = readUpTo(file, count, error);
    // A file longer than `count` is fine, since only `count` bytes are read; one that ends sooner
    // fails, e.g. asking for 4 bytes of a 3-byte file.
    if (bytes && bytes->size() < count) {
        fail(error, { ReadFailure::Kind::ShorterThanItWas, {}, 0 });
        return std::nullopt;
    }
    return bytes;
}

QString realPath(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists())
        return info.canonicalFilePath();
    // A link to nothing does not exist but is still a link, so it is caught here before the walk
    // up.
    if (info.isSymLink())
        return {}; // a link to nothing: where a write through it lands is not ours to know
    const QString name = info.fileName();
    const QString parent = info.absolutePath();
    // Ends the climb empty at names whose place depends on a folder that is not there, and at a
    // root whose parent is itself.
    if (name.isEmpty() || name == u"." || name == u".." || parent == info.absoluteFilePath())
        return {};
    // Climbs one folder per call until an existing one is found, e.g. /a/b/c with only /a existing
    // resolves /a, then appends b, then c.
    const QString realParent = realPath(parent);
    if (realParent.isEmpty())
        return {};
    // A resolved root may already end in a slash (`/`), so no second one is added.
    return realParent.endsWith(u'/') ? realParent + name : realParent + u'/' + name;
}

bool isInside(const QString& folder, const QString& path)
{
    // An empty root means the folder cannot be resolved, so nothing counts as inside it.
    const QString root = QFileInfo(folder).canonicalFilePath();
    const QString real = realPath(path);
    if (root.isEmpty() || real.isEmpty())
        return false;
#ifdef Q_OS_WIN
    constexpr Qt::CaseSensitivity caseRule = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity caseRule = Qt::CaseSensitive;
#endif
    if (real.compare(root, caseRule) == 0)
        return true;
    // The trailing slash keeps /game-old from counting as inside /game.
    const QString prefix = root.endsWith(u'/') ? root : root + u'/';
    return real.startsWith(prefix, caseRule);
}

} // namespace UntrustedFile
