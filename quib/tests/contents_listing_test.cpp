// Listing an archive into the archive details, the chapter grid and the file grid:
// archives of the JAR32 stand-in, and dumps written as given.
#include "quib/listing/size_text.h"
#include "quib/tests/contents_fixture.h"
#include "vcl/testing/generated_locale.h"

namespace {

using Listing = ContentsForm;

// The text of the box a failed listing shows; tests answer it by this text.
const char* const kMissingArchive =
    "Unable to get details for archive.\nArchive is missing or cannot find JAR32.EXE.";

// Every section and property, keys in mixed case, lines the reader must pass by,
// a range 2-4 and blocks without "ATTRIBUTES" or "LASTACCESS".
const char* const kEveryProperty =
    "ARCHIVE=ANY\n"
    "  FLAGS=9\n"
    "  CREATED=2024-01-02 03:04:05\n"
    "  Modified=2024-02-03 04:05:06\n"
    "  VERSIONUSED=1.00\n"
    "  VERSIONTOUPDATE=1.01\n"
    "  versiontoextract=1.02\n"
    "  VERSIONTOLIST=1.03\n"
    "  MAXCHAPTER=4\n"
    "CHAPTER=1\n"
    "  CREATED=2024-01-02 03:04:05\n"
    "  MODIFIED=2024-01-03 03:04:05\n"
    "  FLAGS=3\n"
    "CHAPTER=3\n"
    "  CREATED=2024-01-05 06:07:08\n"
    "  MODIFIED=2024-01-06 06:07:08\n"
    "  FLAGS=32\n"
    "FILE=readme.txt\n"
    "  CREATED=2024-03-01 10:00:00\n"
    "  MODIFIED=2024-03-02 11:00:00\n"
    "  LASTACCESS=2024-03-03 12:00:00\n"
    "  SIZE=1234\n"
    "  CHAPTERSRANGE=2-4\n"
    "  ATTRIBUTES=9\n"
    "FILE=second\n"
    "  size=10\n"
    "   SIZE=99999\n"
    "  SIZE =5\n"
    "  ATTRIBUTES=2\n"
    "FILE=no attributes\n"
    "  CREATED=2024-04-01 10:00:00\n"
    "  SIZE=7\n";

TEST_F(Listing, EnterListsEverySectionAndPropertyOfTheDump)
{
    // ListWithDump creates an empty test.j only if none exists; the next line gives it 1000 bytes,
    // so the new size is 1,000.
    ListWithDump(kEveryProperty);
    std::ofstream(ArchivePath()) << std::string(1000, 'x');
    PressEnterInArchive();
    const TFormMain& form = Form();
    // The old size adds every FILE block's size: 1234 + 10 + 7 = 1,251, and the ratio is 1251 /
    // 1000 = 1:1.251.
    const std::pair<TEdit*, const char*> details[] = {
        {form.edArchiveFlag, "A..R."},           {form.edArchiveCreateDate, "2024-01-02"},
        {form.edArchiveCreateTime, "03:04:05"},  {form.edArchiveModifyDate, "2024-02-03"},
        {form.edArchiveModifyTime, "04:05:06"},  {form.edArchiveCreate, "1.00"},
        {form.edArchiveUpdate, "1.01"},          {form.edArchiveExtract, "1.02"},
        {form.edArchiveList, "1.03"},            {form.edArchiveOldSize, "1,251"},
        {form.edArchiveNewSize, "1,000"},        {form.edArchiveRatio, "1:1.251"},
    };
    for (const auto& [edit, text] : details) EXPECT_EQ(edit->Text(), text) << edit->Name();
    // MAXCHAPTER=4 gives four rows; chapters 2 and 4 have no block in the dump, so they show
    // "Deleted".
    EXPECT_EQ(ChapterRows(), (Rows{{"1", "LA....", "2024-01-03 - 03:04:05", "2024-01-02 - 03:04:05"},
                                   {"2", "Deleted", "", ""},
                                   {"3", ".....E", "2024-01-06 - 06:07:08", "2024-01-05 - 06:07:08"},
                                   {"4", "Deleted", "", ""}}));
    // The last chapter is chosen after a listing.
    EXPECT_EQ(form.stChapter->Row(), 4);
    // The block without "LASTACCESS" keeps the previous file's, and its range.
    const std::vector<std::string> readme{"README.TXT", "1,234", "A..R.", "2024-03-02 - 11:00:00",
                                          "2024-03-01 - 10:00:00", "2024-03-03 - 12:00:00", "4"};
    // The second block's size is 10 from "size=10": the lower-case key is read, while the line
    // with an extra blank before "SIZE" and the one with "SIZE =" are not.
    const std::vector<std::string> second{"SECOND", "10", ".H...", "2024-03-02 - 11:00:00",
                                          "2024-03-01 - 10:00:00", "2024-03-03 - 12:00:00", "4"};
    // Three FILE blocks give only two rows; the block without ATTRIBUTES has none.
    EXPECT_EQ(FileRows(), (Rows{readme, second}));
    // The caption counts the two rows, 1234 + 10 = 1,244 bytes, while the old size also counts the
    // 7 bytes of the block without a row.
    EXPECT_EQ(form.grFile->Caption(), "File Details (2 files - 1,244 bytes)");
    EXPECT_EQ(FileEntries->Count(), 6 * 7);
    EXPECT_EQ(*SortOrder, (std::vector<int>{0, 1}));
    EXPECT_TRUE(Script->Boxes().empty());
}

TEST_F(Listing, ListsAnArchiveOfTheStandInWithItsChapters)
{
    // The second chapter stores a.txt again with "hello again", 11 bytes.
    AddChapter({{"a.txt", "hello"}, {"docs/Readme.txt", "read me"}});
    AddChapter({{"a.txt", "hello again"}});
    Form().edArchive->SetText(ArchivePath().string());
    PressEnterInArchive();
    // One start only, since AddChapter keeps its own runs out of the log; the words are
    // tab-separated and the dump goes to Quib.DMP.
    EXPECT_EQ(Jar32Starts(), (std::vector<std::string>{"-\tJAR32.EXE\tlt\t" + ArchivePath().string() + "\tQuib.DMP"}));
    ASSERT_EQ(ChapterRows().size(), 2u);
    EXPECT_EQ(ChapterRows()[1][0], "2");
    EXPECT_EQ(FileColumn(colName), (std::vector<std::string>{"A.TXT"}));
    // The last chapter is shown, so only the newer a.txt with its 11 bytes is listed.
    EXPECT_EQ(FileColumn(colSize), (std::vector<std::string>{"11"}));
    EXPECT_EQ(Form().grFile->Caption(), "File Details (1 files - 11 bytes)");
    EXPECT_EQ(Form().edArchiveNewSize->Text(), AddThousandSeparators(static_cast<std::int64_t>(std::filesystem::file_size(ArchivePath()))));
    // The old size adds every stored copy: 5 + 7 + 11 = 23.
    EXPECT_EQ(Form().edArchiveOldSize->Text(), "23");
    // Choosing chapter 1's row lists both files of the first chapter.
    Form().stChapter->UserSelectCell(0, 1);
    EXPECT_EQ(FileColumn(colName), (std::vector<std::string>{"A.TXT", "DOCS/README.TXT"}));
}

// Sizes past 32 bits, an archive of no bytes, and one named with another extension.
TEST_F(Listing, ArchiveSizesAndRatio)
{
    // Worked cases: 2500 / 1000 gives 1:2.5; an archive of no bytes gives no ratio; 3e9 + 5e9 =
    // 8,000,000,000 bytes passes 32 bits and gives 1:8000000; a name with a dot such as other.zip
    // is listed as typed.
    const struct {
        const char* archive;
        std::size_t bytes;
        std::vector<const char*> sizes;  // one file each
        const char* oldSize;
        const char* newSize;
        const char* ratio;
    } cases[] = {
        {"two.j", 1000, {"2500"}, "2,500", "1,000", "1:2.5"},
        {"empty.j", 0, {"10"}, "10", "0", ""},
        {"big.j", 1000, {"3000000000", "5000000000"}, "8,000,000,000", "1,000", "1:8000000"},
        {"other.zip", 2048, {"2048"}, "2,048", "2,048", "1:1"},
    };
    for (const auto& c : cases) {
        std::ofstream(ProgramDirectory() / c.archive) << std::string(c.bytes, 'x');
        std::string dump = "ARCHIVE=X\n  MAXCHAPTER=1\n";
        // Each size makes one FILE block named F in chapter 1.
        for (const char* size : c.sizes) dump += std::string("FILE=F\n  CHAPTERSRANGE=1-1\n  SIZE=") + size + "\n  ATTRIBUTES=0\n";
        ListWithDump(dump, c.archive);
        PressEnterInArchive();
        EXPECT_EQ(Form().edArchiveOldSize->Text(), c.oldSize) << c.archive;
        EXPECT_EQ(Form().edArchiveNewSize->Text(), c.newSize) << c.archive;
        EXPECT_EQ(Form().edArchiveRatio->Text(), c.ratio) << c.archive;
        EXPECT_EQ(Form().grFile->Caption(),
                  "File Details (" + std::to_string(c.sizes.size()) + " files - " + c.oldSize + " bytes)");
    }
}

// In a German locale the caption groups the total with the locale's point and the
// ratio has its decimal comma; the dump's numbers and dates read as in any other.
TEST_F(Listing, AGermanLocaleGivesTheCaptionAndTheRatioItsSeparators)
{
    const GeneratedLocale german("de_DE", "UTF-8");
    // The test is skipped, not failed, when the locale cannot be generated.
    if (!german.Made()) GTEST_SKIP() << "localedef or the de_DE locale source is missing";
    ListWithDump(
        "ARCHIVE=X\n  VERSIONUSED=1.00\n  MAXCHAPTER=1\n"
        "FILE=a\n  MODIFIED=2024-02-03 04:05:06\n  SIZE=5\n  CHAPTERSRANGE=1-1\n  ATTRIBUTES=0\n"
        "FILE=b\n  SIZE=2000000000\n  ATTRIBUTES=0\nFILE=c\n  SIZE=3000000000\n  ATTRIBUTES=0\n");
    std::ofstream(ArchivePath()) << std::string(1024, 'x');
    PressEnterInArchive();
    EXPECT_TRUE(Script->Boxes().empty());
    // 5 + 2,000,000,000 + 3,000,000,000 = 5,000,000,005 grouped with points; the ratio
    // 5,000,000,005 / 1024, about 4882812.50, has a decimal comma.
    EXPECT_EQ(Form().grFile->Caption(), "File Details (3 files - 5.000.000.005 bytes)");
    EXPECT_EQ(Form().edArchiveRatio->Text(), "1:4882812,5048");
    EXPECT_EQ(Form().edArchiveCreate->Text(), "1.00");
    // The grid's size column keeps comma grouping even in this locale.
    EXPECT_EQ(FileColumn(colSize), (std::vector<std::string>{"5", "2,000,000,000", "3,000,000,000"}));
    EXPECT_EQ(FileColumn(colModified)[2], "2024-02-03 - 04:05:06");
}

// After a listing of three files, one stopped by a bad number shows the files it
// read and none of the three: the file read whole, then the one being read.
TEST_F(Listing, BadIntegerShowsTheConversionErrorAndStopsTheListing)
{
    ListWithDump(
        "ARCHIVE=X\n  MAXCHAPTER=1\nFILE=one\n  SIZE=1\n  CHAPTERSRANGE=1-1\n  ATTRIBUTES=0\n"
        "FILE=two\n  SIZE=2\n  ATTRIBUTES=0\nFILE=three\n  SIZE=3\n  ATTRIBUTES=0\n");
    PressEnterInArchive();
    // Three files are listed first, so the failed listing below must show that their rows are
    // gone.
    ASSERT_EQ(Form().grFile->Caption(), "File Details (3 files - 6 bytes)");
    ListWithDump(
        "ARCHIVE=X\n  MAXCHAPTER=2\nCHAPTER=1\n  FLAGS=1\nFILE=first\n  SIZE=5\n  CHAPTERSRANGE=1-2\n  ATTRIBUTES=0\n"
        "FILE=second\n  SIZE=12x\n  ATTRIBUTES=0\nCHAPTER=2\n  FLAGS=2\n");
    // The message holds the bad text in upper case, '12X'.
    Script->AnswerBox(IDOK, "'12X' is not a valid integer value");
    PressEnterInArchive();
    ASSERT_EQ(Script->Boxes().size(), 1u);
    EXPECT_EQ(Script->Boxes()[0].flags, MB_OK | MB_ICONSTOP);
    // Chapter 2's block after the bad line was never read, nor marked "Deleted".
    EXPECT_EQ(ChapterRows(), (Rows{{"1", "L.....", "", ""}, {"", "", "", ""}}));
    EXPECT_EQ(FileEntries->Count(), 2 * 7);
    // SECOND keeps its raw size text but adds nothing to the total, so the caption counts only
    // FIRST's 5 bytes; both inherit range 1-2 and show chapter 2.
    EXPECT_EQ(FileRows(), (Rows{{"FIRST", "5", ".....", "", "", "", "2"}, {"SECOND", "12X", ".....", "", "", "", "2"}}));
    EXPECT_EQ(Form().grFile->Caption(), "File Details (2 files - 5 bytes)");
    // The old size stays empty because the listing stopped before the archive details were filled.
    EXPECT_EQ(Form().edArchiveOldSize->Text(), "");
}

// No archive, no JAR32, or no dump to read (the file named is no archive, or
// "Quib.DMP" is a folder): never the rows of the archive listed before.
TEST_F(Listing, FailedListingShowsTheBoxAndEmptiesTheGrids)
{
    const std::filesystem::path noJar32 = ProgramDirectory() / "no-jar32";
    std::filesystem::create_directory(noJar32);
    std::ofstream(ProgramDirectory() / "there.j");
    std::ofstream(ProgramDirectory() / "notes.txt") << "not an archive\n";
    std::ofstream(ProgramDirectory() / "empty.j");
    AddChapter({{"a.txt", "hello"}});
    const std::filesystem::path dump = ProgramDirectory() / "Quib.DMP";
    const struct {
        const char* archive;
        std::string path;
        bool dumpIsFolder;
    } cases[] = {{"nothere.j", "", false},
                 {"there.j", noJar32.string(), false},
                 {"notes.txt", "", false},
                 {"empty.j", "", false},
                 {"test.j", "", true}};
    for (const auto& c : cases) {
        // Each case first lists a full dump into listed.j, so the grids hold rows that the failure
        // must clear: a header and four chapters.
        ListWithDump(kEveryProperty, "listed.j");
        PressEnterInArchive();
        ASSERT_EQ(Form().stChapter->RowCount(), 5) << c.archive;
        if (c.dumpIsFolder) {
            // A folder named Quib.DMP replaces the dump file, so no dump can be read from it.
            std::filesystem::remove(dump);
            std::filesystem::create_directory(dump);
        }
        Form().edArchive->SetText(c.archive);
        Form().edPath->SetText(c.path);
        // Earlier records are cleared, so the count below sees only this case's box.
        Script->ClearRecords();
        Script->AnswerBox(IDOK, kMissingArchive);
        PressEnterInArchive();
        ASSERT_EQ(Script->Boxes().size(), 1u) << c.archive;
        EXPECT_EQ(Script->Boxes()[0].caption, "Error");
        EXPECT_EQ(Script->Boxes()[0].flags, MB_ICONSTOP | MB_OK);
        EXPECT_EQ(ChapterRows(), (Rows{{"No Chapters", "", "", ""}})) << c.archive;
        EXPECT_EQ(FileRows(), (Rows{{"No Files", "", "", "", "", "", ""}})) << c.archive;
        EXPECT_EQ(Form().grFile->Caption(), "File Details (0 files - 0 bytes)");
        EXPECT_EQ(Form().edArchiveFlag->Text(), "") << c.archive;
        EXPECT_EQ(FileEntries->Count(), 0) << c.archive;
        // The dump, file or empty folder, is removed so the next case starts without it.
        std::filesystem::remove(dump);
    }
}

TEST_F(Listing, NameWithoutADotGetsTheArchiveExtension)
{
    // Blanks around the name are trimmed and a name without a dot gets ".J"; a name with a dot is
    // kept as typed.
    const struct {
        const char* typed;
        const char* listed;
    } cases[] = {{" data ", "data.J"}, {"DATA.J", "DATA.J"}, {"a.b", "a.b"}};
    for (const auto& c : cases) {
        Form().edArchive->SetText(c.typed);
        // None of these archives exists, so the error box is answered; only the name shown and the
        // JAR32 start are checked.
        Script->AnswerBox(IDOK, kMissingArchive);
        PressEnterInArchive();
        EXPECT_EQ(Form().edArchive->Text(), c.listed);
        ASSERT_FALSE(Jar32Starts().empty());
        EXPECT_EQ(Jar32Starts().back(), std::string("-\tJAR32.EXE\tlt\t") + c.listed + "\tQuib.DMP");
    }
}

TEST_F(Listing, EnterWithOnlyBlanksListsNothing)
{
    Form().edArchive->SetText("   ");
    PressEnterInArchive();
    // Blanks alone trim to nothing, so JAR32 is never started.
    EXPECT_TRUE(Jar32Starts().empty());
}

TEST_F(Listing, NewListingReplacesEveryChapterRowOfTheLastOne)
{
    ListWithDump(kEveryProperty);
    PressEnterInArchive();
    ListWithDump("ARCHIVE=X\n  MAXCHAPTER=2\nCHAPTER=2\n  FLAGS=0\n");
    PressEnterInArchive();
    // Chapter 1 has no block in the new dump, so it shows "Deleted"; no row of the earlier listing
    // remains.
    EXPECT_EQ(ChapterRows(), (Rows{{"1", "Deleted", "", ""}, {"2", "......", "", ""}}));
}

}  // namespace
