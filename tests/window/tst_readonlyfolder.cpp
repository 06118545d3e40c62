// MAKE NEW CITY in a program folder that cannot be written to, as after
// copying the program under a system folder: the failure box carries the
// warning icon, the writer's own message and the advice to move the folder.
// The test must run as a user the folder is closed to: CTest runs it as
// nobody when the tests run as root.

#include "appendcityentry.h"
#include "application.h"
#include "mainwindow.h"
#include "messageboxwatcher.h"
#include "privateruntimedir.h"
#include "workedexample.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestReadOnlyFolder : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void failureBoxAdvisesMovingTheFolder();
    void readOnlyFileInWritableFolder();

  private:
};

void TestReadOnlyFolder::initTestCase()
{
    QVERIFY(usePrivateRuntimeDir());
    Platform::prepareApplication();
}

void TestReadOnlyFolder::failureBoxAdvisesMovingTheFolder()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QFileDevice::Permissions open = QFile::permissions(folder.path());
    QVERIFY(QFile::setPermissions(folder.path(),
                                  QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                    QFileDevice::ReadUser | QFileDevice::ExeUser));
    auto reopen = qScopeGuard([&] { QFile::setPermissions(folder.path(), open); });
    QFile probe(folder.filePath("probe"));
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        QFAIL("the folder can still be written to: run this test as an unprivileged user");
    }

    const QString directory = QDir::toNativeSeparators(folder.path());
    const AppendResult expected = AppendCityEntry(distinctExample(), directory);
    QVERIFY(!expected.ok());
    QVERIFY(expected.notWritable);

    MainWindow window([] { return false; }, [directory] { return directory; });
    QVERIFY(!window.endedAtStart());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const auto& [name, text] : { std::pair{ "Text1", distinctExample().MapNumber },
                                      std::pair{ "Text3", distinctExample().LookupName } }) {
        auto* box = window.findChild<QWidget*>(name);
        box->setFocus();
        QTest::keyClicks(box, text);
    }

    MessageBoxWatcher watcher(QMessageBox::Ok);
    QWidget* make = window.findChild<QWidget*>("Image2");
    QTest::mouseClick(make, Qt::LeftButton, {}, make->rect().center());
    QTRY_VERIFY(watcher.seen);
    QCOMPARE(watcher.icon, QMessageBox::Warning);
    QCOMPARE(watcher.title, QString("Kestrelmark v1.0b (2003)"));
    QCOMPARE(watcher.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // The writer's message as it is, then one sentence on what to do.
    QVERIFY2(watcher.text.startsWith(expected.message() + "\n\n"), qPrintable(watcher.text));
    const QString advice = watcher.text.mid(expected.message().size() + 2);
    QVERIFY2(advice.startsWith("Move the Kestrelmark folder to a place you can write to"),
             qPrintable(advice));
    QCOMPARE(advice.count('.'), 1);

    QVERIFY(window.isVisible());
    QVERIFY(QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
}

// A City.txt made read-only in a folder that can be written to: moving the
// folder would not help; making the file writable does.
void TestReadOnlyFolder::readOnlyFileInWritableFolder()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString city = folder.filePath("City.txt");
    {
        QFile file(city);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[old]\r\n");
    }
    QVERIFY(QFile::setPermissions(city, QFileDevice::ReadOwner | QFileDevice::ReadUser));
    QFile probe(city);
    if (probe.open(QIODevice::Append))
        QFAIL("the file can still be written to: run this test as an unprivileged user");

    const QString directory = QDir::toNativeSeparators(folder.path());
    MainWindow window([] { return false; }, [directory] { return directory; });
    QVERIFY(!window.endedAtStart());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    MessageBoxWatcher watcher(QMessageBox::Ok);
    QWidget* make = window.findChild<QWidget*>("Image2");
    QTest::mouseClick(make, Qt::LeftButton, {}, make->rect().center());
    QTRY_VERIFY(watcher.seen);
    QCOMPARE(watcher.icon, QMessageBox::Warning);
    QVERIFY2(watcher.text.contains(QDir::toNativeSeparators(city)), qPrintable(watcher.text));
    const QString advice = watcher.text.mid(watcher.text.indexOf("\n\n") + 2);
    QVERIFY2(advice.startsWith("City.txt is read-only. Make it writable"), qPrintable(advice));
    QVERIFY2(!watcher.text.contains("Move the"), qPrintable(watcher.text));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{ "City.txt" });
}

QTEST_MAIN(TestReadOnlyFolder)
#include "tst_readonlyfolder.moc"
