/*
 * Checks that ListDirectory reports each entry of a folder with its name, size, modification time
 * and flags, and gives nothing for a folder it cannot read. The first test plants a file, a
 * read-only file, a dot file, a subfolder and two links, all with one fixed modification time. It
 * then sorts the result by name, since ListDirectory is not relied on for any order, and compares
 * it row by row with a table kept in that sorted order.
 */
#include "platform/files.h"
#include "temp_folder.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

namespace {

// A fixed time in seconds, set on every planted entry so the modified field can be compared
// exactly.
constexpr std::time_t kModified = 1000000000;

void SetModified(const std::string& path) {
    const timespec times[2] = {{kModified, 0}, {kModified, 0}};
    // The first timespec sets the access time and the second the modification time.
    utimensat(AT_FDCWD, path.c_str(), times, 0);
}

TEST(ListDirectory, GivesEveryEntryWithItsAttributes) {
    TempFolder folder;
    SetModified(folder.file("data.txt", "12345"));
    SetModified(folder.file("locked.txt", "123", 0444));
    SetModified(folder.file(".profile", "1"));
    std::filesystem::create_directory(folder / "sub");
    SetModified(folder / "sub");
    std::filesystem::create_symlink(folder / "data.txt", folder / "link");
    std::filesystem::create_symlink(folder / "absent", folder / "dangling");

    struct Expected {
        std::string name;
        std::int64_t size;
        bool directory, readOnly, hidden;
    };
    // The "link" row shows the size of data.txt, its target. "dangling" has no row, so with five
    // rows and the size check, a link that leads nowhere must be left out of the listing.
    const Expected expected[] = {
        {".profile", 1, false, false, true}, {"data.txt", 5, false, false, false},
        {"link", 5, false, false, false},    {"locked.txt", 3, false, true, false},
        {"sub", 0, true, false, false},
    };

    std::vector<platform::DirEntry> entries = platform::ListDirectory(folder.path());
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    ASSERT_EQ(entries.size(), std::size(expected));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const platform::DirEntry& entry = entries[i];
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(entry.name, expected[i].name);
        EXPECT_EQ(entry.size, expected[i].size);
        EXPECT_EQ(entry.modified, kModified);
        EXPECT_EQ(entry.directory, expected[i].directory);
        EXPECT_EQ(entry.readOnly, expected[i].readOnly);
        EXPECT_EQ(entry.hidden, expected[i].hidden);
        EXPECT_FALSE(entry.system);
        EXPECT_FALSE(entry.archive);
    }
}

TEST(ListDirectory, UnreadableFolderGivesNoEntries) {
    TempFolder folder;
    EXPECT_TRUE(platform::ListDirectory(folder / "absent").empty());
}

}  // namespace
