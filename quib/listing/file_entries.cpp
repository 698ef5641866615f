#include "quib/listing/file_entries.h"

#include <algorithm>
#include <type_traits>
#include <vector>

#include "quib/listing/parallel_tasks.h"
#include "quib/listing/size_text.h"

// A block's pages are first written by whoever fills them, on any task.
static_assert(std::is_trivially_default_constructible_v<ListedFile>);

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

void FileBlocks::grow(std::size_t size) {
    while (blocks_.size() << kBlockBits < size) blocks_.push_back(std::make_unique_for_overwrite<ListedFile[]>(kBlockSize));
    size_ = std::max(size_, size);
}

namespace {

// Where the files of one of the others go, and by how much their texts and
// entries move.
struct Placing {
    std::size_t firstFile;
    std::uint32_t movedTexts;
    std::int64_t entriesBefore;
};

}  // namespace

void ListedFiles::Append(std::span<ListedFiles* const> others) {
    std::vector<Placing> placings;
    placings.reserve(others.size());
    std::size_t size = files.size();
    for (ListedFiles* other : others) {
        placings.push_back({size, pool.Append(std::move(other->pool)), entryCount});
        size += other->files.size();
        entryCount += other->entryCount;
    }
    files.grow(size);
    RunTasks(static_cast<int>(others.size()), [&](int task) {
        const ListedFiles& other = *others[static_cast<std::size_t>(task)];
        const Placing& placing = placings[static_cast<std::size_t>(task)];
        for (std::size_t index = 0; index < other.files.size(); ++index) {
            ListedFile file = other.files[index];
            for (TextRef& text : file.texts) text = text.MovedBy(placing.movedTexts);
            for (DateCell& date : file.dates) date = date.MovedBy(placing.movedTexts);
            file.firstEntry += placing.entriesBefore;
            files[placing.firstFile + index] = file;
        }
    });
}

void FileEntryList::Append(std::span<FileEntryList* const> others) {
    std::vector<ListedFiles*> stores;
    for (FileEntryList* other : others) stores.push_back(other->store_.get());
    store_->Append(stores);
    for (FileEntryList* other : others) other->Clear();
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
