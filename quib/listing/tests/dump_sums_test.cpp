/*
 * Checks DumpSums: the sizes are split between two sums at every cut and then joined with +=, and
 * the total must equal the clamped exact sum. The file count stops at INT_MAX, and line numbers
 * start at 1 and add up across joined sums.
 */
#include "quib/listing/dump_sums.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "vcl/testing/case_names.h"

namespace {

struct SizesCase {
    const char* name;
    std::vector<std::int64_t> sizes;
    std::int64_t total;
};

void PrintTo(const SizesCase& c, std::ostream* os) { testing_support::PrintName(c.name, os); }

// In PastTheLowestAndBack the total is not held at INT64_MIN: the exact sum, -2^64 + (2^64 - 2) +
// 5, is 3.
const SizesCase kSizesCases[] = {
    {"None", {}, 0},
    {"Plain", {3000000000, 5000000000, -1}, 7999999999},
    {"TwiceTheHighest", {INT64_MAX, INT64_MAX}, INT64_MAX},
    {"TheLowestThenMinusOne", {INT64_MIN, -1}, INT64_MIN},
    {"PastTheHighestAndBack", {INT64_MAX, 1, -2}, INT64_MAX - 1},
    {"PastTheLowestAndBack", {INT64_MIN, INT64_MIN, INT64_MAX, INT64_MAX, 5}, 3},
    {"FarPastTheHighest", std::vector<std::int64_t>(1000, INT64_MAX), INT64_MAX},
};

class DumpSizesTest : public ::testing::TestWithParam<SizesCase> {};

// Summed at once or in two parts added later, at every cut: the same total.
TEST_P(DumpSizesTest, TotalIsTheExactSumStoppedAtTheLimits) {
    const std::vector<std::int64_t>& sizes = GetParam().sizes;
    // The cut runs up to sizes.size() inclusive, so both an empty first part and an empty second
    // part are tried.
    for (std::size_t cut = 0; cut <= sizes.size(); ++cut) {
        DumpSums first;
        DumpSums second;
        for (std::size_t k = 0; k < sizes.size(); ++k) (k < cut ? first : second).AddSize(sizes[k]);
        first += second;
        EXPECT_EQ(first.TotalSize(), GetParam().total) << "cut at " << cut;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, DumpSizesTest, ::testing::ValuesIn(kSizesCases), ::testing::PrintToStringParamName());

// A count doubled past the highest int: the count stops there.
TEST(DumpSumsTest, FileCountStopsAtTheHighestInt) {
    DumpSums sums;
    sums.CountFile();
    for (int doubling = 0; doubling < 30; ++doubling) sums += DumpSums(sums);
    EXPECT_EQ(sums.FileCount(), 1 << 30);
    // Thirty doublings of 1 give 1 << 30, and one more would be 2^31, one past INT_MAX.
    sums += DumpSums(sums);
    EXPECT_EQ(sums.FileCount(), INT_MAX);
}

TEST(DumpSumsTest, LinesCountFromOne) {
    DumpSums first;
    DumpSums second;
    EXPECT_EQ(first.Line(), 1);
    first.CountLine();
    second.CountLine();
    second.CountLine();
    first += second;
    // One line counted on first and two on second, from a start of 1, give 1 + 1 + 2 = 4.
    EXPECT_EQ(first.Line(), 4);
}

}  // namespace
