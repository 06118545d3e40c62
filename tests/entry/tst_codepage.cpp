#include "codepage.h"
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
};

void TestCodePage::codePageForLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("codePage");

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
    };
    for (const auto& row : rows)
        QTest::newRow(*row.locale ? row.locale : "(empty)")
          << QString::fromLatin1(row.locale) << row.codePage;
}

void TestCodePage::codePageForLocale()
{
    QFETCH(QString, locale);
    QFETCH(int, codePage);
    QCOMPARE(CodePageForLocale(locale), codePage);
}

void TestCodePage::systemCodePageFollowsEnvironment_data()
{
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcCtype");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<int>("codePage");

    QTest::newRow("LC_ALL wins") << QByteArray("ru_RU.UTF-8") << QByteArray("pl_PL.UTF-8")
                                 << QByteArray("el_GR.UTF-8") << 1251;
    QTest::newRow("then LC_CTYPE")
      << QByteArray() << QByteArray("pl_PL.UTF-8") << QByteArray("el_GR.UTF-8") << 1250;
    QTest::newRow("then LANG") << QByteArray() << QByteArray() << QByteArray("el_GR.UTF-8") << 1253;
    QTest::newRow("none set") << QByteArray() << QByteArray() << QByteArray() << 1252;
    QTest::newRow("C locale over LANG")
      << QByteArray("C") << QByteArray() << QByteArray("ru_RU.UTF-8") << 1252;
}

void TestCodePage::systemCodePageFollowsEnvironment()
{
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcCtype);
    QFETCH(QByteArray, lang);
    QFETCH(int, codePage);

    const LocaleEnvironment environment(lcAll, lcCtype, lang);
    QCOMPARE(SystemCodePage(), codePage);

    // Read again at each call, not once per process.
    const LocaleEnvironment turkish("tr_TR.UTF-8", "", "");
    QCOMPARE(SystemCodePage(), 1254);
}

void TestCodePage::encode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("codePage");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("ASCII with controls, every page")
      << QStringLiteral("\tA~\x7f") << 874 << QByteArray("\tA~\x7f");
    QTest::newRow("874 Thai") << QStringLiteral("กรุงเทพ") << 874
                              << QByteArray("\xa1\xc3\xd8\xa7\xe0\xb7\xbe");
    QTest::newRow("1250 Polish") << QStringLiteral("Łódź") << 1250
                                 << QByteArray("\xa3\xf3\x64\x9f");
    QTest::newRow("1251 Cyrillic") << QStringLiteral("Новый город Ё") << 1251
                                   << QByteArray("\xcd\xee\xe2\xfb\xe9 \xe3\xee\xf0\xee\xe4 \xa8");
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

    QTest::newRow("Cyrillic outside 1252")
      << QStringLiteral("Город") << 1252 << QByteArray("?????");
    QTest::newRow("accents outside 1251") << QStringLiteral("Café") << 1251 << QByteArray("Caf?");
    QTest::newRow("byte with no character in 1252")
      << QStringLiteral("a\u0081b") << 1252 << QByteArray("a?b");
    QTest::newRow("character beyond the basic plane is one ?")
      << QStringLiteral("a\U0001F600b") << 1252 << QByteArray("a?b");
    QTest::newRow("lone surrogates")
      << (QString(u'a') + QChar(0xD800) + u'b' + QChar(0xDC00)) << 1252 << QByteArray("a?b?");
    QTest::newRow("code page without a table keeps ASCII")
      << QStringLiteral("Aé") << 932 << QByteArray("A?");
}

void TestCodePage::encode()
{
    QFETCH(QString, text);
    QFETCH(int, codePage);
    QFETCH(QByteArray, bytes);
    QCOMPARE(EncodeInCodePage(text, codePage), bytes);
}

QTEST_APPLESS_MAIN(TestCodePage)
#include "tst_codepage.moc"
