#pragma once

#include "gameproblem.h"

#include <QBitArray>
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QIODevice;

// One file in a DAT2 archive's index, decoded from the index when asked for.
struct DatEntry
{
    // As stored: `\`-separated, any letter case. It points into the
    // archive's index and is valid as long as the archive (or a copy) lives.
    QByteArrayView name;
    bool compressed = false;
    quint32 realSize = 0;
    quint32 packedSize = 0;
    quint32 offset = 0;      // from the archive's data start
    bool engineFinds = true; // false where the index is out of order and the
                             // engine's binary search misses the name
};

// A DAT2 archive, read as the engine reads it: the footer (TreeSize,
// ArchiveSize) in the last 8 bytes, the index at FileSize - 8 - TreeSize,
// little-endian integers, and entries either stored or zlib streams.
//
// What a damaged archive costs is bounded whatever its index claims: the
// index read is at most maxIndexBytes, and an entry's bytes at most the
// caller's limit and maxEntryBytes, never more than the file holds. Held in
// memory, an index costs its own bytes and at most 8 more for each entry,
// which takes at least 17 (where each entry starts; for an index out of
// order also its case-insensitive order and a bit for each entry the
// engine misses): less than 1.5 times the index, 23.2 MiB for one at
// maxIndexBytes. Each fault becomes one sentence that names the archive by
// its display name. Only a plain file is opened, read-only and without
// waiting on a pipe.
class DatArchive
{
  public:
    // The most one entry may inflate to, whatever it declares.
    static constexpr qint64 maxEntryBytes = qint64(256) << 20;
    // The largest index (TreeSize) read from one archive; the game's own
    // archives need a few megabytes.
    static constexpr qint64 maxIndexBytes = qint64(16) << 20;
    // The most the indexes of all archives of one reading of the game take
    // together (see `indexBytesLeft`): four at maxIndexBytes, less than
    // 96 MiB held in memory.
    static constexpr qint64 maxIndexBytesPerReading = qint64(64) << 20;

    // Reads the footer and index of the file at `path`; `displayName` is
    // how sentences name it (for instance its path in the game folder).
    // With `indexBytesLeft`, an archive whose index is larger than what is
    // left is skipped with a sentence, and an opened archive's index is
    // taken from it: the archives of one reading share one budget.
    static DatArchive open(const QString& path,
                           const QString& displayName,
                           qint64* indexBytesLeft = nullptr);
    // The same for an archive held in memory.
    static DatArchive fromBytes(const QByteArray& bytes, const QString& displayName);

    // Whether the footer and index were read. The engine rejects an archive
    // whose footer or index cannot be read, silently.
    bool isOpen() const { return m_open; }
    // Why the archive could not be opened, or what in its index will go
    // wrong in the game (entries the engine cannot find).
    const QList<GameProblem>& problems() const { return m_problems; }
    const QString& displayName() const { return m_displayName; }

    // The entries in the index's own order.
    qsizetype entryCount() const { return m_starts.size(); }
    DatEntry entry(qsizetype i) const;
    // The entry whose name equals `name` ignoring ASCII case (`\`
    // separators; a name written with `/` matches nothing, as in the game).
    // Of names that differ in case only, the first in the index.
    std::optional<DatEntry> find(QByteArrayView name) const;
    // The entries whose names start with `prefix` ignoring ASCII case, in
    // case-insensitive order.
    QList<DatEntry> entriesStartingWith(QByteArrayView prefix) const;

    // The entry's bytes, at most `maxBytes` of them, or nothing and a
    // problem when the entry is damaged or too large.
    std::optional<QByteArray> read(const DatEntry& entry,
                                   qint64 maxBytes,
                                   GameProblem* problem) const;
    // The entry's first `count` bytes (a map file's header), reading and
    // inflating no more than that needs; nothing when the entry is shorter
    // or damaged.
    std::optional<QByteArray> readStart(const DatEntry& entry, qint64 count) const;

    // While true, reads share one open file instead of opening the archive
    // each time; false closes it. Not to be changed while another thread
    // reads from the archive.
    void keepFileOpen(bool keep) const;

    // Names the engine's binary search cannot find because the index is not
    // in case-insensitive order (empty for a sorted index), in index order.
    QList<QByteArray> unreachableNames() const;

  private:
    bool parse(QIODevice& device, qint64 fileSize, qint64* indexBytesLeft);
    void checkOrder();
    QByteArrayView nameAt(qsizetype i) const;
    // The entry at `rank` in case-insensitive order.
    qsizetype entryAtRank(qsizetype rank) const
    {
        return m_sortedOrder.isEmpty() ? rank : qsizetype(m_sortedOrder[rank]);
    }
    // The first rank whose name is not below `name` ignoring case.
    qsizetype lowerBound(QByteArrayView name) const;
    std::optional<QByteArray> readRange(qint64 at, qint64 length) const;

    QString m_path;
    QByteArray m_memory; // set for an archive held in memory
    QString m_displayName;
    qint64 m_fileSize = 0;
    qint64 m_dataStart = 0; // FileSize - ArchiveSize; may lie
    bool m_open = false;
    // The index as read, and where in it each entry starts (its NameLength):
    // the entries are decoded from these bytes when asked for.
    QByteArray m_index;
    QList<quint32> m_starts;
    bool m_sorted = true; // the index is in case-insensitive order
    // Entry numbers in case-insensitive order; empty when the index itself
    // is in that order, as the engine needs it.
    QList<quint32> m_sortedOrder;
    // A bit for each entry, set where the engine's search misses it; empty
    // when it misses none.
    QBitArray m_missed;
    qsizetype m_missedCount = 0;
    QList<GameProblem> m_problems;
    // The file reads share while keepFileOpen is set; opened at the first read.
    struct OpenFile
    {
        QMutex mutex;
        QFile file;
    };
    mutable std::shared_ptr<OpenFile> m_openFile;
};
