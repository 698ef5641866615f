/*
 * Quotes the text: backslashes before an inner quote double plus one, and trailing backslashes
 * double before the closing quote.
 */
#include "quib/commands/quoted_word.h"

AnsiString QuotedWord(const AnsiString& text)
{
    AnsiString quoted = "\"";
    std::size_t backslashes = 0;
    for (char c : text) {
        if (c == '"') quoted.append(backslashes + 1, '\\');
        backslashes = c == '\\' ? backslashes + 1 : 0;
        quoted += c;
    }
    quoted.append(backslashes, '\\');
    return quoted + "\"";
}
