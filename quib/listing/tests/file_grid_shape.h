#pragma once
// The file grid as the main window's form makes it: seven columns, one row, no
// fixed row or column.
#include "quib/listing/archive_listing.h"
#include "vcl/grids.h"

inline void ShapeAsFileGrid(TStringGrid& grid) {
    grid.SetColCount(kFileColumnCount);
    grid.SetFixedCols(0);
    grid.SetFixedRows(0);
    grid.SetRowCount(1);
}
