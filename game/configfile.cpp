#include "configfile.h"

QByteArrayView trimmedCSpace(QByteArrayView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isCSpace(text[begin]))
        ++begin;
    while (end > begin && isCSpace(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

namespace {

QByteArray lowerKey(QByteArrayView name)
{
    return name.toByteArray().toLower(); // ASCII letters only, as the engine folds
}

// The section name a piece opens, or nothing.
std::optional<QByteArrayView> headerName(QByteArrayView piece, ConfigFile::HeaderRule rule)
{
    qsizetype open = -1;
    if (rule == ConfigFile::HeaderRule::AnyBracketPair) {
        open = piece.indexOf('[');
    } else {
        qsizetype first = 0;
        while (first < piece.size() && isCSpace(piece[first]))
            ++first;
        if (first < piece.size() && piece[first] == '[')
            open = first;
    }
    if (open < 0)
        return std::nullopt;
    const qsizetype close = piece.indexOf(']', open + 1);
    if (close < 0)
        return std::nullopt;
    return trimmedCSpace(piece.sliced(open + 1, close - open - 1));
}

} // namespace

ConfigFile ConfigFile::parse(QByteArrayView bytes, HeaderRule rule)
{
    ConfigFile file;
    qsizetype current = -1; // the section keys go to; made on first use
    QByteArray currentName = "unknown";
    qsizetype at = 0;
    while (at < bytes.size()) {
        // One read of the engine: up to 255 bytes, ending after a LF.
        qsizetype length = qMin(pieceBytes, bytes.size() - at);
        const qsizetype newline = bytes.sliced(at, length).indexOf('\n');
        if (newline >= 0)
            length = newline + 1;
        QByteArrayView piece = bytes.sliced(at, length);
        at += length;

        // The piece is a C string: a NUL ends it; a `;` ends its text.
        const qsizetype nul = piece.indexOf('\0');
        if (nul >= 0)
            piece.truncate(nul);
        const qsizetype comment = piece.indexOf(';');
        if (comment >= 0)
            piece.truncate(comment);

        if (const auto name = headerName(piece, rule)) {
            currentName = name->toByteArray();
            current = file.sectionIndex(currentName);
            continue;
        }
        const qsizetype equals = piece.indexOf('=');
        if (equals < 0)
            continue;
        const QByteArrayView key = trimmedCSpace(piece.first(equals));
        const QByteArrayView value = trimmedCSpace(piece.sliced(equals + 1));
        if (current < 0)
            current = file.sectionIndex(currentName);
        Section& section = file.m_sections[current];
        const QByteArray lowered = lowerKey(key);
        const auto found = section.keyIndex.constFind(lowered);
        if (found != section.keyIndex.cend()) {
            section.values[*found] = value.toByteArray();
        } else {
            section.keyIndex.insert(lowered, section.keys.size());
            section.keys.append(key.toByteArray());
            section.values.append(value.toByteArray());
        }
    }
    return file;
}

qsizetype ConfigFile::sectionIndex(const QByteArray& name)
{
    const QByteArray lowered = lowerKey(name);
    const auto found = m_sectionIndex.constFind(lowered);
    if (found != m_sectionIndex.cend())
        return *found;
    m_sectionIndex.insert(lowered, m_sections.size());
    m_sections.append(Section{ name, {}, {}, {} });
    return m_sections.size() - 1;
}

const ConfigFile::Section* ConfigFile::findSection(QByteArrayView section) const
{
    const auto found = m_sectionIndex.constFind(lowerKey(section));
    return found == m_sectionIndex.cend() ? nullptr : &m_sections[*found];
}

bool ConfigFile::hasSection(QByteArrayView section) const
{
    return findSection(section) != nullptr;
}

bool ConfigFile::hasKey(QByteArrayView section, QByteArrayView key) const
{
    return value(section, key).has_value();
}

std::optional<QByteArray> ConfigFile::value(QByteArrayView section, QByteArrayView key) const
{
    const Section* found = findSection(section);
    if (!found)
        return std::nullopt;
    const auto index = found->keyIndex.constFind(lowerKey(key));
    if (index == found->keyIndex.cend())
        return std::nullopt;
    return found->values[*index];
}

QByteArray ConfigFile::value(QByteArrayView section,
                             QByteArrayView key,
                             const QByteArray& fallback) const
{
    return value(section, key).value_or(fallback);
}

QList<QByteArray> ConfigFile::sectionNames() const
{
    QList<QByteArray> names;
    names.reserve(m_sections.size());
    for (const Section& section : m_sections)
        names.append(section.name);
    return names;
}

QList<QByteArray> ConfigFile::keys(QByteArrayView section) const
{
    const Section* found = findSection(section);
    return found ? found->keys : QList<QByteArray>{};
}
