#include "addtogame.h"

#include "filesteps.h"
#include "untrustedfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>

#include <algorithm>
#include <optional>

namespace {

constexpr auto recordName = "kestrelmark-add.json";
constexpr auto noteName = "README.txt";
constexpr auto lockName = "kestrelmark.lock";
// A lock file holds a process id, a program and a host name, a line each;
// QLockFile reads a line of it without a bound.
constexpr qint64 maxLockBytes = 4096;
// An add's record names three files; the records read to find the last add
// are bounded together as well, however many folders the backups hold.
constexpr qint64 maxRecordBytes = 64 * 1024;
constexpr qint64 maxRecordsBytes = qint64(4) << 20;

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString recordPath(const QString& backupFolder)
{
    return QDir(backupFolder).filePath(QLatin1String(recordName));
}

using Kind = ChangeReason::Kind;

// One add, undo or recovery at a time in a game, whichever copy of the
// program, and whichever user, runs it. A lock left by a copy that ended
// without removing it is taken over (QLockFile checks that its process is
// gone).
class ChangeLock
{
  public:
    explicit ChangeLock(const QString& looseFolder)
      : m_file(QDir(looseFolder).filePath(QLatin1String(lockName)))
    {
        m_file.setStaleLockTime(0);
    }

    // False with the reason in `error`.
    bool tryLock(ChangeReason* error)
    {
        // Something else at the lock's name would be opened to see whose
        // lock it is: a pipe there would never answer.
        const QFileInfo standing(path());
        if ((standing.exists() || standing.isSymLink()) &&
            (standing.isSymLink() || !standing.isFile() || standing.size() > maxLockBytes)) {
            *error = ChangeReason::of(Kind::NotOurLockFile);
            return false;
        }
        if (m_file.tryLock(0))
            return true;
        *error =
          ChangeReason::of(m_file.error() == QLockFile::LockFailedError ? Kind::AnotherCopyChanging
                           : m_file.error() == QLockFile::PermissionError ? Kind::LockNotPermitted
                                                                          : Kind::LockNotMade);
        return false;
    }

    QString path() const { return m_file.fileName(); }

  private:
    QLockFile m_file;
};

// The journal that stands in the way of a new change: one that is taken back
// at the next reading, or one that cannot be used at all.
ChangeReason journalInTheWay(const QString& gameFolder, const QString& looseFolder)
{
    ChangeReason why;
    if (GameJournal::read(gameFolder, looseFolder, &why))
        return ChangeReason::of(Kind::UnfinishedChange);
    ChangeReason reason = ChangeReason::of(Kind::UnusableJournal);
    reason.cause = std::make_shared<const ChangeReason>(std::move(why));
    return reason;
}

// What stands at a target's name, as far as appending to it goes.
std::optional<ChangeReason> standingProblem(const QFileInfo& info)
{
    if (info.isSymLink() && !info.exists())
        return ChangeReason::of(Kind::LinkToNothing);
    if (info.isDir())
        return ChangeReason::of(Kind::FolderInTheWay);
    if (info.exists() && !info.isFile())
        return ChangeReason::of(Kind::NotPlainFile);
    return std::nullopt;
}

// The folders to create for `path`, outermost first, or the reason they
// cannot be: a file in the way.
std::optional<QStringList> foldersToCreate(const QString& path,
                                           QString* problemPath,
                                           ChangeReason* reason)
{
    QStringList folders;
    QFileInfo parent(QFileInfo(path).absolutePath());
    while (!parent.exists()) {
        folders.prepend(parent.absoluteFilePath());
        const QString up = parent.absolutePath();
        if (up == parent.absoluteFilePath())
            break;
        parent = QFileInfo(up);
    }
    if (parent.exists() && !parent.isDir()) {
        *problemPath = parent.absoluteFilePath();
        *reason = ChangeReason::of(Kind::FileInTheWay);
        return std::nullopt;
    }
    return folders;
}

QString backupFolderName(const QString& backupRoot, const QDateTime& when)
{
    const QString stamp = when.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
    QString name = stamp;
    for (int n = 2; QFileInfo::exists(QDir(backupRoot).filePath(name)); ++n)
        name = QStringLiteral("%1 (%2)").arg(stamp).arg(n);
    return QDir(backupRoot).filePath(name);
}

// One target as the add found and leaves it.
struct TargetState
{
    GameJournal::FileState before;
    QByteArray beforeBytes;
    qint64 afterSize = 0;
    QByteArray afterChecksum;
};

QByteArray recordBytes(const AddPlan& plan,
                       const QDateTime& when,
                       const QList<TargetState>& states,
                       const QStringList& createdFolders)
{
    const QDir loose(plan.looseFolder);
    QJsonArray files;
    for (qsizetype i = 0; i < states.size(); ++i) {
        const TargetState& state = states[i];
        QJsonObject object{ { "path", loose.relativeFilePath(state.before.path) },
                            { "existed", state.before.existed },
                            { "sizeAfter", state.afterSize },
                            { "sha256After", QString::fromLatin1(state.afterChecksum.toHex()) } };
        if (state.before.existed) {
            object.insert("sizeBefore", state.before.size);
            object.insert("sha256Before", QString::fromLatin1(state.before.sha256.toHex()));
        }
        if (plan.targets[i].copyOut)
            object.insert("copiedOutOf", plan.targets[i].archive);
        files.append(object);
    }
    QJsonArray folders;
    for (const QString& folder : createdFolders)
        folders.append(loose.relativeFilePath(folder));
    const QJsonObject root{ { "when", when.toString(Qt::ISODateWithMs) },
                            { "summary", plan.summary },
                            { "files", files },
                            { "createdFolders", folders } };
    return QJsonDocument(root).toJson();
}

// The note a modder finds in the backup folder.
QByteArray noteBytes(const AddPlan& plan, const QDateTime& when, const QList<TargetState>& states)
{
    const QDir loose(plan.looseFolder);
    QString text = QStringLiteral("Kestrelmark added this to the game on %1 at %2:\n%3\n\n")
                     .arg(when.toString(QStringLiteral("yyyy-MM-dd")),
                          when.toString(QStringLiteral("HH:mm:ss")),
                          plan.summary);
    text += QStringLiteral("The files here are the game's files as they were before, at the same "
                           "place below this folder as below %1:\n")
              .arg(native(plan.looseFolder));
    for (qsizetype i = 0; i < states.size(); ++i) {
        const QString name = native(loose.relativeFilePath(states[i].before.path));
        if (states[i].before.existed)
            text += QStringLiteral("  %1 (%2 bytes)\n").arg(name).arg(states[i].before.size);
        else if (plan.targets[i].copyOut)
            text += QStringLiteral("  %1 was not there: the add copied it out of %2\n")
                      .arg(name, plan.targets[i].archive);
        else
            text += QStringLiteral("  %1 was not there: the add created it\n").arg(name);
    }
    text += QStringLiteral("\nUndo in Kestrelmark puts all of them back at once. By hand: copy "
                           "these files back and remove the ones that were not there.\n");
    return text.toUtf8().replace("\n", "\r\n");
}

// Writes the backup copies (and the note) into `backupFolder`.
bool writeBackups(const AddPlan& plan,
                  const QString& backupFolder,
                  const QDateTime& when,
                  const QList<TargetState>& states,
                  QString* failedPath,
                  QString* error)
{
    const QString root = QFileInfo(backupFolder).absolutePath();
    QStringList folders;
    if (!QFileInfo(root).isDir())
        folders.append(root);
    folders.append(backupFolder);
    QList<std::pair<QString, QByteArray>> files;
    for (const TargetState& state : states) {
        if (!state.before.existed)
            continue;
        const QString copy =
          GameJournal::backupCopyOf(plan.looseFolder, backupFolder, state.before.path);
        for (QString folder = QFileInfo(copy).absolutePath(); folder != backupFolder;
             folder = QFileInfo(folder).absolutePath())
            if (!folders.contains(folder))
                folders.append(folder);
        files.append({ copy, state.beforeBytes });
    }
    files.append(
      { QDir(backupFolder).filePath(QLatin1String(noteName)), noteBytes(plan, when, states) });
    // Outermost first: a folder's path is longer than its parent's.
    std::stable_sort(folders.begin(), folders.end(), [](const QString& a, const QString& b) {
        return a.size() < b.size();
    });
    for (const QString& folder : std::as_const(folders)) {
        if (!FileSteps::makeFolder(folder, error)) {
            *failedPath = folder;
            return false;
        }
    }
    for (const auto& [path, bytes] : std::as_const(files)) {
        QFile file(path);
        if (!FileSteps::createFile(file, error) || !FileSteps::write(file, bytes, error) ||
            !FileSteps::sync(file, error)) {
            *failedPath = path;
            return false;
        }
    }
    for (const QString& folder : std::as_const(folders)) {
        if (!FileSteps::syncFolder(folder, error)) {
            *failedPath = folder;
            return false;
        }
    }
    return true;
}

// Appends one target's bytes and flushes them; a file copied out of an
// archive is written whole at once, so that it is either there as the add
// made it or not there at all.
bool changeTarget(const AddTarget& target,
                  const GameJournal::FileState& before,
                  ChangeReason* reason)
{
    QString words;
    const auto system = [&] {
        *reason = ChangeReason::system(words);
        return false;
    };
    QString* error = &words;
    if (!before.existed) {
        const QString part = GameJournal::partPathOf(target.path);
        if (QFileInfo(part).isFile() && !FileSteps::remove(part, error))
            return system();
        QFile file(part);
        if (!FileSteps::createFile(file, error) ||
            !FileSteps::write(file, target.archiveBytes, error) ||
            !FileSteps::write(file, target.fragment, error) || !FileSteps::sync(file, error))
            return system();
        file.close();
        return FileSteps::rename(part, target.path, error) || system();
    }
    QFile file(target.path);
    if (!file.open(QIODevice::Append | QIODevice::ExistingOnly | QIODevice::Unbuffered)) {
        words = file.errorString();
        return system();
    }
    if (file.size() != before.size) {
        *reason = ChangeReason::of(Kind::ChangedWhileAdding);
        return false;
    }
    return (FileSteps::write(file, target.fragment, error) && FileSteps::sync(file, error)) ||
           system();
}

// Removes what the add put in its backup folder (the copies of the journal's
// files, the note and the record) and then the folders, where nothing else
// is in them: nothing there that the add did not write is touched.
bool removeBackups(const GameJournal& journal, QString* error)
{
    const QString& backup = journal.backupFolder;
    QStringList files{ QDir(backup).filePath(QLatin1String(noteName)), recordPath(backup) };
    QStringList folders;
    for (const GameJournal::FileState& state : journal.files) {
        const QString copy = GameJournal::backupCopyOf(journal.looseFolder, backup, state.path);
        files.append(copy);
        for (QString folder = QFileInfo(copy).absolutePath(); folder.startsWith(backup + u'/');
             folder = QFileInfo(folder).absolutePath())
            folders.append(folder);
    }
    for (const QString& file : std::as_const(files)) {
        const QFileInfo info(file);
        if ((info.isFile() || info.isSymLink()) && !FileSteps::remove(file, error))
            return false;
    }
    // The deepest first.
    folders.removeDuplicates();
    std::sort(folders.begin(), folders.end(), [](const QString& a, const QString& b) {
        return a.size() > b.size();
    });
    folders.append(backup);
    folders.append(QFileInfo(backup).absolutePath());
    for (const QString& folder : std::as_const(folders)) {
        if (!FileSteps::removeEmptyFolder(folder, error))
            return false;
    }
    return true;
}

// Takes back a failed add: the files as the journal records them (the first
// `touched` of them; all when not given), the backup folder, the journal.
QList<GameJournal::Problem> rollBack(const GameJournal& journal, qsizetype touched = -1)
{
    GameJournal changed = journal;
    if (touched >= 0)
        changed.files = journal.files.first(touched);
    QList<GameJournal::Problem> problems = changed.restore();
    if (!problems.isEmpty())
        return problems; // the journal and the backups stay for the next start
    QString error;
    if (!removeBackups(journal, &error) || !FileSteps::syncFolder(journal.looseFolder, &error) ||
        !journal.remove(&error))
        problems.append(
          { native(GameJournal::pathIn(journal.looseFolder)), ChangeReason::system(error) });
    return problems;
}

AddResult failed(const QString& path, const ChangeReason& reason)
{
    AddResult result;
    result.status = AddResult::Status::Failed;
    result.path = native(path);
    result.reason = reason;
    return result;
}

} // namespace

AddResult addToGame(const AddPlan& plan)
{
    const FileSteps::FileSizeSignalIgnored pastTheSizeLimitFails;
    if (plan.gameFolder.isEmpty() || !QDir::isAbsolutePath(plan.gameFolder) ||
        plan.looseFolder.isEmpty() || !QDir::isAbsolutePath(plan.looseFolder))
        return failed(plan.looseFolder, ChangeReason::of(Kind::DataFolderUnknown));
    const QString gameFolder = QDir::cleanPath(plan.gameFolder);
    const QString looseFolder = QDir::cleanPath(plan.looseFolder);
    if (!UntrustedFile::isInside(gameFolder, looseFolder))
        return failed(looseFolder, ChangeReason::of(Kind::NotInsideGame));
    {
        // The engine makes its loose folder at every start, so one made here
        // is left in place whatever becomes of the add.
        QString error;
        if (!QFileInfo::exists(looseFolder) && !FileSteps::makeFolder(looseFolder, &error))
            return failed(looseFolder, ChangeReason::system(error));
        if (!QFileInfo(looseFolder).isDir())
            return failed(looseFolder, ChangeReason::of(Kind::NotAFolder));
    }
    ChangeLock lock(looseFolder);
    if (ChangeReason error; !lock.tryLock(&error))
        return failed(lock.path(), error);
    if (GameJournal::existsIn(looseFolder))
        return failed(GameJournal::pathIn(looseFolder), journalInTheWay(gameFolder, looseFolder));
    const QString backupRoot = GameJournal::backupRootIn(looseFolder);
    if (const QFileInfo root(backupRoot);
        root.isSymLink() || (root.exists() && !UntrustedFile::isInside(looseFolder, backupRoot)))
        return failed(backupRoot, ChangeReason::of(Kind::BackupFolderIsLink));

    // What each file is now, and the folders the add creates, before anything
    // is changed: a name that cannot take the fragment stops the add here.
    QList<TargetState> states;
    QStringList createdFolders;
    for (const AddTarget& target : plan.targets) {
        TargetState state;
        state.before.path = QDir::cleanPath(target.path);
        const QFileInfo info(state.before.path);
        if (const std::optional<ChangeReason> problem = standingProblem(info))
            return failed(target.path, *problem);
        if (!UntrustedFile::isInside(gameFolder, state.before.path))
            return failed(target.path, ChangeReason::of(Kind::NotInsideGame));
        UntrustedFile::ReadFailure error;
        if (info.exists()) {
            if (target.copyOut)
                return failed(target.path, ChangeReason::of(Kind::LooseCopyAppeared));
            if (!info.isWritable())
                return failed(target.path, ChangeReason::of(Kind::ReadOnly));
            // The reader's own limit: a file longer than that was not read,
            // and is not copied into the backups either.
            std::optional<QByteArray> bytes =
              UntrustedFile::read(target.path, UntrustedFile::maxTextBytes, &error);
            if (!bytes)
                return failed(target.path, ChangeReason::unreadable(error));
            if (!target.readChecksum.isEmpty() && journalChecksum(*bytes) != target.readChecksum)
                return failed(target.path, ChangeReason::of(Kind::ChangedSinceRead));
            state.before.existed = true;
            state.before.size = bytes->size();
            state.before.sha256 = journalChecksum(*bytes);
            state.before.appended = target.fragment;
            state.beforeBytes = std::move(*bytes);
        } else {
            // A loose copy the game was read from is added to, never made
            // anew from the fragment alone.
            if (!target.copyOut)
                return failed(target.path, ChangeReason::of(Kind::NoLongerThere));
            QString problemPath;
            ChangeReason inTheWay;
            std::optional<QStringList> folders =
              foldersToCreate(state.before.path, &problemPath, &inTheWay);
            if (!folders)
                return failed(problemPath, inTheWay);
            for (const QString& folder : std::as_const(*folders))
                if (!createdFolders.contains(folder))
                    createdFolders.append(folder);
        }
        const QByteArray after =
          (target.copyOut ? target.archiveBytes : state.beforeBytes) + target.fragment;
        state.afterSize = after.size();
        state.afterChecksum = journalChecksum(after);
        if (!state.before.existed) {
            state.before.sizeAfter = state.afterSize;
            state.before.sha256After = state.afterChecksum;
        }
        states.append(std::move(state));
    }

    const QDateTime when = QDateTime::currentDateTime();
    GameJournal journal;
    journal.kind = GameJournal::Kind::Add;
    journal.gameFolder = gameFolder;
    journal.looseFolder = looseFolder;
    journal.backupFolder = backupFolderName(backupRoot, when);
    for (const TargetState& state : std::as_const(states))
        journal.files.append(state.before);
    journal.createdFolders = createdFolders;

    QString error;
    if (!journal.write(&error)) {
        // QSaveFile leaves nothing behind when it fails.
        return failed(GameJournal::pathIn(journal.looseFolder), ChangeReason::system(error));
    }

    // Taking back after the n-th target failed: the targets after it were
    // not touched, and neither was it unless the add made it (a file that
    // grew meanwhile holds another writer's bytes, not the add's).
    qsizetype touched = plan.targets.size();
    auto takeBack = [&](const QString& path, const ChangeReason& reason) {
        AddResult result = failed(path, reason);
        result.notPutBack = rollBack(journal, touched);
        return result;
    };

    QString failedPath;
    if (!writeBackups(plan, journal.backupFolder, when, states, &failedPath, &error))
        return takeBack(failedPath, ChangeReason::system(error));

    for (const QString& folder : std::as_const(createdFolders)) {
        if (!FileSteps::makeFolder(folder, &error))
            return takeBack(folder, ChangeReason::system(error));
    }
    QStringList foldersToSync;
    for (qsizetype i = 0; i < plan.targets.size(); ++i) {
        touched = states[i].before.existed ? i : i + 1;
        if (ChangeReason reason; !changeTarget(plan.targets[i], states[i].before, &reason))
            return takeBack(plan.targets[i].path, reason);
        touched = plan.targets.size();
        if (!states[i].before.existed)
            foldersToSync.append(QFileInfo(states[i].before.path).absolutePath());
    }
    for (const QString& folder : std::as_const(createdFolders))
        foldersToSync.append(QFileInfo(folder).absolutePath());
    foldersToSync.removeDuplicates();
    for (const QString& folder : std::as_const(foldersToSync)) {
        if (!FileSteps::syncFolder(folder, &error))
            return takeBack(folder, ChangeReason::system(error));
    }

    const QString record = recordPath(journal.backupFolder);
    if (!FileSteps::saveFile(record, recordBytes(plan, when, states, createdFolders), &error))
        return takeBack(record, ChangeReason::system(error));
    // Once the journal is gone the add stands; a journal that cannot be
    // removed would be rolled back at the next start, so it is rolled back now.
    if (!journal.remove(&error))
        return takeBack(GameJournal::pathIn(journal.looseFolder), ChangeReason::system(error));

    AddResult result;
    result.backupFolder = native(journal.backupFolder);
    return result;
}

namespace {

// An add's record, read back.
struct Record
{
    RecordedAdd add;
    QList<GameJournal::FileState> before;
    QList<GameJournal::FileState> after;
    QStringList createdFolders;
    bool undone = false;
    QJsonObject json;
};

QByteArray checksumFrom(const QJsonValue& value)
{
    const QByteArray bytes = QByteArray::fromHex(value.toString().toLatin1());
    return bytes.size() == 32 ? bytes : QByteArray();
}

// The record in `backupFolder`, a folder of the backups read through no
// link, when it is one of an add to this game: it names only files an add
// changes and folders it makes (see GameJournal), with their sizes and
// checksums. `budget` is what may still be read of all records together.
std::optional<Record> readRecord(const QString& gameFolder,
                                 const QString& looseFolder,
                                 const QString& backupFolder,
                                 qint64* budget)
{
    UntrustedFile::ReadFailure error;
    const std::optional<QByteArray> bytes =
      UntrustedFile::read(recordPath(backupFolder), qMin(maxRecordBytes, *budget), &error);
    if (!bytes)
        return std::nullopt;
    *budget -= bytes->size();
    const QJsonObject root = QJsonDocument::fromJson(*bytes).object();
    const QDateTime when = QDateTime::fromString(root.value("when").toString(), Qt::ISODateWithMs);
    if (!when.isValid())
        return std::nullopt;
    const QDir loose(looseFolder);
    Record record;
    record.json = root;
    record.add.backupFolder = backupFolder;
    record.add.when = when;
    record.add.summary = root.value("summary").toString();
    record.undone = root.contains("undone");
    auto size = [](const QJsonValue& value) {
        const qint64 n = value.isDouble() ? value.toInteger(-1) : -1;
        return n >= 0 && n <= GameJournal::maxTargetBytes ? n : -1;
    };
    for (const QJsonValue& value : root.value("files").toArray()) {
        const QJsonObject object = value.toObject();
        const QString path =
          QDir::cleanPath(loose.absoluteFilePath(object.value("path").toString()));
        GameJournal::FileState before;
        before.path = path;
        before.existed = object.value("existed").toBool();
        GameJournal::FileState after;
        after.path = path;
        after.existed = true;
        after.size = size(object.value("sizeAfter"));
        after.sha256 = checksumFrom(object.value("sha256After"));
        if (before.existed) {
            before.size = size(object.value("sizeBefore"));
            before.sha256 = checksumFrom(object.value("sha256Before"));
        } else {
            before.sizeAfter = after.size;
            before.sha256After = after.sha256;
        }
        if (object.value("path").toString().isEmpty() || after.size < 0 || after.sha256.isEmpty() ||
            before.size < 0 || (before.existed && before.sha256.isEmpty()))
            return std::nullopt;
        record.add.files.append(path);
        record.before.append(before);
        record.after.append(after);
    }
    for (const QJsonValue& value : root.value("createdFolders").toArray())
        record.createdFolders.append(QDir::cleanPath(loose.absoluteFilePath(value.toString())));
    if (GameJournal::whyNotAnAdds(gameFolder, record.before, record.createdFolders))
        return std::nullopt;
    return record;
}

std::optional<Record> lastRecord(const QString& gameFolder, const QString& looseFolder)
{
    const QString rootPath = GameJournal::backupRootIn(looseFolder);
    if (QFileInfo(rootPath).isSymLink() || !UntrustedFile::isInside(gameFolder, rootPath))
        return std::nullopt;
    const QDir root(rootPath);
    std::optional<Record> last;
    qint64 budget = maxRecordsBytes;
    // The folders are named after the time of their add: the newest first,
    // so that the bound on reading leaves out the oldest.
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                                              QDir::Name | QDir::Reversed)) {
        if (budget <= 0)
            break;
        std::optional<Record> record =
          readRecord(gameFolder, looseFolder, root.filePath(name), &budget);
        if (record && !record->undone && (!last || record->add.when >= last->add.when))
            last = std::move(record);
    }
    return last;
}

bool markUndone(const Record& record, QString* error)
{
    QJsonObject json = record.json;
    json.insert("undone", QDateTime::currentDateTime().toString(Qt::ISODateWithMs));
    return FileSteps::saveFile(
      recordPath(record.add.backupFolder), QJsonDocument(json).toJson(), error);
}

// Why `path` is not in `state`, or nothing; `bytes` gets what it holds.
std::optional<ChangeReason> differenceFrom(const GameJournal::FileState& state, QByteArray* bytes)
{
    const QFileInfo info(state.path);
    if (!info.exists())
        return ChangeReason::of(Kind::Removed);
    if (!info.isFile())
        return ChangeReason::of(Kind::NoLongerPlainFile);
    if (info.size() != state.size)
        return ChangeReason::of(Kind::Changed);
    UntrustedFile::ReadFailure error;
    std::optional<QByteArray> read =
      UntrustedFile::read(state.path, GameJournal::maxTargetBytes, &error);
    if (!read)
        return ChangeReason::unreadable(error);
    if (read->size() != state.size || journalChecksum(*read) != state.sha256)
        return ChangeReason::of(Kind::Changed);
    *bytes = std::move(*read);
    return std::nullopt;
}

} // namespace

std::optional<RecordedAdd> lastAdd(const QString& gameFolder, const QString& looseFolder)
{
    if (std::optional<Record> record = lastRecord(gameFolder, looseFolder))
        return record->add;
    return std::nullopt;
}

UndoResult undoLastAdd(const QString& gameFolder, const QString& looseFolder)
{
    const FileSteps::FileSizeSignalIgnored pastTheSizeLimitFails;
    UndoResult result;
    auto blocked = [&](const QString& path, const ChangeReason& reason) {
        result.status = UndoResult::Status::Blocked;
        result.path = native(path);
        result.reason = reason;
        return result;
    };
    const QString game = QDir::cleanPath(gameFolder);
    const QString loose = QDir::cleanPath(looseFolder);
    if (!QFileInfo(loose).isDir()) {
        result.status = UndoResult::Status::NothingToUndo;
        return result;
    }
    if (!UntrustedFile::isInside(game, loose))
        return blocked(loose, ChangeReason::of(Kind::NotInsideGame));
    ChangeLock lock(loose);
    if (ChangeReason error; !lock.tryLock(&error))
        return blocked(lock.path(), error);
    if (GameJournal::existsIn(loose))
        return blocked(GameJournal::pathIn(loose), journalInTheWay(game, loose));
    const std::optional<Record> record = lastRecord(game, loose);
    if (!record) {
        result.status = UndoResult::Status::NothingToUndo;
        return result;
    }
    result.add = record->add;
    // A modder's later edit is never overwritten: every file must be exactly
    // as the add left it, or nothing is done.
    QList<GameJournal::FileState> before = record->before;
    for (qsizetype i = 0; i < record->after.size(); ++i) {
        const GameJournal::FileState& after = record->after[i];
        QByteArray bytes;
        if (std::optional<ChangeReason> difference = differenceFrom(after, &bytes)) {
            result.status = UndoResult::Status::Changed;
            result.path = native(after.path);
            result.reason = *difference;
            return result;
        }
        // What the add appended is what the undo cuts off again.
        if (before[i].existed) {
            if (bytes.size() < before[i].size ||
                journalChecksum(bytes.left(before[i].size)) != before[i].sha256) {
                result.status = UndoResult::Status::Changed;
                result.path = native(after.path);
                result.reason = ChangeReason::of(Kind::Changed);
                return result;
            }
            before[i].appended = bytes.sliced(before[i].size);
        }
    }

    GameJournal journal;
    journal.kind = GameJournal::Kind::Undo;
    journal.gameFolder = game;
    journal.looseFolder = loose;
    journal.backupFolder = record->add.backupFolder;
    journal.files = before;
    journal.createdFolders = record->createdFolders;
    QString error;
    if (!journal.write(&error)) {
        result.status = UndoResult::Status::Failed;
        result.path = native(GameJournal::pathIn(loose));
        result.reason = ChangeReason::system(error);
        return result;
    }
    result.notPutBack = journal.restore();
    if (result.notPutBack.isEmpty() && markUndone(*record, &error) && journal.remove(&error))
        return result;
    result.status = UndoResult::Status::Failed;
    if (!result.notPutBack.isEmpty()) {
        result.path = result.notPutBack.first().path;
        result.reason = result.notPutBack.first().reason;
    } else {
        result.path = native(GameJournal::pathIn(loose));
        result.reason = ChangeReason::system(error);
    }
    return result;
}

RecoveryResult recoverUnfinishedChange(const QString& gameFolder, const QString& looseFolder)
{
    const FileSteps::FileSizeSignalIgnored pastTheSizeLimitFails;
    RecoveryResult result;
    const QString game = QDir::cleanPath(gameFolder);
    const QString loose = QDir::cleanPath(looseFolder);
    // A journal outside the game folder is none of this game's business.
    if (!UntrustedFile::isInside(game, loose))
        return result;
    if (!GameJournal::existsIn(loose)) {
        // A lock left by a copy that was killed goes with this one's.
        if (QFileInfo(QDir(loose).filePath(QLatin1String(lockName))).isFile()) {
            ChangeLock stale(loose);
            ChangeReason ignored;
            stale.tryLock(&ignored);
        }
        return result;
    }
    const QString journalPath = GameJournal::pathIn(loose);
    auto ended =
      [&](RecoveryResult::Status status, const QString& path, const ChangeReason& reason) {
          result.status = status;
          result.path = native(path);
          result.reason = reason;
          return result;
      };
    ChangeLock lock(loose);
    if (ChangeReason error; !lock.tryLock(&error))
        return ended(RecoveryResult::Status::Refused, lock.path(), error);
    ChangeReason unusable;
    const std::optional<GameJournal> journal = GameJournal::read(game, loose, &unusable);
    if (!journal) {
        result.journal = native(journalPath);
        return ended(RecoveryResult::Status::Refused, journalPath, unusable);
    }
    for (const GameJournal::FileState& state : journal->files)
        result.files.append(native(state.path));
    // Nothing is put back over a file that is no longer the one the journal
    // describes; the journal stays, and says so again, until the modder
    // moves it aside.
    if (const std::optional<GameJournal::Problem> problem = journal->checkFiles()) {
        result.journal = native(journalPath);
        return ended(RecoveryResult::Status::Refused, problem->path, problem->reason);
    }

    if (journal->kind == GameJournal::Kind::Add) {
        result.notPutBack = rollBack(*journal);
        if (!result.notPutBack.isEmpty())
            return ended(RecoveryResult::Status::Failed,
                         result.notPutBack.first().path,
                         result.notPutBack.first().reason);
        result.status = RecoveryResult::Status::RolledBack;
        return result;
    }
    result.notPutBack = journal->restore();
    if (!result.notPutBack.isEmpty())
        return ended(RecoveryResult::Status::Failed,
                     result.notPutBack.first().path,
                     result.notPutBack.first().reason);
    qint64 budget = maxRecordBytes;
    QString error;
    if (std::optional<Record> record = readRecord(game, loose, journal->backupFolder, &budget);
        record && !record->undone && !markUndone(*record, &error))
        return ended(RecoveryResult::Status::Failed,
                     recordPath(journal->backupFolder),
                     ChangeReason::system(error));
    if (!journal->remove(&error))
        return ended(RecoveryResult::Status::Failed, journalPath, ChangeReason::system(error));
    result.status = RecoveryResult::Status::UndoFinished;
    return result;
}
