/*
 * Tests the regular-file readers: a FIFO, a socket, a device link, a folder or a missing path
 * opens as -1 and reads as nullopt, while a regular file reads whole, also through a symlink.
 */
#include "platform/files.h"
#include "platform/regular_file.h"
#include "special_files.h"
#include "temp_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using special_files::FifoWriterStandIn;
using special_files::SpecialKind;

class SpecialFileReads : public testing::TestWithParam<SpecialKind> {
protected:
    SpecialFileReads() { GetParam().make(path); }

    TempFolder folder;
    const std::string path = folder / "Quib.CFG";
    // Gives a reader that would block opening the FIFO a writer, so a blocking open shows up as
    // text read rather than a hung test.
    FifoWriterStandIn writer{path, "Autoload=Yes\n"};
};

TEST_P(SpecialFileReads, AreFilesThatCannotBeOpened) {
    EXPECT_EQ(platform::OpenRegularFile(path), -1);
    EXPECT_EQ(platform::ReadRegularFile(path), std::nullopt);
}

TEST_P(SpecialFileReads, AreNoFileAnotherProgramCouldHoldFinished) {
    EXPECT_FALSE(platform::CanOpenDenyingWrites(path));
}

// Runs both tests once per kind in kSpecialKinds, each instance named by the kind's name field.
INSTANTIATE_TEST_SUITE_P(Kinds, SpecialFileReads, testing::ValuesIn(special_files::kSpecialKinds),
                         [](const testing::TestParamInfo<SpecialKind>& info) { return info.param.name; });

TEST(RegularFileReads, AFolderOrNothingAtThePathCannotBeOpened) {
    TempFolder folder;
    EXPECT_EQ(platform::OpenRegularFile(folder.path()), -1);
    EXPECT_EQ(platform::ReadRegularFile(folder.path()), std::nullopt);
    EXPECT_EQ(platform::ReadRegularFile(folder / "absent"), std::nullopt);
}

// Longer than one read takes, so that every read is joined.
TEST(RegularFileReads, AFileReadsWholeAndAnEmptyOneAsEmpty) {
    TempFolder folder;
    std::string text;
    for (int i = 0; text.size() < 200000; ++i) text += "line " + std::to_string(i) + "\n";
    EXPECT_EQ(platform::ReadRegularFile(folder.file("long.txt", text)), text);
    EXPECT_EQ(platform::ReadRegularFile(folder.file("empty.txt", "")), "");
}

TEST(RegularFileReads, TheOpenedFileReadsAsAPlainDescriptorAndThroughALink) {
    TempFolder folder;
    const std::string file = folder.file("Quib.QCF", "text");
    ASSERT_EQ(symlink(file.c_str(), (folder / "link").c_str()), 0);
    const int fd = platform::OpenRegularFile(folder / "link");
    ASSERT_GE(fd, 0);
    // The returned descriptor must have O_NONBLOCK cleared and FD_CLOEXEC set.
    EXPECT_EQ(fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
    EXPECT_NE(fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
    char buffer[8] = {};
    // The link reaches the target's four bytes; the zeroed eight-byte buffer keeps them a
    // terminated string for EXPECT_STREQ.
    EXPECT_EQ(read(fd, buffer, sizeof buffer), 4);
    EXPECT_STREQ(buffer, "text");
    close(fd);
}

}  // namespace
