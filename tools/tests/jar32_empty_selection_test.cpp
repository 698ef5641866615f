// A list file is a selection of its own: an empty one selects nothing, so a command
// given one changes nothing, neither the archive nor the files on disk, and ends
// with the warning code.
#include "tools/tests/archiver_fixture.h"

namespace {

// Each case pairs a command word with the exact text written to QUIB.LST; the name serves only as
// the test's label.
struct EmptyListCase {
    const char* name;
    const char* command;
    const char* listText;
};

// The two "a" cases differ only in the list text, so a list holding nothing but a CRLF line break
// counts as empty just as a zero-byte list does.
const EmptyListCase kEmptyListCases[] = {
    {"Add", "a", ""},
    {"AddWithOnlyABlankLine", "a", "\r\n"},
    {"AddChapter", "ac", ""},
    {"Move", "m", ""},
    {"Update", "u", ""},
    {"Freshen", "f", ""},
    {"Delete", "d", ""},
    {"ExtractIntoOneFolder", "e", ""},
    {"ExtractWithPaths", "x", ""},
};

// Lets googletest print a parameter by its case name rather than as raw struct bytes.
void PrintTo(const EmptyListCase& c, std::ostream* out) {
    *out << c.name;
}

class EmptyListFile : public ArchiverTest, public ::testing::WithParamInterface<EmptyListCase> {};

TEST_P(EmptyListFile, SelectsNothingAndChangesNothing) {
    const EmptyListCase& c = GetParam();
    WriteFile("a.txt", "alpha");
    WriteFile("b.txt", "bravo");
    // Only a.txt is archived and b.txt stays outside, so a command that wrongly widened its
    // selection would show up in the archive or on disk.
    ASSERT_EQ(Jar({"a", "data.J", "a.txt"}).code, 0);
    // Changing a.txt after archiving gives update and freshen a newer file to take, and gives
    // extraction a file it could overwrite.
    WriteFile("a.txt", "alpha, changed");
    WriteFile("QUIB.LST", c.listText);
    const std::string archive = ReadFile("data.J");

    std::vector<std::string> args = {c.command, "data.J", "!QUIB.LST"};
    // Only the extracting commands get -oout, so the later check that "out" is absent shows
    // nothing was extracted.
    if (std::string_view(c.command) == "e" || std::string_view(c.command) == "x") {
        args.push_back("-oout");
    }
    const ToolRun run = Jar(args);

    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.output.find("No files found."), std::string::npos) << run.output;
    EXPECT_EQ(ReadFile("data.J"), archive);
    EXPECT_EQ(ReadFile("a.txt"), "alpha, changed");
    EXPECT_EQ(ReadFile("b.txt"), "bravo");
    EXPECT_FALSE(Exists("out"));
}

INSTANTIATE_TEST_SUITE_P(Commands, EmptyListFile, ::testing::ValuesIn(kEmptyListCases),
                         [](const ::testing::TestParamInfo<EmptyListCase>& info) {
                             return std::string(info.param.name);
                         });

// With no archive beforehand, an empty selection for "a" leaves no archive file created at all.
TEST_F(ArchiverTest, AddingAnEmptyListFileMakesNoArchive) {
    WriteFile("a.txt", "alpha");
    WriteFile("QUIB.LST", "");

    const ToolRun run = Jar({"a", "data.J", "!QUIB.LST"});

    EXPECT_EQ(run.code, 1);
    EXPECT_FALSE(Exists("data.J"));
}

// Leaving out the names altogether is the opposite case: "a" with no names archives both files in
// the folder.
TEST_F(ArchiverTest, NoNamesAtAllStillSelectEveryFile) {
    WriteFile("a.txt", "alpha");
    WriteFile("b.txt", "bravo");

    ASSERT_EQ(Jar({"a", "data.J"}).code, 0);

    const std::vector<DumpSection> dump = Dump("data.J");
    EXPECT_EQ(Files(dump, "a.txt").size(), 1u);
    EXPECT_EQ(Files(dump, "b.txt").size(), 1u);
}

}  // namespace
