/*
 * Reads a DAT archive, from a path or from bytes held in memory, whose index sits just before an
 * 8-byte footer at the end of the file. open and fromBytes both go through parse, which checks the
 * footer against the file and the index budgets, keeps the index bytes in m_index and records
 * where each entry starts in m_starts. Only after a successful parse does checkOrder replay the
 * engine's search to mark the names it misses and build m_sortedOrder. find and
 * entriesStartingWith search by rank through entryAtRank, and read and readStart fetch an entry's
 * stored bytes through readRange and inflate them with zlib. Failures are appended to m_problems
 * or returned through a GameProblem rather than thrown.
 */
#include "datarchive.h"

#include "caseinsensitivepaths.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <numeric>
#include <zlib.h>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Reads four bytes at p as an unsigned little-endian 32-bit value; the caller must make sure four
// bytes are there.
quint32 le32(const char* p)
{
    return qFromLittleEndian<quint32>(p);
}

// What openPlain found: an open regular file, something that exists but is not a regular file, or
// an open that failed.
enum class Opened
{
    Yes,
    NotPlain,
    Failed
};

// Opens `file` read-only if it is a plain file. The check is made on the
// file opened, and the open does not wait: a pipe would otherwise block it
// until something writes to the pipe, and a device never ends.
Opened openPlain(QFile& file)
{
#ifdef Q_OS_UNIX
    // O_NONBLOCK keeps the open from waiting on a FIFO that has no writer, and O_CLOEXEC keeps the
    // descriptor out of child processes.
    const int fd =
      ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Opened::Failed;
    struct stat status;
    // fstat looks at the descriptor actually opened, so nothing can be put in place of the file
    // between the check and the reads.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return Opened::NotPlain;
    }
    // On success the QFile owns fd and closes it through AutoCloseHandle; when the open fails it
    // does not, hence the explicit close.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Opened::Failed;
    }
    return Opened::Yes;
#else
    // Here the check and the open are two separate steps on the name.
    if (!QFileInfo(file.fileName()).isFile())
        return Opened::NotPlain;
    return file.open(QIODevice::ReadOnly) ? Opened::Yes : Opened::Failed;
#endif
}

} // namespace

// An archive is returned even when opening or parsing fails; it is then not open and m_problems
// says why. indexBytesLeft, when given, is a budget shared across readings and is reduced by each
// index that is accepted.
DatArchive DatArchive::open(const QString& path, const QString& displayName, qint64* indexBytesLeft)
{
    DatArchive archive;
    archive.m_path = path;
    archive.m_displayName = displayName;
    QFile file(path);
    switch (openPlain(file)) {
        case Opened::Yes:
            break;
        case Opened::NotPlain:
            archive.m_problems.append(
              GameProblem::of(GameProblem::Kind::NotPlainFile, displayName));
            return archive;
        case Opened::Failed:
            archive.m_problems.append(GameProblem::unreadable(
              displayName, { UntrustedFile::ReadFailure::Kind::System, file.errorString(), 0 }));
            return archive;
    }
    // checkOrder needs m_starts, which only a successful parse fills.
    archive.m_open = archive.parse(file, file.size(), indexBytesLeft);
    if (archive.m_open)
        archive.checkOrder();
    return archive;
}

// m_memory keeps the bytes; the QBuffer reads from it, and readRange later slices it because
// m_path stays empty. No index budget applies here.
DatArchive DatArchive::fromBytes(const QByteArray& bytes, const QString& displayName)
{
    DatArchive archive;
    archive.m_memory = bytes;
    archive.m_displayName = displayName;
    QBuffer buffer(&archive.m_memory);
    buffer.open(QIODevice::ReadOnly);
    archive.m_open = archive.parse(buffer, bytes.size(), nullptr);
    if (archive.m_open)
        archive.checkOrder();
    return archive;
}

// The last 8 bytes hold the tree size and the archive size. The tree size covers a 4-byte entry
// count and the entries, each a 4-byte name length, the name, then 13 bytes: a compression flag
// byte and three 32-bit fields (real size, packed size, offset). Any failure appends a problem and
// returns false.
bool DatArchive::parse(QIODevice& device, qint64 fileSize, qint64* indexBytesLeft)
{
    m_fileSize = fileSize;
    const QString& name = m_displayName;
    using Kind = GameProblem::Kind;
    auto problem = [&](Kind kind, qint64 number, qint64 total = 0, qint64 limit = 0) {
        GameProblem problem = GameProblem::of(kind, name);
        problem.number = number;
        problem.total = total;
        problem.limit = limit;
        m_problems.append(problem);
    };
    auto unreadable = [&] {
        m_problems.append(GameProblem::unreadable(
          name, { UntrustedFile::ReadFailure::Kind::System, device.errorString(), 0 }));
    };
    // Twelve bytes is the least there can be: the 8-byte footer plus the 4-byte count.
    if (fileSize < 12) {
        problem(Kind::ArchiveTooShort, fileSize);
        return false;
    }
    char footer[8];
    if (!device.seek(fileSize - 8) || device.read(footer, 8) != 8) {
        unreadable();
        return false;
    }
    // Entry offsets count from m_dataStart. The archive size is not checked here; read() checks
    // the positions derived from it. For example, a 1000-byte file with an archive size of 1000
    // puts offset 0 at byte 0.
    const qint64 treeSize = le32(footer);
    const qint64 archiveSize = le32(footer + 4);
    m_dataStart = fileSize - archiveSize;
    // The index needs 4 bytes for its count and must end before the footer. For a 100-byte file,
    // the tree size may be 4 to 92.
    if (treeSize > fileSize - 8 || treeSize < 4) {
        problem(Kind::ArchiveIndexPastStart, treeSize, fileSize - 8);
        return false;
    }
    if (treeSize > maxIndexBytes) {
        // Most likely a damaged footer; the game may still read such an
        // index, so the sentence does not say it cannot.
        problem(Kind::ArchiveIndexTooLarge, treeSize, 0, maxIndexBytes);
        return false;
    }
    // The problem reports what is left of the budget and the limit for each reading.
    if (indexBytesLeft && treeSize > *indexBytesLeft) {
        problem(Kind::ArchiveIndexOverBudget, treeSize, *indexBytesLeft, maxIndexBytesPerReading);
        return false;
    }
    const qint64 indexStart = fileSize - 8 - treeSize;
    if (!device.seek(indexStart)) {
        unreadable();
        return false;
    }
    // The engine reads entries on until it has them all, into the footer and
    // then to the end of the file; so may the reader, but no further.
    m_index = device.read(fileSize - indexStart);
    const QByteArray& index = m_index;
    if (index.size() != fileSize - indexStart) {
        unreadable();
        return false;
    }
    const qint64 count = le32(index.constData());
    const char* const bytes = index.constData();
    const qint64 size = index.size();
    // Each entry takes at least 17 bytes, so the index bounds the count; an
    // index that claims more runs out before the array does.
    m_starts.resize(qMin<qint64>(count, (size - 4) / 17));
    quint32* const starts = m_starts.data();
    // The order the engine's search needs is checked on the way, each name
    // against the one before.
    QByteArrayView previous;
    bool sorted = true;
    qint64 at = 4;
    for (qint64 i = 0; i < count; ++i) {
        const qint64 start = at;
        qint64 nameLength = 0;
        if (size - at >= 4) {
            nameLength = le32(bytes + at);
            at += 4;
        }
        // at == start means fewer than four bytes were left for the length; the rest requires the
        // name and its 13 field bytes to fit. The comparisons subtract, so a huge length cannot
        // overflow. The problem records the claimed count and how many entries were read.
        if (at == start || nameLength > size - at || size - at - nameLength < 13) {
            problem(Kind::ArchiveIndexCutShort, count, i);
            m_starts.clear();
            return false;
        }
        const QByteArrayView entryName(bytes + at, nameLength);
        // After the first pair found out of order, no more comparisons are made; names that are
        // equal ignoring case count as in order.
        if (sorted)
            sorted = compareIgnoringAsciiCase(previous, entryName) <= 0;
        previous = entryName;
        // Offset of the entry's length field within m_index; nameAt and entry read from it.
        starts[i] = quint32(start);
        at += nameLength + 13;
    }
    m_sorted = sorted;
    // Only an accepted index is charged to the budget.
    if (indexBytesLeft)
        *indexBytesLeft -= treeSize;
    return true;
}

// Requires i < m_starts.size().
QByteArrayView DatArchive::nameAt(qsizetype i) const
{
    const char* at = m_index.constData() + m_starts[i];
    return QByteArrayView(at + 4, le32(at));
}

DatEntry DatArchive::entry(qsizetype i) const
{
    DatEntry entry;
    entry.name = nameAt(i);
    // The 13 field bytes follow the name directly.
    const char* fields = entry.name.data() + entry.name.size();
    entry.compressed = fields[0] == 1;
    entry.realSize = le32(fields + 1);
    entry.packedSize = le32(fields + 5);
    entry.offset = le32(fields + 9);
    // True when checkOrder marked nothing, so m_missed is empty, or when this entry was not
    // marked.
    entry.engineFinds = m_missed.isEmpty() || !m_missed.testBit(i);
    return entry;
}

void DatArchive::checkOrder()
{
    if (m_sorted)
        return;
    const qsizetype count = m_starts.size();
    // Entry indexes in name order ignoring case, with ties kept in index order. For example, the
    // stored names "b", "A", "a" give 1, 2, 0.
    m_sortedOrder.resize(count);
    std::iota(m_sortedOrder.begin(), m_sortedOrder.end(), quint32(0));
    // In place, with no buffer as a stable sort would take: of names that
    // differ in case only, the first in the index comes first.
    std::sort(m_sortedOrder.begin(), m_sortedOrder.end(), [&](quint32 a, quint32 b) {
        const int order = compareIgnoringAsciiCase(nameAt(a), nameAt(b));
        return order < 0 || (order == 0 && a < b);
    });
    // The engine finds a name with bsearch over the index as stored; walk
    // the same halving for every name and mark those it misses.
    m_missed.resize(count);
    constexpr qsizetype named = 5;
    QStringList names;
    // Each probe halves [low, high) over the stored order. For example, with the stored names "b",
    // "a", "c", looking for "b" tries "a" (low becomes 2), then "c" (high becomes 2), so the
    // search misses and "b" is marked.
    for (qsizetype wanted = 0; wanted < count; ++wanted) {
        const QByteArrayView name = nameAt(wanted);
        qsizetype low = 0;
        qsizetype high = count;
        bool found = false;
        while (low < high) {
            const qsizetype middle = (low + high) / 2;
            const int order = compareIgnoringAsciiCase(name, nameAt(middle));
            if (order < 0) {
                high = middle;
            } else if (order > 0) {
                low = middle + 1;
            } else {
                found = true;
                break;
            }
        }
        if (found)
            continue;
        m_missed.setBit(wanted);
        // The problem names only the first five missed entries; m_missedCount counts all of them.
        if (++m_missedCount <= named)
            names.append(QString::fromLatin1(name));
    }
    if (m_missedCount == 0) {
        // Emptied so that entry() reports every name as found.
        m_missed.clear();
        return;
    }
    GameProblem problem = GameProblem::of(GameProblem::Kind::ArchiveUnsorted, m_displayName);
    problem.number = m_missedCount;
    problem.names = names;
    m_problems.append(problem);
}

// The unmarked names are skipped and the rest come in index order; the result is empty when
// nothing was marked.
QList<QByteArray> DatArchive::unreachableNames() const
{
    QList<QByteArray> names;
    names.reserve(m_missedCount);
    for (qsizetype i = 0; i < m_missed.size(); ++i) {
        if (m_missed.testBit(i))
            names.append(nameAt(i).toByteArray());
    }
    return names;
}

// Binary search over ranks as entryAtRank maps them. It returns the first rank whose name is not
// less than `name` ignoring case, or m_starts.size() when every name is less.
qsizetype DatArchive::lowerBound(QByteArrayView name) const
{
    qsizetype low = 0;
    qsizetype high = m_starts.size();
    while (low < high) {
        const qsizetype middle = low + (high - low) / 2;
        if (compareIgnoringAsciiCase(nameAt(entryAtRank(middle)), name) < 0)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

std::optional<DatEntry> DatArchive::find(QByteArrayView name) const
{
    // Among names that differ only in case, the lowest rank is taken.
    const qsizetype rank = lowerBound(name);
    if (rank < m_starts.size() && compareIgnoringAsciiCase(nameAt(entryAtRank(rank)), name) == 0)
        return entry(entryAtRank(rank));
    return std::nullopt;
}

QList<DatEntry> DatArchive::entriesStartingWith(QByteArrayView prefix) const
{
    QList<DatEntry> found;
    // Matching names run on from the lower bound of the prefix; the loop stops at the first name
    // that does not start with it.
    for (qsizetype rank = lowerBound(prefix); rank < m_starts.size(); ++rank) {
        const qsizetype i = entryAtRank(rank);
        const QByteArrayView name = nameAt(i);
        if (name.size() < prefix.size() ||
            compareIgnoringAsciiCase(name.first(prefix.size()), prefix) != 0)
            break;
        found.append(entry(i));
    }
    return found;
}

std::optional<QByteArray> DatArchive::readRange(qint64 at, qint64 length) const
{
    // Bounds are checked by subtraction against m_fileSize, so at + length cannot overflow.
    if (at < 0 || length < 0 || at > m_fileSize || length > m_fileSize - at)
        return std::nullopt;
    // The copy keeps the OpenFile alive through this read even if keepFileOpen(false) drops
    // m_openFile; the mutex keeps the seek and the read on the shared QFile together. The file is
    // opened on first use.
    if (const std::shared_ptr<OpenFile> held = m_openFile) {
        const QMutexLocker lock(&held->mutex);
        if (!held->file.isOpen() && openPlain(held->file) != Opened::Yes)
            return std::nullopt;
        if (!held->file.seek(at))
            return std::nullopt;
        QByteArray bytes = held->file.read(length);
        if (bytes.size() != length)
            return std::nullopt;
        return bytes;
    }
    if (!m_path.isEmpty()) {
        // Opened again for each read: what is there now must still be a
        // plain file.
        QFile file(m_path);
        if (openPlain(file) != Opened::Yes || !file.seek(at))
            return std::nullopt;
        QByteArray bytes = file.read(length);
        if (bytes.size() != length)
            return std::nullopt;
        return bytes;
    }
    // The bounds were already checked against m_fileSize, which is the size of m_memory here.
    return m_memory.mid(at, length);
}

// Decodes only the first count bytes of an entry, for callers that need just its start.
std::optional<QByteArray> DatArchive::readStart(const DatEntry& entry, qint64 count) const
{
    if (count < 0 || entry.realSize < count)
        return std::nullopt;
    const qint64 at = m_dataStart + entry.offset;
    if (!entry.compressed)
        return readRange(at, count);
    // A few kilobytes of the stream give a header's bytes; the whole entry
    // when they do not.
    for (const qint64 packed : { qMin<qint64>(entry.packedSize, 4096), qint64(entry.packedSize) }) {
        const std::optional<QByteArray> bytes = readRange(at, packed);
        if (!bytes)
            return std::nullopt;
        QByteArray out(count, Qt::Uninitialized);
        z_stream stream{};
        if (inflateInit(&stream) != Z_OK)
            return std::nullopt;
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes->constData()));
        stream.avail_in = uInt(bytes->size());
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = uInt(out.size());
        // out holds exactly count bytes, so inflate stops there; its return code is not used, only
        // the number of bytes produced.
        inflate(&stream, Z_SYNC_FLUSH);
        const qint64 produced = qint64(stream.total_out);
        inflateEnd(&stream);
        if (produced == count)
            return out;
        if (packed == entry.packedSize)
            break;
    }
    return std::nullopt;
}

// Only an archive read from a path keeps a file, and readRange opens it on first use. Resetting
// drops this archive's reference, while a read in progress keeps its own.
void DatArchive::keepFileOpen(bool keep) const
{
    if (!keep) {
        m_openFile.reset();
    } else if (!m_path.isEmpty() && !m_openFile) {
        m_openFile = std::make_shared<OpenFile>();
        m_openFile->file.setFileName(m_path);
    }
}

// On failure nothing is returned and, when problem is given, it names the entry, the archive and
// the numbers involved.
std::optional<QByteArray> DatArchive::read(const DatEntry& entry,
                                           qint64 maxBytes,
                                           GameProblem* problem) const
{
    using Kind = GameProblem::Kind;
    auto fail = [&](Kind kind, qint64 number = 0, qint64 total = 0, qint64 limit = 0, qint64 at = 0)
      -> std::optional<QByteArray> {
        if (problem) {
            *problem = GameProblem::of(kind, QString::fromLatin1(entry.name));
            problem->archive = m_displayName;
            problem->number = number;
            problem->total = total;
            problem->limit = limit;
            problem->at = at;
        }
        return std::nullopt;
    };
    // The size is checked before out is allocated at realSize.
    const qint64 limit = qMin(maxBytes, maxEntryBytes);
    if (entry.realSize > limit)
        return fail(Kind::EntryTooLarge, entry.realSize, 0, limit);
    const qint64 at = m_dataStart + entry.offset;
    const qint64 stored = entry.compressed ? entry.packedSize : entry.realSize;
    // at can be negative when the footer's archive size exceeds the file.
    if (at < 0 || at > m_fileSize || stored > m_fileSize - at) {
        return fail(Kind::EntryPastEnd, stored, m_fileSize, 0, at);
    }
    const std::optional<QByteArray> bytes = readRange(at, stored);
    if (!bytes)
        return fail(Kind::EntryUnreadable);
    if (!entry.compressed)
        return bytes;

    QByteArray out(entry.realSize, Qt::Uninitialized);
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return fail(Kind::InflateNotStarted);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes->constData()));
    stream.avail_in = uInt(bytes->size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    const int result = inflate(&stream, Z_FINISH);
    const qint64 produced = qint64(stream.total_out);
    inflateEnd(&stream);
    // The engine stops after RealSize bytes, whatever follows in the stream.
    if (produced == out.size() && (result == Z_STREAM_END || result == Z_BUF_ERROR))
        return out;
    if (result == Z_DATA_ERROR || result == Z_NEED_DICT || result == Z_MEM_ERROR)
        return fail(Kind::EntryDamaged);
    // The stream ended short of realSize; both counts go into the problem.
    if (result == Z_STREAM_END)
        return fail(Kind::EntryWrongSize, produced, entry.realSize);
    // The input ran out before the stream ended.
    return fail(Kind::EntryEndsEarly, 0, entry.realSize);
}
