// The DAT2 reader on any bytes: the index is read, every entry (of the first
// hundred) is found by name and read, and nothing may read out of bounds,
// hang or allocate more than the input allows.
#include "datarchive.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const DatArchive archive = DatArchive::fromBytes(bytes, QStringLiteral("fuzz.dat"));
    const qsizetype count = qMin<qsizetype>(archive.entryCount(), 100);
    for (qsizetype i = 0; i < count; ++i) {
        const DatEntry entry = archive.entry(i);
        if (const std::optional<DatEntry> found = archive.find(entry.name))
            archive.read(*found, qint64(1) << 20, nullptr);
    }
    archive.entriesStartingWith("maps\\");
    return 0;
}
