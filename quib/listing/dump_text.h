#pragma once
// The text work of reading the dump's lines: trimming and upper-casing them, and
// reading the numbers and date-times of their values. The grammar of the lines
// is the reader's (dump_reader.cpp).
#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "vcl/sysutils.h"

// Blanks and control characters removed at both ends; the line break goes with them.
std::string_view Trimmed(std::string_view text);

// The text upper-cased as the locale's rules have it, into upper, whose storage
// serves line after line.
void UpperCaseInto(AnsiString& upper, std::string_view text);

// A key of a line as at most kLongestKey bytes in two words, so that it is matched
// against a table's names with a few integer compares: the first eight bytes, those
// past the key zero, and for a key of eight bytes or more its last eight.
inline constexpr std::size_t kLongestKey = 16;

struct KeyWords {
    std::uint64_t first = 0;
    std::uint64_t last = 0;
    std::size_t size = 0;
    bool operator==(const KeyWords&) const = default;
};

// The words of a table's name, as a key of the same bytes loads them. A name past
// kLongestKey bytes, which its words would not cover whole, stops the build of its
// table.
constexpr KeyWords NameWords(std::string_view name) {
    if (name.size() > kLongestKey) throw std::length_error("A key's name is longer than its two words");
    const auto word = [name](std::size_t from, std::size_t count) {
        std::uint64_t value = 0;
        for (std::size_t k = 0; k < count; ++k) {
            const std::size_t shift = std::endian::native == std::endian::little ? 8 * k : 8 * (7 - k);
            value |= std::uint64_t{static_cast<unsigned char>(name[from + k])} << shift;
        }
        return value;
    };
    const std::size_t size = name.size();
    return {word(0, std::min<std::size_t>(size, 8)), size >= 8 ? word(size - 8, 8) : 0, size};
}

// A line's key upper-cased by the ASCII rules, as NameWords gives the name it is;
// nothing when a byte of the key is beyond ASCII, where only the locale's
// upper-casing tells which name it is. A key longer than kLongestKey matches no name.
std::optional<KeyWords> AsciiKeyWords(std::string_view key);

// The run time's integer conversion, its error included.
int DumpInt(std::string_view text);

// A date-time value is a date, one blank and an eight-character time: the text
// before the first blank and the eight characters after it.
std::pair<std::string_view, std::string_view> DateAndTime(std::string_view value);

// The grid text of a date-time, the layout the date sort reads.
void AssignGridDateTime(AnsiString& cell, std::string_view value);
