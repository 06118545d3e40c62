/*
 * Runs checkCityEntry through Qt Test's data-driven tables. Most tables share one set of columns.
 * Each of their rows changes a single field of a clean worked example and judges it against
 * described game facts and an output code page. verify() then compares the worst severity found on
 * that field, a piece of its sentence, and whether every suggested value clears the field. Helpers
 * build unmodded, modded and town games for these rows. A separate kinds table pins each finding
 * kind with its exact Values and records every kind it meets in a static set, which
 * everyKindIsTabled reads afterwards.
 */
#include "entrycheck.h"
#include "entryfields.h"
#include "findingtext.h"
#include "workedexample.h"

#include <QTest>

#include <algorithm>
#include <optional>

// Each row changes one field of an entry that gives no finding, and names the
// most serious finding the game's readers call for on that field: none,
// "differs" (the game reads something else) or "fails" (the game does not
// start, or never reads the entry), and a piece of the sentence that says why.
// No other box may change. Every finding that names a value to type
// instead is followed: with that value typed, the field has no finding.

using Field = QString CityEntry::*;
// Registers the pointer-to-member type with QMetaType so that QTest columns and QFETCH can carry
// which CityEntry field a row edits. The same value is applied with `entry.*field` and compared
// against EntryFinding::field.
Q_DECLARE_METATYPE(Field)

namespace {

// The enumerators rise in seriousness, and verify() relies on that order when it folds findings
// with std::max. For example, one Fails among several Differs findings makes the field's result
// Fails.
enum class Worst
{
    None,
    Differs,
    Fails
};

// Gives each Worst a fixed word so that verify() can compare and print results as text. The final
// "?" is only reached for a value outside the three enumerators, since each case returns.
const char* nameOf(Worst worst)
{
    switch (worst) {
        case Worst::None:
            return "none";
        case Worst::Differs:
            return "differs";
        case Worst::Fails:
            return "fails";
    }
    return "?";
}

// Collapses a finding's severity onto the test's scale: Fails stays Fails and any other severity
// counts as Differs. A finding never maps to None, so None only results when the field has no
// finding at all.
Worst worstOf(EntryFinding::Severity severity)
{
    return severity == EntryFinding::Severity::Fails ? Worst::Fails : Worst::Differs;
}

// Returns the field's on-screen caption from the entryFields table. examplesGiveNone uses it to
// prefix warnings, and everyBoxCanBeMarkedAndIsNamed uses it as the name each sentence must hold.
const char* labelOf(Field field)
{
    return entryField(field).caption;
}

// The unmodded game run on sfall, the one engine that reads a new area.
GameFacts unmoddedSfall()
{
    // Starts from unmoddedGame() and changes only the build, so the free map and area numbers,
    // names and tracks stay those of the unmodded game.
    GameFacts game = unmoddedGame();
    game.build = GameFacts::Build::Sfall;
    return game;
}

// The worked example with the one area number an unmodded game can read
// (under sfall), so that no box is marked on sfall; without the game only
// that area NUMBER is.
CityEntry cleanExample()
{
    // Rows that edit other fields start from this entry, so AreaNumber itself gives nothing on
    // sfall and the edited field alone decides the row.
    CityEntry e = workedExample();
    e.AreaNumber = "49";
    return e;
}

// `prefix` followed by as many x as make it `bytes` long.
QString padded(const QString& prefix, qsizetype bytes, QChar pad = u'x')
{
    // Expects prefix to be no longer than bytes; when they are equal, the result is prefix alone.
    // Example: padded("Town;", 245) is "Town;" and 240 x, 245 characters. With the 10-byte
    // "area_name=" key that makes a line of exactly 255 bytes. The count is in UTF-16 units, which
    // equal bytes only for the ASCII text the callers pass.
    return prefix + QString(bytes - prefix.size(), pad);
}

// A code page number passed to checkCityEntry; rows use it unless they name another.
constexpr int western = 1252;
// "Novaya karta", "Novyi gorod" and the letter zhe, in Cyrillic: one byte a
// letter in 1251, two in UTF-8.
const QString russianMap =
  QStringLiteral("\u041D\u043E\u0432\u0430\u044F \u043A\u0430\u0440\u0442\u0430");
const QString russianTown =
  QStringLiteral("\u041D\u043E\u0432\u044B\u0439 \u0433\u043E\u0440\u043E\u0434");
// A single Cyrillic letter, used as QString(n, zhe) to build values whose byte length depends on
// the encoding: n bytes in 1251, 2n in UTF-8.
constexpr QChar zhe(0x0436);
constexpr int cyrillic = 1251;

// A modded game as the game folder reader would describe it: `maps` maps, of
// which Map 015 and Map 100 have known names and files and Map 100 is named by
// no entrance, 49 areas (Area 05 with a known name), one track of its own.
// Its map files are not known unless `mapFiles` lists them.
GameFacts moddedGame(GameFacts::Build build,
                     int maps = 150,
                     std::optional<QSet<QByteArray>> mapFiles = std::nullopt)
{
    // Starts from a default GameFacts and sets each fact the rows depend on. Marking the game as
    // not unmodded makes the sentences speak of "this game".
    GameFacts game;
    game.unmodded = false;
    game.build = build;
    game.firstFreeMap = maps;
    game.firstFreeArea = 49;
    // Every map number below the limit is marked as named except 100. The reuse rows depend on
    // this: reusing a named map Fails, while Map 100 only Differs.
    for (int map = 0; map < game.firstFreeMap; ++map)
        if (map != 100)
            game.namedMaps.insert(map);
    game.lookupNames.insert(15, "Vault City Courtyard");
    game.lookupNames.insert(100, "Kestrel Cave");
    game.mapFileNames.insert(15, "vctycocl");
    game.mapFileNames.insert(100, "kcave");
    // With std::nullopt the game's map files stay unknown, and the mapFile rows show that no name
    // is judged missing then.
    game.mapFiles = std::move(mapFiles);
    game.areaNames.insert(5, "Vault City");
    // Adds one empty label message per existing area, numbered 1500 plus the area. Messages 1500
    // to 1548 therefore exist: 1505 belongs to Area 05, and 1549 stays free until a row inserts
    // it.
    for (int area = 0; area < game.firstFreeArea; ++area)
        game.messages.insert(1500 + area, {});
    // The game's own track list. knownGame accepts "Kestrel" in other letter case and marks the
    // stock track "wind2" as missing.
    game.tracks = { "01hub", "kestrel" };
    return game;
}

// A modded sfall game of 434 maps for ADD TO GAME: areas 05 (one
// entrance), 06 (ten), 07 (entrance_3 past a gap) and 08 (entrance_2 and no
// entrance_0), and map files of three, one and no levels and one whose header
// cannot be read.
GameFacts townGame()
{
    // Limits the known map files to these four names, so any other MAP FILE is judged missing.
    // With 434 maps, 434 is the first free map number, which townEntry uses.
    GameFacts game = moddedGame(GameFacts::Build::Sfall,
                                434,
                                QSet<QByteArray>{ "newmap", "onelevel", "damaged", "nolevels" });
    // Gives message 1502 text, so the last level-name row can quote the message its level 0 lands
    // on.
    game.messages.insert(1502, "Klamath");
    game.areaNames.insert(5, "Den");
    game.areaNames.insert(6, "Full Town");
    game.areaNames.insert(7, "Gap Town");
    // Area 08 keeps its entry in `areas` but loses its name, so the JoinEntranceGap row for it
    // expects an empty place name.
    game.areaNames.remove(8);
    game.areas.insert(5, { 1, -1, "100,200", "On", "Small" });
    game.areas.insert(6, { 10, -1, "300,200", "On", "Large" });
    game.areas.insert(7, { 2, 3, "500,200", "Off", "Medium" });
    game.areas.insert(8, { 0, 2, "700,200", "On", "Small" });
    // Levels per map file: "onelevel" has 1, "nolevels" 0, and "damaged" has no readable header
    // (nullopt). Any other name, "newmap" included, has 7.
    game.mapLevels = [](const QByteArray& name) -> std::optional<int> {
        if (name == "onelevel")
            return 1;
        if (name == "nolevels")
            return 0;
        if (name == "damaged")
            return std::nullopt;
        return 7;
    };
    return game;
}

// The worked example as map 434 of townGame, joining area 05.
CityEntry townEntry()
{
    // 434 is the first free map in townGame. Area 05 there is the area with a single entrance, the
    // one the ADD TO GAME rows join unless they change AreaNumber.
    CityEntry e = workedExample();
    e.MapNumber = "434";
    e.AreaNumber = "05";
    return e;
}

} // namespace

// These registrations let the QTest columns and QFETCH carry the test's own enum and the check's
// types by value.
Q_DECLARE_METATYPE(Worst)
Q_DECLARE_METATYPE(CityEntry)
Q_DECLARE_METATYPE(GameFacts)
Q_DECLARE_METATYPE(EntryPurpose)
Q_DECLARE_METATYPE(EntryFinding::Severity)
Q_DECLARE_METATYPE(EntryFinding::Kind)
Q_DECLARE_METATYPE(EntryFinding::Values)

class TestEntryCheck : public QObject
{
    Q_OBJECT

  private slots:
    // Each _data slot fills a table and its partner slot runs once per row. QTest runs the slots
    // in the order they are declared here.
    void examplesGiveNone_data();
    void examplesGiveNone();

    void emptyBox_data();
    // All the one-field tables share columns() and verify(), so each test slot just calls
    // verify(); the tables differ only in their rows.
    void emptyBox() { verify(); }
    void mapNumber_data();
    void mapNumber() { verify(); }
    void mapFile_data();
    void mapFile() { verify(); }
    void lookupName_data();
    void lookupName() { verify(); }
    void music_data();
    void music() { verify(); }
    void yesNo_data();
    void yesNo() { verify(); }
    void areaNumber_data();
    void areaNumber() { verify(); }
    void areaName_data();
    void areaName() { verify(); }
    void worldPosition_data();
    void worldPosition() { verify(); }
    void visibleAndSize_data();
    void visibleAndSize() { verify(); }
    void label_data();
    void label() { verify(); }
    void txtValues_data();
    void txtValues() { verify(); }
    void txtLinePieces_data();
    void txtLinePieces() { verify(); }
    void outputCodePage_data();
    void outputCodePage() { verify(); }
    void knownGame_data();
    void knownGame() { verify(); }

    // These slots are outside the one-field tables. They check full sentences, that every box can
    // be marked, spoken wording, and each finding kind.
    void sentencesSayWhatTheGameDoes();
    void everyBoxCanBeMarkedAndIsNamed();
    void spokenSentences_data();
    void spokenSentences();

    void kinds_data();
    void kinds();
    // Must be declared after kinds(), because it reads the set that kinds() fills row by row.
    void everyKindIsTabled();

  private:
    static void columns();
    // An empty gist leaves the wording unchecked. Rows that name no code page or game are judged
    // in 1252 against unmoddedGame().
    static void row(const QByteArray& name,
                    Field field,
                    const QString& value,
                    Worst worst,
                    const QString& gist = {},
                    int codePage = western,
                    const GameFacts& game = unmoddedGame());
    static void verify();
    static void followAdvice(const CityEntry& entry,
                             int codePage,
                             const GameFacts& game,
                             const QList<EntryFinding>& findings);
};

// The column names must match the QFETCH names in verify(), and their order must match the `<<`
// order in row().
void TestEntryCheck::columns()
{
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("codePage");
    QTest::addColumn<GameFacts>("game");
    QTest::addColumn<Worst>("worst");
    QTest::addColumn<QString>("gist");
}

void TestEntryCheck::row(const QByteArray& name,
                         Field field,
                         const QString& value,
                         Worst worst,
                         const QString& gist,
                         int codePage,
                         const GameFacts& game)
{
    // Values are streamed in column order (field, value, codePage, game, worst, gist), which
    // differs from row()'s parameter order.
    QTest::newRow(name.constData()) << field << value << codePage << game << worst << gist;
}

// For each finding that names a value to type instead, the sentence says it,
// and with it typed the field has no finding left.
void TestEntryCheck::followAdvice(const CityEntry& entry,
                                  int codePage,
                                  const GameFacts& game,
                                  const QList<EntryFinding>& findings)
{
    // Findings without a suggestion are skipped, so a sentence that only states a rule needs no
    // value that clears the field.
    for (const EntryFinding& finding : findings) {
        if (finding.suggestion.isEmpty())
            continue;
        // The suggestion must appear in the sentence in double quotes, as in `Type "150"`. A
        // sentence that names it unquoted fails here.
        QVERIFY2(findingText(finding).contains('"' + finding.suggestion + '"'),
                 qPrintable(findingText(finding)));
        // Each suggestion is tried on its own copy of the entry, so the advice of two findings is
        // never combined.
        CityEntry followed = entry;
        followed.*finding.field = finding.suggestion;
        // Only findings left on the same field fail the test; the typed value may still leave
        // findings on other boxes. Example: MAP NUMBER "151" suggests "150", and with "150" typed
        // the number has no finding.
        for (const EntryFinding& left : checkCityEntry(followed, codePage, game))
            QVERIFY2(
              left.field != finding.field,
              qPrintable(QStringLiteral("typed \"%1\" as told by \"%2\", still: %3")
                           .arg(finding.suggestion, findingText(finding), findingText(left))));
    }
}

void TestEntryCheck::verify()
{
    // Each QFETCH name must match a column added in columns().
    QFETCH(Field, field);
    QFETCH(QString, value);
    QFETCH(int, codePage);
    QFETCH(GameFacts, game);
    QFETCH(Worst, worst);
    QFETCH(QString, gist);

    // Every row starts from the same clean entry, so the row's one edited field is the only change
    // from an entry that gives no finding on sfall.
    CityEntry entry = cleanExample();
    // Where the game's engine takes no new area, no area number is clean:
    // the other boxes are held to what they show for the example.
    QStringList before;
    for (const EntryFinding& finding : checkCityEntry(entry, codePage, game))
        if (finding.field != field)
            before << findingText(finding);
    // Writes the row's value through the pointer to member; this is the only change the row makes.
    entry.*field = value;
    const QList<EntryFinding> findings = checkCityEntry(entry, codePage, game);
    Worst found = Worst::None;
    QStringList sentences;
    QStringList others;
    // Only findings on the edited field decide the row. Findings on other fields are collected
    // apart and do not affect the result.
    for (const EntryFinding& finding : findings) {
        if (finding.field != field) {
            others << findingText(finding);
            continue;
        }
        // Every sentence on the field must end with a full stop, whether it states a rule or gives
        // advice.
        QVERIFY(findingText(finding).endsWith(u'.'));
        // Keeps the most serious severity seen so far. For example, a Differs and a Fails finding
        // on the same field give Fails.
        found = std::max(found, worstOf(finding.severity));
        sentences << findingText(finding);
    }
    // Comparing words rather than enumerators lets the failure message show the result found, the
    // result expected and the sentences that led to it.
    QVERIFY2(
      !strcmp(nameOf(found), nameOf(worst)),
      qPrintable(
        QStringLiteral("%1, not %2: %3").arg(nameOf(found), nameOf(worst), sentences.join(u' '))));
    // The gist only has to appear in one of the field's sentences, and an empty gist skips this
    // check.
    QVERIFY2(gist.isEmpty() || std::any_of(sentences.cbegin(),
                                           sentences.cend(),
                                           [&](const QString& s) { return s.contains(gist); }),
             qPrintable(QStringLiteral("no \"%1\" in: %2").arg(gist, sentences.join(u' '))));
    // The advice is replayed with the same code page and game the row used, so a suggestion that
    // clears the field only under other facts would still fail.
    followAdvice(entry, codePage, game, findings);
}

// This table has its own two columns rather than those of columns(), and each of its rows must
// give no finding at all.
void TestEntryCheck::examplesGiveNone_data()
{
    QTest::addColumn<CityEntry>("entry");
    QTest::addColumn<int>("codePage");

    QTest::newRow("worked example, area 49") << cleanExample() << western;
    QTest::newRow("worked example, area 49, Cyrillic code page") << cleanExample() << cyrillic;

    // Choice values typed in other letter cases are meant to be accepted, so none of these five
    // boxes may be marked.
    CityEntry upper = cleanExample();
    upper.Music = "01HUB";
    upper.Saved = "YES";
    upper.DeadBodies = "nO";
    upper.StartState = "OFF";
    upper.Size = "lArGe";
    QTest::newRow("choices in other letter cases") << upper << western;

    // In 1251 these Cyrillic names take one byte a letter. The same texts in 1252 give the
    // code-page findings tested in outputCodePage.
    CityEntry russian = cleanExample();
    russian.LookupName = russianMap;
    russian.AreaName = russianTown;
    russian.Label = russianTown;
    QTest::newRow("Russian names in 1251") << russian << cyrillic;
}

// Judged on sfall, the one engine that reads a new area (without the game,
// area 49 is marked: see areaNumber).
void TestEntryCheck::examplesGiveNone()
{
    QFETCH(CityEntry, entry);
    QFETCH(int, codePage);
    // Judged against unmoddedSfall, so that area 49 of the clean example gives no finding.
    const QList<EntryFinding> findings = checkCityEntry(entry, codePage, unmoddedSfall());
    // Prints each unexpected finding with its box's caption before the check fails, so a failing
    // row shows what was found.
    for (const EntryFinding& finding : findings)
        qWarning("%s: %s", labelOf(finding.field), qPrintable(findingText(finding)));
    QVERIFY(findings.isEmpty());
}

// Every box is judged, an empty one too: the window shows it once the box
// was edited or MAKE NEW CITY clicked.
void TestEntryCheck::emptyBox_data()
{
    // Each row is named by the box's spoken name and holds an empty value.
    columns();
    // LEVELS and ENTRANCE are judged for ADD TO GAME only.
    const Worst expected[] = { Worst::Fails, Worst::None,    Worst::Fails,   Worst::Differs,
                               Worst::Fails, Worst::Fails,   Worst::None,    Worst::Fails,
                               Worst::None,  Worst::Differs, Worst::Differs, Worst::Fails,
                               Worst::Fails, Worst::Differs, Worst::None };
    // Iterates over the fields table, so every box in it gets an empty-value row.
    for (qsizetype i = 0; i < std::ssize(entryFields()); ++i)
        row(entryFields()[i].spokenName, entryFields()[i].member, QString(), expected[i]);
}

void TestEntryCheck::mapNumber_data()
{
    columns();
    // These rows are judged against unmoddedGame, where 150 is the first free map number and maps
    // below it exist.
    const Field f = &CityEntry::MapNumber;
    // Used at 369 with its first three characters dropped, so the gist can match this phrase
    // mid-sentence as well as at the start.
    const QString next = QStringLiteral("in an unmodded game the next map number is 150");
    row("150: the first free map", f, "150", Worst::None);
    row("151: never read past the missing 150", f, "151", Worst::Fails, "never reads Map 151");
    // sliced(3) drops "in ", leaving a gist that matches whether the sentence starts "In an
    // unmodded game" or carries the phrase later.
    row("159", f, "159", Worst::Fails, next.sliced(3));
    // The whole advice sentence, with its quoted "150"; followAdvice also types that value back to
    // clear the field.
    row("160", f, "160", Worst::Fails, R"(Type "150", the next map number in an unmodded game.)");
    // Twenty digits, far beyond any 64-bit integer, still get the next-number advice.
    row("a very large number", f, "99999999999999999999", Worst::Fails, "next map number is 150");
    row("149: a stock map its entrances name", f, "149", Worst::Fails, "entrances or worldmap.txt");
    // Map 015 exists in the unmodded game, and the sentence names it in that three-digit form.
    row("015", f, "015", Worst::Fails, "Map 015");
    // The section name is written as typed, so "15" makes "[Map 15]" rather than the three-digit
    // form the game reads.
    row("15: not %03d", f, "15", Worst::Fails, "[Map 15]");
    // A leading space stays inside the brackets and gives "[Map  150]" with two spaces, whereas a
    // trailing space is trimmed from the section name.
    row("space before", f, " 150", Worst::Fails, "[Map  150]");
    row("0150", f, "0150", Worst::Fails, "leading zero");
    row("abc", f, "abc", Worst::Fails, "[Map abc]");
    row("space after: the section name is trimmed", f, "150 ", Worst::None);
    row("tab after", f, "150\t", Worst::None);
    // "[Map 150]]", "[Map 150]x]": the section's name ends at the first "]",
    // on every build (each reads a line starting with "[" and holding "]" as a
    // header), so the game reads Map 150, not what was typed.
    row("] after: the header ends at the first ]",
        f,
        "150]",
        Worst::Differs,
        R"(up to the first "]": it reads "[Map 150]]" as Map 150 and drops the rest.)");
    // Whatever follows the first "]" is dropped from the header, so the game still reads Map 150.
    row("] and more after", f, "150]x", Worst::Differs, R"(reads "[Map 150]x]" as Map 150)");
    // The header is cut at the first "]" to Map 151, which is past the first free map and
    // therefore never read.
    row("] after a number past the first free", f, "151]", Worst::Fails, "never reads Map 151");
    // The semicolon starts a comment inside "[Map 150;]", so the line keeps no "]" and the next
    // keys fall into the previous map's section.
    row("; after: the header is cut, no header", f, "150;", Worst::Fails, "the map before it");
    // Here the "]" comes before the semicolon, so the header closes as Map 150 and the comment
    // follows it.
    row("]; after: the comment follows the header", f, "150];", Worst::Differs, "as Map 150");
    // The header line "[Map <NUMBER>]" is read in pieces of 255 bytes: past
    // that, its "]" is in a piece of its own, and the first piece is no header.
    row("white space up to a 255-byte header line", f, "150" + QString(255 - 9, u' '), Worst::None);
    // One more space gives 5 + 3 + 247 + 1 = 256 bytes, which pushes the "]" into a second piece.
    row("white space past a 255-byte header line",
        f,
        "150" + QString(255 - 8, u' '),
        Worst::Fails,
        R"(The section header line is 256 bytes, and the game reads a line in pieces of 255 )"
        R"(bytes: the first piece holds no "]", which leaves no section header)");
    // "[Map " and 250 bytes of value fill the 255-byte first piece. The rest, "x=1" plus the
    // writer's "]", is read as the line "x=1]", which holds "=".
    row("a header line past 255 bytes whose rest holds =",
        f,
        padded("150]", 255 - 5) + "x=1",
        Worst::Fails,
        R"(reads "x=1]" as a line of its own, which sets a key)");
    // The semicolon turns the rest of "[Map 15;0]" into a comment, so "[Map 15" has no "]".
    row("semicolon inside", f, "15;0", Worst::Fails, "no section header");
    // A sign is written into the section name as typed, so "[Map -01]" names no map the game
    // reads.
    row("negative", f, "-01", Worst::Fails, "[Map -01]");
    // Fullwidth digits are not read as a number, so the section never names a map the game reads.
    row("fullwidth digits", f, QStringLiteral("\uFF11\uFF15\uFF10"), Worst::Fails, "never reads");
}

void TestEntryCheck::mapFile_data()
{
    columns();
    const Field f = &CityEntry::MapFile;
    // MAP FILE takes at most 11 bytes: 11 passes and 12 fails.
    row("11 bytes", f, "abcdefghijk", Worst::None);
    row("12 bytes", f, "abcdefghijkl", Worst::Fails, "at most 11 bytes");
    row("upper case", f, "NEWMAP", Worst::None);
    // The trailing space is trimmed when read, so the game uses an 11-byte name that differs from
    // what was typed; the advice gives the trimmed name.
    row("11 bytes and a trimmed space", f, "abcdefghijk ", Worst::Differs, R"(Type "abcdefghijk")");
    // Length is counted in the output code page: 11 letters are 11 bytes in 1251 (22 in UTF-8), so
    // they pass.
    row("11 Cyrillic letters in 1251", f, QString(11, zhe), Worst::None, {}, cyrillic);
    row("12 Cyrillic letters in 1251", f, QString(12, zhe), Worst::Fails, {}, cyrillic);
    // Without the game its map files are not known: no name is judged missing.
    row("a name with \".map\", no game known", f, "newmap.map", Worst::None);
}

void TestEntryCheck::lookupName_data()
{
    columns();
    const Field f = &CityEntry::LookupName;
    row("lower case", f, "new map", Worst::None);
    // The entrance splits NAME at the comma and looks for "New", a name no map has in the unmodded
    // game.
    row("comma, no map of the name before it", f, "New,Map", Worst::Fails, R"(named "New")");
    // The advice drops the trailing space; followAdvice then checks that "New Map" clears NAME.
    row("space at the end", f, "New Map ", Worst::Fails, R"(Type "New Map" instead.)");
    row("tab at the end", f, "New Map\t", Worst::Fails, "tab at the end");
    row("tab at the start", f, "\tNew Map", Worst::Fails, "tab at the start");
    row("space, then tab at the start", f, " \tNew Map", Worst::Fails, "tab at the start");
    // A leading space is trimmed in both lines alike, so the entrance still finds the map and the
    // result is only Differs.
    row("space at the start", f, " New Map", Worst::Differs, "in the entrance alike");
    // The semicolon comments out the rest of the entrance line, so the gist expects the fields
    // after NAME to be read as 0.
    row("semicolon", f, "New;Map", Worst::Differs, "rotation become 0");
    // A space before a semicolon is trimmed on both sides, which gives only Differs with no
    // wording checked.
    row("space before a semicolon is trimmed on both sides", f, "New ;Map", Worst::Differs);
    row("comma after a semicolon is never read", f, "New;Map,", Worst::Differs);
    // Starting with a semicolon leaves NAME empty in both files alike, so the game still starts
    // and the result is only Differs.
    row("semicolon first: read as empty in both files", f, ";New Map", Worst::Differs, "starts");
    // Spaces alone fail: per the row name, NAME is empty in Maps.txt only, so the entrance finds
    // no map.
    row("only spaces: empty in Maps.txt only", f, "   ", Worst::Fails, "finds no map");
    // 39 bytes is the longest accepted NAME; the next row fails at 40.
    row("39 bytes", f, QString(39, u'x'), Worst::None);
    row("40 bytes", f, QString(40, u'x'), Worst::Fails, "40 bytes");
    row("a typed question mark", f, "New Map?", Worst::None);
    // U+00A0 is not trimmed, so both lines keep it and the names still match.
    row("non-breaking space is not trimmed", f, QStringLiteral("New Map\u00A0"), Worst::None);
    row("braces", f, "{New} Map", Worst::None);
    // A "[" followed later by "]" makes the value line a section header on stock and sfall, and
    // without a known game the check must assume one of these.
    row("[ and ] on the stock and sfall engines", f, "New [Map]", Worst::Fails, "stock and sfall");
    // A "]" before the "[" forms no header.
    row("] before [ is no header", f, "New ]Map[", Worst::None);
    // Without the game the other maps' names are not known: no stock name is
    // assumed (see knownGame for a name another map has).
}

void TestEntryCheck::music_data()
{
    columns();
    // Checked against the unmodded track list, where "wind2" is the last track and letter case
    // does not matter.
    const Field f = &CityEntry::Music;
    row("last track", f, "wind2", Worst::None);
    row("upper case", f, "23WORLD", Worst::None);
    // A missing track only Differs, because the game still starts without that music.
    row("no such track", f, "mytrack", Worst::Differs, "An unmodded game has no music track");
    row("track and a comma", f, "01hub,", Worst::Differs);
    row("39 bytes", f, QString(39, u'x'), Worst::Differs, "no music track");
    // Even 40 bytes is only Differs: the row name says no track plays but the game starts.
    row("40 bytes: no end, plays nothing, the game starts", f, QString(40, u'x'), Worst::Differs);
}

void TestEntryCheck::yesNo_data()
{
    columns();
    // Both yes/no boxes get the same rows; the box prefix keeps the QTest row names unique.
    for (const Field f : { &CityEntry::Saved, &CityEntry::DeadBodies }) {
        const QByteArray box = f == &CityEntry::Saved ? "saved " : "bodies off ";
        row(box + "yes", f, "yes", Worst::None);
        row(box + "NO", f, "NO", Worst::None);
        row(box + "Maybe", f, "Maybe", Worst::Fails, "does not start");
        row(box + "Yess", f, "Yess", Worst::Fails);
        // Only the text before the comma is read, so "No,Yes" is read as No and the advice quotes
        // "No".
        row(box + "only the text before a comma counts", f, "No,Yes", Worst::Differs, R"("No")");
        // The word before the comma decides, and "Maybe" is no keyword, so the game does not
        // start.
        row(box + "not yes before the comma", f, "Maybe,Yes", Worst::Fails);
        // The semicolon comments out "sure", leaving "Yes", which the advice quotes.
        row(box + "semicolon after the word", f, "Yes;sure", Worst::Differs, R"(Type "Yes")");
        row(box + "space at the start", f, " No", Worst::Differs);
        // A Cyrillic word is no yes/no keyword even in 1251, where it can be encoded.
        row(box + "Cyrillic", f, QStringLiteral("\u0414\u0430"), Worst::Fails, {}, cyrillic);
    }
}

void TestEntryCheck::areaNumber_data()
{
    columns();
    // The area rows use unmoddedGame unless a row names sfall; the first free area is 49 and areas
    // 00 to 48 exist.
    const Field f = &CityEntry::AreaNumber;
    row("49: the one new area an unmodded game reads, under sfall",
        f,
        "49",
        Worst::None,
        {},
        western,
        unmoddedSfall());
    // Without the game its engine is not known: stock and CE take exactly 49
    // areas and do not start with a 50th, sfall reads it.
    row("49 without a game: read by sfall only",
        f,
        "49",
        Worst::Differs,
        R"(Only the sfall engine reads a new area such as Area 49: the stock and CE engines )"
        R"(read exactly 49 areas, Area 00 to Area 48, and exit with "Error loading Cities!")");
    // 50 is one past the missing 49, so the area is never read and the entry fails.
    row("50: never read past the missing 49",
        f,
        "50",
        Worst::Fails,
        "In an unmodded game the next area number is 49");
    row("99", f, "99", Worst::Fails, "never reads Area 99");
    row("100", f, "100", Worst::Fails, "never reads Area 100");
    // Area 48 exists already, so reusing it only Differs.
    row("48: a stock area", f, "48", Worst::Differs, "Area 48 exists already");
    // Area 04 exists, and its label message 1504 is named in the sentence.
    row("04", f, "04", Worst::Differs, "message 1504");
    // "[Area 4]" is not the two-digit name the game reads.
    row("4: not %02d", f, "4", Worst::Fails, "[Area 4]");
    // A leading space stays in the section name, so the area is never read.
    row("space before", f, " 49", Worst::Fails, "never reads");
    // A leading zero on a two-digit number is not the form the game reads.
    row("050", f, "050", Worst::Fails, "leading zero");
    // The header trims the space, but the label line "{1549 }" carries it, and the gist says this
    // stops Map.msg.
    row("space after: read, but its label line stops Map.msg", f, "49 ", Worst::Fails, "Map.msg");
    // The header is read as Area 48 up to the first "]", while the label line becomes "{1548]}",
    // as the gist quotes.
    row("] after: read, but its label line stops Map.msg", f, "48]", Worst::Fails, "{1548]}");
    // The semicolon leaves "[Area 49" without its "]", so the keys join the area before it.
    row("; after: no header", f, "49;", Worst::Fails, "the area before it");
    // "[Area " (6) + "49" + 250 spaces + "]" (1) = 259 bytes, which puts the "]" past byte 255.
    row("250 spaces after: the header line's first piece holds no ]",
        f,
        "49" + QString(250, u' '),
        Worst::Fails,
        R"(The section header line is 259 bytes, and the game reads a line in pieces of 255 )"
        R"(bytes: the first piece holds no "]", which leaves no section header, so this )"
        R"(area's keys fall into the area before it)");
    row("negative", f, "-1", Worst::Fails);
    row("brace", f, "49}", Worst::Fails);
}

void TestEntryCheck::areaName_data()
{
    columns();
    const Field f = &CityEntry::AreaName;
    // AREA NAME keeps up to 39 bytes without a finding.
    row("39 bytes", f, QString(39, u'x'), Worst::None);
    // At 40 bytes the name has no end, but per the row name this only affects how the list sorts:
    // Differs.
    row("40 bytes: no end, only sorts the list", f, QString(40, u'x'), Worst::Differs, "sorts");
    row("39 Cyrillic letters in 1251", f, QString(39, zhe), Worst::None, {}, cyrillic);
    // The 40-byte limit is measured in 1251 bytes, so 40 letters reach it just as 40 ASCII bytes
    // do.
    row("40 Cyrillic letters in 1251", f, QString(40, zhe), Worst::Differs, {}, cyrillic);
    // 2 + 38 + 2 = 42 bytes typed, trimmed on read to 38, so the game reads something other than
    // what was typed.
    row("38 bytes between trimmed spaces", f, "  " + QString(38, u'x') + "  ", Worst::Differs);
}

void TestEntryCheck::worldPosition_data()
{
    columns();
    const Field x = &CityEntry::WorldX;
    // The example's other coordinate stays as it is: X 600 or Y 700, which give column 1 and row
    // 2.
    const Field y = &CityEntry::WorldY;
    // Off the map the town cannot be reached, and the game finds its map
    // tile as X / 350 % 4 + Y / 300 * 4 (the example's Y is 700, row 2; its
    // X 600, column 1), rounding toward zero, unchecked.
    row("x negative: off the map",
        x,
        "-5",
        Worst::Fails,
        QStringLiteral("WORLDMAP X -5 is off the map, past its left edge: an unmodded game's world "
                       "map is 1400 x 1500 pixels, and the game, which never checks world_pos, "
                       "places the town where the player can never scroll or walk to it, so the "
                       "town cannot be reached, and it takes the town's map tile to be X / 350 % "
                       "4 + Y / 300 \u00D7 4 = 8, a tile elsewhere on the map. Type WORLDMAP X "
                       "from 0 to 1399."));
    // Both X rows divide rounding toward zero. For X -5, -5 / 350 = 0 and 0 % 4 = 0, so the tile
    // is 0 + 2 × 4 = 8. For X -350, -350 / 350 = -1 and -1 % 4 = -1 in C, giving 7, the last tile
    // of the row above.
    row("x a tile left of the map: the row above",
        x,
        "-350",
        Worst::Fails,
        QStringLiteral("Y / 300 \u00D7 4 = 7, a tile elsewhere on the map."));
    // A plus sign, a leading zero and surrounding spaces are all read as the same number, which
    // lies on the map.
    row("x plus sign", x, "+5", Worst::None);
    row("x leading zero", x, "0600", Worst::None);
    row("x spaces around", x, " 600 ", Worst::None);
    // INT_MAX fits in 32 bits but lies off the map.
    row("x largest int: off the map", x, "2147483647", Worst::Fails, "off the map");
    row("x smallest int: off the map", x, "-2147483648", Worst::Fails, "off the map");
    // 2^31 no longer fits a 32-bit int, which the sentence states.
    row("x past an int", x, "2147483648", Worst::Fails, "32-bit");
    row("x below an int", x, "-2147483649", Worst::Fails, "32-bit");
    row("x far below an int", x, "-99999999999", Worst::Fails, "32-bit");
    // Reading stops at the first non-digit, so "12abc" is read as 12, the value the advice types.
    row("x trailing letters", x, "12abc", Worst::Differs, R"(Type "12" instead.)");
    row("x no number", x, "abc", Worst::Differs, "reads it as 0");
    // Only the whole part is read, so "1.5" becomes 1.
    row("x decimal", x, "1.5", Worst::Differs, "reads it as 1");
    row("x sign alone", x, "-", Worst::Differs);
    // The comma ends X: world_pos=6,0,700 reads X as 6 and Y as 0.
    row("x comma: Y becomes its rest", x, "6,0", Worst::Differs, "Y as 0");
    // The semicolon comments out the rest of the line, which leaves Y to be read as 0.
    row("x semicolon: Y becomes 0", x, "6;7", Worst::Differs, "Y as 0");
    // U+00A0 is not white space to the number reader, so no number is read.
    row("x non-breaking space is not white space", x, QStringLiteral("\u00A0600"), Worst::Differs);
    row("y whole", y, "0", Worst::None);
    // Y is read up to the comma, so "7,0" gives 7.
    row("y comma", y, "7,0", Worst::Differs, "reads it as 7");
    row("y semicolon", y, "7;0", Worst::Differs);
    row("y no number", y, "north", Worst::Differs);
    // Y past 32 bits fails on the int limit, the same way X does.
    row("y past an int", y, "99999999999", Worst::Fails, "32-bit");
    // The unmodded map is 1400 x 1500; the game never checks world_pos.
    row("x on the map's right edge", x, "1399", Worst::None);
    // 1400 / 350 = 4 and 4 % 4 = 0, so the tile is 0 + 8 = 8: the first tile of the same row,
    // wrapping around.
    row("x right of the map: wraps around the row",
        x,
        "1400",
        Worst::Fails,
        QStringLiteral("past its right edge: an unmodded game's world map is 1400 x 1500 pixels, "
                       "and the game, which never checks world_pos, places the town where the "
                       "player can never scroll or walk to it, so the town cannot be reached, and "
                       "it takes the town's map tile to be X / 350 % 4 + Y / 300 \u00D7 4 = 8, a "
                       "tile elsewhere on the map."));
    // 2099 / 350 = 5 and 5 % 4 = 1, so the tile is 1 + 8 = 9.
    row("x far right of the map", x, "2099", Worst::Fails, QStringLiteral("= 9, a tile elsewhere"));
    // 1499 is the largest Y on a map 1500 pixels tall.
    row("y on the map's bottom edge", y, "1499", Worst::None);
    // 1500 / 300 = 5 rows and 5 × 4 = 20; plus column 1 that makes 21, past tiles 0 to 19.
    row("y below the map: past the list of tiles",
        y,
        "1500",
        Worst::Fails,
        QStringLiteral("past its bottom edge: an unmodded game's world map is 1400 x 1500 "
                       "pixels, and the game, which never checks world_pos, places the town where "
                       "the player can never scroll or walk to it, so the town cannot be reached, "
                       "and it takes the town's map tile to be X / 350 % 4 + Y / 300 \u00D7 4 = "
                       "21, past the 20 tiles of the map, so it reads memory that holds no map "
                       "tile. Type WORLDMAP Y from 0 to 1499."));
    // -299 / 300 rounds toward zero to 0, so the tile is 1 + 0 = 1, in the top row.
    row("y just above the map: the top row",
        y,
        "-299",
        Worst::Fails,
        QStringLiteral("WORLDMAP Y -299 is off the map, past its top edge: an unmodded game's "
                       "world map is 1400 x 1500 pixels, and the game, which never checks "
                       "world_pos, places the town where the player can never scroll or walk to "
                       "it, so the town cannot be reached, and it takes the town's map tile to be "
                       "X / 350 % 4 + Y / 300 \u00D7 4 = 1, a tile elsewhere on the map."));
    // -300 / 300 = -1 and -1 × 4 = -4; plus column 1 that makes -3, before tile 0.
    row("y a tile above the map: before the list of tiles",
        y,
        "-300",
        Worst::Fails,
        QStringLiteral("= -3, before the first tile, so it reads memory that holds no map tile."));
    // A modded game with a 700 × 600 world map. X 700 is one past its last column, and Y 599 lies
    // in its last row.
    GameFacts smallMap = unmoddedGame();
    smallMap.unmodded = false;
    smallMap.mapSize = QSize(700, 600);
    row("x right of this game's map",
        x,
        "700",
        Worst::Fails,
        "this game's world map is 700 x 600",
        western,
        smallMap);
    row("y on this game's map", y, "599", Worst::None, {}, western, smallMap);
}

void TestEntryCheck::visibleAndSize_data()
{
    columns();
    // StartState (VISIBLE) accepts only on and off, in any letter case.
    const Field visible = &CityEntry::StartState;
    row("visible off", visible, "off", Worst::None);
    row("visible Of", visible, "Of", Worst::Fails, "world map does not load");
    row("visible Yes", visible, "Yes", Worst::Fails);
    // Only "on" before the comma is read, so the row only Differs.
    row("visible on and a comma", visible, "on,off", Worst::Differs);
    row("visible on and a space", visible, "On ", Worst::Differs);
    // SIZE accepts small, medium or large in any letter case.
    const Field size = &CityEntry::Size;
    row("size MEDIUM", size, "MEDIUM", Worst::None);
    row("size Huge", size, "Huge", Worst::Fails, "small, medium or large");
    row("size Larger", size, "Larger", Worst::Fails);
    row("size large and a comma", size, "large,1", Worst::Differs);
}

void TestEntryCheck::label_data()
{
    columns();
    const Field f = &CityEntry::Label;
    // A brace at the start of the label is shown as typed.
    row("opening brace is kept", f, "{New Town", Worst::None);
    // Map.msg takes a semicolon as text, not as a comment.
    row("semicolon is no comment in Map.msg", f, "New;Town", Worst::None);
    // The "}" ends the message early, and the rest throws later messages out of step.
    row("closing brace: shown up to it, later messages lost",
        f,
        "New}Town",
        Worst::Differs,
        R"(shows "New")");
    row("closing brace alone", f, "}", Worst::Differs, "every message after this one is lost");
    row("39 bytes", f, QString(39, u'x'), Worst::None);
    // From 40 bytes up the label is cut or garbled on screen; it only Differs until 1,024 bytes.
    row("40 bytes", f, QString(40, u'x'), Worst::Differs, "cuts or garbles");
    row("1,023 bytes", f, QString(1023, u'x'), Worst::Differs);
    // At 1,024 bytes the gist says the message stops everything that follows it, so the game
    // fails.
    row("1,024 bytes", f, QString(1024, u'x'), Worst::Fails, "1,024 bytes or more");
    // The label's 40-byte limit is counted in 1251 bytes here.
    row("39 Cyrillic letters in 1251", f, QString(39, zhe), Worst::None, {}, cyrillic);
    row("40 Cyrillic letters in 1251", f, QString(40, zhe), Worst::Differs, {}, cyrillic);
}

void TestEntryCheck::txtValues_data()
{
    columns();
    // The semicolon starts a comment, so only "new" is read.
    row("map file semicolon", &CityEntry::MapFile, "new;map", Worst::Differs, R"(reads "new")");
    row("map file space at the start", &CityEntry::MapFile, " newmap", Worst::Differs);
    // The tab at the end is trimmed on read, and the gist expects the sentence to name it as a
    // tab.
    row("map file tab at the end", &CityEntry::MapFile, "newmap\t", Worst::Differs, "tab");
    row("music semicolon", &CityEntry::Music, "01hub;x", Worst::Differs);
    row("music space at the end", &CityEntry::Music, "01hub ", Worst::Differs);
    row("area name semicolon", &CityEntry::AreaName, "New;Town", Worst::Differs);
    row("area name spaces at both ends", &CityEntry::AreaName, " New Town ", Worst::Differs);
    // A comma inside AREA NAME is read as part of the name.
    row("area name comma is kept", &CityEntry::AreaName, "New, Town", Worst::None);
    row("size semicolon", &CityEntry::Size, "Small;", Worst::Differs);
    // "[" then "]" anywhere in a line: a section header on the stock and
    // sfall engines, which the check must assume without the game.
    row("map file [ ]", &CityEntry::MapFile, "[new]", Worst::Fails, "stock and sfall engines");
    // "[" followed by "]" anywhere in the line makes it a header, even with nothing between them.
    row("music [ ]", &CityEntry::Music, "01hub[]", Worst::Fails);
    // The sentence names the key whose line turns into a header.
    row("area name [ ]", &CityEntry::AreaName, "New [Town]", Worst::Fails, "area_name=");
    row("x [ ]", &CityEntry::WorldX, "[600]", Worst::Fails, "world_pos=");
    // A "[" with no "]" after it forms no header.
    row("[ alone is no header", &CityEntry::AreaName, "New [Town", Worst::None);
    // The "]" sits after the semicolon, inside the comment, so no header forms; the comment still
    // cuts the value.
    row("] after a comment is never read", &CityEntry::AreaName, "New [;Town]", Worst::Differs);
}

void TestEntryCheck::txtLinePieces_data()
{
    // The config reader reads a line in pieces of 255 bytes and reads each
    // further piece as a line of its own: what that piece becomes decides.
    columns();
    // These rows use AREA NAME because its key, "area_name=", is 10 bytes long.
    const Field name = &CityEntry::AreaName;
    const QString key = QStringLiteral("area_name=");
    // 255 - 10 = 245 bytes of value fit in the first piece.
    const qsizetype room = 255 - key.size(); // value bytes in the first piece
    // 10 + 245 = 255, so the line fits in one piece, but the semicolon still cuts the value to
    // "Town".
    row("255 bytes", name, padded("Town;", room), Worst::Differs);
    // One byte past the piece: the second piece is a single "x", plain text after a comment, and
    // it is dropped.
    row("256 bytes, a rest of plain text after a comment",
        name,
        padded("Town;", room + 1),
        Worst::Differs,
        R"(reads "Town")");
    // 10 + 4 + 245 = 259 bytes; the rest is spaces only and is dropped, which just trims the end.
    row("a rest of spaces is dropped", name, "Town" + QString(room, u' '), Worst::Differs, "end");
    // 10 + 250 = 260 bytes, of which the value keeps its first 245.
    row("a rest of plain text cuts the value",
        name,
        padded("Town", room + 5),
        Worst::Differs,
        "to 245 bytes");
    // 10 + 245 = 255, so "size=huge" starts the second piece and sets that key.
    row("a rest holding = sets a key",
        name,
        padded("Town;", room) + "size=huge",
        Worst::Fails,
        R"("size=huge")");
    // "[Map 000]" opens a section of its own, so the keys that follow belong to Map 000.
    row("a rest opening a section",
        name,
        padded("Town;", room) + "[Map 000]",
        Worst::Fails,
        "section header");
    // A rest that starts with ";" is a comment line and changes nothing.
    row("a rest that is a comment", name, padded("Town;", room) + ";[x]=y", Worst::Differs);
    // The value runs 20 bytes past 255 - 6. Only the keyword before the comma is read, and the
    // text after it is dropped.
    row("saved: text after the keyword's comma dropped",
        &CityEntry::Saved,
        padded("yes,", 255 - 6 + 20),
        Worst::Differs,
        "before the comma");
    // 22 + 225 + 8 = 255, so the entrance line still fits in one piece, but the semicolon cuts it.
    row("entrance: 255 bytes", &CityEntry::LookupName, padded("New;", 255 - 30), Worst::Differs);
    // 22 + 233 = 255, so "x=1" and the fields after NAME form a second piece that holds "=".
    row("entrance: a rest holding =",
        &CityEntry::LookupName,
        padded("New;", 255 - 22) + "x=1",
        Worst::Fails,
        "entrance_0=");
    // "lookup_name=" (12 bytes) and the 237-byte name fit in 255 bytes. The entrance's first
    // piece, however, ends 22 + 233 bytes in, right after "New".
    row("entrance cut inside NAME: the two names differ",
        &CityEntry::LookupName,
        QString(230, u' ') + "New Map",
        Worst::Fails,
        R"(as "New" in the entrance)");
    // "entrance_0=On,130,410," is 22 bytes: with NAME's white space running
    // past byte 255 both lines read the name trimmed, and the entrance loses
    // the ",-1,-1,0" after it, read as 0.
    row("entrance cut in the spaces after NAME: level, tile and rotation 0",
        &CityEntry::LookupName,
        "New Map" + QString(250, u' '),
        Worst::Differs,
        R"(The entrance_0= line is 287 bytes, and the game reads a line in pieces of 255 bytes )"
        R"(and drops the rest: the first piece ends in NAME, so the entrance still finds the )"
        R"(map, but the game reads its level, tile and rotation as 0, 0 and 0, not -1, -1 and )"
        R"(0. Type "New Map" instead.)");
    // 22 + 7 + 226 = 255, so the piece ends on NAME's last space and all of ",-1,-1,0" is dropped.
    row("entrance cut just at the end of NAME's spaces",
        &CityEntry::LookupName,
        "New Map" + QString(255 - 22 - 7, u' '),
        Worst::Differs,
        "as 0, 0 and 0");
    // One space fewer: 22 + 7 + 225 = 254, so byte 255 is the comma. The entrance keeps NAME with
    // its 225 spaces, which Maps.txt trims, so the two names differ.
    row("entrance cut at the comma after NAME: its spaces are kept",
        &CityEntry::LookupName,
        "New Map" + QString(255 - 22 - 7 - 1, u' '),
        Worst::Fails,
        "The game trims the space at the end of NAME in Maps.txt but not in the entrance");
    // 221 spaces + "New Map" = 228 bytes, and 22 + 228 = 250 leaves ",-1,-" in the piece. That
    // gives level -1, while tile and rotation are read as 0.
    row("entrance cut inside the fields after NAME",
        &CityEntry::LookupName,
        QString(255 - 22 - 7 - 5, u' ') + "New Map",
        Worst::Differs,
        R"(the first piece ends in the ",-1,-1,0" after NAME, so the entrance still finds the )"
        R"(map, but the game reads its level, tile and rotation as -1, 0 and 0)");
    // world_pos=<X>,<Y>: Y followed by spaces is read exactly.
    row("700 and spaces", &CityEntry::WorldY, "700" + QString(300, u' '), Worst::None);
    // "world_pos=" + "6" + 260 spaces reaches byte 255 before ",700", so Y is read as 0.
    row("X spaces push Y out of the line",
        &CityEntry::WorldX,
        "6" + QString(260, u' '),
        Worst::Differs,
        "Y as 0");
    // "world_pos=600" and 239 spaces, then ",700": byte 255 is the "0" of
    // "70", and the game reads Y as 70; X's white space is to blame.
    row("X spaces cut Y short",
        &CityEntry::WorldX,
        "600" + QString(239, u' '),
        Worst::Differs,
        R"(The world_pos= line is 256 bytes, and the game reads only its first 255 and drops )"
        R"(the rest: it reads X as 600 and Y as 70. Type "600" instead.)");
    // The first piece ends inside X's spaces, and the rest, "size=x,700", is read as a key line.
    row("X holding a key past the piece",
        &CityEntry::WorldX,
        "6" + QString(250, u' ') + "size=x",
        Worst::Fails,
        "sets a key");
}

void TestEntryCheck::outputCodePage_data()
{
    columns();
    // Cyrillic letters cannot be encoded in 1252, and the sentence names the code page.
    row("Russian name in 1252", &CityEntry::LookupName, russianMap, Worst::Differs, "code page");
    row("Russian label in 1252", &CityEntry::Label, russianTown, Worst::Differs);
    // The code page a row names decides the output: 1250 holds Polish letters but not Cyrillic
    // ones.
    row("Russian area name in 1250", &CityEntry::AreaName, russianTown, Worst::Differs, {}, 1250);
    row("Polish area name in 1250",
        &CityEntry::AreaName,
        QStringLiteral("\u0141\u00F3d\u017A"),
        Worst::None,
        {},
        1250);
    // é is encoded in 1252, so the map file passes.
    row(
      "French map file in 1252", &CityEntry::MapFile, QStringLiteral("carte_\u00E9"), Worst::None);
    // The same name in 1251 is marked, so é is expected not to encode there.
    row("French map file in 1251",
        &CityEntry::MapFile,
        QStringLiteral("carte_\u00E9"),
        Worst::Differs,
        {},
        cyrillic);
    // 20 letters take 40 bytes in UTF-8 but 20 in 1251, which stays under NAME's 40-byte limit.
    row("20 Cyrillic letters: 40 bytes in UTF-8, 20 in 1251",
        &CityEntry::LookupName,
        QString(20, zhe),
        Worst::None,
        {},
        cyrillic);
    // A character outside the basic plane is one '?', one byte.
    const QString eagle = QStringLiteral("\U0001F985");
    // Each eagle is a surrogate pair that becomes one "?" byte. 39 of them are marked for the lost
    // characters alone, and 40 also reach AREA NAME's length limit.
    row("39 characters outside 1252", &CityEntry::AreaName, eagle.repeated(39), Worst::Differs);
    row("40 characters outside 1252", &CityEntry::AreaName, eagle.repeated(40), Worst::Differs);
}

// With the modder's game known, the same check judges against its numbers,
// names, tracks and engine build, and the sentences speak of "this game".
void TestEntryCheck::knownGame_data()
{
    columns();
    // Three modded games that differ only in build. The two 160-map variants make 150 an existing
    // map and 160 the first free one.
    const GameFacts sfall = moddedGame(GameFacts::Build::Sfall);
    const GameFacts ce = moddedGame(GameFacts::Build::CommunityEdition);
    const GameFacts stock = moddedGame(GameFacts::Build::Stock);
    const Field map = &CityEntry::MapNumber;
    const Field name = &CityEntry::LookupName;
    const Field area = &CityEntry::AreaNumber;
    const GameFacts sfall160 = moddedGame(GameFacts::Build::Sfall, 160);
    const GameFacts ce160 = moddedGame(GameFacts::Build::CommunityEdition, 160);
    // In sfall160 Map 150 is one of the named maps, so reusing it fails.
    row("map 150 exists", map, "150", Worst::Fails, "In this game Map 150", western, sfall160);
    row("map 160, the first free, on sfall", map, "160", Worst::None, {}, western, sfall160);
    // 160 is the first free number, but on CE and stock the gists blame the automap's tables of
    // 160 maps.
    row("map 160 on CE: the automap overflows",
        map,
        "160",
        Worst::Fails,
        "on the CE engine",
        western,
        ce160);
    row("map 160 on stock: the automap overflows",
        map,
        "160",
        Worst::Fails,
        "The automap on the stock engine keeps tables of 160 maps",
        western,
        moddedGame(GameFacts::Build::Stock, 160));
    row("map 161 past the first free",
        map,
        "161",
        Worst::Fails,
        "next map number is 160",
        western,
        sfall160);
    // Map 015 is named by the game and has a lookup name, which the sentence quotes.
    row("map 015 reused with a new name",
        map,
        "015",
        Worst::Fails,
        "Vault City Courtyard",
        western,
        sfall);
    // No entrance names Map 100, so reusing it only Differs; the gist says its sections merge.
    row("map 100 reused, nothing names it", map, "100", Worst::Differs, "merge", western, sfall);
    // The game's own names are quoted as the game draws them, in its code page.
    GameFacts russian = sfall;
    // The name is stored as raw code-page bytes. The gist writes it in Unicode letters, so the
    // check is expected to decode it through the row's code page 1251.
    russian.lookupNames.insert(15, "\xc4\xe2\xee\xf0 \xf3\xfe\xf2\xe0"); // Двор уюта
    row("a Cyrillic game's map named in its letters",
        map,
        "015",
        Worst::Fails,
        QStringLiteral("Map 015 (\"\u0414\u0432\u043e\u0440 \u0443\u044e\u0442\u0430\")"),
        cyrillic,
        russian);
    // Lookup names match ignoring letter case, so this is Map 015's name.
    row("name of another map, other letter case",
        name,
        "vault city COURTYARD",
        Worst::Differs,
        "Map 015 has this name",
        western,
        sfall);
    // The entrance reads up to the comma, which gives "Kestrel Cave", the name of Map 100.
    row("comma after another map's name",
        name,
        "Kestrel Cave,2",
        Worst::Differs,
        "the name of Map 100",
        western,
        sfall);
    // The sfall build reads a new Area 49, but stock and CE do not.
    row("area 49 on sfall", area, "49", Worst::None, {}, western, sfall);
    row("area 49 on stock: 49 areas exactly",
        area,
        "49",
        Worst::Fails,
        "Error loading Cities!",
        western,
        stock);
    row("area 49 on CE", area, "49", Worst::Fails, "CE engine", western, ce);
    row("area 50 on sfall",
        area,
        "50",
        Worst::Fails,
        "In this game the next area number is 49",
        western,
        sfall);
    // On CE a "[ ]" inside a value is plain text, while the next row shows sfall making it a
    // header.
    row("[ ] on CE is a plain value",
        &CityEntry::AreaName,
        "New [Town]",
        Worst::None,
        {},
        western,
        ce);
    row("[ ] on sfall",
        &CityEntry::AreaName,
        "New [Town]",
        Worst::Fails,
        "On the sfall engine",
        western,
        sfall);
    // 10 + 245 = 255, so "[x" is the second piece. The rows expect CE to read it as a header and
    // sfall to drop it.
    row("a rest starting with [ opens a section on CE only",
        &CityEntry::AreaName,
        padded("Town;", 245) + "[x",
        Worst::Fails,
        "section header on the CE engine",
        western,
        ce);
    row("the same rest on sfall is dropped",
        &CityEntry::AreaName,
        padded("Town;", 245) + "[x",
        Worst::Differs,
        {},
        western,
        sfall);
    // "Kestrel" matches the game's track "kestrel", ignoring case.
    row("the game's own track", &CityEntry::Music, "Kestrel", Worst::None, {}, western, sfall);
    row("a stock track this game lacks",
        &CityEntry::Music,
        "wind2",
        Worst::Differs,
        "This game has no music track",
        western,
        sfall);
    GameFacts movedMusic = sfall;
    // The gist expects the path to be built from musicFolder, the track name and ".acm".
    movedMusic.musicFolder = QStringLiteral("data\\sound\\music\\");
    row("the folder the build plays music from",
        &CityEntry::Music,
        "wind2",
        Worst::Differs,
        "(data\\sound\\music\\wind2.acm)",
        western,
        movedMusic);

    GameFacts usedLabel = sfall;
    // Message 1549 exists with no text; the second insert gives it text, which the next sentence
    // quotes.
    usedLabel.messages.insert(1549, {});
    row("label number in use",
        area,
        "49",
        Worst::Differs,
        "message 1549 already",
        western,
        usedLabel);
    // QMap::insert replaces the empty text with one the sentence must quote.
    usedLabel.messages.insert(1549, "Kestrel Pass");
    row("label number in use, with its text",
        area,
        "49",
        Worst::Differs,
        R"(Map.msg holds message 1549 ("Kestrel Pass") already)",
        western,
        usedLabel);
    row("area 05 reused, named as this game names it",
        area,
        "05",
        Worst::Differs,
        R"(In this game Area 05 ("Vault City") exists already)",
        western,
        sfall);
    row("map 100 reused, named as this game names it",
        map,
        "100",
        Worst::Differs,
        R"(In this game Map 100 ("Kestrel Cave") exists already)",
        western,
        sfall);
    // A reused map's old lookup name, as the game's own lines still name it.
    // The entry's entrance_0 takes the place of entrance_0 of a reused area
    // (here Area 49, which this game has).
    GameFacts pass = sfall;
    // This game has 50 areas; Area 49, "Kestrel Pass", has an entrance_0 leading to Map 120.
    pass.firstFreeArea = 50;
    pass.areaNames.insert(49, "Kestrel Pass");
    pass.messages.insert(1549, {});
    // With 120 out of namedMaps, only the entrances table names Map 120.
    pass.namedMaps.remove(120);
    pass.lookupNames.insert(120, "Kestrel Pass Road");
    pass.entrances.insert(120, { { 49, 0 } });
    row("map 120 reused, only the reused area's entrance_0 leads to it",
        map,
        "120",
        Worst::Differs,
        R"(In this game Map 120 ("Kestrel Pass Road") exists already: this entry's lines merge )"
        R"(into its section and replace its keys, its lookup name too. The one entrance that led )"
        R"(to it, entrance_0 of Area 49 ("Kestrel Pass"), is the one this entry's entrance_0 )"
        R"(replaces, so the game starts, with this map in its place.)",
        western,
        pass);
    // entrance_2 of Area 05 also leads to Map 120. This entry does not replace it, so once the
    // name changes it finds no map.
    GameFacts passAndTown = pass;
    passAndTown.entrances[120].append({ 5, 2 });
    row("map 120 reused, an entrance of another town leads to it too",
        map,
        "120",
        Worst::Fails,
        R"(In this game Map 120 ("Kestrel Pass Road") is the map that entrance_2 of Area 05 )"
        R"(("Vault City") leads to, by its lookup name: this entry's lines replace that name, )"
        R"(so that entrance finds no map and the game does not start.)",
        western,
        passAndTown);
    GameFacts passSecondEntrance = pass;
    // insert replaces Map 120's list, so the only entrance left is Area 49's entrance_1, which
    // this entry's entrance_0 does not replace.
    passSecondEntrance.entrances.insert(120, { { 49, 1 } });
    row("map 120 reused, the reused area's entrance_1 leads to it",
        map,
        "120",
        Worst::Fails,
        R"(is the map that entrance_1 of Area 49 ("Kestrel Pass") leads to, by its lookup)",
        western,
        passSecondEntrance);
    // Map 120 is named neither by namedMaps nor by entrances; only encounter tables name it.
    GameFacts encounterOnly = sfall;
    encounterOnly.namedMaps.remove(120);
    encounterOnly.lookupNames.insert(120, "Desert Encounter 9");
    encounterOnly.encounterMaps.insert(120);
    row("map 120 reused with a new name, only encounter tables name it",
        map,
        "120",
        Worst::Differs,
        R"(In this game Map 120 ("Desert Encounter 9") exists already: this entry's lines merge )"
        R"(into its section and replace its keys, its lookup name too. worldmap.txt's encounter )"
        R"(tables name it by its old name; their reader stops a table's maps= list at the first )"
        R"(name it cannot match and goes on, and does not check an encounter's map:, so the game )"
        R"(starts, but those encounters no longer lead to this map, nor, in a maps= list, to the )"
        R"(maps after it.)",
        western,
        encounterOnly);

    // A name another map has, on a reused map number (150 of 160): the
    // entrances lead to the lower-numbered of the two.
    GameFacts falls = sfall160;
    // Map 150 is reused with its own name, "Kestrel Rise". Map 155, "Kestrel Falls", is left to
    // entrance_2 of Area 05 alone.
    falls.lookupNames.insert(150, "Kestrel Rise");
    falls.lookupNames.insert(155, "Kestrel Falls");
    falls.namedMaps.remove(155);
    falls.entrances.insert(155, { { 5, 2 } });
    row("name of a map numbered above this reused one",
        name,
        "kestrel FALLS",
        Worst::Differs,
        R"(In this game Map 155 ("Kestrel Falls") has this name already, ignoring letter case, )"
        R"(and entrances lead to the first map of that name by number, now this one, Map 150: )"
        R"(this entry's entrance leads here, and so does entrance_2 of Area 05 ("Vault City"), )"
        R"(which led to Map 155 ("Kestrel Falls") before.)",
        western,
        falls);
    // Map 015 is numbered below 150, so entrances keep leading to Map 015 and not to this map.
    row("name of a map numbered below this reused one",
        name,
        "vault city courtyard",
        Worst::Differs,
        "In this game Map 015 has this name already, ignoring letter case, and the entrance "
        "leads to the first map of that name, not to this one.",
        western,
        falls);
    GameFacts fallsTwice = falls;
    // The reused map already has the name that Map 155 also has, so typing it changes nothing and
    // no finding is expected.
    fallsTwice.lookupNames.insert(150, "Kestrel Falls");
    row("the reused map's own name, which a map numbered above has too",
        name,
        "Kestrel Falls",
        Worst::None,
        {},
        western,
        fallsTwice);

    // Map files: the game lower-cases MAP FILE and opens maps\<name>.map from
    // its folders and archives, ignoring letter case.
    const Field file = &CityEntry::MapFile;
    // Two games that differ only in whether "newmap" is among their map files, which are matched
    // lower-cased.
    const GameFacts withFiles =
      moddedGame(GameFacts::Build::Sfall, 150, QSet<QByteArray>{ "vctycocl", "kcave", "newmap" });
    const GameFacts withoutNewMap =
      moddedGame(GameFacts::Build::Sfall, 150, QSet<QByteArray>{ "vctycocl", "kcave" });
    row("a map file this game holds", file, "newmap", Worst::None, {}, western, withFiles);
    row("a map file this game holds, in other letters",
        file,
        "NewMap",
        Worst::None,
        {},
        western,
        withFiles);
    // The sentence gives the lower-cased path of the file it looked for.
    row("a map file no folder or archive holds",
        file,
        "newmap",
        Worst::Fails,
        R"(None of this game's folders and archives holds maps\newmap.map, the file MAP FILE )"
        R"(names, so the map never loads.)",
        western,
        withoutNewMap);
    // The typed ".MAP" is lower-cased and the game adds its own ".map", so the file looked for is
    // "newmap.map.map".
    row("\".map\" typed: the game adds its own",
        file,
        "NewMap.MAP",
        Worst::Fails,
        R"(holds maps\newmap.map.map, the file MAP FILE names (the game adds ".map" to it )"
        R"(itself), so the map never loads. Type "NewMap" instead.)",
        western,
        withFiles);
    // Map 015 already uses vctycocl.map, so this map loads as Map 015.
    row("the map file of another map",
        file,
        "VCtyCoCl",
        Worst::Differs,
        R"(In this game Map 015 ("Vault City Courtyard") uses the map file vctycocl.map already, )"
        R"(and the game takes a loaded map for the first map with that MAP FILE: this map loads )"
        R"(as Map 015)",
        western,
        withFiles);
    // The entry's own map (150, reused here) is not another map.
    GameFacts ownFile = moddedGame(GameFacts::Build::Sfall, 160, QSet<QByteArray>{ "newmap" });
    // Map 150's own file is "newmap", and the entry reuses Map 150, so the name is not judged
    // shared.
    ownFile.mapFileNames.insert(150, "newmap");
    row("the map file of the map this entry replaces",
        file,
        "newmap",
        Worst::None,
        {},
        western,
        ownFile);
    // sfall was built without mapFiles, so no name can be missing.
    row("no game's map files known: none judged missing",
        file,
        "nosuchmap",
        Worst::None,
        {},
        western,
        sfall);
}

void TestEntryCheck::sentencesSayWhatTheGameDoes()
{
    // Two fields are broken at once. The test expects the MAP NUMBER finding first and the NAME
    // finding second, so it depends on the order checkCityEntry returns.
    CityEntry entry = cleanExample();
    entry.LookupName = "New Map ";
    entry.MapNumber = "151";
    const QList<EntryFinding> findings = checkCityEntry(entry, western, unmoddedSfall());
    QCOMPARE(findings.size(), 2);
    QCOMPARE(findings[0].severity, EntryFinding::Severity::Fails);
    QCOMPARE(findingText(findings[0]),
             "In an unmodded game the next map number is 150, and the game stops reading maps at "
             "the first number it misses: it never reads Map 151, so the entry's entrance finds no "
             "map and the game does not start. Type \"150\", the next map number in an unmodded "
             "game.");
    QCOMPARE(findings[0].suggestion, "150");
    QCOMPARE(findingText(findings[1]),
             "The game trims the space at the end of NAME in Maps.txt but not in the entrance, so "
             "the entrance finds no map and the game does not start. Type \"New Map\" instead.");
    QCOMPARE(findings[1].suggestion, "New Map");

    // No value to suggest: the sentence gives the rule.
    entry = cleanExample();
    // An unknown SIZE yields a sentence that states the rule and gives no suggestion.
    entry.Size = "Huge";
    const QList<EntryFinding> size = checkCityEntry(entry, western, unmoddedSfall());
    QCOMPARE(size.size(), 1);
    QVERIFY(size[0].suggestion.isEmpty());
    QCOMPARE(findingText(size[0]),
             "The game accepts only small, medium or large in SIZE, in any letter case, and with "
             "\"Huge\" the world map does not load: the game does not start. Pick small, medium or "
             "large from the list.");
}

// The window marks each box from its findings and shows their sentences in
// its tooltip: every box can get one, and each sentence names its box.
void TestEntryCheck::everyBoxCanBeMarkedAndIsNamed()
{
    // Starts from a default entry rather than cleanExample, and gives every box shown a value that
    // yields a finding.
    CityEntry entry;
    entry.MapNumber = "15";
    entry.MapFile = "averylongmapname";
    entry.LookupName = "New,Map ";
    entry.Music = "mytrack;";
    entry.Saved = "Maybe";
    entry.DeadBodies = "Sometimes";
    entry.AreaNumber = "4";
    entry.AreaName = QString(40, u'x');
    entry.WorldX = "12abc";
    entry.WorldY = "north";
    entry.StartState = "Hidden";
    entry.Size = "Huge";
    entry.Label = "New}Town";
    // No game or purpose is passed here, unlike the table rows.
    const QList<EntryFinding> findings = checkCityEntry(entry, western);
    for (const EntryField& box : entryFields()) {
        // Boxes flagged gameOnly are skipped, since the kinds table covers them.
        if (box.gameOnly)
            continue; // judged for ADD TO GAME only (see kinds)
        // Counts the findings on this box; at least one is needed.
        const auto marked =
          std::count_if(findings.cbegin(), findings.cend(), [&](const EntryFinding& f) {
              return f.field == box.member;
          });
        QVERIFY2(marked > 0, box.caption);
    }
    // The two NUMBER boxes are named by the sections they make.
    for (const EntryFinding& finding : findings) {
        // The sentences name the NUMBER boxes by the section they make ("Map " or "Area ") and
        // every other box by its caption.
        const QString named = finding.field == &CityEntry::MapNumber    ? QStringLiteral("Map ")
                              : finding.field == &CityEntry::AreaNumber ? QStringLiteral("Area ")
                                                                        : labelOf(finding.field);
        QVERIFY2(findingText(finding).contains(named), qPrintable(findingText(finding)));
    }
    // The advice is checked against unmoddedGame().
    followAdvice(entry, western, unmoddedGame(), findings);
}

// Screen readers hear each box by its spoken name where the sentence shows
// its caption, with a capital only where it starts a sentence.
void TestEntryCheck::spokenSentences_data()
{
    // This table has its own columns: the value to type, and a piece each of the shown and the
    // spoken sentence.
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");
    // The caption NAME is read out as the spoken "name".
    QTest::newRow("area NAME") << &CityEntry::AreaName << QString(40, u'x')
                               << "The area NAME is 40 bytes"
                               << "The area name is 40 bytes";
    // At the start of a sentence the spoken name is capitalised, as "Label".
    QTest::newRow("at the start, and in the advice")
      << &CityEntry::Label << QString()
      << "LABEL is empty, so the world map shows no name under "
         "the town. Type the town's label."
      << "Label is empty, so the world map shows no name under the town. Type the town's label.";
    // The caption WORLDMAP X becomes "world map X" when spoken.
    QTest::newRow("within the sentence and the advice") << &CityEntry::WorldX << "-5"
                                                        << "Type WORLDMAP X from 0 to 1399."
                                                        << "Type world map X from 0 to 1399.";
    // An empty map NUMBER is spoken as "map number", while the quoted section keeps its text.
    QTest::newRow("the map column's NUMBER")
      << &CityEntry::MapNumber << ""
      << R"(the section "[Map ]" that an empty NUMBER makes)"
      << R"(the section "[Map ]" that an empty map number makes)";
    // The quoted "NAME" is text the modder typed, so it stays as is, while the box name outside
    // the quotes is replaced.
    QTest::newRow("quoted text is the modder's, never a box")
      << &CityEntry::LookupName << "NAME,x"
      << R"(The entrance splits NAME at the comma and looks for a map named "NAME")"
      << R"(The entrance splits map lookup name at the comma and looks for a map named "NAME")";
}

void TestEntryCheck::spokenSentences()
{
    QFETCH(Field, field);
    QFETCH(QString, value);
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    // A clean entry with one field changed, judged on sfall.
    CityEntry entry = cleanExample();
    entry.*field = value;
    QStringList shownText;
    QStringList spokenText;
    for (const EntryFinding& finding : checkCityEntry(entry, western, unmoddedSfall())) {
        if (finding.field != field)
            continue;
        // Each finding on the field is rendered twice, once with captions and once with spoken
        // names.
        shownText << findingText(finding, Naming::Caption);
        spokenText << findingText(finding, Naming::Spoken);
    }
    // Sentences are joined with spaces, and the expected text only needs to appear within them.
    QVERIFY2(shownText.join(u' ').contains(shown), qPrintable(shownText.join(u' ')));
    QVERIFY2(spokenText.join(u' ').contains(spoken), qPrintable(spokenText.join(u' ')));
}

namespace {

using Kind = EntryFinding::Kind;
using Values = EntryFinding::Values;
using Severity = EntryFinding::Severity;
using Engines = EntryFinding::Engines;
using Blank = EntryFinding::Blank;
using Edge = EntryFinding::Edge;
using Place = EntryFinding::Place;

// Renders every member of a Values as text for the failure message in kinds(), with the enums
// shown as integers.
QString describe(const Values& v)
{
    QStringList numbers;
    for (const qint64 n : v.numbers)
        numbers << QString::number(n);
    QStringList places;
    for (const Place& p : v.places)
        places << QStringLiteral("%1 \"%2\"").arg(p.number).arg(p.name);
    QStringList entrances;
    for (const EntryFinding::Entrance& e : v.entrances)
        entrances
          << QStringLiteral("%1 of %2 \"%3\"").arg(e.index).arg(e.area.number).arg(e.area.name);
    return QStringLiteral(
             "unmodded %1, code page %2, engines %3, blank %4, edge %5, encounters %6, "
             "numbers [%7], texts [%8], places [%9], entrances [%10], key \"%11\"")
      .arg(v.unmodded)
      .arg(v.codePage)
      .arg(int(v.engines))
      .arg(int(v.blank))
      .arg(int(v.edge))
      .arg(v.encounters)
      .arg(numbers.join(u", "),
           v.texts.join(u"\", \""),
           places.join(u", "),
           entrances.join(u", "),
           v.key);
}

// A function-local static, so the set outlives each data row and is shared by kinds() and
// everyKindIsTabled(); nothing clears it.
QSet<Kind>& tabledKinds()
{
    static QSet<Kind> kinds;
    return kinds;
}

// The values are streamed in the column order kinds_data adds. Defaults are unmodded sfall, 1252
// and a NEW CITY entry.
void kindRow(const char* name,
             const CityEntry& entry,
             Field field,
             Severity severity,
             Kind kind,
             const Values& values,
             const GameFacts& game = unmoddedSfall(),
             int codePage = western,
             EntryPurpose purpose = EntryPurpose::NewCity)
{
    QTest::newRow(name) << entry << codePage << game << purpose << field << severity << kind
                        << values;
}

// Builds the entry from cleanExample with one field set, and always uses EntryPurpose::NewCity.
void kindRow(const char* name,
             Field field,
             const QString& value,
             Severity severity,
             Kind kind,
             const Values& values,
             const GameFacts& game = unmoddedSfall(),
             int codePage = western)
{
    CityEntry entry = cleanExample();
    entry.*field = value;
    kindRow(name, entry, field, severity, kind, values, game, codePage);
}

} // namespace

// Every kind of finding, with the values its sentence states. The values are
// worked out from the game's formats: the lines the writer makes, in bytes,
// read as the engine reads them.
void TestEntryCheck::kinds_data()
{
    // Unlike the one-field tables, these rows carry the whole entry and the purpose, so an entry
    // can differ in more than one field.
    QTest::addColumn<CityEntry>("entry");
    QTest::addColumn<int>("codePage");
    QTest::addColumn<GameFacts>("game");
    QTest::addColumn<EntryPurpose>("purpose");
    QTest::addColumn<Field>("field");
    QTest::addColumn<Severity>("severity");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Values>("values");

    const Severity fails = Severity::Fails;
    const Severity differs = Severity::Differs;
    // A modded sfall game with no map files known, used wherever a row needs this game's names or
    // numbers.
    const GameFacts sfall = moddedGame(GameFacts::Build::Sfall);
    // The unmodded facts with no known engine, so the expected engines cover more than one build.
    const GameFacts noGame = unmoddedGame();

    // Any value of Maps.txt or City.txt. "area_name=" is 10 bytes; the first
    // piece of 255 bytes holds 245 of the value.
    kindRow("[ ] in a value, on sfall",
            &CityEntry::AreaName,
            "New [Town]",
            fails,
            Kind::SectionInValue,
            { .engines = Engines::Sfall, .key = "area_name=" });
    // Without a game, both engines that read "[" and "]" as a header are named.
    kindRow("[ ] in a value, no game: stock and sfall",
            &CityEntry::AreaName,
            "New [Town]",
            fails,
            Kind::SectionInValue,
            { .engines = Engines::StockAndSfall, .key = "area_name=" },
            noGame);
    kindRow("[ ] in a value, on stock",
            &CityEntry::MapFile,
            "[new]",
            fails,
            Kind::SectionInValue,
            { .engines = Engines::Stock, .key = "map_name=" },
            moddedGame(GameFacts::Build::Stock));
    // Empty Values: kinds() fills in the code page and whether the game is unmodded before
    // comparing.
    kindRow("Cyrillic in 1252", &CityEntry::Label, russianTown, differs, Kind::UnencodableText, {});
    // 10 + 245 + 9 = 264 bytes, the line length given in numbers.
    kindRow("a rest of the line opening a section",
            &CityEntry::AreaName,
            padded("Town;", 245) + "[Map 000]",
            fails,
            Kind::LineSplitSection,
            { .engines = Engines::Sfall,
              .numbers = { 264 },
              .texts = { "[Map 000]" },
              .key = "area_name=" });
    // 10 + 245 + 2 = 257 bytes. A rest starting with "[" alone is a header on CE only.
    kindRow("a rest opening a section on CE only",
            &CityEntry::AreaName,
            padded("Town;", 245) + "[x",
            fails,
            Kind::LineSplitSection,
            { .engines = Engines::CommunityEdition,
              .numbers = { 257 },
              .texts = { "[x" },
              .key = "area_name=" },
            moddedGame(GameFacts::Build::CommunityEdition));
    // The same rest with no game known leaves engines at its default.
    kindRow("a rest opening a section on every engine",
            &CityEntry::AreaName,
            padded("Town;", 245) + "[Map 000]",
            fails,
            Kind::LineSplitSection,
            { .numbers = { 264 }, .texts = { "[Map 000]" }, .key = "area_name=" },
            noGame);
    // 10 + 245 + 4 = 259 bytes. "x[y]" holds "[" and then "]" but does not start with "[", so it
    // counts as a header on stock and sfall.
    kindRow("a rest opening a section on stock and sfall",
            &CityEntry::AreaName,
            padded("Town;", 245) + "x[y]",
            fails,
            Kind::LineSplitSection,
            { .engines = Engines::StockAndSfall,
              .numbers = { 259 },
              .texts = { "x[y]" },
              .key = "area_name=" },
            noGame);
    // "[Map " and 250 bytes fill the header line's first piece; "[x" and the
    // writer's "]" are a piece of their own.
    kindRow("the header line's rest opening a section",
            &CityEntry::MapNumber,
            padded("150]", 250) + "[x",
            fails,
            Kind::LineSplitSection,
            { .engines = Engines::Sfall, .numbers = { 258 }, .texts = { "[x]" } });
    // With the engine unknown, engines is left at its default.
    kindRow("the header line's rest opening a section, engine not known",
            &CityEntry::MapNumber,
            padded("150]", 250) + "[x",
            fails,
            Kind::LineSplitSection,
            { .numbers = { 258 }, .texts = { "[x]" } },
            noGame);
    // 5 + 250 + 3 + 1 = 259 bytes. The rest, quoted with the writer's "]", is "x=1]".
    kindRow("the header line's rest setting a key",
            &CityEntry::MapNumber,
            padded("150]", 250) + "x=1",
            fails,
            Kind::LineSplitKey,
            { .numbers = { 259 }, .texts = { "x=1]" } });
    // 10 + 245 + 9 = 264 bytes, and the rest sets the key "size".
    kindRow("a rest of the line setting a key",
            &CityEntry::AreaName,
            padded("Town;", 245) + "size=huge",
            fails,
            Kind::LineSplitKey,
            { .numbers = { 264 }, .texts = { "size=huge" }, .key = "area_name=" });
    // The line is 260 bytes, and 245 bytes of the value survive.
    kindRow("a rest of plain text dropped",
            &CityEntry::AreaName,
            padded("Town", 250),
            differs,
            Kind::LineCut,
            { .numbers = { 260, 245 }, .key = "area_name=" });
    // texts holds what the game reads before the semicolon.
    kindRow("semicolon",
            &CityEntry::MapFile,
            "new;map",
            differs,
            Kind::ValueCommented,
            { .texts = { "new" } });
    kindRow("spaces at both ends",
            &CityEntry::AreaName,
            " New Town ",
            differs,
            Kind::BlankAtBothEnds,
            {});
    kindRow("space at the start",
            &CityEntry::MapFile,
            " newmap",
            differs,
            Kind::BlankAtStart,
            { .blank = Blank::Space });
    kindRow("tab at the start",
            &CityEntry::Music,
            "\t01hub",
            differs,
            Kind::BlankAtStart,
            { .blank = Blank::Tab });
    kindRow("tab at the end",
            &CityEntry::MapFile,
            "newmap\t",
            differs,
            Kind::BlankAtEnd,
            { .blank = Blank::Tab });
    // A form feed counts as white space but is neither a space nor a tab, so it is reported as
    // Blank::Other.
    kindRow("form feed at the end",
            &CityEntry::Size,
            "Small\f",
            differs,
            Kind::BlankAtEnd,
            { .blank = Blank::Other });

    // Map NUMBER: "[Map <NUMBER>]".
    kindRow("map number empty",
            &CityEntry::MapNumber,
            "",
            fails,
            Kind::MapNumberEmpty,
            { .texts = { "" } });
    // texts holds the value as typed, semicolon included.
    kindRow("map header cut by ;",
            &CityEntry::MapNumber,
            "150;",
            fails,
            Kind::MapHeaderCommented,
            { .texts = { "150;" } });
    // 5 + 3 + 247 + 1 = 256 bytes.
    kindRow("map header line past its first piece",
            &CityEntry::MapNumber,
            "150" + QString(247, u' '),
            fails,
            Kind::MapHeaderUnclosed,
            { .numbers = { 256 } });
    kindRow("map number of two digits",
            &CityEntry::MapNumber,
            "15",
            fails,
            Kind::MapNumberUnread,
            { .texts = { "15" } });
    // The place is Map 150, the map the game reads up to the "]".
    kindRow("map number and ]",
            &CityEntry::MapNumber,
            "150]x",
            differs,
            Kind::MapNumberAfterBracket,
            { .texts = { "150]x" }, .places = { { 150, {} } } });
    // numbers holds the next free map, 150; places holds the typed 151.
    kindRow("map number past the next",
            &CityEntry::MapNumber,
            "151",
            fails,
            Kind::MapNumberPastNext,
            { .numbers = { 150 }, .places = { { 151, {} } } });
    kindRow("map 160 on CE",
            &CityEntry::MapNumber,
            "160",
            fails,
            Kind::AutomapOverflow,
            { .engines = Engines::CommunityEdition, .places = { { 160, {} } } },
            moddedGame(GameFacts::Build::CommunityEdition, 160));
    kindRow("map 160 on stock",
            &CityEntry::MapNumber,
            "160",
            fails,
            Kind::AutomapOverflow,
            { .engines = Engines::Stock, .places = { { 160, {} } } },
            moddedGame(GameFacts::Build::Stock, 160));
    // Unmodded facts with 160 maps and no engine: the automap overflow is expected on stock and CE
    // together.
    GameFacts unknown160 = noGame;
    unknown160.firstFreeMap = 160;
    kindRow("map 160, engine not known",
            &CityEntry::MapNumber,
            "160",
            fails,
            Kind::AutomapOverflow,
            { .engines = Engines::StockAndCommunityEdition, .places = { { 160, {} } } },
            unknown160);
    // Reuses Map 100 under its own name, in another letter case.
    CityEntry sameName = cleanExample();
    sameName.MapNumber = "100";
    sameName.LookupName = "kestrel CAVE";
    kindRow("map reused under its own name",
            sameName,
            &CityEntry::MapNumber,
            differs,
            Kind::MapReusedSameName,
            { .places = { { 100, "Kestrel Cave" } } },
            sfall);
    // Area 49 of this game has entrance_0 leading to Map 120; the entry's own
    // entrance_0 (its area NUMBER is 49) takes its place.
    GameFacts pass = sfall;
    pass.firstFreeArea = 50;
    pass.areaNames.insert(49, "Kestrel Pass");
    pass.messages.insert(1549, {});
    pass.namedMaps.remove(120);
    pass.lookupNames.insert(120, "Kestrel Pass Road");
    pass.entrances.insert(120, { { 49, 0 } });
    // Adds entrance_2 of Area 05 to Map 120's entrances; this entry replaces only Area 49's
    // entrance_0.
    GameFacts passAndTown = pass;
    passAndTown.entrances[120].append({ 5, 2 });
    kindRow(
      "map reused, another entrance leads to it",
      &CityEntry::MapNumber,
      "120",
      fails,
      Kind::MapReusedEntrances,
      { .places = { { 120, "Kestrel Pass Road" } }, .entrances = { { 2, { 5, "Vault City" } } } },
      passAndTown);
    // A second entrance, from Area 06, which has no name in these facts, so its place name is
    // empty.
    GameFacts passAndTowns = passAndTown;
    passAndTowns.entrances[120].append({ 6, 1 });
    kindRow("map reused, two other entrances lead to it",
            &CityEntry::MapNumber,
            "120",
            fails,
            Kind::MapReusedEntrances,
            { .places = { { 120, "Kestrel Pass Road" } },
              .entrances = { { 2, { 5, "Vault City" } }, { 1, { 6, {} } } } },
            passAndTowns);
    // Map 149 exists in the unmodded game and is named, so reusing it fails.
    kindRow("map reused, named by the game",
            &CityEntry::MapNumber,
            "149",
            fails,
            Kind::MapReusedNamed,
            { .places = { { 149, {} } } });
    // Only Area 49's entrance_0 leads to Map 120, and this entry replaces it, so the row only
    // Differs and lists that entrance.
    kindRow("map reused, only the replaced entrance led to it",
            &CityEntry::MapNumber,
            "120",
            differs,
            Kind::MapReused,
            { .places = { { 120, "Kestrel Pass Road" } },
              .entrances = { { 0, { 49, "Kestrel Pass" } } } },
            pass);
    GameFacts encounterOnly = sfall;
    encounterOnly.namedMaps.remove(120);
    encounterOnly.encounterMaps.insert(120);
    // Here Map 120 has no lookup name, so its place name is empty and encounters is true.
    kindRow("map reused, only encounter tables name it",
            &CityEntry::MapNumber,
            "120",
            differs,
            Kind::MapReused,
            { .encounters = true, .places = { { 120, {} } } },
            encounterOnly);

    // MAP FILE: maps\<map_name>.map, lower-cased.
    kindRow("map file of 12 bytes",
            &CityEntry::MapFile,
            "abcdefghijkl",
            fails,
            Kind::MapFileTooLong,
            { .numbers = { 12 } });
    // texts holds the lower-cased name, which this game's one known file does not match.
    kindRow("map file the game lacks",
            &CityEntry::MapFile,
            "NewMap",
            fails,
            Kind::MapFileMissing,
            { .texts = { "newmap" } },
            moddedGame(GameFacts::Build::Sfall, 150, QSet<QByteArray>{ "vctycocl" }));
    // ".MAP" is lower-cased together with the rest of the name.
    kindRow("map file with .map",
            &CityEntry::MapFile,
            "NewMap.MAP",
            fails,
            Kind::MapFileMissingWithMap,
            { .texts = { "newmap.map" } },
            moddedGame(GameFacts::Build::Sfall, 150, QSet<QByteArray>{ "newmap" }));
    // texts holds the shared file, lower-cased; places holds the map that already uses it.
    kindRow("map file of another map",
            &CityEntry::MapFile,
            "VCtyCoCl",
            differs,
            Kind::MapFileShared,
            { .texts = { "vctycocl" }, .places = { { 15, "Vault City Courtyard" } } },
            sfall);

    // Map NAME: lookup_name= and the entrance "On,130,410,<NAME>,-1,-1,0".
    kindRow("lookup name empty", &CityEntry::LookupName, "", fails, Kind::LookupNameEmpty, {});
    // A leading semicolon leaves an empty name in both files.
    kindRow("lookup name only a comment",
            &CityEntry::LookupName,
            ";New Map",
            differs,
            Kind::LookupNameOnlyCommented,
            {});
    // Spaces alone are trimmed to empty in Maps.txt only.
    kindRow("lookup name only spaces",
            &CityEntry::LookupName,
            "   ",
            fails,
            Kind::LookupNameOnlyBlank,
            {});
    // The text before the comma names Map 100.
    kindRow("lookup name with a comma after another map's name",
            &CityEntry::LookupName,
            "Kestrel Cave,2",
            differs,
            Kind::LookupNameCommaOtherMap,
            { .texts = { "Kestrel Cave" }, .places = { { 100, {} } } },
            sfall);
    // The text before the comma names no map.
    kindRow("lookup name with a comma",
            &CityEntry::LookupName,
            "New,Map",
            fails,
            Kind::LookupNameCommaNoMap,
            { .texts = { "New" } });
    // The trailing space is reported as Blank::Space.
    kindRow("lookup name, space at the end",
            &CityEntry::LookupName,
            "New Map ",
            fails,
            Kind::LookupNameBlankAtEnd,
            { .blank = Blank::Space });
    kindRow("lookup name, tab at the start",
            &CityEntry::LookupName,
            "\tNew Map",
            fails,
            Kind::LookupNameBlankAtStart,
            { .blank = Blank::Tab });
    // A leading space is trimmed in both lines, so this only Differs.
    kindRow("lookup name, space at the start",
            &CityEntry::LookupName,
            " New Map",
            differs,
            Kind::LookupNameSpaceAtStart,
            {});
    // 40 bytes fails, as in lookupName_data.
    kindRow("lookup name of 40 bytes",
            &CityEntry::LookupName,
            QString(40, u'x'),
            fails,
            Kind::LookupNameTooLong,
            { .numbers = { 40 } });
    // The semicolon cuts the entrance's fields.
    kindRow("lookup name with a semicolon",
            &CityEntry::LookupName,
            "New;Map",
            differs,
            Kind::LookupNameCommented,
            {});
    // Map 015 is numbered below, so entrances stay with it.
    kindRow("lookup name of a map numbered below",
            &CityEntry::LookupName,
            "vault city COURTYARD",
            differs,
            Kind::LookupNameTaken,
            { .places = { { 15, {} } } },
            sfall);
    // Map 150 reused, and the name of Map 155 above it.
    GameFacts falls = moddedGame(GameFacts::Build::Sfall, 160);
    // Map 150 keeps "Kestrel Rise" while Map 155 has "Kestrel Falls".
    falls.lookupNames.insert(150, "Kestrel Rise");
    falls.lookupNames.insert(155, "Kestrel Falls");
    // Copied before 155 is taken out of namedMaps, so in fallsNamed Map 155 stays named and
    // encounter tables also name it.
    GameFacts fallsNamed = falls;
    fallsNamed.encounterMaps.insert(155);
    // In falls nothing names Map 155; fallsEntered then adds entrance_2 of Area 05 as its one
    // entrance.
    falls.namedMaps.remove(155);
    GameFacts fallsEntered = falls;
    fallsEntered.entrances.insert(155, { { 5, 2 } });
    // places lists Map 155 first and this reused Map 150 second.
    kindRow("lookup name of a map numbered above, its entrances",
            &CityEntry::LookupName,
            "kestrel FALLS",
            differs,
            Kind::LookupNameTakesEntrances,
            { .places = { { 155, "Kestrel Falls" }, { 150, {} } },
              .entrances = { { 2, { 5, "Vault City" } } } },
            fallsEntered);
    kindRow("lookup name of a map numbered above, which the game names",
            &CityEntry::LookupName,
            "kestrel FALLS",
            differs,
            Kind::LookupNameTakesNamedMap,
            { .encounters = true, .places = { { 155, "Kestrel Falls" }, { 150, {} } } },
            fallsNamed);
    kindRow("lookup name of a map numbered above, which nothing names",
            &CityEntry::LookupName,
            "kestrel FALLS",
            differs,
            Kind::LookupNameStrandsMap,
            { .places = { { 155, "Kestrel Falls" }, { 150, {} } } },
            falls);
    // 230 spaces: "lookup_name=" and the name fit in 255 bytes, but the
    // entrance's first piece ends after "New".
    kindRow("lookup name cut in the entrance only",
            &CityEntry::LookupName,
            QString(230, u' ') + "New Map",
            fails,
            Kind::LookupNamePiecesDiffer,
            { .texts = { "New Map", "New" } });
    // 250 spaces: both first pieces hold spaces only.
    kindRow("lookup name cut in both lines",
            &CityEntry::LookupName,
            QString(250, u' ') + "Map",
            differs,
            Kind::LookupNamePieceCut,
            { .texts = { "" } });
    // 22 + 257 + 8 = 287 bytes; then the level, tile and rotation read, 0, 0 and 0.
    kindRow("entrance cut in the spaces after the name",
            &CityEntry::LookupName,
            "New Map" + QString(250, u' '),
            differs,
            Kind::EntranceCutInName,
            { .numbers = { 287, 0, 0, 0 } });
    // 22 + 228 bytes, then ",-1,-" in the first piece.
    kindRow("entrance cut after the name",
            &CityEntry::LookupName,
            QString(221, u' ') + "New Map",
            differs,
            Kind::EntranceCutAfterName,
            { .numbers = { 258, -1, 0, 0 }, .texts = { ",-1,-1,0" } });

    // MUSIC.
    kindRow("music empty", &CityEntry::Music, "", differs, Kind::MusicEmpty, {});
    // An over-long music name only Differs.
    kindRow("music of 40 bytes",
            &CityEntry::Music,
            QString(40, u'x'),
            differs,
            Kind::MusicTooLong,
            { .numbers = { 40 } });
    // texts holds the track and the default folder "sound\music\".
    kindRow("music the game lacks",
            &CityEntry::Music,
            "mytrack",
            differs,
            Kind::MusicNoTrack,
            { .texts = { "mytrack", "sound\\music\\" } });

    // SAVED, BODIES OFF, VISIBLE, SIZE.
    kindRow("saved empty", &CityEntry::Saved, "", fails, Kind::KeywordEmpty, {});
    // texts holds the word typed, which the sentence quotes.
    kindRow(
      "size Huge", &CityEntry::Size, "Huge", fails, Kind::KeywordUnknown, { .texts = { "Huge" } });
    kindRow("visible empty", &CityEntry::StartState, "", fails, Kind::KeywordEmpty, {});
    kindRow("size empty", &CityEntry::Size, "", fails, Kind::KeywordEmpty, {});
    kindRow("bodies off Sometimes",
            &CityEntry::DeadBodies,
            "Sometimes",
            fails,
            Kind::KeywordUnknown,
            { .texts = { "Sometimes" } });
    kindRow("visible Hidden",
            &CityEntry::StartState,
            "Hidden",
            fails,
            Kind::KeywordUnknown,
            { .texts = { "Hidden" } });
    // texts holds the word read before the comma.
    kindRow("visible on and more",
            &CityEntry::StartState,
            "on,off",
            differs,
            Kind::KeywordAfterComma,
            { .texts = { "on" } });

    // Area NUMBER: "[Area <NUMBER>]" and the label's "{15<NUMBER>}".
    kindRow("area number empty",
            &CityEntry::AreaNumber,
            "",
            fails,
            Kind::AreaNumberEmpty,
            { .texts = { "" } });
    // texts holds the typed value, semicolon included.
    kindRow("area header cut by ;",
            &CityEntry::AreaNumber,
            "49;",
            fails,
            Kind::AreaHeaderCommented,
            { .texts = { "49;" } });
    // 6 + 2 + 250 + 1 = 259 bytes.
    kindRow("area header line past its first piece",
            &CityEntry::AreaNumber,
            "49" + QString(250, u' '),
            fails,
            Kind::AreaHeaderUnclosed,
            { .numbers = { 259 } });
    // A one-digit number is written as typed and not read.
    kindRow("area number of one digit",
            &CityEntry::AreaNumber,
            "4",
            fails,
            Kind::AreaNumberUnread,
            { .texts = { "4" } });
    // numbers holds the next free area, 49; places holds the typed 50.
    kindRow("area number past the next",
            &CityEntry::AreaNumber,
            "50",
            fails,
            Kind::AreaNumberPastNext,
            { .numbers = { 49 }, .places = { { 50, {} } } });
    // numbers holds the 49 areas these engines read exactly, and places holds the last one, Area
    // 48.
    kindRow("area 49 on stock",
            &CityEntry::AreaNumber,
            "49",
            fails,
            Kind::AreaCountFixed,
            { .engines = Engines::Stock, .numbers = { 49 }, .places = { { 48, {} } } },
            moddedGame(GameFacts::Build::Stock));
    kindRow("area 49 on CE",
            &CityEntry::AreaNumber,
            "49",
            fails,
            Kind::AreaCountFixed,
            { .engines = Engines::CommunityEdition, .numbers = { 49 }, .places = { { 48, {} } } },
            moddedGame(GameFacts::Build::CommunityEdition));
    // With no engine known, only sfall reads Area 49; places holds it and Area 48.
    kindRow("area 49, engine not known",
            &CityEntry::AreaNumber,
            "49",
            differs,
            Kind::NewAreaSfallOnly,
            { .numbers = { 49 }, .places = { { 49, {} }, { 48, {} } } },
            noGame);
    // The header trims the space but the label line keeps it.
    kindRow("area number and a space",
            &CityEntry::AreaNumber,
            "49 ",
            fails,
            Kind::LabelLineUnnumbered,
            { .texts = { "49 " }, .places = { { 49, {} } } });
    GameFacts hundredAreas = sfall;
    // A game of 100 areas, where 100 is the next free area.
    hundredAreas.firstFreeArea = 100;
    // The check reports Area 100 as having no label; texts and places hold the typed number.
    kindRow("area 100",
            &CityEntry::AreaNumber,
            "100",
            fails,
            Kind::AreaUnlabelled,
            { .texts = { "100" }, .places = { { 100, {} } } },
            hundredAreas);
    // Area 05's label message is 1505.
    kindRow("area reused",
            &CityEntry::AreaNumber,
            "05",
            differs,
            Kind::AreaReused,
            { .numbers = { 1505 }, .places = { { 5, "Vault City" } } },
            sfall);
    GameFacts usedLabel = sfall;
    usedLabel.messages.insert(1549, {});
    // An existing message with no text is quoted as an empty text.
    kindRow("label message in use",
            &CityEntry::AreaNumber,
            "49",
            differs,
            Kind::MessageTaken,
            { .numbers = { 1549 }, .texts = { "" } },
            usedLabel);
    usedLabel.messages.insert(1549, "Kestrel Pass");
    kindRow("label message in use, its text known",
            &CityEntry::AreaNumber,
            "49",
            differs,
            Kind::MessageTaken,
            { .numbers = { 1549 }, .texts = { "Kestrel Pass" } },
            usedLabel);

    // Area NAME.
    kindRow("area name of 40 bytes",
            &CityEntry::AreaName,
            QString(40, u'x'),
            differs,
            Kind::AreaNameTooLong,
            { .numbers = { 40 } });

    // WORLDMAP X and Y: world_pos=<X>,<Y>, each read the C way. The map is
    // 1400 x 1500, four tiles of 350 across and five of 300 down; the
    // example's X of 600 is in column 1 and its Y of 700 in row 2.
    kindRow("x empty", &CityEntry::WorldX, "", differs, Kind::CoordinateEmpty, {});
    // Y past 32 bits is only Differs here, unlike 2^31 for X, which is off the map.
    kindRow(
      "y past 32 bits", &CityEntry::WorldY, "99999999999", differs, Kind::CoordinateTooLarge, {});
    // numbers holds X 6 and Y 0; texts holds the comma that cut X.
    kindRow("x with a comma",
            &CityEntry::WorldX,
            "6,0",
            differs,
            Kind::CoordinateCutInX,
            { .numbers = { 6, 0 }, .texts = { "," } });
    // Only the whole part, 1, is read.
    kindRow("x decimal",
            &CityEntry::WorldX,
            "1.5",
            differs,
            Kind::CoordinateNotWhole,
            { .numbers = { 1 } });
    // 10 + 242 = 252 bytes, and ",70" fills bytes 253 to 255. numbers holds 256, X 600 and Y 70.
    kindRow("x spaces cut y short",
            &CityEntry::WorldX,
            "600" + QString(239, u' '),
            differs,
            Kind::WorldPosCut,
            { .numbers = { 256, 600, 70 } });
    // Past 32 bits no tile is worked out. numbers holds the value, the map's 1400 × 1500 and the
    // last X, 1399.
    kindRow("x past 32 bits: off the map, tile not known",
            &CityEntry::WorldX,
            "2147483648",
            fails,
            Kind::OffMap,
            { .edge = Edge::Right, .numbers = { 2147483648LL, 1400, 1500, 1399 } });
    // numbers holds the value, map size, last Y, 4 tiles across and tile -3.
    kindRow("y a tile above the map",
            &CityEntry::WorldY,
            "-300",
            fails,
            Kind::OffMapBeforeFirstTile,
            { .edge = Edge::Top, .numbers = { -300, 1400, 1500, 1499, 4, -3 } });
    // Tile 21, past the map's 20 tiles.
    kindRow("y below the map",
            &CityEntry::WorldY,
            "1500",
            fails,
            Kind::OffMapPastLastTile,
            { .edge = Edge::Bottom, .numbers = { 1500, 1400, 1500, 1499, 4, 21, 20 } });
    // Tile 8, from -5 / 350 = 0 and row 2.
    kindRow("x left of the map",
            &CityEntry::WorldX,
            "-5",
            fails,
            Kind::OffMapOtherTile,
            { .edge = Edge::Left, .numbers = { -5, 1400, 1500, 1399, 4, 8 } });

    GameFacts smallMap = sfall;
    smallMap.mapSize = QSize(700, 600);
    // Two tiles across, 700 / 350: X 700 gives 2 % 2 = 0. The example's Y 700 gives row 700 / 300
    // = 2, and 2 × 2 = 4, so the tile is 0 + 4 = 4, past tiles 0 to 3.
    kindRow("x right of this game's map of 2 x 2 tiles",
            &CityEntry::WorldX,
            "700",
            fails,
            Kind::OffMapPastLastTile,
            { .edge = Edge::Right, .numbers = { 700, 700, 600, 699, 2, 4, 4 } },
            smallMap);
    // LABEL: {15<NUMBER>}{}{<LABEL>}.
    kindRow("label empty", &CityEntry::Label, "", differs, Kind::LabelEmpty, {});
    // texts holds what the game shows before the "}".
    kindRow("label with }",
            &CityEntry::Label,
            "New}Town",
            differs,
            Kind::LabelBrace,
            { .texts = { "New" } });
    // numbers holds the label's length, 1024.
    kindRow("label of 1,024 bytes",
            &CityEntry::Label,
            QString(1024, u'x'),
            fails,
            Kind::LabelStopsMessages,
            { .numbers = { 1024 } });
    kindRow("label of 40 bytes",
            &CityEntry::Label,
            QString(40, u'x'),
            differs,
            Kind::LabelTooLong,
            { .numbers = { 40 } });

    // ADD TO GAME: a map joining an area, and the level names.
    const GameFacts town = townGame();
    // All ADD TO GAME rows use townGame, 1252 and EntryPurpose::AddToGame.
    const auto addRow = [&](const char* name,
                            const CityEntry& entry,
                            Field field,
                            Severity severity,
                            Kind kind,
                            const Values& values) {
        kindRow(name, entry, field, severity, kind, values, town, western, EntryPurpose::AddToGame);
    };
    // Each row below edits the same join entry in turn, so every change carries over to the rows
    // after it.
    CityEntry join = townEntry();
    join.AreaNumber = "07";
    // Area 07 has entrance_3 past a gap; numbers holds 1 and 3.
    addRow("joining an area with a gap before entrance_3",
           join,
           &CityEntry::AreaNumber,
           fails,
           Kind::JoinEntranceGap,
           { .numbers = { 1, 3 }, .places = { { 7, "Gap Town" } } });
    join.AreaNumber = "08";
    // Area 08 has entrance_2 but no entrance_0; numbers holds -1 and 2, and places holds Area 08
    // with no name.
    addRow("joining an area without entrance_0 but with entrance_2",
           join,
           &CityEntry::AreaNumber,
           fails,
           Kind::JoinEntranceGap,
           { .numbers = { -1, 2 }, .places = { { 8, {} } } });
    join.AreaNumber = "06";
    // Area 06 already has ten entrances.
    addRow("joining an area of ten entrances",
           join,
           &CityEntry::AreaNumber,
           fails,
           Kind::JoinAreaFull,
           { .numbers = { 10 }, .places = { { 6, "Full Town" } } });
    join.AreaNumber = "05";
    // Back to Area 05, with an entrance state the loader does not read.
    join.Entrance = "Hidden,1,2";
    addRow("an entrance state the loader does not read",
           join,
           &CityEntry::Entrance,
           fails,
           Kind::EntranceUnreadable,
           {});
    CityEntry levels = townEntry();
    // Four names separated by "|"; numbers holds the count, 4.
    levels.LevelNames = "A|B|C|D";
    addRow("four level names",
           levels,
           &CityEntry::LevelNames,
           differs,
           Kind::LevelNamesTooMany,
           { .numbers = { 4 } });
    levels.LevelNames = "Street|Cellar";
    // Two names for a map file of one level, so level 1 goes unused.
    levels.MapFile = "onelevel";
    addRow("a name for a level the map file lacks",
           levels,
           &CityEntry::LevelNames,
           differs,
           Kind::LevelNameUnused,
           { .numbers = { 1 }, .texts = { "onelevel" } });
    // The header of "damaged" cannot be read, so the levels are not known.
    levels.MapFile = "damaged";
    levels.LevelNames.clear();
    addRow("a map file whose header cannot be read",
           levels,
           &CityEntry::LevelNames,
           differs,
           Kind::LevelsUnreadable,
           { .texts = { "damaged" } });
    // "nolevels" has no levels at all.
    levels.MapFile = "nolevels";
    addRow("a map file without levels",
           levels,
           &CityEntry::LevelNames,
           differs,
           Kind::LevelsNone,
           { .texts = { "nolevels" } });
    levels.MapFile = "newmap";
    // The "}" cuts level 1's name to "Cel".
    levels.LevelNames = "Street|Cel}lar";
    addRow("a brace in a level name",
           levels,
           &CityEntry::LevelNames,
           fails,
           Kind::LevelNameBrace,
           { .numbers = { 1 }, .texts = { "Cel" } });
    // An empty level 0 name and a 1,024-byte name for level 1.
    levels.LevelNames = "|" + QString(1024, u'x');
    addRow("a level name of 1,024 bytes",
           levels,
           &CityEntry::LevelNames,
           fails,
           Kind::LevelNameStopsMessages,
           { .numbers = { 1024, 1 } });
    levels.LevelNames.clear();
    levels.MapFile = "onelevel"; // level 0 of map 434 is message 1502, area 02's label
    addRow("a level name on an area's label",
           levels,
           &CityEntry::LevelNames,
           differs,
           Kind::LevelMessageTaken,
           { .numbers = { 1502, 0 }, .texts = { "Klamath" } });
}

void TestEntryCheck::kinds()
{
    // Each QFETCH name must match a column added in kinds_data.
    QFETCH(CityEntry, entry);
    QFETCH(int, codePage);
    QFETCH(GameFacts, game);
    QFETCH(EntryPurpose, purpose);
    QFETCH(Field, field);
    QFETCH(Severity, severity);
    QFETCH(Kind, kind);
    QFETCH(Values, values);
    // Records the kind before checking, so a failing row still counts as tabled for
    // everyKindIsTabled.
    tabledKinds().insert(kind);

    QList<EntryFinding> found;
    QStringList all;
    // Passes the row's purpose, unlike the one-field tables.
    for (const EntryFinding& finding : checkCityEntry(entry, codePage, game, purpose)) {
        all << findingText(finding);
        if (finding.field == field && finding.kind == kind)
            found << finding;
    }
    // Exactly one finding of this kind must land on this field. On failure every sentence is
    // printed, one per line.
    QVERIFY2(found.size() == 1, qPrintable(all.join(u'\n')));
    QCOMPARE(found[0].severity, severity);
    // Which game the sentence speaks of, and the code page it names, are the
    // check's inputs.
    values.unmodded = game.unmodded;
    values.codePage = codePage;
    // On mismatch, both Values are printed with describe().
    QVERIFY2(found[0].values == values,
             qPrintable(QStringLiteral("\n  found:    %1\n  expected: %2")
                          .arg(describe(found[0].values), describe(values))));
    // Every kind has its words, for the eye and for the ear.
    QVERIFY(findingText(found[0], Naming::Caption).endsWith(u'.'));
    QVERIFY(findingText(found[0], Naming::Spoken).endsWith(u'.'));
}

// Run after kinds(): the table holds a row for every kind there is.
void TestEntryCheck::everyKindIsTabled()
{
    // Casts each int to Kind, which counts on the kinds being numbered from 0 up to
    // EntranceUnreadable with none in between.
    for (int k = 0; k <= int(Kind::EntranceUnreadable); ++k)
        QVERIFY2(tabledKinds().contains(Kind(k)), qPrintable(QString::number(k)));
}

// Runs the tests without creating an application object. The .moc include below is needed because
// the Q_OBJECT class is defined in this .cpp file.
QTEST_APPLESS_MAIN(TestEntryCheck)
#include "tst_entrycheck.moc"
