// The few sentences whose wording is itself what the modder must get: the
// counts in the right form, boxes named by their names, paths as found from
// the game's folder, the reason of a reason, and what to do next.

#include "entryfields.h"
#include "findingtext.h"
#include "gamemodel.h"
#include "sentences.h"

#include <QTest>

// Each slot builds the values a sentence is made from by hand and compares the exact text
// Sentences returns, so any change of wording in Sentences has to be made here too.
class TestSentences : public QObject
{
    Q_OBJECT

  private slots:
    void countsTakeTheirForm();
    void refusalsNameTheBoxes();
    void resultsNamePathsFromTheGame();
    void gameProblemsAreWholeSentences_data();
    void gameProblemsAreWholeSentences();
};

// Checks singular and plural: one problem, map or area is written without an s, any other count
// with one.
void TestSentences::countsTakeTheirForm()
{
    GameModel game;
    game.isGame = true;
    game.language = "english";
    game.maps.resize(5);
    game.areas.resize(1);
    // A single problem, so the line must say "1 problem", not "1 problems".
    game.problems = { GameProblem::of(GameProblem::Kind::NotInChain, "data\\maps.txt") };
    // The build's name is read from the model rather than written out, so the expected line
    // follows whatever name a default GameModel's build gives.
    const QString build = game.build.name();
    // With true the line carries the map and area counts (5 maps, 1 area); the language is
    // followed by the code page passed in, 1252.
    QCOMPARE(Sentences::gameLine(game, 1252, true),
             QStringLiteral("1 problem \u00b7 %1 \u00b7 5 maps \u00b7 1 area \u00b7 english 1252")
               .arg(build));
    // A second problem makes "2 problems"; with false the map and area counts are left out of the
    // line.
    game.problems.append(GameProblem::of(GameProblem::Kind::BothCeAndSfall));
    QCOMPARE(Sentences::gameLine(game, 1251, false),
             QStringLiteral("2 problems \u00b7 %1 \u00b7 english 1251").arg(build));
    game.problems.clear();
    // gameSummary takes its counts as arguments rather than from a model; 151 and 49 both take the
    // plural.
    QCOMPARE(Sentences::gameSummary("sfall 4.5.0.1", 151, 49, "english"),
             QStringLiteral("sfall 4.5.0.1 \u00b7 151 maps \u00b7 49 areas \u00b7 english"));
    // The count of files is carried on the reason itself and printed as given; the "one to three"
    // is fixed wording.
    ChangeReason tooMany = ChangeReason::of(ChangeReason::Kind::TooManyFiles);
    tooMany.count = 4;
    QCOMPARE(Sentences::reason(tooMany),
             QStringLiteral("it names 4 files; an add changes one to three"));
}

// Boxes are named by their labels in capitals, and the count of boxes takes its form: "1 box", "2
// boxes".
void TestSentences::refusalsNameTheBoxes()
{
    Core::AddRefusal refusal;
    refusal.kind = Core::AddRefusal::Kind::ControlCharacters;
    refusal.fields = { &entryField(&CityEntry::AreaName) };
    const QString one = Sentences::addRefusal(refusal, {});
    QVERIFY2(one.startsWith("Nothing was added to the game"), qPrintable(one));
    // Only the opening and the box clause are pinned here; the rest of this refusal's wording may
    // change freely.
    QVERIFY2(one.contains("in 1 box: NAME (MARKER)."), qPrintable(one));

    // A Findings refusal lists the boxes, then one bullet per failing finding.
    refusal.kind = Core::AddRefusal::Kind::Findings;
    refusal.fields = { &entryField(&CityEntry::MapNumber), &entryField(&CityEntry::MapFile) };
    // The finding's values are given with designated initializers: the first holds one empty text,
    // the second the number 12.
    const EntryFinding first{ &CityEntry::MapNumber,
                              EntryFinding::Severity::Fails,
                              EntryFinding::Kind::MapNumberEmpty,
                              { .texts = { "" } },
                              {} };
    const EntryFinding second{ &CityEntry::MapFile,
                               EntryFinding::Severity::Fails,
                               EntryFinding::Kind::MapFileTooLong,
                               { .numbers = { 12 } },
                               {} };
    refusal.fails = { first, second };
    // The expected text is built from findingText of each finding, so this pins only the frame
    // (the opening, the boxes and the two-space bullet lines) and leaves each finding's own words
    // to findingText.
    QCOMPARE(
      Sentences::addRefusal(refusal, {}),
      QStringLiteral("Nothing was added to the game: it cannot read what is typed in 2 "
                     "boxes: NUMBER (MAP), MAP FILE. Its own files are no place for an entry "
                     "it cannot read.\n  \u2022 ") +
        findingText(first) + QStringLiteral("\n  \u2022 ") + findingText(second));
}

// Paths are told relative to the game folder: the backup folder under "/games/Fallout 2" becomes
// data/kestrelmark-backups/x. Both sides pass through toNativeSeparators, so the comparison holds
// with either separator.
void TestSentences::resultsNamePathsFromTheGame()
{
    // Only the text of this path is used; no such folder needs to exist.
    const QString game = QStringLiteral("/games/Fallout 2");
    AddResult added;
    added.backupFolder = QDir::toNativeSeparators(game + "/data/kestrelmark-backups/x");
    // The shortcut passed in is written in parentheses in the undo sentence.
    QCOMPARE(Sentences::addResult(added, game, "Ctrl+Shift+Z"),
             QDir::toNativeSeparators("The new city was added to the game. Copies of the files "
                                      "as they were are in data/kestrelmark-backups/x.\n\nUndo "
                                      "(Ctrl+Shift+Z) puts all three back."));

    // A journal in the way says why it cannot be used, and what to do.
    AddResult blocked;
    blocked.status = AddResult::Status::Failed;
    blocked.path = QDir::toNativeSeparators(game + "/data/kestrelmark-add.journal");
    blocked.reason = ChangeReason::of(ChangeReason::Kind::UnusableJournal);
    // A reason with a cause is told as the outer reason with the cause in its own parentheses
    // inside it, followed by the advice on what to do.
    blocked.reason.cause =
      std::make_shared<const ChangeReason>(ChangeReason::of(ChangeReason::Kind::JournalIsLink));
    // Called without a shortcut, unlike the success above.
    QCOMPARE(Sentences::addResult(blocked, game),
             QDir::toNativeSeparators("Could not add the new city: data/kestrelmark-add.journal") +
               QStringLiteral(" (it is a journal Kestrelmark cannot use (it is a link, which "
                              "Kestrelmark never writes); move it out of the game folder). Every "
                              "file of the game is as it was."));

    // A refused recovery names the journal found, the file not taken back with its reason, and
    // asks for the journal to be moved out.
    RecoveryResult refused;
    refused.status = RecoveryResult::Status::Refused;
    refused.journal = blocked.path;
    refused.path = QDir::toNativeSeparators(game + "/data/data/maps.txt");
    refused.reason = ChangeReason::of(ChangeReason::Kind::NotTheFileDescribed);
    // Each part is checked with contains, so the joining words between them are not pinned.
    const QString told = Sentences::recoveryResult(refused, game);
    QVERIFY2(told.contains(QDir::toNativeSeparators("found data/kestrelmark-add.journal,")),
             qPrintable(told));
    QVERIFY2(told.contains(QDir::toNativeSeparators(
               "did not take that change back: data/data/maps.txt (it is not the file the "
               "journal describes: it has changed since).")),
             qPrintable(told));
    QVERIFY2(told.contains(QDir::toNativeSeparators("move data/kestrelmark-add.journal out of")),
             qPrintable(told));
    // A default-constructed RecoveryResult gives an empty sentence.
    QCOMPARE(Sentences::recoveryResult(RecoveryResult{}, game), QString());
}

// A game problem's values in its sentence: a file in an archive, counts in
// their form (one past what an int holds too), a read failure's own words.
void TestSentences::gameProblemsAreWholeSentences_data()
{
    QTest::addColumn<GameProblem>("problem");
    QTest::addColumn<QString>("sentence");

    // The archive's name follows the entry with "in"; the byte offset and the kind of stop both
    // appear in the sentence.
    GameProblem stops = GameProblem::of(GameProblem::Kind::MessagesStop,
                                        QStringLiteral("text\\english\\game\\map.msg"));
    stops.archive = QStringLiteral("master.dat");
    stops.at = 18;
    stops.stop = MessageFile::Stop::BraceOutside;
    QTest::newRow("in an archive")
      << stops
      << QStringLiteral("text\\english\\game\\map.msg in master.dat stops loading at byte 18, "
                        "at a '}' outside a message; the game loses every message after it.");

    // number counts the files the game cannot find and names lists them; with one name and a count
    // of 1 nothing is added after the name.
    GameProblem unsorted = GameProblem::of(GameProblem::Kind::ArchiveUnsorted, "patch000.dat");
    unsorted.number = 1;
    unsorted.names = QStringList{ "maps\\b.map" };
    QTest::newRow("one name, one file")
      << unsorted
      << QStringLiteral("patch000.dat: its index is not in alphabetical order, so the game "
                        "cannot find 1 of its files: maps\\b.map.");
    // Five names are listed and the rest counted: 1,207 − 5 = 1,202 more, both written with a
    // thousands separator.
    unsorted.number = 1207;
    unsorted.names = QStringList{ "a", "b", "c", "d", "e" };
    QTest::newRow("five names, more files")
      << unsorted
      << QStringLiteral("patch000.dat: its index is not in alphabetical order, so the game "
                        "cannot find 1,207 of its files: a, b, c, d, e and 1,202 more.");

    GameProblem large = GameProblem::of(GameProblem::Kind::EntryTooLarge, "data\\maps.txt");
    large.archive = QStringLiteral("master.dat");
    // 3,000,000,000 is above 2,147,483,647, the largest value an int holds, so the number field
    // must carry it wider and still print it whole.
    large.number = 3000000000;
    large.limit = 1048576;
    QTest::newRow("more bytes than an int holds")
      << large
      << QStringLiteral("master.dat: data\\maps.txt says it holds 3,000,000,000 bytes, more than "
                        "the 1,048,576 bytes Kestrelmark reads of it.");

    // Only the listed count is set, and 1 takes the singular "file"; the count the index ends
    // after is left unset and is told as 0.
    GameProblem cut = GameProblem::of(GameProblem::Kind::ArchiveIndexCutShort, "master.dat");
    cut.number = 1;
    QTest::newRow("one file listed")
      << cut
      << QStringLiteral("master.dat: its index lists 1 file but ends after 0. The game cannot "
                        "read any file from it.");

    // A read failure carries its kind, the system's message and a byte limit; TooLong prints the
    // limit, here as 1,000.
    GameProblem tooLong = GameProblem::unreadable(
      "data/data/maps.txt", { UntrustedFile::ReadFailure::Kind::TooLong, {}, 1000 });
    QTest::newRow("a read failure")
      << tooLong
      << QStringLiteral("data/data/maps.txt cannot be read (it is longer than the 1,000 bytes "
                        "Kestrelmark reads of it).");
    // A System failure puts the system's own message in the parentheses unchanged.
    GameProblem denied = GameProblem::unreadable(
      "fallout2.cfg", { UntrustedFile::ReadFailure::Kind::System, "Permission denied", 0 });
    QTest::newRow("the system's words")
      << denied << QStringLiteral("fallout2.cfg cannot be read (Permission denied).");

    // number is the bytes that follow the header, total the bytes the first frame needs.
    GameProblem tile = GameProblem::of(GameProblem::Kind::FrmPixelsCutShort,
                                       QStringLiteral("art\\intrface\\WRLDMP01.FRM"));
    tile.number = 4926;
    tile.total = 105000;
    QTest::newRow("a map tile cut short")
      << tile
      << QStringLiteral("The first frame of art\\intrface\\WRLDMP01.FRM needs 105,000 bytes of "
                        "pixels, but only 4,926 follow its header: the file is cut short.");
    // number is the line, total the length of the list; a total of 1 takes the singular "line".
    GameProblem line = GameProblem::of(GameProblem::Kind::ArtListLineEmpty,
                                       QStringLiteral("art\\intrface\\intrface.lst"));
    line.number = 341;
    line.total = 1;
    QTest::newRow("one line in the art list")
      << line
      << QStringLiteral("Line 341 of art\\intrface\\intrface.lst names no picture (the list "
                        "has 1 line).");
}

void TestSentences::gameProblemsAreWholeSentences()
{
    QFETCH(GameProblem, problem);
    QFETCH(QString, sentence);
    // The whole sentence is compared, so every word and stop of each row is pinned.
    QCOMPARE(Sentences::gameProblem(problem), sentence);
}

QTEST_GUILESS_MAIN(TestSentences)
#include "tst_sentences.moc"
