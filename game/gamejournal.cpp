#include "gamejournal.h"

#include "filesteps.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

constexpr auto journalName = "kestrelmark-add.journal";
constexpr int journalVersion = 1;

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Paths are kept relative to the loose folder, so that a game folder moved
// or reached through another mount point is still put back.
QString relative(const QString& looseFolder, const QString& path)
{
    return QDir(looseFolder).relativeFilePath(path);
}

QString absolute(const QString& looseFolder, const QString& path)
{
    return QDir::cleanPath(QDir(looseFolder).absoluteFilePath(path));
}

std::optional<QByteArray> readWhole(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

bool matches(const QString& path, const GameJournal::FileState& state)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() != state.size)
        return false;
    const std::optional<QByteArray> bytes = readWhole(path);
    return bytes && journalChecksum(*bytes) == state.sha256;
}

} // namespace

QByteArray journalChecksum(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

QString GameJournal::pathIn(const QString& looseFolder)
{
    return QDir(looseFolder).filePath(QLatin1String(journalName));
}

bool GameJournal::existsIn(const QString& looseFolder)
{
    return QFileInfo::exists(pathIn(looseFolder));
}

bool GameJournal::write(QString* error) const
{
    QJsonArray fileArray;
    for (const FileState& state : files) {
        QJsonObject object{ { "path", relative(looseFolder, state.path) },
                            { "existed", state.existed } };
        if (state.existed) {
            object.insert("size", state.size);
            object.insert("sha256", QString::fromLatin1(state.sha256.toHex()));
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
    return FileSteps::saveFile(pathIn(looseFolder), QJsonDocument(root).toJson(), error);
}

std::optional<GameJournal> GameJournal::read(const QString& looseFolder, QString* error)
{
    const std::optional<QByteArray> bytes = readWhole(pathIn(looseFolder));
    if (!bytes) {
        *error = QStringLiteral("it cannot be read");
        return std::nullopt;
    }
    QJsonParseError parseError;
    const QJsonObject root = QJsonDocument::fromJson(*bytes, &parseError).object();
    if (parseError.error != QJsonParseError::NoError ||
        root.value("kestrelmarkJournal").toInt() != journalVersion) {
        *error = QStringLiteral("it is not a journal this program wrote");
        return std::nullopt;
    }
    GameJournal journal;
    journal.looseFolder = looseFolder;
    journal.kind = root.value("kind").toString() == QLatin1String("undo") ? Kind::Undo : Kind::Add;
    journal.backupFolder = absolute(looseFolder, root.value("backups").toString());
    for (const QJsonValue& value : root.value("files").toArray()) {
        const QJsonObject object = value.toObject();
        FileState state;
        state.path = absolute(looseFolder, object.value("path").toString());
        state.existed = object.value("existed").toBool();
        state.size = object.value("size").toInteger();
        state.sha256 = QByteArray::fromHex(object.value("sha256").toString().toLatin1());
        if (object.value("path").toString().isEmpty() ||
            (state.existed && state.sha256.size() != 32)) {
            *error = QStringLiteral("an entry in it is incomplete");
            return std::nullopt;
        }
        journal.files.append(state);
    }
    for (const QJsonValue& value : root.value("createdFolders").toArray())
        journal.createdFolders.append(absolute(looseFolder, value.toString()));
    return journal;
}

QList<GameJournal::Problem> GameJournal::restore() const
{
    QList<Problem> problems;
    QString error;
    QStringList foldersToSync;
    for (auto state = files.crbegin(); state != files.crend(); ++state) {
        const QString& path = state->path;
        const QFileInfo info(path);
        if (!state->existed) {
            // The change created it; whether it got as far as that or not,
            // it goes.
            if (info.exists() || info.isSymLink()) {
                if (!FileSteps::remove(path, &error))
                    problems.append({ native(path), error });
                foldersToSync.append(info.absolutePath());
            }
            continue;
        }
        if (info.isFile() && info.size() > state->size &&
            !FileSteps::truncate(path, state->size, &error)) {
            problems.append({ native(path), error });
            continue;
        }
        if (matches(path, *state))
            continue;
        // Not what was there before the change, even at its old length:
        // the backup copy, if it is the right one, goes in its place.
        const QString copy = backupCopyOf(looseFolder, backupFolder, path);
        if (!matches(copy, *state)) {
            problems.append({ native(path),
                              QStringLiteral("it is not as it was before, and no copy of it "
                                             "as it was is left") });
            continue;
        }
        if (!FileSteps::saveFile(path, *readWhole(copy), &error))
            problems.append({ native(path), error });
    }
    // The deepest first, so that each is empty when its turn comes.
    for (auto folder = createdFolders.crbegin(); folder != createdFolders.crend(); ++folder) {
        if (!FileSteps::removeEmptyFolder(*folder, &error))
            problems.append({ native(*folder), error });
        foldersToSync.append(QFileInfo(*folder).absolutePath());
    }
    foldersToSync.removeDuplicates();
    for (const QString& folder : std::as_const(foldersToSync)) {
        if (QFileInfo(folder).isDir() && !FileSteps::syncFolder(folder, &error))
            problems.append({ native(folder), error });
    }
    return problems;
}

QString GameJournal::backupCopyOf(const QString& looseFolder,
                                  const QString& backupFolder,
                                  const QString& path)
{
    QString inLoose = relative(looseFolder, path);
    if (inLoose.startsWith(QLatin1String("../")))
        inLoose = QFileInfo(path).fileName();
    return QDir(backupFolder).filePath(inLoose);
}

bool GameJournal::remove(QString* error) const
{
    return FileSteps::remove(pathIn(looseFolder), error) &&
           FileSteps::syncFolder(looseFolder, error);
}
