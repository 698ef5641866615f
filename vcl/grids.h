#pragma once
// The string grid: a table of texts with fixed header rows and columns, a current
// cell and a scroll position. The cells lie in one vector, row after row, so that a
// grid of a hundred thousand rows costs no more than its texts.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "vcl/comctrls.h"
#include "vcl/controls.h"

enum TGridOption {
    goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect,
    goRowSizing, goColSizing, goRowSelect, goThumbTracking
};
using TGridOptions = std::set<TGridOption>;

struct TGridRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const TGridRect&) const = default;
};

// Rows whose texts the grid does not hold: their owner gives a cell's text when it
// is read, so a grid can show a million rows without a text per cell.
class TGridRows {
public:
    virtual ~TGridRows() = default;
    // At least 1.
    virtual int Count() const = 0;
    virtual std::string Text(int col, int row) const = 0;
};

// Errors: EInvalidOperation "Grid index out of range" for a cell, row or column
// outside the grid; "Fixed row count must be less than row count" and the same for
// columns.
class TStringGrid : public TWinControl {
public:
    explicit TStringGrid(TComponent* owner);
    std::string ClassName() const override { return "TStringGrid"; }

    // At least 1. New rows and columns are empty; fixed rows and columns shrink
    // with them, and the current cell and the scroll position stay inside.
    int ColCount() const { return colCount_; }
    void SetColCount(int v);
    int RowCount() const { return rowCount_; }
    void SetRowCount(int v);
    int FixedCols() const { return fixedCols_; }
    void SetFixedCols(int v);
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int v);

    std::string Cells(int col, int row) const;
    void SetCells(int col, int row, const std::string& text);
    // One row at once: texts from column 0, the columns after them emptied.
    std::vector<std::string> RowCells(int row) const;
    void SetRowCells(int row, const std::vector<std::string>& texts);
    void ExchangeRows(int a, int b);
    // The grid's rows become the given ones, and its row count their count. Any
    // later change of the cells or of the row or column count first copies the
    // texts of the rows that stay into the grid's own cells.
    void ShowRows(std::shared_ptr<const TGridRows> rows);
    const TGridRows* ShownRows() const { return rows_.get(); }
    // The peer hears of the changes made between them once, at the last EndUpdate.
    void BeginUpdate() { ++updateCount_; }
    void EndUpdate();

    // The current cell, outside the fixed rows and columns. Writing it from code
    // runs no OnClick, which belongs to the person's choice.
    int Row() const { return row_; }
    void SetRow(int v);
    int Col() const { return col_; }
    void SetCol(int v);
    // The current cell, or with goRowSelect the whole current row.
    TGridRect Selection() const;

    int DefaultRowHeight() const { return defaultRowHeight_; }
    void SetDefaultRowHeight(int v);
    // Sets the width of every column.
    int DefaultColWidth() const { return defaultColWidth_; }
    void SetDefaultColWidth(int v);
    int ColWidths(int col) const;
    void SetColWidths(int col, int width);

    // The first row and column shown after the fixed ones; every change, by code or
    // by scrolling, runs OnTopLeftChanged.
    int LeftCol() const { return leftCol_; }
    void SetLeftCol(int v);
    int TopRow() const { return topRow_; }
    void SetTopRow(int v);

    const TGridOptions& Options() const { return options_; }
    void SetOptions(const TGridOptions& v);
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle v);

    TNotifyEvent OnTopLeftChanged;

    // The person makes a cell current (a click, a key in the view), then OnClick
    // runs; a fixed cell or one outside the grid is not taken.
    void UserSelectCell(int col, int row);
    // The person scrolls the view.
    void UserScroll(int leftCol, int topRow);

private:
    std::size_t Index(int col, int row) const;
    void CheckRow(int row) const;
    void Notify(Prop what);
    void MoveTopLeft(int left, int top);
    void StartAtFirstScrollingCell();
    void KeepInside();
    void OwnTexts(int rows);

    int colCount_ = 5;
    int rowCount_ = 5;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    std::vector<std::string> cells_;  // empty while rows_ gives the texts
    std::shared_ptr<const TGridRows> rows_;
    std::vector<int> colWidths_;
    int row_ = 1;
    int col_ = 1;
    int defaultRowHeight_ = 24;
    int defaultColWidth_ = 64;
    int leftCol_ = 1;
    int topRow_ = 1;
    TGridOptions options_ = {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect};
    TScrollStyle scrollBars_ = ssBoth;
    int updateCount_ = 0;
    std::vector<Prop> pending_;
};

namespace vcl {
void RegisterGrids();
}
