// A file written without a name: it takes its name only where none stands, and one
// that never takes it leaves nothing behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tools/jar32/unnamed_file.h"
#include "tools/tests/tool_folder.h"

namespace {

using UnnamedFileTest = ToolFolder;

// Appends through the path openName gives, so earlier text is kept.
void Write(const jar::UnnamedFile& file, const std::string& text) {
    std::ofstream(file.openName(), std::ios::app) << text;
}

// Counts the entries directly inside the folder, not in its subfolders.
std::size_t Entries(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST_F(UnnamedFileTest, TakesAFreeNameWithWhatWasWritten) {
    jar::UnnamedFile file(Path("new.txt").string());
    ASSERT_TRUE(file.isOpen());
    Write(file, "whole");
    // Nothing is in the folder yet: the written file has no name there.
    EXPECT_EQ(Entries(folder()), 0u);

    EXPECT_TRUE(file.takeName());

    EXPECT_EQ(ReadFile("new.txt"), "whole");
}

TEST_F(UnnamedFileTest, LeavesANameThatCameMeanwhileAsItIsAndNothingBehind) {
    {
        jar::UnnamedFile file(Path("new.txt").string());
        Write(file, "whole");
        // Another writer takes the name before takeName runs.
        WriteFile("new.txt", "came meanwhile");

        // takeName gives up rather than replace the file that came meanwhile.
        EXPECT_FALSE(file.takeName());
    }
    EXPECT_EQ(ReadFile("new.txt"), "came meanwhile");
    // Once the object is gone, only the other file remains; the unnamed one left nothing behind.
    EXPECT_EQ(Entries(folder()), 1u);
}

TEST_F(UnnamedFileTest, IsNotOpenInAMissingFolder) {
    jar::UnnamedFile file(Path("missing/new.txt").string());

    EXPECT_FALSE(file.isOpen());
    EXPECT_FALSE(file.takeName());
    // No folder was created on the way.
    EXPECT_FALSE(Exists("missing"));
}

}  // namespace
