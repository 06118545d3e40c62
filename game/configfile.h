#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <optional>

// The engine's reader of its .cfg and .txt files (fallout2.cfg, maps.txt,
// city.txt, worldmap.txt): sections of `key=value` lines, both names looked up
// ignoring the case of ASCII letters. Values are the file's bytes; the engine
// never looks at a code page.
//
// What it does, as the engine does it:
// - a line is read in pieces of at most 255 bytes (CR and LF included); each
//   piece is a line of its own, and a NUL byte ends a piece's text;
// - `;` starts a comment anywhere in a piece, also inside a header;
// - a header opens a section; a piece with `=` is a key of the current
//   section (keys before any header go to section "unknown"); any other piece
//   is lost;
// - names and values are trimmed of C-locale white space (space, \t, \n, \v,
//   \f, \r);
// - a repeated section merges with the earlier one and a repeated key
//   replaces the earlier value.
class ConfigFile
{
    struct Key;
    struct Section;

  public:
    // Which lines open a section. The stock engine and sfall take any piece
    // holding a `[` with a `]` after it; the name is what lies between the
    // first `[` and the next `]`. The Community Edition only takes a piece
    // whose first non-blank byte is `[`, the name running to the first `]`.
    enum class HeaderRule
    {
        AnyBracketPair,
        LineStartsWithBracket
    };

    // The longest piece of a line the engine reads at once, in bytes.
    static constexpr qsizetype pieceBytes = 255;

    ConfigFile() = default;
    // Reads `bytes`, sharing them as a copy of a QByteArray does: names and
    // values point into them.
    static ConfigFile parse(const QByteArray& bytes, HeaderRule rule);
    // The same on a copy of `bytes`.
    static ConfigFile parse(QByteArrayView bytes, HeaderRule rule);
    template<qsizetype Size>
    static ConfigFile parse(const char (&text)[Size], HeaderRule rule)
    {
        return parse(QByteArrayView(text), rule);
    }

    bool hasSection(QByteArrayView section) const;
    bool hasKey(QByteArrayView section, QByteArrayView key) const;
    // The value, or nothing when the section or the key is absent. A key
    // with an empty value is present.
    std::optional<QByteArray> value(QByteArrayView section, QByteArrayView key) const;
    QByteArray value(QByteArrayView section, QByteArrayView key, const QByteArray& fallback) const;

    // A section found once, for reading several of its keys.
    class SectionKeys
    {
      public:
        explicit operator bool() const { return m_section != nullptr; }
        bool hasKey(QByteArrayView key) const { return find(key) != nullptr; }
        // The value as it stands in the file's text, or nothing when the
        // key is absent; valid as long as the ConfigFile (or a copy) lives.
        std::optional<QByteArrayView> view(QByteArrayView key) const;
        // As ConfigFile::value.
        std::optional<QByteArray> value(QByteArrayView key) const;
        QByteArray value(QByteArrayView key, const QByteArray& fallback) const;

      private:
        friend class ConfigFile;
        const Key* find(QByteArrayView key) const;
        const ConfigFile* m_file = nullptr;
        const Section* m_section = nullptr;
    };
    // The section named `section` ignoring case; false when it is absent.
    SectionKeys section(QByteArrayView section) const;

    // One piece of a line as the reader takes it, for a check that needs to
    // know where each name and value stands in the file.
    struct Piece
    {
        enum class Kind
        {
            Header, // opens the section `name`
            Key,    // `name`=`value`
            Lost    // neither: the engine drops it
        };
        Kind kind = Kind::Lost;
        qsizetype start = 0;   // offset of its first byte in the text
        qsizetype end = 0;     // one past its last byte, the LF included
        qsizetype textEnd = 0; // where its text ends: a `;`, a NUL or `end`
        QByteArrayView name;   // trimmed
        QByteArrayView value;  // trimmed; Key only
    };
    // Calls `visit` with each piece of `text` in file order, as parse()
    // reads them.
    template<typename Visit>
    static void forEachPiece(QByteArrayView text, HeaderRule rule, Visit&& visit)
    {
        qsizetype at = 0;
        while (at < text.size()) {
            const Piece piece = readPiece(text, at, rule);
            at = piece.end;
            visit(piece);
        }
    }
    // The piece that starts at `start`.
    static Piece readPiece(QByteArrayView text, qsizetype start, HeaderRule rule);

    // The bytes every name and value points into.
    const QByteArray& text() const { return m_text; }

    // Section names as first written (trimmed), in the order they first
    // appear in the file.
    QList<QByteArray> sectionNames() const;
    // A section's keys as first written, in the order they first appear.
    QList<QByteArray> keys(QByteArrayView section) const;

  private:
    // Names and values point into m_text, which is never changed, so they
    // stay valid in every copy.
    struct Key
    {
        QByteArrayView name;  // as first written
        QByteArrayView value; // the last value written
        qsizetype order = 0;  // where the key is first written
    };
    struct Section
    {
        QByteArrayView name; // as first written
        qsizetype firstKey = 0;
        qsizetype keyCount = 0;
    };

    const Section* findSection(QByteArrayView section) const;
    const Key* findKey(QByteArrayView section, QByteArrayView key) const;
    const Key* findKeyIn(const Section& section, QByteArrayView key) const;

    QByteArray m_text;
    QList<Section> m_sections; // in the order first written
    QList<qsizetype> m_byName; // m_sections indexes, by name ignoring case
    QList<Key> m_keys;         // each section's keys, by name ignoring case
};

// True for the bytes C's isspace() takes in the C locale.
constexpr bool isCSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// `text` without C-locale white space at either end.
QByteArrayView trimmedCSpace(QByteArrayView text);
