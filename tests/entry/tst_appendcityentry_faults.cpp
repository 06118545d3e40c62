#include "appendcityentry.h"
#include "childpipe.h"
#include "workedexample.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

// A click that fails must leave the three files exactly as they were, or say
// exactly which file it could not put back and what that file holds more. The
// faults are real ones made by the system: permissions, a directory, pipe,
// device or dangling link in a file's place, a file-size limit, and a system
// that refuses the truncation or removal that puts a file back. Permission
// bits do not stop root, so every append runs in a child process that has
// given up root for the user nobody; a child that does not return in time
// (an open that waits on a pipe, a loop) is ended and the row fails.
class TestAppendCityEntryFaults : public QObject
{
    Q_OBJECT

  public:
    // What stands at one of the three file names before the click.
    enum Stand
    {
        Missing,
        EmptyFile,    // no bytes, writable by anyone
        File,         // a few lines, writable by anyone
        LargeFile,    // 4096 bytes, writable by anyone
        ReadOnlyFile, // a few lines, writable by nobody
        Directory,
        FullDevice,   // a link to /dev/full, a device and not a regular file
        DanglingLink, // a link to a file that does not exist (in the same folder)
        Pipe,         // a named pipe: opening it for writing waits for a reader
    };
    Q_ENUM(Stand)

    // The calls that put a file back, refused by the system in the child.
    enum Refuse
    {
        Nothing,
        Truncate, // as for an append-only file
        Remove,   // as for a folder turned read-only during the click
    };
    Q_ENUM(Refuse)

  private slots:
    void faultChangesNothing_data();
    void faultChangesNothing();
    void failedPutBackIsReported_data();
    void failedPutBackIsReported();
};

using AddedBytes = QMap<QString, QByteArray>;

namespace {

constexpr qint64 largeFileSize = 4096;
constexpr uid_t nobody = 65534;
constexpr gid_t nogroup = 65534;

void prepare(const QString& path, TestAppendCityEntryFaults::Stand stand)
{
    using S = TestAppendCityEntryFaults;
    const QByteArray name = QFile::encodeName(path);
    switch (stand) {
        case S::Missing:
            return;
        case S::EmptyFile: {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
            QCOMPARE(::chmod(name.constData(), 0666), 0);
            return;
        }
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
        case S::DanglingLink:
            QCOMPARE(::symlink("Missing.txt", name.constData()), 0);
            return;
        case S::Pipe:
            QCOMPARE(::mkfifo(name.constData(), 0666), 0);
            return;
    }
}

// Everything in the directory, each entry with what it is and holds.
QMap<QString, QByteArray> snapshot(const QString& dirPath)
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
        else if (!info.isFile())
            what = "special file"; // reading a pipe would wait
        else
            what = "file " + QByteArray::number(int(info.permissions()), 16) + ": " +
                   readFile(info.filePath());
    }
    return snapshot;
}

// Makes the system refuse the calls that put a file back, for this process
// from now on: truncation with EPERM (what an append-only file gives), removal
// with EACCES (what a read-only folder gives).
bool refuseCalls(TestAppendCityEntryFaults::Refuse refuse)
{
    if (refuse == TestAppendCityEntryFaults::Nothing)
        return true;
    const bool truncate = refuse == TestAppendCityEntryFaults::Truncate;
    const __u32 error = SECCOMP_RET_ERRNO | (truncate ? EPERM : EACCES);
    const __u32 first = truncate ? __NR_ftruncate : __NR_unlinkat;
#ifdef __NR_unlink
    const __u32 second = truncate ? __NR_truncate : __NR_unlink;
#else
    const __u32 second = truncate ? __NR_truncate : __NR_unlinkat;
#endif
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, first, 2, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, second, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, error),
    };
    const sock_fprog program{ sizeof filter / sizeof filter[0], filter };
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// Longer than any append takes on the slowest machine: a child still busy
// then is hanging.
constexpr unsigned hangSeconds = 60;

// Runs AppendCityEntry in a child process without root's privileges and, when
// fileSizeLimit is not 0, with that limit on file sizes, with the calls of
// `refuse` refused. The child keeps the default action of SIGXFSZ, which ends
// a process that writes past the limit, as a program started from a shell
// under `ulimit -f` has it. Returns its result, or sets `problem` if the child
// could not run, was ended by a signal, or did not return.
AppendResult appendInChild(const CityEntry& entry,
                           const QString& directory,
                           rlim_t fileSizeLimit,
                           TestAppendCityEntryFaults::Refuse refuse,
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
            const rlimit limit{ fileSizeLimit, fileSizeLimit };
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                ::_exit(4);
        }
        if (!refuseCalls(refuse))
            ::_exit(6);
        // The default action of the alarm ends the child.
        ::alarm(hangSeconds);
        const AppendResult result = AppendCityEntry(entry, directory);
        ::alarm(0);
        // The signal's action is the caller's again once the call is over.
        struct sigaction after = {};
        if (::sigaction(SIGXFSZ, nullptr, &after) != 0 || after.sa_handler != SIG_DFL)
            ::_exit(7);
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << int(result.status) << result.field << result.path << result.reason
            << result.notWritable << result.folderNotWritable
            << qsizetype(result.notPutBack.size());
        for (const AppendResult::Leftover& left : result.notPutBack)
            out << left.path << left.reason << left.bytes << left.created;
        ::_exit(ChildPipe::writeAll(channel[1], bytes) ? 0 : 5);
    }
    ::close(channel[1]);
    if (child < 0) {
        ::close(channel[0]);
        problem = "fork failed";
        return {};
    }
    const QByteArray bytes = ChildPipe::readToEnd(channel[0]);
    const int status = ChildPipe::waitFor(child);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) {
        problem = QStringLiteral("the append did not return within %1 seconds").arg(hangSeconds);
        return {};
    }
    if (WIFSIGNALED(status)) {
        problem = QStringLiteral("the child was ended by signal %1 (%2)")
                    .arg(WTERMSIG(status))
                    .arg(QString::fromLocal8Bit(::strsignal(WTERMSIG(status))));
        return {};
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        problem = QStringLiteral("child ended with status %1").arg(status);
        return {};
    }
    AppendResult result;
    int resultStatus = 0;
    qsizetype leftovers = 0;
    QDataStream in(bytes);
    in >> resultStatus >> result.field >> result.path >> result.reason >> result.notWritable >>
      result.folderNotWritable >> leftovers;
    for (qsizetype i = 0; i < leftovers; ++i) {
        AppendResult::Leftover left;
        in >> left.path >> left.reason >> left.bytes >> left.created;
        result.notPutBack.append(left);
    }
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
    QTest::addColumn<bool>("notWritable");
    QTest::addColumn<bool>("folderNotWritable");

    const auto cannotOpen = AppendResult::Status::CannotOpen;
    const auto cannotWrite = AppendResult::Status::CannotWrite;
    const QString denied = "Permission denied";
    const QString folder = "it is a folder, not a file";
    const QString special = "it is a pipe, device or socket, not a regular file";
    const QString dangling = "it is a link to a file that does not exist";

    // Nothing may be opened for writing: no file is created, none is written.
    QTest::newRow("read-only directory") << Missing << Missing << Missing << true << 0ll
                                         << cannotOpen << "Maps.txt" << denied << true << true;
    QTest::newRow("read-only directory, Map.msg to be created")
      << File << File << Missing << true << 0ll << cannotOpen << "Map.msg" << denied << true
      << true;
    QTest::newRow("read-only City.txt, Maps.txt to be created")
      << Missing << ReadOnlyFile << File << false << 0ll << cannotOpen << "City.txt" << denied
      << true << false;
    QTest::newRow("read-only Map.msg") << File << File << ReadOnlyFile << false << 0ll << cannotOpen
                                       << "Map.msg" << denied << true << false;

    // What is not a regular file is refused before anything is opened: a
    // pipe would hold the click until something reads it and then lose the
    // fragment into it, and opening through a dangling link finds no file
    // yet cannot create one (nor should it, somewhere else).
    QTest::newRow("directory named Maps.txt")
      << Directory << Missing << Missing << false << 0ll << cannotOpen << "Maps.txt" << folder
      << false << false;
    QTest::newRow("directory named Map.msg") << Missing << File << Directory << false << 0ll
                                             << cannotOpen << "Map.msg" << folder << false << false;
    QTest::newRow("dangling link named Maps.txt")
      << DanglingLink << Missing << Missing << false << 0ll << cannotOpen << "Maps.txt" << dangling
      << false << false;
    QTest::newRow("dangling link named Map.msg, others there")
      << File << File << DanglingLink << false << 0ll << cannotOpen << "Map.msg" << dangling
      << false << false;
    QTest::newRow("pipe named City.txt") << File << Pipe << Missing << false << 0ll << cannotOpen
                                         << "City.txt" << special << false << false;
    QTest::newRow("link to a device named City.txt")
      << File << FullDevice << Missing << false << 0ll << cannotOpen << "City.txt" << special
      << false << false;

    // The writes fail after Maps.txt (and City.txt) took their fragments, and
    // the failing one took part of its own: all of it must be taken back.
    QTest::newRow("City.txt grows past the size limit")
      << Missing << Missing << Missing << false << qint64(workedMaps.size() + 10) << cannotWrite
      << "City.txt"
      << "File too large" << false << false;
    QTest::newRow("Map.msg grows past the size limit")
      << File << Missing << LargeFile << false << largeFileSize + 10 << cannotWrite << "Map.msg"
      << "File too large" << false << false;
    QTest::newRow("City.txt near the size limit, the others to be created")
      << Missing << LargeFile << Missing << false << largeFileSize + 10 << cannotWrite << "City.txt"
      << "File too large" << false << false;

    // An empty file that was there goes back to empty; it is not taken for
    // one the click created.
    QTest::newRow("empty Maps.txt, City.txt grows past the size limit")
      << EmptyFile << Missing << Missing << false << qint64(workedMaps.size() + 10) << cannotWrite
      << "City.txt"
      << "File too large" << false << false;
    QTest::newRow("empty Maps.txt, read-only Map.msg")
      << EmptyFile << EmptyFile << ReadOnlyFile << false << 0ll << cannotOpen << "Map.msg" << denied
      << true << false;
}

namespace {

// Under /tmp and open to all, so that the user nobody can reach it.
struct OpenDirectory
{
    OpenDirectory()
      : dir(QStringLiteral("/tmp/kestrelmark-entry-XXXXXX"))
      , name(QFile::encodeName(dir.path()))
    {
    }
    ~OpenDirectory() { ::chmod(name.constData(), 0777); }
    QString filePath(const char* file) const { return dir.filePath(QLatin1StringView(file)); }

    QTemporaryDir dir;
    QByteArray name;
};

} // namespace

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
    QFETCH(bool, notWritable);
    QFETCH(bool, folderNotWritable);

    if ((maps == FullDevice || city == FullDevice || msg == FullDevice) &&
        !QFileInfo::exists("/dev/full"))
        QSKIP("This system has no /dev/full.");

    const OpenDirectory open;
    QVERIFY(open.dir.isValid());
    QCOMPARE(::chmod(open.name.constData(), 0777), 0);
    prepare(open.filePath("Maps.txt"), maps);
    prepare(open.filePath("City.txt"), city);
    prepare(open.filePath("Map.msg"), msg);
    if (QTest::currentTestFailed())
        return;
    if (readOnlyDirectory)
        QCOMPARE(::chmod(open.name.constData(), 0555), 0);
    const QMap<QString, QByteArray> before = snapshot(open.dir.path());

    QString problem;
    const AppendResult result =
      appendInChild(workedExample(), open.dir.path(), fileSizeLimit, Nothing, problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    const QString path = open.dir.path() + QDir::separator() + failing;
    QCOMPARE(result.status, status);
    QCOMPARE(result.path, path);
    QCOMPARE(result.reason, reason);
    QCOMPARE(result.notWritable, notWritable);
    QCOMPARE(result.folderNotWritable, folderNotWritable);
    QVERIFY(result.notPutBack.isEmpty());
    QCOMPARE(result.message(),
             status == AppendResult::Status::CannotOpen
               ? QStringLiteral("Could not open %1 (%2), so nothing was added to Maps.txt, "
                                "City.txt or Map.msg.")
                   .arg(path, reason)
               : QStringLiteral("Could not write %1 (%2), so Maps.txt, City.txt and Map.msg were "
                                "put back as they were and nothing was added.")
                   .arg(path, reason));
    QCOMPARE(snapshot(open.dir.path()), before);
}

void TestAppendCityEntryFaults::failedPutBackIsReported_data()
{
    QTest::addColumn<Stand>("maps");
    QTest::addColumn<Stand>("city");
    QTest::addColumn<qint64>("fileSizeLimit");
    QTest::addColumn<Refuse>("refuse");
    QTest::addColumn<QString>("failure");       // the message's first part, with %1 for the folder
    QTest::addColumn<QStringList>("leftovers"); // its sentences on what was left, %1 the folder
    // What each file left changed holds, appended to what it held before.
    QTest::addColumn<AddedBytes>("added");

    const qint64 cityLimit = workedMaps.size() + 10;
    const QByteArray cityPart = workedCity.left(cityLimit);
    // %1 stands for the folder.
    const auto createdHolding = [](const char* name, qsizetype bytes) {
        return "%1/" + QLatin1StringView(name) +
               " could not be removed again (Permission denied): this click created it, and it "
               "holds " +
               QString::number(bytes) + " bytes of the new entry.";
    };

    QTest::newRow("append-only Maps.txt keeps its fragment")
      << File << Missing << cityLimit + 20 << Truncate
      << "Could not write %1/City.txt (File too large)"
      << QStringList{ "%1/Maps.txt could not be cut back to its old length (Operation not "
                      "permitted): it holds " +
                      QString::number(workedMaps.size()) +
                      " bytes of the new entry more than before, at its end." }
      << AddedBytes{ { "Maps.txt", workedMaps } };

    QTest::newRow("folder turned read-only, created files stay")
      << Missing << Missing << cityLimit << Remove << "Could not write %1/City.txt (File too large)"
      << QStringList{ createdHolding("Maps.txt", workedMaps.size()),
                      createdHolding("City.txt", cityPart.size()),
                      QStringLiteral("%1/Map.msg could not be removed again (Permission denied): "
                                     "this click created it empty.") }
      << AddedBytes{ { "Maps.txt", workedMaps },
                     { "City.txt", cityPart },
                     { "Map.msg", QByteArray() } };

    QTest::newRow("open fails, created Maps.txt stays")
      << Missing << ReadOnlyFile << 0ll << Remove
      << "Could not open %1/City.txt (Permission denied)"
      << QStringList{ QStringLiteral("%1/Maps.txt could not be removed again (Permission denied): "
                                     "this click created it empty.") }
      << AddedBytes{ { "Maps.txt", QByteArray() } };
}

void TestAppendCityEntryFaults::failedPutBackIsReported()
{
    QFETCH(Stand, maps);
    QFETCH(Stand, city);
    QFETCH(qint64, fileSizeLimit);
    QFETCH(Refuse, refuse);
    QFETCH(QString, failure);
    QFETCH(QStringList, leftovers);
    QFETCH(AddedBytes, added);

    const OpenDirectory open;
    QVERIFY(open.dir.isValid());
    QCOMPARE(::chmod(open.name.constData(), 0777), 0);
    prepare(open.filePath("Maps.txt"), maps);
    prepare(open.filePath("City.txt"), city);
    if (QTest::currentTestFailed())
        return;
    const QMap<QString, QByteArray> before = snapshot(open.dir.path());
    QMap<QString, QByteArray> held;
    for (const QString& name : added.keys())
        if (before.contains(name))
            held[name] = readFile(open.dir.filePath(name));

    QString problem;
    const AppendResult result =
      appendInChild(workedExample(), open.dir.path(), fileSizeLimit, refuse, problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    const QString folder = open.dir.path();
    QString expected = failure.arg(folder) + ", and putting the files back as they were failed:";
    for (const QString& sentence : leftovers)
        expected += ' ' + sentence.arg(folder);
    expected += " The other files are as they were.";
    QCOMPARE(result.message(), expected);
    QCOMPARE(result.notPutBack.size(), added.size());

    // The folder is as the message says: the files named hold what they held
    // before and the bytes said, and the rest is as it was.
    QMap<QString, QByteArray> after = snapshot(open.dir.path());
    QMap<QString, QByteArray> unchanged = before;
    for (auto file = added.cbegin(); file != added.cend(); ++file) {
        QCOMPARE(readFile(open.dir.filePath(file.key())), held.value(file.key()) + file.value());
        after.remove(file.key());
        unchanged.remove(file.key());
    }
    QCOMPARE(after, unchanged);
}

QTEST_APPLESS_MAIN(TestAppendCityEntryFaults)
#include "tst_appendcityentry_faults.moc"
