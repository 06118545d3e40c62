#include "codepage.h"

#include "codepagetables.h"

#include <algorithm>

int CodePageForLocale(const QString& locale)
{
    // "ll_CC.charset@modifier": only the language decides, as it does for the
    // ANSI code page Windows gives a user of that language.
    qsizetype end = 0;
    while (end < locale.size() && locale[end] != u'_' && locale[end] != u'.' && locale[end] != u'@')
        ++end;
    const QString language = locale.left(end).toLower();

    static const struct
    {
        const char16_t* languages;
        int codePage;
    } byLanguage[] = {
        { u" ru uk be bg sr mk ", 1251 },
        { u" cs pl hu sk sl hr ro sq ", 1250 },
        { u" el ", 1253 },
        { u" tr az ", 1254 },
        { u" he ", 1255 },
        { u" ar fa ", 1256 },
        { u" lt lv et ", 1257 },
        { u" vi ", 1258 },
        { u" th ", 874 },
    };
    if (!language.isEmpty()) {
        const QString word = u' ' + language + u' ';
        for (const auto& row : byLanguage)
            if (QStringView(row.languages).contains(word))
                return row.codePage;
    }
    return 1252; // every other language, and C and POSIX
}

QByteArray EncodeInCodePage(const QString& text, int codePage)
{
    const std::span<const CodePageByte> upperHalf = UpperHalfOf(codePage);
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            bytes.append(char(c));
            continue;
        }
        // A character outside the basic plane is one character, written as one '?'.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        const auto found = std::lower_bound(
          upperHalf.begin(), upperHalf.end(), c, [](const CodePageByte& entry, char16_t key) {
              return entry.character < key;
          });
        bytes.append(found != upperHalf.end() && found->character == c ? char(found->byte) : '?');
    }
    return bytes;
}
