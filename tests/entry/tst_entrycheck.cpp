#include "entrycheck.h"
#include "workedexample.h"

#include <QTest>

#include <algorithm>

// Each row changes one field of the worked example, which gives no finding,
// and names the most serious finding the game's readers call for on that
// field: none, "differs" (the game reads something else) or "fails" (the game
// does not start, or never reads the entry). No other box may be marked.

using Field = QString CityEntry::*;
Q_DECLARE_METATYPE(Field)

namespace {

enum class Worst
{
    None,
    Differs,
    Fails
};

const char* Name(Worst worst)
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

Worst Of(EntryFinding::Severity severity)
{
    return severity == EntryFinding::Severity::Fails ? Worst::Fails : Worst::Differs;
}

// The boxes as the window labels them.
struct Box
{
    Field field;
    const char* name;
    const char* label;
};
constexpr Box boxes[] = {
    { &CityEntry::MapNumber, "MapNumber", "NUMBER" },
    { &CityEntry::MapFile, "MapFile", "MAP FILE" },
    { &CityEntry::LookupName, "LookupName", "NAME" },
    { &CityEntry::Music, "Music", "MUSIC" },
    { &CityEntry::Saved, "Saved", "SAVED" },
    { &CityEntry::DeadBodies, "DeadBodies", "BODIES OFF" },
    { &CityEntry::AreaNumber, "AreaNumber", "NUMBER" },
    { &CityEntry::AreaName, "AreaName", "NAME" },
    { &CityEntry::WorldX, "WorldX", "WORLDMAP X" },
    { &CityEntry::WorldY, "WorldY", "WORLDMAP Y" },
    { &CityEntry::StartState, "StartState", "VISIBLE" },
    { &CityEntry::Size, "Size", "SIZE" },
    { &CityEntry::Label, "Label", "LABEL" },
};

const char* LabelOf(Field field)
{
    const auto box = std::find_if(
      std::begin(boxes), std::end(boxes), [field](const Box& b) { return b.field == field; });
    return box == std::end(boxes) ? "?" : box->label;
}

// `prefix` followed by as many x as make it `bytes` long.
QString Padded(const QString& prefix, qsizetype bytes)
{
    return prefix + QString(bytes - prefix.size(), u'x');
}

constexpr int western = 1252;
// "Novaya karta", "Novyi gorod" and the letter zhe, in Cyrillic: one byte a
// letter in 1251, two in UTF-8.
const QString russianMap =
  QStringLiteral("\u041D\u043E\u0432\u0430\u044F \u043A\u0430\u0440\u0442\u0430");
const QString russianTown =
  QStringLiteral("\u041D\u043E\u0432\u044B\u0439 \u0433\u043E\u0440\u043E\u0434");
constexpr QChar zhe(0x0436);
constexpr int cyrillic = 1251;

} // namespace

Q_DECLARE_METATYPE(Worst)
Q_DECLARE_METATYPE(CityEntry)

class TestEntryCheck : public QObject
{
    Q_OBJECT

  private slots:
    void examplesGiveNone_data();
    void examplesGiveNone();

    void emptyBoxGivesNone_data();
    void emptyBoxGivesNone() { Verify(); }
    void mapNumber_data();
    void mapNumber() { Verify(); }
    void mapFile_data();
    void mapFile() { Verify(); }
    void lookupName_data();
    void lookupName() { Verify(); }
    void music_data();
    void music() { Verify(); }
    void yesNo_data();
    void yesNo() { Verify(); }
    void areaNumber_data();
    void areaNumber() { Verify(); }
    void areaName_data();
    void areaName() { Verify(); }
    void worldPosition_data();
    void worldPosition() { Verify(); }
    void visibleAndSize_data();
    void visibleAndSize() { Verify(); }
    void label_data();
    void label() { Verify(); }
    void semicolonAndSpacesInTxtValues_data();
    void semicolonAndSpacesInTxtValues() { Verify(); }
    void txtLineOver255Bytes_data();
    void txtLineOver255Bytes() { Verify(); }
    void outputCodePage_data();
    void outputCodePage() { Verify(); }

    void sentenceSaysWhatTheGameDoes();
    void everyBoxCanBeMarkedAndIsNamed();

  private:
    static void Columns();
    static void Row(const QByteArray& name,
                    Field field,
                    const QString& value,
                    Worst worst,
                    int codePage = western);
    static void Verify();
};

void TestEntryCheck::Columns()
{
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("codePage");
    QTest::addColumn<Worst>("worst");
}

void TestEntryCheck::Row(const QByteArray& name,
                         Field field,
                         const QString& value,
                         Worst worst,
                         int codePage)
{
    QTest::newRow(name.constData()) << field << value << codePage << worst;
}

void TestEntryCheck::Verify()
{
    QFETCH(Field, field);
    QFETCH(QString, value);
    QFETCH(int, codePage);
    QFETCH(Worst, worst);

    CityEntry entry = workedExample();
    entry.*field = value;
    Worst found = Worst::None;
    for (const EntryFinding& finding : CheckCityEntry(entry, codePage)) {
        QVERIFY2(
          finding.field == field,
          qPrintable(
            QStringLiteral("%1 is marked: %2").arg(LabelOf(finding.field), finding.sentence)));
        QVERIFY(!finding.sentence.isEmpty());
        found = std::max(found, Of(finding.severity));
    }
    QCOMPARE(Name(found), Name(worst));
}

void TestEntryCheck::examplesGiveNone_data()
{
    QTest::addColumn<CityEntry>("entry");
    QTest::addColumn<int>("codePage");

    CityEntry empty;
    for (const Box& box : boxes)
        empty.*box.field = QString();
    QTest::newRow("worked example") << workedExample() << western;
    QTest::newRow("worked example, Cyrillic code page") << workedExample() << cyrillic;
    QTest::newRow("fresh window") << CityEntry() << western;
    QTest::newRow("every box empty") << empty << western;

    CityEntry upper = workedExample();
    upper.Music = "01HUB";
    upper.Saved = "YES";
    upper.DeadBodies = "nO";
    upper.StartState = "OFF";
    upper.Size = "lArGe";
    QTest::newRow("choices in other letter cases") << upper << western;

    CityEntry russian = workedExample();
    russian.LookupName = russianMap;
    russian.AreaName = russianTown;
    russian.Label = russianTown;
    QTest::newRow("Russian names in 1251") << russian << cyrillic;
}

void TestEntryCheck::examplesGiveNone()
{
    QFETCH(CityEntry, entry);
    QFETCH(int, codePage);
    const QList<EntryFinding> findings = CheckCityEntry(entry, codePage);
    for (const EntryFinding& finding : findings)
        qWarning("%s: %s", LabelOf(finding.field), qPrintable(finding.sentence));
    QVERIFY(findings.isEmpty());
}

void TestEntryCheck::emptyBoxGivesNone_data()
{
    Columns();
    for (const Box& box : boxes)
        Row(box.name, box.field, QString(), Worst::None);
}

void TestEntryCheck::mapNumber_data()
{
    Columns();
    const Field f = &CityEntry::MapNumber;
    Row("150", f, "150", Worst::None);
    Row("159", f, "159", Worst::None);
    Row("160: past the automap's 160 maps", f, "160", Worst::Fails);
    Row("1000", f, "1000", Worst::Fails);
    Row("a very large number", f, "99999999999999999999", Worst::Fails);
    Row("149: a stock map", f, "149", Worst::Differs);
    Row("015: a stock map", f, "015", Worst::Differs);
    Row("000", f, "000", Worst::Differs);
    Row("15: not %03d", f, "15", Worst::Fails);
    Row("space before", f, " 150", Worst::Fails);
    Row("space after: the section name is trimmed", f, "150 ", Worst::None);
    Row("tab after", f, "150\t", Worst::None);
    Row("0150", f, "0150", Worst::Fails);
    Row("abc", f, "abc", Worst::Fails);
    Row("letter O for zero", f, "15O", Worst::Fails);
    Row("negative", f, "-01", Worst::Fails);
    Row("plus sign", f, "+150", Worst::Fails);
    Row("semicolon", f, "15;0", Worst::Fails);
    Row("fullwidth digits", f, QStringLiteral("\uFF11\uFF15\uFF10"), Worst::Fails);
}

void TestEntryCheck::mapFile_data()
{
    Columns();
    const Field f = &CityEntry::MapFile;
    Row("11 bytes", f, "abcdefghijk", Worst::None);
    Row("12 bytes", f, "abcdefghijkl", Worst::Fails);
    Row("upper case", f, "NEWMAP", Worst::None);
    Row("11 bytes and a trimmed space", f, "abcdefghijk ", Worst::Differs);
    Row("11 Cyrillic letters in 1251", f, QString(11, zhe), Worst::None, cyrillic);
    Row("12 Cyrillic letters in 1251", f, QString(12, zhe), Worst::Fails, cyrillic);
}

void TestEntryCheck::lookupName_data()
{
    Columns();
    const Field f = &CityEntry::LookupName;
    Row("lower case", f, "new map", Worst::None);
    Row("comma", f, "New,Map", Worst::Fails);
    Row("space at the end", f, "New Map ", Worst::Fails);
    Row("tab at the end", f, "New Map\t", Worst::Fails);
    Row("tab at the start", f, "\tNew Map", Worst::Fails);
    Row("space, then tab at the start", f, " \tNew Map", Worst::Fails);
    Row("space at the start", f, " New Map", Worst::Differs);
    Row("semicolon", f, "New;Map", Worst::Differs);
    Row("space before a semicolon is trimmed on both sides", f, "New ;Map", Worst::Differs);
    Row("comma after a semicolon is never read", f, "New;Map,", Worst::Differs);
    Row("only spaces: read as empty", f, "   ", Worst::Fails);
    Row("semicolon first: read as empty", f, ";New Map", Worst::Fails);
    Row("39 bytes", f, QString(39, u'x'), Worst::None);
    Row("40 bytes", f, QString(40, u'x'), Worst::Fails);
    Row("a typed question mark", f, "New Map?", Worst::None);
    Row("non-breaking space is not trimmed", f, QStringLiteral("New Map\u00A0"), Worst::None);
    Row("braces and brackets", f, "[New] {Map}", Worst::None);
}

void TestEntryCheck::music_data()
{
    Columns();
    const Field f = &CityEntry::Music;
    Row("last track", f, "wind2", Worst::None);
    Row("upper case", f, "23WORLD", Worst::None);
    Row("no such track", f, "mytrack", Worst::Differs);
    Row("track and a comma", f, "01hub,", Worst::Differs);
    Row("39 bytes", f, QString(39, u'x'), Worst::Differs);
    Row("40 bytes", f, QString(40, u'x'), Worst::Fails);
}

void TestEntryCheck::yesNo_data()
{
    Columns();
    for (const Field f : { &CityEntry::Saved, &CityEntry::DeadBodies }) {
        const QByteArray box = f == &CityEntry::Saved ? "saved " : "bodies off ";
        Row(box + "yes", f, "yes", Worst::None);
        Row(box + "NO", f, "NO", Worst::None);
        Row(box + "Maybe", f, "Maybe", Worst::Fails);
        Row(box + "Y", f, "Y", Worst::Fails);
        Row(box + "Yess", f, "Yess", Worst::Fails);
        Row(box + "only the text before a comma counts", f, "No,Yes", Worst::Differs);
        Row(box + "not yes before the comma", f, "Maybe,Yes", Worst::Fails);
        Row(box + "semicolon after the word", f, "Yes;sure", Worst::Differs);
        Row(box + "space at the start", f, " No", Worst::Differs);
        Row(box + "Cyrillic", f, QStringLiteral("\u0414\u0430"), Worst::Fails, cyrillic);
    }
}

void TestEntryCheck::areaNumber_data()
{
    Columns();
    const Field f = &CityEntry::AreaNumber;
    Row("49", f, "49", Worst::None);
    Row("99", f, "99", Worst::None);
    Row("48: a stock area", f, "48", Worst::Differs);
    Row("04: a stock area", f, "04", Worst::Differs);
    Row("00", f, "00", Worst::Differs);
    Row("4: not %02d", f, "4", Worst::Fails);
    Row("100: label read from 1600, written as 15100", f, "100", Worst::Fails);
    Row("1000", f, "1000", Worst::Fails);
    Row("space before", f, " 50", Worst::Fails);
    Row("space after: found, but breaks Map.msg", f, "50 ", Worst::Fails);
    Row("050", f, "050", Worst::Fails);
    Row("5a", f, "5a", Worst::Fails);
    Row("negative", f, "-1", Worst::Fails);
    Row("brace", f, "50}", Worst::Fails);
}

void TestEntryCheck::areaName_data()
{
    Columns();
    const Field f = &CityEntry::AreaName;
    Row("39 bytes", f, QString(39, u'x'), Worst::None);
    Row("40 bytes", f, QString(40, u'x'), Worst::Fails);
    Row("39 Cyrillic letters in 1251", f, QString(39, zhe), Worst::None, cyrillic);
    Row("40 Cyrillic letters in 1251", f, QString(40, zhe), Worst::Fails, cyrillic);
    Row("38 bytes between trimmed spaces", f, "  " + QString(38, u'x') + "  ", Worst::Differs);
}

void TestEntryCheck::worldPosition_data()
{
    Columns();
    const Field x = &CityEntry::WorldX;
    const Field y = &CityEntry::WorldY;
    Row("x negative", x, "-5", Worst::None);
    Row("x plus sign", x, "+5", Worst::None);
    Row("x leading zero", x, "0600", Worst::None);
    Row("x spaces around", x, " 600 ", Worst::None);
    Row("x largest int", x, "2147483647", Worst::None);
    Row("x past an int", x, "2147483648", Worst::Differs);
    Row("x trailing letters", x, "12abc", Worst::Differs);
    Row("x no number", x, "abc", Worst::Differs);
    Row("x decimal", x, "1.5", Worst::Differs);
    Row("x sign alone", x, "-", Worst::Differs);
    Row("x comma: Y becomes its rest", x, "6,0", Worst::Differs);
    Row("x semicolon: Y becomes 0", x, "6;0", Worst::Differs);
    Row("x non-breaking space is not white space", x, QStringLiteral("\u00A0600"), Worst::Differs);
    Row("y whole", y, "0", Worst::None);
    Row("y comma", y, "7,0", Worst::Differs);
    Row("y semicolon", y, "7;0", Worst::Differs);
    Row("y no number", y, "north", Worst::Differs);
}

void TestEntryCheck::visibleAndSize_data()
{
    Columns();
    const Field visible = &CityEntry::StartState;
    Row("visible off", visible, "off", Worst::None);
    Row("visible Of", visible, "Of", Worst::Fails);
    Row("visible Yes", visible, "Yes", Worst::Fails);
    Row("visible on and a comma", visible, "on,off", Worst::Differs);
    Row("visible on and a space", visible, "On ", Worst::Differs);
    const Field size = &CityEntry::Size;
    Row("size MEDIUM", size, "MEDIUM", Worst::None);
    Row("size Huge", size, "Huge", Worst::Fails);
    Row("size Tiny", size, "Tiny", Worst::Fails);
    Row("size Larger", size, "Larger", Worst::Fails);
    Row("size large and a comma", size, "large,1", Worst::Differs);
}

void TestEntryCheck::label_data()
{
    Columns();
    const Field f = &CityEntry::Label;
    Row("opening brace is kept", f, "{New Town", Worst::None);
    Row("semicolon is no comment in Map.msg", f, "New;Town", Worst::None);
    Row("closing brace", f, "New}Town", Worst::Fails);
    Row("closing brace alone", f, "}", Worst::Fails);
    Row("39 bytes", f, QString(39, u'x'), Worst::None);
    Row("40 bytes", f, QString(40, u'x'), Worst::Differs);
    Row("1,023 bytes", f, QString(1023, u'x'), Worst::Differs);
    Row("1,024 bytes", f, QString(1024, u'x'), Worst::Fails);
    Row("39 Cyrillic letters in 1251", f, QString(39, zhe), Worst::None, cyrillic);
    Row("40 Cyrillic letters in 1251", f, QString(40, zhe), Worst::Differs, cyrillic);
}

void TestEntryCheck::semicolonAndSpacesInTxtValues_data()
{
    Columns();
    Row("map file semicolon", &CityEntry::MapFile, "new;map", Worst::Differs);
    Row("map file space at the start", &CityEntry::MapFile, " newmap", Worst::Differs);
    Row("map file tab at the end", &CityEntry::MapFile, "newmap\t", Worst::Differs);
    Row("music semicolon", &CityEntry::Music, "01hub;x", Worst::Differs);
    Row("music space at the end", &CityEntry::Music, "01hub ", Worst::Differs);
    Row("area name semicolon", &CityEntry::AreaName, "New;Town", Worst::Differs);
    Row("area name spaces at both ends", &CityEntry::AreaName, " New Town ", Worst::Differs);
    Row("area name comma is kept", &CityEntry::AreaName, "New, Town", Worst::None);
    Row("size semicolon", &CityEntry::Size, "Small;", Worst::Differs);
}

void TestEntryCheck::txtLineOver255Bytes_data()
{
    // Each value makes its whole written line, key included, 255 or 256 bytes,
    // without breaking the field's own rules beyond a "differs".
    Columns();
    struct Line
    {
        const char* name;
        Field field;
        QString key;
        QString start;
        Worst at255;
    };
    const Line lines[] = {
        { "map_name", &CityEntry::MapFile, "map_name=", "newmap;", Worst::Differs },
        { "music", &CityEntry::Music, "music=", "01hub;", Worst::Differs },
        { "saved", &CityEntry::Saved, "saved=", "yes,", Worst::Differs },
        { "dead_bodies_age", &CityEntry::DeadBodies, "dead_bodies_age=", "no,", Worst::Differs },
        { "area_name", &CityEntry::AreaName, "area_name=", "Town;", Worst::Differs },
        { "start_state", &CityEntry::StartState, "start_state=", "on,", Worst::Differs },
        { "size", &CityEntry::Size, "size=", "small,", Worst::Differs },
        // Only the entrance line counts, the longer of NAME's two lines.
        { "entrance_0",
          &CityEntry::LookupName,
          "entrance_0=On,130,410,,-1,-1,0",
          "New;",
          Worst::Differs },
    };
    for (const Line& line : lines) {
        Row(QByteArray(line.name) + " 255",
            line.field,
            Padded(line.start, 255 - line.key.size()),
            line.at255);
        Row(QByteArray(line.name) + " 256",
            line.field,
            Padded(line.start, 256 - line.key.size()),
            Worst::Fails);
    }
    // world_pos=<X>,700: X a whole number followed by spaces.
    const qsizetype xBytes = 255 - QStringLiteral("world_pos=,700").size();
    Row("world_pos 255", &CityEntry::WorldX, "6" + QString(xBytes - 1, u' '), Worst::None);
    Row("world_pos 256", &CityEntry::WorldX, "6" + QString(xBytes, u' '), Worst::Fails);
}

void TestEntryCheck::outputCodePage_data()
{
    Columns();
    Row("Russian name in 1252", &CityEntry::LookupName, russianMap, Worst::Differs);
    Row("Russian label in 1252", &CityEntry::Label, russianTown, Worst::Differs);
    Row("Russian area name in 1250", &CityEntry::AreaName, russianTown, Worst::Differs, 1250);
    Row("Polish area name in 1250",
        &CityEntry::AreaName,
        QStringLiteral("\u0141\u00F3d\u017A"),
        Worst::None,
        1250);
    Row(
      "French map file in 1252", &CityEntry::MapFile, QStringLiteral("carte_\u00E9"), Worst::None);
    Row("French map file in 1251",
        &CityEntry::MapFile,
        QStringLiteral("carte_\u00E9"),
        Worst::Differs,
        cyrillic);
    Row("20 Cyrillic letters: 40 bytes in UTF-8, 20 in 1251",
        &CityEntry::LookupName,
        QString(20, zhe),
        Worst::None,
        cyrillic);
    // A character outside the basic plane is one '?', one byte.
    const QString eagle = QStringLiteral("\U0001F985");
    Row("39 characters outside 1252", &CityEntry::AreaName, eagle.repeated(39), Worst::Differs);
    Row("40 characters outside 1252", &CityEntry::AreaName, eagle.repeated(40), Worst::Fails);
}

void TestEntryCheck::sentenceSaysWhatTheGameDoes()
{
    CityEntry entry = workedExample();
    entry.LookupName = "New Map ";
    const QList<EntryFinding> findings = CheckCityEntry(entry, western);
    QCOMPARE(findings.size(), 1);
    QCOMPARE(findings[0].severity, EntryFinding::Severity::Fails);
    QCOMPARE(findings[0].sentence,
             "The game trims the space at the end of NAME in Maps.txt but not in the entrance, so "
             "the entrance finds no map and the game does not start.");
}

// The window marks each box from its findings and shows their sentences in
// its tooltip: every box can get one, and each sentence names its box.
void TestEntryCheck::everyBoxCanBeMarkedAndIsNamed()
{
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
    const QList<EntryFinding> findings = CheckCityEntry(entry, western);
    for (const Box& box : boxes) {
        const auto marked =
          std::count_if(findings.cbegin(), findings.cend(), [&](const EntryFinding& f) {
              return f.field == box.field;
          });
        QVERIFY2(marked > 0, box.label);
    }
    for (const EntryFinding& finding : findings)
        QVERIFY2(finding.sentence.contains(QLatin1StringView(LabelOf(finding.field))),
                 qPrintable(finding.sentence));
}

QTEST_APPLESS_MAIN(TestEntryCheck)
#include "tst_entrycheck.moc"
