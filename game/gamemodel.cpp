#include "gamemodel.h"

#include "caseinsensitivepaths.h"
#include "configfile.h"
#include "messagefile.h"
#include "untrustedfile.h"
#include "worldmap/tilelayout.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <charconv>
#include <numeric>

namespace {

constexpr qint64 maxTextBytes = UntrustedFile::maxTextBytes;
constexpr int maxAreas = 5000; // the engine's own bound on area indexes
constexpr int maxMaps = 100000;

// atoi as the C library does it on a 64-bit system: leading white space, a
// sign, digits; whatever follows is ignored; too many digits wrap.
int cInteger(QByteArrayView text)
{
    qsizetype i = 0;
    while (i < text.size() && isCSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    quint64 value = 0;
    constexpr quint64 saturated = quint64(std::numeric_limits<qint64>::max());
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = qMin(saturated + (negative ? 1 : 0), value * 10 + quint64(text[i] - '0'));
    const qint64 signedValue = negative ? qint64(0 - value) : qint64(value);
    return int(quint32(quint64(signedValue)));
}

// `prefix` and `number` with at least `width` digits, as "%0*d" writes
// it, in `out`; the buffer is reused from one section to the next.
void sectionNumber(QByteArray& out, QByteArrayView prefix, int number, int width)
{
    char digits[16];
    const auto written = std::to_chars(digits, digits + sizeof digits, number);
    const qsizetype length = written.ptr - digits;
    out.resize(0);
    out.append(prefix);
    for (qsizetype pad = length; pad < width; ++pad)
        out.append('0');
    out.append(digits, length);
}

void readMaps(GameModel& model, const ConfigFile& mapsTxt)
{
    QByteArray section;
    for (int n = 0; n < maxMaps; ++n) {
        sectionNumber(section, "Map ", n, 3);
        const ConfigFile::SectionKeys keys = mapsTxt.section(section);
        const auto lookup = keys.view("lookup_name");
        if (!lookup)
            break;
        GameMap map;
        map.number = n;
        map.lookupName = *lookup;
        const auto mapName = keys.view("map_name");
        if (!mapName) {
            GameProblem problem =
              model.chain->problemWith(*model.mapsTxt, GameProblem::Kind::MapWithoutMapName);
            problem.name = QString::fromLatin1(section);
            model.problems.append(problem);
        }
        map.mapName = mapName.value_or(QByteArrayView());
        map.music = keys.view("music").value_or(QByteArrayView());
        map.mapFileFound = model.hasMapFile(map.mapName);
        model.maps.append(map);
    }
}

// The map numbers ordered by lookup_name ignoring case; a stable sort keeps
// the lower number first among equal names.
void indexMaps(GameModel& model)
{
    const QList<GameMap>& maps = model.maps;
    QList<int>& order = model.mapsByLookupName;
    order.resize(maps.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return compareIgnoringAsciiCase(maps[a].lookupName, maps[b].lookupName) < 0;
    });
}

// The map name an entrance value names: its fourth comma-separated field,
// leading spaces skipped; empty when it has none.
QByteArrayView entranceLookupName(QByteArrayView value)
{
    qsizetype at = 0;
    for (int comma = 0; comma < 3; ++comma) {
        const qsizetype next = value.indexOf(',', at);
        if (next < 0)
            return {};
        at = next + 1;
    }
    qsizetype end = value.indexOf(',', at);
    if (end < 0)
        end = value.size();
    while (at < end && value[at] == ' ')
        ++at;
    return value.sliced(at, end - at);
}

void readAreas(GameModel& model, const ConfigFile& cityTxt)
{
    std::array<QByteArray, EngineBuild::entrancesPerArea> entranceKeys;
    for (int e = 0; e < EngineBuild::entrancesPerArea; ++e)
        entranceKeys[e] = "entrance_" + QByteArray::number(e);
    QByteArray section;
    for (int n = 0; n < maxAreas; ++n) {
        sectionNumber(section, "Area ", n, 2);
        const ConfigFile::SectionKeys keys = cityTxt.section(section);
        if (!keys.hasKey("townmap_art_idx"))
            break;
        GameArea area;
        area.number = n;
        auto problemIn = [&](GameProblem::Kind kind) {
            GameProblem problem = model.chain->problemWith(*model.cityTxt, kind);
            problem.name = QString::fromLatin1(section);
            return problem;
        };
        for (const char* key : { "area_name", "world_pos", "start_state", "size" }) {
            if (!keys.hasKey(key)) {
                GameProblem problem = problemIn(GameProblem::Kind::AreaKeyMissing);
                problem.key = QLatin1StringView(key);
                model.problems.append(problem);
            }
        }
        area.name = keys.view("area_name").value_or(QByteArrayView());
        area.worldPos = keys.view("world_pos").value_or(QByteArrayView());
        const qsizetype comma = area.worldPos.indexOf(',');
        area.x = cInteger(comma < 0 ? area.worldPos : area.worldPos.first(comma));
        area.y = comma < 0 ? 0 : cInteger(area.worldPos.sliced(comma + 1));
        area.size = keys.view("size").value_or(QByteArrayView());
        area.startState = keys.view("start_state").value_or(QByteArrayView());

        // The loader reads entrance_0, entrance_1, ... and stops at the first
        // one missing: a gap hides every entrance after it.
        for (int e = 0; e < EngineBuild::entrancesPerArea; ++e) {
            const auto value = keys.view(entranceKeys[e]);
            if (!value)
                break;
            GameEntrance entrance;
            entrance.index = e;
            entrance.lookupName = entranceLookupName(*value);
            if (const GameMap* map = model.mapLookedUpAs(entrance.lookupName)) {
                entrance.mapNumber = map->number;
            } else {
                GameProblem problem = problemIn(GameProblem::Kind::EntranceMapUnknown);
                problem.number = e;
                problem.key = QString::fromLatin1(entrance.lookupName.toByteArray().toLower());
                model.problems.append(problem);
            }
            area.entrances.append(entrance);
        }
        for (int e = int(area.entrances.size()) + 1; e < EngineBuild::entrancesPerArea; ++e) {
            if (keys.view(entranceKeys[e])) {
                area.hiddenEntrance = e;
                break;
            }
        }
        model.areas.append(area);
    }
    for (const GameArea& area : std::as_const(model.areas)) {
        for (const GameEntrance& entrance : area.entrances) {
            if (entrance.mapNumber >= 0 && model.maps[entrance.mapNumber].area < 0)
                model.maps[entrance.mapNumber].area = area.number;
        }
    }
}

// The maps worldmap.txt names: `maps=` of an encounter table, `map:NAME` in
// its `enc_NN` lines (into encounterMaps), and the `map_NN` of the random maps
// of a terrain (into randomMaps).
void readWorldMapNames(GameModel& model, const ConfigFile& worldmapTxt)
{
    auto name = [&](QByteArrayView text, QSet<int>& into) {
        const GameMap* map = model.mapLookedUpAs(trimmedCSpace(text));
        if (map)
            into.insert(map->number);
        return map != nullptr;
    };
    for (const QByteArray& section : worldmapTxt.sectionNames()) {
        const QByteArray lowered = section.toLower();
        const bool encounters = lowered.startsWith("encounter table");
        const bool randomMaps = lowered.startsWith("random maps");
        if (!encounters && !randomMaps)
            continue;
        for (const QByteArray& key : worldmapTxt.keys(section)) {
            const QByteArray value = worldmapTxt.value(section, key, {});
            const QByteArray lowKey = key.toLower();
            if (encounters && lowKey == "maps") {
                // The engine stops the list at the first name it cannot match.
                for (const QByteArray& part : value.split(','))
                    if (!name(part, model.encounterMaps))
                        break;
            } else if (encounters && lowKey.startsWith("enc_")) {
                for (const QByteArray& part : value.split(',')) {
                    const QByteArrayView field = trimmedCSpace(part);
                    if (field.size() > 4 && field.first(4).toByteArray().toLower() == "map:")
                        name(field.sliced(4), model.encounterMaps);
                }
            } else if (randomMaps && lowKey.startsWith("map_")) {
                name(value, model.randomMaps);
            }
        }
    }
}

void readMessages(GameModel& model)
{

    const FileChain& chain = *model.chain;
    const QString localized = QStringLiteral("text\\%1\\game\\map.msg").arg(model.language);
    const QString english = QStringLiteral("text\\english\\game\\map.msg");
    auto load = [&](const QString& name, std::optional<ChainFile>& from) -> MessageFile {
        from = chain.find(name);
        if (!from)
            return {};
        GameProblem problem;
        const auto bytes = chain.read(*from, maxTextBytes, &problem);
        if (&from == &model.mapMsg)
            model.mapMsgBytes = bytes;
        if (!bytes) {
            if (!problem.file.isEmpty())
                model.problems.append(problem);
            return {};
        }
        MessageFile file = MessageFile::parse(*bytes);
        if (file.stop != MessageFile::Stop::None) {
            GameProblem stopped = chain.problemWith(*from, GameProblem::Kind::MessagesStop);
            stopped.at = file.stoppedAt + 1;
            stopped.stop = file.stop;
            stopped.key = QString::fromLatin1(file.stoppedNumber);
            if (&from == &model.mapMsg) {
                model.mapMsgStoppedAt = file.stoppedAt;
                model.mapMsgStop = stopped;
            }
            model.problems.append(stopped);
        }
        model.texts.append(file.texts);
        return file;
    };
    const bool isEnglish = model.language.compare(u"english", Qt::CaseInsensitive) == 0;
    MessageFile messages = load(localized, model.mapMsg);
    if (!model.mapMsg && !isEnglish) {
        messages = load(english, model.mapMsg); // every build falls back for a missing file
    } else if (!isEnglish && model.build.kind == EngineBuild::Kind::Sfall) {
        // sfall also takes each message the localized file lacks from English.
        std::optional<ChainFile> englishFile;
        const MessageFile fallback = load(english, englishFile);
        messages.messages = withFallback(messages.messages, fallback.messages);
    }
    if (!model.mapMsg) {
        model.problems.append(
          GameProblem::of(GameProblem::Kind::MapMessagesMissing, withSlashes(localized)));
    }
    model.mapMessages = std::move(messages.messages);
}

void readTracks(GameModel& model, const CaseInsensitivePaths& paths)
{
    const GameSettings& settings = model.settings;
    const QString dataMusic = QStringLiteral("data\\sound\\music\\");
    QString path1 = settings.musicPath1;
    QString path2 = settings.musicPath2;
    auto holdsAcm = [&](const QString& folder) {
        const QString resolved = paths.resolve(model.folder, folder);
        if (resolved.isEmpty())
            return false;
        const QStringList names = paths.entries(resolved);
        return std::any_of(names.cbegin(), names.cend(), [](const QString& name) {
            return name.endsWith(u".acm", Qt::CaseInsensitive);
        });
    };
    // Either build moves a music folder the cfg does not set to data\sound\music\: CE
    // when that folder holds tracks, sfall as OverrideMusicDir says.
    const bool ce = model.build.kind == EngineBuild::Kind::CommunityEdition;
    const bool sfall = model.build.kind == EngineBuild::Kind::Sfall;
    const bool ceMoves = ce && holdsAcm(dataMusic);
    auto moved = [&](bool inConfig) {
        return (ceMoves && !inConfig) || (sfall && (settings.overrideMusicDir == 2 ||
                                                    (settings.overrideMusicDir == 1 && !inConfig)));
    };
    if (moved(settings.musicPath1InConfig))
        path1 = dataMusic;
    if (moved(settings.musicPath2InConfig))
        path2 = dataMusic;
    model.musicFolder = path1;
    model.musicFolder.replace(u'/', u'\\');
    if (!model.musicFolder.endsWith(u'\\'))
        model.musicFolder += u'\\';

    // Each track once, by the first name found for it: a stable sort
    // ignoring case keeps the first of names that differ in case only.
    for (const QString& path : { path1, path2 }) {
        const QString resolved = paths.resolve(model.folder, path);
        if (resolved.isEmpty())
            continue;
        for (const QString& name : paths.entries(resolved)) {
            if (name.endsWith(u".acm", Qt::CaseInsensitive))
                model.tracks.append(name.chopped(4));
        }
    }
    std::stable_sort(
      model.tracks.begin(), model.tracks.end(), [](const QString& a, const QString& b) {
          return compareIgnoringAsciiCase(a, b) < 0;
      });
    model.tracks.erase(std::unique(model.tracks.begin(),
                                   model.tracks.end(),
                                   [](const QString& a, const QString& b) {
                                       return compareIgnoringAsciiCase(a, b) == 0;
                                   }),
                       model.tracks.end());
}

std::optional<ConfigFile> readConfigText(GameModel& model,
                                         const QString& logicalName,
                                         std::optional<ChainFile>& from,
                                         std::optional<QByteArray>* read = nullptr)
{
    const FileChain& chain = *model.chain;
    from = chain.find(logicalName);
    // A problem that names no file is none: the source no longer has it.
    GameProblem problem;
    const auto bytes = from ? chain.read(*from, maxTextBytes, &problem) : std::nullopt;
    if (read)
        *read = bytes;
    if (!bytes) {
        model.problems.append(
          !problem.file.isEmpty()
            ? problem
            : GameProblem::of(GameProblem::Kind::RequiredFileMissing, withSlashes(logicalName)));
        return std::nullopt;
    }
    return ConfigFile::parse(*bytes,
                             model.build.readsHeadersAnywhereInLine()
                               ? ConfigFile::HeaderRule::AnyBracketPair
                               : ConfigFile::HeaderRule::LineStartsWithBracket);
}

// Whether `folder` holds one of the files that mark a game, listing it
// through `paths`.
bool holdsGameFiles(const QString& folder, const CaseInsensitivePaths& paths)
{
    for (const char16_t* name :
         { u"fallout2.exe", u"fallout2-ce", u"fallout2-ce.exe", u"master.dat", u"fallout2.cfg" }) {
        if (!paths.resolve(folder, QStringView(name)).isEmpty())
            return true;
    }
    return false;
}

// When the file was last changed, as the local clock shows it, with the
// daylight-saving flag that tells the repeated hour of autumn apart. The
// clock's fields are what the file's time is read as; turning them back into
// milliseconds since the epoch would look the time zone up twice more.
QByteArray timeStamp(const QFileInfo& info)
{
    const QDateTime time = info.lastModified();
    QByteArray stamp = QByteArray::number(time.date().toJulianDay());
    stamp += ' ';
    stamp += QByteArray::number(time.time().msecsSinceStartOfDay());
    stamp += time.isDaylightTime() ? 'd' : 's';
    return stamp;
}

// The size and time of each path the model depends on; a folder's time
// changes when a file is added to it or removed, and the game folder's
// names are kept too, for a new archive made within the clock's last tick.
QByteArray fingerprintOf(const GameModel& model, const CaseInsensitivePaths& resolver)
{
    QStringList paths{ model.folder };
    // A name missing now is kept as written: it may appear later.
    auto add = [&](const QString& base, const QString& relative) {
        const QString found = resolver.resolve(base, relative);
        paths.append(found.isEmpty() ? base + u'/' + withSlashes(relative) : found);
    };
    add(model.folder, QStringLiteral("ddraw.ini"));
    add(model.folder, model.settings.configFile);
    if (model.chain) {
        for (const ChainSource& source : model.chain->sources()) {
            paths.append(source.path);
            if (source.kind != ChainSource::Kind::Folder)
                continue;
            for (const QString& inside :
                 { QStringLiteral("data"),
                   QStringLiteral("maps"),
                   QStringLiteral("text/") + model.language + QStringLiteral("/game"),
                   QStringLiteral("text/english/game") })
                add(source.path, inside);
        }
        for (const auto& file : { model.mapsTxt, model.cityTxt, model.mapMsg }) {
            if (file)
                paths.append(file->path);
        }
    }
    for (const QString& music : { model.settings.musicPath1,
                                  model.settings.musicPath2,
                                  QStringLiteral("data/sound/music") })
        add(model.folder, music);
    // Several files may come from one archive and both music paths may be
    // one folder: each path is looked at once.
    paths.removeDuplicates();
    QStringList names = resolver.entries(model.folder);
    names.sort();
    QByteArray print = names.join(u'/').toUtf8() + '\n';
    for (const QString& path : std::as_const(paths)) {
        const QFileInfo info(path);
        print += path.toUtf8() + '|' + QByteArray::number(info.exists() ? info.size() : -1) + '|' +
                 timeStamp(info) + '\n';
    }
    return print;
}

} // namespace

bool gameFilesChanged(const GameModel& model)
{
    return model.isGame && fingerprintOf(model, CaseInsensitivePaths()) != model.fingerprint;
}

int codePageForLanguage(QStringView language)
{
    const QString name = asciiLower(language.trimmed());
    static const QList<std::pair<QStringView, int>> pages = {
        { u"english", 1252 },   { u"german", 1252 },    { u"french", 1252 },
        { u"italian", 1252 },   { u"spanish", 1252 },   { u"portuguese", 1252 },
        { u"brazilian", 1252 }, { u"dutch", 1252 },     { u"swedish", 1252 },
        { u"danish", 1252 },    { u"norwegian", 1252 }, { u"finnish", 1252 },
        { u"russian", 1251 },   { u"ukrainian", 1251 }, { u"belarusian", 1251 },
        { u"bulgarian", 1251 }, { u"serbian", 1251 },   { u"polish", 1250 },
        { u"czech", 1250 },     { u"slovak", 1250 },    { u"hungarian", 1250 },
        { u"slovenian", 1250 }, { u"croatian", 1250 },  { u"romanian", 1250 },
        { u"greek", 1253 },     { u"turkish", 1254 },   { u"lithuanian", 1257 },
        { u"latvian", 1257 },   { u"estonian", 1257 },
    };
    for (const auto& [known, page] : pages) {
        if (name == known)
            return page;
    }
    return 0;
}

bool looksLikeGameFolder(const QString& folder)
{
    return holdsGameFiles(folder, CaseInsensitivePaths());
}

const GameMap* GameModel::mapNumbered(int number) const
{
    return number >= 0 && number < maps.size() ? &maps[number] : nullptr;
}

const GameArea* GameModel::areaNumbered(int number) const
{
    return number >= 0 && number < areas.size() ? &areas[number] : nullptr;
}

const GameMap* GameModel::mapLookedUpAs(QByteArrayView name) const
{
    const auto found = std::lower_bound(
      mapsByLookupName.cbegin(), mapsByLookupName.cend(), name, [&](int n, QByteArrayView value) {
          return compareIgnoringAsciiCase(maps[n].lookupName, value) < 0;
      });
    if (found == mapsByLookupName.cend() ||
        compareIgnoringAsciiCase(maps[*found].lookupName, name) != 0)
        return nullptr;
    return &maps[*found];
}

bool GameModel::hasMapFile(QByteArrayView name) const
{
    // The names are lower-cased, so byte order is the order ignoring case.
    const auto found = std::lower_bound(
      mapFiles.cbegin(), mapFiles.cend(), name, [](const QByteArray& a, QByteArrayView b) {
          return compareIgnoringAsciiCase(a, b) < 0;
      });
    return found != mapFiles.cend() && compareIgnoringAsciiCase(*found, name) == 0;
}

std::optional<int> GameModel::mapLevels(QByteArrayView name, bool* found) const
{
    if (!chain) {
        if (found)
            *found = false;
        return std::nullopt;
    }
    return mapFileLevels(*chain, name, found);
}

std::optional<int> mapFileLevels(const FileChain& chain, QByteArrayView name, bool* found)
{
    const auto file = chain.find(QStringLiteral("maps\\%1.map").arg(QString::fromLatin1(name)));
    if (found)
        *found = file.has_value();
    if (!file)
        return std::nullopt;
    // Big-endian 32-bit fields; the flags at 40 mark the levels the map lacks
    // (2, 4 and 8 for levels 0, 1 and 2), whose tiles the engine never reads.
    constexpr qint64 headerBytes = 44;
    const std::optional<QByteArray> header = chain.readStart(*file, headerBytes);
    if (!header || header->size() < headerBytes)
        return std::nullopt;
    const quint32 flags = qFromBigEndian<quint32>(header->constData() + 40);
    int levels = 0;
    for (int level = 0; level < EngineBuild::levelsPerMap; ++level) {
        if (!(flags & (2u << level)))
            levels |= 1 << level;
    }
    return levels;
}

std::optional<QByteArrayView> GameModel::mapMessage(int number) const
{
    return messageText(mapMessages, number);
}

bool GameModel::hasTrack(QStringView name) const
{
    return std::any_of(tracks.cbegin(), tracks.cend(), [&](const QString& track) {
        return compareIgnoringAsciiCase(track, name) == 0;
    });
}

GameModel loadGame(const QString& folder)
{
    GameModel model;
    model.folder = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (!QFileInfo(model.folder).isDir()) {
        model.problems.append(GameProblem::of(GameProblem::Kind::NotAFolder, folder));
        return model;
    }
    // One cache of folder listings for the whole reading.
    auto paths = std::make_shared<CaseInsensitivePaths>();
    if (!holdsGameFiles(model.folder, *paths)) {
        model.problems.append(
          GameProblem::of(GameProblem::Kind::NotAGame, QDir::toNativeSeparators(model.folder)));
        return model;
    }
    model.isGame = true;
    std::optional<GameProblem> note;
    model.build = detectEngineBuild(model.folder, *paths, &note);
    if (note)
        model.problems.append(*note);
    model.settings = readGameSettings(model.folder, model.build, *paths);
    model.problems.append(model.settings.problems);
    model.language = model.settings.language;
    model.codePage = codePageForLanguage(model.language);
    model.chain = std::make_shared<FileChain>(
      FileChain::build(model.folder, model.build, model.settings, paths, &model.problems));
    // The few entries read from each archive share one open file; it is
    // closed before the model is handed on.
    model.chain->keepArchivesOpen(true);
    model.mapFiles = model.chain->fileNames(u"maps", u".map");

    if (auto mapsTxt = readConfigText(
          model, QStringLiteral("data\\maps.txt"), model.mapsTxt, &model.mapsTxtBytes)) {
        model.texts.append(mapsTxt->text());
        readMaps(model, *mapsTxt);
        model.mapsConfig = std::make_shared<const ConfigFile>(std::move(*mapsTxt));
    }
    indexMaps(model);
    if (auto cityTxt = readConfigText(
          model, QStringLiteral("data\\city.txt"), model.cityTxt, &model.cityTxtBytes)) {
        model.texts.append(cityTxt->text());
        readAreas(model, *cityTxt);
        model.cityConfig = std::make_shared<const ConfigFile>(std::move(*cityTxt));
    }
    {
        std::optional<ChainFile> worldmapFile;
        const QByteArray name = "data\\worldmap.txt";
        if (model.chain->find(QString::fromLatin1(name))) {
            if (const auto worldmapTxt =
                  readConfigText(model, QString::fromLatin1(name), worldmapFile)) {
                readWorldMapNames(model, *worldmapTxt);
                if (const TileLayout layout = readTileLayout(*worldmapTxt); layout.isValid())
                    model.worldMapSize = layout.mapSize();
            }
        }
    }
    if (const auto exact = model.build.exactAreaCount();
        exact && model.cityTxt && model.areas.size() != *exact) {
        GameProblem problem =
          model.chain->problemWith(*model.cityTxt, GameProblem::Kind::WrongAreaCount);
        problem.number = model.areas.size();
        problem.name = model.build.name();
        problem.total = *exact;
        model.problems.append(problem);
    }
    readMessages(model);
    readTracks(model, *paths);
    model.chain->keepArchivesOpen(false);
    model.fingerprint = fingerprintOf(model, *paths);
    return model;
}
