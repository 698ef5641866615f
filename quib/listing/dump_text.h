#pragma once
// The text work of reading the dump's lines: trimming and upper-casing them, and
// reading the numbers and date-times of their values. The grammar of the lines
// is the reader's (dump_reader.cpp).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "vcl/sysutils.h"

// Blanks and control characters removed at both ends; the line break goes with them.
inline std::string_view Trimmed(std::string_view text) {
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// A text upper-cased as the locale's rules have it, one in place of the other line
// after line: its storage only grows, so a line costs no allocation and no fill.
// The text as given stays beside it: a stored name is its own spelling, which an
// upper-cased name on this platform does not name.
class UpperCaseText {
public:
    UpperCaseText() = default;
    UpperCaseText(UpperCaseText&& other) noexcept { *this = std::move(other); }
    UpperCaseText& operator=(UpperCaseText&& other) noexcept {
        storage_ = std::move(other.storage_);
        capacity_ = std::exchange(other.capacity_, 0);
        size_ = std::exchange(other.size_, 0);
        asGiven_ = std::move(other.asGiven_);
        return *this;
    }

    void Assign(std::string_view text);
    operator std::string_view() const { return {storage_.get(), size_}; }
    std::string_view AsGiven() const { return asGiven_; }

private:
    char* Room(std::size_t size);
    // The locale's upper case of a text beyond ASCII, which is rare in a dump.
    [[gnu::cold, gnu::noinline]] void AssignBeyondAscii(std::string_view text);

    std::unique_ptr<char[]> storage_;
    std::size_t capacity_ = 0;
    std::size_t size_ = 0;
    std::string asGiven_;
};

// A byte upper-cased by the ASCII rules: 'a' to 'z' become 'A' to 'Z'.
inline char AsciiUpperCase(char c) { return static_cast<unsigned char>(c - 'a') < 26 ? static_cast<char>(c - ('a' - 'A')) : c; }

// Whether the size bytes at a and at b are the same, read in words.
inline bool SameBytes(const char* a, const char* b, std::size_t size) {
    const auto same = [a, b]<typename Word>(Word, std::size_t at) {
        Word x;
        Word y;
        std::memcpy(&x, a + at, sizeof x);
        std::memcpy(&y, b + at, sizeof y);
        return x == y;
    };
    if (size >= sizeof(std::uint64_t)) {
        for (std::size_t at = 0; at + sizeof(std::uint64_t) < size; at += sizeof(std::uint64_t)) {
            if (!same(std::uint64_t{}, at)) return false;
        }
        return same(std::uint64_t{}, size - sizeof(std::uint64_t));
    }
    if (size >= sizeof(std::uint32_t)) return same(std::uint32_t{}, 0) && same(std::uint32_t{}, size - sizeof(std::uint32_t));
    for (std::size_t at = 0; at < size; ++at) {
        if (a[at] != b[at]) return false;
    }
    return true;
}

// Whether the text upper-cased by the ASCII rules is upper, which is upper-case
// ASCII: a byte beyond ASCII matches none of upper's. A key beyond ASCII needs the
// locale's upper-casing to tell which name it is.
inline bool AsciiUpperCaseEquals(std::string_view text, std::string_view upper) {
    if (text.size() != upper.size()) return false;
    if (SameBytes(text.data(), upper.data(), text.size())) return true;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (AsciiUpperCase(text[at]) != upper[at]) return false;
    }
    return true;
}
bool IsAscii(std::string_view text);

// The run time's integer conversion, its error included.
[[gnu::cold, gnu::noinline]] int RunTimeInt(std::string_view text);

// The same; short plain decimals, nearly every number of a dump, are read here
// without the run time's conversion.
inline int DumpInt(std::string_view text) {
    constexpr std::size_t kMaxDecimalDigits = 9;  // any such number fits 32 bits
    const bool negative = text.starts_with('-');
    const std::string_view digits = text.substr(negative ? 1 : 0);
    if (digits.empty() || digits.size() > kMaxDecimalDigits) return RunTimeInt(text);
    int value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return RunTimeInt(text);
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

// The decimal text of a number into text, whose storage serves line after line.
void AssignDecimal(AnsiString& text, int number);

// A date-time value is a date, one blank and an eight-character time: the text
// before the first blank and the eight characters after it.
std::pair<std::string_view, std::string_view> DateAndTime(std::string_view value);

// The grid text of a date-time, the layout the date sort reads.
void AssignGridDateTime(AnsiString& cell, std::string_view value);
