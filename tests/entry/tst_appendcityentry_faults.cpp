#include "appendcityentry.h"
#include "workedexample.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// A click that fails must leave the three files exactly as they were. The
// faults are real ones made by the system: permissions, a directory in a
// file's place, a file-size limit and a full device. Permission bits do not
// stop root, so every append runs in a child process that has given up root
// for the user nobody.
class TestAppendCityEntryFaults : public QObject
{
    Q_OBJECT

  public:
    // What stands at one of the three file names before the click.
    enum Stand
    {
        Missing,
        File,         // a few lines, writable by anyone
        LargeFile,    // 4096 bytes, writable by anyone
        ReadOnlyFile, // a few lines, writable by nobody
        Directory,
        FullDevice, // a link to /dev/full, where every write fails for lack of space
    };
    Q_ENUM(Stand)

  private slots:
    void faultChangesNothing_data();
    void faultChangesNothing();
};

namespace {

constexpr qint64 largeFileSize = 4096;
constexpr uid_t nobody = 65534;
constexpr gid_t nogroup = 65534;

void Prepare(const QString& path, TestAppendCityEntryFaults::Stand stand)
{
    using S = TestAppendCityEntryFaults;
    const QByteArray name = QFile::encodeName(path);
    switch (stand) {
        case S::Missing:
            return;
        case S::File:
        case S::ReadOnlyFile:
        case S::LargeFile: {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            const QByteArray old = "[old " + QFileInfo(path).fileName().toLatin1() + "]\r\n";
            QVERIFY(
              file.write(stand == S::LargeFile ? old.leftJustified(largeFileSize, 'x') : old) > 0);
            file.close();
            QCOMPARE(::chmod(name.constData(), stand == S::ReadOnlyFile ? 0444 : 0666), 0);
            return;
        }
        case S::Directory:
            QCOMPARE(::mkdir(name.constData(), 0777), 0);
            return;
        case S::FullDevice:
            QCOMPARE(::symlink("/dev/full", name.constData()), 0);
            return;
    }
}

// Everything in the directory, each entry with what it is and holds.
QMap<QString, QByteArray> Snapshot(const QString& dirPath)
{
    QMap<QString, QByteArray> snapshot;
    const QDir dir(dirPath);
    for (const QFileInfo& info :
         dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        QByteArray& what = snapshot[info.fileName()];
        if (info.isSymLink())
            what = "link to " + info.symLinkTarget().toUtf8();
        else if (info.isDir())
            what = "directory";
        else
            what = "file " + QByteArray::number(int(info.permissions()), 16) + ": " +
                   ReadFile(info.filePath());
    }
    return snapshot;
}

bool WriteAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno != EINTR)
            return false;
        done += n > 0 ? n : 0;
    }
    return true;
}

// Runs AppendCityEntry in a child process without root's privileges and, when
// fileSizeLimit is not 0, with that limit on file sizes (beyond which a write
// fails with EFBIG instead of killing the process). Returns its result, or
// sets `problem` if the child could not run.
AppendResult AppendInChild(const CityEntry& entry,
                           const QString& directory,
                           rlim_t fileSizeLimit,
                           QString& problem)
{
    int channel[2];
    if (::pipe(channel) != 0) {
        problem = "pipe failed";
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(nogroup) != 0 || ::setuid(nobody) != 0))
            ::_exit(3);
        if (fileSizeLimit != 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{ fileSizeLimit, fileSizeLimit };
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                ::_exit(4);
        }
        const AppendResult result = AppendCityEntry(entry, directory);
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << int(result.status) << result.field << result.path << result.reason;
        ::_exit(WriteAll(channel[1], bytes) ? 0 : 5);
    }
    ::close(channel[1]);
    if (child < 0) {
        ::close(channel[0]);
        problem = "fork failed";
        return {};
    }
    QByteArray bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(channel[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        bytes.append(buffer, n);
    }
    ::close(channel[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        problem = QStringLiteral("child ended with status %1").arg(status);
        return {};
    }
    AppendResult result;
    int resultStatus = 0;
    QDataStream in(bytes);
    in >> resultStatus >> result.field >> result.path >> result.reason;
    result.status = AppendResult::Status(resultStatus);
    return result;
}

} // namespace

void TestAppendCityEntryFaults::faultChangesNothing_data()
{
    QTest::addColumn<Stand>("maps");
    QTest::addColumn<Stand>("city");
    QTest::addColumn<Stand>("msg");
    QTest::addColumn<bool>("readOnlyDirectory");
    QTest::addColumn<qint64>("fileSizeLimit");
    QTest::addColumn<AppendResult::Status>("status");
    QTest::addColumn<QString>("failing");
    QTest::addColumn<QString>("reason");

    const auto cannotOpen = AppendResult::Status::CannotOpen;
    const auto cannotWrite = AppendResult::Status::CannotWrite;
    const QString denied = "Permission denied";
    const QString isDirectory = "Is a directory";

    // Nothing may be opened for writing: no file is created, none is written.
    QTest::newRow("read-only directory")
      << Missing << Missing << Missing << true << 0ll << cannotOpen << "Maps.txt" << denied;
    QTest::newRow("read-only directory, Map.msg to be created")
      << File << File << Missing << true << 0ll << cannotOpen << "Map.msg" << denied;
    QTest::newRow("read-only City.txt, Maps.txt to be created")
      << Missing << ReadOnlyFile << File << false << 0ll << cannotOpen << "City.txt" << denied;
    QTest::newRow("read-only Map.msg")
      << File << File << ReadOnlyFile << false << 0ll << cannotOpen << "Map.msg" << denied;
    QTest::newRow("directory named Maps.txt")
      << Directory << Missing << Missing << false << 0ll << cannotOpen << "Maps.txt" << isDirectory;
    QTest::newRow("directory named Map.msg")
      << Missing << File << Directory << false << 0ll << cannotOpen << "Map.msg" << isDirectory;

    // The writes fail after Maps.txt (and City.txt) took their fragments, and
    // the failing one took part of its own: all of it must be taken back.
    QTest::newRow("City.txt grows past the size limit")
      << Missing << Missing << Missing << false << qint64(workedMaps.size() + 10) << cannotWrite
      << "City.txt"
      << "File too large";
    QTest::newRow("Map.msg grows past the size limit")
      << File << Missing << LargeFile << false << largeFileSize + 10 << cannotWrite << "Map.msg"
      << "File too large";
    QTest::newRow("City.txt on a full device")
      << File << FullDevice << Missing << false << 0ll << cannotWrite << "City.txt"
      << "No space left on device";
}

void TestAppendCityEntryFaults::faultChangesNothing()
{
    QFETCH(Stand, maps);
    QFETCH(Stand, city);
    QFETCH(Stand, msg);
    QFETCH(bool, readOnlyDirectory);
    QFETCH(qint64, fileSizeLimit);
    QFETCH(AppendResult::Status, status);
    QFETCH(QString, failing);
    QFETCH(QString, reason);

    if ((maps == FullDevice || city == FullDevice || msg == FullDevice) &&
        !QFileInfo::exists("/dev/full"))
        QSKIP("This system has no /dev/full.");

    // Under /tmp and open to all, so that the user nobody can reach it.
    QTemporaryDir dir(QStringLiteral("/tmp/kestrelmark-entry-XXXXXX"));
    QVERIFY(dir.isValid());
    const QByteArray dirName = QFile::encodeName(dir.path());
    QCOMPARE(::chmod(dirName.constData(), 0777), 0);
    const auto unlock = qScopeGuard([&] { ::chmod(dirName.constData(), 0777); });

    Prepare(dir.filePath("Maps.txt"), maps);
    Prepare(dir.filePath("City.txt"), city);
    Prepare(dir.filePath("Map.msg"), msg);
    if (QTest::currentTestFailed())
        return;
    if (readOnlyDirectory)
        QCOMPARE(::chmod(dirName.constData(), 0555), 0);
    const QMap<QString, QByteArray> before = Snapshot(dir.path());

    QString problem;
    const AppendResult result = AppendInChild(WorkedExample(), dir.path(), fileSizeLimit, problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    const QString path = dir.path() + QDir::separator() + failing;
    QCOMPARE(result.status, status);
    QCOMPARE(result.path, path);
    QCOMPARE(result.reason, reason);
    const QString message = result.message();
    QVERIFY2(message.contains(path) && message.contains(reason), qPrintable(message));
    QCOMPARE(Snapshot(dir.path()), before);
}

QTEST_APPLESS_MAIN(TestAppendCityEntryFaults)
#include "tst_appendcityentry_faults.moc"
