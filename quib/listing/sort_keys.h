#pragma once
// The sort key of each file grid column, read from the cell texts as they stand.
#include <cstdint>
#include <iterator>
#include <string_view>

#include "quib/listing/archive_listing.h"
#include "vcl/sysutils.h"

enum class SortKey {
    Text,      // byte by byte, by character code
    Size,      // TextToIntIgnoringCommas
    DateTime,  // DateTimeKey
    None,      // the rows keep their order
};

// By file grid column: "Filename", "Size", "Flags", "Modified", "Created",
// "Accessed", "Chapter". All rows of one chapter carry the same chapter number.
inline constexpr SortKey kColumnSortKeys[] = {
    SortKey::Text, SortKey::Size, SortKey::Text, SortKey::DateTime, SortKey::DateTime, SortKey::DateTime, SortKey::None,
};
static_assert(std::size(kColumnSortKeys) == kFileColumnCount, "every file grid column has its sort key");

// A grid date-time "YYYY-MM-DD - HH:MM:SS" as days since the epoch: year, month
// and day from characters 1-4, 6-7 and 9-10, hour, minute and second from 14-15,
// 17-18 and 20-21. A cell in another layout (the empty cells of "No Files") or a
// date the run time cannot encode raises EConvertError.
TDateTime DateTimeKey(std::string_view cell);

// The six pieces of a date-time, in the order a cell holds them.
struct DateTimePieces {
    int year, month, day, hour, minute, second;
};

// The key of the pieces; a date or time the run time cannot encode raises its
// EConvertError, the date's first.
TDateTime DateTimeKey(const DateTimePieces& pieces);

// A text as a sort key, in the order of its bytes by character code (a prefix
// first). Its first sixteen bytes travel in the key, so most comparisons read no
// text, names in one folder included; the text is kept where it is, and must
// outlive the key. The length travels in 32 bits, which leaves room in the key's
// last eight bytes for the row that a sort pairs it with.
class TextKey {
public:
    // Holds nothing until a key is assigned to it: arrays of keys that tasks fill
    // are left unwritten until then.
    TextKey() = default;
    explicit TextKey(std::string_view text);
    bool operator<(const TextKey& other) const {
        if (head_.high != other.head_.high) return head_.high < other.head_.high;
        if (head_.low != other.head_.low) return head_.low < other.head_.low;
        return TailLess(other);
    }

private:
    // Equal heads. Of texts that fit in them, the shorter is a prefix of the other;
    // a text within its head is a prefix of a longer one, but where the longer
    // one's next bytes, zeros too, lie within the head.
    bool TailLess(const TextKey& other) const;

    // The first bytes, the first one highest, zeros after the text.
    struct Head {
        std::uint64_t high;
        std::uint64_t low;
    };
    static constexpr std::size_t kHeadLength = sizeof(Head);

    Head head_;
    const char* text_;
    std::uint32_t length_;
};
