#pragma once

#include "datarchive.h"
#include "enginebuild.h"
#include "gamesettings.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class CaseInsensitivePaths;

// One place the engine looks for its files: a loose folder or a DAT archive.
struct ChainSource
{
    enum class Kind
    {
        Folder,
        Archive
    };
    Kind kind = Kind::Folder;
    QString path;        // on disk; for a folder the engine would create, where it would be
    QString displayName; // as the game folder names it: "data", "patch000.dat", "mods/x.dat"
    QString role;        // "master_patches", "critter_patches", "patch", "mod", "extra patch",
                         // "sfall.dat", "f2_res_patches", "f2_res.dat", "critter_dat",
                         // "master_dat", "game folder"
    bool exists = true;  // false for a loose folder the engine has not made yet
    std::shared_ptr<const DatArchive> archive;
};

// Where a file of the chain comes from.
struct ChainFile
{
    qsizetype sourceIndex = -1; // in FileChain::sources()
    QString path;               // the loose file, or the archive holding it
    QByteArray entryName;       // the archive's name for it; empty for a loose file
    qint64 size = 0;            // as stored (for an archive entry: its declared real size)
};

// The archives and folders one engine build searches, first first. The first
// source that holds a file supplies all of it; text files are never merged.
// Built once per reading of the game; not for use from two threads at once.
class FileChain
{
  public:
    static FileChain build(const QString& gameFolder,
                           const EngineBuild& build,
                           const GameSettings& settings,
                           std::shared_ptr<const CaseInsensitivePaths> paths,
                           QList<GameProblem>* problems);

    const QList<ChainSource>& sources() const { return m_sources; }

    // The source the engine takes `logicalName` from (`\` or `/`
    // separators, any letter case: `data\maps.txt`, `maps\x.map`,
    // `art\intrface\intrface.lst`, `color.pal`), or nothing. A loose name
    // that is a pipe or a device is found as the engine finds it; read()
    // then refuses it.
    std::optional<ChainFile> find(QStringView logicalName) const;

    // The bytes of `logicalName` from the first source that has it, at most
    // `maxBytes` (a loose file is counted as it is read, whatever size it
    // reports); nothing and what is wrong in `problem` when no source has it,
    // or it is no plain file, too large, damaged or unreadable. The
    // Community Edition silently unpacks a loose file that starts with a
    // gzip header; so does this for that build.
    std::optional<QByteArray> read(QStringView logicalName,
                                   qint64 maxBytes,
                                   GameProblem* problem = nullptr) const;
    std::optional<QByteArray> read(const ChainFile& file,
                                   qint64 maxBytes,
                                   GameProblem* problem = nullptr) const;

    // The first `count` bytes of `file` (a map file's header), reading no
    // more of it than that needs where it can; nothing when it is shorter or
    // cannot be read.
    std::optional<QByteArray> readStart(const ChainFile& file, qint64 count) const;

    // How a sentence names the file: its path in the game folder, or
    // "data\maps.txt in patch000.dat".
    QString describe(const ChainFile& file) const;
    // A problem of `kind` with the file named as the modder finds it: its
    // path in the game folder, or its entry name and the archive holding it.
    GameProblem problemWith(const ChainFile& file, GameProblem::Kind kind) const;

    // The lower-cased names, without `suffix`, of the files directly in
    // `folder` (`maps`) that end in `suffix` (`.map`), over every source:
    // sorted, each once.
    QList<QByteArray> fileNames(QStringView folder, QStringView suffix) const;

    // While true, each archive keeps its file open from one read to the
    // next; false closes them. Set by the thread that built the chain
    // before any other thread reads from it.
    void keepArchivesOpen(bool keep) const;

  private:
    QString m_gameFolder;
    bool m_gunzipsLooseFiles = false;
    QList<ChainSource> m_sources;
    std::shared_ptr<const CaseInsensitivePaths> m_paths;
};
