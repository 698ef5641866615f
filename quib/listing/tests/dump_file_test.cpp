/*
 * Checks that ForEachDumpRead, reading a text from a string stream, hands its callback exactly the
 * pieces each case lists, in order and compared as a whole; a CR LF comes out as a single "\n".
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "quib/listing/dump_file.h"
#include "vcl/testing/case_names.h"

namespace {

struct ReadsCase {
    const char* name;
    AnsiString text;
    std::vector<AnsiString> reads;
};

void PrintTo(const ReadsCase& c, std::ostream* os) { testing_support::PrintName(c.name, os); }

// With 298 characters and a break, the whole line comes as one read; with 299, the characters fill
// a read and the break, or a rest such as "yz\n", comes in the next.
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

class DumpReadsTest : public ::testing::TestWithParam<ReadsCase> {};

TEST_P(DumpReadsTest, GivesTheLinesAsBufferedReadsGiveThem) {
    std::istringstream in(GetParam().text);
    std::vector<AnsiString> reads;
    ForEachDumpRead(in, [&reads](std::string_view read) { reads.emplace_back(read); });
    EXPECT_EQ(reads, GetParam().reads);
}

INSTANTIATE_TEST_SUITE_P(Texts, DumpReadsTest, ::testing::ValuesIn(kReadsCases),
                         ::testing::PrintToStringParamName());

}  // namespace
