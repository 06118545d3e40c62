#include "addtogame.h"

#include "filesteps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <optional>

namespace {

constexpr auto backupRootName = "kestrelmark-backups";
constexpr auto recordName = "kestrelmark-add.json";
constexpr auto noteName = "README.txt";

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString recordPath(const QString& backupFolder)
{
    return QDir(backupFolder).filePath(QLatin1String(recordName));
}

std::optional<QByteArray> readWhole(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *error = file.errorString();
        return std::nullopt;
    }
    return bytes;
}

// What stands at a target's name, as far as appending to it goes.
QString standingProblem(const QFileInfo& info)
{
    if (info.isSymLink() && !info.exists())
        return QStringLiteral("it is a link to a file that does not exist");
    if (info.isDir())
        return QStringLiteral("a folder stands where the file should be");
    if (info.exists() && !info.isFile())
        return QStringLiteral("it is not a plain file");
    return {};
}

// The folders to create for `path`, outermost first, or the reason they
// cannot be: a file in the way.
std::optional<QStringList> foldersToCreate(const QString& path,
                                           QString* problemPath,
                                           QString* reason)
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
        *reason = QStringLiteral("a file stands where a folder should be");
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

// Appends one target's bytes (after its archive copy, for a file created) and
// flushes them.
bool changeTarget(const AddTarget& target, const GameJournal::FileState& before, QString* error)
{
    QFile file(target.path);
    if (before.existed) {
        if (!file.open(QIODevice::Append | QIODevice::ExistingOnly | QIODevice::Unbuffered)) {
            *error = file.errorString();
            return false;
        }
        if (file.size() != before.size) {
            *error = QStringLiteral("it changed while the entry was being added");
            return false;
        }
    } else {
        if (!FileSteps::createFile(file, error))
            return false;
        if (target.copyOut && !FileSteps::write(file, target.archiveBytes, error))
            return false;
    }
    return FileSteps::write(file, target.fragment, error) && FileSteps::sync(file, error);
}

// Takes back a failed add: the files as the journal records them, the
// backup folder, the journal.
QList<GameJournal::Problem> rollBack(const GameJournal& journal)
{
    QList<GameJournal::Problem> problems = journal.restore();
    if (!problems.isEmpty())
        return problems; // the journal and the backups stay for the next start
    QString error;
    const QString root = QFileInfo(journal.backupFolder).absolutePath();
    if (!FileSteps::removeTree(journal.backupFolder, &error) ||
        !FileSteps::removeEmptyFolder(root, &error) ||
        !FileSteps::syncFolder(journal.looseFolder, &error) || !journal.remove(&error))
        problems.append({ native(GameJournal::pathIn(journal.looseFolder)), error });
    return problems;
}

AddResult failed(const QString& path, const QString& reason)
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
    if (plan.looseFolder.isEmpty() || !QDir::isAbsolutePath(plan.looseFolder))
        return failed(plan.looseFolder, QStringLiteral("the game's data folder is not known"));
    if (GameJournal::existsIn(plan.looseFolder))
        return failed(GameJournal::pathIn(plan.looseFolder),
                      QStringLiteral("an earlier change was not finished; start Kestrelmark "
                                     "again to take it back"));

    const QString looseFolder = QDir::cleanPath(plan.looseFolder);
    {
        // The engine makes its loose folder at every start, so one made here
        // is left in place whatever becomes of the add.
        QString error;
        if (!QFileInfo::exists(looseFolder) && !FileSteps::makeFolder(looseFolder, &error))
            return failed(looseFolder, error);
        if (!QFileInfo(looseFolder).isDir())
            return failed(looseFolder, QStringLiteral("it is not a folder"));
    }

    // What each file is now, and the folders the add creates, before anything
    // is changed: a name that cannot take the fragment stops the add here.
    QList<TargetState> states;
    QStringList createdFolders;
    for (const AddTarget& target : plan.targets) {
        TargetState state;
        state.before.path = QDir::cleanPath(target.path);
        const QFileInfo info(state.before.path);
        if (QString problem = standingProblem(info); !problem.isEmpty())
            return failed(target.path, problem);
        QString error;
        if (info.exists()) {
            if (target.copyOut)
                return failed(target.path,
                              QStringLiteral("a loose copy appeared after the game was read; "
                                             "read the game again"));
            if (!info.isWritable())
                return failed(target.path, QStringLiteral("the file is read-only"));
            std::optional<QByteArray> bytes = readWhole(target.path, &error);
            if (!bytes)
                return failed(target.path, error);
            state.before.existed = true;
            state.before.size = bytes->size();
            state.before.sha256 = journalChecksum(*bytes);
            state.beforeBytes = std::move(*bytes);
        } else {
            QString problemPath;
            std::optional<QStringList> folders =
              foldersToCreate(state.before.path, &problemPath, &error);
            if (!folders)
                return failed(problemPath, error);
            for (const QString& folder : std::as_const(*folders))
                if (!createdFolders.contains(folder))
                    createdFolders.append(folder);
        }
        const QByteArray after =
          (target.copyOut ? target.archiveBytes : state.beforeBytes) + target.fragment;
        state.afterSize = after.size();
        state.afterChecksum = journalChecksum(after);
        states.append(std::move(state));
    }

    const QDateTime when = QDateTime::currentDateTime();
    GameJournal journal;
    journal.kind = GameJournal::Kind::Add;
    journal.looseFolder = looseFolder;
    journal.backupFolder =
      backupFolderName(QDir(journal.looseFolder).filePath(QLatin1String(backupRootName)), when);
    for (const TargetState& state : std::as_const(states))
        journal.files.append(state.before);
    journal.createdFolders = createdFolders;

    QString error;
    if (!journal.write(&error)) {
        // QSaveFile leaves nothing behind when it fails.
        return failed(GameJournal::pathIn(journal.looseFolder), error);
    }

    auto takeBack = [&](const QString& path, const QString& reason) {
        AddResult result = failed(path, reason);
        result.notPutBack = rollBack(journal);
        return result;
    };

    QString failedPath;
    if (!writeBackups(plan, journal.backupFolder, when, states, &failedPath, &error))
        return takeBack(failedPath, error);

    for (const QString& folder : std::as_const(createdFolders)) {
        if (!FileSteps::makeFolder(folder, &error))
            return takeBack(folder, error);
    }
    QStringList foldersToSync;
    for (qsizetype i = 0; i < plan.targets.size(); ++i) {
        if (!changeTarget(plan.targets[i], states[i].before, &error))
            return takeBack(plan.targets[i].path, error);
        if (!states[i].before.existed)
            foldersToSync.append(QFileInfo(states[i].before.path).absolutePath());
    }
    for (const QString& folder : std::as_const(createdFolders))
        foldersToSync.append(QFileInfo(folder).absolutePath());
    foldersToSync.removeDuplicates();
    for (const QString& folder : std::as_const(foldersToSync)) {
        if (!FileSteps::syncFolder(folder, &error))
            return takeBack(folder, error);
    }

    const QString record = recordPath(journal.backupFolder);
    if (!FileSteps::saveFile(record, recordBytes(plan, when, states, createdFolders), &error))
        return takeBack(record, error);
    // Once the journal is gone the add stands; a journal that cannot be
    // removed would be rolled back at the next start, so it is rolled back now.
    if (!journal.remove(&error))
        return takeBack(GameJournal::pathIn(journal.looseFolder), error);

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

std::optional<Record> readRecord(const QString& looseFolder, const QString& backupFolder)
{
    QString error;
    const std::optional<QByteArray> bytes = readWhole(recordPath(backupFolder), &error);
    if (!bytes)
        return std::nullopt;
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
    for (const QJsonValue& value : root.value("files").toArray()) {
        const QJsonObject object = value.toObject();
        const QString path =
          QDir::cleanPath(loose.absoluteFilePath(object.value("path").toString()));
        GameJournal::FileState before{ path,
                                       object.value("existed").toBool(),
                                       object.value("sizeBefore").toInteger(),
                                       QByteArray::fromHex(
                                         object.value("sha256Before").toString().toLatin1()) };
        GameJournal::FileState after{ path,
                                      true,
                                      object.value("sizeAfter").toInteger(),
                                      QByteArray::fromHex(
                                        object.value("sha256After").toString().toLatin1()) };
        record.add.files.append(path);
        record.before.append(before);
        record.after.append(after);
    }
    for (const QJsonValue& value : root.value("createdFolders").toArray())
        record.createdFolders.append(QDir::cleanPath(loose.absoluteFilePath(value.toString())));
    return record;
}

std::optional<Record> lastRecord(const QString& looseFolder)
{
    const QDir root(QDir(looseFolder).filePath(QLatin1String(backupRootName)));
    std::optional<Record> last;
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        std::optional<Record> record = readRecord(looseFolder, root.filePath(name));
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

// Why `path` is not in `state`, or an empty string.
QString differenceFrom(const GameJournal::FileState& state)
{
    const QFileInfo info(state.path);
    if (!info.exists())
        return QStringLiteral("it was removed");
    if (!info.isFile())
        return QStringLiteral("it is no longer a plain file");
    QString error;
    const std::optional<QByteArray> bytes = readWhole(state.path, &error);
    if (!bytes)
        return error;
    if (bytes->size() != state.size || journalChecksum(*bytes) != state.sha256)
        return QStringLiteral("it was changed");
    return {};
}

} // namespace

std::optional<RecordedAdd> lastAdd(const QString& looseFolder)
{
    if (std::optional<Record> record = lastRecord(looseFolder))
        return record->add;
    return std::nullopt;
}

UndoResult undoLastAdd(const QString& looseFolder)
{
    UndoResult result;
    if (GameJournal::existsIn(looseFolder)) {
        result.status = UndoResult::Status::Failed;
        result.path = native(GameJournal::pathIn(looseFolder));
        result.reason = QStringLiteral("an earlier change was not finished; start Kestrelmark "
                                       "again to take it back");
        return result;
    }
    const std::optional<Record> record = lastRecord(looseFolder);
    if (!record) {
        result.status = UndoResult::Status::NothingToUndo;
        return result;
    }
    result.add = record->add;
    // A modder's later edit is never overwritten: every file must be exactly
    // as the add left it, or nothing is done.
    for (const GameJournal::FileState& after : record->after) {
        if (QString difference = differenceFrom(after); !difference.isEmpty()) {
            result.status = UndoResult::Status::Changed;
            result.path = native(after.path);
            result.reason = difference;
            return result;
        }
    }

    GameJournal journal;
    journal.kind = GameJournal::Kind::Undo;
    journal.looseFolder = QDir::cleanPath(looseFolder);
    journal.backupFolder = record->add.backupFolder;
    journal.files = record->before;
    journal.createdFolders = record->createdFolders;
    QString error;
    if (!journal.write(&error)) {
        result.status = UndoResult::Status::Failed;
        result.path = native(GameJournal::pathIn(looseFolder));
        result.reason = error;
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
        result.path = native(GameJournal::pathIn(looseFolder));
        result.reason = error;
    }
    return result;
}

RecoveryResult recoverUnfinishedChange(const QString& looseFolder)
{
    RecoveryResult result;
    if (!GameJournal::existsIn(looseFolder))
        return result;
    QString error;
    const std::optional<GameJournal> journal = GameJournal::read(looseFolder, &error);
    auto failedWith = [&](const QString& path, const QString& reason) {
        result.status = RecoveryResult::Status::Failed;
        result.path = native(path);
        result.reason = reason;
        return result;
    };
    if (!journal)
        return failedWith(GameJournal::pathIn(looseFolder), error);
    for (const GameJournal::FileState& state : journal->files)
        result.files.append(native(state.path));

    if (journal->kind == GameJournal::Kind::Add) {
        result.notPutBack = rollBack(*journal);
        if (!result.notPutBack.isEmpty())
            return failedWith(result.notPutBack.first().path, result.notPutBack.first().reason);
        result.status = RecoveryResult::Status::RolledBack;
        return result;
    }
    result.notPutBack = journal->restore();
    if (!result.notPutBack.isEmpty())
        return failedWith(result.notPutBack.first().path, result.notPutBack.first().reason);
    if (std::optional<Record> record = readRecord(looseFolder, journal->backupFolder);
        record && !record->undone && !markUndone(*record, &error))
        return failedWith(recordPath(journal->backupFolder), error);
    if (!journal->remove(&error))
        return failedWith(GameJournal::pathIn(looseFolder), error);
    result.status = RecoveryResult::Status::UndoFinished;
    return result;
}

namespace {

// `path` as the modder finds it: from `gameFolder` when given and inside it,
// otherwise whole; native separators either way.
QString shown(const QString& path, const QString& gameFolder)
{
    if (!gameFolder.isEmpty()) {
        const QString relative = QDir(gameFolder).relativeFilePath(path);
        if (!relative.startsWith(QStringLiteral("..")) && !QDir::isAbsolutePath(relative))
            return native(relative);
    }
    return native(path);
}

QString problemSentences(const QList<GameJournal::Problem>& problems, const QString& gameFolder)
{
    QString text;
    for (const GameJournal::Problem& problem : problems) {
        text += QStringLiteral(" %1 could not be put back (%2).")
                  .arg(shown(problem.path, gameFolder), problem.reason);
    }
    return text;
}

// The files, one to a line.
QString fileList(const QStringList& files, const QString& gameFolder)
{
    QString text;
    for (const QString& file : files)
        text += QStringLiteral("\n  \u2022 ") + shown(file, gameFolder);
    return text;
}

} // namespace

QString AddResult::message(const QString& gameFolder) const
{
    switch (status) {
        case Status::Added:
            return QStringLiteral("The new city was added to the game. Copies of the files as "
                                  "they were are in %1.")
              .arg(shown(backupFolder, gameFolder));
        case Status::Failed:
            if (!notPutBack.isEmpty())
                return QStringLiteral("Could not add the new city: %1 (%2), and putting the files "
                                      "back failed:")
                         .arg(shown(path, gameFolder), reason) +
                       problemSentences(notPutBack, gameFolder) +
                       QStringLiteral(" Kestrelmark tries again at its next start.");
            return QStringLiteral("Could not add the new city: %1 (%2). Every file of the game is "
                                  "as it was.")
              .arg(shown(path, gameFolder), reason);
    }
    return {};
}

QString UndoResult::message(const QString& gameFolder) const
{
    switch (status) {
        case Status::Undone:
            return QStringLiteral("The add of %1 on %2 was undone. These files are as they were "
                                  "before it:%3")
              .arg(add.summary,
                   add.when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                   fileList(add.files, gameFolder));
        case Status::NothingToUndo:
            return QStringLiteral("There is no add to undo.");
        case Status::Changed:
            return QStringLiteral("The add of %1 cannot be undone: %2 has changed since (%3). "
                                  "Nothing was changed, so that edit is kept.")
              .arg(add.when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                   shown(path, gameFolder),
                   reason);
        case Status::Failed:
            return QStringLiteral("The undo could not finish: %1 (%2).")
                     .arg(shown(path, gameFolder), reason) +
                   problemSentences(notPutBack.mid(1), gameFolder) +
                   QStringLiteral(" Kestrelmark finishes it at its next start.");
    }
    return {};
}

QString RecoveryResult::message(const QString& gameFolder) const
{
    switch (status) {
        case Status::NothingToDo:
            return {};
        case Status::RolledBack:
            return QStringLiteral("An add to the game that did not finish was taken back. These "
                                  "files are as they were before it:%1")
              .arg(fileList(files, gameFolder));
        case Status::UndoFinished:
            return QStringLiteral("An undo that did not finish was finished. These files are as "
                                  "they were before the add:%1")
              .arg(fileList(files, gameFolder));
        case Status::Failed:
            return QStringLiteral("A change to the game that did not finish could not be taken "
                                  "back: %1 (%2).")
                     .arg(shown(path, gameFolder), reason) +
                   problemSentences(notPutBack.mid(1), gameFolder);
    }
    return {};
}
