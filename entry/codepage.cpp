#include "codepage.h"

#include "codepagetables.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace {

// The ANSI code page Windows gives users of each language, by its POSIX name:
// "ll" or "lll", with a territory or modifier where the script depends on it.
// The first row that fits decides; every language not listed gets 1252.
struct LanguageRow
{
    std::string_view language;
    std::string_view territory; // empty: any
    std::string_view modifier;  // empty: any
    int codePage;
};
constexpr LanguageRow codePageOfLanguage[] = {
    // Written in another script than the language's other rows.
    { "sr", "", "latin", 1250 },
    { "be", "", "latin", 1250 },
    { "bs", "", "cyrillic", 1251 },
    { "uz", "", "cyrillic", 1251 },
    { "az", "", "cyrillic", 1251 },
    { "az", "IR", "", 1256 }, // South Azerbaijani, in Arabic letters
    { "tt", "", "iqtelif", 1254 },
    { "sd", "", "devanagari", 1252 },
    { "ks", "", "devanagari", 1252 },
    // Thai
    { "th", "", "", 874 },
    // Central European, in Latin letters
    { "cs", "", "", 1250 },
    { "hu", "", "", 1250 },
    { "pl", "", "", 1250 },
    { "ro", "", "", 1250 },
    { "hr", "", "", 1250 },
    { "sk", "", "", 1250 },
    { "sl", "", "", 1250 },
    { "sq", "", "", 1250 },
    { "bs", "", "", 1250 },
    { "sh", "", "", 1250 },
    { "tk", "", "", 1250 },
    // Cyrillic
    { "ru", "", "", 1251 },
    { "uk", "", "", 1251 },
    { "be", "", "", 1251 },
    { "bg", "", "", 1251 },
    { "mk", "", "", 1251 },
    { "sr", "", "", 1251 },
    { "kk", "", "", 1251 },
    { "ky", "", "", 1251 },
    { "tt", "", "", 1251 },
    { "ba", "", "", 1251 },
    { "mn", "", "", 1251 },
    { "tg", "", "", 1251 },
    { "sah", "", "", 1251 },
    // Greek
    { "el", "", "", 1253 },
    // Turkish, and Turkic languages in Latin letters
    { "tr", "", "", 1254 },
    { "az", "", "", 1254 },
    { "uz", "", "", 1254 },
    { "ku", "", "", 1254 },
    // Hebrew
    { "he", "", "", 1255 },
    { "yi", "", "", 1255 },
    // Arabic letters
    { "ar", "", "", 1256 },
    { "fa", "", "", 1256 },
    { "ur", "", "", 1256 },
    { "ug", "", "", 1256 },
    { "ps", "", "", 1256 },
    { "ckb", "", "", 1256 },
    { "sd", "", "", 1256 },
    { "ks", "", "", 1256 },
    // Baltic
    { "lt", "", "", 1257 },
    { "lv", "", "", 1257 },
    { "et", "", "", 1257 },
    { "ltg", "", "", 1257 },
    { "sgs", "", "", 1257 },
    // Vietnamese
    { "vi", "", "", 1258 },
};

bool sameLetters(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
               return lower(x) == lower(y);
           });
}

// "language_TERRITORY.codeset@modifier", each part but the language optional.
int codePageOfLocaleName(std::string_view name)
{
    const std::size_t at = name.find('@');
    const std::string_view modifier = at == name.npos ? std::string_view() : name.substr(at + 1);
    name = name.substr(0, at);
    name = name.substr(0, name.find('.'));
    const std::size_t underscore = name.find('_');
    const std::string_view language = name.substr(0, underscore);
    const std::string_view territory =
      underscore == name.npos ? std::string_view() : name.substr(underscore + 1);

    for (const LanguageRow& row : codePageOfLanguage) {
        if (sameLetters(language, row.language) &&
            (row.territory.empty() || sameLetters(territory, row.territory)) &&
            (row.modifier.empty() || sameLetters(modifier, row.modifier)))
            return row.codePage;
    }
    return 1252;
}

} // namespace

int codePageForLocale(const QString& locale)
{
    // Locale names are ASCII; anything else matches no row.
    return codePageOfLocaleName(locale.toLatin1().toStdString());
}

int codePageForLocale(const char* locale)
{
    return codePageOfLocaleName(locale ? std::string_view(locale) : std::string_view());
}

void appendInCodePage(QByteArray& bytes, QStringView text, int codePage)
{
    const std::span<const CodePageByte> upperHalf = upperHalfOf(codePage);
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

QString decodeFromCodePage(QByteArrayView bytes, int codePage)
{
    const std::span<const CodePageByte> upperHalf = upperHalfOf(codePage);
    if (upperHalf.empty())
        return QString::fromLatin1(bytes);
    char16_t characterOf[0x80];
    std::fill(
      std::begin(characterOf), std::end(characterOf), char16_t(QChar::ReplacementCharacter));
    for (const CodePageByte& entry : upperHalf)
        characterOf[entry.byte - 0x80] = entry.character;
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        *out++ = byte < 0x80 ? char16_t(byte) : characterOf[byte - 0x80];
    }
    return text;
}

QByteArray encodeInCodePage(QStringView text, int codePage)
{
    QByteArray bytes;
    appendInCodePage(bytes, text, codePage);
    return bytes;
}
