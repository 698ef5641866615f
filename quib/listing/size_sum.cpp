/*
 * Reads the exact wide sum back as a 64-bit total.
 */
#include "quib/listing/size_sum.h"

#include <algorithm>
#include <limits>

std::int64_t SizeSum::Total() const {
    using Limits = std::numeric_limits<std::int64_t>;
    // Clamped, not truncated, so an overflowing sum reads as the limit it passed.
    return static_cast<std::int64_t>(std::clamp<WideSum>(sum_, Limits::min(), Limits::max()));
}
