/*
 * Checks a default-constructed CityEntry and the Choices lists against values written out in the
 * test. Each free-text field must start empty and each choice field must hold a fixed word. The
 * data rows pair each Choices list with its literal list.
 */
#include "cityentry.h"

#include <QTest>

// The window builds its boxes from these values: each list and first value is
// written out here, in the words the game's files take, so an edit shows.
class TestCityEntry : public QObject
{
    Q_OBJECT

  private slots:
    void defaultsAreTheBoxesInitialTexts();
    void choiceLists_data();
    void choiceLists();
};

void TestCityEntry::defaultsAreTheBoxesInitialTexts()
{
    const CityEntry entry;
    // The loop takes the eight free-text members by address, so one QVERIFY covers all of them
    // without copying any.
    for (const QString* freeText : { &entry.MapNumber,
                                     &entry.MapFile,
                                     &entry.LookupName,
                                     &entry.AreaNumber,
                                     &entry.AreaName,
                                     &entry.WorldX,
                                     &entry.WorldY,
                                     &entry.Label })
        QVERIFY(freeText->isEmpty());
    QCOMPARE(entry.Music, "01hub");
    QCOMPARE(entry.Saved, "Yes");
    QCOMPARE(entry.DeadBodies, "No");
    QCOMPARE(entry.StartState, "On");
    QCOMPARE(entry.Size, "Small");
}

void TestCityEntry::choiceLists_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QStringList>("expected");

    // QStringList comparison checks length and every element in order, so a track added, dropped
    // or moved fails this row.
    QTest::newRow("music, unsorted")
      << Choices::music()
      << QStringList{ "01hub",    "03wrldmp", "05raider", "07desert", "08vats",   "10labone",
                      "12junktn", "13carvrn", "14necro",  "16follow", "17arroyo", "18modoc",
                      "19reno",   "20car",    "21sf",     "22vcity",  "23world",  "24redd",
                      "akiss",    "wind1",    "wind2" };
    QTest::newRow("saved") << Choices::saved() << QStringList{ "Yes", "No" };
    QTest::newRow("bodies off") << Choices::deadBodies() << QStringList{ "Yes", "No" };
    QTest::newRow("visible") << Choices::startState() << QStringList{ "On", "Off" };
    QTest::newRow("size") << Choices::size() << QStringList{ "Small", "Medium", "Large" };
}

void TestCityEntry::choiceLists()
{
    QFETCH(QStringList, list);
    QFETCH(QStringList, expected);
    QCOMPARE(list, expected);
}

// The .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_APPLESS_MAIN(TestCityEntry)
#include "tst_cityentry.moc"
