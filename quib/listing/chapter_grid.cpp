/*
 * Writes a listing's chapter rows into the chapter grid under its header row, and gives a grid
 * left empty a placeholder row.
 */
#include "quib/listing/chapter_grid.h"

#include "quib/listing/grid_update.h"

void ShowChapters(TStringGrid& grid, const ArchiveListing& listing) {
    const int rows = static_cast<int>(listing.chapters.size());
    GridUpdate update(grid);
    // One more than the chapters for the header row: 3 chapters make a row count of 4.
    grid.SetRowCount(rows + 1);
    for (int row = 1; row <= rows; ++row) {
        const ChapterRow& chapter = listing.chapters[static_cast<std::size_t>(row - 1)];
        grid.SetRowCells(row, {chapter.begin(), chapter.end()});
    }
    const int current = listing.currentChapterRow.value_or(-1);
    // An absent row (-1) or one outside the grid leaves the current row as it stands.
    if (current >= grid.FixedRows() && current < grid.RowCount()) grid.SetRow(current);
}

void ShowNoChaptersWhenEmpty(TStringGrid& grid) {
    if (grid.RowCount() == 1) {
        grid.SetRowCount(2);
        grid.SetRowCells(1, {"No Chapters"});
    }
    grid.SetFixedRows(1);
}
