#pragma once
// Searching and writing a switch text whose argument values are free text: a folder
// named x-ray holds "-r", a password may hold "-g", so a search skips what lies
// between double quotes, and every value is written so that its quotes pair.
#include <string>
#include <string_view>

#include "platform/process.h"

// The first occurrence of needle at or after from that does not start inside a
// quoted value. A needle without a double quote lies wholly inside or wholly
// outside one; a needle that ends in one (a prefix and its opening quote) starts
// outside. Pairing the quotes one by one reads a value written by QuotedItem as
// JAR32 reads it: a quote of the value stands twice, so the pairing never leaves it.
inline std::size_t FindOutsideQuotes(const std::string& text, std::string_view needle, std::size_t from = 0)
{
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!quoted && i >= from && text.compare(i, needle.size(), needle) == 0) return i;
        if (text[i] == '"') quoted = !quoted;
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
