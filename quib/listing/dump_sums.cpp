/*
 * Adds another reader's sums term by term and gives the file count clamped to int's range.
 */
#include "quib/listing/dump_sums.h"

#include <algorithm>
#include <limits>

DumpSums& DumpSums::operator+=(const DumpSums& other) {
    files_ += other.files_;
    sizes_ += other.sizes_;
    lineBreaks_ += other.lineBreaks_;
    return *this;
}

int DumpSums::FileCount() const { return std::clamp<std::int64_t>(files_, 0, std::numeric_limits<int>::max()); }
