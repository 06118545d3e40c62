#include "entrycheck.h"

#include "codepage.h"

#include <QByteArrayView>
#include <QLatin1StringView>

#include <algorithm>
#include <limits>
#include <optional>

// The writer puts each field verbatim into a line of the game's files:
//
//   Maps.txt  [Map <MapNumber>]  lookup_name=  map_name=  music=  saved=  dead_bodies_age=
//   City.txt  [Area <AreaNumber>]  area_name=  world_pos=<WorldX>,<WorldY>  start_state=  size=
//             entrance_0=On,130,410,<LookupName>,-1,-1,0
//   Map.msg   {15<AreaNumber>}{}{<Label>}
//
// The check follows the game's readers of those lines, byte by byte in the
// code page the files are written in.

namespace {

using Field = QString CityEntry::*;
using Severity = EntryFinding::Severity;
using Build = GameFacts::Build;

// Names the game copies into 40-byte buffers that must also hold their end.
constexpr qsizetype nameBufferBytes = 40;
// The game opens maps\<map_name>.map through a 16-byte buffer.
constexpr qsizetype longestMapFile = 11;
// The config reader reads a line of Maps.txt or City.txt in pieces of this size.
constexpr qsizetype pieceBytes = 255;
// The message reader fails on a field longer than this.
constexpr qsizetype longestMessageField = 1023;
// Sections "[Map %03d]" and "[Area %02d]".
constexpr qsizetype mapNumberDigits = 3;
constexpr qsizetype areaNumberDigits = 2;
// The automap's tables have room for this many maps; the stock and CE
// engines index them unchecked.
constexpr int automapMaps = 160;
// The stock and CE engines read exactly this many areas.
constexpr int fixedAreaCount = 49;
// A tile of the world map, in pixels.
constexpr int tileWidth = 350;
constexpr int tileHeight = 300;
// The world map reads area n's label from message 1500 + n; the writer's
// "15" + number is that message only for numbers of two digits.
constexpr int firstLabel = 1500;
constexpr int labelledAreas = 100;

constexpr QLatin1StringView entranceBefore("entrance_0=On,130,410,");
constexpr QLatin1StringView entranceAfter(",-1,-1,0");

// isspace in the C locale: what the config reader trims.
constexpr bool isCSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

QLatin1StringView spaceName(char c)
{
    if (c == ' ')
        return QLatin1StringView("space");
    if (c == '\t')
        return QLatin1StringView("tab");
    return QLatin1StringView("white space");
}

// The config reader ends a line at a ';', anywhere in it.
QByteArrayView beforeComment(QByteArrayView text)
{
    const qsizetype comment = text.indexOf(';');
    return comment < 0 ? text : text.first(comment);
}

// What the config reader keeps of a value.
QByteArrayView readValue(QByteArrayView value)
{
    return beforeComment(value).trimmed();
}

// The engine folds the case of ASCII letters only.
bool sameIgnoringCase(QByteArrayView a, QByteArrayView b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
               return lower(x) == lower(y);
           });
}

QByteArray asciiLower(QByteArrayView text)
{
    QByteArray lower = text.toByteArray();
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return lower;
}

QByteArray bytesOf(QLatin1StringView text)
{
    return QByteArray(text.data(), text.size());
}

// The number a section "[Map %03d]" (width 3) or "[Area %02d]" (width 2)
// holds, for text that is exactly that form of a whole number; large
// numbers are capped, as only their place against the limits counts.
std::optional<int> sectionNumber(QByteArrayView digits, qsizetype width)
{
    if (digits.size() < width || (digits.size() > width && digits.front() == '0'))
        return std::nullopt;
    constexpr int cap = 1'000'000;
    int number = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        number = std::min(number * 10 + (c - '0'), cap);
    }
    return number;
}

// A coordinate as the game reads it, the C way: white space, a sign, digits,
// and whatever follows ignored.
struct Coordinate
{
    qint64 value = 0;    // what the digits say, held just past the limits of 32 bits
    bool digits = false; // any digit was read
    bool fits = true;    // the number fits in 32 bits
    bool whole = true;   // nothing but a whole number that fits, and white space around it
};

Coordinate readCoordinate(QByteArrayView text)
{
    text = text.trimmed();
    qsizetype i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    const qsizetype firstDigit = i;
    constexpr qint64 beyond = qint64(std::numeric_limits<int>::max()) + 2;
    qint64 magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        magnitude = std::min(magnitude * 10 + (text[i] - '0'), beyond);
    Coordinate read;
    read.value = negative ? -magnitude : magnitude;
    read.digits = i > firstDigit;
    read.fits = read.value >= std::numeric_limits<int>::min() &&
                read.value <= std::numeric_limits<int>::max();
    read.whole = read.digits && i == text.size() && read.fits;
    return read;
}

// The engine builds a line of a config file can be read as a section header by.
enum BuildBit
{
    stockBit = 1,
    sfallBit = 2,
    ceBit = 4,
    everyBuild = stockBit | sfallBit | ceBit
};

// The builds that read `text`, a line or piece with its comment cut off, as a
// section header: the stock engine and sfall take any line holding a '[' with
// a ']' after it, CE a line that starts with '['.
int headerBuilds(QByteArrayView text)
{
    int builds = 0;
    const qsizetype open = text.indexOf('[');
    if (open >= 0 && text.indexOf(']', open + 1) >= 0)
        builds |= stockBit | sfallBit;
    if (text.trimmed().startsWith('['))
        builds |= ceBit;
    return builds;
}

int bitOf(Build build)
{
    switch (build) {
        case Build::Unknown:
            break;
        case Build::Stock:
            return stockBit;
        case Build::Sfall:
            return sfallBit;
        case Build::CommunityEdition:
            return ceBit;
    }
    return everyBuild;
}

// " on the stock and sfall engines" and the like, for a behaviour of `builds`
// only; empty where every build behaves alike.
QString onEngines(int builds)
{
    if (builds == everyBuild)
        return {};
    QStringList names;
    if (builds & stockBit)
        names << QStringLiteral("stock");
    if (builds & sfallBit)
        names << QStringLiteral("sfall");
    if (builds & ceBit)
        names << QStringLiteral("CE");
    if (names.size() == 1)
        return QStringLiteral(" on the %1 engine").arg(names[0]);
    return QStringLiteral(" on the %1 and %2 engines").arg(names[0], names[1]);
}

// What the config reader makes of one line of Maps.txt or City.txt, read in
// pieces of 255 bytes: the first piece is the line, and each further piece is
// read as a line of its own.
struct Pieces
{
    enum class Rest
    {
        None,    // the line fits in one piece
        Dropped, // the rest is read as lines that are neither keys nor sections
        Section, // a piece opens a section: the entry's keys after it are lost
        Key      // a piece holds '=' and so sets a key
    };
    Rest rest = Rest::None;
    qsizetype firstPiece = 0; // bytes of the line the first piece holds
    QByteArray breaking;      // the piece that opens a section or sets a key, as read
    int builds = everyBuild;  // the builds on which the rest breaks the entry
};

Pieces readPieces(QByteArrayView line, Build build)
{
    Pieces pieces;
    pieces.firstPiece = std::min(line.size(), pieceBytes);
    if (line.size() <= pieceBytes)
        return pieces;
    pieces.rest = Pieces::Rest::Dropped;
    for (qsizetype at = pieceBytes; at < line.size(); at += pieceBytes) {
        const QByteArrayView piece =
          beforeComment(line.sliced(at).first(std::min(pieceBytes, line.size() - at))).trimmed();
        const int header = headerBuilds(piece) & bitOf(build);
        if (header) {
            pieces.rest = Pieces::Rest::Section;
            pieces.builds = header;
        } else if (piece.contains('=')) {
            pieces.rest = Pieces::Rest::Key;
        } else {
            continue;
        }
        pieces.breaking = piece.toByteArray();
        break;
    }
    return pieces;
}

// A section header line `open` + NUMBER + "]" as the config reader reads it:
// only its first piece of 255 bytes can be the header.
struct HeaderLine
{
    QByteArrayView number;  // NUMBER as the first piece holds it, up to a ';'
    bool commented = false; // a ';' in the first piece cuts NUMBER
    bool closed = false;    // the writer's ']' is in the first piece
};

HeaderLine readHeaderLine(QByteArrayView typed, qsizetype open)
{
    const QByteArrayView inPiece = typed.first(std::min(typed.size(), pieceBytes - open));
    HeaderLine header;
    header.number = beforeComment(inPiece);
    header.commented = header.number.size() < inPiece.size();
    header.closed = open + typed.size() + 1 <= pieceBytes;
    return header;
}

struct Pending
{
    Field field;
    Severity severity;
    QString what;   // what the game does, one or more whole sentences
    QString advice; // what to do instead, when no value can be suggested
};

constexpr Field fields[] = {
    &CityEntry::MapNumber, &CityEntry::MapFile,    &CityEntry::LookupName, &CityEntry::Music,
    &CityEntry::Saved,     &CityEntry::DeadBodies, &CityEntry::AreaNumber, &CityEntry::AreaName,
    &CityEntry::WorldX,    &CityEntry::WorldY,     &CityEntry::StartState, &CityEntry::Size,
    &CityEntry::Label,
};

qsizetype indexOf(Field field)
{
    return std::find(std::begin(fields), std::end(fields), field) - std::begin(fields);
}

class Checker
{
  public:
    Checker(const CityEntry& entry, int codePage, const GameFacts& game)
      : m_entry(entry)
      , m_codePage(codePage)
      , m_game(game)
    {
        for (qsizetype i = 0; i < std::ssize(fields); ++i)
            m_bytes[i] = encodeInCodePage(entry.*fields[i], codePage);
    }

    QList<EntryFinding> run()
    {
        for (const Field field : fields)
            if (field != &CityEntry::WorldY) // judged with WorldX
                judge(field);
        std::stable_sort(
          m_pending.begin(), m_pending.end(), [](const Pending& a, const Pending& b) {
              return indexOf(a.field) < indexOf(b.field);
          });
        QList<EntryFinding> findings;
        findings.reserve(m_pending.size());
        QString suggestion;
        Field suggestedFor = nullptr;
        for (const Pending& p : m_pending) {
            if (p.field != suggestedFor) {
                suggestion = suggest(p.field);
                suggestedFor = p.field;
            }
            QString sentence = p.what + QLatin1Char(' ');
            if (suggestion.isEmpty())
                sentence += p.advice + QLatin1Char('.');
            else
                sentence +=
                  QStringLiteral("Type \"%1\"%2.").arg(suggestion, suggestionNote(p.field));
            findings.append({ p.field, p.severity, sentence, suggestion });
        }
        return findings;
    }

    // Whether `field` gives no finding.
    bool clean(Field field)
    {
        judge(field);
        return std::none_of(m_pending.cbegin(), m_pending.cend(), [field](const Pending& p) {
            return p.field == field;
        });
    }

  private:
    void judge(Field field)
    {
        if (field == &CityEntry::MapNumber)
            mapNumber();
        else if (field == &CityEntry::MapFile)
            mapFile();
        else if (field == &CityEntry::LookupName)
            lookupName();
        else if (field == &CityEntry::Music)
            music();
        else if (field == &CityEntry::Saved)
            keyword(field,
                    QLatin1StringView("SAVED"),
                    QLatin1StringView("saved="),
                    { "yes", "no" },
                    QLatin1StringView("yes or no"),
                    QLatin1StringView("the map does not load"));
        else if (field == &CityEntry::DeadBodies)
            keyword(field,
                    QLatin1StringView("BODIES OFF"),
                    QLatin1StringView("dead_bodies_age="),
                    { "yes", "no" },
                    QLatin1StringView("yes or no"),
                    QLatin1StringView("the map does not load"));
        else if (field == &CityEntry::AreaNumber)
            areaNumber();
        else if (field == &CityEntry::AreaName)
            areaName();
        else if (field == &CityEntry::WorldX || field == &CityEntry::WorldY)
            worldPosition();
        else if (field == &CityEntry::StartState)
            keyword(field,
                    QLatin1StringView("VISIBLE"),
                    QLatin1StringView("start_state="),
                    { "on", "off" },
                    QLatin1StringView("on or off"),
                    QLatin1StringView("the world map does not load"));
        else if (field == &CityEntry::Size)
            keyword(field,
                    QLatin1StringView("SIZE"),
                    QLatin1StringView("size="),
                    { "small", "medium", "large" },
                    QLatin1StringView("small, medium or large"),
                    QLatin1StringView("the world map does not load"));
        else if (field == &CityEntry::Label)
            label();
    }

    void add(Field field, Severity severity, const QString& what, const QString& advice)
    {
        m_pending.append({ field, severity, what, advice });
    }

    // The field as the writer puts it into the files.
    const QByteArray& bytes(Field field) const { return m_bytes[indexOf(field)]; }

    QString inGame() const
    {
        return m_game.unmodded ? QStringLiteral("an unmodded game") : QStringLiteral("this game");
    }
    QString InGame() const
    {
        return m_game.unmodded ? QStringLiteral("In an unmodded game")
                               : QStringLiteral("In this game");
    }
    static QString number(int n, qsizetype digits)
    {
        return QStringLiteral("%1").arg(n, int(digits), 10, QLatin1Char('0'));
    }
    // Bytes of the files as the game draws them, in the code page they are written in.
    QString decoded(QByteArrayView text) const { return decodeFromCodePage(text, m_codePage); }
    QString quoted(QByteArrayView text) const
    {
        return QLatin1Char('"') + decoded(text) + QLatin1Char('"');
    }
    static QString mapName(int n) { return QStringLiteral("Map ") + number(n, mapNumberDigits); }
    static QString areaName(int n) { return QStringLiteral("Area ") + number(n, areaNumberDigits); }
    // "Map 015 ("Vault City Courtyard")" with the game's name for the map,
    // where it is known.
    QString mapCalled(int n) const
    {
        const QByteArray name = m_game.lookupNames.value(n);
        return name.isEmpty() ? mapName(n)
                              : QStringLiteral("%1 (%2)").arg(mapName(n), quoted(name));
    }
    QString areaCalled(int n) const
    {
        const QByteArray name = m_game.areaNames.value(n);
        return name.isEmpty() ? areaName(n)
                              : QStringLiteral("%1 (%2)").arg(areaName(n), quoted(name));
    }

    // The builds this game may run on, as bits.
    int builds() const { return bitOf(m_game.build); }

    // Whether the automap of the game's engine takes map `number`: sfall
    // leaves maps 160 and above out of it, stock and CE overflow it.
    bool automapTakes(int number) const
    {
        return number < automapMaps || m_game.build == Build::Sfall;
    }

    // Whether the game's engine reads a 50th area: only sfall does; not known
    // without the game.
    bool takesNewArea() const
    {
        return m_game.build == Build::Sfall || m_game.build == Build::Unknown;
    }

    // A value that clears every finding on `field`, for the sentences to name;
    // empty when none is to be had.
    QString suggest(Field field) const
    {
        const QString typed = m_entry.*field;
        QString value;
        if (field == &CityEntry::MapNumber) {
            value = number(m_game.firstFreeMap, mapNumberDigits);
        } else if (field == &CityEntry::AreaNumber) {
            value = number(m_game.firstFreeArea, areaNumberDigits);
        } else if (field == &CityEntry::Saved || field == &CityEntry::DeadBodies ||
                   field == &CityEntry::StartState || field == &CityEntry::Size) {
            // The word the game reads.
            value = typed.section(u';', 0, 0).trimmed().section(u',', 0, 0);
        } else if (field == &CityEntry::WorldX || field == &CityEntry::WorldY) {
            // The number the game reads.
            const Coordinate read = ownCoordinate(field);
            if (read.digits && read.fits)
                value = QString::number(read.value);
        } else if (field == &CityEntry::Label) {
            value = typed;
            value.remove(u'}');
        } else {
            // A name: without the characters the readers cut or split at.
            value = typed;
            for (const QChar c : { u';', u'[', u']' })
                value.remove(c);
            if (field == &CityEntry::LookupName)
                value.remove(u',');
            value = value.trimmed();
            // The game adds ".map" to MAP FILE itself.
            if (field == &CityEntry::MapFile && m_game.mapFiles &&
                value.endsWith(QLatin1StringView(".map"), Qt::CaseInsensitive))
                value.chop(4);
        }
        if (value.isEmpty() || value == typed)
            return {};
        CityEntry changed = m_entry;
        changed.*field = value;
        return Checker(changed, m_codePage, m_game).clean(field) ? value : QString();
    }

    // A coordinate box's text as the game reads it on its own: up to a
    // comment or a comma.
    Coordinate ownCoordinate(Field field) const
    {
        const QByteArrayView text = beforeComment(bytes(field));
        const qsizetype comma = text.indexOf(',');
        return readCoordinate(comma < 0 ? text : text.first(comma));
    }

    QString suggestionNote(Field field) const
    {
        if (field == &CityEntry::MapNumber)
            return QStringLiteral(", the next map number in %1").arg(inGame());
        if (field == &CityEntry::AreaNumber)
            // Without the game the next area is marked too (only sfall reads
            // it), so it is named here only for a known build.
            return QStringLiteral(", the next area number in %1").arg(inGame());
        return QStringLiteral(" instead");
    }

    // "[Map <NUMBER>]": found when what the header holds up to its first ']'
    // is the %03d form of a whole number, trimmed.
    void mapNumber()
    {
        const Field field = &CityEntry::MapNumber;
        const QByteArray& typed = bytes(field);
        const QString header = QStringLiteral("\"[Map %1]\"").arg(decoded(typed));
        const QString advice = QStringLiteral("Type the map's number as three digits or more");
        if (typed.isEmpty()) {
            add(field,
                Severity::Fails,
                QStringLiteral("The game reads no map from the section %1 that an empty NUMBER "
                               "makes, so the entry's entrance finds no map and the game does not "
                               "start.")
                  .arg(header),
                advice);
            return;
        }
        const QLatin1StringView open("[Map ");
        const HeaderLine read = readHeaderLine(typed, open.size());
        const QByteArrayView line = read.number;
        const qsizetype close = line.indexOf(']');
        if (close < 0 && read.commented) {
            add(field,
                Severity::Fails,
                QStringLiteral("The game reads %1 only up to the \";\", which leaves no section "
                               "header: this map's keys fall into the map before it and replace "
                               "its keys, and the entrances that name that map find none, so the "
                               "game does not start.")
                  .arg(header),
                advice);
            return;
        }
        if (close < 0 && !read.closed) {
            add(field,
                Severity::Fails,
                QStringLiteral("The section header line is %1 bytes, and the game reads a line in "
                               "pieces of 255 bytes: the first piece holds no \"]\", which leaves "
                               "no section header, so this map's keys fall into the map before it "
                               "and replace its keys, and the entrances that name that map find "
                               "none: the game does not start.")
                  .arg(open.size() + typed.size() + 1),
                advice);
            return;
        }
        this->line(field,
                   QLatin1StringView("NUMBER"),
                   QLatin1StringView("section header"),
                   open,
                   QLatin1StringView("]"));
        // Section names are trimmed, so white space after the number is harmless.
        QByteArrayView digits = close < 0 ? line : line.first(close);
        while (!digits.isEmpty() && isCSpace(digits.back()))
            digits.chop(1);
        const std::optional<int> parsed = sectionNumber(digits, mapNumberDigits);
        if (!parsed) {
            add(field,
                Severity::Fails,
                QStringLiteral("The game looks maps up by sections \"[Map 000]\", \"[Map 001]\" "
                               "and so on, with at least three digits and no extra leading zero, "
                               "so it never reads %1 and the entry's entrance finds no map: the "
                               "game does not start.")
                  .arg(header),
                advice);
            return;
        }
        const int n = *parsed;
        if (close >= 0)
            add(field,
                Severity::Differs,
                QStringLiteral("The game reads a section's name only up to the first \"]\": it "
                               "reads %1 as %2 and drops the rest.")
                  .arg(header, mapName(n)),
                advice);
        if (n > m_game.firstFreeMap) {
            add(field,
                Severity::Fails,
                QStringLiteral("%1 the next map number is %2, and the game stops reading maps at "
                               "the first number it misses: it never reads %3, so the entry's "
                               "entrance finds no map and the game does not start.")
                  .arg(InGame(), number(m_game.firstFreeMap, mapNumberDigits), mapName(n)),
                QStringLiteral("Only the next map number is read"));
        } else if (n == m_game.firstFreeMap) {
            if (!automapTakes(n))
                add(field,
                    Severity::Fails,
                    QStringLiteral("The automap%1 keeps tables of 160 maps and indexes them "
                                   "unchecked: %2 makes the game read and write outside them.")
                      .arg(onEngines(builds() & (stockBit | ceBit)), mapName(n)),
                    QStringLiteral("Of the engines, only sfall takes a map numbered 160 or more"));
        } else {
            reusedMap(n);
        }
    }

    // A reused map number: its section merges, and a new lookup name takes
    // the place of the old one, which whatever named the map still names.
    // The entry's own entrance_0 replaces that of a reused area, so an
    // entrance it replaces names nothing any more.
    void reusedMap(int n)
    {
        const Field field = &CityEntry::MapNumber;
        const QByteArray old = m_game.lookupNames.value(n);
        const QByteArrayView name = readValue(bytes(&CityEntry::LookupName));
        const QString advice = QStringLiteral("A new map needs the next map number");
        const QString merges = QStringLiteral("%1 %2 exists already: this entry's lines merge "
                                              "into its section and replace its keys")
                                 .arg(InGame(), mapCalled(n));
        if (!old.isEmpty() && sameIgnoringCase(old, name)) {
            add(field, Severity::Differs, merges + QLatin1Char('.'), advice);
            return;
        }
        const std::optional<GameFacts::Entrance> replaced = replacedEntrance();
        QList<GameFacts::Entrance> left = m_game.entrances.value(n);
        const bool ownReplaced = replaced && left.removeAll(*replaced) > 0;
        if (!left.isEmpty()) {
            add(field,
                Severity::Fails,
                QStringLiteral("%1 %2 is the map that %3, by its lookup name: this entry's "
                               "lines replace that name, so %4 no map and the game does not "
                               "start.")
                  .arg(InGame(),
                       mapCalled(n),
                       entrancesCalled(left) + (left.size() == 1 ? QStringLiteral(" leads to")
                                                                 : QStringLiteral(" lead to")),
                       left.size() == 1 ? QStringLiteral("that entrance finds")
                                        : QStringLiteral("those entrances find")),
                advice);
            return;
        }
        if (m_game.namedMaps.contains(n)) {
            add(field,
                Severity::Fails,
                QStringLiteral("%1 %2 is a map that entrances or worldmap.txt name by its lookup "
                               "name: this entry's lines replace that name, so what names it "
                               "finds no map and the game does not start.")
                  .arg(InGame(), mapCalled(n)),
                advice);
            return;
        }
        QString what =
          merges + (old.isEmpty() ? QStringLiteral(".") : QStringLiteral(", its lookup name too."));
        if (ownReplaced)
            what += QStringLiteral(" The one entrance that led to it, %1, is the one this "
                                   "entry's entrance_0 replaces, so the game starts, with this "
                                   "map in its place.")
                      .arg(entrancesCalled({ *replaced }));
        if (m_game.encounterMaps.contains(n))
            what += QStringLiteral(" worldmap.txt's encounter tables name it by its old name; "
                                   "their reader stops a table's maps= list at the first name it "
                                   "cannot match and goes on, and does not check an encounter's "
                                   "map:, so the game starts, but those encounters no longer lead "
                                   "to this map, nor, in a maps= list, to the maps after it.");
        add(field, Severity::Differs, what, advice);
    }

    // The area number the game reads from this entry's area NUMBER, if any.
    std::optional<int> ownAreaNumber() const
    {
        const QByteArray& typed = bytes(&CityEntry::AreaNumber);
        const QByteArrayView line = beforeComment(typed);
        const qsizetype close = line.indexOf(']');
        if (close < 0 && line.size() < typed.size())
            return std::nullopt; // a header cut by ';' is no header
        QByteArrayView digits = close < 0 ? line : line.first(close);
        while (!digits.isEmpty() && isCSpace(digits.back()))
            digits.chop(1);
        return sectionNumber(digits, areaNumberDigits);
    }

    // The game's entrance this entry's entrance_0 takes the place of: that
    // of the area it reuses.
    std::optional<GameFacts::Entrance> replacedEntrance() const
    {
        const std::optional<int> area = ownAreaNumber();
        if (!area || *area >= m_game.firstFreeArea)
            return std::nullopt;
        return GameFacts::Entrance{ *area, 0 };
    }

    // "entrance_2 of Area 05 ("Vault City") and entrance_0 of Area 07".
    QString entrancesCalled(const QList<GameFacts::Entrance>& entrances) const
    {
        QStringList named;
        for (const GameFacts::Entrance& e : entrances)
            named << QStringLiteral("entrance_%1 of %2").arg(e.index).arg(areaCalled(e.area));
        const QString last = named.isEmpty() ? QString() : named.takeLast();
        return named.isEmpty() ? last
                               : named.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
    }

    void mapFile()
    {
        const Field field = &CityEntry::MapFile;
        const QByteArray& typed = bytes(field);
        const qsizetype read = readValue(typed).size();
        if (read > longestMapFile)
            add(field,
                Severity::Fails,
                QStringLiteral("The game opens the map file through a name of at most 11 bytes, so "
                               "it cuts MAP FILE, %1 bytes, and does not find the map: the map "
                               "never loads.")
                  .arg(read),
                QStringLiteral("Give the map file a name of at most 11 bytes before \".map\" and "
                               "type that"));
        else if (read > 0)
            mapFileInGame(asciiLower(readValue(typed)));
        txtValue(field, QLatin1StringView("MAP FILE"), QLatin1StringView("map_name="));
    }

    // The game lower-cases map_name, opens maps\<map_name>.map from the first
    // of its folders and archives that holds it, and gives a loaded map the
    // number of the first map whose map_name names its file.
    void mapFileInGame(const QByteArray& name)
    {
        const Field field = &CityEntry::MapFile;
        if (m_game.mapFiles && !m_game.mapFiles->contains(name))
            add(field,
                Severity::Fails,
                QStringLiteral("None of this game's folders and archives holds maps\\%1.map, "
                               "the file MAP FILE names%2, so the map never loads.")
                  .arg(decoded(name),
                       name.endsWith(".map")
                         ? QStringLiteral(" (the game adds \".map\" to it itself)")
                         : QString()),
                QStringLiteral("Put the map file into the game's maps folder, or type the name "
                               "of one it has"));
        const std::optional<int> own = ownMapNumber();
        std::optional<int> other;
        for (auto it = m_game.mapFileNames.cbegin(); it != m_game.mapFileNames.cend(); ++it)
            if (it.key() != own && it.value() == name && (!other || it.key() < *other))
                other = it.key();
        if (other)
            add(field,
                Severity::Differs,
                QStringLiteral("%1 %2 uses the map file %3.map already, and the game takes a "
                               "loaded map for the first map with that MAP FILE: this map loads "
                               "as %4, with that map's keys.")
                  .arg(InGame(), mapCalled(*other), decoded(name), mapName(*other)),
                QStringLiteral("Give the map a file no other map has"));
    }

    // The number the game reads from this entry's map NUMBER, if any.
    std::optional<int> ownMapNumber() const
    {
        QByteArrayView digits = beforeComment(bytes(&CityEntry::MapNumber));
        if (const qsizetype close = digits.indexOf(']'); close >= 0)
            digits = digits.first(close);
        return sectionNumber(digits.trimmed(), mapNumberDigits);
    }

    // The other maps' lookup names, as the loader reads them, with this
    // entry's map number taken out.
    std::optional<int> otherMapNamed(QByteArrayView name) const
    {
        const std::optional<int> own = ownMapNumber();
        std::optional<int> first;
        for (auto it = m_game.lookupNames.cbegin(); it != m_game.lookupNames.cend(); ++it)
            if (it.key() != own && sameIgnoringCase(it.value(), name) &&
                (!first || it.key() < *first))
                first = it.key();
        return first;
    }

    // Entrances lead to the first map, by number, whose lookup name matches
    // theirs: a new map, or a reused one numbered above the other map, is
    // never reached; a reused one numbered below it takes that map's
    // entrances over.
    void sameName(QByteArrayView name)
    {
        const Field field = &CityEntry::LookupName;
        const std::optional<int> other = otherMapNamed(name);
        if (!other)
            return;
        const QString advice = QStringLiteral("Give the map a name no other map has");
        const std::optional<int> own = ownMapNumber();
        if (!own || *own >= m_game.firstFreeMap || *own > *other) {
            add(field,
                Severity::Differs,
                QStringLiteral("%1 %2 has this name already, ignoring letter case, and the "
                               "entrance leads to the first map of that name, not to this one.")
                  .arg(InGame(), mapName(*other)),
                advice);
            return;
        }
        // This map had the name already, and the entrances led to it before.
        if (const QByteArray old = m_game.lookupNames.value(*own);
            !old.isEmpty() && sameIgnoringCase(old, name))
            return;
        QList<GameFacts::Entrance> taken = m_game.entrances.value(*other);
        if (const std::optional<GameFacts::Entrance> replaced = replacedEntrance())
            taken.removeAll(*replaced);
        QString what = QStringLiteral("%1 %2 has this name already, ignoring letter case, and "
                                      "entrances lead to the first map of that name by number, "
                                      "now this one, %3: ")
                         .arg(InGame(), mapCalled(*other), mapName(*own));
        if (!taken.isEmpty())
            what += QStringLiteral("this entry's entrance leads here, and so %1 %2, which led to "
                                   "%3 before.")
                      .arg(taken.size() == 1 ? QStringLiteral("does") : QStringLiteral("do"),
                           entrancesCalled(taken),
                           mapCalled(*other));
        else if (m_game.namedMaps.contains(*other))
            what += QStringLiteral("this entry's entrance leads here, and so does whatever named "
                                   "%1 before.")
                      .arg(mapName(*other));
        else
            what += QStringLiteral("this entry's entrance leads here, and no entrance can reach "
                                   "%1 any more.")
                      .arg(mapName(*other));
        if (m_game.encounterMaps.contains(*other))
            what += QStringLiteral(" The encounter tables that name %1 reach this map instead.")
                      .arg(mapName(*other));
        add(field, Severity::Differs, what, advice);
    }

    // The name is read twice: as lookup_name in Maps.txt, and as the fourth
    // field of the entrance in City.txt, which the game lower-cases, splits at
    // every comma and matches against the lookup names ignoring ASCII case.
    void lookupName()
    {
        const Field field = &CityEntry::LookupName;
        const QByteArray& typed = bytes(field);
        const QLatin1StringView box("NAME");
        if (typed.isEmpty()) {
            add(field,
                Severity::Fails,
                QStringLiteral("With NAME empty the entrance reads \"On,130,410,,-1,-1,0\", which "
                               "names no map, so the game does not start."),
                QStringLiteral("Type the map's lookup name"));
            return;
        }
        // A ';' cuts both lines at the same place, and then ends the entrance's value.
        const bool cut = typed.contains(';');
        const QByteArrayView read = beforeComment(typed);
        const QByteArrayView inMaps = read.trimmed();
        if (inMaps.isEmpty()) {
            if (cut)
                add(field,
                    Severity::Differs,
                    QStringLiteral("The game reads NAME only up to the \";\", in Maps.txt and in "
                                   "the entrance alike, so both read it as empty: the empty names "
                                   "match and the game starts, but the entrance's level, tile and "
                                   "rotation become 0."),
                    QStringLiteral("Leave \";\" out of NAME"));
            else
                add(field,
                    Severity::Fails,
                    QStringLiteral("The game trims NAME, only white space, to nothing in Maps.txt "
                                   "but not in the entrance, so the entrance finds no map and the "
                                   "game does not start."),
                    QStringLiteral("Type the map's lookup name"));
            return;
        }
        // The entrance skips spaces before a field but keeps any other white space.
        qsizetype spaces = 0;
        while (read[spaces] == ' ')
            ++spaces;
        if (const qsizetype comma = read.indexOf(','); comma >= 0) {
            const QByteArrayView before = read.first(comma).sliced(spaces);
            const std::optional<int> other = otherMapNamed(before);
            if (other)
                add(
                  field,
                  Severity::Differs,
                  QStringLiteral("The entrance splits NAME at the comma and reads %1, the name of "
                                 "%2, so it leads to that map, not to this one.")
                    .arg(quoted(before), mapName(*other)),
                  QStringLiteral("Leave \",\" out of NAME"));
            else
                add(field,
                    Severity::Fails,
                    QStringLiteral("The entrance splits NAME at the comma and looks for a map "
                                   "named %1, which it does not find, so the game does not start.")
                      .arg(quoted(before)),
                    QStringLiteral("Leave \",\" out of NAME"));
        }
        // An entrance line whose first piece ends in the white space after
        // the name is trimmed there, as the lookup name is: the pieces are
        // judged below.
        qsizetype textEnd = read.size();
        while (textEnd > 0 && isCSpace(read[textEnd - 1]))
            --textEnd;
        const bool entranceCutInEndSpace = entranceBefore.size() + textEnd <= pieceBytes &&
                                           pieceBytes <= entranceBefore.size() + read.size();
        if (!cut && isCSpace(read.back()) && !entranceCutInEndSpace)
            add(
              field,
              Severity::Fails,
              QStringLiteral("The game trims the %1 at the end of NAME in Maps.txt but not in the "
                             "entrance, so the entrance finds no map and the game does not start.")
                .arg(spaceName(read.back())),
              QStringLiteral("Leave the %1 out").arg(spaceName(read.back())));
        if (isCSpace(read[spaces]))
            add(field,
                Severity::Fails,
                QStringLiteral("The game trims the %1 at the start of NAME in Maps.txt but not in "
                               "the entrance, so the entrance finds no map and the game does not "
                               "start.")
                  .arg(spaceName(read[spaces])),
                QStringLiteral("Leave the %1 out").arg(spaceName(read[spaces])));
        else if (spaces > 0)
            add(field,
                Severity::Differs,
                QStringLiteral("The game trims the space at the start of NAME, in Maps.txt and in "
                               "the entrance alike, so the map's name starts without it."),
                QStringLiteral("Leave the space out"));
        const bool tooLong = inMaps.size() >= nameBufferBytes;
        if (tooLong)
            add(field,
                Severity::Fails,
                QStringLiteral("NAME is %1 bytes, but the game keeps it in 40 bytes that must also "
                               "hold its end, so no entrance finds the map and the game does not "
                               "start.")
                  .arg(inMaps.size()),
                QStringLiteral("Keep NAME under 40 bytes"));
        if (cut)
            add(field,
                Severity::Differs,
                QStringLiteral("The game reads NAME only up to the \";\", in Maps.txt and in the "
                               "entrance alike, and the entrance's level, tile and rotation "
                               "become 0."),
                QStringLiteral("Leave \";\" out of NAME"));
        if (!tooLong)
            sameName(inMaps);
        brackets(field, box, QLatin1StringView("lookup_name="));
        missing(field, box);
        if (tooLong)
            return;
        // Both lines in pieces: the names the two read must still match.
        const QLatin1StringView mapsKey("lookup_name=");
        const Pieces maps = line(field, box, mapsKey, {}, {});
        const Pieces entrance =
          line(field, box, entranceBefore.first(11), entranceBefore, entranceAfter);
        if ((maps.rest != Pieces::Rest::Dropped && entrance.rest != Pieces::Rest::Dropped) ||
            maps.rest == Pieces::Rest::Section || maps.rest == Pieces::Rest::Key ||
            entrance.rest == Pieces::Rest::Section || entrance.rest == Pieces::Rest::Key)
            return;
        // The lookup name and the entrance's name as the game reads them
        // from the first `mapsBytes` and `entranceBytes` of their lines.
        const auto namesRead = [&](qsizetype mapsBytes, qsizetype entranceBytes) {
            const QByteArray mapsLine = bytesOf(mapsKey) + typed;
            const QByteArray entranceLine =
              bytesOf(entranceBefore) + typed + bytesOf(entranceAfter);
            const QByteArrayView lookup =
              readValue(QByteArrayView(mapsLine).first(mapsBytes).sliced(mapsKey.size()));
            const QByteArrayView list =
              readValue(QByteArrayView(entranceLine).first(entranceBytes).sliced(11));
            QByteArrayView name = list.sliced(std::min(list.size(), entranceBefore.size() - 11));
            name = name.first(name.indexOf(',') < 0 ? name.size() : name.indexOf(','));
            while (name.startsWith(' '))
                name = name.sliced(1);
            return std::pair{ lookup.toByteArray(), name.toByteArray() };
        };
        const auto [lookup, name] = namesRead(maps.firstPiece, entrance.firstPiece);
        const auto [wholeLookup, wholeName] =
          namesRead(mapsKey.size() + typed.size(),
                    entranceBefore.size() + typed.size() + entranceAfter.size());
        if (!sameIgnoringCase(lookup, name) && sameIgnoringCase(wholeLookup, wholeName))
            add(
              field,
              Severity::Fails,
              QStringLiteral("The game reads a line in pieces of 255 bytes and drops the rest, so "
                             "it reads NAME as %1 in Maps.txt and as %2 in the entrance: the "
                             "entrance finds no map and the game does not start.")
                .arg(quoted(lookup), quoted(name)),
              QStringLiteral("Shorten NAME"));
        else if (lookup != wholeLookup)
            add(
              field,
              Severity::Differs,
              QStringLiteral("The game reads a line in pieces of 255 bytes and drops the rest, so "
                             "it reads NAME as %1.")
                .arg(quoted(lookup)),
              QStringLiteral("Shorten NAME"));
        // The entrance's level, tile and rotation, read the C way from what
        // its first piece holds after the name; a field it drops reads as 0.
        if (cut || read.contains(',') || !sameIgnoringCase(lookup, name))
            return;
        const QByteArray entranceLine = bytesOf(entranceBefore) + typed + bytesOf(entranceAfter);
        const qsizetype afterName = entranceBefore.size() + typed.size();
        const QByteArrayView piece =
          readValue(QByteArrayView(entranceLine).first(entrance.firstPiece));
        const QList<QByteArray> after =
          piece.sliced(std::min(piece.size(), afterName)).toByteArray().split(',');
        qint64 fieldsRead[3] = {};
        for (qsizetype i = 0; i < 3; ++i)
            fieldsRead[i] = i + 1 < after.size() ? readCoordinate(after[i + 1]).value : 0;
        if (fieldsRead[0] != -1 || fieldsRead[1] != -1 || fieldsRead[2] != 0)
            add(field,
                Severity::Differs,
                QStringLiteral("The entrance_0= line is %1 bytes, and the game reads a line in "
                               "pieces of 255 bytes and drops the rest: the first piece ends %2, "
                               "so the entrance still finds the map, but the game reads its "
                               "level, tile and rotation as %3, %4 and %5, not -1, -1 and 0.")
                  .arg(entranceLine.size())
                  .arg(afterName >= entrance.firstPiece
                         ? QStringLiteral("in NAME")
                         : QStringLiteral("in the \"%1\" after NAME").arg(entranceAfter))
                  .arg(fieldsRead[0])
                  .arg(fieldsRead[1])
                  .arg(fieldsRead[2]),
                QStringLiteral("Shorten NAME"));
    }

    bool isTrack(QByteArrayView name) const
    {
        // The game opens <music folder>\<music>.acm; file names are matched
        // ignoring case.
        return std::any_of(
          m_game.tracks.cbegin(), m_game.tracks.cend(), [name](const QByteArray& track) {
              return sameIgnoringCase(name, track);
          });
    }

    void music()
    {
        const Field field = &CityEntry::Music;
        const QByteArrayView read = readValue(bytes(field));
        const QString advice = QStringLiteral("Pick a track from the list of MUSIC");
        if (read.isEmpty())
            add(field,
                Severity::Differs,
                QStringLiteral("The game reads MUSIC as empty, so the map plays no music."),
                advice);
        else if (read.size() >= nameBufferBytes)
            add(field,
                Severity::Differs,
                QStringLiteral("MUSIC is %1 bytes, but the game keeps it in 40 bytes that must "
                               "also hold its end, so it finds no track and the map plays no "
                               "music.")
                  .arg(read.size()),
                advice);
        else if (!isTrack(read))
            add(field,
                Severity::Differs,
                QStringLiteral("%1 has no music track %2 (%3%4.acm), so the map plays no music.")
                  .arg(m_game.unmodded ? QStringLiteral("An unmodded game")
                                       : QStringLiteral("This game"),
                       quoted(read),
                       m_game.musicFolder,
                       decoded(read)),
                advice);
        txtValue(field, QLatin1StringView("MUSIC"), QLatin1StringView("music="));
    }

    // A value the game accepts only as one of a few words, in any letter case,
    // looking only at the text before a first comma.
    void keyword(Field field,
                 QLatin1StringView box,
                 QLatin1StringView key,
                 std::initializer_list<QByteArrayView> words,
                 QLatin1StringView wordsText,
                 QLatin1StringView failure)
    {
        const QByteArrayView value = readValue(bytes(field));
        const qsizetype comma = value.indexOf(',');
        const QByteArrayView word = comma < 0 ? value : value.first(comma);
        const bool known = std::any_of(words.begin(), words.end(), [word](QByteArrayView w) {
            return sameIgnoringCase(word, w);
        });
        const QString advice = QStringLiteral("Pick %1 from the list").arg(wordsText);
        if (value.isEmpty())
            add(field,
                Severity::Fails,
                QStringLiteral("The game accepts only %1 in %2, in any letter case, and with %2 "
                               "empty %3: the game does not start.")
                  .arg(wordsText, box, failure),
                advice);
        else if (!known)
            add(field,
                Severity::Fails,
                QStringLiteral("The game accepts only %1 in %2, in any letter case, and with %3 "
                               "%4: the game does not start.")
                  .arg(wordsText, box, quoted(word), failure),
                advice);
        else if (comma >= 0)
            add(field,
                Severity::Differs,
                QStringLiteral("The game looks only at the text before the comma in %1 and reads "
                               "%2.")
                  .arg(box, quoted(word)),
                QStringLiteral("Leave \",\" and what follows it out of %1").arg(box));
        txtValue(field, box, key);
    }

    void areaNumber()
    {
        const Field field = &CityEntry::AreaNumber;
        const QByteArray& typed = bytes(field);
        const QString header = QStringLiteral("\"[Area %1]\"").arg(decoded(typed));
        const QString advice = QStringLiteral("Type the area's number as two digits or more");
        if (typed.isEmpty()) {
            add(field,
                Severity::Fails,
                QStringLiteral("The game reads no area from the section %1 that an empty NUMBER "
                               "makes, so the town never appears.")
                  .arg(header),
                advice);
            return;
        }
        const QLatin1StringView open("[Area ");
        const HeaderLine read = readHeaderLine(typed, open.size());
        const QByteArrayView line = read.number;
        const qsizetype close = line.indexOf(']');
        if (close < 0 && read.commented) {
            add(field,
                Severity::Fails,
                QStringLiteral("The game reads %1 only up to the \";\", which leaves no section "
                               "header: this area's keys fall into the area before it and replace "
                               "its keys, and the town never appears.")
                  .arg(header),
                advice);
            return;
        }
        if (close < 0 && !read.closed) {
            add(field,
                Severity::Fails,
                QStringLiteral("The section header line is %1 bytes, and the game reads a line in "
                               "pieces of 255 bytes: the first piece holds no \"]\", which leaves "
                               "no section header, so this area's keys fall into the area before "
                               "it and replace its keys, and the town never appears.")
                  .arg(open.size() + typed.size() + 1),
                advice);
            return;
        }
        this->line(field,
                   QLatin1StringView("NUMBER"),
                   QLatin1StringView("section header"),
                   open,
                   QLatin1StringView("]"));
        QByteArrayView digits = close < 0 ? line : line.first(close);
        while (!digits.isEmpty() && isCSpace(digits.back()))
            digits.chop(1);
        const std::optional<int> parsed = sectionNumber(digits, areaNumberDigits);
        if (!parsed) {
            add(field,
                Severity::Fails,
                QStringLiteral("The game looks areas up by sections \"[Area 00]\", \"[Area 01]\" "
                               "and so on, with at least two digits and no extra leading zero, so "
                               "it never reads %1: the town never appears.")
                  .arg(header),
                advice);
            return;
        }
        const int n = *parsed;
        if (n > m_game.firstFreeArea) {
            add(field,
                Severity::Fails,
                QStringLiteral("%1 the next area number is %2, and the game stops reading areas at "
                               "the first number it misses: it never reads %3, so the town never "
                               "appears.")
                  .arg(InGame(), number(m_game.firstFreeArea, areaNumberDigits), areaName(n)),
                QStringLiteral("Only the next area number is read"));
            return;
        }
        if (n == m_game.firstFreeArea && !takesNewArea()) {
            add(
              field,
              Severity::Fails,
              QStringLiteral("The %1 engine reads exactly %2 areas, Area 00 to %3, and exits "
                             "with \"Error loading Cities!\" when City.txt has another: the game "
                             "does not start.")
                .arg(m_game.build == Build::Stock ? QStringLiteral("stock") : QStringLiteral("CE"),
                     QString::number(fixedAreaCount),
                     areaName(fixedAreaCount - 1)),
              QStringLiteral("Of the engines, only sfall takes a new area"));
            return;
        }
        // Without the game its engine is not known: the area works on one
        // build of three.
        if (n == m_game.firstFreeArea && m_game.build == Build::Unknown)
            add(field,
                Severity::Differs,
                QStringLiteral("Only the sfall engine reads a new area such as %1: the stock and "
                               "CE engines read exactly %2 areas, Area 00 to %3, and exit with "
                               "\"Error loading Cities!\" when City.txt has another, so on them "
                               "the game does not start.")
                  .arg(areaName(n), QString::number(fixedAreaCount), areaName(fixedAreaCount - 1)),
                QStringLiteral("Run the game on sfall, or choose the game's folder (Ctrl+O) so "
                               "that its engine is known"));
        // The message number allows nothing but digits.
        if (digits.size() < typed.size()) {
            add(field,
                Severity::Fails,
                QStringLiteral("The game reads %1, but the label line \"{15%2}\" holds no message "
                               "number, so the game stops reading Map.msg there: this label and "
                               "every message after it are lost.")
                  .arg(areaName(n), decoded(typed)),
                QStringLiteral("Type digits only"));
            return;
        }
        if (n >= labelledAreas) {
            add(field,
                Severity::Fails,
                QStringLiteral("The world map reads an area's label from message 1500 + NUMBER, "
                               "but the label line is \"{15%1}\", so %2 shows no label.")
                  .arg(decoded(typed), areaName(n)),
                QStringLiteral("Areas from 100 on cannot carry a label"));
            return;
        }
        if (n < m_game.firstFreeArea)
            add(field,
                Severity::Differs,
                QStringLiteral("%1 %2 exists already: this entry's lines merge into its section "
                               "and replace its keys, and its label replaces message %3.")
                  .arg(InGame(), areaCalled(n), QString::number(firstLabel + n)),
                QStringLiteral("A new area needs the next area number"));
        else if (const auto message = m_game.messages.constFind(firstLabel + n);
                 message != m_game.messages.cend())
            add(field,
                Severity::Differs,
                QStringLiteral("%1 Map.msg holds message %2%3 already, and the label replaces it.")
                  .arg(InGame(),
                       QString::number(firstLabel + n),
                       message->isEmpty() ? QString()
                                          : QStringLiteral(" (%1)").arg(quoted(*message))),
                QStringLiteral("Check what message %1 holds before adding the area")
                  .arg(firstLabel + n));
    }

    void areaName()
    {
        const Field field = &CityEntry::AreaName;
        const qsizetype read = readValue(bytes(field)).size();
        if (read >= nameBufferBytes)
            add(field,
                Severity::Differs,
                QStringLiteral("The area NAME is %1 bytes, but the game keeps it in 40 bytes that "
                               "must also hold its end, so it runs on past its end; the name only "
                               "sorts the town list.")
                  .arg(read),
                QStringLiteral("Keep NAME under 40 bytes"));
        txtValue(field, QLatin1StringView("NAME"), QLatin1StringView("area_name="));
    }

    // world_pos=X,Y: the game splits the value at its first comma and reads
    // each half as a whole number the C way; it never fails, the marker lands
    // elsewhere.
    void worldPosition()
    {
        const Field fieldX = &CityEntry::WorldX;
        const Field fieldY = &CityEntry::WorldY;
        const QLatin1StringView boxX("WORLDMAP X");
        const QLatin1StringView boxY("WORLDMAP Y");
        const QByteArray& x = bytes(fieldX);
        const QByteArray& y = bytes(fieldY);
        const QLatin1StringView key("world_pos=");
        const QByteArray value = x + ',' + y;
        const QByteArray whole = bytesOf(key) + value;
        const auto position = [](QByteArrayView v) {
            v = readValue(v);
            const qsizetype comma = v.indexOf(',');
            return std::pair{ readCoordinate(comma < 0 ? v : v.first(comma)),
                              readCoordinate(comma < 0 ? QByteArrayView() : v.sliced(comma + 1)) };
        };
        const auto [readX, readY] = position(value);

        // Each box judged on its own text; a comma or ';' in X also decides Y.
        const auto coordinate = [&](Field field, QLatin1StringView box) {
            const QByteArray& typed = bytes(field);
            if (typed.isEmpty()) {
                add(field,
                    Severity::Differs,
                    QStringLiteral("%1 is empty, and the game reads it as 0.").arg(box),
                    QStringLiteral("Type the position as a whole number"));
                return;
            }
            const Coordinate own = readCoordinate(typed);
            if (own.whole)
                return;
            const qsizetype stop = std::min(x.indexOf(',') < 0 ? x.size() : x.indexOf(','),
                                            x.indexOf(';') < 0 ? x.size() : x.indexOf(';'));
            if (!own.fits)
                add(
                  field,
                  Severity::Differs,
                  QStringLiteral("%1 does not fit in the game's 32-bit whole numbers, so the game "
                                 "reads another number and the marker lands elsewhere.")
                    .arg(box),
                  QStringLiteral("Type the position in pixels of the world map"));
            else if (field == fieldX && stop < x.size())
                add(field,
                    Severity::Differs,
                    QStringLiteral("The game ends WORLDMAP X at the \"%1\": it reads X as %2 and Y "
                                   "as %3.")
                      .arg(QLatin1Char(x[stop]))
                      .arg(readX.value)
                      .arg(readY.value),
                    QStringLiteral("Type X as a whole number"));
            else
                add(field,
                    Severity::Differs,
                    QStringLiteral("%1 is not a whole number: the game reads it as %2.")
                      .arg(box)
                      .arg(own.value),
                    QStringLiteral("Type the position as a whole number"));
        };
        coordinate(fieldX, boxX);
        coordinate(fieldY, boxY);

        // The line's own troubles go to the box that holds them.
        const Pieces pieces = readPieces(whole, m_game.build);
        const int header = headerBuilds(beforeComment(whole.first(pieces.firstPiece))) & builds();
        if (header) {
            if (x.contains('[') || x.contains(']'))
                sectionInValue(fieldX, boxX, key, header);
            if (y.contains('[') || y.contains(']'))
                sectionInValue(fieldY, boxY, key, header);
        }
        missing(fieldX, boxX);
        missing(fieldY, boxY);
        // A line past its first piece is X's doing where the piece ends in X,
        // or where the line would fit without X's white space.
        const bool cutInX = pieceBytes - key.size() <= x.size() ||
                            key.size() + x.trimmed().size() + 1 + y.size() <= pieceBytes;
        const Field cutField = cutInX ? fieldX : fieldY;
        const QLatin1StringView cutBox = cutInX ? boxX : boxY;
        // The position as the game reads it.
        Coordinate atX = readX;
        Coordinate atY = readY;
        if (pieces.rest == Pieces::Rest::Section || pieces.rest == Pieces::Rest::Key) {
            brokenLine(cutField, cutBox, key, whole.size(), pieces);
        } else if (pieces.rest == Pieces::Rest::Dropped) {
            const auto [firstX, firstY] =
              position(QByteArrayView(value).first(pieces.firstPiece - key.size()));
            if (firstX.value != readX.value || firstY.value != readY.value)
                add(cutField,
                    Severity::Differs,
                    QStringLiteral("The world_pos= line is %1 bytes, and the game reads only its "
                                   "first 255 and drops the rest: it reads X as %2 and Y as %3.")
                      .arg(whole.size())
                      .arg(firstX.value)
                      .arg(firstY.value),
                    QStringLiteral("Shorten %1").arg(cutBox));
            atX = firstX;
            atY = firstY;
        }

        // The game never checks world_pos against its map: it places the town
        // there, where the player cannot scroll or walk to it, and finds the
        // map tile under it as X / 350 % columns + Y / 300 * columns, with C's
        // division and remainder (both round toward zero) and no bounds
        // check. X past the right edge wraps around the row onto a real tile;
        // X below 0 gives a column from 0 down to -(columns - 1), a tile of
        // the row or of the row above, or, in the top row, one before the
        // first; Y past the bottom reads past the last tile, Y from -1 to
        // -299 gives the top row, and from -300 on the tiles before the first.
        const int columns = std::max(1, m_game.mapSize.width() / tileWidth);
        const int tiles = columns * std::max(1, m_game.mapSize.height() / tileHeight);
        const auto onMap = [&](Field field, QLatin1StringView box, const Coordinate& at, int size) {
            if (bytes(field).isEmpty() || (at.value >= 0 && at.value < size))
                return;
            const QLatin1StringView edge = field == fieldX
                                             ? QLatin1StringView(at.value < 0 ? "left" : "right")
                                             : QLatin1StringView(at.value < 0 ? "top" : "bottom");
            // What a number past 32 bits becomes is not known, nor its tile.
            QString tile;
            if (atX.fits && atY.fits) {
                const qint64 n = atX.value / tileWidth % columns + atY.value / tileHeight * columns;
                tile = QStringLiteral(", and it takes the town's map tile to be X / 350 % %1 + "
                                      "Y / 300 \u00D7 %1 = %2, ")
                         .arg(columns)
                         .arg(n);
                if (n < 0)
                    tile += QStringLiteral("before the first tile, so it reads memory that holds "
                                           "no map tile");
                else if (n >= tiles)
                    tile += QStringLiteral("past the %1 tiles of the map, so it reads memory that "
                                           "holds no map tile")
                              .arg(tiles);
                else
                    tile += QStringLiteral("a tile elsewhere on the map");
            }
            add(field,
                Severity::Fails,
                QStringLiteral("%1 %2 is off the map, past its %3 edge: %4's world map is %5 x %6 "
                               "pixels, and the game, which never checks world_pos, places the "
                               "town where the player can never scroll or walk to it, so the town "
                               "cannot be reached%7.")
                  .arg(box)
                  .arg(at.value)
                  .arg(edge)
                  .arg(inGame())
                  .arg(m_game.mapSize.width())
                  .arg(m_game.mapSize.height())
                  .arg(tile),
                QStringLiteral("Type %1 from 0 to %2").arg(box).arg(size - 1));
        };
        onMap(fieldX, boxX, atX, m_game.mapSize.width());
        onMap(fieldY, boxY, atY, m_game.mapSize.height());
    }

    // Map.msg: {15<AreaNumber>}{}{<Label>}, where nothing can be escaped.
    void label()
    {
        const Field field = &CityEntry::Label;
        const QByteArray& typed = bytes(field);
        if (typed.isEmpty()) {
            add(field,
                Severity::Differs,
                QStringLiteral("LABEL is empty, so the world map shows no name under the town."),
                QStringLiteral("Type the town's label"));
            return;
        }
        if (const qsizetype brace = typed.indexOf('}'); brace >= 0)
            add(field,
                Severity::Differs,
                QStringLiteral("Map.msg has no escape: the game ends LABEL at the \"}\" and "
                               "shows %1, and the rest stops the reading of Map.msg, so every "
                               "message after this one is lost.")
                  .arg(quoted(typed.first(brace))),
                QStringLiteral("Leave \"}\" out of LABEL"));
        if (typed.size() > longestMessageField)
            add(field,
                Severity::Fails,
                QStringLiteral("LABEL is %1 bytes, and the game stops reading Map.msg at a text of "
                               "1,024 bytes or more: this label and every message after it are "
                               "lost.")
                  .arg(typed.size()),
                QStringLiteral("Keep LABEL under 40 bytes"));
        else if (typed.size() >= nameBufferBytes)
            add(field,
                Severity::Differs,
                QStringLiteral("LABEL is %1 bytes, but the world map keeps labels in 40 bytes, so "
                               "it cuts or garbles this one.")
                  .arg(typed.size()),
                QStringLiteral("Keep LABEL under 40 bytes"));
        missing(field, QLatin1StringView("LABEL"));
    }

    // What every value of Maps.txt and City.txt shares, after the field's own
    // rules.
    void txtValue(Field field, QLatin1StringView box, QLatin1StringView key)
    {
        const QByteArray& typed = bytes(field);
        if (typed.contains(';'))
            add(field,
                Severity::Differs,
                QStringLiteral("The game reads %1 only up to the \";\" and drops the rest: it "
                               "reads %2.")
                  .arg(box, quoted(readValue(typed))),
                QStringLiteral("Leave \";\" out of %1").arg(box));
        const QByteArrayView read = beforeComment(typed);
        const bool atStart = !read.isEmpty() && isCSpace(read.front());
        const bool atEnd = !read.isEmpty() && isCSpace(read.back());
        if (atStart && atEnd)
            add(field,
                Severity::Differs,
                QStringLiteral("The game trims the white space at both ends of %1.").arg(box),
                QStringLiteral("Leave it out"));
        else if (atStart || atEnd)
            add(field,
                Severity::Differs,
                QStringLiteral("The game trims the %1 at the %2 of %3.")
                  .arg(spaceName(atStart ? read.front() : read.back()),
                       atStart ? QLatin1StringView("start") : QLatin1StringView("end"),
                       box),
                QStringLiteral("Leave the %1 out")
                  .arg(spaceName(atStart ? read.front() : read.back())));
        brackets(field, box, key);
        missing(field, box);
        const Pieces pieces = line(field, box, key, {}, {});
        if (pieces.rest != Pieces::Rest::Dropped)
            return;
        // The value as the first piece holds it, against the value whole.
        const QByteArrayView first =
          readValue(QByteArrayView(typed).first(pieces.firstPiece - key.size()));
        const QByteArrayView all = readValue(typed);
        const auto meaning = [&](QByteArrayView v) {
            const bool keyword = field == &CityEntry::Saved || field == &CityEntry::DeadBodies ||
                                 field == &CityEntry::StartState || field == &CityEntry::Size;
            const qsizetype comma = keyword ? v.indexOf(',') : -1;
            return comma < 0 ? v : v.first(comma);
        };
        if (meaning(first) != meaning(all))
            add(field,
                Severity::Differs,
                QStringLiteral("The %1 line is %2 bytes, and the game reads only its first 255 "
                               "and drops the rest, which is neither a key nor a section: it cuts "
                               "%3 to %4 bytes.")
                  .arg(key)
                  .arg(key.size() + typed.size())
                  .arg(box)
                  .arg(first.size()),
                QStringLiteral("Shorten %1").arg(box));
    }

    // A '[' and then a ']' in a value: the stock and sfall engines read the
    // line as a section header.
    void brackets(Field field, QLatin1StringView box, QLatin1StringView key)
    {
        const QByteArray& typed = bytes(field);
        const qsizetype inFirst = std::clamp<qsizetype>(pieceBytes - key.size(), 0, typed.size());
        const int header = headerBuilds(beforeComment(typed.first(inFirst))) & ~ceBit & builds();
        if (header)
            sectionInValue(field, box, key, header);
    }

    void sectionInValue(Field field, QLatin1StringView box, QLatin1StringView key, int header)
    {
        QString engines = onEngines(header).trimmed();
        if (!engines.isEmpty())
            engines[0] = engines[0].toUpper();
        else
            engines = QStringLiteral("On every engine");
        add(
          field,
          Severity::Fails,
          QStringLiteral("%1 a line holding \"[\" and then \"]\" is a section header, so the game "
                         "takes the %2 line for one: the entry loses this key and every key "
                         "after it.")
            .arg(engines, key),
          QStringLiteral("Leave \"[\" and \"]\" out of %1").arg(box));
    }

    // The code page writes a character it lacks as one '?'.
    void missing(Field field, QLatin1StringView box)
    {
        if (bytes(field).count('?') > (m_entry.*field).count(u'?'))
            add(field,
                Severity::Differs,
                QStringLiteral("Some characters of %1 are not in code page %2, the one the files "
                               "are written in, so they are written as \"?\".")
                  .arg(box)
                  .arg(m_codePage),
                QStringLiteral("Type %1 in letters of that code page").arg(box));
    }

    // The line the field goes into, `key` + `before` + value + `after`, read
    // in pieces; a piece that opens a section or sets a key is a finding.
    Pieces line(Field field,
                QLatin1StringView box,
                QLatin1StringView key,
                QLatin1StringView before,
                QLatin1StringView after)
    {
        const QByteArray text =
          bytesOf(before.isEmpty() ? key : before) + bytes(field) + bytesOf(after);
        const Pieces pieces = readPieces(text, m_game.build);
        if (pieces.rest == Pieces::Rest::Section || pieces.rest == Pieces::Rest::Key)
            brokenLine(field, box, key, text.size(), pieces);
        return pieces;
    }

    void brokenLine(Field field,
                    QLatin1StringView box,
                    QLatin1StringView key,
                    qsizetype lineBytes,
                    const Pieces& pieces)
    {
        const bool section = pieces.rest == Pieces::Rest::Section;
        add(field,
            Severity::Fails,
            QStringLiteral("The %1 line is %2 bytes, and the game reads a line in pieces of 255 "
                           "bytes: it reads %3 as a line of its own, %4.")
              .arg(key)
              .arg(lineBytes)
              .arg(quoted(pieces.breaking),
                   section ? QStringLiteral("a section header%1, and the entry loses every key "
                                            "after it")
                               .arg(onEngines(pieces.builds))
                           : QStringLiteral("which sets a key")),
            QStringLiteral("Shorten %1").arg(box));
    }

    const CityEntry& m_entry;
    const int m_codePage;
    const GameFacts& m_game;
    QByteArray m_bytes[std::size(fields)];
    QList<Pending> m_pending;
};

} // namespace

const GameFacts& unmoddedGame()
{
    static const GameFacts facts = [] {
        GameFacts f;
        f.unmodded = true;
        f.build = Build::Unknown;
        f.firstFreeMap = 150;
        f.firstFreeArea = 49;
        for (int map = 0; map < f.firstFreeMap; ++map)
            f.namedMaps.insert(map);
        for (int area = 0; area < f.firstFreeArea; ++area)
            f.messages.insert(firstLabel + area, {});
        for (const QString& track : Choices::music())
            f.tracks.append(track.toLatin1());
        return f;
    }();
    return facts;
}

QList<EntryFinding> checkCityEntry(const CityEntry& entry, int codePage, const GameFacts& game)
{
    return Checker(entry, codePage, game).run();
}
