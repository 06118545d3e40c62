#include "filechain.h"

#include "caseinsensitivepaths.h"
#include "untrustedfile.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <zlib.h>

namespace {

// How the engine compares two folder settings: the text, any separator, any case.
QString folderKey(const QString& configured)
{
    QString key = asciiLower(withSlashes(configured));
    while (key.endsWith(u'/'))
        key.chop(1);
    return key;
}

QByteArray archiveName(QStringView logicalName)
{
    QString name = logicalName.toString();
    name.replace(u'/', u'\\');
    return name.toLatin1();
}

// The longest mods\mods_order.txt read: a line for each of thousands of mods
// takes a fraction of it.
constexpr qint64 maxModsOrderBytes = qint64(1) << 20;

enum class Gunzipped
{
    Yes,
    TooLong,
    Damaged
};

// What a gzip file unpacks to, at most `maxBytes` of it.
std::optional<QByteArray> gunzip(const QByteArray& packed, qint64 maxBytes, Gunzipped* outcome)
{
    *outcome = Gunzipped::Damaged;
    z_stream stream{};
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
    stream.avail_in = uInt(packed.size());
    QByteArray out;
    char chunk[64 * 1024];
    int result = Z_OK;
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        result = inflate(&stream, Z_NO_FLUSH);
        out.append(chunk, qsizetype(sizeof chunk - stream.avail_out));
        if (out.size() > maxBytes) {
            inflateEnd(&stream);
            *outcome = Gunzipped::TooLong;
            return std::nullopt;
        }
    }
    inflateEnd(&stream);
    if (result != Z_STREAM_END)
        return std::nullopt;
    *outcome = Gunzipped::Yes;
    return out;
}

class ChainBuilder
{
  public:
    ChainBuilder(const QString& folder,
                 const CaseInsensitivePaths& paths,
                 QList<GameProblem>* problems)
      : m_folder(folder)
      , m_paths(paths)
      , m_problems(problems)
    {
    }

    // Adds the archive or folder `configured` names, if it is there.
    // `required` archives (master.dat, critter.dat) get a sentence when
    // they are missing or are folders.
    void add(const QString& configured, const QString& role, bool required = false)
    {
        bool brokenLink = false;
        const QString path = m_paths.resolve(m_folder, configured, &brokenLink);
        const QString shown = withSlashes(configured);
        if (brokenLink) {
            note(GameProblem::of(GameProblem::Kind::LinkToNothing, shown));
            return;
        }
        if (path.isEmpty()) {
            if (required) {
                note(GameProblem::of(GameProblem::Kind::ArchiveMissing, shown));
            }
            return;
        }
        const QFileInfo info(path);
        ChainSource source;
        source.path = path;
        source.displayName = shown;
        source.role = role;
        if (info.isDir()) {
            if (required) {
                note(GameProblem::of(GameProblem::Kind::ArchiveIsFolder, shown));
            }
            m_sources.append(source);
            return;
        }
        if (!info.isFile()) {
            note(GameProblem::of(GameProblem::Kind::NeitherFileNorFolder, shown));
            return;
        }
        auto archive =
          std::make_shared<DatArchive>(DatArchive::open(path, shown, &m_indexBytesLeft));
        if (m_problems)
            m_problems->append(archive->problems());
        if (!archive->isOpen())
            return; // the engine takes the name for a folder, which is not there
        source.kind = ChainSource::Kind::Archive;
        source.archive = std::move(archive);
        m_sources.append(source);
    }

    // Adds a loose folder even when it is not there yet: the engine makes it.
    void addFolder(const QString& configured, const QString& role)
    {
        const QString path = m_paths.resolve(m_folder, configured);
        if (!path.isEmpty()) {
            add(configured, role);
            return;
        }
        ChainSource source;
        const QString slashed = withSlashes(configured);
        source.path = QDir::isAbsolutePath(slashed) ? QDir::cleanPath(slashed)
                                                    : QDir::cleanPath(m_folder + u'/' + slashed);
        source.displayName = slashed;
        source.role = role;
        source.exists = false;
        m_sources.append(source);
    }

    void addGameFolder()
    {
        ChainSource source;
        source.path = m_folder;
        source.displayName = QStringLiteral(".");
        source.role = QStringLiteral("game folder");
        m_sources.append(source);
    }

    void note(const GameProblem& problem)
    {
        if (m_problems)
            m_problems->append(problem);
    }

    QList<ChainSource> take() { return std::move(m_sources); }

  private:
    QString m_folder;
    const CaseInsensitivePaths& m_paths;
    QList<GameProblem>* m_problems;
    QList<ChainSource> m_sources;
    // What the indexes of the archives still to be opened may take, shared
    // by all archives of this reading in the order the engine searches them.
    qint64 m_indexBytesLeft = DatArchive::maxIndexBytesPerReading;
};

// sfall's mods\mods_order.txt entries, the one that wins first. `builder`
// is told when the order file is there but cannot be read.
QStringList modsInOrder(const QString& folder,
                        const GameSettings& settings,
                        const CaseInsensitivePaths& paths,
                        ChainBuilder& builder)
{
    const QString modsFolder = paths.resolve(folder, u"mods");
    if (modsFolder.isEmpty())
        return {};
    QStringList entries;
    const QString orderPath = paths.resolve(modsFolder, u"mods_order.txt");
    if (orderPath.isEmpty()) {
        // sfall would write a list of mods\*.dat sorted by name and read it
        // back, keeping one of names that differ in case only; its lookup
        // opens the first of them in the folder's order, which is the one
        // the stable sort keeps first.
        for (const QString& name : paths.entries(modsFolder)) {
            if (name.endsWith(u".dat", Qt::CaseInsensitive) &&
                QFileInfo(modsFolder + u'/' + name).isFile())
                entries.append(name);
        }
        std::stable_sort(entries.begin(), entries.end(), [](const QString& a, const QString& b) {
            return compareIgnoringAsciiCase(a, b) < 0;
        });
        entries.erase(std::unique(entries.begin(),
                                  entries.end(),
                                  [](const QString& a, const QString& b) {
                                      return compareIgnoringAsciiCase(a, b) == 0;
                                  }),
                      entries.end());
    } else {
        UntrustedFile::ReadFailure error;
        const std::optional<QByteArray> text =
          UntrustedFile::read(orderPath, maxModsOrderBytes, &error);
        if (!text) {
            GameProblem problem = GameProblem::of(GameProblem::Kind::ModsOrderUnreadable,
                                                  QDir(folder).relativeFilePath(orderPath));
            problem.read = error;
            builder.note(problem);
            return {};
        }
        for (QByteArray line : text->split('\n')) {
            const qsizetype comment = line.indexOf(';');
            if (comment >= 0)
                line.truncate(comment);
            const qsizetype hash = line.indexOf('#');
            if (hash >= 0)
                line.truncate(hash);
            const QString entry = withSlashes(QString::fromLocal8Bit(line.trimmed()));
            if (entry.isEmpty() || entry.contains(u':') || entry.contains(u"../") ||
                paths.resolve(modsFolder, entry).isEmpty())
                continue;
            const QString key = asciiLower(entry);
            entries.erase(std::remove_if(entries.begin(),
                                         entries.end(),
                                         [&](const QString& e) { return asciiLower(e) == key; }),
                          entries.end());
            entries.append(entry);
        }
    }
    QStringList winningFirst;
    for (auto it = entries.crbegin(); it != entries.crend(); ++it) {
        const QString path = QStringLiteral("mods/") + *it;
        if (folderKey(path) == folderKey(settings.masterPatches))
            continue;
        winningFirst.append(path);
    }
    return winningFirst;
}

// The numbers whose patch archive (`formatPatchName(patchTemplate, n)`) has
// an entry in the game folder, found from the folder's listing instead of a
// lookup for each of the up to 1000 numbers the engine probes. Nothing when
// the template names no number or another folder: then each is looked up.
std::optional<QSet<int>> patchNumbersPresent(const QString& gameFolder,
                                             const QString& patchTemplate,
                                             const CaseInsensitivePaths& paths)
{
    if (formatPatchName(patchTemplate, 0) == formatPatchName(patchTemplate, 1) ||
        patchTemplate.contains(u'/') || patchTemplate.contains(u'\\') ||
        QDir::isAbsolutePath(patchTemplate))
        return std::nullopt;
    constexpr int largest = 9999; // above every number any build probes
    QSet<int> present;
    for (const QString& name : paths.entries(gameFolder)) {
        // The number, written out, is part of a run of digits in the name:
        // try each piece of each run and keep those that give the name back.
        for (qsizetype begin = 0; begin < name.size(); ++begin) {
            int value = 0;
            for (qsizetype end = begin; end < name.size() && end - begin < 4; ++end) {
                if (name[end] < u'0' || name[end] > u'9')
                    break;
                value = value * 10 + (name[end].unicode() - u'0');
                if (value <= largest && !present.contains(value) &&
                    asciiLower(formatPatchName(patchTemplate, value)) == asciiLower(name))
                    present.insert(value);
            }
        }
    }
    return present;
}

} // namespace

FileChain FileChain::build(const QString& gameFolder,
                           const EngineBuild& build,
                           const GameSettings& settings,
                           std::shared_ptr<const CaseInsensitivePaths> paths,
                           QList<GameProblem>* problems)
{
    FileChain chain;
    chain.m_gameFolder = gameFolder;
    chain.m_paths = paths;
    chain.m_gunzipsLooseFiles = build.kind == EngineBuild::Kind::CommunityEdition;
    ChainBuilder builder(gameFolder, *paths, problems);
    const bool patchesDiffer =
      folderKey(settings.masterPatches) != folderKey(settings.critterPatches);

    if (build.kind == EngineBuild::Kind::Sfall) {
        builder.addFolder(settings.masterPatches, QStringLiteral("master_patches"));
        if (patchesDiffer)
            builder.addFolder(settings.critterPatches, QStringLiteral("critter_patches"));
        for (const QString& mod : modsInOrder(gameFolder, settings, *paths, builder))
            builder.add(mod, QStringLiteral("mod"));
        for (qsizetype i = settings.extraPatches.size() - 1; i >= 0; --i) {
            if (!settings.extraPatches[i].isEmpty())
                builder.add(settings.extraPatches[i], QStringLiteral("extra patch"));
        }
        const auto present = patchNumbersPresent(gameFolder, settings.patchTemplate, *paths);
        for (int i = settings.numberPatchLoop - 1; i >= 0; --i) {
            if (!present || present->contains(i))
                builder.add(formatPatchName(settings.patchTemplate, i), QStringLiteral("patch"));
        }
        if (!paths->resolve(gameFolder, u"sfall.dat").isEmpty()) {
            builder.add(QStringLiteral("sfall.dat"), QStringLiteral("sfall.dat"));
        } else {
            for (const QString& name : paths->entries(gameFolder)) {
                const QString lowered = asciiLower(name);
                if (lowered.size() == 12 && lowered.startsWith(u"sfall_") &&
                    lowered.endsWith(u".dat")) {
                    builder.add(name, QStringLiteral("sfall.dat"));
                    break;
                }
            }
        }
        if (settings.hiResMode) {
            builder.add(QStringLiteral("f2_res_patches"), QStringLiteral("f2_res_patches"));
            builder.add(QStringLiteral("f2_res.dat"), QStringLiteral("f2_res.dat"));
        }
        builder.add(settings.critterDat, QStringLiteral("critter_dat"), true);
        builder.add(settings.masterDat, QStringLiteral("master_dat"), true);
    } else {
        const bool ce = build.kind == EngineBuild::Kind::CommunityEdition;
        // The stock game reads f2_res.dat only through the hi-res patch's DLL.
        if (ce || !paths->resolve(gameFolder, u"f2_res.dll").isEmpty())
            builder.add(QStringLiteral("f2_res.dat"), QStringLiteral("f2_res.dat"));
        // The stock engine probes every second number only (998, 996 ... 000).
        const int step = ce ? 1 : 2;
        const auto present = patchNumbersPresent(gameFolder, settings.patchTemplate, *paths);
        for (int i = ce ? 999 : 998; i >= 0; i -= step) {
            if (!present || present->contains(i))
                builder.add(formatPatchName(settings.patchTemplate, i), QStringLiteral("patch"));
        }
        builder.addFolder(settings.critterPatches,
                          patchesDiffer ? QStringLiteral("critter_patches")
                                        : QStringLiteral("master_patches"));
        builder.add(settings.critterDat, QStringLiteral("critter_dat"), true);
        if (patchesDiffer)
            builder.addFolder(settings.masterPatches, QStringLiteral("master_patches"));
        builder.add(settings.masterDat, QStringLiteral("master_dat"), true);
    }
    builder.addGameFolder();
    chain.m_sources = builder.take();
    return chain;
}

std::optional<ChainFile> FileChain::find(QStringView logicalName) const
{
    const QByteArray entryName = archiveName(logicalName);
    for (qsizetype i = 0; i < m_sources.size(); ++i) {
        const ChainSource& source = m_sources[i];
        if (!source.exists)
            continue;
        if (source.kind == ChainSource::Kind::Archive) {
            // A name the engine's search misses in this archive is looked
            // for further down, as the engine does.
            const std::optional<DatEntry> entry = source.archive->find(entryName);
            if (entry && entry->engineFinds)
                return ChainFile{ i, source.path, entry->name.toByteArray(), entry->realSize };
            continue;
        }
        const QString path = m_paths->resolve(source.path, logicalName);
        if (path.isEmpty())
            continue;
        // The engine opens whatever has the name, a pipe or a device too;
        // reading it then says what it is. A folder of the name is passed by.
        if (const QFileInfo info(path); !info.isDir())
            return ChainFile{ i, path, {}, info.isFile() ? info.size() : 0 };
    }
    return std::nullopt;
}

QString FileChain::describe(const ChainFile& file) const
{
    if (file.entryName.isEmpty())
        return QDir(m_gameFolder).relativeFilePath(file.path);
    const QString archive = file.sourceIndex >= 0 && file.sourceIndex < m_sources.size()
                              ? m_sources[file.sourceIndex].displayName
                              : file.path;
    return QStringLiteral("%1 in %2").arg(QString::fromLatin1(file.entryName), archive);
}

GameProblem FileChain::problemWith(const ChainFile& file, GameProblem::Kind kind) const
{
    if (file.entryName.isEmpty())
        return GameProblem::of(kind, QDir(m_gameFolder).relativeFilePath(file.path));
    GameProblem problem = GameProblem::of(kind, QString::fromLatin1(file.entryName));
    problem.archive = file.sourceIndex >= 0 && file.sourceIndex < m_sources.size()
                        ? m_sources[file.sourceIndex].displayName
                        : file.path;
    return problem;
}

std::optional<QByteArray> FileChain::read(QStringView logicalName,
                                          qint64 maxBytes,
                                          GameProblem* problem) const
{
    const std::optional<ChainFile> file = find(logicalName);
    if (!file) {
        if (problem)
            *problem = GameProblem::of(GameProblem::Kind::NotInChain, logicalName.toString());
        return std::nullopt;
    }
    return read(*file, maxBytes, problem);
}

std::optional<QByteArray> FileChain::read(const ChainFile& file,
                                          qint64 maxBytes,
                                          GameProblem* problem) const
{
    if (file.sourceIndex < 0 || file.sourceIndex >= m_sources.size())
        return std::nullopt;
    const ChainSource& source = m_sources[file.sourceIndex];
    if (source.kind == ChainSource::Kind::Archive) {
        if (const std::optional<DatEntry> entry = source.archive->find(file.entryName))
            return source.archive->read(*entry, maxBytes, problem);
        return std::nullopt;
    }
    const QString shown = QDir(m_gameFolder).relativeFilePath(file.path);
    if (!QFileInfo(file.path).isFile()) {
        if (problem)
            *problem = GameProblem::of(GameProblem::Kind::NotPlainFile, shown);
        return std::nullopt;
    }
    // Counted as it is read: the size the system reports is not trusted,
    // and what is there may have changed since the look above.
    UntrustedFile::ReadFailure error;
    std::optional<QByteArray> bytes = UntrustedFile::read(file.path, maxBytes, &error);
    if (!bytes) {
        if (problem)
            *problem = GameProblem::unreadable(shown, error);
        return std::nullopt;
    }
    if (m_gunzipsLooseFiles && bytes->startsWith("\x1f\x8b")) {
        Gunzipped outcome;
        std::optional<QByteArray> unpacked = gunzip(*bytes, maxBytes, &outcome);
        if (!unpacked && problem) {
            *problem =
              GameProblem::of(outcome == Gunzipped::TooLong ? GameProblem::Kind::UnpacksTooLong
                                                            : GameProblem::Kind::NotGzip,
                              shown);
            if (outcome == Gunzipped::TooLong)
                problem->limit = maxBytes;
        }
        return unpacked;
    }
    return bytes;
}

std::optional<QByteArray> FileChain::readStart(const ChainFile& file, qint64 count) const
{
    if (file.sourceIndex < 0 || file.sourceIndex >= m_sources.size())
        return std::nullopt;
    const ChainSource& source = m_sources[file.sourceIndex];
    if (source.kind == ChainSource::Kind::Archive) {
        if (const std::optional<DatEntry> entry = source.archive->find(file.entryName))
            return source.archive->readStart(*entry, count);
        return std::nullopt;
    }
    UntrustedFile::ReadFailure error;
    std::optional<QByteArray> bytes = UntrustedFile::readStart(file.path, count, &error);
    if (m_gunzipsLooseFiles && (!bytes || bytes->startsWith("\x1f\x8b"))) {
        // Unpacked as the build unpacks it, then its start.
        bytes = read(file, DatArchive::maxEntryBytes);
        if (bytes && bytes->size() >= count)
            bytes->truncate(count);
        else
            bytes.reset();
    }
    return bytes;
}

QList<QByteArray> FileChain::fileNames(QStringView folder, QStringView suffix) const
{
    QList<QByteArray> names;
    const QByteArray prefix = asciiLower(folder).toLatin1() + '\\';
    const QByteArray lowSuffix = asciiLower(suffix).toLatin1();
    auto take = [&](QByteArrayView name) {
        if (name.size() >= lowSuffix.size() &&
            compareIgnoringAsciiCase(name.last(lowSuffix.size()), lowSuffix) == 0)
            names.append(name.chopped(lowSuffix.size()).toByteArray().toLower());
    };
    for (const ChainSource& source : m_sources) {
        if (!source.exists)
            continue;
        if (source.kind == ChainSource::Kind::Archive) {
            for (const DatEntry& entry : source.archive->entriesStartingWith(prefix)) {
                const QByteArrayView name = entry.name.sliced(prefix.size());
                if (entry.engineFinds && !name.contains('\\'))
                    take(name);
            }
            continue;
        }
        const QString inside = m_paths->resolve(source.path, folder);
        if (inside.isEmpty())
            continue;
        for (const QString& name : m_paths->entries(inside)) {
            // A map_name is bytes; a name with a character past Latin-1 can
            // be none of them.
            if (std::all_of(
                  name.cbegin(), name.cend(), [](QChar c) { return c.unicode() <= 0xff; }))
                take(name.toLatin1());
        }
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

void FileChain::keepArchivesOpen(bool keep) const
{
    for (const ChainSource& source : m_sources) {
        if (source.archive)
            source.archive->keepFileOpen(keep);
    }
}
