#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QObject>
#include <QString>
#include <optional>

// A .msg file as the engine's message reader loads it: `{number}{audio}{text}`
// messages, text between them skipped unless it holds a brace, no escapes,
// line breaks inside a field dropped, the last of a repeated number kept.
// Loading stops at a stray `}`, a field of 1,024 bytes or more, or a number
// that is not a sign and digits; what was read before stays.
struct MessageFile
{
    Q_GADGET

  public:
    static constexpr qsizetype maxFieldBytes = 1023;

    struct Message
    {
        int number = 0;
        QByteArrayView text; // points into `texts`
    };

    // Ascending by number, each number once.
    QList<Message> messages;
    // The bytes the texts point into: the file as read, and the few texts
    // whose line breaks were dropped. Never changed, so the texts stay valid
    // in every copy of the file (and of whatever keeps these buffers).
    QList<QByteArray> texts;
    // Why loading stopped early, and where; None when the whole file loaded.
    enum class Stop
    {
        None,
        BraceOutside,     // a '}' outside a message
        FieldTooLong,     // a field of 1,024 bytes or more
        NotClosed,        // a message that is not closed
        CutShort,         // a message cut short by the end of the file
        NumberNotANumber, // a message number that is not a number: `stoppedNumber`
    };
    Q_ENUM(Stop)
    Stop stop = Stop::None;
    QByteArray stoppedNumber; // its first 40 bytes at most
    qsizetype stoppedAt = -1; // offset of the byte where reading failed

    static MessageFile parse(const QByteArray& bytes);
};

// The text of message `number` in `messages` (ascending by number), or
// nothing.
std::optional<QByteArrayView> messageText(const QList<MessageFile::Message>& messages, int number);

// `ours` with every message of `fallback` whose number it lacks (both in
// ascending order, as MessageFile keeps them).
QList<MessageFile::Message> withFallback(const QList<MessageFile::Message>& ours,
                                         const QList<MessageFile::Message>& fallback);
