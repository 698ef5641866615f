#include "quib/listing/flag_letters.h"

AnsiString FlagLetters(int value, std::span<const FlagLetter> table) {
    AnsiString letters;
    for (const FlagLetter& flag : table) letters += (value & flag.bit) ? flag.letter : '.';
    return letters;
}
