#include "filesync.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The flushes an add's journal relies on: Qt's own buffer is written before
// the system is asked, and a flush that the system refuses is a failure with
// its reason, never a silent success.
class TestFileSync : public QObject
{
    Q_OBJECT

  private slots:
    void fileFlushWritesQtsBuffer();
    void refusedFlushesSayWhy_data();
    void refusedFlushesSayWhy();
};

void TestFileSync::fileFlushWritesQtsBuffer()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("maps.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly)); // buffered: the bytes wait in Qt
    QCOMPARE(file.write("[Map 000]\r\n"), qint64(11));
    QString error;
    QVERIFY2(flushFileToDisk(file, &error), qPrintable(error));
    QFile reader(path);
    QVERIFY(reader.open(QIODevice::ReadOnly));
    QCOMPARE(reader.readAll(), QByteArray("[Map 000]\r\n"));
    QVERIFY2(flushFolderToDisk(dir.path(), &error), qPrintable(error));
}

void TestFileSync::refusedFlushesSayWhy_data()
{
    QTest::addColumn<QString>("what"); // "closed file", or a path below the folder
    QTest::addColumn<QString>("reason");

    QTest::newRow("a closed file") << "closed file"
                                   << "Bad file descriptor";
    QTest::newRow("a folder that is not there") << "gone"
                                                << "No such file or directory";
    QTest::newRow("a file for a folder") << "maps.txt"
                                         << "Not a directory";
}

void TestFileSync::refusedFlushesSayWhy()
{
    QFETCH(QString, what);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    QFile file(dir.filePath("maps.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    if (what == "closed file")
        file.close();
    QString error;
    const bool flushed = what == "closed file" ? flushFileToDisk(file, &error)
                                               : flushFolderToDisk(dir.filePath(what), &error);
    QVERIFY(!flushed);
    QCOMPARE(error, reason);
}

QTEST_GUILESS_MAIN(TestFileSync)
#include "tst_filesync.moc"
