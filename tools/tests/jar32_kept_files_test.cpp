// What the archiver's writes keep of what was there: an archive's mode and the link
// it is named through, names up to the file system's limit, an older dump when the
// new one cannot be written, and whatever stands at a name that is no regular file.
#include <sys/stat.h>

#include <filesystem>

#include "platform/tests/special_files.h"
#include "tools/tests/archiver_fixture.h"

namespace {

namespace fs = std::filesystem;

TEST_F(ArchiverTest, AnUpdatedArchiveKeepsItsMode) {
    WriteFile("s.txt", "s");
    WriteFile("t.txt", "t");
    ASSERT_EQ(Jar({"a", "priv.j", "s.txt"}).code, 0);
    fs::permissions(Path("priv.j"), fs::perms(0600));

    ASSERT_EQ(Jar({"a", "priv.j", "t.txt"}).code, 0);

    EXPECT_EQ(special_files::ModeOf(Path("priv.j")), 0600u);
}

TEST_F(ArchiverTest, AnArchiveNamedThroughALinkIsRewrittenWhereTheLinkLeads) {
    WriteFile("s.txt", "s");
    WriteFile("t.txt", "t");
    fs::create_directories(Path("real"));
    ASSERT_EQ(Jar({"a", "real/target.j", "s.txt"}).code, 0);
    fs::create_symlink("real/target.j", Path("link.j"));

    ASSERT_EQ(Jar({"a", "link.j", "t.txt"}).code, 0);

    EXPECT_EQ(fs::read_symlink(Path("link.j")), "real/target.j");
    const ToolRun listing = Jar({"ls", "real/target.j"});
    EXPECT_NE(listing.output.find("t.txt"), std::string::npos) << listing.output;
}

// Names of every length up to the file system's limit of 255 bytes: the archive,
// and a file extracted new and over itself.
class NameNearTheLimit : public ArchiverTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(NameNearTheLimit, IsArchivedAndExtracted) {
    const std::string archive = std::string(GetParam() - 2, 'b') + ".J";
    const std::string file = std::string(GetParam(), 'f');
    WriteFile(file, "data");

    ASSERT_EQ(Jar({"a", archive, file}).code, 0);
    const ToolRun fresh = Jar({"e", archive, "-oout"});
    const ToolRun again = Jar({"e", archive, "-oout", "-y"});

    EXPECT_EQ(fresh.code, 0) << fresh.output;
    EXPECT_EQ(again.code, 0) << again.output;
    EXPECT_EQ(ReadFile("out/" + file), "data");
    EXPECT_EQ(std::distance(fs::directory_iterator(Path("out")), fs::directory_iterator()), 1);
}

INSTANTIATE_TEST_SUITE_P(Lengths, NameNearTheLimit, ::testing::Values(243, 244, 250, 255));

TEST_F(ArchiverTest, ADumpCutShortLeavesTheOlderDumpWhole) {
    for (int i = 0; i < 100; ++i) WriteFile("file" + std::to_string(i) + ".txt", "data");
    ASSERT_EQ(Jar({"a", "data.J", "*.txt"}).code, 0);
    const std::string older = "ARCHIVE=older.J\n";
    WriteFile("Quib.DMP", older);

    LimitFileSize(4096);
    const ToolRun run = Jar({"lt", "data.J", "Quib.DMP"});

    EXPECT_EQ(run.code, 5) << run.output;
    EXPECT_EQ(ReadFile("Quib.DMP"), older);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder()), fs::directory_iterator()), 102);
}

// What stands at a name and is no regular file is reported and left alone, and no
// command waits at it; a FIFO's reader would have received whatever was written.
struct NoFileCase {
    const char* name;
    const char* standing;              // the FIFO's name
    std::vector<std::string> command;  // run after "a x.j small.txt"
    int code;
    const char* message;
};

const NoFileCase kNoFileCases[] = {
    {"DumpName", "Quib.DMP", {"lt", "x.j", "Quib.DMP"}, 5, "Cannot write Quib.DMP"},
    {"ExtractionTarget", "small.txt", {"e", "x.j", "-oout"}, 1, "out/small.txt: it is no regular file"},
    {"ExtractionTargetWithAssumeYes", "small.txt", {"e", "x.j", "-oout", "-y"}, 1,
     "out/small.txt: it is no regular file"},
    {"LockScan", "queue", {"sl", "x.j", "*"}, 1, "queue: it is no regular file"},
};

void PrintTo(const NoFileCase& c, std::ostream* out) {
    *out << c.name;
}

class NoRegularFileThere : public ArchiverTest, public ::testing::WithParamInterface<NoFileCase> {};

TEST_P(NoRegularFileThere, IsReportedAndLeftAlone) {
    WriteFile("small.txt", "small");
    ASSERT_EQ(Jar({"a", "x.j", "small.txt"}).code, 0);
    const fs::path fifo = GetParam().command.front() == "e" ? Path("out") / GetParam().standing : Path(GetParam().standing);
    fs::create_directories(fifo.parent_path());
    special_files::MakeFifo(fifo);
    special_files::FifoReaderStandIn reader(fifo);

    const ToolRun run = Jar(GetParam().command);

    EXPECT_EQ(run.code, GetParam().code) << run.output;
    EXPECT_NE(run.output.find(GetParam().message), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Locked"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(reader.Text(), "");
}

INSTANTIATE_TEST_SUITE_P(Names, NoRegularFileThere, ::testing::ValuesIn(kNoFileCases),
                         [](const ::testing::TestParamInfo<NoFileCase>& info) { return std::string(info.param.name); });

TEST_F(ArchiverTest, AFolderAtTheDumpsNameIsADumpThatCannotBeWritten) {
    WriteFile("small.txt", "small");
    ASSERT_EQ(Jar({"a", "x.j", "small.txt"}).code, 0);
    fs::create_directories(Path("Quib.DMP"));

    const ToolRun run = Jar({"lt", "x.j", "Quib.DMP"});

    EXPECT_EQ(run.code, 5) << run.output;
    EXPECT_NE(run.output.find("Cannot write Quib.DMP"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::is_empty(Path("Quib.DMP")));
}

}  // namespace
