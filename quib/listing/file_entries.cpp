#include "quib/listing/file_entries.h"

#include <algorithm>

#include "quib/listing/size_text.h"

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
    const auto& files = store_->files;
    const auto after = std::upper_bound(files.begin(), files.end(), entry,
                                        [](std::int64_t e, const ListedFile& file) { return e < file.firstEntry; });
    const ListedFile& file = *(after - 1);
    if (column == colChapter) return IntToStr(file.firstChapter + (entry - file.firstEntry));
    return store_->Text(static_cast<int>(after - 1 - files.begin()), column);
}
