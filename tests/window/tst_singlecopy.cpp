// The single-copy guard against what may stand at its lock's name and in its
// folders. Each claim is made in a child process of its own, as a fresh start
// of the program would make it, by the user nobody when the tests run as
// root (whose rights would hide permission faults), and with an alarm: a
// claim that hangs (opening a pipe waits for a writer) fails its row.

#include "childpipe.h"
#include "sentences.h"
#include "singlecopy.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using State = Platform::SingleCopyClaim::State;

class TestSingleCopy : public QObject
{
    Q_OBJECT

  public:
    // What stands at the lock's name before the start.
    enum Stand
    {
        Nothing,
        OwnFile,          // a lock file of a copy that is gone
        Garbage,          // a file of this user that no lock file holds
        UnreadableFile,   // a file of this user with mode 000
        OtherUsersFile,   // a file of another user (root)
        Folder,           // a folder with a file in it
        Fifo,             // a named pipe
        DanglingLink,     // a link to nothing
        LinkToFolder,     // a link to a folder
        LinkToOthersFile, // a link to a file of another user elsewhere
    };
    Q_ENUM(Stand)

    // The user's runtime folder as the environment gives it.
    enum Runtime
    {
        Private,      // this user's, mode 0700
        Unset,        // XDG_RUNTIME_DIR unset
        OpenToAll,    // this user's, mode 0777
        OthersFolder, // another user's (root's), mode 0755
        Relative,     // a relative path
    };
    Q_ENUM(Runtime)

    // Without a runtime folder or a home folder: what the system's
    // temporary folder holds at the name of the user's folder in it.
    enum Temporary
    {
        NoHome,           // nothing; HOME unset
        MissingHome,      // nothing; HOME names a folder that cannot be made
        EarlierStart,     // the folder as an earlier start left it, lock file and all
        OthersOpenFolder, // a folder of another user (root's), mode 0777
        OwnOpenFolder,    // a folder of this user, mode 0755
        LinkToOwnFolder,  // a link to a folder of this user, mode 0700
        OpenTemporary,    // nothing, but the temporary folder is 0777 without the sticky bit
    };
    Q_ENUM(Temporary)

  private slots:
    void initTestCase();
    void takesOverWhatIsNotALiveCopy_data();
    void takesOverWhatIsNotALiveCopy();
    void lockFolder_data();
    void lockFolder();
    void onlyALiveCopyBlocks();
    void temporaryFolderWithoutAHome_data();
    void temporaryFolderWithoutAHome();
    void noFolderForTheLockStillStarts();

  private:
    QString m_base;
    QTemporaryDir m_dir{ QStringLiteral("/tmp/kestrelmark-singlecopy-XXXXXX") };
};

namespace {

constexpr uid_t nobody = 65534;
constexpr gid_t nogroup = 65534;
constexpr unsigned hangSeconds = 20;

bool asRoot()
{
    return ::geteuid() == 0;
}

// The user the claims are made by: nobody when the tests run as root.
uid_t claimer()
{
    return asRoot() ? nobody : ::geteuid();
}

bool giveTo(const QString& path, uid_t user, gid_t group)
{
    return ::lchown(QFile::encodeName(path).constData(), user, group) == 0;
}

bool makeFolder(const QString& path, mode_t mode, uid_t user)
{
    const QByteArray name = QFile::encodeName(path);
    return ::mkdir(name.constData(), mode) == 0 && ::chmod(name.constData(), mode) == 0 &&
           (!asRoot() || giveTo(path, user, user == 0 ? 0 : nogroup));
}

// A file holding `bytes`, given to `user` with `mode`.
bool makeFile(const QString& path, const QByteArray& bytes, mode_t mode, uid_t user)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0 &&
           (!asRoot() || giveTo(path, user, user == 0 ? 0 : nogroup));
}

struct ChildClaim
{
    static ChildClaim failed(const QString& why)
    {
        ChildClaim claim;
        claim.problem = why;
        return claim;
    }

    State state = State::Claimed;
    QString lockPath;
    QString reason;
    QString problem; // the child itself failed
};

// What the claim finds in its environment; a null value is left unset.
struct Environment
{
    QByteArray runtime;   // XDG_RUNTIME_DIR
    QByteArray home;      // HOME
    QByteArray temp = {}; // TMPDIR
};

void setOrUnset(const char* variable, const QByteArray& value)
{
    if (value.isNull())
        qunsetenv(variable);
    else
        qputenv(variable, value);
}

// Makes the claim in a child process with the given environment, as the
// claiming user; `holdFd`, when not -1, keeps the child (and its claim)
// alive until something is written to it or it is closed.
ChildClaim claimInChild(const Environment& environment, int holdFd = -1, int* readyFd = nullptr)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return ChildClaim::failed(QStringLiteral("pipe failed"));
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        if (asRoot() &&
            (::setgroups(0, nullptr) != 0 || ::setgid(nogroup) != 0 || ::setuid(nobody) != 0))
            ::_exit(3);
        setOrUnset("XDG_RUNTIME_DIR", environment.runtime);
        setOrUnset("HOME", environment.home);
        setOrUnset("TMPDIR", environment.temp);
        qunsetenv("XDG_CACHE_HOME");
        ::alarm(hangSeconds);
        const Platform::SingleCopyClaim claim = Platform::claimSingleCopy();
        ::alarm(0);
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // Why it runs unguarded, as the modder is told.
        out << int(claim.state) << claim.lockPath
            << (claim.state == State::Unguarded ? Sentences::startsUnguarded(claim) : QString());
        if (!ChildPipe::writeAll(channel[1], bytes))
            ::_exit(5);
        ::close(channel[1]);
        if (holdFd >= 0) {
            char c;
            while (::read(holdFd, &c, 1) < 0 && errno == EINTR) {
            }
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    if (child < 0) {
        ::close(channel[0]);
        return ChildClaim::failed(QStringLiteral("fork failed"));
    }
    const QByteArray bytes = ChildPipe::readToEnd(channel[0]);
    ChildClaim result;
    if (holdFd < 0) {
        const int status = ChildPipe::waitFor(child);
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM)
            return ChildClaim::failed(
              QStringLiteral("the claim did not return within %1 seconds").arg(hangSeconds));
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return ChildClaim::failed(QStringLiteral("the child ended with status %1").arg(status));
    } else if (readyFd) {
        *readyFd = child;
    }
    if (bytes.isEmpty())
        return ChildClaim::failed(QStringLiteral("the child said nothing"));
    int state = 0;
    QDataStream in(bytes);
    in >> state >> result.lockPath >> result.reason;
    result.state = State(state);
    return result;
}

// What the claiming user's lock file holds: the claim is this copy's.
bool isLockFileOf(const QString& path)
{
    struct stat info = {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

void TestSingleCopy::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_base = m_dir.path();
    // Reachable by the claiming user.
    QCOMPARE(::chmod(QFile::encodeName(m_base).constData(), 0755), 0);
}

void TestSingleCopy::takesOverWhatIsNotALiveCopy_data()
{
    QTest::addColumn<Stand>("stand");
    QTest::newRow("nothing") << Nothing;
    QTest::newRow("lock file of a copy that is gone") << OwnFile;
    QTest::newRow("a file that is no lock file") << Garbage;
    QTest::newRow("a file of mode 000") << UnreadableFile;
    QTest::newRow("a file of another user") << OtherUsersFile;
    QTest::newRow("a folder") << Folder;
    QTest::newRow("a named pipe") << Fifo;
    QTest::newRow("a dangling link") << DanglingLink;
    QTest::newRow("a link to a folder") << LinkToFolder;
    QTest::newRow("a link to a file of another user") << LinkToOthersFile;
}

// Whatever stands at the lock's name in the user's private runtime folder,
// if it is not a running copy's lock, the start takes it over and claims.
void TestSingleCopy::takesOverWhatIsNotALiveCopy()
{
    QFETCH(Stand, stand);
    if ((stand == OtherUsersFile || stand == LinkToOthersFile) && !asRoot())
        QSKIP("Making a file of another user needs root.");

    const QString run = m_base + QStringLiteral("/run-") + QString::number(int(stand));
    const QString home = m_base + QStringLiteral("/home-") + QString::number(int(stand));
    QVERIFY(makeFolder(run, 0700, claimer()));
    QVERIFY(makeFolder(home, 0700, claimer()));
    const QString lock = run + QStringLiteral("/kestrelmark.lock");
    const QByteArray name = QFile::encodeName(lock);
    const QString elsewhere = m_base + QStringLiteral("/elsewhere-") + QString::number(int(stand));

    switch (stand) {
        case Nothing:
            break;
        case OwnFile:
            // As a copy writes it: its process, program and host; the
            // process is long gone.
            QVERIFY(makeFile(lock, "2147483646\nkestrelmark\nhost\n", 0644, claimer()));
            break;
        case Garbage:
            QVERIFY(makeFile(lock, "not a lock\n", 0644, claimer()));
            break;
        case UnreadableFile:
            QVERIFY(makeFile(lock, "", 0000, claimer()));
            break;
        case OtherUsersFile:
            QVERIFY(makeFile(lock, "", 0600, 0));
            break;
        case Folder:
            QVERIFY(makeFolder(lock, 0700, claimer()));
            QVERIFY(makeFile(lock + QStringLiteral("/inside"), "x", 0600, claimer()));
            break;
        case Fifo:
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
            if (asRoot())
                QVERIFY(giveTo(lock, nobody, nogroup));
            break;
        case DanglingLink:
            QCOMPARE(::symlink("nowhere", name.constData()), 0);
            break;
        case LinkToFolder:
            QVERIFY(makeFolder(elsewhere, 0755, claimer()));
            QCOMPARE(::symlink(QFile::encodeName(elsewhere).constData(), name.constData()), 0);
            break;
        case LinkToOthersFile:
            QVERIFY(makeFile(elsewhere, "root's\n", 0644, 0));
            QCOMPARE(::symlink(QFile::encodeName(elsewhere).constData(), name.constData()), 0);
            break;
    }

    const ChildClaim claim = claimInChild({ QFile::encodeName(run), QFile::encodeName(home) });
    QVERIFY2(claim.problem.isEmpty(), qPrintable(claim.problem));
    QCOMPARE(claim.state, State::Claimed);
    QCOMPARE(claim.lockPath, lock);
    QVERIFY(claim.reason.isEmpty());
    // In its place, the claim's own lock file (left by a copy that ended
    // without giving it back); what a link led to is untouched.
    QVERIFY(isLockFileOf(lock));
    if (stand == LinkToFolder)
        QVERIFY(QFileInfo(elsewhere).isDir());
    if (stand == LinkToOthersFile) {
        QFile file(elsewhere);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("root's\n"));
    }
}

void TestSingleCopy::lockFolder_data()
{
    QTest::addColumn<Runtime>("runtime");
    QTest::newRow("runtime folder of this user alone") << Private;
    QTest::newRow("no runtime folder") << Unset;
    QTest::newRow("runtime folder open to all") << OpenToAll;
    QTest::newRow("runtime folder of another user") << OthersFolder;
    QTest::newRow("runtime folder given relative") << Relative;
}

// The lock lives in the runtime folder only when it is the user's alone;
// otherwise in the program's folder in the user's cache, made 0700.
void TestSingleCopy::lockFolder()
{
    QFETCH(Runtime, runtime);
    if (runtime == OthersFolder && !asRoot())
        QSKIP("Making a folder of another user needs root.");

    const QString tag = QStringLiteral("-folder-") + QString::number(int(runtime));
    const QString run = m_base + QStringLiteral("/run") + tag;
    const QString home = m_base + QStringLiteral("/home") + tag;
    QVERIFY(makeFolder(home, 0700, claimer()));
    QByteArray runtimeValue = QFile::encodeName(run);
    switch (runtime) {
        case Private:
            QVERIFY(makeFolder(run, 0700, claimer()));
            break;
        case Unset:
            runtimeValue = QByteArray();
            break;
        case OpenToAll:
            QVERIFY(makeFolder(run, 0777, claimer()));
            break;
        case OthersFolder:
            QVERIFY(makeFolder(run, 0755, 0));
            break;
        case Relative:
            runtimeValue = "run";
            break;
    }

    const ChildClaim claim = claimInChild({ runtimeValue, QFile::encodeName(home) });
    QVERIFY2(claim.problem.isEmpty(), qPrintable(claim.problem));
    QCOMPARE(claim.state, State::Claimed);
    const QString cacheFolder = home + QStringLiteral("/.cache/kestrelmark");
    QCOMPARE(claim.lockPath,
             (runtime == Private ? run : cacheFolder) + QStringLiteral("/kestrelmark.lock"));
    if (runtime != Private) {
        struct stat info = {};
        QCOMPARE(::stat(QFile::encodeName(cacheFolder).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, mode_t(0700));
        QCOMPARE(info.st_uid, claimer());
    }
}

// A running copy blocks the next start; once it has ended, its lock is no
// obstacle, even though its file may still be there.
void TestSingleCopy::onlyALiveCopyBlocks()
{
    const QString run = m_base + QStringLiteral("/run-live");
    const QString home = m_base + QStringLiteral("/home-live");
    QVERIFY(makeFolder(run, 0700, claimer()));
    QVERIFY(makeFolder(home, 0700, claimer()));

    int hold[2];
    QCOMPARE(::pipe(hold), 0);
    int firstPid = -1;
    const ChildClaim first =
      claimInChild({ QFile::encodeName(run), QFile::encodeName(home) }, hold[0], &firstPid);
    QVERIFY2(first.problem.isEmpty(), qPrintable(first.problem));
    QCOMPARE(first.state, State::Claimed);
    QVERIFY(isLockFileOf(first.lockPath));

    const ChildClaim second = claimInChild({ QFile::encodeName(run), QFile::encodeName(home) });
    QVERIFY2(second.problem.isEmpty(), qPrintable(second.problem));
    QCOMPARE(second.state, State::AnotherCopyRunning);

    // The first copy is killed: nothing removes its lock file.
    QCOMPARE(::kill(firstPid, SIGKILL), 0);
    int status = 0;
    QCOMPARE(::waitpid(firstPid, &status, 0), firstPid);
    ::close(hold[0]);
    ::close(hold[1]);
    QVERIFY(isLockFileOf(first.lockPath));

    const ChildClaim third = claimInChild({ QFile::encodeName(run), QFile::encodeName(home) });
    QVERIFY2(third.problem.isEmpty(), qPrintable(third.problem));
    QCOMPARE(third.state, State::Claimed);
}

void TestSingleCopy::temporaryFolderWithoutAHome_data()
{
    QTest::addColumn<Temporary>("temporary");
    QTest::addColumn<QString>("refusal"); // empty: the folder is used
    QTest::newRow("no home folder") << NoHome << QString();
    QTest::newRow("a home folder that cannot be made") << MissingHome << QString();
    QTest::newRow("the folder of an earlier start") << EarlierStart << QString();
    QTest::newRow("another user's folder in its place")
      << OthersOpenFolder << QStringLiteral("belongs to another user");
    QTest::newRow("this user's folder open to others")
      << OwnOpenFolder << QStringLiteral("has mode 0755, not 0700");
    QTest::newRow("a link to a private folder in its place")
      << LinkToOwnFolder << QStringLiteral("is a link, not a folder");
    QTest::newRow("a temporary folder without the sticky bit")
      << OpenTemporary << QStringLiteral("other users can replace what the temporary folder");
}

// With no runtime folder and no home folder for the cache, the lock goes in
// the user's own folder in the temporary folder, where a second copy finds
// it. Anyone may have made something at that name first: only a folder of
// this user's, not a link and closed to others, is used; anything else is
// left as it is and the program runs unguarded, saying why.
void TestSingleCopy::temporaryFolderWithoutAHome()
{
    QFETCH(Temporary, temporary);
    QFETCH(QString, refusal);
    if (temporary == OthersOpenFolder && !asRoot())
        QSKIP("Making a folder of another user needs root.");

    const QString tag = QStringLiteral("-") + QString::number(int(temporary));
    // As /tmp is: root's, open to all, sticky.
    const QString temp = m_base + QStringLiteral("/temp") + tag;
    QVERIFY(makeFolder(temp, temporary == OpenTemporary ? 0777 : 01777, 0));
    const QString folder = temp + QStringLiteral("/kestrelmark-") + QString::number(claimer());
    const QByteArray folderName = QFile::encodeName(folder);
    const QString target = m_base + QStringLiteral("/target") + tag;
    QByteArray home; // unset
    switch (temporary) {
        case NoHome:
        case OpenTemporary:
            break;
        case MissingHome: {
            const QString closed = m_base + QStringLiteral("/closed") + tag;
            QVERIFY(makeFolder(closed, 0555, claimer()));
            home = QFile::encodeName(closed + QStringLiteral("/home"));
            break;
        }
        case EarlierStart:
            QVERIFY(makeFolder(folder, 0700, claimer()));
            QVERIFY(makeFile(folder + QStringLiteral("/kestrelmark.lock"),
                             "2147483646\nkestrelmark\nhost\n",
                             0644,
                             claimer()));
            break;
        case OthersOpenFolder:
            QVERIFY(makeFolder(folder, 0777, 0));
            break;
        case OwnOpenFolder:
            QVERIFY(makeFolder(folder, 0755, claimer()));
            break;
        case LinkToOwnFolder:
            QVERIFY(makeFolder(target, 0700, claimer()));
            QCOMPARE(::symlink(QFile::encodeName(target).constData(), folderName.constData()), 0);
            break;
    }
    struct stat before = {};
    const bool stoodThere = ::lstat(folderName.constData(), &before) == 0;
    const Environment environment{ QByteArray(), home, QFile::encodeName(temp) };

    int hold[2];
    QCOMPARE(::pipe(hold), 0);
    int firstPid = -1;
    // The first start ends with the row, however the row ends.
    const auto release = qScopeGuard([&] {
        if (firstPid > 0) {
            ::kill(firstPid, SIGKILL);
            ::waitpid(firstPid, nullptr, 0);
        }
        ::close(hold[0]);
        ::close(hold[1]);
    });
    const ChildClaim first = claimInChild(environment, hold[0], &firstPid);
    QVERIFY2(first.problem.isEmpty(), qPrintable(first.problem));
    if (refusal.isEmpty()) {
        QCOMPARE(first.state, State::Claimed);
        QCOMPARE(first.lockPath, folder + QStringLiteral("/kestrelmark.lock"));
        QVERIFY(isLockFileOf(first.lockPath));
        struct stat info = {};
        QCOMPARE(::lstat(folderName.constData(), &info), 0);
        QVERIFY(S_ISDIR(info.st_mode));
        QCOMPARE(info.st_uid, claimer());
        QCOMPARE(info.st_mode & 0777, mode_t(0700));
        // The guard holds: a second start while the first runs is stopped.
        const ChildClaim second = claimInChild(environment);
        QVERIFY2(second.problem.isEmpty(), qPrintable(second.problem));
        QCOMPARE(second.state, State::AnotherCopyRunning);
    } else {
        QCOMPARE(first.state, State::Unguarded);
        QVERIFY2(first.reason.contains(refusal) && first.reason.contains(temp),
                 qPrintable(first.reason));
        // What stood there is as it was, and nothing was made in it or
        // through it.
        struct stat after = {};
        const bool standsThere = ::lstat(folderName.constData(), &after) == 0;
        QCOMPARE(standsThere, stoodThere);
        if (stoodThere) {
            QCOMPARE(after.st_mode, before.st_mode);
            QCOMPARE(after.st_uid, before.st_uid);
        }
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/kestrelmark.lock")));
        QVERIFY(!QFileInfo::exists(target + QStringLiteral("/kestrelmark.lock")));
    }
}

// Neither the runtime folder, the cache nor the temporary folder can take
// the lock: the program still starts, unguarded, and can say why; it never
// takes that for a running copy.
void TestSingleCopy::noFolderForTheLockStillStarts()
{
    const QString run = m_base + QStringLiteral("/run-closed");
    const QString home = m_base + QStringLiteral("/home-closed");
    const QString temp = m_base + QStringLiteral("/temp-closed");
    // The user's own folders, closed to writing.
    QVERIFY(makeFolder(run, 0500, claimer()));
    QVERIFY(makeFolder(home, 0500, claimer()));
    QVERIFY(makeFolder(temp, 0500, claimer()));

    const ChildClaim claim =
      claimInChild({ QFile::encodeName(run), QFile::encodeName(home), QFile::encodeName(temp) });
    QVERIFY2(claim.problem.isEmpty(), qPrintable(claim.problem));
    QCOMPARE(claim.state, State::Unguarded);
    QVERIFY2(claim.reason.contains(home) && claim.reason.contains(temp), qPrintable(claim.reason));

    // Open again, so that the folders can be removed.
    QCOMPARE(::chmod(QFile::encodeName(run).constData(), 0700), 0);
    QCOMPARE(::chmod(QFile::encodeName(home).constData(), 0700), 0);
    QCOMPARE(::chmod(QFile::encodeName(temp).constData(), 0700), 0);
}

QTEST_GUILESS_MAIN(TestSingleCopy)
#include "tst_singlecopy.moc"
