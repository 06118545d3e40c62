#include "addtargets.h"

#include "caseinsensitivepaths.h"
#include "enginebuild.h"
#include "gamemodel.h"
#include "gamesettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The game reads these in full; so does the add, within the same bound.
constexpr qint64 maxTextBytes = qint64(64) << 20;

QString shown(const GameModel& game, const QString& path)
{
    return QDir::toNativeSeparators(QDir(game.folder).relativeFilePath(path));
}

// The loose folder the engine reads before the source at `index`: the
// master_patches folder where it comes earlier, otherwise the first folder.
const ChainSource* looseFolderBefore(const QList<ChainSource>& sources, qsizetype index)
{
    const ChainSource* first = nullptr;
    for (qsizetype i = 0; i < index; ++i) {
        const ChainSource& source = sources[i];
        if (source.kind != ChainSource::Kind::Folder)
            continue;
        if (source.role == QLatin1String("master_patches"))
            return &source;
        if (!first)
            first = &source;
    }
    return first;
}

// Where the copy of the archive entry `entryName` goes below `folder`: each
// part of the name as a folder or file already there spells it (the engine
// matches names ignoring case, and two spellings side by side would be
// ambiguous to it), a new part in lower case.
QString loosePath(const QString& folder, const QByteArray& entryName)
{
    const CaseInsensitivePaths paths;
    QString path = folder;
    for (const QString& part : QString::fromLatin1(entryName).split(u'\\', Qt::SkipEmptyParts)) {
        QString spelled = asciiLower(part);
        for (const QString& name : paths.entries(path)) {
            if (asciiLower(name) == spelled) {
                spelled = name;
                break;
            }
        }
        path += u'/' + spelled;
    }
    return path;
}

bool startsLikeGzip(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(2) == "\x1f\x8b";
}

} // namespace

AddTargets chooseAddTargets(const GameModel& game, const std::array<QByteArray, 3>& fragments)
{
    AddTargets result;
    if (!game.chain) {
        result.refusal = QStringLiteral("The game has not been read.");
        return result;
    }
    const QList<ChainSource>& sources = game.chain->sources();
    const QString buildName = game.build.name();
    const std::array<std::pair<const std::optional<ChainFile>*, QString>, 3> files{ {
      { &game.mapsTxt, QStringLiteral("data\\maps.txt") },
      { &game.cityTxt, QStringLiteral("data\\city.txt") },
      { &game.mapMsg, QStringLiteral("text\\%1\\game\\map.msg").arg(game.language) },
    } };

    AddPlan plan;
    QStringList refusals;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::optional<ChainFile>& file = *files[i].first;
        if (!file || file->sourceIndex < 0 || file->sourceIndex >= sources.size()) {
            refusals.append(QStringLiteral("No folder or archive of the game holds %1, so there "
                                           "is no copy the game reads to add to.")
                              .arg(files[i].second));
            continue;
        }
        const ChainSource& source = sources[file->sourceIndex];
        AddTarget target;
        target.fragment = fragments[i];
        if (source.kind == ChainSource::Kind::Folder) {
            // The Community Edition unpacks a loose file that starts like
            // gzip; text appended to it would break it.
            if (game.build.kind == EngineBuild::Kind::CommunityEdition &&
                startsLikeGzip(file->path)) {
                refusals.append(QStringLiteral("%1 is packed with gzip, which %2 unpacks as it "
                                               "reads it; text added at its end would break it. "
                                               "Unpack it first.")
                                  .arg(shown(game, file->path), buildName));
                continue;
            }
            target.path = file->path;
            plan.targets.append(target);
            continue;
        }
        const QString entry = QString::fromLatin1(file->entryName);
        const ChainSource* folder = looseFolderBefore(sources, file->sourceIndex);
        if (!folder) {
            const ChainSource* data = looseFolderBefore(sources, sources.size());
            const QString outside =
              data ? shown(game, loosePath(data->path, file->entryName)) : QString();
            refusals.append(
              QStringLiteral("This game (%1) reads %2 from %3, before any loose folder, so a copy "
                             "of the file in a folder would never be read. Add the lines to the "
                             "copy inside %3 with an archive tool, or take the file out of %3 "
                             "and put it at %4; ADD TO GAME then adds to that copy.")
                .arg(buildName, entry, source.displayName, outside));
            continue;
        }
        QString problem;
        std::optional<QByteArray> bytes = game.chain->read(*file, maxTextBytes, &problem);
        if (!bytes) {
            refusals.append(problem);
            continue;
        }
        target.path = loosePath(folder->path, file->entryName);
        target.copyOut = true;
        target.archiveBytes = std::move(*bytes);
        target.archive = source.displayName;
        plan.targets.append(target);
    }
    if (!refusals.isEmpty()) {
        result.refusal = refusals.join(u' ');
        return result;
    }

    for (const ChainSource& source : sources) {
        if (source.kind == ChainSource::Kind::Folder &&
            source.role == QLatin1String("master_patches")) {
            plan.looseFolder = source.path;
            break;
        }
    }
    result.plan = std::move(plan);
    return result;
}

QString gameLooseFolder(const QString& gameFolder)
{
    // As FileChain places the master_patches folder.
    const CaseInsensitivePaths paths;
    const EngineBuild build = detectEngineBuild(gameFolder, paths);
    const GameSettings settings = readGameSettings(gameFolder, build, paths);
    if (const QString found = paths.resolve(gameFolder, settings.masterPatches); !found.isEmpty())
        return found;
    const QString slashed = withSlashes(settings.masterPatches);
    return QDir::isAbsolutePath(slashed) ? QDir::cleanPath(slashed)
                                         : QDir::cleanPath(gameFolder + u'/' + slashed);
}

RecoveryResult recoverGame(const QString& gameFolder)
{
    return recoverUnfinishedChange(gameLooseFolder(gameFolder));
}
