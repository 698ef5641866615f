/*
 * Tests ShowChapters and ShowNoChaptersWhenEmpty on a chapter grid that already holds five chapter
 * rows marked OLD. A new listing must replace every old row, an empty listing leaves only the
 * header and a "No Chapters" row, and rows already shown must survive the empty check.
 */
#include <gtest/gtest.h>

#include <vector>

#include "quib/listing/chapter_grid.h"

namespace {

// Copies a row's cells into a vector so that a whole row compares in one expectation.
std::vector<AnsiString> RowTexts(const TStringGrid& grid, int row) {
    const auto cells = grid.RowCells(row);
    return {cells.begin(), cells.end()};
}

// The chapter grid as the form makes it, with its header row, after a listing of
// five chapters.
class ChapterGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        grid.SetColCount(kChapterColumnCount);
        grid.SetFixedCols(0);
        grid.SetRowCount(6);
        grid.SetRowCells(0, {"Chapter", "Flags", "Modified", "Created"});
        for (int row = 1; row < grid.RowCount(); ++row) grid.SetRowCells(row, {IntToStr(row), "OLD", "OLD", "OLD"});
    }

    TStringGrid grid{nullptr};
};

TEST_F(ChapterGridTest, ANewListingReplacesEveryRowOfTheLastOne) {
    ArchiveListing listing;
    listing.chapters = {{"1", "L.....", "", ""}, {"", "", "", ""}};
    // Row 2 is the second chapter's row under the header; the grid's selected row must follow it.
    listing.currentChapterRow = 2;
    ShowChapters(grid, listing);
    ASSERT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(RowTexts(grid, 0), (std::vector<AnsiString>{"Chapter", "Flags", "Modified", "Created"}));
    EXPECT_EQ(RowTexts(grid, 1), (std::vector<AnsiString>{"1", "L.....", "", ""}));
    EXPECT_EQ(RowTexts(grid, 2), (std::vector<AnsiString>{"", "", "", ""}));
    EXPECT_EQ(grid.Row(), 2);
}

TEST_F(ChapterGridTest, AListingWithoutChaptersShowsNoChaptersUnderTheHeader) {
    ShowChapters(grid, ArchiveListing{});
    ShowNoChaptersWhenEmpty(grid);
    ASSERT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(RowTexts(grid, 0)[0], "Chapter");
    EXPECT_EQ(RowTexts(grid, 1), (std::vector<AnsiString>{"No Chapters", "", "", ""}));
}

TEST_F(ChapterGridTest, ChaptersShownStayAsTheyAre) {
    // Five chapter rows are shown, so the empty check must leave all six rows as they stand.
    ShowNoChaptersWhenEmpty(grid);
    EXPECT_EQ(grid.RowCount(), 6);
    EXPECT_EQ(RowTexts(grid, 5), (std::vector<AnsiString>{"5", "OLD", "OLD", "OLD"}));
}

}  // namespace
