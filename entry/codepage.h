#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// The game reads its text files in the Windows ANSI code page of the player's
// system, one byte per character.

// The code page this program writes in: the ANSI code page on Windows; on
// other systems the ANSI code page Windows uses for the locale's language,
// taken from LC_ALL, LC_CTYPE or LANG (the first one set and not empty) at
// each call.
int systemCodePage();

// The ANSI code page for a POSIX locale name such as "ru_RU.UTF-8", "pl_PL",
// "sr_RS@latin", "C" or "": the language decides, and where the language is
// written in more than one script, the modifier ("@latin", "@cyrillic") or the
// territory. Unknown languages, C and POSIX give 1252.
int codePageForLocale(const QString& locale);
// The same for a locale name as the environment holds it; nullptr counts as "".
int codePageForLocale(const char* locale);

// Encodes text in one of the code pages 874, 1250 to 1258. A character (one
// code point, even where it takes two UTF-16 units) that has no byte in the
// code page becomes one '?'. Any other code page keeps only ASCII.
QByteArray encodeInCodePage(QStringView text, int codePage);
// The same, appended to `bytes`.
void appendInCodePage(QByteArray& bytes, QStringView text, int codePage);
// Reads text written in one of the code pages 874, 1250 to 1258, as the game
// draws it; a byte the code page leaves undefined becomes U+FFFD. Any other
// code page is read as Latin-1.
QString decodeFromCodePage(QByteArrayView bytes, int codePage);
