#include "addtargets.h"

#include "caseinsensitivepaths.h"
#include "enginebuild.h"
#include "gamemodel.h"
#include "gamesettings.h"
#include "untrustedfile.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString shown(const GameModel& game, const QString& path)
{
    return QDir::toNativeSeparators(QDir(game.folder).relativeFilePath(path));
}

// Why nothing is written at `path`, which the game's settings, a link or an
// archive's names lead out of the game folder.
QString outsideRefusal(const GameModel& game, const QString& path)
{
    const QString real = UntrustedFile::realPath(path);
    return QStringLiteral("%1 is outside the game folder (it leads to %2): the game may read it "
                          "from there, but Kestrelmark writes only inside the game folder.")
      .arg(shown(game, path),
           QDir::toNativeSeparators(real.isEmpty() ? QStringLiteral("a link to nothing") : real));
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
    QString error;
    return UntrustedFile::readStart(path, 2, &error) == QByteArray("\x1f\x8b");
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
    QStringList refusals;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::optional<ChainFile>& file = *files[i].found;
        if (!file || file->sourceIndex < 0 || file->sourceIndex >= sources.size()) {
            refusals.append(QStringLiteral("No folder or archive of the game holds %1, so there "
                                           "is no copy the game reads to add to.")
                              .arg(files[i].name));
            continue;
        }
        // Entries judged against a file that was not read could repeat what
        // it holds.
        const std::optional<QByteArray>& bytes = *files[i].read;
        if (!bytes) {
            refusals.append(QStringLiteral("Kestrelmark could not read %1, so it adds nothing to "
                                           "it; the game line says why.")
                              .arg(game.chain->describe(*file)));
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
            if (!UntrustedFile::isInside(game.folder, file->path)) {
                refusals.append(outsideRefusal(game, file->path));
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
        target.path = loosePath(folder->path, file->entryName);
        if (!UntrustedFile::isInside(game.folder, target.path)) {
            refusals.append(outsideRefusal(game, target.path));
            continue;
        }
        target.copyOut = true;
        target.archiveBytes = *bytes;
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
    if (!UntrustedFile::isInside(game.folder, plan.looseFolder)) {
        result.refusal = outsideRefusal(game, plan.looseFolder) +
                         QStringLiteral(" The journal and the copies of an add are kept there.");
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
