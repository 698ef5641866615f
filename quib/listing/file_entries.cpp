#include "quib/listing/file_entries.h"

#include "quib/listing/size_text.h"

void FileBlocks::push_back(const ListedFile& file) {
    if ((size_ & kIndexMask) == 0) blocks_.push_back(std::make_unique_for_overwrite<ListedFile[]>(kBlockSize));
    blocks_.back()[size_ & kIndexMask] = file;
    ++size_;
}

namespace {

// The last file whose first entry is at most the entry; the first file's is 0, and
// the files stand in the order of their entries.
int FileOfEntry(const FileBlocks& files, std::int64_t entry) {
    std::size_t first = 0;
    std::size_t past = files.size();
    while (past - first > 1) {
        const std::size_t middle = first + (past - first) / 2;
        (files[middle].firstEntry <= entry ? first : past) = middle;
    }
    return static_cast<int>(first);
}

}  // namespace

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

void ListedFiles::Append(ListedFiles&& other) {
    const std::uint32_t moved = pool.Append(std::move(other.pool));
    for (std::size_t index = 0; index < other.files.size(); ++index) {
        ListedFile file = other.files[index];
        for (TextRef& text : file.texts) text = text.MovedBy(moved);
        for (DateCell& date : file.dates) date = date.MovedBy(moved);
        file.firstEntry += entryCount;
        files.push_back(file);
    }
    entryCount += other.entryCount;
}

void FileEntryList::Append(FileEntryList&& other) {
    store_->Append(std::move(*other.store_));
    other.Clear();
}

AnsiString FileEntryList::operator[](std::int64_t index) const {
    if (index < 0 || index >= Count()) throw EListError("List index out of bounds (" + IntToStr(index) + ")");
    const std::int64_t entry = index / kFileColumnCount;
    const int column = static_cast<int>(index % kFileColumnCount);
    const int file = FileOfEntry(store_->files, entry);
    const ListedFile& listed = store_->At(file);
    if (column == colChapter) return IntToStr(listed.firstChapter + (entry - listed.firstEntry));
    return store_->Text(file, column);
}
