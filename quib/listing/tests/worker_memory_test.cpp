// A listing read in pieces while the tasks' threads find no memory, or now and
// then none: every share a task could not load and every piece it could not read
// is done on the window's thread, so the listing is the one that reading line
// after line gives.
#include <gtest/gtest.h>

#include <optional>

#include "quib/listing/dump_pieces.h"
#include "quib/listing/tests/split_dumps.h"
#include "quib/listing/tests/worker_allocations.h"

namespace {

struct FailureCase {
    const char* name;
    unsigned every;
};

void PrintTo(const FailureCase& c, std::ostream* os) { testing_support::PrintName(c.name, os); }

const FailureCase kFailures[] = {
    {"EveryWorkerAllocation", 1},
    {"EveryThirdWorkerAllocation", 3},
    {"EveryFortiethWorkerAllocation", 40},
};

const DumpCase kMemoryDumps[] = {
    {"VariedFiles", VariedDump(300, -1, "")},
    {"ABadSizeFarIn", VariedDump(300, 250, "  SIZE=12X\n")},
    {"CompleteFiles", CompleteDump(300, 1000, "")},
};

class WorkerMemoryTest : public ::testing::TestWithParam<std::tuple<DumpCase, FailureCase>> {};

// Every split, read while the workers' allocations fail, gives what reading line
// after line gives.
template <typename Read>
void ExpectEverySplitAsLineAfterLine(unsigned failEvery, const Read& read) {
    const std::vector<std::string> whole = read(kLineAfterLine);
    for (const SplitCase& split : kSplits) {
        std::vector<std::string> inPieces;
        {
            const WorkerAllocationsFail failing(failEvery);
            inPieces = read(split.split);
        }
        EXPECT_EQ(inPieces, whole) << split.name;
    }
}

TEST_P(WorkerMemoryTest, ReadsAsLineAfterLine) {
    if (!WorkerAllocationsFail::Possible()) GTEST_SKIP() << "allocations cannot be made to fail in this build";
    const auto& [dump, failure] = GetParam();
    const ScratchDump file(dump.text);
    ExpectEverySplitAsLineAfterLine(failure.every, [&file](const DumpSplit& split) { return ReadTexts(file.path, split); });
}

// The listing of lines that each end in a break, with the message that stopped it.
std::vector<std::string> ReadInPieces(const std::string& lines, const DumpSplit& split) {
    FileEntryList fileEntries;
    ListingDumpReader reader(fileEntries);
    try {
        ReadLinesInPieces(reader, lines, split);
    } catch (const EConvertError& failure) {
        reader.Listing().error = failure.Message();
    }
    return ListingTexts(reader.Listing(), fileEntries);
}

// The pieces alone, their lines in memory: a piece whose reader found no memory is
// read on the listing's.
TEST_P(WorkerMemoryTest, PiecesReadAsLineAfterLine) {
    if (!WorkerAllocationsFail::Possible()) GTEST_SKIP() << "allocations cannot be made to fail in this build";
    const std::string& lines = std::get<0>(GetParam()).text;
    ExpectEverySplitAsLineAfterLine(std::get<1>(GetParam()).every,
                                    [&lines](const DumpSplit& split) { return ReadInPieces(lines, split); });
}

std::string MemoryCaseName(const ::testing::TestParamInfo<std::tuple<DumpCase, FailureCase>>& info) {
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Dumps, WorkerMemoryTest,
                         ::testing::Combine(::testing::ValuesIn(kMemoryDumps), ::testing::ValuesIn(kFailures)), MemoryCaseName);

// The tasks need memory beside the listing's: a read on several that ran short of it
// on the listing's own thread is read again there alone, as one task reads it.
TEST(ListingMemoryTest, AReadOnTasksThatRanShortOfMemoryIsReadAgainOnOneTask) {
    if (!WorkerAllocationsFail::Possible()) GTEST_SKIP() << "allocations cannot be made to fail in this build";
    const ScratchDump file(VariedDump(300, -1, ""));
    const std::vector<std::string> whole = ReadTexts(file.path, kLineAfterLine);
    for (const SplitCase& split : kSplits) {
        for (const unsigned nth : {20u, 50u, 500u}) {
            FileEntryList fileEntries;
            std::optional<ArchiveListing> listing;
            {
                const CallerAllocationFails failing(nth);
                listing = ReadListingDump(file.path.string(), fileEntries, split.split);
            }
            ASSERT_TRUE(listing.has_value());
            EXPECT_EQ(ListingTexts(*listing, fileEntries), whole) << split.name << ", allocation " << nth << ": " << listing->error;
        }
    }
}

// Memory that runs out at any allocation of a read stops it with the listing's
// message, and the file count is that of the files the listing holds: the file
// being read when memory ran out is neither.
TEST(ListingMemoryTest, AReadThatRanOutOfMemoryCountsTheFilesItHolds) {
    if (!WorkerAllocationsFail::Possible()) GTEST_SKIP() << "allocations cannot be made to fail in this build";
    constexpr int kFiles = 300;
    const ScratchDump file(CompleteDump(kFiles, 1000, ""));
    const std::string path = file.path.string();
    int stops = 0;
    for (unsigned nth = 1;; ++nth) {
        FileEntryList fileEntries;
        std::optional<ArchiveListing> listing;
        {
            const CallerAllocationFails failing(nth);
            listing = ReadListingDump(path, fileEntries, kLineAfterLine);
        }
        ASSERT_TRUE(listing.has_value()) << "allocation " << nth;
        if (listing->error.empty()) break;
        ++stops;
        EXPECT_TRUE(listing->error.starts_with("Not enough memory to read line ")) << listing->error;
        EXPECT_EQ(listing->fileCount, static_cast<int>(fileEntries.Files()->files.size())) << "allocation " << nth;
    }
    EXPECT_GT(stops, 0);
}

}  // namespace
