#include "messagefile.h"

#include <cstring>
#include <optional>

namespace {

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

    // The next `{...}` field; `why` says what went wrong.
    Field next(QByteArray& field, QString& why)
    {
        if (!field.isEmpty())
            field.resize(0); // the buffer is kept for the next field
        for (;;) {
            if (m_at >= m_bytes.size())
                return Field::EndOfFile;
            const char c = m_bytes[m_at++];
            if (c == '}') {
                why = QStringLiteral("a '}' outside a message");
                return Field::Failed;
            }
            if (c == '{')
                break;
        }
        // The field runs to the next `}`; its line breaks are dropped, so it
        // is kept in pieces between them, each checked against the bound.
        const char* const data = m_bytes.data();
        const qsizetype size = m_bytes.size();
        const void* close = std::memchr(data + m_at, '}', size_t(size - m_at));
        const qsizetype end = close ? static_cast<const char*>(close) - data : size;
        qsizetype piece = m_at;
        for (qsizetype i = m_at; i <= end; ++i) {
            if (i < end && data[i] != '\n' && data[i] != '\r')
                continue;
            const qsizetype room = MessageFile::maxFieldBytes - field.size();
            if (i - piece > room) {
                m_at = piece + room + 1; // just past the byte that is one too many
                why = QStringLiteral("a field of 1,024 bytes or more");
                return Field::Failed;
            }
            field.append(data + piece, i - piece);
            piece = i + 1;
        }
        if (!close) {
            m_at = size;
            why = QStringLiteral("a message that is not closed");
            return Field::Failed;
        }
        m_at = end + 1;
        return Field::Read;
    }

    qsizetype at() const { return m_at; }

  private:
    QByteArrayView m_bytes;
    qsizetype m_at = 0;
};

std::optional<int> messageNumber(const QByteArray& field)
{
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

} // namespace

MessageFile MessageFile::parse(QByteArrayView bytes)
{
    MessageFile file;
    Reader reader(bytes);
    QByteArray number;
    QByteArray audio;
    QByteArray text;
    QString why;
    for (;;) {
        const qsizetype start = reader.at();
        const Field first = reader.next(number, why);
        if (first == Field::EndOfFile)
            break;
        Field rest = first;
        if (rest == Field::Read)
            rest = reader.next(audio, why);
        if (rest == Field::Read)
            rest = reader.next(text, why);
        if (rest == Field::EndOfFile) {
            why = QStringLiteral("a message cut short by the end of the file");
            rest = Field::Failed;
        }
        std::optional<int> value;
        if (rest == Field::Read) {
            value = messageNumber(number);
            if (!value) {
                why = QStringLiteral("the message number {%1}, which is not a number")
                        .arg(QString::fromLatin1(number.left(40)));
                rest = Field::Failed;
            }
        }
        if (rest == Field::Failed) {
            file.stoppedBecause = why;
            file.stoppedAt = qMax(start, reader.at() - 1);
            break;
        }
        // Numbers mostly come in ascending order: the end is the hint.
        file.messages.insert(file.messages.cend(), *value, text);
        text = QByteArray(); // the map holds it; the next text gets a buffer of its own
    }
    return file;
}
