// The single-copy guard's decision, with the platform's part played by the
// test: where the lock goes, what is cleared from its name, whether the
// copy a lock names is gone.

#include "singlecopyguard.h"

#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

class TestSingleCopyGuard : public QObject
{
    Q_OBJECT

  private slots:
    void verdicts();
    void claims();
};

void TestSingleCopyGuard::verdicts()
{
    using State = Core::SingleCopyClaim::State;
    QCOMPARE(Core::startVerdict({ State::Claimed, "x", {} }), Core::StartVerdict::Run);
    QCOMPARE(Core::startVerdict({ State::AnotherCopyRunning, "x", {} }), Core::StartVerdict::End);
    QCOMPARE(Core::startVerdict(
               { State::Unguarded,
                 {},
                 { Core::UnguardedReason::of(Core::UnguardedReason::Kind::NoFolderFound) } }),
             Core::StartVerdict::RunUnguarded);
}

void TestSingleCopyGuard::claims()
{
    QTemporaryDir folder;
    bool gone = false;
    QStringList cleared;
    Core::SingleCopyPlatform platform{
        [&](QList<Core::UnguardedReason>&) { return folder.path(); },
        [&](const QString& path, Core::UnguardedReason&) {
            cleared.append(path);
            return true;
        },
        [&](const QLockFile&) { return gone; },
    };
    const QString lockPath = folder.path() + "/kestrelmark.lock";

    std::unique_ptr<QLockFile> first;
    const Core::SingleCopyClaim claimed = Core::claimSingleCopy(platform, first);
    QCOMPARE(claimed.state, Core::SingleCopyClaim::State::Claimed);
    QCOMPARE(claimed.lockPath, lockPath);
    QCOMPARE(cleared, QStringList{ lockPath });
    QVERIFY(first && first->isLocked());

    // A second claim while the first holds the lock: another copy runs.
    std::unique_ptr<QLockFile> second;
    const Core::SingleCopyClaim blocked = Core::claimSingleCopy(platform, second);
    QCOMPARE(blocked.state, Core::SingleCopyClaim::State::AnotherCopyRunning);

    // Where no folder can be had, or the lock's name cannot be cleared, the
    // copy runs unguarded and says why.
    std::unique_ptr<QLockFile> none;
    Core::SingleCopyPlatform noFolder = platform;
    noFolder.lockFolder = [](QList<Core::UnguardedReason>& problems) {
        problems = { Core::UnguardedReason::of(Core::UnguardedReason::Kind::NoFolderFound) };
        return QString();
    };
    Core::SingleCopyClaim unguarded = Core::claimSingleCopy(noFolder, none);
    QCOMPARE(unguarded.state, Core::SingleCopyClaim::State::Unguarded);
    QCOMPARE(unguarded.reasons.size(), 1);
    QCOMPARE(unguarded.reasons[0].kind, Core::UnguardedReason::Kind::NoFolderFound);
    QVERIFY(!none);
    Core::SingleCopyPlatform blockedName = platform;
    blockedName.clearLockName = [](const QString& path, Core::UnguardedReason& problem) {
        problem = Core::UnguardedReason::of(Core::UnguardedReason::Kind::InTheWayOfLock, path);
        return false;
    };
    unguarded = Core::claimSingleCopy(blockedName, none);
    QCOMPARE(unguarded.state, Core::SingleCopyClaim::State::Unguarded);
    QCOMPARE(unguarded.reasons.size(), 1);
    QCOMPARE(unguarded.reasons[0].kind, Core::UnguardedReason::Kind::InTheWayOfLock);
    QCOMPARE(unguarded.reasons[0].path, lockPath);
    QCOMPARE(unguarded.lockPath, lockPath);

    // Once the first copy has ended, the next one claims.
    first.reset();
    std::unique_ptr<QLockFile> third;
    QCOMPARE(Core::claimSingleCopy(platform, third).state, Core::SingleCopyClaim::State::Claimed);
}

QTEST_GUILESS_MAIN(TestSingleCopyGuard)
#include "tst_singlecopyguard.moc"
