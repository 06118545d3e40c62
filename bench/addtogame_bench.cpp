// One ADD TO GAME on a synthetic game whose master.dat holds 300 MB in 25,000
// entries, timed from the click (the game already read, as the window holds
// it) to the three files flushed: choosing the copies the build reads,
// reading and inflating those in the archive, the journal, the backups, the
// writes and every flush. The floor does the least that gives the same bytes
// on the disk: pread the three packed entries at offsets known beforehand,
// inflate them with zlib, and create, write, fsync and close each file.
//
// Three cases, each against its own floor in the same run on the same file
// system: the three files only in master.dat (copied out, the first add to a
// game), loose copies already on top (appended in place, with backups), and
// on those a map joining area 49. The fragments are the ones ADD TO GAME
// plans for the worked example, the new map's three levels named (its map
// file is in master.dat). Between iterations, untimed, the files go back to
// what they were.
//
//   kestrelmark_bench_addtogame --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "addplan.h"
#include "addtargets.h"
#include "datwriter.h"
#include "gamemodel.h"
#include "sentences.h"
#include "workedexample.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

namespace {

constexpr int entryCount = 25000;
constexpr qint64 archiveBytes = qint64(300) << 20;

const std::array<QByteArray, 3> entryNames{ "data\\maps.txt",
                                            "data\\city.txt",
                                            "text\\english\\game\\map.msg" };
const std::array<const char*, 3> loosePaths{ "data/data/maps.txt",
                                             "data/data/city.txt",
                                             "data/text/english/game/map.msg" };

struct Packed
{
    QByteArray text;
    qint64 offset = 0;
    qint64 packedSize = 0;
};

// A game folder for sfall with master.dat written in one pass: filler
// entries of incompressible bytes, and the three text files compressed as
// the game's own archive holds them.
class SyntheticGame
{
  public:
    SyntheticGame()
    {
        write("fallout2.exe", "MZ");
        write("ddraw.dll", "MZ");
        write("critter.dat", DatWriter().bytes());
        QDir().mkpath(m_dir.filePath("data"));

        const std::array<QByteArray, 3> texts{ textOfMaps(), textOfCity(), textOfMessages() };
        QFile dat(m_dir.filePath("master.dat"));
        if (!dat.open(QIODevice::WriteOnly))
            qFatal("cannot write master.dat");
        QList<std::pair<QByteArray, QByteArray>> index; // name, entry bytes after the name
        QByteArray entries;
        qint64 offset = 0;
        const qint64 fillerSize = archiveBytes / entryCount;
        QByteArray filler(fillerSize, Qt::Uninitialized);
        for (int i = 0; i < entryCount; ++i) {
            QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(filler.data()),
                                                  filler.size() / 4);
            const QByteArray name =
              QByteArray("art\\filler\\f") + QByteArray::number(i).rightJustified(5, '0') + ".frm";
            dat.write(filler);
            DatWriter::appendIndexEntry(
              entries, name, 0, quint32(filler.size()), quint32(filler.size()), quint32(offset));
            offset += filler.size();
        }
        // The index must be in the engine's order: art\ < data\city < data\maps <
        // maps\ < text\.
        for (std::size_t i : { 1, 0, 3, 2 }) {
            if (i == 3) {
                // The new map's file, a header that marks no level absent.
                const QByteArray map(1024, '\0');
                dat.write(map);
                DatWriter::appendIndexEntry(entries,
                                            "maps\\newmap.map",
                                            0,
                                            quint32(map.size()),
                                            quint32(map.size()),
                                            quint32(offset));
                offset += map.size();
                continue;
            }
            const QByteArray packed = DatWriter::zlibCompress(texts[i]);
            m_packed[i] = { texts[i], offset, packed.size() };
            dat.write(packed);
            DatWriter::appendIndexEntry(entries,
                                        entryNames[i],
                                        1,
                                        quint32(texts[i].size()),
                                        quint32(packed.size()),
                                        quint32(offset));
            offset += packed.size();
        }
        QByteArray tail;
        DatWriter::appendIndexAndFooter(tail, entries, entryCount + 4, offset);
        dat.write(tail);
    }

    QString path() const { return m_dir.path(); }
    QString path(const char* relative) const { return m_dir.filePath(QLatin1String(relative)); }
    const std::array<Packed, 3>& packed() const { return m_packed; }

    void write(const char* relative, const QByteArray& bytes) const
    {
        const QString file = path(relative);
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            out.write(bytes) != bytes.size())
            qFatal("cannot write %s", relative);
    }

    // The loose folder as it was before any add: empty, or the loose copies.
    void reset(bool looseCopies) const
    {
        QDir(path("data")).removeRecursively();
        QDir().mkpath(path("data"));
        if (looseCopies)
            for (std::size_t i = 0; i < loosePaths.size(); ++i)
                write(loosePaths[i], m_packed[i].text);
    }

  private:
    static QByteArray textOfMaps()
    {
        QByteArray text;
        for (int n = 0; n < 150; ++n)
            text += QString::asprintf("[Map %03d]\r\nlookup_name=Map %03d\r\nmap_name=map%03d\r\n"
                                      "music=07desert\r\nsaved=Yes\r\n\r\n",
                                      n,
                                      n,
                                      n)
                      .toLatin1();
        return text;
    }
    static QByteArray textOfCity()
    {
        QByteArray text;
        for (int n = 0; n < 50; ++n)
            text += QString::asprintf("[Area %02d]\r\narea_name=Area %02d\r\nworld_pos=%d,%d\r\n"
                                      "start_state=On\r\nsize=Small\r\ntownmap_art_idx=-1\r\n"
                                      "entrance_0=On,1,1,Map %03d,-1,-1,0\r\n\r\n",
                                      n,
                                      n,
                                      10 * n,
                                      5 * n,
                                      n)
                      .toLatin1();
        return text;
    }
    static QByteArray textOfMessages()
    {
        QByteArray text;
        for (int n = 0; n < 450; ++n)
            text += QString::asprintf("{%d}{}{Level %d}\r\n", 200 + n, n).toLatin1();
        for (int n = 0; n < 50; ++n)
            text += QString::asprintf("{%d}{}{Area %02d}\r\n", 1500 + n, n).toLatin1();
        return text;
    }

    QTemporaryDir m_dir;
    std::array<Packed, 3> m_packed;
};

SyntheticGame& game()
{
    static SyntheticGame synthetic;
    return synthetic;
}

enum Case
{
    ArchiveOnly,
    LooseCopies,
    Join, // on loose copies
};

// What ADD TO GAME appends for the case: the worked example as a new area,
// or as a map joining area 49.
std::array<QByteArray, 3> plannedFragments(const GameModel& model, int which)
{
    CityEntry entry = workedExample();
    if (which == Join)
        entry.AreaNumber = "49";
    const Core::AddCheck check = Core::planAdd(model, entry, 1252);
    if (!check.proposal)
        qFatal("the add is refused: %s", qPrintable(Sentences::addRefusal(*check.refusal, {})));
    std::array<QByteArray, 3> fragments;
    for (std::size_t i = 0; i < fragments.size(); ++i)
        fragments[i] = check.proposal->plan.targets[qsizetype(i)].fragment;
    return fragments;
}

std::array<QByteArray, 3> fragmentsFor(int which)
{
    game().reset(which != ArchiveOnly);
    return plannedFragments(loadGame(game().path()), which);
}

void addToGameOnce(benchmark::State& state, int which)
{
    const bool looseCopies = which != ArchiveOnly;
    const SyntheticGame& g = game();
    g.reset(looseCopies);
    const GameModel model = loadGame(g.path());
    if (model.maps.size() != 150 || model.areas.size() != 50 || !model.problems.isEmpty())
        state.SkipWithError(
          qPrintable(Sentences::gameProblems(model.problems).join(" ") +
                     QString(" maps %1 areas %2").arg(model.maps.size()).arg(model.areas.size())));
    const std::array<QByteArray, 3> fragments = plannedFragments(model, which);
    for (auto _ : state) {
        const AddTargets chosen = chooseAddTargets(model, fragments);
        if (!chosen.plan || !addToGame(*chosen.plan).ok()) {
            state.SkipWithError("the add failed");
            break;
        }
        state.PauseTiming();
        g.reset(looseCopies);
        state.ResumeTiming();
    }
}

// The same bytes with plain system calls: pread, inflate, write, fsync.
void floorOnce(benchmark::State& state, int which)
{
    const bool looseCopies = which != ArchiveOnly;
    const std::array<QByteArray, 3> fragments = fragmentsFor(which);
    const SyntheticGame& g = game();
    g.reset(looseCopies);
    const QByteArray master = QFile::encodeName(g.path("master.dat"));
    std::array<QByteArray, 3> targets;
    for (std::size_t i = 0; i < targets.size(); ++i)
        targets[i] = QFile::encodeName(g.path(loosePaths[i]));
    const std::array<QByteArray, 4> folders{ QFile::encodeName(g.path("data/data")),
                                             QFile::encodeName(g.path("data/text")),
                                             QFile::encodeName(g.path("data/text/english")),
                                             QFile::encodeName(g.path("data/text/english/game")) };
    for (auto _ : state) {
        if (!looseCopies)
            for (const QByteArray& folder : folders)
                ::mkdir(folder.constData(), 0755);
        const int dat = ::open(master.constData(), O_RDONLY);
        for (std::size_t i = 0; i < targets.size(); ++i) {
            int out;
            if (looseCopies) {
                out = ::open(targets[i].constData(), O_WRONLY | O_APPEND);
            } else {
                const Packed& p = g.packed()[i];
                QByteArray packed(p.packedSize, Qt::Uninitialized);
                if (::pread(dat, packed.data(), packed.size(), p.offset) != packed.size())
                    state.SkipWithError("short read");
                QByteArray text(p.text.size(), Qt::Uninitialized);
                uLongf length = uLongf(text.size());
                ::uncompress(reinterpret_cast<Bytef*>(text.data()),
                             &length,
                             reinterpret_cast<const Bytef*>(packed.constData()),
                             uLong(packed.size()));
                out = ::open(targets[i].constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
                if (::write(out, text.constData(), length) != qint64(length))
                    state.SkipWithError("short write");
            }
            if (::write(out, fragments[i].constData(), fragments[i].size()) != fragments[i].size())
                state.SkipWithError("short write");
            ::fsync(out);
            ::close(out);
        }
        ::close(dat);
        state.PauseTiming();
        if (looseCopies) {
            for (std::size_t i = 0; i < targets.size(); ++i)
                g.write(loosePaths[i], g.packed()[i].text);
        } else {
            g.reset(false);
        }
        state.ResumeTiming();
    }
}

void BM_AddToGame(benchmark::State& state)
{
    addToGameOnce(state, int(state.range(0)));
}
void BM_Floor(benchmark::State& state)
{
    floorOnce(state, int(state.range(0)));
}

// Argument 0: the files only in master.dat; 1: loose copies on top; 2: a
// map joining area 49, on loose copies.
BENCHMARK(BM_AddToGame)
  ->Arg(ArchiveOnly)
  ->Arg(LooseCopies)
  ->Arg(Join)
  ->Unit(benchmark::kMillisecond)
  ->UseRealTime();
BENCHMARK(BM_Floor)
  ->Arg(ArchiveOnly)
  ->Arg(LooseCopies)
  ->Arg(Join)
  ->Unit(benchmark::kMillisecond)
  ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
