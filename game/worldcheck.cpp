/*
 * Checks a loaded game's maps.txt, city.txt and map.msg against how the engine reads them, and
 * collects findings, each with a file, line, severity and values. checkWorld holds the chain's
 * archives open while a Checker runs. run wraps each config file's bytes in a ConfigText, then
 * scan walks its pieces in file order and records where each numbered section's header first
 * appears. checkAreas fills townOf with the first area whose entrance names each map, and
 * checkMaps reads it; checkMessages comes last. Findings are then sorted by file and line.
 */
#include "worldcheck.h"

#include "caseinsensitivepaths.h"
#include "configfile.h"
#include "gamemodel.h"
#include "untrustedfile.h"

#include <QDir>
#include <QSet>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

using Kind = WorldFinding::Kind;
using Severity = WorldFinding::Severity;

// Line numbers of offsets in one file's bytes.
class LineIndex
{
  public:
    // Records the offset of every newline once, so each later lookup is a binary search instead of
    // a rescan.
    explicit LineIndex(const QByteArray& text)
      : m_text(text)
    {
        const char* begin = text.constData();
        const char* end = begin + text.size();
        for (const char* at = begin; at < end;) {
            const void* found = std::memchr(at, '\n', size_t(end - at));
            if (!found)
                break;
            const char* newline = static_cast<const char*>(found);
            m_newlines.append(newline - begin);
            at = newline + 1;
        }
    }
    // The line, from 1, of the byte at `offset`.
    int line(qsizetype offset) const
    {
        return int(std::lower_bound(m_newlines.cbegin(), m_newlines.cend(), offset) -
                   m_newlines.cbegin()) +
               1;
    }
    // The line of a view into the text; `fallback` for a view elsewhere.
    int line(QByteArrayView view, int fallback) const
    {
        const char* begin = m_text.constData();
        // A null view, or one whose data lies outside this text's bytes, gets `fallback`; the end
        // itself is accepted, so an empty view there gets the last line.
        if (!view.data() || view.data() < begin || view.data() > begin + m_text.size())
            return fallback;
        return line(view.data() - begin);
    }

  private:
    // Kept so view pointers can be compared with this text's data.
    QByteArray m_text;
    QList<qsizetype> m_newlines;
};

QString text(QByteArrayView bytes)
{
    // The game's bytes are in its code page; a sentence shows them as Latin-1
    // here and the command line re-decodes them where it knows better.
    return QString::fromLatin1(bytes);
}

// "Map 150", "Area 07": `prefix`, a space and at least `width` digits.
QByteArray sectionName(const char* prefix, int number, int width)
{
    // E.g. ("Map", 7, 3) gives "Map 007"; a wider number stays whole: ("Map", 1500, 3) gives "Map
    // 1500".
    return QByteArray(prefix) + ' ' + QByteArray::number(number).rightJustified(width, '0');
}

// Whether `name` is a section of the `prefix` kind ("Map", "Area"): the
// prefix ignoring case, then a space.
bool isNumberedKind(QByteArrayView name, QByteArrayView prefix)
{
    // The name must be longer than the prefix so there is a byte after it to test.
    return name.size() > prefix.size() &&
           compareIgnoringAsciiCase(name.first(prefix.size()), prefix) == 0 &&
           isCSpace(name[prefix.size()]);
}

// The number of a section named exactly as the loader asks for it
// (`Map 007`), or -1.
int sectionNumber(QByteArrayView name, const char* prefix, int width)
{
    // `skip` covers the prefix and one space; isNumberedKind accepts any C space there, so the
    // byte is then required to be exactly ' '.
    const qsizetype skip = qsizetype(std::strlen(prefix)) + 1;
    if (!isNumberedKind(name, QByteArrayView(prefix, skip - 1)) || name[skip - 1] != ' ')
        return -1;
    const QByteArrayView digits = name.sliced(skip);
    // At most six digits, so the sum below stays within an int (999999 at most).
    if (digits.isEmpty() || digits.size() > 6)
        return -1;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return -1;
    }
    // "%0*d": at least `width` digits, no zero before more.
    if (digits.size() < width || (digits.size() > width && digits[0] == '0'))
        return -1;
    // With width 3, "007" gives 7; "07" is too short and "0150" has a zero before more digits, so
    // both give -1; "1500" gives 1500.
    int number = 0;
    for (char c : digits)
        number = number * 10 + (c - '0');
    return number;
}

// The text before a first comma, compared ignoring ASCII case against `words`.
bool readsAsOneOf(QByteArrayView value, std::initializer_list<const char*> words)
{
    // Only the text before the first comma counts: "Yes, always" reads as yes, while "yesno"
    // matches nothing.
    const qsizetype comma = value.indexOf(',');
    const QByteArrayView head = comma < 0 ? value : value.first(comma);
    return std::any_of(words.begin(), words.end(), [&](const char* word) {
        return compareIgnoringAsciiCase(head, QByteArrayView(word)) == 0;
    });
}

// Whether one half of world_pos reads as the whole number written: white
// space, a sign, digits that fit in 32 bits, white space.
bool readsAsWritten(QByteArrayView half)
{
    const QByteArrayView trimmed = trimmedCSpace(half);
    qsizetype i = 0;
    // One sign at most; a half holding only a sign or only white space is refused.
    if (i < trimmed.size() && (trimmed[i] == '-' || trimmed[i] == '+'))
        ++i;
    if (i == trimmed.size())
        return false;
    qint64 value = 0;
    for (; i < trimmed.size(); ++i) {
        if (trimmed[i] < '0' || trimmed[i] > '9')
            return false;
        value = value * 10 + (trimmed[i] - '0');
        // The bound is one past the 32-bit maximum, so -2147483648 can still pass, and the running
        // value stays small.
        if (value > qint64(std::numeric_limits<qint32>::max()) + 1)
            return false;
    }
    // Only a negative number may reach that bound: "-2147483648" passes and "+2147483648" does
    // not.
    return trimmed[0] == '-' || value <= std::numeric_limits<qint32>::max();
}

// One of maps.txt and city.txt as the config reader takes it, with where its
// sections start.
struct ConfigText
{
    QString file;
    QByteArray bytes;
    LineIndex lines;
    ConfigFile config;
    QList<int> headerLines; // by section number: the line first opening it; 0 for none

    // QList::value gives 0 past the list's end, so a section numbered at or past `reached` has no
    // line.
    int headerLine(int number) const { return headerLines.value(number, 0); }
};

// run() moves its findings out, so a second call would find none.
class Checker
{
  public:
    // The header rule follows the build, and scan must split lines the same way that build does.
    explicit Checker(const GameModel& model)
      : m_model(model)
      , m_rule(model.build.readsHeadersAnywhereInLine()
                 ? ConfigFile::HeaderRule::AnyBracketPair
                 : ConfigFile::HeaderRule::LineStartsWithBracket)
    {
    }

    WorldCheck run()
    {
        std::optional<ConfigText> maps;
        std::optional<ConfigText> city;
        // A file is checked only when the model holds its entry, its bytes and its parsed config.
        if (m_model.mapsTxt && m_model.mapsTxtBytes && m_model.mapsConfig)
            maps.emplace(open(*m_model.mapsTxt, *m_model.mapsTxtBytes, *m_model.mapsConfig));
        if (m_model.cityTxt && m_model.cityTxtBytes && m_model.cityConfig)
            city.emplace(open(*m_model.cityTxt, *m_model.cityTxtBytes, *m_model.cityConfig));
        // Map sections use three digits and areas two; `reached` is how many the model read, so
        // sections numbered at or past it are never loaded.
        if (maps)
            scan(*maps, "Map", 3, int(m_model.maps.size()), nullptr);
        // Entrance findings are gathered aside during the scan and appended when it ends.
        if (city)
            scan(*city, "Area", 2, int(m_model.areas.size()), &m_entrancesPastLimit);
        // Maps each map number to the first area with an entrance to it, or -1. checkAreas must
        // run before checkMaps, which reads it.
        QList<int> townOf(m_model.maps.size(), -1);
        if (city)
            checkAreas(*city, townOf);
        if (maps)
            checkMaps(*maps, townOf, city.has_value());
        checkMessages(city ? &*city : nullptr);
        std::stable_sort(m_check.findings.begin(),
                         m_check.findings.end(),
                         [](const WorldFinding& a, const WorldFinding& b) {
                             // Files compare by their shown names, so entries inside archives sort
                             // by archive name, then entry.
                             return a.file != b.file ? a.file < b.file : a.line < b.line;
                         });
        return std::move(m_check);
    }

  private:
    // A loose file is shown relative to the game folder, an archived one as the archive's display
    // name, a colon and the entry name. A source index out of range falls back to the file's path.
    QString shown(const ChainFile& file) const
    {
        if (file.entryName.isEmpty())
            return QDir(m_model.folder).relativeFilePath(file.path);
        const auto& sources = m_model.chain->sources();
        const QString archive = file.sourceIndex >= 0 && file.sourceIndex < sources.size()
                                  ? sources[file.sourceIndex].displayName
                                  : file.path;
        return archive + u':' + QString::fromLatin1(file.entryName);
    }

    // The model's reading of the file (a copy shares its lists).
    ConfigText open(const ChainFile& file, const QByteArray& bytes, const ConfigFile& config) const
    {
        // headerLines starts empty; scan fills it.
        return ConfigText{ shown(file), bytes, LineIndex(bytes), config, {} };
    }

    void add(Kind kind, Severity severity, const QString& file, int line, QStringList values)
    {
        m_check.findings.append(WorldFinding{ kind, severity, file, line, std::move(values), {} });
    }

    // The pieces of a file: where the reader takes a line otherwise than it
    // is written, and the sections of `prefix` the loader never reaches.
    void scan(ConfigText& file,
              const char* prefix,
              int width,
              int reached,
              QList<WorldFinding>* pastLimit)
    {
        const QByteArrayView bytes(file.bytes);
        QSet<QByteArray> unreachedSeen;
        bool inSection = false;
        int sectionNumberNow = -1;
        int lineNow = 1;
        // Every section number below `reached` starts with no header line; scan sets the first one
        // seen.
        file.headerLines.fill(0, reached);
        qsizetype lineFirstPiece = 0;
        bool firstPieceEnded = false; // the line's first piece stopped its text early
        bool lineReported = false;
        ConfigFile::forEachPiece(bytes, m_rule, [&](const ConfigFile::Piece& piece) {
            // A piece starts a line when it is at the file's start or follows a newline; a piece
            // that does not was split off a long line by the reader.
            const bool lineStart = piece.start == 0 || bytes[piece.start - 1] == '\n';
            const int line = lineNow;
            // lineNow advances only after the piece that ends with the newline, so `line` is this
            // piece's own line.
            if (piece.end > piece.start && bytes[piece.end - 1] == '\n')
                ++lineNow;
            const QByteArrayView raw = bytes.sliced(piece.start, piece.end - piece.start);
            if (lineStart) {
                // Later pieces are placed relative to this start, so a piece split off 255 bytes
                // into the line is reported at 255.
                lineFirstPiece = piece.start;
                // If the first piece's text stopped before its bytes ended, or it was no key, the
                // line's later text was never part of a value, so its loss is not reported.
                firstPieceEnded =
                  piece.textEnd < piece.end || piece.kind != ConfigFile::Piece::Kind::Key;
                // Each line is reported at most once, at its first split piece that shows a
                // difference.
                lineReported = false;
            } else if (!lineReported) {
                // The rest of a line over 255 bytes, read as a line of its own.
                const QByteArrayView rest =
                  trimmedCSpace(bytes.sliced(piece.start, piece.textEnd - piece.start));
                // A header or key found in a split-off part is read as one though the line does
                // not mean it, so it fails; plain leftover text only differs.
                if (piece.kind == ConfigFile::Piece::Kind::Header) {
                    add(Kind::LineCut,
                        Severity::Fails,
                        file.file,
                        line,
                        { QString::number(piece.start - lineFirstPiece),
                          QStringLiteral("header"),
                          text(piece.name) });
                    lineReported = true;
                } else if (piece.kind == ConfigFile::Piece::Kind::Key) {
                    add(Kind::LineCut,
                        Severity::Fails,
                        file.file,
                        line,
                        { QString::number(piece.start - lineFirstPiece),
                          QStringLiteral("key"),
                          text(piece.name) });
                    lineReported = true;
                } else if (!rest.isEmpty() && !firstPieceEnded) {
                    add(Kind::LineCut,
                        Severity::Differs,
                        file.file,
                        line,
                        { QString::number(piece.start - lineFirstPiece),
                          QStringLiteral("dropped"),
                          text(rest) });
                    lineReported = true;
                }
            }
            // A byte order mark before a header (an editor's) is no white
            // space to the reader: the Community Edition takes no header there.
            const bool byteOrderMark = lineStart && raw.startsWith("\xEF\xBB\xBF");
            // The first byte after the mark and any white space; a mark followed by `[Map 000]`
            // gives 3.
            qsizetype first = byteOrderMark ? 3 : 0;
            while (first < raw.size() && isCSpace(raw[first]))
                ++first;
            const bool startsWithBracket = first < raw.size() && raw[first] == '[';
            // Only a piece the reader did not take as a header is reported, named by the text
            // between the bracket and the first `]` within the piece's text.
            if (byteOrderMark && startsWithBracket &&
                piece.kind != ConfigFile::Piece::Kind::Header) {
                const QByteArrayView body = raw.first(piece.textEnd - piece.start);
                const qsizetype close = body.indexOf(']', first);
                if (close > first)
                    add(Kind::HeaderAfterByteOrderMark,
                        Severity::Fails,
                        file.file,
                        line,
                        { text(trimmedCSpace(body.sliced(first + 1, close - first - 1))) });
            }
            switch (piece.kind) {
                case ConfigFile::Piece::Kind::Header: {
                    inSection = true;
                    // A header whose line does not start with a bracket was taken under the
                    // any-pair rule from the middle of a line.
                    if (!startsWithBracket && lineStart) {
                        // Stock and sfall take a bracket pair anywhere as a header.
                        add(Kind::BracketInValue,
                            Severity::Fails,
                            file.file,
                            line,
                            { text(piece.name) });
                    }
                    // Only the exact loader form gets a number, with the prefix's case ignored;
                    // `Map 7` and `Map  007` give -1.
                    sectionNumberNow = sectionNumber(piece.name, prefix, width);
                    // Only the first header with a number records its line; a repeated section
                    // keeps the first.
                    if (sectionNumberNow >= 0 && sectionNumberNow < reached &&
                        file.headerLines[sectionNumberNow] == 0)
                        file.headerLines[sectionNumberNow] = line;
                    // Unreached names are compared lower-cased, so `[Map 7]` and `[MAP 7]` are
                    // reported once; a reached section needs no key.
                    const QByteArray lower = sectionNumberNow >= 0 && sectionNumberNow < reached
                                               ? QByteArray()
                                               : piece.name.toByteArray().toLower();
                    // A `Map` or `Area` header the loader never asks for: a number past `reached`,
                    // or one not written as it asks. With 150 maps read, `[Map 200]` is reported
                    // along with `Map 150`, the first number not read.
                    if (isNumberedKind(piece.name, prefix) &&
                        (sectionNumberNow < 0 || sectionNumberNow >= reached) &&
                        !unreachedSeen.contains(lower)) {
                        unreachedSeen.insert(lower);
                        // The prefix's first letter tells maps from areas.
                        add(prefix[0] == 'M' ? Kind::MapUnreached : Kind::AreaUnreached,
                            Severity::Fails,
                            file.file,
                            line,
                            { text(piece.name), text(sectionName(prefix, reached, width)) });
                    }
                    // Keys under a section not counted belong to no number, so the entrance check
                    // below skips them.
                    if (sectionNumberNow >= reached)
                        sectionNumberNow = -1;
                    break;
                }
                case ConfigFile::Piece::Kind::Key: {
                    // Only a key at a line's start counts here; keys from split lines were
                    // reported as LineCut above.
                    if (!inSection && lineStart)
                        add(Kind::KeyBeforeHeader,
                            Severity::Differs,
                            file.file,
                            line,
                            { text(piece.name) });
                    // An entrance key with an index of 10 or more under a counted section; toInt
                    // must read the whole rest, so `entrance_1x` is skipped.
                    if (pastLimit && sectionNumberNow >= 0 && piece.name.size() > 9 &&
                        compareIgnoringAsciiCase(piece.name.first(9), "entrance_") == 0) {
                        bool ok = false;
                        const int index = piece.name.sliced(9).toByteArray().toInt(&ok);
                        if (ok && index >= 10)
                            pastLimit->append(
                              WorldFinding{ Kind::EntrancePastLimit,
                                            Severity::Fails,
                                            file.file,
                                            line,
                                            { text(piece.name), QString::number(sectionNumberNow) },
                                            {} });
                    }
                    // A key piece starting with `[` is a header the reader did not take; otherwise
                    // a key at a line's start may have had its value cut.
                    if (startsWithBracket)
                        headerCut(file, piece, raw, line);
                    else if (lineStart)
                        valueCut(file, piece, raw, line);
                    break;
                }
                // Lost pieces are checked only for a cut header.
                case ConfigFile::Piece::Kind::Lost:
                    if (startsWithBracket)
                        headerCut(file, piece, raw, line);
                    break;
            }
        });
        // Appended as one block after the scan's other findings; the final sort puts them in line
        // order.
        if (pastLimit) {
            m_check.findings.append(*pastLimit);
            pastLimit->clear();
        }
    }

    // `[Map 150;` opens no section: its keys fall into the one before.
    void headerCut(const ConfigText& file,
                   const ConfigFile::Piece& piece,
                   QByteArrayView raw,
                   int line)
    {
        // `cut` is where the piece's text stopped within its bytes; only a stop at `;` makes a cut
        // header.
        const qsizetype cut = piece.textEnd - piece.start;
        if (cut >= raw.size() || raw[cut] != ';')
            return;
        const qsizetype open = raw.indexOf('[');
        // The `[` must lie before the cut with no `]` between them: `[Map 150;x]` cuts at 8 and is
        // reported as `Map 150;x`.
        if (open < 0 || open > cut || raw.first(cut).indexOf(']', open) >= 0)
            return;
        qsizetype close = raw.indexOf(']', cut);
        // Without a `]` the name runs to the cut: `[Map 150;` gives `Map 150`.
        if (close < 0)
            close = cut;
        add(Kind::HeaderCut,
            Severity::Fails,
            file.file,
            line,
            { text(trimmedCSpace(raw.sliced(open + 1, close - open - 1))) });
    }

    // `lookup_name=New;Map` reads `New`. A `;` after white space is taken
    // for a comment the writer meant.
    void valueCut(const ConfigText& file,
                  const ConfigFile::Piece& piece,
                  QByteArrayView raw,
                  int line)
    {
        const qsizetype cut = piece.textEnd - piece.start;
        // Only a `;` right after a non-empty value counts: in `name=New ;Map` it is taken for a
        // comment and left alone.
        if (cut >= raw.size() || raw[cut] != ';' || piece.value.isEmpty() || isCSpace(raw[cut - 1]))
            return;
        const QByteArrayView rest = trimmedCSpace(raw.sliced(cut + 1));
        if (rest.isEmpty())
            return;
        // The finding sets the value as written, everything after the first `=`, beside what was
        // read: `New;Map` against `New`.
        const qsizetype sign = raw.indexOf('=');
        add(Kind::ValueCut,
            Severity::Differs,
            file.file,
            line,
            { text(piece.name), text(piece.value), text(trimmedCSpace(raw.sliced(sign + 1))) });
    }

    void checkAreas(const ConfigText& city, QList<int>& townOf)
    {
        // Only some builds need an exact count. With too many areas the finding points at the
        // first extra area's header (exact 50 and 52 areas gives Area 50's line); with too few it
        // has no line, 0.
        const auto exact = m_model.build.exactAreaCount();
        const int count = int(m_model.areas.size());
        if (exact && count != *exact) {
            const int line = count > *exact ? city.headerLine(*exact) : 0;
            add(Kind::AreaCount,
                Severity::Fails,
                city.file,
                line,
                { QString::number(count), QString::number(*exact), m_model.build.name() });
        }
        for (const GameArea& area : m_model.areas) {
            const QByteArray section = sectionName("Area", area.number, 2);
            // The fallback line for each value whose view cannot be placed in the file.
            const int header = city.headerLine(area.number);
            const ConfigFile::SectionKeys keys = city.config.section(section);
            const QString number = QString::number(area.number);
            for (const char* key : { "area_name", "world_pos", "start_state", "size" }) {
                if (!keys.hasKey(key))
                    add(Kind::AreaKeyMissing,
                        Severity::Fails,
                        city.file,
                        header,
                        { number, QString::fromLatin1(key) });
            }
            // Each value present must read as one of `words` before a comma; a missing key was
            // already reported above.
            auto invalid = [&](const char* key, std::initializer_list<const char*> words) {
                const auto value = keys.view(key);
                if (value && !readsAsOneOf(*value, words))
                    add(Kind::AreaValueInvalid,
                        Severity::Fails,
                        city.file,
                        city.lines.line(*value, header),
                        { number, QString::fromLatin1(key), text(*value) });
            };
            invalid("start_state", { "on", "off" });
            invalid("size", { "small", "medium", "large" });
            // world_pos needs a comma and two halves that read as written whole numbers; the
            // finding sets the text beside the model's own x and y.
            if (const auto pos = keys.view("world_pos")) {
                const qsizetype comma = pos->indexOf(',');
                if (comma < 0 || !readsAsWritten(pos->first(comma)) ||
                    !readsAsWritten(pos->sliced(comma + 1)))
                    add(Kind::WorldPosOtherwise,
                        Severity::Differs,
                        city.file,
                        city.lines.line(*pos, header),
                        { number, text(*pos), QString::number(area.x), QString::number(area.y) });
            }

            // The reader stops at the first entrance_N missing.
            int gap = EngineBuild::entrancesPerArea;
            // `gap` is the first entrance index absent, or entrancesPerArea when every one is
            // present, in which case the next loop does nothing.
            for (int e = 0; e < EngineBuild::entrancesPerArea; ++e) {
                if (!keys.hasKey("entrance_" + QByteArray::number(e))) {
                    gap = e;
                    break;
                }
            }
            // The model holds only the entrances read; those after the gap
            // are found in the section itself.
            for (int e = gap + 1; e < EngineBuild::entrancesPerArea; ++e) {
                // E.g. entrance_0, _1 and _3 present: gap is 2, and entrance_3 is reported after
                // it.
                if (const auto value = keys.view("entrance_" + QByteArray::number(e)))
                    add(Kind::EntranceAfterGap,
                        Severity::Fails,
                        city.file,
                        city.lines.line(*value, header),
                        { number, QString::number(e), QString::number(gap) });
            }
            for (const GameEntrance& entrance : area.entrances) {
                const int line = city.lines.line(entrance.lookupName, header);
                const QString index = QString::number(entrance.index);
                // mapNumber -1: the lookup name matched no map.
                if (entrance.mapNumber < 0) {
                    add(Kind::EntranceNamesNoMap,
                        Severity::Fails,
                        city.file,
                        line,
                        { number, index, text(entrance.lookupName) });
                } else if (townOf[entrance.mapNumber] < 0) {
                    // The area met first in the model's list keeps the map; later ones do not
                    // change it.
                    townOf[entrance.mapNumber] = area.number;
                }
            }
        }
    }

    // The names of the levels the map has. Its file's header is read only
    // when a level's name is missing: most games name every level.
    void checkLevelNames(const ConfigText& maps,
                         const GameMap& map,
                         QByteArrayView mapName,
                         int header)
    {
        // `unnamed` is a bit mask: bit L is set when level L has no message or only white space.
        std::optional<QByteArrayView> names[EngineBuild::levelsPerMap];
        int unnamed = 0;
        for (int level = 0; level < EngineBuild::levelsPerMap; ++level) {
            names[level] = m_model.mapMessage(EngineBuild::levelNameMessage(map.number, level));
            if (!names[level] || trimmedCSpace(*names[level]).isEmpty())
                unnamed |= 1 << level;
        }
        if (!unnamed)
            return;
        // A map file whose header cannot be read still has its first level.
        const int levels = m_model.mapLevels(mapName).value_or(1);
        for (int level = 0; level < EngineBuild::levelsPerMap; ++level) {
            // A level is reported only if the file has it and it is unnamed: levels 0b011 and
            // unnamed 0b110 report level 1 only.
            if (!(levels & unnamed & (1 << level)))
                continue;
            add(Kind::LevelWithoutName,
                Severity::Note,
                maps.file,
                header,
                { QString::number(map.number),
                  QString::number(level),
                  QString::number(EngineBuild::levelNameMessage(map.number, level)),
                  names[level] ? QStringLiteral("empty") : QStringLiteral("missing") });
        }
    }

    // From map 433 (its level 1) on, the message of a level's name is an area's label
    // (200 + 3 x 433 + 1 = 1500): one text stands for both.
    void checkLevelLabels(const ConfigText& maps,
                          const GameMap& map,
                          QByteArrayView mapName,
                          int header)
    {
        const int firstLabel = EngineBuild::areaLabelMessage(0);
        const int areas = int(m_model.areas.size());
        const int first = EngineBuild::levelNameMessage(map.number, 0);
        // The map's level messages start at `first`; the map is skipped unless first..first+2
        // meets the labels' range firstLabel..firstLabel+areas-1.
        if (first + 2 < firstLabel || first >= firstLabel + areas)
            return;
        // Without the map file, or when its header cannot be read, every level in range is
        // reported.
        const std::optional<int> levels =
          map.mapFileFound ? m_model.mapLevels(mapName) : std::optional<int>();
        for (int level = 0; level < EngineBuild::levelsPerMap; ++level) {
            const int message = first + level;
            // Only messages inside the labels' range count, and the area they label is message -
            // firstLabel.
            if (message < firstLabel || message >= firstLabel + areas ||
                (levels && !(*levels & (1 << level))))
                continue;
            add(Kind::LevelNameIsLabel,
                Severity::Differs,
                maps.file,
                header,
                { QString::number(map.number),
                  QString::number(level),
                  QString::number(message),
                  QString::number(message - firstLabel) });
        }
    }

    void checkMaps(const ConfigText& maps, const QList<int>& townOf, bool cityRead)
    {
        // AutomapLimit is reported once, at the first map past the limit.
        bool automapSaid = false;
        const bool namesRead = m_model.mapMsg.has_value();
        for (const GameMap& map : m_model.maps) {
            const QByteArray section = sectionName("Map", map.number, 3);
            const int header = maps.headerLine(map.number);
            const ConfigFile::SectionKeys keys = maps.config.section(section);
            const QString number = QString::number(map.number);
            // Placed by where the name's bytes lie in maps.txt, or else at the header.
            const int lookupLine = maps.lines.line(map.lookupName, header);

            // When the name leads to a map with another number, the finding names that map.
            if (const GameMap* first = m_model.mapLookedUpAs(map.lookupName);
                first && first->number != map.number) {
                add(Kind::LookupNameTwice,
                    Severity::Differs,
                    maps.file,
                    lookupLine,
                    { number, text(map.lookupName), QString::number(first->number) });
            }
            // The bound is inclusive: a name of exactly 40 bytes fails.
            if (map.lookupName.size() >= 40)
                add(Kind::LookupNameLong,
                    Severity::Fails,
                    maps.file,
                    lookupLine,
                    { number, text(map.lookupName), QString::number(map.lookupName.size()) });
            const auto mapName = keys.view("map_name");
            // Missing, too long and file not found are reported one at most, the first that holds.
            if (!mapName) {
                add(Kind::MapKeyMissing,
                    Severity::Fails,
                    maps.file,
                    header,
                    { number, QStringLiteral("map_name") });
            } else if (mapName->size() >= 12) {
                add(Kind::MapNameLong,
                    Severity::Fails,
                    maps.file,
                    maps.lines.line(*mapName, header),
                    { number, text(*mapName), QString::number(mapName->size()) });
            } else if (!map.mapFileFound) {
                add(Kind::MapFileMissing,
                    Severity::Note,
                    maps.file,
                    maps.lines.line(*mapName, header),
                    { number,
                      text(*mapName),
                      QStringLiteral("maps\\%1.map").arg(text(mapName->toByteArray().toLower())) });
            }
            for (const char* key : { "saved", "dead_bodies_age" }) {
                const auto value = keys.view(key);
                if (value && !readsAsOneOf(*value, { "yes", "no" }))
                    add(Kind::MapValueInvalid,
                        Severity::Fails,
                        maps.file,
                        maps.lines.line(*value, header),
                        { number, QString::fromLatin1(key), text(*value) });
            }
            // An empty value is not checked; a name of 40 bytes or more is reported without any
            // lookup.
            if (const auto music = keys.view("music"); music && !music->isEmpty()) {
                if (music->size() >= 40 || !m_model.hasTrack(QString::fromLatin1(*music)))
                    add(Kind::TrackMissing,
                        Severity::Note,
                        maps.file,
                        maps.lines.line(*music, header),
                        { number, text(*music), m_model.musicFolder });
            }
            // The second value counts the maps past the limit; the build decides whether this
            // differs or is only a note.
            if (map.number >= EngineBuild::automapMaps && !automapSaid) {
                automapSaid = true;
                add(Kind::AutomapLimit,
                    m_model.build.automapOverflows() ? Severity::Differs : Severity::Note,
                    maps.file,
                    header,
                    { number,
                      QString::number(m_model.maps.size() - EngineBuild::automapMaps),
                      m_model.build.name() });
            }
            // A map no entrance leads to counts only when city.txt was read.
            if (cityRead && townOf[map.number] < 0)
                add(Kind::MapInNoTown,
                    Severity::Note,
                    maps.file,
                    header,
                    { number, text(map.lookupName) });
            // Level names need map.msg, the map file and its name.
            if (namesRead && map.mapFileFound && mapName)
                checkLevelNames(maps, map, *mapName, header);
            // Labels are checked even without a map_name, which is then passed as an empty name.
            if (namesRead)
                checkLevelLabels(maps, map, mapName.value_or(QByteArrayView()), header);
        }
    }

    void checkMessages(const ConfigText* city)
    {
        // Without map.msg nothing else is checked; the finding gives the expected path in the
        // game's language.
        if (!m_model.mapMsg) {
            const QString name = QStringLiteral("text/%1/game/map.msg").arg(m_model.language);
            add(Kind::MessagesMissing, Severity::Note, name, 0, { name });
            return;
        }
        // With no bytes for map.msg, nothing more is checked.
        if (!m_model.mapMsgBytes)
            return;
        const QByteArray& bytes = *m_model.mapMsgBytes;
        const QString file = shown(*m_model.mapMsg);
        // The stop is placed at the line of the byte where reading failed, and its kind is set in
        // `problem`.
        if (m_model.mapMsgStoppedAt >= 0 && m_model.mapMsgStop) {
            add(Kind::MessagesStop,
                Severity::Differs,
                file,
                LineIndex(bytes).line(m_model.mapMsgStoppedAt),
                {});
            m_check.findings.last().problem = m_model.mapMsgStop;
        }
        // Area labels need city.txt's header lines.
        if (!city)
            return;
        for (const GameArea& area : m_model.areas) {
            const int message = EngineBuild::areaLabelMessage(area.number);
            const auto label = m_model.mapMessage(message);
            // A label of only white space counts as none.
            if (!label || trimmedCSpace(*label).isEmpty())
                add(Kind::AreaWithoutLabel,
                    Severity::Note,
                    city->file,
                    city->headerLine(area.number),
                    { QString::number(area.number),
                      QString::number(message),
                      label ? QStringLiteral("empty") : QStringLiteral("missing") });
        }
    }

    const GameModel& m_model;
    ConfigFile::HeaderRule m_rule;
    WorldCheck m_check;
    QList<WorldFinding> m_entrancesPastLimit;
};

} // namespace

WorldCheck checkWorld(const GameModel& model)
{
    // A model that is not a game, or has no chain, gives an empty check.
    if (!model.isGame || !model.chain)
        return {};
    // Archives are held open for the run and released after it.
    model.chain->keepArchivesOpen(true);
    WorldCheck check = Checker(model).run();
    model.chain->keepArchivesOpen(false);
    return check;
}

const char* kindName(WorldFinding::Kind kind)
{
    switch (kind) {
        case Kind::LineCut:
            return "line-cut";
        case Kind::KeyBeforeHeader:
            return "key-before-header";
        case Kind::BracketInValue:
            return "bracket-in-value";
        case Kind::HeaderCut:
            return "header-cut";
        case Kind::HeaderAfterByteOrderMark:
            return "header-after-byte-order-mark";
        case Kind::ValueCut:
            return "value-cut";
        case Kind::MapUnreached:
            return "map-unreached";
        case Kind::LookupNameTwice:
            return "lookup-name-twice";
        case Kind::LookupNameLong:
            return "lookup-name-long";
        case Kind::MapKeyMissing:
            return "map-key-missing";
        case Kind::MapValueInvalid:
            return "map-value-invalid";
        case Kind::MapNameLong:
            return "map-name-long";
        case Kind::MapFileMissing:
            return "map-file-missing";
        case Kind::TrackMissing:
            return "track-missing";
        case Kind::AutomapLimit:
            return "automap-limit";
        case Kind::MapInNoTown:
            return "map-in-no-town";
        case Kind::LevelWithoutName:
            return "level-without-name";
        case Kind::LevelNameIsLabel:
            return "level-name-is-label";
        case Kind::AreaUnreached:
            return "area-unreached";
        case Kind::AreaCount:
            return "area-count";
        case Kind::AreaKeyMissing:
            return "area-key-missing";
        case Kind::AreaValueInvalid:
            return "area-value-invalid";
        case Kind::EntranceNamesNoMap:
            return "entrance-names-no-map";
        case Kind::EntranceAfterGap:
            return "entrance-after-gap";
        case Kind::EntrancePastLimit:
            return "entrance-past-limit";
        case Kind::WorldPosOtherwise:
            return "world-pos-otherwise";
        case Kind::AreaWithoutLabel:
            return "area-without-label";
        case Kind::MessagesMissing:
            return "messages-missing";
        case Kind::MessagesStop:
            return "messages-stop";
    }
    // A value outside the enum gives "unknown".
    return "unknown";
}
