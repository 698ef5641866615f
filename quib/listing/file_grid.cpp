#include "quib/listing/file_grid.h"

#include <algorithm>
#include <new>
#include <string>
#include <string_view>

#include "quib/listing/chapter_rows.h"
#include "quib/listing/grid_update.h"
#include "quib/listing/size_text.h"
#include "quib/listing/sort_keys.h"
#include "quib/listing/sortable_rows.h"

namespace {

template <typename Key, typename KeyOfRow>
std::vector<int> OrderByKeys(int rows, KeyOfRow keyOfRow) {
    std::vector<Key> keys;
    keys.reserve(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row) keys.push_back(keyOfRow(row));
    return SortIndex(keys);
}

// Rows the grid holds itself ("No Files", a file a failed listing left in view, or
// texts written into it), read from their cells, which change places in the grid.
class GridCells : public SortableRows {
public:
    explicit GridCells(const TStringGrid& grid) : grid_(grid) {}

    std::vector<int> Order(int column, bool descending) const override {
        return InDirection(AscendingOrder(column), descending);
    }
    void ShowInOrder(TStringGrid& grid, std::vector<int> order) const override { ApplyOrder(grid, order); }

private:
    std::vector<int> AscendingOrder(int column) const {
        const auto cell = [this, column](int row) { return grid_.Cells(column, row); };
        switch (kColumnSortKeys[column]) {
            case SortKey::Text:
                return OrderByKeys<AnsiString>(grid_.RowCount(), cell);
            case SortKey::Size:
                return OrderByKeys<std::int64_t>(grid_.RowCount(),
                                                 [&](int row) { return TextToIntIgnoringCommas(cell(row)); });
            case SortKey::DateTime:
                return OrderByKeys<TDateTime>(grid_.RowCount(), [&](int row) { return DateTimeKey(cell(row)); });
            case SortKey::None:
                break;
        }
        return IdentityOrder(grid_.RowCount());
    }

    const TStringGrid& grid_;
};

// Memory that runs out while the file grid is filled or sorted is told in the
// listing's own words, as a read of the dump tells it, not by the name of the
// exception.
template <typename Work>
auto ShortOfMemoryTold(const char* work, const Work& doWork) {
    try {
        return doWork();
    } catch (const std::bad_alloc&) {
        throw Exception(std::string("Not enough memory to ") + work + " the files of the listing");
    }
}

// The keys are all read, and the sort state's new order made, before anything
// changes, so a cell its key cannot read leaves the rows and the sort state as
// they were. Rows the grid is shown from elsewhere sort themselves; any other
// rows, by their cells.
void SortRows(TStringGrid& grid, int column, bool descending, FileSortState& state) {
    ShortOfMemoryTold("sort", [&] {
        const GridCells cells(grid);
        const auto* shown = dynamic_cast<const SortableRows*>(grid.ShownRows());
        const SortableRows& rows = shown ? *shown : cells;
        std::vector<int> order = rows.Order(column, descending);
        std::vector<int> identity = IdentityOrder(static_cast<int>(order.size()));
        state.SortColumn = column;
        state.SortDescending = descending;
        GridUpdate update(grid);
        rows.ShowInOrder(grid, std::move(order));
        state.SortOrder = std::move(identity);
    });
}

}  // namespace

ChapterFiles FillChapterFiles(TStringGrid& grid, const FileEntryList& fileEntries, int chapter) {
    return ShortOfMemoryTold("show", [&] {
        auto rows = std::make_shared<ChapterRows>(fileEntries.Files(), chapter);
        const ChapterFiles files{rows->Count(), rows->TotalSize()};
        GridUpdate update(grid);
        if (files.count == 0) {
            grid.SetRowCount(1);
            grid.SetRowCells(0, {"No Files"});
        } else {
            grid.ShowRows(std::move(rows));
        }
        return files;
    });
}

AnsiString StoredNameOfRow(const TStringGrid& grid, int row) {
    if (const auto* rows = dynamic_cast<const ChapterRows*>(grid.ShownRows())) return rows->StoredName(row);
    return grid.Cells(colName, row);
}

// The total digit for digit: a double would round any total past 2^53.
AnsiString FileDetailsCaption(const ChapterFiles& files) {
    AnsiString total = AddThousandSeparators(files.total);
    std::replace(total.begin(), total.end(), ',', ThousandSeparator);
    return "File Details (" + IntToStr(files.count) + " files - " + total + " bytes)";
}

void ApplyOrder(TStringGrid& grid, std::vector<int>& order) {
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

void SortFileGrid(TStringGrid& grid, int column, FileSortState& state) {
    SortRows(grid, column, column == state.SortColumn && !state.SortDescending, state);
}

void RepeatFileSort(TStringGrid& grid, FileSortState& state) {
    if (state.SortColumn < kNoSortColumn) SortRows(grid, state.SortColumn, state.SortDescending, state);
}
