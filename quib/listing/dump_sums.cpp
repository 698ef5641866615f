#include "quib/listing/dump_sums.h"

#include <algorithm>
#include <limits>

namespace {

template <typename Number, typename Wide>
Number StoppedAtLimits(Wide sum) {
    return static_cast<Number>(std::clamp<Wide>(sum, std::numeric_limits<Number>::min(), std::numeric_limits<Number>::max()));
}

}  // namespace

DumpSums& DumpSums::operator+=(const DumpSums& other) {
    files_ += other.files_;
    sizes_ += other.sizes_;
    lineBreaks_ += other.lineBreaks_;
    return *this;
}

int DumpSums::FileCount() const { return StoppedAtLimits<int>(files_); }

std::int64_t DumpSums::TotalSize() const { return StoppedAtLimits<std::int64_t>(sizes_); }
