#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Translations {

namespace {

// Where the build puts the .qm files: one for each library and language,
// named <library>_<language>.qm.
const QString folder = QStringLiteral(":/translations");

} // namespace

QStringList languages()
{
    // Every language the build made files for, from their names.
    static const QStringList found = [] {
        QStringList codes;
        for (const QString& file :
             QDir(folder).entryList({ QStringLiteral("*_*.qm") }, QDir::Files)) {
            const QString code = file.section(u'_', -1).section(u'.', 0, 0);
            if (!codes.contains(code))
                codes << code;
        }
        return codes;
    }();
    return found;
}

QString languageFor(const QStringList& uiLanguages)
{
    for (const QString& name : uiLanguages) {
        const QLocale::Language language = QLocale(name).language();
        if (language == QLocale::English)
            return {};
        for (const QString& code : languages())
            if (QLocale(code).language() == language)
                return code;
    }
    return {};
}

QString installTranslations(QCoreApplication& app)
{
    return installTranslations(app, languageFor(QLocale::system().uiLanguages()));
}

QString installTranslations(QCoreApplication& app, const QString& language)
{
    if (language.isEmpty() || !languages().contains(language))
        return {};
    const QStringList files =
      QDir(folder).entryList({ QStringLiteral("*_%1.qm").arg(language) }, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        auto* translator = new QTranslator(&app);
        if (translator->load(file, folder))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
    // Qt's own words (the boxes' context menus, the file dialog), where the
    // system has them: a missing file leaves them in English.
    auto* qt = new QTranslator(&app);
    if (qt->load(QLocale(language),
                 QStringLiteral("qtbase"),
                 QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return language;
}

} // namespace Translations
