/*
 * Tests WholeFileWriter and SaveWholeFile: written text replaces the target only on a successful
 * close, so until then the target keeps its old content or stays absent. The canopen mode of the
 * child program checks from another process whether the target can be opened. The file size cases
 * run their body under a 1000-byte limit, where 20000 bytes must cross it.
 */
#include "child_program.h"
#include "file_size_limit.h"
#include "platform/file_size_signal.h"
#include "platform/files.h"
#include "platform/process.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class ExclusiveWriting : public testing::Test {
protected:
    // The child's exit code: 0 when the target can be opened denying writes, 1 when it cannot.
    int ChildOpenResult() const { return platform::StartWait({kChild, "canopen", target}).code; }

    TempFolder folder;
    const std::string target = folder / "Nuv.BMP";
};

// Nothing stands under the name until the file is whole.
TEST_F(ExclusiveWriting, OtherProcessesCannotOpenTheFileUntilItIsClosed) {
    platform::WholeFileWriter writer(target);
    ASSERT_TRUE(writer.isOpen());
    EXPECT_TRUE(writer.write("first part "));
    // While the writer is still writing, nothing exists yet under the target name.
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
        platform::WholeFileWriter writer(target);
        EXPECT_TRUE(writer.write("new"));
        EXPECT_TRUE(writer.close());
    }
    EXPECT_EQ(ReadText(target), "new");
    EXPECT_EQ(platform::ListDirectory(folder.path()).size(), 1u);
    EXPECT_TRUE(platform::CanOpenDenyingWrites(target));
}

TEST_F(ExclusiveWriting, NothingToOpenWithoutTheFileOrItsFolder) {
    EXPECT_FALSE(platform::CanOpenDenyingWrites(target));
    platform::WholeFileWriter writer(folder / "absent/Nuv.BMP");
    EXPECT_FALSE(writer.isOpen());
    EXPECT_FALSE(writer.write("text"));
}

TEST_F(ExclusiveWriting, TheOldFileStaysWholeUntilTheNewOneIsPutInPlace) {
    folder.file("Nuv.BMP", "the old picture");
    platform::WholeFileWriter writer(target);
    EXPECT_TRUE(writer.write("the new "));
    // Partway through writing, the target still reads as the old content.
    EXPECT_EQ(ReadText(target), "the old picture");
    EXPECT_TRUE(writer.write("picture, longer"));
    EXPECT_TRUE(writer.close());
    EXPECT_EQ(ReadText(target), "the new picture, longer");
    // The first close reset the file, so isOpen is false and a second close returns false.
    EXPECT_FALSE(writer.close());
}

// The limit lets the new file take a part of the text, as a disk that fills up does.
TEST_F(ExclusiveWriting, AWriteAcrossTheFileSizeLimitLeavesTheOldFileByteForByte) {
    folder.file("Nuv.BMP", "the old picture");
    const int code = RunUnderFileSizeLimit(1000, [&] {
        // With SIGXFSZ ignored, crossing the limit makes the write fail instead of ending the
        // process, as the last test shows happening without it.
        platform::IgnoreFileSizeSignal();
        platform::WholeFileWriter writer(target);
        const bool written = writer.write(std::string(20000, 'n'));
        const bool placed = writer.close();
        // Returns 0 only if both write and close report failure.
        return !written && !placed ? 0 : 1;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(ReadText(target), "the old picture");
    EXPECT_EQ(platform::ListDirectory(folder.path()).size(), 1u);
}

TEST_F(ExclusiveWriting, AWriterNeverClosedPutsNothingInPlace) {
    folder.file("Nuv.BMP", "the old picture");
    {
        platform::WholeFileWriter writer(target);
        EXPECT_TRUE(writer.write("the new picture"));
    }
    EXPECT_EQ(ReadText(target), "the old picture");
    EXPECT_EQ(platform::ListDirectory(folder.path()).size(), 1u);
}

TEST_F(ExclusiveWriting, AFailedWriteIsNeverPutInPlaceByTheEndOfTheWriter) {
    folder.file("Nuv.BMP", "the old picture");
    const int code = RunUnderFileSizeLimit(1000, [&] {
        platform::IgnoreFileSizeSignal();
        platform::WholeFileWriter writer(target);
        // The failed write is ignored and close is never called, so only the writer's destruction
        // could place the partial text.
        writer.write(std::string(20000, 'n'));
        return 0;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(ReadText(target), "the old picture");
    EXPECT_EQ(platform::ListDirectory(folder.path()).size(), 1u);
}

TEST_F(ExclusiveWriting, AFolderInTheWayStaysAndNothingIsLeftBesideIt) {
    std::filesystem::create_directories(folder / "Nuv.BMP/inside");
    platform::WholeFileWriter writer(target);
    EXPECT_FALSE(writer.isOpen());
    EXPECT_FALSE(writer.write("picture"));
    EXPECT_FALSE(writer.close());
    // result() gives CannotCreate here, the code for a target that could not be started, distinct
    // from Failed for a write or close that went wrong.
    EXPECT_EQ(writer.result(), platform::SaveResult::CannotCreate);
    EXPECT_TRUE(platform::DirectoryExists(folder / "Nuv.BMP/inside"));
    EXPECT_EQ(platform::ListDirectory(folder.path()).size(), 1u);
}

TEST(FileSizeSignal, OnceIgnoredASaveAcrossTheLimitFailsAndLeavesNothingBeside) {
    TempFolder folder;
    const std::string target = folder.file("Quib.CFG", "Autoload=Yes\n");
    const int code = RunUnderFileSizeLimit(1000, [&] {
        platform::IgnoreFileSizeSignal();
        return platform::SaveWholeFile(target, std::string(20000, 's')) == platform::SaveResult::Failed ? 0 : 1;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(ReadText(target), "Autoload=Yes\n");
    EXPECT_EQ(platform::ListDirectory(folder.path()).size(), 1u);
}

// What the programs guard against: by default the write ends the process and the
// new file stays beside the old one.
TEST(FileSizeSignal, UnlessIgnoredASaveAcrossTheLimitEndsTheProcess) {
    TempFolder folder;
    const std::string target = folder.file("Quib.CFG", "Autoload=Yes\n");
    const int code = RunUnderFileSizeLimit(1000, [&] {
        platform::SaveWholeFile(target, std::string(20000, 's'));
        return 0;
    });
    // The code expected when the body is ended by SIGXFSZ, for example 153 where SIGXFSZ is 25.
    EXPECT_EQ(code, 128 + SIGXFSZ);
    EXPECT_EQ(ReadText(target), "Autoload=Yes\n");
}

}  // namespace
