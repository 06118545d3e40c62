/*
 * Checks how a locale name picks a Windows code page, and how the environment picks the locale. It
 * also checks that text encodes to the chart bytes and that bytes decode back to text. Finally it
 * checks that each built-in upper-half table is shaped so that both directions agree. The
 * environment rows depend on LocaleEnvironment restoring LC_ALL, LC_CTYPE and LANG when it goes
 * out of scope, so one row's settings never leak into the next.
 */
#include "codepage.h"
#include "codepagetables.h"
#include "localeenvironment.h"

#include <QTest>

// Expected bytes are those of the Windows code page charts.
class TestCodePage : public QObject
{
    Q_OBJECT

  private slots:
    void codePageForLocale_data();
    void codePageForLocale();
    void systemCodePageFollowsEnvironment_data();
    void systemCodePageFollowsEnvironment();
    void encode_data();
    void encode();
    void decode_data();
    void decode();
    void tableShape_data();
    void tableShape();
};

void TestCodePage::codePageForLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("codePage");

    // Read the expectations case by case. The language before '_' decides, in any case ("RU_ru"
    // gives 1251), and only as a whole code ("ast" is not "ru"). An @latin, @cyrillic, @iqtelif or
    // @devanagari modifier, or the territory IR for az, can override it. Anything unlisted,
    // including C, POSIX and the empty name, gives 1252.
    const struct
    {
        const char* locale;
        int codePage;
    } rows[] = {
        { "ru_RU.UTF-8", 1251 },
        { "uk_UA.UTF-8", 1251 },
        { "be_BY.UTF-8", 1251 },
        { "bg_BG.UTF-8", 1251 },
        { "sr_RS.UTF-8", 1251 },
        { "mk_MK.UTF-8", 1251 },
        { "ru", 1251 },
        { "RU_ru", 1251 },
        { "cs_CZ.UTF-8", 1250 },
        { "pl_PL", 1250 },
        { "hu_HU.UTF-8", 1250 },
        { "sk_SK.UTF-8", 1250 },
        { "sl_SI.UTF-8", 1250 },
        { "hr_HR.UTF-8", 1250 },
        { "ro_RO.UTF-8", 1250 },
        { "sq_AL.UTF-8", 1250 },
        { "el_GR.UTF-8", 1253 },
        { "tr_TR.UTF-8", 1254 },
        { "az_AZ.UTF-8", 1254 },
        { "he_IL.UTF-8", 1255 },
        { "ar_EG.UTF-8", 1256 },
        { "fa_IR.UTF-8", 1256 },
        { "lt_LT.UTF-8", 1257 },
        { "lv_LV.UTF-8", 1257 },
        { "et_EE.UTF-8", 1257 },
        { "vi_VN.UTF-8", 1258 },
        { "th_TH.UTF-8", 874 },
        { "de_DE.UTF-8", 1252 },
        { "en_US.ISO-8859-1", 1252 },
        { "fr_FR@euro", 1252 },
        { "ja_JP.UTF-8", 1252 },
        { "C", 1252 },
        { "C.UTF-8", 1252 },
        { "POSIX", 1252 },
        { "", 1252 },
        // Language codes that merely contain a listed one are other languages.
        { "ast_ES.UTF-8", 1252 },
        { "csb_PL.UTF-8", 1252 },
        { "r", 1252 },

        // Every other language Windows gives one of these code pages, and the
        // languages whose script follows the modifier or the territory.
        { "sr_RS@latin", 1250 },
        { "sr_RS.UTF-8@latin", 1250 },
        { "sr_RS@Latin", 1250 },
        { "sr_ME.UTF-8", 1251 },
        { "bs_BA.UTF-8", 1250 },
        { "bs_BA@cyrillic", 1251 },
        { "sh_YU", 1250 },
        { "tk_TM.UTF-8", 1250 },
        { "be_BY@latin", 1250 },
        { "kk_KZ.UTF-8", 1251 },
        { "ky_KG.UTF-8", 1251 },
        { "tt_RU.UTF-8", 1251 },
        { "tt_RU@iqtelif", 1254 },
        { "ba_RU.UTF-8", 1251 },
        { "mn_MN.UTF-8", 1251 },
        { "tg_TJ.UTF-8", 1251 },
        { "sah_RU.UTF-8", 1251 },
        { "uz_UZ.UTF-8", 1254 },
        { "uz_UZ@cyrillic", 1251 },
        { "az_AZ@cyrillic", 1251 },
        { "az_IR.UTF-8", 1256 },
        { "az_ir.UTF-8", 1256 }, // the territory in any case
        { "ku_TR.UTF-8", 1254 },
        { "yi_US.UTF-8", 1255 },
        { "ur_PK.UTF-8", 1256 },
        { "ug_CN.UTF-8", 1256 },
        { "ps_AF.UTF-8", 1256 },
        { "ckb_IQ.UTF-8", 1256 },
        { "sd_IN.UTF-8", 1256 },
        { "sd_IN@devanagari", 1252 },
        { "ks_IN.UTF-8", 1256 },
        { "ks_IN@devanagari", 1252 },
        { "ltg_LV.UTF-8", 1257 },
        { "sgs_LT.UTF-8", 1257 },
        // A modifier that names no script leaves the language to decide.
        { "ru_RU@euro", 1251 },
    };
    // The empty locale gets the row name "(empty)" so that it shows readably in the test output.
    for (const auto& row : rows)
        QTest::newRow(*row.locale ? row.locale : "(empty)")
          << QString::fromLatin1(row.locale) << row.codePage;
}

void TestCodePage::codePageForLocale()
{
    QFETCH(QString, locale);
    QFETCH(int, codePage);
    // The leading :: is needed because the slot has the same name. Unqualified, the call would
    // resolve to the member slot instead of the free function.
    QCOMPARE(::codePageForLocale(locale), codePage);
}

void TestCodePage::systemCodePageFollowsEnvironment_data()
{
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcCtype");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<int>("codePage");

    // Together these rows fix the order LC_ALL, then LC_CTYPE, then LANG, and the default of 1252
    // when none is set.
    QTest::newRow("LC_ALL wins") << QByteArray("ru_RU.UTF-8") << QByteArray("pl_PL.UTF-8")
                                 << QByteArray("el_GR.UTF-8") << 1251;
    QTest::newRow("then LC_CTYPE")
      << QByteArray() << QByteArray("pl_PL.UTF-8") << QByteArray("el_GR.UTF-8") << 1250;
    QTest::newRow("then LANG") << QByteArray() << QByteArray() << QByteArray("el_GR.UTF-8") << 1253;
    QTest::newRow("none set") << QByteArray() << QByteArray() << QByteArray() << 1252;
    // A set LC_ALL decides even when it names the C locale. Here that gives 1252, even though LANG
    // alone would give 1251.
    QTest::newRow("C locale over LANG")
      << QByteArray("C") << QByteArray() << QByteArray("ru_RU.UTF-8") << 1252;
    // Set but empty counts as not set, as in the C library: a session that
    // exports LC_ALL= keeps the language of LC_CTYPE or LANG.
    QTest::newRow("LC_ALL empty, then LC_CTYPE")
      << QByteArray("") << QByteArray("ru_RU.UTF-8") << QByteArray("el_GR.UTF-8") << 1251;
    QTest::newRow("LC_ALL and LC_CTYPE empty, then LANG")
      << QByteArray("") << QByteArray("") << QByteArray("ru_RU.UTF-8") << 1251;
    QTest::newRow("all empty") << QByteArray("") << QByteArray("") << QByteArray("") << 1252;
}

void TestCodePage::systemCodePageFollowsEnvironment()
{
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcCtype);
    QFETCH(QByteArray, lang);
    QFETCH(int, codePage);

    // QByteArray() unsets a variable while QByteArray("") sets it empty. The next check proves
    // that distinction reached the environment before systemCodePage is asked.
    const LocaleEnvironment environment(lcAll, lcCtype, lang);
    QCOMPARE(qEnvironmentVariableIsSet("LC_ALL"), !lcAll.isNull());
    QCOMPARE(systemCodePage(), codePage);

    // Read again at each call, not once per process.
    const LocaleEnvironment turkish("tr_TR.UTF-8", QByteArray(), QByteArray());
    QCOMPARE(systemCodePage(), 1254);
}

void TestCodePage::encode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("codePage");
    QTest::addColumn<QByteArray>("bytes");

    // Tab, '~' and DEL pass through unchanged even on 874, so the lower half needs no table on any
    // page.
    QTest::newRow("ASCII with controls, every page")
      << QStringLiteral("\tA~\x7f") << 874 << QByteArray("\tA~\x7f");
    QTest::newRow("874 Thai") << QStringLiteral("กรุงเทพ") << 874
                              << QByteArray("\xa1\xc3\xd8\xa7\xe0\xb7\xbe");
    QTest::newRow("1250 Polish") << QStringLiteral("Łódź") << 1250
                                 << QByteArray("\xa3\xf3\x64\x9f");
    QTest::newRow("1251 Cyrillic") << QStringLiteral("Новый город Ё") << 1251
                                   << QByteArray("\xcd\xee\xe2\xfb\xe9 \xe3\xee\xf0\xee\xe4 \xa8");
    // The euro sign sits at 0x88 in 1251 but at 0x80 in 1252, so each page must be looked up in
    // its own table.
    QTest::newRow("1251 euro sign") << QStringLiteral("€") << 1251 << QByteArray("\x88");
    QTest::newRow("1252 Western") << QStringLiteral("Café Zürich €") << 1252
                                  << QByteArray("Caf\xe9 Z\xfcrich \x80");
    QTest::newRow("1253 Greek") << QStringLiteral("Ωμέγα") << 1253
                                << QByteArray("\xd9\xec\xdd\xe3\xe1");
    QTest::newRow("1254 Turkish") << QStringLiteral("Şişli") << 1254
                                  << QByteArray("\xde\x69\xfe\x6c\x69");
    QTest::newRow("1255 Hebrew") << QStringLiteral("שלום") << 1255
                                 << QByteArray("\xf9\xec\xe5\xed");
    QTest::newRow("1256 Arabic") << QStringLiteral("بغداد") << 1256
                                 << QByteArray("\xc8\xdb\xcf\xc7\xcf");
    QTest::newRow("1257 Baltic") << QStringLiteral("Rīga") << 1257 << QByteArray("R\xeega");
    QTest::newRow("1258 Vietnamese") << QStringLiteral("Đà") << 1258 << QByteArray("\xd0\xe0");

    // Each character the page lacks becomes exactly one '?': five Cyrillic letters give five '?'.
    QTest::newRow("Cyrillic outside 1252")
      << QStringLiteral("Город") << 1252 << QByteArray("?????");
    QTest::newRow("accents outside 1251") << QStringLiteral("Café") << 1251 << QByteArray("Caf?");
    // U+0081 is below 0x100, yet it becomes '?'. Encoding does not fall back to Latin-1 for bytes
    // the chart leaves empty, and 0x81 is one of them for 1252 (see tableShape).
    QTest::newRow("byte with no character in 1252")
      << QStringLiteral("a\u0081b") << 1252 << QByteArray("a?b");
    // A surrogate pair is one character and so gives one '?', not two.
    QTest::newRow("character beyond the basic plane is one ?")
      << QStringLiteral("a\U0001F600b") << 1252 << QByteArray("a?b");
    // An unpaired high and an unpaired low surrogate each give their own '?', and the letters
    // around them are kept.
    QTest::newRow("lone surrogates")
      << (QString(u'a') + QChar(0xD800) + u'b' + QChar(0xDC00)) << 1252 << QByteArray("a?b?");
    // 932 has no table, so only ASCII survives and é becomes '?'.
    QTest::newRow("code page without a table keeps ASCII")
      << QStringLiteral("Aé") << 932 << QByteArray("A?");
}

void TestCodePage::encode()
{
    QFETCH(QString, text);
    QFETCH(int, codePage);
    QFETCH(QByteArray, bytes);
    QCOMPARE(encodeInCodePage(text, codePage), bytes);
}

// What the game draws for the bytes in its files: each encoded row read back,
// and the bytes a code page leaves undefined.
void TestCodePage::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("codePage");
    QTest::addColumn<QString>("text");

    QTest::newRow("874 Thai") << QByteArray("\xa1\xc3\xd8\xa7\xe0\xb7\xbe") << 874
                              << QStringLiteral("กรุงเทพ");
    QTest::newRow("1250 Polish") << QByteArray("\xa3\xf3\x64\x9f") << 1250
                                 << QStringLiteral("Łódź");
    QTest::newRow("1251 Cyrillic") << QByteArray("\xcd\xee\xe2\xfb\xe9 \xe3\xee\xf0\xee\xe4 \xa8")
                                   << 1251 << QStringLiteral("Новый город Ё");
    QTest::newRow("1252 Western") << QByteArray("Caf\xe9 Z\xfcrich \x80") << 1252
                                  << QStringLiteral("Café Zürich €");
    QTest::newRow("1258 Vietnamese") << QByteArray("\xd0\xe0") << 1258 << QStringLiteral("Đà");
    QTest::newRow("ASCII and controls")
      << QByteArray("\tA~\x7f") << 1251 << QStringLiteral("\tA~\x7f");
    // A byte the chart leaves undefined decodes to U+FFFD, and the bytes on either side are read
    // as usual. 0x98 is the single undefined byte listed for 1251 in tableShape.
    QTest::newRow("byte 1251 leaves undefined") << QByteArray("a\x98"
                                                              "b")
                                                << 1251 << QStringLiteral("a\uFFFDb");
    QTest::newRow("byte 1252 leaves undefined") << QByteArray("a\x81"
                                                              "b")
                                                << 1252 << QStringLiteral("a\uFFFDb");
    // Decoding without a table reads each byte as Latin-1, so 0xE9 gives é. Encoding the same text
    // on 932 gives "A?" instead, so the two directions are not inverses for such pages.
    QTest::newRow("code page without a table reads Latin-1")
      << QByteArray("A\xe9") << 932 << QStringLiteral("Aé");
}

void TestCodePage::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, codePage);
    QFETCH(QString, text);
    QCOMPARE(decodeFromCodePage(bytes, codePage), text);
}

void TestCodePage::tableShape_data()
{
    QTest::addColumn<int>("codePage");
    // Any byte from 0x80 to 0xFF not listed here must have exactly one character in the table.
    QTest::addColumn<QList<int>>("undefined"); // bytes of the upper half the chart leaves empty

    QTest::newRow("874") << 874 << QList<int>{ 0x81, 0x82, 0x83, 0x84, 0x86, 0x87, 0x88, 0x89,
                                               0x8A, 0x8B, 0x8C, 0x8D, 0x8E, 0x8F, 0x90, 0x98,
                                               0x99, 0x9A, 0x9B, 0x9C, 0x9D, 0x9E, 0x9F, 0xDB,
                                               0xDC, 0xDD, 0xDE, 0xFC, 0xFD, 0xFE, 0xFF };
    QTest::newRow("1250") << 1250 << QList<int>{ 0x81, 0x83, 0x88, 0x90, 0x98 };
    QTest::newRow("1251") << 1251 << QList<int>{ 0x98 };
    QTest::newRow("1252") << 1252 << QList<int>{ 0x81, 0x8D, 0x8F, 0x90, 0x9D };
    QTest::newRow("1253") << 1253
                          << QList<int>{ 0x81, 0x88, 0x8A, 0x8C, 0x8D, 0x8E, 0x8F, 0x90, 0x98,
                                         0x9A, 0x9C, 0x9D, 0x9E, 0x9F, 0xAA, 0xD2, 0xFF };
    QTest::newRow("1254") << 1254 << QList<int>{ 0x81, 0x8D, 0x8E, 0x8F, 0x90, 0x9D, 0x9E };
    QTest::newRow("1255") << 1255 << QList<int>{ 0x81, 0x8A, 0x8C, 0x8D, 0x8E, 0x8F, 0x90, 0x9A,
                                                 0x9C, 0x9D, 0x9E, 0x9F, 0xCA, 0xD9, 0xDA, 0xDB,
                                                 0xDC, 0xDD, 0xDE, 0xDF, 0xFB, 0xFC, 0xFF };
    // The empty list means every one of the 128 upper bytes of 1256 has a character.
    QTest::newRow("1256") << 1256 << QList<int>{};
    QTest::newRow("1257") << 1257 << QList<int>{ 0x81, 0x83, 0x88, 0x8A, 0x8C, 0x90,
                                                 0x98, 0x9A, 0x9C, 0x9F, 0xA1, 0xA5 };
    QTest::newRow("1258") << 1258
                          << QList<int>{ 0x81, 0x8A, 0x8D, 0x8E, 0x8F, 0x90, 0x9A, 0x9D, 0x9E };
}

// A table byte changed into one another character already has, or a row
// lost, shows here: each byte the chart defines stands for exactly one
// character, and encoding that character gives the byte back.
void TestCodePage::tableShape()
{
    QFETCH(int, codePage);
    QFETCH(QList<int>, undefined);

    // Only the upper half is tabled. Each entry pairs one byte with one character, and the entries
    // are ordered by character.
    const std::span<const CodePageByte> table = upperHalfOf(codePage);
    // There is one counter per byte value, indexed directly by entry.byte, and all start at zero.
    QList<int> charactersOfByte(0x100, 0);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const CodePageByte& entry = table[i];
        QVERIFY2(entry.byte >= 0x80, qPrintable(QString::number(entry.byte, 16)));
        // A character below 0x80 does not belong in the table, since the ASCII half maps to
        // itself.
        QVERIFY(entry.character >= 0x80);
        // Sorted without repeats, as the lookup needs.
        if (i > 0)
            QVERIFY2(table[i - 1].character < entry.character,
                     qPrintable(QString::number(entry.character, 16)));
        ++charactersOfByte[entry.byte];
        // Each entry must encode back to its own byte. If two entries shared a character, the
        // lookup would find only one of them, and the other's byte would not round-trip.
        QCOMPARE(encodeInCodePage(QString(QChar(entry.character)), codePage),
                 QByteArray(1, char(entry.byte)));
    }
    // Every byte from 0x80 to 0xFF is checked. For example, on 1251 the counts must be 1 for 127
    // bytes and 0 for 0x98, so a lost row shows as a 0 and a duplicated byte as a 2.
    for (int byte = 0x80; byte <= 0xFF; ++byte)
        QVERIFY2(charactersOfByte[byte] == (undefined.contains(byte) ? 0 : 1),
                 qPrintable(QStringLiteral("byte %1 stands for %2 characters")
                              .arg(byte, 0, 16)
                              .arg(charactersOfByte[byte])));
}

// The tests create no QApplication, since encoding and environment reads need no event loop. The
// .moc include follows because the Q_OBJECT class lives in this file.
QTEST_APPLESS_MAIN(TestCodePage)
#include "tst_codepage.moc"
