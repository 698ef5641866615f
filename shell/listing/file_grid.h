#pragma once
// The file grid: the entries of one chapter filled in from FileEntries, and the
// sort by one column. Written against any grid with this small interface, so the
// window's string grid and an in-memory model (FileRows) are filled and sorted
// by the same code.
#include <algorithm>
#include <concepts>
#include <cstdint>
#include <vector>

#include "shell/listing/archive_listing.h"
#include "shell/listing/size_text.h"
#include "shell/listing/sort_index.h"
#include "shell/listing/sort_keys.h"
#include "vcl/string_list.h"

template <typename Grid>
concept FileGrid = requires(Grid& grid, const Grid& shown, int column, int row, const AnsiString& text) {
    { shown.RowCount() } -> std::convertible_to<int>;
    grid.SetRowCount(row);
    { shown.Cell(column, row) } -> std::convertible_to<AnsiString>;
    grid.SetCell(column, row, text);
    grid.ExchangeRows(row, row);
};

// SortColumn before any sort was chosen.
inline constexpr int kNoSortColumn = 8;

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

// "File Details (n files - total bytes)", the total with the locale's separator.
AnsiString FileDetailsCaption(const ChapterFiles& files);

// Fills the grid with the entries of FileEntries whose chapter text is the chapter
// in decimal, in list order, or with the one row "No Files" when there are none.
// The size cells group thousands with "," whatever the locale, because the size
// key deletes exactly that character when it reads them back.
template <FileGrid Grid>
ChapterFiles FillChapterFiles(Grid& grid, const TStringList& fileEntries, int chapter) {
    const AnsiString number = IntToStr(chapter);
    const int entries = fileEntries.Count() / kFileColumnCount;
    auto item = [&fileEntries](int entry, int column) -> const AnsiString& {
        return fileEntries[entry * kFileColumnCount + column];
    };
    ChapterFiles files;
    for (int entry = 0; entry < entries; ++entry) files.count += item(entry, colChapter) == number;
    grid.SetRowCount(std::max(files.count, 1));
    int row = 0;
    for (int entry = 0; entry < entries; ++entry) {
        if (item(entry, colChapter) != number) continue;
        for (int column = 0; column < kFileColumnCount; ++column) grid.SetCell(column, row, item(entry, column));
        const std::int64_t size = TextToIntIgnoringCommas(item(entry, colSize));
        files.total += size;
        grid.SetCell(colSize, row, AddThousandSeparators(size));
        ++row;
    }
    if (files.count == 0) {
        for (int column = 0; column < kFileColumnCount; ++column) grid.SetCell(column, 0, AnsiString());
        grid.SetCell(colName, 0, "No Files");
    }
    return files;
}

// Row k receives the row that stood at order[k]. Each exchange puts at least one
// row into its final place, so the cost is linear; order ends as the identity.
template <FileGrid Grid>
void ApplyOrder(Grid& grid, std::vector<int>& order) {
    const int n = static_cast<int>(order.size());
    for (int start = 0; start < n; ++start) {
        for (int row = start; order[row] != row;) {
            const int from = order[row];
            order[row] = row;
            if (from == start) break;
            grid.ExchangeRows(row, from);
            row = from;
        }
    }
}

template <typename Key, FileGrid Grid, typename KeyOf>
std::vector<int> OrderByKeys(const Grid& grid, int column, KeyOf keyOf) {
    std::vector<Key> keys;
    keys.reserve(static_cast<std::size_t>(grid.RowCount()));
    for (int row = 0; row < grid.RowCount(); ++row) keys.push_back(keyOf(grid.Cell(column, row)));
    return SortIndex(keys);
}

// The ascending order of the rows by the column's key; a cell the key cannot read
// raises EConvertError.
template <FileGrid Grid>
std::vector<int> AscendingOrder(const Grid& grid, int column) {
    switch (kColumnSortKeys[column]) {
        case SortKey::Text:
            return OrderByKeys<AnsiString>(grid, column, [](const AnsiString& cell) { return cell; });
        case SortKey::Size:
            return OrderByKeys<std::int64_t>(grid, column, TextToIntIgnoringCommas);
        case SortKey::DateTime:
            return OrderByKeys<TDateTime>(grid, column, DateTimeKey);
        case SortKey::None:
            break;
    }
    return IdentityOrder(grid.RowCount());
}

// A click on the column's section: ascending, or the other direction when the
// column is the last one sorted. The keys are all read before anything changes, so
// a conversion error leaves the rows and the sort state as they were.
template <FileGrid Grid>
void SortFileGrid(Grid& grid, int column, FileSortState& state) {
    std::vector<int> order = AscendingOrder(grid, column);
    if (column == state.SortColumn) {
        state.SortDescending = !state.SortDescending;
        if (state.SortDescending) std::reverse(order.begin(), order.end());
    } else {
        state.SortDescending = false;
    }
    state.SortColumn = column;
    ApplyOrder(grid, order);
    state.SortOrder = std::move(order);
}

// After the grid was refilled: the last sort again, in the same column and
// direction; nothing when no sort was chosen.
template <FileGrid Grid>
void RepeatFileSort(Grid& grid, FileSortState& state) {
    if (state.SortColumn >= kNoSortColumn) return;
    state.SortDescending = !state.SortDescending;
    SortFileGrid(grid, state.SortColumn, state);
}
