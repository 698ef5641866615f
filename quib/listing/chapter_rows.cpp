#include "quib/listing/chapter_rows.h"

#include <algorithm>

#include "quib/listing/size_text.h"

ChapterRows::ChapterRows(std::shared_ptr<const ListedFiles> files, int chapter)
    : files_(std::move(files)), chapter_(IntToStr(chapter)) {
    for (std::size_t file = 0; file < files_->files.size(); ++file) {
        const ListedFile& listed = files_->files[file];
        if (listed.firstChapter > chapter || chapter > listed.lastChapter) continue;
        fileOfRow_.push_back(static_cast<int>(file));
        totalSize_ += listed.size;
    }
}

ChapterRows::ChapterRows(const ChapterRows& rows, const std::vector<int>& order)
    : files_(rows.files_), chapter_(rows.chapter_), totalSize_(rows.totalSize_) {
    fileOfRow_.reserve(order.size());
    for (int row : order) fileOfRow_.push_back(rows.fileOfRow_[static_cast<std::size_t>(row)]);
}

std::shared_ptr<const ChapterRows> ChapterRows::InOrder(const std::vector<int>& order) const {
    return std::shared_ptr<const ChapterRows>(new ChapterRows(*this, order));
}

std::optional<std::vector<KeyedRow<std::uint64_t>>> ChapterRows::DateDigitKeys(int column) const {
    std::vector<KeyedRow<std::uint64_t>> rows =
        KeyedRows<std::uint64_t>([&](int file) { return files_->Date(file, column).DigitsKey(); });
    if (std::any_of(rows.begin(), rows.end(), [](const KeyedRow<std::uint64_t>& row) { return row.key == 0; })) {
        return std::nullopt;
    }
    return rows;
}

std::string ChapterRows::Text(int col, int row) const {
    switch (col) {
        case colSize:
            return AddThousandSeparators(File(row).size);
        case colChapter:
            return chapter_;
        default:
            return files_->Text(FileOfRow(row), col);
    }
}
