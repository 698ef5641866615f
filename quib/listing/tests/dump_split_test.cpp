// A dump read in pieces at the same time gives exactly the listing that reading its
// lines one after the other gives: files, texts carried from one file to the next,
// sums, chapters, the scratch row and the message that stops a listing.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "quib/listing/dump_file.h"
#include "quib/listing/dump_reads.h"
#include "quib/listing/tests/split_dumps.h"

namespace {

class DumpSplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(DumpSplitTest, EveryFixtureReadsAsLineAfterLine) {
    for (const auto& fixture : std::filesystem::directory_iterator(LISTING_FIXTURES)) {
        EXPECT_EQ(ReadTexts(fixture.path(), GetParam().split), ReadTexts(fixture.path(), kLineAfterLine))
            << fixture.path().filename();
    }
}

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

// Pieces of a file or two, several to a block: together they take no more of the
// listing's room for texts than reading line after line does.
TEST(DumpPiecesTest, ManySmallPiecesTakeTheTextRoomOfLineAfterLine) {
    const ScratchDump file(CompleteDump(6000, 6000, ""));
    EXPECT_EQ(ReadTexts(file.path, {1024, 1, 8}), ReadTexts(file.path, kLineAfterLine));
}

struct TextLimitCase {
    const char* name;
    std::uint64_t limit;
    bool met;  // whether reading the dump meets the limit
};

void PrintTo(const TextLimitCase& c, std::ostream* os) { testing_support::PrintName(c.name, os); }

const TextLimitCase kTextLimits[] = {
    {"NoRoom", 0, true},
    {"RoomForAFile", 12, true},
    {"RoomForAFewFiles", 100, true},
    {"RoomForAbouttheFirstHalf", 2000, true},
    {"RoomForAllButTheLastFiles", 3000, true},
    {"RoomForAll", kTextLimit, false},
};

class DumpTextLimitTest : public ::testing::TestWithParam<TextLimitCase> {};

// The limit stops the listing at the line of the text that passes it, whatever the
// split; the files before it stay, each counted once.
TEST_P(DumpTextLimitTest, PiecesMeetTheLimitAtTheLineWhereLineAfterLineMeetsIt) {
    const ScratchDump file(VariedDump(300, -1, ""));
    const std::vector<std::string> whole = ReadTexts(file.path, kLineAfterLine, GetParam().limit);
    EXPECT_EQ(whole.front().ends_with("of the listing cannot be read: The texts of the listing pass 4 GiB"), GetParam().met)
        << whole.front();
    for (const SplitCase& split : kSplits) {
        EXPECT_EQ(ReadTexts(file.path, split.split, GetParam().limit), whole) << split.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Limits, DumpTextLimitTest, ::testing::ValuesIn(kTextLimits), ::testing::PrintToStringParamName());

// A piece read on a reader of its own, after lines it does not see: whether it
// depends on them, and, where it does not, what taking it over leaves for the
// lines after it.
struct PieceCase {
    const char* name;
    std::string piece;
    bool standsAlone;
};

void PrintTo(const PieceCase& c, std::ostream* os) { testing_support::PrintName(c.name, os); }

const std::string kPieceName = "FILE=B\n";
const std::string kPieceCells =
    "  CREATED=2024-02-02 02:02:01\n  MODIFIED=2024-02-02 02:02:02\n  LASTACCESS=2024-02-02 02:02:03\n  SIZE=2\n";
const std::string kPieceRange = "  CHAPTERSRANGE=2-2\n";
const std::string kPieceAttributes = "  ATTRIBUTES=2\n";

// Every line of a complete piece but the one that begins with a text.
std::string PieceWithout(std::string_view line) {
    std::string piece = kPieceName + kPieceCells + kPieceRange + kPieceAttributes;
    const std::size_t at = piece.find(line);
    return piece.erase(at, piece.find('\n', at) + 1 - at);
}

const PieceCase kPieceCases[] = {
    {"AllItsFilesProperties", kPieceName + kPieceCells + kPieceRange + kPieceAttributes, true},
    {"NoCreated", PieceWithout("  CREATED="), false},
    {"NoModified", PieceWithout("  MODIFIED="), false},
    {"NoLastAccess", PieceWithout("  LASTACCESS="), false},
    {"NoSize", PieceWithout("  SIZE="), false},
    {"NoRange", PieceWithout("  CHAPTERSRANGE="), false},
    {"NoAttributes", PieceWithout("  ATTRIBUTES="), true},
    {"AnEmptyRangeAndNoCells", kPieceName + "  CHAPTERSRANGE=3-2\n" + kPieceAttributes, true},
    {"APropertyAfterTheAttributes", kPieceName + kPieceCells + kPieceRange + kPieceAttributes + "  SIZE=7\n", true},
    {"AChapterSection", kPieceName + kPieceCells + kPieceRange + kPieceAttributes + "CHAPTER=1\n  FLAGS=3\n", false},
    {"AnArchiveProperty", kPieceName + kPieceCells + kPieceRange + kPieceAttributes + "ARCHIVE=X\n  VERSIONUSED=2\n", false},
    {"AMaxChapter", kPieceName + kPieceCells + kPieceRange + kPieceAttributes + "ARCHIVE=X\n  MAXCHAPTER=4\n", false},
    {"ABareArchiveLine", kPieceName + kPieceCells + kPieceRange + kPieceAttributes + "ARCHIVE=X\n", true},
    {"AnUnknownSection", kPieceName + kPieceCells + kPieceRange + kPieceAttributes + "OTHER=1\n  SIZE=5\n", true},
    {"ALineWithoutEquals", kPieceName + kPieceCells + kPieceRange + kPieceAttributes + "  SIZE\n", true},
};

void Feed(ListingDumpReader& reader, const std::string& text) {
    ReadsOfLines(text, [&reader](std::string_view line) { reader.FeedLine(line); });
}

class DumpPieceTest : public ::testing::TestWithParam<PieceCase> {};

TEST_P(DumpPieceTest, StandsAloneOnlyWhenTakingItOverIsReadingItInTurn) {
    const std::string before =
        "ARCHIVE=A.J\n  MAXCHAPTER=2\nCHAPTER=1\n  FLAGS=1\nFILE=A\n  CREATED=2024-01-01 01:01:01\n"
        "  MODIFIED=2024-01-01 01:01:02\n  LASTACCESS=2024-01-01 01:01:03\n  SIZE=1\n  CHAPTERSRANGE=1-2\n"
        "  ATTRIBUTES=1\n";
    // A file that takes every text and the range from the files before it.
    const std::string after = "FILE=C\n  ATTRIBUTES=3\n";
    FileEntryList pieceEntries;
    ListingDumpReader piece(pieceEntries);
    Feed(piece, GetParam().piece);
    ASSERT_EQ(piece.StandsAlone(), GetParam().standsAlone);
    if (!GetParam().standsAlone) return;

    FileEntryList inTurnEntries;
    ListingDumpReader inTurn(inTurnEntries);
    Feed(inTurn, before + GetParam().piece + after);
    FileEntryList takenEntries;
    ListingDumpReader taken(takenEntries);
    Feed(taken, before);
    ListingDumpReader* const pieces[] = {&piece};
    ASSERT_EQ(taken.TakeOver(pieces), 1U);
    Feed(taken, after);
    EXPECT_EQ(ListingTexts(taken.Listing(), takenEntries), ListingTexts(inTurn.Listing(), inTurnEntries));
    EXPECT_EQ(taken.Line(), inTurn.Line());
}

INSTANTIATE_TEST_SUITE_P(Pieces, DumpPieceTest, ::testing::ValuesIn(kPieceCases), ::testing::PrintToStringParamName());

std::string SplitDumpName(const ::testing::TestParamInfo<std::tuple<DumpCase, SplitCase>>& info) {
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

// A dump too small to repay several tasks is read on one, through its small block;
// one large enough is shared out among them all, from a block per task.
struct DefaultSplitCase {
    const char* name;
    std::uint64_t dumpSize;
    int tasks;
    int pieces;
    std::size_t blockSize;
    std::size_t firstBlockSize;
};

void PrintTo(const DefaultSplitCase& c, std::ostream* out) {
    *out << c.name;
}

constexpr std::size_t kMiB = std::size_t{1} << 20;

const DefaultSplitCase kDefaultSplits[] = {
    {"OneTask", 1000 * kMiB, 1, 1, kOneTaskBlockSize, 0},
    {"TwoTasksBelowTheirShare", kSeveralTasksScale / 4 - 1, 2, 1, kOneTaskBlockSize, 0},
    {"TwoTasksAtTheirShare", kSeveralTasksScale / 4, 2, 2, 16 * kMiB, 2 * kMiB},
    {"EightTasksBelowTheirShare", kSeveralTasksScale / 64 - 1, 8, 1, kOneTaskBlockSize, 0},
    {"EightTasksAtTheirShare", kSeveralTasksScale / 64, 8, 8, 16 * kMiB, 8 * kMiB},
    {"AnEmptyDump", 0, 8, 1, kOneTaskBlockSize, 0},
};

class DefaultSplitTest : public ::testing::TestWithParam<DefaultSplitCase> {};

TEST_P(DefaultSplitTest, SharesOutOnlyADumpLargeEnoughForTheTasks) {
    const DumpSplit split = DumpSplitFor(GetParam().dumpSize, GetParam().tasks);
    EXPECT_EQ(split.pieces, GetParam().pieces);
    EXPECT_EQ(split.blockSize, GetParam().blockSize);
    EXPECT_EQ(split.firstBlockSize, GetParam().firstBlockSize);
}

INSTANTIATE_TEST_SUITE_P(Sizes, DefaultSplitTest, ::testing::ValuesIn(kDefaultSplits),
                         [](const ::testing::TestParamInfo<DefaultSplitCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Splits, DumpSplitTest, ::testing::ValuesIn(kSplits), ::testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Dumps, SplitDumpTest, ::testing::Combine(::testing::ValuesIn(kDumps), ::testing::ValuesIn(kSplits)),
                         SplitDumpName);

}  // namespace
