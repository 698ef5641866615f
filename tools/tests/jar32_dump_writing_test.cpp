// How the technical listing reaches its dump: whole or not at all from a damaged
// archive, in full when it is larger than the archiver's buffer, and a failed
// write reported.
#include <filesystem>
#include <fstream>
#include <map>

#include "tools/tests/archiver_fixture.h"

namespace {

// Data after the end is found only once every header has been read.
TEST_F(ArchiverTest, ADamagedArchiveLeavesAnEarlierDumpAsItWas) {
    WriteFile("a.txt", "alpha");
    WriteFile("b.txt", "bravo");
    ASSERT_EQ(Jar({"a", "data.J", "a.txt", "b.txt"}).code, 0);
    std::ofstream(Path("data.J"), std::ios::app) << "more";
    const std::string earlierDump = "ARCHIVE=earlier.J\n";
    WriteFile("Quib.DMP", earlierDump);

    const ToolRun run = Jar({"lt", "data.J", "Quib.DMP"});

    EXPECT_EQ(run.code, 2) << run.output;
    EXPECT_EQ(ReadFile("Quib.DMP"), earlierDump);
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
