#pragma once
// A file's date-time cell as the listing keeps it. Nearly every cell of a dump is
// in the grid's own layout "YYYY-MM-DD - HH:MM:SS": such a cell is kept as its
// fourteen digits in one number, which gives back both its text and its sort key
// without a stored text or a parse at every click. Any other cell is kept as its
// text in the listing's pool.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "quib/listing/sort_keys.h"
#include "quib/listing/text_pool.h"
#include "vcl/sysutils.h"

class DateKeeper;

class DateCell {
public:
    // DateCell{} and DateCell() are an empty cell; a default-initialised one holds
    // nothing defined, so that blocks of files can be allocated without being written.
    DateCell() = default;
    static DateCell Keep(std::string_view cell, TextPool& pool);

    std::string Text(const TextPool& pool) const;
    // DateTimeKey of the text, its conversion error included.
    TDateTime Key(const TextPool& pool) const;
    // For a cell that holds the digits of a date and time the run time encodes, a
    // number that orders and ties with other such cells as their keys do, read
    // without a conversion; 0 for any other cell.
    std::uint64_t DigitsKey() const;
    // The same cell after its pool's texts moved by `by` (TextPool::Append).
    DateCell MovedBy(std::uint64_t by) const { return HoldsDigits() ? *this : FromRef(Ref().MovedBy(by)); }

private:
    friend class DateKeeper;

    // The digits with this bit set; a text's reference, which leaves it clear, without it.
    static constexpr std::uint64_t kDigitsBit = std::uint64_t{1} << 63;

    explicit DateCell(std::uint64_t bits) : bits_(bits) {}
    static DateCell FromRef(TextRef ref) { return DateCell(ref.bits); }
    bool HoldsDigits() const { return (bits_ & kDigitsBit) != 0; }
    std::uint64_t Digits() const { return bits_ & ~kDigitsBit; }
    DateTimePieces Pieces() const;
    TextRef Ref() const { return {bits_}; }

    std::uint64_t bits_;
};

// Keeps cells as DateCell::Keep does, and a cell in the grid's layout equal to the
// last such cell kept here without reading its digits again: an archive's files
// are mostly stamped in runs of equal seconds.
class DateKeeper {
public:
    DateCell Keep(std::string_view cell, TextPool& pool);

private:
    static constexpr std::size_t kLayoutSize = 21;  // "YYYY-MM-DD - HH:MM:SS"

    std::array<char, kLayoutSize> lastText_{};
    DateCell lastCell_{};
    bool holdsLast_ = false;
};
