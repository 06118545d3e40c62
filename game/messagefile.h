#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QMap>
#include <QString>

// A .msg file as the engine's message reader loads it: `{number}{audio}{text}`
// messages, text between them skipped unless it holds a brace, no escapes,
// line breaks inside a field dropped, the last of a repeated number kept.
// Loading stops at a stray `}`, a field of 1,024 bytes or more, or a number
// that is not a sign and digits; what was read before stays.
struct MessageFile
{
    static constexpr qsizetype maxFieldBytes = 1023;

    QMap<int, QByteArray> messages;
    // Where and why loading stopped early; empty when the whole file loaded.
    QString stoppedBecause;
    qsizetype stoppedAt = -1; // offset of the byte where reading failed

    static MessageFile parse(QByteArrayView bytes);
};
