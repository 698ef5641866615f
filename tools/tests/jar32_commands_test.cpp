// Adding, chapters, extraction and deletion, run for real.
#include <fstream>

#include "tools/tests/archiver_fixture.h"

namespace {

// Reads the whole file as bytes, replaces the first occurrence of from with to, and writes it
// back. If from is absent, the test fails and the file is left untouched. When the two strings
// differ in length, every byte after the match shifts.
void ReplaceInFile(const std::filesystem::path& path, const std::string& from, const std::string& to) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    in.close();
    const std::size_t at = bytes.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    bytes.replace(at, from.size(), to);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The first "ac" creates chapter 1. The second, run after b.txt changed, creates chapter 2.
class ChapterTest : public ArchiverTest {
protected:
    // Chapter 1 holds a.txt and b.txt; chapter 2 the same a.txt and a changed b.txt.
    void MakeTwoChapters() {
        WriteFile("a.txt", "alpha");
        WriteFile("b.txt", "bravo");
        ASSERT_EQ(Jar({"ac", "data.J", "a.txt", "b.txt"}).code, 0);
        WriteFile("b.txt", "bravo, changed");
        ASSERT_EQ(Jar({"ac", "data.J", "a.txt", "b.txt"}).code, 0);
    }
};

TEST_F(ChapterTest, AddChapterExtendsUnchangedFilesAndStoresChangedOnesAgain) {
    MakeTwoChapters();

    const std::vector<DumpSection> dump = Dump("data.J");

    // The first section is the ARCHIVE section. Unchanged a.txt keeps one entry whose range grows
    // to 1-2. b.txt gets a second entry for chapter 2 alone, with the 14 bytes of "bravo,
    // changed".
    EXPECT_EQ(dump.at(0).Get("MAXCHAPTER"), "2");
    EXPECT_EQ(Sections(dump, "CHAPTER").size(), 2u);
    ASSERT_EQ(Files(dump, "a.txt").size(), 1u);
    EXPECT_EQ(Files(dump, "a.txt")[0].Get("CHAPTERSRANGE"), "1-2");
    ASSERT_EQ(Files(dump, "b.txt").size(), 2u);
    EXPECT_EQ(Files(dump, "b.txt")[0].Get("CHAPTERSRANGE"), "1-1");
    EXPECT_EQ(Files(dump, "b.txt")[1].Get("CHAPTERSRANGE"), "2-2");
    EXPECT_EQ(Files(dump, "b.txt")[1].Get("SIZE"), "14");
}

TEST_F(ChapterTest, DeleteChapterRemovesItsSectionAndItsOwnVersions) {
    MakeTwoChapters();

    ASSERT_EQ(Jar({"dc", "data.J", "1"}).code, 0);

    const std::vector<DumpSection> dump = Dump("data.J");
    // After chapter 1 is gone, MAXCHAPTER still reads 2. a.txt's range narrows to 2-2, and b.txt's
    // chapter-1 version disappears.
    EXPECT_EQ(dump.at(0).Get("MAXCHAPTER"), "2");
    ASSERT_EQ(Sections(dump, "CHAPTER").size(), 1u);
    EXPECT_EQ(Sections(dump, "CHAPTER")[0].value, "2");
    EXPECT_EQ(Files(dump, "a.txt").at(0).Get("CHAPTERSRANGE"), "2-2");
    ASSERT_EQ(Files(dump, "b.txt").size(), 1u);
    EXPECT_EQ(Files(dump, "b.txt")[0].Get("CHAPTERSRANGE"), "2-2");
}

TEST_F(ChapterTest, DeleteChapterRefusesWhatIsNoChapterNumber) {
    MakeTwoChapters();

    // Words that are no number end with code 7, and a number with no chapter ends with 1. Neither
    // removes a chapter.
    EXPECT_EQ(Jar({"dc", "data.J", "No", "Chapters"}).code, 7);
    EXPECT_EQ(Jar({"dc", "data.J", "9"}).code, 1);
    EXPECT_EQ(Sections(Dump("data.J"), "CHAPTER").size(), 2u);
}

TEST_F(ChapterTest, AddingToTheCurrentChapterLeavesOlderChaptersTheirVersion) {
    MakeTwoChapters();
    WriteFile("a.txt", "alpha, new");

    // "a" without "c" changes only the current chapter. a.txt's shared 1-2 entry splits into 1-1
    // for the old content and 2-2 for the 10 bytes of "alpha, new".
    ASSERT_EQ(Jar({"a", "data.J", "a.txt"}).code, 0);

    const std::vector<DumpSection> a = Files(Dump("data.J"), "a.txt");
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].Get("CHAPTERSRANGE"), "1-1");
    EXPECT_EQ(a[1].Get("CHAPTERSRANGE"), "2-2");
    EXPECT_EQ(a[1].Get("SIZE"), "10");
}

TEST_F(ArchiverTest, ExtractionWritesIntoTheOutputFolder) {
    WriteFile("a.txt", "alpha");
    WriteFile("sub/c.txt", "charlie");
    // With -r, the mask *.txt also takes sub/c.txt.
    ASSERT_EQ(Jar({"a", "data.J", "*.txt", "-r"}).code, 0);
    struct Case {
        const char* command;
        const char* written;
    };
    // x keeps stored folders (out-x/sub/c.txt), while e drops them (out-e/c.txt). The folder name
    // follows -o directly.
    for (const Case& c : {Case{"x", "out-x/sub/c.txt"}, Case{"e", "out-e/c.txt"}}) {
        SCOPED_TRACE(c.command);
        const std::string folder = std::string("-oout-") + c.command;

        EXPECT_EQ(Jar({c.command, "data.J", folder}).code, 0);

        EXPECT_EQ(ReadFile(c.written), "charlie");
        EXPECT_EQ(ReadFile(std::string("out-") + c.command + "/a.txt"), "alpha");
    }
}

TEST_F(ArchiverTest, ExtractionOverwritesOnlyWithAssumeYes) {
    WriteFile("a.txt", "alpha");
    ASSERT_EQ(Jar({"a", "data.J", "a.txt"}).code, 0);
    WriteFile("out/a.txt", "older");

    // Without -y an existing file is kept and the run ends with 1; with -y it is replaced.
    EXPECT_EQ(Jar({"e", "data.J", "-oout"}).code, 1);
    EXPECT_EQ(ReadFile("out/a.txt"), "older");
    EXPECT_EQ(Jar({"e", "data.J", "-oout", "-y"}).code, 0);
    EXPECT_EQ(ReadFile("out/a.txt"), "alpha");
}

TEST_F(ArchiverTest, ExtractionNeverWritesOutsideTheOutputFolder) {
    WriteFile("xx/evil.txt", "evil");
    ASSERT_EQ(Jar({"a", "data.J", "xx/evil.txt"}).code, 0);
    // Both names are 11 characters, so the patch keeps the archive's length while the stored name
    // climbs out of the output folder.
    ReplaceInFile(Path("data.J"), "xx/evil.txt", "../evil.txt");

    EXPECT_EQ(Jar({"x", "data.J", "-oout", "-y"}).code, 1);

    // evil.txt would land beside data.J, one level above out.
    EXPECT_FALSE(Exists("evil.txt"));
}

TEST_F(ArchiverTest, ListFileNamesTheFilesLineByLine) {
    WriteFile("a.txt", "alpha");
    WriteFile("b.txt", "bravo");
    WriteFile("c.txt", "charlie");
    // A list file named after "!" holds one name per line with CRLF endings. b.txt is not listed,
    // so it is not added.
    WriteFile("QUIB.LST", "a.txt\r\nc.txt\r\n");

    ASSERT_EQ(Jar({"a", "data.J", "!QUIB.LST"}).code, 0);

    const std::vector<DumpSection> dump = Dump("data.J");
    ASSERT_EQ(Sections(dump, "FILE").size(), 2u);
    EXPECT_EQ(Files(dump, "a.txt").size(), 1u);
    EXPECT_EQ(Files(dump, "c.txt").size(), 1u);
}

// Letters beyond ASCII fold as the locale upper-cases them; "ß" has no capital of
// its own and stays.
TEST_F(ArchiverTest, StoredNamesMatchMasksWithoutRegardToCase) {
    const struct {
        const char* stored;
        const char* mask;
    } cases[] = {
        {"sub/Nuv.bmp", "SUB/NUV.BMP"},
        {"ünïcödé/grüße €.txt", "ÜNÏCÖDÉ/GRÜßE €.TXT"},
        {"ÄRGER.TXT", "ärger.*"},
        {"Ωmega.txt", "ωMEGA.TXT"},
    };
    for (const auto& c : cases) {
        // Each case gets its own archive, data-0.J, data-1.J and so on, numbered by its index in
        // cases.
        const std::string archive = std::string("data-") + std::to_string(&c - cases) + ".J";
        WriteFile(c.stored, "picture");
        ASSERT_EQ(Jar({"a", archive, c.stored}).code, 0) << c.stored;

        // The mask differs from the stored name only in letter case, yet extraction by it must
        // still find the file.
        EXPECT_EQ(Jar({"x", archive, c.mask, "-oout"}).code, 0) << c.mask;

        EXPECT_EQ(ReadFile(std::string("out/") + c.stored), "picture") << c.stored;
    }
}

TEST_F(ArchiverTest, FullPathStoresTheAbsoluteName) {
    WriteFile("a.txt", "alpha");

    ASSERT_EQ(Jar({"a", "data.J", "a.txt", "-jf"}).code, 0);

    // canonical gives the absolute path; without its leading "/" it is the name the test expects
    // -jf to store.
    const std::string expected = std::filesystem::canonical(Path("a.txt")).string().substr(1);
    EXPECT_EQ(Files(Dump("data.J"), expected).size(), 1u);
}

TEST_F(ArchiverTest, MoveRemovesTheStoredFilesFromDisk) {
    WriteFile("a.txt", "alpha");

    // m stores a.txt and then deletes it from disk.
    ASSERT_EQ(Jar({"m", "data.J", "a.txt"}).code, 0);

    EXPECT_FALSE(Exists("a.txt"));
    EXPECT_EQ(Files(Dump("data.J"), "a.txt").size(), 1u);
}

TEST_F(ArchiverTest, DeleteFilesTakesThemOutOfTheArchive) {
    WriteFile("a.txt", "alpha");
    WriteFile("b.txt", "bravo");
    ASSERT_EQ(Jar({"a", "data.J", "a.txt", "b.txt"}).code, 0);

    // The mask a.* removes only a.txt, and da then removes every file.
    ASSERT_EQ(Jar({"d", "data.J", "a.*"}).code, 0);

    const std::vector<DumpSection> dump = Dump("data.J");
    EXPECT_TRUE(Files(dump, "a.txt").empty());
    EXPECT_EQ(Files(dump, "b.txt").size(), 1u);
    EXPECT_EQ(Jar({"da", "data.J"}).code, 0);
    EXPECT_TRUE(Sections(Dump("data.J"), "FILE").empty());
}

// Each case harms a freshly made archive in one way and names the exit code "t" must then give.
struct DamageCase {
    const char* what;
    void (*damage)(const std::filesystem::path& archive);
    int code;
};

// Changing data keeps the length but not the content (code 3). Cutting off the last three bytes
// gives 2, a file of another format gives 9, and no file at all gives 6.
const DamageCase kDamageCases[] = {
    {"changed data", [](const std::filesystem::path& a) { ReplaceInFile(a, "alpha", "alphA"); }, 3},
    {"cut short", [](const std::filesystem::path& a) {
         std::filesystem::resize_file(a, std::filesystem::file_size(a) - 3);
     }, 2},
    {"no archive of ours", [](const std::filesystem::path& a) { std::ofstream(a) << "PK\x03\x04 other"; }, 9},
    {"missing", [](const std::filesystem::path& a) { std::filesystem::remove(a); }, 6},
};

TEST_F(ArchiverTest, TestReportsEachKindOfDamageByItsExitCode) {
    for (const DamageCase& c : kDamageCases) {
        SCOPED_TRACE(c.what);
        WriteFile("a.txt", "alpha");
        // Removing the archive first means each case builds a new one instead of adding to the
        // archive the previous case damaged.
        std::filesystem::remove(Path("data.J"));
        ASSERT_EQ(Jar({"a", "data.J", "a.txt"}).code, 0);
        // The intact archive must test clean first, so the code afterwards comes from the damage
        // alone.
        ASSERT_EQ(Jar({"t", "data.J"}).code, 0);

        c.damage(Path("data.J"));

        EXPECT_EQ(Jar({"t", "data.J"}).code, c.code);
    }
}

TEST_F(ArchiverTest, CommentComesFromTheCommentFileAndNulRemovesIt) {
    WriteFile("a.txt", "alpha");
    WriteFile("note.txt", "A comment line");
    ASSERT_EQ(Jar({"a", "data.J", "a.txt"}).code, 0);

    // -z followed by a file name takes the comment from that file, and -zNUL clears it. The l
    // listing shows the text only while the comment is set.
    ASSERT_EQ(Jar({"c", "data.J", "-znote.txt"}).code, 0);
    EXPECT_NE(Jar({"l", "data.J"}).output.find("A comment line"), std::string::npos);
    ASSERT_EQ(Jar({"c", "data.J", "-zNUL"}).code, 0);
    EXPECT_EQ(Jar({"l", "data.J"}).output.find("A comment line"), std::string::npos);
}

}  // namespace
