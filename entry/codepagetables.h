#pragma once

#include <span>

// One character of a code page's upper half and the byte that stands for it.
struct CodePageByte
{
    char16_t character;
    unsigned char byte;
};

// The characters that bytes 0x80 to 0xFF stand for in the ANSI code page 874
// or 1250 to 1258, sorted by character; empty for any other code page.
// Generated from Python's codecs by gen_codepagetables.py.
std::span<const CodePageByte> upperHalfOf(int codePage);
