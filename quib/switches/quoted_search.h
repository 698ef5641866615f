#pragma once
// Searching and writing a switch text whose argument values are free text: a folder
// named x-ray holds "-r", a password may hold "-g", so a search skips what lies
// between double quotes, and every value is written so that its quotes pair.
#include <algorithm>
#include <string>
#include <string_view>

#include "platform/process.h"

// Calls stretch(from, to, quoted) for the stretches of text outside and inside
// quoted values in turn, first to last; a quoted stretch holds its quotes. Quoted
// parts are found by the rules JAR32's run time splits by
// (platform::SplitCommandLine), so a hand-written \" is seen as JAR32 sees it, and
// two quotes inside a quoted part as one quote of the value.
template <typename Stretch>
void ForEachQuotedStretch(const std::string& text, Stretch stretch)
{
    bool quoted = false;
    std::size_t start = 0;
    std::size_t backslashes = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"' && backslashes % 2 == 0) {
            if (quoted && i + 1 < text.size() && text[i + 1] == '"') {
                ++i;
            } else {
                const std::size_t end = quoted ? i + 1 : i;
                if (end > start) stretch(start, end, quoted);
                start = end;
                quoted = !quoted;
            }
        }
        backslashes = c == '\\' ? backslashes + 1 : 0;
    }
    if (text.size() > start) stretch(start, text.size(), quoted);
}

// The first occurrence of needle at or after from that does not start inside a
// quoted value. A needle holds no double quote and never starts with a backslash.
inline std::size_t FindOutsideQuotes(const std::string& text, std::string_view needle, std::size_t from = 0)
{
    std::size_t found = std::string::npos;
    ForEachQuotedStretch(text, [&](std::size_t start, std::size_t end, bool quoted) {
        if (quoted || found != std::string::npos || end <= from) return;
        const std::size_t at = text.find(needle, std::max(start, from));
        if (at < end) found = at;
    });
    return found;
}

// A switch with a free-text value as one word of JAR32's command line: the prefix,
// the value in quotes (platform::QuotedWord) and the blank that ends every item. A
// value without a double quote or a trailing backslash stands as it is in the quotes.
inline std::string QuotedItem(std::string_view prefix, const std::string& value)
{
    return std::string(prefix) + platform::QuotedWord(value) + ' ';
}
