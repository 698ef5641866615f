#pragma once
// A listed file's name as the archive spells it, beside the upper-cased name the
// grid shows and sorts by. Nearly every name is ASCII and no longer than a path of
// a few folders: such a name is kept as a mark on each letter that is lower case,
// within the reference itself, and costs no text. Any other name is kept as its
// own text in the listing's pool.
#include <cstdint>
#include <string>
#include <string_view>

#include "quib/listing/text_pool.h"

class StoredSpelling {
public:
    // A default-initialised spelling holds nothing defined, so that blocks of files
    // can be allocated without being written.
    StoredSpelling() = default;
    // The stored name of a file whose name is shown as shown; empty, it is shown.
    static StoredSpelling Keep(std::string_view stored, std::string_view shown, TextPool& pool);

    std::string Text(std::string_view shown, const TextPool& pool) const;
    // The same spelling after its pool's texts moved by `by` (TextPool::Append).
    StoredSpelling MovedBy(std::uint64_t by) const {
        return HoldsMarks() ? *this : StoredSpelling(TextRef{bits_}.MovedBy(by).bits);
    }

private:
    // The marks with this bit set; a text's reference, which leaves it clear, without it.
    static constexpr std::uint64_t kMarksBit = std::uint64_t{1} << 63;
    static constexpr std::size_t kMostMarks = 63;

    explicit StoredSpelling(std::uint64_t bits) : bits_(bits) {}
    bool HoldsMarks() const { return (bits_ & kMarksBit) != 0; }

    std::uint64_t bits_;
};
