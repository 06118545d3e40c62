/*
 * Records a change to at most three of the game's text files, so that an interrupted add or undo
 * can be put back. write() stores each file as JSON: a file that existed keeps its old size,
 * SHA-256 and appended bytes, and a file the change creates keeps its size and checksum as made.
 * read() parses a journal found on disk and refuses links, paths outside the game folder, a backup
 * folder that is not the add's own, incomplete entries and file lists whyNotAnAdds rejects.
 * restore() calls checkFiles() and changes nothing unless every file matches. It then removes
 * created files, cuts grown ones back, removes empty created folders and flushes every folder it
 * touched.
 */
#include "gamejournal.h"

#include "filesteps.h"
#include "untrustedfile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

// The journal has this fixed name in the loose folder; pathIn, existsIn and read look only there.
constexpr auto journalName = "kestrelmark-add.journal";
constexpr auto backupRootName = "kestrelmark-backups";
// 2: a file the change makes is recorded with its bytes as made.
constexpr int journalVersion = 2;

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Paths are kept relative to the loose folder, so that a game folder moved
// or reached through another mount point is still put back.
QString relative(const QString& looseFolder, const QString& path)
{
    // For the loose folder /g/data, the path /g/data/maps.txt is stored as "maps.txt", and
    // /g/maps.txt as "../maps.txt".
    return QDir(looseFolder).relativeFilePath(path);
}

QString absolute(const QString& looseFolder, const QString& path)
{
    // cleanPath folds ".." away: "../maps.txt" against /g/data gives /g/maps.txt, and whyNotAnAdds
    // later checks that the result is inside the game folder.
    return QDir::cleanPath(QDir(looseFolder).absoluteFilePath(path));
}

QString hex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

// A checksum as the journal keeps it, or an empty array for anything else.
QByteArray checksumFrom(const QJsonValue& value)
{
    const QByteArray bytes = QByteArray::fromHex(value.toString().toLatin1());
    // A SHA-256 digest is 32 bytes, so anything that decodes to another length is empty, and read
    // treats that as an incomplete entry.
    return bytes.size() == 32 ? bytes : QByteArray();
}

bool isSize(const QJsonValue& value)
{
    // toInteger(-1) gives -1 for a value that is not a whole number, so fractional, negative and
    // over-limit sizes all fail.
    return value.isDouble() && value.toInteger(-1) >= 0 &&
           value.toInteger() <= GameJournal::maxTargetBytes;
}

// Whether `folder` is `path`'s folder or one above it, short of `top`.
bool isOnTheWayTo(const QString& folder, const QString& path, const QString& top)
{
    // With top /g, the folder /g/data lies on the way to /g/data/maps.txt; /g/dat does not,
    // because of the trailing slash, and neither does /g itself.
    return folder.size() > top.size() && folder.startsWith(top + u'/') &&
           path.startsWith(folder + u'/');
}

} // namespace

QByteArray journalChecksum(const QByteArray& bytes)
{
    // The raw 32-byte digest; write stores it as hex and checkFiles compares it raw.
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

QString GameJournal::pathIn(const QString& looseFolder)
{
    return QDir(looseFolder).filePath(QLatin1String(journalName));
}

bool GameJournal::existsIn(const QString& looseFolder)
{
    const QFileInfo info(pathIn(looseFolder));
    // isSymLink also catches a dangling link, for which exists() is false because it follows the
    // link.
    return info.exists() || info.isSymLink();
}

bool GameJournal::isTargetName(const QString& fileName)
{
    // Letter case is ignored, so MAPS.TXT is a target too.
    for (const auto name : { u"maps.txt", u"city.txt", u"map.msg" }) {
        if (fileName.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString GameJournal::partPathOf(const QString& path)
{
    // The suffix goes after the full name (maps.txt becomes maps.txt.kestrelmark-part), and
    // restore removes this file along with any file the change created.
    return path + QStringLiteral(".kestrelmark-part");
}

QString GameJournal::backupRootIn(const QString& looseFolder)
{
    return QDir(looseFolder).filePath(QLatin1String(backupRootName));
}

bool GameJournal::write(QString* error) const
{
    QJsonArray fileArray;
    for (const FileState& state : files) {
        QJsonObject object{ { "path", relative(looseFolder, state.path) },
                            { "existed", state.existed } };
        if (state.existed) {
            object.insert("size", state.size);
            object.insert("sha256", hex(state.sha256));
            // Base64 keeps the appended bytes whole inside a JSON string, whatever they are.
            object.insert("appended", QString::fromLatin1(state.appended.toBase64()));
        } else {
            object.insert("sizeAfter", state.sizeAfter);
            object.insert("sha256After", hex(state.sha256After));
        }
        fileArray.append(object);
    }
    QJsonArray folderArray;
    for (const QString& folder : createdFolders)
        folderArray.append(relative(looseFolder, folder));
    const QJsonObject root{ { "kestrelmarkJournal", journalVersion },
                            { "kind", kind == Kind::Add ? "add" : "undo" },
                            { "backups", relative(looseFolder, backupFolder) },
                            { "files", fileArray },
                            { "createdFolders", folderArray } };
    // saveFile replaces the journal with a single rename and flushes the loose folder, so the file
    // on disk is either the old journal or the new one, whole.
    return FileSteps::saveFile(pathIn(looseFolder), QJsonDocument(root).toJson(), error);
}

std::optional<GameJournal> GameJournal::read(const QString& gameFolder,
                                             const QString& looseFolder,
                                             ChangeReason* error)
{
    // Each refusal stores its reason and returns nothing through this lambda.
    auto refused = [error](const ChangeReason& reason) -> std::optional<GameJournal> {
        *error = reason;
        return std::nullopt;
    };
    using Why = ChangeReason::Kind;
    const QString game = QDir::cleanPath(gameFolder);
    const QString loose = QDir::cleanPath(looseFolder);
    // The loose folder must lie inside the game folder before anything in it is read.
    if (!UntrustedFile::isInside(game, loose))
        return refused(ChangeReason::of(Why::JournalOutside));
    // A journal that is a link is refused before it is read, so reading cannot follow it somewhere
    // else.
    if (QFileInfo(pathIn(loose)).isSymLink())
        return refused(ChangeReason::of(Why::JournalIsLink));
    UntrustedFile::ReadFailure readError;
    const std::optional<QByteArray> bytes =
      UntrustedFile::read(pathIn(loose), maxJournalBytes, &readError);
    if (!bytes)
        return refused(ChangeReason::unreadable(readError));
    QJsonParseError parseError;
    const QJsonObject root = QJsonDocument::fromJson(*bytes, &parseError).object();
    // A parse error, a root that is no object (its version then reads as 0) and any other version
    // all end as NotAJournal.
    if (parseError.error != QJsonParseError::NoError ||
        root.value("kestrelmarkJournal").toInt() != journalVersion)
        return refused(ChangeReason::of(Why::NotAJournal));

    GameJournal journal;
    journal.gameFolder = game;
    journal.looseFolder = loose;
    const QString kind = root.value("kind").toString();
    // A missing or unknown kind is refused; it never defaults to either one.
    if (kind != QLatin1String("add") && kind != QLatin1String("undo"))
        return refused(ChangeReason::of(Why::JournalKindUnknown));
    journal.kind = kind == QLatin1String("undo") ? Kind::Undo : Kind::Add;

    // The backup folder: one folder of the add's own below the loose folder,
    // reached through no link.
    const QString backupName = root.value("backups").toString();
    const QString backupRoot = backupRootIn(loose);
    // Only the last name in the stored value is used, and the whole value must clean to exactly
    // backupRoot/name: "kestrelmark-backups/a" passes, while "kestrelmark-backups/a/b" and
    // "../x/a" do not.
    const QString name = QFileInfo(backupName).fileName();
    const QString backupFolder = backupRoot + u'/' + name;
    if (name.isEmpty() || name == u"." || name == u".." ||
        QDir::cleanPath(QDir(loose).filePath(backupName)) != backupFolder ||
        QFileInfo(backupRoot).isSymLink() || QFileInfo(backupFolder).isSymLink() ||
        !UntrustedFile::isInside(loose, backupFolder))
        return refused(ChangeReason::of(Why::BackupFolderNotOurs));
    journal.backupFolder = backupFolder;

    const QJsonArray fileArray = root.value("files").toArray();
    for (const QJsonValue& value : fileArray) {
        const QJsonObject object = value.toObject();
        FileState state;
        state.path = absolute(loose, object.value("path").toString());
        state.existed = object.value("existed").toBool();
        // `existed` decides which pair of keys the entry must carry, as write() stored them.
        const QString sizeKey = state.existed ? "size" : "sizeAfter";
        const QByteArray sha256 =
          checksumFrom(object.value(state.existed ? "sha256" : "sha256After"));
        // An empty path is refused here, since absolute() would otherwise turn it into the loose
        // folder itself.
        if (object.value("path").toString().isEmpty() || !isSize(object.value(sizeKey)) ||
            sha256.isEmpty())
            return refused(ChangeReason::of(Why::JournalEntryIncomplete));
        (state.existed ? state.size : state.sizeAfter) = object.value(sizeKey).toInteger();
        (state.existed ? state.sha256 : state.sha256After) = sha256;
        if (state.existed) {
            // AbortOnBase64DecodingErrors returns nothing for bad input, instead of partly decoded
            // bytes.
            const auto appended =
              QByteArray::fromBase64Encoding(object.value("appended").toString().toLatin1(),
                                             QByteArray::AbortOnBase64DecodingErrors);
            if (!appended)
                return refused(ChangeReason::of(Why::JournalEntryIncomplete));
            state.appended = *appended;
        }
        journal.files.append(state);
    }
    for (const QJsonValue& value : root.value("createdFolders").toArray()) {
        if (value.toString().isEmpty())
            return refused(ChangeReason::of(Why::JournalEntryIncomplete));
        journal.createdFolders.append(absolute(loose, value.toString()));
    }
    // A journal read from disk must pass the same checks as an add, so it can name only the files
    // an add could touch.
    if (const std::optional<ChangeReason> why =
          whyNotAnAdds(game, journal.files, journal.createdFolders))
        return refused(*why);
    return journal;
}

std::optional<ChangeReason> GameJournal::whyNotAnAdds(const QString& gameFolder,
                                                      const QList<FileState>& files,
                                                      const QStringList& createdFolders)
{
    const QString game = QDir::cleanPath(gameFolder);
    auto naming = [&](ChangeReason::Kind kind, const QString& path) {
        ChangeReason reason = ChangeReason::of(kind);
        reason.path = native(QDir(game).relativeFilePath(path));
        return reason;
    };
    // From one to three files; the reason carries the count found.
    if (files.isEmpty() || files.size() > 3) {
        ChangeReason reason = ChangeReason::of(ChangeReason::Kind::TooManyFiles);
        reason.count = files.size();
        return reason;
    }
    QStringList realPaths;
    for (const FileState& state : files) {
        if (!isTargetName(QFileInfo(state.path).fileName()))
            return naming(ChangeReason::Kind::NotATarget, state.path);
        if (!UntrustedFile::isInside(game, state.path))
            return naming(ChangeReason::Kind::NamedOutside, state.path);
        const QString real = UntrustedFile::realPath(state.path);
        // Two entries with the same real path, compared without case, are refused, so restore
        // never works on one file twice.
        if (realPaths.contains(real, Qt::CaseInsensitive))
            return naming(ChangeReason::Kind::NamedTwice, state.path);
        realPaths.append(real);
    }
    // Folders the change made: each on the way to one of its files, inside
    // the game folder.
    for (const QString& folder : createdFolders) {
        // A created folder must be an ancestor of one of the files, and strictly below the game
        // folder.
        const bool onTheWay =
          std::any_of(files.cbegin(), files.cend(), [&](const FileState& state) {
              return isOnTheWayTo(folder, state.path, game);
          });
        if (!onTheWay || !UntrustedFile::isInside(game, folder))
            return naming(ChangeReason::Kind::FolderNotMade, folder);
    }
    return std::nullopt;
}

std::optional<GameJournal::Problem> GameJournal::checkFiles() const
{
    for (const FileState& state : files) {
        const QFileInfo info(state.path);
        UntrustedFile::ReadFailure error;
        if (!state.existed) {
            // A file the change would create that is not there (not even as a dangling link)
            // leaves nothing to undo.
            if (!info.exists() && !info.isSymLink())
                continue;
            const std::optional<QByteArray> bytes =
              UntrustedFile::read(state.path, maxTargetBytes, &error);
            if (!bytes)
                return Problem{ native(state.path), ChangeReason::unreadable(error) };
            // It must be exactly what the change wrote; anything else was put there by someone
            // else.
            if (bytes->size() != state.sizeAfter || journalChecksum(*bytes) != state.sha256After)
                return Problem{ native(state.path),
                                ChangeReason::of(ChangeReason::Kind::NotTheFileMade) };
            continue;
        }
        if (!info.exists())
            return Problem{ native(state.path),
                            ChangeReason::of(ChangeReason::Kind::RemovedSince) };
        // Reads at most the old size plus every appended byte: with size 1000 and 40 appended, at
        // most 1040 bytes.
        const std::optional<QByteArray> bytes =
          UntrustedFile::read(state.path, state.size + state.appended.size(), &error);
        // A file longer than its old bytes and all the change appends holds
        // more than the change wrote; any other failure to read it is the
        // reader's, and says nothing of what the file holds.
        if (!bytes) {
            if (info.isFile() && info.size() > state.size + state.appended.size())
                return Problem{ native(state.path),
                                ChangeReason::of(ChangeReason::Kind::NotTheFileDescribed) };
            return Problem{ native(state.path), ChangeReason::unreadable(error) };
        }
        // The old bytes must match, and what follows must be a prefix of the appended bytes, so a
        // partly finished append passes: a 1020-byte file passes when its last 20 bytes are the
        // first 20 appended.
        if (bytes->size() < state.size ||
            journalChecksum(bytes->left(state.size)) != state.sha256 ||
            !state.appended.startsWith(QByteArrayView(*bytes).sliced(state.size)))
            return Problem{ native(state.path),
                            ChangeReason::of(ChangeReason::Kind::NotTheFileDescribed) };
    }
    return std::nullopt;
}

QList<GameJournal::Problem> GameJournal::restore() const
{
    // Nothing is changed unless every file is the one recorded: a file put
    // in place since (a mod installed over it) is not ours to cut or remove.
    if (const std::optional<Problem> problem = checkFiles())
        return { *problem };
    QList<Problem> problems;
    QString error;
    QStringList foldersToSync;
    // Files are handled in the reverse of their recorded order.
    for (auto state = files.crbegin(); state != files.crend(); ++state) {
        const QString& path = state->path;
        const QFileInfo info(path);
        if (!state->existed) {
            // The part file first, then the file itself; after a crash either one may be missing.
            for (const QString& made : { partPathOf(path), path }) {
                const QFileInfo madeInfo(made);
                if (madeInfo.exists() || madeInfo.isSymLink()) {
                    // A failed removal is recorded and the loop goes on, so one stuck file does
                    // not stop the others.
                    if (!FileSteps::remove(made, &error))
                        problems.append({ native(made), ChangeReason::system(error) });
                    foldersToSync.append(madeInfo.absolutePath());
                }
            }
            continue;
        }
        // Only a file longer than its old size is cut; checkFiles has already refused one that is
        // shorter.
        if (info.size() > state->size && !FileSteps::truncate(path, state->size, &error))
            problems.append({ native(path), ChangeReason::system(error) });
    }
    // The deepest first, so that each is empty when its turn comes.
    for (auto folder = createdFolders.crbegin(); folder != createdFolders.crend(); ++folder) {
        // A folder that still holds something is left in place, and that is not an error.
        if (!FileSteps::removeEmptyFolder(*folder, &error))
            problems.append({ native(*folder), ChangeReason::system(error) });
        foldersToSync.append(QFileInfo(*folder).absolutePath());
    }
    // Each folder is flushed once, however many entries changed in it.
    foldersToSync.removeDuplicates();
    for (const QString& folder : std::as_const(foldersToSync)) {
        // A folder removed above is no longer a folder and is skipped.
        if (QFileInfo(folder).isDir() && !FileSteps::syncFolder(folder, &error))
            problems.append({ native(folder), ChangeReason::system(error) });
    }
    return problems;
}

QString GameJournal::backupCopyOf(const QString& looseFolder,
                                  const QString& backupFolder,
                                  const QString& path)
{
    QString inLoose = relative(looseFolder, path);
    // A path outside the loose folder keeps only its file name: /g/maps.txt against /g/data gives
    // "../maps.txt" and so backupFolder/maps.txt.
    if (inLoose.startsWith(QLatin1String("../")))
        inLoose = QFileInfo(path).fileName();
    return QDir(backupFolder).filePath(inLoose);
}

bool GameJournal::remove(QString* error) const
{
    // The removal holds only once the loose folder's entry is on the disk; if the removal fails,
    // the folder is not flushed.
    return FileSteps::remove(pathIn(looseFolder), error) &&
           FileSteps::syncFolder(looseFolder, error);
}
