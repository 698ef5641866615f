// A listing read and sorted in a process of its own whose memory is limited to
// little more than one task needs, under each limit that the threads' memory counts
// against, with more cores counted than any task count takes: the worker tasks
// never fail where one task does not, on whatever machine the test runs.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "quib/listing/file_grid.h"
#include "quib/listing/parallel_tasks.h"
#include "quib/listing/tests/file_grid_shape.h"
#include "quib/listing/tests/split_dumps.h"
#include "vcl/testing/case_names.h"

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
constexpr bool kSanitized = __has_feature(address_sanitizer) || __has_feature(thread_sanitizer);
#else
constexpr bool kSanitized = false;
#endif

// The files of the dumps below, and the room above the memory the process under
// the limit starts with: a fifth more than one task needs to read them and sort
// them twice, and less than that and the stacks and heaps of a few worker threads.
constexpr int kFiles = 600000;
constexpr rlim_t kRoom = rlim_t{96} << 20;

// The cores the process under the limit counts as its own: more than TaskCount ever takes.
constexpr int kManyCores = 64;

// A limit on the process's memory, and the line of /proc/self/status that tells
// how much of what it limits is in use.
struct MemoryLimit {
    const char* name;
    int resource;
    std::string_view inUse;
};

void PrintTo(const MemoryLimit& limit, std::ostream* os) { testing_support::PrintName(limit.name, os); }

const MemoryLimit kLimits[] = {
    {"AddressSpace", RLIMIT_AS, "VmSize:"},
    {"DataSegment", RLIMIT_DATA, "VmData:"},
};

rlim_t InUse(const MemoryLimit& limit) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(limit.inUse)) return static_cast<rlim_t>(std::stoull(line.substr(limit.inUse.size()))) << 10;
    }
    return 0;
}

// What body returns, or 126 when it raises: the process under the limit must not
// go on with the other tests.
int Result(const std::function<int()>& body) {
    try {
        return body();
    } catch (...) {
        return 126;
    }
}

// Takes up the memory that the work before the limit freed and the heap kept,
// which would be room beside the room: what is taken from the heap's free memory
// is in use already, and the taking ends once an allocation has to grow the heap.
void TakeUpFreedHeap() {
    constexpr std::size_t kPiece = 1024;
    malloc_trim(0);
    const void* const end = sbrk(0);
    while (sbrk(0) == end && malloc(kPiece) != nullptr) {
    }
}

// Set in a process started afresh for the test that runs: it runs the test as far
// as RunUnderLimit, which runs the body there under the limit and ends it.
constexpr const char* kUnderLimit = "LISTING_TEST_UNDER_LIMIT";

std::string CurrentTestName() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(test->test_suite_name()) + "." + test->name();
}

// Runs body in a process of its own that counts kManyCores cores and whose memory
// under the limit may grow by room at most; the process's exit code (body's
// result), or 128 + the signal that ended it. The process is this test program
// started afresh, not a fork of this one: the heaps that the tests before left
// would give it room of theirs (a heap the C library made for a thread is used
// when the main heap can grow no more).
int RunUnderLimit(const MemoryLimit& limit, rlim_t room, const std::function<int()>& body) {
    if (std::getenv(kUnderLimit) != nullptr) {
        CountCoresAs(kManyCores);
        TakeUpFreedHeap();
        rlimit bounds{};
        getrlimit(limit.resource, &bounds);
        bounds.rlim_cur = InUse(limit) + room;
        _exit(setrlimit(limit.resource, &bounds) == 0 ? Result(body) : 127);
    }
    const std::string filter = "--gtest_filter=" + CurrentTestName();
    const pid_t child = fork();
    if (child == 0) {
        setenv(kUnderLimit, "1", 1);
        unsetenv("GTEST_OUTPUT");
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) dup2(quiet, STDOUT_FILENO);
        execl("/proc/self/exe", "quib_listing_tests", filter.c_str(), static_cast<char*>(nullptr));
        _exit(125);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

class MemoryLimitTest : public ::testing::TestWithParam<MemoryLimit> {
protected:
    void SetUp() override {
        if (kSanitized) GTEST_SKIP() << "a sanitizer maps memory of its own";
    }
};

TEST_P(MemoryLimitTest, ListingWorkRunsOnOneTask) {
    EXPECT_EQ(RunUnderLimit(GetParam(), kRoom, [] { return TaskCount(); }), 1);
}

// A read's texts as ListingTexts gives them, but each file once with its range in
// place of its entries, hashed one by one, so that a process short of room need not
// hold them all.
std::size_t ListingDigest(const ArchiveListing& listing, const FileEntryList& fileEntries) {
    std::size_t digest = 0;
    const auto add = [&digest](const std::string& text) { digest = digest * 31 + std::hash<std::string>{}(text); };
    for (const std::string& text : ListingTexts(listing, FileEntryList{})) add(text);
    const std::shared_ptr<const ListedFiles> files = fileEntries.Files();
    for (int file = 0; file < static_cast<int>(files->files.size()); ++file) {
        for (int column = 0; column < colChapter; ++column) add(files->Text(file, column));
        const ListedFile& listed = files->At(file);
        add(std::to_string(listed.firstChapter) + "-" + std::to_string(listed.lastChapter));
    }
    return digest;
}

// The dump read as the window reads it, against the same dump read line after line
// here, with no limit and no task beside it.
TEST_P(MemoryLimitTest, ReadsTheListingOneTaskReadsWhole) {
    const ScratchDump file(CompleteDump(kFiles, 1000, "CHAPTER=1\n  FLAGS=1\n"));
    FileEntryList lineAfterLine;
    const std::optional<ArchiveListing> read = ReadListingDump(file.path.string(), lineAfterLine, kLineAfterLine);
    ASSERT_TRUE(read && read->error.empty());
    const std::size_t whole = ListingDigest(*read, lineAfterLine);
    EXPECT_EQ(RunUnderLimit(GetParam(), kRoom, [&] {
                  FileEntryList fileEntries;
                  const std::optional<ArchiveListing> listing = ReadListingDump(file.path.string(), fileEntries);
                  return listing && ListingDigest(*listing, fileEntries) == whole ? 0 : 1;
              }),
              0);
}

// A dump read on one task, its first chapter sorted by size and then by name: the
// names are all different, so every row has one place.
TEST_P(MemoryLimitTest, SortsTheRowsOneTaskSorts) {
    const ScratchDump file(CompleteDump(kFiles, 1000, ""));
    EXPECT_EQ(RunUnderLimit(GetParam(), kRoom, [&] {
                  FileEntryList fileEntries;
                  if (!ReadListingDump(file.path.string(), fileEntries, kLineAfterLine)) return 2;
                  TStringGrid grid(nullptr);
                  ShapeAsFileGrid(grid);
                  FillChapterFiles(grid, fileEntries, 1);
                  FileSortState sort;
                  SortFileGrid(grid, colSize, sort);
                  SortFileGrid(grid, colName, sort);
                  if (grid.RowCount() != kFiles) return 3;
                  for (int row = 1; row < grid.RowCount(); ++row) {
                      if (!(grid.Cells(colName, row - 1) < grid.Cells(colName, row))) return 4;
                  }
                  return 0;
              }),
              0);
}

// Too little room for the whole dump: the read stops where memory ran out, with
// the listing's message, and counts the files it holds.
TEST_P(MemoryLimitTest, AReadShortOfRoomStopsWithTheFilesItHolds) {
    const ScratchDump file(CompleteDump(kFiles, 1000, ""));
    EXPECT_EQ(RunUnderLimit(GetParam(), kRoom / 4, [&] {
                  FileEntryList fileEntries;
                  const std::optional<ArchiveListing> listing = ReadListingDump(file.path.string(), fileEntries);
                  if (!listing || !listing->error.starts_with("Not enough memory to read line ")) return 2;
                  const auto held = static_cast<int>(fileEntries.Files()->files.size());
                  if (held == 0 || held == kFiles) return 3;
                  return listing->fileCount == held ? 0 : 4;
              }),
              0);
}

INSTANTIATE_TEST_SUITE_P(Limits, MemoryLimitTest, ::testing::ValuesIn(kLimits),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
