/*
 * Tests TStringGrid on a 3 x 3 grid filled with "c,r" texts. The tests cover resizing, fixed rows
 * and columns, the current cell, selection, column widths and whole-row writes. They check the
 * limits that throw EInvalidOperation and the OnClick and OnTopLeftChanged events the fixture
 * logs. A CountingPeer counts the notifications the grid sends per kind. NumberedRows gives rows
 * read on demand through ShowRows until a change copies them into the grid.
 */
#include "vcl/grids.h"
#include "vcl/testing/counting_peer.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// A 3 x 3 grid whose cell (c, r) holds "c,r".
void Fill(TStringGrid& grid)
{
    grid.SetColCount(3);
    grid.SetRowCount(3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) grid.SetCells(c, r, std::to_string(c) + "," + std::to_string(r));
}

std::vector<std::string> Column(const TStringGrid& grid, int c)
{
    std::vector<std::string> texts;
    for (int r = 0; r < grid.RowCount(); ++r) texts.push_back(grid.Cells(c, r));
    return texts;
}

class StringGridTest : public testing::Test {
protected:
    void SetUp() override
    {
        Fill(grid);
        grid.OnClick = [this](TObject*) { events.push_back("click " + std::to_string(grid.Row())); };
        grid.OnTopLeftChanged = [this](TObject*) {
            events.push_back("topleft " + std::to_string(grid.LeftCol()) + " " + std::to_string(grid.TopRow()));
        };
    }
    TStringGrid grid{nullptr};
    std::vector<std::string> events;
};

TEST(StringGrid, ResizingKeepsTheCellsThatRemainAndAddsEmptyOnes)
{
    // Cells inside both new counts keep their texts and new cells are empty. Counts of zero give a
    // 1 x 1 grid that keeps "0,0".
    const struct {
        const char* what;
        int cols, rows;
        std::vector<std::string> lastColumn;
    } cases[] = {
        {"more rows", 3, 5, {"2,0", "2,1", "2,2", "", ""}},
        {"fewer rows", 3, 2, {"2,0", "2,1"}},
        {"fewer columns", 2, 3, {"1,0", "1,1", "1,2"}},
        {"more columns", 4, 3, {"", "", ""}},
        {"never below one", 0, 0, {"0,0"}},
    };
    for (const auto& c : cases) {
        TStringGrid grid(nullptr);
        Fill(grid);
        grid.SetColCount(c.cols);
        grid.SetRowCount(c.rows);
        EXPECT_EQ(Column(grid, grid.ColCount() - 1), c.lastColumn) << c.what;
    }
}

TEST_F(StringGridTest, FixedRowsAndColumnsStayBelowTheCounts)
{
    // A fixed count must stay below the count of rows or columns. Cutting to one row drops the
    // fixed rows to 0 and Row to 0, and a fixed row added later pushes Row to 1.
    EXPECT_THROW(grid.SetFixedRows(3), EInvalidOperation);
    EXPECT_THROW(grid.SetFixedCols(3), EInvalidOperation);
    grid.SetRow(2);
    grid.SetRowCount(1);
    EXPECT_EQ(grid.FixedRows(), 0);
    EXPECT_EQ(grid.Row(), 0);
    grid.SetRowCount(2);
    grid.SetFixedRows(1);
    EXPECT_EQ(grid.Row(), 1);
}

TEST_F(StringGridTest, OnlyThePersonsChoiceOfACellClicks)
{
    // Setting Row in code runs no OnClick, while fixed row 0 and row 3, past the end, throw. Of
    // the three user choices, one lands on fixed row 0, and two clicks are logged, both at row 1.
    grid.SetRow(2);
    EXPECT_TRUE(events.empty());
    EXPECT_THROW(grid.SetRow(0), EInvalidOperation);
    EXPECT_THROW(grid.SetRow(3), EInvalidOperation);
    grid.UserSelectCell(1, 1);
    grid.UserSelectCell(1, 0);
    grid.UserSelectCell(1, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"click 1", "click 1"}));
}

TEST_F(StringGridTest, RowSelectionCoversTheRowOutsideTheFixedColumns)
{
    grid.UserSelectCell(2, 1);
    EXPECT_EQ(grid.Selection(), (TGridRect{2, 1, 2, 1}));
    // goRowSelect widens the selection to columns 1 and 2, leaving out fixed column 0.
    grid.SetOptions({goRowSelect});
    EXPECT_EQ(grid.Selection(), (TGridRect{1, 1, 2, 1}));
}

TEST_F(StringGridTest, ColumnWidthsFollowTheDefaultUntilSetOneByOne)
{
    // Columns 2 and 3, added after the default of 90, take that default. A later default replaces
    // even the width set for column 1, and column 4 does not exist, so setting it throws.
    grid.SetDefaultColWidth(90);
    grid.SetColWidths(1, 119);
    grid.SetColCount(4);
    const int widths[] = {90, 119, 90, 90};
    for (int c = 0; c < 4; ++c) EXPECT_EQ(grid.ColWidths(c), widths[c]) << c;
    EXPECT_THROW(grid.SetColWidths(4, 10), EInvalidOperation);
    grid.SetDefaultColWidth(50);
    EXPECT_EQ(grid.ColWidths(1), 50);
}

TEST_F(StringGridTest, ANewFixedCountStartsTheViewAndTheCurrentCellAtTheFirstScrollingCell)
{
    grid.SetFixedCols(0);
    grid.SetFixedRows(0);
    EXPECT_EQ(grid.LeftCol(), 0);
    EXPECT_EQ(grid.TopRow(), 0);
    EXPECT_EQ(grid.Col(), 0);
    EXPECT_EQ(grid.Row(), 0);
    EXPECT_TRUE(events.empty());
}

TEST_F(StringGridTest, EveryMoveOfTheTopLeftCellIsReportedOnce)
{
    grid.SetFixedCols(0);
    grid.SetFixedRows(0);
    // SetLeftCol(2) logs "2 0" and repeating it logs nothing. The scroll logs "1 2", and
    // SetTopRow(9) on three rows logs nothing. Cutting to two rows then moves the top row to 1.
    grid.SetLeftCol(2);
    grid.SetLeftCol(2);
    grid.UserScroll(1, 2);
    grid.SetTopRow(9);
    grid.SetRowCount(2);
    EXPECT_EQ(events, (std::vector<std::string>{"topleft 2 0", "topleft 1 2", "topleft 1 1"}));
}

TEST_F(StringGridTest, RowsAreWrittenAndExchangedWhole)
{
    // A row given fewer texts than columns gets empty cells for the rest, as column 1 shows, while
    // more texts than the 3 columns throw.
    grid.SetRowCells(0, {"No Files"});
    grid.ExchangeRows(0, 2);
    EXPECT_EQ(Column(grid, 0), (std::vector<std::string>{"0,2", "0,1", "No Files"}));
    EXPECT_EQ(Column(grid, 1), (std::vector<std::string>{"1,2", "1,1", ""}));
    const auto row = grid.RowCells(1);
    EXPECT_EQ(std::vector<std::string>(row.begin(), row.end()), (std::vector<std::string>{"0,1", "1,1", "2,1"}));
    EXPECT_THROW(grid.SetRowCells(0, {"a", "b", "c", "d"}), EInvalidOperation);
    EXPECT_THROW(grid.ExchangeRows(0, 3), EInvalidOperation);
    EXPECT_THROW((void)grid.Cells(3, 0), EInvalidOperation);
}

TEST_F(StringGridTest, ABulkChangeReachesThePeerOncePerKind)
{
    std::map<Prop, int> counts;
    grid.SetPeer(std::make_unique<CountingPeer>(counts));
    // Nested updates hold every notification until the outer EndUpdate, which then sends one per
    // kind however many changes were made.
    grid.BeginUpdate();
    grid.BeginUpdate();
    grid.SetRowCount(1000);
    for (int r = 0; r < 1000; ++r) grid.SetRowCells(r, {std::to_string(r)});
    grid.ExchangeRows(0, 999);
    grid.EndUpdate();
    EXPECT_TRUE(counts.empty());
    grid.EndUpdate();
    EXPECT_EQ(counts, (std::map<Prop, int>{{Prop::Cells, 1}, {Prop::GridSize, 1}}));
    EXPECT_EQ(grid.Cells(0, 0), "999");
}

}  // namespace

namespace {

// n rows whose cell (c, r) reads "row r col c", counting the texts asked for.
class NumberedRows : public TGridRows {
public:
    // asked is mutable so that the const Text can still count each call.
    explicit NumberedRows(int count) : count_(count) {}
    int Count() const override { return count_; }
    std::string Text(int col, int row) const override
    {
        ++asked;
        return "row " + std::to_string(row) + " col " + std::to_string(col);
    }
    mutable int asked = 0;

private:
    int count_;
};

TEST_F(StringGridTest, ShownRowsAreReadWhereTheyAreKept)
{
    std::map<Prop, int> counts;
    grid.SetPeer(std::make_unique<CountingPeer>(counts));
    const auto rows = std::make_shared<NumberedRows>(1000000);
    // Showing the rows sets the count and sends one GridSize notification without reading any
    // text. Cells are read from the rows only when asked for, and row 1000000 is past the end.
    grid.ShowRows(rows);
    EXPECT_EQ(grid.RowCount(), 1000000);
    EXPECT_EQ(rows->asked, 0);
    EXPECT_EQ(grid.Cells(2, 999999), "row 999999 col 2");
    EXPECT_EQ(grid.RowCells(5), (std::vector<std::string>{"row 5 col 0", "row 5 col 1", "row 5 col 2"}));
    EXPECT_EQ(grid.ShownRows(), rows.get());
    EXPECT_EQ(counts, (std::map<Prop, int>{{Prop::GridSize, 1}}));
    EXPECT_THROW((void)grid.Cells(0, 1000000), EInvalidOperation);
}

// A change makes the texts the grid's own, as far as its rows stay: a million
// rows cut to two copy two.
TEST_F(StringGridTest, AChangeOfShownRowsKeepsTheirTexts)
{
    const auto rows = std::make_shared<NumberedRows>(1000000);
    grid.ShowRows(rows);
    grid.SetRowCount(2);
    // Cutting to two rows copies 2 rows x 3 columns = 6 texts into the grid and lets the shown
    // rows go.
    EXPECT_EQ(rows->asked, 6);
    EXPECT_EQ(grid.ShownRows(), nullptr);
    EXPECT_EQ(Column(grid, 1), (std::vector<std::string>{"row 0 col 1", "row 1 col 1"}));
    grid.ShowRows(std::make_shared<NumberedRows>(3));
    // The exchange is a change, so these three rows become the grid's own texts before the edit.
    grid.ExchangeRows(0, 2);
    grid.SetCells(1, 1, "mine");
    EXPECT_EQ(Column(grid, 0), (std::vector<std::string>{"row 2 col 0", "row 1 col 0", "row 0 col 0"}));
    EXPECT_EQ(Column(grid, 1), (std::vector<std::string>{"row 2 col 1", "mine", "row 0 col 1"}));
}

}  // namespace
