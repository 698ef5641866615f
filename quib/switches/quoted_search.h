#pragma once
// Searching a switch text whose argument values are free text: a folder named
// x-ray holds "-r", a password may hold "-g", so a search skips what lies between
// double quotes.
#include <string>
#include <string_view>

// The first occurrence of needle at or after from that does not start inside a
// quoted value. A needle without a double quote lies wholly inside or wholly
// outside one; a needle that ends in one (a prefix and its opening quote) starts
// outside.
inline std::size_t FindOutsideQuotes(const std::string& text, std::string_view needle, std::size_t from = 0)
{
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!quoted && i >= from && text.compare(i, needle.size(), needle) == 0) return i;
        if (text[i] == '"') quoted = !quoted;
    }
    return std::string::npos;
}
