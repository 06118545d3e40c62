#include "configfile.h"

#include "caseinsensitivepaths.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <vector>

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

// Names compare ignoring the case of ASCII letters only, as the engine folds.
int compareFolded(QByteArrayView a, QByteArrayView b)
{
    return compareIgnoringAsciiCase(a, b);
}

// Where a byte next occurs in the text at or after a place, found with one
// memchr and kept until the reading passes it: over the whole text each kind
// of byte is searched for once.
class NextByte
{
  public:
    NextByte(QByteArrayView text, char byte)
      : m_text(text.data())
      , m_size(text.size())
      , m_byte(byte)
    {
    }
    // The offset of the byte's first occurrence at or after `from`, or the
    // text's size.
    qsizetype from(qsizetype from)
    {
        if (m_at < from) {
            const void* found = std::memchr(m_text + from, m_byte, size_t(m_size - from));
            m_at = found ? static_cast<const char*>(found) - m_text : m_size;
        }
        return m_at;
    }

  private:
    const char* m_text;
    qsizetype m_size;
    qsizetype m_at = -1;
    char m_byte;
};

// The section name a piece opens, or nothing; `open` is the piece's first `[`
// or -1.
std::optional<QByteArrayView> headerName(QByteArrayView piece,
                                         qsizetype open,
                                         ConfigFile::HeaderRule rule)
{
    if (rule == ConfigFile::HeaderRule::LineStartsWithBracket) {
        qsizetype first = 0;
        while (first < piece.size() && isCSpace(piece[first]))
            ++first;
        open = first < piece.size() && piece[first] == '[' ? first : -1;
    }
    if (open < 0)
        return std::nullopt;
    const qsizetype close = piece.indexOf(']', open + 1);
    if (close < 0)
        return std::nullopt;
    return trimmedCSpace(piece.sliced(open + 1, close - open - 1));
}

// Sorts `begin`..`end` stably by `less`, skipping the work when they are in
// order already; the few keys of a section are sorted in place.
template<typename Less>
void sortStably(qsizetype* begin, qsizetype* end, Less less)
{
    if (std::is_sorted(begin, end, less))
        return;
    if (end - begin > 32) {
        std::stable_sort(begin, end, less);
        return;
    }
    for (qsizetype* i = begin + 1; i < end; ++i) {
        const qsizetype value = *i;
        qsizetype* j = i;
        for (; j > begin && less(value, j[-1]); --j)
            *j = j[-1];
        *j = value;
    }
}

} // namespace

ConfigFile ConfigFile::parse(QByteArrayView bytes, HeaderRule rule)
{
    return parse(bytes.toByteArray(), rule);
}

ConfigFile ConfigFile::parse(const QByteArray& bytes, HeaderRule rule)
{
    ConfigFile file;
    file.m_text = bytes; // shared, not copied
    const QByteArrayView text(file.m_text);

    // First the headers and key lines in file order; sections of the same
    // name and repeated keys are merged afterwards, with two sorts.
    // Plain vectors: these are indexed in every compare of the sorts below.
    std::vector<QByteArrayView> headers; // every header, and "unknown" for keys before one
    struct Line
    {
        qsizetype header;
        QByteArrayView key;
        QByteArrayView value;
    };
    std::vector<Line> lines;
    // A key line takes a dozen bytes or more; a huge file grows as it goes.
    lines.reserve(size_t(qMin<qsizetype>(text.size() / 12 + 1, 1 << 16)));
    // Each byte that ends a piece or its text, or makes it a header or a key
    // line, is searched for ahead over the whole text.
    NextByte newline(text, '\n');
    NextByte nul(text, '\0');
    NextByte semicolon(text, ';');
    NextByte open(text, '[');
    NextByte equals(text, '=');
    const bool anyBracket = rule == HeaderRule::AnyBracketPair;
    qsizetype current = -1; // the header keys go to; "unknown" on first use
    qsizetype at = 0;
    while (at < text.size()) {
        // One read of the engine: up to 255 bytes, ending after a LF. The
        // piece is a C string: a NUL ends it, and a `;` ends its text.
        const qsizetype start = at;
        const qsizetype end = qMin(qMin(start + pieceBytes, text.size()), newline.from(start) + 1);
        at = end;
        const qsizetype textEnd = qMin(end, qMin(nul.from(start), semicolon.from(start)));
        const QByteArrayView piece(text.data() + start, textEnd - start);

        const qsizetype bracket = anyBracket ? open.from(start) : -1;
        if (!anyBracket || bracket < textEnd) {
            if (const auto name = headerName(piece, anyBracket ? bracket - start : -1, rule)) {
                headers.push_back(*name);
                current = qsizetype(headers.size()) - 1;
                continue;
            }
        }
        const qsizetype sign = equals.from(start);
        if (sign >= textEnd)
            continue;
        if (current < 0) {
            headers.push_back("unknown");
            current = qsizetype(headers.size()) - 1;
        }
        lines.push_back(Line{ current,
                              trimmedCSpace(piece.first(sign - start)),
                              trimmedCSpace(piece.sliced(sign - start + 1)) });
    }

    // Headers of one name (ignoring case) make one section, named and
    // placed where the name is first written.
    const qsizetype headerCount = qsizetype(headers.size());
    std::vector<qsizetype> byName(headers.size());
    std::iota(byName.begin(), byName.end(), 0);
    sortStably(byName.data(), byName.data() + byName.size(), [&](qsizetype a, qsizetype b) {
        return compareFolded(headers[a], headers[b]) < 0;
    });
    std::vector<qsizetype> firstOfName(headers.size());
    for (qsizetype i = 0; i < headerCount; ++i) {
        const bool same = i > 0 && compareFolded(headers[byName[i - 1]], headers[byName[i]]) == 0;
        firstOfName[byName[i]] = same ? firstOfName[byName[i - 1]] : byName[i];
    }
    std::vector<qsizetype> sectionOf(headers.size());
    file.m_sections.reserve(headers.size());
    file.m_keys.reserve(lines.size());
    for (qsizetype h = 0; h < headerCount; ++h) {
        if (firstOfName[h] == h) {
            sectionOf[h] = file.m_sections.size();
            file.m_sections.append(Section{ headers[h], 0, 0 });
        } else {
            sectionOf[h] = sectionOf[firstOfName[h]];
        }
    }
    for (qsizetype h : std::as_const(byName)) {
        if (firstOfName[h] == h)
            file.m_byName.append(sectionOf[h]);
    }

    // Keys by section, then by name ignoring case, each name in file order:
    // the first writing names the key and places it, the last gives its value.
    // Sections first, by counting, then each section's few keys by name.
    std::vector<qsizetype> sectionStart(size_t(file.m_sections.size()) + 1, 0);
    for (const Line& line : std::as_const(lines))
        ++sectionStart[sectionOf[line.header] + 1];
    std::partial_sum(sectionStart.begin(), sectionStart.end(), sectionStart.begin());
    const qsizetype lineCount = qsizetype(lines.size());
    std::vector<qsizetype> order(lines.size());
    // Without a repeated section the lines are in section order already.
    if (file.m_sections.size() == headerCount) {
        std::iota(order.begin(), order.end(), 0);
    } else {
        std::vector<qsizetype> next = sectionStart;
        for (qsizetype i = 0; i < lineCount; ++i)
            order[next[sectionOf[lines[i].header]]++] = i;
    }
    for (qsizetype s = 0; s < file.m_sections.size(); ++s) {
        sortStably(
          order.data() + sectionStart[s],
          order.data() + sectionStart[s + 1],
          [&](qsizetype a, qsizetype b) { return compareFolded(lines[a].key, lines[b].key) < 0; });
    }
    for (qsizetype i = 0; i < lineCount; ++i) {
        const Line& line = lines[order[i]];
        Section& section = file.m_sections[sectionOf[line.header]];
        if (i > 0) {
            const Line& previous = lines[order[i - 1]];
            if (sectionOf[previous.header] == sectionOf[line.header] &&
                compareFolded(previous.key, line.key) == 0) {
                file.m_keys.last().value = line.value;
                continue;
            }
        }
        if (section.keyCount == 0)
            section.firstKey = file.m_keys.size();
        ++section.keyCount;
        file.m_keys.append(Key{ line.key, line.value, order[i] });
    }
    return file;
}

ConfigFile::Piece ConfigFile::readPiece(QByteArrayView text, qsizetype start, HeaderRule rule)
{
    // As parse() reads it: up to 255 bytes, ending after a LF; a NUL ends
    // the piece's text and a `;` starts a comment.
    Piece piece;
    piece.start = start;
    const QByteArrayView rest = text.sliced(start, qMin(pieceBytes, text.size() - start));
    const qsizetype newline = rest.indexOf('\n');
    piece.end = start + (newline < 0 ? rest.size() : newline + 1);
    const QByteArrayView raw = text.sliced(start, piece.end - start);
    qsizetype textEnd = raw.size();
    for (const char stop : { '\0', ';' }) {
        const qsizetype at = raw.indexOf(stop);
        if (at >= 0)
            textEnd = qMin(textEnd, at);
    }
    piece.textEnd = start + textEnd;
    const QByteArrayView body = raw.first(textEnd);
    if (const auto name = headerName(body, body.indexOf('['), rule)) {
        piece.kind = Piece::Kind::Header;
        piece.name = *name;
        return piece;
    }
    const qsizetype sign = body.indexOf('=');
    if (sign >= 0) {
        piece.kind = Piece::Kind::Key;
        piece.name = trimmedCSpace(body.first(sign));
        piece.value = trimmedCSpace(body.sliced(sign + 1));
    }
    return piece;
}

const ConfigFile::Section* ConfigFile::findSection(QByteArrayView section) const
{
    const auto found = std::lower_bound(
      m_byName.cbegin(), m_byName.cend(), section, [&](qsizetype index, QByteArrayView name) {
          return compareFolded(m_sections[index].name, name) < 0;
      });
    if (found == m_byName.cend() || compareFolded(m_sections[*found].name, section) != 0)
        return nullptr;
    return &m_sections[*found];
}

const ConfigFile::Key* ConfigFile::findKeyIn(const Section& section, QByteArrayView key) const
{
    const Key* begin = m_keys.constData() + section.firstKey;
    const Key* end = begin + section.keyCount;
    const Key* at = std::lower_bound(begin, end, key, [](const Key& k, QByteArrayView name) {
        return compareFolded(k.name, name) < 0;
    });
    return at != end && compareFolded(at->name, key) == 0 ? at : nullptr;
}

const ConfigFile::Key* ConfigFile::findKey(QByteArrayView section, QByteArrayView key) const
{
    const Section* found = findSection(section);
    return found ? findKeyIn(*found, key) : nullptr;
}

ConfigFile::SectionKeys ConfigFile::section(QByteArrayView section) const
{
    SectionKeys keys;
    keys.m_file = this;
    keys.m_section = findSection(section);
    return keys;
}

const ConfigFile::Key* ConfigFile::SectionKeys::find(QByteArrayView key) const
{
    return m_section ? m_file->findKeyIn(*m_section, key) : nullptr;
}

std::optional<QByteArrayView> ConfigFile::SectionKeys::view(QByteArrayView key) const
{
    if (const Key* found = find(key))
        return found->value;
    return std::nullopt;
}

std::optional<QByteArray> ConfigFile::SectionKeys::value(QByteArrayView key) const
{
    if (const Key* found = find(key))
        return found->value.toByteArray();
    return std::nullopt;
}

QByteArray ConfigFile::SectionKeys::value(QByteArrayView key, const QByteArray& fallback) const
{
    if (const Key* found = find(key))
        return found->value.toByteArray();
    return fallback;
}

bool ConfigFile::hasSection(QByteArrayView section) const
{
    return findSection(section) != nullptr;
}

bool ConfigFile::hasKey(QByteArrayView section, QByteArrayView key) const
{
    return findKey(section, key) != nullptr;
}

std::optional<QByteArray> ConfigFile::value(QByteArrayView section, QByteArrayView key) const
{
    if (const Key* found = findKey(section, key))
        return found->value.toByteArray();
    return std::nullopt;
}

QByteArray ConfigFile::value(QByteArrayView section,
                             QByteArrayView key,
                             const QByteArray& fallback) const
{
    if (const Key* found = findKey(section, key))
        return found->value.toByteArray();
    return fallback;
}

QList<QByteArray> ConfigFile::sectionNames() const
{
    QList<QByteArray> names;
    names.reserve(m_sections.size());
    for (const Section& section : m_sections)
        names.append(section.name.toByteArray());
    return names;
}

QList<QByteArray> ConfigFile::keys(QByteArrayView section) const
{
    const Section* found = findSection(section);
    if (!found)
        return {};
    QList<const Key*> inOrder;
    inOrder.reserve(found->keyCount);
    for (qsizetype i = 0; i < found->keyCount; ++i)
        inOrder.append(&m_keys[found->firstKey + i]);
    std::sort(inOrder.begin(), inOrder.end(), [](const Key* a, const Key* b) {
        return a->order < b->order;
    });
    QList<QByteArray> names;
    names.reserve(inOrder.size());
    for (const Key* key : std::as_const(inOrder))
        names.append(key->name.toByteArray());
    return names;
}
