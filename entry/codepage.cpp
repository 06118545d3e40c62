#include "codepage.h"

#include "codepagetables.h"

#include <algorithm>

namespace {

// Code pages by language, as Windows sets its ANSI code page for users of
// that language. Every language not listed gets 1252.
constexpr struct
{
    char language[3];
    int codePage;
} codePageOfLanguage[] = {
    { "ru", 1251 }, { "uk", 1251 }, { "be", 1251 }, { "bg", 1251 }, { "sr", 1251 },
    { "mk", 1251 }, { "cs", 1250 }, { "pl", 1250 }, { "hu", 1250 }, { "sk", 1250 },
    { "sl", 1250 }, { "hr", 1250 }, { "ro", 1250 }, { "sq", 1250 }, { "el", 1253 },
    { "tr", 1254 }, { "az", 1254 }, { "he", 1255 }, { "ar", 1256 }, { "fa", 1256 },
    { "lt", 1257 }, { "lv", 1257 }, { "et", 1257 }, { "vi", 1258 }, { "th", 874 },
};

// "ll_CC.charset@modifier": only the language decides.
template<typename Char>
int CodePageOfLocaleName(const Char* name, qsizetype size)
{
    qsizetype end = 0;
    while (end < size && name[end] != '_' && name[end] != '.' && name[end] != '@')
        ++end;
    if (end != 2)
        return 1252;
    const auto lower = [](Char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    for (const auto& row : codePageOfLanguage)
        if (lower(name[0]) == row.language[0] && lower(name[1]) == row.language[1])
            return row.codePage;
    return 1252;
}

} // namespace

int CodePageForLocale(const QString& locale)
{
    return CodePageOfLocaleName(locale.utf16(), locale.size());
}

int CodePageForLocale(const char* locale)
{
    return locale ? CodePageOfLocaleName(locale, qsizetype(qstrlen(locale))) : 1252;
}

void AppendInCodePage(QByteArray& bytes, QStringView text, int codePage)
{
    const std::span<const CodePageByte> upperHalf = UpperHalfOf(codePage);
    // One byte per UTF-16 unit at most, so the room is made once.
    const qsizetype start = bytes.size();
    bytes.resize(start + text.size());
    char* out = bytes.data() + start;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            *out++ = char(c);
            continue;
        }
        // A character outside the basic plane is one character, written as one '?'.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        const auto found = std::lower_bound(
          upperHalf.begin(), upperHalf.end(), c, [](const CodePageByte& entry, char16_t key) {
              return entry.character < key;
          });
        *out++ = found != upperHalf.end() && found->character == c ? char(found->byte) : '?';
    }
    bytes.truncate(out - bytes.constData());
}

QByteArray EncodeInCodePage(QStringView text, int codePage)
{
    QByteArray bytes;
    AppendInCodePage(bytes, text, codePage);
    return bytes;
}
