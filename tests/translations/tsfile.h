#pragma once

// A Qt Linguist .ts file as the translation tests read it, and the faults a
// translation in the repository must not have.

#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

struct TsMessage
{
    QString context;
    QString source;
    QString comment; // the disambiguation, part of the message's identity
    bool numerus = false;
    // The translation's type attribute: empty when finished, otherwise
    // "unfinished", "vanished" or "obsolete".
    QString type;
    QStringList forms; // the translation, or each numerus form

    // How the message is named in a failure.
    QString name() const
    {
        return QStringLiteral("%1 \"%2\"%3")
          .arg(
            context, source, comment.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(comment));
    }
    // A message is its context, source, comment and whether it has plurals.
    QString key() const
    {
        return context + u'\x1f' + source + u'\x1f' + comment +
               (numerus ? QStringLiteral("\x1fn") : QString());
    }
};

struct TsFile
{
    QString language; // the TS element's language attribute, "ru_RU"
    QList<TsMessage> messages;
    QString error; // why the file could not be read; empty when read
};

inline TsFile readTsFile(const QString& path)
{
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = file.errorString();
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == u"TS") {
            ts.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            message = TsMessage();
            message.context = context;
            message.numerus = xml.attributes().value(QLatin1String("numerus")) == u"yes";
        } else if (name == u"source") {
            message.source = xml.readElementText();
        } else if (name == u"comment") {
            message.comment = xml.readElementText();
        } else if (name == u"translation") {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            if (message.numerus) {
                while (xml.readNextStartElement()) {
                    if (xml.name() == u"numerusform")
                        message.forms << xml.readElementText();
                    else
                        xml.skipCurrentElement();
                }
            } else {
                message.forms << xml.readElementText();
            }
            ts.messages << message;
        }
    }
    if (xml.hasError())
        ts.error = QStringLiteral("%1 at line %2").arg(xml.errorString()).arg(xml.lineNumber());
    return ts;
}

// The placeholders of a text: %1 to %99, %L1 and %n, each once.
inline QSet<QString> placeholdersOf(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%(?:L?[1-9][0-9]?|n)"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found.insert(match.captured());
    return found;
}

// The plural forms a language has: Russian and Polish one, few and many.
inline int numerusFormsOf(const QString& language)
{
    if (language.startsWith(u"ru") || language.startsWith(u"pl"))
        return 3;
    return 0; // not a language the program is translated into
}

// Every fault of a translation file: the language missing or not the one its
// name says, an unfinished, empty or left-over translation, a plural with
// more or fewer forms than the language has, a translation that drops or adds
// a placeholder. One line for each, naming the message.
inline QStringList faultsOf(const TsFile& ts, const QString& languageOfName)
{
    QStringList faults;
    if (!ts.error.isEmpty())
        return { ts.error };
    if (ts.language.section(u'_', 0, 0) != languageOfName)
        faults << QStringLiteral("the file declares language \"%1\", its name says \"%2\"")
                    .arg(ts.language, languageOfName);
    const int forms = numerusFormsOf(ts.language);
    for (const TsMessage& m : ts.messages) {
        if (!m.type.isEmpty()) {
            faults << QStringLiteral("%1 is %2").arg(m.name(), m.type);
            continue;
        }
        if (m.numerus && m.forms.size() != forms)
            faults << QStringLiteral("%1 has %2 plural forms, not %3")
                        .arg(m.name())
                        .arg(m.forms.size())
                        .arg(forms);
        const QSet<QString> wanted = placeholdersOf(m.source);
        for (const QString& form : m.forms) {
            if (form.trimmed().isEmpty()) {
                faults << QStringLiteral("%1 has an empty translation").arg(m.name());
                continue;
            }
            if (placeholdersOf(form) != wanted)
                faults << QStringLiteral("%1: \"%2\" does not keep its placeholders")
                            .arg(m.name(), form);
        }
    }
    return faults;
}
