/*
 * Checks ExclusiveWriter. While it writes, no file stands under the target name and another
 * process cannot open it; after close, the whole content stands there alone. The child helper's
 * "canopen" command exits 0 when it can open the path and 1 when it cannot.
 */
#include "child_program.h"
#include "platform/files.h"
#include "platform/process.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace {

class ExclusiveWriting : public testing::Test {
protected:
    // Starts the child and waits for it, so each call answers for that moment only.
    int ChildOpenResult() const { return platform::StartWait({kChild, "canopen", target}).code; }

    TempFolder folder;
    const std::string target = folder / "Nuv.BMP";
};

// Nothing stands under the name until the file is whole.
TEST_F(ExclusiveWriting, OtherProcessesCannotOpenTheFileUntilItIsClosed) {
    platform::ExclusiveWriter writer(target);
    ASSERT_TRUE(writer.isOpen());
    EXPECT_TRUE(writer.write("first part "));
    EXPECT_FALSE(platform::FileExists(target));
    EXPECT_EQ(ChildOpenResult(), 1);
    EXPECT_TRUE(writer.write("second part"));
    writer.close();
    EXPECT_EQ(ChildOpenResult(), 0);
    EXPECT_EQ(ReadText(target), "first part second part");
}

TEST_F(ExclusiveWriting, ReplacesAnExistingFileAndLeavesNothingElse) {
    folder.file("Nuv.BMP", "an older and longer content");
    {
        platform::ExclusiveWriter writer(target);
        EXPECT_TRUE(writer.write("new"));
    }
    EXPECT_EQ(ReadText(target), "new");
    // Exactly one entry, so no working file remains beside the target.
    EXPECT_EQ(platform::ListDirectory(folder.path()).size(), 1u);
    EXPECT_TRUE(platform::CanOpenDenyingWrites(target));
}

TEST_F(ExclusiveWriting, NothingToOpenWithoutTheFileOrItsFolder) {
    EXPECT_FALSE(platform::CanOpenDenyingWrites(target));
    platform::ExclusiveWriter writer(folder / "absent/Nuv.BMP");
    EXPECT_FALSE(writer.isOpen());
    EXPECT_FALSE(writer.write("text"));
}

}  // namespace
