#pragma once
// The file grid: the entries of one chapter filled in from FileEntries, and the
// sort by one column with its state.
#include <cstdint>
#include <vector>

#include "quib/listing/archive_listing.h"
#include "quib/listing/file_entries.h"
#include "quib/listing/sort_index.h"
#include "vcl/grids.h"

// SortColumn before any sort was chosen, past every column: 8 of seven columns.
inline constexpr int kNoSortColumn = kFileColumnCount + 1;

// The sort state of the file grid.
struct FileSortState {
    // The identity whenever no sort is in progress; its length may differ from the
    // number of rows shown.
    std::vector<int> SortOrder = IdentityOrder(1);
    int SortColumn = kNoSortColumn;
    bool SortDescending = false;
};

struct ChapterFiles {
    int count = 0;
    std::int64_t total = 0;
};

// Memory that runs out while the grid is filled or sorted raises Exception with
// "Not enough memory to show the files of the listing", or "... to sort ...".

// Fills the grid (seven columns, no fixed row) with the entries of FileEntries
// whose chapter text is the chapter in decimal, in list order, or with the one row
// "No Files" when there are none. The size cells group thousands with ","
// whatever the locale, because the size key deletes exactly that character when
// it reads them back.
ChapterFiles FillChapterFiles(TStringGrid& grid, const FileEntryList& fileEntries, int chapter);

// The name of the file a row shows as the archive stores it; a row the grid holds
// itself ("No Files", a file a failed listing left in view) gives its name cell.
AnsiString StoredNameOfRow(const TStringGrid& grid, int row);

// "File Details (n files - total bytes)", the total with the locale's separator.
AnsiString FileDetailsCaption(const ChapterFiles& files);

// Row k receives the row that stood at order[k]. Each exchange puts at least one
// row into its final place, so the cost is linear; order ends as the identity.
void ApplyOrder(TStringGrid& grid, std::vector<int>& order);

// A click on the column's section: ascending, or the other direction when the
// column is the last one sorted. A cell its key cannot read raises EConvertError
// with the rows and the sort state as they were.
void SortFileGrid(TStringGrid& grid, int column, FileSortState& state);

// After the grid was refilled: the last sort again, in the same column and
// direction; nothing when no sort was chosen. A failed repeat (the date keys of
// "No Files") keeps the direction too, so the next chapter still shows it.
void RepeatFileSort(TStringGrid& grid, FileSortState& state);
