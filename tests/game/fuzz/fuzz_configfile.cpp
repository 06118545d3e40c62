// The engine's text readers on any bytes: the config reader under both header
// rules, checked against the engine's reading written out plainly, and the
// message reader.
#include "configfile.h"
#include "messagefile.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace {

using Rule = ConfigFile::HeaderRule;

// Lowers ASCII A to Z only, leaving every other byte as it is, so "MAP 000" and "map 000" fold to
// the same key while their first spelling is kept elsewhere.
QByteArray folded(QByteArrayView name)
{
    QByteArray text = name.toByteArray();
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return text;
}

// A config file read one byte at a time, as the engine's comment in
// configfile.h tells it: sections and keys as first written, in file order,
// each key with the last value written.
struct PlainSection
{
    QByteArray name;
    std::vector<std::pair<QByteArray, QByteArray>> keys;
    // Folded key name to its index in keys, so a repeated key in any case finds its first entry.
    std::map<QByteArray, std::size_t> keyByName;
};

std::vector<PlainSection> readPlainly(QByteArrayView bytes, Rule rule)
{
    std::vector<PlainSection> sections;
    std::map<QByteArray, std::size_t> sectionByName;
    // try_emplace stores the next index only for a name not seen in any case; a repeat returns the
    // existing index and keeps the first spelling and position.
    auto sectionNamed = [&](QByteArrayView name) {
        const auto [it, added] = sectionByName.try_emplace(folded(name), sections.size());
        if (added)
            sections.push_back(PlainSection{ name.toByteArray(), {}, {} });
        return it->second;
    };
    std::size_t current = 0;
    bool anySection = false;
    qsizetype at = 0;
    while (at < bytes.size()) {
        QByteArray piece;
        // A piece ends after its newline or at pieceBytes bytes, whichever comes first, so the
        // rest of a longer line is read as a line of its own.
        while (at < bytes.size() && piece.size() < ConfigFile::pieceBytes) {
            const char c = bytes[at++];
            piece.append(c);
            if (c == '\n')
                break;
        }
        // Everything from the first NUL or ';' on is dropped, so "a=b;c" gives the value "b".
        for (qsizetype i = 0; i < piece.size(); ++i) {
            if (piece[i] == '\0' || piece[i] == ';') {
                piece.truncate(i);
                break;
            }
        }
        qsizetype open = -1;
        // Under AnyBracketPair a '[' anywhere starts a header; under the other rule only C
        // whitespace may come before it.
        if (rule == Rule::AnyBracketPair) {
            open = piece.indexOf('[');
        } else {
            qsizetype first = 0;
            while (first < piece.size() && isCSpace(piece[first]))
                ++first;
            if (first < piece.size() && piece[first] == '[')
                open = first;
        }
        // A '[' without a later ']' is no header, and the line falls through to be read as a key.
        const qsizetype close = open < 0 ? -1 : piece.indexOf(']', open + 1);
        if (close >= 0) {
            current = sectionNamed(trimmedCSpace(piece.sliced(open + 1, close - open - 1)));
            anySection = true;
            continue;
        }
        // The first '=' splits, so "a=b=c" gives the key "a" and the value "b=c".
        const qsizetype equals = piece.indexOf('=');
        if (equals < 0)
            continue;
        // A key before any header creates a section named "unknown" to hold it.
        if (!anySection) {
            current = sectionNamed("unknown");
            anySection = true;
        }
        PlainSection& section = sections[current];
        const QByteArray key = trimmedCSpace(piece.first(equals)).toByteArray();
        const QByteArray value = trimmedCSpace(piece.sliced(equals + 1)).toByteArray();
        // A repeated key keeps its first spelling and place but takes the last value written.
        const auto [it, added] = section.keyByName.try_emplace(folded(key), section.keys.size());
        if (added)
            section.keys.emplace_back(key, value);
        else
            section.keys[it->second].second = value;
    }
    return sections;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (Rule rule : { Rule::AnyBracketPair, Rule::LineStartsWithBracket }) {
        const ConfigFile file = ConfigFile::parse(bytes, rule);
        const std::vector<PlainSection> plain = readPlainly(bytes, rule);
        const QList<QByteArray> names = file.sectionNames();
        // Sections must match in count and then in order and spelling, and keys likewise, before
        // values are compared.
        if (std::size_t(names.size()) != plain.size())
            __builtin_trap();
        for (std::size_t s = 0; s < plain.size(); ++s) {
            if (names[qsizetype(s)] != plain[s].name)
                __builtin_trap();
            // Looked up by the first spelling, which under either case must find the same section.
            const QList<QByteArray> keys = file.keys(plain[s].name);
            if (std::size_t(keys.size()) != plain[s].keys.size())
                __builtin_trap();
            for (std::size_t k = 0; k < plain[s].keys.size(); ++k) {
                const auto& [key, value] = plain[s].keys[k];
                if (keys[qsizetype(k)] != key || file.value(plain[s].name, key) != value)
                    __builtin_trap(); // the reader parts from the engine's reading
            }
        }
        // The result is unused: the lookup only has to run without fault on whatever the input
        // made.
        file.value("Map 000", "lookup_name");
    }
    const MessageFile messages = MessageFile::parse(bytes.toByteArray());
    // Message numbers must rise strictly, so a duplicate or out-of-order number traps.
    for (qsizetype i = 1; i < messages.messages.size(); ++i) {
        if (messages.messages[i - 1].number >= messages.messages[i].number)
            __builtin_trap(); // ascending, each number once
    }
    return 0;
}
