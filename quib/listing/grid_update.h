#pragma once
// Holds off a grid's change notices for a bulk change: the view hears of a whole
// fill or sort once, not of every cell.
#include "vcl/grids.h"

class GridUpdate {
public:
    explicit GridUpdate(TStringGrid& grid) : grid_(grid) { grid_.BeginUpdate(); }
    ~GridUpdate() { grid_.EndUpdate(); }
    GridUpdate(const GridUpdate&) = delete;
    GridUpdate& operator=(const GridUpdate&) = delete;

private:
    TStringGrid& grid_;
};
