#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "quib/listing/dump_file.h"

namespace {

struct ReadsCase {
    AnsiString text;
    std::vector<AnsiString> reads;
};

const AnsiString k298(298, 'x');
const AnsiString k299(299, 'x');

const ReadsCase kReadsCases[] = {
    {"A=1\nB", {"A=1\n", "B"}},
    {"A=1\r\nB=2\r\n", {"A=1\n", "B=2\n"}},
    {"\n\n", {"\n", "\n"}},
    {k298 + "\n", {k298 + "\n"}},
    {k299 + "\n", {k299, "\n"}},
    {k299 + "yz\r\n", {k299, "yz\n"}},
};

class DumpReadsTest : public ::testing::TestWithParam<ReadsCase> {};

TEST_P(DumpReadsTest, GivesTheLinesAsBufferedReadsGiveThem) {
    std::istringstream in(GetParam().text);
    std::vector<AnsiString> reads;
    ForEachDumpRead(in, [&reads](std::string_view read) { reads.emplace_back(read); });
    EXPECT_EQ(reads, GetParam().reads);
}

INSTANTIATE_TEST_SUITE_P(Texts, DumpReadsTest, ::testing::ValuesIn(kReadsCases));

}  // namespace
