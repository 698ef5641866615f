/*
 * Keeps listed files in blocks, their texts in a pool with a limit, and serves the listing as one
 * cell per chapter and column. AddFile stores a file's texts and dates in the pool and gives it
 * the next run of entries, one per chapter. Append takes other lists' stores in order while their
 * texts fit, then copies their files in parallel, shifting text references and entry numbers. The
 * index operator finds an entry's file by binary search.
 */
#include "quib/listing/file_entries.h"

#include <algorithm>
#include <type_traits>
#include <vector>

#include "quib/listing/parallel_tasks.h"
#include "quib/listing/size_text.h"

// A block's pages are first written by whoever fills them, on any task.
static_assert(std::is_trivially_default_constructible_v<ListedFile>);

void FileBlocks::push_back(const ListedFile& file) {
    // Adds blocks until capacity reaches one past size_, so the slot written next exists.
    reserve(size_ + 1);
    (*this)[size_] = file;
    ++size_;
}

namespace {

// The last file whose first entry is at most the entry; the first file's is 0, and
// the files stand in the order of their entries.
int FileOfEntry(const FileBlocks& files, std::int64_t entry) {
    // Keeps files[first].firstEntry <= entry. Example: first entries 0, 3, 5 and entry 4: middle 1
    // (3 <= 4) sets first to 1, middle 2 (5 > 4) sets past to 2, giving file 1.
    std::size_t first = 0;
    std::size_t past = files.size();
    while (past - first > 1) {
        const std::size_t middle = first + (past - first) / 2;
        (files[middle].firstEntry <= entry ? first : past) = middle;
    }
    return static_cast<int>(first);
}

}  // namespace

FileEntryList::FileEntryList(std::uint64_t textLimit) : store_(std::make_shared<ListedFiles>(textLimit)) {}

// An empty store; the text limit carries over.
void FileEntryList::Clear() { store_ = std::make_shared<ListedFiles>(store_->pool.Limit()); }

void FileEntryList::AddFile(const FileTexts& texts, int firstChapter, int lastChapter, std::string_view storedName) {
    const std::int64_t size = TextToIntIgnoringCommas(texts[colSize]);
    // An empty chapter range, such as 1..0 when no CHAPTERSRANGE line came, adds no file and no
    // entries.
    if (firstChapter > lastChapter) return;
    TextPool& pool = store_->pool;
    ListedFile file{{}, {}, {}, size, firstChapter, lastChapter, store_->entryCount};
    for (std::size_t column = 0; column < file.texts.size(); ++column) file.texts[column] = pool.Add(texts[column]);
    file.storedName = StoredSpelling::Keep(storedName, texts[colName], pool);
    for (std::size_t date = 0; date < file.dates.size(); ++date) {
        file.dates[date] = dateKeepers_[date].Keep(texts[kTextColumnCount + date], pool);
    }
    store_->files.push_back(file);
    // One entry per chapter, summed in 64 bits: chapters 2 to 4 add 3.
    store_->entryCount += std::int64_t{lastChapter} - firstChapter + 1;
}

void FileBlocks::reserve(std::size_t size) {
    while (capacity_ < size) {
        const std::size_t blockSize = BlockSize(blocks_.size());
        blocks_.push_back(std::make_unique_for_overwrite<ListedFile[]>(blockSize));
        capacity_ += blockSize;
    }
}

void FileBlocks::extend(std::size_t size) { size_ = std::max(size_, size); }

namespace {

// Where the files of one of the others go, and by how much their texts and
// entries move.
struct Placing {
    std::size_t firstFile;
    std::uint64_t movedTexts;
    std::int64_t entriesBefore;
};

}  // namespace

// Where the files and texts of the others go is settled before the first is moved,
// so a lack of memory leaves these files as they were.
std::size_t ListedFiles::Append(std::span<ListedFiles* const> others) {
    std::size_t taken = 0;
    std::uint64_t text = 0;
    std::size_t size = files.size();
    // Stops at the first store whose texts, added to those taken before, would not fit; later,
    // smaller ones are not tried.
    for (; taken < others.size() && pool.HasRoomFor(text + others[taken]->pool.Held()); ++taken) {
        text += others[taken]->pool.Held();
        size += others[taken]->files.size();
    }
    const std::span<ListedFiles* const> appended = others.first(taken);
    files.reserve(size);
    std::vector<Placing> placings;
    placings.reserve(taken);
    std::int64_t entries = entryCount;
    for (std::size_t first = files.size(); ListedFiles* other : appended) {
        placings.push_back({first, pool.Append(std::move(other->pool)), entries});
        first += other->files.size();
        entries += other->entryCount;
    }
    // Each task writes only its own store's range of files, the ranges settled above, so the tasks
    // share no written state.
    RunTasks(static_cast<int>(taken), [&](int task) {
        const ListedFiles& other = *appended[static_cast<std::size_t>(task)];
        const Placing& placing = placings[static_cast<std::size_t>(task)];
        for (std::size_t index = 0; index < other.files.size(); ++index) {
            ListedFile file = other.files[index];
            for (TextRef& text : file.texts) text = text.MovedBy(placing.movedTexts);
            file.storedName = file.storedName.MovedBy(placing.movedTexts);
            for (DateCell& date : file.dates) date = date.MovedBy(placing.movedTexts);
            file.firstEntry += placing.entriesBefore;
            files[placing.firstFile + index] = file;
        }
    });
    // The new files count only from here, after RunTasks returns.
    files.extend(size);
    entryCount = entries;
    return taken;
}

std::size_t FileEntryList::Append(std::span<FileEntryList* const> others) {
    std::vector<ListedFiles*> stores;
    for (FileEntryList* other : others) stores.push_back(other->store_.get());
    const std::size_t taken = store_->Append(stores);
    // Stores taken are emptied; the rest keep their files.
    for (FileEntryList* other : others.first(taken)) other->Clear();
    return taken;
}

AnsiString FileEntryList::operator[](std::int64_t index) const {
    if (index < 0 || index >= Count()) throw EListError("List index out of bounds (" + IntToStr(index) + ")");
    // A flat index is entry times kFileColumnCount plus column; an entry is one chapter of one
    // file.
    const std::int64_t entry = index / kFileColumnCount;
    const int column = static_cast<int>(index % kFileColumnCount);
    const int file = FileOfEntry(store_->files, entry);
    const ListedFile& listed = store_->At(file);
    // The chapter cell is not stored: a file with firstEntry 5 and firstChapter 2 gives chapter 4
    // for entry 7.
    if (column == colChapter) return IntToStr(listed.firstChapter + (entry - listed.firstEntry));
    return store_->Text(file, column);
}
