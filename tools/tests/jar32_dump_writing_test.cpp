// How the technical listing reaches its dump: whole or not at all from a damaged
// archive or a write cut short, through a link that stands at its name, in full
// when it is larger than the archiver's buffer, and a failed write reported.
#include <filesystem>
#include <fstream>
#include <map>

#include "tools/tests/archiver_fixture.h"

namespace {

// Data after the end is found only once every header has been read; an earlier
// dump stays as it was, and where there was none, none is left.
TEST_F(ArchiverTest, ADamagedArchiveLeavesTheDumpsNameAsItWas) {
    WriteFile("a.txt", "alpha");
    WriteFile("b.txt", "bravo");
    ASSERT_EQ(Jar({"a", "data.J", "a.txt", "b.txt"}).code, 0);
    std::ofstream(Path("data.J"), std::ios::app) << "more";
    const std::string earlierDump = "ARCHIVE=earlier.J\n";
    WriteFile("Earlier.DMP", earlierDump);

    const ToolRun overEarlier = Jar({"lt", "data.J", "Earlier.DMP"});
    const ToolRun atFreeName = Jar({"lt", "data.J", "Quib.DMP"});

    EXPECT_EQ(overEarlier.code, 2) << overEarlier.output;
    EXPECT_EQ(ReadFile("Earlier.DMP"), earlierDump);
    EXPECT_EQ(atFreeName.code, 2) << atFreeName.output;
    EXPECT_FALSE(Exists("Quib.DMP"));
}

// A link at the dump's name stays a link, and the file it leads to holds the dump;
// a file there is replaced whole, so another name of it keeps the earlier dump.
struct StandingName {
    const char* name;
    void (*make)(const std::filesystem::path& dump, const std::filesystem::path& file);
    const char* holder;  // the name that then holds the dump
};

const StandingName kStandingNames[] = {
    // A hard link: the file keeps both names, and both show the dump.
    {"File",
     [](const std::filesystem::path& dump, const std::filesystem::path& file) {
         std::filesystem::create_hard_link(file, dump);
     },
     "other.txt"},
    {"Link",
     [](const std::filesystem::path& dump, const std::filesystem::path& file) {
         std::filesystem::create_symlink(file.filename(), dump);
     },
     "other.txt"},
    {"LinkToNoFile",
     [](const std::filesystem::path& dump, const std::filesystem::path& file) {
         std::filesystem::remove(file);
         std::filesystem::create_symlink(file.filename(), dump);
     },
     "other.txt"},
};

void PrintTo(const StandingName& c, std::ostream* out) {
    *out << c.name;
}

class DumpOverStandingName : public ArchiverTest, public ::testing::WithParamInterface<StandingName> {};

TEST_P(DumpOverStandingName, WritesTheDumpWhereTheNameLeads) {
    WriteFile("a.txt", "alpha");
    ASSERT_EQ(Jar({"a", "data.J", "a.txt"}).code, 0);
    ASSERT_EQ(Jar({"lt", "data.J", "Fresh.DMP"}).code, 0);
    WriteFile("other.txt", "an earlier dump");
    GetParam().make(Path("Quib.DMP"), Path("other.txt"));
    const bool wasLink = std::filesystem::is_symlink(Path("Quib.DMP"));

    const ToolRun run = Jar({"lt", "data.J", "Quib.DMP"});

    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_EQ(std::filesystem::is_symlink(Path("Quib.DMP")), wasLink);
    EXPECT_EQ(ReadFile(GetParam().holder), ReadFile("Fresh.DMP"));
    EXPECT_EQ(ReadFile("Quib.DMP"), ReadFile("Fresh.DMP"));
}

INSTANTIATE_TEST_SUITE_P(Names, DumpOverStandingName, ::testing::ValuesIn(kStandingNames),
                         [](const ::testing::TestParamInfo<StandingName>& info) { return std::string(info.param.name); });

// A dump that the file size limit cuts short never takes the dump's name.
TEST_F(ArchiverTest, ADumpCutShortLeavesNoDump) {
    for (int i = 0; i < 100; ++i) WriteFile("file" + std::to_string(i) + ".txt", "data");
    ASSERT_EQ(Jar({"a", "data.J", "*.txt"}).code, 0);

    LimitFileSize(4096);
    const ToolRun run = Jar({"lt", "data.J", "Quib.DMP"});

    EXPECT_EQ(run.code, 5) << run.output;
    EXPECT_NE(run.output.find("Cannot write Quib.DMP"), std::string::npos) << run.output;
    EXPECT_FALSE(Exists("Quib.DMP"));
}

struct UnwritableDumpCase {
    const char* name;
    const char* dump;
};

const UnwritableDumpCase kUnwritableDumps[] = {
    {"InAMissingFolder", "missing/Quib.DMP"},
    {"OnAFullDevice", "/dev/full"},
};

void PrintTo(const UnwritableDumpCase& c, std::ostream* out) {
    *out << c.name;
}

class UnwritableDump : public ArchiverTest, public ::testing::WithParamInterface<UnwritableDumpCase> {};

TEST_P(UnwritableDump, EndsWithTheWriteErrorNamingTheDump) {
    WriteFile("a.txt", "alpha");
    ASSERT_EQ(Jar({"a", "data.J", "a.txt"}).code, 0);

    const ToolRun run = Jar({"lt", "data.J", GetParam().dump});

    EXPECT_EQ(run.code, 5);
    EXPECT_NE(run.output.find(std::string("Cannot write ") + GetParam().dump), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Dumps, UnwritableDump, ::testing::ValuesIn(kUnwritableDumps),
                         [](const ::testing::TestParamInfo<UnwritableDumpCase>& info) {
                             return std::string(info.param.name);
                         });

// Names of some three thousand characters make a dump of several buffers' worth
// from a few hundred files.
TEST_F(ArchiverTest, ADumpLargerThanItsBufferListsEveryFile) {
    std::filesystem::path folder;
    for (int level = 0; level < 15; ++level) {
        folder /= std::string(199, static_cast<char>('a' + level));
    }
    std::filesystem::create_directories(Path(folder.string()));
    std::map<std::string, std::string> expected;  // name, SIZE
    for (int i = 0; i < 400; ++i) {
        const std::string name = (folder / ("file" + std::to_string(i) + ".txt")).string();
        const std::string content = std::to_string(i);
        WriteFile(name, content);
        expected[name] = std::to_string(content.size());
    }
    ASSERT_EQ(Jar({"a", "data.J", "*", "-r"}).code, 0);

    const std::vector<DumpSection> dump = Dump("data.J");

    ASSERT_GT(std::filesystem::file_size(Path("Quib.DMP")), 1024u * 1024u);
    std::map<std::string, std::string> listed;
    for (const DumpSection& file : Sections(dump, "FILE")) {
        EXPECT_EQ(file.properties.size(), 6u) << file.value;
        listed[file.value] = file.Get("SIZE");
    }
    EXPECT_EQ(listed, expected);
}

}  // namespace
