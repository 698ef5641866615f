#pragma once
// The file grid's rows as its sort reads and reorders them, wherever their texts
// are kept: in the listing, or in the grid's own cells.
#include <vector>

#include "vcl/grids.h"

class SortableRows {
public:
    virtual ~SortableRows() = default;

    // The rows by the column's key, ascending or descending: what each row of the
    // sorted grid shows, row by row, in the rows' own numbering. A cell its key
    // cannot read raises EConvertError, and nothing has changed.
    virtual std::vector<int> Order(int column, bool descending) const = 0;
    // The grid shows the rows in that order. It may let go of these rows, so
    // nothing reads them after.
    virtual void ShowInOrder(TStringGrid& grid, std::vector<int> order) const = 0;
};
