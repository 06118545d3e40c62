/*
 * Builds the world-map scene for a game off the GUI thread: the game's areas become towns with
 * labels and maps, worldmap.txt is read through a file chain of its own into a tile layout, and
 * the art that layout names is loaded and drawn into an indexed picture. Decoded art is kept per
 * game folder in a process-wide table under a mutex, and is reused while every file stamp and the
 * layout's columns and tile indices match. Each step that fails returns the scene as built so far,
 * with the unmodded map size or the game's, assumed or read circles, and a one-line reason.
 */
#include "worldmapscene.h"

#include "artlist.h"
#include "caseinsensitivepaths.h"
#include "codepage.h"
#include "configfile.h"
#include "filechain.h"
#include "gamemodel.h"
#include "sentences.h"
#include "worldmappicture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

namespace {

// The unmodded game's map: 20 tiles, 4 to a row.
constexpr QSize unmoddedMapSize(1400, 1500);
// Circle sizes used only when the game's circle art cannot be read; the
// game's own art decides otherwise.
constexpr std::array<QSize, townSizes> assumedCircleSizes{ QSize(25, 25),
                                                           QSize(50, 50),
                                                           QSize(100, 100) };
// The most of one file the view reads: art, palette, lists and worldmap.txt
// are far smaller in any game.
constexpr qint64 maxFileBytes = qint64(16) << 20;
// The game cuts a label to this many characters.
constexpr qsizetype labelCharacters = 40;

const QString worldmapTxt = QStringLiteral("data\\worldmap.txt");

// One town per area, in the order the model lists them, so a town's index is its area number; the
// label prefers the area's map.msg message and falls back to the area name when the message is
// missing or empty, decoded and then cut to 40 characters.
QList<SceneTown> townsOf(const GameModel& game)
{
    QList<SceneTown> towns;
    for (const GameArea& area : game.areas) {
        SceneTown town;
        town.area = area.number;
        const QByteArrayView message =
          game.mapMessage(EngineBuild::areaLabelMessage(area.number)).value_or(QByteArrayView());
        town.label = decodeFromCodePage(!message.isEmpty() ? message : area.name, game.codePage)
                       .left(labelCharacters);
        town.worldPos = QPoint(area.x, area.y);
        // An unreadable size, such as an empty field or "huge", draws as a small town.
        town.size = readTownSize(QString::fromLatin1(area.size)).value_or(TownSize::Small);
        towns.append(town);
    }
    // The game ties a map to the lowest-numbered area naming it, which the
    // model has worked out; the areas are numbered from 0 without gaps.
    for (const GameMap& map : game.maps) {
        // Both checks keep a map off the wrong town if an area number is out of range or the
        // numbering has a gap.
        if (map.area >= 0 && map.area < towns.size() && towns[map.area].area == map.area)
            towns[map.area].maps.append(
              { map.number, decodeFromCodePage(map.lookupName, game.codePage) });
    }
    return towns;
}

// What a file of the chain is, to tell whether it changed since it was read.
QString stampOf(const FileChain& chain, const QString& name)
{
    // A stamp joins the file's path, its entry name, its size and its modification time, so a
    // change in any of them makes the stamps differ and the kept art is read again; an absent file
    // stamps as "-".
    const std::optional<ChainFile> file = chain.find(name);
    if (!file)
        return QStringLiteral("-");
    const QFileInfo info(file->path);
    return QStringLiteral("%1|%2|%3|%4")
      .arg(file->path, QString::fromLatin1(file->entryName))
      .arg(file->size)
      .arg(info.lastModified().toMSecsSinceEpoch());
}

// Decoded art by game folder, with the stamps of every file it was read from.
struct KeptArt
{
    QStringList stamps;
    std::shared_ptr<const WorldMapArt> art;
};
// Guards the kept-art table, which any worker thread running makeWorldMapScene may read or fill.
QMutex keptLock;
QHash<QString, KeptArt>& keptArt()
{
    static QHash<QString, KeptArt> kept;
    return kept;
}

// Stamps the palette and the art list, then every tile art and the three circle arts by their list
// entries; an index outside the list stamps as "-". The layout's columns and indices are appended,
// so a changed worldmap.txt misses the cache even when no art file changed.
QStringList stampsOf(const FileChain& chain, const TileLayout& layout)
{
    QStringList stamps{ stampOf(chain, QStringLiteral("color.pal")),
                        stampOf(chain, QStringLiteral("art\\intrface\\intrface.lst")) };
    const std::optional<QByteArray> list =
      chain.read(QStringLiteral("art\\intrface\\intrface.lst"), maxFileBytes);
    const QStringList names = list ? readArtList(*list) : QStringList();
    QList<int> indices = layout.artIndices;
    for (int size = 0; size < townSizes; ++size)
        indices.append(circleArtIndex(TownSize(size)));
    for (const int index : indices)
        stamps.append(index >= 0 && index < names.size()
                        ? stampOf(chain, interfaceArtPath(names[index]))
                        : QStringLiteral("-"));
    stamps.append(QString::number(layout.columns));
    for (const int index : layout.artIndices)
        stamps.append(QString::number(index));
    return stamps;
}

std::shared_ptr<const WorldMapArt> artFor(const QString& folder,
                                          const FileChain& chain,
                                          const TileLayout& layout)
{
    // The stamps are worked out before the lock is taken, so the file reads never hold it.
    const QStringList stamps = stampsOf(chain, layout);
    {
        QMutexLocker lock(&keptLock);
        const auto kept = keptArt().constFind(folder);
        if (kept != keptArt().cend() && kept->stamps == stamps)
            return kept->art;
    }
    // The art is loaded without the lock; two threads reading the same folder may both load it,
    // and the later insert replaces the earlier one.
    auto art = std::make_shared<const WorldMapArt>(
      loadWorldMapArt(layout, [&chain](const QString& name, GameProblem* problem) {
          return chain.read(name, maxFileBytes, problem);
      }));
    QMutexLocker lock(&keptLock);
    keptArt().insert(folder, { stamps, art });
    return art;
}

// The shape of a circle: white, as opaque as the game's tint is strong.
QImage circleShape(const FrmFrame& circle, const Palette& palette)
{
    QImage shape(circle.width, circle.height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < circle.height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(shape.scanLine(y));
        for (int x = 0; x < circle.width; ++x) {
            // Index 0 is fully transparent; other indices take a weighted grey of the palette's
            // 5-bit channels (0..31), divided by 4 to give a tint level of 0..7.
            const uchar c = circle.at(x, y);
            const int k =
              c == 0 ? 0
                     : (palette.blue5(c) + 3 * palette.red5(c) + 6 * palette.green5(c)) / 10 / 4;
            // Example: a colour of 31, 31, 31 gives (31 + 93 + 186) / 10 = 31, then 31 / 4 = 7,
            // and alpha 7 * 255 / 7 = 255. Since the format is premultiplied, white at that alpha
            // is stored as alpha in every channel.
            const int alpha = k * 255 / 7;
            row[x] = qRgba(alpha, alpha, alpha, alpha);
        }
    }
    return shape;
}

QImage pictureOf(IndexedPicture map, const Palette& palette)
{
    // The image wraps the index bytes without copying, one byte per pixel with rows width bytes
    // apart; the cleanup function deletes the byte array once the last copy of the image lets go
    // of it.
    auto* kept = new QByteArray(std::move(map.indices));
    QImage image(
      reinterpret_cast<const uchar*>(kept->constData()),
      map.width,
      map.height,
      map.width,
      QImage::Format_Indexed8,
      [](void* bytes) { delete static_cast<QByteArray*>(bytes); },
      kept);
    const auto table = palette.argbTable(false);
    image.setColorTable(QList<QRgb>(table.begin(), table.end()));
    return image;
}

// Why the grid shows: `problem`, a sentence from the reading of the game's
// files, and what is drawn instead.
QString gridInstead(const QString& problem)
{
    return QCoreApplication::translate("WorldMapScene",
                                       "%1 The grid is the unmodded game's map.",
                                       "%1 is a sentence on what is wrong")
      .arg(problem);
}

} // namespace

std::optional<TownSize> readTownSize(QStringView text)
{
    // Only the text before the first comma counts, trimmed and compared without regard to case; "
    // Large , 3" reads as Large. The order of names follows TownSize's values.
    const qsizetype comma = text.indexOf(u',');
    const QStringView word = (comma < 0 ? text : text.first(comma)).trimmed();
    const QStringView names[] = { u"small", u"medium", u"large" };
    for (int size = 0; size < townSizes; ++size)
        if (word.compare(names[size], Qt::CaseInsensitive) == 0)
            return TownSize(size);
    return std::nullopt;
}

WorldMapScene emptyWorldMapScene()
{
    WorldMapScene scene;
    scene.mapSize = unmoddedMapSize;
    scene.circleSizes = assumedCircleSizes;
    scene.reason = QCoreApplication::translate(
      "WorldMapScene",
      "No game is known: a grid the size of the unmodded game's map, circles of assumed size.");
    return scene;
}

std::shared_ptr<const WorldMapScene> makeWorldMapScene(std::shared_ptr<const GameModel> game)
{
    // Starting from the empty scene means every early return still carries a map size, the circle
    // sizes and a reason.
    auto scene = std::make_shared<WorldMapScene>(emptyWorldMapScene());
    if (!game || !game->isGame)
        return scene;
    scene->gameName = QDir(game->folder).dirName();
    scene->towns = townsOf(*game);

    // A chain of its own: the game's is not for two threads at once.
    QList<GameProblem> problems;
    const FileChain chain = FileChain::build(game->folder,
                                             game->build,
                                             game->settings,
                                             std::make_shared<CaseInsensitivePaths>(),
                                             &problems);

    GameProblem problem;
    // With worldmap.txt unreadable, the towns are still listed but the grid keeps the unmodded
    // size.
    const std::optional<QByteArray> worldmap = chain.read(worldmapTxt, maxFileBytes, &problem);
    if (!worldmap) {
        scene->reason = gridInstead(Sentences::gameProblem(problem));
        return scene;
    }
    // The engine build decides whether a section header may start anywhere in a line or only at
    // its start.
    const TileLayout layout = readTileLayout(ConfigFile::parse(
      *worldmap,
      game->build.readsHeadersAnywhereInLine() ? ConfigFile::HeaderRule::AnyBracketPair
                                               : ConfigFile::HeaderRule::LineStartsWithBracket));
    if (!layout.isValid()) {
        scene->reason = gridInstead(Sentences::gameProblem(*layout.problem));
        return scene;
    }
    // Taken before the art is loaded, so a failure reading the art still draws the grid at the
    // game's own size.
    scene->mapSize = layout.mapSize();

    const std::shared_ptr<const WorldMapArt> art = artFor(game->folder, chain, layout);
    // The circles are taken even when other art failed, so the towns show at the game's sizes on
    // the grid.
    if (art->hasCircles()) {
        scene->circlesKnown = true;
        for (int size = 0; size < townSizes; ++size) {
            const FrmFrame& circle = art->circles[size];
            scene->circles[size] = circle;
            scene->circleSizes[size] = QSize(circle.width, circle.height);
            scene->circleShapes[size] = circleShape(circle, art->palette);
        }
    }
    if (!art->isValid()) {
        const QString problem = Sentences::gameProblem(*art->problem);
        // When the circles are read, the problem alone is the reason; otherwise the reason adds
        // that the circles are of assumed size.
        scene->reason = scene->circlesKnown
                          ? problem
                          : QCoreApplication::translate("WorldMapScene",
                                                        "%1 Circles of assumed size.",
                                                        "%1 is a sentence on what is wrong")
                              .arg(problem);
        return scene;
    }

    QList<MapTown> towns;
    for (const SceneTown& town : scene->towns)
        towns.append({ town.worldPos, town.size });
    // drawWorldMap is given only each town's position and size, in the order of the scene's towns.
    scene->picture = pictureOf(drawWorldMap(*art, towns), art->palette);
    // A scene with a picture carries an empty reason, as the window expects.
    scene->reason.clear();
    return scene;
}
