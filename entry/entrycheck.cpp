#include "entrycheck.h"

#include "codepage.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1StringView>

#include <algorithm>
#include <initializer_list>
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

// Names the game copies into 40-byte buffers that must also hold their end.
constexpr qsizetype nameBufferBytes = 40;
// The game opens maps\<map_name>.map through a 16-byte buffer.
constexpr qsizetype longestMapFile = 11;
// The config reader reads a line of Maps.txt or City.txt in pieces of this size.
constexpr qsizetype longestLine = 255;
// The message reader fails on a field longer than this.
constexpr qsizetype longestMessageField = 1023;
// Sections "[Map %03d]" and "[Area %02d]".
constexpr qsizetype mapNumberDigits = 3;
constexpr qsizetype areaNumberDigits = 2;
constexpr int stockMaps = 150;
// The automap's tables have room for this many maps, unchecked.
constexpr int automapMaps = 160;
constexpr int stockAreas = 49;
// The world map reads area n's label from message 1500 + n; the writer's
// "15" + number is that message only for numbers of two digits.
constexpr int labelledAreas = 100;

constexpr QLatin1StringView entranceBefore("entrance_0=On,130,410,");
constexpr QLatin1StringView entranceAfter(",-1,-1,0");

// isspace in the C locale: what the config reader trims.
constexpr bool IsCSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

QLatin1StringView SpaceName(char c)
{
    if (c == ' ')
        return QLatin1StringView("space");
    if (c == '\t')
        return QLatin1StringView("tab");
    return QLatin1StringView("white space");
}

// The config reader ends a line at a ';', anywhere in it.
QByteArrayView BeforeComment(QByteArrayView value)
{
    const qsizetype comment = value.indexOf(';');
    return comment < 0 ? value : value.first(comment);
}

// What the config reader keeps of a value.
QByteArrayView ReadValue(QByteArrayView value)
{
    return BeforeComment(value).trimmed();
}

QByteArrayView ChopTrailingSpace(QByteArrayView text)
{
    while (!text.isEmpty() && IsCSpace(text.back()))
        text.chop(1);
    return text;
}

// The number a section "[Map %03d]" (width 3) or "[Area %02d]" (width 2)
// holds, for text that is exactly that form of a whole number; large
// numbers are capped, as only their place against the limits counts.
std::optional<int> SectionNumber(QByteArrayView digits, qsizetype width)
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
    int value = 0;     // what the game takes, held at the limits of an int
    bool fits = true;  // the digits fit an int
    bool whole = true; // nothing but a whole number and white space around it
};

Coordinate ReadCoordinate(QByteArrayView text)
{
    text = text.trimmed();
    qsizetype i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    const qsizetype firstDigit = i;
    constexpr qint64 beyond = qint64(std::numeric_limits<int>::max()) + 1;
    qint64 magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        magnitude = std::min(magnitude * 10 + (text[i] - '0'), beyond);
    const qint64 value = negative ? -magnitude : magnitude;
    Coordinate read;
    read.value = int(
      std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    read.fits = read.value == value;
    read.whole = i > firstDigit && i == text.size() && read.fits;
    return read;
}

bool IsTrack(QByteArrayView name)
{
    static const QList<QByteArray> tracks = [] {
        QList<QByteArray> bytes;
        for (const QString& track : Choices::music())
            bytes.append(track.toLatin1());
        return bytes;
    }();
    // The game opens sound\music\<music>.acm, and Windows ignores the case of file names.
    return std::any_of(tracks.cbegin(), tracks.cend(), [name](const QByteArray& track) {
        return name.compare(track, Qt::CaseInsensitive) == 0;
    });
}

class Checker
{
  public:
    Checker(const CityEntry& entry, int codePage)
      : entry(entry)
      , codePage(codePage)
    {
    }

    QList<EntryFinding> Run()
    {
        MapNumber();
        MapFile();
        LookupName();
        Music();
        Keyword(&CityEntry::Saved,
                QLatin1StringView("SAVED"),
                QLatin1StringView("saved="),
                { "yes", "no" },
                QLatin1StringView("yes or no"),
                QLatin1StringView("the maps do not load"));
        Keyword(&CityEntry::DeadBodies,
                QLatin1StringView("BODIES OFF"),
                QLatin1StringView("dead_bodies_age="),
                { "yes", "no" },
                QLatin1StringView("yes or no"),
                QLatin1StringView("the maps do not load"));
        AreaNumber();
        AreaName();
        WorldPosition();
        Keyword(&CityEntry::StartState,
                QLatin1StringView("VISIBLE"),
                QLatin1StringView("start_state="),
                { "on", "off" },
                QLatin1StringView("on or off"),
                QLatin1StringView("the world map does not load"));
        Keyword(&CityEntry::Size,
                QLatin1StringView("SIZE"),
                QLatin1StringView("size="),
                { "small", "medium", "large" },
                QLatin1StringView("small, medium or large"),
                QLatin1StringView("the world map does not load"));
        Label();
        return findings;
    }

  private:
    void Add(Field field, Severity severity, const QString& sentence)
    {
        findings.append({ field, severity, sentence });
    }

    // The field as the writer puts it into the files.
    QByteArray Bytes(Field field) const { return encodeInCodePage(entry.*field, codePage); }

    void MapNumber()
    {
        const Field field = &CityEntry::MapNumber;
        const QByteArray bytes = Bytes(field);
        if (bytes.isEmpty())
            return;
        // Section names are trimmed, so white space after the number is harmless.
        const std::optional<int> number = SectionNumber(ChopTrailingSpace(bytes), mapNumberDigits);
        if (!number)
            Add(field,
                Severity::Fails,
                QStringLiteral("The game looks maps up by numbers of at least three digits with no "
                               "extra leading zero (015, 150), so it never reads this map. Type "
                               "NUMBER that way."));
        else if (*number >= automapMaps)
            Add(field,
                Severity::Fails,
                QStringLiteral("The game has room for maps 000 to 159 only, and a map numbered 160 "
                               "or more makes it read and write outside that room. Use a NUMBER "
                               "from 150 to 159."));
        else if (*number < stockMaps)
            Add(field,
                Severity::Differs,
                QStringLiteral("Maps 000 to 149 are the game's own, and this map's lines overwrite "
                               "that map's. Use a NUMBER from 150 to 159 for a new map."));
    }

    void MapFile()
    {
        const Field field = &CityEntry::MapFile;
        const QByteArray bytes = Bytes(field);
        if (bytes.isEmpty())
            return;
        const QLatin1StringView box("MAP FILE");
        const bool tooLong = ReadValue(bytes).size() > longestMapFile;
        if (tooLong)
            Add(field,
                Severity::Fails,
                QStringLiteral("MAP FILE is %1 bytes, but the game opens map files by names of at "
                               "most 11 bytes, so it cuts this one and does not find the map.")
                  .arg(ReadValue(bytes).size()));
        TxtValue(field, box, bytes, QLatin1StringView("map_name="), tooLong);
    }

    // The name is read twice: as lookup_name in Maps.txt, and as the fourth
    // field of the entrance in City.txt, which the game lower-cases, splits at
    // every comma and matches against the lookup names ignoring ASCII case.
    void LookupName()
    {
        const Field field = &CityEntry::LookupName;
        const QByteArray bytes = Bytes(field);
        if (bytes.isEmpty())
            return;
        // A ';' cuts both lines at the same place, and then ends the entrance's value.
        const bool cut = bytes.contains(';');
        const QByteArrayView typed = BeforeComment(bytes);
        const QByteArrayView inMaps = typed.trimmed();
        if (inMaps.isEmpty()) {
            Add(field,
                Severity::Fails,
                QStringLiteral("The game reads NAME as empty, and an empty name matches no map, so "
                               "the entrance finds none and the game does not start."));
            return;
        }
        if (typed.contains(','))
            Add(field,
                Severity::Fails,
                QStringLiteral("The entrance splits NAME at the comma, so it finds no map and the "
                               "game does not start. Leave commas out of NAME."));
        if (!cut && IsCSpace(typed.back()))
            Add(
              field,
              Severity::Fails,
              QStringLiteral("The game trims the %1 at the end of NAME in Maps.txt but not in the "
                             "entrance, so the entrance finds no map and the game does not start.")
                .arg(SpaceName(typed.back())));
        // The entrance skips spaces before a field but keeps any other white space.
        qsizetype spaces = 0;
        while (typed[spaces] == ' ')
            ++spaces;
        if (IsCSpace(typed[spaces]))
            Add(field,
                Severity::Fails,
                QStringLiteral("The game trims the %1 at the start of NAME in Maps.txt but not in "
                               "the entrance, so the entrance finds no map and the game does not "
                               "start.")
                  .arg(SpaceName(typed[spaces])));
        else if (spaces > 0)
            Add(field,
                Severity::Differs,
                QStringLiteral("The game trims the space at the start of NAME, in Maps.txt and in "
                               "the entrance alike, so the map's name starts without it."));
        const bool tooLong = inMaps.size() >= nameBufferBytes;
        if (tooLong)
            Add(field,
                Severity::Fails,
                QStringLiteral("NAME is %1 bytes, but the game keeps it in 40 bytes that must also "
                               "hold its end, so no entrance finds the map and the game does not "
                               "start. Keep NAME under 40 bytes.")
                  .arg(inMaps.size()));
        if (cut)
            Add(field,
                Severity::Differs,
                QStringLiteral("The game reads NAME only up to the \";\", in Maps.txt and in the "
                               "entrance alike, and the entrance's level, tile and rotation "
                               "become 0."));
        Missing(field, QLatin1StringView("NAME"), bytes);
        // The entrance is the longer of the two lines.
        if (!tooLong)
            Line(field,
                 QLatin1StringView("NAME"),
                 QLatin1StringView("entrance_0="),
                 entranceBefore.size() + bytes.size() + entranceAfter.size());
    }

    void Music()
    {
        const Field field = &CityEntry::Music;
        const QByteArray bytes = Bytes(field);
        if (bytes.isEmpty())
            return;
        const QByteArrayView read = ReadValue(bytes);
        const bool tooLong = read.size() >= nameBufferBytes;
        if (tooLong)
            NameTooLong(field, QLatin1StringView("MUSIC"), read.size());
        else if (!IsTrack(read))
            Add(field,
                Severity::Differs,
                QStringLiteral("The game has no music track of this name, so the map plays no "
                               "music. Pick one from the list of MUSIC."));
        TxtValue(field, QLatin1StringView("MUSIC"), bytes, QLatin1StringView("music="), tooLong);
    }

    // A value the game accepts only as one of a few words, in any letter case,
    // looking only at the text before a first comma.
    void Keyword(Field field,
                 QLatin1StringView box,
                 QLatin1StringView key,
                 std::initializer_list<QByteArrayView> words,
                 QLatin1StringView wordsText,
                 QLatin1StringView failure)
    {
        const QByteArray bytes = Bytes(field);
        if (bytes.isEmpty())
            return;
        const QByteArrayView value = ReadValue(bytes);
        const qsizetype comma = value.indexOf(',');
        const QByteArrayView word = comma < 0 ? value : value.first(comma);
        if (std::none_of(words.begin(), words.end(), [word](QByteArrayView w) {
                return word.compare(w, Qt::CaseInsensitive) == 0;
            }))
            Add(field,
                Severity::Fails,
                QStringLiteral("The game accepts only %1 in %2, in any letter case; with anything "
                               "else %3 and the game does not start.")
                  .arg(wordsText, box, failure));
        else if (comma >= 0)
            Add(field,
                Severity::Differs,
                QStringLiteral("The game looks only at the text before the comma in %1.").arg(box));
        TxtValue(field, box, bytes, key, false);
    }

    void AreaNumber()
    {
        const Field field = &CityEntry::AreaNumber;
        const QByteArray bytes = Bytes(field);
        if (bytes.isEmpty())
            return;
        const QByteArrayView digits = ChopTrailingSpace(bytes);
        const std::optional<int> number = SectionNumber(digits, areaNumberDigits);
        if (!number)
            Add(field,
                Severity::Fails,
                QStringLiteral("The game looks areas up by numbers of at least two digits with no "
                               "extra leading zero (04, 50), so it never reads this area. Type "
                               "NUMBER that way."));
        // The section name is trimmed, but a message number allows no white space.
        else if (digits.size() < bytes.size())
            Add(field,
                Severity::Fails,
                QStringLiteral("The %1 at the end of NUMBER ends up in the label's message number "
                               "in Map.msg, where the game stops reading the file: this label and "
                               "every one after it are lost.")
                  .arg(SpaceName(bytes.back())));
        else if (*number >= labelledAreas)
            Add(
              field,
              Severity::Fails,
              QStringLiteral("The world map reads an area's label from message 1500 + NUMBER, but "
                             "the label is written as message 15 followed by NUMBER, which is "
                             "the same only below 100: this area shows no label. Use a NUMBER "
                             "below 100."));
        else if (*number < stockAreas)
            Add(field,
                Severity::Differs,
                QStringLiteral("Areas 00 to 48 are the game's own, and this area's lines overwrite "
                               "that area's. Use a NUMBER of 49 or more for a new area."));
    }

    void AreaName()
    {
        const Field field = &CityEntry::AreaName;
        const QByteArray bytes = Bytes(field);
        if (bytes.isEmpty())
            return;
        const qsizetype read = ReadValue(bytes).size();
        const bool tooLong = read >= nameBufferBytes;
        if (tooLong)
            NameTooLong(field, QLatin1StringView("NAME"), read);
        TxtValue(field, QLatin1StringView("NAME"), bytes, QLatin1StringView("area_name="), tooLong);
    }

    // world_pos=X,Y: the game splits the value at its first comma and reads
    // each half as a whole number; it never fails, the marker lands elsewhere.
    void WorldPosition()
    {
        const QByteArray x = Bytes(&CityEntry::WorldX);
        const QByteArray y = Bytes(&CityEntry::WorldY);
        const QByteArray written = x + ',' + y;
        const QByteArrayView value = ReadValue(written);
        const qsizetype comma = value.indexOf(',');
        const Coordinate readX = ReadCoordinate(comma < 0 ? value : value.first(comma));
        const Coordinate readY =
          ReadCoordinate(comma < 0 ? QByteArrayView() : value.sliced(comma + 1));

        if (!x.isEmpty() && !ReadCoordinate(x).whole) {
            // A ';' or a comma in X also decides what is read as Y.
            const auto end =
              std::find_if(x.cbegin(), x.cend(), [](char c) { return c == ';' || c == ','; });
            if (end != x.cend())
                Add(&CityEntry::WorldX,
                    Severity::Differs,
                    QStringLiteral("The game ends WORLDMAP X at the \"%1\": it reads X as %2 and Y "
                                   "as %3. Type X as a whole number.")
                      .arg(QLatin1Char(*end))
                      .arg(readX.value)
                      .arg(readY.value));
            else
                NotWhole(&CityEntry::WorldX, QLatin1StringView("WORLDMAP X"), readX);
        }
        if (!y.isEmpty() && !ReadCoordinate(y).whole)
            NotWhole(&CityEntry::WorldY, QLatin1StringView("WORLDMAP Y"), readY);

        const QLatin1StringView key("world_pos=");
        const qsizetype lineBytes = key.size() + written.size();
        if (x.size() >= y.size())
            Line(&CityEntry::WorldX, QLatin1StringView("WORLDMAP X"), key, lineBytes);
        if (y.size() >= x.size())
            Line(&CityEntry::WorldY, QLatin1StringView("WORLDMAP Y"), key, lineBytes);
    }

    // Map.msg: {15<AreaNumber>}{}{<Label>}, where nothing can be escaped.
    void Label()
    {
        const Field field = &CityEntry::Label;
        const QByteArray bytes = Bytes(field);
        if (bytes.isEmpty())
            return;
        if (bytes.contains('}'))
            Add(field,
                Severity::Fails,
                QStringLiteral("The game ends the label at the \"}\" and stops reading Map.msg "
                               "there: this label and every one after it are lost. Leave \"}\" out "
                               "of LABEL."));
        if (bytes.size() > longestMessageField)
            Add(field,
                Severity::Fails,
                QStringLiteral("LABEL is %1 bytes, and the game stops reading Map.msg at a text of "
                               "1,024 bytes or more: this label and every one after it are lost. "
                               "Keep LABEL under 40 bytes.")
                  .arg(bytes.size()));
        else if (bytes.size() >= nameBufferBytes)
            Add(field,
                Severity::Differs,
                QStringLiteral("LABEL is %1 bytes, but the world map keeps labels in 40 bytes, so "
                               "it cuts or garbles this one. Keep LABEL under 40 bytes.")
                  .arg(bytes.size()));
        Missing(field, QLatin1StringView("LABEL"), bytes);
    }

    void NameTooLong(Field field, QLatin1StringView box, qsizetype bytes)
    {
        Add(field,
            Severity::Fails,
            QStringLiteral("%1 is %2 bytes, but the game keeps it in 40 bytes that must also hold "
                           "its end, so it reads on past the name. Keep %1 under 40 bytes.")
              .arg(box)
              .arg(bytes));
    }

    void NotWhole(Field field, QLatin1StringView box, const Coordinate& read)
    {
        if (!read.fits)
            Add(field,
                Severity::Differs,
                QStringLiteral("%1 is too large a number for the game to read.").arg(box));
        else
            Add(field,
                Severity::Differs,
                QStringLiteral("%1 is not a whole number: the game reads it as %2.")
                  .arg(box)
                  .arg(read.value));
    }

    // What every value of Maps.txt and City.txt shares, after the field's own
    // rules; `tooLong` when those already found the value too long.
    void TxtValue(Field field,
                  QLatin1StringView box,
                  const QByteArray& bytes,
                  QLatin1StringView key,
                  bool tooLong)
    {
        if (bytes.contains(';'))
            Add(field,
                Severity::Differs,
                QStringLiteral("The game reads %1 only up to the \";\" and drops the rest.")
                  .arg(box));
        const QByteArrayView typed = BeforeComment(bytes);
        const bool atStart = !typed.isEmpty() && IsCSpace(typed.front());
        const bool atEnd = !typed.isEmpty() && IsCSpace(typed.back());
        if (atStart && atEnd)
            Add(field,
                Severity::Differs,
                QStringLiteral("The game trims the white space at both ends of %1.").arg(box));
        else if (atStart || atEnd)
            Add(field,
                Severity::Differs,
                QStringLiteral("The game trims the %1 at the %2 of %3.")
                  .arg(SpaceName(atStart ? typed.front() : typed.back()),
                       atStart ? QLatin1StringView("start") : QLatin1StringView("end"),
                       box));
        Missing(field, box, bytes);
        if (!tooLong)
            Line(field, box, key, key.size() + bytes.size());
    }

    // The code page writes a character it lacks as one '?'.
    void Missing(Field field, QLatin1StringView box, const QByteArray& bytes)
    {
        if (bytes.count('?') > (entry.*field).count(u'?'))
            Add(field,
                Severity::Differs,
                QStringLiteral("Some characters of %1 are not in code page %2, the one the files "
                               "are written in, so they are written as \"?\".")
                  .arg(box)
                  .arg(codePage));
    }

    void Line(Field field, QLatin1StringView box, QLatin1StringView key, qsizetype lineBytes)
    {
        if (lineBytes > longestLine)
            Add(field,
                Severity::Fails,
                QStringLiteral("The %1 line is %2 bytes, but the game reads at most 255 bytes of a "
                               "line: it cuts the value there and reads the rest as a line of its "
                               "own, which breaks the entry. Shorten %3.")
                  .arg(key)
                  .arg(lineBytes)
                  .arg(box));
    }

    const CityEntry& entry;
    const int codePage;
    QList<EntryFinding> findings;
};

} // namespace

QList<EntryFinding> CheckCityEntry(const CityEntry& entry, int codePage)
{
    return Checker(entry, codePage).Run();
}
