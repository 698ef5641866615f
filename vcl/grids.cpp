/*
 * A table of texts whose cells lie row after row in one vector, unless a TGridRows object supplies
 * them on read. Every edit first copies shown rows into the grid's own cells through OwnTexts.
 * Size and fixed-part changes clamp the current cell and the scroll position through KeepInside or
 * StartAtFirstScrollingCell. Each change goes through Notify, which holds it back while
 * BeginUpdate calls are unmatched.
 */
#include "vcl/grids.h"

#include <algorithm>

#include "vcl/streaming.h"

namespace {

[[noreturn]] void IndexOutOfRange()
{
    throw EInvalidOperation("Grid index out of range");
}

}  // namespace

TStringGrid::TStringGrid(TComponent* owner)
    : TWinControl(owner),
      cells_(static_cast<std::size_t>(colCount_ * rowCount_))
{
    // defaultColWidth_ is declared after colWidths_, so it is only set by now.
    colWidths_.assign(static_cast<std::size_t>(colCount_), defaultColWidth_);
    SetBounds(0, 0, 320, 120);
    SetColor(clWindow);
    SetTabStop(true);
}

// Checks the bounds and then maps a cell to its place in the flat vector: with 5 columns, cell (2,
// 3) is at 3 * 5 + 2 = 17.
std::size_t TStringGrid::Index(int col, int row) const
{
    if (col < 0 || col >= colCount_ || row < 0 || row >= rowCount_) IndexOutOfRange();
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(colCount_) + static_cast<std::size_t>(col);
}

void TStringGrid::CheckRow(int row) const
{
    if (row < 0 || row >= rowCount_) IndexOutOfRange();
}

// Outside an update, this passes straight to Changed. Inside one, each kind of change is queued
// once, in the order it first arrived.
void TStringGrid::Notify(Prop what)
{
    if (updateCount_ == 0) {
        Changed(what);
        return;
    }
    if (std::find(pending_.begin(), pending_.end(), what) == pending_.end()) pending_.push_back(what);
}

void TStringGrid::EndUpdate()
{
    // An EndUpdate without a matching BeginUpdate does nothing. Only the call that brings the
    // count back to zero sends the queued changes.
    if (updateCount_ == 0 || --updateCount_ > 0) return;
    // The queue is moved out and cleared before anything is sent, so a Changed that leads to
    // another Notify starts a fresh list instead of changing the one being walked.
    const std::vector<Prop> pending = std::move(pending_);
    pending_.clear();
    for (Prop p : pending) Changed(p);
}

// Rows shown from elsewhere become the grid's own before a change, the first rows
// of them only when no more stay in the grid.
void TStringGrid::OwnTexts(int rows)
{
    if (!rows_) return;
    const std::shared_ptr<const TGridRows> shown = std::move(rows_);
    const int kept = std::min(rows, rowCount_);
    // Only the first min(rows, rowCount_) rows are copied. SetRowCount then grows the vector to
    // its new size with empty texts.
    cells_.assign(static_cast<std::size_t>(kept) * static_cast<std::size_t>(colCount_), std::string());
    for (int r = 0; r < kept; ++r)
        for (int c = 0; c < colCount_; ++c) cells_[Index(c, r)] = shown->Text(c, r);
}

void TStringGrid::ShowRows(std::shared_ptr<const TGridRows> rows)
{
    const int count = rows->Count();
    rows_ = std::move(rows);
    // Swapping with an empty vector frees the old cells' memory, which clear alone would keep.
    std::vector<std::string>().swap(cells_);
    if (count == rowCount_) {
        Notify(Prop::Cells);
        return;
    }
    rowCount_ = count;
    // The row count supplied by the rows object has to be at least 1, which keeps this minimum at
    // zero or above.
    fixedRows_ = std::min(fixedRows_, count - 1);
    KeepInside();
    Notify(Prop::GridSize);
}

void TStringGrid::SetColCount(int v)
{
    v = std::max(1, v);
    if (v == colCount_) return;
    // The shown texts are copied first, so the column move below works on the grid's own cells.
    OwnTexts(rowCount_);
    std::vector<std::string> cells(static_cast<std::size_t>(v) * static_cast<std::size_t>(rowCount_));
    const int kept = std::min(v, colCount_);
    // Each row's first kept columns move to the row's new start: going from 5 columns to 3, row 2
    // moves from index 10 to index 6.
    for (int r = 0; r < rowCount_; ++r)
        std::move(cells_.begin() + static_cast<std::ptrdiff_t>(Index(0, r)),
                  cells_.begin() + static_cast<std::ptrdiff_t>(Index(0, r) + static_cast<std::size_t>(kept)),
                  cells.begin() + static_cast<std::ptrdiff_t>(r) * v);
    cells_ = std::move(cells);
    colCount_ = v;
    colWidths_.resize(static_cast<std::size_t>(v), defaultColWidth_);
    // At least one scrolling column stays: with 2 columns, at most 1 of them is fixed.
    fixedCols_ = std::min(fixedCols_, v - 1);
    KeepInside();
    Notify(Prop::GridSize);
}

void TStringGrid::SetRowCount(int v)
{
    v = std::max(1, v);
    if (v == rowCount_) return;
    // Only the rows that remain are copied, so shrinking from 100000 to 10 rows copies 10.
    OwnTexts(v);
    cells_.resize(static_cast<std::size_t>(v) * static_cast<std::size_t>(colCount_));
    rowCount_ = v;
    fixedRows_ = std::min(fixedRows_, v - 1);
    KeepInside();
    Notify(Prop::GridSize);
}

void TStringGrid::SetFixedCols(int v)
{
    // Negative values throw the index error, and values not below the count throw their own error;
    // both checks run before the no-change test.
    if (v < 0) IndexOutOfRange();
    if (v >= colCount_) throw EInvalidOperation("Fixed column count must be less than column count");
    if (v == fixedCols_) return;
    fixedCols_ = v;
    StartAtFirstScrollingCell();
    Notify(Prop::GridSize);
}

void TStringGrid::SetFixedRows(int v)
{
    if (v < 0) IndexOutOfRange();
    if (v >= rowCount_) throw EInvalidOperation("Fixed row count must be less than row count");
    if (v == fixedRows_) return;
    fixedRows_ = v;
    StartAtFirstScrollingCell();
    Notify(Prop::GridSize);
}

// A new count of fixed rows or columns puts the view and the current cell at the
// first cell that scrolls, as the old ones may now lie in the fixed part: a fresh
// start, not a scroll, so no OnTopLeftChanged.
void TStringGrid::StartAtFirstScrollingCell()
{
    row_ = fixedRows_;
    col_ = fixedCols_;
    leftCol_ = fixedCols_;
    topRow_ = fixedRows_;
    Notify(Prop::GridSelection);
    Notify(Prop::TopLeft);
}

void TStringGrid::KeepInside()
{
    // The current cell may not lie in the fixed part or past the end. If it moved, it is reported
    // before the scroll position is clamped.
    const int row = std::clamp(row_, fixedRows_, rowCount_ - 1);
    const int col = std::clamp(col_, fixedCols_, colCount_ - 1);
    if (row != row_ || col != col_) {
        row_ = row;
        col_ = col;
        Notify(Prop::GridSelection);
    }
    MoveTopLeft(leftCol_, topRow_);
}

std::string TStringGrid::Cells(int col, int row) const
{
    const std::size_t index = Index(col, row);
    // Index runs first, so a bad cell throws even when a rows object gives the text.
    return rows_ ? rows_->Text(col, row) : cells_[index];
}

void TStringGrid::SetCells(int col, int row, const std::string& text)
{
    // The bounds are checked before OwnTexts, so a bad index throws while the shown rows are still
    // in place.
    const std::size_t index = Index(col, row);
    OwnTexts(rowCount_);
    cells_[index] = text;
    Notify(Prop::Cells);
}

std::vector<std::string> TStringGrid::RowCells(int row) const
{
    CheckRow(row);
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(colCount_));
    for (int c = 0; c < colCount_; ++c) texts.push_back(Cells(c, row));
    return texts;
}

void TStringGrid::SetRowCells(int row, const std::vector<std::string>& texts)
{
    CheckRow(row);
    // Fewer texts than columns are allowed; the columns after them are emptied by the fill below.
    if (texts.size() > static_cast<std::size_t>(colCount_)) IndexOutOfRange();
    OwnTexts(rowCount_);
    const auto first = cells_.begin() + static_cast<std::ptrdiff_t>(Index(0, row));
    std::copy(texts.begin(), texts.end(), first);
    std::fill(first + static_cast<std::ptrdiff_t>(texts.size()), first + colCount_, std::string());
    Notify(Prop::Cells);
}

void TStringGrid::ExchangeRows(int a, int b)
{
    CheckRow(a);
    CheckRow(b);
    OwnTexts(rowCount_);
    std::swap_ranges(cells_.begin() + static_cast<std::ptrdiff_t>(Index(0, a)),
                     cells_.begin() + static_cast<std::ptrdiff_t>(Index(0, a)) + colCount_,
                     cells_.begin() + static_cast<std::ptrdiff_t>(Index(0, b)));
    Notify(Prop::Cells);
}

void TStringGrid::SetRow(int v)
{
    // Unlike UserSelectCell, code that names a fixed or missing row gets an exception rather than
    // being ignored.
    if (v < fixedRows_ || v >= rowCount_) IndexOutOfRange();
    if (v == row_) return;
    row_ = v;
    Notify(Prop::GridSelection);
}

void TStringGrid::SetCol(int v)
{
    if (v < fixedCols_ || v >= colCount_) IndexOutOfRange();
    if (v == col_) return;
    col_ = v;
    Notify(Prop::GridSelection);
}

TGridRect TStringGrid::Selection() const
{
    // With goRowSelect, the selection spans from the first scrolling column to the last column of
    // the current row.
    if (options_.count(goRowSelect)) return {fixedCols_, row_, colCount_ - 1, row_};
    return {col_, row_, col_, row_};
}

void TStringGrid::SetDefaultRowHeight(int v)
{
    defaultRowHeight_ = v;
    Notify(Prop::Style);
}

void TStringGrid::SetDefaultColWidth(int v)
{
    defaultColWidth_ = v;
    std::fill(colWidths_.begin(), colWidths_.end(), v);
    Notify(Prop::ColWidths);
}

int TStringGrid::ColWidths(int col) const
{
    if (col < 0 || col >= colCount_) IndexOutOfRange();
    return colWidths_[static_cast<std::size_t>(col)];
}

void TStringGrid::SetColWidths(int col, int width)
{
    if (col < 0 || col >= colCount_) IndexOutOfRange();
    colWidths_[static_cast<std::size_t>(col)] = width;
    Notify(Prop::ColWidths);
}

void TStringGrid::MoveTopLeft(int left, int top)
{
    // Both ends are clamped to the scrolling part: with 1 fixed column and 5 columns, a request
    // for column 9 becomes 4.
    left = std::clamp(left, fixedCols_, colCount_ - 1);
    top = std::clamp(top, fixedRows_, rowCount_ - 1);
    if (left == leftCol_ && top == topRow_) return;
    leftCol_ = left;
    topRow_ = top;
    Notify(Prop::TopLeft);
    // While the form is loading, only the peer hears of the move; the event handler does not run.
    if (OnTopLeftChanged && !InState(csLoading)) OnTopLeftChanged(this);
}

void TStringGrid::SetLeftCol(int v)
{
    MoveTopLeft(v, topRow_);
}

void TStringGrid::SetTopRow(int v)
{
    MoveTopLeft(leftCol_, v);
}

void TStringGrid::SetOptions(const TGridOptions& v)
{
    options_ = v;
    Notify(Prop::Style);
}

void TStringGrid::SetScrollBars(TScrollStyle v)
{
    scrollBars_ = v;
    Notify(Prop::Style);
}

void TStringGrid::UserSelectCell(int col, int row)
{
    UserAction([this, col, row] {
        // A fixed cell or one outside the grid is dropped silently, before focus moves.
        if (col < fixedCols_ || col >= colCount_ || row < fixedRows_ || row >= rowCount_) return;
        if (TabStop() && CanFocus()) SetFocus();
        row_ = row;
        col_ = col;
        Notify(Prop::GridSelection);
        Click();
    });
}

void TStringGrid::UserScroll(int leftCol, int topRow)
{
    UserAction([this, leftCol, topRow] { MoveTopLeft(leftCol, topRow); });
}

namespace vcl {

namespace {

void ReadColWidths(TStringGrid& grid, const TValue& v, TReader&)
{
    if (v.kind != TValue::List) throw EReadError("Invalid property value " + v.Describe());
    // Entry i sets column i's width, so a list longer than ColCount throws the index error;
    // ColCount has to be read first.
    for (std::size_t i = 0; i < v.list.size(); ++i) grid.SetColWidths(static_cast<int>(i), ValueToInt(v.list[i]));
}

}  // namespace

void RegisterGrids()
{
    RegisterClass(
        {"TStringGrid", "TWinControl", [](TComponent* o) { return new TStringGrid(o); },
         {{"ColCount", IntProp(&TStringGrid::SetColCount)},
          {"RowCount", IntProp(&TStringGrid::SetRowCount)},
          {"FixedCols", IntProp(&TStringGrid::SetFixedCols)},
          {"FixedRows", IntProp(&TStringGrid::SetFixedRows)},
          {"DefaultRowHeight", IntProp(&TStringGrid::SetDefaultRowHeight)},
          {"DefaultColWidth", IntProp(&TStringGrid::SetDefaultColWidth)},
          {"ColWidths", Setter<TStringGrid>(ReadColWidths)},
          {"Options", SetProp(&TStringGrid::SetOptions,
                              TEnumNames<TGridOption>{{"goFixedVertLine", goFixedVertLine},
                                                      {"goFixedHorzLine", goFixedHorzLine},
                                                      {"goVertLine", goVertLine},
                                                      {"goHorzLine", goHorzLine},
                                                      {"goRangeSelect", goRangeSelect},
                                                      {"goRowSizing", goRowSizing},
                                                      {"goColSizing", goColSizing},
                                                      {"goRowSelect", goRowSelect},
                                                      {"goThumbTracking", goThumbTracking}})},
          {"ScrollBars", EnumProp(&TStringGrid::SetScrollBars, ScrollStyleNames())},
          {"OnTopLeftChanged", EventProp(&TStringGrid::OnTopLeftChanged)}}});
}

}  // namespace vcl
