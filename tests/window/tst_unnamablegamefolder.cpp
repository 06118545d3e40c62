// The window started from a game folder whose name is not valid UTF-8 (a
// Latin-1 byte, as an old archive unpacks it). Qt cannot name that folder, so
// the game cannot be read; the game line must say so and what to do, rather
// than show nothing as if there were no game. The test copies itself into
// folders made by the shell (such a name cannot be spelt through Qt) and runs
// the copy, which opens the window where it sits and reports the game line.

#include "application.h"
#include "gamereader.h"
#include "mainwindow.h"
#include "skin.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>

class TestUnnamableGameFolder : public QObject
{
    Q_OBJECT

  private slots:
    void gameLineSaysWhy_data();
    void gameLineSaysWhy();
};

namespace {

constexpr char showGameOption[] = "--show-game";

// The copy's side: the window as it starts where the copy sits, once the game
// the program sits in has been looked for and any reading has ended; the game
// line and what was read, as one JSON object on standard output.
int showGame(int argc, char** argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true); // settings of its own, under the test's HOME
    Platform::prepareApplication();
    MainWindow window([] { return false; });
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 2;
    // The game is looked for in a call queued by the first paint; a call
    // queued after it runs once that one has.
    window.repaint();
    bool lookedFor = false;
    QMetaObject::invokeMethod(
      &app, [&] { lookedFor = true; }, Qt::QueuedConnection);
    if (!QTest::qWaitFor([&] { return lookedFor; }, 20000) ||
        !QTest::qWaitFor([&] { return !window.gameReader()->isReading(); }, 20000))
        return 3;
    const auto model = window.gameReader()->model();
    const auto* line = window.findChild<QLabel*>(QStringLiteral("GameLine"));
    if (!line)
        return 4;
    QJsonObject shown;
    shown[QStringLiteral("read")] = !model          ? QStringLiteral("nothing")
                                    : model->isGame ? QStringLiteral("game")
                                                    : QStringLiteral("no game");
    shown[QStringLiteral("folder")] = model ? model->folder : QString();
    shown[QStringLiteral("text")] = line->text();
    shown[QStringLiteral("toolTip")] = line->toolTip();
    shown[QStringLiteral("description")] = line->accessibleDescription();
    shown[QStringLiteral("colour")] = line->palette().color(QPalette::WindowText).name();
    std::fputs(QJsonDocument(shown).toJson(QJsonDocument::Compact).constData(), stdout);
    return 0;
}

QString message(const QString& folder)
{
    return QStringLiteral("Game not read: its folder's name is not valid UTF-8. In %1 the bytes "
                          "shown as \uFFFD cannot be read as text, and Kestrelmark cannot open "
                          "files by such a name. Rename the folder with \uFFFD in its name and "
                          "start Kestrelmark again, or press Ctrl+O and choose a game in a folder "
                          "with a valid name.")
      .arg(QDir::toNativeSeparators(folder));
}

} // namespace

void TestUnnamableGameFolder::gameLineSaysWhy_data()
{
    // Names as printf writes them, relative to a fresh folder.
    QTest::addColumn<QByteArray>("gameFolder");    // holds `marker`
    QTest::addColumn<QByteArray>("programFolder"); // inside gameFolder; empty: gameFolder
    QTest::addColumn<QByteArray>("marker");        // the file that marks a game; empty: none
    // What the copy is to show, names as the program gives them: the folder
    // the message names (empty: no message), or the game read.
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("readFrom");

    QTest::newRow("in a game folder of that name")
      << QByteArray("Fallout \\351dit") << QByteArray() << QByteArray("FALLOUT2.EXE")
      << QStringLiteral("Fallout \uFFFDdit") << QString();
    QTest::newRow("in a tools folder of a game folder of that name")
      << QByteArray("Fallout \\351dit") << QByteArray("tools") << QByteArray("master.dat")
      << QStringLiteral("Fallout \uFFFDdit") << QString();
    QTest::newRow("in a game folder inside a folder of that name")
      << QByteArray("Spi\\351le/Fallout 2") << QByteArray() << QByteArray("fallout2.cfg")
      << QStringLiteral("Spi\uFFFDle/Fallout 2") << QString();
    // Only the tools folder's name is wrong: the game has a name Qt spells.
    QTest::newRow("in a tools folder of that name inside a game")
      << QByteArray("Fallout 2") << QByteArray("tools \\351") << QByteArray("fallout2.exe")
      << QString() << QStringLiteral("Fallout 2");
    // Such a name and no game: nothing to say.
    QTest::newRow("in a folder of that name without a game")
      << QByteArray("Fallout \\351dit") << QByteArray() << QByteArray() << QString() << QString();
    QTest::newRow("in a game folder of that name two folders up")
      << QByteArray("Fallout \\351dit") << QByteArray("mods/tools") << QByteArray("fallout2.exe")
      << QString() << QString();
}

void TestUnnamableGameFolder::gameLineSaysWhy()
{
    QFETCH(QByteArray, gameFolder);
    QFETCH(QByteArray, programFolder);
    QFETCH(QByteArray, marker);
    QFETCH(QString, named);
    QFETCH(QString, readFrom);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Qt cannot name, so cannot remove, what the shell makes here.
    const auto removeAll = qScopeGuard([&] {
        QProcess::execute(QStringLiteral("/bin/rm"), { QStringLiteral("-rf"), dir.path() });
    });
    // A home, settings and runtime folder of the copy's own.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("home")));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("run")));
    QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("run")),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ExeOwner));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("run")));
    environment.remove(QStringLiteral("XDG_CONFIG_HOME"));

    QProcess shell;
    shell.setProcessEnvironment(environment);
    shell.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    shell.start("/bin/sh",
                { "-c",
                  "set -e; g=\"$1/$(printf \"$2\")\"; p=\"$g/$(printf \"$3\")\"; mkdir -p \"$p\"; "
                  "if [ -n \"$4\" ]; then : > \"$g/$4\"; fi; cp \"$5\" \"$p/probe\"; "
                  "cd /; exec \"$p/probe\" --show-game",
                  "sh",
                  dir.path(),
                  QString::fromLatin1(gameFolder),
                  QString::fromLatin1(programFolder),
                  QString::fromLatin1(marker),
                  QCoreApplication::applicationFilePath() });
    // Generous: a slow machine still starts a small program in this time.
    QVERIFY(shell.waitForFinished(120000));
    QCOMPARE(shell.exitCode(), 0);
    const QJsonObject shown = QJsonDocument::fromJson(shell.readAllStandardOutput()).object();
    QVERIFY(!shown.isEmpty());
    const QString read = shown[QStringLiteral("read")].toString();
    const QString text = shown[QStringLiteral("text")].toString();
    const QString toolTip = shown[QStringLiteral("toolTip")].toString();
    const QString description = shown[QStringLiteral("description")].toString();

    if (!named.isEmpty()) {
        // No game, and the line says why in the colour of a problem; the
        // whole sentence, once, is in the tooltip and the screen reader's
        // text.
        const QString said = message(dir.path() + u'/' + named);
        QCOMPARE(read, QStringLiteral("no game"));
        // The line shows as much of the sentence as fits.
        QString visible = text;
        if (visible.endsWith(u'\u2026'))
            visible.chop(1);
        QVERIFY2(visible.size() > 20 && said.startsWith(visible), qPrintable(text));
        QCOMPARE(toolTip, QStringLiteral("<p>%1</p>").arg(said.toHtmlEscaped()));
        QCOMPARE(description, said);
        QCOMPARE(shown[QStringLiteral("colour")].toString(), QColor(Skin::Colour::differs).name());
    } else if (!readFrom.isEmpty()) {
        QCOMPARE(read, QStringLiteral("game"));
        QCOMPARE(shown[QStringLiteral("folder")].toString(), dir.path() + u'/' + readFrom);
        QVERIFY2(!text.contains(u'\uFFFD'), qPrintable(text));
    } else {
        QCOMPARE(read, QStringLiteral("nothing"));
        QVERIFY(text.isEmpty());
        QVERIFY(toolTip.isEmpty());
    }
}

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], showGameOption) == 0)
        return showGame(argc, argv);
    QCoreApplication app(argc, argv);
    TestUnnamableGameFolder test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_unnamablegamefolder.moc"
