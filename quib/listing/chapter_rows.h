#pragma once
// The file grid's rows for one chapter: the listing's files of that chapter in the
// order of a row map, their texts read where the listing keeps them. A sort gives
// a new map of the same files; no text is copied into the grid.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "quib/listing/file_entries.h"
#include "quib/listing/sortable_rows.h"
#include "quib/listing/sort_index.h"
#include "vcl/grids.h"

class ChapterRows : public TGridRows, public SortableRows {
public:
    // The files whose range holds the chapter, in list order.
    ChapterRows(std::shared_ptr<const ListedFiles> files, int chapter);

    int Count() const override { return static_cast<int>(fileOfRow_.size()); }
    // The size with "," between groups of three digits whatever the locale,
    // because the size key deletes exactly that character when it reads it back.
    std::string Text(int col, int row) const override;
    // The row's name as the archive stores it, where the grid shows it upper-cased.
    std::string StoredName(int row) const { return files_->StoredName(FileOfRow(row)); }

    // The files of the rows in their new order, their keys read from the listing.
    std::vector<int> Order(int column, bool descending) const override;
    // The same files, row k showing file order[k].
    void ShowInOrder(TStringGrid& grid, std::vector<int> order) const override;

    std::int64_t TotalSize() const { return totalSize_; }

private:
    ChapterRows(const ChapterRows& rows, std::vector<int> files);
    int FileOfRow(int row) const { return fileOfRow_[static_cast<std::size_t>(row)]; }
    const ListedFile& File(int row) const { return files_->At(FileOfRow(row)); }
    // The same chapter, row k showing file files[k], files being the chapter's own.
    std::shared_ptr<const ChapterRows> WithFiles(std::vector<int> files) const;

    // The (key, file) pair of every row, in row order, the key that of the file the
    // row shows, made on several tasks. Files in list order are read as the rows
    // stand; otherwise the keys are made file by file, front to back, and only then
    // picked out in row order: after a sort the rows stand in an order of their own,
    // and reading the files in it would jump through the whole listing.
    template <typename Key, typename KeyOfFile>
    KeyedItems<Key> KeyedFiles(KeyOfFile keyOfFile) const;
    // The date column's DigitsKey pairs of every row, when no row's is 0: keys that
    // sort as the rows' DateTime keys do.
    std::optional<KeyedItems<std::uint64_t>> DateDigitKeys(int column) const;
    // The date column's DateTime pairs, read row by row, so that a cell its key
    // cannot read raises the error of the first such row.
    KeyedItems<TDateTime> DateKeys(int column) const;

    std::shared_ptr<const ListedFiles> files_;
    std::vector<int> fileOfRow_;
    AnsiString chapter_;
    std::int64_t totalSize_ = 0;
};
