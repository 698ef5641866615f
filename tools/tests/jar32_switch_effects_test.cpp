// What each switch that acts does, by outcome: what the archive holds afterwards,
// what is on the disk and the exit code; and the refusal of the switches the
// archiver does not carry out.
#include <sys/stat.h>

#include <optional>

#include "tools/tests/archiver_fixture.h"

namespace {

using DiskExpectation = std::pair<std::string, std::optional<std::string>>;  // nullopt: absent

// Every case below starts from the files SetUp makes. The free functions further down reach into
// the fixture through its public members, so that a case table can name its preparation as a plain
// function pointer.
class SwitchEffectTest : public ArchiverTest {
public:
    // a.txt ("alpha", modified in 2020) and b.txt ("bravo", modified now) on disk
    // and in data.J; the user's own OUT/a.txt; the list file skip.lst naming b.txt.
    void SetUp() override {
        ArchiverTest::SetUp();
        WriteFile("a.txt", "alpha");
        // Dating a.txt to 2020 while b.txt keeps the current time is what splits them for the date
        // switches: -tb20240101 and -tbd30 pick a.txt, while -ta20240101 and -ta pick b.txt.
        SetModified(Path("a.txt"), LocalTime(2020, 6, 1, 12, 0, 0));
        WriteFile("b.txt", "bravo");
        // data.J stores a.txt, then b.txt, each 5 bytes; this is the "a.txt 5", "b.txt 5" baseline
        // the cases compare against.
        ASSERT_EQ(Jar({"a", "data.J", "a.txt", "b.txt"}).code, 0);
        std::filesystem::create_directory(Path("OUT"));
        // OUT/a.txt stands for a file the user edited; cases that extract into OUT check that it
        // still reads "my edits" to show the run left it alone.
        WriteFile("OUT/a.txt", "my edits");
        // The list file uses CRLF line ends, so -x!skip.lst has to read names from such a file.
        WriteFile("skip.lst", "b.txt\r\n");
        // note.txt is the comment file for -z, -hz and -jz, and its text "a note" is what the
        // comment test searches listings for.
        WriteFile("note.txt", "a note");
    }

    // Each stored version as "name size", in the archive's order.
    std::vector<std::string> Stored(const std::string& archive) const {
        std::vector<std::string> stored;
        // Each FILE section of the dump gives one entry, with its value as the name and its SIZE
        // field as the size, so a stored a.txt of 14 bytes reads "a.txt 14".
        for (const DumpSection& file : Sections(Dump(archive), "FILE")) {
            stored.push_back(file.value + " " + file.Get("SIZE"));
        }
        return stored;
    }

    // a.txt newer and longer on disk, b.txt longer but older than its version, c.txt new.
    void ChangeFilesOnDisk() {
        // "alpha, changed" is 14 bytes against the stored 5, and a.txt's time becomes now, newer
        // than its stored 2020 version.
        WriteFile("a.txt", "alpha, changed");
        WriteFile("b.txt", "bravo!!");
        // b.txt becomes 7 bytes but is dated 2019, older than the copy data.J took in SetUp. So
        // -u1 and -f1 pass it over, while -u2 and -f2, which go by difference, take it.
        SetModified(Path("b.txt"), LocalTime(2019, 1, 1, 0, 0, 0));
        // c.txt is in no archive, so only the switches that add new files (-n, -u1, -u2) store it
        // and the -f ones leave it out.
        WriteFile("c.txt", "charlie");
    }

    // Chapter 2 holds a changed a.txt.
    void OpenSecondChapter() {
        WriteFile("a.txt", "alpha, chapter 2");
        // The ac run stores the changed a.txt as chapter 2; the -jb cases then expect "alpha" for
        // chapter 1 and "alpha, chapter 2" for the range 1-2.
        ASSERT_EQ(Jar({"ac", "data.J", "a.txt", "b.txt"}).code, 0);
    }

    using ArchiverTest::Jar;
    using ArchiverTest::Path;
    using ArchiverTest::WriteFile;
};

// One row of kEffectCases: a run with its optional preparation and the outcomes to check. A null
// archive, an empty disk list or a null output each mean that check is skipped for the row.
struct EffectCase {
    const char* what;
    void (*prepare)(SwitchEffectTest& test);  // may be null
    std::vector<std::string> run;
    int code;
    const char* archive;                // whose stored versions are checked; null: none
    std::vector<std::string> stored;    // "name size" in the archive's order
    // Each pair names a file under the test folder and its expected text, or nullopt when the file
    // must not exist.
    std::vector<DiskExpectation> disk;
    const char* output;                 // a text the run writes; null: none
};

// EffectCase holds a plain function pointer, so these wrappers turn the fixture's member helpers
// into free functions of that type.
void ChangeFiles(SwitchEffectTest& test) {
    test.ChangeFilesOnDisk();
}

void SecondChapter(SwitchEffectTest& test) {
    test.OpenSecondChapter();
}

void ReadOnlyB(SwitchEffectTest& test) {
    // Mode 0444 makes b.txt read-only, the attribute that -hbr1 selects and -hbr0 excludes.
    chmod(test.Path("b.txt").c_str(), 0444);
}

void HiddenFile(SwitchEffectTest& test) {
    // The leading dot makes the file hidden, which is what -hbh1 selects.
    test.WriteFile(".hidden.txt", "hidden");
}

void SortedNames(SwitchEffectTest& test) {
    // By name a.b sorts before z.a, but by extension z.a (a) comes before a.b (b), so -ju0 and
    // -ju1 expect opposite orders. The two cases pass the names in the reverse of the expected
    // order, so the stored order cannot simply follow the command line.
    test.WriteFile("z.a", "z");
    test.WriteFile("a.b", "a");
}

// In the -u1 and -f1 rows the replaced a.txt is expected after b.txt, while the -u2 and -f2 rows
// keep a.txt first; the order is part of each expected outcome, not only the set of names.
const EffectCase kEffectCases[] = {
    {"d keeps what -x excludes", nullptr, {"d", "data.J", "*.*", "-xa.txt"}, 0, "data.J", {"a.txt 5"}, {}, nullptr},
    {"da keeps what -x excludes", nullptr, {"da", "data.J", "-xa.txt"}, 0, "data.J", {"a.txt 5"}, {}, nullptr},
    {"d keeps what the -x! list names", nullptr, {"d", "data.J", "*.*", "-x!skip.lst"}, 0, "data.J", {"b.txt 5"},
     {}, nullptr},
    {"a leaves out what -x excludes", nullptr, {"a", "new.J", "a.txt", "b.txt", "-xb.txt"}, 0, "new.J", {"a.txt 5"},
     {}, nullptr},
    {"a leaves out what the -x! list names", nullptr, {"a", "new.J", "*.txt", "-x!skip.lst", "-xnote.txt"}, 0,
     "new.J", {"a.txt 5"}, {}, nullptr},
    {"-x with several masks", nullptr, {"a", "new.J", "*.*", "-x*.lst note.txt", "-xdata.J"}, 0, "new.J",
     {"a.txt 5", "b.txt 5"}, {}, nullptr},
    {"a with only excluded files finds none", nullptr, {"a", "new.J", "b.txt", "-xb.txt"}, 1, nullptr, {}, {},
     "No files found."},
    {"x leaves what -x excludes", nullptr, {"x", "data.J", "-oOUT", "-y", "-xa.txt"}, 0, nullptr, {},
     {{"OUT/a.txt", "my edits"}, {"OUT/b.txt", "bravo"}}, nullptr},
    {"e leaves what -x excludes", nullptr, {"e", "data.J", "-oOUT", "-y", "-xa.txt"}, 0, nullptr, {},
     {{"OUT/a.txt", "my edits"}, {"OUT/b.txt", "bravo"}}, nullptr},
    {"e -n writes only new files", nullptr, {"e", "data.J", "-oOUT", "-n", "-y"}, 0, nullptr, {},
     {{"OUT/a.txt", "my edits"}, {"OUT/b.txt", "bravo"}}, nullptr},
    {"x -n writes only new files", nullptr, {"x", "data.J", "-oOUT", "-n", "-y"}, 0, nullptr, {},
     {{"OUT/a.txt", "my edits"}, {"OUT/b.txt", "bravo"}}, nullptr},
    {"a -n adds only new files", ChangeFiles, {"a", "data.J", "a.txt", "b.txt", "c.txt", "-n"}, 0, "data.J",
     {"a.txt 5", "b.txt 5", "c.txt 7"}, {}, nullptr},
    {"a -u1 adds new and newer files", ChangeFiles, {"a", "data.J", "a.txt", "b.txt", "c.txt", "-u1"}, 0, "data.J",
     {"b.txt 5", "a.txt 14", "c.txt 7"}, {}, nullptr},
    {"a -u2 adds new and different files", ChangeFiles, {"a", "data.J", "a.txt", "b.txt", "c.txt", "-u2"}, 0,
     "data.J", {"a.txt 14", "b.txt 7", "c.txt 7"}, {}, nullptr},
    {"a -f1 freshens newer files", ChangeFiles, {"a", "data.J", "a.txt", "b.txt", "c.txt", "-f1"}, 0, "data.J",
     {"b.txt 5", "a.txt 14"}, {}, nullptr},
    {"a -f2 freshens different files", ChangeFiles, {"a", "data.J", "a.txt", "b.txt", "c.txt", "-f2"}, 0, "data.J",
     {"a.txt 14", "b.txt 7"}, {}, nullptr},
    {"a -tb takes files before the date", nullptr, {"a", "new.J", "a.txt", "b.txt", "-tb20240101"}, 0, "new.J",
     {"a.txt 5"}, {}, nullptr},
    {"a -ta takes files from the date on", nullptr, {"a", "new.J", "a.txt", "b.txt", "-ta20240101"}, 0, "new.J",
     {"b.txt 5"}, {}, nullptr},
    {"a -tbd takes files so many days old", nullptr, {"a", "new.J", "a.txt", "b.txt", "-tbd30"}, 0, "new.J",
     {"a.txt 5"}, {}, nullptr},
    {"a -ta today", nullptr, {"a", "new.J", "a.txt", "b.txt", "-ta"}, 0, "new.J", {"b.txt 5"}, {}, nullptr},
    {"x -tb extracts files before the date", nullptr, {"x", "data.J", "-oNEW", "-tb20240101"}, 0, nullptr, {},
     {{"NEW/a.txt", "alpha"}, {"NEW/b.txt", std::nullopt}}, nullptr},
    {"e -ta extracts files from the date on", nullptr, {"e", "data.J", "-oNEW", "-ta20240101"}, 0, nullptr, {},
     {{"NEW/a.txt", std::nullopt}, {"NEW/b.txt", "bravo"}}, nullptr},
    {"a -hbr1 takes read-only files", ReadOnlyB, {"a", "new.J", "a.txt", "b.txt", "-hbr1"}, 0, "new.J",
     {"b.txt 5"}, {}, nullptr},
    {"a -hbr0 takes files that are not read-only", ReadOnlyB, {"a", "new.J", "a.txt", "b.txt", "-hbr0"}, 0, "new.J",
     {"a.txt 5"}, {}, nullptr},
    {"a -hbh1 takes hidden files", HiddenFile, {"a", "new.J", "a.txt", ".hidden.txt", "-hbh1"}, 0, "new.J",
     {".hidden.txt 6"}, {}, nullptr},
    {"a -hbd1 finds no folder among files", nullptr, {"a", "new.J", "a.txt", "-hbd1"}, 1, nullptr, {}, {},
     "No files found."},
    {"x -jb1 extracts chapter 1's versions", SecondChapter, {"x", "data.J", "-oNEW", "-jb1"}, 0, nullptr, {},
     {{"NEW/a.txt", "alpha"}}, nullptr},
    {"x -jb1-2 extracts the highest chapter of the range", SecondChapter, {"x", "data.J", "-oNEW", "-jb1-2"}, 0,
     nullptr, {}, {{"NEW/a.txt", "alpha, chapter 2"}}, nullptr},
    {"x -jb5- finds no chapter", SecondChapter, {"x", "data.J", "-oNEW", "-jb5-"}, 1, nullptr, {},
     {{"NEW/a.txt", std::nullopt}}, "No files found."},
    {"a -ju0 stores in name order", SortedNames, {"a", "new.J", "z.a", "a.b", "-ju0"}, 0, "new.J",
     {"a.b 1", "z.a 1"}, {}, nullptr},
    {"a -ju1 stores in extension order", SortedNames, {"a", "new.J", "a.b", "z.a", "-ju1"}, 0, "new.J",
     {"z.a 1", "a.b 1"}, {}, nullptr},
    {"a -ht0 tests the stored files", nullptr, {"a", "new.J", "a.txt", "-ht0"}, 0, nullptr, {}, {},
     "Testing a.txt  OK"},
    {"a -ht1 compares the stored files", nullptr, {"a", "new.J", "a.txt", "-ht1"}, 0, nullptr, {}, {},
     "Testing a.txt  OK"},
    {"a -jt tests the whole written archive", nullptr, {"a", "data.J", "a.txt", "-jt"}, 0, nullptr, {}, {},
     "Testing b.txt  OK"},
    {"d -jt tests the whole written archive", nullptr, {"d", "data.J", "a.txt", "-jt"}, 0, nullptr, {}, {},
     "Testing b.txt  OK"},
    {"y makes its -o folder", nullptr, {"y", "data.J", "-ocopy/deeper"}, 0, "copy/deeper/data.J",
     {"a.txt 5", "b.txt 5"}, {}, nullptr},
};

// All rows share one test, and SCOPED_TRACE tags each failure with the row's what text, so a
// failing row does not stop the rows after it.
TEST_F(SwitchEffectTest, EachSwitchThatActsGivesItsOutcome) {
    for (const EffectCase& c : kEffectCases) {
        SCOPED_TRACE(c.what);
        // TearDown and SetUp run again before each row so that it starts from the files SetUp
        // makes, whatever the row before it changed.
        TearDown();
        SetUp();
        if (c.prepare != nullptr) {
            c.prepare(*this);
        }

        const ToolRun run = Jar(c.run);

        EXPECT_EQ(run.code, c.code) << run.output;
        if (c.archive != nullptr) {
            EXPECT_EQ(Stored(c.archive), c.stored);
        }
        for (const auto& [name, content] : c.disk) {
            // An absent file maps to nullopt, so a nullopt expectation passes only when nothing
            // exists at that name. A text expectation fails both on other content and on absence.
            EXPECT_EQ(Exists(name) ? std::optional<std::string>(ReadFile(name)) : std::nullopt, content) << name;
        }
        if (c.output != nullptr) {
            // The output is searched, not matched, so the expected text only needs to occur
            // somewhere in it.
            EXPECT_NE(run.output.find(c.output), std::string::npos) << run.output;
        }
    }
}

// Returns whole seconds only, so a nanosecond part of the time never affects the comparison with a
// LocalTime value; if stat fails, the failure is reported and the zeroed info gives 0.
std::time_t ModifiedTime(const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
    return info.st_mtim.tv_sec;
}

struct StampCase {
    std::vector<std::string> run;
    std::time_t expected;
};

// An archive time earlier than any file the cases touch, so a run that leaves it unchanged can be
// told apart from one that restamps the archive.
const std::time_t kOldArchiveTime = LocalTime(2001, 1, 1, 9, 0, 0);

// The -s1 rows expect the old time to survive a write. The d -s row expects a.txt's 2020 time from
// SetUp, the time of the only file left once b.txt is deleted.
const StampCase kStampCases[] = {
    {{"a", "data.J", "a.txt", "-s1"}, kOldArchiveTime},
    {{"d", "data.J", "b.txt", "-s"}, LocalTime(2020, 6, 1, 12, 0, 0)},
    {{"c", "data.J", "-znote.txt", "-s1"}, kOldArchiveTime},
};

TEST_F(SwitchEffectTest, TimeStampSwitchesSetTheArchiveFilesTime) {
    for (const StampCase& c : kStampCases) {
        SCOPED_TRACE(c.run.front() + " " + c.run.back());
        TearDown();
        SetUp();
        // data.J is set back to the old time after SetUp built it; otherwise its fresh write time
        // would hide whether -s1 kept the old stamp.
        SetModified(Path("data.J"), kOldArchiveTime);

        ASSERT_EQ(Jar(c.run).code, 0);

        EXPECT_EQ(ModifiedTime(Path("data.J")), c.expected);
    }
}

// A run that stores note.txt as a comment, paired with the listing command whose output should
// then show its text.
struct CommentCase {
    std::vector<std::string> run;
    std::vector<std::string> show;  // the listing that shows the comment
};

// The -z comment is shown by c, the -hz one by lc, and the -jz one by v for a.txt.
const CommentCase kCommentCases[] = {
    {{"a", "data.J", "a.txt", "-znote.txt"}, {"c", "data.J"}},
    {{"a", "data.J", "a.txt", "-hznote.txt"}, {"lc", "data.J"}},
    {{"a", "data.J", "a.txt", "-jznote.txt"}, {"v", "data.J", "a.txt"}},
    {{"ac", "data.J", "a.txt", "-hznote.txt"}, {"lc", "data.J"}},
    {{"c", "data.J", "a.txt", "-jznote.txt"}, {"v", "data.J", "a.txt"}},
    {{"c", "data.J", "-hznote.txt"}, {"lc", "data.J"}},
};

TEST_F(SwitchEffectTest, CommentSwitchesStoreTheCommentFilesText) {
    for (const CommentCase& c : kCommentCases) {
        SCOPED_TRACE(c.run[0] + " " + c.run.back());
        TearDown();
        SetUp();
        // Checking the listing before the run proves that any "a note" found afterwards was put
        // there by the run.
        ASSERT_EQ(Jar(c.show).output.find("a note"), std::string::npos);

        ASSERT_EQ(Jar(c.run).code, 0);

        EXPECT_NE(Jar(c.show).output.find("a note"), std::string::npos);
        // Swaps the eight letters of "note.txt" at the end of the switch for NUL and keeps its
        // prefix: "-znote.txt" has 10 characters, its first 2 are kept, and "-zNUL" results.
        const std::string nul = c.run.back().substr(0, c.run.back().size() - 8) + "NUL";
        // The clearing run uses c where the storing run used ac, so the comment is cleared by the
        // plain comment command; a.txt is always passed, even for the row that stored with no file
        // name.
        ASSERT_EQ(Jar({c.run[0] == "ac" ? "c" : c.run[0], "data.J", "a.txt", nul}).code, 0);
        // After the NUL run the text must be gone again, so NUL clears a comment rather than being
        // read as a file.
        EXPECT_EQ(Jar(c.show).output.find("a note"), std::string::npos) << nul;
    }
}

// A -jz file that does not exist ends the run with code 6. The stored list must then match the one
// taken before, so note.txt is not added either.
TEST_F(SwitchEffectTest, AMissingCommentFileChangesNothing) {
    const std::vector<std::string> before = Stored("data.J");

    EXPECT_EQ(Jar({"a", "data.J", "note.txt", "-jzmissing.txt"}).code, 6);

    EXPECT_EQ(Stored("data.J"), before);
}

// why is a piece of the refusal message that the output must contain.
struct RefusalCase {
    std::vector<std::string> run;
    const char* why;
};

// Each switch the archiver does not carry out, and switches given to a command
// they do nothing for.
const RefusalCase kRefusals[] = {
    {{"a", "new.J", "a.txt", "-hy"}, "not carried out"},   {{"a", "new.J", "a.txt", "-he"}, "not carried out"},
    {{"a", "new.J", "a.txt", "-q"}, "not carried out"},    {{"m", "new.J", "a.txt", "-d"}, "not carried out"},
    {{"e", "new.J", "-ha"}, "not carried out"},            {{"a", "new.J", "a.txt", "-hl"}, "not carried out"},
    {{"x", "new.J", "-jr"}, "not carried out"},            {{"a", "new.J", "a.txt", "-hk"}, "not carried out"},
    {{"x", "new.J", "-hx"}, "not carried out"},            {{"a", "new.J", "a.txt", "-jx"}, "not carried out"},
    {{"x", "new.J", "-ho"}, "not carried out"},            {{"a", "new.J", "a.txt", "-b1"}, "not carried out"},
    {{"a", "new.J", "a.txt", "-b0"}, "not carried out"},   {{"a", "new.J", "a.txt", "-hg0"}, "not carried out"},
    {{"e", "data.J", "-oNEW", "-s"}, "does nothing for the command e"},
    {{"a", "new.J", "a.txt", "-jl"}, "not carried out"},   {{"a", "new.J", "a.txt", "-jl1"}, "not carried out"},
    {{"a", "new.J", "a.txt", "-jl2"}, "not carried out"},  {{"a", "new.J", "a.txt", "-hf"}, "not carried out"},
    {{"a", "new.J", "a.txt", "-hf1"}, "not carried out"},  {{"a", "new.J", "a.txt", "-hf2"}, "not carried out"},
    {{"a", "new.J", "a.txt", "-hf3"}, "not carried out"},  {{"a", "new.J", "a.txt", "-llist"}, "not carried out"},
    {{"a", "new.J", "a.txt", "-va"}, "not carried out"},   {{"a", "new.J", "a.txt", "-v1440"}, "not carried out"},
    {{"a", "new.J", "a.txt", "-vs2000"}, "not carried out"},
    {{"a", "new.J", "a.txt", "-vt"}, "not carried out"},   {{"a", "new.J", "a.txt", "-vcformat"}, "not carried out"},
    {{"a", "new.J", "a.txt", "-oOUT"}, "does nothing for the command a"},
    {{"a", "new.J", "a.txt", "-jgNEW"}, "does nothing for the command a"},
    {{"a", "new.J", "a.txt", "-jb1"}, "does nothing for the command a"},
    {{"l", "data.J", "-n"}, "does nothing for the command l"},
    {{"d", "data.J", "a.txt", "-ta"}, "does nothing for the command d"},
    {{"e", "data.J", "-oNEW", "-hbr1"}, "does nothing for the command e"},
    {{"e", "data.J", "-oNEW", "-u1"}, "does nothing for the command e"},
    {{"a", "new.J", "a.txt", "-hg1"}, "needs a password"},
    {{"x", "data.J", "-oNEW", "-jb0"}, "chapters are numbered from 1"},
    {{"x", "data.J", "-oNEW", "-jb3-2"}, "no chapter range"},
    {{"e", "data.J", "-oNEW", "-tb2024"}, "a date is yyyymmdd"},
    {{"e", "data.J", "-oNEW", "-tbdmany"}, "not a whole number"},
};

// before is taken once and the rows run without TearDown, so every refusal is checked against the
// same data.J. A row that wrote to it would also make every later row fail.
TEST_F(SwitchEffectTest, ASwitchNotCarriedOutEndsWithBadParametersBeforeAnythingIsDone) {
    const std::vector<std::string> before = Stored("data.J");
    for (const RefusalCase& c : kRefusals) {
        SCOPED_TRACE(c.run.back() + " with " + c.run.front());

        const ToolRun run = Jar(c.run);

        EXPECT_EQ(run.code, 7);
        EXPECT_NE(run.output.find(c.why), std::string::npos) << run.output;
        // new.J and NEW are names only the refused runs could create, so their absence shows that
        // nothing was done before the refusal.
        EXPECT_FALSE(Exists("new.J"));
        EXPECT_FALSE(Exists("NEW"));
        EXPECT_EQ(Stored("data.J"), before);
    }
}

}  // namespace
