#include "appendcityentry.h"
#include "programdirectory.h"
#include "workedexample.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>

// The program's folder as the program itself finds it, and what the writer
// does there. The test copies itself into a folder and runs the copy, which
// appends the worked example to its own folder and reports the folder and
// the outcome. The folders are made by the shell: a name that is not valid
// UTF-8 cannot be spelt through Qt at all.
class TestProgramDirectory : public QObject
{
    Q_OBJECT

  private slots:
    void appendsInItsOwnFolder_data();
    void appendsInItsOwnFolder();
};

namespace {

constexpr char appendHereOption[] = "--append-here";

// The copy's side: one line with the folder, one with the outcome.
int appendHere(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString directory = Platform::GetProgramDirectory();
    const AppendResult result = AppendCityEntry(workedExample(), directory);
    std::fputs(qPrintable(directory + '\n' + (result.ok() ? QString("ok") : result.message())),
               stdout);
    return 0;
}

QStringList rootFiles()
{
    QStringList found;
    for (const char* name : { "/Maps.txt", "/City.txt", "/Map.msg" })
        if (QFileInfo::exists(QString::fromLatin1(name)))
            found << QString::fromLatin1(name);
    return found;
}

} // namespace

void TestProgramDirectory::appendsInItsOwnFolder_data()
{
    QTest::addColumn<QByteArray>("name"); // the folder's name, as printf writes it
    QTest::addColumn<QString>("named");   // the name as the program gives it
    QTest::addColumn<bool>("written");

    QTest::newRow("ASCII") << QByteArray("Fallout edit") << QStringLiteral("Fallout edit") << true;
    QTest::newRow("UTF-8") << QByteArray("Fallout \\303\\251dit") << QStringLiteral("Fallout édit")
                           << true;
    // Latin-1, as an old archive unpacks it: refused, naming the folder.
    QTest::newRow("not valid UTF-8")
      << QByteArray("Fallout \\351dit") << QStringLiteral("Fallout \uFFFDdit") << false;
}

void TestProgramDirectory::appendsInItsOwnFolder()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, named);
    QFETCH(bool, written);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList rootBefore = rootFiles();
    // Where a lossy reading of the name would lead, if anywhere.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Fallout \uFFFDdit")));

    QProcess shell;
    shell.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    shell.start("/bin/sh",
                { "-c",
                  "set -e; d=\"$1/$(printf \"$2\")\"; mkdir \"$d\"; cp \"$3\" \"$d/probe\"; "
                  "cd /; \"$d/probe\" --append-here; echo; echo --; ls -A \"$d\"",
                  "sh",
                  dir.path(),
                  QString::fromLatin1(name),
                  QCoreApplication::applicationFilePath() });
    // Generous: a slow machine still starts a small program in this time.
    QVERIFY(shell.waitForFinished(120000));
    QCOMPARE(shell.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(shell.readAllStandardOutput()).split('\n');
    QVERIFY2(lines.size() >= 4 && lines[2] == "--", qPrintable(lines.join('|')));

    const QString folder = QDir::toNativeSeparators(dir.path() + '/' + named);
    QCOMPARE(lines[0], folder);
    QStringList listing = lines.mid(3);
    listing.removeAll(QString());
    if (written) {
        QCOMPARE(lines[1], QString("ok"));
        QCOMPARE(listing, (QStringList{ "City.txt", "Map.msg", "Maps.txt", "probe" }));
        QCOMPARE(readFile(folder + "/Maps.txt"), workedMaps);
        QCOMPARE(readFile(folder + "/City.txt"), workedCity);
        QCOMPARE(readFile(folder + "/Map.msg"), workedMsg);
    } else {
        QCOMPARE(lines[1],
                 QStringLiteral("Cannot write into the folder %1 (its name holds bytes that are "
                                "not valid UTF-8, shown as \uFFFD), so nothing was added to "
                                "Maps.txt, City.txt or Map.msg.")
                   .arg(folder));
        QCOMPARE(listing, QStringList{ "probe" });
    }
    QVERIFY(QDir(dir.filePath(QStringLiteral("Fallout \uFFFDdit"))).isEmpty());
    QCOMPARE(rootFiles(), rootBefore);
}

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], appendHereOption) == 0)
        return appendHere(argc, argv);
    QCoreApplication app(argc, argv);
    TestProgramDirectory test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_programdirectory.moc"
