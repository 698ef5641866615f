#include "quib/listing/sort_keys.h"

#include <algorithm>
#include <cstring>

namespace {

struct Piece {
    int start;
    int length;
};

constexpr Piece kYear{1, 4}, kMonth{6, 2}, kDay{9, 2}, kHour{14, 2}, kMinute{17, 2}, kSecond{20, 2};
constexpr Piece kPieces[] = {kYear, kMonth, kDay, kHour, kMinute, kSecond};

int PieceValue(const AnsiString& cell, Piece piece) { return StrToInt(Copy(cell, piece.start, piece.length)); }

bool AllDigits(std::string_view cell, Piece piece) {
    const std::string_view text = cell.substr(static_cast<std::size_t>(piece.start - 1), static_cast<std::size_t>(piece.length));
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int DigitsValue(std::string_view cell, Piece piece) {
    int value = 0;
    for (int k = 0; k < piece.length; ++k) value = value * 10 + (cell[static_cast<std::size_t>(piece.start - 1 + k)] - '0');
    return value;
}

// The grid's own layout, every piece in plain digits, as the grid's date cells are.
bool IsPlainDateTime(std::string_view cell) {
    return cell.size() >= static_cast<std::size_t>(kSecond.start - 1 + kSecond.length) &&
           std::all_of(std::begin(kPieces), std::end(kPieces), [cell](Piece piece) { return AllDigits(cell, piece); });
}

}  // namespace

// The pieces are read in their order in the cell, so the first bad one is the one
// the error names. Plain digits read the same without the run time's conversion.
TDateTime DateTimeKey(std::string_view cell) {
    if (IsPlainDateTime(cell)) {
        return DateTimeKey(DateTimePieces{DigitsValue(cell, kYear), DigitsValue(cell, kMonth), DigitsValue(cell, kDay),
                                          DigitsValue(cell, kHour), DigitsValue(cell, kMinute),
                                          DigitsValue(cell, kSecond)});
    }
    const AnsiString text(cell);
    const int year = PieceValue(text, kYear);
    const int month = PieceValue(text, kMonth);
    const int day = PieceValue(text, kDay);
    const TDateTime date = EncodeDate(year, month, day);
    const int hour = PieceValue(text, kHour);
    const int minute = PieceValue(text, kMinute);
    const int second = PieceValue(text, kSecond);
    return date + EncodeTime(hour, minute, second, 0);
}

TDateTime DateTimeKey(const DateTimePieces& pieces) {
    const TDateTime date = EncodeDate(pieces.year, pieces.month, pieces.day);
    return date + EncodeTime(pieces.hour, pieces.minute, pieces.second, 0);
}

namespace {

std::uint64_t BigEndian(const unsigned char* bytes) {
    std::uint64_t value = 0;
    for (std::size_t k = 0; k < sizeof value; ++k) value = value << 8 | bytes[k];
    return value;
}

}  // namespace

TextKey::TextKey(std::string_view text) : text_(text.data()), length_(static_cast<std::uint32_t>(text.size())) {
    unsigned char bytes[kHeadLength] = {};
    std::memcpy(bytes, text.data(), std::min(text.size(), kHeadLength));
    head_ = {BigEndian(bytes), BigEndian(bytes + kHeadLength / 2)};
}

// A partition meets its pivot's own key at least once: the same text is no less.
bool TextKey::TailLess(const TextKey& other) const {
    if (text_ == other.text_ && length_ == other.length_) return false;
    const std::string_view text(text_, length_);
    const std::string_view otherText(other.text_, other.length_);
    if (length_ > kHeadLength && other.length_ > kHeadLength) return text.substr(kHeadLength) < otherText.substr(kHeadLength);
    if (length_ <= kHeadLength && other.length_ <= kHeadLength) return length_ < other.length_;
    return text < otherText;
}
