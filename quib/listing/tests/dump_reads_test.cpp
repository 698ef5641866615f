#include "quib/listing/dump_reads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <vector>

#include "vcl/sysutils.h"
#include "vcl/testing/case_names.h"

namespace {

struct ReadsCase {
    const char* name;
    AnsiString text;
    std::vector<AnsiString> reads;
};

void PrintTo(const ReadsCase& c, std::ostream* os) { testing_support::PrintName(c.name, os); }

const AnsiString k298(298, 'x');
const AnsiString k299(299, 'x');

const ReadsCase kReadsCases[] = {
    {"LastLineWithoutBreak", "A=1\nB", {"A=1\n", "B"}},
    {"CrLf", "A=1\r\nB=2\r\n", {"A=1\n", "B=2\n"}},
    {"EmptyLines", "\n\n", {"\n", "\n"}},
    {"LongestLineInOnePiece", k298 + "\n", {k298 + "\n"}},
    {"BreakInAPieceOfItsOwn", k299 + "\n", {k299, "\n"}},
    {"RestOfALongLineWithCrLf", k299 + "yz\r\n", {k299, "yz\n"}},
};

// The sizes of the blocks a text is loaded in: the first, doubled up to the most.
struct BlockSizes {
    std::size_t first;
    std::size_t most;
};

void PrintTo(const BlockSizes& sizes, std::ostream* os) { *os << "blocks of " << sizes.first << " up to " << sizes.most; }

// The reads of the text loaded in blocks of those sizes: the finished lines of each
// block, and what does not wait for its line's end.
std::vector<AnsiString> ReadsInBlocks(const AnsiString& text, BlockSizes sizes) {
    std::vector<AnsiString> reads;
    const DumpRead read = [&reads](std::string_view piece) { reads.emplace_back(piece); };
    std::size_t offset = 0;
    const DumpLoad load = [&](std::span<char> into) {
        const std::size_t count = std::min(into.size(), text.size() - offset);
        std::memcpy(into.data(), text.data() + offset, count);
        offset += count;
        return count;
    };
    ForEachDumpBlock(load, sizes.first, sizes.most, [&read](std::span<const char> lines) { ReadsOfLines(lines, read); }, read);
    return reads;
}

class DumpReadsTest : public ::testing::TestWithParam<ReadsCase> {};

// Whatever the blocks the dump is loaded in, smaller or larger than a read or a
// line, of one size or growing.
TEST_P(DumpReadsTest, GivesTheLinesAsBufferedReadsGiveThem) {
    const BlockSizes kBlockSizes[] = {{1, 1}, {2, 2}, {7, 7}, {300, 300}, {1 << 20, 1 << 20}, {1, 300}, {7, 1 << 20}};
    for (const BlockSizes sizes : kBlockSizes) {
        EXPECT_EQ(ReadsInBlocks(GetParam().text, sizes), GetParam().reads) << testing::PrintToString(sizes);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, DumpReadsTest, ::testing::ValuesIn(kReadsCases),
                         ::testing::PrintToStringParamName());

}  // namespace
