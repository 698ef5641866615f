#include "quib/listing/date_cell.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <utility>

namespace {

// The grid's layout: '9' stands for a digit, anything else for itself.
constexpr std::string_view kGridLayout = "9999-99-99 - 99:99:99";

constexpr std::size_t kDigitCount = static_cast<std::size_t>(std::count(kGridLayout.begin(), kGridLayout.end(), '9'));

// The places of the layout that hold digits, or those that hold anything else.
template <bool Digits>
constexpr auto PlacesOf() {
    std::array<std::size_t, Digits ? kDigitCount : kGridLayout.size() - kDigitCount> places{};
    std::size_t count = 0;
    for (std::size_t k = 0; k < kGridLayout.size(); ++k) {
        if ((kGridLayout[k] == '9') == Digits) places[count++] = k;
    }
    return places;
}

constexpr auto kDigitPlaces = PlacesOf<true>();
constexpr auto kOtherPlaces = PlacesOf<false>();

unsigned DigitOf(char c) { return static_cast<unsigned char>(c - '0'); }

// The digits of a cell in exactly the grid's layout, as one decimal number; every
// place of the layout is read where it stands, with no loop to run.
template <std::size_t... D, std::size_t... O>
std::optional<std::uint64_t> LayoutDigits(std::string_view cell, std::index_sequence<D...>, std::index_sequence<O...>) {
    if (cell.size() != kGridLayout.size()) return std::nullopt;
    const bool layout = ((cell[kOtherPlaces[O]] == kGridLayout[kOtherPlaces[O]]) && ...) &&
                        ((DigitOf(cell[kDigitPlaces[D]]) <= 9) && ...);
    if (!layout) return std::nullopt;
    std::uint64_t digits = 0;
    ((digits = digits * 10 + DigitOf(cell[kDigitPlaces[D]])), ...);
    return digits;
}

std::optional<std::uint64_t> LayoutDigits(std::string_view cell) {
    return LayoutDigits(cell, std::make_index_sequence<kDigitPlaces.size()>{},
                        std::make_index_sequence<kOtherPlaces.size()>{});
}

}  // namespace

DateCell DateCell::Keep(std::string_view cell, TextPool& pool) {
    if (const auto digits = LayoutDigits(cell)) return DateCell(*digits | kDigitsBit);
    return FromRef(pool.Add(cell));
}

DateCell DateKeeper::Keep(std::string_view cell, TextPool& pool) {
    static_assert(kLayoutSize == kGridLayout.size());
    if (holdsLast_ && cell.size() == kLayoutSize && std::memcmp(cell.data(), lastText_.data(), kLayoutSize) == 0) {
        return lastCell_;
    }
    const DateCell kept = DateCell::Keep(cell, pool);
    if (kept.HoldsDigits()) {
        std::memcpy(lastText_.data(), cell.data(), kLayoutSize);
        lastCell_ = kept;
        holdsLast_ = true;
    }
    return kept;
}

// The layout filled from the last digit backwards.
std::string DateCell::Text(const TextPool& pool) const {
    if (!HoldsDigits()) return std::string(pool.View(Ref()));
    std::string text(kGridLayout);
    std::uint64_t digits = Digits();
    for (auto place = kDigitPlaces.rbegin(); place != kDigitPlaces.rend(); ++place) {
        text[*place] = static_cast<char>('0' + digits % 10);
        digits /= 10;
    }
    return text;
}

DateTimePieces DateCell::Pieces() const {
    const std::uint64_t digits = Digits();
    const auto piece = [digits](std::uint64_t scale, std::uint64_t base) {
        return static_cast<int>(digits / scale % base);
    };
    return {piece(10'000'000'000, 10'000), piece(100'000'000, 100), piece(1'000'000, 100),
            piece(10'000, 100),            piece(100, 100),         piece(1, 100)};
}

TDateTime DateCell::Key(const TextPool& pool) const {
    return HoldsDigits() ? DateTimeKey(Pieces()) : DateTimeKey(pool.View(Ref()));
}

// The digits run from the year down to the second, so for valid dates their order
// is the order of the times, and equal digits are equal times. A valid date's year
// is never 0, so neither are its digits.
std::uint64_t DateCell::DigitsKey() const {
    if (!HoldsDigits()) return 0;
    const DateTimePieces p = Pieces();
    return IsValidDate(p.year, p.month, p.day) && IsValidTime(p.hour, p.minute, p.second, 0) ? Digits() : 0;
}
