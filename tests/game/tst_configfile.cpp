/*
 * Tests ConfigFile, a byte-level reader of bracketed sections and key=value lines under two header
 * rules. Under AnyBracketPair, a bracket pair anywhere in a line opens a section; under
 * LineStartsWithBracket, only a line starting with "[" does. parse() builds a lookup with
 * case-insensitive names, merging repeated sections and letting a later key overwrite an earlier
 * one. forEachPiece hands out the raw header and key pieces one by one, and valueFromPieces
 * rebuilds a single value from them, so each value check is made both ways and the two results
 * must agree. Lines longer than 255 bytes reach the reader as several pieces.
 */
#include "caseinsensitivepaths.h"
#include "configfile.h"

#include <QTest>

using Rule = ConfigFile::HeaderRule;
// Needed so HeaderRule can be a QTest data column and be fetched in readsValues.
Q_DECLARE_METATYPE(ConfigFile::HeaderRule)

namespace {

// The value the pieces the reader hands out give `key` of `section`: the
// last key piece of that name in a section of that name (keys before any
// header in "unknown"). A check reads the file this way; it must agree with
// parse().
std::optional<QByteArray> valueFromPieces(const QByteArray& text,
                                          Rule rule,
                                          QByteArrayView section,
                                          QByteArrayView key)
{
    // Stays empty until a matching key piece is seen; each later match replaces it, which gives
    // the last-key-wins rule that parse() must also follow.
    std::optional<QByteArray> value;
    QByteArrayView current = "unknown";
    ConfigFile::forEachPiece(text, rule, [&](const ConfigFile::Piece& piece) {
        if (piece.kind == ConfigFile::Piece::Kind::Header) {
            // A repeated section name simply makes that section current again, which is how keys
            // from repeats merge into one section.
            current = piece.name;
        } else if (piece.kind == ConfigFile::Piece::Kind::Key &&
                   compareIgnoringAsciiCase(current, section) == 0 &&
                   compareIgnoringAsciiCase(piece.name, key) == 0) {
            value = piece.value.toByteArray();
        }
    });
    return value;
}

} // namespace

class TestConfigFile : public QObject
{
    Q_OBJECT

  private slots:
    void readsValues_data();
    void readsValues();
    void splitsLongLinesIntoPieces_data();
    void splitsLongLinesIntoPieces();
    void listsSectionsAndKeysInFileOrder();
};

// One value looked up in a file. `expected` is null when the key must be absent.
void TestConfigFile::readsValues_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Rule>("rule");
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("expected");

    const Rule any = Rule::AnyBracketPair;
    const Rule start = Rule::LineStartsWithBracket;
    // A default QByteArray is null, unlike QByteArray(""), and readsValues uses isNull to tell
    // "must be absent" from "present but empty".
    const QByteArray absent;

    QTest::newRow("plain") << QByteArray("[Map 150]\nlookup_name=New\n") << any
                           << QByteArray("Map 150") << QByteArray("lookup_name")
                           << QByteArray("New");
    QTest::newRow("comment inside value")
      << QByteArray("[Map 150]\nlookup_name=New;Map\n") << any << QByteArray("Map 150")
      << QByteArray("lookup_name") << QByteArray("New");
    QTest::newRow("names ignore case and blanks")
      << QByteArray("[ map 150 ]\n  LOOKUP_Name \t=  New Town \r\n") << start
      << QByteArray("MAP 150") << QByteArray("lookup_name") << QByteArray("New Town");
    QTest::newRow("last key wins") << QByteArray("[A]\nk=1\nK=2\n") << any << QByteArray("a")
                                   << QByteArray("k") << QByteArray("2");
    QTest::newRow("repeated section merges")
      << QByteArray("[A]\nk=1\nj=2\n[B]\nk=9\n[a]\nk=3\n") << any << QByteArray("A")
      << QByteArray("j") << QByteArray("2");
    QTest::newRow("repeated section overwrites")
      << QByteArray("[A]\nk=1\nj=2\n[B]\nk=9\n[a]\nk=3\n") << any << QByteArray("A")
      << QByteArray("k") << QByteArray("3");
    QTest::newRow("empty value is present")
      << QByteArray("[A]\nk=\n") << any << QByteArray("A") << QByteArray("k") << QByteArray("");
    // A line with no "=" gives no key at all, not a key with an empty value.
    QTest::newRow("piece without equals is lost")
      << QByteArray("[A]\nk\n") << any << QByteArray("A") << QByteArray("k") << absent;
    QTest::newRow("keys before any header")
      << QByteArray("k=1\n[A]\n") << any << QByteArray("unknown") << QByteArray("k")
      << QByteArray("1");
    QTest::newRow("last line without LF")
      << QByteArray("[A]\nk=v") << any << QByteArray("A") << QByteArray("k") << QByteArray("v");
    // The length 12 keeps the NUL and the bytes after it in the array; built from the literal
    // alone, the array would stop at the NUL.
    QTest::newRow("NUL ends the piece") << QByteArray("[A]\nk=ab\0cd\n", 12) << any
                                        << QByteArray("A") << QByteArray("k") << QByteArray("ab");
    // Trimming removes space, tab, CR, vertical tab and form feed but not byte 0xA0, so the value
    // keeps both 0xA0 bytes.
    QTest::newRow("no-break space is not white space")
      << QByteArray("[A]\nk=\xA0v\xA0\n") << any << QByteArray("A") << QByteArray("k")
      << QByteArray("\xA0v\xA0");
    QTest::newRow("vertical tab and form feed are")
      << QByteArray("[A]\nk=\v\fv\f\v\n") << any << QByteArray("A") << QByteArray("k")
      << QByteArray("v");

    // Brackets in a value: a header for the stock reader, text for CE's.
    const QByteArray bracketValue("[Map 150]\nlookup_name=New [Map]\nmap_name=newmap\n");
    // Under AnyBracketPair the whole line "lookup_name=New [Map]" is taken as the header of
    // section "Map", so the key is lost from Map 150.
    QTest::newRow("stock: bracket pair in a value opens a section")
      << bracketValue << any << QByteArray("Map 150") << QByteArray("lookup_name") << absent;
    QTest::newRow("stock: keys after it go to that section")
      << bracketValue << any << QByteArray("Map") << QByteArray("map_name") << QByteArray("newmap");
    QTest::newRow("CE: bracket pair in a value is text")
      << bracketValue << start << QByteArray("Map 150") << QByteArray("lookup_name")
      << QByteArray("New [Map]");
    QTest::newRow("CE: keys after it stay") << bracketValue << start << QByteArray("Map 150")
                                            << QByteArray("map_name") << QByteArray("newmap");
    // Under LineStartsWithBracket the name ends at the first "]" and anything after it on the line
    // is ignored.
    QTest::newRow("CE: name ends at first close bracket")
      << QByteArray("[Map 150]]\nk=1\n") << start << QByteArray("Map 150") << QByteArray("k")
      << QByteArray("1");
    QTest::newRow("CE: text after the close bracket ignored")
      << QByteArray("[Map 150]x\nk=1\n") << start << QByteArray("Map 150") << QByteArray("k")
      << QByteArray("1");
    QTest::newRow("open bracket without close is a key line")
      << QByteArray("[A]\nk=[x\n") << any << QByteArray("A") << QByteArray("k") << QByteArray("[x");

    // A header cut by `;` is no header: its keys overwrite the section before.
    const QByteArray cutHeader("[A]\nk=1\n[B;\nk=2\n");
    // The ";" cuts "[B;" down to "[B", which has no closing bracket and no "=", so the line is
    // dropped and k=2 lands in A.
    QTest::newRow("cut header: keys fall into the section before")
      << cutHeader << any << QByteArray("A") << QByteArray("k") << QByteArray("2");
    QTest::newRow("cut header: no section")
      << cutHeader << start << QByteArray("B") << QByteArray("k") << absent;

    // A byte order mark before a header: CE's reader sees no `[` at the start.
    const QByteArray bom("[A]\nk=1\n\xEF\xBB\xBF[B]\nk=2\n");
    // With the BOM bytes before it, the line no longer starts with "[", so under
    // LineStartsWithBracket it is no header and k=2 overwrites A's k.
    QTest::newRow("CE: BOM line is no header")
      << bom << start << QByteArray("A") << QByteArray("k") << QByteArray("2");
    QTest::newRow("stock: BOM line holds a bracket pair")
      << bom << any << QByteArray("B") << QByteArray("k") << QByteArray("2");
}

void TestConfigFile::readsValues()
{
    QFETCH(QByteArray, text);
    QFETCH(Rule, rule);
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, expected);

    const ConfigFile file = ConfigFile::parse(text, rule);
    const std::optional<QByteArray> value = file.value(section, key);
    // Absence must match a null expected; an empty value still counts as present.
    QCOMPARE(value.has_value(), !expected.isNull());
    if (value)
        QCOMPARE(*value, expected);
    // The piece-by-piece reading must give exactly the same optional value, absence included, as
    // parse().
    QCOMPARE(valueFromPieces(text, rule, section, key), value);
}

// Lines of more than 255 bytes (LF included) are read as several pieces.
void TestConfigFile::splitsLongLinesIntoPieces_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray a250(250, 'a');
    // "name=" + 250 bytes is one whole piece of 255.
    QTest::newRow("255 bytes with LF: whole")
      << QByteArray("name=" + a250.first(249) + "\n") << QByteArray("A") << QByteArray("name")
      << a250.first(249);
    // "name=" (5) plus 250 bytes is 255, so the first piece ends right before the LF, which
    // arrives as an empty piece of its own; the value keeps all 250 bytes.
    QTest::newRow("256 with LF: the LF is a piece of its own")
      << QByteArray("name=" + a250 + "\n") << QByteArray("A") << QByteArray("name") << a250;
    // The first piece ends after 255 bytes; the second, "bbbb", has no "=", so it is dropped and
    // the value stays cut at 250.
    QTest::newRow("rest of plain text dropped, value cut")
      << QByteArray("name=" + a250 + "bbbb\n") << QByteArray("A") << QByteArray("name") << a250;
    // The rest "x=1" is read as a line of its own and so becomes a key.
    QTest::newRow("rest with = becomes a key")
      << QByteArray("name=" + a250 + "x=1\n") << QByteArray("A") << QByteArray("x")
      << QByteArray("1");
    QTest::newRow("rest with = overwrites a key")
      << QByteArray("name=" + a250 + "name=cut\n") << QByteArray("A") << QByteArray("name")
      << QByteArray("cut");
    QTest::newRow("rest opening a section takes the keys after it")
      << QByteArray("name=" + a250 + "[B]\nafter=1\n") << QByteArray("B") << QByteArray("after")
      << QByteArray("1");
    // The first piece is 5 + 2 + 248 = 255 bytes, so the ";" comment ends with it and "k=2" starts
    // the next piece.
    QTest::newRow("a comment in the first piece hides nothing of the rest")
      << QByteArray("name=v;" + a250.first(248) + "k=2\n") << QByteArray("A") << QByteArray("k")
      << QByteArray("2");
    // 5 + 248 + CR + LF is exactly 255 bytes, so the line stays whole and the CR is trimmed from
    // the value.
    QTest::newRow("CRLF counts: 254 text + CR + LF is whole")
      << QByteArray("name=" + a250.first(248) + "\r\n") << QByteArray("A") << QByteArray("name")
      << a250.first(248);
    // With the extra "=", the CR is byte 255 and the LF spills into its own piece; the value runs
    // from the first "=", so it keeps the trailing "=" and loses the CR.
    QTest::newRow("CRLF counts: 254 text + CR + LF, with = at the end")
      << QByteArray("name=" + a250.first(248) + "=\r\n") << QByteArray("A") << QByteArray("name")
      << QByteArray(a250.first(248) + "=");
}

void TestConfigFile::splitsLongLinesIntoPieces()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, expected);

    // Every row must give the same value under both rules, since the only header inside a row's
    // text starts its own line.
    for (Rule rule : { Rule::AnyBracketPair, Rule::LineStartsWithBracket }) {
        const ConfigFile file = ConfigFile::parse("[A]\n" + line, rule);
        // The "(absent)" default keeps a missing key from looking like an empty value; no row
        // expects it.
        QCOMPARE(file.value(section, key, "(absent)"), expected);
        QCOMPARE(valueFromPieces("[A]\n" + line, rule, section, key), file.value(section, key));
    }
}

void TestConfigFile::listsSectionsAndKeysInFileOrder()
{
    const ConfigFile file = ConfigFile::parse(
      "[Tile 1]\n0_0=a\n1_0=b\n[Tile 0]\nZ=1\n[tile 1]\n0_0=c\n2_0=d\n", Rule::AnyBracketPair);
    // Section names come in order of first appearance, spelled as they were first seen; "[tile 1]"
    // merges into "Tile 1".
    QCOMPARE(file.sectionNames(), (QList<QByteArray>{ "Tile 1", "Tile 0" }));
    // Keys keep first-seen order across merged repeats, and the repeated 0_0 is listed once.
    QCOMPARE(file.keys("TILE 1"), (QList<QByteArray>{ "0_0", "1_0", "2_0" }));
    // The later 0_0=c from the repeated section overwrites a.
    QCOMPARE(file.value("Tile 1", "0_0", {}), QByteArray("c"));
    QVERIFY(file.keys("Tile 9").isEmpty());
    QVERIFY(!file.hasSection("Tile 9"));
}

QTEST_GUILESS_MAIN(TestConfigFile)
#include "tst_configfile.moc"
