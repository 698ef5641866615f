// The memory a listing takes grows with what it holds: the blocks of its files and
// of its texts start small and grow, and every file and text stays where it was put.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quib/listing/dump_reads.h"
#include "quib/listing/dump_reader.h"
#include "quib/listing/file_entries.h"
#include "quib/listing/tests/split_dumps.h"
#include "quib/listing/tests/worker_allocations.h"

namespace {

// Past the growing blocks and a few of the largest.
constexpr std::size_t kManyFiles = 3 * (std::size_t{1} << 15) + 5;

ListedFile FileNumbered(std::size_t number) {
    ListedFile file{};
    file.size = static_cast<std::int64_t>(number);
    file.firstEntry = static_cast<std::int64_t>(number);
    return file;
}

void ExpectNumbered(const FileBlocks& files) {
    for (std::size_t index = 0; index < files.size(); ++index) {
        if (files[index].size != static_cast<std::int64_t>(index)) {
            ADD_FAILURE() << "file " << index << " holds " << files[index].size;
            return;
        }
    }
}

TEST(ListingStorageTest, FilesAppendedOneByOneStayWhereTheyWerePut) {
    FileBlocks files;
    for (std::size_t number = 0; number < kManyFiles; ++number) files.push_back(FileNumbered(number));
    EXPECT_EQ(files.size(), kManyFiles);
    ExpectNumbered(files);
}

// As the tasks write the files of their pieces: room made first, files written in
// place, then counted.
TEST(ListingStorageTest, FilesWrittenInTheRoomMadeForThemStayWhereTheyWereWritten) {
    FileBlocks files;
    files.push_back(FileNumbered(0));
    for (const std::size_t size : {std::size_t{70}, std::size_t{40000}, kManyFiles}) {
        files.reserve(size);
        for (std::size_t number = files.size(); number < size; ++number) files[number] = FileNumbered(number);
        files.extend(size);
    }
    EXPECT_EQ(files.size(), kManyFiles);
    ExpectNumbered(files);
}

// The memory of the listing itself, its lines fed from memory: the files and their
// texts, a few kilobytes for a few files.
TEST(ListingStorageTest, AListingOfAFewFilesTakesAFewKilobytes) {
    if (!WorkerAllocationsFail::Possible()) GTEST_SKIP() << "allocations cannot be counted in this build";
    constexpr std::size_t kMostBytes = 64 << 10;
    const std::string dump = CompleteDump(3, 1000, "");
    FileEntryList fileEntries;
    const AllocationsCounted counted;
    ListingDumpReader reader(fileEntries);
    ReadsOfLines(dump, [&reader](std::string_view line) { reader.FeedLine(line); });
    EXPECT_EQ(fileEntries.Files()->files.size(), 3U);
    EXPECT_LT(counted.Bytes(), kMostBytes);
}

}  // namespace
