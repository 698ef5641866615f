/*
 * Spells a flag integer as one character per table entry, with FlagLetters wrapping
 * AssignFlagLetters.
 */
#include "quib/listing/flag_letters.h"

AnsiString FlagLetters(int value, std::span<const FlagLetter> table) {
    AnsiString letters;
    AssignFlagLetters(letters, value, table);
    return letters;
}

void AssignFlagLetters(AnsiString& letters, int value, std::span<const FlagLetter> table) {
    // Every character is overwritten, so reused storage keeps nothing of the previous value.
    letters.resize(table.size());
    for (std::size_t at = 0; at < table.size(); ++at) letters[at] = (value & table[at].bit) != 0 ? table[at].letter : '.';
}
