// A listing read and sorted in a child process whose address space is limited to
// little more than one task needs: the worker tasks never fail where one task
// does not.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "quib/listing/file_grid.h"
#include "quib/listing/parallel_tasks.h"
#include "quib/listing/tests/file_grid_shape.h"
#include "quib/listing/tests/split_dumps.h"

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
constexpr bool kSanitized = __has_feature(address_sanitizer) || __has_feature(thread_sanitizer);
#else
constexpr bool kSanitized = false;
#endif

// The files of the dumps below, and the room above the address space the child
// starts with: a fifth more than one task needs to read them and sort them twice,
// and less than that and the stacks and heaps of a few worker threads.
constexpr int kFiles = 600000;
constexpr rlim_t kRoom = rlim_t{96} << 20;

rlim_t AddressSpaceInUse() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmSize:")) return static_cast<rlim_t>(std::stoull(line.substr(7))) << 10;
    }
    return 0;
}

// What body returns, or 126 when it raises: the child must not go on with the
// parent's tests.
int Result(const std::function<int()>& body) {
    try {
        return body();
    } catch (...) {
        return 126;
    }
}

// Runs body in a forked child whose address space may grow by room at most; the
// child's exit code (body's result), or 128 + the signal that ended it.
int RunUnderAddressSpaceLimit(rlim_t room, const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        rlimit bounds{};
        getrlimit(RLIMIT_AS, &bounds);
        bounds.rlim_cur = AddressSpaceInUse() + room;
        _exit(setrlimit(RLIMIT_AS, &bounds) == 0 ? Result(body) : 127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

class AddressSpaceLimitTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (kSanitized) GTEST_SKIP() << "a sanitizer maps address space of its own";
    }
};

TEST_F(AddressSpaceLimitTest, ListingWorkRunsOnOneTask) {
    EXPECT_EQ(RunUnderAddressSpaceLimit(kRoom, [] { return TaskCount(); }), 1);
}

// A read's texts as ListingTexts gives them, but each file once with its range in
// place of its entries, hashed one by one, so that a child short of room need not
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
// in the parent, with no limit and no task beside it.
TEST_F(AddressSpaceLimitTest, ReadsTheListingOneTaskReadsWhole) {
    const ScratchDump file(CompleteDump(kFiles, 1000, "CHAPTER=1\n  FLAGS=1\n"));
    FileEntryList lineAfterLine;
    const std::optional<ArchiveListing> read = ReadListingDump(file.path.string(), lineAfterLine, kLineAfterLine);
    ASSERT_TRUE(read && read->error.empty());
    const std::size_t whole = ListingDigest(*read, lineAfterLine);
    EXPECT_EQ(RunUnderAddressSpaceLimit(kRoom, [&] {
                  FileEntryList fileEntries;
                  const std::optional<ArchiveListing> listing = ReadListingDump(file.path.string(), fileEntries);
                  return listing && ListingDigest(*listing, fileEntries) == whole ? 0 : 1;
              }),
              0);
}

// A dump read on one task, its first chapter sorted by size and then by name: the
// names are all different, so every row has one place.
TEST_F(AddressSpaceLimitTest, SortsTheRowsOneTaskSorts) {
    const ScratchDump file(CompleteDump(kFiles, 1000, ""));
    EXPECT_EQ(RunUnderAddressSpaceLimit(kRoom, [&] {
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

}  // namespace
