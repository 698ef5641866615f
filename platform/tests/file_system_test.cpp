/*
 * Checks the plain file helpers: telling files from folders, deleting, making one folder level,
 * 64-bit sizes, the current folder and the choice of temporary folder. The fixture makes a file
 * holding "hello" and an empty subfolder, and names a path that is never made.
 */
#include "platform/files.h"
#include "scoped_variable.h"
#include "temp_folder.h"

#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

namespace {

class FileSystem : public testing::Test {
protected:
    TempFolder folder;
    // Members are built in declaration order, so folder exists before the file is written into it
    // and the paths are formed in it.
    const std::string file = folder.file("a.txt", "hello");
    const std::string sub = folder / "sub";
    const std::string missing = folder / "missing";

    void SetUp() override { std::filesystem::create_directory(sub); }
};

TEST_F(FileSystem, TellsFilesFromFolders) {
    struct Case {
        std::string path;
        bool file, folder;
    };
    const Case cases[] = {{file, true, false}, {sub, false, true}, {missing, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(platform::FileExists(c.path), c.file);
        EXPECT_EQ(platform::DirectoryExists(c.path), c.folder);
    }
}

TEST_F(FileSystem, DeletesFilesOnly) {
    EXPECT_TRUE(platform::DeleteFile(file));
    EXPECT_FALSE(platform::FileExists(file));
    EXPECT_FALSE(platform::DeleteFile(file));
    // DeleteFile refuses folders and leaves them standing.
    EXPECT_FALSE(platform::DeleteFile(sub));
    EXPECT_TRUE(platform::DirectoryExists(sub));
}

TEST_F(FileSystem, CreatesOneFolderLevel) {
    EXPECT_TRUE(platform::CreateDirectory(missing));
    EXPECT_TRUE(platform::DirectoryExists(missing));
    EXPECT_FALSE(platform::CreateDirectory(missing));
    // Only one level is made, so a missing parent makes the call fail.
    EXPECT_FALSE(platform::CreateDirectory(folder / "absent/child"));
}

TEST_F(FileSystem, SizeIsSixtyFourBitAndMinusOneWithoutAFile) {
    // 5 << 30 is 5368709120 bytes, more than 32 bits can hold, so a size cut to 32 bits would
    // show.
    constexpr std::int64_t kLarge = 5LL << 30;
    const std::string large = folder / "large";
    std::filesystem::resize_file(folder.file("large", ""), kLarge);
    EXPECT_EQ(platform::FileSize(large), kLarge);
    EXPECT_EQ(platform::FileSize(file), 5);
    EXPECT_EQ(platform::FileSize(missing), -1);
    // A folder gets -1 just like a missing path.
    EXPECT_EQ(platform::FileSize(sub), -1);
}

TEST_F(FileSystem, CurrentDirectoryFollowsSetCurrentDirectory) {
    const std::string before = platform::CurrentDirectory();
    ASSERT_TRUE(platform::SetCurrentDirectory(sub));
    // Compared with the canonical form, since CurrentDirectory is expected to give the path with
    // links resolved.
    EXPECT_EQ(platform::CurrentDirectory(), std::filesystem::canonical(sub).string());
    EXPECT_FALSE(platform::SetCurrentDirectory(missing));
    EXPECT_EQ(platform::CurrentDirectory(), std::filesystem::canonical(sub).string());
    // Going back keeps later tests from running inside a folder that TempFolder removes.
    ASSERT_TRUE(platform::SetCurrentDirectory(before));
}

TEST(TempDirectory, TakesTempThenTmpdirThenTmp) {
    struct Case {
        std::string temp, tmpdir, expected;
    };
    const Case cases[] = {
        {"/data/temp", "/data/tmpdir", "/data/temp"},
        {"", "/data/tmpdir", "/data/tmpdir"},
        {"", "", "/tmp"},
    };
    for (const Case& c : cases) {
        const ScopedVariable temp("TEMP", c.temp);
        const ScopedVariable tmpdir("TMPDIR", c.tmpdir);
        // With TEMP given as empty, TMPDIR is taken. With both empty, /tmp is taken.
        EXPECT_EQ(platform::TempDirectory(), c.expected);
    }
}

}  // namespace
