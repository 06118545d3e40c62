#pragma once

#include <QByteArray>
#include <QString>

// The game reads its text files in the Windows ANSI code page of the player's
// system, one byte per character.

// The code page this program writes in: the ANSI code page on Windows; on
// other systems the ANSI code page Windows uses for the locale's language,
// taken from LC_ALL, LC_CTYPE or LANG (the first one set) at each call.
int SystemCodePage();

// The ANSI code page for a POSIX locale name such as "ru_RU.UTF-8", "pl_PL",
// "C" or "". Unknown languages, C and POSIX give 1252.
int CodePageForLocale(const QString& locale);

// Encodes text in one of the code pages 874, 1250 to 1258. A character
// that has no byte in the code page becomes one '?'.
QByteArray EncodeInCodePage(const QString& text, int codePage);
