#include "quib/listing/file_grid.h"

#include <algorithm>
#include <string_view>

#include "quib/listing/grid_update.h"
#include "quib/listing/size_text.h"
#include "quib/listing/sort_keys.h"

namespace {

template <typename Key, typename KeyOf>
std::vector<int> OrderByKeys(const TStringGrid& grid, int column, KeyOf keyOf) {
    std::vector<Key> keys;
    keys.reserve(static_cast<std::size_t>(grid.RowCount()));
    for (int row = 0; row < grid.RowCount(); ++row) keys.push_back(keyOf(grid.Cells(column, row)));
    return SortIndex(keys);
}

std::vector<int> AscendingOrder(const TStringGrid& grid, int column) {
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

// The keys are all read before anything changes, so a cell its key cannot read
// leaves the rows and the sort state as they were.
void SortRows(TStringGrid& grid, int column, bool descending, FileSortState& state) {
    std::vector<int> order = AscendingOrder(grid, column);
    if (descending) std::reverse(order.begin(), order.end());
    state.SortColumn = column;
    state.SortDescending = descending;
    GridUpdate update(grid);
    ApplyOrder(grid, order);
    state.SortOrder = std::move(order);
}

}  // namespace

ChapterFiles FillChapterFiles(TStringGrid& grid, const FileEntryList& fileEntries, int chapter) {
    const auto listed = fileEntries.Files();
    const auto inChapter = [chapter](const ListedFile& file) {
        return file.firstChapter <= chapter && chapter <= file.lastChapter;
    };
    GridUpdate update(grid);
    ChapterFiles files;
    files.count = static_cast<int>(std::count_if(listed->files.begin(), listed->files.end(), inChapter));
    grid.SetRowCount(std::max(files.count, 1));
    const AnsiString number = IntToStr(chapter);
    int row = 0;
    for (int file = 0; file < static_cast<int>(listed->files.size()); ++file) {
        const ListedFile& entry = listed->files[static_cast<std::size_t>(file)];
        if (!inChapter(entry)) continue;
        for (int column = 0; column < colChapter; ++column) grid.SetCells(column, row, AnsiString(listed->Text(file, column)));
        grid.SetCells(colSize, row, AddThousandSeparators(entry.size));
        grid.SetCells(colChapter, row, number);
        files.total += entry.size;
        ++row;
    }
    if (files.count == 0) grid.SetRowCells(0, {"No Files"});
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
