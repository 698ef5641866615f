#include "quib/listing/file_grid.h"

#include <algorithm>
#include <string_view>

#include "quib/listing/chapter_rows.h"
#include "quib/listing/grid_update.h"
#include "quib/listing/size_text.h"
#include "quib/listing/sort_keys.h"
#include "quib/listing/task_sort.h"

namespace {

template <typename Key, typename KeyOfRow>
std::vector<int> OrderByKeys(int rows, KeyOfRow keyOfRow) {
    std::vector<Key> keys;
    keys.reserve(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row) keys.push_back(keyOfRow(row));
    return SortIndex(keys);
}

std::vector<int> InDirection(std::vector<int> order, bool descending) {
    if (descending) std::reverse(order.begin(), order.end());
    return order;
}

// The file of a text key's pair travels in the key's spare bytes.
static_assert(sizeof(KeyedItem<TextKey>) == sizeof(TextKey));

// The files of the pairs in the order of their keys, or the reverse.
template <typename Key>
std::vector<int> SortedFiles(KeyedItems<Key> files, bool descending) {
    return SortedOrder(files, descending, TaskCount());
}

// The keys of a chapter's files come from the listing itself: the texts where they
// are kept, the sizes as the numbers they were read as, which is what the size
// cells read back, and the date cells as they keep them.
std::vector<int> FilesInOrder(const ChapterRows& rows, int column, bool descending) {
    const ListedFiles& files = rows.Files();
    switch (kColumnSortKeys[column]) {
        case SortKey::Text:
            return SortedFiles(rows.KeyedFiles<TextKey>([&](int file) { return TextKey(files.KeptText(file, column)); }),
                               descending);
        case SortKey::Size:
            return SortedFiles(rows.KeyedFiles<std::int64_t>([&](int file) { return files.At(file).size; }), descending);
        case SortKey::DateTime:
            if (auto digits = rows.DateDigitKeys(column)) return SortedFiles(std::move(*digits), descending);
            return SortedFiles(rows.DateKeys(column), descending);
        case SortKey::None:
            break;
    }
    return InDirection(rows.FilesOfRows(), descending);
}

// Rows the grid holds itself ("No Files", or texts written into it) are read from
// their cells.
std::vector<int> AscendingOrder(const TStringGrid& grid, int column) {
    const auto cell = [&grid, column](int row) { return grid.Cells(column, row); };
    switch (kColumnSortKeys[column]) {
        case SortKey::Text:
            return OrderByKeys<AnsiString>(grid.RowCount(), cell);
        case SortKey::Size:
            return OrderByKeys<std::int64_t>(grid.RowCount(), [&](int row) { return TextToIntIgnoringCommas(cell(row)); });
        case SortKey::DateTime:
            return OrderByKeys<TDateTime>(grid.RowCount(), [&](int row) { return DateTimeKey(cell(row)); });
        case SortKey::None:
            break;
    }
    return IdentityOrder(grid.RowCount());
}

// The keys are all read before anything changes, so a cell its key cannot read
// leaves the rows and the sort state as they were. A chapter's files change places
// in the row map that shows them, not cell by cell: its order is that of the files,
// the cells' that of the rows.
void SortRows(TStringGrid& grid, int column, bool descending, FileSortState& state) {
    const auto* shown = dynamic_cast<const ChapterRows*>(grid.ShownRows());
    std::vector<int> order =
        shown ? FilesInOrder(*shown, column, descending) : InDirection(AscendingOrder(grid, column), descending);
    state.SortColumn = column;
    state.SortDescending = descending;
    GridUpdate update(grid);
    if (shown) {
        const int rows = static_cast<int>(order.size());
        grid.ShowRows(shown->WithFiles(std::move(order)));
        state.SortOrder = IdentityOrder(rows);
        return;
    }
    ApplyOrder(grid, order);
    state.SortOrder = std::move(order);
}

}  // namespace

ChapterFiles FillChapterFiles(TStringGrid& grid, const FileEntryList& fileEntries, int chapter) {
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
}

AnsiString FileDetailsCaption(const ChapterFiles& files) {
    return "File Details (" + IntToStr(files.count) + " files - " +
           FormatFloat(",#0", static_cast<double>(files.total)) + " bytes)";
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
