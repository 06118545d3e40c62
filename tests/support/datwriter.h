#pragma once

#include <QByteArray>
#include <QList>
#include <QtEndian>
#include <algorithm>
#include <optional>
#include <zlib.h>

// Writes DAT2 archives for tests and benchmarks: the data of each entry, then
// the index (count and entries) and the 8-byte footer, little-endian. Any
// field can be made to lie, to build the damaged archives a modder's folder
// may hold.
class DatWriter
{
  public:
    struct Entry
    {
        QByteArray name;
        QByteArray data;
        bool compress = true;
        // Lies: a value written in place of the true one.
        std::optional<quint8> flag;
        std::optional<quint32> realSize;
        std::optional<quint32> packedSize;
        std::optional<quint32> offset;
        std::optional<QByteArray> stored; // bytes stored in place of the (packed) data
    };

    // Entries are written in the order added; sortIndex() sorts them the
    // way the engine expects, ignoring ASCII case.
    Entry& add(const QByteArray& name, const QByteArray& data, bool compress = true)
    {
        m_entries.append(Entry{ name, data, compress, {}, {}, {}, {}, {} });
        return m_entries.last();
    }
    void sortIndex()
    {
        std::stable_sort(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) {
            return a.name.toLower() < b.name.toLower();
        });
    }

    std::optional<quint32> treeSize;    // lie in the footer
    std::optional<quint32> archiveSize; // lie in the footer
    std::optional<quint32> fileCount;   // lie at the head of the index

    static QByteArray zlibCompress(const QByteArray& data)
    {
        uLongf length = compressBound(uLong(data.size()));
        QByteArray packed(qsizetype(length), Qt::Uninitialized);
        compress2(reinterpret_cast<Bytef*>(packed.data()),
                  &length,
                  reinterpret_cast<const Bytef*>(data.constData()),
                  uLong(data.size()),
                  6);
        packed.resize(qsizetype(length));
        return packed;
    }

    // `data` as a gzip file holds it: the Community Edition unpacks a loose
    // file that starts so.
    static QByteArray gzipCompress(const QByteArray& data)
    {
        z_stream stream{};
        deflateInit2(&stream, 6, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
        QByteArray out(qsizetype(deflateBound(&stream, uLong(data.size()))) + 32, '\0');
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
        stream.avail_in = uInt(data.size());
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = uInt(out.size());
        deflate(&stream, Z_FINISH);
        out.resize(qsizetype(stream.total_out));
        deflateEnd(&stream);
        return out;
    }

    static void appendU32(QByteArray& bytes, quint32 value)
    {
        char raw[4];
        qToLittleEndian(value, raw);
        bytes.append(raw, 4);
    }

    // One index entry as the engine reads it.
    static void appendIndexEntry(QByteArray& index,
                                 const QByteArray& name,
                                 quint8 flag,
                                 quint32 realSize,
                                 quint32 packedSize,
                                 quint32 offset)
    {
        appendU32(index, quint32(name.size()));
        index.append(name);
        index.append(char(flag));
        appendU32(index, realSize);
        appendU32(index, packedSize);
        appendU32(index, offset);
    }

    // The index and footer for data of `dataSize` bytes written before them.
    static void appendIndexAndFooter(QByteArray& archive,
                                     const QByteArray& entries,
                                     quint32 count,
                                     qint64 dataSize)
    {
        QByteArray index;
        appendU32(index, count);
        index.append(entries);
        archive.append(index);
        appendU32(archive, quint32(index.size()));
        appendU32(archive, quint32(dataSize + index.size() + 8));
    }

    QByteArray bytes() const
    {
        QByteArray data;
        QByteArray index;
        appendU32(index, fileCount.value_or(quint32(m_entries.size())));
        for (const Entry& entry : m_entries) {
            const QByteArray stored =
              entry.stored.value_or(entry.compress ? zlibCompress(entry.data) : entry.data);
            const quint32 offset = entry.offset.value_or(quint32(data.size()));
            data.append(stored);
            appendIndexEntry(index,
                             entry.name,
                             entry.flag.value_or(entry.compress ? 1 : 0),
                             entry.realSize.value_or(quint32(entry.data.size())),
                             entry.packedSize.value_or(quint32(stored.size())),
                             offset);
        }
        QByteArray archive = data + index;
        appendU32(archive, treeSize.value_or(quint32(index.size())));
        appendU32(archive, archiveSize.value_or(quint32(archive.size() + 4)));
        return archive;
    }

  private:
    QList<Entry> m_entries;
};
