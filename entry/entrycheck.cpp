#include "entrycheck.h"

#include "caseinsensitivepaths.h"
#include "codepage.h"
#include "configfile.h"
#include "entryfields.h"
#include "gameaddition.h"
#include "messagefile.h"
#include "worldmap/tilelayout.h"

#include <QByteArrayView>
#include <QLatin1StringView>
#include <QRegularExpression>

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
using Kind = EntryFinding::Kind;
using Values = EntryFinding::Values;
using Engines = EntryFinding::Engines;
using Blank = EntryFinding::Blank;

// Names the game copies into 40-byte buffers that must also hold their end.
constexpr qsizetype nameBufferBytes = 40;
// The game opens maps\<map_name>.map through a 16-byte buffer.
constexpr qsizetype longestMapFile = 11;
constexpr qsizetype pieceBytes = ConfigFile::pieceBytes;
constexpr qsizetype longestMessageField = MessageFile::maxFieldBytes;
// Sections "[Map %03d]" and "[Area %02d]".
constexpr qsizetype mapNumberDigits = 3;
constexpr qsizetype areaNumberDigits = 2;
// The stock and CE engines index the automap's tables unchecked.
constexpr int automapMaps = EngineBuild::automapMaps;
constexpr int fixedAreaCount = EngineBuild::fixedAreaCount;
// The world map reads area n's label from message 1500 + n; the writer's
// "15" + number is that message only for numbers of two digits.
constexpr int firstLabel = EngineBuild::areaLabelMessage(0);
constexpr int labelledAreas = 100;

// A new area's entrance line; a map joining an area gets
// "entrance_K=<ENTRANCE>," before its name instead.
constexpr QLatin1StringView newAreaEntranceBefore("entrance_0=On,130,410,");
constexpr QLatin1StringView entranceAfter(",-1,-1,0");
constexpr qsizetype entranceKeyBytes = 11; // "entrance_K="
constexpr int entrancesPerArea = EngineBuild::entrancesPerArea;
constexpr int levelsPerMap = EngineBuild::levelsPerMap;

Blank blankOf(char c)
{
    if (c == ' ')
        return Blank::Space;
    if (c == '\t')
        return Blank::Tab;
    return Blank::Other;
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

bool sameIgnoringCase(QByteArrayView a, QByteArrayView b)
{
    return a.size() == b.size() && compareIgnoringAsciiCase(a, b) == 0;
}

// QByteArray::toLower folds ASCII letters only, as the engine does.
QByteArray asciiLower(QByteArrayView text)
{
    return text.toByteArray().toLower();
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

// The engine builds a line of a config file can be read as a section header
// by, as flags.
enum class BuildFlag
{
    Stock = 1,
    Sfall = 2,
    CommunityEdition = 4
};
Q_DECLARE_FLAGS(BuildFlags, BuildFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(BuildFlags)
constexpr BuildFlags everyBuild =
  BuildFlags(BuildFlag::Stock) | BuildFlag::Sfall | BuildFlag::CommunityEdition;

// The builds that read `text`, a line or piece with its comment cut off, as a
// section header: the stock engine and sfall take any line holding a '[' with
// a ']' after it, CE a line that starts with '['.
BuildFlags headerBuilds(QByteArrayView text)
{
    BuildFlags builds;
    const qsizetype open = text.indexOf('[');
    if (open >= 0 && text.indexOf(']', open + 1) >= 0)
        builds |= BuildFlags(BuildFlag::Stock) | BuildFlag::Sfall;
    if (text.trimmed().startsWith('['))
        builds |= BuildFlag::CommunityEdition;
    return builds;
}

BuildFlags flagsOf(std::optional<Build> build)
{
    if (!build)
        return everyBuild;
    switch (*build) {
        case Build::Stock:
            return BuildFlag::Stock;
        case Build::Sfall:
            return BuildFlag::Sfall;
        case Build::CommunityEdition:
            return BuildFlag::CommunityEdition;
    }
    return everyBuild;
}

// The engines of a behaviour of `builds` only. A header is read as one by
// stock and sfall alike, so the sets that occur are these.
Engines enginesOf(BuildFlags builds)
{
    const bool stock = builds.testFlag(BuildFlag::Stock);
    const bool sfall = builds.testFlag(BuildFlag::Sfall);
    const bool ce = builds.testFlag(BuildFlag::CommunityEdition);
    if (stock && sfall && ce)
        return Engines::Every;
    if (stock && sfall)
        return Engines::StockAndSfall;
    if (stock && ce)
        return Engines::StockAndCommunityEdition;
    if (stock)
        return Engines::Stock;
    if (sfall)
        return Engines::Sfall;
    return Engines::CommunityEdition;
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
    qsizetype firstPiece = 0;       // bytes of the line the first piece holds
    QByteArray breaking;            // the piece that opens a section or sets a key, as read
    BuildFlags builds = everyBuild; // the builds on which the rest breaks the entry
};

Pieces readPieces(QByteArrayView line, std::optional<Build> build)
{
    Pieces pieces;
    pieces.firstPiece = std::min(line.size(), pieceBytes);
    if (line.size() <= pieceBytes)
        return pieces;
    pieces.rest = Pieces::Rest::Dropped;
    for (qsizetype at = pieceBytes; at < line.size(); at += pieceBytes) {
        const QByteArrayView piece =
          beforeComment(line.sliced(at).first(std::min(pieceBytes, line.size() - at))).trimmed();
        const BuildFlags header = headerBuilds(piece) & flagsOf(build);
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

qsizetype indexOf(Field field)
{
    const auto all = entryFields();
    return std::find_if(
             all.begin(), all.end(), [field](const EntryField& f) { return f.member == field; }) -
           all.begin();
}

class Checker
{
  public:
    Checker(const CityEntry& entry,
            int codePage,
            const GameFacts& game,
            EntryPurpose purpose = EntryPurpose::NewCity)
      : m_entry(entry)
      , m_codePage(codePage)
      , m_game(game)
      , m_purpose(purpose)
    {
        m_bytes.resize(entryFields().size());
        for (const EntryField& f : entryFields())
            m_bytes[indexOf(f.member)] = encodeInCodePage(entry.*f.member, codePage);
        if (purpose == EntryPurpose::AddToGame) {
            m_addition = gameAdditionOf(entry, game, codePage);
            m_joined = m_addition->joinedArea;
        }
        m_entranceBefore = m_joined ? "entrance_" +
                                        QByteArray::number(std::max(m_addition->entranceIndex, 0)) +
                                        '=' + bytes(&CityEntry::Entrance) + ','
                                    : bytesOf(newAreaEntranceBefore);
    }

    QList<EntryFinding> run()
    {
        for (const EntryField& f : entryFields())
            if (f.member != &CityEntry::WorldY) // judged with WorldX
                judge(f.member);
        std::stable_sort(
          m_pending.begin(), m_pending.end(), [](const EntryFinding& a, const EntryFinding& b) {
              return indexOf(a.field) < indexOf(b.field);
          });
        QString suggestion;
        Field suggestedFor = nullptr;
        for (EntryFinding& finding : m_pending) {
            if (finding.field != suggestedFor) {
                suggestion = suggest(finding.field);
                suggestedFor = finding.field;
            }
            finding.suggestion = suggestion;
        }
        return std::move(m_pending);
    }

    // Whether `field` gives no finding.
    bool clean(Field field)
    {
        judge(field);
        return std::none_of(m_pending.cbegin(), m_pending.cend(), [field](const EntryFinding& f) {
            return f.field == field;
        });
    }

  private:
    // Whether `field` is written at all: the level names and the entrance by
    // ADD TO GAME alone, the entrance only for a map joining an area, whose
    // own lines stay as they are.
    bool written(Field field) const
    {
        if (field == &CityEntry::LevelNames)
            return m_addition.has_value();
        if (field == &CityEntry::Entrance)
            return m_joined.has_value();
        const bool newAreaOnly = field == &CityEntry::AreaName || field == &CityEntry::WorldX ||
                                 field == &CityEntry::WorldY || field == &CityEntry::StartState ||
                                 field == &CityEntry::Size || field == &CityEntry::Label;
        return !(newAreaOnly && m_joined);
    }

    void judge(Field field)
    {
        if (!written(field))
            return;
        if (field == &CityEntry::MapNumber)
            mapNumber();
        else if (field == &CityEntry::MapFile)
            mapFile();
        else if (field == &CityEntry::LookupName)
            lookupName();
        else if (field == &CityEntry::Music)
            music();
        else if (field == &CityEntry::Saved || field == &CityEntry::DeadBodies)
            keyword(field, { "yes", "no" });
        else if (field == &CityEntry::AreaNumber)
            areaNumber();
        else if (field == &CityEntry::AreaName)
            areaName();
        else if (field == &CityEntry::WorldX || field == &CityEntry::WorldY)
            worldPosition();
        else if (field == &CityEntry::StartState)
            keyword(field, { "on", "off" });
        else if (field == &CityEntry::Size)
            keyword(field, { "small", "medium", "large" });
        else if (field == &CityEntry::Label)
            label();
        else if (field == &CityEntry::LevelNames)
            levelNames();
        else if (field == &CityEntry::Entrance)
            entrance();
    }

    void add(Field field, Severity severity, Kind kind, Values values = {})
    {
        values.unmodded = m_game.unmodded;
        values.codePage = m_codePage;
        m_pending.append({ field, severity, kind, std::move(values), {} });
    }

    // The field as the writer puts it into the files.
    const QByteArray& bytes(Field field) const { return m_bytes[indexOf(field)]; }

    static QString number(int n, qsizetype digits)
    {
        return QStringLiteral("%1").arg(n, int(digits), 10, QLatin1Char('0'));
    }
    // Bytes of the files as the game draws them, in the code page they are written in.
    QString decoded(QByteArrayView text) const { return decodeFromCodePage(text, m_codePage); }
    // A map or area by number alone, and with the game's name for it, where
    // the game's files give one.
    static EntryFinding::Place mapNumbered(int n) { return { n, {} }; }
    static EntryFinding::Place areaNumbered(int n) { return { n, {} }; }
    EntryFinding::Place mapCalled(int n) const
    {
        return { n, decoded(m_game.lookupNames.value(n)) };
    }
    EntryFinding::Place areaCalled(int n) const
    {
        return { n, decoded(m_game.areaNames.value(n)) };
    }
    QList<EntryFinding::Entrance> entrancesCalled(const QList<GameFacts::Entrance>& entrances) const
    {
        QList<EntryFinding::Entrance> named;
        for (const GameFacts::Entrance& e : entrances)
            named.append({ e.index, areaCalled(e.area) });
        return named;
    }

    // The builds this game may run on.
    BuildFlags builds() const { return flagsOf(m_game.build); }

    // Whether the automap of the game's engine takes map `number`: sfall
    // leaves maps 160 and above out of it, stock and CE overflow it.
    bool automapTakes(int number) const
    {
        return number < automapMaps || m_game.build == Build::Sfall;
    }

    // Whether the game's engine reads a 50th area: only sfall does; not known
    // without the game.
    bool takesNewArea() const { return !m_game.build || *m_game.build == Build::Sfall; }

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
        } else if (field == &CityEntry::Label || field == &CityEntry::LevelNames) {
            value = typed;
            value.remove(u'}');
        } else if (field == &CityEntry::Entrance) {
            value = CityEntry().Entrance;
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
        return Checker(changed, m_codePage, m_game, m_purpose).clean(field) ? value : QString();
    }

    // A coordinate box's text as the game reads it on its own: up to a
    // comment or a comma.
    Coordinate ownCoordinate(Field field) const
    {
        const QByteArrayView text = beforeComment(bytes(field));
        const qsizetype comma = text.indexOf(',');
        return readCoordinate(comma < 0 ? text : text.first(comma));
    }

    // "[Map <NUMBER>]": found when what the header holds up to its first ']'
    // is the %03d form of a whole number, trimmed.
    void mapNumber()
    {
        const Field field = &CityEntry::MapNumber;
        const QByteArray& typed = bytes(field);
        const Values header{ .texts = { decoded(typed) } };
        if (typed.isEmpty()) {
            add(field, Severity::Fails, Kind::MapNumberEmpty, header);
            return;
        }
        const QLatin1StringView open("[Map ");
        const HeaderLine read = readHeaderLine(typed, open.size());
        const QByteArrayView line = read.number;
        const qsizetype close = line.indexOf(']');
        if (close < 0 && read.commented) {
            add(field, Severity::Fails, Kind::MapHeaderCommented, header);
            return;
        }
        if (close < 0 && !read.closed) {
            add(field,
                Severity::Fails,
                Kind::MapHeaderUnclosed,
                { .numbers = { open.size() + typed.size() + 1 } });
            return;
        }
        this->line(field, {}, open, QLatin1StringView("]"));
        // Section names are trimmed, so white space after the number is harmless.
        QByteArrayView digits = close < 0 ? line : line.first(close);
        while (!digits.isEmpty() && isCSpace(digits.back()))
            digits.chop(1);
        const std::optional<int> parsed = sectionNumber(digits, mapNumberDigits);
        if (!parsed) {
            add(field, Severity::Fails, Kind::MapNumberUnread, header);
            return;
        }
        const int n = *parsed;
        if (close >= 0)
            add(field,
                Severity::Differs,
                Kind::MapNumberAfterBracket,
                { .texts = header.texts, .places = { mapNumbered(n) } });
        if (n > m_game.firstFreeMap) {
            add(field,
                Severity::Fails,
                Kind::MapNumberPastNext,
                { .numbers = { m_game.firstFreeMap }, .places = { mapNumbered(n) } });
        } else if (n == m_game.firstFreeMap) {
            if (!automapTakes(n))
                add(field,
                    Severity::Fails,
                    Kind::AutomapOverflow,
                    { .engines = enginesOf(builds() & ~BuildFlags(BuildFlag::Sfall)),
                      .places = { mapNumbered(n) } });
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
        if (!old.isEmpty() && sameIgnoringCase(old, name)) {
            add(field, Severity::Differs, Kind::MapReusedSameName, { .places = { mapCalled(n) } });
            return;
        }
        const std::optional<GameFacts::Entrance> replaced = replacedEntrance();
        QList<GameFacts::Entrance> left = m_game.entrances.value(n);
        const bool ownReplaced = replaced && left.removeAll(*replaced) > 0;
        if (!left.isEmpty()) {
            add(field,
                Severity::Fails,
                Kind::MapReusedEntrances,
                { .places = { mapCalled(n) }, .entrances = entrancesCalled(left) });
            return;
        }
        if (m_game.namedMaps.contains(n)) {
            add(field, Severity::Fails, Kind::MapReusedNamed, { .places = { mapCalled(n) } });
            return;
        }
        add(field,
            Severity::Differs,
            Kind::MapReused,
            { .encounters = m_game.encounterMaps.contains(n),
              .places = { mapCalled(n) },
              .entrances =
                ownReplaced ? entrancesCalled({ *replaced }) : QList<EntryFinding::Entrance>() });
    }

    // The area number the game reads from this entry's area NUMBER, if any.
    std::optional<int> ownAreaNumber() const { return areaNumberRead(m_entry); }

    // The game's entrance this entry's entrance_0 takes the place of: that
    // of the area it reuses.
    std::optional<GameFacts::Entrance> replacedEntrance() const
    {
        const std::optional<int> area = ownAreaNumber();
        // A map joining the area adds an entrance and replaces none.
        if (!area || *area >= m_game.firstFreeArea || m_joined)
            return std::nullopt;
        return GameFacts::Entrance{ *area, 0 };
    }

    void mapFile()
    {
        const Field field = &CityEntry::MapFile;
        const QByteArray& typed = bytes(field);
        const qsizetype read = readValue(typed).size();
        if (read > longestMapFile)
            add(field, Severity::Fails, Kind::MapFileTooLong, { .numbers = { read } });
        else if (read > 0)
            mapFileInGame(asciiLower(readValue(typed)));
        txtValue(field);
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
                name.endsWith(".map") ? Kind::MapFileMissingWithMap : Kind::MapFileMissing,
                { .texts = { decoded(name) } });
        const std::optional<int> own = ownMapNumber();
        std::optional<int> other;
        for (auto it = m_game.mapFileNames.cbegin(); it != m_game.mapFileNames.cend(); ++it)
            if (it.key() != own && it.value() == name && (!other || it.key() < *other))
                other = it.key();
        if (other)
            add(field,
                Severity::Differs,
                Kind::MapFileShared,
                { .texts = { decoded(name) }, .places = { mapCalled(*other) } });
    }

    // The number the game reads from this entry's map NUMBER, if any.
    std::optional<int> ownMapNumber() const { return mapNumberRead(m_entry); }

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
        const std::optional<int> own = ownMapNumber();
        if (!own || *own >= m_game.firstFreeMap || *own > *other) {
            add(field,
                Severity::Differs,
                Kind::LookupNameTaken,
                { .places = { mapNumbered(*other) } });
            return;
        }
        // This map had the name already, and the entrances led to it before.
        if (const QByteArray old = m_game.lookupNames.value(*own);
            !old.isEmpty() && sameIgnoringCase(old, name))
            return;
        QList<GameFacts::Entrance> taken = m_game.entrances.value(*other);
        if (const std::optional<GameFacts::Entrance> replaced = replacedEntrance())
            taken.removeAll(*replaced);
        Values values{ .encounters = m_game.encounterMaps.contains(*other),
                       .places = { mapCalled(*other), mapNumbered(*own) } };
        Kind kind = Kind::LookupNameStrandsMap;
        if (!taken.isEmpty()) {
            kind = Kind::LookupNameTakesEntrances;
            values.entrances = entrancesCalled(taken);
        } else if (m_game.namedMaps.contains(*other)) {
            kind = Kind::LookupNameTakesNamedMap;
        }
        add(field, Severity::Differs, kind, values);
    }

    // The name is read twice: as lookup_name in Maps.txt, and as the fourth
    // field of the entrance in City.txt, which the game lower-cases, splits at
    // every comma and matches against the lookup names ignoring ASCII case.
    void lookupName()
    {
        const Field field = &CityEntry::LookupName;
        const QByteArray& typed = bytes(field);
        if (typed.isEmpty()) {
            add(field, Severity::Fails, Kind::LookupNameEmpty);
            return;
        }
        // A ';' cuts both lines at the same place, and then ends the entrance's value.
        const bool cut = typed.contains(';');
        const QByteArrayView read = beforeComment(typed);
        const QByteArrayView inMaps = read.trimmed();
        if (inMaps.isEmpty()) {
            if (cut)
                add(field, Severity::Differs, Kind::LookupNameOnlyCommented);
            else
                add(field, Severity::Fails, Kind::LookupNameOnlyBlank);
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
                add(field,
                    Severity::Differs,
                    Kind::LookupNameCommaOtherMap,
                    { .texts = { decoded(before) }, .places = { mapNumbered(*other) } });
            else
                add(field,
                    Severity::Fails,
                    Kind::LookupNameCommaNoMap,
                    { .texts = { decoded(before) } });
        }
        // An entrance line whose first piece ends in the white space after
        // the name is trimmed there, as the lookup name is: the pieces are
        // judged below.
        qsizetype textEnd = read.size();
        while (textEnd > 0 && isCSpace(read[textEnd - 1]))
            --textEnd;
        const bool entranceCutInEndSpace = m_entranceBefore.size() + textEnd <= pieceBytes &&
                                           pieceBytes <= m_entranceBefore.size() + read.size();
        if (!cut && isCSpace(read.back()) && !entranceCutInEndSpace)
            add(field,
                Severity::Fails,
                Kind::LookupNameBlankAtEnd,
                { .blank = blankOf(read.back()) });
        if (isCSpace(read[spaces]))
            add(field,
                Severity::Fails,
                Kind::LookupNameBlankAtStart,
                { .blank = blankOf(read[spaces]) });
        else if (spaces > 0)
            add(field, Severity::Differs, Kind::LookupNameSpaceAtStart);
        const bool tooLong = inMaps.size() >= nameBufferBytes;
        if (tooLong)
            add(field, Severity::Fails, Kind::LookupNameTooLong, { .numbers = { inMaps.size() } });
        if (cut)
            add(field, Severity::Differs, Kind::LookupNameCommented);
        if (!tooLong)
            sameName(inMaps);
        const QLatin1StringView mapsKey("lookup_name=");
        brackets(field, mapsKey);
        missing(field);
        if (tooLong)
            return;
        // Both lines in pieces: the names the two read must still match.
        const Pieces maps = line(field, mapsKey, {}, {});
        const Pieces entrance = line(field,
                                     QLatin1StringView(m_entranceBefore).first(entranceKeyBytes),
                                     QLatin1StringView(m_entranceBefore),
                                     entranceAfter);
        if ((maps.rest != Pieces::Rest::Dropped && entrance.rest != Pieces::Rest::Dropped) ||
            maps.rest == Pieces::Rest::Section || maps.rest == Pieces::Rest::Key ||
            entrance.rest == Pieces::Rest::Section || entrance.rest == Pieces::Rest::Key)
            return;
        // The lookup name and the entrance's name as the game reads them
        // from the first `mapsBytes` and `entranceBytes` of their lines.
        const auto namesRead = [&](qsizetype mapsBytes, qsizetype entranceBytes) {
            const QByteArray mapsLine = bytesOf(mapsKey) + typed;
            const QByteArray entranceLine = m_entranceBefore + typed + bytesOf(entranceAfter);
            const QByteArrayView lookup =
              readValue(QByteArrayView(mapsLine).first(mapsBytes).sliced(mapsKey.size()));
            const QByteArrayView list =
              readValue(QByteArrayView(entranceLine).first(entranceBytes).sliced(entranceKeyBytes));
            QByteArrayView name =
              list.sliced(std::min(list.size(), m_entranceBefore.size() - entranceKeyBytes));
            name = name.first(name.indexOf(',') < 0 ? name.size() : name.indexOf(','));
            while (name.startsWith(' '))
                name = name.sliced(1);
            return std::pair{ lookup.toByteArray(), name.toByteArray() };
        };
        const auto [lookup, name] = namesRead(maps.firstPiece, entrance.firstPiece);
        const auto [wholeLookup, wholeName] =
          namesRead(mapsKey.size() + typed.size(),
                    m_entranceBefore.size() + typed.size() + entranceAfter.size());
        if (!sameIgnoringCase(lookup, name) && sameIgnoringCase(wholeLookup, wholeName))
            add(field,
                Severity::Fails,
                Kind::LookupNamePiecesDiffer,
                { .texts = { decoded(lookup), decoded(name) } });
        else if (lookup != wholeLookup)
            add(
              field, Severity::Differs, Kind::LookupNamePieceCut, { .texts = { decoded(lookup) } });
        // The entrance's level, tile and rotation, read the C way from what
        // its first piece holds after the name; a field it drops reads as 0.
        if (cut || read.contains(',') || !sameIgnoringCase(lookup, name))
            return;
        const QByteArray entranceLine = m_entranceBefore + typed + bytesOf(entranceAfter);
        const qsizetype afterName = m_entranceBefore.size() + typed.size();
        const QByteArrayView piece =
          readValue(QByteArrayView(entranceLine).first(entrance.firstPiece));
        const QList<QByteArray> after =
          piece.sliced(std::min(piece.size(), afterName)).toByteArray().split(',');
        qint64 fieldsRead[3] = {};
        for (qsizetype i = 0; i < 3; ++i)
            fieldsRead[i] = i + 1 < after.size() ? readCoordinate(after[i + 1]).value : 0;
        if (fieldsRead[0] != -1 || fieldsRead[1] != -1 || fieldsRead[2] != 0) {
            Values values{ .numbers = {
                             entranceLine.size(), fieldsRead[0], fieldsRead[1], fieldsRead[2] } };
            if (afterName >= entrance.firstPiece) {
                add(field, Severity::Differs, Kind::EntranceCutInName, values);
            } else {
                values.texts = { QString(entranceAfter) };
                add(field, Severity::Differs, Kind::EntranceCutAfterName, values);
            }
        }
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
        if (read.isEmpty())
            add(field, Severity::Differs, Kind::MusicEmpty);
        else if (read.size() >= nameBufferBytes)
            add(field, Severity::Differs, Kind::MusicTooLong, { .numbers = { read.size() } });
        else if (!isTrack(read))
            add(field,
                Severity::Differs,
                Kind::MusicNoTrack,
                { .texts = { decoded(read), m_game.musicFolder } });
        txtValue(field);
    }

    // A value the game accepts only as one of a few words, in any letter case,
    // looking only at the text before a first comma.
    void keyword(Field field, std::initializer_list<QByteArrayView> words)
    {
        const QByteArrayView value = readValue(bytes(field));
        const qsizetype comma = value.indexOf(',');
        const QByteArrayView word = comma < 0 ? value : value.first(comma);
        const bool known = std::any_of(words.begin(), words.end(), [word](QByteArrayView w) {
            return sameIgnoringCase(word, w);
        });
        if (value.isEmpty())
            add(field, Severity::Fails, Kind::KeywordEmpty);
        else if (!known)
            add(field, Severity::Fails, Kind::KeywordUnknown, { .texts = { decoded(word) } });
        else if (comma >= 0)
            add(field, Severity::Differs, Kind::KeywordAfterComma, { .texts = { decoded(word) } });
        txtValue(field);
    }

    void areaNumber()
    {
        const Field field = &CityEntry::AreaNumber;
        const QByteArray& typed = bytes(field);
        const Values header{ .texts = { decoded(typed) } };
        if (typed.isEmpty()) {
            add(field, Severity::Fails, Kind::AreaNumberEmpty, header);
            return;
        }
        const QLatin1StringView open("[Area ");
        const HeaderLine read = readHeaderLine(typed, open.size());
        const QByteArrayView line = read.number;
        const qsizetype close = line.indexOf(']');
        if (close < 0 && read.commented) {
            add(field, Severity::Fails, Kind::AreaHeaderCommented, header);
            return;
        }
        if (close < 0 && !read.closed) {
            add(field,
                Severity::Fails,
                Kind::AreaHeaderUnclosed,
                { .numbers = { open.size() + typed.size() + 1 } });
            return;
        }
        this->line(field, {}, open, QLatin1StringView("]"));
        QByteArrayView digits = close < 0 ? line : line.first(close);
        while (!digits.isEmpty() && isCSpace(digits.back()))
            digits.chop(1);
        const std::optional<int> parsed = sectionNumber(digits, areaNumberDigits);
        if (!parsed) {
            add(field, Severity::Fails, Kind::AreaNumberUnread, header);
            return;
        }
        const int n = *parsed;
        if (m_joined == n) {
            joinArea(n);
            return;
        }
        if (n > m_game.firstFreeArea) {
            add(field,
                Severity::Fails,
                Kind::AreaNumberPastNext,
                { .numbers = { m_game.firstFreeArea }, .places = { areaNumbered(n) } });
            return;
        }
        if (n == m_game.firstFreeArea && !takesNewArea()) {
            add(field,
                Severity::Fails,
                Kind::AreaCountFixed,
                { .engines = enginesOf(builds()),
                  .numbers = { fixedAreaCount },
                  .places = { areaNumbered(fixedAreaCount - 1) } });
            return;
        }
        // Without the game its engine is not known: the area works on one
        // build of three.
        if (n == m_game.firstFreeArea && !m_game.build)
            add(field,
                Severity::Differs,
                Kind::NewAreaSfallOnly,
                { .numbers = { fixedAreaCount },
                  .places = { areaNumbered(n), areaNumbered(fixedAreaCount - 1) } });
        // The message number allows nothing but digits.
        if (digits.size() < typed.size()) {
            add(field,
                Severity::Fails,
                Kind::LabelLineUnnumbered,
                { .texts = header.texts, .places = { areaNumbered(n) } });
            return;
        }
        if (n >= labelledAreas) {
            add(field,
                Severity::Fails,
                Kind::AreaUnlabelled,
                { .texts = header.texts, .places = { areaNumbered(n) } });
            return;
        }
        if (n < m_game.firstFreeArea)
            add(field,
                Severity::Differs,
                Kind::AreaReused,
                { .numbers = { firstLabel + n }, .places = { areaCalled(n) } });
        else if (const auto message = m_game.messages.constFind(firstLabel + n);
                 message != m_game.messages.cend())
            add(field,
                Severity::Differs,
                Kind::MessageTaken,
                { .numbers = { firstLabel + n },
                  .texts = { message->isEmpty() ? QString() : decoded(*message) } });
    }

    // A map joining area `n` becomes its next entrance: the loader reads
    // entrance_0 up, stops at the first gap and takes ten at most.
    void joinArea(int n)
    {
        const Field field = &CityEntry::AreaNumber;
        const GameFacts::Area area = m_game.areas.value(n);
        if (area.hiddenEntrance >= 0)
            add(field,
                Severity::Fails,
                Kind::JoinEntranceGap,
                { .numbers = { area.entrances - 1, area.hiddenEntrance },
                  .places = { areaCalled(n) } });
        else if (area.entrances >= entrancesPerArea)
            add(field,
                Severity::Fails,
                Kind::JoinAreaFull,
                { .numbers = { entrancesPerArea }, .places = { areaCalled(n) } });
    }

    // The state and town-map position of a joining map's entrance: the
    // loader reads "on" or "off" and two whole numbers from the line's first
    // pieces; the writer adds the map's name, level, tile and rotation.
    void entrance()
    {
        const Field field = &CityEntry::Entrance;
        static const QRegularExpression form(
          QStringLiteral(R"(^[ \t]*(on|off)[ \t]*,[ \t]*-?\d{1,9}[ \t]*,[ \t]*-?\d{1,9}[ \t]*$)"),
          QRegularExpression::CaseInsensitiveOption);
        if (!form.match(QLatin1StringView(bytes(field))).hasMatch())
            add(field, Severity::Fails, Kind::EntranceUnreadable);
    }

    // Map.msg message 200 + 3 x map + level names each level the map file
    // has; the text goes up to the next '}' like any message's.
    void levelNames()
    {
        const Field field = &CityEntry::LevelNames;
        const GameAddition& addition = *m_addition;
        const QStringList typed = typedLevelNames(m_entry.LevelNames);
        const QString file = decoded(mapFileRead(m_entry, m_codePage));
        if (typed.size() > levelsPerMap)
            add(field, Severity::Differs, Kind::LevelNamesTooMany, { .numbers = { typed.size() } });
        if (addition.levelSource == LevelSource::Unreadable)
            add(field, Severity::Differs, Kind::LevelsUnreadable, { .texts = { file } });
        else if (addition.levelSource == LevelSource::Header && addition.levelBits == 0)
            add(field, Severity::Differs, Kind::LevelsNone, { .texts = { file } });
        // Where the levels are not known, the names past level 0 go unwritten
        // with the sentence above, or the question's.
        if (addition.levelSource == LevelSource::Header) {
            for (qsizetype level = 0; level < std::min<qsizetype>(typed.size(), levelsPerMap);
                 ++level)
                if (!typed[level].isEmpty() && !(addition.levelBits & (1 << level)))
                    add(field,
                        Severity::Differs,
                        Kind::LevelNameUnused,
                        { .numbers = { level }, .texts = { file } });
        }
        const std::optional<int> area = areaNumberRead(m_entry);
        for (const LevelName& name : addition.levels) {
            const QByteArray text = encodeInCodePage(name.text, m_codePage);
            if (const qsizetype brace = text.indexOf('}'); brace >= 0)
                add(field,
                    Severity::Fails,
                    Kind::LevelNameBrace,
                    { .numbers = { name.level }, .texts = { decoded(text.first(brace)) } });
            if (text.size() > longestMessageField)
                add(field,
                    Severity::Fails,
                    Kind::LevelNameStopsMessages,
                    { .numbers = { text.size(), name.level } });
            // The later of two texts of one number is the one kept.
            if (!m_joined && area && firstLabel + *area == name.message)
                add(field,
                    Severity::Differs,
                    Kind::LevelMessageTaken,
                    { .numbers = { name.message, name.level }, .texts = { m_entry.Label } });
            else if (const auto message = m_game.messages.constFind(name.message);
                     message != m_game.messages.cend())
                add(field,
                    Severity::Differs,
                    Kind::LevelMessageTaken,
                    { .numbers = { name.message, name.level }, .texts = { decoded(*message) } });
        }
        missing(field);
    }

    void areaName()
    {
        const Field field = &CityEntry::AreaName;
        const qsizetype read = readValue(bytes(field)).size();
        if (read >= nameBufferBytes)
            add(field, Severity::Differs, Kind::AreaNameTooLong, { .numbers = { read } });
        txtValue(field);
    }

    // world_pos=X,Y: the game splits the value at its first comma and reads
    // each half as a whole number the C way; it never fails, the marker lands
    // elsewhere.
    void worldPosition()
    {
        const Field fieldX = &CityEntry::WorldX;
        const Field fieldY = &CityEntry::WorldY;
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
        const auto coordinate = [&](Field field) {
            const QByteArray& typed = bytes(field);
            if (typed.isEmpty()) {
                add(field, Severity::Differs, Kind::CoordinateEmpty);
                return;
            }
            const Coordinate own = readCoordinate(typed);
            if (own.whole)
                return;
            const qsizetype stop = std::min(x.indexOf(',') < 0 ? x.size() : x.indexOf(','),
                                            x.indexOf(';') < 0 ? x.size() : x.indexOf(';'));
            if (!own.fits)
                add(field, Severity::Differs, Kind::CoordinateTooLarge);
            else if (field == fieldX && stop < x.size())
                add(field,
                    Severity::Differs,
                    Kind::CoordinateCutInX,
                    { .numbers = { readX.value, readY.value },
                      .texts = { QString(QLatin1Char(x[stop])) } });
            else
                add(
                  field, Severity::Differs, Kind::CoordinateNotWhole, { .numbers = { own.value } });
        };
        coordinate(fieldX);
        coordinate(fieldY);

        // The line's own troubles go to the box that holds them.
        const Pieces pieces = readPieces(whole, m_game.build);
        const BuildFlags header =
          headerBuilds(beforeComment(whole.first(pieces.firstPiece))) & builds();
        if (header) {
            if (x.contains('[') || x.contains(']'))
                sectionInValue(fieldX, key, header);
            if (y.contains('[') || y.contains(']'))
                sectionInValue(fieldY, key, header);
        }
        missing(fieldX);
        missing(fieldY);
        // A line past its first piece is X's doing where the piece ends in X,
        // or where the line would fit without X's white space.
        const bool cutInX = pieceBytes - key.size() <= x.size() ||
                            key.size() + x.trimmed().size() + 1 + y.size() <= pieceBytes;
        const Field cutField = cutInX ? fieldX : fieldY;
        // The position as the game reads it.
        Coordinate atX = readX;
        Coordinate atY = readY;
        if (pieces.rest == Pieces::Rest::Section || pieces.rest == Pieces::Rest::Key) {
            brokenLine(cutField, key, whole.size(), pieces);
        } else if (pieces.rest == Pieces::Rest::Dropped) {
            const auto [firstX, firstY] =
              position(QByteArrayView(value).first(pieces.firstPiece - key.size()));
            if (firstX.value != readX.value || firstY.value != readY.value)
                add(cutField,
                    Severity::Differs,
                    Kind::WorldPosCut,
                    { .numbers = { whole.size(), firstX.value, firstY.value } });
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
        const auto onMap = [&](Field field, const Coordinate& at, int size) {
            if (bytes(field).isEmpty() || (at.value >= 0 && at.value < size))
                return;
            using Edge = EntryFinding::Edge;
            Values values{
                .edge = field == fieldX ? (at.value < 0 ? Edge::Left : Edge::Right)
                                        : (at.value < 0 ? Edge::Top : Edge::Bottom),
                .numbers = { at.value, m_game.mapSize.width(), m_game.mapSize.height(), size - 1 }
            };
            // What a number past 32 bits becomes is not known, nor its tile.
            Kind kind = Kind::OffMap;
            if (atX.fits && atY.fits) {
                const qint64 n = atX.value / tileWidth % columns + atY.value / tileHeight * columns;
                values.numbers << columns << n;
                if (n < 0) {
                    kind = Kind::OffMapBeforeFirstTile;
                } else if (n >= tiles) {
                    kind = Kind::OffMapPastLastTile;
                    values.numbers << tiles;
                } else {
                    kind = Kind::OffMapOtherTile;
                }
            }
            add(field, Severity::Fails, kind, values);
        };
        onMap(fieldX, atX, m_game.mapSize.width());
        onMap(fieldY, atY, m_game.mapSize.height());
    }

    // Map.msg: {15<AreaNumber>}{}{<Label>}, where nothing can be escaped.
    void label()
    {
        const Field field = &CityEntry::Label;
        const QByteArray& typed = bytes(field);
        if (typed.isEmpty()) {
            add(field, Severity::Differs, Kind::LabelEmpty);
            return;
        }
        if (const qsizetype brace = typed.indexOf('}'); brace >= 0)
            add(field,
                Severity::Differs,
                Kind::LabelBrace,
                { .texts = { decoded(typed.first(brace)) } });
        if (typed.size() > longestMessageField)
            add(field, Severity::Fails, Kind::LabelStopsMessages, { .numbers = { typed.size() } });
        else if (typed.size() >= nameBufferBytes)
            add(field, Severity::Differs, Kind::LabelTooLong, { .numbers = { typed.size() } });
        missing(field);
    }

    // What every value of Maps.txt and City.txt shares, after the field's own
    // rules.
    void txtValue(Field field)
    {
        const QByteArray& typed = bytes(field);
        const QString keyText = QLatin1StringView(entryField(field).key) + QLatin1Char('=');
        const QByteArray keyBytes = keyText.toLatin1();
        const QLatin1StringView key(keyBytes);
        if (typed.contains(';'))
            add(field,
                Severity::Differs,
                Kind::ValueCommented,
                { .texts = { decoded(readValue(typed)) } });
        const QByteArrayView read = beforeComment(typed);
        const bool atStart = !read.isEmpty() && isCSpace(read.front());
        const bool atEnd = !read.isEmpty() && isCSpace(read.back());
        if (atStart && atEnd)
            add(field, Severity::Differs, Kind::BlankAtBothEnds);
        else if (atStart || atEnd)
            add(field,
                Severity::Differs,
                atStart ? Kind::BlankAtStart : Kind::BlankAtEnd,
                { .blank = blankOf(atStart ? read.front() : read.back()) });
        brackets(field, key);
        missing(field);
        const Pieces pieces = line(field, key, {}, {});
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
                Kind::LineCut,
                { .numbers = { key.size() + typed.size(), first.size() }, .key = keyText });
    }

    // A '[' and then a ']' in a value: the stock and sfall engines read the
    // line as a section header.
    void brackets(Field field, QLatin1StringView key)
    {
        const QByteArray& typed = bytes(field);
        const qsizetype inFirst = std::clamp<qsizetype>(pieceBytes - key.size(), 0, typed.size());
        const BuildFlags header = headerBuilds(beforeComment(typed.first(inFirst))) &
                                  ~BuildFlags(BuildFlag::CommunityEdition) & builds();
        if (header)
            sectionInValue(field, key, header);
    }

    void sectionInValue(Field field, QLatin1StringView key, BuildFlags header)
    {
        add(field,
            Severity::Fails,
            Kind::SectionInValue,
            { .engines = enginesOf(header), .key = QString(key) });
    }

    // The code page writes a character it lacks as one '?'.
    void missing(Field field)
    {
        if (bytes(field).count('?') > (m_entry.*field).count(u'?'))
            add(field, Severity::Differs, Kind::UnencodableText);
    }

    // The line the field goes into, `key` + `before` + value + `after`, read
    // in pieces; a piece that opens a section or sets a key is a finding.
    // An empty key is the section header line.
    Pieces line(Field field,
                QLatin1StringView key,
                QLatin1StringView before,
                QLatin1StringView after)
    {
        const QByteArray text =
          bytesOf(before.isEmpty() ? key : before) + bytes(field) + bytesOf(after);
        const Pieces pieces = readPieces(text, m_game.build);
        if (pieces.rest == Pieces::Rest::Section || pieces.rest == Pieces::Rest::Key)
            brokenLine(field, key, text.size(), pieces);
        return pieces;
    }

    void brokenLine(Field field, QLatin1StringView key, qsizetype lineBytes, const Pieces& pieces)
    {
        const bool section = pieces.rest == Pieces::Rest::Section;
        add(field,
            Severity::Fails,
            section ? Kind::LineSplitSection : Kind::LineSplitKey,
            { .engines = section ? enginesOf(pieces.builds) : Engines::Every,
              .numbers = { lineBytes },
              .texts = { decoded(pieces.breaking) },
              .key = QString(key) });
    }

    const CityEntry& m_entry;
    const int m_codePage;
    const GameFacts& m_game;
    const EntryPurpose m_purpose;
    QList<QByteArray> m_bytes; // by the field's place in entryFields()
    // ADD TO GAME: what it writes beyond the lines; the area the map joins.
    std::optional<GameAddition> m_addition;
    std::optional<int> m_joined;
    // The entrance line up to the map's name.
    QByteArray m_entranceBefore;
    QList<EntryFinding> m_pending;
};

} // namespace

const GameFacts& unmoddedGame()
{
    static const GameFacts facts = [] {
        GameFacts f;
        f.unmodded = true;
        f.build = std::nullopt;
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

QList<EntryFinding> checkCityEntry(const CityEntry& entry,
                                   int codePage,
                                   const GameFacts& game,
                                   EntryPurpose purpose)
{
    return Checker(entry, codePage, game, purpose).run();
}

std::optional<int> mapNumberRead(const CityEntry& entry)
{
    const QByteArray typed = entry.MapNumber.toLatin1();
    QByteArrayView digits = beforeComment(typed);
    if (const qsizetype close = digits.indexOf(']'); close >= 0)
        digits = digits.first(close);
    return sectionNumber(digits.trimmed(), mapNumberDigits);
}

std::optional<int> areaNumberRead(const CityEntry& entry)
{
    const QByteArray typed = entry.AreaNumber.toLatin1();
    const QByteArrayView line = beforeComment(typed);
    const qsizetype close = line.indexOf(']');
    if (close < 0 && line.size() < typed.size())
        return std::nullopt; // a header cut by ';' is no header
    QByteArrayView digits = close < 0 ? line : line.first(close);
    while (!digits.isEmpty() && isCSpace(digits.back()))
        digits.chop(1);
    return sectionNumber(digits, areaNumberDigits);
}

QByteArray mapFileRead(const CityEntry& entry, int codePage)
{
    const QByteArray typed = encodeInCodePage(entry.MapFile, codePage);
    return asciiLower(readValue(typed));
}

std::optional<int> joinedArea(const CityEntry& entry, const GameFacts& game)
{
    const std::optional<int> area = areaNumberRead(entry);
    if (area && *area < game.firstFreeArea)
        return area;
    return std::nullopt;
}
