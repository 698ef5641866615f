#include "quib/listing/file_entries.h"

#include <algorithm>
#include <functional>
#include <ranges>

#include "quib/listing/size_text.h"

void FileBlocks::push_back(const ListedFile& file) {
    if ((size_ & kIndexMask) == 0) blocks_.push_back(std::make_unique_for_overwrite<ListedFile[]>(kBlockSize));
    blocks_.back()[size_ & kIndexMask] = file;
    ++size_;
}

FileEntryList::FileEntryList() : store_(std::make_shared<ListedFiles>()) {}

void FileEntryList::Clear() { store_ = std::make_shared<ListedFiles>(); }

void FileEntryList::AddFile(const FileTexts& texts, int firstChapter, int lastChapter) {
    const std::int64_t size = TextToIntIgnoringCommas(texts[colSize]);
    if (firstChapter > lastChapter) return;
    TextPool& pool = store_->pool;
    ListedFile file{{}, {}, size, firstChapter, lastChapter, store_->entryCount};
    for (std::size_t column = 0; column < file.texts.size(); ++column) file.texts[column] = pool.Add(texts[column]);
    for (std::size_t date = 0; date < file.dates.size(); ++date) {
        file.dates[date] = DateCell::Keep(texts[kTextColumnCount + date], pool);
    }
    store_->files.push_back(file);
    store_->entryCount += std::int64_t{lastChapter} - firstChapter + 1;
}

AnsiString FileEntryList::operator[](std::int64_t index) const {
    if (index < 0 || index >= Count()) throw EListError("List index out of bounds (" + IntToStr(index) + ")");
    const std::int64_t entry = index / kFileColumnCount;
    const int column = static_cast<int>(index % kFileColumnCount);
    const auto files = std::views::iota(std::size_t{0}, store_->files.size());
    const auto after = std::ranges::upper_bound(files, entry, std::less<>{},
                                                [this](std::size_t file) { return store_->files[file].firstEntry; });
    const int file = static_cast<int>(*(after - 1));
    const ListedFile& listed = store_->At(file);
    if (column == colChapter) return IntToStr(listed.firstChapter + (entry - listed.firstEntry));
    return store_->Text(file, column);
}
