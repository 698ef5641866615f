// The contents grids: the chapter chosen, the sort by the clicked header section
// and its direction, which outlast a change of chapter and a new listing, and the
// header kept in step with the file grid.
#include "quib/tests/contents_fixture.h"
#include "vcl/comctrls.h"
#include "vcl/extctrls.h"
#include "vcl/filectrl.h"

namespace {

// Chapter 2 holds B, C and A in that order; chapter 1 also holds D.
const char* const kThreeFiles =
    "ARCHIVE=X\n  MAXCHAPTER=2\nCHAPTER=1\nCHAPTER=2\n"
    "FILE=b\n  MODIFIED=2024-05-01 10:00:00\n  SIZE=100\n  CHAPTERSRANGE=1-2\n  ATTRIBUTES=1\n"
    "FILE=c\n  MODIFIED=2024-05-01 09:30:00\n  SIZE=2000\n  ATTRIBUTES=8\n"
    "FILE=a\n  MODIFIED=2023-12-31 23:59:59\n  SIZE=30\n  ATTRIBUTES=0\n"
    "FILE=d\n  MODIFIED=2022-01-01 00:00:00\n  SIZE=1\n  CHAPTERSRANGE=1-1\n  ATTRIBUTES=0\n";

// The header sections in grid column order, 0 to 6; SortColumn is compared with these values, so
// Size is 1 and Chapter 6.
enum Section { Filename, Size, Flags, Modified, Created, Accessed, Chapter };

class Grids : public ContentsForm {
protected:
    // Acts as a click by the person on header section number section.
    void ClickSection(int section) { Form().hcFile->UserSectionClick(section); }
    std::vector<std::string> Names() const { return FileColumn(colName); }
};

// Each case lists anew and then clicks; a second click on the same section reverses the sort, a
// third restores it, and a click on another section sorts that one ascending.
TEST_F(Grids, SectionClicksSortByTheColumnsKeyAndRepeatedClicksReverse)
{
    const struct {
        std::vector<int> clicks;
        std::vector<std::string> names;
    } cases[] = {
        {{Size}, {"A", "B", "C"}},
        {{Size, Size}, {"C", "B", "A"}},
        {{Size, Size, Size}, {"A", "B", "C"}},
        {{Filename}, {"A", "B", "C"}},
        {{Filename, Filename}, {"C", "B", "A"}},
        {{Flags}, {"A", "C", "B"}},
        {{Modified}, {"A", "C", "B"}},
        {{Chapter}, {"B", "C", "A"}},
        {{Chapter, Chapter}, {"A", "C", "B"}},
        {{Size, Size, Filename}, {"A", "B", "C"}},
    };
    ListWithDump(kThreeFiles);
    for (const auto& c : cases) {
        // A sort outlasts a new listing, so each case first sets a column no section has and
        // ascending order, keeping the last case's sort out of this one.
        SortColumn = 8;
        SortDescending = false;
        PressEnterInArchive();
        for (int section : c.clicks) ClickSection(section);
        EXPECT_EQ(Names(), c.names) << "last click on section " << c.clicks.back() << " of " << c.clicks.size();
        EXPECT_EQ(SortColumn, c.clicks.back());
        // SortOrder is expected to stay 0, 1, 2 in every case while the rows change order.
        EXPECT_EQ(*SortOrder, (std::vector<int>{0, 1, 2}));
    }
    EXPECT_TRUE(Script->Boxes().empty());
}

// The size column holds grouped texts such as "2,000"; sorting them as text would give 100, 2,000,
// 30, so the sort must read the numbers back to give 30, 100, 2,000.
TEST_F(Grids, SizeSortReadsTheGroupedSizesBack)
{
    ListWithDump(kThreeFiles);
    PressEnterInArchive();
    ClickSection(Size);
    EXPECT_EQ(FileColumn(colSize), (std::vector<std::string>{"30", "100", "2,000"}));
    // The created and accessed columns stay empty because c's block has neither key.
    EXPECT_EQ(FileRows()[2], (std::vector<std::string>{"C", "2,000", "...R.", "2024-05-01 - 09:30:00", "", "", "2"}));
}

TEST_F(Grids, SortSurvivesAChangeOfChapterAndANewListing)
{
    ListWithDump(kThreeFiles);
    PressEnterInArchive();
    ClickSection(Filename);
    // Two clicks leave the names descending before chapter 1 is chosen.
    ClickSection(Filename);
    Form().stChapter->UserSelectCell(0, 1);
    // Chapter 1 adds D and keeps the descending sort; the caption adds all four sizes: 100 + 2000
    // + 30 + 1 = 2,131 bytes.
    EXPECT_EQ(Names(), (std::vector<std::string>{"D", "C", "B", "A"}));
    EXPECT_EQ(Form().grFile->Caption(), "File Details (4 files - 2,131 bytes)");
    PressEnterInArchive();
    // The new listing kept the descending name sort, so this single click turns it ascending.
    ClickSection(Filename);
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(Grids, DateSortOfNoFilesShowsTheConversionErrorAndChangesNothing)
{
    ListWithDump(kThreeFiles);
    PressEnterInArchive();
    ClickSection(Size);
    // A dump with one chapter and no files, listed after a size sort.
    ListWithDump("ARCHIVE=X\n  MAXCHAPTER=1\nCHAPTER=1\n");
    PressEnterInArchive();
    EXPECT_EQ(Form().grFile->Caption(), "File Details (0 files - 0 bytes)");
    // The box is answered before the click; its text must hold the integer conversion message.
    Script->AnswerBox(IDOK, "is not a valid integer value");
    ClickSection(Modified);
    EXPECT_EQ(Script->Boxes().size(), 1u);
    // The failed date sort keeps the earlier size sort and its direction.
    EXPECT_EQ(SortColumn, Size);
    EXPECT_FALSE(SortDescending);
    EXPECT_EQ(FileRows(), (Rows{{"No Files", "", "", "", "", "", ""}}));
}

TEST_F(Grids, ChangingCommandListsAgainInTheLastSort)
{
    AddChapter({{"a.txt", "a"}, {"b.txt", "b"}});
    Form().edArchive->SetText(ArchivePath().string());
    PressEnterInArchive();
    ClickSection(Filename);
    ClickSection(Filename);
    std::ofstream(ProgramDirectory() / "c.txt") << "c";
    Form().Directory->SetDirectory(ProgramDirectory().string());
    Form().edContentMask->SetText("c.txt");
    Form().raCommandAddFile->SetChecked(true);
    Script->AnswerBox(IDOK, "Success.");
    // The double click runs the Add command for c.txt, answered by the "Success." box, and the
    // listing that follows keeps the descending name sort.
    Form().raCommandAddFile->UserDblClick();
    EXPECT_EQ(Names(), (std::vector<std::string>{"C.TXT", "B.TXT", "A.TXT"}));
    EXPECT_TRUE(SortDescending);
    // Three starts: the first listing, the add, and the listing after it, which is the one
    // checked.
    ASSERT_EQ(Jar32Starts().size(), 3u);
    EXPECT_EQ(Jar32Starts()[2], "-\tJAR32.EXE\tlt\t" + ArchivePath().string() + "\tQuib.DMP");
}

TEST_F(Grids, ResizingASectionSetsItsColumnAndTheHeaderWidth)
{
    // Section 2 widened to 120 gives its column 119, one less; the other six sections stay at 91
    // each, so the header is 6 * 91 + 120 = 666 wide.
    Form().hcFile->UserSectionResize(2, 120);
    EXPECT_EQ(Form().stFile->ColWidths(2), 119);
    EXPECT_EQ(Form().stFile->ColWidths(0), 90);
    EXPECT_EQ(Form().hcFile->Width(), 6 * 91 + 120);
}

TEST_F(Grids, HeaderScrollsSidewaysWithTheGrid)
{
    // Scrolling the grid to column 2 moves the header left by two sections of 91, to -182.
    Form().stFile->UserScroll(2, 0);
    EXPECT_EQ(Form().hcFile->Left(), -2 * 91);
    Form().stFile->UserScroll(0, 0);
    EXPECT_EQ(Form().hcFile->Left(), 0);
}

TEST_F(Grids, DraggingTheSplitterSetsTheRowHeightOfBothGrids)
{
    const int header = Form().paHeader->Height();
    // Moving the splitter by 6 grows the panel by 6, while the header and both grids' rows get the
    // old panel height plus 2.
    Form().Splitter1->UserMove(6);
    EXPECT_EQ(Form().paHeader->Height(), header + 6);
    EXPECT_EQ(Form().hcFile->Height(), header + 2);
    EXPECT_EQ(Form().stFile->DefaultRowHeight(), header + 2);
    EXPECT_EQ(Form().stChapter->DefaultRowHeight(), header + 2);
}

}  // namespace
