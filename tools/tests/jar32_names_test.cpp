// Names as the archiver takes them: a name given exactly as it is stored picks that
// file alone, and a name that a list file or the technical listing cannot hold on
// one line is never stored.
#include <algorithm>
#include <filesystem>

#include "tools/tests/archiver_fixture.h"

namespace {

// The names are sorted so that comparing them with an expected list does not depend on the order
// the directory is read in.
std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Only the FILE sections' values are kept, in dump order; the ARCHIVE and CHAPTER sections are
// skipped.
std::vector<std::string> StoredNames(const std::vector<DumpSection>& dump) {
    std::vector<std::string> names;
    for (const DumpSection& file : dump) {
        if (file.name == "FILE") {
            names.push_back(file.value);
        }
    }
    return names;
}

struct LineBreakCase {
    const char* name;
    const char* command;
    // The words after the archive name are either the planted names given exactly, or masks that
    // reach them by matching.
    std::vector<std::string> selection;
};

void PrintTo(const LineBreakCase& c, std::ostream* out) {
    *out << c.name;
}

// In the mask cases the planted names are reached by matching: "y\rz.txt" matches "*.txt" and the
// other name matches "x*", while ok.txt is still selected.
const LineBreakCase kLineBreakCases[] = {
    {"AddByName", "a", {"x\nFILE=FAKE.TXT", "y\rz.txt", "ok.txt"}},
    {"AddByMask", "a", {"*"}},
    {"AddChapterByName", "ac", {"x\nFILE=FAKE.TXT", "y\rz.txt", "ok.txt"}},
    {"MoveByName", "m", {"x\nFILE=FAKE.TXT", "y\rz.txt", "ok.txt"}},
    {"UpdateByMask", "u", {"*.txt", "x*"}},
};

class NameWithALineBreak : public ArchiverTest, public ::testing::WithParamInterface<LineBreakCase> {};

// The name would come back from the listing as a file the archive does not hold,
// and from a list file as two names.
TEST_P(NameWithALineBreak, IsSkippedWithItsMessageAndTheWarning) {
    const LineBreakCase& c = GetParam();
    WriteFile("x\nFILE=FAKE.TXT", "planted");
    WriteFile("y\rz.txt", "planted");
    WriteFile("ok.txt", "fine");
    std::vector<std::string> args{c.command, "t.j"};
    args.insert(args.end(), c.selection.begin(), c.selection.end());

    const ToolRun run = Jar(args);

    EXPECT_EQ(run.code, 1) << run.output;
    // The message spells the break as the two characters backslash and n, not as a real line
    // break.
    EXPECT_NE(run.output.find("Skipping x\\nFILE=FAKE.TXT: a name with a line break cannot be listed."),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("Skipping y\\rz.txt: a name with a line break cannot be listed."), std::string::npos)
        << run.output;
    // Only ok.txt is stored; the planted files stay on disk unchanged in every case, the move case
    // included.
    EXPECT_EQ(StoredNames(Dump("t.j")), (std::vector<std::string>{"ok.txt"}));
    EXPECT_EQ(ReadFile("x\nFILE=FAKE.TXT"), "planted");
    EXPECT_EQ(ReadFile("y\rz.txt"), "planted");
}

INSTANTIATE_TEST_SUITE_P(Commands, NameWithALineBreak, ::testing::ValuesIn(kLineBreakCases),
                         [](const ::testing::TestParamInfo<LineBreakCase>& info) {
                             return std::string(info.param.name);
                         });

// When every given name is skipped, the selection is empty and ends like an empty list file: "No
// files found." and no archive.
TEST_F(ArchiverTest, ASelectionOfOnlyNamesWithALineBreakFindsNoFiles) {
    WriteFile("x\nFILE=FAKE.TXT", "planted");

    const ToolRun run = Jar({"a", "t.j", "x\nFILE=FAKE.TXT"});

    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.output.find("No files found."), std::string::npos) << run.output;
    EXPECT_FALSE(Exists("t.j"));
}

struct ExactNameCase {
    const char* name;
    // The test places the archive name between words[0], the command, and the remaining names.
    std::vector<std::string> words;  // the command and its names, after the archive
    std::vector<std::string> extracted;
};

void PrintTo(const ExactNameCase& c, std::ostream* out) {
    *out << c.name;
}

// The archive holds A.TXT, a.txt, a?.txt and ab.txt.
const ExactNameCase kExactNameCases[] = {
    {"LowerCaseAlone", {"e", "a.txt"}, {"a.txt"}},
    {"UpperCaseAlone", {"e", "A.TXT"}, {"A.TXT"}},
    {"WildcardNameAlone", {"e", "a?.txt"}, {"a?.txt"}},
    {"WithItsPath", {"x", "a?.txt"}, {"a?.txt"}},
    {"FromAListFile", {"e", "!names.lst"}, {"a?.txt"}},
    {"OtherSpellingStillCaseBlind", {"e", "A.txt"}, {"A.TXT", "a.txt"}},
    {"OtherSpellingStillAPattern", {"e", "A?.TXT"}, {"a?.txt", "ab.txt"}},
};

class ExactName : public ArchiverTest, public ::testing::WithParamInterface<ExactNameCase> {};

TEST_P(ExactName, SelectsTheStoredNameItEqualsAlone) {
    const ExactNameCase& c = GetParam();
    WriteFile("A.TXT", "upper");
    WriteFile("a.txt", "hello");
    WriteFile("a?.txt", "question");
    WriteFile("ab.txt", "archived");
    ASSERT_EQ(Jar({"a", "t.j", "A.TXT", "a.txt", "a?.txt", "ab.txt"}).code, 0);
    // The list holds the single line "a?.txt" ending in CRLF, so the FromAListFile case shows that
    // names read from a list match exactly too.
    WriteFile("names.lst", "a?.txt\r\n");
    std::vector<std::string> args{c.words[0], "t.j"};
    args.insert(args.end(), c.words.begin() + 1, c.words.end());
    args.push_back("-oout");

    const ToolRun run = Jar(args);

    EXPECT_EQ(run.code, 0) << run.output;
    // "a.txt" picks a.txt alone, though case-blind matching would also take A.TXT; "A.txt" equals
    // no stored name, so it matches case-blind and yields both; "A?.TXT" equals none either and
    // acts as a pattern, giving a?.txt and ab.txt.
    EXPECT_EQ(NamesIn(Path("out")), c.extracted);
}

INSTANTIATE_TEST_SUITE_P(Names, ExactName, ::testing::ValuesIn(kExactNameCases),
                         [](const ::testing::TestParamInfo<ExactNameCase>& info) {
                             return std::string(info.param.name);
                         });

// As a pattern "a?.txt" would also match ab.txt, and with -y in the current folder that would
// overwrite the user's changed ab.txt.
TEST_F(ArchiverTest, AnExactNameNeverOverwritesTheFileItWouldMatchAsAPattern) {
    WriteFile("a?.txt", "question");
    WriteFile("ab.txt", "archived");
    ASSERT_EQ(Jar({"a", "t.j", "a?.txt", "ab.txt"}).code, 0);
    WriteFile("ab.txt", "the user's own");

    const ToolRun run = Jar({"e", "t.j", "a?.txt", "-y"});

    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_EQ(ReadFile("ab.txt"), "the user's own");
    EXPECT_EQ(ReadFile("a?.txt"), "question");
}

TEST_F(ArchiverTest, AnExactNameDeletesAndTestsThatFileAlone) {
    WriteFile("A.TXT", "upper");
    WriteFile("a.txt", "hello");
    ASSERT_EQ(Jar({"a", "t.j", "A.TXT", "a.txt"}).code, 0);

    // The test run prints a "Testing" line for each file it tests, so an exact a.txt must produce
    // no line for A.TXT.
    const ToolRun test = Jar({"t", "t.j", "a.txt"});
    ASSERT_EQ(Jar({"d", "t.j", "a.txt"}).code, 0);

    EXPECT_EQ(test.output.find("Testing A.TXT"), std::string::npos) << test.output;
    EXPECT_NE(test.output.find("Testing a.txt"), std::string::npos) << test.output;
    // The search is case-sensitive, so the remaining A.TXT does not count as a hit for "a.txt".
    EXPECT_EQ(Jar({"ls", "t.j"}).output.find("a.txt"), std::string::npos);
    EXPECT_EQ(StoredNames(Dump("t.j")), (std::vector<std::string>{"A.TXT"}));
}

}  // namespace
