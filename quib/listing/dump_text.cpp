#include "quib/listing/dump_text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>

namespace {

constexpr std::size_t kDateTimeTimeLength = 8;
constexpr std::size_t kDumpDateLength = 10;  // "YYYY-MM-DD"

constexpr std::uint64_t kEveryByte = 0x0101010101010101;
constexpr std::uint64_t kHighBits = 0x80 * kEveryByte;

// Eight ASCII bytes at once: a byte from 'a' to 'z' loses the bit 0x20. Each byte's
// sums stay within its own seven low bits plus its high bit, so no carry crosses
// into the next byte.
std::uint64_t AsciiUpperCase(std::uint64_t word) {
    const std::uint64_t low = word & ~kHighBits;
    const std::uint64_t fromA = low + (0x80 - 'a') * kEveryByte;
    const std::uint64_t pastZ = low + (0x80 - 'z' - 1) * kEveryByte;
    const std::uint64_t lower = fromA & ~pastZ & ~word & kHighBits;
    return word - (lower >> 2);
}

std::uint64_t WordAt(const char* at) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// Whether the kDumpDateLength bytes at date hold a blank: the first eight at once,
// as a word that holds a zero byte where they hold a blank (a word holds one
// exactly when its bytes less one each, and not the word, leave a high bit), then
// the others.
bool HasBlank(const char* date) {
    const std::uint64_t word = WordAt(date) ^ (' ' * kEveryByte);
    if (((word - kEveryByte) & ~word & kHighBits) != 0) return true;
    return std::any_of(date + sizeof word, date + kDumpDateLength, [](char c) { return c == ' '; });
}

// Sixteen bytes at once, as the processor's vector registers take them: a byte
// from 'a' to 'z' loses the bit 0x20. Its high bits are gathered in highBits.
using Bytes16 = unsigned char __attribute__((vector_size(16)));

void UpperCase16(const char* from, char* to, Bytes16& highBits) {
    Bytes16 bytes;
    std::memcpy(&bytes, from, sizeof bytes);
    highBits |= bytes;
    const auto lower = (bytes - static_cast<unsigned char>('a')) < static_cast<unsigned char>(26);
    bytes -= reinterpret_cast<const Bytes16&>(lower) & static_cast<unsigned char>('a' - 'A');
    std::memcpy(to, &bytes, sizeof bytes);
}

// The dump's own form, a date of ten characters and a blank, is cut without a search:
// that blank is the first when the date holds none.
std::pair<std::string_view, std::string_view> CutDateAndTime(std::string_view value) {
    if (value.size() > kDumpDateLength && value[kDumpDateLength] == ' ' && !HasBlank(value.data())) {
        return {value.substr(0, kDumpDateLength), value.substr(kDumpDateLength + 1, kDateTimeTimeLength)};
    }
    const std::size_t blank = value.find(' ');
    if (blank == std::string_view::npos) return {{}, value.substr(0, kDateTimeTimeLength)};
    return {value.substr(0, blank), value.substr(blank + 1, kDateTimeTimeLength)};
}

}  // namespace

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

char* UpperCaseText::Room(std::size_t size) {
    if (size > capacity_) {
        const std::size_t capacity = std::max(size, 2 * capacity_);
        storage_ = std::make_unique_for_overwrite<char[]>(capacity);
        capacity_ = capacity;
    }
    size_ = size;
    return storage_.get();
}

// ASCII upper-cases the same by the ASCII rules as by the locale's, at a fraction
// of the cost; the dump of a big archive is mostly ASCII. A text of sixteen bytes
// or more goes sixteen by sixteen, one of eight or more word by word, the last
// ending at the text's end; that last may take bytes again that the one before it
// took, and upper-cases them again to the same.
void UpperCaseText::Assign(std::string_view text) {
    constexpr std::size_t kWord = sizeof(std::uint64_t);
    constexpr std::size_t kVector = sizeof(Bytes16);
    asGiven_.assign(text);
    const std::size_t size = text.size();
    const char* const from = text.data();
    char* const upper = Room(size);
    std::uint64_t highBits = 0;
    if (size >= kVector) {
        Bytes16 vectorHighBits{};
        for (std::size_t at = 0; at + kVector < size; at += kVector) UpperCase16(from + at, upper + at, vectorHighBits);
        UpperCase16(from + size - kVector, upper + size - kVector, vectorHighBits);
        std::uint64_t halves[2];
        std::memcpy(halves, &vectorHighBits, sizeof halves);
        highBits = halves[0] | halves[1];
    } else if (size >= kWord) {
        for (std::size_t at = 0; at + kWord < size; at += kWord) {
            const std::uint64_t word = WordAt(from + at);
            highBits |= word;
            const std::uint64_t upperWord = AsciiUpperCase(word);
            std::memcpy(upper + at, &upperWord, kWord);
        }
        const std::uint64_t word = WordAt(from + size - kWord);
        highBits |= word;
        const std::uint64_t upperWord = AsciiUpperCase(word);
        std::memcpy(upper + size - kWord, &upperWord, kWord);
    } else {
        for (std::size_t at = 0; at < size; ++at) {
            highBits |= static_cast<unsigned char>(from[at]);
            upper[at] = AsciiUpperCase(from[at]);
        }
    }
    if ((highBits & kHighBits) != 0) AssignBeyondAscii(text);
}

void UpperCaseText::AssignBeyondAscii(std::string_view text) {
    const AnsiString localeUpper = AnsiUpperCase(AnsiString(text));
    std::memcpy(Room(localeUpper.size()), localeUpper.data(), localeUpper.size());
}

int RunTimeInt(std::string_view text) { return StrToInt(AnsiString(text)); }

void AssignDecimal(AnsiString& text, int number) {
    char digits[std::numeric_limits<int>::digits10 + 2];
    const char* const end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
    text.assign(std::begin(digits), static_cast<std::size_t>(end - std::begin(digits)));
}

std::pair<std::string_view, std::string_view> DateAndTime(std::string_view value) { return CutDateAndTime(value); }

// The pieces of the dump's own form are copied at their fixed sizes.
void AssignGridDateTime(AnsiString& cell, std::string_view value) {
    constexpr std::string_view kBetween = " - ";
    const auto [date, time] = CutDateAndTime(value);
    cell.resize(date.size() + kBetween.size() + time.size());
    char* out = cell.data();
    if (date.size() == kDumpDateLength && time.size() == kDateTimeTimeLength) {
        std::memcpy(out, date.data(), kDumpDateLength);
        std::memcpy(out + kDumpDateLength, kBetween.data(), kBetween.size());
        std::memcpy(out + kDumpDateLength + kBetween.size(), time.data(), kDateTimeTimeLength);
        return;
    }
    for (const std::string_view piece : {date, kBetween, time}) out = std::copy(piece.begin(), piece.end(), out);
}
