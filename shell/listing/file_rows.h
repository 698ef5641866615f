#pragma once
// The file grid's rows held in memory, one FileRow each: a FileGrid whose row
// exchange moves texts without copying them.
#include <vector>

#include "shell/listing/archive_listing.h"

class FileRows {
public:
    int RowCount() const { return static_cast<int>(rows_.size()); }
    void SetRowCount(int count) { rows_.resize(static_cast<std::size_t>(count)); }
    const AnsiString& Cell(int column, int row) const { return rows_[static_cast<std::size_t>(row)][column]; }
    void SetCell(int column, int row, const AnsiString& text) { rows_[static_cast<std::size_t>(row)][column] = text; }
    void ExchangeRows(int a, int b) { rows_[static_cast<std::size_t>(a)].swap(rows_[static_cast<std::size_t>(b)]); }
    const FileRow& Row(int row) const { return rows_[static_cast<std::size_t>(row)]; }

private:
    std::vector<FileRow> rows_;
};
