#include "artlist.h"

namespace {

// The game's line reader hands out at most this many characters at a time.
constexpr qsizetype pieceCharacters = 199;
constexpr qsizetype nameCharacters = 12;

bool endsName(char c)
{
    return c == ' ' || c == ',' || c == ';' || c == '\t' || c == '\r' || c == '\n' || c == '\0';
}

} // namespace

QStringList readArtList(QByteArrayView file)
{
    QStringList names;
    qsizetype at = 0;
    while (at < file.size()) {
        // One piece: up to and including a line feed, at most 199 characters.
        qsizetype end = at;
        while (end < file.size() && end - at < pieceCharacters) {
            if (file[end++] == '\n')
                break;
        }
        const QByteArrayView piece = file.sliced(at, end - at);
        qsizetype length = 0;
        while (length < piece.size() && !endsName(piece[length]))
            ++length;
        names.append(QString::fromLatin1(piece.first(qMin(length, nameCharacters))));
        at = end;
    }
    return names;
}

QString interfaceArtPath(const QString& name)
{
    return QStringLiteral("art\\intrface\\") + name;
}
