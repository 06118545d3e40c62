#pragma once

#include "changereason.h"
#include "untrustedfile.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The rollback journal of a change to the game's files. Before the first
// change it records, for every file the change touches, what the file was
// (its size and checksum, or that it did not exist) and which folders the
// change creates; it reaches the disk before anything else is changed and is
// removed once every changed file has. A journal found at the next start
// belongs to a change that did not finish: restoring what it records puts the
// files back, whatever step the change had reached, and restoring again after
// a second interruption does the same.
//
// An add is rolled back this way. An undo records the same states (those of
// before the add it undoes), so an interrupted undo is finished the same way.
//
// A journal found in a game folder is input like any other file there: it is
// acted on only when every file it names is one an add changes (a maps.txt,
// city.txt or map.msg inside the game folder), its backup folder is one of
// the add's own and its folders lie on the way to those files; and a file is
// put back only while it still is the file the journal describes.
//
// A journal is plain data, the record a change makes of itself: any values
// may be set, as a change or a test makes them; read() is what refuses a
// journal found on disk that is not one of the program's own.
struct GameJournal
{
    enum class Kind
    {
        Add,
        Undo,
    };

    // What one file was before the change.
    struct FileState
    {
        QString path; // absolute
        bool existed = false;
        qint64 size = 0;   // existed: its size
        QByteArray sha256; // existed: the checksum of its bytes
        // existed: what the change appends. Past its old bytes the file may
        // hold any start of these, and nothing else, to be put back.
        QByteArray appended;
        // !existed: the whole file as the change makes it, which is what may
        // be removed again (a file the change made is written whole at once).
        qint64 sizeAfter = 0;
        QByteArray sha256After;
    };

    // A file that could not be put back.
    struct Problem
    {
        QString path; // native separators
        ChangeReason reason;
    };

    Kind kind = Kind::Add;
    QString gameFolder;   // absolute: nothing outside it is touched
    QString looseFolder;  // where the journal lives; paths are kept relative to it
    QString backupFolder; // absolute: the add's copies of the files as they were
    QList<FileState> files;
    QStringList createdFolders; // absolute, outermost first

    // The longest journal read; one names three files and a few folders and
    // holds what is appended to them, a few lines each.
    static constexpr qint64 maxJournalBytes = 256 * 1024;
    // The longest file an add changes: the reader's limit, and room for
    // what an add appends.
    static constexpr qint64 maxTargetBytes = UntrustedFile::maxTextBytes + (qint64(1) << 20);

    // The journal's file in a loose folder.
    static QString pathIn(const QString& looseFolder);
    // Whether something stands at the journal's name, a link to nothing
    // included.
    static bool existsIn(const QString& looseFolder);
    // Whether `fileName` is the name of a file an add changes (maps.txt,
    // city.txt or map.msg, any letter case).
    static bool isTargetName(const QString& fileName);

    // Writes the journal (QSaveFile) and flushes it and its folder to the
    // disk. False with the reason in `error`.
    bool write(QString* error) const;
    // Reads the journal of `looseFolder` in the game in `gameFolder`.
    // nullopt with the reason in `error` when it cannot be read, does not
    // hold a journal of this version, or names anything an add does not
    // change (see above): such a journal is not acted on at all.
    static std::optional<GameJournal> read(const QString& gameFolder,
                                           const QString& looseFolder,
                                           ChangeReason* error);
    // Why `files` and `createdFolders` are not files an add changes and
    // folders it makes in the game in `gameFolder` (see above); nothing when
    // they are. For an undo record as well.
    static std::optional<ChangeReason> whyNotAnAdds(const QString& gameFolder,
                                                    const QList<FileState>& files,
                                                    const QStringList& createdFolders);
    // Whether each file is one the journal describes: one that was there
    // holds its old bytes and then any start of what the change appends, one
    // the change made is missing or exactly as made. Else the first file
    // that is not, with the reason.
    std::optional<Problem> checkFiles() const;
    // Puts every file back as the journal records it, provided checkFiles()
    // finds each one as described (otherwise nothing at all is changed and
    // that file is the one problem): truncates a file back to its old size,
    // removes a file the change made, removes made folders that are empty,
    // and flushes all of it. Returns the files it could not put back.
    QList<Problem> restore() const;
    // Removes the journal from the disk and flushes its folder.
    bool remove(QString* error) const;

    // Where a file the change makes is written before it takes its name, so
    // that under its name it is there whole or not at all.
    static QString partPathOf(const QString& path);
    // The folder below the loose folder that holds the backup folders.
    static QString backupRootIn(const QString& looseFolder);
    // Where an add keeps its copy of `path`: the same path below the backup
    // folder as below the loose folder (the file name alone for a file
    // outside the loose folder).
    static QString backupCopyOf(const QString& looseFolder,
                                const QString& backupFolder,
                                const QString& path);
};

// The SHA-256 of a file's bytes as GameJournal records them.
QByteArray journalChecksum(const QByteArray& bytes);
