#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// The program's own translations, one file for each library and language
// (window_ru.qm, entry_pl.qm...), built from translations/*.ts into this
// library's resources. The language follows the system's UI languages; there
// is no setting.
namespace Translations {

// The languages the program is translated into, as two-letter codes ("ru",
// "pl"), beside English, which needs no file.
QStringList languages();

// The language to show for the user's UI languages (as
// QLocale::uiLanguages() lists them, most preferred first): the first that is
// one of languages() or English decides, and English is the empty string.
QString languageFor(const QStringList& uiLanguages);

// Installs into `app` a translator for each library file of the language
// languageFor(QLocale::system().uiLanguages()) picks, and Qt's own where the
// system has it; nothing for English. Call it once, right after the
// application object is made and before any window is. Returns the language
// installed, empty for English.
QString installTranslations(QCoreApplication& app);

// The same for a language given (a two-letter code of languages()).
QString installTranslations(QCoreApplication& app, const QString& language);

} // namespace Translations
