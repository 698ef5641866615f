/*
 * Tests FindOnPath with PATH set to two fresh folders: the first executable match wins, a name
 * containing a folder is checked as given, and an unknown name or an empty PATH gives an empty
 * string.
 */
#include "platform/process.h"
#include "scoped_variable.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace {

class ProgramSearch : public testing::Test {
protected:
    TempFolder first, second;
    // Declared after both folders, so PATH is set after they exist and restored before they are
    // removed.
    const ScopedVariable path{"PATH", first.path() + ":" + second.path()};
};

TEST_F(ProgramSearch, TakesTheFirstExecutableFileOnThePath) {
    // Mode 0644 makes this earlier match non-executable, so the search must skip it and take the
    // second folder's tool.
    first.file("tool", "not runnable\n", 0644);
    first.file("other", "#!/bin/sh\n", 0755);
    const std::string found = second.file("tool", "#!/bin/sh\n", 0755);
    EXPECT_EQ(platform::FindOnPath("tool"), found);
}

TEST_F(ProgramSearch, NameWithFolderIsTakenAsItIsWhenItExists) {
    const std::string file = first.file("data.txt", "text\n");
    EXPECT_EQ(platform::FindOnPath(file), file);
    EXPECT_EQ(platform::FindOnPath(first / "absent"), "");
}

TEST_F(ProgramSearch, UnknownNameIsNotFound) {
    EXPECT_EQ(platform::FindOnPath("absent"), "");
    const ScopedVariable noPath("PATH", "");
    first.file("tool", "#!/bin/sh\n", 0755);
    EXPECT_EQ(platform::FindOnPath("tool"), "");
}

}  // namespace
