#pragma once
// Searching and writing a switch text whose argument values are free text: a folder
// named x-ray holds "-r", a password may hold "-g", so a search skips what lies
// between double quotes, and every value is written so that its quotes pair.
#include <algorithm>
#include <string>
#include <string_view>

#include "platform/process.h"

// The first occurrence of needle at or after from that does not start inside a
// quoted value. Quoted parts are those of the words JAR32 reads
// (platform::CommandLineWords), so a hand-written \" is seen as JAR32 sees it, and
// two quotes inside a quoted part as one quote of the value. A needle holds no
// double quote and starts with no blank or backslash.
inline std::size_t FindOutsideQuotes(const std::string& text, std::string_view needle, std::size_t from = 0)
{
    for (const platform::CommandLineWord& word : platform::CommandLineWords(text)) {
        for (const auto& [start, end] : word.unquoted) {
            if (end <= from) continue;
            const std::size_t at = text.find(needle, std::max(start, from));
            if (at == std::string::npos || at < end) return at;
        }
    }
    return std::string::npos;
}

// A switch with a free-text value as one word of JAR32's command line: the prefix,
// the value in quotes (platform::QuotedWord) and the blank that ends every item. A
// value without a double quote or a trailing backslash stands as it is in the quotes.
inline std::string QuotedItem(std::string_view prefix, const std::string& value)
{
    return std::string(prefix) + platform::QuotedWord(value) + ' ';
}
