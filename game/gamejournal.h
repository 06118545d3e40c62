#pragma once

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
class GameJournal
{
  public:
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
    };

    // A file that could not be put back.
    struct Problem
    {
        QString path;   // native separators
        QString reason; // the system's reason or a description
    };

    Kind kind = Kind::Add;
    QString looseFolder;  // where the journal lives; paths are kept relative to it
    QString backupFolder; // absolute: the add's copies of the files as they were
    QList<FileState> files;
    QStringList createdFolders; // absolute, outermost first

    // The journal's file in a loose folder.
    static QString pathIn(const QString& looseFolder);
    static bool existsIn(const QString& looseFolder);

    // Writes the journal (QSaveFile) and flushes it and its folder to the
    // disk. False with the reason in `error`.
    bool write(QString* error) const;
    // Reads the journal of `looseFolder`. nullopt with the reason in `error`
    // when it cannot be read or does not hold a journal.
    static std::optional<GameJournal> read(const QString& looseFolder, QString* error);
    // Puts every file back as the journal records it: truncates a file back
    // to its old size, removes a file the change created, removes created
    // folders that are empty, and flushes all of it. A file whose bytes do
    // not then match its checksum is put back from the add's backup copy if
    // that copy matches. Returns the files it could not put back.
    QList<Problem> restore() const;
    // Removes the journal from the disk and flushes its folder.
    bool remove(QString* error) const;

    // Where an add keeps its copy of `path`: the same path below the backup
    // folder as below the loose folder (the file name alone for a file
    // outside the loose folder).
    static QString backupCopyOf(const QString& looseFolder,
                                const QString& backupFolder,
                                const QString& path);
};

// The SHA-256 of a file's bytes as GameJournal records them.
QByteArray journalChecksum(const QByteArray& bytes);
