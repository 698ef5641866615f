#pragma once
// The sort key of each file grid column, read from the cell texts as they stand.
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
inline constexpr SortKey kColumnSortKeys[kFileColumnCount] = {
    SortKey::Text, SortKey::Size, SortKey::Text, SortKey::DateTime, SortKey::DateTime, SortKey::DateTime, SortKey::None,
};

// A grid date-time "YYYY-MM-DD - HH:MM:SS" as days since the epoch: year, month
// and day from characters 1-4, 6-7 and 9-10, hour, minute and second from 14-15,
// 17-18 and 20-21. A cell in another layout (the empty cells of "No Files") or a
// date the run time cannot encode raises EConvertError.
TDateTime DateTimeKey(std::string_view cell);
