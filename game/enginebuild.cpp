/*
 * Works out which engine build a game folder runs, and reads a Windows DLL's version resource to
 * help decide. detectEngineBuild looks up ddraw.dll and the fallout2-ce names through the
 * case-insensitive resolver. A plain ddraw.dll is read up to a size cap and passed to
 * readDllVersion. That function walks the PE headers, the section table and the resource tree
 * through Image, checking every offset taken from the file before it is used. A truncated or
 * inconsistent image therefore gives nothing instead of an out-of-range read.
 */
#include "enginebuild.h"

#include "caseinsensitivepaths.h"
#include "untrustedfile.h"

#include <QFileInfo>
#include <QtEndian>

std::optional<int> EngineBuild::exactAreaCount() const
{
    // sfall takes any number of areas, so it has no exact count to demand.
    if (kind == Kind::Sfall)
        return std::nullopt;
    return fixedAreaCount;
}

QString EngineBuild::name() const
{
    switch (kind) {
        case Kind::Stock:
            return QStringLiteral("stock");
        case Kind::Sfall:
            return sfallVersion.isEmpty() ? QStringLiteral("sfall")
                                          : QStringLiteral("sfall %1").arg(sfallVersion);
        case Kind::CommunityEdition:
            return QStringLiteral("Community Edition");
    }
    return {};
}

namespace {

// Bounds-checked little-endian reads from a PE image.
struct Image
{
    const QByteArray& bytes;

    bool has(qint64 at, qint64 length) const
    {
        // Compares length with size minus at instead of forming at plus length, so large values
        // from the file cannot overflow the check.
        return at >= 0 && length >= 0 && at <= bytes.size() && length <= bytes.size() - at;
    }
    quint32 u32(qint64 at) const
    {
        // An out-of-range read gives 0 instead of failing.
        return has(at, 4) ? qFromLittleEndian<quint32>(bytes.constData() + at) : 0;
    }
    quint16 u16(qint64 at) const
    {
        return has(at, 2) ? qFromLittleEndian<quint16>(bytes.constData() + at) : 0;
    }
};

// The file offset of the first entry of a resource directory level, or -1.
// Level one is looked up by `id`; lower levels take their first entry.
qint64 resourceChild(const Image& image, qint64 root, qint64 directory, int id, bool* isDirectory)
{
    if (!image.has(directory, 16))
        return -1;
    // The directory header holds the counts of named and numbered entries at bytes 12 and 14. The
    // 4096 cap bounds the loop whatever those counts claim, and 8-byte entries follow the 16-byte
    // header.
    const int named = image.u16(directory + 12);
    const int ids = image.u16(directory + 14);
    const int total = qMin(named + ids, 4096);
    for (int i = 0; i < total; ++i) {
        const qint64 entry = directory + 16 + qint64(i) * 8;
        if (!image.has(entry, 8))
            return -1;
        const quint32 nameOrId = image.u32(entry);
        // With an id, entries with the high bit set (named ones) or another number are skipped;
        // with -1, the first entry is taken.
        if (id >= 0 && ((nameOrId & 0x80000000u) || int(nameOrId) != id))
            continue;
        const quint32 target = image.u32(entry + 4);
        *isDirectory = (target & 0x80000000u) != 0;
        // Tree offsets are relative to the resource root. The target's high bit says whether it is
        // another directory or a data entry.
        return root + (target & 0x7fffffffu);
    }
    return -1;
}

// The UTF-16 value of `key` in a version resource's string table.
QString versionString(const QByteArray& block, const QString& key)
{
    // Searched as UTF-16 with its terminating zero, two bytes per character: "InternalName" gives
    // a 26-byte needle.
    const QByteArray needle(reinterpret_cast<const char*>(key.utf16()), (key.size() + 1) * 2);
    const qsizetype at = block.indexOf(needle);
    if (at < 0)
        return {};
    qsizetype value = at + needle.size();
    value = (value + 3) & ~qsizetype(3); // values start on a 32-bit boundary
    QString text;
    // Stops at a zero character, at the block's end, or after 256 characters.
    for (qsizetype i = value; i + 1 < block.size() && text.size() < 256; i += 2) {
        const char16_t c = qFromLittleEndian<quint16>(block.constData() + i);
        if (c == 0)
            break;
        text.append(QChar(c));
    }
    return text;
}

} // namespace

std::optional<DllVersion> readDllVersion(const QByteArray& bytes)
{
    const Image image{ bytes };
    // The DOS header is 64 bytes, and the PE header's offset sits at 0x3c within it.
    if (!image.has(0, 64) || image.u16(0) != 0x5a4d) // "MZ"
        return std::nullopt;
    const qint64 pe = image.u32(0x3c);
    if (!image.has(pe, 24) || image.u32(pe) != 0x4550) // "PE\0\0"
        return std::nullopt;
    const int sections = image.u16(pe + 6);
    const int optionalSize = image.u16(pe + 20);
    const qint64 optional = pe + 24;
    const quint16 magic = image.u16(optional);
    // PE32 (0x10b) has 96 bytes of fields before its 8-byte data directories, and PE32+ (0x20b)
    // has 112. Directory 2 is the resource table.
    const qint64 directories = optional + (magic == 0x20b ? 112 : 96);
    if ((magic != 0x10b && magic != 0x20b) || !image.has(directories + 2 * 8, 8))
        return std::nullopt;
    const quint32 resourceRva = image.u32(directories + 2 * 8);
    if (resourceRva == 0)
        return std::nullopt;
    // Maps an RVA to a file offset through 40-byte section headers, looking at no more than 96 of
    // them. A section's extent is the larger of its virtual and raw sizes.
    auto fileOffset = [&](quint32 rva) -> qint64 {
        const qint64 table = optional + optionalSize;
        for (int i = 0; i < qMin(sections, 96); ++i) {
            const qint64 section = table + qint64(i) * 40;
            if (!image.has(section, 40))
                return -1;
            const quint32 virtualAddress = image.u32(section + 12);
            const quint32 size = qMax(image.u32(section + 8), image.u32(section + 16));
            if (rva >= virtualAddress && rva - virtualAddress < size)
                return qint64(image.u32(section + 20)) + (rva - virtualAddress);
        }
        return -1;
    };
    const qint64 root = fileOffset(resourceRva);
    if (root < 0)
        return std::nullopt;
    constexpr int versionType = 16; // RT_VERSION
    bool isDirectory = false;
    qint64 node = resourceChild(image, root, root, versionType, &isDirectory);
    // Below the type level come the name and language levels, and the first entry of each is
    // taken. For example, type 16 leads to its first name, then its first language, then the data
    // entry.
    for (int level = 0; level < 2 && node >= 0 && isDirectory; ++level)
        node = resourceChild(image, root, node, -1, &isDirectory);
    if (node < 0 || isDirectory || !image.has(node, 8))
        return std::nullopt;
    const qint64 data = fileOffset(image.u32(node));
    // The data entry holds the block's RVA and size, and the size is capped at 1 MiB.
    const qint64 size = qMin<qint64>(image.u32(node + 4), 1 << 20);
    if (data < 0 || !image.has(data, size))
        return std::nullopt;
    const QByteArray block = bytes.mid(data, size);

    DllVersion version;
    version.internalName = versionString(block, QStringLiteral("InternalName"));
    // VS_FIXEDFILEINFO starts with its signature; the file version follows.
    const char signature[] = { char(0xbd), char(0x04), char(0xef), char(0xfe) };
    const qsizetype fixed = block.indexOf(QByteArrayView(signature, 4));
    // The words 8 and 12 bytes past the signature hold the version's high and low halves. High
    // 0x00040005 with low 0x00000001 gives 4.5.0.1.
    if (fixed >= 0 && fixed + 16 <= block.size()) {
        const quint32 high = qFromLittleEndian<quint32>(block.constData() + fixed + 8);
        const quint32 low = qFromLittleEndian<quint32>(block.constData() + fixed + 12);
        version.fileVersion = QStringLiteral("%1.%2.%3.%4")
                                .arg(high >> 16)
                                .arg(high & 0xffff)
                                .arg(low >> 16)
                                .arg(low & 0xffff);
    } else {
        // Without the fixed info, the string table's FileVersion is used instead.
        version.fileVersion = versionString(block, QStringLiteral("FileVersion"));
    }
    return version;
}

EngineBuild detectEngineBuild(const QString& folder,
                              const CaseInsensitivePaths& paths,
                              std::optional<GameProblem>* note)
{
    // sfall's DLL takes a few megabytes.
    constexpr qint64 maxDllBytes = qint64(32) << 20;
    EngineBuild sfall;
    bool hasSfall = false;
    std::optional<GameProblem> unusable;
    const QString ddraw = paths.resolve(folder, u"ddraw.dll");
    if (!ddraw.isEmpty() && !QFileInfo(ddraw).isFile()) {
        // A pipe or a device of that name is no library Windows loads.
        unusable =
          GameProblem::of(GameProblem::Kind::DdrawNotPlainFile, QFileInfo(ddraw).fileName());
    } else if (!ddraw.isEmpty()) {
        const std::optional<QByteArray> image = UntrustedFile::read(ddraw, maxDllBytes, nullptr);
        const std::optional<DllVersion> version =
          image ? readDllVersion(*image) : std::optional<DllVersion>();
        // Another DLL of that name (a graphics wrapper) says so in its
        // resource; one without a readable resource is taken for sfall.
        if (!version || version->internalName.compare(u"sfall", Qt::CaseInsensitive) == 0) {
            hasSfall = true;
            sfall.kind = EngineBuild::Kind::Sfall;
            if (version)
                sfall.sfallVersion = version->fileVersion;
        }
    }
    // Any one of the three names marks the Community Edition. CE wins over sfall, with a note when
    // both are present.
    const bool hasCe = !paths.resolve(folder, u"fallout2-ce").isEmpty() ||
                       !paths.resolve(folder, u"fallout2-ce.exe").isEmpty() ||
                       !paths.resolve(folder, u"fallout2-ce.app").isEmpty();
    if (hasCe) {
        if (hasSfall && note) {
            *note = GameProblem::of(GameProblem::Kind::BothCeAndSfall);
        }
        return EngineBuild{ EngineBuild::Kind::CommunityEdition, {} };
    }
    if (hasSfall)
        return sfall;
    // Reached only when neither CE nor sfall was found, so the not-plain-file note is dropped
    // whenever CE is present.
    if (unusable && note)
        *note = unusable;
    return EngineBuild{};
}
