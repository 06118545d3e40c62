#include "addtargets.h"

#include "caseinsensitivepaths.h"
#include "enginebuild.h"
#include "gamemodel.h"
#include "gamesettings.h"
#include "untrustedfile.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Why nothing is written at `path`, which the game's settings, a link or an
// archive's names lead out of the game folder.
TargetRefusal outsideRefusal(const QString& path, TargetRefusal::Kind kind)
{
    TargetRefusal refusal;
    refusal.kind = kind;
    refusal.path = path;
    refusal.leadsTo = QDir::toNativeSeparators(UntrustedFile::realPath(path));
    return refusal;
}

// The loose folder a copy goes to among the first `count` sources of the
// chain (those the engine reads before the source at `count`, or all of them
// for sources.size()): the master_patches folder where it is among them,
// otherwise the first folder; null when they hold no folder.
const ChainSource* looseFolderBefore(const QList<ChainSource>& sources, qsizetype count)
{
    const ChainSource* first = nullptr;
    for (qsizetype i = 0; i < count; ++i) {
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
    UntrustedFile::ReadFailure error;
    return UntrustedFile::readStart(path, 2, &error) == QByteArray("\x1f\x8b");
}

} // namespace

AddTargets chooseAddTargets(const GameModel& game, const std::array<QByteArray, 3>& fragments)
{
    AddTargets result;
    if (!game.chain) {
        result.refusals.append(TargetRefusal{});
        return result;
    }
    const QList<ChainSource>& sources = game.chain->sources();
    const QString buildName = game.build.name();
    struct File
    {
        const std::optional<ChainFile>* found;
        const std::optional<QByteArray>* read;
        QString name;
    };
    const std::array<File, 3> files{ {
      { &game.mapsTxt, &game.mapsTxtBytes, QStringLiteral("data\\maps.txt") },
      { &game.cityTxt, &game.cityTxtBytes, QStringLiteral("data\\city.txt") },
      { &game.mapMsg,
        &game.mapMsgBytes,
        QStringLiteral("text\\%1\\game\\map.msg").arg(game.language) },
    } };

    AddPlan plan;
    plan.gameFolder = game.folder;
    QList<TargetRefusal>& refusals = result.refusals;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::optional<ChainFile>& file = *files[i].found;
        if (!file || file->sourceIndex < 0 || file->sourceIndex >= sources.size()) {
            TargetRefusal refusal;
            refusal.kind = TargetRefusal::Kind::NoCopy;
            refusal.name = files[i].name;
            refusals.append(refusal);
            continue;
        }
        // Entries judged against a file that was not read could repeat what
        // it holds.
        const std::optional<QByteArray>& bytes = *files[i].read;
        if (!bytes) {
            TargetRefusal refusal;
            refusal.kind = TargetRefusal::Kind::NotRead;
            refusal.path = file->path;
            refusal.name = QString::fromLatin1(file->entryName);
            if (!file->entryName.isEmpty())
                refusal.archive = sources[file->sourceIndex].displayName;
            refusals.append(refusal);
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
                TargetRefusal refusal;
                refusal.kind = TargetRefusal::Kind::Gzip;
                refusal.path = file->path;
                refusal.build = buildName;
                refusals.append(refusal);
                continue;
            }
            if (!UntrustedFile::isInside(game.folder, file->path)) {
                refusals.append(outsideRefusal(file->path, TargetRefusal::Kind::Outside));
                continue;
            }
            target.path = file->path;
            target.readChecksum = journalChecksum(*bytes);
            plan.targets.append(target);
            continue;
        }
        const QString entry = QString::fromLatin1(file->entryName);
        const ChainSource* folder = looseFolderBefore(sources, file->sourceIndex);
        if (!folder) {
            const ChainSource* data = looseFolderBefore(sources, sources.size());
            TargetRefusal refusal;
            refusal.kind = TargetRefusal::Kind::ArchiveFirst;
            refusal.build = buildName;
            refusal.name = entry;
            refusal.archive = source.displayName;
            if (data)
                refusal.path = loosePath(data->path, file->entryName);
            refusals.append(refusal);
            continue;
        }
        target.path = loosePath(folder->path, file->entryName);
        if (!UntrustedFile::isInside(game.folder, target.path)) {
            refusals.append(outsideRefusal(target.path, TargetRefusal::Kind::Outside));
            continue;
        }
        target.copyOut = true;
        target.archiveBytes = *bytes;
        target.archive = source.displayName;
        plan.targets.append(target);
    }
    if (!refusals.isEmpty())
        return result;

    for (const ChainSource& source : sources) {
        if (source.kind == ChainSource::Kind::Folder &&
            source.role == QLatin1String("master_patches")) {
            plan.looseFolder = source.path;
            break;
        }
    }
    if (!UntrustedFile::isInside(game.folder, plan.looseFolder)) {
        refusals.append(outsideRefusal(plan.looseFolder, TargetRefusal::Kind::LooseFolderOutside));
        return result;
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
    return recoverUnfinishedChange(gameFolder, gameLooseFolder(gameFolder));
}
