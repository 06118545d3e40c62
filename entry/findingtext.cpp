/*
 * Turns one EntryFinding into the text a modder reads. findingText() takes what(), which picks by
 * finding.kind the sentences on what the game does with the value, and joins it to either advice()
 * or, when finding.suggestion is not empty, to suggestionText(). Each variant is picked from
 * finding.values (engines, unmodded, blank, edge, counts) and fetched whole through
 * QCoreApplication::translate in the "Finding" context, and only then filled with arg(). The box a
 * sentence is about comes from boxName(), which reads the EntryField row for finding.field. The
 * helpers at the top build the padded map and area labels and the list of entrances.
 */
#include "findingtext.h"

#include "configfile.h"
#include "enginebuild.h"
#include "entryfields.h"
#include "worldmap/tilelayout.h"

#include <QCoreApplication>

// Every sentence is written whole, each variant of it on its own (this game
// or an unmodded one, the engines, the white space, the edge), so that a
// translator sees what the modder reads. The finding's values and the
// engine's limits come in as arguments, and so does the box the sentence is
// about: by its caption as drawn on the skin, never translated, or by the
// name screen readers give it. A finding's text is what the game does, then
// one sentence of what to type instead.

namespace {

using Kind = EntryFinding::Kind;
using Engines = EntryFinding::Engines;
using Blank = EntryFinding::Blank;
using Edge = EntryFinding::Edge;
using Place = EntryFinding::Place;

// Gives the decimal text of a whole number, with a leading minus for negatives. Taking qint64 lets
// byte counts, limits and coordinates from the finding's numbers pass without narrowing.
QString number(qint64 n)
{
    return QString::number(n);
}

// Zero-pads n on the left to at least `digits` characters and never cuts it: padded(15, 3) gives
// "015", padded(7, 2) gives "07", and padded(1234, 3) stays "1234". Maps use three digits and
// areas two, the widths the header sentences below say the game reads.
QString padded(int n, int digits)
{
    return QStringLiteral("%1").arg(n, digits, 10, QLatin1Char('0'));
}

// "Map 015", and with the game's name for it, "Map 015 ("Vault City Courtyard")".
QString mapNumbered(const Place& map)
{
    // Map numbers are padded to three digits, so map 15 reads "Map 015". Only the word around the
    // number goes through translation.
    return QCoreApplication::translate("Finding", "Map %1").arg(padded(map.number, 3));
}
QString mapCalled(const Place& map)
{
    // With no known name it falls back to the bare numbered form, so a sentence never shows a pair
    // of empty quotes.
    if (map.name.isEmpty())
        return mapNumbered(map);
    return QCoreApplication::translate("Finding", "Map %1 (\"%2\")")
      .arg(padded(map.number, 3), map.name);
}
QString areaNumbered(const Place& area)
{
    // Area numbers are padded to two digits, so area 5 reads "Area 05".
    return QCoreApplication::translate("Finding", "Area %1").arg(padded(area.number, 2));
}
QString areaCalled(const Place& area)
{
    // Same fallback as mapCalled(): an empty name gives just the numbered form.
    if (area.name.isEmpty())
        return areaNumbered(area);
    return QCoreApplication::translate("Finding", "Area %1 (\"%2\")")
      .arg(padded(area.number, 2), area.name);
}

// "entrance_2 of Area 05 ("Vault City"), entrance_1 of Area 06 and entrance_0 of Area 07".
QString entrancesCalled(const QList<EntryFinding::Entrance>& entrances)
{
    // Grows the list one entrance at a time. The first item stands alone, each middle item is
    // joined with the "%1, %2" pattern, and the last with "%1 and %2". For entrances A, B, C:
    // after i = 0 the list is "A", after i = 1 (since 2 < 3) it is "A, B", and after i = 2 it is
    // "A, B and C". Two entrances give "A and B", one gives "A", and an empty list gives an empty
    // string.
    QString list;
    for (qsizetype i = 0; i < entrances.size(); ++i) {
        // Each item names the entrance's index and its area, with the area's name where it is
        // known, through areaCalled().
        const QString one = QCoreApplication::translate("Finding", "entrance_%1 of %2")
                              .arg(number(entrances[i].index), areaCalled(entrances[i].area));
        // The two joining patterns carry their own disambiguation, so a translator can choose the
        // separators the language needs.
        if (i == 0)
            list = one;
        else if (i + 1 < entrances.size())
            list = QCoreApplication::translate("Finding", "%1, %2", "a list of entrances")
                     .arg(list, one);
        else
            list =
              QCoreApplication::translate("Finding", "%1 and %2", "the last of a list of entrances")
                .arg(list, one);
    }
    return list;
}

QString boxName(const EntryFinding& finding, Naming naming)
{
    // Looks the row up by member pointer. entryField() aborts the program when finding.field has
    // no row, so every finding must name a member that the field table lists.
    const EntryField& field = entryField(finding.field);
    // A caption is used as drawn on the skin, such as "MAP FILE", read as Latin-1 and never
    // translated, so a sentence shows exactly the text beside the box.
    if (naming == Naming::Caption)
        return QLatin1StringView(field.caption);
    // Within a sentence; a sentence that starts with it is capitalised
    // after.
    QString name = spokenName(field);
    // Lowering only the first character turns "Map lookup name" into "map lookup name", and the
    // rest keeps its case. The isEmpty check guards the index against an empty translation.
    if (!name.isEmpty())
        name[0] = name[0].toLower();
    return name;
}

QString capitalised(QString sentence)
{
    // Upper-cases only the first character, on the copy taken by value, and an empty string comes
    // back empty. findingText() applies it to both halves because either may begin with a lowered
    // spoken name.
    if (!sentence.isEmpty())
        sentence[0] = sentence[0].toUpper();
    return sentence;
}

// The section header line, split in pieces by the config reader.
QString headerLineSplit(const EntryFinding& f)
{
    // numbers[0] is the header line's length in bytes and texts[0] is the piece the reader splits
    // off. QList::value gives 0 and an empty string where the finding carries none, so an absent
    // value shows as 0 or "" instead of failing.
    const qint64 bytes = f.values.numbers.value(0);
    const QString piece = f.values.texts.value(0);
    // For LineSplitKey the split-off piece sets a key, and the sentence is the same for every
    // engine, so the engine switch below is skipped.
    if (f.kind == Kind::LineSplitKey)
        return QCoreApplication::translate(
                 "Finding",
                 "The section header line is %n bytes, and the game reads a line in pieces of "
                 "%2 bytes: it reads \"%1\" as a line of its own, which sets a key.",
                 nullptr,
                 int(bytes))
          .arg(piece, number(ConfigFile::pieceBytes));
    // Each engine set has its own whole sentence, so a translator sees the full text instead of a
    // spliced engine name. Engines::Every breaks out to the sentence after the switch, which names
    // no engine.
    switch (f.values.engines) {
        case Engines::Every:
            break;
        case Engines::Stock:
            // translate() uses int(bytes) to pick the plural form for %n. arg() then fills %1 with
            // the piece and %2 with ConfigFile::pieceBytes in one pass, so a "%" inside the piece
            // is never read as a further placeholder.
            return QCoreApplication::translate(
                     "Finding",
                     "The section header line is %n bytes, and the game reads a line in pieces "
                     "of %2 bytes: it reads \"%1\" as a line of its own, a section header on "
                     "the stock engine, and the entry loses every key after it.",
                     nullptr,
                     int(bytes))
              .arg(piece, number(ConfigFile::pieceBytes));
        case Engines::Sfall:
            return QCoreApplication::translate(
                     "Finding",
                     "The section header line is %n bytes, and the game reads a line in pieces "
                     "of %2 bytes: it reads \"%1\" as a line of its own, a section header on "
                     "the sfall engine, and the entry loses every key after it.",
                     nullptr,
                     int(bytes))
              .arg(piece, number(ConfigFile::pieceBytes));
        case Engines::CommunityEdition:
            return QCoreApplication::translate(
                     "Finding",
                     "The section header line is %n bytes, and the game reads a line in pieces "
                     "of %2 bytes: it reads \"%1\" as a line of its own, a section header on "
                     "the CE engine, and the entry loses every key after it.",
                     nullptr,
                     int(bytes))
              .arg(piece, number(ConfigFile::pieceBytes));
        case Engines::StockAndSfall:
            return QCoreApplication::translate(
                     "Finding",
                     "The section header line is %n bytes, and the game reads a line in pieces "
                     "of %2 bytes: it reads \"%1\" as a line of its own, a section header on "
                     "the stock and sfall engines, and the entry loses every key after it.",
                     nullptr,
                     int(bytes))
              .arg(piece, number(ConfigFile::pieceBytes));
        case Engines::StockAndCommunityEdition:
            return QCoreApplication::translate(
                     "Finding",
                     "The section header line is %n bytes, and the game reads a line in pieces "
                     "of %2 bytes: it reads \"%1\" as a line of its own, a section header on "
                     "the stock and CE engines, and the entry loses every key after it.",
                     nullptr,
                     int(bytes))
              .arg(piece, number(ConfigFile::pieceBytes));
    }
    // Reached for Engines::Every, and also for any engines value the switch has no case for.
    return QCoreApplication::translate(
             "Finding",
             "The section header line is %n bytes, and the game reads a line in pieces of %2 "
             "bytes: it reads \"%1\" as a line of its own, a section header, and the entry loses "
             "every key after it.",
             nullptr,
             int(bytes))
      .arg(piece, number(ConfigFile::pieceBytes));
}

// A line of a key (%1), split in pieces by the config reader.
QString keyLineSplit(const EntryFinding& f)
{
    // Takes the same inputs as headerLineSplit() plus values.key, the key whose line is split.
    // Here numbers[0] is that key line's length in bytes.
    const qint64 bytes = f.values.numbers.value(0);
    const QString piece = f.values.texts.value(0);
    const QString& key = f.values.key;
    // Placeholders follow argument order, not text order. arg(key, piece, pieceBytes) fills %1, %2
    // and %3, so %3 (the piece size) appears in the text before %2 (the piece).
    if (f.kind == Kind::LineSplitKey)
        return QCoreApplication::translate(
                 "Finding",
                 "The %1 line is %n bytes, and the game reads a line in pieces of %3 bytes: it "
                 "reads \"%2\" as a line of its own, which sets a key.",
                 nullptr,
                 int(bytes))
          .arg(key, piece, number(ConfigFile::pieceBytes));
    // The engine variants mirror headerLineSplit() one for one. They differ only in naming the
    // key's line instead of the section header line.
    switch (f.values.engines) {
        case Engines::Every:
            break;
        case Engines::Stock:
            return QCoreApplication::translate(
                     "Finding",
                     "The %1 line is %n bytes, and the game reads a line in pieces of %3 bytes: "
                     "it reads \"%2\" as a line of its own, a section header on the stock "
                     "engine, and the entry loses every key after it.",
                     nullptr,
                     int(bytes))
              .arg(key, piece, number(ConfigFile::pieceBytes));
        case Engines::Sfall:
            return QCoreApplication::translate(
                     "Finding",
                     "The %1 line is %n bytes, and the game reads a line in pieces of %3 bytes: "
                     "it reads \"%2\" as a line of its own, a section header on the sfall "
                     "engine, and the entry loses every key after it.",
                     nullptr,
                     int(bytes))
              .arg(key, piece, number(ConfigFile::pieceBytes));
        case Engines::CommunityEdition:
            return QCoreApplication::translate(
                     "Finding",
                     "The %1 line is %n bytes, and the game reads a line in pieces of %3 bytes: "
                     "it reads \"%2\" as a line of its own, a section header on the CE engine, "
                     "and the entry loses every key after it.",
                     nullptr,
                     int(bytes))
              .arg(key, piece, number(ConfigFile::pieceBytes));
        case Engines::StockAndSfall:
            return QCoreApplication::translate(
                     "Finding",
                     "The %1 line is %n bytes, and the game reads a line in pieces of %3 bytes: "
                     "it reads \"%2\" as a line of its own, a section header on the stock and "
                     "sfall engines, and the entry loses every key after it.",
                     nullptr,
                     int(bytes))
              .arg(key, piece, number(ConfigFile::pieceBytes));
        case Engines::StockAndCommunityEdition:
            return QCoreApplication::translate(
                     "Finding",
                     "The %1 line is %n bytes, and the game reads a line in pieces of %3 bytes: "
                     "it reads \"%2\" as a line of its own, a section header on the stock and CE "
                     "engines, and the entry loses every key after it.",
                     nullptr,
                     int(bytes))
              .arg(key, piece, number(ConfigFile::pieceBytes));
    }
    // Fallback for Engines::Every and for any engines value without a case.
    return QCoreApplication::translate(
             "Finding",
             "The %1 line is %n bytes, and the game reads a line in pieces of %3 bytes: it "
             "reads \"%2\" as a line of its own, a section header, and the entry loses every key "
             "after it.",
             nullptr,
             int(bytes))
      .arg(key, piece, number(ConfigFile::pieceBytes));
}

// %1 is the key of the line.
QString sectionInValue(const EntryFinding& f)
{
    // Only the key and the engines value are read. The engines value picks which engines the
    // sentence says take the bracketed line for a header.
    const QString& key = f.values.key;
    switch (f.values.engines) {
        case Engines::Every:
            break;
        case Engines::Stock:
            return QCoreApplication::translate(
                     "Finding",
                     "On the stock engine a line holding \"[\" and then \"]\" is a section "
                     "header, so the game takes the %1 line for one: the entry loses this key "
                     "and every key after it.")
              .arg(key);
        case Engines::Sfall:
            return QCoreApplication::translate(
                     "Finding",
                     "On the sfall engine a line holding \"[\" and then \"]\" is a section "
                     "header, so the game takes the %1 line for one: the entry loses this key "
                     "and every key after it.")
              .arg(key);
        case Engines::CommunityEdition:
            return QCoreApplication::translate(
                     "Finding",
                     "On the CE engine a line holding \"[\" and then \"]\" is a section header, "
                     "so the game takes the %1 line for one: the entry loses this key and every "
                     "key after it.")
              .arg(key);
        case Engines::StockAndSfall:
            return QCoreApplication::translate(
                     "Finding",
                     "On the stock and sfall engines a line holding \"[\" and then \"]\" is a "
                     "section header, so the game takes the %1 line for one: the entry loses "
                     "this key and every key after it.")
              .arg(key);
        case Engines::StockAndCommunityEdition:
            return QCoreApplication::translate(
                     "Finding",
                     "On the stock and CE engines a line holding \"[\" and then \"]\" is a "
                     "section header, so the game takes the %1 line for one: the entry loses "
                     "this key and every key after it.")
              .arg(key);
    }
    // The Every wording, which says every engine reads the line so. It is also the fallback for an
    // engines value without a case.
    return QCoreApplication::translate(
             "Finding",
             "On every engine a line holding \"[\" and then \"]\" is a section header, so the "
             "game takes the %1 line for one: the entry loses this key and every key after it.")
      .arg(key);
}

// %1 is the box.
QString trimmed(Kind kind, Blank blank, const QString& box)
{
    // Only Kind::BlankAtStart picks the start wording. Every other kind, BlankAtEnd included, gets
    // the end wording.
    const bool start = kind == Kind::BlankAtStart;
    // Space and Tab name the one character that was found. Blank::Other, and any value without a
    // case, breaks out to the general "white space" wording after the switch.
    switch (blank) {
        case Blank::Space:
            return (start ? QCoreApplication::translate(
                              "Finding", "The game trims the space at the start of %1.")
                          : QCoreApplication::translate(
                              "Finding", "The game trims the space at the end of %1."))
              .arg(box);
        case Blank::Tab:
            return (start ? QCoreApplication::translate(
                              "Finding", "The game trims the tab at the start of %1.")
                          : QCoreApplication::translate("Finding",
                                                        "The game trims the tab at the end of %1."))
              .arg(box);
        case Blank::Other:
            break;
    }
    return (start ? QCoreApplication::translate(
                      "Finding", "The game trims the white space at the start of %1.")
                  : QCoreApplication::translate("Finding",
                                                "The game trims the white space at the end of %1."))
      .arg(box);
}

// %1 is the box.
QString trimmedInMapsOnly(Kind kind, Blank blank, const QString& box)
{
    // As in trimmed(), only LookupNameBlankAtStart gives the start wording and every other kind
    // gives the end wording. These variants also tell that Maps.txt and the entrance then read the
    // name differently.
    const bool start = kind == Kind::LookupNameBlankAtStart;
    // The same three-way split by blank as trimmed(), with Blank::Other and unlisted values
    // falling through to "white space" after the switch.
    switch (blank) {
        case Blank::Space:
            return (start ? QCoreApplication::translate(
                              "Finding",
                              "The game trims the space at the start of %1 in Maps.txt but not "
                              "in the entrance, so the entrance finds no map and the game does "
                              "not start.")
                          : QCoreApplication::translate(
                              "Finding",
                              "The game trims the space at the end of %1 in Maps.txt but not in "
                              "the entrance, so the entrance finds no map and the game does not "
                              "start."))
              .arg(box);
        case Blank::Tab:
            return (start ? QCoreApplication::translate(
                              "Finding",
                              "The game trims the tab at the start of %1 in Maps.txt but not in "
                              "the entrance, so the entrance finds no map and the game does not "
                              "start.")
                          : QCoreApplication::translate(
                              "Finding",
                              "The game trims the tab at the end of %1 in Maps.txt but not in "
                              "the entrance, so the entrance finds no map and the game does not "
                              "start."))
              .arg(box);
        case Blank::Other:
            break;
    }
    return (start ? QCoreApplication::translate(
                      "Finding",
                      "The game trims the white space at the start of %1 in Maps.txt but not in "
                      "the entrance, so the entrance finds no map and the game does not start.")
                  : QCoreApplication::translate(
                      "Finding",
                      "The game trims the white space at the end of %1 in Maps.txt but not in "
                      "the entrance, so the entrance finds no map and the game does not start."))
      .arg(box);
}

QString leaveBlankOut(Blank blank)
{
    // The advice half for blank findings. It uses the same split as trimmed(), so the advice and
    // the description name the same character.
    switch (blank) {
        case Blank::Space:
            return QCoreApplication::translate("Finding", "Leave the space out.");
        case Blank::Tab:
            return QCoreApplication::translate("Finding", "Leave the tab out.");
        case Blank::Other:
            break;
    }
    return QCoreApplication::translate("Finding", "Leave the white space out.");
}

// A keyword box: SAVED and BODIES OFF take yes or no, VISIBLE on or off, SIZE
// small, medium or large. %1 is the box, %2 the word read.
QString keyword(const EntryFinding& f, const QString& box)
{
    // KeywordEmpty picks the empty wording. For KeywordUnknown the word as read comes from
    // texts[0], which is empty when the finding carries none.
    const bool empty = f.kind == Kind::KeywordEmpty;
    const QString word = f.values.texts.value(0);
    // The field decides the accepted words: StartState takes on or off, Size takes small, medium
    // or large, and any other field, such as Saved or DeadBodies, takes yes or no.
    if (f.field == &CityEntry::StartState)
        return empty ? QCoreApplication::translate(
                         "Finding",
                         "The game accepts only on or off in %1, in any letter case, and with %1 "
                         "empty the world map does not load: the game does not start.")
                         .arg(box)
                     : QCoreApplication::translate(
                         "Finding",
                         "The game accepts only on or off in %1, in any letter case, and with "
                         "\"%2\" the world map does not load: the game does not start.")
                         .arg(box, word);
    if (f.field == &CityEntry::Size)
        return empty ? QCoreApplication::translate(
                         "Finding",
                         "The game accepts only small, medium or large in %1, in any letter "
                         "case, and with %1 empty the world map does not load: the game does not "
                         "start.")
                         .arg(box)
                     : QCoreApplication::translate(
                         "Finding",
                         "The game accepts only small, medium or large in %1, in any letter "
                         "case, and with \"%2\" the world map does not load: the game does not "
                         "start.")
                         .arg(box, word);
    // In the empty wordings %1 appears twice, and arg(box) fills every occurrence of the lowest
    // placeholder, so both show the box name. The yes/no wording ends with the map not loading,
    // while the two above end with the world map not loading.
    return empty ? QCoreApplication::translate(
                     "Finding",
                     "The game accepts only yes or no in %1, in any letter case, and with %1 "
                     "empty the map does not load: the game does not start.")
                     .arg(box)
                 : QCoreApplication::translate(
                     "Finding",
                     "The game accepts only yes or no in %1, in any letter case, and with \"%2\" "
                     "the map does not load: the game does not start.")
                     .arg(box, word);
}

QString pickKeyword(const EntryFinding& f)
{
    // Splits the fields exactly as keyword() does, so the advice names the same words the
    // description lists.
    if (f.field == &CityEntry::StartState)
        return QCoreApplication::translate("Finding", "Pick on or off from the list.");
    if (f.field == &CityEntry::Size)
        return QCoreApplication::translate("Finding", "Pick small, medium or large from the list.");
    return QCoreApplication::translate("Finding", "Pick yes or no from the list.");
}

// The town off the world map. %1 is the box, %2 the value, %3 and %4 the
// map's width and height, %5 what the game makes of the town's tile, where
// it is known: one of the clauses tileClause() gives, or nothing.
QString offMap(const EntryFinding& f, const QString& box, const QString& tile)
{
    // numbers[0] is the typed value, and [1] and [2] are the world map's width and height in
    // pixels. advice() reads [3] as the box's upper bound, and tileClause() reads [4] to [6], so
    // one list feeds all three.
    const QList<qint64>& n = f.values.numbers;
    const QString value = number(n.value(0));
    const QString width = number(n.value(1));
    const QString height = number(n.value(2));
    // Picks "an unmodded game's world map" or "this game's world map", telling the modder whose
    // map size the sentence states.
    const bool unmodded = f.values.unmodded;
    QString sentence;
    // The edge picks one of four whole sentences, each with two variants. An edge value without a
    // case leaves the sentence empty.
    switch (f.values.edge) {
        case Edge::Left:
            sentence = unmodded
                         ? QCoreApplication::translate(
                             "Finding",
                             "%1 %2 is off the map, past its left edge: an unmodded game's world "
                             "map is %3 x %4 pixels, and the game, which never checks world_pos, "
                             "places the town where the player can never scroll or walk to it, "
                             "so the town cannot be reached%5.")
                         : QCoreApplication::translate(
                             "Finding",
                             "%1 %2 is off the map, past its left edge: this game's world map is "
                             "%3 x %4 pixels, and the game, which never checks world_pos, places "
                             "the town where the player can never scroll or walk to it, so the "
                             "town cannot be reached%5.");
            break;
        case Edge::Right:
            sentence = unmodded
                         ? QCoreApplication::translate(
                             "Finding",
                             "%1 %2 is off the map, past its right edge: an unmodded game's "
                             "world map is %3 x %4 pixels, and the game, which never checks "
                             "world_pos, places the town where the player can never scroll or "
                             "walk to it, so the town cannot be reached%5.")
                         : QCoreApplication::translate(
                             "Finding",
                             "%1 %2 is off the map, past its right edge: this game's world map "
                             "is %3 x %4 pixels, and the game, which never checks world_pos, "
                             "places the town where the player can never scroll or walk to it, "
                             "so the town cannot be reached%5.");
            break;
        case Edge::Top:
            sentence = unmodded
                         ? QCoreApplication::translate(
                             "Finding",
                             "%1 %2 is off the map, past its top edge: an unmodded game's world "
                             "map is %3 x %4 pixels, and the game, which never checks world_pos, "
                             "places the town where the player can never scroll or walk to it, "
                             "so the town cannot be reached%5.")
                         : QCoreApplication::translate(
                             "Finding",
                             "%1 %2 is off the map, past its top edge: this game's world map is "
                             "%3 x %4 pixels, and the game, which never checks world_pos, places "
                             "the town where the player can never scroll or walk to it, so the "
                             "town cannot be reached%5.");
            break;
        case Edge::Bottom:
            sentence = unmodded
                         ? QCoreApplication::translate(
                             "Finding",
                             "%1 %2 is off the map, past its bottom edge: an unmodded game's "
                             "world map is %3 x %4 pixels, and the game, which never checks "
                             "world_pos, places the town where the player can never scroll or "
                             "walk to it, so the town cannot be reached%5.")
                         : QCoreApplication::translate(
                             "Finding",
                             "%1 %2 is off the map, past its bottom edge: this game's world map "
                             "is %3 x %4 pixels, and the game, which never checks world_pos, "
                             "places the town where the player can never scroll or walk to it, "
                             "so the town cannot be reached%5.");
            break;
    }
    // One multi-argument arg() fills %1 to %5 in a single pass, so text inside the box name or the
    // tile clause is never taken for a further placeholder. %5 sits just before the closing
    // period, so an empty tile clause ends the sentence at "reached.".
    return sentence.arg(box, value, width, height, tile);
}

// The end of the sentence offMap() makes, saying which tile the game takes
// for the town's: %1 the map's columns, %2 the tile, %3 the map's tiles.
QString tileClause(const EntryFinding& f)
{
    // numbers[4] is the map's column count and numbers[5] is the tile index the game computes.
    // tileWidth and tileHeight come from the tile layout header.
    const QList<qint64>& n = f.values.numbers;
    const QString columns = number(n.value(4));
    const QString tile = number(n.value(5));
    // Each clause begins with a comma so that it continues offMap()'s sentence. Plain OffMap and
    // every other kind take the default and get an empty clause.
    switch (f.kind) {
        case Kind::OffMapBeforeFirstTile:
            // The formula is written out with "%" and the multiplication sign. A "%" followed by a
            // space is no placeholder, so only %1 to %4 are filled, with the columns, the tile,
            // tileWidth and tileHeight in that order.
            return QCoreApplication::translate(
                     "Finding",
                     ", and it takes the town's map tile to be X / %3 % %1 + Y / %4 \u00D7 %1 = "
                     "%2, before the first tile, so it reads memory that holds no map tile",
                     "the end of the sentence about a town off the map")
              .arg(columns, tile, number(tileWidth), number(tileHeight));
        case Kind::OffMapPastLastTile:
            // This kind also reads numbers[6], the map's tile count, as %3, which moves tileWidth
            // and tileHeight to %4 and %5.
            return QCoreApplication::translate(
                     "Finding",
                     ", and it takes the town's map tile to be X / %4 % %1 + Y / %5 \u00D7 %1 = "
                     "%2, past the %3 tiles of the map, so it reads memory that holds no map "
                     "tile",
                     "the end of the sentence about a town off the map")
              .arg(columns, tile, number(n.value(6)), number(tileWidth), number(tileHeight));
        case Kind::OffMapOtherTile:
            return QCoreApplication::translate(
                     "Finding",
                     ", and it takes the town's map tile to be X / %3 % %1 + Y / %4 \u00D7 %1 = "
                     "%2, a tile elsewhere on the map",
                     "the end of the sentence about a town off the map")
              .arg(columns, tile, number(tileWidth), number(tileHeight));
        default:
            return {};
    }
}

// What the game does: one or more whole sentences.
QString what(const EntryFinding& f, Naming naming)
{
    // Computed once for all kinds: the box name, plus the first text, number and place of the
    // finding's values, which most cases use. Entries the finding lacks read as an empty string, 0
    // and a default Place through QList::value.
    const QString box = boxName(f, naming);
    const EntryFinding::Values& v = f.values;
    const bool unmodded = v.unmodded;
    const QString text = v.texts.value(0);
    // count narrows numbers[0] to int because translate() takes the %n count as an int.
    const int count = int(v.numbers.value(0));
    const Place place = v.places.value(0);
    // Every case returns. The empty string after the switch is reached only for a kind without a
    // case.
    switch (f.kind) {
        case Kind::SectionInValue:
            return sectionInValue(f);
        case Kind::UnencodableText:
            // v.codePage is the number of the code page the files are written in, and characters
            // outside it are written as "?".
            return QCoreApplication::translate(
                     "Finding",
                     "Some characters of %1 are not in code page %2, the one the files are "
                     "written in, so they are written as \"?\".")
              .arg(box, number(v.codePage));
        case Kind::LineSplitSection:
        case Kind::LineSplitKey:
            // An empty key means the split line is the section header, which has no key to name.
            return v.key.isEmpty() ? headerLineSplit(f) : keyLineSplit(f);
        case Kind::LineCut: {
            // lupdate 6.4 does not finish on a count that is a call with a number in it
            const int kept = int(v.numbers.value(1));
            // numbers[0] is the full line length, shown as %2, and the bytes kept take the %n
            // plural. arg(key, length, box, pieceBytes) fills %1 to %4 in that order.
            return QCoreApplication::translate(
                     "Finding",
                     "The %1 line is %2 bytes, and the game reads only its first %4 and drops "
                     "the rest, which is neither a key nor a section: it cuts %3 to %n bytes.",
                     nullptr,
                     kept)
              .arg(v.key, number(v.numbers.value(0)), box, number(ConfigFile::pieceBytes));
        }
        case Kind::ValueCommented:
            // text is what the game keeps of the value before the ";".
            return QCoreApplication::translate(
                     "Finding",
                     "The game reads %1 only up to the \";\" and drops the rest: it reads \"%2\".")
              .arg(box, text);
        case Kind::BlankAtBothEnds:
            return QCoreApplication::translate("Finding",
                                               "The game trims the white space at both ends of %1.")
              .arg(box);
        case Kind::BlankAtStart:
        case Kind::BlankAtEnd:
            return trimmed(f.kind, v.blank, box);

        case Kind::MapNumberEmpty:
            // An empty map number makes the header "[Map ]", which the sentence quotes.
            return QCoreApplication::translate(
                     "Finding",
                     "The game reads no map from the section \"[Map ]\" that an empty %1 makes, "
                     "so the entry's entrance finds no map and the game does not start.")
              .arg(box);
        case Kind::MapHeaderCommented:
            // text is the number as typed, put back into the header the sentence quotes. The box
            // is not named in this one.
            return QCoreApplication::translate(
                     "Finding",
                     "The game reads \"[Map %1]\" only up to the \";\", which leaves no section "
                     "header: this map's keys fall into the map before it and replace its keys, "
                     "and the entrances that name that map find none, so the game does not "
                     "start.")
              .arg(text);
        case Kind::MapHeaderUnclosed:
            // count is the header line's length in bytes for the %n plural. The only placeholder
            // arg() fills is the piece size.
            return QCoreApplication::translate(
                     "Finding",
                     "The section header line is %n bytes, and the game reads a line in pieces "
                     "of %1 bytes: the first piece holds no \"]\", which leaves no section "
                     "header, so this map's keys fall into the map before it and replace its "
                     "keys, and the entrances that name that map find none: the game does not "
                     "start.",
                     nullptr,
                     count)
              .arg(number(ConfigFile::pieceBytes));
        case Kind::MapNumberUnread:
            // text is the typed number that breaks the three-digit rule, such as "15" with too few
            // digits or "0015" with an extra leading zero.
            return QCoreApplication::translate(
                     "Finding",
                     "The game looks maps up by sections \"[Map 000]\", \"[Map 001]\" and so on, "
                     "with at least three digits and no extra leading zero, so it never reads "
                     "\"[Map %1]\" and the entry's entrance finds no map: the game does not "
                     "start.")
              .arg(text);
        case Kind::MapNumberAfterBracket:
            // text is what was typed, and place is the map the game reads by cutting at the first
            // "]", shown padded through mapNumbered().
            return QCoreApplication::translate(
                     "Finding",
                     "The game reads a section's name only up to the first \"]\": it reads "
                     "\"[Map %1]\" as %2 and drops the rest.")
              .arg(text, mapNumbered(place));
        case Kind::MapNumberPastNext:
            // Here count is the next map number, padded to three digits, and place is the entry's
            // map. A count of 150 prints "150", and a place numbered 152 prints "Map 152".
            return (unmodded
                      ? QCoreApplication::translate(
                          "Finding",
                          "In an unmodded game the next map number is %1, and the game stops "
                          "reading maps at the first number it misses: it never reads %2, so the "
                          "entry's entrance finds no map and the game does not start.")
                      : QCoreApplication::translate(
                          "Finding",
                          "In this game the next map number is %1, and the game stops reading "
                          "maps at the first number it misses: it never reads %2, so the entry's "
                          "entrance finds no map and the game does not start."))
              .arg(padded(count, 3), mapNumbered(place));
        case Kind::AutomapOverflow:
            // Stock and CommunityEdition each get their own sentence. Any other engines value,
            // StockAndCommunityEdition among them, falls to the combined one.
            // EngineBuild::automapMaps is the table size that advice() names too.
            if (v.engines == Engines::Stock)
                return QCoreApplication::translate(
                         "Finding",
                         "The automap on the stock engine keeps tables of %2 maps and indexes "
                         "them unchecked: %1 makes the game read and write outside them.")
                  .arg(mapNumbered(place), number(EngineBuild::automapMaps));
            if (v.engines == Engines::CommunityEdition)
                return QCoreApplication::translate(
                         "Finding",
                         "The automap on the CE engine keeps tables of %2 maps and indexes them "
                         "unchecked: %1 makes the game read and write outside them.")
                  .arg(mapNumbered(place), number(EngineBuild::automapMaps));
            return QCoreApplication::translate(
                     "Finding",
                     "The automap on the stock and CE engines keeps tables of %2 maps and "
                     "indexes them unchecked: %1 makes the game read and write outside them.")
              .arg(mapNumbered(place), number(EngineBuild::automapMaps));
        case Kind::MapReusedSameName:
            // mapCalled() adds the existing map's name where place carries one.
            return (unmodded ? QCoreApplication::translate(
                                 "Finding",
                                 "In an unmodded game %1 exists already: this entry's lines "
                                 "merge into its section and replace its keys.")
                             : QCoreApplication::translate(
                                 "Finding",
                                 "In this game %1 exists already: this entry's lines merge into "
                                 "its section and replace its keys."))
              .arg(mapCalled(place));
        case Kind::MapReusedEntrances:
            // One entrance takes the singular "leads". Any other count, none included, takes the
            // plural "lead" with the list entrancesCalled() builds.
            if (v.entrances.size() == 1)
                return (unmodded ? QCoreApplication::translate(
                                     "Finding",
                                     "In an unmodded game %1 is the map that %2 leads to, by its "
                                     "lookup name: this entry's lines replace that name, so "
                                     "that entrance finds no map and the game does not start.")
                                 : QCoreApplication::translate(
                                     "Finding",
                                     "In this game %1 is the map that %2 leads to, by its lookup "
                                     "name: this entry's lines replace that name, so that "
                                     "entrance finds no map and the game does not start."))
                  .arg(mapCalled(place), entrancesCalled(v.entrances));
            return (unmodded ? QCoreApplication::translate(
                                 "Finding",
                                 "In an unmodded game %1 is the map that %2 lead to, by its "
                                 "lookup name: this entry's lines replace that name, so those "
                                 "entrances find no map and the game does not start.")
                             : QCoreApplication::translate(
                                 "Finding",
                                 "In this game %1 is the map that %2 lead to, by its lookup "
                                 "name: this entry's lines replace that name, so those "
                                 "entrances find no map and the game does not start."))
              .arg(mapCalled(place), entrancesCalled(v.entrances));
        case Kind::MapReusedNamed:
            return (unmodded ? QCoreApplication::translate(
                                 "Finding",
                                 "In an unmodded game %1 is a map that entrances or "
                                 "worldmap.txt name by its lookup name: this entry's lines "
                                 "replace that name, so what names it finds no map and the game "
                                 "does not start.")
                             : QCoreApplication::translate(
                                 "Finding",
                                 "In this game %1 is a map that entrances or worldmap.txt name "
                                 "by its lookup name: this entry's lines replace that name, so "
                                 "what names it finds no map and the game does not start."))
              .arg(mapCalled(place));
        case Kind::MapReused: {
            // The base sentence depends on whether place carries a name, adding "its lookup name
            // too" when it does. Up to two more sentences follow, each joined with one space.
            QString sentences;
            if (place.name.isEmpty())
                sentences = unmodded ? QCoreApplication::translate(
                                         "Finding",
                                         "In an unmodded game %1 exists already: this entry's "
                                         "lines merge into its section and replace its keys.")
                                     : QCoreApplication::translate(
                                         "Finding",
                                         "In this game %1 exists already: this entry's lines "
                                         "merge into its section and replace its keys.");
            else
                sentences = unmodded ? QCoreApplication::translate(
                                         "Finding",
                                         "In an unmodded game %1 exists already: this entry's "
                                         "lines merge into its section and replace its keys, "
                                         "its lookup name too.")
                                     : QCoreApplication::translate(
                                         "Finding",
                                         "In this game %1 exists already: this entry's lines "
                                         "merge into its section and replace its keys, its "
                                         "lookup name too.");
            // arg() runs on the base sentence before anything is appended, because the entrance
            // sentence has its own %1. A single arg() over the joined text would put the map's
            // name into both.
            sentences = sentences.arg(mapCalled(place));
            // The entrance sentence is added only when values.entrances is not empty, and the
            // encounter sentence only when values.encounters is set, so both, one or neither may
            // follow.
            if (!v.entrances.isEmpty())
                sentences += QLatin1Char(' ') +
                             QCoreApplication::translate(
                               "Finding",
                               "The one entrance that led to it, %1, is the one this entry's "
                               "entrance_0 replaces, so the game starts, with this map in its "
                               "place.")
                               .arg(entrancesCalled(v.entrances));
            if (v.encounters)
                sentences += QLatin1Char(' ') +
                             QCoreApplication::translate(
                               "Finding",
                               "worldmap.txt's encounter tables name it by its old name; their "
                               "reader stops a table's maps= list at the first name it cannot "
                               "match and goes on, and does not check an encounter's map:, so "
                               "the game starts, but those encounters no longer lead to this "
                               "map, nor, in a maps= list, to the maps after it.");
            return sentences;
        }

        case Kind::MapFileTooLong:
            // count is the typed name's length in bytes for the plural. The 11-byte limit is
            // written into this sentence and into advice() alike.
            return QCoreApplication::translate(
                     "Finding",
                     "The game opens the map file through a name of at most 11 bytes, so it "
                     "cuts %1, %n bytes, and does not find the map: the map never loads.",
                     nullptr,
                     count)
              .arg(box);
        case Kind::MapFileMissing:
            // text is the file name as typed. MapFileMissingWithMap differs only in the clause
            // that the game adds ".map" to it itself.
            return QCoreApplication::translate(
                     "Finding",
                     "None of this game's folders and archives holds maps\\%1.map, the file %2 "
                     "names, so the map never loads.")
              .arg(text, box);
        case Kind::MapFileMissingWithMap:
            return QCoreApplication::translate(
                     "Finding",
                     "None of this game's folders and archives holds maps\\%1.map, the file %2 "
                     "names (the game adds \".map\" to it itself), so the map never loads.")
              .arg(text, box);
        case Kind::MapFileShared:
            // The called and the numbered forms both come from the same place. %3 is the box, so
            // the sentence says "the first map with that" followed by the box's name.
            return (unmodded ? QCoreApplication::translate(
                                 "Finding",
                                 "In an unmodded game %1 uses the map file %2.map already, and "
                                 "the game takes a loaded map for the first map with that %3: "
                                 "this map loads as %4, with that map's keys.")
                             : QCoreApplication::translate(
                                 "Finding",
                                 "In this game %1 uses the map file %2.map already, and the "
                                 "game takes a loaded map for the first map with that %3: this "
                                 "map loads as %4, with that map's keys."))
              .arg(mapCalled(place), text, box, mapNumbered(place));

        case Kind::LookupNameEmpty:
            // The quoted entrance line shows where the lookup name would stand, with nothing
            // between its commas.
            return QCoreApplication::translate(
                     "Finding",
                     "With %1 empty the entrance reads \"On,130,410,,-1,-1,0\", which names no "
                     "map, so the game does not start.")
              .arg(box);
        case Kind::LookupNameOnlyCommented:
            // OnlyCommented is a name with nothing before the ";", while LookupNameCommented
            // further down keeps some text. Both say the entrance's level, tile and rotation
            // become 0.
            return QCoreApplication::translate(
                     "Finding",
                     "The game reads %1 only up to the \";\", in Maps.txt and in the entrance "
                     "alike, so both read it as empty: the empty names match and the game "
                     "starts, but the entrance's level, tile and rotation become 0.")
              .arg(box);
        case Kind::LookupNameOnlyBlank:
            return QCoreApplication::translate(
                     "Finding",
                     "The game trims %1, only white space, to nothing in Maps.txt but not in the "
                     "entrance, so the entrance finds no map and the game does not start.")
              .arg(box);
        case Kind::LookupNameCommaOtherMap:
            // text is the part before the comma, and place is the map already called so, which the
            // entrance then leads to.
            return QCoreApplication::translate(
                     "Finding",
                     "The entrance splits %1 at the comma and reads \"%2\", the name of %3, so "
                     "it leads to that map, not to this one.")
              .arg(box, text, mapNumbered(place));
        case Kind::LookupNameCommaNoMap:
            // The same split as above, but here the text before the comma names no map.
            return QCoreApplication::translate(
                     "Finding",
                     "The entrance splits %1 at the comma and looks for a map named \"%2\", "
                     "which it does not find, so the game does not start.")
              .arg(box, text);
        case Kind::LookupNameBlankAtEnd:
        case Kind::LookupNameBlankAtStart:
            // Blanks at either end that the entrance keeps go through trimmedInMapsOnly(). A
            // leading space has its own kind just below, trimmed in both places alike.
            return trimmedInMapsOnly(f.kind, v.blank, box);
        case Kind::LookupNameSpaceAtStart:
            return QCoreApplication::translate(
                     "Finding",
                     "The game trims the space at the start of %1, in Maps.txt and in the "
                     "entrance alike, so the map's name starts without it.")
              .arg(box);
        case Kind::LookupNameTooLong:
            // count is the name's length in bytes for the plural. The 40-byte limit is written
            // into the sentence, and advice() repeats it.
            return QCoreApplication::translate(
                     "Finding",
                     "%1 is %n bytes, but the game keeps it in 40 bytes that must also hold its "
                     "end, so no entrance finds the map and the game does not start.",
                     nullptr,
                     count)
              .arg(box);
        case Kind::LookupNameCommented:
            return QCoreApplication::translate(
                     "Finding",
                     "The game reads %1 only up to the \";\", in Maps.txt and in the entrance "
                     "alike, and the entrance's level, tile and rotation become 0.")
              .arg(box);
        case Kind::LookupNameTaken:
            // place is the earlier map that already has the name; the sentence names it by number
            // only.
            return (unmodded ? QCoreApplication::translate(
                                 "Finding",
                                 "In an unmodded game %1 has this name already, ignoring letter "
                                 "case, and the entrance leads to the first map of that name, "
                                 "not to this one.")
                             : QCoreApplication::translate(
                                 "Finding",
                                 "In this game %1 has this name already, ignoring letter case, "
                                 "and the entrance leads to the first map of that name, not to "
                                 "this one."))
              .arg(mapNumbered(place));
        case Kind::LookupNameTakesEntrances:
        case Kind::LookupNameTakesNamedMap:
        case Kind::LookupNameStrandsMap: {
            // place is the map that held the name before, and own, read from places[1], is this
            // entry's map. The four kinds differ in what else the name change redirects.
            const Place own = v.places.value(1);
            QString sentence;
            // A single entrance takes "so does" and several take "so do". TakesNamedMap names no
            // entrance, only "whatever named" the old map. StrandsMap says the old map can no
            // longer be reached.
            if (f.kind == Kind::LookupNameTakesEntrances && v.entrances.size() == 1)
                sentence = (unmodded ? QCoreApplication::translate(
                                         "Finding",
                                         "In an unmodded game %1 has this name already, "
                                         "ignoring letter case, and entrances lead to the first "
                                         "map of that name by number, now this one, %2: this "
                                         "entry's entrance leads here, and so does %3, which "
                                         "led to %1 before.")
                                     : QCoreApplication::translate(
                                         "Finding",
                                         "In this game %1 has this name already, ignoring "
                                         "letter case, and entrances lead to the first map of "
                                         "that name by number, now this one, %2: this entry's "
                                         "entrance leads here, and so does %3, which led to %1 "
                                         "before."))
                             .arg(mapCalled(place), mapNumbered(own), entrancesCalled(v.entrances));
            else if (f.kind == Kind::LookupNameTakesEntrances)
                sentence = (unmodded ? QCoreApplication::translate(
                                         "Finding",
                                         "In an unmodded game %1 has this name already, "
                                         "ignoring letter case, and entrances lead to the first "
                                         "map of that name by number, now this one, %2: this "
                                         "entry's entrance leads here, and so do %3, which led "
                                         "to %1 before.")
                                     : QCoreApplication::translate(
                                         "Finding",
                                         "In this game %1 has this name already, ignoring "
                                         "letter case, and entrances lead to the first map of "
                                         "that name by number, now this one, %2: this entry's "
                                         "entrance leads here, and so do %3, which led to %1 "
                                         "before."))
                             .arg(mapCalled(place), mapNumbered(own), entrancesCalled(v.entrances));
            else if (f.kind == Kind::LookupNameTakesNamedMap)
                sentence = (unmodded ? QCoreApplication::translate(
                                         "Finding",
                                         "In an unmodded game %1 has this name already, "
                                         "ignoring letter case, and entrances lead to the first "
                                         "map of that name by number, now this one, %2: this "
                                         "entry's entrance leads here, and so does whatever "
                                         "named %3 before.")
                                     : QCoreApplication::translate(
                                         "Finding",
                                         "In this game %1 has this name already, ignoring "
                                         "letter case, and entrances lead to the first map of "
                                         "that name by number, now this one, %2: this entry's "
                                         "entrance leads here, and so does whatever named %3 "
                                         "before."))
                             .arg(mapCalled(place), mapNumbered(own), mapNumbered(place));
            else
                sentence = (unmodded ? QCoreApplication::translate(
                                         "Finding",
                                         "In an unmodded game %1 has this name already, "
                                         "ignoring letter case, and entrances lead to the first "
                                         "map of that name by number, now this one, %2: this "
                                         "entry's entrance leads here, and no entrance can "
                                         "reach %3 any more.")
                                     : QCoreApplication::translate(
                                         "Finding",
                                         "In this game %1 has this name already, ignoring "
                                         "letter case, and entrances lead to the first map of "
                                         "that name by number, now this one, %2: this entry's "
                                         "entrance leads here, and no entrance can reach %3 any "
                                         "more."))
                             .arg(mapCalled(place), mapNumbered(own), mapNumbered(place));
            // Added only when values.encounters is set, naming the old map by number. It is filled
            // on its own before being appended.
            if (v.encounters)
                sentence +=
                  QLatin1Char(' ') +
                  QCoreApplication::translate(
                    "Finding", "The encounter tables that name %1 reach this map instead.")
                    .arg(mapNumbered(place));
            return sentence;
        }
        case Kind::LookupNamePiecesDiffer:
            // texts[0] is the name as Maps.txt reads it and texts[1] is the name as the entrance
            // reads it. They differ because each line is cut at the piece size.
            return QCoreApplication::translate(
                     "Finding",
                     "The game reads a line in pieces of %4 bytes and drops the rest, so it "
                     "reads %1 as \"%2\" in Maps.txt and as \"%3\" in the entrance: the entrance "
                     "finds no map and the game does not start.")
              .arg(box, text, v.texts.value(1), number(ConfigFile::pieceBytes));
        case Kind::LookupNamePieceCut:
            return QCoreApplication::translate(
                     "Finding",
                     "The game reads a line in pieces of %3 bytes and drops the rest, so it "
                     "reads %1 as \"%2\".")
              .arg(box, text, number(ConfigFile::pieceBytes));
        case Kind::EntranceCutInName:
            // count is the entrance_0= line's length for the plural. numbers[1] to [3] are the
            // level, tile and rotation the game reads in place of -1, -1 and 0, and %5 is the
            // piece size.
            return QCoreApplication::translate(
                     "Finding",
                     "The entrance_0= line is %n bytes, and the game reads a line in pieces of "
                     "%5 bytes and drops the rest: the first piece ends in %1, so the entrance "
                     "still finds the map, but the game reads its level, tile and rotation as "
                     "%2, %3 and %4, not -1, -1 and 0.",
                     nullptr,
                     count)
              .arg(box,
                   number(v.numbers.value(1)),
                   number(v.numbers.value(2)),
                   number(v.numbers.value(3)),
                   number(ConfigFile::pieceBytes));
        case Kind::EntranceCutAfterName:
            // text is what the first piece ends in after the name. The numbers are used as in
            // EntranceCutInName, with the piece size moved to %6.
            return QCoreApplication::translate(
                     "Finding",
                     "The entrance_0= line is %n bytes, and the game reads a line in pieces of "
                     "%6 bytes and drops the rest: the first piece ends in the \"%1\" after %2, "
                     "so the entrance still finds the map, but the game reads its level, tile "
                     "and rotation as %3, %4 and %5, not -1, -1 and 0.",
                     nullptr,
                     count)
              .arg(text,
                   box,
                   number(v.numbers.value(1)),
                   number(v.numbers.value(2)),
                   number(v.numbers.value(3)),
                   number(ConfigFile::pieceBytes));

        case Kind::MusicEmpty:
            return QCoreApplication::translate(
                     "Finding", "The game reads %1 as empty, so the map plays no music.")
              .arg(box);
        case Kind::MusicTooLong:
            return QCoreApplication::translate(
                     "Finding",
                     "%1 is %n bytes, but the game keeps it in 40 bytes that must also hold its "
                     "end, so it finds no track and the map plays no music.",
                     nullptr,
                     count)
              .arg(box);
        case Kind::MusicNoTrack:
            // texts[1] goes before the track name to show the track's file in the "%2%1.acm" form.
            return (unmodded ? QCoreApplication::translate(
                                 "Finding",
                                 "An unmodded game has no music track \"%1\" (%2%1.acm), so the "
                                 "map plays no music.")
                             : QCoreApplication::translate(
                                 "Finding",
                                 "This game has no music track \"%1\" (%2%1.acm), so the map "
                                 "plays no music."))
              .arg(text, v.texts.value(1));

        case Kind::KeywordEmpty:
        case Kind::KeywordUnknown:
            return keyword(f, box);
        case Kind::KeywordAfterComma:
            // text is what the game keeps before the comma.
            return QCoreApplication::translate(
                     "Finding",
                     "The game looks only at the text before the comma in %1 and reads \"%2\".")
              .arg(box, text);

        case Kind::AreaNumberEmpty:
            // An empty area number makes the header "[Area ]", quoted as with maps.
            return QCoreApplication::translate(
                     "Finding",
                     "The game reads no area from the section \"[Area ]\" that an empty %1 "
                     "makes, so the town never appears.")
              .arg(box);
        case Kind::AreaHeaderCommented:
            // text is the area number as typed, put back into the quoted header.
            return QCoreApplication::translate(
                     "Finding",
                     "The game reads \"[Area %1]\" only up to the \";\", which leaves no section "
                     "header: this area's keys fall into the area before it and replace its "
                     "keys, and the town never appears.")
              .arg(text);
        case Kind::AreaHeaderUnclosed:
            return QCoreApplication::translate(
                     "Finding",
                     "The section header line is %n bytes, and the game reads a line in pieces "
                     "of %1 bytes: the first piece holds no \"]\", which leaves no section "
                     "header, so this area's keys fall into the area before it and replace its "
                     "keys, and the town never appears.",
                     nullptr,
                     count)
              .arg(number(ConfigFile::pieceBytes));
        case Kind::AreaNumberUnread:
            // text breaks the two-digit rule, such as "5" or "005".
            return QCoreApplication::translate(
                     "Finding",
                     "The game looks areas up by sections \"[Area 00]\", \"[Area 01]\" and so "
                     "on, with at least two digits and no extra leading zero, so it never reads "
                     "\"[Area %1]\": the town never appears.")
              .arg(text);
        case Kind::AreaNumberPastNext:
            // Like MapNumberPastNext, but the next area number is padded to two digits and place
            // is shown as an area.
            return (unmodded
                      ? QCoreApplication::translate(
                          "Finding",
                          "In an unmodded game the next area number is %1, and the game stops "
                          "reading areas at the first number it misses: it never reads %2, so "
                          "the town never appears.")
                      : QCoreApplication::translate(
                          "Finding",
                          "In this game the next area number is %1, and the game stops reading "
                          "areas at the first number it misses: it never reads %2, so the town "
                          "never appears."))
              .arg(padded(count, 2), areaNumbered(place));
        case Kind::AreaCountFixed:
            // CommunityEdition gets its own sentence, and any other engines value gets the stock
            // one. count is the number of areas those engines read, for the plural, and place is
            // the last of them.
            return (v.engines == Engines::CommunityEdition
                      ? QCoreApplication::translate(
                          "Finding",
                          "The CE engine reads exactly %n areas, Area 00 to %1, and exits with "
                          "\"Error loading Cities!\" when City.txt has another: the game does "
                          "not start.",
                          nullptr,
                          count)
                      : QCoreApplication::translate(
                          "Finding",
                          "The stock engine reads exactly %n areas, Area 00 to %1, and exits "
                          "with \"Error loading Cities!\" when City.txt has another: the game "
                          "does not start.",
                          nullptr,
                          count))
              .arg(areaNumbered(place));
        case Kind::NewAreaSfallOnly:
            // places[0] is the entry's new area and places[1] is the last area the fixed-count
            // engines read. count is their area count.
            return QCoreApplication::translate(
                     "Finding",
                     "Only the sfall engine reads a new area such as %1: the stock and CE "
                     "engines read exactly %n areas, Area 00 to %2, and exit with \"Error "
                     "loading Cities!\" when City.txt has another, so on them the game does not "
                     "start.",
                     nullptr,
                     count)
              .arg(areaNumbered(place), areaNumbered(v.places.value(1)));
        case Kind::LabelLineUnnumbered:
            // text is what the label line carries after "15", and it holds no number.
            return QCoreApplication::translate(
                     "Finding",
                     "The game reads %1, but the label line \"{15%2}\" holds no message number, "
                     "so the game stops reading Map.msg there: this label and every message "
                     "after it are lost.")
              .arg(areaNumbered(place), text);
        case Kind::AreaUnlabelled:
            // The message number is 1500 plus the area number, so area 7 takes message 1507, the
            // line "{1507}". Area 100 would need 1600, which no "{15NN}" line holds, hence the
            // advice about areas from 100 on.
            return QCoreApplication::translate(
                     "Finding",
                     "The world map reads an area's label from message 1500 + %1, but the label "
                     "line is \"{15%2}\", so %3 shows no label.")
              .arg(box, text, areaNumbered(place));
        case Kind::AreaReused:
            // count is the message number the label replaces, such as 1507 for area 07.
            return (unmodded ? QCoreApplication::translate(
                                 "Finding",
                                 "In an unmodded game %1 exists already: this entry's lines "
                                 "merge into its section and replace its keys, and its label "
                                 "replaces message %2.")
                             : QCoreApplication::translate(
                                 "Finding",
                                 "In this game %1 exists already: this entry's lines merge into "
                                 "its section and replace its keys, and its label replaces "
                                 "message %2."))
              .arg(areaCalled(place), number(count));
        case Kind::MessageTaken:
            // text is the message Map.msg already holds there. When it is empty, the sentence
            // leaves out the quoted text.
            if (text.isEmpty())
                return (unmodded ? QCoreApplication::translate(
                                     "Finding",
                                     "In an unmodded game Map.msg holds message %1 already, and "
                                     "the label replaces it.")
                                 : QCoreApplication::translate(
                                     "Finding",
                                     "In this game Map.msg holds message %1 already, and the "
                                     "label replaces it."))
                  .arg(number(count));
            return (unmodded ? QCoreApplication::translate(
                                 "Finding",
                                 "In an unmodded game Map.msg holds message %1 (\"%2\") "
                                 "already, and the label replaces it.")
                             : QCoreApplication::translate(
                                 "Finding",
                                 "In this game Map.msg holds message %1 (\"%2\") already, and "
                                 "the label replaces it."))
              .arg(number(count), text);

        case Kind::JoinEntranceGap: {
            const QString hidden = number(v.numbers.value(1));
            // A negative count means the area has no entrance_0. Otherwise count is the last
            // entrance read and numbers[1] the entrance the gap hides. With count 2 and numbers[1]
            // 4, the world map reads entrance_0 to entrance_2 and never entrance_4.
            if (count < 0)
                return QCoreApplication::translate(
                         "Finding",
                         "%1 has no entrance_0, so the world map reads none of its entrances, "
                         "not even entrance_%2 after the gap; an entrance added there would "
                         "make it read entrance_%2 too.")
                  .arg(areaCalled(place), hidden);
            return QCoreApplication::translate(
                     "Finding",
                     "The world map reads the entrances of %1 up to entrance_%2 and stops at the "
                     "gap before entrance_%3; an entrance added in the gap would make it read "
                     "entrance_%3 too.")
              .arg(areaCalled(place), number(count), hidden);
        }
        case Kind::JoinAreaFull:
            // count is the number of entrances the area has already.
            return QCoreApplication::translate(
                     "Finding",
                     "%1 has %2 entrances already, the most the world map reads: the map "
                     "cannot join it.")
              .arg(areaCalled(place), number(count));
        case Kind::LevelNamesTooMany:
            // count is the number of names typed into the box, for the plural.
            return QCoreApplication::translate(
                     "Finding",
                     "%1 holds %n names, but a map has three levels at most: the names after "
                     "the third are not written.",
                     nullptr,
                     count)
              .arg(box);
        case Kind::LevelsUnreadable:
            return QCoreApplication::translate(
                     "Finding",
                     "The header of maps\\%1.map cannot be read, so which levels the map has "
                     "is not known: only level 0 is named.")
              .arg(text);
        case Kind::LevelsNone:
            return QCoreApplication::translate(
                     "Finding",
                     "The header of maps\\%1.map marks all three levels as absent: no level "
                     "is named.")
              .arg(text);
        case Kind::LevelNameUnused:
            // count is the level number, text the map file's name.
            return QCoreApplication::translate(
                     "Finding",
                     "The map file maps\\%1.map has no level %2, so the name typed for it in %3 "
                     "is not written.")
              .arg(text, number(count), box);
        case Kind::LevelNameBrace:
            // count is the level and text is what the game shows, cut at the "}".
            return QCoreApplication::translate(
                     "Finding",
                     "Map.msg has no escape: the game ends the name of level %1 at the \"}\" "
                     "and shows \"%2\", and the rest stops the reading of Map.msg, so every "
                     "message after it is lost.")
              .arg(number(count), text);
        case Kind::LevelNameStopsMessages: {
            // count is the name's length in bytes for the plural, so the level comes separately
            // from numbers[1].
            const QString level = number(v.numbers.value(1));
            return QCoreApplication::translate(
                     "Finding",
                     "The name of level %1 is %n bytes, and the game stops reading Map.msg at "
                     "a text of 1,024 bytes or more: this name and every message after it are "
                     "lost.",
                     nullptr,
                     count)
              .arg(level);
        }
        case Kind::LevelMessageTaken: {
            // count is the message number and numbers[1] is the level. An empty text leaves out
            // the quoted old message.
            const QString level = number(v.numbers.value(1));
            if (text.isEmpty())
                return QCoreApplication::translate(
                         "Finding",
                         "Map.msg holds message %1 already, and the name of level %2 replaces "
                         "it.")
                  .arg(number(count), level);
            return QCoreApplication::translate(
                     "Finding",
                     "Map.msg holds message %1 (\"%2\") already, and the name of level %3 "
                     "replaces it.")
              .arg(number(count), text, level);
        }
        case Kind::EntranceUnreadable:
            return QCoreApplication::translate(
                     "Finding",
                     "The world map reads an entrance's state as On or Off and its town-map "
                     "position as two whole numbers, but %1 does not hold them in that form, so "
                     "the entrance line is read wrongly.")
              .arg(box);

        case Kind::AreaNameTooLong:
            // The caption alone is NAME; its spoken name says "area" itself.
            return (naming == Naming::Caption
                      ? QCoreApplication::translate(
                          "Finding",
                          "The area %1 is %n bytes, but the game keeps it in 40 bytes that must "
                          "also hold its end, so it runs on past its end; the name only sorts "
                          "the town list.",
                          nullptr,
                          count)
                      : QCoreApplication::translate(
                          "Finding",
                          "The %1 is %n bytes, but the game keeps it in 40 bytes that must also "
                          "hold its end, so it runs on past its end; the name only sorts the "
                          "town list.",
                          nullptr,
                          count))
              .arg(box);

        case Kind::CoordinateEmpty:
            return QCoreApplication::translate("Finding",
                                               "%1 is empty, and the game reads it as 0.")
              .arg(box);
        case Kind::CoordinateTooLarge:
            return QCoreApplication::translate(
                     "Finding",
                     "%1 does not fit in the game's 32-bit whole numbers, so the game reads "
                     "another number and the marker lands elsewhere.")
              .arg(box);
        case Kind::CoordinateCutInX:
            // numbers[0] and [1] are the X and Y the game reads once X ends at the quoted text.
            return QCoreApplication::translate(
                     "Finding", "The game ends %1 at the \"%2\": it reads X as %3 and Y as %4.")
              .arg(box, text, number(v.numbers.value(0)), number(v.numbers.value(1)));
        case Kind::CoordinateNotWhole:
            // numbers[0] is the whole number the game reads in place of the typed one.
            return QCoreApplication::translate("Finding",
                                               "%1 is not a whole number: the game reads it as %2.")
              .arg(box, number(v.numbers.value(0)));
        case Kind::WorldPosCut:
            // count is the world_pos= line's length for the plural. numbers[1] and [2] are the X
            // and Y read from the kept bytes.
            return QCoreApplication::translate(
                     "Finding",
                     "The world_pos= line is %n bytes, and the game reads only its first %3 and "
                     "drops the rest: it reads X as %1 and Y as %2.",
                     nullptr,
                     count)
              .arg(number(v.numbers.value(1)),
                   number(v.numbers.value(2)),
                   number(ConfigFile::pieceBytes));
        case Kind::OffMap:
        case Kind::OffMapBeforeFirstTile:
        case Kind::OffMapPastLastTile:
        case Kind::OffMapOtherTile:
            // All four kinds share offMap(), which gets the clause tileClause() gives for the
            // kind, empty for plain OffMap.
            return offMap(f, box, tileClause(f));

        case Kind::LabelEmpty:
            return QCoreApplication::translate(
                     "Finding", "%1 is empty, so the world map shows no name under the town.")
              .arg(box);
        case Kind::LabelBrace:
            // text is what the world map shows of the label, up to the "}".
            return QCoreApplication::translate(
                     "Finding",
                     "Map.msg has no escape: the game ends %1 at the \"}\" and shows \"%2\", and "
                     "the rest stops the reading of Map.msg, so every message after this one is "
                     "lost.")
              .arg(box, text);
        case Kind::LabelStopsMessages:
            // The same 1,024-byte stop as for level names, with count the label's length in bytes.
            return QCoreApplication::translate(
                     "Finding",
                     "%1 is %n bytes, and the game stops reading Map.msg at a text of 1,024 "
                     "bytes or more: this label and every message after it are lost.",
                     nullptr,
                     count)
              .arg(box);
        case Kind::LabelTooLong:
            // The 40-byte label store is written into the sentence, and advice() shares its
            // 40-byte wording with the other length kinds.
            return QCoreApplication::translate(
                     "Finding",
                     "%1 is %n bytes, but the world map keeps labels in 40 bytes, so it cuts or "
                     "garbles this one.",
                     nullptr,
                     count)
              .arg(box);
    }
    // Reached only for a kind without a case, giving an empty description.
    return {};
}

// What to do instead, where no value can be suggested: one sentence.
QString advice(const EntryFinding& f, Naming naming)
{
    const QString box = boxName(f, naming);
    // Gives one sentence per kind, grouping kinds that share a remedy. A kind without a case
    // yields an empty string.
    switch (f.kind) {
        case Kind::SectionInValue:
            return QCoreApplication::translate("Finding", "Leave \"[\" and \"]\" out of %1.")
              .arg(box);
        case Kind::UnencodableText:
            return QCoreApplication::translate("Finding", "Type %1 in letters of that code page.")
              .arg(box);
        case Kind::LineSplitSection:
        case Kind::LineSplitKey:
        case Kind::LineCut:
        case Kind::LookupNamePiecesDiffer:
        case Kind::LookupNamePieceCut:
        case Kind::EntranceCutInName:
        case Kind::EntranceCutAfterName:
        case Kind::WorldPosCut:
            // Every kind caused by a line too long for the piece-wise reader shares the "Shorten"
            // advice.
            return QCoreApplication::translate("Finding", "Shorten %1.").arg(box);
        case Kind::ValueCommented:
        case Kind::LookupNameOnlyCommented:
        case Kind::LookupNameCommented:
            return QCoreApplication::translate("Finding", "Leave \";\" out of %1.").arg(box);
        case Kind::BlankAtBothEnds:
            // Names no box: "it" points back to the white space the description names.
            return QCoreApplication::translate("Finding", "Leave it out.");
        case Kind::BlankAtStart:
        case Kind::BlankAtEnd:
        case Kind::LookupNameBlankAtEnd:
        case Kind::LookupNameBlankAtStart:
            // Uses the same values.blank as the description, so both name the same character.
            return leaveBlankOut(f.values.blank);
        case Kind::LookupNameSpaceAtStart:
            // Always gives the space wording, whatever values.blank holds, matching the space that
            // this kind's description names.
            return leaveBlankOut(Blank::Space);

        case Kind::MapNumberEmpty:
        case Kind::MapHeaderCommented:
        case Kind::MapHeaderUnclosed:
        case Kind::MapNumberUnread:
        case Kind::MapNumberAfterBracket:
            // MapNumberAfterBracket shares the three-digit advice with the other map-header kinds.
            return QCoreApplication::translate("Finding",
                                               "Type the map's number as three digits or more.");
        case Kind::MapNumberPastNext:
            return QCoreApplication::translate("Finding", "Only the next map number is read.");
        case Kind::AutomapOverflow:
            // EngineBuild::automapMaps is the same table size the description names.
            return QCoreApplication::translate(
                     "Finding", "Of the engines, only sfall takes a map numbered %1 or more.")
              .arg(number(EngineBuild::automapMaps));
        case Kind::MapReusedSameName:
        case Kind::MapReusedEntrances:
        case Kind::MapReusedNamed:
        case Kind::MapReused:
            // All four map-reuse kinds get the same advice, whatever was redirected.
            return QCoreApplication::translate("Finding", "A new map needs the next map number.");

        case Kind::MapFileTooLong:
            return QCoreApplication::translate(
              "Finding",
              "Give the map file a name of at most 11 bytes before \".map\" and type "
              "that.");
        case Kind::MapFileMissing:
        case Kind::MapFileMissingWithMap:
            return QCoreApplication::translate(
              "Finding",
              "Put the map file into the game's maps folder, or type the name of one it "
              "has.");
        case Kind::MapFileShared:
            return QCoreApplication::translate("Finding", "Give the map a file no other map has.");

        case Kind::LookupNameEmpty:
        case Kind::LookupNameOnlyBlank:
            return QCoreApplication::translate("Finding", "Type the map's lookup name.");
        case Kind::LookupNameCommaOtherMap:
        case Kind::LookupNameCommaNoMap:
            return QCoreApplication::translate("Finding", "Leave \",\" out of %1.").arg(box);
        case Kind::LookupNameTooLong:
        case Kind::AreaNameTooLong:
        case Kind::LabelStopsMessages:
        case Kind::LabelTooLong:
            // Lookup names, area names and labels share the 40-byte advice, and LabelStopsMessages
            // takes it too.
            return QCoreApplication::translate("Finding", "Keep %1 under 40 bytes.").arg(box);
        case Kind::LookupNameTaken:
        case Kind::LookupNameTakesEntrances:
        case Kind::LookupNameTakesNamedMap:
        case Kind::LookupNameStrandsMap:
            return QCoreApplication::translate("Finding", "Give the map a name no other map has.");

        case Kind::MusicEmpty:
        case Kind::MusicTooLong:
        case Kind::MusicNoTrack:
            // The three music kinds all point at the list the box offers.
            return QCoreApplication::translate("Finding", "Pick a track from the list of %1.")
              .arg(box);

        case Kind::KeywordEmpty:
        case Kind::KeywordUnknown:
            // pickKeyword() splits by field just as keyword() does for the description.
            return pickKeyword(f);
        case Kind::KeywordAfterComma:
            return QCoreApplication::translate("Finding",
                                               "Leave \",\" and what follows it out of %1.")
              .arg(box);

        case Kind::AreaNumberEmpty:
        case Kind::AreaHeaderCommented:
        case Kind::AreaHeaderUnclosed:
        case Kind::AreaNumberUnread:
            return QCoreApplication::translate("Finding",
                                               "Type the area's number as two digits or more.");
        case Kind::AreaNumberPastNext:
            return QCoreApplication::translate("Finding", "Only the next area number is read.");
        case Kind::AreaCountFixed:
            return QCoreApplication::translate("Finding",
                                               "Of the engines, only sfall takes a new area.");
        case Kind::NewAreaSfallOnly:
            // Offered when the engine is not known. Choosing the game's folder lets the engine be
            // found.
            return QCoreApplication::translate(
              "Finding",
              "Run the game on sfall, or choose the game's folder (Ctrl+O) so that its "
              "engine is known.");
        case Kind::LabelLineUnnumbered:
            return QCoreApplication::translate("Finding", "Type digits only.");
        case Kind::AreaUnlabelled:
            return QCoreApplication::translate("Finding",
                                               "Areas from 100 on cannot carry a label.");
        case Kind::AreaReused:
            return QCoreApplication::translate("Finding", "A new area needs the next area number.");
        case Kind::MessageTaken:
            // numbers[0] is the same message number that what() shows for this kind.
            return QCoreApplication::translate(
                     "Finding", "Check what message %1 holds before adding the area.")
              .arg(number(f.values.numbers.value(0)));

        case Kind::JoinEntranceGap:
            return QCoreApplication::translate(
              "Finding", "Mend the area's entrances in City.txt first, or add a new area.");
        case Kind::JoinAreaFull:
            return QCoreApplication::translate(
              "Finding", "Reach the map through an exit grid of another map, or add a new area.");
        case Kind::LevelNamesTooMany:
        case Kind::LevelNameUnused:
            // levelNameSeparator is turned into a QChar for the single placeholder.
            return QCoreApplication::translate(
                     "Finding", "Type one name for each level of the map, separated by \"%1\".")
              .arg(QChar(levelNameSeparator));
        case Kind::LevelsUnreadable:
        case Kind::LevelsNone:
            return QCoreApplication::translate("Finding", "Save the map again in the map editor.");
        case Kind::LevelNameBrace:
            return QCoreApplication::translate("Finding", "Leave \"}\" out of %1.").arg(box);
        case Kind::LevelNameStopsMessages:
            return QCoreApplication::translate("Finding", "Shorten %1.").arg(box);
        case Kind::LevelMessageTaken:
            return QCoreApplication::translate("Finding",
                                               "Check what message %1 holds before adding the map.")
              .arg(number(f.values.numbers.value(0)));
        case Kind::EntranceUnreadable:
            return QCoreApplication::translate(
              "Finding", "Type On or Off and the position, as \"Off,-1,-1\" or \"On,120,200\".");

        case Kind::CoordinateEmpty:
        case Kind::CoordinateNotWhole:
            return QCoreApplication::translate("Finding", "Type the position as a whole number.");
        case Kind::CoordinateTooLarge:
            return QCoreApplication::translate("Finding",
                                               "Type the position in pixels of the world map.");
        case Kind::CoordinateCutInX:
            return QCoreApplication::translate("Finding", "Type X as a whole number.");
        case Kind::OffMap:
        case Kind::OffMapBeforeFirstTile:
        case Kind::OffMapPastLastTile:
        case Kind::OffMapOtherTile:
            // numbers[3], the box's upper bound, travels in the same list as the values offMap()
            // reads.
            return QCoreApplication::translate("Finding", "Type %1 from 0 to %2.")
              .arg(box, number(f.values.numbers.value(3)));

        case Kind::LabelEmpty:
            return QCoreApplication::translate("Finding", "Type the town's label.");
        case Kind::LabelBrace:
            return QCoreApplication::translate("Finding", "Leave \"}\" out of %1.").arg(box);
    }
    // Reached only for a kind without an advice case.
    return {};
}

// The value to type: the next number of the game for the NUMBER boxes.
QString suggestionText(const EntryFinding& f)
{
    // Called only when the suggestion is not empty, and the suggestion is quoted as given.
    const QString& value = f.suggestion;
    // For the map number the sentence says whose next number it is, an unmodded game's or this
    // game's, following values.unmodded.
    if (f.field == &CityEntry::MapNumber)
        return (f.values.unmodded
                  ? QCoreApplication::translate(
                      "Finding", "Type \"%1\", the next map number in an unmodded game.")
                  : QCoreApplication::translate("Finding",
                                                "Type \"%1\", the next map number in this game."))
          .arg(value);
    if (f.field == &CityEntry::AreaNumber)
        // Without the game the next area is marked too (only sfall reads
        // it), so it is named here only for a known build.
        return (f.values.unmodded
                  ? QCoreApplication::translate(
                      "Finding", "Type \"%1\", the next area number in an unmodded game.")
                  : QCoreApplication::translate("Finding",
                                                "Type \"%1\", the next area number in this game."))
          .arg(value);
    // Any other box gets the plain "Type ... instead".
    return QCoreApplication::translate("Finding", "Type \"%1\" instead.").arg(value);
}

} // namespace

QString findingText(const EntryFinding& finding, Naming naming)
{
    // A non-empty suggestion takes precedence. advice() is used only when no value can be offered.
    const QString then =
      finding.suggestion.isEmpty() ? advice(finding, naming) : suggestionText(finding);
    // The two halves are joined with one space and each is capitalised on its own. A sentence such
    // as "%1 is empty" filled with a lowered spoken name starts "Map lookup name is empty" after
    // this.
    return capitalised(what(finding, naming)) + QLatin1Char(' ') + capitalised(then);
}
