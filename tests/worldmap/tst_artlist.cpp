/*
 * Feeds readArtList byte strings and compares the names it returns, one per line read, so a line's
 * place in the file is its entry's index. Blank and comment lines give empty names, a name ends at
 * a comma, tab, semicolon, carriage return or space, and it is cut to 12 characters.
 */
#include "artlist.h"

#include <QTest>

// The art list's numbering: one entry per line read, whatever the line holds.

class TestArtList : public QObject
{
    Q_OBJECT

  private slots:
    void entries_data();
    void entries();
};

void TestArtList::entries_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("names");

    const QByteArray long199(199, 'a');
    QTest::newRow("empty") << QByteArray() << QStringList{};
    QTest::newRow("comment after the name")
      << QByteArray("WRLDMP00.FRM   ; World Tile 0\n") << QStringList{ "WRLDMP00.FRM" };
    QTest::newRow("blank and comment lines count")
      << QByteArray("A.FRM\n\n; nothing\r\nB.FRM\n") << QStringList{ "A.FRM", "", "", "B.FRM" };
    QTest::newRow("every separator ends a name")
      << QByteArray("A.FRM,x\nB.FRM\tx\nC.FRM;x\nD.FRM\r\nE.FRM x\n")
      << QStringList{ "A.FRM", "B.FRM", "C.FRM", "D.FRM", "E.FRM" };
    QTest::newRow("cut to 12 characters")
      << QByteArray("ABCDEFGHIJKLMNOP.FRM\n") << QStringList{ "ABCDEFGHIJKL" };
    QTest::newRow("last line without a line feed")
      << QByteArray("A.FRM\nB.FRM") << QStringList{ "A.FRM", "B.FRM" };
    // A read takes at most 199 characters: 198 and the line feed fit in one read, while after 199
    // the line feed is read alone as an empty entry.
    QTest::newRow("198 characters and a line feed are one entry")
      << QByteArray(198, 'a') + "\nB.FRM\n"
      << QStringList{ "aaaaaaaaaaaa", "B.FRM" };
    QTest::newRow("199 characters and a line feed are two")
      << long199 + "\nB.FRM\n"
      << QStringList{ "aaaaaaaaaaaa", "", "B.FRM" };
    // The 199 spaces fill one read, which leaves C.FRM for the next.
    QTest::newRow("a long line continues as a name") << QByteArray(199, ' ') + "C.FRM\nD.FRM\n"
                                                     << QStringList{ "", "C.FRM", "D.FRM" };
}

void TestArtList::entries()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, names);
    QCOMPARE(readArtList(file), names);
}

QTEST_GUILESS_MAIN(TestArtList)
#include "tst_artlist.moc"
