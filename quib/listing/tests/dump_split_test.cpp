// A dump read in pieces at the same time gives exactly the listing that reading its
// lines one after the other gives: files, texts carried from one file to the next,
// sums, chapters, the scratch row and the message that stops a listing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "quib/listing/dump_file.h"
#include "quib/listing/tests/listing_texts.h"
#include "vcl/testing/case_names.h"

namespace {

struct SplitCase {
    const char* name;
    DumpSplit split;
};

void PrintTo(const SplitCase& c, std::ostream* os) { testing_support::PrintName(c.name, os); }

constexpr DumpSplit kLineAfterLine{std::size_t{1} << 20, std::size_t{1} << 20, 1};

const SplitCase kSplits[] = {
    {"SmallBlocksAPieceAtEveryFileLine", {64, 1, 8}},
    {"BlocksOfAboutOneReadThreePieces", {300, 40, 3}},
    {"OneBlockEightPieces", {std::size_t{1} << 20, 1, 8}},
};

std::vector<std::string> ReadTexts(const std::filesystem::path& dump, const DumpSplit& split) {
    FileEntryList fileEntries;
    const auto listing = ReadListingDump(dump.string(), fileEntries, split);
    return listing ? ListingTexts(*listing, fileEntries) : std::vector<std::string>{"cannot be opened"};
}

// A dump file of the test's own, as the tests run side by side; removed at the end.
struct ScratchDump {
    std::filesystem::path path;

    explicit ScratchDump(const std::string& text) {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "." + test->name() + ".dmp";
        std::replace(name.begin(), name.end(), '/', '_');
        path = std::filesystem::path(::testing::TempDir()) / name;
        std::ofstream(path, std::ios::binary) << text;
    }
    ~ScratchDump() { std::filesystem::remove(path); }
};

class DumpSplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(DumpSplitTest, EveryFixtureReadsAsLineAfterLine) {
    for (const auto& fixture : std::filesystem::directory_iterator(LISTING_FIXTURES)) {
        EXPECT_EQ(ReadTexts(fixture.path(), GetParam().split), ReadTexts(fixture.path(), kLineAfterLine))
            << fixture.path().filename();
    }
}

// Files in every shape a piece can meet: properties missing, so that texts and
// ranges carry over from a file in an earlier piece; keys in lower case; empty
// ranges; CR LF; a name longer than a read; a line without "="; chapters and an
// unknown section among the files. A bad number or chapter can stop the listing
// at a file far into the dump.
std::string VariedDump(int files, int stopAt, const std::string& stopLine) {
    std::string dump = "ARCHIVE=A.J\n  MAXCHAPTER=3\nCHAPTER=1\n  FLAGS=1\n";
    for (int i = 0; i < files; ++i) {
        const std::string n = std::to_string(i);
        dump += i % 17 == 5 ? "file=f" + n + "\n" : "FILE=f" + n + (i % 23 == 3 ? std::string(400, 'x') : "") + "\n";
        if (i % 7 != 1) dump += "  CREATED=2024-01-02 03:04:" + std::to_string(i % 60) + "\n";
        if (i % 5 != 2) dump += "  MODIFIED=2024-13-02 03:04:05\n";
        if (i % 9 != 4) dump += "  LASTACCESS=2024-01-0" + std::to_string(i % 10) + " 03:04:05\r\n";
        if (i % 4 != 3) dump += (i % 8 == 1 ? "  size=" : "  SIZE=") + std::to_string(i * 1000) + "\n";
        if (i % 11 != 6) dump += "  CHAPTERSRANGE=" + std::to_string(1 + i % 3) + "-" + std::to_string(2 + i % 2) + "\n";
        if (i % 29 == 8) dump += "  ATTRIBUTES\n";
        if (i == stopAt) dump += stopLine;
        if (i % 13 != 12) dump += "  ATTRIBUTES=" + std::to_string(i % 32) + "\n";
        if (i % 61 == 30) dump += "CHAPTER=2\n  FLAGS=3\n";
        if (i % 67 == 40) dump += "\nOTHER=1\n  SIZE=5\n";
    }
    return dump;
}

// Files with every property, so that pieces stand alone, and now and then lines
// of another kind after a file.
std::string CompleteDump(int files, int every, const std::string& lines) {
    std::string dump = "ARCHIVE=A.J\n  MAXCHAPTER=3\n";
    for (int i = 0; i < files; ++i) {
        dump += "FILE=F" + std::to_string(i) + "\n  CREATED=2024-01-02 03:04:05\n  MODIFIED=2024-01-02 03:04:06\n"
                "  LASTACCESS=2024-01-02 03:04:07\n  SIZE=" + std::to_string(i) + "\n  CHAPTERSRANGE=1-2\n"
                "  ATTRIBUTES=" + std::to_string(i % 32) + "\n";
        if (i % every == every - 1) dump += lines;
    }
    return dump;
}

struct DumpCase {
    const char* name;
    std::string text;
};

void PrintTo(const DumpCase& c, std::ostream* os) { testing_support::PrintName(c.name, os); }

const DumpCase kDumps[] = {
    {"VariedFiles", VariedDump(300, -1, "")},
    {"ABadSizeFarIn", VariedDump(300, 250, "  SIZE=12X\n")},
    {"AChapterBeyondTheLastFarIn", VariedDump(300, 200, "  CHAPTERSRANGE=1-100001\n")},
    {"ABadAttributeInTheLastFile", VariedDump(300, 299, "  ATTRIBUTES=A\n")},
    {"CompleteFiles", CompleteDump(300, 1000, "")},
    {"ChaptersAmongCompleteFiles", CompleteDump(300, 97, "CHAPTER=2\n  FLAGS=3\n")},
    {"AnUnknownSectionAmongCompleteFiles", CompleteDump(300, 89, "OTHER=1\n  SIZE=5\n")},
    {"NoLineBreakAtTheEnd", VariedDump(120, -1, "") + "FILE=LAST\n  CHAPTERSRANGE=1-1\n  ATTRIBUTES=1"},
};

class SplitDumpTest : public ::testing::TestWithParam<std::tuple<DumpCase, SplitCase>> {};

TEST_P(SplitDumpTest, ReadsAsLineAfterLine) {
    const auto& [dump, split] = GetParam();
    const ScratchDump file(dump.text);
    EXPECT_EQ(ReadTexts(file.path, split.split), ReadTexts(file.path, kLineAfterLine));
}

// A last line without "=" and without a break is a property with the value of the
// line before it, also when that line ended a piece read apart. Here every block
// is lines the listing's reader reads (matching no property, as their key holds
// the break), then a file read as a piece of its own.
TEST(DumpPiecesTest, ALineWithoutEqualsAfterAPieceTakesThePiecesLastValue) {
    std::string dump;
    std::size_t unit = 0;
    for (int i = 0; i < 40; ++i) {
        char file[256];
        std::snprintf(file, sizeof file,
                      "FILE=F%04d\n  CREATED=2024-01-02 03:04:05\n  MODIFIED=2024-01-02 03:04:06\n"
                      "  LASTACCESS=2024-01-02 03:04:07\n  SIZE=%04d\n  CHAPTERSRANGE=1-1\n  ATTRIBUTES=%02d\n",
                      i, i, i % 32);
        std::string block;
        for (int line = 0; line < 25; ++line) block += "  SIZE\n";
        block += file;
        dump += block;
        unit = block.size();
    }
    dump += "  SIZE";
    const ScratchDump file(dump);
    EXPECT_EQ(ReadTexts(file.path, {unit, 1, 2}), ReadTexts(file.path, kLineAfterLine));
}

std::string SplitDumpName(const ::testing::TestParamInfo<std::tuple<DumpCase, SplitCase>>& info) {
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Splits, DumpSplitTest, ::testing::ValuesIn(kSplits), ::testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Dumps, SplitDumpTest, ::testing::Combine(::testing::ValuesIn(kDumps), ::testing::ValuesIn(kSplits)),
                         SplitDumpName);

}  // namespace
