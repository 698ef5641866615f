// One archive shared: runs at the same time that each build on the one before, the
// new files of its writer never archived, and the archive kept as it was on file
// systems and for links the rename would change.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tools/tests/archiver_fixture.h"

namespace {

class SharedArchive : public ArchiverTest {
protected:
    // Runs of JAR32.EXE started together, one per file, each with the command.
    ToolRun AllAtOnce(const std::string& command, int files) {
        std::string script;
        for (int i = 0; i < files; ++i) {
            const std::string name = "file" + std::to_string(i) + ".txt";
            WriteFile(name, "content " + name);
            script += "'" + ToolPath("JAR32.EXE") + "' " + command + " arc.j " + name + " >/dev/null & ";
        }
        return RunProgram({"sh", "-c", script + "wait"});
    }
    std::size_t StoredFiles() const { return Sections(Dump("arc.j"), "FILE").size(); }
};

TEST_F(SharedArchive, AddsAtTheSameTimeEachKeepTheirFile) {
    ASSERT_EQ(AllAtOnce("a", 8).code, 0);
    EXPECT_EQ(StoredFiles(), 8u);
}

// A source goes only once the archive that holds it has taken the name.
TEST_F(SharedArchive, MovesAtTheSameTimeLoseNoFile) {
    WriteFile("first.txt", "first");
    ASSERT_EQ(Jar({"a", "arc.j", "first.txt"}).code, 0);
    ASSERT_EQ(AllAtOnce("m", 6).code, 0);
    EXPECT_EQ(StoredFiles(), 7u);
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(Exists("file" + std::to_string(i) + ".txt")) << i;
}

// A run cut short leaves its new file beside the archive; it is never archived, a
// hidden file of the person's own is.
// A reader waits while a writer holds the archive, as one writing it in place does:
// the writer marks its end before it lets go, and the listing comes only after it.
TEST_F(SharedArchive, AListingWaitsForTheWriterThatHoldsTheArchive) {
    WriteFile("a.txt", "a");
    ASSERT_EQ(Jar({"a", "arc.j", "a.txt"}).code, 0);
    int held[2];
    ASSERT_EQ(pipe(held), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        const int fd = open(Path("arc.j").c_str(), O_RDONLY);
        if (fd < 0 || flock(fd, LOCK_EX) != 0 || write(held[1], "x", 1) != 1) _exit(1);
        usleep(300 * 1000);
        const int marker = open(Path("written").c_str(), O_WRONLY | O_CREAT, 0644);
        _exit(marker < 0 ? 1 : 0);
    }
    char byte = 0;
    ASSERT_EQ(read(held[0], &byte, 1), 1);
    close(held[0]);
    close(held[1]);
    const ToolRun listing = Jar({"l", "arc.j"});
    EXPECT_TRUE(Exists("written")) << "the listing ran while the writer held the archive";
    int status = 0;
    ASSERT_EQ(waitpid(writer, &status, 0), writer);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(listing.code, 0) << listing.output;
}

TEST_F(SharedArchive, TheWritersOwnNewFileBesideItIsNeverArchived) {
    WriteFile(".arc.j.k3x008ph", "left by a run cut short");
    WriteFile(".hidden", "mine");
    ASSERT_EQ(Jar({"a", "arc.j", "*"}).code, 0);
    const std::vector<DumpSection> dump = Dump("arc.j");
    EXPECT_TRUE(Files(dump, ".arc.j.k3x008ph").empty());
    EXPECT_EQ(Files(dump, ".hidden").size(), 1u);
}

TEST_F(SharedArchive, AFailedWriteSaysWhy) {
    WriteFile("a.txt", "a");
    const ToolRun run = Jar({"a", "missing/new.j", "a.txt"});
    EXPECT_EQ(run.code, 5);
    EXPECT_NE(run.output.find("Cannot write archive missing/new.j: No such file or directory"), std::string::npos)
        << run.output;
}

// Every name of the archive sees the change.
TEST_F(SharedArchive, AnArchiveWithHardLinksIsChangedUnderEveryName) {
    WriteFile("a.txt", "a");
    WriteFile("b.txt", "b");
    ASSERT_EQ(Jar({"a", "hl.j", "a.txt"}).code, 0);
    ASSERT_EQ(link(Path("hl.j").c_str(), Path("hl2.j").c_str()), 0);
    ASSERT_EQ(Jar({"a", "hl.j", "b.txt"}).code, 0);
    EXPECT_EQ(Files(Dump("hl2.j"), "b.txt").size(), 1u);
}

TEST_F(SharedArchive, AFifoNamedExactlyIsReportedAsSkippedAsByAMask) {
    WriteFile("a.txt", "a");
    ASSERT_EQ(Jar({"a", "a.j", "a.txt"}).code, 0);
    ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0644), 0);
    for (const char* selection : {"fifo", "*"}) {
        const ToolRun run = Jar({"sl", "a.j", selection});
        EXPECT_EQ(run.code, 1) << selection;
        EXPECT_NE(run.output.find("Skipping fifo: it is no regular file."), std::string::npos) << run.output;
    }
}

// A file system in user space refuses the rename's no-replace flag, as NFS and
// CIFS mounts do.
TEST_F(SharedArchive, EveryCommandWritesOnAUserSpaceFileSystem) {
    std::filesystem::create_directory(Path("source"));
    std::filesystem::create_directory(Path("mnt"));
    const ToolRun mount = RunProgram({"bindfs", Path("source").string(), Path("mnt").string()});
    if (mount.code != 0) GTEST_SKIP() << "no bindfs mount can be made here: " << mount.output;
    WriteFile("mnt/a.txt", "a");
    const std::vector<std::vector<std::string>> runs = {
        {"a", "mnt/new.j", "mnt/a.txt"}, {"lt", "mnt/new.j", "mnt/dump"}, {"e", "mnt/new.j", "-omnt/out"}};
    std::filesystem::create_directory(Path("mnt/out"));
    for (const std::vector<std::string>& args : runs) {
        const ToolRun run = Jar(args);
        EXPECT_EQ(run.code, 0) << args[0] << ": " << run.output;
    }
    EXPECT_TRUE(Exists("mnt/dump"));
    EXPECT_EQ(ReadFile("mnt/out/a.txt"), "a");
    umount2(Path("mnt").c_str(), MNT_DETACH);
}

}  // namespace
