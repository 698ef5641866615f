#pragma once
// The file grid's rows for one chapter: the listing's files of that chapter in the
// order of a row map, their texts read where the listing keeps them. A sort moves
// row numbers in the map; no text is copied into the grid.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "quib/listing/file_entries.h"
#include "vcl/grids.h"

class ChapterRows : public TGridRows {
public:
    // The files whose range holds the chapter, in list order.
    ChapterRows(std::shared_ptr<const ListedFiles> files, int chapter);

    int Count() const override { return static_cast<int>(fileOfRow_.size()); }
    // The size with "," between groups of three digits whatever the locale,
    // because the size key deletes exactly that character when it reads it back.
    std::string Text(int col, int row) const override;

    // The sort key of a date column.
    TDateTime DateKey(int row, int column) const { return files_->Date(FileOfRow(row), column).Key(files_->pool); }
    // The key of every row's file, in row order. The keys are made file by file,
    // front to back, and only then picked out in row order: after a sort the rows
    // stand in an order of their own, and reading the files in it would jump
    // through the whole listing.
    template <typename Key, typename KeyOfFile>
    std::vector<Key> KeysOfRows(KeyOfFile keyOfFile) const {
        std::vector<Key> ofFile;
        ofFile.reserve(files_->files.size());
        for (std::size_t file = 0; file < files_->files.size(); ++file) ofFile.push_back(keyOfFile(static_cast<int>(file)));
        std::vector<Key> keys;
        keys.reserve(fileOfRow_.size());
        for (const int file : fileOfRow_) keys.push_back(ofFile[static_cast<std::size_t>(file)]);
        return keys;
    }
    // The date column's DigitsKey of every row, when no row's is 0: keys that sort
    // as the rows' DateKeys do.
    std::optional<std::vector<std::uint64_t>> DateDigitKeys(int column) const;
    const ListedFile& File(int row) const { return files_->At(FileOfRow(row)); }
    std::int64_t TotalSize() const { return totalSize_; }
    const ListedFiles& Files() const { return *files_; }

    // The same files, row k showing what row order[k] shows here.
    std::shared_ptr<const ChapterRows> InOrder(const std::vector<int>& order) const;

private:
    ChapterRows(const ChapterRows& rows, const std::vector<int>& order);
    int FileOfRow(int row) const { return fileOfRow_[static_cast<std::size_t>(row)]; }

    std::shared_ptr<const ListedFiles> files_;
    std::vector<int> fileOfRow_;
    AnsiString chapter_;
    std::int64_t totalSize_ = 0;
};
