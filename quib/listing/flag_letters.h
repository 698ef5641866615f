#pragma once
// Flag integers of the listing dump shown as letters: one character per bit, the
// letter when the bit is set and "." when it is clear; higher bits are ignored.
#include <span>

#include "vcl/sysutils.h"

struct FlagLetter {
    int bit;
    char letter;
};

// Archive "FLAGS" and file "ATTRIBUTES": 9 gives A..R.
inline constexpr FlagLetter kFileFlagLetters[] = {{1, 'A'}, {2, 'H'}, {4, 'S'}, {8, 'R'}, {16, 'D'}};

// Chapter "FLAGS": 3 gives LA....
inline constexpr FlagLetter kChapterFlagLetters[] = {{1, 'L'}, {2, 'A'}, {4, 'R'}, {8, 'S'}, {16, 'H'}, {32, 'E'}};

AnsiString FlagLetters(int value, std::span<const FlagLetter> table);
// The same into letters, whose storage serves file after file.
void AssignFlagLetters(AnsiString& letters, int value, std::span<const FlagLetter> table);
