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
    QCOMPARE(Core::startVerdict({ State::Unguarded, {}, "why" }), Core::StartVerdict::RunUnguarded);
}

void TestSingleCopyGuard::claims()
{
    QTemporaryDir folder;
    bool gone = false;
    QStringList cleared;
    Core::SingleCopyPlatform platform{
        [&](QString&) { return folder.path(); },
        [&](const QString& path, QString&) {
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
    noFolder.lockFolder = [](QString& problem) {
        problem = "no folder of this user was found for it";
        return QString();
    };
    Core::SingleCopyClaim unguarded = Core::claimSingleCopy(noFolder, none);
    QCOMPARE(unguarded.state, Core::SingleCopyClaim::State::Unguarded);
    QCOMPARE(unguarded.reason, QStringLiteral("no folder of this user was found for it"));
    QVERIFY(!none);
    Core::SingleCopyPlatform blockedName = platform;
    blockedName.clearLockName = [](const QString&, QString& problem) {
        problem = "something is in the way";
        return false;
    };
    unguarded = Core::claimSingleCopy(blockedName, none);
    QCOMPARE(unguarded.state, Core::SingleCopyClaim::State::Unguarded);
    QCOMPARE(unguarded.reason, QStringLiteral("something is in the way"));
    QCOMPARE(unguarded.lockPath, lockPath);

    // Once the first copy has ended, the next one claims.
    first.reset();
    std::unique_ptr<QLockFile> third;
    QCOMPARE(Core::claimSingleCopy(platform, third).state, Core::SingleCopyClaim::State::Claimed);
}

QTEST_GUILESS_MAIN(TestSingleCopyGuard)
#include "tst_singlecopyguard.moc"
