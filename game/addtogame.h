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
// sources); this part only writes. What happened comes back as data, a
// status, the paths and the reasons; the words are the core library's.
//
// Nothing outside the game folder is written, whatever its settings, links or
// archive names say: a target or a loose folder that is not inside it stops
// the add before anything is changed. So does another copy of the program
// changing the same game (a lock file in the loose folder), a journal left by
// a change that did not finish, and a file that is no longer the one the game
// was read from.

// One file the add changes.
struct AddTarget
{
    QString path;            // absolute: the copy the game reads first, in a loose folder
    bool copyOut = false;    // the file is not there yet: it is created from `archiveBytes`
    QByteArray archiveBytes; // copyOut: the whole file as the archive holds it
    QString archive;         // copyOut: the archive it comes out of, for the backup note
    QByteArray fragment;     // appended at the end
    // !copyOut: the checksum (journalChecksum) of the bytes the game was read
    // from, when known; the add goes ahead only while the file holds them.
    QByteArray readChecksum;
};

struct AddPlan
{
    QString gameFolder;       // absolute: nothing outside it is written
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
    ChangeReason reason;                    // Failed: why
    QString backupFolder;                   // Added: the dated folder, native separators
    QList<GameJournal::Problem> notPutBack; // Failed: files left changed; usually none

    bool ok() const { return status == Status::Added; }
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

// The last add in `looseFolder` of the game in `gameFolder` that has not been
// undone. A record naming anything an add does not change (see GameJournal)
// is passed over.
std::optional<RecordedAdd> lastAdd(const QString& gameFolder, const QString& looseFolder);

struct UndoResult
{
    enum class Status
    {
        Undone,
        NothingToUndo,
        Changed, // a file is not as the add left it: nothing was done
        Blocked, // a journal or another copy of the program stands in the way: nothing was done
        Failed,  // see notPutBack; the next start finishes the undo
    };
    Status status = Status::Undone;
    RecordedAdd add;
    QString path;        // Changed, Blocked, Failed: the file, native separators
    ChangeReason reason; // Changed, Blocked, Failed
    QList<GameJournal::Problem> notPutBack;

    bool ok() const { return status == Status::Undone; }
};

// Puts the files of the last add back exactly as they were before it,
// provided each one is still exactly as the add left it.
UndoResult undoLastAdd(const QString& gameFolder, const QString& looseFolder);

struct RecoveryResult
{
    enum class Status
    {
        NothingToDo,
        RolledBack,   // an add that did not finish was taken back
        UndoFinished, // an undo that did not finish was finished
        Failed,       // the journal stays; see path, reason and notPutBack
        // Nothing was done and the journal stays: it cannot be used, a file
        // it names is no longer the one it describes, or another copy of the
        // program is changing the game (see path and reason).
        Refused,
    };
    Status status = Status::NothingToDo;
    QStringList files; // RolledBack, UndoFinished: native separators
    QString path;      // Failed, Refused: native separators
    ChangeReason reason;
    QString journal; // Refused, when the modder may move the journal aside: its path
    QList<GameJournal::Problem> notPutBack;
};

// Run at each start before the game is read: finishes what an interrupted
// add or undo left in `looseFolder` of the game in `gameFolder`.
RecoveryResult recoverUnfinishedChange(const QString& gameFolder, const QString& looseFolder);
