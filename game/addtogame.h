#pragma once

#include "gamejournal.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Adding a new city's fragments to the game's own files, all or nothing even
// across a crash (see GameJournal), with a copy of every file it changes, as
// it was, in a dated folder below the loose folder, and an undo of the last
// add. Which files these are is decided elsewhere (the chain of the game's
// sources); this part only writes.

// One file the add changes.
struct AddTarget
{
    QString path;            // absolute: the copy the game reads first, in a loose folder
    bool copyOut = false;    // the file is not there yet: it is created from `archiveBytes`
    QByteArray archiveBytes; // copyOut: the whole file as the archive holds it
    QString archive;         // copyOut: the archive it comes out of, for the backup note
    QByteArray fragment;     // appended at the end
};

struct AddPlan
{
    QString looseFolder;      // holds the journal and the backups
    QList<AddTarget> targets; // changed in this order
    QString summary;          // what is added, one line for the backup note
};

struct AddResult
{
    enum class Status
    {
        Added,
        Failed, // nothing changed, or everything was put back (see notPutBack)
    };
    Status status = Status::Added;
    QString path;                           // Failed: the file or folder, native separators
    QString reason;                         // Failed: why
    QString backupFolder;                   // Added: the dated folder, native separators
    QList<GameJournal::Problem> notPutBack; // Failed: files left changed; usually none

    bool ok() const { return status == Status::Added; }
    // What happened, in sentences; paths are shown from `gameFolder` when
    // given (as the modder finds them), otherwise whole.
    QString message(const QString& gameFolder = {}) const;
};

AddResult addToGame(const AddPlan& plan);

// One add as its backup folder records it.
struct RecordedAdd
{
    QString backupFolder; // absolute
    QDateTime when;
    QString summary;
    QStringList files; // absolute, in the add's order
};

// The last add in `looseFolder` that has not been undone.
std::optional<RecordedAdd> lastAdd(const QString& looseFolder);

struct UndoResult
{
    enum class Status
    {
        Undone,
        NothingToUndo,
        Changed, // a file is not as the add left it: nothing was done
        Failed,  // see notPutBack; the next start finishes the undo
    };
    Status status = Status::Undone;
    RecordedAdd add;
    QString path;   // Changed, Failed: the file, native separators
    QString reason; // Changed, Failed
    QList<GameJournal::Problem> notPutBack;

    bool ok() const { return status == Status::Undone; }
    // What happened, in sentences; paths are shown from `gameFolder` when
    // given (as the modder finds them), otherwise whole.
    QString message(const QString& gameFolder = {}) const;
};

// Puts the files of the last add back exactly as they were before it,
// provided each one is still exactly as the add left it.
UndoResult undoLastAdd(const QString& looseFolder);

struct RecoveryResult
{
    enum class Status
    {
        NothingToDo,
        RolledBack,   // an add that did not finish was taken back
        UndoFinished, // an undo that did not finish was finished
        Failed,       // the journal stays; see path, reason and notPutBack
    };
    Status status = Status::NothingToDo;
    QStringList files; // RolledBack, UndoFinished: native separators
    QString path;
    QString reason;
    QList<GameJournal::Problem> notPutBack;

    // What happened, in sentences; paths are shown from `gameFolder` when
    // given (as the modder finds them), otherwise whole.
    QString message(const QString& gameFolder = {}) const;
};

// Run at each start before the game is read: finishes what an interrupted
// add or undo left in `looseFolder`.
RecoveryResult recoverUnfinishedChange(const QString& looseFolder);
