/*
 * Parses a message file of `{number}{audio}{text}` records into messages ascending by number, then
 * looks messages up and merges two such lists. Reader gives each field as a view of the file's
 * bytes, or of a joined copy when it holds line breaks. parse groups fields in threes, records
 * where and why reading stopped, and keeps every text's bytes in `texts` so its views stay valid.
 * messageText and withFallback rely on the ascending, duplicate-free order parse leaves.
 */
#include "messagefile.h"

#include <algorithm>
#include <cstring>

namespace {

// Read sets `field`, EndOfFile means no '{' remains, and Failed means `why` tells what stopped
// reading.
enum class Field
{
    Read,
    EndOfFile,
    Failed
};

class Reader
{
  public:
    explicit Reader(QByteArrayView bytes)
      : m_bytes(bytes)
    {
    }

    // The next `{...}` field: a view of the file's bytes, or, where the field
    // holds line breaks, of `joined`, which then holds it without them.
    // `why` says what went wrong.
    Field next(QByteArrayView& field, QByteArray& joined, MessageFile::Stop& why)
    {
        const char* const data = m_bytes.data();
        const qsizetype size = m_bytes.size();
        // Bytes between fields are skipped, but a '}' before any '{' stops reading.
        for (;;) {
            if (m_at >= size)
                return Field::EndOfFile;
            const char c = data[m_at++];
            if (c == '}') {
                why = MessageFile::Stop::BraceOutside;
                return Field::Failed;
            }
            if (c == '{')
                break;
        }
        const void* close = std::memchr(data + m_at, '}', size_t(size - m_at));
        const qsizetype end = close ? static_cast<const char*>(close) - data : size;
        // Mostly a field is one piece of the file's bytes, within the bound.
        const QByteArrayView whole(data + m_at, end - m_at);
        if (close && whole.size() <= MessageFile::maxFieldBytes && !whole.contains('\n') &&
            !whole.contains('\r')) {
            field = whole;
            m_at = end + 1;
            return Field::Read;
        }
        // The field's line breaks are dropped: it is kept in pieces between
        // them, each checked against the bound.
        joined.resize(0);
        // Example: "ab\r\ncd" gives the pieces "ab", "" and "cd", joined as "abcd". The bound
        // counts the joined length, without the breaks.
        qsizetype piece = m_at;
        for (qsizetype i = m_at; i <= end; ++i) {
            if (i < end && data[i] != '\n' && data[i] != '\r')
                continue;
            const qsizetype room = MessageFile::maxFieldBytes - joined.size();
            if (i - piece > room) {
                // m_at is left one past the first byte beyond the bound, so parse reports that
                // byte.
                m_at = piece + room + 1;
                why = MessageFile::Stop::FieldTooLong;
                return Field::Failed;
            }
            joined.append(data + piece, i - piece);
            piece = i + 1;
        }
        // An unclosed field is checked for length first, so an over-long one reports FieldTooLong.
        if (!close) {
            m_at = size;
            why = MessageFile::Stop::NotClosed;
            return Field::Failed;
        }
        field = joined;
        m_at = end + 1;
        return Field::Read;
    }

    qsizetype at() const { return m_at; }

  private:
    QByteArrayView m_bytes;
    qsizetype m_at = 0;
};

// A sign and digits, as the engine takes a message number.
std::optional<int> messageNumber(QByteArrayView field)
{
    // An empty field or a lone sign is no number, and so is any other non-digit, a space included.
    // toInt rejects values past int.
    qsizetype i = 0;
    if (i < field.size() && (field[i] == '-' || field[i] == '+'))
        ++i;
    if (i == field.size())
        return std::nullopt;
    for (qsizetype j = i; j < field.size(); ++j) {
        if (field[j] < '0' || field[j] > '9')
            return std::nullopt;
    }
    bool ok = false;
    const int number = field.toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

bool byNumber(const MessageFile::Message& a, const MessageFile::Message& b)
{
    return a.number < b.number;
}

} // namespace

MessageFile MessageFile::parse(const QByteArray& bytes)
{
    MessageFile file;
    file.texts.append(bytes);
    Reader reader(file.texts.first());
    QByteArrayView number;
    QByteArrayView audio;
    QByteArrayView text;
    QByteArray joinedNumber;
    QByteArray joinedAudio;
    QByteArray joinedText;
    MessageFile::Stop why = MessageFile::Stop::None;
    bool inOrder = true;
    for (;;) {
        const qsizetype start = reader.at();
        const Field first = reader.next(number, joinedNumber, why);
        // Running out at a record's first field ends cleanly, while running out later in the
        // record is CutShort.
        if (first == Field::EndOfFile)
            break;
        Field rest = first;
        if (rest == Field::Read)
            rest = reader.next(audio, joinedAudio, why);
        if (rest == Field::Read)
            rest = reader.next(text, joinedText, why);
        if (rest == Field::EndOfFile) {
            why = MessageFile::Stop::CutShort;
            rest = Field::Failed;
        }
        std::optional<int> value;
        if (rest == Field::Read) {
            value = messageNumber(number);
            if (!value) {
                why = MessageFile::Stop::NumberNotANumber;
                file.stoppedNumber = number.first(qMin<qsizetype>(40, number.size())).toByteArray();
                rest = Field::Failed;
            }
        }
        if (rest == Field::Failed) {
            file.stop = why;
            // After a Reader failure, at() is one past the offending byte. qMax keeps the offset
            // from falling before the record's start.
            file.stoppedAt = qMax(start, reader.at() - 1);
            break;
        }
        // Only the text is kept. Without this copy the view would point into joinedText, which the
        // next joined text refills.
        if (text.data() == joinedText.constData()) {
            // Kept as a buffer of its own; the next joined text gets another.
            file.texts.append(joinedText);
            text = file.texts.last();
            joinedText = QByteArray();
        }
        // Equal numbers count as out of order, so a repeat gets the sort below.
        if (!file.messages.isEmpty() && file.messages.last().number >= *value)
            inOrder = false;
        file.messages.append(Message{ *value, text });
    }
    if (!inOrder) {
        // The last of a repeated number wins: after a stable sort, the last
        // of each run of equal numbers.
        std::stable_sort(file.messages.begin(), file.messages.end(), byNumber);
        QList<Message> kept;
        kept.reserve(file.messages.size());
        // Example: 5, 3, 5 sorts to 3, 5, 5 with the 5s in file order, and the first 5 is skipped.
        for (qsizetype i = 0; i < file.messages.size(); ++i) {
            if (i + 1 < file.messages.size() &&
                file.messages[i + 1].number == file.messages[i].number)
                continue;
            kept.append(file.messages[i]);
        }
        file.messages = std::move(kept);
    }
    return file;
}

std::optional<QByteArrayView> messageText(const QList<MessageFile::Message>& messages, int number)
{
    // Needs `messages` ascending by number.
    const auto found = std::lower_bound(
      messages.cbegin(), messages.cend(), MessageFile::Message{ number, {} }, byNumber);
    if (found == messages.cend() || found->number != number)
        return std::nullopt;
    return found->text;
}

QList<MessageFile::Message> withFallback(const QList<MessageFile::Message>& ours,
                                         const QList<MessageFile::Message>& fallback)
{
    QList<MessageFile::Message> merged;
    merged.reserve(ours.size() + fallback.size());
    qsizetype j = 0;
    // Merges two ascending lists, with the lower fallback messages coming first and a
    // same-numbered one skipped so ours wins. Ours 1, 3 and fallback 1, 2, 4 give our 1, 2, our 3,
    // 4.
    for (const MessageFile::Message& message : ours) {
        for (; j < fallback.size() && fallback[j].number < message.number; ++j)
            merged.append(fallback[j]);
        if (j < fallback.size() && fallback[j].number == message.number)
            ++j;
        merged.append(message);
    }
    for (; j < fallback.size(); ++j)
        merged.append(fallback[j]);
    return merged;
}
