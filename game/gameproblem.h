#pragma once

#include "messagefile.h"
#include "untrustedfile.h"

#include <QObject>
#include <QString>
#include <QStringList>

// Something wrong with the modder's game as it was read: a kind and the
// values it needs. The words are made by the core library (Sentences::gameProblem).
// Files are named as the modder finds them: `file` is a path in the game
// folder, or an entry's name when `archive` names the archive holding it.
struct GameProblem
{
    Q_GADGET

  public:
    enum class Kind
    {
        NotAFolder,            // `file` is not a folder that can be read
        NotAGame,              // `file` holds none of the files that mark a game
        UnnamableFolder,       // the name of `file` is not valid UTF-8
        NotPlainFile,          // `file` is not a plain file, so it is not opened
        Unreadable,            // `file` cannot be read: see `read`
        SettingsTooLong,       // `file` is longer than `limit` bytes, only that much read
        ConfigFileMissing,     // ddraw.ini names the config file `name`, which is not there
        DdrawNotPlainFile,     // `file` (ddraw.dll) is not a plain file: judged without sfall
        BothCeAndSfall,        // the folder holds fallout2-ce and sfall's ddraw.dll
        LinkToNothing,         // `file` is a link that loops or points nowhere
        ArchiveMissing,        // the required archive `file` is not there
        ArchiveIsFolder,       // the required archive `file` is a folder
        NeitherFileNorFolder,  // `file` is neither
        ModsOrderUnreadable,   // the mods' order file `file` cannot be read: see `read`
        ArchiveTooShort,       // `file` is `number` bytes, too short for an archive
        ArchiveIndexPastStart, // its footer puts the index `number` bytes before the end of `total`
        ArchiveIndexTooLarge,  // its index takes `number` bytes, more than `limit`
        ArchiveIndexOverBudget, // its index takes `number`, more than `total` left of `limit`
        ArchiveIndexCutShort,   // its index lists `number` files but ends after `total`
        ArchiveUnsorted,   // the game cannot find `number` of its files, `names` the first of them
        EntryTooLarge,     // `file` in `archive` says it holds `number` bytes, more than `limit`
        EntryPastEnd,      // `file` runs past the end: `number` bytes at byte `at` of `total`
        EntryUnreadable,   // `file` cannot be read from `archive`
        InflateNotStarted, // zlib failed to start for `file`
        EntryDamaged,      // the compressed data of `file` does not inflate
        EntryWrongSize,    // `file` inflates to `number` bytes, not the `total` its index says
        EntryEndsEarly,    // the compressed data of `file` ends before `total` bytes
        NotInChain,        // `file` is in none of the game's folders and archives
        UnpacksTooLong,    // the gzip file `file` unpacks to more than `limit` bytes
        NotGzip,           // `file` starts like a gzip file but does not unpack
        RequiredFileMissing, // `file` is in no source; the game cannot start without it
        MapMessagesMissing,  // `file` (map.msg) is in no source: every label shows "Error"
        MapWithoutMapName,   // `file`: the section `name` has no map_name
        AreaKeyMissing,      // `file`: the section `name` has no `key`
        EntranceMapUnknown,  // `file`: [`name`] entrance_`number` names the map `key`
        WrongAreaCount,      // `file` has `number` areas; the build `name` reads exactly `total`
        MessagesStop, // `file` stops loading at byte `at` (from 1), at `stop` (`key`: the number)
        // The world map's art; `file` as the game names it ("art\intrface\WRLDMP00.FRM").
        FrmShorterThanHeader, // `file` is `number` bytes, shorter than the `limit`-byte header
        FrmNoFrames,          // the header of `file` says it has no frames
        FrmFramesCutShort,    // its header promises `total` bytes of frames, `number` are there
        FrmFrameTooLate,      // its first frame starts at byte `at` of `total` bytes of frames
        FrmFrameSizeInvalid,  // its first frame claims `width` x `height` pixels
        FrmPixelCountWrong,   // its `width` x `height` frame says it holds `number` bytes, not
                              // `total`
        FrmPixelsCutShort,    // its first frame needs `total` bytes of pixels, `number` follow
        PaletteTooShort,      // `file` is `number` bytes, short of the `total` a palette needs
        TilesPerRowMissing,   // `file` (worldmap.txt) has no [Tile Data] num_horizontal_tiles
        TilesPerRowInvalid,   // `file` gives `number` tiles to a row
        TilesLessThanRow,     // `file` has `number` tiles, less than one row of `total`
        TooManyTiles,         // `file` lays out `number` tiles, more than the `limit` drawn
        ArtListLineEmpty,     // line `number` of the art list `file` (of `total` lines) is empty
        MapTileWrongSize,     // `file` is `width` x `height`; a map tile is `number` x `total`
    };
    Q_ENUM(Kind)

    Kind kind = Kind::NotAFolder;
    QString file;
    QString archive;
    QString name;
    QString key;
    qint64 number = 0;
    qint64 total = 0;
    qint64 limit = 0;
    qint64 at = 0;
    int width = 0; // a picture's size, in pixels
    int height = 0;
    QStringList names;
    UntrustedFile::ReadFailure read;                  // Unreadable, ModsOrderUnreadable
    MessageFile::Stop stop = MessageFile::Stop::None; // MessagesStop

    static GameProblem of(Kind kind, const QString& file = QString())
    {
        GameProblem problem;
        problem.kind = kind;
        problem.file = file;
        return problem;
    }
    static GameProblem unreadable(const QString& file, const UntrustedFile::ReadFailure& read)
    {
        GameProblem problem = of(Kind::Unreadable, file);
        problem.read = read;
        return problem;
    }
};
