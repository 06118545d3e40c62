#pragma once

#include "untrustedfile.h"

#include <QString>

#include <memory>

// Why an add, an undo or the recovery of an interrupted one could not change
// or put back a file or folder, or would not act on a journal: a kind and the
// values it needs. The words are made by the core library (core/sentences).
struct ChangeReason
{
    enum class Kind
    {
        System,              // `detail`: the system's own words
        Unreadable,          // the file could not be read: see `read`
        DataFolderUnknown,   // the plan names no game or loose folder
        NotInsideGame,       // it is not inside the game folder
        NotAFolder,          // the loose folder is something else
        NotOurLockFile,      // something else stands at the lock file's name
        AnotherCopyChanging, // another copy of the program holds the game's lock
        LockNotPermitted,    // the lock file may not be made in that folder
        LockNotMade,         // the lock file cannot be made there
        UnfinishedChange,    // a journal of a change that did not finish stands in the way
        UnusableJournal,     // a journal that cannot be used stands in the way: see `cause`
        BackupFolderIsLink,  // the backups' folder is a link
        LinkToNothing,       // a target is a link to a file that does not exist
        FolderInTheWay,      // a folder stands where a target should be
        NotPlainFile,        // a target is not a plain file
        LooseCopyAppeared,   // a loose copy appeared where the plan copies one out
        ReadOnly,            // a target is read-only
        ChangedSinceRead,    // a target changed after the game was read
        NoLongerThere,       // a target the game was read from is gone
        ChangedWhileAdding,  // a target changed while the entry was being added
        FileInTheWay,        // a file stands where a folder should be
        Removed,             // a file the add changed was removed
        RemovedSince,        // a file the journal describes was removed since
        NoLongerPlainFile,   // a file the add changed is no longer a plain file
        Changed,             // a file the add changed was changed since
        NotTheFileMade,      // a file the interrupted change made has changed since
        NotTheFileDescribed, // a file the journal describes has changed since

        // Why a journal is not acted on (see GameJournal::read).
        JournalOutside,         // its folder is not inside the game folder
        JournalIsLink,          // it is a link
        NotAJournal,            // it is not a journal this version wrote
        JournalKindUnknown,     // it does not say whether it is an add's or an undo's
        BackupFolderNotOurs,    // it names a backup folder that is not the program's own
        JournalEntryIncomplete, // an entry in it is incomplete
        TooManyFiles,           // it names `count` files; an add changes one to three
        NotATarget,             // it names `path`, which is not a file an add changes
        NamedOutside,           // it names `path`, which is not inside the game folder
        NamedTwice,             // it names `path` twice
        FolderNotMade,          // it names the folder `path`, which an add does not make
    };
    Kind kind = Kind::System;
    QString detail; // System
    QString path;   // NotATarget, NamedOutside, NamedTwice, FolderNotMade: from the game folder
    qsizetype count = 0;                       // TooManyFiles
    std::shared_ptr<const ChangeReason> cause; // UnusableJournal: why it cannot be used
    UntrustedFile::ReadFailure read;           // Unreadable

    static ChangeReason of(Kind kind) { return { kind, {}, {}, 0, nullptr, {} }; }
    static ChangeReason system(const QString& words)
    {
        return { Kind::System, words, {}, 0, nullptr, {} };
    }
    static ChangeReason unreadable(const UntrustedFile::ReadFailure& read)
    {
        return { Kind::Unreadable, {}, {}, 0, nullptr, read };
    }
};
