// The translation files in the repository: complete against the sources
// (lupdate run afresh over each library's folders), finished, with the plural
// forms of their language and every placeholder kept; and the files built
// into the program load and translate.

#include "translations.h"
#include "tsfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

// "window:window,app|entry:entry": each library with its source folders,
// relative to the source tree, as translations/CMakeLists.txt lists them.
QList<std::pair<QString, QStringList>> translatedLibraries()
{
    QList<std::pair<QString, QStringList>> libraries;
    for (const QString& entry : QStringLiteral(TRANSLATED_LIBRARIES).split(u'|'))
        libraries.append(
          { entry.section(u':', 0, 0), entry.section(u':', 1).split(u',', Qt::SkipEmptyParts) });
    return libraries;
}

QStringList languages()
{
    return QStringLiteral(TRANSLATED_LANGUAGES).split(u'|');
}

QString tsPath(const QString& library, const QString& language)
{
    return QStringLiteral(TRANSLATIONS_FOLDER "/%1_%2.ts").arg(library, language);
}

QString joined(const QStringList& lines)
{
    return QStringLiteral("\n  ") + lines.join(QStringLiteral("\n  "));
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

  private slots:
    void everyFileIsALibrarysAndLanguages();
    void filesHaveNoFaults_data();
    void filesHaveNoFaults();
    void faultsAreFound();
    void everySourceTextIsTranslated_data();
    void everySourceTextIsTranslated();
    void everyLanguageIsBuilt();
    void builtFilesTranslate_data();
    void builtFilesTranslate();
    void languageFollowsTheUsersList_data();
    void languageFollowsTheUsersList();
    void installingTranslatesEveryLibrary();
};

// No stray file that the build would not compile, and every library has a
// file for every language.
void TestTranslations::everyFileIsALibrarysAndLanguages()
{
    QStringList expected;
    for (const auto& [library, folders] : translatedLibraries())
        for (const QString& language : languages())
            expected << QStringLiteral("%1_%2.ts").arg(library, language);
    expected.sort();
    const QStringList found =
      QDir(QStringLiteral(TRANSLATIONS_FOLDER)).entryList({ QStringLiteral("*.ts") }, QDir::Files);
    QCOMPARE(found, expected);
}

void TestTranslations::filesHaveNoFaults_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("language");
    for (const auto& [library, folders] : translatedLibraries())
        for (const QString& language : languages())
            QTest::addRow("%s_%s", qPrintable(library), qPrintable(language))
              << tsPath(library, language) << language;
}

void TestTranslations::filesHaveNoFaults()
{
    QFETCH(QString, path);
    QFETCH(QString, language);
    const TsFile ts = readTsFile(path);
    const QStringList faults = faultsOf(ts, language);
    QVERIFY2(faults.isEmpty(), qPrintable(path + joined(faults)));
}

// The check above against a file with one of each fault, so that it is known
// to fail where it should.
void TestTranslations::faultsAreFound()
{
    const TsFile ts = readTsFile(QStringLiteral(FIXTURES_FOLDER "/faulty_ru.ts"));
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
    QCOMPARE(ts.messages.size(), 9);
    const QStringList faults = faultsOf(ts, QStringLiteral("pl"));
    const QStringList expected = {
        QStringLiteral("the file declares language \"ru_RU\", its name says \"pl\""),
        QStringLiteral("Fixture \"Unfinished\" is unfinished"),
        QStringLiteral("Fixture \"Gone\" is vanished"),
        QStringLiteral("Fixture \"Empty\" has an empty translation"),
        QStringLiteral("Fixture \"%n maps\" has 2 plural forms, not 3"),
        QStringLiteral("Fixture \"%n areas\" has an empty translation"),
        QStringLiteral("Fixture \"%1 of %2\": \"%1 из 2\" does not keep its placeholders"),
        QStringLiteral("Fixture \"%n towns\": \"много городов\" does not keep its placeholders"),
        QStringLiteral("Fixture \"Added\" (a comment): \"%1 добавлено\" does not keep its "
                       "placeholders"),
    };
    QCOMPARE(faults, expected);
    // The one good message in the file passes.
    QCOMPARE(ts.messages.last().forms, QStringList{ QStringLiteral("%L1 из %2") });
}

void TestTranslations::everySourceTextIsTranslated_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("language");
    for (const auto& [library, folders] : translatedLibraries())
        for (const QString& language : languages())
            QTest::addRow("%s_%s", qPrintable(library), qPrintable(language))
              << library << folders << language;
}

// lupdate over the library's folders into a new file: each text it finds is
// translated in the repository's file, and that file holds no text the
// sources no longer have.
void TestTranslations::everySourceTextIsTranslated()
{
    QFETCH(QString, library);
    QFETCH(QStringList, folders);
    QFETCH(QString, language);

    QStringList scanned;
    for (const QString& folder : folders) {
        const QString path = QStringLiteral(SOURCE_FOLDER "/") + folder;
        // A library's folder may come later than its translation files.
        if (QFileInfo(path).isDir())
            scanned << path;
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fresh = dir.filePath(QStringLiteral("fresh_%1.ts").arg(language));
    QSet<QString> found;
    QHash<QString, QString> names;
    if (!scanned.isEmpty()) {
        QProcess lupdate;
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        lupdate.start(QStringLiteral(LUPDATE),
                      QStringList{ scanned } << QStringLiteral("-ts") << fresh
                                             << QStringLiteral("-locations")
                                             << QStringLiteral("none"));
        // lupdate 6.4 never ends on QCoreApplication::translate() whose
        // count is a call with a number, translate(c, s, nullptr, f(1)):
        // give the count a name first.
        if (!lupdate.waitForFinished(60000)) {
            lupdate.kill();
            lupdate.waitForFinished();
            QFAIL("lupdate did not finish within a minute; see the comment above");
        }
        const QString output = QString::fromLocal8Bit(lupdate.readAll());
        QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
                 qPrintable(output));
        const TsFile ts = readTsFile(fresh);
        QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
        // lupdate finds strings anywhere in the folders: here the file was
        // read at all, and the window's at least holds its own strings.
        if (library == u"window")
            QVERIFY(!ts.messages.isEmpty());
        for (const TsMessage& m : ts.messages) {
            found.insert(m.key());
            names.insert(m.key(), m.name());
        }
    }

    const TsFile ours = readTsFile(tsPath(library, language));
    QVERIFY2(ours.error.isEmpty(), qPrintable(ours.error));
    QSet<QString> translated;
    for (const TsMessage& m : ours.messages) {
        translated.insert(m.key());
        names.insert(m.key(), m.name());
    }

    QStringList untranslated;
    for (const QString& key : found - translated)
        untranslated << names.value(key);
    untranslated.sort();
    QVERIFY2(untranslated.isEmpty(),
             qPrintable(QStringLiteral("%1 does not translate:%2")
                          .arg(tsPath(library, language), joined(untranslated))));
    QStringList stale;
    for (const QString& key : translated - found)
        stale << names.value(key);
    stale.sort();
    QVERIFY2(stale.isEmpty(),
             qPrintable(QStringLiteral("%1 translates what the sources no longer hold:%2")
                          .arg(tsPath(library, language), joined(stale))));
}

// The loader knows the languages by the files the build put in its
// resources: each language of the build, no other.
void TestTranslations::everyLanguageIsBuilt()
{
    QStringList built = Translations::languages();
    built.sort();
    QStringList wanted = languages();
    wanted.sort();
    QCOMPARE(built, wanted);
}

void TestTranslations::builtFilesTranslate_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");
    QTest::newRow("window ru") << "window_ru"
                               << "Skin"
                               << "Check for update"
                               << "Проверить обновления";
    QTest::newRow("window pl") << "window_pl"
                               << "Skin"
                               << "Check for update"
                               << "Sprawdź aktualizacje";
    QTest::newRow("entry ru") << "entry_ru"
                              << "EntryField"
                              << "World map X"
                              << "X на глобальной карте";
    QTest::newRow("entry pl") << "entry_pl"
                              << "EntryField"
                              << "World map X"
                              << "X na mapie świata";
}

// The .qm files come from the translations library's resources, which a
// static library must bring into the program by itself.
void TestTranslations::builtFilesTranslate()
{
    QFETCH(QString, file);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, translation);
    QVERIFY(QFileInfo::exists(QStringLiteral(":/translations/%1.qm").arg(file)));
    QTranslator translator;
    QVERIFY(translator.load(file, QStringLiteral(":/translations")));
    QCOMPARE(translator.translate(context.toUtf8(), source.toUtf8()), translation);
}

void TestTranslations::languageFollowsTheUsersList_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("language");
    QTest::newRow("Russian") << QStringList{ "ru-RU", "ru" } << "ru";
    QTest::newRow("Polish") << QStringList{ "pl" } << "pl";
    QTest::newRow("Russian as spoken in Ukraine") << QStringList{ "ru-UA" } << "ru";
    QTest::newRow("untranslated first, Polish next") << QStringList{ "de-DE", "pl-PL" } << "pl";
    QTest::newRow("Polish before Russian") << QStringList{ "pl-PL", "ru-RU" } << "pl";
    QTest::newRow("English before Russian") << QStringList{ "en-US", "ru-RU" } << "";
    QTest::newRow("none translated") << QStringList{ "uk-UA", "de" } << "";
    QTest::newRow("the C locale") << QStringList{ "C" } << "";
    QTest::newRow("empty list") << QStringList{} << "";
}

void TestTranslations::languageFollowsTheUsersList()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, language);
    QCOMPARE(Translations::languageFor(uiLanguages), language);
}

// A translator for each library's file: the window's and the entry
// library's words both change, and English installs nothing.
void TestTranslations::installingTranslatesEveryLibrary()
{
    QCoreApplication& app = *QCoreApplication::instance();
    QCOMPARE(Translations::installTranslations(app, QString()), QString());
    QVERIFY(app.findChildren<QTranslator*>().isEmpty());
    QCOMPARE(QCoreApplication::translate("Skin", "Exit"), QStringLiteral("Exit"));

    QCOMPARE(Translations::installTranslations(app, QStringLiteral("pl")), QStringLiteral("pl"));
    QCOMPARE(QCoreApplication::translate("Skin", "Exit"), QStringLiteral("Zakończ"));
    QCOMPARE(QCoreApplication::translate("EntryField", "Area name"),
             QStringLiteral("Nazwa lokacji"));
    QCOMPARE(QCoreApplication::translate("UpdatePrompt", "Updating..."),
             QStringLiteral("Aktualizacja..."));
    // Nothing untranslated is touched.
    QCOMPARE(QCoreApplication::translate("Skin", "Not a source text"),
             QStringLiteral("Not a source text"));

    qDeleteAll(app.findChildren<QTranslator*>());
    QCOMPARE(QCoreApplication::translate("Skin", "Exit"), QStringLiteral("Exit"));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
