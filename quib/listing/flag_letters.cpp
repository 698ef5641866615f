#include "quib/listing/flag_letters.h"

AnsiString FlagLetters(int value, std::span<const FlagLetter> table) {
    AnsiString letters(table.size(), '.');
    for (std::size_t at = 0; at < table.size(); ++at) {
        if ((value & table[at].bit) != 0) letters[at] = table[at].letter;
    }
    return letters;
}
