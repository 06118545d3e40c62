// The few sentences whose wording is itself what the modder must get: the
// counts in the right form, boxes named by their names, paths as found from
// the game's folder, the reason of a reason, and what to do next.

#include "entryfields.h"
#include "findingtext.h"
#include "gamemodel.h"
#include "sentences.h"

#include <QTest>

class TestSentences : public QObject
{
    Q_OBJECT

  private slots:
    void countsTakeTheirForm();
    void refusalsNameTheBoxes();
    void resultsNamePathsFromTheGame();
};

void TestSentences::countsTakeTheirForm()
{
    GameModel game;
    game.isGame = true;
    game.language = "english";
    game.maps.resize(5);
    game.areas.resize(1);
    game.problems = QStringList{ "one" };
    const QString build = game.build.name();
    QCOMPARE(Sentences::gameLine(game, 1252, true),
             QStringLiteral("1 problem \u00b7 %1 \u00b7 5 maps \u00b7 1 area \u00b7 english 1252")
               .arg(build));
    game.problems.append("two");
    QCOMPARE(Sentences::gameLine(game, 1251, false),
             QStringLiteral("2 problems \u00b7 %1 \u00b7 english 1251").arg(build));
    game.problems.clear();
    QCOMPARE(Sentences::gameSummary("sfall 4.5.0.1", 151, 49, "english"),
             QStringLiteral("sfall 4.5.0.1 \u00b7 151 maps \u00b7 49 areas \u00b7 english"));
    ChangeReason tooMany = ChangeReason::of(ChangeReason::Kind::TooManyFiles);
    tooMany.count = 4;
    QCOMPARE(Sentences::reason(tooMany),
             QStringLiteral("it names 4 files; an add changes one to three"));
}

void TestSentences::refusalsNameTheBoxes()
{
    Core::AddRefusal refusal;
    refusal.kind = Core::AddRefusal::Kind::ControlCharacters;
    refusal.fields = { &entryField(&CityEntry::AreaName) };
    const QString one = Sentences::addRefusal(refusal, {});
    QVERIFY2(one.startsWith("Nothing was added to the game"), qPrintable(one));
    QVERIFY2(one.contains("in 1 box: NAME (MARKER)."), qPrintable(one));

    refusal.kind = Core::AddRefusal::Kind::Findings;
    refusal.fields = { &entryField(&CityEntry::MapNumber), &entryField(&CityEntry::MapFile) };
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
    QCOMPARE(
      Sentences::addRefusal(refusal, {}),
      QStringLiteral("Nothing was added to the game: it cannot read what is typed in 2 "
                     "boxes: NUMBER (MAP), MAP FILE. Its own files are no place for an entry "
                     "it cannot read.\n  \u2022 ") +
        findingText(first) + QStringLiteral("\n  \u2022 ") + findingText(second));
}

void TestSentences::resultsNamePathsFromTheGame()
{
    const QString game = QStringLiteral("/games/Fallout 2");
    AddResult added;
    added.backupFolder = QDir::toNativeSeparators(game + "/data/kestrelmark-backups/x");
    QCOMPARE(Sentences::addResult(added, game, "Ctrl+Shift+Z"),
             QDir::toNativeSeparators("The new city was added to the game. Copies of the files "
                                      "as they were are in data/kestrelmark-backups/x.\n\nUndo "
                                      "(Ctrl+Shift+Z) puts all three back."));

    // A journal in the way says why it cannot be used, and what to do.
    AddResult blocked;
    blocked.status = AddResult::Status::Failed;
    blocked.path = QDir::toNativeSeparators(game + "/data/kestrelmark-add.journal");
    blocked.reason = ChangeReason::of(ChangeReason::Kind::UnusableJournal);
    blocked.reason.cause =
      std::make_shared<const ChangeReason>(ChangeReason::of(ChangeReason::Kind::JournalIsLink));
    QCOMPARE(Sentences::addResult(blocked, game),
             QDir::toNativeSeparators("Could not add the new city: data/kestrelmark-add.journal") +
               QStringLiteral(" (it is a journal Kestrelmark cannot use (it is a link, which "
                              "Kestrelmark never writes); move it out of the game folder). Every "
                              "file of the game is as it was."));

    RecoveryResult refused;
    refused.status = RecoveryResult::Status::Refused;
    refused.journal = blocked.path;
    refused.path = QDir::toNativeSeparators(game + "/data/data/maps.txt");
    refused.reason = ChangeReason::of(ChangeReason::Kind::NotTheFileDescribed);
    const QString told = Sentences::recoveryResult(refused, game);
    QVERIFY2(told.contains(QDir::toNativeSeparators("found data/kestrelmark-add.journal,")),
             qPrintable(told));
    QVERIFY2(told.contains(QDir::toNativeSeparators(
               "did not take that change back: data/data/maps.txt (it is not the file the "
               "journal describes: it has changed since).")),
             qPrintable(told));
    QVERIFY2(told.contains(QDir::toNativeSeparators("move data/kestrelmark-add.journal out of")),
             qPrintable(told));
    QCOMPARE(Sentences::recoveryResult(RecoveryResult{}, game), QString());
}

QTEST_GUILESS_MAIN(TestSentences)
#include "tst_sentences.moc"
