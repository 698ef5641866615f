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

ChapterRows::ChapterRows(const ChapterRows& rows, std::vector<int> files)
    : files_(rows.files_), fileOfRow_(std::move(files)), chapter_(rows.chapter_), totalSize_(rows.totalSize_) {}

std::shared_ptr<const ChapterRows> ChapterRows::WithFiles(std::vector<int> files) const {
    return std::shared_ptr<const ChapterRows>(new ChapterRows(*this, std::move(files)));
}

std::optional<KeyedItems<std::uint64_t>> ChapterRows::DateDigitKeys(int column) const {
    KeyedItems<std::uint64_t> keyed =
        KeyedFiles<std::uint64_t>([&](int file) { return files_->Date(file, column).DigitsKey(); });
    if (std::any_of(keyed.begin(), keyed.end(), [](const KeyedItem<std::uint64_t>& file) { return file.key == 0; })) {
        return std::nullopt;
    }
    return keyed;
}

KeyedItems<TDateTime> ChapterRows::DateKeys(int column) const {
    KeyedItems<TDateTime> keyed;
    keyed.reserve(fileOfRow_.size());
    for (const int file : fileOfRow_) keyed.push_back({files_->Date(file, column).Key(files_->pool), file});
    return keyed;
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
