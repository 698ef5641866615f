#include "quib/listing/chapter_rows.h"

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

// The keys are read file by file, front to back, and only then picked out in row
// order: after a sort the rows stand in an order of their own, and reading the
// files in it would jump through the whole listing.
std::optional<std::vector<std::uint64_t>> ChapterRows::DateDigitKeys(int column) const {
    std::vector<std::uint64_t> ofFile;
    ofFile.reserve(files_->files.size());
    for (std::size_t file = 0; file < files_->files.size(); ++file) {
        ofFile.push_back(files_->files[file].dates[static_cast<std::size_t>(column - kTextColumnCount)].DigitsKey());
    }
    std::vector<std::uint64_t> keys;
    keys.reserve(fileOfRow_.size());
    for (const int file : fileOfRow_) {
        const std::uint64_t key = ofFile[static_cast<std::size_t>(file)];
        if (key == 0) return std::nullopt;
        keys.push_back(key);
    }
    return keys;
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
