// The converter adapter running the real converter, with the command line the
// converter front-end starts it with.
#include <csignal>

#include "platform/process.h"
#include "platform/tests/special_files.h"
#include "tools/tests/tool_folder.h"

namespace {

// Blocks as the front-end writes them: format name; add program and switches;
// extract program and switches; support flags. Lines end in CR LF here, as files
// written on Windows do.
constexpr const char* kConfiguration =
    "ARJ\r\n"
    " arj a -r -y \"%s\"\r\n"
    " arj x -y \"%s\"\r\n"
    " AD\r\n"
    "ZIP\r\n"
    " zip -r \"%s\" . -i *\r\n"
    " unzip \"%s\"\r\n"
    " AD\r\n";

class ConverterTest : public ToolFolder {
protected:
    void SetUp() override {
        ToolFolder::SetUp();
        std::filesystem::copy_file(ToolPath("ReArj.EXE"), Path("ReArj.EXE"));
        WriteFile("ReArj.CFG", kConfiguration);
        WriteFile("a.txt", "alpha");
        WriteFile("b.txt", "bravo");
        ASSERT_EQ(RunProgram({"arj", "a", "small.ARJ", "a.txt", "b.txt"}).code, 0);
        std::filesystem::remove(Path("a.txt"));
        std::filesystem::remove(Path("b.txt"));
    }
    // The front-end starts the adapter with the switch text and the quoted archive
    // as two arguments; the start joins and splits them again.
    ToolRun Convert(const std::string& switches, const std::string& archive) const {
        std::vector<std::string> argv =
            platform::SplitCommandLine(platform::JoinArguments({Path("ReArj.EXE").string(), switches,
                                                                platform::QuotedWord(archive)}));
        argv[0] = Path("ReArj.EXE").string();
        return RunProgram(argv);
    }
};

TEST_F(ConverterTest, ConvertsAnArchiveToZipWithTheBareSwitchesOfTheFrontEnd) {
    const ToolRun run = Convert(" /tZIP /x /w /l", "small.ARJ");

    ASSERT_EQ(run.code, 0) << run.output;
    const ToolRun listing = RunProgram({"unzip", "-l", "small.ZIP"});
    EXPECT_NE(listing.output.find("a.txt"), std::string::npos);
    EXPECT_NE(listing.output.find("b.txt"), std::string::npos);
    EXPECT_TRUE(Exists("ReArj.LOG"));
}

// The converter refuses a work folder that holds files: so a given folder, and no
// fresh one, is what it gets.
TEST_F(ConverterTest, AGivenWorkFolderIsPassedOn) {
    std::filesystem::create_directory(Path("work"));
    WriteFile("busy/left.txt", "left over");

    EXPECT_EQ(Convert(" /tZIP /w" + Path("busy").string(), "small.ARJ").code, 1);
    EXPECT_EQ(Convert(" /tZIP /w" + Path("work").string(), "small.ARJ").code, 0);
    EXPECT_TRUE(Exists("small.ZIP"));
}

// A file dialog gives absolute names: the archive's leading "/" is not a switch.
TEST_F(ConverterTest, AnArchiveNamedByItsAbsolutePathConverts) {
    const ToolRun run = Convert(" /tZIP", Path("small.ARJ").string());

    ASSERT_EQ(run.code, 0) << run.output;
    EXPECT_TRUE(Exists("small.ZIP"));
}

TEST_F(ConverterTest, AMissingArchiveGivesFileNotFound) {
    EXPECT_EQ(Convert(" /tZIP", "missing.ARJ").code, 1);
}

TEST_F(ConverterTest, AFormatMissingFromTheConfigurationIsNotConfigured) {
    WriteFile("ReArj.CFG", "ZIP\n zip -r \"%s\" . -i *\n unzip \"%s\"\n AD\n");

    EXPECT_EQ(Convert(" /tZIP", "small.ARJ").code, 2);
}

// The configuration the converter is given would be cut short: it is not started.
TEST_F(ConverterTest, AConfigurationBeyondTheFileSizeLimitIsNoStart) {
    WriteFile("ReArj.CFG", kConfiguration + std::string(20000, '\n'));
    LimitFileSize(10000);

    const ToolRun run = Convert(" /tZIP", "small.ARJ");

    EXPECT_EQ(run.code, 1) << run.output;
    EXPECT_FALSE(Exists("small.ZIP"));
}

// The adapter ignores the file size signal only for its own writes: the converter
// and the archivers it runs start with the default action.
TEST_F(ConverterTest, TheConverterAndItsArchiversGetTheDefaultFileSizeSignal) {
    WriteScript("unpack", "grep SigIgn /proc/$$/status > " + Path("ignored").string() + "\nexit 1");
    WriteFile("ReArj.CFG", "ARJ\n arj a -r -y \"%s\"\n " + Path("unpack").string() + " \"%s\"\n AD\n" +
                               "ZIP\n zip -r \"%s\" . -i *\n unzip \"%s\"\n AD\n");

    Convert(" /tZIP", "small.ARJ");

    const std::string line = ReadFile("ignored");
    ASSERT_TRUE(line.starts_with("SigIgn:")) << line;
    const unsigned long long ignored = std::stoull(line.substr(line.find_first_not_of(" \t", 7)), nullptr, 16);
    EXPECT_EQ(ignored & (1ULL << (SIGXFSZ - 1)), 0u) << line;
}

// A FIFO, a socket or a device as ReArj.CFG is no configuration: the run goes as
// without one, and never waits for a FIFO's writer, which would serve the real one.
TEST_F(ConverterTest, AConfigurationThatIsNoRegularFileCountsAsNone) {
    std::filesystem::remove(Path("ReArj.CFG"));
    const ToolRun without = Convert(" /tZIP", "small.ARJ");
    ASSERT_NE(without.code, 0) << without.output;
    for (const special_files::SpecialKind& kind : special_files::kSpecialKinds) {
        std::filesystem::remove(Path("ReArj.CFG"));
        kind.make(Path("ReArj.CFG"));
        const special_files::FifoWriterStandIn writer(Path("ReArj.CFG"), kConfiguration);

        EXPECT_EQ(Convert(" /tZIP", "small.ARJ").code, without.code) << kind.name;
        EXPECT_FALSE(Exists("small.ZIP")) << kind.name;
    }
}

}  // namespace
