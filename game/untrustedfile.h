#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <optional>

// A game folder is whatever the modder downloaded or unpacked, and every file
// in it, the journal and the undo records this program left there included,
// is input: its paths may lead out of the folder through `..`, an absolute
// name or a link, and a file may be a pipe that never ends or a device that
// never stops. Everything read from a game folder, and every place written to
// in it, goes through these.
namespace UntrustedFile {

// Why a file was not read. The words are made by the core library.
struct ReadFailure
{
    Q_GADGET

  public:
    enum class Kind
    {
        System,          // `system`: the system's own words (errno, QFile)
        NotPlainFile,    // a pipe, device, socket or folder
        TooLong,         // longer than the `limit` bytes read of it
        ShorterThanItWas // it was shorter than its start asked for
    };
    Q_ENUM(Kind)
    Kind kind = Kind::System;
    QString system;
    qint64 limit = 0;
};

// The longest maps.txt, city.txt or map.msg the game is read from; an add
// changes no longer file either.
constexpr qint64 maxTextBytes = qint64(16) << 20;

// The bytes of the plain file at `path` (a link to one is followed), at most
// `maxBytes`. Nothing, with the reason in `error` (when given), for a pipe, device,
// socket or folder (opened without waiting for a writer), a file longer than
// `maxBytes` (counted while reading, not taken from the size the system
// reports) or one that cannot be read.
std::optional<QByteArray> read(const QString& path, qint64 maxBytes, ReadFailure* error);
// The first `count` bytes of the plain file at `path`, as read() opens it;
// nothing when the file is shorter.
std::optional<QByteArray> readStart(const QString& path, qint64 count, ReadFailure* error);

// Where `path` really is, whether it exists or not: its existing part with
// every link resolved as the system resolves it, then the rest of the name.
// Empty when that place cannot be known (a link to nothing on the way, or a
// `..` below a folder that does not exist).
QString realPath(const QString& path);

// Whether `path` really is `folder` or below it (see realPath).
bool isInside(const QString& folder, const QString& path);

} // namespace UntrustedFile
