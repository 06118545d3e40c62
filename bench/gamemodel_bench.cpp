// Reading a synthetic game into the model (BM_LoadGame) against the floor of
// what any reader must do (BM_Floor): read master.dat's footer and index and
// inflate the three text files the model is made of (maps.txt, city.txt and
// map.msg) with zlib alone. The game is made once per run in a temporary
// folder: a master.dat of 300 MB in 25,000 entries of incompressible data,
// sorted as the engine needs, plus loose map files that override some of
// its maps and the music folder.
//
// BM_Check reads the same game and judges its whole world data as the
// command line's check does (map file headers included); it should stay
// within twice BM_LoadGame. BM_LoadGameLarge and BM_CheckLarge do the same on
// a game of a big mod's size: 600 maps in master.dat, 70 areas (sfall), every
// level and label named.
//
//   kestrelmark_bench_game --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "datwriter.h"
#include "gamemodel.h"
#include "sentences.h"
#include "worldcheck.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <benchmark/benchmark.h>

#include <cstring>
#include <zlib.h>

namespace {

// Each archive entry other than the three text files gets archiveBytes / entryCount bytes,
// 314,572,800 / 25,000 = 12,582 after integer division, so the archive comes to just under 300 MiB
// plus its index.
constexpr int entryCount = 25000;
constexpr qint64 archiveBytes = qint64(300) << 20;
constexpr int mapCount = 150;
constexpr int areaCount = 49;

// These names are both the keys the archive is built with and the names BM_Floor looks for,
// compared ignoring case. So they keep the engine's backslashes and must match the entries byte
// for byte when used as keys in the texts hash.
const char* const textNames[] = { "data\\city.txt",
                                  "data\\maps.txt",
                                  "text\\english\\game\\map.msg" };

// One section per map, 150 in all. Each map_name mapNNN matches an archive entry maps\mapNNN.map,
// and every third map also has a loose override file.
QByteArray mapsText()
{
    QByteArray text;
    for (int n = 0; n < mapCount; ++n) {
        text +=
          QString::asprintf("[Map %03d]\nlookup_name=Map number %03d\nmap_name=map%03d\n"
                            "music=07desert\nambient_sfx=gustwind:20, gustwin1:20\n"
                            "saved=Yes\ndead_bodies_age=No\ncan_rest_here=No,No,No\n"
                            "pipboy_active=Yes\nrandom_start_point_0=elev:0, tile_num:17704\n\n",
                            n,
                            n,
                            n)
            .toLatin1();
    }
    return text;
}

// Each of the 49 areas has three entrances that name maps by lookup name. Area n, entrance e
// points at map (3n + e) % 150; the largest is 48 * 3 + 2 = 146, so the modulo never wraps and
// maps 147 to 149 get no entrance. For example, area 10, entrance 2 names "Map number 032".
QByteArray cityText()
{
    QByteArray text;
    for (int n = 0; n < areaCount; ++n) {
        text += QString::asprintf("[Area %02d]\narea_name=Area %02d\nworld_pos=%d,%d\n"
                                  "start_state=On\nsize=Medium\ntownmap_art_idx=%d\n"
                                  "townmap_label_art_idx=-1\n",
                                  n,
                                  n,
                                  20 + 25 * n,
                                  30 + 20 * n,
                                  100 + n)
                  .toLatin1();
        for (int e = 0; e < 3; ++e) {
            text += QString::asprintf("entrance_%d=On,%d,%d,Map number %03d,-1,-1,0\n",
                                      e,
                                      100 + e,
                                      200 + e,
                                      (n * 3 + e) % mapCount)
                      .toLatin1();
        }
        text += '\n';
    }
    return text;
}

// Three level names per map take message numbers 200 to 649 (200 + n for n up to 449). Area names
// follow at 1500 to 1548.
QByteArray messagesText()
{
    QByteArray text;
    for (int n = 0; n < 3 * mapCount; ++n)
        text += QString::asprintf("{%d}{}{Level %d of a map}\n", 200 + n, n).toLatin1();
    for (int n = 0; n < areaCount; ++n)
        text += QString::asprintf("{%d}{}{Area %02d}\n", 1500 + n, n).toLatin1();
    return text;
}

// A fast generator of incompressible bytes.
struct XorShift
{
    // Any nonzero seed works. A zero state would stay zero under the xor-shifts and give only zero
    // bytes.
    quint64 state = 0x9e3779b97f4a7c15ull;
    quint64 next()
    {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    }
    // Each step writes one 64-bit value, and the last step copies only what is left. For a
    // 12,582-byte payload that is 1,572 full words and then 6 bytes.
    void fill(char* out, qint64 size)
    {
        for (qint64 i = 0; i < size; i += 8) {
            const quint64 value = next();
            std::memcpy(out + i, &value, size_t(qMin<qint64>(8, size - i)));
        }
    }
};

class SyntheticGame
{
  public:
    SyntheticGame()
    {
        const QDir game(m_dir.path());
        auto write = [&](const QString& relative, const QByteArray& bytes) {
            // The parent folders are made first, because QFile::open does not create missing
            // directories.
            QDir().mkpath(QFileInfo(game.filePath(relative)).absolutePath());
            QFile file(game.filePath(relative));
            if (!file.open(QIODevice::WriteOnly))
                qFatal("cannot write %s", qPrintable(file.fileName()));
            file.write(bytes);
        };
        write("fallout2.exe", "MZ");
        // The folder gets a placeholder executable, a config naming English and a "data" patch
        // folder, 20 music files and 50 loose map overrides (maps 0, 3, …, 147). critter.dat is an
        // archive from a default DatWriter.
        write("fallout2.cfg", "[system]\nlanguage=english\nmaster_patches=data\n");
        for (int n = 0; n < 20; ++n)
            write(QString::asprintf("sound/music/%02dtrack.acm", n), "ACM");
        for (int n = 0; n < mapCount; n += 3)
            write(QString::asprintf("data/maps/map%03d.map", n), "loose override");
        write("critter.dat", DatWriter().bytes());

        // The entry names, sorted ignoring case as the engine needs them.
        QList<QByteArray> names;
        for (const char* text : textNames)
            names.append(text);
        for (int n = 0; n < mapCount; ++n)
            names.append(QString::asprintf("maps\\map%03d.map", n).toLatin1());
        const char* folders[] = { "art\\critters\\", "art\\tiles\\",   "art\\scenery\\",
                                  "sound\\sfx\\",    "proto\\items\\", "scripts\\" };
        for (int n = 0; names.size() < entryCount; ++n)
            names.append(QByteArray(folders[n % 6]) + QString::asprintf("f%06d.frm", n).toLatin1());
        // The sort lowercases both names on every comparison. That keeps the index in case-blind
        // order at the cost of extra work during setup, which runs once and outside any timed
        // loop.
        std::sort(names.begin(), names.end(), [](const QByteArray& a, const QByteArray& b) {
            return a.toLower() < b.toLower();
        });

        const QHash<QByteArray, QByteArray> texts{ { textNames[0], cityText() },
                                                   { textNames[1], mapsText() },
                                                   { textNames[2], messagesText() } };
        QFile master(game.filePath("master.dat"));
        if (!master.open(QIODevice::WriteOnly))
            qFatal("cannot write master.dat");
        const qint64 payload = archiveBytes / entryCount;
        QByteArray index;
        QByteArray chunk;
        XorShift random;
        qint64 offset = 0;
        for (const QByteArray& name : std::as_const(names)) {
            // The three text files are stored compressed with flag 1 and their real size. Every
            // other entry is stored raw with flag 0 and equal real and packed sizes.
            if (texts.contains(name)) {
                const QByteArray& text = texts[name];
                chunk = DatWriter::zlibCompress(text);
                DatWriter::appendIndexEntry(
                  index, name, 1, quint32(text.size()), quint32(chunk.size()), quint32(offset));
            } else {
                // The chunk buffer is reused for every entry. Resizing it back to the payload size
                // is needed after a compressed text chunk has shrunk it.
                chunk.resize(payload);
                random.fill(chunk.data(), payload);
                DatWriter::appendIndexEntry(
                  index, name, 0, quint32(payload), quint32(payload), quint32(offset));
            }
            master.write(chunk);
            // Offsets are counted from the start of master.dat and cast to 32 bits. At about 300
            // MiB they stay well below 4 GiB.
            offset += chunk.size();
        }
        QByteArray tail;
        // The index and footer go after all the data, where BM_Floor and the loader look for them
        // from the end of the file.
        DatWriter::appendIndexAndFooter(tail, index, quint32(names.size()), offset);
        master.write(tail);
    }

    QString path() const { return m_dir.path(); }
    QString master() const { return QDir(m_dir.path()).filePath("master.dat"); }

  private:
    QTemporaryDir m_dir;
};

const SyntheticGame& syntheticGame()
{
    // A function-local static builds the game on its first use only, and each benchmark makes that
    // call before its timed loop. The temporary folder is removed when the static is destroyed at
    // exit.
    static const SyntheticGame game;
    return game;
}

quint32 le32(const char* p)
{
    return qFromLittleEndian<quint32>(p);
}

void BM_Floor(benchmark::State& state)
{
    const QString master = syntheticGame().master();
    for (auto _ : state) {
        QFile file(master);
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("cannot open master.dat");
        const qint64 size = file.size();
        // The last 8 bytes are two little-endian words. The first gives the size of the index
        // tree, which sits directly before the footer.
        file.seek(size - 8);
        const QByteArray footer = file.read(8);
        const qint64 treeSize = le32(footer.constData());
        file.seek(size - 8 - treeSize);
        const QByteArray index = file.read(treeSize);
        // The tree starts with the entry count. Each entry is a 4-byte name length, the name, and
        // 13 bytes: a flag byte, then the real size, packed size and offset at +1, +5 and +9.
        const quint32 count = le32(index.constData());
        qint64 at = 4;
        std::size_t inflated = 0;
        for (quint32 i = 0; i < count; ++i) {
            const quint32 length = le32(index.constData() + at);
            const char* name = index.constData() + at + 4;
            const char* fields = name + length;
            at += 4 + length + 13;
            for (const char* wanted : textNames) {
                // The length is compared before qstrnicmp so that a name that is only a prefix of
                // a wanted one is not taken.
                if (length != std::strlen(wanted) || qstrnicmp(name, wanted, length) != 0)
                    continue;
                const quint32 realSize = le32(fields + 1);
                const quint32 packedSize = le32(fields + 5);
                file.seek(le32(fields + 9));
                const QByteArray packed = file.read(packedSize);
                QByteArray out(realSize, Qt::Uninitialized);
                uLongf outSize = realSize;
                // zlib's one-shot uncompress inflates the entry into a buffer of its real size.
                // Summing the inflated sizes into a value passed to DoNotOptimize keeps the work
                // from being dropped.
                uncompress(reinterpret_cast<Bytef*>(out.data()),
                           &outSize,
                           reinterpret_cast<const Bytef*>(packed.constData()),
                           packed.size());
                inflated += outSize;
            }
        }
        benchmark::DoNotOptimize(inflated);
    }
}
BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond);

void BM_LoadGame(benchmark::State& state)
{
    const QString folder = syntheticGame().path();
    for (auto _ : state) {
        const GameModel model = loadGame(folder);
        // Any drift in the loader shows up as a skip rather than a fast wrong timing. The expected
        // counts are the 150 maps and 49 areas written above, with no problems, and the message
        // given is the loader's own problem sentences.
        if (model.maps.size() != mapCount || model.areas.size() != areaCount ||
            !model.problems.isEmpty())
            state.SkipWithError(qPrintable(Sentences::gameProblems(model.problems).join('\n')));
        benchmark::DoNotOptimize(model.mapMessages.size());
    }
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMillisecond);

void BM_Check(benchmark::State& state)
{
    const QString folder = syntheticGame().path();
    for (auto _ : state) {
        // The game is loaded again in every iteration, so this time includes BM_LoadGame's work as
        // well as the check.
        const GameModel model = loadGame(folder);
        const WorldCheck check = checkWorld(model);
        benchmark::DoNotOptimize(check.findings.size());
    }
}
BENCHMARK(BM_Check)->Unit(benchmark::kMillisecond);

// A big mod's world data: maps in master.dat with real headers, an sfall
// build taking 70 areas, every level of every map and every area named.
class LargeGame
{
  public:
    static constexpr int maps = 600;
    static constexpr int areas = 70;

    LargeGame()
    {
        const QDir game(m_dir.path());
        auto write = [&](const QString& relative, const QByteArray& bytes) {
            QDir().mkpath(QFileInfo(game.filePath(relative)).absolutePath());
            QFile file(game.filePath(relative));
            if (!file.open(QIODevice::WriteOnly))
                qFatal("cannot write %s", qPrintable(file.fileName()));
            file.write(bytes);
        };
        write("fallout2.exe", "MZ");
        // The folder has no fallout2.cfg. Besides the executable it has ddraw.dll, music,
        // master.dat and critter.dat, all with placeholder contents except the archives.
        write("ddraw.dll", "MZ");
        for (int n = 0; n < 20; ++n)
            write(QString::asprintf("sound/music/%02dtrack.acm", n), "ACM");
        QByteArray mapsTxt;
        QByteArray messages;
        DatWriter master;
        for (int n = 0; n < maps; ++n) {
            // The music cycles through the 20 track files written above; map 43, for example,
            // plays "03track".
            mapsTxt +=
              QString::asprintf("[Map %03d]\nlookup_name=Map number %03d\nmap_name=map%03d\n"
                                "music=%02dtrack\nambient_sfx=gustwind:20, gustwin1:20\n"
                                "saved=Yes\ndead_bodies_age=No\ncan_rest_here=No,No,No\n"
                                "pipboy_active=Yes\nrandom_start_point_0=elev:0, "
                                "tile_num:17704\n\n",
                                n,
                                n,
                                n,
                                n % 20)
                .toLatin1();
            // Each map entry is a 2,048-byte header. It holds a big-endian 20 in its first four
            // bytes and the map's file name from byte 4 on, and is zero elsewhere.
            QByteArray header(2048, '\0');
            qToBigEndian<qint32>(20, header.data());
            const QByteArray name = QString::asprintf("map%03d.map", n).toLatin1();
            std::memcpy(header.data() + 4, name.constData(), size_t(name.size()));
            master.add(QString::asprintf("maps\\map%03d.map", n).toLatin1(), header);
            // Each map has three level names, numbered 200 + 3n + level.
            for (int level = 0; level < 3; ++level)
                messages +=
                  QString::asprintf("{%d}{}{Level %d of map %d}\n", 200 + 3 * n + level, level, n)
                    .toLatin1();
        }
        QByteArray cityTxt;
        // Area n sits at world position (20 + 10n, 30 + 10n) and its entrances name maps 10n to
        // 10n + 9, clamped to the last map. Area 69, entrance 9 would be map 699 and becomes map
        // 599.
        for (int n = 0; n < areas; ++n) {
            cityTxt += QString::asprintf("[Area %02d]\narea_name=Area %02d\nworld_pos=%d,%d\n"
                                         "start_state=On\nsize=Medium\ntownmap_art_idx=-1\n",
                                         n,
                                         n,
                                         20 + 10 * n,
                                         30 + 10 * n)
                         .toLatin1();
            // Every map in a town: ten entrances an area, the rest in the last.
            for (int e = 0; e < 10; ++e)
                cityTxt += QString::asprintf("entrance_%d=On,1,1,Map number %03d,-1,-1,0\n",
                                             e,
                                             qMin(maps - 1, n * 10 + e))
                             .toLatin1();
            messages += QString::asprintf("{%d}{}{Area %02d}\n", 1500 + n, n).toLatin1();
        }
        // Maps past the areas' entrances belong to no town: a note each.
        master.add("data\\maps.txt", mapsTxt);
        master.add("data\\city.txt", cityTxt);
        master.add("text\\english\\game\\map.msg", messages);
        // The index is sorted before the bytes are taken, as the engine needs.
        master.sortIndex();
        write("master.dat", master.bytes());
        write("critter.dat", DatWriter().bytes());
    }
    QString path() const { return m_dir.path(); }

  private:
    QTemporaryDir m_dir;
};

const LargeGame& largeGame()
{
    static const LargeGame game;
    return game;
}

void BM_LoadGameLarge(benchmark::State& state)
{
    const QString folder = largeGame().path();
    for (auto _ : state) {
        const GameModel model = loadGame(folder);
        // Only the map and area counts are checked here; the loader's problems are not required to
        // be empty.
        if (model.maps.size() != LargeGame::maps || model.areas.size() != LargeGame::areas)
            state.SkipWithError(qPrintable(Sentences::gameProblems(model.problems).join('\n')));
        benchmark::DoNotOptimize(model.mapMessages.size());
    }
}
BENCHMARK(BM_LoadGameLarge)->Unit(benchmark::kMillisecond);

void BM_CheckLarge(benchmark::State& state)
{
    const QString folder = largeGame().path();
    for (auto _ : state) {
        const GameModel model = loadGame(folder);
        // As in BM_Check, each iteration times a full load followed by the whole world check of
        // the large game.
        const WorldCheck check = checkWorld(model);
        benchmark::DoNotOptimize(check.findings.size());
    }
}
BENCHMARK(BM_CheckLarge)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
